/*
 * Tests TKWTimer, which reads the time through a clock function and, on each tick, raises a plain
 * timer event followed by second, minute, alarm and hour events for what changed since the
 * previous tick. The fixture hooks every event to append a short tag to a log. loadAt sets the
 * fake clock and calls Loaded to fix the starting time, and tickAt sets the clock and calls
 * ProcessTick directly, so only the last test needs the Qt event loop. Enabling after Loaded
 * starts the inner Qt timer and runs one tick at once. The cases pin down re-entrant ticks,
 * handlers that throw or remove themselves, alarms and a zero interval.
 */
#include "app/KWTimer.h"

#include "AppTestSupport.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace zonara {
namespace {

using test::LocalAt;

// A loaded timer on a fake clock that writes every event into a log.
class KWTimerTest : public ::testing::Test {
protected:
    // The reader lambda captures the fake clock by pointer, so clock is declared before timer and
    // every later change to clock.now is seen by the timer.
    KWTimerTest() : timer(nullptr, clock.reader()) {
        timer.OnTimer = [this](TKWTimer&) {
            log.push_back("timer");
        };
        timer.OnSecond = [this](TKWTimer&, uint16_t s) {
            log.push_back("s" + std::to_string(s));
        };
        timer.OnMinute = [this](TKWTimer&, uint16_t m) {
            log.push_back("m" + std::to_string(m));
        };
        timer.OnHour = [this](TKWTimer&, uint16_t h) {
            log.push_back("h" + std::to_string(h));
        };
        timer.OnAlarm = [this](TKWTimer&, double, int i) {
            log.push_back("alarm" + std::to_string(i));
        };
    }
    // Loaded takes the clock's current time as the reference, so the first tick only raises events
    // for what changed after this moment.
    void loadAt(double t) {
        clock.now = t;
        timer.Loaded();
    }
    // The log is cleared first, so the returned list holds only what this one tick raised.
    std::vector<std::string> tickAt(double t) {
        log.clear();
        clock.now = t;
        timer.ProcessTick();
        return log;
    }

    const test::OffscreenApplication<QApplication> app;
    test::TFakeClock clock;
    TKWTimer timer;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

// Before Loaded, enabling runs a single tick but starts no inner timer. After Loaded, enabling
// starts it with the default 250 ms interval.
TEST_F(KWTimerTest, CreatedDisabledWithInterval250AndNoInnerTimerUntilLoaded) {
    EXPECT_FALSE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), 250);
    timer.SetEnabled(true); // never loaded: the tick runs once, the inner timer does not
    EXPECT_FALSE(timer.innerTimerActiveForTesting());
    timer.SetEnabled(false);
    loadAt(LocalAt(10, 15, 30));
    timer.SetEnabled(true);
    EXPECT_TRUE(timer.innerTimerActiveForTesting());
    EXPECT_EQ(timer.innerTimerIntervalForTesting(), 250);
}

// From 10:15:30 to 10:16:00 both the second (30 to 0) and the minute (15 to 16) change, so
// enabling raises s0 and m16. The hour is still 10, so there is no hour event.
TEST_F(KWTimerTest, EnablingAfterLoadedRaisesOnlyWhatMovedOn) {
    loadAt(LocalAt(10, 15, 30));
    log.clear();
    timer.SetEnabled(true); // same second: only the plain tick event
    EXPECT_EQ(log, Log({"timer"}));

    timer.SetEnabled(false);
    loadAt(LocalAt(10, 15, 30));
    clock.now = LocalAt(10, 16, 0);
    log.clear();
    timer.SetEnabled(true);
    EXPECT_EQ(log, Log({"timer", "s0", "m16"}));
}

// The alarm at 9:00 is already due at 11:00. It fires after the minute event and before the hour
// event, which fires here because the minute is 0.
TEST_F(KWTimerTest, OneTickRaisesTimerSecondMinuteAlarmHourInThatOrder) {
    loadAt(LocalAt(10, 59, 59));
    // Subtracting the day part leaves only the fraction of a day, which is the form alarms are
    // stored in.
    timer.AlarmTime[3] = LocalAt(9, 0, 0) - 46194.0; // time of day only
    timer.AlarmArmed[3] = true;
    timer.SetEnabled(true);
    EXPECT_EQ(tickAt(LocalAt(11, 0, 0)), Log({"timer", "s0", "m0", "alarm3", "h11"}));
}

