// XML exports: FormatXml, IsXmlValid, MergeXml.

#include "UtilTestSupport.h"
#include "zrnet/util/XmlTools.h"

#include <chrono>

namespace zonara::net::utiltest {
namespace {

// An empty result means the file was rewritten in place; any failure comes back as text starting
// with "FormatXml error: ".
std::string formatXmlFile(const fs::path& file) {
    return takeText(FormatXml(u16(file.string()).c_str()));
}

const fs::path kData = fs::path(ZONARA_TEST_DATA_DIR) / "util";

TEST(UtilFormatXml, RewritesNamespacedFileWithBareNames) {
    ScratchDir dir;
    const fs::path file = dir / "weather.xml";
    // The test works on a copy because FormatXml overwrites the file it is given, and the stored
    // input must stay unchanged for the next run.
    fs::copy_file(kData / "namespaced-weather.xml", file);

    EXPECT_EQ(formatXmlFile(file), "");
    // The result is compared byte for byte with a stored expected file that sits next to the
    // input.
    EXPECT_EQ(readWholeFile(file), readWholeFile(kData / "namespaced-weather.formatted.xml"));
}

TEST(UtilFormatXml, RewritesEncodingsAsUtf8WithoutByteOrderMark) {
    struct Row {
        const char* name;
        std::string bytes;
    };
    // The length is given explicitly because of the embedded NUL bytes: 2 mark bytes plus 8 UTF-16
    // units of 2 bytes each make 18.
    const std::string utf16le("\xFF\xFE<\0a\0>\0\xE9\0<\0/\0a\0>\0", 18);
    const std::string utf16be("\xFE\xFF\0<\0a\0>\0\xE9\0<\0/\0a\0>", 18);
    const Row rows[] = {
        {"utf-8 with byte-order mark", "\xEF\xBB\xBF<a>\xC3\xA9</a>"},
        {"utf-8 without mark", "<a>\xC3\xA9</a>"},
        {"utf-16 little-endian", utf16le},
        {"utf-16 big-endian", utf16be},
        {"declared iso-8859-1", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>\xE9</a>"},
    };
    ScratchDir dir;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const fs::path file = dir / "doc.xml";
        writeWholeFile(file, row.bytes);
        EXPECT_EQ(formatXmlFile(file), "");
        // Every encoding in the rows must come out as the same UTF-8 bytes, with no byte-order
        // mark and a trailing newline.
        EXPECT_EQ(readWholeFile(file), "<a>\xC3\xA9</a>\n");
    }
}

TEST(UtilFormatXml, MissingFileGivesExactTextAndCreatesNothing) {
    ScratchDir dir;
    const fs::path file = dir / "absent.xml";
    EXPECT_EQ(formatXmlFile(file),
              "FormatXml error: The file " + file.string() + " does not exist.");
    // The failure path must not create the missing file.
    EXPECT_FALSE(fs::exists(file));
    // A directory counts as a missing file and gets the same message with its path.
    EXPECT_EQ(formatXmlFile(dir.path()),
              "FormatXml error: The file " + dir.path().string() + " does not exist.");
    // A null path reads as an empty one, which leaves two blanks in the message.
    EXPECT_EQ(takeText(FormatXml(nullptr)), "FormatXml error: The file  does not exist.");
}

TEST(UtilFormatXml, FailureLeavesFileUntouched) {
    struct Row {
        const char* name;
        std::string content;
    };
    // Each row must fail with the bytes on disk unchanged. The first rows are well-formed XML that
    // only breaks once prefixes go: the two attributes would both be "id", or a local part alone
    // is not a valid name.
    const Row rows[] = {
        {"attributes sharing a local name once namespaces go",
         "<a xmlns:p=\"urn:p\" p:id=\"1\" id=\"2\"/>"},
        {"element name without local part", "<p:/>"},
        // The local parts alone are no names: stripping the prefix would make the file unreadable.
        {"attribute whose local part starts with a digit", "<w:a xmlns:w=\"urn:w\" w:0er=\"1\"/>"},
        {"element whose local part starts with a hyphen", "<w:-a xmlns:w=\"urn:w\"/>"},
        {"attribute whose local part starts with a combining mark",
         "<a xmlns:w=\"urn:w\" w:\u0301b=\"1\"/>"},
        {"unclosed element", "<a><b></a>"},
        {"empty file", ""},
        {"binary junk", std::string("\x00\x13\xFF\xD8<\x01\x02garbage\xFE", 13)},
        {"undeclared entity", "<a>&nbsp;</a>"},
        {"two root elements", "<a/><b/>"},
    };
    ScratchDir dir;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const fs::path file = dir / "bad.xml";
        writeWholeFile(file, row.content);
        EXPECT_TRUE(formatXmlFile(file).starts_with("FormatXml error: "));
        EXPECT_EQ(readWholeFile(file), row.content);
        // Exactly one entry, the bad file itself, may remain in the folder, so a failed rewrite
        // must also remove any temporary file it made.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1)
            << "a temporary file was left behind";
    }
}

TEST(UtilFormatXml, WritesThroughSymbolicLinkAndKeepsPermissions) {
    ScratchDir dir;
    const fs::path target = dir / "real.xml";
    const fs::path link = dir / "link.xml";
    writeWholeFile(target, "<a><b/></a>");
    // Owner read and write only differs from the usual default mode, so the check further down can
    // tell whether the rewrite kept the target's mode.
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink(target, link);

    EXPECT_EQ(formatXmlFile(link), "");
    // The link must still be a link afterwards, with the new text in its target, so the rewrite
    // goes to the resolved file instead of replacing the link.
    EXPECT_TRUE(fs::is_symlink(link));
    // The output uses two-space indentation and writes an empty element with a blank before "/>".
    EXPECT_EQ(readWholeFile(target), "<a>\n  <b />\n</a>\n");
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

// About 10 MB: a wide document formats in reasonable time; a deep one whose indentation would
// grow quadratically fails cleanly.
TEST(UtilFormatXml, LargeDocuments) {
    ScratchDir dir;
    const fs::path wide = dir / "wide.xml";
    std::string content = "<root xmlns=\"urn:x\">";
    // Items are appended until the string passes 10,000,000 bytes, so the document holds roughly
    // 10 MB divided by one item's length in elements.
    while (content.size() < 10'000'000)
        content += "<item id=\"12345\">forecast text</item>";
    content += "</root>";
    writeWholeFile(wide, content);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(formatXmlFile(wide), "");
    // steady_clock is used so that a change of the wall clock during the run cannot distort the
    // measured time.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(120));
    const std::string formatted = readWholeFile(wide);
    // The default namespace declaration is dropped from the root along with the prefixes.
    EXPECT_TRUE(formatted.starts_with("<root>\n  <item id=\"12345\">forecast text</item>\n"));

    const fs::path deep = dir / "deep.xml";
    std::string nested;
    // Indenting a million levels by two blanks each, on both the opening and the closing line,
    // would need about 2 × 10^12 blanks, so the formatter has to fail here instead.
    for (int i = 0; i < 1'000'000; ++i)
        nested += "<d>";
    for (int i = 0; i < 1'000'000; ++i)
        nested += "</d>";
    writeWholeFile(deep, nested);
    EXPECT_TRUE(formatXmlFile(deep).starts_with("FormatXml error: "));
    // An unchanged size confirms the failed run did not rewrite the file.
    EXPECT_EQ(fs::file_size(deep), nested.size());
}

TEST(UtilIsXmlValid, AcceptsWellFormedDocumentsOnly) {
    struct Row {
        const char* name;
        std::string xml;
        bool valid;
    };
    // Only well-formedness is judged: a doctype with no declarations passes, while a character
    // reference to a control character fails just like the raw character.
    const Row rows[] = {
        {"empty", "", false},
        {"empty element", "<a/>", true},
        {"declaration, comment and doctype", "<?xml version=\"1.0\"?><!DOCTYPE a><!--c--><a/>",
         true},
        {"predefined and character references", "<a t=\"&quot;\">&amp;&lt;&#65;&#x42;</a>", true},
        {"namespaces", "<p:a xmlns:p=\"urn:p\"><p:b/></p:a>", true},
        {"unclosed root", "<a><b/>", false},
        {"mismatched end tag", "<a></b>", false},
        {"two roots", "<a/><b/>", false},
        {"text before root", "text<a/>", false},
        {"text after root", "<a/>text", false},
        {"duplicate attribute", "<a x=\"1\" x=\"2\"/>", false},
        {"undeclared entity", "<a>&nbsp;</a>", false},
        {"bare ampersand", "<a>fish & chips</a>", false},
        {"reference to a control character", "<a>&#1;</a>", false},
        {"control character", "<a>\x01</a>", false},
        {"declaration after root", "<a/><?xml version=\"1.0\"?>", false},
        {"binary junk", "\x89PNG\r\n\x1A\n\xFF\xFE<<>>", false},
        {"not XML", "{\"json\": true}", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The export returns an int, 1 for valid and 0 for invalid.
        EXPECT_EQ(IsXmlValid(u16(row.xml).c_str()), row.valid ? 1 : 0);
    }
    EXPECT_EQ(IsXmlValid(nullptr), 0);
}

class UtilMergeXml : public ::testing::Test {
protected:
    // Only a return value of exactly 1 counts as success.
    bool merge() {
        return MergeXml(u16(first.string()).c_str(), u16(second.string()).c_str(),
                        u16(target.string()).c_str()) == 1;
    }
    ScratchDir dir;
    // Members are initialised in declaration order, so dir exists before the three paths are built
    // from it.
    fs::path first = dir / "cc.xml", second = dir / "fc.xml", target = dir / "merged.xml";
};

TEST_F(UtilMergeXml, AppendsSecondRootToFirstRoot) {
    writeWholeFile(first,
                   "<?xml version=\"1.0\"?>\n<!-- current -->\n<weather><cc t=\"5\"/></weather>");
    writeWholeFile(second, "<forecast><day d=\"0\">Rain</day></forecast>");
    // The target is pre-filled to show that the merge replaces its content rather than appending
    // to it.
    writeWholeFile(target, "old content");

    ASSERT_TRUE(merge());
    // The comment in the first file is dropped, the declaration is rewritten with utf-8 as its
    // encoding, and the second root becomes the last child of the first root.
    EXPECT_EQ(readWholeFile(target), "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                     "<weather>\n"
                                     "  <cc t=\"5\" />\n"
                                     "  <forecast>\n"
                                     "    <day d=\"0\">Rain</day>\n"
                                     "  </forecast>\n"
                                     "</weather>\n");
}

TEST_F(UtilMergeXml, FailureLeavesTargetUntouched) {
    struct Row {
        const char* name;
        std::optional<std::string> first, second;
    };
    const Row rows[] = {
        {"second file missing", "<a/>", std::nullopt},
        {"first file missing", std::nullopt, "<b/>"},
        {"first file malformed", "<a>", "<b/>"},
        {"second file binary junk", "<a/>", std::string("\x00\xFF\x10junk", 7)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Removing a file that is not there is not an error for fs::remove, so each row starts
        // with only its own inputs present.
        fs::remove(first);
        fs::remove(second);
        if (row.first)
            writeWholeFile(first, *row.first);
        if (row.second)
            writeWholeFile(second, *row.second);
        writeWholeFile(target, "keep me");
        EXPECT_FALSE(merge());
        EXPECT_EQ(readWholeFile(target), "keep me");
    }
}

TEST_F(UtilMergeXml, TargetMayBeFirstFile) {
    writeWholeFile(first, "<a/>");
    writeWholeFile(second, "<b/>");
    // merge reads the member when it is called, so the first input is also the target, and the
    // export must read both inputs before it writes.
    target = first;
    ASSERT_TRUE(merge());
    EXPECT_EQ(readWholeFile(first),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<a>\n  <b />\n</a>\n");
}

TEST(UtilRemoveAllNamespaces, KeepsNonElementChildrenAndDropsOuterNodes) {
    // The processing instruction before the root and the comment after it are dropped, while the
    // comment and instruction inside stay as children; the attribute x:a becomes a.
    EXPECT_EQ(RemoveAllNamespaces("<?pi outside?><x:r xmlns:x=\"urn:x\" x:a=\"1\"><!--c-->"
                                  "<?pi in?><x:e>t</x:e></x:r><!--after-->"),
              "<r a=\"1\">\n  <!--c-->\n  <?pi in?>\n  <e>t</e>\n</r>\n");
    // Both attributes become "x" once their prefixes go, so the call throws XmlError instead of
    // producing a duplicate attribute.
    EXPECT_THROW(RemoveAllNamespaces("<r a:x=\"1\" b:x=\"2\"/>"), XmlError);
}

} // namespace
} // namespace zonara::net::utiltest
