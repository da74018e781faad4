// Monaco: the jours fériés légaux of Loi n° 798 of 18 February 1966; a holiday that falls on
// a Sunday also gives the Monday after (8 December on Sunday also gives the 9th likewise).

#include "zrnet/holidays/countries/RuleSets.h"
#include "zrnet/holidays/countries/WorldRules.h"

namespace zonara::net::holidays {
namespace {

// world::sundayToMonday wraps a DateRule, but this local form takes a month and day and builds
// on<M, D> itself. weekendMoved gets nullptr in one weekend slot and plusDays<1> in the other, so
// a single weekend day shifts by one day.
template <unsigned M, unsigned D>
inline constexpr DateRule sundayToMonday = weekendMoved<on<M, D>, nullptr, &plusDays<1>>;

// Each fixed date appears twice. The local sundayToMonday gives the Monday when the date is a
// Sunday, and world::onlyOnSunday adds the Sunday itself in that case. With 25 December 2022 a
// Sunday, the pair yields both 25 and 26 December. The Easter-based days stay single, because
// offsets 1, 39, 50 and 60 land on a Monday or Thursday, never a Sunday.
constexpr HolidayRule kRules[] = {
    {sundayToMonday<January, 1>, "Jour de l'An", "New Year's Day"},
    {world::onlyOnSunday<on<January, 1>>, "Jour de l'An", "New Year's Day"},
    {sundayToMonday<January, 27>, "Sainte Dévote", "Saint Devota's Day"},
    {world::onlyOnSunday<on<January, 27>>, "Sainte Dévote", "Saint Devota's Day"},
    {easter<1>, "Lundi de Pâques", "Easter Monday"},
    {sundayToMonday<May, 1>, "Fête du Travail", "Labour Day"},
    {world::onlyOnSunday<on<May, 1>>, "Fête du Travail", "Labour Day"},
    {easter<39>, "Ascension", "Ascension Day"},
    {easter<50>, "Lundi de Pentecôte", "Whit Monday"},
    {easter<60>, "Fête-Dieu", "Corpus Christi"},
    {sundayToMonday<August, 15>, "Assomption", "Assumption Day"},
    {world::onlyOnSunday<on<August, 15>>, "Assomption", "Assumption Day"},
    {sundayToMonday<November, 1>, "Toussaint", "All Saints' Day"},
    {world::onlyOnSunday<on<November, 1>>, "Toussaint", "All Saints' Day"},
    {sundayToMonday<November, 19>, "Fête du Prince", "Prince's Day"},
    {world::onlyOnSunday<on<November, 19>>, "Fête du Prince", "Prince's Day"},
    {sundayToMonday<December, 8>, "Immaculée Conception", "Immaculate Conception"},
    {world::onlyOnSunday<on<December, 8>>, "Immaculée Conception", "Immaculate Conception"},
    {sundayToMonday<December, 25>, "Noël", "Christmas Day"},
    {world::onlyOnSunday<on<December, 25>>, "Noël", "Christmas Day"},
};

} // namespace

MonacoProvider::MonacoProvider() : RuleTableProvider(CountryCode::MC, kRules, {}) {}

} // namespace zonara::net::holidays
