// The European rule sets against tests/data/holidays/europe/expected.tsv: fixed and movable
// holidays written down from each country's law or official calendar (sources in its
// header), checked through the exports as the screen saver and other callers see them.

#include "HolidayTestSupport.h"

#include <fstream>
#include <sstream>

using namespace holiday_test;

namespace {

// The European countries that have a rule set.
const char* const kCountries[] = {"AD", "AL", "AT", "AX", "BA", "BE", "BG", "BY", "CH", "CY", "CZ",
                                  "DK", "EE", "ES", "FI", "FO", "FR", "GG", "GI", "GL", "GR", "HR",
                                  "HU", "IE", "IM", "IS", "IT", "JE", "LI", "LT", "LU", "LV", "MC",
                                  "MD", "ME", "MK", "MT", "NL", "NO", "PL", "PT", "RO", "RS", "RU",
                                  "SE", "SI", "SJ", "SK", "SM", "UA", "VA"};

// Those with a county map: country, number of counties, first line.
struct CountyRow {
    const char* country;
    size_t count;
    const char* first;
};
const CountyRow kCountyMaps[] = {
    {"AT", 9, "AT-1,Burgenland"},
    {"CH", 26, "CH-AG,Aargau"},
    {"ES", 19, "ES-AN,Andalusia"},
    {"PT", 20, "PT-01,Aveiro"},
};

struct ExpectedRow {
    std::string text; // the data row, for messages
    std::string country;
    int year, month, day;
    std::string county; // "" = national
    std::string type;   // "-": no public holiday that day
    std::string localName;
};

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1)
        parts.push_back(text.substr(start, end - start));
    parts.push_back(text.substr(start));
    return parts;
}

std::vector<ExpectedRow> expectedRows() {
    std::vector<ExpectedRow> rows;
    std::ifstream in(ZONARA_TEST_DATA_DIR "/holidays/europe/expected.tsv");
    EXPECT_TRUE(in) << "missing tests/data/holidays/europe/expected.tsv";
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        const auto columns = split(line, '\t');
        if (columns.size() != 6) {
            ADD_FAILURE() << "bad row: " << line;
            continue;
        }
        const auto monthDay = split(columns[2], '/');
        for (const auto& year : split(columns[1], ','))
            rows.push_back({line, columns[0], std::stoi(year), std::stoi(monthDay[0]),
                            std::stoi(monthDay[1]), columns[3], columns[4], columns[5]});
    }
    return rows;
}

std::string dateText(int y, int m, int d) {
    char text[40];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d", y, m, d);
    return text;
}

TEST(HolidayCountriesEurope, ExpectedDaysFromTheLaws) {
    const auto rows = expectedRows();
    ASSERT_GT(rows.size(), 100u);
    for (const ExpectedRow& row : rows) {
        SCOPED_TRACE(row.text + " in " + std::to_string(row.year));
        const bool isPublic = row.county.empty()
                                  ? national(row.country, row.year, row.month, row.day)
                                  : byCounty(row.country, row.county, row.year, row.month, row.day);
        if (row.type == "-") {
            EXPECT_FALSE(isPublic) << "a public holiday where the law has none";
            continue;
        }
        EXPECT_EQ(isPublic, row.type.starts_with("Public"));
        // The year list names it on that date, with its type and counties.
        const std::string date = dateText(row.year, row.month, row.day);
        bool listed = false;
        for (const auto& line : lines(byYear(row.country, row.year))) {
            const auto fields = split(line, '^');
            if (fields.size() != 5 || fields[0] != date || fields[3] != row.localName)
                continue;
            listed = true;
            EXPECT_EQ(fields[1], row.type) << line;
            if (row.county.empty()) {
                EXPECT_EQ(fields[4], "") << line;
            } else {
                EXPECT_NE(("|" + fields[4] + "|").find("|" + row.county + "|"), std::string::npos)
                    << line;
            }
        }
        EXPECT_TRUE(listed) << "not in the year list: " << date << " " << row.localName;
    }
}

// Every year of 1990 to 2035 has holidays, in date order, and 2026 has some for every country.
TEST(HolidayCountriesEurope, EveryYearListedInDateOrder) {
    for (const char* country : kCountries) {
        SCOPED_TRACE(country);
        EXPECT_FALSE(byYear(country, 2026).empty());
        for (int year = 1990; year <= 2035; ++year) {
            const auto list = lines(byYear(country, year));
            ASSERT_FALSE(list.empty()) << year;
            for (size_t i = 1; i < list.size(); ++i)
                EXPECT_LE(list[i - 1].substr(0, 10), list[i].substr(0, 10)) << year;
            for (const auto& line : list)
                EXPECT_EQ(line.substr(0, 4), std::to_string(year)) << line;
        }
    }
}

TEST(HolidayCountriesEurope, CountyMaps) {
    for (const CountyRow& row : kCountyMaps) {
        SCOPED_TRACE(row.country);
        const auto counties = lines(take(GetCounties(u16(row.country).c_str())));
        ASSERT_EQ(counties.size(), row.count);
        EXPECT_EQ(counties.front(), row.first);
        // Every county code used by the rule set is one of the map's.
        std::string codes = "|";
        for (const auto& county : counties)
            codes += county.substr(0, county.find(',')) + "|";
        for (int year : {1990, 2012, 2026}) {
            for (const auto& line : lines(byYear(row.country, year))) {
                const auto fields = split(line, '^');
                if (fields.size() != 5 || fields[4].empty())
                    continue;
                for (const auto& code : split(fields[4], '|'))
                    EXPECT_NE(codes.find("|" + code + "|"), std::string::npos) << line;
            }
        }
    }
}

} // namespace