// From 10:59:59 to 11:01:00 the hour changes but the minute is 1, so h11 is never raised.
TEST_F(KWTimerTest, HourChangeAwayFromMinuteZeroRaisesNoHourEvent) {
    loadAt(LocalAt(10, 59, 59));
    timer.SetEnabled(true);
    EXPECT_EQ(tickAt(LocalAt(11, 1, 0)), Log({"timer", "s0", "m1"}));
    // The hour was remembered anyway: the next full hour is the next event.
    EXPECT_EQ(tickAt(LocalAt(11, 2, 0)), Log({"timer", "m2"}));
}

// Starting at 30.900, a tick at 32.100 raises s32 only; second 31 is skipped, not raised late.
TEST_F(KWTimerTest, SecondsSkippedBetweenTicksAreNotMadeUp) {
    loadAt(LocalAt(10, 15, 30, 900));
    timer.SetEnabled(true);
    EXPECT_EQ(tickAt(LocalAt(10, 15, 32, 100)), Log({"timer", "s32"}));
    // 32.999 is still second 32, so only the plain timer event follows.
    EXPECT_EQ(tickAt(LocalAt(10, 15, 32, 999)), Log({"timer"}));
    // 999.6 ms rounds to the next second, as date-times are split elsewhere.
    EXPECT_EQ(tickAt(LocalAt(10, 15, 32, 999) + 0.6 / 86'400'000.0), Log({"timer", "s33"}));
}

// With interval 0, enabling raises nothing and keeps the inner timer stopped. Setting a nonzero
// interval while enabled restarts the inner timer at that interval.
TEST_F(KWTimerTest, IntervalZeroRaisesNothingAndStopsTheInnerTimer) {
    loadAt(LocalAt(10, 15, 30));
    timer.SetInterval(0);
    clock.now = LocalAt(10, 16, 0);
    log.clear();
    timer.SetEnabled(true);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(timer.innerTimerActiveForTesting());
    EXPECT_TRUE(tickAt(LocalAt(10, 17, 0)).empty());

    timer.SetInterval(1000); // back to a real interval: the inner timer runs again
    EXPECT_TRUE(timer.innerTimerActiveForTesting());
    EXPECT_EQ(timer.innerTimerIntervalForTesting(), 1000);
}

// The timer is loaded but never enabled, so a tick a minute later raises nothing.
TEST_F(KWTimerTest, DisabledTimerTicksRaiseNothing) {
    loadAt(LocalAt(10, 15, 30));
    EXPECT_TRUE(tickAt(LocalAt(10, 16, 0)).empty());
}

// Disabling and re-enabling inside OnTimer runs a second tick synchronously, so OnTimer runs
// twice. The depth counter stops it from recursing again.
TEST_F(KWTimerTest, ReenablingInsideOnTimerRunsANestedSynchronousTick) {
    loadAt(LocalAt(10, 15, 30));
    int depth = 0, timerEvents = 0;
    timer.OnTimer = [&](TKWTimer& t) {
        ++timerEvents;
        if (depth++ == 0) {
            t.SetEnabled(false);
            t.SetEnabled(true); // runs a tick right here
        }
    };
    timer.SetEnabled(true);
    EXPECT_EQ(timerEvents, 2);
}

// While handlers of a tick are running, a nested ProcessTick raises only the plain timer event.
// The second it saw (40) is raised by the next tick, even though the clock has not moved since.
TEST_F(KWTimerTest, TickArrivingWhileHandlersRunRaisesOnlyTheTimerEvent) {
    loadAt(LocalAt(10, 15, 30));
    timer.SetEnabled(true);
    bool nested = false;
    timer.OnSecond = [&](TKWTimer& t, uint16_t s) {
        log.push_back("s" + std::to_string(s));
        if (!nested) {
            nested = true;
            // The clock jumps forward inside the handler, as it would if a message loop ran there.
            clock.now = LocalAt(10, 15, 40); // a tick from a message loop inside the handler
            t.ProcessTick();
        }
    };
    EXPECT_EQ(tickAt(LocalAt(10, 15, 31)), Log({"timer", "s31", "timer"}));
    // The busy section is over: the second the nested tick saw is raised now.
    EXPECT_EQ(tickAt(LocalAt(10, 15, 40)), Log({"timer", "s40"}));
}

