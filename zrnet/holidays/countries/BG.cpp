// Bulgaria: the official holidays of the Кодекс на труда (чл. 154). Good Friday and Holy
// Saturday were added in 2010, Independence Day is a holiday from 1998. From 2017 a holiday
// other than Easter that falls on a Saturday or Sunday gives the first working day (or the
// first two) after it off; the days the Council of Ministers moved by decree before are left
// out, as are its one-off bridge days.

#include "zrnet/holidays/countries/EuropeRules.h"
#include "zrnet/holidays/countries/RuleSets.h"
#include "zrnet/holidays/countries/SubstituteDays.h"

namespace zonara::net::holidays {
namespace {

constexpr std::string_view kEaster = "Великден";
constexpr std::string_view kChristmas = "Рождество Христово";

constexpr HolidayRule kRules[] = {
    {on<January, 1>, "Нова година", "New Year's Day"},
    {on<March, 3>, "Ден на Освобождението на България от османско иго", "Liberation Day"},
    {.date = orthodoxEaster<-2>,
     .localName = "Велики петък",
     .englishName = "Good Friday",
     .launchYear = 2010,
     .years = from(2010)},
    {.date = orthodoxEaster<-1>,
     .localName = "Велика събота",
     .englishName = "Holy Saturday",
     .launchYear = 2010,
     .years = from(2010)},
    {orthodoxEaster<0>, kEaster, "Easter Sunday"},
    {orthodoxEaster<1>, kEaster, "Easter Monday"},
    {on<May, 1>, "Ден на труда и на международната работническа солидарност", "Labour Day"},
    {on<May, 6>, "Гергьовден, Ден на храбростта и Българската армия", "Saint George's Day"},
    {on<May, 24>,
     "Ден на светите братя Кирил и Методий, на българската азбука, просвета и култура и на "
     "славянската книжовност",
     "Saints Cyril and Methodius Day"},
    {on<September, 6>, "Ден на Съединението", "Unification Day"},
    {.date = on<September, 22>,
     .localName = "Ден на Независимостта на България",
     .englishName = "Independence Day",
     .launchYear = 1998,
     .years = from(1998)},
    {.date = on<November, 1>,
     .localName = "Ден на народните будители",
     .englishName = "National Awakening Day",
     .type = PublicHolidayType::School},
    {on<December, 24>, "Бъдни вечер", "Christmas Eve"},
    {on<December, 25>, kChristmas, "Christmas Day"},
    {on<December, 26>, kChristmas, "Second Day of Christmas"},
};

// Every holiday but Easter's, which are all made from Easter's date rather than a day and
// month.
bool notEaster(const PublicHoliday& holiday) {
    return holiday.Fixed;
}

constexpr substitute::SubstitutePolicy kDaysInLieu{
    .saturdayToo = true, .firstYear = 2017, .qualifies = &notEaster};

} // namespace

BulgariaProvider::BulgariaProvider() : m_table(CountryCode::BG, kRules, {}) {}

std::vector<PublicHoliday> BulgariaProvider::GetHolidays(int year) const {
    return substitute::withSubstituteDays(m_table.GetHolidays(year), year, kDaysInLieu);
}

} // namespace zonara::net::holidays
