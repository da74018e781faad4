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
    RuleSetEntry{AR, &shared<ArgentinaProvider>},
    RuleSetEntry{AT, &shared<AustriaProvider>},
    RuleSetEntry{AU, &shared<AustraliaProvider>},
    RuleSetEntry{AX, &shared<AlandIslandsProvider>},
    RuleSetEntry{BE, &shared<BelgiumProvider>},
    RuleSetEntry{BR, &shared<BrazilProvider>},
    RuleSetEntry{BY, &shared<BelarusProvider>},
    RuleSetEntry{CA, &shared<CanadaProvider>},
    RuleSetEntry{CH, &shared<SwitzerlandProvider>},
    RuleSetEntry{CL, &shared<ChileProvider>},
    RuleSetEntry{CO, &shared<ColombiaProvider>},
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
    RuleSetEntry{JM, &shared<JamaicaProvider>},
    RuleSetEntry{JP, &shared<JapanProvider>},
    RuleSetEntry{LI, &shared<LiechtensteinProvider>},
    RuleSetEntry{LT, &shared<LithuaniaProvider>},
    RuleSetEntry{LU, &shared<LuxembourgProvider>},
    RuleSetEntry{MC, &shared<MonacoProvider>},
    RuleSetEntry{MD, &shared<MoldovaProvider>},
    RuleSetEntry{MT, &shared<MaltaProvider>},
    RuleSetEntry{MX, &shared<MexicoProvider>},
    RuleSetEntry{MZ, &shared<MozambiqueProvider>},
    RuleSetEntry{NL, &shared<NetherlandsProvider>},
    RuleSetEntry{NO, &shared<NorwayProvider>},
    RuleSetEntry{NZ, &shared<NewZealandProvider>},
    RuleSetEntry{PA, &shared<PanamaProvider>},
    RuleSetEntry{PE, &shared<PeruProvider>},
    RuleSetEntry{PL, &shared<PolandProvider>},
    RuleSetEntry{PT, &shared<PortugalProvider>},
    RuleSetEntry{RO, &shared<RomaniaProvider>},
    RuleSetEntry{RU, &shared<RussianFederationProvider>},
    RuleSetEntry{SE, &shared<SwedenProvider>},
    RuleSetEntry{SI, &shared<SloveniaProvider>},
    RuleSetEntry{SJ, &shared<SvalbardAndJanMayenProvider>},
    RuleSetEntry{SM, &shared<SanMarinoProvider>},
    RuleSetEntry{US, &shared<UnitedStatesProvider>},
    RuleSetEntry{ZA, &shared<SouthAfricaProvider>},
};

} // namespace

std::span<const RuleSetEntry> ruleSets() {
    return kRuleSets;
}

} // namespace zonara::net::holidays
