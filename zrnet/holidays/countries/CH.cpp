// Switzerland: the Federal Constitution makes 1 August a holiday everywhere (since 1994); the
// other days are set by the cantons, most of them equated to Sundays by cantonal law.

#include "zrnet/holidays/CountyMaps.h"
#include "zrnet/holidays/countries/EuropeRules.h"
#include "zrnet/holidays/countries/RuleSets.h"

namespace zonara::net::holidays {
namespace {

// The 13 cantons that keep 2 January.
constexpr std::string_view kBerchtold[] = {"CH-AG", "CH-BE", "CH-FR", "CH-GL", "CH-JU",
                                           "CH-LU", "CH-OW", "CH-SH", "CH-SO", "CH-TG",
                                           "CH-VD", "CH-ZG", "CH-ZH"};
constexpr std::string_view kEpiphany[] = {"CH-SZ", "CH-TI", "CH-UR"};
constexpr std::string_view kNe[] = {"CH-NE"};
// Saint Joseph's Day in five cantons, three of which also keep Epiphany.
constexpr std::string_view kJoseph[] = {"CH-NW", "CH-SZ", "CH-TI", "CH-UR", "CH-VS"};
// Every canton but Ticino and Valais.
constexpr std::string_view kGoodFriday[] = {"CH-AG", "CH-AI", "CH-AR", "CH-BL", "CH-BS", "CH-BE",
                                            "CH-FR", "CH-GE", "CH-GL", "CH-GR", "CH-JU", "CH-LU",
                                            "CH-NE", "CH-NW", "CH-OW", "CH-SG", "CH-SH", "CH-SZ",
                                            "CH-SO", "CH-TG", "CH-UR", "CH-VD", "CH-ZG", "CH-ZH"};
// Every canton but Valais.
constexpr std::string_view kNotValais[] = {
    "CH-AG", "CH-AI", "CH-AR", "CH-BL", "CH-BS", "CH-BE", "CH-FR", "CH-GE", "CH-GL",
    "CH-GR", "CH-JU", "CH-LU", "CH-NE", "CH-NW", "CH-OW", "CH-SG", "CH-SH", "CH-SZ",
    "CH-SO", "CH-TG", "CH-TI", "CH-UR", "CH-VD", "CH-ZG", "CH-ZH"};
// Labour Day is cantonal here; the other cantons get no 1 May row.
constexpr std::string_view kLabourDay[] = {"CH-BL", "CH-BS", "CH-JU", "CH-NE",
                                           "CH-SH", "CH-TI", "CH-ZH"};
// Shared by Corpus Christi and Assumption Day.
constexpr std::string_view kCatholic[] = {"CH-AG", "CH-AI", "CH-FR", "CH-JU", "CH-LU",
                                          "CH-NW", "CH-OW", "CH-SO", "CH-SZ", "CH-TI",
                                          "CH-UR", "CH-VS", "CH-ZG"};
constexpr std::string_view kJu[] = {"CH-JU"};
constexpr std::string_view kTi[] = {"CH-TI"};
// Geneva's list serves two rows: the Genevan Fast and 31 December.
constexpr std::string_view kGe[] = {"CH-GE"};
constexpr std::string_view kVd[] = {"CH-VD"};
// All Saints' Day adds GL and SG to the Catholic cantons.
constexpr std::string_view kAllSaints[] = {"CH-AG", "CH-AI", "CH-FR", "CH-GL", "CH-JU",
                                           "CH-LU", "CH-NW", "CH-OW", "CH-SG", "CH-SO",
                                           "CH-SZ", "CH-TI", "CH-UR", "CH-VS", "CH-ZG"};
// Immaculate Conception: kCatholic without JU and SO.
constexpr std::string_view kImmaculate[] = {"CH-AG", "CH-AI", "CH-FR", "CH-LU", "CH-NW", "CH-OW",
                                            "CH-SZ", "CH-TI", "CH-UR", "CH-VS", "CH-ZG"};
// 21 cantons; GE, JU, NE, VD and VS have no St. Stephen's Day.
constexpr std::string_view kStStephen[] = {"CH-AG", "CH-AI", "CH-AR", "CH-BL", "CH-BS", "CH-BE",
                                           "CH-FR", "CH-GL", "CH-GR", "CH-LU", "CH-NW", "CH-OW",
                                           "CH-SG", "CH-SH", "CH-SZ", "CH-SO", "CH-TG", "CH-TI",
                                           "CH-UR", "CH-ZG", "CH-ZH"};

// Jeûne genevois: the Thursday after the first Sunday of September.
std::optional<HolidayDate> genevaFast(int year) {
    // The first Sunday of September plus four days lands on a Thursday: in 2024 the first Sunday
    // is 1 September, so the fast is Thursday 5 September; value() throws std::bad_optional_access
    // if FindDay returns no date.
    return DateSystem::FindDay(year, September, Sunday, First).value() + std::chrono::days{4};
}
// Lundi du Jeûne: the Monday after the third Sunday of September (federal day of thanks).
std::optional<HolidayDate> fastMonday(int year) {
    // The third Sunday plus one day: in 2024 the third Sunday is 15 September, so Vaud's holiday
    // is Monday 16 September.
    return DateSystem::FindDay(year, September, Sunday, Third).value() + std::chrono::days{1};
}
constexpr DateRule kGenevaFast{&genevaFast, false};
constexpr DateRule kFastMonday{&fastMonday, false};

// Rows without a canton list (New Year, Easter Sunday, Ascension, Pentecost, National Day,
// Christmas) carry no canton restriction; Easter offsets count days from Easter Sunday, so
// easter<39> on Easter 31 March 2024 gives Thursday 9 May.
constexpr HolidayRule kRules[] = {
    {on<January, 1>, "Neujahr", "New Year's Day"},
    {on<January, 2>, "Berchtoldstag", "St. Berchtold's Day", kBerchtold},
    {on<January, 6>, "Heilige Drei Könige", "Epiphany", kEpiphany},
    {on<March, 1>, "Jahrestag der Ausrufung der Republik", "Republic Day", kNe},
    {on<March, 19>, "Josefstag", "Saint Joseph's Day", kJoseph},
    {easter<-2>, "Karfreitag", "Good Friday", kGoodFriday},
    {easter<0>, "Ostersonntag", "Easter Sunday"},
    {easter<1>, "Ostermontag", "Easter Monday", kNotValais},
    {on<May, 1>, "Tag der Arbeit", "Labour Day", kLabourDay},
    {easter<39>, "Auffahrt", "Ascension Day"},
    {easter<49>, "Pfingstsonntag", "Pentecost"},
    {easter<50>, "Pfingstmontag", "Whit Monday", kNotValais},
    {easter<60>, "Fronleichnam", "Corpus Christi", kCatholic},
    {on<June, 23>, "Fest der Unabhängigkeit", "Independence Day", kJu},
    {on<June, 29>, "Peter und Paul", "Saints Peter and Paul", kTi},
    // Federal holiday since the popular vote of 1993.
    {.date = on<August, 1>,
     .localName = "Bundesfeier",
     .englishName = "Swiss National Day",
     .launchYear = 1994},
    {on<August, 15>, "Mariä Himmelfahrt", "Assumption Day", kCatholic},
    {kGenevaFast, "Genfer Bettag", "Genevan Fast", kGe},
    {kFastMonday, "Bettagsmontag", "Federal Fast Monday", kVd},
    {on<November, 1>, "Allerheiligen", "All Saints' Day", kAllSaints},
    {on<December, 8>, "Mariä Empfängnis", "Immaculate Conception", kImmaculate},
    {on<December, 25>, "Weihnachten", "Christmas Day"},
    {on<December, 26>, "Stephanstag", "St. Stephen's Day", kStStephen},
    {on<December, 31>, "Wiederherstellung der Republik", "Restoration of the Republic", kGe},
};

} // namespace

// Passes the Swiss county map because most rows are limited to canton codes.
SwitzerlandProvider::SwitzerlandProvider()
    : RuleTableProvider(CountryCode::CH, kRules, countyMap(CountryCode::CH)) {}

} // namespace zonara::net::holidays
