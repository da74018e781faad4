// China: 全国年节及纪念日放假办法 (State Council, 1949; revised 1999, 2007, 2013 and 2024).
// Days for all citizens are Public; the half days and days of part of the people (women,
// youths, children, soldiers) are Optional. A day for all citizens that falls on a weekend
// is made up on a working day (补假). The yearly State Council notices move further days
// off around the festivals against weekend working days (调休); those arrangements are not
// law and are left out, and so are the working weekends they create.

#include "zrnet/holidays/countries/MakeUpDays.h"
#include "zrnet/holidays/countries/RuleSets.h"
#include "zrnet/holidays/countries/WorldRules.h"

namespace zonara::net::holidays {
namespace {

using namespace world;

// Chinese calendar (GB/T 33661-2017, UTC+8) from tools/holidaytables/lunisolar.py; the
// tables end in 2035, before 2000 the lunar holidays are not listed.
constexpr YearDate kSpringFestival[] = {
    {2000, 2, 5},  {2001, 1, 24}, {2002, 2, 12}, {2003, 2, 1},  {2004, 1, 22}, {2005, 2, 9},
    {2006, 1, 29}, {2007, 2, 18}, {2008, 2, 7},  {2009, 1, 26}, {2010, 2, 14}, {2011, 2, 3},
    {2012, 1, 23}, {2013, 2, 10}, {2014, 1, 31}, {2015, 2, 19}, {2016, 2, 8},  {2017, 1, 28},
    {2018, 2, 16}, {2019, 2, 5},  {2020, 1, 25}, {2021, 2, 12}, {2022, 2, 1},  {2023, 1, 22},
    {2024, 2, 10}, {2025, 1, 29}, {2026, 2, 17}, {2027, 2, 6},  {2028, 1, 26}, {2029, 2, 13},
    {2030, 2, 3},  {2031, 1, 23}, {2032, 2, 11}, {2033, 1, 31}, {2034, 2, 19}, {2035, 2, 8},
};
constexpr YearDate kDragonBoat[] = {
    {2000, 6, 6},  {2001, 6, 25}, {2002, 6, 15}, {2003, 6, 4},  {2004, 6, 22}, {2005, 6, 11},
    {2006, 5, 31}, {2007, 6, 19}, {2008, 6, 8},  {2009, 5, 28}, {2010, 6, 16}, {2011, 6, 6},
    {2012, 6, 23}, {2013, 6, 12}, {2014, 6, 2},  {2015, 6, 20}, {2016, 6, 9},  {2017, 5, 30},
    {2018, 6, 18}, {2019, 6, 7},  {2020, 6, 25}, {2021, 6, 14}, {2022, 6, 3},  {2023, 6, 22},
    {2024, 6, 10}, {2025, 5, 31}, {2026, 6, 19}, {2027, 6, 9},  {2028, 5, 28}, {2029, 6, 16},
    {2030, 6, 5},  {2031, 6, 24}, {2032, 6, 12}, {2033, 6, 1},  {2034, 6, 20}, {2035, 6, 10},
};
constexpr YearDate kMidAutumn[] = {
    {2000, 9, 12}, {2001, 10, 1}, {2002, 9, 21}, {2003, 9, 11}, {2004, 9, 28}, {2005, 9, 18},
    {2006, 10, 6}, {2007, 9, 25}, {2008, 9, 14}, {2009, 10, 3}, {2010, 9, 22}, {2011, 9, 12},
    {2012, 9, 30}, {2013, 9, 19}, {2014, 9, 8},  {2015, 9, 27}, {2016, 9, 15}, {2017, 10, 4},
    {2018, 9, 24}, {2019, 9, 13}, {2020, 10, 1}, {2021, 9, 21}, {2022, 9, 10}, {2023, 9, 29},
    {2024, 9, 17}, {2025, 10, 6}, {2026, 9, 25}, {2027, 9, 15}, {2028, 10, 3}, {2029, 9, 22},
    {2030, 9, 12}, {2031, 10, 1}, {2032, 9, 19}, {2033, 9, 8},  {2034, 9, 27}, {2035, 9, 16},
};
// The day the sun reaches 15 degrees of longitude (清明), in UTC+8.
constexpr YearDate kQingming[] = {
    {2000, 4, 4}, {2001, 4, 5}, {2002, 4, 5}, {2003, 4, 5}, {2004, 4, 4}, {2005, 4, 5},
    {2006, 4, 5}, {2007, 4, 5}, {2008, 4, 4}, {2009, 4, 4}, {2010, 4, 5}, {2011, 4, 5},
    {2012, 4, 4}, {2013, 4, 4}, {2014, 4, 5}, {2015, 4, 5}, {2016, 4, 4}, {2017, 4, 4},
    {2018, 4, 5}, {2019, 4, 5}, {2020, 4, 4}, {2021, 4, 4}, {2022, 4, 5}, {2023, 4, 5},
    {2024, 4, 4}, {2025, 4, 4}, {2026, 4, 5}, {2027, 4, 5}, {2028, 4, 4}, {2029, 4, 4},
    {2030, 4, 5}, {2031, 4, 5}, {2032, 4, 4}, {2033, 4, 4}, {2034, 4, 5}, {2035, 4, 5},
};

constexpr PublicHolidayType kPartOfThePeople = PublicHolidayType::Optional;

// 1999 revision: three days for Labour Day and National Day (from National Day 1999).
constexpr YearSpan kThreeDayLabourDay{2000, 2007};
// 2007 revision: the eve replaces the third day of the Spring Festival and the traditional
// festivals become holidays; 2013 revision: the third day returns instead of the eve;
// 2024 revision: the eve and the three days, and two days for Labour Day.
constexpr YearSpan kTraditionalFestivals = from(2008);

constexpr HolidayRule kRules[] = {
    {on<January, 1>, "元旦", "New Year's Day"},
    {.date = fromTablePlus<kSpringFestival, -1>,
     .localName = "除夕",
     .englishName = "Chinese New Year's Eve",
     .years = {2008, 2013}},
    {.date = fromTablePlus<kSpringFestival, -1>,
     .localName = "除夕",
     .englishName = "Chinese New Year's Eve",
     .years = from(2025)},
    {fromTable<kSpringFestival>, "春节", "Spring Festival"},
    {fromTablePlus<kSpringFestival, 1>, "春节", "Spring Festival"},
    {.date = fromTablePlus<kSpringFestival, 2>,
     .localName = "春节",
     .englishName = "Spring Festival",
     .years = until(2007)},
    {.date = fromTablePlus<kSpringFestival, 2>,
     .localName = "春节",
     .englishName = "Spring Festival",
     .years = from(2014)},
    {.date = on<March, 8>,
     .localName = "国际劳动妇女节",
     .englishName = "International Women's Day",
     .type = kPartOfThePeople},
    {.date = fromTable<kQingming>,
     .localName = "清明节",
     .englishName = "Qingming Festival",
     .years = kTraditionalFestivals},
    {on<May, 1>, "劳动节", "Labour Day"},
    {.date = on<May, 2>,
     .localName = "劳动节",
     .englishName = "Labour Day",
     .years = kThreeDayLabourDay},
    {.date = on<May, 2>, .localName = "劳动节", .englishName = "Labour Day", .years = from(2025)},
    {.date = on<May, 3>,
     .localName = "劳动节",
     .englishName = "Labour Day",
     .years = kThreeDayLabourDay},
    {.date = on<May, 4>,
     .localName = "青年节",
     .englishName = "Youth Day",
     .type = kPartOfThePeople},
    {.date = on<June, 1>,
     .localName = "儿童节",
     .englishName = "Children's Day",
     .type = kPartOfThePeople},
    {.date = fromTable<kDragonBoat>,
     .localName = "端午节",
     .englishName = "Dragon Boat Festival",
     .years = kTraditionalFestivals},
    {.date = on<August, 1>,
     .localName = "建军节",
     .englishName = "Army Day",
     .type = kPartOfThePeople},
    {.date = fromTable<kMidAutumn>,
     .localName = "中秋节",
     .englishName = "Mid-Autumn Festival",
     .years = kTraditionalFestivals},
    {on<October, 1>, "国庆节", "National Day"},
    {on<October, 2>, "国庆节", "National Day"},
    {.date = on<October, 3>,
     .localName = "国庆节",
     .englishName = "National Day",
     .years = from(1999)},
};

// Until the 1999 revision only a Sunday was made up (Saturdays were working days until 1995).
MakeUpDayRule substituteRule(int year) {
    return {"补假", "Substitute Holiday", year >= 2000};
}

} // namespace

ChinaProvider::ChinaProvider() : m_table(CountryCode::CN, kRules, {}) {}

std::vector<PublicHoliday> ChinaProvider::GetHolidays(int year) const {
    std::vector<PublicHoliday> holidays = m_table.GetHolidays(year);
    const MakeUpDayRule rule = substituteRule(year);
    const std::vector<HolidayDate> lost = holidaysOnRestDays(holidays, rule);
    return withMakeUpDays(std::move(holidays), lost, year, CountryCode::CN, rule);
}

} // namespace zonara::net::holidays
