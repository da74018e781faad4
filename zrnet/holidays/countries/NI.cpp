// Nicaragua: feriados nacionales obligatorios con goce de salario (Código del Trabajo,
// artículo 66). Holidays are not moved off Sundays. The patron-saint days of Managua and
// other towns are left out.

#include "zrnet/holidays/countries/RuleSets.h"

namespace zonara::net::holidays {
namespace {

constexpr HolidayRule kRules[] = {
    {on<January, 1>, "Año Nuevo", "New Year's Day"},
    {easter<-3>, "Jueves Santo", "Maundy Thursday"},
    {easter<-2>, "Viernes Santo", "Good Friday"},
    {on<May, 1>, "Día Internacional de los Trabajadores", "Labour Day"},
    {on<July, 19>, "Día de la Revolución", "Revolution Day"},
    {on<September, 14>, "Batalla de San Jacinto", "Battle of San Jacinto"},
    {on<September, 15>, "Día de la Independencia", "Independence Day"},
    {on<December, 8>, "Día de la Purísima Concepción", "Immaculate Conception"},
    {on<December, 25>, "Navidad", "Christmas Day"},
};

} // namespace

NicaraguaProvider::NicaraguaProvider() : RuleTableProvider(CountryCode::NI, kRules, {}) {}

} // namespace zonara::net::holidays
