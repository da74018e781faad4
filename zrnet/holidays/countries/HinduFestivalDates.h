#pragma once
// Hindu festivals that Guyana and Suriname keep as public holidays, computed from the moon
// and the sidereal sun (Lahiri ayanamsa) in local time, and checked against the dates both
// governments announced in recent years. The two countries lie an hour apart; the dates
// agree for every listed year.
//
// Phagwah (Holi) falls on the Phalgun Purnima: the local day of the full moon that ends the
// lunar month in which the sun enters sidereal Pisces. Indian calendars list the colour day
// (Dhulandi) after the full-moon evening, often one day later.
//
// Deepavali falls on the Amavasya of Kartik: the evening before the first new moon after the
// sun enters sidereal Libra, in local time; Indian dates are a day later in some years
// (2003, 2004, 2013, 2024) because India lies nine hours further east.
//
// The tables end in 2035; later years list neither festival, earlier ones start in 2000.

#include "zrnet/holidays/countries/WorldRules.h"

namespace zonara::net::holidays::hindu {

using world::YearDate;

inline constexpr YearDate kPhagwah[] = {
    {2000, 3, 20}, {2001, 3, 9},  {2002, 3, 28}, {2003, 3, 18}, {2004, 3, 6},  {2005, 3, 25},
    {2006, 3, 14}, {2007, 3, 3},  {2008, 3, 21}, {2009, 3, 10}, {2010, 2, 28}, {2011, 3, 19},
    {2012, 3, 8},  {2013, 3, 27}, {2014, 3, 16}, {2015, 3, 5},  {2016, 3, 23}, {2017, 3, 12},
    {2018, 3, 1},  {2019, 3, 20}, {2020, 3, 9},  {2021, 3, 28}, {2022, 3, 18}, {2023, 3, 7},
    {2024, 3, 25}, {2025, 3, 14}, {2026, 3, 3},  {2027, 3, 22}, {2028, 3, 10}, {2029, 2, 28},
    {2030, 3, 19}, {2031, 3, 9},  {2032, 3, 26}, {2033, 3, 15}, {2034, 3, 4},  {2035, 3, 23},
};

inline constexpr YearDate kDeepavali[] = {
    {2000, 10, 26}, {2001, 11, 14}, {2002, 11, 4},  {2003, 10, 24}, {2004, 11, 11}, {2005, 11, 1},
    {2006, 10, 21}, {2007, 11, 9},  {2008, 10, 28}, {2009, 10, 17}, {2010, 11, 5},  {2011, 10, 26},
    {2012, 11, 13}, {2013, 11, 2},  {2014, 10, 23}, {2015, 11, 11}, {2016, 10, 30}, {2017, 10, 19},
    {2018, 11, 7},  {2019, 10, 27}, {2020, 11, 14}, {2021, 11, 4},  {2022, 10, 24}, {2023, 11, 12},
    {2024, 10, 31}, {2025, 10, 20}, {2026, 11, 8},  {2027, 10, 28}, {2028, 10, 17}, {2029, 11, 5},
    {2030, 10, 26}, {2031, 11, 14}, {2032, 11, 2},  {2033, 10, 22}, {2034, 11, 10}, {2035, 10, 30},
};

} // namespace zonara::net::holidays::hindu
