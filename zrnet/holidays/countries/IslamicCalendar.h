#pragma once
// Gregorian dates of the Islamic days that public holidays follow, after the Umm al-Qura
// calendar (Saudi Arabia's civil calendar, computed in advance from the moon's conjunction
// and moonset at Mecca). Countries that start a month on the sighting of the crescent often
// observe a day later; their rule sets add their own offset. The tables cover 2000 to 2035
// and end there: later years list no Islamic holiday.

#include "zrnet/holidays/countries/WorldRules.h"

#include <chrono>
#include <optional>

namespace zonara::net::holidays::islamic {

using world::YearDate;

// 1 Muharram
inline constexpr YearDate kNewYear[] = {
    {2000, 4, 6},   {2001, 3, 26},  {2002, 3, 15}, {2003, 3, 4},   {2004, 2, 21},  {2005, 2, 10},
    {2006, 1, 31},  {2007, 1, 20},  {2008, 1, 10}, {2008, 12, 29}, {2009, 12, 18}, {2010, 12, 7},
    {2011, 11, 26}, {2012, 11, 15}, {2013, 11, 4}, {2014, 10, 25}, {2015, 10, 14}, {2016, 10, 2},
    {2017, 9, 21},  {2018, 9, 11},  {2019, 8, 31}, {2020, 8, 20},  {2021, 8, 9},   {2022, 7, 30},
    {2023, 7, 19},  {2024, 7, 7},   {2025, 6, 26}, {2026, 6, 16},  {2027, 6, 6},   {2028, 5, 25},
    {2029, 5, 14},  {2030, 5, 3},   {2031, 4, 23}, {2032, 4, 11},  {2033, 4, 1},   {2034, 3, 21},
    {2035, 3, 11},
};

// 10 Muharram
inline constexpr YearDate kAshura[] = {
    {2000, 4, 15}, {2001, 4, 4},   {2002, 3, 24},  {2003, 3, 13}, {2004, 3, 1},   {2005, 2, 19},
    {2006, 2, 9},  {2007, 1, 29},  {2008, 1, 19},  {2009, 1, 7},  {2009, 12, 27}, {2010, 12, 16},
    {2011, 12, 5}, {2012, 11, 24}, {2013, 11, 13}, {2014, 11, 3}, {2015, 10, 23}, {2016, 10, 11},
    {2017, 9, 30}, {2018, 9, 20},  {2019, 9, 9},   {2020, 8, 29}, {2021, 8, 18},  {2022, 8, 8},
    {2023, 7, 28}, {2024, 7, 16},  {2025, 7, 5},   {2026, 6, 25}, {2027, 6, 15},  {2028, 6, 3},
    {2029, 5, 23}, {2030, 5, 12},  {2031, 5, 2},   {2032, 4, 20}, {2033, 4, 10},  {2034, 3, 30},
    {2035, 3, 20},
};

// 12 Rabi al-Awwal
inline constexpr YearDate kMawlid[] = {
    {2000, 6, 14},  {2001, 6, 4},   {2002, 5, 24}, {2003, 5, 13},  {2004, 5, 1},   {2005, 4, 21},
    {2006, 4, 10},  {2007, 3, 31},  {2008, 3, 20}, {2009, 3, 9},   {2010, 2, 26},  {2011, 2, 15},
    {2012, 2, 4},   {2013, 1, 24},  {2014, 1, 13}, {2015, 1, 3},   {2015, 12, 23}, {2016, 12, 11},
    {2017, 11, 30}, {2018, 11, 20}, {2019, 11, 9}, {2020, 10, 29}, {2021, 10, 18}, {2022, 10, 8},
    {2023, 9, 27},  {2024, 9, 15},  {2025, 9, 4},  {2026, 8, 25},  {2027, 8, 14},  {2028, 8, 3},
    {2029, 7, 24},  {2030, 7, 13},  {2031, 7, 2},  {2032, 6, 20},  {2033, 6, 9},   {2034, 5, 30},
    {2035, 5, 20},
};

// 27 Rajab
inline constexpr YearDate kIsraMiraj[] = {
    {2000, 10, 24}, {2001, 10, 14}, {2002, 10, 4},  {2003, 9, 24}, {2004, 9, 12},  {2005, 9, 1},
    {2006, 8, 21},  {2007, 8, 10},  {2008, 7, 30},  {2009, 7, 20}, {2010, 7, 9},   {2011, 6, 29},
    {2012, 6, 17},  {2013, 6, 6},   {2014, 5, 26},  {2015, 5, 16}, {2016, 5, 4},   {2017, 4, 24},
    {2018, 4, 13},  {2019, 4, 3},   {2020, 3, 22},  {2021, 3, 11}, {2022, 2, 28},  {2023, 2, 18},
    {2024, 2, 8},   {2025, 1, 27},  {2026, 1, 16},  {2027, 1, 5},  {2027, 12, 25}, {2028, 12, 14},
    {2029, 12, 3},  {2030, 11, 23}, {2031, 11, 12}, {2032, 11, 1}, {2033, 10, 21}, {2034, 10, 10},
    {2035, 9, 29},
};

// 1 Ramadan
inline constexpr YearDate kRamadanStart[] = {
    {2000, 11, 27}, {2001, 11, 16}, {2002, 11, 6},  {2003, 10, 26}, {2004, 10, 15}, {2005, 10, 4},
    {2006, 9, 24},  {2007, 9, 13},  {2008, 9, 1},   {2009, 8, 22},  {2010, 8, 11},  {2011, 8, 1},
    {2012, 7, 20},  {2013, 7, 9},   {2014, 6, 28},  {2015, 6, 18},  {2016, 6, 6},   {2017, 5, 27},
    {2018, 5, 16},  {2019, 5, 6},   {2020, 4, 24},  {2021, 4, 13},  {2022, 4, 2},   {2023, 3, 23},
    {2024, 3, 11},  {2025, 3, 1},   {2026, 2, 18},  {2027, 2, 8},   {2028, 1, 28},  {2029, 1, 16},
    {2030, 1, 5},   {2030, 12, 26}, {2031, 12, 15}, {2032, 12, 4},  {2033, 11, 23}, {2034, 11, 12},
    {2035, 11, 1},
};

// 1 Shawwal
inline constexpr YearDate kEidAlFitr[] = {
    {2000, 1, 8},   {2000, 12, 27}, {2001, 12, 16}, {2002, 12, 5}, {2003, 11, 25}, {2004, 11, 14},
    {2005, 11, 3},  {2006, 10, 23}, {2007, 10, 13}, {2008, 10, 1}, {2009, 9, 20},  {2010, 9, 10},
    {2011, 8, 30},  {2012, 8, 19},  {2013, 8, 8},   {2014, 7, 28}, {2015, 7, 17},  {2016, 7, 6},
    {2017, 6, 25},  {2018, 6, 15},  {2019, 6, 4},   {2020, 5, 24}, {2021, 5, 13},  {2022, 5, 2},
    {2023, 4, 21},  {2024, 4, 10},  {2025, 3, 30},  {2026, 3, 20}, {2027, 3, 9},   {2028, 2, 26},
    {2029, 2, 14},  {2030, 2, 4},   {2031, 1, 24},  {2032, 1, 14}, {2033, 1, 2},   {2033, 12, 23},
    {2034, 12, 12}, {2035, 12, 1},
};

// 10 Dhu al-Hijjah
inline constexpr YearDate kEidAlAdha[] = {
    {2000, 3, 16}, {2001, 3, 5},   {2002, 2, 22},  {2003, 2, 11}, {2004, 2, 1},   {2005, 1, 21},
    {2006, 1, 10}, {2006, 12, 31}, {2007, 12, 20}, {2008, 12, 8}, {2009, 11, 27}, {2010, 11, 16},
    {2011, 11, 6}, {2012, 10, 26}, {2013, 10, 15}, {2014, 10, 4}, {2015, 9, 23},  {2016, 9, 11},
    {2017, 9, 1},  {2018, 8, 21},  {2019, 8, 11},  {2020, 7, 31}, {2021, 7, 20},  {2022, 7, 9},
    {2023, 6, 28}, {2024, 6, 16},  {2025, 6, 6},   {2026, 5, 27}, {2027, 5, 16},  {2028, 5, 5},
    {2029, 4, 24}, {2030, 4, 13},  {2031, 4, 2},   {2032, 3, 22}, {2033, 3, 11},  {2034, 3, 1},
    {2035, 2, 18},
};

namespace detail {

// The Occurrence-th (0 or 1) date of Table plus Offset days that falls in the year: the
// lunar year is eleven days shorter, so a feast falls twice in some Gregorian years
// (Eid al-Fitr on 2 January and 23 December 2033).
template <const auto& Table, int Offset, int Occurrence>
std::optional<HolidayDate> nthInYear(int year) {
    int seen = 0;
    for (const YearDate& row : Table) {
        if (row.year < year - 1 || row.year > year + 1)
            continue;
        const HolidayDate shifted =
            dateOf(row.year, row.month, row.day) + std::chrono::days{Offset};
        if (static_cast<int>(std::chrono::year_month_day{shifted}.year()) != year)
            continue;
        if (seen++ == Occurrence)
            return shifted;
    }
    return std::nullopt;
}

} // namespace detail

// The day of Table plus Offset days (e.g. 1 for the second day of a feast, -1 for the eve or
// for Arafat day before Eid al-Adha), first occurrence in the year.
template <const auto& Table, int Offset = 0>
inline constexpr DateRule firstIn{&detail::nthInYear<Table, Offset, 0>, false};

// The same feast's second occurrence in years where it falls twice; no holiday otherwise.
// Rule sets list both rows so that no year misses a feast.
template <const auto& Table, int Offset = 0>
inline constexpr DateRule secondIn{&detail::nthInYear<Table, Offset, 1>, false};

} // namespace zonara::net::holidays::islamic
