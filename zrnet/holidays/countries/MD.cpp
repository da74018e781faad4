// Moldova: the zile de sărbătoare nelucrătoare of the Codul muncii (art. 111); Orthodox Easter
// by the Julian computus, Memorial Easter eight days after it; Catholic Christmas since 2013,
// Children's Day since 2016.

#include "zrnet/holidays/countries/EuropeRules.h"
#include "zrnet/holidays/countries/RuleSets.h"

namespace zonara::net::holidays {
namespace {

constexpr HolidayRule kRules[] = {
    {on<January, 1>, "Anul Nou", "New Year's Day"},
    {on<January, 7>, "Nașterea lui Iisus Hristos", "Orthodox Christmas Day"},
    {on<January, 8>, "Nașterea lui Iisus Hristos", "Orthodox Christmas Day"},
    {on<March, 8>, "Ziua internațională a femeii", "International Women's Day"},
    {orthodoxEaster<0>, "Paștele", "Easter Sunday"},
    {orthodoxEaster<1>, "A doua zi de Paște", "Easter Monday"},
    {orthodoxEaster<8>, "Paștele Blajinilor", "Memorial Easter"},
    {on<May, 1>, "Ziua internațională a solidarității oamenilor muncii", "Labour Day"},
    {on<May, 9>, "Ziua Victoriei", "Victory Day"},
    {.date = on<June, 1>,
     .localName = "Ziua Ocrotirii Copilului",
     .englishName = "Children's Day",
     .launchYear = 2016,
     .years = from(2016)},
    {on<August, 27>, "Ziua Independenței", "Independence Day"},
    {on<August, 31>, "Limba noastră", "National Language Day"},
    {.date = on<December, 25>,
     .localName = "Nașterea lui Iisus Hristos",
     .englishName = "Christmas Day",
     .launchYear = 2013,
     .years = from(2013)},
};

} // namespace

MoldovaProvider::MoldovaProvider() : RuleTableProvider(CountryCode::MD, kRules, {}) {}

} // namespace zonara::net::holidays
