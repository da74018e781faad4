// Indonesia: national holidays (hari libur nasional) of Keputusan Presiden 251/1967 with
// its amendments (Nyepi and Waisak since 1983, Imlek from 2003 by Keppres 19/2002, Labour
// Day from 2014 by Perpres 24/2013, Pancasila Day from 2017 by Keppres 24/2016, Easter from
// 2024 by Keppres 8/2024) and the yearly joint decree of three ministers (SKB 3 Menteri)
// that fixes the dates. The collective leave days of that decree (cuti bersama) are taken
// from annual leave, not holidays, and are not listed. Holidays are not moved off weekends.

#include "zrnet/holidays/countries/IslamicCalendar.h"
#include "zrnet/holidays/countries/ObservedDates.h"
#include "zrnet/holidays/countries/RuleSets.h"

namespace zonara::net::holidays {
namespace {

using namespace world;

// Chinese calendar (UTC+8) from tools/holidaytables/lunisolar.py; the table ends in 2035.
constexpr YearDate kImlek[] = {
    {2000, 2, 5},  {2001, 1, 24}, {2002, 2, 12}, {2003, 2, 1},  {2004, 1, 22}, {2005, 2, 9},
    {2006, 1, 29}, {2007, 2, 18}, {2008, 2, 7},  {2009, 1, 26}, {2010, 2, 14}, {2011, 2, 3},
    {2012, 1, 23}, {2013, 2, 10}, {2014, 1, 31}, {2015, 2, 19}, {2016, 2, 8},  {2017, 1, 28},
    {2018, 2, 16}, {2019, 2, 5},  {2020, 1, 25}, {2021, 2, 12}, {2022, 2, 1},  {2023, 1, 22},
    {2024, 2, 10}, {2025, 1, 29}, {2026, 2, 17}, {2027, 2, 6},  {2028, 1, 26}, {2029, 2, 13},
    {2030, 2, 3},  {2031, 1, 23}, {2032, 2, 11}, {2033, 1, 31}, {2034, 2, 19}, {2035, 2, 8},
};

// Nyepi, the day after the new moon of the ninth Balinese month (Tilem Kesanga), as the
// decrees fixed it up to 2026; 2027-2035 are the day after the new moon in UTC+8 less the
// usual one day of the Balinese reckoning, not yet decreed and doubtful. The table ends in
// 2035; before 2000 Nyepi is not listed.
constexpr YearDate kNyepi[] = {
    {2000, 4, 4},  {2001, 3, 25}, {2002, 4, 13}, {2003, 4, 2},  {2004, 3, 22}, {2005, 3, 11},
    {2006, 3, 30}, {2007, 3, 19}, {2008, 3, 7},  {2009, 3, 26}, {2010, 3, 16}, {2011, 3, 5},
    {2012, 3, 23}, {2013, 3, 12}, {2014, 3, 31}, {2015, 3, 21}, {2016, 3, 9},  {2017, 3, 28},
    {2018, 3, 17}, {2019, 3, 7},  {2020, 3, 25}, {2021, 3, 14}, {2022, 3, 3},  {2023, 3, 22},
    {2024, 3, 11}, {2025, 3, 29}, {2026, 3, 19}, {2027, 3, 8},  {2028, 3, 26}, {2029, 3, 15},
    {2030, 3, 4},  {2031, 3, 23}, {2032, 3, 12}, {2033, 3, 31}, {2034, 3, 20}, {2035, 3, 10},
};

// Waisak, the full moon of Waisak in western Indonesian time, as the decrees fixed it up to
// 2026 (every year the day of the astronomical full moon in UTC+7); 2027-2035 are that
// day, not yet decreed. The table ends in 2035; before 2000 Waisak is not listed.
constexpr YearDate kWaisak[] = {
    {2000, 5, 18}, {2001, 5, 7},  {2002, 5, 26}, {2003, 5, 16}, {2004, 6, 3},  {2005, 5, 24},
    {2006, 5, 13}, {2007, 6, 1},  {2008, 5, 20}, {2009, 5, 9},  {2010, 5, 28}, {2011, 5, 17},
    {2012, 5, 6},  {2013, 5, 25}, {2014, 5, 15}, {2015, 6, 2},  {2016, 5, 22}, {2017, 5, 11},
    {2018, 5, 29}, {2019, 5, 19}, {2020, 5, 7},  {2021, 5, 26}, {2022, 5, 16}, {2023, 6, 4},
    {2024, 5, 23}, {2025, 5, 12}, {2026, 5, 31}, {2027, 5, 20}, {2028, 5, 9},  {2029, 5, 28},
    {2030, 5, 17}, {2031, 6, 5},  {2032, 5, 25}, {2033, 5, 14}, {2034, 6, 2},  {2035, 5, 22},
};

// The decrees follow the Ministry of Religious Affairs' reckoning, which in these years put
// the Islamic days a day after Umm al-Qura; in 2021 the government moved the Islamic New
// Year and the Prophet's Birthday for the pandemic.
constexpr ObservedDate kNewYearObserved[] = {
    {{2019, 8, 31}, {2019, 9, 1}},
    {{2021, 8, 9}, {2021, 8, 11}},
    {{2025, 6, 26}, {2025, 6, 27}},
};
constexpr ObservedDate kMawlidObserved[] = {
    {{2014, 1, 13}, {2014, 1, 14}},   {{2015, 12, 23}, {2015, 12, 24}},
    {{2016, 12, 11}, {2016, 12, 12}}, {{2017, 11, 30}, {2017, 12, 1}},
    {{2021, 10, 18}, {2021, 10, 20}}, {{2023, 9, 27}, {2023, 9, 28}},
    {{2024, 9, 15}, {2024, 9, 16}},   {{2025, 9, 4}, {2025, 9, 5}},
};
constexpr ObservedDate kIsraMirajObserved[] = {
    {{2018, 4, 13}, {2018, 4, 14}},
};
constexpr ObservedDate kEidAlFitrObserved[] = {
    {{2019, 6, 4}, {2019, 6, 5}},
    {{2023, 4, 21}, {2023, 4, 22}},
    {{2025, 3, 30}, {2025, 3, 31}},
};
constexpr ObservedDate kEidAlAdhaObserved[] = {
    {{2014, 10, 4}, {2014, 10, 5}}, {{2015, 9, 23}, {2015, 9, 24}}, {{2016, 9, 11}, {2016, 9, 12}},
    {{2018, 8, 21}, {2018, 8, 22}}, {{2022, 7, 9}, {2022, 7, 10}},  {{2023, 6, 28}, {2023, 6, 29}},
    {{2024, 6, 16}, {2024, 6, 17}},
};

using islamic::kEidAlAdha;
using islamic::kEidAlFitr;
using islamic::kIsraMiraj;
using islamic::kMawlid;
using islamic::kNewYear;

constexpr std::string_view kIdulFitri = "Hari Raya Idul Fitri";

constexpr HolidayRule kRules[] = {
    {on<January, 1>, "Tahun Baru Masehi", "New Year's Day"},
    {.date = fromTable<kImlek>,
     .localName = "Tahun Baru Imlek",
     .englishName = "Chinese New Year",
     .years = from(2003)},
    {firstObservedIn<kIsraMiraj, kIsraMirajObserved>, "Isra Mikraj Nabi Muhammad",
     "Ascension of the Prophet"},
    {secondObservedIn<kIsraMiraj, kIsraMirajObserved>, "Isra Mikraj Nabi Muhammad",
     "Ascension of the Prophet"},
    {fromTable<kNyepi>, "Hari Suci Nyepi", "Day of Silence"},
    {easter<-2>, "Wafat Isa Almasih", "Good Friday"},
    {.date = easter<0>,
     .localName = "Kebangkitan Isa Almasih",
     .englishName = "Easter Sunday",
     .years = from(2024)},
    {firstObservedIn<kEidAlFitr, kEidAlFitrObserved>, kIdulFitri, "Eid al-Fitr"},
    {firstObservedIn<kEidAlFitr, kEidAlFitrObserved, 1>, kIdulFitri, "Eid al-Fitr"},
    {secondObservedIn<kEidAlFitr, kEidAlFitrObserved>, kIdulFitri, "Eid al-Fitr"},
    {secondObservedIn<kEidAlFitr, kEidAlFitrObserved, 1>, kIdulFitri, "Eid al-Fitr"},
    {.date = on<May, 1>,
     .localName = "Hari Buruh Internasional",
     .englishName = "Labour Day",
     .years = from(2014)},
    {easter<39>, "Kenaikan Isa Almasih", "Ascension Day"},
    {fromTable<kWaisak>, "Hari Raya Waisak", "Vesak Day"},
    {.date = on<June, 1>,
     .localName = "Hari Lahir Pancasila",
     .englishName = "Pancasila Day",
     .years = from(2017)},
    {firstObservedIn<kEidAlAdha, kEidAlAdhaObserved>, "Hari Raya Idul Adha", "Eid al-Adha"},
    {secondObservedIn<kEidAlAdha, kEidAlAdhaObserved>, "Hari Raya Idul Adha", "Eid al-Adha"},
    {firstObservedIn<kNewYear, kNewYearObserved>, "Tahun Baru Islam", "Islamic New Year"},
    {secondObservedIn<kNewYear, kNewYearObserved>, "Tahun Baru Islam", "Islamic New Year"},
    {on<August, 17>, "Hari Proklamasi Kemerdekaan", "Independence Day"},
    {firstObservedIn<kMawlid, kMawlidObserved>, "Maulid Nabi Muhammad", "Prophet's Birthday"},
    {secondObservedIn<kMawlid, kMawlidObserved>, "Maulid Nabi Muhammad", "Prophet's Birthday"},
    {on<December, 25>, "Hari Raya Natal", "Christmas Day"},
};

} // namespace

IndonesiaProvider::IndonesiaProvider() : RuleTableProvider(CountryCode::ID, kRules, {}) {}

} // namespace zonara::net::holidays
