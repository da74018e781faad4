/*
 * Turns XML files and strings into parsed pugixml trees and back into indented UTF-8 text. Raw
 * bytes go through readFileBytes and decodeXmlBytes, which pick an encoding from the byte-order
 * mark or the declaration. parseDocument then runs character and reference checks on the text,
 * parses it, and checks the resulting tree's structure. RemoveAllNamespaces copies the root into a
 * fresh document under bare names, and serialiseIndented prints it under a size cap. Every failure
 * is an XmlError exception; formatXml turns it into an error string, and isXmlValid and mergeXml
 * turn it into false.
 */
#include "zrnet/util/XmlTools.h"

#include "platform/AtomicFile.h"
#include "platform/Utf16.h"
#include "zrnet/Utf16.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <unordered_set>
#include <vector>

namespace zonara::net {
namespace {

namespace fs = std::filesystem;

// 256 MiB (268435456 bytes); larger files are refused before any buffer is allocated.
constexpr std::uintmax_t kMaxFileBytes = 256u << 20;
// Indentation grows with depth, so a deep document can format far larger than it reads.
constexpr size_t kMaxOutputBase = 64u << 20;
// The output cap is kMaxOutputBase plus this factor times the input size, so a 10 MiB input may
// format to at most 64 + 80 = 144 MiB.
constexpr size_t kMaxOutputGrowth = 8;

// parse_fragment lets pugixml accept text, several roots or no root at top level, so
// checkStructure can enforce the root rules with its own messages. parse_wconv_attribute turns
// tabs and line breaks in attribute values into spaces.
constexpr unsigned kParseFlags = pugi::parse_fragment | pugi::parse_cdata | pugi::parse_comments |
                                 pugi::parse_pi | pugi::parse_declaration | pugi::parse_doctype |
                                 pugi::parse_escapes | pugi::parse_eol |
                                 pugi::parse_wconv_attribute;

// ---- Reading ---------------------------------------------------------------------------

std::string readFileBytes(const fs::path& file) {
    // The error_code overload turns a missing or unreadable file into an XmlError instead of a
    // filesystem_error.
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error)
        throw XmlError("cannot read " + file.string() + ": " + error.message());
    if (size > kMaxFileBytes)
        throw XmlError("the file " + file.string() + " is too large");
    std::ifstream in(file, std::ios::binary);
    // The read must deliver exactly the size reported above; if the file shrank in between, the
    // read fails and throws.
    std::string bytes(static_cast<size_t>(size), '\0');
    if (!in || !in.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        throw XmlError("cannot read " + file.string());
    return bytes;
}

// Goes through unsigned char so bytes of 0x80 and above give 128..255 instead of sign-extended
// values.
uint32_t byteAt(std::string_view bytes, size_t i) {
    return static_cast<unsigned char>(bytes[i]);
}

// Builds each code unit from a byte pair; little-endian 0x41 0x00 gives 0x0041.
std::string fromUtf16Bytes(std::string_view bytes, bool bigEndian) {
    std::u16string text;
    text.reserve(bytes.size() / 2 + 1);
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const uint32_t first = byteAt(bytes, i), second = byteAt(bytes, i + 1);
        text += static_cast<char16_t>(bigEndian ? (first << 8 | second) : (second << 8 | first));
    }
    // A lone trailing byte cannot form a unit and becomes one U+FFFD.
    if (bytes.size() % 2 != 0)
        text += u'\uFFFD';
    return fromUtf16(text);
}

// Assembles each group of four bytes into a code point and lets platform::appendUtf16 encode it as
// UTF-16 before the conversion to UTF-8.
std::string fromUtf32Bytes(std::string_view bytes, bool bigEndian) {
    std::u16string text;
    text.reserve(bytes.size() / 4 + 1);
    for (size_t i = 0; i + 3 < bytes.size(); i += 4) {
        const uint32_t b0 = byteAt(bytes, i), b1 = byteAt(bytes, i + 1), b2 = byteAt(bytes, i + 2),
                       b3 = byteAt(bytes, i + 3);
        platform::appendUtf16(text, bigEndian ? (b0 << 24 | b1 << 16 | b2 << 8 | b3)
                                              : (b3 << 24 | b2 << 16 | b1 << 8 | b0));
    }
    // One to three leftover bytes together yield a single U+FFFD.
    if (bytes.size() % 4 != 0)
        text += u'\uFFFD';
    return fromUtf16(text);
}

// windows-1252 differs from ISO-8859-1 only in 0x80..0x9F.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// In ISO-8859-1 every byte equals its code point. With windows1252, bytes 0x80..0x9F are looked up
// in kCp1252High instead; for example, byte 0x93 reads entry 0x13.
std::string fromSingleByte(std::string_view bytes, bool windows1252) {
    std::u16string text;
    text.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i) {
        const uint32_t byte = byteAt(bytes, i);
        const bool remapped = windows1252 && byte >= 0x80 && byte < 0xA0;
        text += remapped ? kCp1252High[byte - 0x80] : static_cast<char16_t>(byte);
    }
    return fromUtf16(text);
}

