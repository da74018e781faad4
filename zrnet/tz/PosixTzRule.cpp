/*
 * Parses a POSIX TZ rule string into a PosixTimeZone and turns its date rules into days and UTC
 * instants. A private Cursor walks the text left to right, and each reader consumes only what it
 * accepts and reports failure as nullopt. parsePosixTz chains these readers: name, offset, an
 * optional daylight name and offset, then two date rules read by parseDateRule. ruleDayOfYear
 * resolves one date rule for a given year through the civil-calendar helpers, and
 * posixTransitionsOfYear applies it to both rules and shifts each local time to UTC.
 */
#include "zrnet/tz/PosixTzRule.h"

#include "zrnet/tz/CivilTime.h"

#include <algorithm>
#include <cctype>

namespace zonara::net::tz {
namespace {

// A single-pass reader: m_i only moves forward, so a failed read leaves earlier input consumed and
// the caller abandons the whole parse.
class Cursor {
public:
    explicit Cursor(std::string_view s) : m_s(s) {}
    bool atEnd() const { return m_i >= m_s.size(); }
    // Returns '\0' past the end, so every character test simply fails there without a bounds check
    // of its own.
    char peek() const { return atEnd() ? '\0' : m_s[m_i]; }
    bool accept(char c) {
        if (peek() != c)
            return false;
        ++m_i;
        return true;
    }
    // Reads unsigned decimal digits and rejects as soon as the running value passes maxValue,
    // which also keeps int from overflowing on a long digit run; leading zeros are accepted, so
    // "007" with maximum 12 gives 7.
    std::optional<int> number(int maxValue) {
        if (!std::isdigit(static_cast<unsigned char>(peek())))
            return std::nullopt;
        int value = 0;
        while (std::isdigit(static_cast<unsigned char>(peek()))) {
            value = value * 10 + (m_s[m_i++] - '0');
            if (value > maxValue)
                return std::nullopt;
        }
        return value;
    }
    std::optional<std::string> name() {
        std::string out;
        // The quoted form, e.g. "<+1030>" giving "+1030", takes letters, digits, '+' and '-' up to
        // '>', and an unclosed bracket fails. The unquoted form takes letters only, so "EST5"
        // stops at '5'.
        if (accept('<')) {
            while (!atEnd() && peek() != '>') {
                const char c = m_s[m_i++];
                if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-')
                    return std::nullopt;
                out += c;
            }
            if (!accept('>'))
                return std::nullopt;
        } else {
            while (std::isalpha(static_cast<unsigned char>(peek())))
                out += m_s[m_i++];
        }
        // Both forms need at least three characters, so "<+1>" or "AB" fails.
        if (out.size() < 3)
            return std::nullopt;
        return out;
    }
    // [+-]hh[:mm[:ss]] in seconds, hours capped at maxHours.
    std::optional<int32_t> signedTime(int maxHours) {
        int sign = 1;
        if (accept('-'))
            sign = -1;
        else
            accept('+');
        auto hours = number(maxHours);
        if (!hours)
            return std::nullopt;
        // Worked example: "-10:30" gives sign -1 and 36000 + 1800 = 37800, returned as -37800. The
        // hour cap is 24 for an offset and 167 for a rule time.
        int32_t seconds = *hours * 3600;
        if (accept(':')) {
            auto minutes = number(59);
            if (!minutes)
                return std::nullopt;
            seconds += *minutes * 60;
            if (accept(':')) {
                auto secs = number(59);
                if (!secs)
                    return std::nullopt;
                seconds += *secs;
            }
        }
        return sign * seconds;
    }

private:
    std::string_view m_s;
    size_t m_i = 0;
};

// Reads one of the three date forms and, after '/', its time of day; without '/', the struct's
// 7200 (02:00) stays. J counts 1..365 and the bare form 0..365. M needs month 1..12, week 1..5 and
// weekday 0..6, each part but the last followed by '.'.
std::optional<PosixDateRule> parseDateRule(Cursor& c) {
    PosixDateRule rule;
    if (c.accept('J')) {
        auto day = c.number(365);
        if (!day || *day < 1)
            return std::nullopt;
        rule.kind = PosixDateRule::Kind::JulianNoLeap;
        rule.day = *day;
    } else if (c.accept('M')) {
        auto month = c.number(12);
        if (!month || *month < 1 || !c.accept('.'))
            return std::nullopt;
        auto week = c.number(5);
        if (!week || *week < 1 || !c.accept('.'))
            return std::nullopt;
        auto weekday = c.number(6);
        if (!weekday)
            return std::nullopt;
        rule.kind = PosixDateRule::Kind::MonthWeekDay;
        rule.month = *month;
        rule.week = *week;
        rule.weekday = *weekday;
    } else {
        auto day = c.number(365);
        if (!day)
            return std::nullopt;
        rule.kind = PosixDateRule::Kind::ZeroBasedDay;
        rule.day = *day;
    }
    if (c.accept('/')) {
        auto time = c.signedTime(167);
        if (!time)
            return std::nullopt;
        rule.timeSec = *time;
    }
    return rule;
}

} // namespace

std::optional<PosixTimeZone> parsePosixTz(std::string_view text) {
    Cursor c(text);
    PosixTimeZone zone;
    auto stdName = c.name();
    if (!stdName)
        return std::nullopt;
    zone.stdAbbr = *stdName;
    auto stdOffset = c.signedTime(24);
    if (!stdOffset)
        return std::nullopt;
    // POSIX writes offsets west-positive, so the sign flips: "EST5" gives -18000.
    zone.stdOffsetSec = -*stdOffset;
    if (c.atEnd())
        return zone;

    auto dstName = c.name();
    if (!dstName)
        return std::nullopt;
    zone.hasDst = true;
    zone.dstAbbr = *dstName;
    // Used when no daylight offset follows the name: one hour ahead of standard.
    zone.dstOffsetSec = zone.stdOffsetSec + 3600;
    // A ',' right after the daylight name means the rules begin and no explicit offset was given.
    if (!c.atEnd() && c.peek() != ',') {
        auto dstOffset = c.signedTime(24);
        if (!dstOffset)
            return std::nullopt;
        zone.dstOffsetSec = -*dstOffset;
    }
    if (c.atEnd()) {
        // No rule given: the United States rules, as C libraries assume.
        zone.dstStart = {PosixDateRule::Kind::MonthWeekDay, 0, 3, 2, 0, 7200};
        zone.dstEnd = {PosixDateRule::Kind::MonthWeekDay, 0, 11, 1, 0, 7200};
        return zone;
    }
    if (!c.accept(','))
        return std::nullopt;
    auto start = parseDateRule(c);
    if (!start || !c.accept(','))
        return std::nullopt;
    auto end = parseDateRule(c);
    // The end rule must finish the string; any trailing text makes the whole zone malformed.
    if (!end || !c.atEnd())
        return std::nullopt;
    zone.dstStart = *start;
    zone.dstEnd = *end;
    return zone;
}

int64_t ruleDayOfYear(const PosixDateRule& rule, int64_t year) {
    const int64_t jan1 = daysFromCivil(year, 1, 1);
    switch (rule.kind) {
    case PosixDateRule::Kind::JulianNoLeap:
        // J60 is 1 March in every year: in a leap year the extra 1 skips 29 February, so jan1 + 59
        // + 1 lands on 1 March.
        return jan1 + rule.day - 1 + (isLeapYear(year) && rule.day >= 60 ? 1 : 0);
    case PosixDateRule::Kind::ZeroBasedDay:
        // Day 365 exists in leap years only; elsewhere it stands for the year's last day
        // instead of January 1 of the next year.
        return jan1 + std::min<int64_t>(rule.day, isLeapYear(year) ? 365 : 364);
    case PosixDateRule::Kind::MonthWeekDay: {
        const int64_t first = daysFromCivil(year, rule.month, 1);
        // Takes the first matching weekday of the month, then adds whole weeks. For M3.2.0 in
        // 2023, 1 March is a Wednesday (3), so (0 - 3 + 7) % 7 = 4 gives 5 March, and adding 7
        // gives 12 March.
        int64_t day = first + (rule.weekday - weekdayOfDays(first) + 7) % 7 + (rule.week - 1) * 7;
        const int64_t monthEnd = first + daysInMonth(year, rule.month);
        // Week 5 means the last such weekday. M3.5.0 in 2023 first reaches 2 April, and one step
        // back gives 26 March.
        while (day >= monthEnd)
            day -= 7;
        return day;
    }
    }
    // Reached only for a kind value outside the three enumerators.
    return jan1;
}

PosixYearTransitions posixTransitionsOfYear(const PosixTimeZone& zone, int64_t year) {
    // The start is given in standard wall time and the end in daylight wall time, so each
    // subtracts its own offset. Lord Howe's first Sunday of October at 02:00 at +10:30 becomes
    // 15:30 UTC the day before.
    return {ruleDayOfYear(zone.dstStart, year) * kSecondsPerDay + zone.dstStart.timeSec -
                zone.stdOffsetSec,
            ruleDayOfYear(zone.dstEnd, year) * kSecondsPerDay + zone.dstEnd.timeSec -
                zone.dstOffsetSec};
}

} // namespace zonara::net::tz
