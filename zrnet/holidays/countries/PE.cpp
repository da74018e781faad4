// Peru: feriados nacionales (Decreto Legislativo 713 and the laws that added days: Ley
// 31788 for 7 June and 6 August from 2024).

#include "zrnet/holidays/countries/RuleSets.h"

namespace zonara::net::holidays {
namespace {

// Fixed dates and Easter offsets, with Maundy Thursday three days before Easter Sunday and Good
// Friday two. Only 7 June and 6 August carry a year range, from 2024; every other rule applies in
// any year.
constexpr HolidayRule kRules[] = {
    {on<January, 1>, "Año Nuevo", "New Year's Day"},
    {easter<-3>, "Jueves Santo", "Maundy Thursday"},
    {easter<-2>, "Viernes Santo", "Good Friday"},
    {on<May, 1>, "Día del Trabajo", "Labour Day"},
    {.date = on<June, 7>,
     .localName = "Batalla de Arica y Día de la Bandera",
     .englishName = "Battle of Arica and Flag Day",
     .years = from(2024)},
    {on<June, 29>, "San Pedro y San Pablo", "Saint Peter and Saint Paul"},
    {on<July, 28>, "Día de la Independencia", "Independence Day"},
    {on<July, 29>, "Fiestas Patrias", "National Holiday"},
    {.date = on<August, 6>,
     .localName = "Batalla de Junín",
     .englishName = "Battle of Junín",
     .years = from(2024)},
    {on<August, 30>, "Santa Rosa de Lima", "Saint Rose of Lima"},
    {on<October, 8>, "Combate de Angamos", "Battle of Angamos"},
    {on<November, 1>, "Día de Todos los Santos", "All Saints' Day"},
    {on<December, 8>, "Inmaculada Concepción", "Immaculate Conception"},
    {on<December, 25>, "Navidad", "Christmas Day"},
};

} // namespace

// Passes an empty subdivision map, as no rule in kRules lists any regions.
PeruProvider::PeruProvider() : RuleTableProvider(CountryCode::PE, kRules, {}) {}

} // namespace zonara::net::holidays
