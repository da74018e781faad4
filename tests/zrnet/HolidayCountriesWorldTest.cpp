// Rule sets of the Americas, Africa, Asia and Oceania against days written down by hand
// from each country's law and published calendar (the .tsv files of tests/data/holidays/
// world/, sources in each file's header), through the exported functions. Every country
// with rows in those files is also checked for sorted, non-empty lists.

#include "HolidayTestSupport.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

using namespace holiday_test;

namespace {

struct ExpectedDay {
    std::string country;
    std::string county; // "": national
    int year, month, day;
    bool holiday;
    std::string note;
};

std::vector<std::filesystem::path> expectedDayFiles() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry :
         std::filesystem::directory_iterator(ZONARA_TEST_DATA_DIR "/holidays/world"))
        if (entry.path().extension() == ".tsv")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    EXPECT_FALSE(files.empty()) << "no .tsv files in tests/data/holidays/world";
    return files;
}

void readExpectedDays(const std::filesystem::path& file, std::vector<ExpectedDay>& days) {
    std::ifstream in(file);
    EXPECT_TRUE(in) << "cannot read " << file;
    for (std::string row; std::getline(in, row);) {
        if (row.empty() || row[0] == '#')
            continue;
        std::vector<std::string> columns;
        size_t start = 0;
        for (size_t end; (end = row.find('\t', start)) != std::string::npos; start = end + 1)
            columns.push_back(row.substr(start, end - start));
        columns.push_back(row.substr(start));
        if (columns.size() != 5 || columns[2].size() != 10) {
            ADD_FAILURE() << "bad row: " << row;
            continue;
        }
        days.push_back({columns[0], columns[1] == "-" ? "" : columns[1],
                        std::stoi(columns[2].substr(0, 4)), std::stoi(columns[2].substr(5, 2)),
                        std::stoi(columns[2].substr(8, 2)), columns[3] == "1", columns[4]});
    }
}

std::vector<ExpectedDay> expectedDays() {
    std::vector<ExpectedDay> days;
    for (const auto& file : expectedDayFiles())
        readExpectedDays(file, days);
    return days;
}

std::set<std::string> countriesWithExpectedDays() {
    std::set<std::string> countries;
    for (const auto& day : expectedDays())
        countries.insert(day.country);
    return countries;
}

// Each country's rows, checked as national days or in their county.
TEST(HolidayCountriesWorld, DaysMatchTheLaw) {
    const auto days = expectedDays();
    std::map<std::string, int> rowsPerCountry;
    for (const auto& day : days) {
        SCOPED_TRACE(day.country + " " + day.county + " " + std::to_string(day.year) + "-" +
                     std::to_string(day.month) + "-" + std::to_string(day.day) + " " + day.note);
        ++rowsPerCountry[day.country];
        if (day.county.empty())
            EXPECT_EQ(national(day.country, day.year, day.month, day.day), day.holiday);
        else
            EXPECT_EQ(byCounty(day.country, day.county, day.year, day.month, day.day), day.holiday);
    }
    for (const auto& [country, rows] : rowsPerCountry)
        EXPECT_GE(rows, 20) << country << " has too few expected days";
}

TEST(HolidayCountriesWorld, EveryCountryHasHolidaysIn2026) {
    for (const auto& country : countriesWithExpectedDays()) {
        SCOPED_TRACE(country);
        const auto list = lines(byYear(country, 2026));
        EXPECT_GE(list.size(), 5u);
        for (const auto& line : list)
            EXPECT_EQ(line.substr(0, 5), "2026/") << line;
    }
}

// Lists are sorted by date for every year the rule sets cover.
TEST(HolidayCountriesWorld, ListsAreSortedFrom1990To2035) {
    for (const auto& country : countriesWithExpectedDays()) {
        for (int year = 1990; year <= 2035; ++year) {
            const auto list = lines(byYear(country, year));
            EXPECT_FALSE(list.empty()) << country << " " << year;
            for (size_t i = 1; i < list.size(); ++i)
                EXPECT_LE(list[i - 1].substr(0, 10), list[i].substr(0, 10))
                    << country << " " << year;
        }
    }
}

TEST(HolidayCountriesWorld, CountyMaps) {
    struct Row {
        const char* country;
        size_t count;
        const char* first;
    };
    const Row rows[] = {
        {"AU", 8, "AUS-ACT,Australian Capital Territory"},
        {"CL", 15, "CL-AI,Región de Aisén"},
        {"MZ", 11, "MZ-CD,Cabo Delgado"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.country);
        const auto counties = lines(take(GetCounties(u16(row.country).c_str())));
        ASSERT_EQ(counties.size(), row.count);
        EXPECT_EQ(counties.front(), row.first);
    }
    EXPECT_EQ(take(GetCounties(u16("JP").c_str())), "");
}

// A county holiday of Chile does not make the day national, and a county outside the map
// answers false.
TEST(HolidayCountriesWorld, CountyHolidaysStayInTheirCounty) {
    EXPECT_FALSE(national("CL", 2024, 6, 7));
    EXPECT_TRUE(byCounty("CL", "CL-AP", 2024, 6, 7));
    EXPECT_FALSE(byCounty("AU", "AUS-XX", 2024, 12, 25));
    EXPECT_TRUE(byCounty("AU", "AUS-TAS", 2024, 12, 25));
}

// Japan's names in Japanese, with the substitute holiday named as such.
TEST(HolidayCountriesWorld, JapanSubstituteHolidayLine) {
    EXPECT_EQ(take(IsPublicHolidayGet(u16("JP").c_str(), 2024, 2, 12)),
              "2024/02/12^Public^Substitute Holiday^振替休日^\r\n");
}

} // namespace
