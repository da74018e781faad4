// Paraguay: feriados nacionales (Código del Trabajo, artículo 217, and the laws that added
// 14 May for the bicentenary in 2011 and the Victory of Boquerón in 2015). Since 2020 three
// commemorations that fall mid-week are taken on a Monday (Tuesday and Wednesday to the
// Monday before, Thursday and Friday to the Monday after).

#include "zrnet/holidays/countries/RuleSets.h"
#include "zrnet/holidays/countries/WeekdayMoves.h"

namespace zonara::net::holidays {
namespace {

template <unsigned M, unsigned D>
inline constexpr DateRule movable = weekday_moves::midweekToMondayFrom<2020, on<M, D>>;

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
    {on<August, 15>, "Fundación de Asunción", "Founding of Asunción"},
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
