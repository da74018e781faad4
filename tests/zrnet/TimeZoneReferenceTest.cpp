// The independent check: every zone of the built-in database against two other readers of
// the same /usr/share/zoneinfo files, at every transition between 1900 and 2100 (one second
// before, at, and one second after it, and the middle of each period):
//  - Hinnant's date library in its OS-database mode, which reads only the explicit
//    transitions (so it is trusted up to the file's last transition, 2037 in fat files);
//  - the C library's localtime_r under TZ=":<zone>", which also follows the footer rule.
// Offsets, daylight-saving state and abbreviations must agree.

#include "zrnet/TimeZoneTestSupport.h"
#include "zrnet/tz/TimeZone.h"
#include "zrnet/tz/TzdbBundle.h"
#include "zrnet/tz/ZoneProvider.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <date/tz.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace zonara::net::tz {
namespace {

using testing::utc;

struct Observation {
    int32_t offsetSec;
    bool isDst;
    std::string abbreviation;
};

std::string show(const Observation& o) {
    return std::to_string(o.offsetSec) + (o.isDst ? " DST " : " STD ") + o.abbreviation;
}

Observation ours(const TimeZone& zone, int64_t t) {
    const ZoneInterval iv = zone.intervalAt(t);
    return {iv.wallOffsetSec, iv.isDaylightSaving(), std::string(iv.name)};
}

class ScopedTz {
public:
    explicit ScopedTz(const std::string& id) {
        if (const char* old = std::getenv("TZ"))
            m_old = old;
        setenv("TZ", (":" + id).c_str(), 1);
        tzset();
    }
    ~ScopedTz() {
        if (m_old)
            setenv("TZ", m_old->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> m_old;
};

Observation libc(int64_t t) {
    const std::time_t tt = static_cast<std::time_t>(t);
    std::tm tm{};
    localtime_r(&tt, &tm);
    return {static_cast<int32_t>(tm.tm_gmtoff), tm.tm_isdst > 0, tm.tm_zone ? tm.tm_zone : ""};
}

const int64_t kFrom = utc(1900, 1, 1);
const int64_t kTo = utc(2100, 12, 31);

TEST(TimeZoneReference, EveryZoneAgreesWithTheDateLibraryUpToTheLastTransition) {
    const auto provider = ZoneProvider::builtIn();
    const auto ids = provider->bundle().identifiers();
    ASSERT_GT(ids.size(), 500u);
    size_t compared = 0;
    std::vector<std::string> unknownToReference;
    for (const std::string& id : ids) {
        const date::time_zone* reference = nullptr;
        try {
            reference = date::locate_zone(id);
        } catch (const std::exception&) {
            unknownToReference.push_back(id); // checked against the C library below
            continue;
        }
        const auto zone = provider->get(id);
        int failures = 0;
        auto check = [&](int64_t t, const date::sys_info& info) {
            const Observation theirs{static_cast<int32_t>(info.offset.count()),
                                     info.save != std::chrono::minutes{0}, info.abbrev};
            const Observation mine = ours(*zone, t);
            ++compared;
            if (show(mine) != show(theirs) && failures++ < 3)
                ADD_FAILURE() << id << " at " << t << ": ours " << show(mine) << ", date library "
                              << show(theirs);
        };
        // The date library ignores the footer, so stop at its last real transition.
        int64_t t = kFrom;
        while (t < kTo) {
            const auto info = reference->get_info(date::sys_seconds{std::chrono::seconds{t}});
            const int64_t begin = info.begin.time_since_epoch().count();
            const int64_t end = info.end.time_since_epoch().count();
            if (end > utc(2037, 12, 31) || end <= t)
                break;
            if (begin > kFrom) {
                check(begin, info);
                check(begin + 1, info);
            }
            check(begin / 2 + end / 2, info);
            check(end - 1, info);
            t = end;
        }
    }
    EXPECT_GT(compared, 50000u);
    // The date library leaves out "Factory" only.
    EXPECT_LE(unknownToReference.size(), 1u) << ::testing::PrintToString(unknownToReference);
}

TEST(TimeZoneReference, EveryZoneAgreesWithTheCLibraryIncludingTheFooterRule) {
    const auto provider = ZoneProvider::builtIn();
    const std::filesystem::path zoneinfo = "/usr/share/zoneinfo";
    size_t compared = 0;
    for (const std::string& id : provider->bundle().identifiers()) {
        if (!std::filesystem::exists(zoneinfo / id))
            continue;
        const auto zone = provider->get(id);
        ScopedTz scoped(id);
        int failures = 0;
        auto check = [&](int64_t t) {
            const Observation mine = ours(*zone, t);
            const Observation theirs = libc(t);
            ++compared;
            if (show(mine) != show(theirs) && failures++ < 3)
                ADD_FAILURE() << id << " at " << t << ": ours " << show(mine) << ", C library "
                              << show(theirs);
        };
        for (const ZoneInterval& iv : zone->intervalsOverlapping(kFrom, kTo)) {
            const int64_t start = iv.hasStart ? std::max(iv.startSec, kFrom) : kFrom;
            const int64_t end = iv.hasEnd ? std::min(iv.endSec, kTo) : kTo;
            if (iv.hasStart && iv.startSec > kFrom) {
                check(iv.startSec - 1);
                check(iv.startSec);
            }
            check(start / 2 + end / 2);
            check(end - 1);
        }
    }
    EXPECT_GT(compared, 100000u);
}

TEST(TimeZoneReference, BuiltInDatabaseCarriesTheSystemDataVersionAndLinks) {
    const auto provider = ZoneProvider::builtIn();
    std::ifstream zi("/usr/share/zoneinfo/tzdata.zi");
    std::string firstLine;
    if (!std::getline(zi, firstLine))
        GTEST_SKIP() << "no tzdata.zi on this machine";
    EXPECT_EQ("# version " + provider->dataVersion(), firstLine);
    EXPECT_TRUE(provider->contains("US/Eastern")); // a link
    EXPECT_TRUE(provider->contains("Factory"));
    EXPECT_FALSE(provider->contains("posixrules"));
    EXPECT_FALSE(provider->contains("localtime"));
    EXPECT_FALSE(provider->contains("right/UTC"));
    EXPECT_FALSE(provider->contains("posix/UTC"));
    EXPECT_EQ(provider->get("US/Eastern")->offsetAt(utc(2023, 7, 1)), -14400);
}

} // namespace
} // namespace zonara::net::tz