// The minute handler's exception reaches the caller of ProcessTick, and later ticks still work.
// The tick at 10:17:01 is compared with the 10:16:00 reading, so it raises s1 and m17.
TEST_F(KWTimerTest, HandlerThatThrowsLeavesTheTimerUsable) {
    loadAt(LocalAt(10, 15, 30));
    timer.SetEnabled(true);
    timer.OnMinute = [](TKWTimer&, uint16_t) {
        throw std::runtime_error("frame failed");
    };
    clock.now = LocalAt(10, 16, 0);
    EXPECT_THROW(timer.ProcessTick(), std::runtime_error);
    timer.OnMinute = [this](TKWTimer&, uint16_t m) {
        log.push_back("m" + std::to_string(m));
    };
    EXPECT_EQ(tickAt(LocalAt(10, 17, 1)), Log({"timer", "s1", "m17"}));
}

// Setting OnTimer to nullptr destroys the lambda while it is running, and the handler still runs
// exactly once. Its "removed" entry was logged during SetEnabled and is cleared by tickAt, so the
// next tick logs only s31.
TEST_F(KWTimerTest, HandlerMayRemoveItselfWhileRunning) {
    loadAt(LocalAt(10, 15, 30));
    int calls = 0;
    timer.OnTimer = [&](TKWTimer& t) {
        ++calls;
        t.OnTimer = nullptr; // destroys the stored function while it runs
        log.push_back("removed");
    };
    timer.SetEnabled(true);
    EXPECT_EQ(tickAt(LocalAt(10, 15, 31)), Log({"s31"}));
    EXPECT_EQ(calls, 1);
}

// One alarm scenario: three alarm times as fractions of a day, their armed flags, the time of the
// tick and the expected alarm tag.
struct TAlarmRow {
    const char* name;
    std::array<double, 3> times; // alarms 0..2, time of day as a fraction (0: none)
    std::array<bool, 3> armed;
    double now;
    const char* expected; // "" for none
};

// At a minute change, at most one alarm fires: the first armed one, in index order, whose time of
// day is at or before now. At 10:30, {noon, ten, nine} fires alarm1, and alarm2 stays silent. A
// time of day of zero never fires, whether it is 0.0 or a whole day number. A date part added to
// the time is ignored.
TEST_F(KWTimerTest, AlarmsAtMinuteChange) {
    const double nine = LocalAt(9, 0, 0) - 46194.0;
    const double ten = LocalAt(10, 0, 0) - 46194.0;
    const double noon = LocalAt(12, 0, 0) - 46194.0;
    const TAlarmRow rows[] = {
        {"first due alarm in index order",
         {noon, ten, nine},
         {true, true, true},
         LocalAt(10, 30, 0),
         "alarm1"},
        {"unarmed alarm skipped",
         {ten, nine, 0},
         {false, true, false},
         LocalAt(10, 30, 0),
         "alarm1"},
        {"midnight never fires", {0.0, 46194.0, 0}, {true, true, false}, LocalAt(10, 30, 0), ""},
        {"date part ignored",
         {ten + 30000.0, 0, 0},
         {true, false, false},
         LocalAt(10, 30, 0),
         "alarm0"},
        {"not yet due", {noon, 0, 0}, {true, false, false}, LocalAt(11, 59, 0), ""},
        {"exactly due", {noon, 0, 0}, {true, false, false}, LocalAt(12, 0, 0), "alarm0"},
    };
    for (const TAlarmRow& row : rows) {
        SCOPED_TRACE(row.name);
        timer.SetEnabled(false);
        // 1.0 / 1440 of a day is one minute, so the tick at row.now crosses a minute boundary.
        loadAt(row.now - 1.0 / 1440); // a minute earlier
        for (size_t i = 0; i < 3; ++i) {
            timer.AlarmTime[i] = row.times[i];
            timer.AlarmArmed[i] = row.armed[i];
        }
        timer.SetEnabled(true);
        const Log events = tickAt(row.now);
        // Other events of the tick are dropped; only tags that begin with "alarm" are compared.
        Log alarms;
        for (const std::string& e : events)
            if (e.rfind("alarm", 0) == 0)
                alarms.push_back(e);
        EXPECT_EQ(alarms, std::string(row.expected).empty() ? Log{} : Log({row.expected}));
    }
}

// Here Qt's event loop calls the timer itself. With a 5 ms interval, events are processed for up
// to 2 s until two entries arrive: the plain tick and s31.
TEST_F(KWTimerTest, InnerTimerDrivesTicksInTheEventLoop) {
    loadAt(LocalAt(10, 15, 30));
    timer.SetInterval(5);
    timer.SetEnabled(true);
    clock.now = LocalAt(10, 15, 31);
    log.clear();
    QElapsedTimer waited;
    waited.start();
    while (log.size() < 2 && waited.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0], "timer");
    EXPECT_EQ(log[1], "s31");
}

} // namespace
} // namespace zonara
