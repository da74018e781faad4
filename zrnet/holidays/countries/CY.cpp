// Cyprus: the public holidays of the Republic (Νόμος περί Αργιών), Orthodox Easter by the
// Julian computus.

#include "zrnet/holidays/countries/EuropeRules.h"
#include "zrnet/holidays/countries/RuleSets.h"

namespace zonara::net::holidays {
namespace {

// Orthodox Easter offsets are counted from the Julian-computus Sunday: -48 is the Monday seven
// weeks before, -2 the Friday, +1 and +2 the Monday and Tuesday after, +50 the Monday after
// Pentecost; only Christmas Eve is marked Optional.
constexpr HolidayRule kRules[] = {
    {on<January, 1>, "Πρωτοχρονιά", "New Year's Day"},
    {on<January, 6>, "Θεοφάνεια", "Epiphany"},
    {orthodoxEaster<-48>, "Καθαρά Δευτέρα", "Clean Monday"},
    {on<March, 25>, "Εικοστή Πέμπτη Μαρτίου", "Greek Independence Day"},
    {on<April, 1>, "1η Απριλίου", "Cyprus National Day"},
    {orthodoxEaster<-2>, "Μεγάλη Παρασκευή", "Good Friday"},
    {orthodoxEaster<0>, "Κυριακή του Πάσχα", "Easter Sunday"},
    {orthodoxEaster<1>, "Δευτέρα του Πάσχα", "Easter Monday"},
    {orthodoxEaster<2>, "Τρίτη της Διακαινησίμου", "Easter Tuesday"},
    {on<May, 1>, "Εργατική Πρωτομαγιά", "Labour Day"},
    {orthodoxEaster<50>, "Δευτέρα του Αγίου Πνεύματος", "Whit Monday"},
    {on<August, 15>, "Κοίμηση της Θεοτόκου", "Assumption Day"},
    {on<October, 1>, "Ημέρα της Κυπριακής Ανεξαρτησίας", "Cyprus Independence Day"},
    {on<October, 28>, "Ημέρα του Όχι", "Ohi Day"},
    {.date = on<December, 24>,
     .localName = "Παραμονή Χριστουγέννων",
     .englishName = "Christmas Eve",
     .type = PublicHolidayType::Optional},
    {on<December, 25>, "Χριστούγεννα", "Christmas Day"},
    {on<December, 26>, "Επομένη Χριστουγέννων", "St. Stephen's Day"},
};

} // namespace

// No row is limited to a district, so the county map is empty.
CyprusProvider::CyprusProvider() : RuleTableProvider(CountryCode::CY, kRules, {}) {}

} // namespace zonara::net::holidays
