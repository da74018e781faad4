/*
 * Formats civil date-times in the custom pattern language. formatDateTime expands a one-letter
 * pattern into one of the culture's standard patterns and an empty one into short date plus long
 * time. formatCustom then walks the pattern in runs of equal letters and turns each run into a
 * field of the value. Cultures come from two fixed builders or from a C library locale, whose
 * strftime formats are converted into pattern letters. current() caches locale-built cultures per
 * locale name under a mutex. Ordinal suffixes are added by rewriting a pattern's nn and NN into
 * quoted text before it is formatted.
 */
#include "zrnet/tz/DateTimeFormat.h"

#include "platform/DateTime.h"

#include <algorithm>
#include <cctype>
#include <clocale>
#include <cstdio>
#include <langinfo.h>
#include <locale.h>
#include <map>
#include <memory>
#include <mutex>

namespace zonara::net::tz {
namespace {

Culture makeEnUS() {
    Culture c;
    c.name = "en-US";
    c.dayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    c.abbreviatedDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    c.monthNames = {"January", "February", "March",     "April",   "May",      "June",
                    "July",    "August",   "September", "October", "November", "December"};
    c.abbreviatedMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // The genitive arrays are copies of the plain ones, so the genitive choice in formatCustom
    // changes nothing for this culture.
    c.monthGenitiveNames = c.monthNames;
    c.abbreviatedMonthGenitiveNames = c.abbreviatedMonthNames;
    c.amDesignator = "AM";
    c.pmDesignator = "PM";
    c.dateSeparator = "/";
    c.timeSeparator = ":";
    c.shortDatePattern = "M/d/yyyy";
    c.longDatePattern = "dddd, MMMM d, yyyy";
    c.shortTimePattern = "h:mm tt";
    c.longTimePattern = "h:mm:ss tt";
    c.monthDayPattern = "MMMM d";
    c.yearMonthPattern = "MMMM yyyy";
    return c;
}

Culture makeInvariant() {
    // Keeps the en-US names and designators and swaps only the patterns for zero-padded 24-hour
    // ones; monthDayPattern stays "MMMM d".
    Culture c = makeEnUS();
    c.name = "invariant";
    c.shortDatePattern = "MM/dd/yyyy";
    c.longDatePattern = "dddd, dd MMMM yyyy";
    c.shortTimePattern = "HH:mm";
    c.longTimePattern = "HH:mm:ss";
    c.yearMonthPattern = "yyyy MMMM";
    return c;
}

// strftime conversions to pattern letters; letters of literal text are quoted.
std::string patternFromStrftime(std::string_view f) {
    // Conversions absent from this map, such as %Z or %j, add no text at all; %n and %t become a
    // space.
    static const std::map<char, std::string> kMap = {
        {'d', "dd"},    {'e', "d"},           {'m', "MM"},         {'y', "yy"},
        {'Y', "yyyy"},  {'H', "HH"},          {'k', "H"},          {'I', "hh"},
        {'l', "h"},     {'M', "mm"},          {'S', "ss"},         {'p', "tt"},
        {'P', "tt"},    {'b', "MMM"},         {'h', "MMM"},        {'B', "MMMM"},
        {'a', "ddd"},   {'A', "dddd"},        {'D', "MM/dd/yy"},   {'T', "HH:mm:ss"},
        {'R', "HH:mm"}, {'r', "hh:mm:ss tt"}, {'F', "yyyy-MM-dd"}, {'n', " "},
        {'t', " "},     {'C', "yy"}};
    std::string out;
    for (size_t i = 0; i < f.size(); ++i) {
        const char ch = f[i];
        if (ch == '%' && i + 1 < f.size()) {
            ++i;
            // Skips the flag characters and the E and O modifiers, so %-d and %Ey read as %d and
            // %y; the i + 1 bound keeps the index on the last character when a format ends in
            // flags.
            while (i + 1 < f.size() &&
                   std::string_view("-_0^#EO").find(f[i]) != std::string_view::npos)
                ++i;
            // A literal percent goes out quoted so formatCustom does not read it as the
            // one-letter-pattern marker.
            if (f[i] == '%') {
                out += "'%'";
                continue;
            }
            const auto it = kMap.find(f[i]);
            if (it != kMap.end())
                out += it->second;
            continue;
        }
        // Letters, quotes and backslashes of literal text are escaped so formatCustom copies them:
        // "%H h %M" becomes "HH \h mm", while "%d.%m.%Y" becomes "dd.MM.yyyy" unchanged in its
        // dots.
        if (std::isalpha(static_cast<unsigned char>(ch)) || ch == '\'' || ch == '"' || ch == '\\')
            out += std::string("\\") + ch;
        else
            out += ch;
    }
    return out;
}

// The first non-field character between fields of a strftime format ("/" in "%m/%d/%y").
std::string separatorOf(std::string_view f, std::string_view fallback) {
    for (size_t i = 0; i + 1 < f.size(); ++i) {
        if (f[i] == '%') {
            ++i;
            continue;
        }
        // Letters, digits and spaces are passed over, so "%d %B %Y" yields the fallback, and
        // "%H:%M:%S" yields ":".
        if (!std::isalnum(static_cast<unsigned char>(f[i])) && f[i] != ' ')
            return std::string(1, f[i]);
    }
    return std::string(fallback);
}

// Removes the first ":ss" and the first ".ss", turning "HH:mm:ss" into "HH:mm"; seconds written
// any other way stay.
std::string withoutSeconds(std::string pattern) {
    for (std::string_view sep : {":ss", ".ss"}) {
        const auto at = pattern.find(sep);
        if (at != std::string::npos)
            pattern.erase(at, sep.size());
    }
    return pattern;
}

std::string twoDigits(int v) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

// Zero-pads to at least width characters and never truncates, so yyyy of year 12345 prints all
// five digits.
std::string padded(long long v, int width) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%0*lld", width, v);
    return buf;
}

// The run length picks the field form in formatCustom (d, dd, ddd, dddd) and lets
// patternShowsDayNumber step over whole runs.
int runLength(std::string_view p, size_t i) {
    size_t j = i;
    while (j < p.size() && p[j] == p[i])
        ++j;
    return static_cast<int>(j - i);
}

// Month names take the genitive form when the pattern also shows the day number.
bool patternShowsDayNumber(std::string_view p) {
    for (size_t i = 0; i < p.size();) {
        const char c = p[i];
        // Quoted text is skipped up to its closing quote, or to the end when it has none; an
        // escape skips the escaped character.
        if (c == '\'' || c == '"') {
            const size_t close = p.find(c, i + 1);
            i = close == std::string_view::npos ? p.size() : close + 1;
            continue;
        }
        if (c == '\\') {
            i += 2;
            continue;
        }
        const int n = runLength(p, i);
        // Only d or dd counts, so "d MMMM" uses genitive month names and "dddd, MMMM yyyy" does
        // not.
        if (c == 'd' && n <= 2)
            return true;
        i += n;
    }
    return false;
}

// For 19800 seconds, z gives +5, zz gives +05, and zzz or longer gives +05:30; seconds of the
// offset are dropped.
std::string formatOffset(int32_t offsetSec, int letters) {
    const char sign = offsetSec < 0 ? '-' : '+';
    const int32_t a = offsetSec < 0 ? -offsetSec : offsetSec;
    const int hours = a / 3600, minutes = (a % 3600) / 60;
    if (letters == 1)
        return std::string(1, sign) + std::to_string(hours);
    if (letters == 2)
        return std::string(1, sign) + twoDigits(hours);
    return std::string(1, sign) + twoDigits(hours) + ":" + twoDigits(minutes);
}

// Maps a one-letter pattern to a custom one. The o, r, s and u patterns are the same for every
// culture and quote their separators, so the culture's separators never replace them. U gives the
// same pattern as F.
std::string expandStandardPattern(char letter, const Culture& c) {
    switch (letter) {
    case 'd':
        return c.shortDatePattern;
    case 'D':
        return c.longDatePattern;
    case 'f':
        return c.longDatePattern + " " + c.shortTimePattern;
    case 'F':
        return c.longDatePattern + " " + c.longTimePattern;
    case 'g':
        return c.shortDatePattern + " " + c.shortTimePattern;
    case 'G':
        return c.shortDatePattern + " " + c.longTimePattern;
    case 'm':
    case 'M':
        return c.monthDayPattern;
    case 'o':
    case 'O':
        return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
    case 'r':
    case 'R':
        return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
    case 's':
        return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 't':
        return c.shortTimePattern;
    case 'T':
        return c.longTimePattern;
    case 'u':
        return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    case 'U':
        return c.longDatePattern + " " + c.longTimePattern;
    case 'y':
    case 'Y':
        return c.yearMonthPattern;
    default:
        throw FormatError("unknown standard date-time format '" + std::string(1, letter) + "'");
    }
}

std::string formatCustom(const CivilDateTime& v, std::string_view p, const Culture& c,
                         const LocalOffsetFunction& localOffset) {
    // Decided once for the whole pattern, so every month run in it uses the same form.
    const bool genitive = patternShowsDayNumber(p);
    std::string out;
    for (size_t i = 0; i < p.size();) {
        const char ch = p[i];
        int n = runLength(p, i);
        switch (ch) {
        case 'd':
            // Runs of four or more print the full day name, so dddddd is the same as dddd.
            out += n == 1   ? std::to_string(v.day)
                   : n == 2 ? twoDigits(v.day)
                   : n == 3 ? c.abbreviatedDayNames[v.weekday]
                            : c.dayNames[v.weekday];
            break;
        case 'M':
            out += n == 1   ? std::to_string(v.month)
                   : n == 2 ? twoDigits(v.month)
                   : n == 3 ? (genitive ? c.abbreviatedMonthGenitiveNames
                                        : c.abbreviatedMonthNames)[v.month - 1]
                            : (genitive ? c.monthGenitiveNames : c.monthNames)[v.month - 1];
            break;
        case 'y':
            // y and yy print the year modulo 100 (2005 gives 5 and 05); longer runs pad the full
            // year to the run length, so yyyyy of 2024 is 02024.
            out += n == 1   ? std::to_string(v.year % 100)
                   : n == 2 ? twoDigits(v.year % 100)
                            : padded(v.year, n);
            break;
        case 'h': {
            // Hours 0 and 12 both print as 12: 0:30 shows 12 with the AM designator, and 13:05
            // shows 1 with PM.
            const int h12 = v.hour % 12 == 0 ? 12 : v.hour % 12;
            out += n == 1 ? std::to_string(h12) : twoDigits(h12);
            break;
        }
        case 'H':
            out += n == 1 ? std::to_string(v.hour) : twoDigits(v.hour);
            break;
        case 'm':
            out += n == 1 ? std::to_string(v.minute) : twoDigits(v.minute);
            break;
        case 's':
            out += n == 1 ? std::to_string(v.second) : twoDigits(v.second);
            break;
        case 't': {
            const std::string& designator = v.hour < 12 ? c.amDesignator : c.pmDesignator;
            // A single t gives only the designator's first character, or nothing when the
            // designator is empty.
            out += n == 1 ? designator.substr(0, designator.empty() ? 0 : 1) : designator;
            break;
        }
        case 'f':
        case 'F': {
            if (n > 7)
                throw FormatError("too many fraction digits");
            // Milliseconds are the finest unit kept; finer digits are zeros.
            std::string digits = padded(v.millisecond, 3) + "0000";
            // For 45 ms, fff gives 045, ff gives 04, and fffffff gives 0450000.
            digits.resize(static_cast<size_t>(n));
            // F drops trailing zeros; when none remain, it also removes a '.' just written, so
            // ss.FFF of a whole second prints only the seconds.
            if (ch == 'F') {
                while (!digits.empty() && digits.back() == '0')
                    digits.pop_back();
                if (digits.empty() && !out.empty() && out.back() == '.')
                    out.pop_back();
            }
            out += digits;
            break;
        }
        case 'g':
            out += c.eraName;
            break;
        case 'K':
            break; // wall-clock values carry no zone
        case 'z':
            // With no offset function, z letters print the zero offset: +0, +00 or +00:00.
            out += formatOffset(localOffset ? localOffset(v) : 0, n);
            break;
        case ':':
            // n is reset to one so each ':' or '/' in a run prints its own separator instead of
            // the run being consumed as one.
            out += c.timeSeparator, n = 1;
            break;
        case '/':
            out += c.dateSeparator, n = 1;
            break;
        case '\'':
        case '"': {
            // A backslash inside quotes makes the next character literal, including the quote
            // itself; n becomes the whole quoted length, so the walk resumes after the closing
            // quote.
            size_t j = i + 1;
            for (; j < p.size() && p[j] != ch; ++j) {
                if (p[j] == '\\' && j + 1 < p.size())
                    ++j;
                out += p[j];
            }
            if (j >= p.size())
                throw FormatError("unterminated quote in date-time format");
            n = static_cast<int>(j - i + 1);
            break;
        }
        case '\\':
            if (i + 1 >= p.size())
                throw FormatError("date-time format ends in an escape");
            out += p[i + 1];
            n = 2;
            break;
        case '%':
            // formatDateTime expands only one-character patterns, so "%d" arrives here whole;
            // dropping the % lets 'd' print the day number instead of the short date.
            if (i + 1 >= p.size() || p[i + 1] == '%')
                throw FormatError("bad '%' in date-time format");
            n = 1; // the next letter is read as a pattern letter on its own
            break;
        default:
            // Any other character is copied as the whole run, including letters with no meaning
            // here.
            out += std::string(static_cast<size_t>(n), ch);
            break;
        }
        i += static_cast<size_t>(n);
    }
    return out;
}

} // namespace

