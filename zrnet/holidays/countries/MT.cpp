// Malta: the public holidays of the National Holidays and Other Public Holidays Act
// (Cap. 252), as it stands since 1989.

#include "zrnet/holidays/countries/RuleSets.h"

namespace zonara::net::holidays {
namespace {

// Every entry is a fixed date except Good Friday, easter<-2>, which falls two days before Easter
// Sunday; with Easter on 31 March 2024 it fell on 29 March. No rule has a year span or type, and
// this provider has no substitute step. So 31 March 2024, an Easter Sunday, lists only Freedom
// Day.
constexpr HolidayRule kRules[] = {
    {on<January, 1>, "L-Ewwel tal-Sena", "New Year's Day"},
    {on<February, 10>, "Il-Festa tan-Nawfraġju ta' San Pawl", "Feast of St. Paul's Shipwreck"},
    {on<March, 19>, "Il-Festa ta' San Ġużepp", "Feast of St. Joseph"},
    {on<March, 31>, "Jum il-Ħelsien", "Freedom Day"},
    {easter<-2>, "Il-Ġimgħa l-Kbira", "Good Friday"},
    {on<May, 1>, "Jum il-Ħaddiem", "Worker's Day"},
    {on<June, 7>, "Sette Giugno", "Sette Giugno"},
    {on<June, 29>, "L-Imnarja", "Feast of St. Peter and St. Paul"},
    {on<August, 15>, "Santa Marija", "Feast of the Assumption"},
    {on<September, 8>, "Jum il-Vitorja", "Victory Day"},
    {on<September, 21>, "Jum l-Indipendenza", "Independence Day"},
    {on<December, 8>, "Il-Kunċizzjoni", "Feast of the Immaculate Conception"},
    {on<December, 13>, "Jum ir-Repubblika", "Republic Day"},
    {on<December, 25>, "Il-Milied", "Christmas Day"},
};

} // namespace

MaltaProvider::MaltaProvider() : RuleTableProvider(CountryCode::MT, kRules, {}) {}

} // namespace zonara::net::holidays
