// Singapore: public holidays of the Holidays Act (First Schedule), with Polling Days and the
// SG50 holiday declared under it. A holiday that falls on a Sunday gives the next day that
// is not itself a public holiday (section 4).

#include "zrnet/holidays/countries/IslamicCalendar.h"
#include "zrnet/holidays/countries/MakeUpDays.h"
#include "zrnet/holidays/countries/ObservedDates.h"
#include "zrnet/holidays/countries/RuleSets.h"

namespace zonara::net::holidays {
namespace {

using namespace world;

// Chinese calendar (UTC+8) from tools/holidaytables/lunisolar.py; the table ends in 2035,
// before 2000 the lunar holidays are not listed.
constexpr YearDate kChineseNewYear[] = {
    {2000, 2, 5},  {2001, 1, 24}, {2002, 2, 12}, {2003, 2, 1},  {2004, 1, 22}, {2005, 2, 9},
    {2006, 1, 29}, {2007, 2, 18}, {2008, 2, 7},  {2009, 1, 26}, {2010, 2, 14}, {2011, 2, 3},
    {2012, 1, 23}, {2013, 2, 10}, {2014, 1, 31}, {2015, 2, 19}, {2016, 2, 8},  {2017, 1, 28},
    {2018, 2, 16}, {2019, 2, 5},  {2020, 1, 25}, {2021, 2, 12}, {2022, 2, 1},  {2023, 1, 22},
    {2024, 2, 10}, {2025, 1, 29}, {2026, 2, 17}, {2027, 2, 6},  {2028, 1, 26}, {2029, 2, 13},
    {2030, 2, 3},  {2031, 1, 23}, {2032, 2, 11}, {2033, 1, 31}, {2034, 2, 19}, {2035, 2, 8},
};

// Vesak Day as the Ministry of Manpower published it, which in every year known has been
// the 15th day of the fourth Chinese month; 2027-2035 are that day, not yet gazetted, and
// the years before 2010 are written from memory of the gazettes. The table ends in 2035.
constexpr YearDate kVesakDay[] = {
    {2000, 5, 18}, {2001, 5, 7},  {2002, 5, 26}, {2003, 5, 15}, {2004, 6, 2},  {2005, 5, 22},
    {2006, 5, 12}, {2007, 5, 31}, {2008, 5, 19}, {2009, 5, 9},  {2010, 5, 28}, {2011, 5, 17},
    {2012, 5, 5},  {2013, 5, 24}, {2014, 5, 13}, {2015, 6, 1},  {2016, 5, 21}, {2017, 5, 10},
    {2018, 5, 29}, {2019, 5, 19}, {2020, 5, 7},  {2021, 5, 26}, {2022, 5, 15}, {2023, 6, 2},
    {2024, 5, 22}, {2025, 5, 12}, {2026, 5, 31}, {2027, 5, 20}, {2028, 5, 9},  {2029, 5, 27},
    {2030, 5, 16}, {2031, 6, 4},  {2032, 5, 23}, {2033, 5, 13}, {2034, 6, 1},  {2035, 5, 22},
};

// Deepavali as gazetted (the Tamil Naraka Chaturdashi); 2027-2035 are the day the Chennai
// sunrise falls in the fourteenth tithi of the dark half of Aippasi (tools/holidaytables/
// lunisolar.py), not yet gazetted. Doubtful: 2009. The table ends in 2035.
constexpr YearDate kDeepavali[] = {
    {2000, 10, 26}, {2001, 11, 14}, {2002, 11, 3},  {2003, 10, 23}, {2004, 11, 11}, {2005, 11, 1},
    {2006, 10, 21}, {2007, 11, 8},  {2008, 10, 27}, {2009, 10, 17}, {2010, 11, 5},  {2011, 10, 26},
    {2012, 11, 13}, {2013, 11, 2},  {2014, 10, 22}, {2015, 11, 10}, {2016, 10, 29}, {2017, 10, 18},
    {2018, 11, 6},  {2019, 10, 27}, {2020, 11, 14}, {2021, 11, 4},  {2022, 10, 24}, {2023, 11, 12},
    {2024, 10, 31}, {2025, 10, 20}, {2026, 11, 8},  {2027, 10, 28}, {2028, 10, 17}, {2029, 11, 5},
    {2030, 10, 25}, {2031, 11, 13}, {2032, 11, 2},  {2033, 10, 22}, {2034, 11, 9},  {2035, 10, 30},
};

// MUIS fixes Hari Raya Puasa and Hari Raya Haji by its own reckoning, a day after Umm
// al-Qura in these years; other years follow Umm al-Qura.
constexpr ObservedDate kHariRayaPuasaObserved[] = {
    {{2019, 6, 4}, {2019, 6, 5}},   {{2022, 5, 2}, {2022, 5, 3}},   {{2023, 4, 21}, {2023, 4, 22}},
    {{2025, 3, 30}, {2025, 3, 31}}, {{2026, 3, 20}, {2026, 3, 21}},
};
constexpr ObservedDate kHariRayaHajiObserved[] = {
    {{2010, 11, 16}, {2010, 11, 17}}, {{2014, 10, 4}, {2014, 10, 5}},
    {{2015, 9, 23}, {2015, 9, 24}},   {{2016, 9, 11}, {2016, 9, 12}},
    {{2018, 8, 21}, {2018, 8, 22}},   {{2022, 7, 9}, {2022, 7, 10}},
    {{2023, 6, 28}, {2023, 6, 29}},   {{2024, 6, 16}, {2024, 6, 17}},
    {{2025, 6, 6}, {2025, 6, 7}},
};

// Polling Days of general and of presidential elections (both in 2011).
constexpr YearDate kGeneralElections[] = {
    {1991, 8, 31}, {1997, 1, 2},  {2001, 11, 3}, {2006, 5, 6},
    {2011, 5, 7},  {2015, 9, 11}, {2020, 7, 10}, {2025, 5, 3},
};
constexpr YearDate kPresidentialElections[] = {
    {1993, 8, 28},
    {2011, 8, 27},
    {2023, 9, 1},
};

using islamic::kEidAlAdha;
using islamic::kEidAlFitr;

constexpr HolidayRule kRules[] = {
    {on<January, 1>, "New Year's Day", same},
    {fromTable<kChineseNewYear>, "Chinese New Year", same},
    {fromTablePlus<kChineseNewYear, 1>, "Chinese New Year", same},
    {easter<-2>, "Good Friday", "Good Friday"},
    {on<May, 1>, "Labour Day", same},
    {fromTable<kVesakDay>, "Vesak Day", same},
    {firstObservedIn<kEidAlFitr, kHariRayaPuasaObserved>, "Hari Raya Puasa", same},
    {secondObservedIn<kEidAlFitr, kHariRayaPuasaObserved>, "Hari Raya Puasa", same},
    {firstObservedIn<kEidAlAdha, kHariRayaHajiObserved>, "Hari Raya Haji", same},
    {secondObservedIn<kEidAlAdha, kHariRayaHajiObserved>, "Hari Raya Haji", same},
    {fromTable<kGeneralElections>, "Polling Day", same},
    {fromTable<kPresidentialElections>, "Polling Day", same},
    {.date = on<August, 7>, .localName = "SG50 Public Holiday", .years = onlyIn(2015)},
    {on<August, 9>, "National Day", same},
    {fromTable<kDeepavali>, "Deepavali", same},
    {on<December, 25>, "Christmas Day", same},
};

constexpr MakeUpDayRule kSundayRule{"Public Holiday (Observed)", "Public Holiday (Observed)",
                                    false};

} // namespace

SingaporeProvider::SingaporeProvider() : m_table(CountryCode::SG, kRules, {}) {}

// Only Sunday is moved; a Saturday holiday stays.
std::vector<PublicHoliday> SingaporeProvider::GetHolidays(int year) const {
    std::vector<PublicHoliday> holidays = m_table.GetHolidays(year);
    const std::vector<HolidayDate> lost = holidaysOnRestDays(holidays, kSundayRule);
    return withMakeUpDays(std::move(holidays), lost, year, CountryCode::SG, kSundayRule);
}

} // namespace zonara::net::holidays
