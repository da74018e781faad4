#pragma once
// A maximal period during which a zone's UTC offset, daylight-saving flag and abbreviation
// stay constant.

#include <cstdint>
#include <string_view>

namespace zonara::net::tz {

struct ZoneInterval {
    int64_t startSec = 0;      // first Unix second of the period; meaningful when hasStart
    int64_t endSec = 0;        // first Unix second after it; meaningful when hasEnd
    bool hasStart = false;     // false for the period before a zone's first transition
    bool hasEnd = false;       // false for the period that lasts for ever
    int32_t wallOffsetSec = 0; // UTC offset including daylight saving, seconds east
    // Daylight-saving amount: the offset minus the offset of the nearest standard-time
    // period; zero outside daylight-saving time (negative for a winter "daylight" time).
    int32_t savingsSec = 0;
    std::string_view name; // abbreviation; valid as long as the TimeZone lives

    bool isDaylightSaving() const { return savingsSec != 0; }
    bool contains(int64_t sec) const {
        return (!hasStart || sec >= startSec) && (!hasEnd || sec < endSec);
    }
    // Start and end as wall-clock seconds at the period's own offset.
    int64_t localStartSec() const { return startSec + wallOffsetSec; }
    int64_t localEndSec() const { return endSec + wallOffsetSec; }
};

} // namespace zonara::net::tz
