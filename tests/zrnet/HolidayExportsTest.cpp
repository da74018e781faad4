// The holiday exports as the saver and other callers see them: line formats, country-code
// parsing, failure values and the edge cases of the four rule sets.

#include "HolidayTestSupport.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <sstream>

using namespace holiday_test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Splits one year's export text into lines, so the tests can check membership and order.
std::vector<std::string> yearLines(const std::string& country, int year) {
    return lines(byYear(country, year));
}

// Matches whole lines only, so a line that carries extra county codes does not count.
bool containsLine(const std::vector<std::string>& all, const std::string& line) {
    return std::find(all.begin(), all.end(), line) != all.end();
}

} // namespace

TEST(HolidayExports, CountriesAreTheFullTableInPublishedOrder) {
    // Each line is "code,name". The table must have exactly 249 entries, from Afghanistan to
    // Zimbabwe.
    const auto all = lines(take(GetCountries(nullptr)));
    ASSERT_EQ(all.size(), 249u);
    EXPECT_EQ(all.front(), "AF,Afghanistan");
    EXPECT_EQ(all[1], "AX,Åland Islands");
    EXPECT_EQ(all.back(), "ZW,Zimbabwe");
    // Alphabetical by name as written, oddities included.
    const auto at = [&](const std::string& line) {
        // std::find returns end() for a missing line, so a found line's index is always below
        // size().
        return std::find(all.begin(), all.end(), line) - all.begin();
    };
    // The name order places Côte d'Ivoire directly before Cabo Verde, and the Taiwan name keeps
    // its bracketed suffix.
    EXPECT_EQ(at("CI,Côte d'Ivoire") + 1, at("CV,Cabo Verde"));
    EXPECT_LT(at("TW,Taiwan, Province of China[a]"), static_cast<long>(all.size()));
    // The argument is ignored: null and any text give the same table.
    EXPECT_EQ(take(GetCountries(u"ignored")), take(GetCountries(nullptr)));
}

TEST(HolidayExports, CountiesParseTheCodeExactly) {
    // Counties come as "code,name" lines. Canada has 13, sorted by code, with Québec at index 8.
    const auto canada = lines(take(GetCounties(u"CA")));
    ASSERT_EQ(canada.size(), 13u);
    EXPECT_EQ(canada.front(), "CA-AB,Alberta");
    EXPECT_EQ(canada[8], "CA-QC,Québec");
    EXPECT_EQ(canada.back(), "CA-YT,Yukon");
    // Britain's four come in table order, Northern Ireland first, not sorted by code.
    EXPECT_THAT(lines(take(GetCounties(u"GB"))),
                ElementsAre("GB-NIR,Northern Ireland", "GB-SCT,Scotland", "GB-ENG,England",
                            "GB-WLS,Wales"));
    // "ca" is no code, so Andorra is chosen, which has no counties.
    EXPECT_EQ(take(GetCounties(u"ca")), "");
    // France and the United States have no county map, and a null code yields empty text, not a
    // failure.
    EXPECT_EQ(take(GetCounties(u"FR")), "");
    EXPECT_EQ(take(GetCounties(u"US")), "");
    EXPECT_EQ(take(GetCounties(nullptr)), "");
}

TEST(HolidayExports, EveryCountyMapHasItsSize) {
    // Each row gives a country, its county count and its first line. The first lines show that
    // code prefixes are not always the country code: Australia's use AUS- and Austria's are
    // numbered.
    const struct {
        const char16_t* country;
        size_t counties;
        const char* first;
    } kMaps[] = {
        {u"AT", 9, "AT-1,Burgenland"},        {u"AU", 8, "AUS-ACT,Australian Capital Territory"},
        {u"CA", 13, "CA-AB,Alberta"},         {u"CH", 26, "CH-AG,Aargau"},
        {u"CL", 15, "CL-AI,Región de Aisén"}, {u"DE", 16, "DE-BW,Baden-Württemberg"},
        {u"ES", 19, "ES-AN,Andalusia"},       {u"GB", 4, "GB-NIR,Northern Ireland"},
        {u"MZ", 11, "MZ-CD,Cabo Delgado"},    {u"PT", 20, "PT-01,Aveiro"},
    };
    for (const auto& map : kMaps) {
        const auto counties = lines(take(GetCounties(map.country)));
        SCOPED_TRACE(map.first);
        ASSERT_EQ(counties.size(), map.counties);
        EXPECT_EQ(counties.front(), map.first);
    }
}

