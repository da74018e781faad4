// Panama: días de fiesta o duelo nacional (Código de Trabajo, artículo 46); a holiday on a
// Sunday stays a holiday and the Monday after is a day off as well. The inauguration day of
// each new President (1 July) is a national holiday.

#include "zrnet/holidays/countries/RuleSets.h"
#include "zrnet/holidays/countries/WorldRules.h"

namespace zonara::net::holidays {
namespace {

using namespace world;

// The day a new President takes office, every five years since 1994.
std::optional<HolidayDate> inauguration(int year) {
    if (year < 1994 || (year - 1994) % 5 != 0)
        return std::nullopt;
    return dateOf(year, July, 1);
}

constexpr HolidayRule kRules[] = {
    {sundayToMonday<on<January, 1>>, "Año Nuevo", "New Year's Day"},
    {DateRule{&inauguration, true}, "Toma de posesión presidencial", "Presidential Inauguration"},
    {onlyOnSunday<on<January, 1>>, "Año Nuevo", "New Year's Day"},
    {sundayToMonday<on<January, 9>>, "Día de los Mártires", "Martyrs' Day"},
    {onlyOnSunday<on<January, 9>>, "Día de los Mártires", "Martyrs' Day"},
    {easter<-47>, "Martes de Carnaval", "Carnival Tuesday"},
    {easter<-2>, "Viernes Santo", "Good Friday"},
    {sundayToMonday<on<May, 1>>, "Día del Trabajador", "Labour Day"},
    {onlyOnSunday<on<May, 1>>, "Día del Trabajador", "Labour Day"},
    {sundayToMonday<on<November, 3>>, "Separación de Panamá de Colombia", "Separation Day"},
    {onlyOnSunday<on<November, 3>>, "Separación de Panamá de Colombia", "Separation Day"},
    {sundayToMonday<on<November, 5>>, "Día de Colón", "Colón Day"},
    {onlyOnSunday<on<November, 5>>, "Día de Colón", "Colón Day"},
    {sundayToMonday<on<November, 10>>, "Primer Grito de Independencia de la Villa de Los Santos",
     "First Cry of Independence"},
    {onlyOnSunday<on<November, 10>>, "Primer Grito de Independencia de la Villa de Los Santos",
     "First Cry of Independence"},
    {sundayToMonday<on<November, 28>>, "Independencia de Panamá de España", "Independence Day"},
    {onlyOnSunday<on<November, 28>>, "Independencia de Panamá de España", "Independence Day"},
    {sundayToMonday<on<December, 8>>, "Día de las Madres", "Mothers' Day"},
    {onlyOnSunday<on<December, 8>>, "Día de las Madres", "Mothers' Day"},
    {sundayToMonday<on<December, 25>>, "Navidad", "Christmas Day"},
    {onlyOnSunday<on<December, 25>>, "Navidad", "Christmas Day"},
};

} // namespace

PanamaProvider::PanamaProvider() : RuleTableProvider(CountryCode::PA, kRules, {}) {}

} // namespace zonara::net::holidays
