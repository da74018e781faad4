#pragma once
// Date-time patterns in the custom format language the library's callers use ("dddd MMMM d",
// "yyyy-MM-dd hh:mm tt"; single letters are the culture's standard patterns), with the names,
// designators and separators of a culture, plus ordinal day suffixes ("4th").

#include "zrnet/tz/CivilTime.h"

#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zonara::net::tz {

struct Culture {
    std::string name; // "en-US", "invariant", or the C library's locale name
    std::array<std::string, 7> dayNames, abbreviatedDayNames; // Sunday first
    std::array<std::string, 12> monthNames, abbreviatedMonthNames;
    std::array<std::string, 12> monthGenitiveNames, abbreviatedMonthGenitiveNames;
    std::string amDesignator, pmDesignator;
    std::string dateSeparator, timeSeparator;
    std::string shortDatePattern, longDatePattern, shortTimePattern, longTimePattern;
    std::string monthDayPattern, yearMonthPattern;
    std::string eraName = "A.D.";

    // The reference culture; identical on every machine.
    static const Culture& enUS();
    // Fixed 24-hour culture for machine-readable texts.
    static const Culture& invariant();
    // The process's LC_TIME locale as the C library has it: "C", "POSIX" and en_US* give
    // enUS(), others are read through nl_langinfo. Cached per locale name.
    static const Culture& current();
    // A named C library locale ("de_DE.UTF-8"); enUS() when it is not installed.
    static Culture fromLocale(const std::string& localeName);
};

class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Seconds east of UTC of the computer's zone at a wall-clock time, for the "z" letters.
using LocalOffsetFunction = std::function<int32_t(const CivilDateTime&)>;

// Formats a wall-clock date-time. Throws FormatError for a pattern the language rejects
// (an unknown single-letter standard pattern, an unclosed quote, a trailing escape, more
// than seven fraction digits).
std::string formatDateTime(const CivilDateTime& value, std::string_view pattern,
                           const Culture& culture, const LocalOffsetFunction& localOffset = {});

// "st", "nd", "rd" or "th" for a day number (11th to 13th included).
std::string ordinalSuffix(int day);
// The ordinal suffix of a day number in the culture's language ("th" in English, "." in
// German, "" where dates use the bare number).
std::string ordinalSuffix(const Culture& culture, int day);
// The pattern with each of its own "nn" replaced by the quoted lower-case ordinal suffix of
// `day` and each "NN" by the upper-case one; quoted and escaped text stays as it is, so
// names that the pattern later fills in ("Sonntag", "Januar") never change.
std::string patternWithOrdinalSuffixes(std::string_view pattern, const Culture& culture, int day);

} // namespace zonara::net::tz
