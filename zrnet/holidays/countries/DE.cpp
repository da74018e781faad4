// Germany: national holidays and those of the Länder.

#include "zrnet/holidays/CountyMaps.h"
#include "zrnet/holidays/countries/RuleSets.h"

namespace zonara::net::holidays {
namespace {

// These are Länder codes in ISO 3166-2 form. A row naming one of these lists is limited to those
// Länder, and a row without a list covers all of Germany.
constexpr std::string_view kEpiphany[] = {"DE-BW", "DE-BY", "DE-ST"};
// Berlin alone, shared by Women's Day from 2019 and by Liberation Day in 2020.
constexpr std::string_view kBe[] = {"DE-BE"};
// Brandenburg and Hesse, the only Länder listed for Easter Sunday and Pentecost Sunday.
constexpr std::string_view kBbHe[] = {"DE-BB", "DE-HE"};
constexpr std::string_view kCorpusChristi[] = {"DE-BW", "DE-BY", "DE-HE",
                                               "DE-NW", "DE-RP", "DE-SL"};
constexpr std::string_view kSl[] = {"DE-SL"};
constexpr std::string_view kTh[] = {"DE-TH"};
constexpr std::string_view kAllSaints[] = {"DE-BW", "DE-BY", "DE-NW", "DE-RP", "DE-SL"};
constexpr std::string_view kSn[] = {"DE-SN"};
// Repentance Day Länder for 1945 to 1980. The 1981 list below differs only by adding DE-BY.
constexpr std::string_view kRepentance1945[] = {"DE-BW", "DE-BE", "DE-HB", "DE-HH", "DE-HE",
                                                "DE-NI", "DE-NW", "DE-RP", "DE-SL", "DE-SH"};
constexpr std::string_view kRepentance1981[] = {"DE-BW", "DE-BY", "DE-BE", "DE-HB",
                                                "DE-HH", "DE-HE", "DE-NI", "DE-NW",
                                                "DE-RP", "DE-SL", "DE-SH"};
constexpr std::string_view kReformation[] = {"DE-BB", "DE-MV", "DE-SN", "DE-ST", "DE-TH"};
// kReformation's five Länder plus DE-HB, DE-HH, DE-NI and DE-SH.
constexpr std::string_view kReformation2018[] = {"DE-BB", "DE-MV", "DE-SN", "DE-ST", "DE-TH",
                                                 "DE-HB", "DE-HH", "DE-NI", "DE-SH"};

// Buß- und Bettag: the Wednesday eleven days before the first Sunday of Advent.
std::optional<HolidayDate> repentanceDay(int year) {
    // Subtracting eleven days (one week and four days) from a Sunday always lands on a Wednesday.
    // For example, Advent Sunday on 1 December 2024 gives 20 November 2024.
    return CatholicProvider::AdventSunday(year) - std::chrono::days{11};
}
// Wraps the function as a DateRule so the five Repentance Day rows below can share one constant.
constexpr DateRule kRepentanceDay{&repentanceDay, false};

// Kept in one place so all five Repentance Day rows carry identical names.
constexpr std::string_view kRepentanceLocal = "Buß- und Bettag";
constexpr std::string_view kRepentanceEnglish = "Repentance and Prayer Day";

// The five Repentance Day rows cover 1934–1938 and then 1945 onward in ranges that meet without
// overlapping, so no year gets two entries. Years 1939 to 1944 have no row and list no such day.
// Reformation Day is likewise split into three rows meeting at 2016, 2017 and 2018: regional
// before, nationwide in 2017 alone, and a wider regional list after.
constexpr HolidayRule kRules[] = {
    {.date = on<January, 1>,
     .localName = "Neujahr",
     .englishName = "New Year's Day",
     .launchYear = 1967},
    {.date = on<January, 6>,
     .localName = "Heilige Drei Könige",
     .englishName = "Epiphany",
     .counties = kEpiphany,
     .launchYear = 1967},
    {.date = on<March, 8>,
     .localName = "Internationaler Frauentag",
     .englishName = "International Women's Day",
     .counties = kBe,
     .launchYear = 2019},
    {easter<-2>, "Karfreitag", "Good Friday"},
    {easter<0>, "Ostersonntag", "Easter Sunday", kBbHe},
    {.date = easter<1>,
     .localName = "Ostermontag",
     .englishName = "Easter Monday",
     .launchYear = 1642},
    {on<May, 1>, "Tag der Arbeit", "Labour Day"},
    {easter<39>, "Christi Himmelfahrt", "Ascension Day"},
    {easter<49>, "Pfingstsonntag", "Pentecost", kBbHe},
    {easter<50>, "Pfingstmontag", "Whit Monday"},
    {easter<60>, "Fronleichnam", "Corpus Christi", kCorpusChristi},
    {on<August, 15>, "Mariä Himmelfahrt", "Assumption Day", kSl},
    {.date = on<September, 20>,
     .localName = "Weltkindertag",
     .englishName = "World Children's Day",
     .counties = kTh,
     .launchYear = 2019},
    {on<October, 3>, "Tag der Deutschen Einheit", "German Unity Day"},
    {on<November, 1>, "Allerheiligen", "All Saints' Day", kAllSaints},
    {on<December, 25>, "Erster Weihnachtstag", "Christmas Day"},
    {on<December, 26>, "Zweiter Weihnachtstag", "St. Stephen's Day"},
    // Computed per year.
    {.date = kRepentanceDay,
     .localName = kRepentanceLocal,
     .englishName = kRepentanceEnglish,
     .years = {1934, 1938}},
    {.date = kRepentanceDay,
     .localName = kRepentanceLocal,
     .englishName = kRepentanceEnglish,
     .counties = kRepentance1945,
     .years = {1945, 1980}},
    {.date = kRepentanceDay,
     .localName = kRepentanceLocal,
     .englishName = kRepentanceEnglish,
     .counties = kRepentance1981,
     .years = {1981, 1989}},
    {.date = kRepentanceDay,
     .localName = kRepentanceLocal,
     .englishName = kRepentanceEnglish,
     .years = {1990, 1994}},
    {.date = kRepentanceDay,
     .localName = kRepentanceLocal,
     .englishName = kRepentanceEnglish,
     .counties = kSn,
     .years = from(1995)},
    {.date = on<May, 8>,
     .localName = "Tag der Befreiung",
     .englishName = "Liberation Day",
     .counties = kBe,
     .years = onlyIn(2020)},
    // 500 years of the Reformation made it national once, in 2017.
    {.date = on<October, 31>,
     .localName = "Reformationstag",
     .englishName = "Reformation Day",
     .years = onlyIn(2017)},
    {.date = on<October, 31>,
     .localName = "Reformationstag",
     .englishName = "Reformation Day",
     .counties = kReformation,
     .years = until(2016)},
    {.date = on<October, 31>,
     .localName = "Reformationstag",
     .englishName = "Reformation Day",
     .counties = kReformation2018,
     .years = from(2018)},
};

} // namespace

// Unlike the Czech provider, this one passes the German county map, since its rows name Länder
// codes.
GermanyProvider::GermanyProvider()
    : RuleTableProvider(CountryCode::DE, kRules, countyMap(CountryCode::DE)) {}

} // namespace zonara::net::holidays
