// Netherlands: the holidays of the Algemene termijnenwet. Liberation Day is a day off for
// everyone only in the five-yearly jubilee years.

#include "zrnet/holidays/countries/RuleSets.h"

namespace zonara::net::holidays {
namespace {

// Queen's Day, 30 April, kept on Saturday 29 April when the 30th was a Sunday; King's Day,
// 27 April from 2014, kept on Saturday 26 April in that case.
std::optional<HolidayDate> queensDay(int year) {
    const HolidayDate day = dateOf(year, April, 30);
    return dayOfWeek(day) == Sunday ? day - std::chrono::days{1} : day;
}
std::optional<HolidayDate> kingsDay(int year) {
    const HolidayDate day = dateOf(year, April, 27);
    return dayOfWeek(day) == Sunday ? day - std::chrono::days{1} : day;
}
std::optional<HolidayDate> liberationJubilee(int year) {
    if (year % 5 != 0)
        return std::nullopt;
    return dateOf(year, May, 5);
}
std::optional<HolidayDate> liberationOther(int year) {
    if (year % 5 == 0)
        return std::nullopt;
    return dateOf(year, May, 5);
}
constexpr DateRule kQueensDay{&queensDay, false};
constexpr DateRule kKingsDay{&kingsDay, false};
constexpr DateRule kLiberationJubilee{&liberationJubilee, true};
constexpr DateRule kLiberationOther{&liberationOther, true};

constexpr HolidayRule kRules[] = {
    {on<January, 1>, "Nieuwjaarsdag", "New Year's Day"},
    {.date = easter<-2>,
     .localName = "Goede Vrijdag",
     .englishName = "Good Friday",
     .type = PublicHolidayType::Observance},
    {easter<0>, "Eerste Paasdag", "Easter Sunday"},
    {easter<1>, "Tweede Paasdag", "Easter Monday"},
    {.date = kQueensDay,
     .localName = "Koninginnedag",
     .englishName = "Queen's Day",
     .years = until(2013)},
    {.date = kKingsDay,
     .localName = "Koningsdag",
     .englishName = "King's Day",
     .years = from(2014)},
    {kLiberationJubilee, "Bevrijdingsdag", "Liberation Day"},
    {.date = kLiberationOther,
     .localName = "Bevrijdingsdag",
     .englishName = "Liberation Day",
     .type = PublicHolidayType::Observance},
    {easter<39>, "Hemelvaartsdag", "Ascension Day"},
    {easter<49>, "Eerste Pinksterdag", "Pentecost"},
    {easter<50>, "Tweede Pinksterdag", "Whit Monday"},
    {on<December, 25>, "Eerste Kerstdag", "Christmas Day"},
    {on<December, 26>, "Tweede Kerstdag", "St. Stephen's Day"},
};

} // namespace

NetherlandsProvider::NetherlandsProvider() : RuleTableProvider(CountryCode::NL, kRules, {}) {}

} // namespace zonara::net::holidays