TEST(HolidayExports, YearListParsesLenientlyAndValidates) {
    // Year lists parse the code leniently, so "ca" gives Canada's exact text. Unknown, empty and
    // three-letter codes, and the years 0 and 10000, all give empty text.
    const std::string canada = byYear("CA", 2023);
    EXPECT_FALSE(canada.empty());
    EXPECT_EQ(byYear("ca", 2023), canada);
    EXPECT_EQ(byYear("XX", 2023), "");
    EXPECT_EQ(byYear("", 2023), "");
    EXPECT_EQ(byYear("CAN", 2023), "");
    EXPECT_EQ(byYear("CA", 0), "");
    EXPECT_EQ(byYear("CA", 10000), "");
    EXPECT_EQ(take(GetPublicHolidaysByYear(nullptr, 2023)), "");
    // A country without a rule set lists nothing.
    EXPECT_EQ(byYear("AQ", 2023), "");
}

TEST(HolidayExports, HolidayLineFormat) {
    // A line reads date^types^English name^local name^counties, with "|" between county codes. A
    // national holiday leaves the county field empty, so its line ends in "^".
    const auto germany = yearLines("DE", 2023);
    EXPECT_TRUE(
        containsLine(germany, "2023/10/03^Public^German Unity Day^Tag der Deutschen Einheit^"));
    EXPECT_TRUE(containsLine(germany, "2023/11/22^Public^Repentance and Prayer Day^Buß- und "
                                      "Bettag^DE-SN"));
    const auto us = yearLines("US", 2023);
    // The type field shows Optional for Good Friday in Texas.
    EXPECT_TRUE(containsLine(us, "2023/04/07^Optional^Good Friday^Good Friday^US-TX"));
}

TEST(HolidayExports, CanadaDayOnASundayMovesOnlyForAlberta) {
    // 1 July 2018 is a Sunday. Alberta's entry moves to Monday the 2nd, while Ontario and Québec
    // keep the 1st.
    EXPECT_FALSE(byCounty("CA", "CA-AB", 2018, 7, 1));
    EXPECT_TRUE(byCounty("CA", "CA-AB", 2018, 7, 2));
    EXPECT_TRUE(byCounty("CA", "CA-ON", 2018, 7, 1));
    EXPECT_FALSE(byCounty("CA", "CA-ON", 2018, 7, 2));
    EXPECT_TRUE(byCounty("CA", "CA-QC", 2018, 7, 1));
    // Split into county entries, the day is no national holiday that year; in 2019 it is.
    EXPECT_FALSE(national("CA", 2018, 7, 1));
    // 1 July 2019 is a Monday, so the national entry stands.
    EXPECT_TRUE(national("CA", 2019, 7, 1));
}

TEST(HolidayExports, QuebecKeepsItsOwnHolidays) {
    // A holiday listed only for Québec counts there and not in Ontario; a national query, and
    // IsPublicHolidayGet without a county, finds nothing.
    EXPECT_TRUE(byCounty("CA", "CA-QC", 2023, 6, 24));
    EXPECT_FALSE(byCounty("CA", "CA-ON", 2023, 6, 24));
    EXPECT_FALSE(national("CA", 2023, 6, 24)); // a county holiday is not national
    // The first Monday of August is a holiday in six other provinces, not in Québec.
    EXPECT_FALSE(byCounty("CA", "CA-QC", 2023, 8, 7));
    EXPECT_TRUE(byCounty("CA", "CA-ON", 2023, 8, 7));
    EXPECT_THAT(lines(take(IsPublicHolidayGet(u"CA", 2023, 6, 24))), IsEmpty());
}

