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
    RuleSetEntry{AD, &shared<AndorraProvider>},
    RuleSetEntry{AT, &shared<AustriaProvider>},
    RuleSetEntry{AU, &countiesOnly<AU>},
    RuleSetEntry{AX, &shared<AlandIslandsProvider>},
    RuleSetEntry{BE, &shared<BelgiumProvider>},
    RuleSetEntry{BY, &shared<BelarusProvider>},
    RuleSetEntry{CA, &shared<CanadaProvider>},
    RuleSetEntry{CH, &shared<SwitzerlandProvider>},
    RuleSetEntry{CL, &countiesOnly<CL>},
    RuleSetEntry{CY, &shared<CyprusProvider>},
    RuleSetEntry{CZ, &shared<CzechRepublicProvider>},
    RuleSetEntry{DE, &shared<GermanyProvider>},
    RuleSetEntry{DK, &shared<DenmarkProvider>},
    RuleSetEntry{EE, &shared<EstoniaProvider>},
    RuleSetEntry{ES, &shared<SpainProvider>},
    RuleSetEntry{FI, &shared<FinlandProvider>},
    RuleSetEntry{FR, &shared<FranceProvider>},
    RuleSetEntry{GB, &shared<UnitedKingdomProvider>},
    RuleSetEntry{GR, &shared<GreeceProvider>},
    RuleSetEntry{HR, &shared<CroatiaProvider>},
    RuleSetEntry{HU, &shared<HungaryProvider>},
    RuleSetEntry{IE, &shared<IrelandProvider>},
    RuleSetEntry{IS, &shared<IcelandProvider>},
    RuleSetEntry{IT, &shared<ItalyProvider>},
    RuleSetEntry{LI, &shared<LiechtensteinProvider>},
    RuleSetEntry{LT, &shared<LithuaniaProvider>},
    RuleSetEntry{LU, &shared<LuxembourgProvider>},
    RuleSetEntry{MC, &shared<MonacoProvider>},
    RuleSetEntry{MD, &shared<MoldovaProvider>},
    RuleSetEntry{MT, &shared<MaltaProvider>},
    RuleSetEntry{MZ, &countiesOnly<MZ>},
    RuleSetEntry{NL, &shared<NetherlandsProvider>},
    RuleSetEntry{NO, &shared<NorwayProvider>},
    RuleSetEntry{PL, &shared<PolandProvider>},
    RuleSetEntry{PT, &shared<PortugalProvider>},
    RuleSetEntry{RO, &shared<RomaniaProvider>},
    RuleSetEntry{RU, &shared<RussianFederationProvider>},
    RuleSetEntry{SE, &shared<SwedenProvider>},
    RuleSetEntry{SI, &shared<SloveniaProvider>},
    RuleSetEntry{SJ, &shared<SvalbardAndJanMayenProvider>},
    RuleSetEntry{SM, &shared<SanMarinoProvider>},
    RuleSetEntry{US, &shared<UnitedStatesProvider>},
};

} // namespace

std::span<const RuleSetEntry> ruleSets() {
    return kRuleSets;
}

} // namespace zonara::net::holidays
