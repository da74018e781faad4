// Argentina: feriados nacionales (Ley 27.399 of 2017, and Ley 23.555 of 1988 with Decreto
// 1584/2010 before it). Days moved or added for one year: the Soberanía moved to 27
// November 2015 for the ballotage, Malvinas Day to 31 March 2020 in the lockdown, the census
// of 18 May 2022 and the World Cup day of 20 December 2022; the bridge days with tourist
// purposes (feriados puente, art. 7 of Ley 27.399 and Ley 26.416 before it) set each year.

#include "zrnet/holidays/countries/RuleSets.h"
#include "zrnet/holidays/countries/WorldRules.h"

namespace zonara::net::holidays {
namespace {

// Movable holidays (Ley 27.399, from 2018): on a Tuesday or Wednesday to the Monday before,
// on a Thursday or Friday to the Monday after.
template <unsigned M, unsigned D> std::optional<HolidayDate> movable(int year) {
    return DateTimeExtension::ShiftWeekdays(dateOf(year, M, D), nullptr, &plusDays<-1>,
                                            &plusDays<-2>, &plusDays<4>, &plusDays<3>);
}

// Decreto 1584/2010 fixed these three on Mondays from 2011 to 2016; before and after, the
// moving rule applied (Ley 23.555 of 1988, which Decreto 52/2017 applied again, then Ley
// 27.399).
template <unsigned M, unsigned D, Occurrence N> std::optional<HolidayDate> mondayFixed(int year) {
    if (year >= 2011 && year <= 2016)
        return DateSystem::FindDay(year, M, Monday, N);
    return movable<M, D>(year);
}

std::optional<HolidayDate> sovereigntyDay(int year) {
    if (year == 2015)
        return dateOf(2015, November, 27);
    return mondayFixed<November, 20, Fourth>(year);
}

std::optional<HolidayDate> malvinasDay(int year) {
    if (year == 2020)
        return dateOf(2020, March, 31);
    return dateOf(year, April, 2);
}

// Bridge days, and the one-off days of 2022.
constexpr world::YearDate kDecreed[] = {
    {2015, 3, 23},  {2015, 12, 7}, {2016, 7, 8},   {2016, 12, 9},  {2018, 4, 30}, {2018, 12, 24},
    {2018, 12, 31}, {2019, 7, 8},  {2019, 8, 19},  {2019, 10, 14}, {2020, 3, 23}, {2020, 7, 10},
    {2020, 12, 7},  {2021, 5, 24}, {2021, 10, 8},  {2021, 11, 22}, {2022, 5, 18}, {2022, 10, 7},
    {2022, 11, 21}, {2022, 12, 9}, {2022, 12, 20}, {2023, 5, 26},  {2023, 6, 19}, {2023, 10, 13},
    {2024, 4, 1},   {2024, 6, 21}, {2024, 10, 11}, {2025, 5, 2},   {2025, 8, 15}, {2025, 11, 21},
};

template <int N> std::optional<HolidayDate> decreed(int year) {
    int seen = 0;
    for (const world::YearDate& row : kDecreed)
        if (row.year == year && seen++ == N)
            return dateOf(year, row.month, row.day);
    return std::nullopt;
}

constexpr std::string_view kDecreedName = "Feriado nacional";

constexpr HolidayRule kRules[] = {
    {on<January, 1>, "Año Nuevo", "New Year's Day"},
    {.date = easter<-48>, .localName = "Carnaval", .englishName = "Carnival", .years = from(2011)},
    {.date = easter<-47>, .localName = "Carnaval", .englishName = "Carnival", .years = from(2011)},
    {.date = on<March, 24>,
     .localName = "Día Nacional de la Memoria por la Verdad y la Justicia",
     .englishName = "Day of Remembrance for Truth and Justice",
     .years = from(2006)},
    {.date = DateRule{&malvinasDay, false},
     .localName = "Día del Veterano y de los Caídos en la Guerra de Malvinas",
     .englishName = "Malvinas Day",
     .years = from(2001)},
    {easter<-2>, "Viernes Santo", "Good Friday"},
    {on<May, 1>, "Día del Trabajador", "Labour Day"},
    {on<May, 25>, "Día de la Revolución de Mayo", "May Revolution"},
    {.date = DateRule{&movable<June, 17>, false},
     .localName = "Paso a la Inmortalidad del General Martín Miguel de Güemes",
     .englishName = "Anniversary of the Death of Martín Miguel de Güemes",
     .years = from(2017)},
    {on<June, 20>, "Paso a la Inmortalidad del General Manuel Belgrano",
     "Anniversary of the Death of Manuel Belgrano"},
    {on<July, 9>, "Día de la Independencia", "Independence Day"},
    {DateRule{&mondayFixed<August, 17, Third>, false},
     "Paso a la Inmortalidad del General José de San Martín",
     "Anniversary of the Death of José de San Martín"},
    {DateRule{&mondayFixed<October, 12, Second>, false}, "Día del Respeto a la Diversidad Cultural",
     "Day of Respect for Cultural Diversity"},
    {.date = DateRule{&sovereigntyDay, false},
     .localName = "Día de la Soberanía Nacional",
     .englishName = "National Sovereignty Day",
     .years = from(2010)},
    {on<December, 8>, "Inmaculada Concepción de María", "Immaculate Conception"},
    {on<December, 25>, "Navidad", "Christmas Day"},
    {DateRule{&decreed<0>, false}, kDecreedName, "National holiday"},
    {DateRule{&decreed<1>, false}, kDecreedName, "National holiday"},
    {DateRule{&decreed<2>, false}, kDecreedName, "National holiday"},
    {DateRule{&decreed<3>, false}, kDecreedName, "National holiday"},
    {DateRule{&decreed<4>, false}, kDecreedName, "National holiday"},
};

} // namespace

ArgentinaProvider::ArgentinaProvider() : RuleTableProvider(CountryCode::AR, kRules, {}) {}

} // namespace zonara::net::holidays
