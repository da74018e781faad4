// Viet Nam: public holidays of the Labour Code (Bộ luật Lao động 1994, article 73, amended
// 2007 for the Hùng Kings' day; 2012, article 115; 2019, article 112). A holiday that falls
// on the weekly rest day is made up on the next working day (nghỉ bù); the weekly rest is
// Sunday, and Saturday too from the five-day week of 1999.
//
// Tết: four days (the last day of the year and the first three) until 2012, five from 2013;
// the Prime Minister picks the five days each year, modelled here as the last day of the
// year and the first four, the most usual choice. National Day: 2 September, and from 2021
// one adjacent day that the government chooses to join a weekend.

#include "zrnet/holidays/countries/MakeUpDays.h"
#include "zrnet/holidays/countries/RuleSets.h"
#include "zrnet/holidays/countries/WorldRules.h"

namespace zonara::net::holidays {
namespace {

using namespace world;

// Vietnamese calendar (the Chinese rule reckoned in UTC+7) from tools/holidaytables/
// lunisolar.py; the tables end in 2035, before 2000 the lunar holidays are not listed.
constexpr YearDate kTet[] = {
    {2000, 2, 5},  {2001, 1, 24}, {2002, 2, 12}, {2003, 2, 1},  {2004, 1, 22}, {2005, 2, 9},
    {2006, 1, 29}, {2007, 2, 17}, {2008, 2, 7},  {2009, 1, 26}, {2010, 2, 14}, {2011, 2, 3},
    {2012, 1, 23}, {2013, 2, 10}, {2014, 1, 31}, {2015, 2, 19}, {2016, 2, 8},  {2017, 1, 28},
    {2018, 2, 16}, {2019, 2, 5},  {2020, 1, 25}, {2021, 2, 12}, {2022, 2, 1},  {2023, 1, 22},
    {2024, 2, 10}, {2025, 1, 29}, {2026, 2, 17}, {2027, 2, 6},  {2028, 1, 26}, {2029, 2, 13},
    {2030, 2, 2},  {2031, 1, 23}, {2032, 2, 11}, {2033, 1, 31}, {2034, 2, 19}, {2035, 2, 8},
};
constexpr YearDate kHungKings[] = {
    {2000, 4, 14}, {2001, 4, 3},  {2002, 4, 22}, {2003, 4, 11}, {2004, 4, 28}, {2005, 4, 18},
    {2006, 4, 7},  {2007, 4, 26}, {2008, 4, 15}, {2009, 4, 4},  {2010, 4, 23}, {2011, 4, 12},
    {2012, 3, 31}, {2013, 4, 19}, {2014, 4, 9},  {2015, 4, 28}, {2016, 4, 16}, {2017, 4, 6},
    {2018, 4, 25}, {2019, 4, 14}, {2020, 4, 2},  {2021, 4, 21}, {2022, 4, 10}, {2023, 4, 29},
    {2024, 4, 18}, {2025, 4, 7},  {2026, 4, 26}, {2027, 4, 16}, {2028, 4, 4},  {2029, 4, 23},
    {2030, 4, 12}, {2031, 4, 1},  {2032, 4, 19}, {2033, 4, 9},  {2034, 4, 28}, {2035, 4, 17},
};

// The day next to 2 September that joins the holiday to a weekend, as the decisions of
// 2021-2025 chose it (Thursday gives Friday, Friday and Saturday give the day before,
// Monday gives Tuesday, Tuesday gives Monday). A Wednesday has not occurred under the
// 2019 code; the day after is assumed.
std::optional<HolidayDate> nationalDaySecondDay(int year) {
    const HolidayDate day = dateOf(year, September, 2);
    switch (dayOfWeek(day)) {
    case Tuesday:
    case Friday:
    case Saturday:
        return day - std::chrono::days{1};
    default:
        return day + std::chrono::days{1};
    }
}

constexpr std::string_view kTetName = "Tết Nguyên Đán";
constexpr std::string_view kTetEnglish = "Lunar New Year";

constexpr HolidayRule kRules[] = {
    {on<January, 1>, "Tết Dương lịch", "New Year's Day"},
    {fromTablePlus<kTet, -1>, kTetName, kTetEnglish},
    {fromTable<kTet>, kTetName, kTetEnglish},
    {fromTablePlus<kTet, 1>, kTetName, kTetEnglish},
    {fromTablePlus<kTet, 2>, kTetName, kTetEnglish},
    {.date = fromTablePlus<kTet, 3>,
     .localName = kTetName,
     .englishName = kTetEnglish,
     .years = from(2013)},
    {.date = fromTable<kHungKings>,
     .localName = "Giỗ Tổ Hùng Vương",
     .englishName = "Hùng Kings' Commemoration Day",
     .years = from(2007)},
    {on<April, 30>, "Ngày Chiến thắng", "Reunification Day"},
    {on<May, 1>, "Ngày Quốc tế Lao động", "International Workers' Day"},
    {on<September, 2>, "Quốc khánh", "National Day"},
    {.date = DateRule{&nationalDaySecondDay, false},
     .localName = "Quốc khánh",
     .englishName = "National Day",
     .years = from(2021)},
};

MakeUpDayRule substituteRule(int year) {
    return {"Nghỉ bù", "Substitute Holiday", year >= 2000};
}

} // namespace

VietNamProvider::VietNamProvider() : m_table(CountryCode::VN, kRules, {}) {}

std::vector<PublicHoliday> VietNamProvider::GetHolidays(int year) const {
    std::vector<PublicHoliday> holidays = m_table.GetHolidays(year);
    const MakeUpDayRule rule = substituteRule(year);
    const std::vector<HolidayDate> lost = holidaysOnRestDays(holidays, rule);
    return withMakeUpDays(std::move(holidays), lost, year, CountryCode::VN, rule);
}

} // namespace zonara::net::holidays
