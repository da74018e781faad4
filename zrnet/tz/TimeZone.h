#pragma once
// One zone's rules: the transitions of its TZif file followed by the POSIX footer rule, as
// a sequence of zone intervals. Immutable once built, so a cached instance can be shared.
//
// Instants are Unix seconds. Queries outside about +-1.8e10 years are clamped.

#include "zrnet/tz/PosixTzRule.h"
#include "zrnet/tz/ZoneInterval.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zonara::net::tz {

struct TzifData;

class TimeZone {
public:
    // Builds the zone; null with `error` set when the footer cannot be parsed.
    static std::shared_ptr<const TimeZone> fromTzif(std::string id, const TzifData& data,
                                                    std::string* error = nullptr);
    // A zone decoded straight from TZif bytes; null with `error` set on any defect.
    static std::shared_ptr<const TimeZone> fromTzifBytes(std::string id, const uint8_t* bytes,
                                                         size_t size, std::string* error = nullptr);

    const std::string& id() const { return m_id; }

    ZoneInterval intervalAt(int64_t sec) const;
    int32_t offsetAt(int64_t sec) const;
    // Intervals overlapping [startSec, endSec), in time order; at least the one holding
    // startSec.
    std::vector<ZoneInterval> intervalsOverlapping(int64_t startSec, int64_t endSec) const;
    // Wall-clock seconds to an instant, leniently: a time in a gap moves forward by the
    // gap's length; an ambiguous time takes the earlier instant.
    int64_t mapLocalLeniently(int64_t localSec) const;

    struct State {
        int32_t offsetSec = 0;
        int32_t savingsSec = 0;
        bool isDst = false;
        uint16_t abbr = 0; // into m_abbrs
        bool sameAs(const State& o) const {
            return offsetSec == o.offsetSec && isDst == o.isDst && abbr == o.abbr;
        }
    };

private:
    struct Change {
        int64_t atSec;
        bool toDst;
    };

    TimeZone() = default;
    uint16_t internAbbreviation(const std::string& abbr);
    void computeExplicitSavings();
    void setUpFooter(const PosixTimeZone& rule);
    std::vector<Change> footerChanges(int64_t fromYear, int64_t toYear) const;
    const State& footerState(bool dst) const { return dst ? m_footerDst : m_footerStd; }
    ZoneInterval makeInterval(const State& s, bool hasStart, int64_t start, bool hasEnd,
                              int64_t end) const;
    ZoneInterval intervalInFooterRegion(int64_t sec) const;

    std::string m_id;
    std::vector<std::string> m_abbrs;
    // Merged explicit periods: m_starts[0] is the start of time (no start).
    std::vector<int64_t> m_starts;
    std::vector<State> m_states;
    // The footer's alternating rule, active after the last transition of the file.
    bool m_footerActive = false;
    bool m_hasTransitions = false;
    int64_t m_footerFromSec = 0; // the last transition of the file
    PosixTimeZone m_rule;
    State m_footerStd, m_footerDst;
};

} // namespace zonara::net::tz
