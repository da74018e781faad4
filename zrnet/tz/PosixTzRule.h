#pragma once
// The POSIX TZ string of a TZif footer, which rules every instant after the file's last
// transition. Worked example, "<+1030>-10:30<+11>-11,M10.1.0,M4.1.0" (Lord Howe Island):
//   stdAbbr "+1030", stdOffsetSec +37800 (POSIX offsets count west, stored here east),
//   dstAbbr "+11",   dstOffsetSec +39600,
//   dstStart {MonthWeekDay, month 10, week 1, weekday 0, timeSec 7200}  first Sunday Oct 02:00
//   dstEnd   {MonthWeekDay, month 4,  week 1, weekday 0, timeSec 7200}  first Sunday Apr 02:00
// Also accepted: Jn (day 1..365, 29 February never counted), n (day 0..365 counting it),
// and the version 3 extension of transition times to -167..167 hours.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zonara::net::tz {

struct PosixDateRule {
    enum class Kind { JulianNoLeap, ZeroBasedDay, MonthWeekDay };
    Kind kind = Kind::MonthWeekDay;
    int day = 0;            // Jn: 1..365, n: 0..365
    int month = 0;          // Mm.w.d: 1..12
    int week = 0;           // 1..5, 5 = last
    int weekday = 0;        // 0 = Sunday .. 6
    int32_t timeSec = 7200; // local wall time of the change, -167h..+167h
};

struct PosixTimeZone {
    std::string stdAbbr;
    int32_t stdOffsetSec = 0; // east of UTC
    bool hasDst = false;
    std::string dstAbbr;
    int32_t dstOffsetSec = 0; // east of UTC; defaults to standard + 1 h
    PosixDateRule dstStart;   // in standard time
    PosixDateRule dstEnd;     // in daylight time
};

// nullopt for a malformed string (or trailing garbage).
std::optional<PosixTimeZone> parsePosixTz(std::string_view text);

// Days since 1970-01-01 of the rule's date in a year.
int64_t ruleDayOfYear(const PosixDateRule& rule, int64_t year);

struct PosixYearTransitions {
    int64_t dstStartSec; // UTC instant daylight time begins in that year
    int64_t dstEndSec;   // UTC instant it ends (earlier than the start in the south)
};
// Meaningful only when hasDst.
PosixYearTransitions posixTransitionsOfYear(const PosixTimeZone& zone, int64_t year);

} // namespace zonara::net::tz
