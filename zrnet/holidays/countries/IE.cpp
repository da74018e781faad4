// Ireland: the public holidays of the Organisation of Working Time Act 1997 (Schedule 2), as
// extended: May Day from 1994, St. Brigid's Day from 2023. Irish names.

#include "zrnet/holidays/countries/RuleSets.h"

namespace zonara::net::holidays {
namespace {

// St. Brigid's Day is 1 February when that is a Friday, else the first Monday of February.
std::optional<HolidayDate> brigidsDay(int year) {
    const HolidayDate first = dateOf(year, February, 1);
    if (dayOfWeek(first) == Friday)
        return first;
    return DateSystem::FindDay(year, February, Monday, First);
}
constexpr DateRule kBrigidsDay{&brigidsDay, false};

constexpr HolidayRule kRules[] = {
    {on<January, 1>, "Lá Caille", "New Year's Day"},
    {.date = kBrigidsDay,
     .localName = "Lá Fhéile Bríde",
     .englishName = "Saint Brigid's Day",
     .launchYear = 2023,
     .years = from(2023)},
    {on<March, 17>, "Lá Fhéile Pádraig", "Saint Patrick's Day"},
    // A one-off holiday in remembrance of those who died in the pandemic.
    {.date = on<March, 18>,
     .localName = "Lá Saoire Poiblí",
     .englishName = "Public Holiday",
     .years = onlyIn(2022)},
    {easter<1>, "Luan Cásca", "Easter Monday"},
    {.date = nth<May, Monday, First>,
     .localName = "Lá Bealtaine",
     .englishName = "May Day",
     .launchYear = 1994,
     .years = from(1994)},
    {nth<June, Monday, First>, "Lá Saoire i mí an Mheithimh", "June Bank Holiday"},
    {nth<August, Monday, First>, "Lá Saoire i mí Lúnasa", "August Bank Holiday"},
    {last<October, Monday>, "Lá Saoire i mí Dheireadh Fómhair", "October Bank Holiday"},
    {on<December, 25>, "Lá Nollag", "Christmas Day"},
    {on<December, 26>, "Lá Fhéile Stiofáin", "St. Stephen's Day"},
};

} // namespace

IrelandProvider::IrelandProvider() : RuleTableProvider(CountryCode::IE, kRules, {}) {}

} // namespace zonara::net::holidays
