// Morocco: jours fériés of the decree on paid public holidays with its changes: Throne Day
// and Youth Day moved with the accession of Mohammed VI (3 March and 9 July until 1999,
// 30 July and 21 August from 2000); Amazigh New Year from 2024; Unity Day (31 October)
// from 2026, by royal decision of November 2025. Names in Arabic.

#include "zrnet/holidays/countries/IslamicCalendar.h"
#include "zrnet/holidays/countries/RuleSets.h"

namespace zonara::net::holidays {
namespace {

using namespace islamic;

// Morocco starts its months on its own sighting of the crescent, which usually comes a day
// after the Umm al-Qura date (Eid al-Adha on 17 June 2024, 7 June 2025). The table ends in
// 2035, so later years list no Islamic feast.
constexpr int kSighting = 1;

constexpr std::string_view kThroneDay = "عيد العرش";
constexpr std::string_view kYouthDay = "عيد الشباب";
constexpr std::string_view kNewYearName = "فاتح محرم";
constexpr std::string_view kMawlidName = "عيد المولد النبوي";
constexpr std::string_view kFitr = "عيد الفطر";
constexpr std::string_view kAdha = "عيد الأضحى";

constexpr HolidayRule kRules[] = {
    {on<January, 1>, "رأس السنة الميلادية", "New Year's Day"},
    {on<January, 11>, "ذكرى تقديم وثيقة الاستقلال", "Proclamation of Independence Day"},
    {.date = on<January, 14>,
     .localName = "رأس السنة الأمازيغية",
     .englishName = "Amazigh New Year",
     .years = from(2024)},
    {.date = on<March, 3>,
     .localName = kThroneDay,
     .englishName = "Throne Day",
     .years = until(1999)},
    {on<May, 1>, "عيد الشغل", "Labour Day"},
    {.date = on<July, 9>, .localName = kYouthDay, .englishName = "Youth Day", .years = until(1999)},
    {.date = on<July, 30>,
     .localName = kThroneDay,
     .englishName = "Throne Day",
     .years = from(2000)},
    {on<August, 14>, "ذكرى استرجاع إقليم وادي الذهب", "Oued Ed-Dahab Day"},
    {on<August, 20>, "ذكرى ثورة الملك والشعب", "Revolution of the King and the People"},
    {.date = on<August, 21>,
     .localName = kYouthDay,
     .englishName = "Youth Day",
     .years = from(2000)},
    {.date = on<October, 31>,
     .localName = "عيد الوحدة",
     .englishName = "Unity Day",
     .years = from(2026)},
    {on<November, 6>, "ذكرى المسيرة الخضراء", "Green March"},
    {on<November, 18>, "عيد الاستقلال", "Independence Day"},
    {firstIn<kNewYear, kSighting>, kNewYearName, "Islamic New Year"},
    {secondIn<kNewYear, kSighting>, kNewYearName, "Islamic New Year"},
    {firstIn<kMawlid, kSighting>, kMawlidName, "Prophet's Birthday"},
    {firstIn<kMawlid, kSighting + 1>, kMawlidName, "Prophet's Birthday Holiday"},
    {secondIn<kMawlid, kSighting>, kMawlidName, "Prophet's Birthday"},
    {secondIn<kMawlid, kSighting + 1>, kMawlidName, "Prophet's Birthday Holiday"},
    {firstIn<kEidAlFitr, kSighting>, kFitr, "Eid al-Fitr"},
    {firstIn<kEidAlFitr, kSighting + 1>, kFitr, "Eid al-Fitr Holiday"},
    {secondIn<kEidAlFitr, kSighting>, kFitr, "Eid al-Fitr"},
    {secondIn<kEidAlFitr, kSighting + 1>, kFitr, "Eid al-Fitr Holiday"},
    {firstIn<kEidAlAdha, kSighting>, kAdha, "Eid al-Adha"},
    {firstIn<kEidAlAdha, kSighting + 1>, kAdha, "Eid al-Adha Holiday"},
    {secondIn<kEidAlAdha, kSighting>, kAdha, "Eid al-Adha"},
    {secondIn<kEidAlAdha, kSighting + 1>, kAdha, "Eid al-Adha Holiday"},
};

} // namespace

MoroccoProvider::MoroccoProvider() : RuleTableProvider(CountryCode::MA, kRules, {}) {}

} // namespace zonara::net::holidays