TEST(HolidayExports, UnknownOrMissingCountyIsNeverAHoliday) {
    // Canada has a county map, so the county must be one of its codes exactly. Empty text, an
    // unknown code, lowercase, a bare "QC" and another country's code are all rejected, even on a
    // national holiday such as 25 December.
    for (const char* county : {"", "CA-XX", "ca-qc", "QC", "US-TX"}) {
        SCOPED_TRACE(county);
        EXPECT_FALSE(byCounty("CA", county, 2023, 6, 24));
        EXPECT_FALSE(byCounty("CA", county, 2023, 12, 25)); // even on a national holiday
    }
    // A null county is treated like an unknown one.
    EXPECT_FALSE(IsPublicHolidayByCounty(u"CA", nullptr, 2023, 12, 25));
}

TEST(HolidayExports, CountryWithoutCountyMapTakesAnyCounty) {
    // With no county map, any county text, empty or null, still sees the national holidays.
    EXPECT_TRUE(byCounty("US", "", 2023, 7, 4));
    EXPECT_TRUE(byCounty("US", "US-ZZ", 2023, 7, 4));
    EXPECT_TRUE(IsPublicHolidayByCounty(u"US", nullptr, 2023, 7, 4));
    // Good Friday is public in Tennessee but only optional in Texas.
    EXPECT_TRUE(byCounty("US", "US-TN", 2023, 4, 7));
    EXPECT_FALSE(byCounty("US", "US-TX", 2023, 4, 7));
    EXPECT_FALSE(byCounty("US", "", 2023, 4, 7));
}

TEST(HolidayExports, BritishColumbiaFamilyDay) {
    // Until 2018 Family Day is the second Monday of February (12 February 2018), while Ontario's
    // is the third (19th). From 2019 British Columbia uses the third Monday too (18 February
    // 2019).
    EXPECT_TRUE(byCounty("CA", "CA-BC", 2018, 2, 12)); // second Monday
    EXPECT_FALSE(byCounty("CA", "CA-BC", 2018, 2, 19));
    EXPECT_TRUE(byCounty("CA", "CA-ON", 2018, 2, 19));
    EXPECT_TRUE(byCounty("CA", "CA-BC", 2019, 2, 18)); // third Monday from 2019
    EXPECT_FALSE(byCounty("CA", "CA-BC", 2019, 2, 11));
    // Listed in 2012 but not yet in force (from 2013).
    EXPECT_TRUE(
        containsLine(yearLines("CA", 2012), "2012/02/13^Public^Family Day^Family Day^CA-BC"));
    // The 2012 entry is listed with a later launch year, so the list shows it but the date query
    // says no; 11 February 2013 is the second Monday and counts.
    EXPECT_FALSE(byCounty("CA", "CA-BC", 2012, 2, 13));
    EXPECT_TRUE(byCounty("CA", "CA-BC", 2013, 2, 11));
}

TEST(HolidayExports, UsNewYearObservedInThePreviousYear) {
    // 1 January 2022 is a Saturday, so New Year's Day is observed on Friday 31 December 2021. It
    // heads 2022's list, not 2021's.
    const auto list2022 = yearLines("US", 2022);
    ASSERT_FALSE(list2022.empty());
    EXPECT_EQ(list2022.front(), "2021/12/31^Public^New Year's Day^New Year's Day^");
    EXPECT_FALSE(
        containsLine(yearLines("US", 2021), "2021/12/31^Public^New Year's Day^New Year's Day^"));
    // The observed day is a holiday although it lies in the year before its list's year.
    EXPECT_TRUE(national("US", 2021, 12, 31));
    EXPECT_TRUE(byCounty("US", "", 2021, 12, 31));
    EXPECT_EQ(take(IsPublicHolidayGet(u"US", 2021, 12, 31)),
              "2021/12/31^Public^New Year's Day^New Year's Day^\r\n");
    EXPECT_FALSE(national("US", 2022, 1, 1));
    // A range over December 2021 also picks up Christmas observed on Friday the 24th (the 25th is
    // a Saturday) and the New Year's entry from 2022's list, in date order.
    EXPECT_THAT(lines(take(GetPublicHolidaysByDateRange(u"US", 2021, 12, 1, 2021, 12, 31))),
                ElementsAre("2021/12/24^Public^Christmas Day^Christmas Day^",
                            "2021/12/31^Public^New Year's Day^New Year's Day^"));
}

