// ToTitleCase: lower-case, then the first letter of every word in upper case.

#include "UtilTestSupport.h"
#include "zrnet/util/TitleCase.h"

namespace zonara::net::utiltest {
namespace {

// The language argument goes through u16 too, so an empty language reaches the export as an empty
// string, not as null; takeText then frees the returned buffer and converts it back to UTF-8.
std::string titleCase(std::string_view text, std::string_view lang) {
    return takeText(ToTitleCase(u16(text).c_str(), u16(lang).c_str()));
}

TEST(UtilTitleCase, WordsAndLetters) {
    struct Row {
        const char* name;
        const char* text;
        const char* expected;
    };
    // The rows fix the word rule: a slash, hyphen, bracket or blank ends a word while an
    // apostrophe does not, so "o'NEIL'S" gives "O'neil's"; a digit neither starts a word ("3RD"
    // gives "3Rd") nor ends one ("A1B" gives "A1b").
    const Row rows[] = {
        {"weather text", "HEAVY INTENSITY RAIN", "Heavy Intensity Rain"},
        {"lower case", "light rain", "Light Rain"},
        {"accented letters", "\xC3\x89T\xC3\x89 CHAUD", "\xC3\x89t\xC3\xA9 Chaud"},
        {"letter after apostrophe stays lower", "o'NEIL'S PUB", "O'neil's Pub"},
        {"punctuation separates words", "rain/snow-showers (LIGHT)", "Rain/Snow-Showers (Light)"},
        {"digits before a letter do not start the word", "3RD DAY 10KM", "3Rd Day 10Km"},
        {"digits inside a word keep it going", "A1B C", "A1b C"},
        {"combining accent stays inside the word", "E\xCC\x81TE", "E\xCC\x81te"},
        {"letter outside the basic plane", "\xF0\x90\x90\xA8\xF0\x90\x90\x80",
         "\xF0\x90\x90\x80\xF0\x90\x90\xA8"},
        {"digraph takes its title-case form", "\xC7\x84UNGLA", "\xC7\x85ungla"},
        {"blanks kept as they are", "  two  blanks ", "  Two  Blanks "},
        {"empty", "", ""},
    };
    for (const Row& row : rows) {
        // All rows share one EXPECT_EQ, so the trace is what names the failing row in the test
        // output.
        SCOPED_TRACE(row.name);
        EXPECT_EQ(titleCase(row.text, "en-US"), row.expected);
    }
}

TEST(UtilTitleCase, CultureRules) {
    // Turkish maps I to dotless i and i to dotted capital I.
    EXPECT_EQ(toTitleCase("ISTANBUL \xC4\xB0ZM\xC4\xB0R", "tr-TR"), "Istanbul \xC4\xB0zmir");
    EXPECT_EQ(toTitleCase("ISTANBUL \xC4\xB0ZM\xC4\xB0R", "en-US"), "Istanbul Izmir");
    EXPECT_EQ(toTitleCase("isparta", "tr_TR.UTF-8"), "\xC4\xB0sparta");
    // Unknown or missing culture names follow the invariant rules.
    EXPECT_EQ(titleCase("HEAVY RAIN", "xx-NOT-A-CULTURE"), "Heavy Rain");
    // A null culture follows the invariant rules, so "i" capitalises to "I"; null text still
    // returns a non-null empty result, which takeText checks with EXPECT_NE.
    EXPECT_EQ(takeText(ToTitleCase(u16("isparta").c_str(), nullptr)), "Isparta");
    EXPECT_EQ(takeText(ToTitleCase(nullptr, u16("en-US").c_str())), "");
}

} // namespace
} // namespace zonara::net::utiltest