// Used on encoding labels so that "ISO-8859-1" and "Latin1" match the lower-case names in
// decodeXmlBytes.
std::string lowerAscii(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// The encoding named by a leading XML declaration, lower-cased; "" when there is none.
std::string declaredEncoding(std::string_view bytes) {
    if (!bytes.starts_with("<?xml"))
        return {};
    const std::string_view declaration = bytes.substr(0, bytes.find("?>"));
    size_t pos = declaration.find("encoding");
    if (pos == std::string_view::npos)
        return {};
    // Either quote style is accepted. For encoding='Windows-1252', pos lands on the first quote
    // and end on the matching one, which gives "windows-1252".
    pos = declaration.find_first_of("\"'", pos);
    if (pos == std::string_view::npos)
        return {};
    const size_t end = declaration.find(declaration[pos], pos + 1);
    if (end == std::string_view::npos)
        return {};
    return lowerAscii(declaration.substr(pos + 1, end - pos - 1));
}

// Any file content as UTF-8; invalid sequences become U+FFFD.
std::string decodeXmlBytes(std::string_view bytes) {
    // A UTF-8 mark is dropped, and the text is round-tripped through UTF-16 just like unmarked
    // UTF-8.
    if (bytes.starts_with("\xEF\xBB\xBF"))
        return fromUtf16(toUtf16(bytes.substr(3)));
    // The four-byte UTF-32 marks must be tested before the UTF-16 ones. FF FE 00 00 also starts
    // with FF FE, and would otherwise be read as UTF-16 with a leading NUL. The explicit length
    // keeps the embedded NULs in the pattern.
    if (bytes.starts_with(std::string_view("\xFF\xFE\0\0", 4)))
        return fromUtf32Bytes(bytes.substr(4), false);
    if (bytes.starts_with(std::string_view("\0\0\xFE\xFF", 4)))
        return fromUtf32Bytes(bytes.substr(4), true);
    if (bytes.starts_with("\xFF\xFE"))
        return fromUtf16Bytes(bytes.substr(2), false);
    if (bytes.starts_with("\xFE\xFF"))
        return fromUtf16Bytes(bytes.substr(2), true);
    // Without a byte-order mark, only the listed single-byte labels change the decoding. Any other
    // label, unknown ones included, is read as UTF-8.
    const std::string encoding = declaredEncoding(bytes);
    // The whole file, declaration included, is converted. The output may still say
    // encoding="iso-8859-1", but parseDocument forces encoding_utf8, so that label is never acted
    // on.
    if (encoding == "iso-8859-1" || encoding == "latin1" || encoding == "iso8859-1")
        return fromSingleByte(bytes, false);
    if (encoding == "windows-1252" || encoding == "cp1252")
        return fromSingleByte(bytes, true);
    return fromUtf16(toUtf16(bytes));
}

// ---- Well-formedness beyond the parser ---------------------------------------------------

// Control characters other than tab, LF and CR, and U+FFFE/U+FFFF, are not XML characters.
void checkCharacters(std::string_view utf8) {
    // A byte test suffices: bytes below 0x20 never occur inside a multi-byte UTF-8 sequence.
    // U+FFFE and U+FFFF are encoded as EF BF BE and EF BF BF.
    for (size_t i = 0; i < utf8.size(); ++i) {
        const uint32_t byte = byteAt(utf8, i);
        const bool control = byte < 0x20 && byte != 0x09 && byte != 0x0A && byte != 0x0D;
        // string_view comparison goes through char_traits<char>, which compares as unsigned char,
        // so the 0xBF bytes order correctly. The size test guarantees that two bytes follow the
        // 0xEF.
        const bool nonCharacter = byte == 0xEF && utf8.substr(i, 3).size() == 3 &&
                                  utf8.substr(i + 1, 2) >= "\xBF\xBE" &&
                                  utf8.substr(i + 1, 2) <= "\xBF\xBF";
        if (control || nonCharacter)
            throw XmlError("invalid character at offset " + std::to_string(i));
    }
}

// Used for numeric references; "&#0;" and "&#xD800;" fall outside every range and are refused.
bool isXmlCharacter(unsigned long cp) {
    return cp == 0x9 || cp == 0xA || cp == 0xD || (cp >= 0x20 && cp <= 0xD7FF) ||
           (cp >= 0xE000 && cp <= 0xFFFD) || (cp >= 0x10000 && cp <= 0x10FFFF);
}

bool isValidReference(std::string_view name) {
    static constexpr std::array<std::string_view, 5> kPredefined = {"amp", "lt", "gt", "quot",
                                                                    "apos"};
    if (std::find(kPredefined.begin(), kPredefined.end(), name) != kPredefined.end())
        return true;
    // name is the text between '&' and ';'.
    if (name.size() < 2 || name[0] != '#')
        return false;
    // Only a lower-case 'x' marks a hexadecimal reference; "#X41" is tried as decimal and fails
    // the digit test.
    const bool hex = name[1] == 'x';
    const std::string_view digits = name.substr(hex ? 2 : 1);
    // Eight digits at most keep stoul within 32 bits, so it cannot throw out_of_range.
    if (digits.empty() || digits.size() > 8)
        return false;
    const auto isDigit = [hex](unsigned char c) {
        return hex ? std::isxdigit(c) : std::isdigit(c);
    };
    if (!std::all_of(digits.begin(), digits.end(), isDigit))
        return false;
    // For "#x1F600", the digits "1F600" give 0x1F600, which lies inside 0x10000..0x10FFFF, so the
    // reference is accepted.
    return isXmlCharacter(std::stoul(std::string(digits), nullptr, hex ? 16 : 10));
}

// The parser keeps unknown references such as "&nbsp;" as literal text; a conforming parser
// rejects them, and rewriting them would turn them into "&amp;nbsp;".
void checkReferences(std::string_view text) {
    // Returns the index just past the terminator, or the end of the text when it is missing, which
    // ends the scan.
    const auto skipTo = [&](size_t from, std::string_view terminator) {
        const size_t end = text.find(terminator, from);
        return end == std::string_view::npos ? text.size() : end + terminator.size();
    };
    size_t i = 0;
    // Attribute values are scanned as ordinary text here, so their references are checked too.
    while ((i = text.find_first_of("<&", i)) != std::string_view::npos) {
        const std::string_view rest = text.substr(i);
        if (rest.starts_with("<!--")) {
            i = skipTo(i + 4, "-->");
        } else if (rest.starts_with("<![CDATA[")) {
            i = skipTo(i + 9, "]]>");
        } else if (rest.starts_with("<?")) {
            i = skipTo(i + 2, "?>");
        } else if (rest.starts_with("<!DOCTYPE")) {
            // An internal subset is skipped to its first ']' and then the next '>'. For <!DOCTYPE
            // a [<!ENTITY e "x">]>, the scan resumes after the final '>'.
            const size_t subset = text.find_first_of("[>", i);
            i = subset != std::string_view::npos && text[subset] == '['
                    ? skipTo(skipTo(subset, "]"), ">")
                    : skipTo(i, ">");
        } else if (rest[0] == '<') {
            ++i;
        } else {
            // The ';' is searched in the whole remaining text. "&amp;" checks "amp" and moves past
            // it, while "&nbsp;" and a bare "& " both throw.
            const size_t end = rest.find(';');
            if (end == std::string_view::npos || !isValidReference(rest.substr(1, end - 1)))
                throw XmlError("invalid entity reference at offset " + std::to_string(i));
            i += end + 1;
        }
    }
}

// Pre-order traversal without recursion. It visits root itself when root is an element, and it
// never leaves root's subtree.
template <class Visit> void forEachElement(pugi::xml_node root, Visit&& visit) {
    pugi::xml_node node = root;
    while (node) {
        if (node.type() == pugi::node_element)
            visit(node);
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        // Climbs until an ancestor has a next sibling; reaching root means the subtree is done.
        while (node != root && !node.next_sibling())
            node = node.parent();
        if (node == root)
            return;
        node = node.next_sibling();
    }
}

// The views point into pugixml's own name storage and are valid only while the element is not
// changed. Full qualified names are compared, so "a:id" and "b:id" pass here; rebuildElementShell
// catches that clash after prefixes are removed.
bool hasDuplicateAttributes(pugi::xml_node element) {
    constexpr size_t kLinearScanLimit = 8;
    std::vector<std::string_view> names;
    for (pugi::xml_attribute attribute : element.attributes())
        names.emplace_back(attribute.name());
    // Up to eight names, at most 28 comparisons, are checked pairwise to avoid building a hash
    // set.
    if (names.size() <= kLinearScanLimit) {
        for (size_t i = 0; i < names.size(); ++i)
            if (std::find(names.begin() + static_cast<std::ptrdiff_t>(i) + 1, names.end(),
                          names[i]) != names.end())
                return true;
        return false;
    }
    std::unordered_set<std::string_view> seen;
    for (std::string_view name : names)
        if (!seen.insert(name).second)
            return true;
    return false;
}

// Only the document's top-level children are inspected for the root rules; the duplicate-attribute
// test then covers every element.
void checkStructure(const pugi::xml_document& document) {
    int elements = 0;
    for (pugi::xml_node child : document.children()) {
        switch (child.type()) {
        case pugi::node_element:
            ++elements;
            break;
        // Whitespace-only text between top-level nodes is not kept as pcdata, because kParseFlags
        // lacks parse_ws_pcdata, so only real text triggers this.
        case pugi::node_pcdata:
        case pugi::node_cdata:
            throw XmlError("text outside the root element");
        case pugi::node_declaration:
            // The declaration must be the very first node; a comment in front of it is rejected.
            if (child != document.first_child())
                throw XmlError("the XML declaration is not at the start");
            break;
        case pugi::node_doctype:
            if (elements > 0)
                throw XmlError("document type declaration after the root element");
            break;
        default:
            break;
        }
    }
    if (elements == 0)
        throw XmlError("no root element");
    if (elements > 1)
        throw XmlError("more than one root element");
    forEachElement(document.document_element(), [](pugi::xml_node element) {
        if (hasDuplicateAttributes(element))
            throw XmlError(std::string("duplicate attribute in element '") + element.name() + "'");
    });
}

// The character and reference checks run on the raw text, before escapes are expanded. The
// structure check needs the parsed tree.
void parseDocument(std::string_view utf8, pugi::xml_document& document) {
    checkCharacters(utf8);
    checkReferences(utf8);
    const pugi::xml_parse_result result =
        document.load_buffer(utf8.data(), utf8.size(), kParseFlags, pugi::encoding_utf8);
    if (!result)
        throw XmlError(std::string(result.description()) + " at offset " +
                       std::to_string(result.offset));
    checkStructure(document);
}

void loadFile(const fs::path& file, pugi::xml_document& document) {
    parseDocument(decodeXmlBytes(readFileBytes(file)), document);
}

// ---- Writing ------------------------------------------------------------------------------

class CappedStringWriter : public pugi::xml_writer {
public:
    // out must outlive the writer. It never grows past limit, so the subtraction in write cannot
    // wrap.
    CappedStringWriter(std::string& out, size_t limit) : m_out(out), m_limit(limit) {}
    void write(const void* data, size_t size) override {
        // The exception leaves node.print partway through, so out holds a truncated text that
        // serialiseIndented never returns.
        if (size > m_limit - m_out.size())
            throw XmlError("the formatted document would be too large");
        m_out.append(static_cast<const char*>(data), size);
    }

private:
    std::string& m_out;
    size_t m_limit;
};

std::string serialiseIndented(const pugi::xml_node& node, size_t inputSize) {
    std::string out;
    // Clamping the input size before multiplying keeps the product, plus the base, below SIZE_MAX.
    const size_t limit =
        kMaxOutputBase + std::min(inputSize, SIZE_MAX / (2 * kMaxOutputGrowth)) * kMaxOutputGrowth;
    CappedStringWriter writer(out, limit);
    // format_no_declaration only stops pugixml from adding a declaration of its own. A declaration
    // node already in the tree, like the one mergeXml adds, is still printed. No byte-order mark
    // is written.
    node.print(writer, "  ", pugi::format_indent | pugi::format_no_declaration,
               pugi::encoding_utf8);
    return out;
}

// ---- Namespace removal ----------------------------------------------------------------------

std::string_view localName(std::string_view qualifiedName) {
    // The text after the last colon; "a:b:c" gives "c" and "x:" gives "", which bareName refuses.
    const size_t colon = qualifiedName.rfind(':');
    return colon == std::string_view::npos ? qualifiedName : qualifiedName.substr(colon + 1);
}

// The part after a prefix is checked only for its first character: the rest were already
// name characters of the prefixed name.
bool startsAsName(std::string_view localPart) {
    if (localPart.empty())
        return false;
    size_t at = 0;
    const char32_t first = platform::decodeUtf8(localPart, at);
    // "p:1a" leaves "1a", which starts with a digit and is refused.
    if (first < 0x80)
        return first != '-' && first != '.' && !std::isdigit(static_cast<int>(first));
    // Name characters that may not start a name: U+00B7, U+0300-U+036F, U+203F-U+2040.
    return first != 0xB7 && !(first >= 0x300 && first <= 0x36F) && first != 0x203F &&
           first != 0x2040;
}

// The bare name of an element or attribute, refused where the bare name would not be a name.
std::string bareName(std::string_view qualifiedName, const char* what) {
    const std::string_view name = localName(qualifiedName);
    if (name.empty())
        throw XmlError(std::string("the ") + what + " name '" + std::string(qualifiedName) +
                       "' has no local part");
    if (!startsAsName(name))
        throw XmlError(std::string("the ") + what + " name '" + std::string(qualifiedName) +
                       "' is no name without its prefix");
    return std::string(name);
}

// Matches the default declaration "xmlns" and prefixed ones such as "xmlns:p", but not a name like
// "xmlnsx".
bool isNamespaceDeclaration(std::string_view name) {
    return name == "xmlns" || name.starts_with("xmlns:");
}

// Creates only the element and its attributes under targetParent; the caller copies children.
pugi::xml_node rebuildElementShell(pugi::xml_node source, pugi::xml_node targetParent) {
    const std::string name = bareName(source.name(), "element");
    pugi::xml_node element = targetParent.append_child(name.c_str());
    std::unordered_set<std::string> names;
    for (pugi::xml_attribute attribute : source.attributes()) {
        if (isNamespaceDeclaration(attribute.name()))
            continue;
        std::string attributeName = bareName(attribute.name(), "attribute");
        // "a:id" and "b:id" both become "id" and are refused here.
        if (!names.insert(attributeName).second)
            throw XmlError("duplicate attribute '" + attributeName + "' in element '" + name +
                           "' once namespaces are removed");
        element.append_attribute(attributeName.c_str()).set_value(attribute.value());
    }
    return element;
}

} // namespace

