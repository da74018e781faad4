// Ecuador: días de descanso obligatorio (Código del Trabajo, artículo 65). The 2016 reform
// (Ley Orgánica Reformatoria a la LOSEP y al Código del Trabajo), applied from 2017, moves
// holidays off the middle of the week and off weekends: Tuesday to the Monday before,
// Wednesday and Thursday to the Friday after, Saturday to the Friday before, Sunday to the
// Monday after. New Year's Day and Christmas only leave the weekend, and the two November
// days, which make a long weekend together, only leave it too.

#include "zrnet/holidays/countries/RuleSets.h"
#include "zrnet/holidays/countries/WeekdayMoves.h"

namespace zonara::net::holidays {
namespace {

using weekday_moves::changedIn;

constexpr int kReform = 2017;

template <const DateRule& R> std::optional<HolidayDate> offMidweek(int year) {
    const auto date = R.at(year);
    if (!date)
        return date;
    const HolidayDate weekday =
        DateTimeExtension::ShiftWeekdays(*date, nullptr, &plusDays<-1>, &plusDays<2>, &plusDays<1>);
    return DateTimeExtension::Shift(weekday, &plusDays<-1>, &plusDays<1>);
}

// A Saturday holiday on 1 January goes to 31 December before and stays in this year's list.
template <unsigned M, unsigned D>
inline constexpr DateRule offWeekend =
    changedIn<kReform, on<M, D>, weekendMoved<on<M, D>, &plusDays<-1>, &plusDays<1>>>;

template <const DateRule& R> inline constexpr DateRule offMidweekRule{&offMidweek<R>, false};

template <unsigned M, unsigned D>
inline constexpr DateRule movedByReform = changedIn<kReform, on<M, D>, offMidweekRule<on<M, D>>>;

constexpr HolidayRule kRules[] = {
    {offWeekend<January, 1>, "Año Nuevo", "New Year's Day"},
    {easter<-48>, "Lunes de Carnaval", "Carnival Monday"},
    {easter<-47>, "Martes de Carnaval", "Carnival Tuesday"},
    {easter<-2>, "Viernes Santo", "Good Friday"},
    {movedByReform<May, 1>, "Día del Trabajo", "Labour Day"},
    {movedByReform<May, 24>, "Batalla de Pichincha", "Battle of Pichincha"},
    {movedByReform<August, 10>, "Primer Grito de Independencia",
     "Declaration of Independence of Quito"},
    {movedByReform<October, 9>, "Independencia de Guayaquil", "Independence of Guayaquil"},
    {offWeekend<November, 2>, "Día de los Difuntos", "All Souls' Day"},
    {offWeekend<November, 3>, "Independencia de Cuenca", "Independence of Cuenca"},
    {offWeekend<December, 25>, "Navidad", "Christmas Day"},
};

} // namespace

EcuadorProvider::EcuadorProvider() : RuleTableProvider(CountryCode::EC, kRules, {}) {}

} // namespace zonara::net::holidays
