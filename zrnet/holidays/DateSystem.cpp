/*
 * Maps each country to its holiday rule set, weekend rule and counties, and answers holiday and
 * date questions built on them. providerByCountry builds a fixed table once from ruleSets(). Every
 * slot that no entry claims falls back to noHolidays, and all the holiday queries reach a rule set
 * through GetPublicHolidayProvider. Date lookups read the lists of the years around the date,
 * because a holiday moved across the year end sits in the other year's list. The FindDay family
 * turns a year, month and weekday into dates using the unsigned weekday distance from daysBetween
 * and the range checks of makeDate.
 */
#include "zrnet/holidays/DateSystem.h"

#include "zrnet/holidays/HolidayError.h"
#include "zrnet/holidays/countries/RuleSets.h"

#include <algorithm>
#include <array>

namespace zonara::net::holidays {
namespace {

using ProviderFn = const IPublicHolidayProvider& (*)();

// A function-local static, so it is built once on first call and every call returns the same
// object.
const IPublicHolidayProvider& noHolidays() {
    static const NoHolidaysProvider provider;
    return provider;
}

// Each slot starts as noHolidays, then each ruleSets() entry overwrites the slot of its country;
// if two entries share a country, the later one wins. Indexing by the enum's integer value needs
// every CountryCode to lie below kCountryCount.
const std::array<ProviderFn, kCountryCount>& providerByCountry() {
    static const std::array<ProviderFn, kCountryCount> table = [] {
        std::array<ProviderFn, kCountryCount> byCountry;
        byCountry.fill(&noHolidays);
        for (const RuleSetEntry& entry : ruleSets())
            byCountry[static_cast<int>(entry.country)] = entry.provider;
        return byCountry;
    }();
    return table;
}

// The launch check uses the year of the date itself. So a holiday moved from the 2022 list to 31
// December 2021 is checked against 2021.
bool countsOn(const PublicHoliday& holiday, HolidayDate date) {
    return holiday.Date == date && holiday.launchedBy(yearOf(date)) &&
           hasFlag(holiday.Type, PublicHolidayType::Public);
}

// The years whose lists may hold a holiday dated on the date. A holiday moved off a weekend
// can cross the year end (New Year's Day 2022 observed on 31 December 2021 in the United
// States' 2022 list), so a date in January or December also looks at the neighbour year.
struct ListYears {
    // At most three years: the previous year, the date's own year and the next year.
    std::array<int, 3> years{};
    int count = 0;
    // There is no bound check; listYearsFor calls this at most three times.
    void add(int year) { years[count++] = year; }
};

// The years are in ascending order, so earlier lists are visited first. For example, 3 January
// 2022 gives {2021, 2022} and 15 June 2022 gives {2022}. The kMinYear and kMaxYear guards keep
// year 0 and year 10000 out of the list.
ListYears listYearsFor(HolidayDate date) {
    const std::chrono::year_month_day ymd{date};
    const int year = static_cast<int>(ymd.year());
    const unsigned month = static_cast<unsigned>(ymd.month());
    ListYears list;
    if (month == January && year > kMinYear)
        list.add(year - 1);
    list.add(year);
    if (month == December && year < kMaxYear)
        list.add(year + 1);
    return list;
}

// Calls visit(holiday) for each holiday of the country dated on the date, in list order.
template <class Visit> void forEachHolidayOn(HolidayDate date, CountryCode country, Visit&& visit) {
    // visit returns true to stop the whole walk early. Each GetHolidays call builds a fresh list
    // for one year.
    const IPublicHolidayProvider& provider = DateSystem::GetPublicHolidayProvider(country);
    const ListYears list = listYearsFor(date);
    for (int i = 0; i < list.count; ++i) {
        for (const PublicHoliday& holiday : provider.GetHolidays(list.years[i])) {
            if (holiday.Date == date && visit(holiday))
                return;
        }
    }
}

// Returns false for an empty county list, so regional holidays never add up to a national one in a
// country without counties. Otherwise each county needs at least one holiday that applies in it.
bool coversEveryCounty(const std::vector<PublicHoliday>& holidays,
                       std::span<const County> counties) {
    return !counties.empty() &&
           std::all_of(counties.begin(), counties.end(), [&](const County& county) {
               return std::any_of(holidays.begin(), holidays.end(),
                                  [&](const PublicHoliday& h) { return h.appliesIn(county.code); });
           });
}

// Goes through makeDate, so a year outside 1..9999, a month outside 1..12 or a day that is not in
// the month throws "Invalid date".
HolidayDate checkedDate(int year, unsigned month, unsigned day) {
    return makeDate(year, static_cast<int>(month), static_cast<int>(day));
}

// Counts the days forward from one weekday to the next, 0 to 6. The unsigned wrap cancels out: for
// Friday (5) to Monday (1), 1 - 5 wraps, the +7 brings it back to 3, and 3 % 7 is 3.
unsigned daysBetween(DayOfWeek from, DayOfWeek to) {
    return (to - from + 7u) % 7u;
}

} // namespace

CountryCode DateSystem::ParseCountryCode(std::string_view text) {
    if (const auto code = findCountryCodeIgnoringCase(text))
        return *code;
    throw HolidayError("Country code " + std::string(text) +
                       " is not valid according to ISO 3166-1 ALPHA-2");
}

// AD is returned both for the text "AD" and for any unknown text, so the result alone cannot show
// a failed parse.
CountryCode DateSystem::ParseCountryCodeExact(std::string_view text) {
    return findCountryCode(text).value_or(CountryCode::AD);
}

const IPublicHolidayProvider& DateSystem::GetPublicHolidayProvider(CountryCode country) {
    // Calls the stored function to get the provider reference.
    return providerByCountry()[static_cast<int>(country)]();
}

const IWeekendProvider& DateSystem::GetWeekendProvider(CountryCode country) {
    return WeekendProvider::of(country);
}

std::span<const County> DateSystem::GetCounties(CountryCode country) {
    // A cross cast. A rule set that does not also derive from ICountyProvider gets an empty span,
    // exactly as a country without counties does.
    const auto* counties = dynamic_cast<const ICountyProvider*>(&GetPublicHolidayProvider(country));
    return counties ? counties->GetCounties() : std::span<const County>();
}

std::vector<PublicHoliday> DateSystem::GetPublicHolidays(int year, CountryCode country) {
    return GetPublicHolidayProvider(country).GetHolidays(year);
}

std::vector<PublicHoliday> DateSystem::GetPublicHolidays(HolidayDate start, HolidayDate end,
                                                         CountryCode country) {
    // Equal dates are allowed and cover one day.
    if (start > end)
        throw HolidayError("endDate is before startDate", "endDate");
    const IPublicHolidayProvider& provider = GetPublicHolidayProvider(country);
    // The neighbour years too: their lists may hold holidays moved across the year end.
    const int firstYear = std::max(yearOf(start) - 1, kMinYear);
    const int lastYear = std::min(yearOf(end) + 1, kMaxYear);
    std::vector<PublicHoliday> inRange;
    for (int year = firstYear; year <= lastYear; ++year) {
        for (const PublicHoliday& holiday : provider.GetHolidays(year)) {
            if (holiday.Date >= start && holiday.Date <= end)
                inRange.push_back(holiday);
        }
    }
    // A stable sort keeps holidays on the same date in the order they were collected: earlier year
    // lists first, then each list's own order.
    std::stable_sort(
        inRange.begin(), inRange.end(),
        [](const PublicHoliday& a, const PublicHoliday& b) { return a.Date < b.Date; });
    return inRange;
}

bool DateSystem::IsPublicHoliday(HolidayDate date, CountryCode country) {
    std::vector<PublicHoliday> found;
    return IsPublicHoliday(date, country, found);
}

bool DateSystem::IsPublicHoliday(HolidayDate date, CountryCode country,
                                 std::vector<PublicHoliday>& found) {
    // found is cleared even when the result is false.
    found.clear();
    std::vector<PublicHoliday> regional;
    // The visitor always returns false so that every list is read in full. Global public holidays
    // go to found and county ones are set aside.
    forEachHolidayOn(date, country, [&](const PublicHoliday& holiday) {
        if (countsOn(holiday, date))
            (holiday.Global() ? found : regional).push_back(holiday);
        return false;
    });
    // A day off in every county under separate rows (Canada's New Year's Day has one for
    // Québec and one for the other provinces) is a day off for the whole country.
    if (found.empty() && coversEveryCounty(regional, GetCounties(country)))
        found = std::move(regional);
    return !found.empty();
}

bool DateSystem::IsPublicHoliday(HolidayDate date, CountryCode country,
                                 std::string_view countyCode) {
    const std::span<const County> counties = GetCounties(country);
    // The code is checked only for a country with counties. For example, "AUS-NSW" passes for
    // Australia, while "AU-NSW" throws.
    if (!counties.empty() &&
        std::none_of(counties.begin(), counties.end(),
                     [&](const County& county) { return county.code == countyCode; }))
        throw HolidayError("Invalid countyCode " + std::string(countyCode));
    bool found = false;
    forEachHolidayOn(date, country, [&](const PublicHoliday& holiday) {
        // Returning found stops the walk at the first match; if nothing matches, the last
        // assignment leaves found false.
        found = holiday.appliesIn(countyCode) && countsOn(holiday, date);
        return found;
    });
    return found;
}

bool DateSystem::IsWeekend(HolidayDate date, CountryCode country) {
    return GetWeekendProvider(country).IsWeekend(date);
}

std::optional<HolidayDate> DateSystem::FindDay(int year, unsigned month, DayOfWeek weekday,
                                               unsigned occurrence) {
    // The occurrence is checked before the date, so an invalid occurrence throws this error even
    // when the month is also invalid.
    if (occurrence == 0 || occurrence > 5)
        throw HolidayError("Occurance is invalid", "occurrence");
    const HolidayDate first = checkedDate(year, month, 1);
    // For November 2024 and Thursday, occurrence 4: the 1st is a Friday (5), daysBetween(5, 4) =
    // 6, so day = 1 + 6 + 21 = 28. Occurrence 5 gives 35, which is past the 30th, so the result is
    // nullopt.
    const unsigned day = 1 + daysBetween(dayOfWeek(first), weekday) + 7 * (occurrence - 1);
    // year_month_day_last gives the real month length, including 29 February in leap years.
    const std::chrono::year_month_day_last monthEnd{
        std::chrono::year{year}, std::chrono::month_day_last{std::chrono::month{month}}};
    if (day > static_cast<unsigned>(monthEnd.day()))
        return std::nullopt;
    return first + std::chrono::days{day - 1};
}

HolidayDate DateSystem::FindLastDay(int year, unsigned month, DayOfWeek weekday) {
    if (const auto fifth = FindDay(year, month, weekday, 5))
        return *fifth;
    // The fourth occurrence always exists: its day is at most 1 + 6 + 21 = 28, and no month is
    // shorter than that. So this dereference cannot hit nullopt.
    return *FindDay(year, month, weekday, 4);
}

HolidayDate DateSystem::FindDay(int year, unsigned month, unsigned day, DayOfWeek weekday) {
    const HolidayDate date = checkedDate(year, month, day);
    // A date that is already the weekday is returned unchanged.
    return date + std::chrono::days{daysBetween(dayOfWeek(date), weekday)};
}

HolidayDate DateSystem::FindDayBefore(int year, unsigned month, unsigned day, DayOfWeek weekday) {
    const HolidayDate date = checkedDate(year, month, day);
    const unsigned back = daysBetween(weekday, dayOfWeek(date));
    // A distance of 0 means the date is itself the weekday, so the result goes a full week back.
    // For a Wednesday and weekday Monday, daysBetween(1, 3) = 2, which gives two days earlier.
    return date - std::chrono::days{back == 0 ? 7 : back};
}

std::optional<HolidayDate> DateSystem::FindDayBetween(HolidayDate start, HolidayDate end,
                                                      DayOfWeek weekday) {
    // When start lies after end, first is never earlier than start, so the result is nullopt.
    const HolidayDate first = start + std::chrono::days{daysBetween(dayOfWeek(start), weekday)};
    if (first > end)
        return std::nullopt;
    return first;
}

} // namespace zonara::net::holidays
