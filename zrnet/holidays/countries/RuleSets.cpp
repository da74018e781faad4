/*
 * Keeps the registry of countries that have a rule set. A constexpr table pairs each code with a
 * function that returns that country's provider, and ruleSets() hands the table out as a span.
 * Providers are not built with the table: each one is built by its function on the first call and
 * shared after that, with one static object per provider type. countiesOnly yields a provider that
 * has no rules but does carry the country's county map.
 */
#include "zrnet/holidays/countries/RuleSets.h"

#include "zrnet/holidays/CountyMaps.h"

#include <array>

namespace zonara::net::holidays {
namespace {

// Function-local statics: created once, safe when several threads ask first.
template <class Provider> const IPublicHolidayProvider& shared() {
    // There is one static per template instantiation, so each Provider type is built once for the
    // whole program and the returned reference stays valid until exit. It is returned as the
    // interface, so every table row can hold the same function type whatever the country. Provider
    // must be default-constructible for this line to compile.
    static const Provider provider;
    return provider;
}

// Countries whose rule set is still to be written but whose counties are known, so that
// callers can already offer the county choice.
template <CountryCode Country> const IPublicHolidayProvider& countiesOnly() {
    // It passes an empty rule list and countyMap(Country), so the provider carries counties but no
    // rules. Because Country is a template parameter, each code gets its own static.
    static const RuleTableProvider provider(Country, {}, countyMap(Country));
    return provider;
}

using enum CountryCode;

// std::array's deduction guide takes the element type and the count from the initializers, so
// adding a country is one row with no size to change. The table can be constexpr because it holds
// only codes and function addresses. Naming &shared<X> instantiates that template, but X's
// constructor runs only when the function is called. The rows are in alphabetical order of code,
// with one row per code.
constexpr std::array kRuleSets{
    RuleSetEntry{AD, &shared<AndorraProvider>},
    RuleSetEntry{AL, &shared<AlbaniaProvider>},
    RuleSetEntry{AR, &shared<ArgentinaProvider>},
    RuleSetEntry{AT, &shared<AustriaProvider>},
    RuleSetEntry{AU, &shared<AustraliaProvider>},
    RuleSetEntry{AX, &shared<AlandIslandsProvider>},
    RuleSetEntry{BA, &shared<BosniaAndHerzegovinaProvider>},
    RuleSetEntry{BB, &shared<BarbadosProvider>},
    RuleSetEntry{BE, &shared<BelgiumProvider>},
    RuleSetEntry{BG, &shared<BulgariaProvider>},
    RuleSetEntry{BJ, &shared<BeninProvider>},
    RuleSetEntry{BO, &shared<BoliviaProvider>},
    RuleSetEntry{BR, &shared<BrazilProvider>},
    RuleSetEntry{BS, &shared<BahamasProvider>},
    RuleSetEntry{BW, &shared<BotswanaProvider>},
    RuleSetEntry{BY, &shared<BelarusProvider>},
    RuleSetEntry{BZ, &shared<BelizeProvider>},
    RuleSetEntry{CA, &shared<CanadaProvider>},
    RuleSetEntry{CH, &shared<SwitzerlandProvider>},
    RuleSetEntry{CL, &shared<ChileProvider>},
    RuleSetEntry{CN, &shared<ChinaProvider>},
    RuleSetEntry{CO, &shared<ColombiaProvider>},
    RuleSetEntry{CR, &shared<CostaRicaProvider>},
    RuleSetEntry{CU, &shared<CubaProvider>},
    RuleSetEntry{CY, &shared<CyprusProvider>},
    RuleSetEntry{CZ, &shared<CzechRepublicProvider>},
    RuleSetEntry{DE, &shared<GermanyProvider>},
    RuleSetEntry{DK, &shared<DenmarkProvider>},
    RuleSetEntry{DO, &shared<DominicanRepublicProvider>},
    RuleSetEntry{EC, &shared<EcuadorProvider>},
    RuleSetEntry{EE, &shared<EstoniaProvider>},
    RuleSetEntry{EG, &shared<EgyptProvider>},
    RuleSetEntry{ES, &shared<SpainProvider>},
    RuleSetEntry{FI, &shared<FinlandProvider>},
    RuleSetEntry{FO, &shared<FaroeIslandsProvider>},
    RuleSetEntry{FR, &shared<FranceProvider>},
    RuleSetEntry{GA, &shared<GabonProvider>},
    RuleSetEntry{GB, &shared<UnitedKingdomProvider>},
    RuleSetEntry{GD, &shared<GrenadaProvider>},
    RuleSetEntry{GG, &shared<GuernseyProvider>},
    RuleSetEntry{GI, &shared<GibraltarProvider>},
    RuleSetEntry{GL, &shared<GreenlandProvider>},
    RuleSetEntry{GM, &shared<GambiaProvider>},
    RuleSetEntry{GR, &shared<GreeceProvider>},
    RuleSetEntry{GT, &shared<GuatemalaProvider>},
    RuleSetEntry{GY, &shared<GuyanaProvider>},
    RuleSetEntry{HN, &shared<HondurasProvider>},
    RuleSetEntry{HR, &shared<CroatiaProvider>},
    RuleSetEntry{HT, &shared<HaitiProvider>},
    RuleSetEntry{HU, &shared<HungaryProvider>},
    RuleSetEntry{ID, &shared<IndonesiaProvider>},
    RuleSetEntry{IE, &shared<IrelandProvider>},
    RuleSetEntry{IM, &shared<IsleOfManProvider>},
    RuleSetEntry{IS, &shared<IcelandProvider>},
    RuleSetEntry{IT, &shared<ItalyProvider>},
    RuleSetEntry{JE, &shared<JerseyProvider>},
    RuleSetEntry{JM, &shared<JamaicaProvider>},
    RuleSetEntry{JP, &shared<JapanProvider>},
    RuleSetEntry{KR, &shared<SouthKoreaProvider>},
    RuleSetEntry{LI, &shared<LiechtensteinProvider>},
    RuleSetEntry{LS, &shared<LesothoProvider>},
    RuleSetEntry{LT, &shared<LithuaniaProvider>},
    RuleSetEntry{LU, &shared<LuxembourgProvider>},
    RuleSetEntry{LV, &shared<LatviaProvider>},
    RuleSetEntry{MA, &shared<MoroccoProvider>},
    RuleSetEntry{MC, &shared<MonacoProvider>},
    RuleSetEntry{MD, &shared<MoldovaProvider>},
    RuleSetEntry{ME, &shared<MontenegroProvider>},
    RuleSetEntry{MG, &shared<MadagascarProvider>},
    RuleSetEntry{MK, &shared<NorthMacedoniaProvider>},
    RuleSetEntry{MN, &shared<MongoliaProvider>},
    RuleSetEntry{MS, &shared<MontserratProvider>},
    RuleSetEntry{MT, &shared<MaltaProvider>},
    RuleSetEntry{MX, &shared<MexicoProvider>},
    RuleSetEntry{MZ, &shared<MozambiqueProvider>},
    RuleSetEntry{NA, &shared<NamibiaProvider>},
    RuleSetEntry{NE, &shared<NigerProvider>},
    RuleSetEntry{NG, &shared<NigeriaProvider>},
    RuleSetEntry{NI, &shared<NicaraguaProvider>},
    RuleSetEntry{NL, &shared<NetherlandsProvider>},
    RuleSetEntry{NO, &shared<NorwayProvider>},
    RuleSetEntry{NZ, &shared<NewZealandProvider>},
    RuleSetEntry{PA, &shared<PanamaProvider>},
    RuleSetEntry{PE, &shared<PeruProvider>},
    RuleSetEntry{PG, &shared<PapuaNewGuineaProvider>},
    RuleSetEntry{PL, &shared<PolandProvider>},
    RuleSetEntry{PR, &shared<PuertoRicoProvider>},
    RuleSetEntry{PT, &shared<PortugalProvider>},
    RuleSetEntry{PY, &shared<ParaguayProvider>},
    RuleSetEntry{RO, &shared<RomaniaProvider>},
    RuleSetEntry{RS, &shared<SerbiaProvider>},
    RuleSetEntry{RU, &shared<RussianFederationProvider>},
    RuleSetEntry{SE, &shared<SwedenProvider>},
    RuleSetEntry{SG, &shared<SingaporeProvider>},
    RuleSetEntry{SI, &shared<SloveniaProvider>},
    RuleSetEntry{SJ, &shared<SvalbardAndJanMayenProvider>},
    RuleSetEntry{SK, &shared<SlovakiaProvider>},
    RuleSetEntry{SM, &shared<SanMarinoProvider>},
    RuleSetEntry{SR, &shared<SurinameProvider>},
    RuleSetEntry{SV, &shared<ElSalvadorProvider>},
    RuleSetEntry{TN, &shared<TunisiaProvider>},
    RuleSetEntry{TR, &shared<TurkeyProvider>},
    RuleSetEntry{UA, &shared<UkraineProvider>},
    RuleSetEntry{US, &shared<UnitedStatesProvider>},
    RuleSetEntry{UY, &shared<UruguayProvider>},
    RuleSetEntry{VA, &shared<VaticanCityProvider>},
    RuleSetEntry{VE, &shared<VenezuelaProvider>},
    RuleSetEntry{VN, &shared<VietNamProvider>},
    RuleSetEntry{ZA, &shared<SouthAfricaProvider>},
    RuleSetEntry{ZW, &shared<ZimbabweProvider>},
};

} // namespace

// The span views the static array directly, so nothing is copied and the span stays valid for the
// whole run of the program.
std::span<const RuleSetEntry> ruleSets() {
    return kRuleSets;
}

} // namespace zonara::net::holidays
