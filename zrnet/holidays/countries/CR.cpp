// Costa Rica: feriados (Código de Trabajo, artículo 148). Ley 9803 (2020) made 1 December,
// the abolition of the army, a holiday in place of 12 October. Ley 9875 took three holidays
// to the Monday of their week in 2020 and 2021 to help domestic tourism.

#include "zrnet/holidays/countries/RuleSets.h"

namespace zonara::net::holidays {
namespace {

// Day D of month M, moved by the given days in 2020 and in 2021.
template <unsigned M, unsigned D, int In2020, int In2021>
std::optional<HolidayDate> movedForTourism(int year) {
    const HolidayDate date = dateOf(year, M, D);
    if (year == 2020)
        return date + std::chrono::days{In2020};
    if (year == 2021)
        return date + std::chrono::days{In2021};
    return date;
}

template <unsigned M, unsigned D, int In2020, int In2021>
inline constexpr DateRule tourismMonday{&movedForTourism<M, D, In2020, In2021>, true};

constexpr HolidayRule kRules[] = {
    {on<January, 1>, "Año Nuevo", "New Year's Day"},
    {easter<-3>, "Jueves Santo", "Maundy Thursday"},
    {easter<-2>, "Viernes Santo", "Good Friday"},
    {on<April, 11>, "Día de Juan Santamaría", "Juan Santamaría Day"},
    {on<May, 1>, "Día Internacional del Trabajo", "Labour Day"},
    {tourismMonday<July, 25, 2, 1>, "Anexión del Partido de Nicoya", "Annexation of Nicoya"},
    {on<August, 2>, "Virgen de los Ángeles", "Our Lady of the Angels Day"},
    {tourismMonday<August, 15, 2, 1>, "Día de la Madre", "Mother's Day"},
    {tourismMonday<September, 15, -1, 0>, "Día de la Independencia", "Independence Day"},
    {.date = on<October, 12>,
     .localName = "Día de las Culturas",
     .englishName = "Day of the Cultures",
     .years = until(2019)},
    {.date = on<December, 1>,
     .localName = "Día de la Abolición del Ejército",
     .englishName = "Army Abolition Day",
     .years = from(2020)},
    {on<December, 25>, "Navidad", "Christmas Day"},
};

} // namespace

CostaRicaProvider::CostaRicaProvider() : RuleTableProvider(CountryCode::CR, kRules, {}) {}

} // namespace zonara::net::holidays