const Culture& Culture::enUS() {
    // Built on the first call; C++ makes that first initialization thread-safe, and the reference
    // stays valid for the rest of the process.
    static const Culture culture = makeEnUS();
    return culture;
}

const Culture& Culture::invariant() {
    static const Culture culture = makeInvariant();
    return culture;
}

Culture Culture::fromLocale(const std::string& localeName) {
    locale_t loc = newlocale(LC_TIME_MASK, localeName.c_str(), static_cast<locale_t>(nullptr));
    if (!loc)
        return enUS();
    // The guard frees the locale on every return after this point; each nl_langinfo_l string is
    // copied into a std::string at once because it belongs to that locale.
    std::unique_ptr<std::remove_pointer_t<locale_t>, decltype(&freelocale)> guard(loc, &freelocale);
    auto info = [&](nl_item item) {
        return std::string(nl_langinfo_l(item, loc));
    };
    // Starts from a copy of en-US, so fields not read below, such as yearMonthPattern and eraName,
    // keep their en-US values.
    Culture c = enUS();
    c.name = localeName;
    for (int i = 0; i < 7; ++i) {
        c.dayNames[i] = info(DAY_1 + i);
        c.abbreviatedDayNames[i] = info(ABDAY_1 + i);
    }
    for (int i = 0; i < 12; ++i) {
        // Where ALTMON_1 exists, the MON_ names fill the genitive arrays and the ALTMON_ names
        // fill the plain ones; otherwise both get the same names.
        c.monthGenitiveNames[i] = info(MON_1 + i);
        c.abbreviatedMonthGenitiveNames[i] = info(ABMON_1 + i);
#ifdef ALTMON_1
        c.monthNames[i] = info(ALTMON_1 + i);
        c.abbreviatedMonthNames[i] = info(_NL_ABALTMON_1 + i);
#else
        c.monthNames[i] = c.monthGenitiveNames[i];
        c.abbreviatedMonthNames[i] = c.abbreviatedMonthGenitiveNames[i];
#endif
    }
    c.amDesignator = info(AM_STR);
    c.pmDesignator = info(PM_STR);
    const std::string dateFormat = info(D_FMT);
    const std::string timeFormat = info(T_FMT);
    c.dateSeparator = separatorOf(dateFormat, "/");
    c.timeSeparator = separatorOf(timeFormat, ":");
    c.shortDatePattern = patternFromStrftime(dateFormat);
    c.longTimePattern = patternFromStrftime(timeFormat);
    // For T_FMT "%H:%M:%S", the long time is HH:mm:ss and the short time HH:mm.
    c.shortTimePattern = withoutSeconds(c.longTimePattern);
    // The long date and month-day patterns are fixed day-before-month orders, not read from the
    // locale.
    c.longDatePattern = "dddd, d MMMM yyyy";
    c.monthDayPattern = "d MMMM";
    return c;
}

