/*
 * Builds an immutable zone from decoded TZif data and answers instant-to-interval and
 * wall-clock-to-instant queries. fromTzif folds the file's transitions into the parallel vectors
 * m_starts and m_states, merging neighbours whose offset, DST flag and interned abbreviation
 * match. It then parses the footer, and only after that fills in each daylight state's savings,
 * because that step may consult the footer's standard state. Queries binary-search m_starts after
 * clamping to ±2^59. A query in the last period goes to the footer rule when setUpFooter found it
 * changing every year; otherwise the last period runs forever.
 */
#include "zrnet/tz/TimeZone.h"

#include "zrnet/tz/CivilTime.h"
#include "zrnet/tz/TzifReader.h"

#include <algorithm>
#include <limits>

namespace zonara::net::tz {
namespace {

// Beyond this, year arithmetic in seconds would overflow int64.
constexpr int64_t kClampSec = int64_t{1} << 59;
// Offsets lie within -25 h .. +26 h; a local time maps to instants within this much.
constexpr int64_t kLocalSearchSec = 27 * 3600;
// Savings reported when a daylight state's offset equals the standard offset it is compared with,
// so a daylight interval never shows zero savings.
constexpr int32_t kDefaultSavingsSec = 3600;

int64_t clampInstant(int64_t sec) {
    return std::clamp(sec, -kClampSec, kClampSec);
}

} // namespace

// A linear search keeps one index per distinct abbreviation, which lets State::sameAs compare
// abbreviations as numbers.
uint16_t TimeZone::internAbbreviation(const std::string& abbr) {
    const auto it = std::find(m_abbrs.begin(), m_abbrs.end(), abbr);
    if (it != m_abbrs.end())
        return static_cast<uint16_t>(it - m_abbrs.begin());
    m_abbrs.push_back(abbr);
    return static_cast<uint16_t>(m_abbrs.size() - 1);
}

std::shared_ptr<const TimeZone> TimeZone::fromTzifBytes(std::string id, const uint8_t* bytes,
                                                        size_t size, std::string* error) {
    TzifData data;
    const auto result = parseTzif({bytes, size}, data);
    if (!result.ok) {
        if (error)
            *error = result.error;
        return nullptr;
    }
    return fromTzif(std::move(id), data, error);
}

std::shared_ptr<const TimeZone> TimeZone::fromTzif(std::string id, const TzifData& data,
                                                   std::string* error) {
    // Built with new because the constructor is private, which std::make_shared could not reach.
    std::shared_ptr<TimeZone> zone(new TimeZone());
    zone->m_id = std::move(id);
    auto stateOf = [&](const TzifLocalTimeType& type) {
        State s;
        s.offsetSec = type.utOffsetSec;
        s.isDst = type.isDst;
        s.abbr = zone->internAbbreviation(type.abbreviation);
        return s;
    };
    // A sentinel start at the int64 minimum carries the first type, so upper_bound minus one is a
    // valid index for any clamped instant. data.types.at(0) throws std::out_of_range on a file
    // with no types.
    zone->m_starts.push_back(std::numeric_limits<int64_t>::min());
    zone->m_states.push_back(stateOf(data.types.at(0)));
    for (const auto& tr : data.transitions) {
        const State s = stateOf(data.types.at(tr.typeIndex));
        // A transition into a state equal to the current one is dropped, so adjacent periods
        // always differ and every period boundary is a real change.
        if (!s.sameAs(zone->m_states.back())) {
            zone->m_starts.push_back(tr.atSec);
            zone->m_states.push_back(s);
        }
    }
    zone->m_hasTransitions = !data.transitions.empty();
    // The footer takes over after this instant; with no transitions, the minimum lets it rule all
    // time.
    zone->m_footerFromSec = zone->m_hasTransitions ? data.transitions.back().atSec
                                                   : std::numeric_limits<int64_t>::min();
    if (!data.footer.empty()) {
        auto rule = parsePosixTz(data.footer);
        if (!rule) {
            if (error)
                *error = "malformed footer \"" + data.footer + "\"";
            return nullptr;
        }
        zone->setUpFooter(*rule);
    }
    // Runs after setUpFooter, since the fallback to m_footerStd depends on m_footerActive and on
    // the footer's standard offset.
    zone->computeExplicitSavings();
    return zone;
}

void TimeZone::setUpFooter(const PosixTimeZone& rule) {
    m_rule = rule;
    m_footerStd = {rule.stdOffsetSec, 0, false, internAbbreviation(rule.stdAbbr)};
    if (!rule.hasDst)
        return;
    // Savings is the daylight offset minus the standard offset, e.g. Lord Howe 39600 - 37800 =
    // 1800; a zero difference is stored as one hour.
    int32_t savings = rule.dstOffsetSec - rule.stdOffsetSec;
    m_footerDst = {rule.dstOffsetSec, savings != 0 ? savings : kDefaultSavingsSec, true,
                   internAbbreviation(rule.dstAbbr)};
    // A rule whose year holds no change at all (daylight time all year, or a zero-length
    // daylight period) is a fixed offset, which the last explicit period already carries.
    m_footerActive = true;
    // Probes a common year and a leap year. Changes are gathered from the year before to the year
    // after, so a change shifted across 1 January by the offsets still counts. If either year
    // holds none, m_footerActive goes back to false.
    for (int64_t year : {2001, 2004}) {
        const auto changes = footerChanges(year - 1, year + 1);
        const int64_t from = daysFromCivil(year, 1, 1) * kSecondsPerDay;
        const int64_t to = daysFromCivil(year + 1, 1, 1) * kSecondsPerDay;
        const bool any = std::any_of(changes.begin(), changes.end(), [&](const Change& c) {
            return c.atSec >= from && c.atSec < to;
        });
        if (!any) {
            m_footerActive = false;
            return;
        }
    }
}

std::vector<TimeZone::Change> TimeZone::footerChanges(int64_t fromYear, int64_t toYear) const {
    std::vector<Change> raw;
    // Two raw changes per year, a start and an end, are sorted into UTC order; in the south the
    // end precedes the start within one year.
    raw.reserve(static_cast<size_t>(2 * (toYear - fromYear + 1)));
    for (int64_t y = fromYear; y <= toYear; ++y) {
        const auto tr = posixTransitionsOfYear(m_rule, y);
        raw.push_back({tr.dstStartSec, true});
        raw.push_back({tr.dstEndSec, false});
    }
    std::stable_sort(raw.begin(), raw.end(),
                     [](const Change& a, const Change& b) { return a.atSec < b.atSec; });
    std::vector<Change> out;
    out.reserve(raw.size());
    for (const Change& c : raw) {
        // Of two changes at one instant only the later counts (the period between is empty).
        if (!out.empty() && out.back().atSec == c.atSec)
            out.pop_back();
        // A change pointing the same way as the kept one before it is skipped, e.g. start, start,
        // end becomes start, end, so the result strictly alternates.
        if (!out.empty() && out.back().toDst == c.toDst)
            continue;
        out.push_back(c);
    }
    return out;
}

// A daylight state's savings is measured against the nearest earlier standard state, else the
// nearest later one, else the footer's standard state when the footer is active, else one hour.
// Example: +7200 daylight after +3600 standard gives 3600.
void TimeZone::computeExplicitSavings() {
    const size_t n = m_states.size();
    for (size_t i = 0; i < n; ++i) {
        State& s = m_states[i];
        if (!s.isDst) {
            s.savingsSec = 0;
            continue;
        }
        int32_t savings = 0;
        // j counts down from i-1 to 0; the post-decrement test stops the unsigned index before it
        // wraps.
        for (size_t j = i; j-- > 0;) {
            if (!m_states[j].isDst) {
                savings = s.offsetSec - m_states[j].offsetSec;
                break;
            }
        }
        if (savings == 0) {
            bool found = false;
            for (size_t j = i + 1; j < n && !found; ++j) {
                if (!m_states[j].isDst) {
                    savings = s.offsetSec - m_states[j].offsetSec;
                    found = true;
                }
            }
            if (!found && m_footerActive)
                savings = s.offsetSec - m_footerStd.offsetSec;
        }
        s.savingsSec = savings != 0 ? savings : kDefaultSavingsSec;
    }
}

ZoneInterval TimeZone::makeInterval(const State& s, bool hasStart, int64_t start, bool hasEnd,
                                    int64_t end) const {
    // An absent bound is stored as 0 with its flag false, so readers must check hasStart and
    // hasEnd before using the seconds.
    ZoneInterval iv;
    iv.hasStart = hasStart;
    iv.startSec = hasStart ? start : 0;
    iv.hasEnd = hasEnd;
    iv.endSec = hasEnd ? end : 0;
    iv.wallOffsetSec = s.offsetSec;
    iv.savingsSec = s.savingsSec;
    iv.name = m_abbrs[s.abbr];
    return iv;
}

ZoneInterval TimeZone::intervalAt(int64_t sec) const {
    sec = clampInstant(sec);
    // Because of the sentinel, upper_bound never returns begin for a clamped instant, so
    // subtracting 1 cannot underflow.
    const size_t idx = static_cast<size_t>(std::upper_bound(m_starts.begin(), m_starts.end(), sec) -
                                           m_starts.begin()) -
                       1;
    // Only the last period can run into the footer; every earlier period ends at the next start.
    const bool last = idx + 1 == m_starts.size();
    if (last && m_footerActive)
        return intervalInFooterRegion(sec);
    return makeInterval(m_states[idx], idx > 0, m_starts[idx], !last, last ? 0 : m_starts[idx + 1]);
}

ZoneInterval TimeZone::intervalInFooterRegion(int64_t sec) const {
    const int64_t year = yearOfSeconds(sec);
    // A file's last change may lie beyond any year the calendar reaches.
    const int64_t footerYear = yearOfSeconds(clampInstant(m_footerFromSec));
    // nearFile holds when the query lies no more than two calendar years after the year of the
    // last transition, or before it. The walk then starts from the file's own last state, so each
    // footer change is judged against it.
    const bool nearFile = m_hasTransitions && footerYear >= year - 2;
    if (nearFile) {
        // Walk from the file's last period into the rule's changes.
        const int64_t fromYear = std::min(year, footerYear) - 1;
        State cur = m_states.back();
        bool hasStart = m_starts.size() > 1;
        int64_t start = m_starts.back();
        for (const Change& c : footerChanges(fromYear, year + 2)) {
            // Rule changes at or before the last transition are already covered by the file's own
            // periods.
            if (c.atSec <= m_footerFromSec)
                continue;
            const State& next = footerState(c.toDst);
            // A change that leaves the state as it was, such as a first footer change matching the
            // file's last period, is passed over so that intervals stay merged.
            if (next.sameAs(cur))
                continue;
            if (c.atSec > sec)
                return makeInterval(cur, hasStart, start, true, c.atSec);
            cur = next;
            hasStart = true;
            start = c.atSec;
        }
        return makeInterval(cur, hasStart, start, false, 0);
    }
    // Far from the file: the rule alternates, with changes in every year of the window.
    const auto changes = footerChanges(year - 2, year + 2);
    const auto after = std::upper_bound(changes.begin(), changes.end(), sec,
                                        [](int64_t s, const Change& c) { return s < c.atSec; });
    if (after == changes.begin() || after == changes.end())
        return makeInterval(m_footerStd, false, 0, false, 0); // unreachable for a valid rule
    const Change& prev = *(after - 1);
    return makeInterval(footerState(prev.toDst), true, prev.atSec, true, after->atSec);
}

// Same lookup as intervalAt, but it returns only the offset, without building an interval or
// copying its name.
int32_t TimeZone::offsetAt(int64_t sec) const {
    sec = clampInstant(sec);
    const auto it = std::upper_bound(m_starts.begin(), m_starts.end(), sec);
    if (it == m_starts.end() && m_footerActive)
        return intervalInFooterRegion(sec).wallOffsetSec;
    return m_states[static_cast<size_t>(it - m_starts.begin()) - 1].offsetSec;
}

std::vector<ZoneInterval> TimeZone::intervalsOverlapping(int64_t startSec, int64_t endSec) const {
    std::vector<ZoneInterval> out;
    out.push_back(intervalAt(startSec));
    // Each next interval begins at the previous end. Stopping at kClampSec ends the walk, since
    // beyond it intervalAt clamps and would return the same interval again.
    while (out.back().hasEnd && out.back().endSec < endSec && out.back().endSec < kClampSec)
        out.push_back(intervalAt(out.back().endSec));
    return out;
}

int64_t TimeZone::mapLocalLeniently(int64_t localSec) const {
    localSec = clampInstant(localSec);
    // Offsets lie within ±27 hours, so every interval whose wall time could show localSec falls in
    // this window.
    const auto near = intervalsOverlapping(localSec - kLocalSearchSec, localSec + kLocalSearchSec);
    for (const ZoneInterval& iv : near) {
        // In time order, so the first match is the earlier of two in an overlap.
        if (iv.contains(localSec - iv.wallOffsetSec))
            return localSec - iv.wallOffsetSec;
    }
    // If no interval holds the time, it lies in a gap: from the end in the old offset up to the
    // end in the new offset. Example: offsets +3600 to +7200 changing at 01:00 UTC put local 02:30
    // in [02:00, 03:00); subtracting 3600 gives 01:30 UTC, which reads 03:30.
    for (size_t i = 0; i + 1 < near.size(); ++i) {
        const ZoneInterval& before = near[i];
        const ZoneInterval& after = near[i + 1];
        if (localSec >= before.endSec + before.wallOffsetSec &&
            localSec < before.endSec + after.wallOffsetSec)
            return localSec - before.wallOffsetSec; // forward by the gap
    }
    // Fallback when neither test matches: the offset in force at localSec, read as an instant.
    return localSec - offsetAt(localSec);
}

} // namespace zonara::net::tz
