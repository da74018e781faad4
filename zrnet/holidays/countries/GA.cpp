// Gabon: jours fériés of the Code du travail and the decree that lists them. Names in French.

#include "zrnet/holidays/countries/IslamicCalendar.h"
#include "zrnet/holidays/countries/RuleSets.h"

namespace zonara::net::holidays {
namespace {

using namespace islamic;

// Islamic feasts from the Umm al-Qura table; it ends in 2035, so later years list none.
constexpr HolidayRule kRules[] = {
    {on<January, 1>, "Jour de l'an", "New Year's Day"},
    {easter<1>, "Lundi de Pâques", "Easter Monday"},
    {on<April, 17>, "Journée des droits de la femme", "Women's Rights Day"},
    {on<May, 1>, "Fête du Travail", "Labour Day"},
    {easter<50>, "Lundi de Pentecôte", "Whit Monday"},
    {on<August, 15>, "Assomption", "Assumption Day"},
    {on<August, 16>, "Fête de l'Indépendance", "Independence Day"},
    {on<August, 17>, "Fête de l'Indépendance", "Independence Day"},
    {on<November, 1>, "Toussaint", "All Saints' Day"},
    {on<December, 25>, "Noël", "Christmas Day"},
    {firstIn<kEidAlFitr>, "Aïd el-Fitr", "Eid al-Fitr"},
    {secondIn<kEidAlFitr>, "Aïd el-Fitr", "Eid al-Fitr"},
    {firstIn<kEidAlAdha>, "Aïd el-Kébir", "Eid al-Adha"},
    {secondIn<kEidAlAdha>, "Aïd el-Kébir", "Eid al-Adha"},
};

} // namespace

GabonProvider::GabonProvider() : RuleTableProvider(CountryCode::GA, kRules, {}) {}

} // namespace zonara::net::holidays
