/*
 * Declares one provider class per country that has a rule set, plus the RuleSetEntry row type that
 * RuleSets.cpp uses to list them. Most classes derive from RuleTableProvider and declare only a
 * constructor, which passes the country code, the rule rows and a county map to the base, so the
 * year lookup runs in the base class. Classes that need a pass after the table derive from
 * IPublicHolidayProvider instead, own a RuleTableProvider in m_table and override GetHolidays to
 * rework its output, as SerbiaProvider does with substitute days. Every class must be
 * default-constructible and usable through a const reference, because RuleSets.cpp builds each one
 * as a function-local static const on first request.
 */
#pragma once
// The countries that have a rule set, each a table in its own unit (countries/<code>.cpp).
//
// Adding a country: write countries/<code>.cpp with its rows (and a provider class declared
// here), then add one row to the table in RuleSets.cpp. The engine stays untouched.

#include "zrnet/holidays/HolidayRule.h"

#include <span>

namespace zonara::net::holidays {

// This class inherits the year lookup from RuleTableProvider unchanged and adds only the
// constructor that selects this country's table. final stops further derivation; the wrappers
// below hold a RuleTableProvider by value rather than deriving from a country class.
class CanadaProvider final : public RuleTableProvider {
public:
    // The constructor must take no arguments, because shared<CanadaProvider> in RuleSets.cpp
    // constructs it with none; adding a parameter here breaks that table row.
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

// Americas, Africa, Asia and Oceania.

class ArgentinaProvider final : public RuleTableProvider {
public:
    ArgentinaProvider();
};

class AustraliaProvider final : public RuleTableProvider {
public:
    AustraliaProvider();
};

class BrazilProvider final : public RuleTableProvider {
public:
    BrazilProvider();
};

class ChileProvider final : public RuleTableProvider {
public:
    ChileProvider();
};

class ColombiaProvider final : public RuleTableProvider {
public:
    ColombiaProvider();
};

class JamaicaProvider final : public RuleTableProvider {
public:
    JamaicaProvider();
};

// Japan adds substitute holidays and the days between two holidays to its table, so it
// wraps a table provider rather than being one.
class JapanProvider final : public IPublicHolidayProvider {
public:
    JapanProvider();
    // It must be const, because callers reach the object only through the const reference that
    // shared<JapanProvider> returns.
    std::vector<PublicHoliday> GetHolidays(int year) const override;

private:
    // m_table is private and held by value, so callers see only the list that GetHolidays returns,
    // never the raw table output.
    RuleTableProvider m_table;
};

class MexicoProvider final : public RuleTableProvider {
public:
    MexicoProvider();
};

class MozambiqueProvider final : public RuleTableProvider {
public:
    MozambiqueProvider();
};

class NewZealandProvider final : public RuleTableProvider {
public:
    NewZealandProvider();
};

class PanamaProvider final : public RuleTableProvider {
public:
    PanamaProvider();
};

class PeruProvider final : public RuleTableProvider {
public:
    PeruProvider();
};

class SouthAfricaProvider final : public RuleTableProvider {
public:
    SouthAfricaProvider();
};

// Europe.
class CroatiaProvider final : public RuleTableProvider {
public:
    CroatiaProvider();
};

class AustriaProvider final : public RuleTableProvider {
public:
    AustriaProvider();
};

class SwitzerlandProvider final : public RuleTableProvider {
public:
    SwitzerlandProvider();
};

class SpainProvider final : public RuleTableProvider {
public:
    SpainProvider();
};

// The Portuguese constructor hands the base countyMap(CountryCode::PT), because its table has
// district and region rows limited to PT- subdivision codes. Poland, Paraguay, Puerto Rico,
// Romania and Russia pass {} and have no such rows.
class PortugalProvider final : public RuleTableProvider {
public:
    PortugalProvider();
};

class FranceProvider final : public RuleTableProvider {
public:
    FranceProvider();
};

class ItalyProvider final : public RuleTableProvider {
public:
    ItalyProvider();
};

class NetherlandsProvider final : public RuleTableProvider {
public:
    NetherlandsProvider();
};

class BelgiumProvider final : public RuleTableProvider {
public:
    BelgiumProvider();
};

// Its constructor passes CountryCode::PL, a constexpr kRules array and an empty county map; year
// spans such as from(2011) and onlyIn(2018) sit inside the rows, not in the class.
class PolandProvider final : public RuleTableProvider {
public:
    PolandProvider();
};

class SwedenProvider final : public RuleTableProvider {
public:
    SwedenProvider();
};

class NorwayProvider final : public RuleTableProvider {
public:
    NorwayProvider();
};

class DenmarkProvider final : public RuleTableProvider {
public:
    DenmarkProvider();
};

class FinlandProvider final : public RuleTableProvider {
public:
    FinlandProvider();
};

class AlandIslandsProvider final : public RuleTableProvider {
public:
    AlandIslandsProvider();
};

class IrelandProvider final : public RuleTableProvider {
public:
    IrelandProvider();
};

class LuxembourgProvider final : public RuleTableProvider {
public:
    LuxembourgProvider();
};

class LiechtensteinProvider final : public RuleTableProvider {
public:
    LiechtensteinProvider();
};

class CzechRepublicProvider final : public RuleTableProvider {
public:
    CzechRepublicProvider();
};

class HungaryProvider final : public RuleTableProvider {
public:
    HungaryProvider();
};

class SloveniaProvider final : public RuleTableProvider {
public:
    SloveniaProvider();
};

class EstoniaProvider final : public RuleTableProvider {
public:
    EstoniaProvider();
};

class LithuaniaProvider final : public RuleTableProvider {
public:
    LithuaniaProvider();
};

class IcelandProvider final : public RuleTableProvider {
public:
    IcelandProvider();
};

class MaltaProvider final : public RuleTableProvider {
public:
    MaltaProvider();
};

class MonacoProvider final : public RuleTableProvider {
public:
    MonacoProvider();
};

class SanMarinoProvider final : public RuleTableProvider {
public:
    SanMarinoProvider();
};

class AndorraProvider final : public RuleTableProvider {
public:
    AndorraProvider();
};

class GreeceProvider final : public RuleTableProvider {
public:
    GreeceProvider();
};

class CyprusProvider final : public RuleTableProvider {
public:
    CyprusProvider();
};

class RomaniaProvider final : public RuleTableProvider {
public:
    RomaniaProvider();
};

class BelarusProvider final : public RuleTableProvider {
public:
    BelarusProvider();
};

class MoldovaProvider final : public RuleTableProvider {
public:
    MoldovaProvider();
};

// All the changes by year are carried by the rows' spans. For example, 2 May has until(2004), so a
// request for 2005 lacks it, and 4 November has from(2005), so that request includes it.
class RussianFederationProvider final : public RuleTableProvider {
public:
    RussianFederationProvider();
};

class SvalbardAndJanMayenProvider final : public RuleTableProvider {
public:
    SvalbardAndJanMayenProvider();
};

// Countries whose law gives the next working day off for a holiday on a rest day wrap their
// table (countries/SubstituteDays.h).
class AlbaniaProvider final : public IPublicHolidayProvider {
public:
    // SerbiaProvider's constructor shows the shape of these wrappers: it initialises m_table with
    // the country code, the rows and the county map, and does nothing else.
    AlbaniaProvider();
    // Serbia's definition shows the flow: it first takes m_table.GetHolidays(year), then passes
    // that list, the year and a SubstitutePolicy to substitute::withSubstituteDays and returns the
    // result. The policy names the first year and the test that picks which holidays can move.
    std::vector<PublicHoliday> GetHolidays(int year) const override;

private:
    // The member is built in the constructor's initializer list. It is the only state, so each
    // call recomputes the year from the rules.
    RuleTableProvider m_table;
};

class BulgariaProvider final : public IPublicHolidayProvider {
public:
    BulgariaProvider();
    std::vector<PublicHoliday> GetHolidays(int year) const override;

private:
    RuleTableProvider m_table;
};

class MontenegroProvider final : public IPublicHolidayProvider {
public:
    MontenegroProvider();
    std::vector<PublicHoliday> GetHolidays(int year) const override;

private:
    RuleTableProvider m_table;
};

class NorthMacedoniaProvider final : public IPublicHolidayProvider {
public:
    NorthMacedoniaProvider();
    std::vector<PublicHoliday> GetHolidays(int year) const override;

private:
    RuleTableProvider m_table;
};

class SerbiaProvider final : public IPublicHolidayProvider {
public:
    SerbiaProvider();
    std::vector<PublicHoliday> GetHolidays(int year) const override;

private:
    RuleTableProvider m_table;
};

class UkraineProvider final : public IPublicHolidayProvider {
public:
    UkraineProvider();
    std::vector<PublicHoliday> GetHolidays(int year) const override;

private:
    RuleTableProvider m_table;
};

class BosniaAndHerzegovinaProvider final : public RuleTableProvider {
public:
    BosniaAndHerzegovinaProvider();
};

class FaroeIslandsProvider final : public RuleTableProvider {
public:
    FaroeIslandsProvider();
};

class GibraltarProvider final : public RuleTableProvider {
public:
    GibraltarProvider();
};

class GreenlandProvider final : public RuleTableProvider {
public:
    GreenlandProvider();
};

class GuernseyProvider final : public RuleTableProvider {
public:
    GuernseyProvider();
};

class IsleOfManProvider final : public RuleTableProvider {
public:
    IsleOfManProvider();
};

class JerseyProvider final : public RuleTableProvider {
public:
    JerseyProvider();
};

class LatviaProvider final : public RuleTableProvider {
public:
    LatviaProvider();
};

class SlovakiaProvider final : public RuleTableProvider {
public:
    SlovakiaProvider();
};

class VaticanCityProvider final : public RuleTableProvider {
public:
    VaticanCityProvider();
};

// The Americas: the Caribbean, Central and South America.
class BahamasProvider final : public RuleTableProvider {
public:
    BahamasProvider();
};

class BarbadosProvider final : public RuleTableProvider {
public:
    BarbadosProvider();
};

class BelizeProvider final : public RuleTableProvider {
public:
    BelizeProvider();
};

class BoliviaProvider final : public RuleTableProvider {
public:
    BoliviaProvider();
};

class CostaRicaProvider final : public RuleTableProvider {
public:
    CostaRicaProvider();
};

class CubaProvider final : public RuleTableProvider {
public:
    CubaProvider();
};

class DominicanRepublicProvider final : public RuleTableProvider {
public:
    DominicanRepublicProvider();
};

class EcuadorProvider final : public RuleTableProvider {
public:
    EcuadorProvider();
};

class ElSalvadorProvider final : public RuleTableProvider {
public:
    ElSalvadorProvider();
};

class GrenadaProvider final : public RuleTableProvider {
public:
    GrenadaProvider();
};

class GuatemalaProvider final : public RuleTableProvider {
public:
    GuatemalaProvider();
};

class GuyanaProvider final : public RuleTableProvider {
public:
    GuyanaProvider();
};

class HaitiProvider final : public RuleTableProvider {
public:
    HaitiProvider();
};

class HondurasProvider final : public RuleTableProvider {
public:
    HondurasProvider();
};

class MontserratProvider final : public RuleTableProvider {
public:
    MontserratProvider();
};

class NicaraguaProvider final : public RuleTableProvider {
public:
    NicaraguaProvider();
};

// Paraguay stays a plain table provider even though some of its days move. PY.cpp puts the moves
// inside the rows' DateRule values (movedIn2017, foundingOfAsuncion), so no pass after the table
// is needed.
class ParaguayProvider final : public RuleTableProvider {
public:
    ParaguayProvider();
};

// Its weekend moves are likewise built into the rows, through federal<M, D> and sundayToMonday,
// rather than into a wrapper.
class PuertoRicoProvider final : public RuleTableProvider {
public:
    PuertoRicoProvider();
};

class SurinameProvider final : public RuleTableProvider {
public:
    SurinameProvider();
};

class UruguayProvider final : public RuleTableProvider {
public:
    UruguayProvider();
};

class VenezuelaProvider final : public RuleTableProvider {
public:
    VenezuelaProvider();
};

// East and South-East Asia, Türkiye and Papua New Guinea. China, South Korea, Viet Nam and
// Singapore add substitute days off to their tables, so they wrap a table provider.
class ChinaProvider final : public IPublicHolidayProvider {
public:
    ChinaProvider();
    // Same contract as the other wrappers: the method is const, takes only the year, and returns a
    // new vector by value.
    std::vector<PublicHoliday> GetHolidays(int year) const override;

private:
    RuleTableProvider m_table;
};

class SouthKoreaProvider final : public IPublicHolidayProvider {
public:
    SouthKoreaProvider();
    std::vector<PublicHoliday> GetHolidays(int year) const override;

private:
    RuleTableProvider m_table;
};

class VietNamProvider final : public IPublicHolidayProvider {
public:
    VietNamProvider();
    std::vector<PublicHoliday> GetHolidays(int year) const override;

private:
    RuleTableProvider m_table;
};

class SingaporeProvider final : public IPublicHolidayProvider {
public:
    SingaporeProvider();
    std::vector<PublicHoliday> GetHolidays(int year) const override;

private:
    RuleTableProvider m_table;
};

class MongoliaProvider final : public RuleTableProvider {
public:
    MongoliaProvider();
};

class IndonesiaProvider final : public RuleTableProvider {
public:
    IndonesiaProvider();
};

class TurkeyProvider final : public RuleTableProvider {
public:
    TurkeyProvider();
};

class PapuaNewGuineaProvider final : public RuleTableProvider {
public:
    PapuaNewGuineaProvider();
};

// Africa: Benin, Egypt, Gabon, The Gambia, Lesotho, Madagascar, Morocco, Namibia, Niger and
// Tunisia. Botswana, Nigeria and Zimbabwe give the next free day for a holiday on a rest
// day, so they wrap a table provider (countries/NextFreeDay.h).
class BeninProvider final : public RuleTableProvider {
public:
    BeninProvider();
};

class BotswanaProvider final : public IPublicHolidayProvider {
public:
    // This wrapper has the same shape, but it points to countries/NextFreeDay.h rather than
    // SubstituteDays.h for its pass after the table.
    BotswanaProvider();
    std::vector<PublicHoliday> GetHolidays(int year) const override;

private:
    RuleTableProvider m_table;
};

class EgyptProvider final : public RuleTableProvider {
public:
    EgyptProvider();
};

class GabonProvider final : public RuleTableProvider {
public:
    GabonProvider();
};

class GambiaProvider final : public RuleTableProvider {
public:
    GambiaProvider();
};

class LesothoProvider final : public RuleTableProvider {
public:
    LesothoProvider();
};

class MoroccoProvider final : public RuleTableProvider {
public:
    MoroccoProvider();
};

class MadagascarProvider final : public RuleTableProvider {
public:
    MadagascarProvider();
};

class NamibiaProvider final : public RuleTableProvider {
public:
    NamibiaProvider();
};

class NigerProvider final : public RuleTableProvider {
public:
    NigerProvider();
};

class NigeriaProvider final : public IPublicHolidayProvider {
public:
    NigeriaProvider();
    std::vector<PublicHoliday> GetHolidays(int year) const override;

private:
    RuleTableProvider m_table;
};

class TunisiaProvider final : public RuleTableProvider {
public:
    TunisiaProvider();
};

class ZimbabweProvider final : public IPublicHolidayProvider {
public:
    ZimbabweProvider();
    std::vector<PublicHoliday> GetHolidays(int year) const override;

private:
    RuleTableProvider m_table;
};

// This is one row of the kRuleSets table. It is an aggregate of a code and a function pointer, so
// a std::array of these rows can be constexpr, and no provider object exists until its function is
// called.
struct RuleSetEntry {
    // The code acts as the key; kRuleSets lists the codes in alphabetical order.
    CountryCode country;
    // This is a plain no-argument function pointer, which RuleSets.cpp fills with shared<Provider>
    // or countiesOnly<Code> instantiations. The reference it returns names a static object, so a
    // caller may keep it for the rest of the run.
    const IPublicHolidayProvider& (*provider)(); // created on first call, then shared
};

// The countries with a rule set; every other code has the empty one.
std::span<const RuleSetEntry> ruleSets();

} // namespace zonara::net::holidays
