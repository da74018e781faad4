// Guatemala: días de asueto con goce de salario (Código de Trabajo, artículo 127). The
// afternoons of 24 and 31 December are half-day holidays. Army Day on a Sunday is taken on
// the Monday after. The local fair day of each municipality is left out.

#include "zrnet/holidays/countries/RuleSets.h"
#include "zrnet/holidays/countries/WorldRules.h"

namespace zonara::net::holidays {
namespace {

using namespace world;

constexpr HolidayRule kRules[] = {
    {on<January, 1>, "Año Nuevo", "New Year's Day"},
    {easter<-3>, "Jueves Santo", "Maundy Thursday"},
    {easter<-2>, "Viernes Santo", "Good Friday"},
    {easter<-1>, "Sábado Santo", "Holy Saturday"},
    {on<May, 1>, "Día del Trabajo", "Labour Day"},
    {sundayToMonday<on<June, 30>>, "Día del Ejército", "Army Day"},
    {on<September, 15>, "Día de la Independencia", "Independence Day"},
    {on<October, 20>, "Día de la Revolución", "Revolution Day"},
    {on<November, 1>, "Día de Todos los Santos", "All Saints' Day"},
    {on<December, 24>, "Nochebuena (medio día)", "Christmas Eve (half day)"},
    {on<December, 25>, "Navidad", "Christmas Day"},
    {on<December, 31>, "Nochevieja (medio día)", "New Year's Eve (half day)"},
};

} // namespace

GuatemalaProvider::GuatemalaProvider() : RuleTableProvider(CountryCode::GT, kRules, {}) {}

} // namespace zonara::net::holidays