TEST(HolidayExports, UsInaugurationAndJuneteenth) {
    // Inauguration Day is listed for four regional codes, in the year it falls: 20 January 2021
    // and 4 March 1933. 2022 has none.
    const std::string kCapital = "^US-DC|US-LA|US-MD|US-VA";
    EXPECT_TRUE(containsLine(yearLines("US", 2021),
                             "2021/01/20^Public^Inauguration Day^Inauguration Day" + kCapital));
    EXPECT_TRUE(containsLine(yearLines("US", 1933),
                             "1933/03/04^Public^Inauguration Day^Inauguration Day" + kCapital));
    EXPECT_EQ(byYear("US", 2022).find("Inauguration"), std::string::npos);
    // Juneteenth is absent in 2020; in 2021 the 19th is a Saturday and Friday the 18th is listed
    // and counts nationally.
    EXPECT_EQ(byYear("US", 2020).find("Juneteenth"), std::string::npos);
    // 19 June 2021 was a Saturday.
    EXPECT_TRUE(containsLine(yearLines("US", 2021), "2021/06/18^Public^Juneteenth^Juneteenth^"));
    EXPECT_TRUE(national("US", 2021, 6, 18));
}

TEST(HolidayExports, UnitedKingdom2022) {
    // New Year's Day 2022 is split by county group into four lines with different dates, Scotland
    // having two of them. Easter Sunday must appear exactly once.
    const auto list = yearLines("GB", 2022);
    ASSERT_GE(list.size(), 5u);
    EXPECT_THAT(std::vector<std::string>(list.begin(), list.begin() + 4),
                ElementsAre("2022/01/01^Public^New Year's Day^New Year's Day^GB-NIR",
                            "2022/01/03^Public^New Year's Day^New Year's Day^GB-ENG|GB-WLS",
                            "2022/01/03^Public^New Year's Day^New Year's Day^GB-SCT",
                            "2022/01/10^Public^New Year's Day^New Year's Day^GB-SCT"));
    EXPECT_EQ(std::count_if(list.begin(), list.end(),
                            [](const std::string& l) { return l.find("Easter Sunday") != l.npos; }),
              1);
    // Typographic apostrophes (U+2019), checked in UTF-16 as the caller receives them.
    char16_t* raw = GetPublicHolidaysByYear(u"GB", 2022);
    ASSERT_NE(raw, nullptr);
    const std::u16string text(raw);
    CoTaskMemFree(raw);
    EXPECT_NE(text.find(u"Queen\u2019s Platinum Jubilee^Queen\u2019s Platinum Jubilee^"),
              std::u16string::npos);
    EXPECT_NE(text.find(u"2022/09/19^Public^Queen\u2019s State Funeral"), std::u16string::npos);
    // No name may use the ASCII apostrophe form.
    EXPECT_EQ(text.find(u"Queen's"), std::u16string::npos);
    // 10 January 2022 is a holiday in Scotland but not in England.
    EXPECT_TRUE(byCounty("GB", "GB-SCT", 2022, 1, 10));
    EXPECT_FALSE(byCounty("GB", "GB-ENG", 2022, 1, 10));
}

