// Every holiday of Canada, the United States, the United Kingdom and Germany, for every
// county, against tests/data/holidays/expected_lists.tsv: lists derived without the engine
// by tests/data/holidays/generate_expected.py (sources named in its header).

#include "HolidayTestSupport.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <tuple>

using namespace holiday_test;

namespace {

// Built by parseRow from one data row. line is rebuilt in the export's exact format so that year
// lists compare as text.
struct ExpectedHoliday {
    std::string line;                  // the export line, county codes in full
    std::string date;                  // "yyyy/MM/dd"
    bool isPublic = false;             // the type includes Public
    int launchYear = 0;                // 0: none
    std::vector<std::string> counties; // empty: national
};

using ListKey = std::pair<std::string, int>; // country, list year

// Empty fields are kept: "d^t^n^l^" splits into five parts with an empty last part, which is how
// national rows keep five fields.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1)
        parts.push_back(text.substr(start, end - start));
    parts.push_back(text.substr(start));
    return parts;
}

ExpectedHoliday parseRow(const std::string& country, const std::string& launch,
                         const std::string& shortLine) {
    // The short line holds county codes without their country prefix; each is widened to
    // country-code form such as "CA-QC".
    const auto fields = split(shortLine, '^');
    EXPECT_EQ(fields.size(), 5u) << shortLine;
    ExpectedHoliday holiday;
    holiday.date = fields[0];
    // Only the first type is checked, which is enough because Public, when present, is always
    // printed first.
    holiday.isPublic = split(fields[1], ',')[0] == "Public";
    // An empty launch column becomes 0, meaning the holiday has always been in force.
    holiday.launchYear = launch.empty() ? 0 : std::stoi(launch);
    if (!fields[4].empty())
        for (const auto& code : split(fields[4], '|'))
            holiday.counties.push_back(country + "-" + code);
    holiday.line = fields[0] + "^" + fields[1] + "^" + fields[2] + "^" + fields[3] + "^";
    for (size_t i = 0; i < holiday.counties.size(); ++i)
        holiday.line += (i ? "|" : "") + holiday.counties[i];
    return holiday;
}

const std::map<ListKey, std::vector<ExpectedHoliday>>& expectedLists() {
    // The static local loads the file once per test process. A missing file records a failure and
    // leaves the map empty; comment and blank rows are skipped, and rows without exactly four
    // columns are reported and skipped.
    static const auto lists = [] {
        std::map<ListKey, std::vector<ExpectedHoliday>> byList;
        std::ifstream in(ZONARA_TEST_DATA_DIR "/holidays/expected_lists.tsv");
        EXPECT_TRUE(in) << "missing tests/data/holidays/expected_lists.tsv";
        for (std::string row; std::getline(in, row);) {
            if (row.empty() || row[0] == '#')
                continue;
            const auto columns = split(row, '\t');
            if (columns.size() != 4) {
                ADD_FAILURE() << "bad row: " << row;
                continue;
            }
            // Columns are country, list year, launch year and short line. Rows keep file order
            // within a list, and the line-for-line comparison depends on that order.
            byList[{columns[0], std::stoi(columns[1])}].push_back(
                parseRow(columns[0], columns[2], columns[3]));
        }
        return byList;
    }();
    return lists;
}

// Zero-padded like the export's date field: 2017, 3, 8 gives "2017/03/08".
std::string dateText(int y, int m, int d) {
    char text[40];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d", y, m, d);
    return text;
}

// Whether the expected lists make the day a public holiday in the county ("" = national
// only). Holidays are found by date in any list year, since a moved holiday can sit in the
// list of the neighbour year.
class ExpectedDays {
public:
    // The pointers point into the static lists from expectedLists(), which outlive every
    // ExpectedDays.
    explicit ExpectedDays(const std::string& country) {
        for (const auto& [key, list] : expectedLists())
            if (key.first == country)
                for (const auto& holiday : list)
                    m_byDate[holiday.date].push_back(&holiday);
    }

    bool holiday(const std::string& date, int year, const std::string& county) const {
        const auto found = m_byDate.find(date);
        if (found == m_byDate.end())
            return false;
        return std::any_of(found->second.begin(), found->second.end(), [&](const auto* h) {
            const bool inCounty =
                h->counties.empty() ||
                std::find(h->counties.begin(), h->counties.end(), county) != h->counties.end();
            // A row counts if it is public, in force in the year (launch year 0 or not after it),
            // and either national or naming the county. County "" therefore matches national rows
            // only.
            return inCounty && h->isPublic && (h->launchYear == 0 || h->launchYear <= year);
        });
    }

private:
    std::map<std::string, std::vector<const ExpectedHoliday*>> m_byDate;
};

