#include "services/ZRNetInterface.h"

#include "platform/ScopedEnv.h"
#include "services/TextTrim.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace zonara {
namespace {

TEST(TextTrim, SpacesAndControlCharactersGoAtBothEndsOnly) {
    struct Row {
        const char* text;
        const char* trimmed;
    };
    const Row rows[] = {
        {"", ""},
        {" \t\r\n\x01\x1f ", ""},
        {"  two  words\t", "two  words"},
        {"\xc2\xa0nbsp\xc2\xa0", "\xc2\xa0nbsp\xc2\xa0"}, // U+00A0 is no control character
        {" Grüße ", "Grüße"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(trimmedText(row.text), row.trimmed);
        EXPECT_EQ(isBlank(row.text), std::string(row.trimmed).empty());
    }
}

// The library answers a text that is not in encrypted form with the text itself, so an
// empty answer for a blank text shows that the wrapper did not call it.
TEST(ZRNetInterface, BlankTextsSkipTheLibrary) {
    for (const char* blank : {"", "   ", "\t\r\n", " \x01 "}) {
        SCOPED_TRACE(testing::PrintToString(blank));
        EXPECT_EQ(NetDecryptString(blank), "");
        EXPECT_EQ(NetEncryptString(blank), "");
        EXPECT_EQ(NetToTitleCase(blank, "en-US"), "");
    }
}

TEST(ZRNetInterface, PlainTextDecryptsToItselfUntrimmedAndIntact) {
    // Non-ASCII and a character outside the BMP cross the UTF-16 boundary both ways.
    for (const char* plain :
         {"hello", "  padded plain text  ", "Grüße aus 東京 \xf0\x9f\x8c\x8d"}) {
        SCOPED_TRACE(plain);
        EXPECT_EQ(NetDecryptString(plain), plain);
    }
}

TEST(ZRNetInterface, EncryptionRoundTripsTheTrimmedText) {
    const std::string stored = NetEncryptString("  weather key \xe2\x82\xac  ");
    EXPECT_NE(stored, "");
    EXPECT_EQ(stored.find("weather"), std::string::npos) << stored;
    EXPECT_EQ(NetEncryptString("  weather key \xe2\x82\xac  "), stored);
    EXPECT_EQ(NetDecryptString(stored), "weather key \xe2\x82\xac");
}

TEST(ZRNetInterface, TitleCaseGetsTheUntrimmedText) {
    EXPECT_EQ(NetToTitleCase("light rain", "en-US"), "Light Rain");
    EXPECT_EQ(NetToTitleCase(" HEAVY INTENSITY RAIN\t", "en-US"), " Heavy Intensity Rain\t");
}

TEST(ZRNetInterface, XmlValidityIsABool) {
    EXPECT_TRUE(NetIsXmlValid("<a/>"));
    EXPECT_TRUE(NetIsXmlValid("<wetter ort=\"M\u00fcnchen\"/>"));
    EXPECT_FALSE(NetIsXmlValid("<a>"));
    EXPECT_FALSE(NetIsXmlValid(""));
}

class XmlFiles : public testing::Test {
protected:
    static void write(const std::filesystem::path& file, const std::string& text) {
        std::ofstream(file, std::ios::binary) << text;
    }
    static std::string read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    test::ScratchDir m_dir;
    // Non-ASCII names show that file names cross the UTF-16 boundary intact.
    std::filesystem::path m_folder = m_dir.path() / "Wetter M\u00fcnchen";
    void SetUp() override { std::filesystem::create_directories(m_folder); }
};

TEST_F(XmlFiles, FormatXmlReportsSuccessAsEmptyTextAndFailureAsText) {
    const auto file = m_folder / "cache\u00e9.xml";
    write(file, "<r xmlns=\"urn:x\"><c>1</c></r>");
    EXPECT_EQ(NetFormatXml(file.string()), "");
    EXPECT_EQ(read(file).find("xmlns"), std::string::npos) << read(file);

    const auto missing = m_folder / "fehlt.xml";
    EXPECT_EQ(NetFormatXml(missing.string()),
              "FormatXml error: The file " + missing.string() + " does not exist.");
}

TEST_F(XmlFiles, MergeXmlAnswersWhetherTheThirdFileWasWritten) {
    const auto first = m_folder / "cc.xml", second = m_folder / "fc.xml",
               merged = m_folder / "wetter.xml";
    write(first, "<weather><cc/></weather>");
    write(second, "<forecast/>");
    ASSERT_TRUE(NetMergeXml(first.string(), second.string(), merged.string()));
    EXPECT_NE(read(merged).find("<forecast"), std::string::npos) << read(merged);

    write(merged, "previous");
    EXPECT_FALSE(NetMergeXml(first.string(), (m_folder / "none.xml").string(), merged.string()));
    EXPECT_EQ(read(merged), "previous");
}

} // namespace
} // namespace zonara
