// Dominican Republic: días feriados (Código de Trabajo). Ley 139-97 takes five holidays that
// fall mid-week to a Monday (Tuesday and Wednesday to the Monday before, Thursday and
// Friday to the Monday after); it was applied from 1998. Restoration Day stays in years
// when the President takes office on it. Labour Day on a Sunday is taken on the Monday
// after (the Ministry of Labour's resolutions of 2011, 2016 and 2022).

#include "zrnet/holidays/countries/RuleSets.h"
#include "zrnet/holidays/countries/WeekdayMoves.h"

namespace zonara::net::holidays {
namespace {

template <unsigned M, unsigned D>
inline constexpr DateRule movable = weekday_moves::midweekToMondayFrom<1998, on<M, D>>;

// The President takes office on 16 August every fourth year since 1996.
std::optional<HolidayDate> restorationDay(int year) {
    if (year % 4 == 0)
        return dateOf(year, August, 16);
    return movable<August, 16>.at(year);
}

std::optional<HolidayDate> labourDay(int year) {
    const HolidayDate date = dateOf(year, May, 1);
    if (year >= 1998 && dayOfWeek(date) == Sunday)
        return date + std::chrono::days{1};
    return movable<May, 1>.at(year);
}

constexpr HolidayRule kRules[] = {
    {on<January, 1>, "Año Nuevo", "New Year's Day"},
    {movable<January, 6>, "Día de los Santos Reyes", "Epiphany"},
    {on<January, 21>, "Día de Nuestra Señora de la Altagracia", "Our Lady of Altagracia"},
    {movable<January, 26>, "Día de Duarte", "Duarte Day"},
    {on<February, 27>, "Día de la Independencia", "Independence Day"},
    {easter<-2>, "Viernes Santo", "Good Friday"},
    {DateRule{&labourDay, true}, "Día del Trabajo", "Labour Day"},
    {easter<60>, "Corpus Christi", "Corpus Christi"},
    {DateRule{&restorationDay, true}, "Día de la Restauración", "Restoration Day"},
    {on<September, 24>, "Día de Nuestra Señora de las Mercedes", "Our Lady of Mercedes Day"},
    {movable<November, 6>, "Día de la Constitución", "Constitution Day"},
    {on<December, 25>, "Navidad", "Christmas Day"},
};

} // namespace

DominicanRepublicProvider::DominicanRepublicProvider()
    : RuleTableProvider(CountryCode::DO, kRules, {}) {}

} // namespace zonara::net::holidays
