// Honduras: feriados nacionales (Código del Trabajo, artículo 339). Since 2014 the three
// October holidays are taken together as the Semana Morazánica, on the Wednesday to Friday
// of the week of 3 October, or of the week after when 3 October falls on a weekend.

#include "zrnet/holidays/countries/RuleSets.h"

namespace zonara::net::holidays {
namespace {

constexpr YearSpan kFixedOctober = until(2013);
constexpr YearSpan kMorazanWeek = from(2014);

// Wednesday plus Offset days of the week holding 3 October (Monday to Friday), or of the
// next week when it falls on Saturday or Sunday: the first Monday from 29 September on.
template <int Offset> std::optional<HolidayDate> morazanWeek(int year) {
    const HolidayDate monday = DateSystem::FindDay(year, September, 29, Monday);
    return monday + std::chrono::days{2 + Offset};
}

constexpr HolidayRule kRules[] = {
    {on<January, 1>, "Año Nuevo", "New Year's Day"},
    {easter<-3>, "Jueves Santo", "Maundy Thursday"},
    {easter<-2>, "Viernes Santo", "Good Friday"},
    {easter<-1>, "Sábado de Gloria", "Holy Saturday"},
    {on<April, 14>, "Día de las Américas", "Day of the Americas"},
    {on<May, 1>, "Día del Trabajador", "Labour Day"},
    {on<September, 15>, "Día de la Independencia", "Independence Day"},
    {.date = on<October, 3>,
     .localName = "Día de Francisco Morazán",
     .englishName = "Morazán Day",
     .years = kFixedOctober},
    {.date = on<October, 12>,
     .localName = "Día de la Raza",
     .englishName = "Columbus Day",
     .years = kFixedOctober},
    {.date = on<October, 21>,
     .localName = "Día de las Fuerzas Armadas",
     .englishName = "Armed Forces Day",
     .years = kFixedOctober},
    {.date = DateRule{&morazanWeek<0>, false},
     .localName = "Día de Francisco Morazán",
     .englishName = "Morazán Day",
     .years = kMorazanWeek},
    {.date = DateRule{&morazanWeek<1>, false},
     .localName = "Día de la Raza",
     .englishName = "Columbus Day",
     .years = kMorazanWeek},
    {.date = DateRule{&morazanWeek<2>, false},
     .localName = "Día de las Fuerzas Armadas",
     .englishName = "Armed Forces Day",
     .years = kMorazanWeek},
    {on<December, 25>, "Navidad", "Christmas Day"},
};

} // namespace

HondurasProvider::HondurasProvider() : RuleTableProvider(CountryCode::HN, kRules, {}) {}

} // namespace zonara::net::holidays
