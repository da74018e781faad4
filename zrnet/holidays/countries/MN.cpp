// Mongolia: public holidays (бүх нийтээр амрах баярын өдөр) of the Law on Public Holidays
// and Remembrance Days (Монгол Улсын баярын болон тэмдэглэлт өдрүүдийн тухай хууль) with its
// amendments: Chinggis Khaan's day from 2012, two more Naadam days from 2014, 26 November
// from 2016 and 10 July from 2022. Holidays are not moved off weekends.

#include "zrnet/holidays/countries/RuleSets.h"
#include "zrnet/holidays/countries/WorldRules.h"

namespace zonara::net::holidays {
namespace {

using namespace world;

// First day of the Mongolian calendar (Bilgiin toolol), as published for 2008-2026; the
// other years come from tools/holidaytables/lunisolar.py, which fits the almanac's month
// rule but may miss a day (it gives 2009 and 2010 a day late). Doubtful: 2006 and 2033,
// whose new moon lies on the month boundary, and 2011. The table ends in 2035; before 2000
// Tsagaan Sar is not listed. It is usually the Chinese New Year, a month later in years
// such as 2017, 2020, 2023 and 2025.
constexpr YearDate kTsagaanSar[] = {
    {2000, 2, 6},  {2001, 2, 24}, {2002, 2, 13}, {2003, 2, 2},  {2004, 2, 21}, {2005, 2, 9},
    {2006, 3, 1},  {2007, 2, 18}, {2008, 2, 8},  {2009, 2, 25}, {2010, 2, 14}, {2011, 2, 4},
    {2012, 2, 22}, {2013, 2, 11}, {2014, 1, 31}, {2015, 2, 19}, {2016, 2, 9},  {2017, 2, 27},
    {2018, 2, 16}, {2019, 2, 5},  {2020, 2, 24}, {2021, 2, 12}, {2022, 2, 2},  {2023, 2, 21},
    {2024, 2, 10}, {2025, 3, 1},  {2026, 2, 18}, {2027, 2, 7},  {2028, 2, 26}, {2029, 2, 14},
    {2030, 2, 3},  {2031, 2, 22}, {2032, 2, 12}, {2033, 1, 31}, {2034, 2, 19}, {2035, 2, 9},
};

// The first day of the first winter month (Chinggis Khaan's day), from the same generator;
// it matches the published days of 2012, 2013, 2016, 2018 and 2019. The table ends in 2035.
constexpr YearDate kChinggisKhaanDay[] = {
    {2012, 11, 14}, {2013, 11, 4},  {2014, 11, 23}, {2015, 11, 12}, {2016, 10, 31}, {2017, 11, 19},
    {2018, 11, 8},  {2019, 11, 27}, {2020, 11, 16}, {2021, 11, 5},  {2022, 11, 24}, {2023, 11, 14},
    {2024, 11, 2},  {2025, 11, 21}, {2026, 11, 10}, {2027, 11, 29}, {2028, 11, 17}, {2029, 11, 7},
    {2030, 11, 26}, {2031, 11, 15}, {2032, 11, 4},  {2033, 11, 23}, {2034, 11, 12}, {2035, 11, 1},
};

constexpr std::string_view kTsagaanSarName = "Цагаан сар";
constexpr std::string_view kNaadamName = "Үндэсний их баяр наадам";
constexpr std::string_view kNaadamEnglish = "Naadam";

constexpr HolidayRule kRules[] = {
    {on<January, 1>, "Шинэ жил", "New Year's Day"},
    {fromTable<kTsagaanSar>, kTsagaanSarName, "Tsagaan Sar"},
    {fromTablePlus<kTsagaanSar, 1>, kTsagaanSarName, "Tsagaan Sar"},
    {fromTablePlus<kTsagaanSar, 2>, kTsagaanSarName, "Tsagaan Sar"},
    {on<March, 8>, "Олон улсын эмэгтэйчүүдийн баяр", "International Women's Day"},
    {on<June, 1>, "Эх үрсийн баяр", "Mother and Child Day"},
    {.date = on<July, 10>,
     .localName = kNaadamName,
     .englishName = kNaadamEnglish,
     .years = from(2022)},
    {on<July, 11>, kNaadamName, kNaadamEnglish},
    {on<July, 12>, kNaadamName, kNaadamEnglish},
    {on<July, 13>, kNaadamName, kNaadamEnglish},
    {.date = on<July, 14>,
     .localName = kNaadamName,
     .englishName = kNaadamEnglish,
     .years = from(2014)},
    {.date = on<July, 15>,
     .localName = kNaadamName,
     .englishName = kNaadamEnglish,
     .years = from(2014)},
    {.date = fromTable<kChinggisKhaanDay>,
     .localName = "Их Эзэн Чингис хааны өдөр",
     .englishName = "Chinggis Khaan's Birthday",
     .years = from(2012)},
    {.date = on<November, 26>,
     .localName = "Улс тунхагласны өдөр",
     .englishName = "Republic Day",
     .years = from(2016)},
    {.date = on<December, 29>,
     .localName = "Үндэсний эрх чөлөө, тусгаар тогтнолоо сэргээсний өдөр",
     .englishName = "National Freedom and Independence Day",
     .years = from(2011)},
};

} // namespace

MongoliaProvider::MongoliaProvider() : RuleTableProvider(CountryCode::MN, kRules, {}) {}

} // namespace zonara::net::holidays
