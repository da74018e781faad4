// Uruguay: feriados (Ley 12.590 and its amendments). The five feriados no laborables close
// everything. Carnival and the Thursday and Friday of Tourism Week close nearly all shops
// and offices as well; the other feriados laborables close only public offices and banks.
// Since Ley 16.805 (1997) three commemorations that fall mid-week are taken on a Monday
// (Tuesday and Wednesday to the Monday before, Thursday and Friday to the Monday after).

#include "zrnet/holidays/countries/RuleSets.h"
#include "zrnet/holidays/countries/WeekdayMoves.h"

namespace zonara::net::holidays {
namespace {

template <unsigned M, unsigned D>
inline constexpr DateRule movable = weekday_moves::midweekToMondayFrom<1997, on<M, D>>;

constexpr PublicHolidayType kWorkingDay = PublicHolidayType::Bank;

constexpr HolidayRule kRules[] = {
    {on<January, 1>, "Año Nuevo", "New Year's Day"},
    {on<January, 6>, "Día de Reyes", "Epiphany", {}, kWorkingDay},
    {easter<-48>, "Carnaval", "Carnival Monday"},
    {easter<-47>, "Carnaval", "Carnival Tuesday"},
    {easter<-6>, "Semana de Turismo", "Tourism Week", {}, kWorkingDay},
    {easter<-5>, "Semana de Turismo", "Tourism Week", {}, kWorkingDay},
    {easter<-4>, "Semana de Turismo", "Tourism Week", {}, kWorkingDay},
    {easter<-3>, "Semana de Turismo", "Tourism Week"},
    {easter<-2>, "Semana de Turismo", "Tourism Week"},
    {movable<April, 19>,
     "Desembarco de los 33 Orientales",
     "Landing of the 33 Patriots Day",
     {},
     kWorkingDay},
    {on<May, 1>, "Día de los Trabajadores", "Labour Day"},
    {movable<May, 18>, "Batalla de las Piedras", "Battle of Las Piedras", {}, kWorkingDay},
    {on<June, 19>, "Natalicio de Artigas", "Birthday of José Gervasio Artigas", {}, kWorkingDay},
    {on<July, 18>, "Jura de la Constitución", "Constitution Day"},
    {on<August, 25>, "Declaratoria de la Independencia", "Independence Day"},
    {movable<October, 12>,
     "Día de la Diversidad Cultural",
     "Cultural Diversity Day",
     {},
     kWorkingDay},
    {on<November, 2>, "Día de los Difuntos", "All Souls' Day", {}, kWorkingDay},
    {on<December, 25>, "Día de la Familia", "Christmas Day"},
};

} // namespace

UruguayProvider::UruguayProvider() : RuleTableProvider(CountryCode::UY, kRules, {}) {}

} // namespace zonara::net::holidays