// target always mirrors source's parent. It moves down with each descent and up with each climb,
// so copies land at the same depth.
pugi::xml_node RemoveAllNamespaces(pugi::xml_node element, pugi::xml_node targetParent) {
    const pugi::xml_node result = rebuildElementShell(element, targetParent);
    // Iterative walk: documents may nest deeper than the stack allows recursion.
    pugi::xml_node source = element.first_child();
    pugi::xml_node target = result; // the rebuilt counterpart of source's parent
    while (source) {
        if (source.type() == pugi::node_element) {
            const pugi::xml_node copy = rebuildElementShell(source, target);
            if (source.first_child()) {
                target = copy;
                source = source.first_child();
                continue;
            }
        } else {
            // Text, CDATA, comments and processing instructions are copied unchanged together with
            // anything below them.
            target.append_copy(source);
        }
        // Runs after a leaf element or a non-element node: climb to the nearest ancestor that
        // still has a sibling.
        while (!source.next_sibling()) {
            source = source.parent();
            // Stops at the starting element so its own siblings are never copied.
            if (source == element)
                return result;
            target = target.parent();
        }
        source = source.next_sibling();
    }
    return result;
}

// parseDocument demands exactly one root; comments or instructions around it are not rebuilt and
// so are dropped.
std::string RemoveAllNamespaces(std::string_view elementXml) {
    pugi::xml_document source;
    parseDocument(elementXml, source);
    pugi::xml_document rebuilt;
    RemoveAllNamespaces(source.document_element(), rebuilt);
    return serialiseIndented(rebuilt, elementXml.size());
}

