// The idle watcher's parts that need no session: turning idle-time readings into idle and
// resume events, and reading the wait that the preferences dialog saves.
#include "app/IdleWatcher.h"

#include "app/IdleSource.h"
#include "platform/Registry.h"
#include "settings/ZRSettings.h"
#include "support/PrivateFolders.h"

#include <gtest/gtest.h>
#include <vector>

namespace zonara {
namespace {

using std::chrono::milliseconds;
using TEvent = TIdlePoll::TEvent;

// One poll input and the event add must return for it: milliseconds since the last input, and
// whether something inhibits idling.
struct TReading {
    int sinceInputMs;
    bool inhibited;
    TEvent expected;
};

// A named sequence of readings fed in order to one fresh TIdlePoll, so state never carries over
// between cases.
struct TPollCase {
    const char* what;
    std::vector<TReading> readings; // with a wait of 1000 ms
};

// Idle fires once, when the time since input reaches the wait (1000 counts, 999 does not). A
// reading that drops after Idle gives Resumed. No Idle fires while inhibited, and once the
// inhibitor ends, a full wait is counted from that reading: 4000 plus 1000 gives Idle at 5000, not
// at 4500. An inhibitor taken after Idle still lets input give Resumed.
TEST(IdlePollTest, ReadingsBecomeOneIdleAndOneResumePerIdlePeriod) {
    const TPollCase cases[] = {
        {"idle once the wait has passed, and only once",
         {{200, false, TEvent::None},
          {999, false, TEvent::None},
          {1000, false, TEvent::Idle},
          {5000, false, TEvent::None}}},
        {"input after idle resumes, the next period idles again",
         {{1200, false, TEvent::Idle},
          {30, false, TEvent::Resumed},
          {900, false, TEvent::None},
          {1100, false, TEvent::Idle}}},
        {"input before the wait is no event",
         {{800, false, TEvent::None}, {100, false, TEvent::None}, {999, false, TEvent::None}}},
        {"no idle while inhibited, however long",
         {{500, true, TEvent::None}, {4000, true, TEvent::None}, {90000, true, TEvent::None}}},
        {"after an inhibitor the whole wait passes again",
         {{4000, true, TEvent::None},
          {4500, false, TEvent::None},
          {4999, false, TEvent::None},
          {5000, false, TEvent::Idle}}},
        {"an inhibitor taken while the saver runs changes nothing until input",
         {{1000, false, TEvent::Idle},
          {3000, true, TEvent::None},
          {10, true, TEvent::Resumed},
          {5000, true, TEvent::None}}},
    };
    for (const TPollCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The wait of 1000 ms is the value every reading in the table is measured against.
        TIdlePoll poll(milliseconds(1000));
        for (size_t i = 0; i < c.readings.size(); ++i) {
            const TReading& r = c.readings[i];
            // The index tells which step of the case failed.
            EXPECT_EQ(poll.add({milliseconds(r.sinceInputMs), r.inhibited}), r.expected)
                << "reading " << i;
        }
    }
}

class IdleWaitSettingTest : public test::PrivateFoldersTest {};

TEST_F(IdleWaitSettingTest, WatcherReadsTheWaitThePreferencesSave) {
    // Nothing saved yet: the default.
    EXPECT_EQ(ReadIdleWaitMinutes(), 10);

    // The IP location lookup is replaced by one returning an empty string, so building TSettings
    // does no real lookup.
    TSettingsEnvironment quiet;
    quiet.locationFromIP = [] {
        return std::string();
    };
    TSettings settings(false, quiet);
    EXPECT_EQ(settings.FIdleWaitMinutes, 10);
    // 0 and 1 are edge values. Saving 0 and reading it back gives 0 again, not the default of 10.
    for (const int minutes : {25, 0, 1}) {
        settings.FIdleWaitMinutes = minutes;
        settings.SaveRegistrySettingsAll();
        EXPECT_EQ(ReadIdleWaitMinutes(), minutes);
        // A newly built TSettings reads back the same value that ReadIdleWaitMinutes sees, so the
        // dialog and the watcher agree.
        EXPECT_EQ(TSettings(false, quiet).FIdleWaitMinutes, minutes);
    }

    // A value edited by hand to below zero turns the watcher off rather than starting the
    // saver at once.
    auto key = platform::RegKey::create(platform::RegRoot::CurrentUser,
                                        "Software\\Kestrelworks\\Zonara ScreenSaver\\Wallpaper");
    ASSERT_TRUE(key);
    // The value is written directly under the name the preferences use and flushed so that the
    // read below sees it. ReadIdleWaitMinutes turns -10 into 0.
    ASSERT_TRUE(key->writeDWord("Idle Wait Minutes", -10));
    ASSERT_TRUE(key->flush());
    EXPECT_EQ(ReadIdleWaitMinutes(), 0);
}

} // namespace
} // namespace zonara
