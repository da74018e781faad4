// Madagascar: jours fériés of the Code du travail and the decree that lists them. Names in
// Malagasy.

#include "zrnet/holidays/countries/RuleSets.h"

namespace zonara::net::holidays {
namespace {

constexpr HolidayRule kRules[] = {
    {on<January, 1>, "Taom-baovao", "New Year's Day"},
    {on<March, 29>, "Fahatsiarovana ny Maritiora", "Martyrs' Day"},
    {easter<1>, "Alatsinain'ny Paska", "Easter Monday"},
    {on<May, 1>, "Fetin'ny Asa", "Labour Day"},
    {easter<39>, "Fiakarana any an-danitra", "Ascension Day"},
    {easter<50>, "Alatsinain'ny Pentekosta", "Whit Monday"},
    {on<June, 26>, "Fetin'ny Fahaleovantena", "Independence Day"},
    {on<August, 15>, "Fiakaran'i Masina Maria any an-danitra", "Assumption Day"},
    {on<November, 1>, "Fetin'ny Olomasina", "All Saints' Day"},
    {on<December, 25>, "Krismasy", "Christmas Day"},
};

} // namespace

MadagascarProvider::MadagascarProvider() : RuleTableProvider(CountryCode::MG, kRules, {}) {}

} // namespace zonara::net::holidays
