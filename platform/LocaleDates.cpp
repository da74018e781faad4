/*
 * Supplies month and weekday names and locale-shaped date texts for the LC_TIME locale. C, POSIX
 * and en_US get built-in English tables, and every other locale gets ICU. The constructor fills
 * the name arrays from ICU's date symbols and turns ICU's best long-date pattern into the
 * program's own notation. It also tells a 12- from a 24-hour clock and builds one SimpleDateFormat
 * per skeleton. Current keeps one instance per locale name behind a mutex. The free functions read
 * the user's locale from the environment and turn it into a pair of language codes.
 */
#include "platform/LocaleDates.h"

#include <clocale>
#include <cstdlib>
#include <map>
#include <mutex>
#include <unicode/dtfmtsym.h>
#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

namespace zonara {

namespace {

constexpr std::array<const char*, 12> kMonths = {"January",   "February", "March",    "April",
                                                 "May",       "June",     "July",     "August",
                                                 "September", "October",  "November", "December"};
constexpr std::array<const char*, 12> kMonthAbbreviations = {
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::array<const char*, 7> kWeekdays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};

// The enum values index both kSkeletons and the formatter array, so the two lists must stay in the
// same order.
enum TFormatKind { kMediumDate, kTitleWithDay, kTitle, kMonthDay, kFormatCount };
constexpr std::array<const char*, kFormatCount> kSkeletons = {"yMMMEd", "yMMMMd", "yMMMM", "MMMdd"};

// No name, C, POSIX, C.<codeset> and every en_US variant get the built-in English texts.
bool IsReferenceLocale(std::string_view name) {
    return name.empty() || name == "C" || name == "POSIX" || name.starts_with("C.") ||
           name.starts_with("en_US");
}

std::string Utf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

// "de_DE.UTF-8@euro" as ICU names it: "de_DE", always on the Gregorian calendar.
icu::Locale IcuLocaleOf(std::string_view posixName) {
    // find_first_of gives npos when there is no codeset or modifier, and substr then keeps the
    // whole name.
    const std::string base(posixName.substr(0, posixName.find_first_of(".@")));
    return icu::Locale((base + "@calendar=gregorian").c_str());
}

// Copies names[first] through names[first+N-1]; slots beyond ICU's count stay empty, so a short
// table is never read past its end.
template <size_t N>
std::array<std::string, N> NamesOf(const icu::UnicodeString* names, int32_t count, int32_t first) {
    std::array<std::string, N> out;
    for (size_t i = 0; i < N; ++i)
        if (first + int32_t(i) < count)
            out[i] = Utf8(names[first + int32_t(i)]);
    return out;
}

// First UTF-8 code point: skips the continuation bytes (10xxxxxx) after the lead byte, so a
// multi-byte letter stays whole; empty text gives empty.
std::string FirstCharacter(const std::string& text) {
    size_t n = text.empty() ? 0 : 1;
    while (n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
        ++n;
    return text.substr(0, n);
}

bool IsIcuPatternLetter(char ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
}

} // namespace

struct TLocaleDates::TFormats {
    std::array<std::unique_ptr<icu::SimpleDateFormat>, kFormatCount> formats;
};

// Turns an ICU date pattern into the program's notation, keeping weekdays, months, days with the
// ordinal suffix and years, and dropping any other field with its run of letters. Example: "EEEE,
// d. MMMM" gives "dddd, dnn MMMM", the period after d taken up by the suffix.
std::string LibraryPatternOfIcuPattern(std::string_view p) {
    std::string out;
    for (size_t i = 0; i < p.size();) {
        const char ch = p[i];
        if (ch == '\'') {
            // A doubled quote is ICU's literal apostrophe, written here as an escaped one.
            if (i + 1 < p.size() && p[i + 1] == '\'') {
                out += "\\'";
                i += 2;
                continue;
            }
            const size_t close = p.find('\'', i + 1);
            // A quote that is never closed makes the rest of the pattern literal text.
            const size_t end = close == std::string_view::npos ? p.size() : close;
            std::string literal;
            for (const char c : p.substr(i + 1, end - i - 1))
                literal += c == '"' || c == '\\' ? std::string("\\") + c : std::string(1, c);
            out += "'" + literal + "'";
            i = end == p.size() ? end : end + 1;
            continue;
        }
        if (!IsIcuPatternLetter(ch)) {
            // These characters get a backslash so the notation reads them as text.
            if (std::string_view(":/%\\\"").find(ch) != std::string_view::npos)
                out += '\\';
            out += ch;
            ++i;
            continue;
        }
        // n is the length of the run of one letter, which chooses the width.
        size_t n = 1;
        while (i + n < p.size() && p[i + n] == ch)
            ++n;
        switch (ch) {
        case 'E':
        case 'c':
            out += n >= 4 ? "dddd" : "ddd";
            break;
        case 'M':
        case 'L':
            out += n >= 4 ? "MMMM" : n == 3 ? "MMM" : n == 2 ? "MM" : "M";
            break;
        case 'd':
            out += n >= 2 ? "ddnn" : "dnn";
            // The ordinal suffix stands for the locale's own period after the day.
            if (i + n < p.size() && p[i + n] == '.')
                ++n;
            break;
        case 'y':
            out += n == 2 ? "yy" : "yyyy";
            break;
        default:
            break; // eras and other fields the long date never needs
        }
        i += n;
    }
    return out;
}

TLocaleDates::TLocaleDates(std::string_view localeName)
    : m_language(LanguageOfLocale(localeName)), m_reference(IsReferenceLocale(localeName)),
      m_formats(std::make_unique<TFormats>()) {
    // Reference locales get English tables and a weekday, month, day long date, with the language
    // cleared to the empty English reference code.
    if (m_reference) {
        m_language.clear();
        m_longDatePattern = "dddd MMMM dnn";
        for (size_t i = 0; i < 12; ++i)
            m_months[i] = kMonths[i];
        for (size_t i = 0; i < 7; ++i) {
            m_weekdayNames[i] = kWeekdays[i];
            // std::string(const char*, n) keeps the first n characters: "Sun", "Su", "S".
            m_weekdayAbbreviations[i] = std::string(kWeekdays[i], 3);
            m_weekdayTags[i] = std::string(kWeekdays[i], 2);
            m_weekdayInitials[i] = std::string(kWeekdays[i], 1);
        }
        return;
    }
    const icu::Locale locale = IcuLocaleOf(localeName);
    UErrorCode status = U_ZERO_ERROR;
    const icu::DateFormatSymbols symbols(locale, status);
    // Symbols that fail to load leave the name arrays as they were.
    if (U_SUCCESS(status)) {
        using S = icu::DateFormatSymbols;
        // The count comes back through the call, so each call stands on its own.
        int32_t count = 0;
        const icu::UnicodeString* names = symbols.getMonths(count, S::STANDALONE, S::WIDE);
        m_months = NamesOf<12>(names, count, 0);
        // ICU counts weekdays from 1 = Sunday.
        names = symbols.getWeekdays(count, S::STANDALONE, S::WIDE);
        m_weekdayNames = NamesOf<7>(names, count, 1);
        names = symbols.getWeekdays(count, S::FORMAT, S::ABBREVIATED);
        m_weekdayAbbreviations = NamesOf<7>(names, count, 1);
        names = symbols.getWeekdays(count, S::STANDALONE, S::SHORT);
        m_weekdayTags = NamesOf<7>(names, count, 1);
        names = symbols.getWeekdays(count, S::STANDALONE, S::NARROW);
        m_weekdayInitials = NamesOf<7>(names, count, 1);
    }
    status = U_ZERO_ERROR;
    const std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    // Without a generator the long date falls back to weekday, day, month, and no formatter is
    // built, so the locale-shaped texts come out empty.
    if (U_FAILURE(status) || !generator) {
        m_longDatePattern = "dddd dnn MMMM";
        return;
    }
    auto best = [&](const char* skeleton) {
        UErrorCode s = U_ZERO_ERROR;
        const icu::UnicodeString pattern = generator->getBestPattern(skeleton, s);
        return U_SUCCESS(s) ? pattern : icu::UnicodeString();
    };
    m_longDatePattern = LibraryPatternOfIcuPattern(Utf8(best("MMMMEEEEd")));
    const std::string hours = Utf8(best("j"));
    // "j" asks for the locale's preferred hour field; H (0-23) or k (1-24) means a 24-hour clock.
    m_uses24Hour = hours.find_first_of("Hk") != std::string::npos;
    for (size_t i = 0; i < kFormatCount; ++i) {
        UErrorCode s = U_ZERO_ERROR;
        // A formatter that fails to build leaves its slot null, and format() returns an empty
        // string for that kind.
        auto format = std::make_unique<icu::SimpleDateFormat>(best(kSkeletons[i]), locale, s);
        if (U_FAILURE(s))
            continue;
        // GMT because format() passes UnixMillisOfCivil of the fields, which counts them as UTC;
        // another zone could shift the day shown.
        format->adoptTimeZone(icu::TimeZone::getGMT()->clone());
        m_formats->formats[i] = std::move(format);
    }
}

TLocaleDates::~TLocaleDates() = default;

// Keyed by the LC_TIME name as setlocale reports it at the call, so a later setlocale gets its own
// instance; no entry is removed, so the returned references stay valid.
const TLocaleDates& TLocaleDates::Current() {
    static std::mutex mutex;
    static std::map<std::string, std::unique_ptr<TLocaleDates>, std::less<>> cache;
    const char* raw = std::setlocale(LC_TIME, nullptr);
    const std::string name = raw ? raw : "C";
    std::lock_guard lock(mutex);
    auto& slot = cache[name];
    if (!slot)
        slot = std::make_unique<TLocaleDates>(name);
    return *slot;
}

// LC_ALL first, then the category's own variable, then LANG; unset or empty variables are skipped,
// and "C" is the last resort.
std::string UserLocaleName(const char* categoryVariable) {
    for (const char* variable : {"LC_ALL", categoryVariable, "LANG"})
        if (const char* value = std::getenv(variable); value != nullptr && *value != '\0')
            return value;
    return "C";
}

// Example: "pt_BR.UTF-8" gives "pt", "pt-BR" and then code "pt_br"; "de_DE" gives "de" and "de-DE"
// with no special code.
TServiceLanguage ServiceLanguageOf(std::string_view localeName) {
    const std::string language = LanguageOfLocale(localeName);
    if (IsReferenceLocale(localeName) || language.empty())
        return {"en", "en-US"};
    // Only letters: "de_DE.UTF-8@euro" gives "DE"; a malformed name gives no region.
    std::string region;
    if (const size_t underscore = localeName.find('_'); underscore != std::string_view::npos) {
        for (size_t i = underscore + 1; i < localeName.size(); ++i) {
            const char ch = localeName[i];
            if (!((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z')))
                break;
            region += static_cast<char>(ch >= 'a' && ch <= 'z' ? ch - 'a' + 'A' : ch);
        }
    }
    // A language with anything but the letters a to z falls back to English.
    for (const char ch : language)
        if (ch < 'a' || ch > 'z')
            return {"en", "en-US"};
    TServiceLanguage result{language, region.empty() ? language : language + "-" + region};
    // Chinese scripts and Brazilian Portuguese are told apart by region.
    if ((language == "zh" && (region == "CN" || region == "TW")) ||
        (language == "pt" && region == "BR")) {
        std::string lowerRegion = region;
        for (char& ch : lowerRegion)
            ch = static_cast<char>(ch - 'A' + 'a');
        result.code = language + "_" + lowerRegion;
    }
    return result;
}

std::string TLocaleDates::format(int which, const TCivilTime& date) const {
    const auto& format = m_formats->formats[size_t(which)];
    if (!format)
        return {};
    // The time of day is zeroed so each date is formatted at its own midnight.
    TCivilTime midnight = date;
    midnight.hour = midnight.minute = midnight.second = midnight.millisecond = 0;
    icu::UnicodeString text;
    format->format(static_cast<UDate>(UnixMillisOfCivil(midnight)), text);
    return Utf8(text);
}

std::string TLocaleDates::MediumDate(const TCivilTime& d) const {
    if (!m_reference)
        return format(kMediumDate, d);
    return m_weekdayAbbreviations[size_t(d.weekday)] + " " +
           kMonthAbbreviations[size_t(d.month - 1)] + " " + std::to_string(d.day) + ", " +
           std::to_string(d.year);
}

std::string TLocaleDates::CalendarTitle(const TCivilTime& d, bool withDay) const {
    if (!m_reference)
        return format(withDay ? kTitleWithDay : kTitle, d);
    return MonthName(d.month) + (withDay ? " " + std::to_string(d.day) + ", " : " ") +
           std::to_string(d.year);
}

std::string TLocaleDates::MonthDay(const TCivilTime& d) const {
    if (!m_reference)
        return format(kMonthDay, d);
    // The day is padded to two digits, as the MMMdd skeleton does for other locales.
    return std::string(kMonthAbbreviations[size_t(d.month - 1)]) + (d.day < 10 ? " 0" : " ") +
           std::to_string(d.day);
}

// Months outside 1..12 give an empty string.
std::string TLocaleDates::MonthName(int month) const {
    return month >= 1 && month <= 12 ? m_months[size_t(month - 1)] : std::string();
}

std::string TLocaleDates::WeekdayName(int weekday) const {
    // (weekday % 7 + 7) % 7 folds any int into 0..6: -1 reads as Saturday and 7 as Sunday.
    return m_weekdayNames[size_t((weekday % 7 + 7) % 7)];
}

std::string TLocaleDates::WeekdayAbbreviation(int weekday) const {
    return m_weekdayAbbreviations[size_t((weekday % 7 + 7) % 7)];
}

std::string TLocaleDates::WeekdayTag(int weekday) const {
    return m_weekdayTags[size_t((weekday % 7 + 7) % 7)];
}

std::string TLocaleDates::WeekdayInitial(int weekday) const {
    return FirstCharacter(m_weekdayInitials[size_t((weekday % 7 + 7) % 7)]);
}

} // namespace zonara