TEST(HolidayExports, GermanReformationAndRepentanceDays) {
    // Reformation Day, 31 October: not in Lower Saxony in 2016, national in 2017, regional there
    // from 2018, always in Saxony and never in Bavaria.
    EXPECT_FALSE(byCounty("DE", "DE-NI", 2016, 10, 31));
    EXPECT_TRUE(byCounty("DE", "DE-NI", 2017, 10, 31)); // national that year
    EXPECT_TRUE(national("DE", 2017, 10, 31));
    EXPECT_TRUE(byCounty("DE", "DE-NI", 2018, 10, 31));
    EXPECT_TRUE(byCounty("DE", "DE-SN", 2016, 10, 31));
    EXPECT_FALSE(byCounty("DE", "DE-BY", 2018, 10, 31));
    // 22 November 2023 counts in Saxony only.
    EXPECT_TRUE(byCounty("DE", "DE-SN", 2023, 11, 22));
    EXPECT_FALSE(byCounty("DE", "DE-BY", 2023, 11, 22));
    // Women's Day is listed before it took effect, but counts only from 2019.
    EXPECT_TRUE(containsLine(yearLines("DE", 2018), "2018/03/08^Public^International Women's "
                                                    "Day^Internationaler Frauentag^DE-BE"));
    // Berlin's 2018 entry is listed, but its launch year keeps the date query false until 2019.
    EXPECT_FALSE(byCounty("DE", "DE-BE", 2018, 3, 8));
    EXPECT_TRUE(byCounty("DE", "DE-BE", 2019, 3, 8));
}

TEST(HolidayExports, DateRangeAcrossTheYearEnd) {
    // The expected result is December 2022 and January 2023 taken from Canada's year lists, in
    // list order; the range query with lowercase "ca" must reproduce them exactly, which shows the
    // range export parses leniently.
    std::vector<std::string> expected;
    for (const auto& line : yearLines("CA", 2022))
        if (line.starts_with("2022/12/"))
            expected.push_back(line);
    for (const auto& line : yearLines("CA", 2023))
        if (line.starts_with("2023/01/"))
            expected.push_back(line);
    ASSERT_EQ(expected.size(), 6u);
    EXPECT_EQ(lines(take(GetPublicHolidaysByDateRange(u"ca", 2022, 12, 1, 2023, 1, 31))), expected);
    // A one-day range includes its day.
    EXPECT_EQ(lines(take(GetPublicHolidaysByDateRange(u"CA", 2023, 1, 1, 2023, 1, 1))).size(), 2u);
}

TEST(HolidayExports, DateRangeFailures) {
    // A reversed range, 30 February, month 13 and an unknown code each give empty text.
    EXPECT_EQ(take(GetPublicHolidaysByDateRange(u"CA", 2023, 1, 31, 2022, 12, 1)), "");
    EXPECT_EQ(take(GetPublicHolidaysByDateRange(u"CA", 2023, 2, 30, 2023, 3, 1)), "");
    EXPECT_EQ(take(GetPublicHolidaysByDateRange(u"CA", 2023, 1, 1, 2023, 13, 1)), "");
    EXPECT_EQ(take(GetPublicHolidaysByDateRange(u"XX", 2023, 1, 1, 2023, 12, 31)), "");
}

TEST(HolidayExports, ExactCodeParsingSelectsAndorra) {
    // The exact-parsing exports send "us" to Andorra, whose list has no 4 July entry; "XX" and a
    // null code are no holiday either.
    EXPECT_TRUE(national("US", 2023, 12, 25));
    EXPECT_FALSE(national("us", 2023, 7, 4)); // Andorra's list, without 4 July
    EXPECT_FALSE(national("XX", 2023, 7, 4));
    EXPECT_FALSE(IsPublicHoliday(nullptr, 2023, 7, 4));
    EXPECT_FALSE(byCounty("ca", "CA-QC", 2023, 6, 24));
    // "de" also falls to Andorra, which has no 3 October entry, while "DE" returns German Unity
    // Day.
    EXPECT_EQ(take(IsPublicHolidayGet(u"de", 2023, 10, 3)), "");
    EXPECT_EQ(take(IsPublicHolidayGet(u"DE", 2023, 10, 3)),
              "2023/10/03^Public^German Unity Day^Tag der Deutschen Einheit^\r\n");
}

