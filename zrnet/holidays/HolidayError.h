#pragma once
// The engine's failures. None reaches a user: the exports turn each into their failure value.

#include <stdexcept>
#include <string>

namespace zonara::net::holidays {

class HolidayError : public std::invalid_argument {
public:
    explicit HolidayError(const std::string& message, std::string parameter = {})
        : std::invalid_argument(message), m_parameter(std::move(parameter)) {}

    // The argument at fault ("endDate", "occurrence"), or "".
    const std::string& parameter() const noexcept { return m_parameter; }

private:
    std::string m_parameter;
};

} // namespace zonara::net::holidays
