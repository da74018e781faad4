// Türkiye: Ulusal Bayram ve Genel Tatiller Hakkında Kanun (Law 2429, 1981) with its
// amendments: Labour and Solidarity Day from 2009 (Law 5892), Democracy and National Unity
// Day from 2017 (Law 6752). The eves of Republic Day and of the two feasts are half days
// from 13:00, listed as Optional. The government's extra bridge days are not law and are
// left out; holidays are not moved off weekends.

#include "zrnet/holidays/countries/IslamicCalendar.h"
#include "zrnet/holidays/countries/ObservedDates.h"
#include "zrnet/holidays/countries/RuleSets.h"

namespace zonara::net::holidays {
namespace {

using namespace world;

// The feasts follow the calendar of the Presidency of Religious Affairs (Diyanet), computed
// in advance like Umm al-Qura; it differed by a day in these years.
constexpr ObservedDate kRamadanFeastObserved[] = {
    {{2007, 10, 13}, {2007, 10, 12}},
    {{2008, 10, 1}, {2008, 9, 30}},
    {{2010, 9, 10}, {2010, 9, 9}},
    {{2016, 7, 6}, {2016, 7, 5}},
};
constexpr ObservedDate kSacrificeFeastObserved[] = {
    {{2015, 9, 23}, {2015, 9, 24}},
    {{2016, 9, 11}, {2016, 9, 12}},
};

using islamic::kEidAlAdha;
using islamic::kEidAlFitr;

constexpr auto kHalfDay = PublicHolidayType::Optional;

constexpr std::string_view kRamadanFeast = "Ramazan Bayramı";
constexpr std::string_view kRamadanFeastEve = "Ramazan Bayramı Arifesi";
constexpr std::string_view kSacrificeFeast = "Kurban Bayramı";
constexpr std::string_view kSacrificeFeastEve = "Kurban Bayramı Arifesi";

// Each feast day in its first and, where the feast falls twice in a year, its second
// occurrence.
template <int Day>
constexpr HolidayRule ramadanFeast(std::string_view name, std::string_view english,
                                   PublicHolidayType type, int occurrence) {
    return {occurrence == 0 ? firstObservedIn<kEidAlFitr, kRamadanFeastObserved, Day>
                            : secondObservedIn<kEidAlFitr, kRamadanFeastObserved, Day>,
            name,
            english,
            {},
            type};
}
template <int Day>
constexpr HolidayRule sacrificeFeast(std::string_view name, std::string_view english,
                                     PublicHolidayType type, int occurrence) {
    return {occurrence == 0 ? firstObservedIn<kEidAlAdha, kSacrificeFeastObserved, Day>
                            : secondObservedIn<kEidAlAdha, kSacrificeFeastObserved, Day>,
            name,
            english,
            {},
            type};
}

constexpr auto kPublic = PublicHolidayType::Public;

constexpr HolidayRule kRules[] = {
    {on<January, 1>, "Yılbaşı", "New Year's Day"},
    {on<April, 23>, "Ulusal Egemenlik ve Çocuk Bayramı", "National Sovereignty and Children's Day"},
    {.date = on<May, 1>,
     .localName = "Emek ve Dayanışma Günü",
     .englishName = "Labour and Solidarity Day",
     .years = from(2009)},
    {on<May, 19>, "Atatürk'ü Anma, Gençlik ve Spor Bayramı",
     "Commemoration of Atatürk, Youth and Sports Day"},
    {.date = on<July, 15>,
     .localName = "Demokrasi ve Millî Birlik Günü",
     .englishName = "Democracy and National Unity Day",
     .years = from(2017)},
    {on<August, 30>, "Zafer Bayramı", "Victory Day"},
    {.date = on<October, 28>,
     .localName = "Cumhuriyet Bayramı Arifesi",
     .englishName = "Republic Day Eve",
     .type = kHalfDay},
    {on<October, 29>, "Cumhuriyet Bayramı", "Republic Day"},
    ramadanFeast<-1>(kRamadanFeastEve, "Eid al-Fitr Eve", kHalfDay, 0),
    ramadanFeast<0>(kRamadanFeast, "Eid al-Fitr", kPublic, 0),
    ramadanFeast<1>(kRamadanFeast, "Eid al-Fitr", kPublic, 0),
    ramadanFeast<2>(kRamadanFeast, "Eid al-Fitr", kPublic, 0),
    ramadanFeast<-1>(kRamadanFeastEve, "Eid al-Fitr Eve", kHalfDay, 1),
    ramadanFeast<0>(kRamadanFeast, "Eid al-Fitr", kPublic, 1),
    ramadanFeast<1>(kRamadanFeast, "Eid al-Fitr", kPublic, 1),
    ramadanFeast<2>(kRamadanFeast, "Eid al-Fitr", kPublic, 1),
    sacrificeFeast<-1>(kSacrificeFeastEve, "Eid al-Adha Eve", kHalfDay, 0),
    sacrificeFeast<0>(kSacrificeFeast, "Eid al-Adha", kPublic, 0),
    sacrificeFeast<1>(kSacrificeFeast, "Eid al-Adha", kPublic, 0),
    sacrificeFeast<2>(kSacrificeFeast, "Eid al-Adha", kPublic, 0),
    sacrificeFeast<3>(kSacrificeFeast, "Eid al-Adha", kPublic, 0),
    sacrificeFeast<-1>(kSacrificeFeastEve, "Eid al-Adha Eve", kHalfDay, 1),
    sacrificeFeast<0>(kSacrificeFeast, "Eid al-Adha", kPublic, 1),
    sacrificeFeast<1>(kSacrificeFeast, "Eid al-Adha", kPublic, 1),
    sacrificeFeast<2>(kSacrificeFeast, "Eid al-Adha", kPublic, 1),
    sacrificeFeast<3>(kSacrificeFeast, "Eid al-Adha", kPublic, 1),
};

} // namespace

TurkeyProvider::TurkeyProvider() : RuleTableProvider(CountryCode::TR, kRules, {}) {}

} // namespace zonara::net::holidays