std::string formatXml(const fs::path& fileName) {
    static constexpr std::string_view kPrefix = "FormatXml error: ";
    std::error_code error;
    // The error_code overload makes a failing status check count as "does not exist", as a
    // directory does, instead of throwing.
    if (fileName.empty() || !fs::is_regular_file(fileName, error))
        return std::string(kPrefix) + "The file " + fileName.string() + " does not exist.";
    try {
        pugi::xml_document document;
        const std::string text = decodeXmlBytes(readFileBytes(fileName));
        parseDocument(text, document);
        pugi::xml_document rebuilt;
        // Only the root element is rebuilt, so a DOCTYPE, comments or instructions outside it
        // disappear from the file.
        RemoveAllNamespaces(document.document_element(), rebuilt);
        platform::writeFileAtomically(fileName, serialiseIndented(rebuilt, text.size()),
                                      platform::AtomicFileOptions().followingSymlinks());
        return {};
    } catch (const std::exception& failure) {
        return std::string(kPrefix) + failure.what();
    }
}

// Takes text that is already UTF-8; no byte-order-mark or declared-encoding decoding is applied.
// Any exception counts as invalid, which keeps the noexcept promise.
bool isXmlValid(std::string_view xml) noexcept {
    try {
        pugi::xml_document document;
        parseDocument(xml, document);
        return true;
    } catch (...) {
        return false;
    }
}

