// Puerto Rico: the United States federal holidays, kept on the Friday before or the Monday
// after when they fall on a weekend, and the Commonwealth's own holidays (Ley Núm. 1 de
// 1988 and its amendments), kept on the Monday after when they fall on a Sunday. Ley 26-2017
// ended four birthday holidays of Puerto Rican founders from 2018.

#include "zrnet/holidays/countries/RuleSets.h"
#include "zrnet/holidays/countries/WorldRules.h"

namespace zonara::net::holidays {
namespace {

using namespace world;

template <unsigned M, unsigned D>
inline constexpr DateRule federal = weekendMoved<on<M, D>, &plusDays<-1>, &plusDays<1>>;

constexpr YearSpan kFounders = until(2017);

constexpr HolidayRule kRules[] = {
    {federal<January, 1>, "Año Nuevo", "New Year's Day"},
    {sundayToMonday<on<January, 6>>, "Día de Reyes", "Epiphany"},
    {.date = nth<January, Monday, Second>,
     .localName = "Natalicio de Eugenio María de Hostos",
     .englishName = "Eugenio María de Hostos Day",
     .years = kFounders},
    {.date = nth<January, Monday, Third>,
     .localName = "Natalicio de Martin Luther King, Jr.",
     .englishName = "Martin Luther King, Jr. Day",
     .years = from(1986)},
    {nth<February, Monday, Third>, "Día de los Presidentes", "Washington's Birthday"},
    {sundayToMonday<on<March, 22>>, "Día de la Abolición de la Esclavitud", "Emancipation Day"},
    {easter<-2>, "Viernes Santo", "Good Friday"},
    {.date = nth<April, Monday, Third>,
     .localName = "Natalicio de José de Diego",
     .englishName = "José de Diego Day",
     .years = kFounders},
    {last<May, Monday>, "Día de la Recordación", "Memorial Day"},
    {.date = federal<June, 19>, .localName = "Juneteenth", .years = from(2021)},
    {federal<July, 4>, "Día de la Independencia de los Estados Unidos", "Independence Day"},
    {.date = nth<July, Monday, Third>,
     .localName = "Natalicio de Luis Muñoz Rivera",
     .englishName = "Luis Muñoz Rivera Day",
     .years = kFounders},
    {sundayToMonday<on<July, 25>>, "Día de la Constitución", "Constitution Day"},
    {.date = sundayToMonday<on<July, 27>>,
     .localName = "Natalicio de José Celso Barbosa",
     .englishName = "José Celso Barbosa Day",
     .years = kFounders},
    {nth<September, Monday, First>, "Día del Trabajo", "Labour Day"},
    {nth<October, Monday, Second>, "Día de la Raza", "Columbus Day"},
    {federal<November, 11>, "Día del Veterano", "Veterans Day"},
    {sundayToMonday<on<November, 19>>, "Día del Descubrimiento de Puerto Rico",
     "Discovery of Puerto Rico"},
    {nth<November, Thursday, Fourth>, "Día de Acción de Gracias", "Thanksgiving Day"},
    {federal<December, 25>, "Navidad", "Christmas Day"},
};

} // namespace

PuertoRicoProvider::PuertoRicoProvider() : RuleTableProvider(CountryCode::PR, kRules, {}) {}

} // namespace zonara::net::holidays
