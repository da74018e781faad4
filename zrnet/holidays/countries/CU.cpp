// Cuba: días feriados y de conmemoración nacional (Código de Trabajo, Ley 116 de 2013, and
// the earlier code). Christmas returned in 1997, 2 January and 31 December were added in
// 2008, Good Friday in 2012.

#include "zrnet/holidays/countries/RuleSets.h"

namespace zonara::net::holidays {
namespace {

constexpr HolidayRule kRules[] = {
    {on<January, 1>, "Triunfo de la Revolución", "Liberation Day"},
    {.date = on<January, 2>,
     .localName = "Día de la Victoria de las Fuerzas Armadas",
     .englishName = "Victory of Armed Forces Day",
     .years = from(2008)},
    {.date = easter<-2>,
     .localName = "Viernes Santo",
     .englishName = "Good Friday",
     .years = from(2012)},
    {on<May, 1>, "Día Internacional de los Trabajadores", "Labour Day"},
    // The assault on the Moncada barracks, 26 July 1953, with the day before and after.
    {on<July, 25>, "Conmemoración del Día de la Rebeldía Nacional",
     "Day before National Rebellion Day"},
    {on<July, 26>, "Día de la Rebeldía Nacional", "National Rebellion Day"},
    {on<July, 27>, "Conmemoración del Día de la Rebeldía Nacional",
     "Day after National Rebellion Day"},
    {on<October, 10>, "Inicio de las Guerras de Independencia", "Independence Day"},
    {.date = on<December, 25>,
     .localName = "Día de Navidad",
     .englishName = "Christmas Day",
     .years = from(1997)},
    {.date = on<December, 31>,
     .localName = "Fin de Año",
     .englishName = "New Year's Eve",
     .years = from(2008)},
};

} // namespace

CubaProvider::CubaProvider() : RuleTableProvider(CountryCode::CU, kRules, {}) {}

} // namespace zonara::net::holidays
