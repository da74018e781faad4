// Vatican City: the holidays of the State and of the Holy See's offices (Regolamento
// generale della Curia Romana), in Italian: the solemnities of the Church, the anniversary
// of the Lateran Pacts and the two days of the reigning Pope, his election and his name
// day. A name day not yet announced is left out.

#include "zrnet/holidays/countries/RuleSets.h"

namespace zonara::net::holidays {
namespace {

constexpr std::string_view kElection = "Anniversario dell'Elezione del Santo Padre";
constexpr std::string_view kElectionName = "Anniversary of the Election of the Pope";
constexpr std::string_view kNameDay = "Onomastico del Santo Padre";
constexpr std::string_view kNameDayName = "Name Day of the Pope";

// John Paul II (16 October 1978 to 2 April 2005), Benedict XVI (19 April 2005 to 28
// February 2013), Francis (13 March 2013 to 21 April 2025), Leo XIV (from 8 May 2025): a
// day counts in the years of the pontificate that reach it.
constexpr HolidayRule kRules[] = {
    {on<January, 1>, "Maria Santissima Madre di Dio", "Solemnity of Mary, Mother of God"},
    {on<January, 6>, "Epifania del Signore", "Epiphany"},
    {on<February, 11>, "Anniversario della istituzione dello Stato della Città del Vaticano",
     "Anniversary of the Foundation of Vatican City"},
    {.date = on<March, 13>,
     .localName = kElection,
     .englishName = kElectionName,
     .years = {2014, 2025}},
    {on<March, 19>, "San Giuseppe", "Saint Joseph's Day"},
    {.date = on<March, 19>,
     .localName = kNameDay,
     .englishName = kNameDayName,
     .years = {2006, 2012}},
    {easter<0>, "Pasqua di Risurrezione", "Easter Sunday"},
    {easter<1>, "Lunedì dell'Angelo", "Easter Monday"},
    {.date = on<April, 19>,
     .localName = kElection,
     .englishName = kElectionName,
     .years = {2006, 2012}},
    {.date = on<April, 23>,
     .localName = kNameDay,
     .englishName = kNameDayName,
     .years = {2013, 2024}},
    {on<May, 1>, "San Giuseppe Artigiano", "Saint Joseph the Worker"},
    {.date = on<May, 8>, .localName = kElection, .englishName = kElectionName, .years = from(2026)},
    {on<June, 29>, "Santi Pietro e Paolo", "Saints Peter and Paul"},
    {on<August, 15>, "Assunzione della Beata Vergine Maria", "Assumption Day"},
    {.date = on<October, 16>,
     .localName = kElection,
     .englishName = kElectionName,
     .years = until(2004)},
    {on<November, 1>, "Tutti i Santi", "All Saints' Day"},
    {.date = on<November, 4>,
     .localName = kNameDay,
     .englishName = kNameDayName,
     .years = until(2004)},
    {on<December, 8>, "Immacolata Concezione", "Immaculate Conception"},
    {on<December, 25>, "Natale del Signore", "Christmas Day"},
    {on<December, 26>, "Santo Stefano", "St. Stephen's Day"},
};

} // namespace

VaticanCityProvider::VaticanCityProvider() : RuleTableProvider(CountryCode::VA, kRules, {}) {}

} // namespace zonara::net::holidays
