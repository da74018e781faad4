#pragma once
// Date texts in the user's language: names of days and months, the order of a date's parts
// and the 12/24-hour habit of a locale, from the locale data of ICU. The C and POSIX locales
// and US English are the reference: they give the fixed English texts the panels have always
// shown ("Thu Dec 24, 2026", "Thursday December 24th"), the same on every machine.

#include "platform/DateTime.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace zonara {

class TLocaleDates {
public:
    // A POSIX locale name ("de_DE.UTF-8", "ja_JP", "C"); an unknown one gives the root
    // locale's data.
    explicit TLocaleDates(std::string_view localeName);
    ~TLocaleDates();
    TLocaleDates(const TLocaleDates&) = delete;
    TLocaleDates& operator=(const TLocaleDates&) = delete;

    // The process's LC_TIME locale; built once per locale name.
    static const TLocaleDates& Current();

    bool IsReference() const { return m_reference; }
    // ISO 639 code, "" for the reference.
    const std::string& Language() const { return m_language; }

    // The medium date with abbreviated names: "Thu Dec 24, 2026", "Do., 24. Dez. 2026".
    std::string MediumDate(const TCivilTime& date) const;
    // The clock panel's long date as a pattern of the library's date-format language, "nn"
    // standing where the day's ordinal suffix goes: "dddd MMMM dnn", "dddd, dnn MMMM".
    const std::string& LongDatePattern() const { return m_longDatePattern; }
    // The calendar's title: "December 24, 2026" with the day, else "December 2026".
    std::string CalendarTitle(const TCivilTime& date, bool withDay) const;
    // "Dec 05": abbreviated month and two-digit day, in the locale's order.
    std::string MonthDay(const TCivilTime& date) const;

    // Month 1..12 as it stands alone ("December"); "" outside 1..12.
    std::string MonthName(int month) const;
    // Weekdays 0 = Sunday .. 6: "Thursday"; "Thu"; "Th" (the short tag of event times);
    // "T" (the calendar's column initial).
    std::string WeekdayName(int weekday) const;
    std::string WeekdayAbbreviation(int weekday) const;
    std::string WeekdayTag(int weekday) const;
    std::string WeekdayInitial(int weekday) const;

    // True where the locale writes times on the 24-hour clock.
    bool Uses24HourClock() const { return m_uses24Hour; }

private:
    struct TFormats;
    std::string format(int which, const TCivilTime& date) const;

    std::string m_language;
    bool m_reference = true;
    bool m_uses24Hour = false;
    std::string m_longDatePattern;
    std::array<std::string, 12> m_months;
    std::array<std::string, 7> m_weekdayNames, m_weekdayAbbreviations, m_weekdayTags,
        m_weekdayInitials;
    std::unique_ptr<TFormats> m_formats;
};

// The user's locale of a category as the environment names it (LC_ALL, then the category's
// variable, then LANG), whether or not the process has adopted it yet; "C" when none is set.
std::string UserLocaleName(const char* categoryVariable);
inline std::string UserTimeLocaleName() {
    return UserLocaleName("LC_TIME");
}

// The language a web service is asked to answer in: for a locale name, the ISO 639 code with
// the region where a service tells regional forms apart. The reference locales ask for US
// English.
struct TServiceLanguage {
    std::string code;  // "en", "de", "zh_cn", "pt_br"
    std::string bcp47; // "en-US", "de-DE", "ja-JP"
};
TServiceLanguage ServiceLanguageOf(std::string_view localeName);

// The pattern of ICU's date-format language in the library's date-format language ("EEEE,
// d. MMMM" gives "dddd, dnn MMMM"): the day number gets "nn" for its ordinal suffix, taking
// the place of a period that the locale writes after it.
std::string LibraryPatternOfIcuPattern(std::string_view icuPattern);

} // namespace zonara
