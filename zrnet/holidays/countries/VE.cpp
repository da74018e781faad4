// Venezuela: días feriados (Ley Orgánica del Trabajo, los Trabajadores y las Trabajadoras of
// 2012, artículo 184, and the 1997 law before it). The 2012 law added 24 and 31 December.
// Holidays are not moved off weekends.

#include "zrnet/holidays/countries/RuleSets.h"

namespace zonara::net::holidays {
namespace {

constexpr HolidayRule kRules[] = {
    {on<January, 1>, "Año Nuevo", "New Year's Day"},
    {easter<-48>, "Lunes de Carnaval", "Carnival Monday"},
    {easter<-47>, "Martes de Carnaval", "Carnival Tuesday"},
    {easter<-3>, "Jueves Santo", "Maundy Thursday"},
    {easter<-2>, "Viernes Santo", "Good Friday"},
    {on<April, 19>, "Declaración de la Independencia", "Declaration of Independence"},
    {on<May, 1>, "Día del Trabajador", "Labour Day"},
    {on<June, 24>, "Batalla de Carabobo", "Battle of Carabobo"},
    {on<July, 5>, "Día de la Independencia", "Independence Day"},
    {on<July, 24>, "Natalicio de Simón Bolívar", "Birthday of Simón Bolívar"},
    {.date = on<October, 12>,
     .localName = "Día de la Raza",
     .englishName = "Columbus Day",
     .years = until(2001)},
    {.date = on<October, 12>,
     .localName = "Día de la Resistencia Indígena",
     .englishName = "Day of Indigenous Resistance",
     .years = from(2002)},
    {.date = on<December, 24>,
     .localName = "Nochebuena",
     .englishName = "Christmas Eve",
     .years = from(2012)},
    {on<December, 25>, "Navidad", "Christmas Day"},
    {.date = on<December, 31>,
     .localName = "Fin de Año",
     .englishName = "New Year's Eve",
     .years = from(2012)},
};

} // namespace

VenezuelaProvider::VenezuelaProvider() : RuleTableProvider(CountryCode::VE, kRules, {}) {}

} // namespace zonara::net::holidays
