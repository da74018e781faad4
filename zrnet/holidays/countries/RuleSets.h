#pragma once
// The countries that have a rule set, each a table in its own unit (countries/<code>.cpp).
//
// Adding a country: write countries/<code>.cpp with its rows (and a provider class declared
// here), then add one row to the table in RuleSets.cpp. The engine stays untouched.

#include "zrnet/holidays/HolidayRule.h"

#include <span>

namespace zonara::net::holidays {

class CanadaProvider final : public RuleTableProvider {
public:
    CanadaProvider();
};

class UnitedStatesProvider final : public RuleTableProvider {
public:
    UnitedStatesProvider();
};

class UnitedKingdomProvider final : public RuleTableProvider {
public:
    UnitedKingdomProvider();
};

class GermanyProvider final : public RuleTableProvider {
public:
    GermanyProvider();
};

struct RuleSetEntry {
    CountryCode country;
    const IPublicHolidayProvider& (*provider)(); // created on first call, then shared
};

// The countries with a rule set; every other code has the empty one.
std::span<const RuleSetEntry> ruleSets();

} // namespace zonara::net::holidays
