// Tunisia: jours fériés chômés et payés of the Code du travail and its decrees: the Day of
// the Change (7 November) until 2010, Youth Day (21 March) until 2010, the Revolution and
// Youth Day (14 January) from 2012 to 2021, Revolution Day on 17 December from 2021
// (presidential decree of December 2021). Names in Arabic.

#include "zrnet/holidays/countries/IslamicCalendar.h"
#include "zrnet/holidays/countries/RuleSets.h"

namespace zonara::net::holidays {
namespace {

using namespace islamic;

constexpr std::string_view kFitr = "عيد الفطر";
constexpr std::string_view kAdha = "عيد الأضحى";

// Islamic feasts from the Umm al-Qura table; it ends in 2035, so later years list none.
constexpr HolidayRule kRules[] = {
    {on<January, 1>, "رأس السنة الإدارية", "New Year's Day"},
    {.date = on<January, 14>,
     .localName = "عيد الثورة والشباب",
     .englishName = "Revolution and Youth Day",
     .years = {2012, 2021}},
    {on<March, 20>, "عيد الاستقلال", "Independence Day"},
    {.date = on<March, 21>,
     .localName = "عيد الشباب",
     .englishName = "Youth Day",
     .years = until(2010)},
    {on<April, 9>, "عيد الشهداء", "Martyrs' Day"},
    {on<May, 1>, "عيد الشغل", "Labour Day"},
    {on<July, 25>, "عيد الجمهورية", "Republic Day"},
    {on<August, 13>, "عيد المرأة", "Women's Day"},
    {on<October, 15>, "عيد الجلاء", "Evacuation Day"},
    {.date = on<November, 7>,
     .localName = "ذكرى التحول",
     .englishName = "Anniversary of the Change",
     .years = {1988, 2010}},
    {.date = on<December, 17>,
     .localName = "عيد الثورة",
     .englishName = "Revolution Day",
     .years = from(2021)},
    {firstIn<kNewYear>, "رأس السنة الهجرية", "Islamic New Year"},
    {secondIn<kNewYear>, "رأس السنة الهجرية", "Islamic New Year"},
    {firstIn<kMawlid>, "المولد النبوي الشريف", "Prophet's Birthday"},
    {secondIn<kMawlid>, "المولد النبوي الشريف", "Prophet's Birthday"},
    {firstIn<kEidAlFitr>, kFitr, "Eid al-Fitr"},
    {firstIn<kEidAlFitr, 1>, kFitr, "Eid al-Fitr Holiday"},
    {secondIn<kEidAlFitr>, kFitr, "Eid al-Fitr"},
    {secondIn<kEidAlFitr, 1>, kFitr, "Eid al-Fitr Holiday"},
    {firstIn<kEidAlAdha>, kAdha, "Eid al-Adha"},
    {firstIn<kEidAlAdha, 1>, kAdha, "Eid al-Adha Holiday"},
    {secondIn<kEidAlAdha>, kAdha, "Eid al-Adha"},
    {secondIn<kEidAlAdha, 1>, kAdha, "Eid al-Adha Holiday"},
};

} // namespace

TunisiaProvider::TunisiaProvider() : RuleTableProvider(CountryCode::TN, kRules, {}) {}

} // namespace zonara::net::holidays
