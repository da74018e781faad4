// Greece: the holidays of the Orthodox and civil calendar kept nationwide by law (N. 1157/1981
// and the national days of 25 March and 28 October); Easter by the Julian computus.

#include "zrnet/holidays/countries/EuropeRules.h"
#include "zrnet/holidays/countries/RuleSets.h"

namespace zonara::net::holidays {
namespace {

// 1 May 2024 fell in Holy Week: the labour ministry moved the day off to 7 May.
constexpr std::string_view kLabourDay = "Εργατική Πρωτομαγιά";

constexpr HolidayRule kRules[] = {
    {on<January, 1>, "Πρωτοχρονιά", "New Year's Day"},
    {on<January, 6>, "Θεοφάνεια", "Epiphany"},
    {orthodoxEaster<-48>, "Καθαρά Δευτέρα", "Clean Monday"},
    {on<March, 25>, "Εικοστή Πέμπτη Μαρτίου", "Independence Day"},
    {orthodoxEaster<-2>, "Μεγάλη Παρασκευή", "Good Friday"},
    {orthodoxEaster<0>, "Κυριακή του Πάσχα", "Easter Sunday"},
    {orthodoxEaster<1>, "Δευτέρα του Πάσχα", "Easter Monday"},
    {.date = on<May, 1>,
     .localName = kLabourDay,
     .englishName = "Labour Day",
     .years = until(2023)},
    {.date = on<May, 7>,
     .localName = kLabourDay,
     .englishName = "Labour Day",
     .years = {2024, 2024}},
    {.date = on<May, 1>, .localName = kLabourDay, .englishName = "Labour Day", .years = from(2025)},
    {orthodoxEaster<50>, "Δευτέρα του Αγίου Πνεύματος", "Whit Monday"},
    {on<August, 15>, "Κοίμηση της Θεοτόκου", "Assumption Day"},
    {on<October, 28>, "Ημέρα του Όχι", "Ohi Day"},
    {on<December, 25>, "Χριστούγεννα", "Christmas Day"},
    {on<December, 26>, "Σύναξη της Υπεραγίας Θεοτόκου", "St. Stephen's Day"},
};

} // namespace

GreeceProvider::GreeceProvider() : RuleTableProvider(CountryCode::GR, kRules, {}) {}

} // namespace zonara::net::holidays
