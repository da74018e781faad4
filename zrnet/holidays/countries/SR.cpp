// Suriname: nationale feestdagen (Wet nationale feestdagen en gedenkdagen and its
// amendments). The commemorations of 5 June, 8 and 9 August and 10 October became days off
// in 2007, Divali in 2010, Chinese New Year in 2014; 25 February was a holiday again from
// 2012 to 2020. Holidays are not moved off weekends. The Hindu, Chinese and Islamic
// holidays are listed from 2000 to 2035 (tables in HinduFestivalDates.h, IslamicCalendar.h
// and below); Suriname begins Shawwal on the crescent sighted locally, as a rule a day after
// the Umm al-Qura calendar.

#include "zrnet/holidays/countries/HinduFestivalDates.h"
#include "zrnet/holidays/countries/IslamicCalendar.h"
#include "zrnet/holidays/countries/RuleSets.h"
#include "zrnet/holidays/countries/WorldRules.h"

namespace zonara::net::holidays {
namespace {

using namespace world;

// The first day of the Chinese year; the table ends in 2035.
constexpr YearDate kChineseNewYear[] = {
    {2014, 1, 31}, {2015, 2, 19}, {2016, 2, 8},  {2017, 1, 28}, {2018, 2, 16}, {2019, 2, 5},
    {2020, 1, 25}, {2021, 2, 12}, {2022, 2, 1},  {2023, 1, 22}, {2024, 2, 10}, {2025, 1, 29},
    {2026, 2, 17}, {2027, 2, 6},  {2028, 1, 26}, {2029, 2, 13}, {2030, 2, 3},  {2031, 1, 23},
    {2032, 2, 11}, {2033, 1, 31}, {2034, 2, 19}, {2035, 2, 8},
};

constexpr int kSighting = 1;
constexpr YearSpan kCommemorations = from(2007);

constexpr HolidayRule kRules[] = {
    {on<January, 1>, "Nieuwjaarsdag", "New Year's Day"},
    {fromTable<kChineseNewYear>, "Chinees Nieuwjaar", "Chinese New Year"},
    {.date = on<February, 25>,
     .localName = "Dag van de Revolutie",
     .englishName = "Day of Liberation and Renewal",
     .years = {2012, 2020}},
    {fromTable<hindu::kPhagwah>, "Holi Phagwa", "Holi"},
    {easter<-2>, "Goede Vrijdag", "Good Friday"},
    {easter<0>, "Eerste Paasdag", "Easter Sunday"},
    {easter<1>, "Tweede Paasdag", "Easter Monday"},
    {on<May, 1>, "Dag van de Arbeid", "Labour Day"},
    {.date = on<June, 5>,
     .localName = "Dag van de Hindostaanse Immigratie",
     .englishName = "Indian Arrival Day",
     .years = kCommemorations},
    {on<July, 1>, "Keti Koti", "Emancipation Day"},
    {.date = on<August, 8>,
     .localName = "Dag van de Javaanse Immigratie",
     .englishName = "Javanese Arrival Day",
     .years = kCommemorations},
    {.date = on<August, 9>,
     .localName = "Dag der Inheemsen",
     .englishName = "Indigenous People's Day",
     .years = kCommemorations},
    {.date = on<October, 10>,
     .localName = "Dag der Marrons",
     .englishName = "Maroons Day",
     .years = kCommemorations},
    {islamic::firstIn<islamic::kEidAlFitr, kSighting>, "Ied-ul-Fitr", "Eid al-Fitr"},
    {islamic::secondIn<islamic::kEidAlFitr, kSighting>, "Ied-ul-Fitr", "Eid al-Fitr"},
    {.date = fromTable<hindu::kDeepavali>,
     .localName = "Divali",
     .englishName = "Diwali",
     .years = from(2010)},
    {on<November, 25>, "Onafhankelijkheidsdag", "Independence Day"},
    {on<December, 25>, "Eerste Kerstdag", "Christmas Day"},
    {on<December, 26>, "Tweede Kerstdag", "Boxing Day"},
};

} // namespace

SurinameProvider::SurinameProvider() : RuleTableProvider(CountryCode::SR, kRules, {}) {}

} // namespace zonara::net::holidays