const Culture& Culture::current() {
    static std::mutex mutex;
    static std::map<std::string, std::unique_ptr<Culture>> cache;
    const char* raw = std::setlocale(LC_TIME, nullptr);
    const std::string name = raw ? raw : "C";
    // C.UTF-8 and similar names starting with "C." count as the C locale as well.
    if (name == "C" || name == "POSIX" || name.rfind("en_US", 0) == 0 || name.rfind("C.", 0) == 0)
        return enUS();
    std::lock_guard lock(mutex);
    // operator[] makes an empty slot on the first lookup; it is filled once and never removed, so
    // returned references stay valid while other names are added.
    auto& slot = cache[name];
    if (!slot)
        slot = std::make_unique<Culture>(fromLocale(name));
    return *slot;
}

std::string formatDateTime(const CivilDateTime& value, std::string_view pattern,
                           const Culture& culture, const LocalOffsetFunction& localOffset) {
    if (pattern.size() == 1)
        return formatCustom(value, expandStandardPattern(pattern[0], culture), culture,
                            localOffset);
    if (pattern.empty())
        return formatCustom(value, culture.shortDatePattern + " " + culture.longTimePattern,
                            culture, localOffset);
    return formatCustom(value, pattern, culture, localOffset);
}

std::string ordinalSuffix(int day) {
    return DayOrdinalSuffix("en", day);
}

