// Mexico: días de descanso obligatorio (Ley Federal del Trabajo, artículo 74). The 2005
// reform put three holidays on Mondays from 2006.

#include "zrnet/holidays/countries/RuleSets.h"

namespace zonara::net::holidays {
namespace {

// The transfer of the federal executive power: 1 December every six years since 1934, 1
// October from 2024 (constitutional reform of 2014).
std::optional<HolidayDate> transferOfPower(int year) {
    if (year >= 2024)
        return (year - 2024) % 6 == 0 ? std::optional{dateOf(year, October, 1)} : std::nullopt;
    return (year - 1934) % 6 == 0 ? std::optional{dateOf(year, December, 1)} : std::nullopt;
}

constexpr HolidayRule kRules[] = {
    {on<January, 1>, "Año Nuevo", "New Year's Day"},
    {.date = on<February, 5>,
     .localName = "Día de la Constitución",
     .englishName = "Constitution Day",
     .years = until(2005)},
    {.date = nth<February, Monday, First>,
     .localName = "Día de la Constitución",
     .englishName = "Constitution Day",
     .years = from(2006)},
    // The bicentenary of Benito Juárez's birth kept 21 March in 2006.
    {.date = on<March, 21>,
     .localName = "Natalicio de Benito Juárez",
     .englishName = "Benito Juárez's birthday",
     .years = until(2006)},
    {.date = nth<March, Monday, Third>,
     .localName = "Natalicio de Benito Juárez",
     .englishName = "Benito Juárez's birthday",
     .years = from(2007)},
    {on<May, 1>, "Día del Trabajo", "Labour Day"},
    {on<September, 16>, "Día de la Independencia", "Independence Day"},
    {DateRule{&transferOfPower, true}, "Transmisión del Poder Ejecutivo Federal",
     "Change of Federal Government"},
    {.date = on<November, 20>,
     .localName = "Día de la Revolución",
     .englishName = "Revolution Day",
     .years = until(2005)},
    {.date = nth<November, Monday, Third>,
     .localName = "Día de la Revolución",
     .englishName = "Revolution Day",
     .years = from(2006)},
    {on<December, 25>, "Navidad", "Christmas Day"},
};

} // namespace

MexicoProvider::MexicoProvider() : RuleTableProvider(CountryCode::MX, kRules, {}) {}

} // namespace zonara::net::holidays