TEST(HolidayExports, ImpossibleDatesAreFailures) {
    // Each impossible date, or year outside 1 to 9999, must give false, 0 or empty text from every
    // export rather than a thrown error or a rolled-over date.
    const struct {
        int year, month, day;
    } kDates[] = {{2023, 2, 29}, {2023, 2, 30}, {2023, 0, 1},  {2023, 13, 1}, {2023, 1, 0},
                  {2023, 1, 32}, {0, 1, 1},     {10000, 1, 1}, {-1, 1, 1}};
    for (const auto& d : kDates) {
        SCOPED_TRACE(testing::Message() << d.year << "-" << d.month << "-" << d.day);
        EXPECT_FALSE(national("DE", d.year, d.month, d.day));
        EXPECT_FALSE(byCounty("DE", "DE-BY", d.year, d.month, d.day));
        EXPECT_EQ(IsWeekend(u"DE", d.year, d.month, d.day), 0);
        EXPECT_EQ(take(IsPublicHolidayGet(u"DE", d.year, d.month, d.day)), "");
    }
    // 29 February 2020 exists and is a Saturday, so it counts as a weekend day.
    EXPECT_EQ(IsWeekend(u"DE", 2020, 2, 29), 1); // a real leap day, a Saturday
}

TEST(HolidayExports, WeekendDefinitions) {
    // 6 to 8 January 2023: Friday, Saturday, Sunday.
    const struct {
        const char16_t* country;
        bool friday, saturday, sunday;
    } kCountries[] = {
        {u"DE", false, true, true},  {u"AE", true, true, false},  {u"IR", true, false, false},
        {u"NP", false, true, false}, {u"MX", false, false, true}, {u"BN", true, false, true},
        {u"xx", false, true, true}, // Andorra's
    };
    for (const auto& c : kCountries) {
        SCOPED_TRACE(zonara::net::fromUtf16(c.country));
        EXPECT_EQ(IsWeekend(c.country, 2023, 1, 6), c.friday ? 1 : 0);
        EXPECT_EQ(IsWeekend(c.country, 2023, 1, 7), c.saturday ? 1 : 0);
        EXPECT_EQ(IsWeekend(c.country, 2023, 1, 8), c.sunday ? 1 : 0);
        EXPECT_EQ(IsWeekend(c.country, 2023, 1, 9), 0); // Monday
    }
}

// Every supported country answers for 2026 with holidays of that year, at least one of them
// a national public holiday.
TEST(HolidayExports, EverySupportedCountryListsItsHolidays) {
    // 110 codes separated by spaces. For each one the 2026 list must be non-empty, every line must
    // be dated in 2026, and some line must be a national entry whose type begins with Public,
    // which "^Public" together with a final "^" marks.
    const std::string supported =
        "AD AL AR AT AU AX BA BB BE BG BJ BO BR BS BW BY BZ CA CH CL CN CO CR CU CY CZ DE DK "
        "DO EC EE EG ES FI FO FR GA GB GD GG GI GL GM GR GT GY HN HR HT HU ID IE IM IS IT JE "
        "JM JP KR LI LS LT LU LV MA MC MD ME MG MK MN MS MT MX MZ NA NE NG NI NL NO NZ PA PE "
        "PG PL PR PT PY RO RS RU SE SG SI SJ SK SM SR SV TN TR UA US UY VA VE VN ZA ZW";
    std::istringstream codes(supported);
    int countries = 0;
    for (std::string country; codes >> country; ++countries) {
        SCOPED_TRACE(country);
        const auto list = yearLines(country, 2026);
        ASSERT_FALSE(list.empty());
        for (const auto& line : list)
            EXPECT_EQ(line.substr(0, 5), "2026/") << line;
        EXPECT_TRUE(std::any_of(list.begin(), list.end(), [](const std::string& line) {
            return line.find("^Public") != std::string::npos && line.back() == '^';
        }));
    }
    // The count confirms that the string holds all 110 codes and the loop saw every one.
    EXPECT_EQ(countries, 110);
}
