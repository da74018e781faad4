#include "zrnet/holidays/countries/RuleSets.h"

#include "zrnet/holidays/CountyMaps.h"

#include <array>

namespace zonara::net::holidays {
namespace {

// Function-local statics: created once, safe when several threads ask first.
template <class Provider> const IPublicHolidayProvider& shared() {
    static const Provider provider;
    return provider;
}

// Countries whose rule set is still to be written but whose counties are known, so that
// callers can already offer the county choice.
template <CountryCode Country> const IPublicHolidayProvider& countiesOnly() {
    static const RuleTableProvider provider(Country, {}, countyMap(Country));
    return provider;
}

using enum CountryCode;

constexpr std::array kRuleSets{
    RuleSetEntry{AT, &countiesOnly<AT>},
    RuleSetEntry{AU, &countiesOnly<AU>},
    RuleSetEntry{CA, &shared<CanadaProvider>},
    RuleSetEntry{CH, &countiesOnly<CH>},
    RuleSetEntry{CL, &countiesOnly<CL>},
    RuleSetEntry{DE, &shared<GermanyProvider>},
    RuleSetEntry{ES, &countiesOnly<ES>},
    RuleSetEntry{GB, &shared<UnitedKingdomProvider>},
    RuleSetEntry{MZ, &countiesOnly<MZ>},
    RuleSetEntry{PT, &countiesOnly<PT>},
    RuleSetEntry{US, &shared<UnitedStatesProvider>},
};

} // namespace

std::span<const RuleSetEntry> ruleSets() {
    return kRuleSets;
}

} // namespace zonara::net::holidays
