// Colombia: días festivos (Ley 37 de 1905, Ley 51 de 1983). The 1983 law moves seven
// fixed feasts and three Easter feasts to the following Monday.

#include "zrnet/holidays/countries/RuleSets.h"
#include "zrnet/holidays/countries/WorldRules.h"

namespace zonara::net::holidays {
namespace {

using namespace world;

// These seven fixed feasts are only used through onOrAfter<…, Monday> in the table; for Epiphany
// 2024, 6 January is a Saturday, so the holiday lands on Monday 8 January.
constexpr DateRule kEpiphany = on<January, 6>;
constexpr DateRule kSaintJoseph = on<March, 19>;
constexpr DateRule kSaintsPeterPaul = on<June, 29>;
constexpr DateRule kAssumption = on<August, 15>;
constexpr DateRule kColumbus = on<October, 12>;
constexpr DateRule kAllSaints = on<November, 1>;
constexpr DateRule kCartagena = on<November, 11>;

// The Easter offsets 43, 64 and 71 are each a multiple of seven plus one, so they always fall on a
// Monday: Ascension (Thursday, +39) plus 4, Corpus Christi (+60) plus 4, and Sacred Heart (Friday,
// +68) plus 3.
constexpr HolidayRule kRules[] = {
    {on<January, 1>, "Año Nuevo", "New Year's Day"},
    {onOrAfter<kEpiphany, Monday>, "Día de los Reyes Magos", "Epiphany"},
    {onOrAfter<kSaintJoseph, Monday>, "Día de San José", "Saint Joseph's Day"},
    {easter<-3>, "Jueves Santo", "Maundy Thursday"},
    {easter<-2>, "Viernes Santo", "Good Friday"},
    {on<May, 1>, "Día del Trabajo", "Labour Day"},
    {easter<43>, "Ascensión del Señor", "Ascension Day"},
    {easter<64>, "Corpus Christi", "Corpus Christi"},
    {easter<71>, "Sagrado Corazón", "Sacred Heart"},
    {onOrAfter<kSaintsPeterPaul, Monday>, "San Pedro y San Pablo", "Saint Peter and Saint Paul"},
    {on<July, 20>, "Día de la Independencia", "Independence Day"},
    {on<August, 7>, "Batalla de Boyacá", "Battle of Boyacá"},
    {onOrAfter<kAssumption, Monday>, "La Asunción", "Assumption Day"},
    {onOrAfter<kColumbus, Monday>, "Día de la Raza", "Columbus Day"},
    {onOrAfter<kAllSaints, Monday>, "Todos los Santos", "All Saints' Day"},
    {onOrAfter<kCartagena, Monday>, "Independencia de Cartagena", "Independence of Cartagena"},
    {on<December, 8>, "Inmaculada Concepción", "Immaculate Conception"},
    {on<December, 25>, "Navidad", "Christmas Day"},
};

} // namespace

// No row has a county list, so an empty county map is passed.
ColombiaProvider::ColombiaProvider() : RuleTableProvider(CountryCode::CO, kRules, {}) {}

} // namespace zonara::net::holidays
