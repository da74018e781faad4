#pragma once
// Rule sets written as tables. A country's unit lists one HolidayRule per row; the table
// provider turns the rows into a year's list, in row order, then sorts it by date (rows on
// one date keep their order). Example row, the third Monday of February in Manitoba:
//
//   {nth<February, Monday, Third>, "Louis Riel Day", same, kManitoba}
//
// Rows whose date or counties change with the year are split into rows with year spans, or
// use a date function of the country's own (a DateRule with any function pointer).

#include "zrnet/holidays/CatholicProvider.h"
#include "zrnet/holidays/DateSystem.h"
#include "zrnet/holidays/HolidayProvider.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace zonara::net::holidays {

// A row's date in a year; nullopt when the row has no holiday that year.
using DateFn = std::optional<HolidayDate> (*)(int year);

struct DateRule {
    DateFn at;
    bool fixed; // made from a month and day (PublicHoliday::Fixed)
};

// The years in which a row produces a holiday (both ends included). Unlike a launch year,
// outside them the row is not listed at all.
struct YearSpan {
    int first = kMinYear;
    int last = kMaxYear;
    constexpr bool contains(int year) const { return year >= first && year <= last; }
};
constexpr YearSpan onlyIn(int year) {
    return {year, year};
}
constexpr YearSpan from(int year) {
    return {year, kMaxYear};
}
constexpr YearSpan until(int year) {
    return {kMinYear, year};
}

// An English name equal to the local name.
inline constexpr std::string_view same{};

struct HolidayRule {
    DateRule date;
    std::string_view localName;
    std::string_view englishName = {}; // `same`: the local name
    CountyList counties = {};          // empty: the whole country
    PublicHolidayType type = PublicHolidayType::Public;
    std::optional<int> launchYear = std::nullopt;
    YearSpan years = {};
};

namespace rule_dates {

template <unsigned M, unsigned D> std::optional<HolidayDate> fixedDate(int year) {
    return dateOf(year, M, D);
}
template <unsigned M, DayOfWeek W, unsigned N> std::optional<HolidayDate> nthWeekday(int year) {
    return DateSystem::FindDay(year, M, W, N);
}
template <unsigned M, DayOfWeek W> std::optional<HolidayDate> lastWeekday(int year) {
    return DateSystem::FindLastDay(year, M, W);
}
template <unsigned M, unsigned D, DayOfWeek W> std::optional<HolidayDate> weekdayBefore(int year) {
    return DateSystem::FindDayBefore(year, M, D, W);
}
template <int Offset> std::optional<HolidayDate> westernEaster(int year) {
    return CatholicProvider::EasterDate(year) + std::chrono::days{Offset};
}
template <const DateRule& R, DateMove OnSaturday, DateMove OnSunday>
std::optional<HolidayDate> weekendMoved(int year) {
    const auto date = R.at(year);
    if (!date)
        return date;
    return DateTimeExtension::Shift(*date, OnSaturday, OnSunday);
}

} // namespace rule_dates

// Day D of month M.
template <unsigned M, unsigned D> inline constexpr DateRule on{&rule_dates::fixedDate<M, D>, true};
// The N-th weekday W of month M.
template <unsigned M, DayOfWeek W, unsigned N>
inline constexpr DateRule nth{&rule_dates::nthWeekday<M, W, N>, false};
// The last weekday W of month M.
template <unsigned M, DayOfWeek W>
inline constexpr DateRule last{&rule_dates::lastWeekday<M, W>, false};
// The last weekday W strictly before day D of month M.
template <unsigned M, unsigned D, DayOfWeek W>
inline constexpr DateRule weekdayBefore{&rule_dates::weekdayBefore<M, D, W>, false};
// Western Easter Sunday plus Offset days.
template <int Offset> inline constexpr DateRule easter{&rule_dates::westernEaster<Offset>, false};
// R, moved when it falls on a Saturday or a Sunday.
template <const DateRule& R, DateMove OnSaturday, DateMove OnSunday>
inline constexpr DateRule weekendMoved{&rule_dates::weekendMoved<R, OnSaturday, OnSunday>, R.fixed};

// A rule set made of a table of rows and, for countries that have them, a county map.
class RuleTableProvider : public IPublicHolidayProvider, public ICountyProvider {
public:
    RuleTableProvider(CountryCode country, std::span<const HolidayRule> rules,
                      std::span<const County> counties)
        : m_country(country), m_rules(rules), m_counties(counties) {}

    std::vector<PublicHoliday> GetHolidays(int year) const override;
    std::span<const County> GetCounties() const override { return m_counties; }

private:
    CountryCode m_country;
    std::span<const HolidayRule> m_rules;
    std::span<const County> m_counties;
};

} // namespace zonara::net::holidays
