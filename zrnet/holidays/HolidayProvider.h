#pragma once
// What a country's rule set offers the engine.

#include "zrnet/holidays/PublicHoliday.h"

#include <span>
#include <string_view>
#include <vector>

namespace zonara::net::holidays {

struct County {
    std::string_view code; // "CA-QC"
    std::string_view name; // "Québec", UTF-8
};

class IPublicHolidayProvider {
public:
    virtual ~IPublicHolidayProvider() = default;
    // The year's holidays, sorted by date; holidays on one date stay in the order the rule
    // set lists them. A new list on every call: rule sets keep no per-year state.
    virtual std::vector<PublicHoliday> GetHolidays(int year) const = 0;
};

class ICountyProvider {
public:
    virtual ~ICountyProvider() = default;
    // County code and name, in the rule set's order; empty for a country without counties.
    virtual std::span<const County> GetCounties() const = 0;
};

// The rule set of every country without one: no holidays, no counties.
class NoHolidaysProvider final : public IPublicHolidayProvider, public ICountyProvider {
public:
    std::vector<PublicHoliday> GetHolidays(int) const override { return {}; }
    std::span<const County> GetCounties() const override { return {}; }
};

} // namespace zonara::net::holidays
