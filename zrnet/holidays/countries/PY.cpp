// Paraguay: feriados nacionales (Código del Trabajo, artículo 217, and the laws that added
// 14 May for the bicentenary in 2011 and the Victory of Boquerón in 2015). Since 2020 three
// commemorations that fall mid-week are taken on a Monday (Tuesday and Wednesday to the
// Monday before, Thursday and Friday to the Monday after). In 2017 a one-year law moved three
// days the same way: 1 March to 27 February, 15 August to 14 August and 29 September to
// 2 October.

#include "zrnet/holidays/countries/RuleSets.h"
#include "zrnet/holidays/countries/WeekdayMoves.h"

namespace zonara::net::holidays {
namespace {

template <unsigned M, unsigned D> std::optional<HolidayDate> movedIn2017(int year) {
    if (year == 2017)
        return weekday_moves::midweekToMondayFrom<2017, on<M, D>>.at(year);
    return weekday_moves::midweekToMondayFrom<2020, on<M, D>>.at(year);
}

template <unsigned M, unsigned D> inline constexpr DateRule movable{&movedIn2017<M, D>, false};

std::optional<HolidayDate> foundingOfAsuncion(int year) {
    if (year == 2017)
        return dateOf(2017, August, 14);
    return dateOf(year, August, 15);
}

constexpr HolidayRule kRules[] = {
    {on<January, 1>, "Año Nuevo", "New Year's Day"},
    {movable<March, 1>, "Día de los Héroes", "Heroes' Day"},
    {easter<-3>, "Jueves Santo", "Maundy Thursday"},
    {easter<-2>, "Viernes Santo", "Good Friday"},
    {on<May, 1>, "Día del Trabajador", "Labour Day"},
    {.date = on<May, 14>,
     .localName = "Día de la Independencia",
     .englishName = "Independence Day",
     .years = from(2011)},
    {on<May, 15>, "Día de la Independencia", "Independence Day"},
    {movable<June, 12>, "Día de la Paz del Chaco", "Chaco Armistice"},
    {DateRule{&foundingOfAsuncion, false}, "Fundación de Asunción", "Founding of Asunción"},
    {.date = movable<September, 29>,
     .localName = "Victoria de Boquerón",
     .englishName = "Boquerón Battle Victory Day",
     .years = from(2015)},
    {on<December, 8>, "Virgen de Caacupé", "Virgin of Caacupé"},
    {on<December, 25>, "Navidad", "Christmas Day"},
};

} // namespace

ParaguayProvider::ParaguayProvider() : RuleTableProvider(CountryCode::PY, kRules, {}) {}

} // namespace zonara::net::holidays
