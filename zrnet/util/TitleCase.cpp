/*
 * Converts UTF-8 text to title case or to lower case without depending on the process locale.
 * CaseTables loads a UTF-8 C-library locale once for the Unicode mappings. lowerIn and titleIn add
 * the Turkish and Azerbaijani dotted and dotless i rules, and mapCodePoints applies a function to
 * each code point. toTitleCase lowers the whole text first, then raises the first letter of each
 * word.
 */
#include "zrnet/util/TitleCase.h"

#include "platform/Utf16.h"

#include <algorithm>
#include <cctype>
#include <locale.h>
#include <wctype.h>

namespace zonara::net {
namespace {

constexpr char32_t kCapitalDottedI = 0x0130;
constexpr char32_t kSmallDotlessI = 0x0131;

// Unicode case tables independent of the process locale; null when the C library has no
// UTF-8 locale, and then only ASCII letters change case.
class CaseTables {
public:
    // A function-local static is built on first use, its initialisation is thread-safe, and every
    // caller shares it.
    static const CaseTables& instance() {
        static const CaseTables tables;
        return tables;
    }
    CaseTables(const CaseTables&) = delete;
    CaseTables& operator=(const CaseTables&) = delete;

    char32_t lower(char32_t c) const {
        return m_locale ? static_cast<char32_t>(towlower_l(static_cast<wint_t>(c), m_locale))
                        : asciiLower(c);
    }
    char32_t title(char32_t c) const {
        if (!m_locale)
            return c < 0x80 ? static_cast<char32_t>(std::toupper(static_cast<int>(c))) : c;
        return static_cast<char32_t>(m_title
                                         ? towctrans_l(static_cast<wint_t>(c), m_title, m_locale)
                                         : towupper_l(static_cast<wint_t>(c), m_locale));
    }
    bool isLetter(char32_t c) const {
        return m_locale ? iswalpha_l(static_cast<wint_t>(c), m_locale) != 0
                        : (c < 0x80 && std::isalpha(static_cast<int>(c)));
    }
    bool isAlphanumeric(char32_t c) const {
        return m_locale ? iswalnum_l(static_cast<wint_t>(c), m_locale) != 0
                        : (c < 0x80 && std::isalnum(static_cast<int>(c)));
    }

private:
    CaseTables() {
        for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"}) {
            // The first locale that loads wins; if none loads, m_locale stays null and only ASCII
            // letters change.
            if ((m_locale = newlocale(LC_CTYPE_MASK, name, locale_t{})))
                break;
        }
        if (m_locale)
            m_title = wctrans_l("totitle", m_locale);
    }
    ~CaseTables() {
        if (m_locale)
            freelocale(m_locale);
    }
    static char32_t asciiLower(char32_t c) {
        return c < 0x80 ? static_cast<char32_t>(std::tolower(static_cast<int>(c))) : c;
    }

    locale_t m_locale{};
    wctrans_t m_title{};
};

bool isTurkic(std::string_view culture) {
    // The language code is the part before "-", "_", "." or "@": "tr_TR.UTF-8" gives "tr". It is
    // compared case-insensitively, so "TR" counts too.
    const std::string_view language = culture.substr(0, culture.find_first_of("-_.@"));
    const auto is = [&](std::string_view code) {
        return language.size() == code.size() &&
               std::equal(language.begin(), language.end(), code.begin(),
                          [](char a, char b) { return std::tolower(a) == b; });
    };
    return is("tr") || is("az");
}

// Combining marks continue a word ("e" + U+0301 is one letter to a reader); the C library
// classifies them as punctuation.
bool isCombiningMark(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) ||
           (c >= 0x1DC0 && c <= 0x1DFF) || (c >= 0x20D0 && c <= 0x20FF) ||
           (c >= 0xFE20 && c <= 0xFE2F);
}

char32_t lowerIn(char32_t c, bool turkic) {
    if (turkic && c == U'I')
        return kSmallDotlessI;
    if (turkic && c == kCapitalDottedI)
        return U'i';
    return CaseTables::instance().lower(c);
}

char32_t titleIn(char32_t c, bool turkic) {
    // Turkic title case turns plain i into İ, so "istanbul" becomes "İstanbul" under "tr".
    if (turkic && c == U'i')
        return kCapitalDottedI;
    return CaseTables::instance().title(c);
}

template <class Map> std::string mapCodePoints(std::string_view utf8, Map&& map) {
    std::string out;
    out.reserve(utf8.size());
    // The loop has no increment of its own, so decodeUtf8 must move i past each code point it
    // reads.
    for (size_t i = 0; i < utf8.size();)
        platform::appendUtf8(out, map(platform::decodeUtf8(utf8, i)));
    return out;
}

} // namespace

std::string toTitleCase(std::string_view utf8, std::string_view culture) {
    const bool turkic = isTurkic(culture);
    const CaseTables& tables = CaseTables::instance();
    // Lowering first means only first letters keep a capital: "hELLO wORLD" becomes "hello world",
    // then "Hello World".
    const std::string lowered = mapCodePoints(utf8, [&](char32_t c) { return lowerIn(c, turkic); });
    bool inWord = false;
    return mapCodePoints(lowered, [&](char32_t c) {
        if (tables.isLetter(c)) {
            // Only a letter that starts a word is titled.
            const char32_t result = inWord ? c : titleIn(c, turkic);
            inWord = true;
            return result;
        }
        // An apostrophe, a digit or a combining mark continues a word but never starts one:
        // "o'neil" gives "O'neil" and "3d" gives "3D".
        inWord = inWord && (c == U'\'' || tables.isAlphanumeric(c) || isCombiningMark(c));
        return c;
    });
}

std::string toLowerInvariant(std::string_view utf8) {
    return mapCodePoints(utf8, [](char32_t c) { return lowerIn(c, false); });
}

} // namespace zonara::net