// Keeps the code before the comma: "CA-AB,Alberta" gives "CA-AB".
std::vector<std::string> countiesOf(const std::string& country) {
    std::vector<std::string> codes;
    for (const auto& line : lines(take(GetCounties(u16(country).c_str()))))
        codes.push_back(line.substr(0, line.find(',')));
    return codes;
}

// The United States has no county map. States named by the same regional holidays behave
// alike, so one state per distinct set of regional holidays stands for all, plus one state
// that no holiday names.
std::vector<std::string> usStates() {
    // US-CA starts with an empty set, so some state stands for states no row names. If rows do
    // name it, it simply joins their signature.
    std::map<std::string, std::set<std::string>> holidaysOfState{{"US-CA", {}}};
    for (const auto& [key, list] : expectedLists())
        if (key.first == "US")
            for (const auto& holiday : list)
                for (const auto& state : holiday.counties)
                    holidaysOfState[state].insert(holiday.line.substr(11)); // without the date
    std::map<std::set<std::string>, std::string> stateOfSignature;
    for (const auto& [state, signature] : holidaysOfState)
        stateOfSignature.emplace(signature, state);
    std::vector<std::string> states;
    for (const auto& entry : stateOfSignature)
        states.push_back(entry.second);
    return states;
}

bool isLeap(int y) {
    // Gregorian rule: 2024 and 2000 are leap years, and 1900 is not.
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}
int daysIn(int y, int m) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeap(y) ? 29 : kDays[m - 1];
}

// The sweep covers 2017 to 2024 inclusive, eight years of days.
constexpr int kSweepFirstYear = 2017;
constexpr int kSweepLastYear = 2024;

} // namespace

TEST(HolidayRuleSets, DataCoversTheFourCountries) {
    std::set<std::string> countries;
    for (const auto& [key, list] : expectedLists()) {
        countries.insert(key.first);
        EXPECT_FALSE(list.empty()) << key.first << " " << key.second;
    }
    // The data must hold these four countries and no other, and no list may be empty.
    EXPECT_EQ(countries, (std::set<std::string>{"CA", "DE", "GB", "US"}));
}

TEST(HolidayRuleSets, YearListsMatchLineForLine) {
    for (const auto& [key, expected] : expectedLists()) {
        SCOPED_TRACE(key.first + " " + std::to_string(key.second));
        std::vector<std::string> expectedLines;
        for (const auto& holiday : expected)
            expectedLines.push_back(holiday.line);
        // The whole list is compared, so order, count and each field must all match.
        EXPECT_EQ(lines(byYear(key.first, key.second)), expectedLines);
    }
}

TEST(HolidayRuleSets, EveryDayInEveryCounty) {
    for (const std::string country : {"CA", "US", "GB", "DE"}) {
        const ExpectedDays expected(country);
        // The United States is checked through its representative states, plus "" for the national
        // holidays.
        std::vector<std::string> counties = country == "US" ? usStates() : countiesOf(country);
        if (country == "US")
            counties.push_back(""); // no county map: "" asks for the national holidays
        ASSERT_FALSE(counties.empty()) << country;
        int mismatches = 0;
        for (int y = kSweepFirstYear; y <= kSweepLastYear; ++y) {
            for (int m = 1; m <= 12; ++m) {
                for (int d = 1; d <= daysIn(y, m); ++d) {
                    const std::string date = dateText(y, m, d);
                    for (const auto& county : counties) {
                        const bool want = expected.holiday(date, y, county);
                        // Every mismatch is counted, but only the first 20 are reported, so a
                        // broken rule does not flood the output.
                        if (byCounty(country, county, y, m, d) != want && ++mismatches <= 20)
                            ADD_FAILURE() << country << " " << county << " " << date
                                          << ": expected " << (want ? "a" : "no") << " holiday";
                    }
                    // A day off in every county is national, though no single row says so.
                    const bool everyCounty =
                        country != "US" &&
                        std::all_of(counties.begin(), counties.end(), [&](const auto& county) {
                            return expected.holiday(date, y, county);
                        });
                    // The United States is left out of the every-county rule, because its states
                    // are only a sample and could all agree on a day that other states lack.
                    const bool wantNational = expected.holiday(date, y, "") || everyCounty;
                    if (national(country, y, m, d) != wantNational && ++mismatches <= 20)
                        ADD_FAILURE() << country << " national " << date << ": expected "
                                      << (wantNational ? "a" : "no") << " holiday";
                }
            }
        }
        EXPECT_EQ(mismatches, 0) << country;
    }
}
