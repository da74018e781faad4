// Argentina: feriados nacionales (Ley 27.399 of 2017 and the laws before it). The bridge
// days the executive decrees each year (feriados puente) are left out.

#include "zrnet/holidays/countries/RuleSets.h"

namespace zonara::net::holidays {
namespace {

// Movable holidays (Ley 27.399, from 2018): on a Tuesday or Wednesday to the Monday before,
// on a Thursday or Friday to the Monday after.
template <unsigned M, unsigned D> std::optional<HolidayDate> movable(int year) {
    return DateTimeExtension::ShiftWeekdays(dateOf(year, M, D), nullptr, &plusDays<-1>,
                                            &plusDays<-2>, &plusDays<4>, &plusDays<3>);
}

// Decreto 1584/2010 fixed these three on Mondays from 2011 to 2017; before and after, the
// same moving rule applied (Ley 23.555 of 1988, then Ley 27.399).
template <unsigned M, unsigned D, Occurrence N> std::optional<HolidayDate> mondayFixed(int year) {
    if (year >= 2011 && year <= 2017)
        return DateSystem::FindDay(year, M, Monday, N);
    return movable<M, D>(year);
}

constexpr HolidayRule kRules[] = {
    {on<January, 1>, "Año Nuevo", "New Year's Day"},
    {.date = easter<-48>, .localName = "Carnaval", .englishName = "Carnival", .years = from(2011)},
    {.date = easter<-47>, .localName = "Carnaval", .englishName = "Carnival", .years = from(2011)},
    {.date = on<March, 24>,
     .localName = "Día Nacional de la Memoria por la Verdad y la Justicia",
     .englishName = "Day of Remembrance for Truth and Justice",
     .years = from(2006)},
    {.date = on<April, 2>,
     .localName = "Día del Veterano y de los Caídos en la Guerra de Malvinas",
     .englishName = "Malvinas Day",
     .years = from(2001)},
    {easter<-2>, "Viernes Santo", "Good Friday"},
    {on<May, 1>, "Día del Trabajador", "Labour Day"},
    {on<May, 25>, "Día de la Revolución de Mayo", "May Revolution"},
    {.date = DateRule{&movable<June, 17>, false},
     .localName = "Paso a la Inmortalidad del General Martín Miguel de Güemes",
     .englishName = "Anniversary of the Death of Martín Miguel de Güemes",
     .years = from(2018)},
    {on<June, 20>, "Paso a la Inmortalidad del General Manuel Belgrano",
     "Anniversary of the Death of Manuel Belgrano"},
    {on<July, 9>, "Día de la Independencia", "Independence Day"},
    {DateRule{&mondayFixed<August, 17, Third>, false},
     "Paso a la Inmortalidad del General José de San Martín",
     "Anniversary of the Death of José de San Martín"},
    {DateRule{&mondayFixed<October, 12, Second>, false}, "Día del Respeto a la Diversidad Cultural",
     "Day of Respect for Cultural Diversity"},
    {.date = DateRule{&mondayFixed<November, 20, Fourth>, false},
     .localName = "Día de la Soberanía Nacional",
     .englishName = "National Sovereignty Day",
     .years = from(2010)},
    {on<December, 8>, "Inmaculada Concepción de María", "Immaculate Conception"},
    {on<December, 25>, "Navidad", "Christmas Day"},
};

} // namespace

ArgentinaProvider::ArgentinaProvider() : RuleTableProvider(CountryCode::AR, kRules, {}) {}

} // namespace zonara::net::holidays