std::string ordinalSuffix(const Culture& culture, int day) {
    // Compares addresses first, then names, so a copied or locale-built culture named en-US or
    // invariant also gets the English suffixes.
    if (&culture == &Culture::enUS() || &culture == &Culture::invariant() ||
        culture.name == "en-US" || culture.name == "invariant")
        return ordinalSuffix(day);
    return DayOrdinalSuffix(LanguageOfLocale(culture.name), day);
}

std::string patternWithOrdinalSuffixes(std::string_view pattern, const Culture& culture, int day) {
    const std::string lower = ordinalSuffix(culture, day);
    std::string upper = lower;
    for (char& ch : upper)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    // A suffix goes in as quoted text, so the pattern language reads none of its letters.
    auto quoted = [](const std::string& suffix) {
        return suffix.empty() ? std::string() : "'" + suffix + "'";
    };
    std::string out;
    for (size_t i = 0; i < pattern.size();) {
        const char ch = pattern[i];
        if (ch == '\\') {
            // An escape is copied with the character it escapes, so an escaped n is never read as
            // a suffix marker; substr clamps at the end.
            out.append(pattern.substr(i, 2));
            i += 2;
            continue;
        }
        if (ch == '\'' || ch == '"') {
            size_t j = i + 1;
            // Quoted text is copied as it stands; an unclosed quote runs to the end, and std::min
            // keeps j within the pattern.
            while (j < pattern.size() && pattern[j] != ch)
                j += pattern[j] == '\\' ? 2 : 1;
            j = std::min(j + 1, pattern.size());
            out.append(pattern.substr(i, j - i));
            i = j;
            continue;
        }
        // Only pairs are replaced: "nnn" becomes a suffix followed by a lone n, and "dnn MMMM"
        // with day 4 in English becomes "d'th' MMMM".
        if ((ch == 'n' || ch == 'N') && i + 1 < pattern.size() && pattern[i + 1] == ch) {
            out += quoted(ch == 'n' ? lower : upper);
            i += 2;
            continue;
        }
        out += ch;
        ++i;
    }
    // Still a custom pattern when a bare suffix left one letter or nothing ("dnn" in Spanish).
    if (out.empty())
        return "''";
    if (out.size() == 1)
        return "%" + out;
    return out;
}

} // namespace zonara::net::tz
