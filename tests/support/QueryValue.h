#pragma once
// Reading back what a request put into its query, as the services under test see it.

#include <sstream>
#include <string>

namespace zonara::test {

// The value of one query parameter of a request target, percent-decoded ("+" as space).
inline std::string queryValue(const std::string& target, const std::string& name) {
    const size_t query = target.find('?');
    if (query == std::string::npos)
        return {};
    std::string rest = target.substr(query + 1);
    std::stringstream parts(rest);
    std::string part;
    while (std::getline(parts, part, '&')) {
        const size_t eq = part.find('=');
        if (part.substr(0, eq) != name)
            continue;
        std::string raw = eq == std::string::npos ? "" : part.substr(eq + 1), value;
        for (size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] == '+')
                value += ' ';
            else if (raw[i] == '%' && i + 2 < raw.size()) {
                value += char(std::stoi(raw.substr(i + 1, 2), nullptr, 16));
                i += 2;
            } else
                value += raw[i];
        }
        return value;
    }
    return {};
}

} // namespace zonara::test
