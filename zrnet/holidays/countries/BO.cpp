// Bolivia: feriados nacionales (Ley General del Trabajo; Decretos Supremos 405 and 173 for
// the two holidays of the plurinational state, from 2010). Since Decreto Supremo 1210 (2012)
// a holiday on a Sunday is taken on the Monday after.

#include "zrnet/holidays/countries/RuleSets.h"
#include "zrnet/holidays/countries/WeekdayMoves.h"

namespace zonara::net::holidays {
namespace {

template <unsigned M, unsigned D>
inline constexpr DateRule holiday = weekday_moves::sundayToMondayFrom<2012, on<M, D>>;

constexpr YearSpan kPlurinational = from(2010);

constexpr HolidayRule kRules[] = {
    {holiday<January, 1>, "Año Nuevo", "New Year's Day"},
    {.date = holiday<January, 22>,
     .localName = "Día del Estado Plurinacional",
     .englishName = "Plurinational State Foundation Day",
     .years = kPlurinational},
    {easter<-48>, "Lunes de Carnaval", "Carnival Monday"},
    {easter<-47>, "Martes de Carnaval", "Carnival Tuesday"},
    {easter<-2>, "Viernes Santo", "Good Friday"},
    {holiday<May, 1>, "Día del Trabajo", "Labour Day"},
    {easter<60>, "Corpus Christi", "Corpus Christi"},
    {.date = holiday<June, 21>,
     .localName = "Año Nuevo Andino Amazónico y del Chaco",
     .englishName = "Andean-Amazonian New Year",
     .years = kPlurinational},
    {holiday<August, 6>, "Día de la Independencia", "Independence Day"},
    {holiday<November, 2>, "Día de Todos los Difuntos", "All Souls' Day"},
    {holiday<December, 25>, "Navidad", "Christmas Day"},
};

} // namespace

BoliviaProvider::BoliviaProvider() : RuleTableProvider(CountryCode::BO, kRules, {}) {}

} // namespace zonara::net::holidays
