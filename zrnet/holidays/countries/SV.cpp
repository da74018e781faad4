// El Salvador: días de asueto remunerado (Código de Trabajo, artículo 190). Father's Day
// was added in 2013. The August feasts of San Salvador (3 to 5 August) and the other
// towns' patron-saint days are left out; 6 August is national.

#include "zrnet/holidays/countries/RuleSets.h"

namespace zonara::net::holidays {
namespace {

constexpr HolidayRule kRules[] = {
    {on<January, 1>, "Año Nuevo", "New Year's Day"},
    {easter<-3>, "Jueves Santo", "Maundy Thursday"},
    {easter<-2>, "Viernes Santo", "Good Friday"},
    {easter<-1>, "Sábado Santo", "Holy Saturday"},
    {on<May, 1>, "Día del Trabajo", "Labour Day"},
    {on<May, 10>, "Día de la Madre", "Mother's Day"},
    {.date = on<June, 17>,
     .localName = "Día del Padre",
     .englishName = "Father's Day",
     .years = from(2013)},
    {on<August, 6>, "Fiesta del Divino Salvador del Mundo", "Feast of the Divine Saviour"},
    {on<September, 15>, "Día de la Independencia", "Independence Day"},
    {on<November, 2>, "Día de los Difuntos", "All Souls' Day"},
    {on<December, 25>, "Navidad", "Christmas Day"},
};

} // namespace

ElSalvadorProvider::ElSalvadorProvider() : RuleTableProvider(CountryCode::SV, kRules, {}) {}

} // namespace zonara::net::holidays