bool mergeXml(const fs::path& file1, const fs::path& file2, const fs::path& file3) noexcept {
    try {
        // Checked before either file is read.
        if (file3.empty())
            return false;
        pugi::xml_document first, second;
        loadFile(file1, first);
        loadFile(file2, second);
        // Only the root element is kept, as when the root alone is loaded.
        pugi::xml_node root = first.document_element();
        // next is taken before removal, because the removed node can no longer give its sibling.
        // This leaves the root as the only top-level node, so the declaration added below is the
        // only one.
        for (pugi::xml_node node = first.first_child(); node;) {
            const pugi::xml_node next = node.next_sibling();
            if (node != root)
                first.remove_child(node);
            node = next;
        }
        // append_copy returns a null node on failure, which is reported as false.
        if (!root.append_copy(second.document_element()))
            return false;
        // The declaration names utf-8, matching the encoding that serialiseIndented writes.
        pugi::xml_node declaration = first.prepend_child(pugi::node_declaration);
        declaration.append_attribute("version").set_value("1.0");
        declaration.append_attribute("encoding").set_value("utf-8");
        size_t sizeHint = 0;
        // The throwing file_size overload is used here; a failure lands in the catch below and
        // returns false.
        for (const fs::path* file : {&file1, &file2})
            sizeHint += static_cast<size_t>(fs::file_size(*file));
        platform::writeFileAtomically(file3, serialiseIndented(first, sizeHint),
                                      platform::AtomicFileOptions().followingSymlinks());
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace zonara::net
