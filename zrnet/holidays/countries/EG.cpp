// Egypt: official holidays of the Labour Law (12/2003) and the Prime Minister's decrees
// that list them: Coptic Christmas from 2003, Police Day from 2009 (the 25 January
// Revolution from 2012), the 30 June Revolution from 2014. Dates moved to a Thursday by a
// yearly decree are left on their own day. Names in Arabic.

#include "zrnet/holidays/countries/EuropeRules.h"
#include "zrnet/holidays/countries/IslamicCalendar.h"
#include "zrnet/holidays/countries/RuleSets.h"

namespace zonara::net::holidays {
namespace {

using namespace islamic;

constexpr std::string_view kFitr = "عيد الفطر";
constexpr std::string_view kAdha = "عيد الأضحى";

// Islamic feasts from the Umm al-Qura table, whose dates Egypt's astronomical calendar
// follows; the table ends in 2035, so later years list none.
constexpr HolidayRule kRules[] = {
    {.date = on<January, 7>,
     .localName = "عيد الميلاد المجيد",
     .englishName = "Coptic Christmas Day",
     .years = from(2003)},
    {.date = on<January, 25>,
     .localName = "عيد الشرطة",
     .englishName = "Police Day",
     .years = {2009, 2011}},
    {.date = on<January, 25>,
     .localName = "عيد ثورة 25 يناير وعيد الشرطة",
     .englishName = "January 25 Revolution Day and Police Day",
     .years = from(2012)},
    {on<April, 25>, "عيد تحرير سيناء", "Sinai Liberation Day"},
    {on<May, 1>, "عيد العمال", "Labour Day"},
    {orthodoxEaster<1>, "شم النسيم", "Sham El Nessim"},
    {.date = on<June, 30>,
     .localName = "ذكرى ثورة 30 يونيو",
     .englishName = "June 30 Revolution Day",
     .years = from(2014)},
    {on<July, 23>, "عيد ثورة 23 يوليو", "July 23 Revolution Day"},
    {on<October, 6>, "عيد القوات المسلحة", "Armed Forces Day"},
    {firstIn<kNewYear>, "رأس السنة الهجرية", "Islamic New Year"},
    {secondIn<kNewYear>, "رأس السنة الهجرية", "Islamic New Year"},
    {firstIn<kMawlid>, "المولد النبوي الشريف", "Prophet's Birthday"},
    {secondIn<kMawlid>, "المولد النبوي الشريف", "Prophet's Birthday"},
    {firstIn<kEidAlFitr>, kFitr, "Eid al-Fitr"},
    {firstIn<kEidAlFitr, 1>, kFitr, "Eid al-Fitr Holiday"},
    {firstIn<kEidAlFitr, 2>, kFitr, "Eid al-Fitr Holiday"},
    {secondIn<kEidAlFitr>, kFitr, "Eid al-Fitr"},
    {secondIn<kEidAlFitr, 1>, kFitr, "Eid al-Fitr Holiday"},
    {secondIn<kEidAlFitr, 2>, kFitr, "Eid al-Fitr Holiday"},
    {firstIn<kEidAlAdha, -1>, "وقفة عرفات", "Arafat Day"},
    {firstIn<kEidAlAdha>, kAdha, "Eid al-Adha"},
    {firstIn<kEidAlAdha, 1>, kAdha, "Eid al-Adha Holiday"},
    {firstIn<kEidAlAdha, 2>, kAdha, "Eid al-Adha Holiday"},
    {secondIn<kEidAlAdha, -1>, "وقفة عرفات", "Arafat Day"},
    {secondIn<kEidAlAdha>, kAdha, "Eid al-Adha"},
    {secondIn<kEidAlAdha, 1>, kAdha, "Eid al-Adha Holiday"},
    {secondIn<kEidAlAdha, 2>, kAdha, "Eid al-Adha Holiday"},
};

} // namespace

EgyptProvider::EgyptProvider() : RuleTableProvider(CountryCode::EG, kRules, {}) {}

} // namespace zonara::net::holidays
