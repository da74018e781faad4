// Croatia: the blagdani of the Zakon o blagdanima, spomendanima i neradnim
// danima: Statehood Day on 30 May until 2001, on 25 June with Independence Day
// (8 October) and Corpus Christi from 2002 (NN 96/2001), back on 30 May with
// Remembrance Day from 2020 (NN 110/2019).

#include "zrnet/holidays/countries/RuleSets.h"

namespace zonara::net::holidays {
namespace {

constexpr HolidayRule kRules[] = {
    {on<January, 1>, "Nova godina", "New Year's Day"},
    {on<January, 6>, "Bogojavljenje ili Sveta tri kralja", "Epiphany"},
    {easter<0>, "Uskrs", "Easter Sunday"},
    {easter<1>, "Uskrsni ponedjeljak", "Easter Monday"},
    {on<May, 1>, "Praznik rada", "Labour Day"},
    {.date = on<May, 30>,
     .localName = "Dan državnosti",
     .englishName = "Statehood Day",
     .years = until(2001)},
    {.date = on<May, 30>,
     .localName = "Dan državnosti",
     .englishName = "Statehood Day",
     .years = from(2020)},
    {.date = easter<60>,
     .localName = "Tijelovo",
     .englishName = "Corpus Christi",
     .launchYear = 2002,
     .years = from(2002)},
    {on<June, 22>, "Dan antifašističke borbe", "Anti-Fascist Struggle Day"},
    {.date = on<June, 25>,
     .localName = "Dan državnosti",
     .englishName = "Statehood Day",
     .years = {2002, 2019}},
    {on<August, 5>, "Dan pobjede i domovinske zahvalnosti i Dan hrvatskih branitelja",
     "Victory and Homeland Thanksgiving Day"},
    {on<August, 15>, "Velika Gospa", "Assumption Day"},
    {.date = on<October, 8>,
     .localName = "Dan neovisnosti",
     .englishName = "Independence Day",
     .years = {2002, 2019}},
    {on<November, 1>, "Svi sveti", "All Saints' Day"},
    {.date = on<November, 18>,
     .localName = "Dan sjećanja na žrtve Domovinskog rata",
     .englishName = "Remembrance Day",
     .launchYear = 2020,
     .years = from(2020)},
    {on<December, 25>, "Božić", "Christmas Day"},
    {on<December, 26>, "Sveti Stjepan", "St. Stephen's Day"},
};

} // namespace

CroatiaProvider::CroatiaProvider() : RuleTableProvider(CountryCode::HR, kRules, {}) {}

} // namespace zonara::net::holidays
