/*
 * Implements TKWTimer on top of a QTimer. Each tick reads the clock, splits it into hour, minute
 * and second, and compares each with the stored values to decide which events to raise. Loaded
 * stores the current time and connects the tick exactly once. UpdateInnerTimer keeps the QTimer
 * running only while the timer is enabled, loaded and has a nonzero interval.
 */
#include "app/KWTimer.h"

#include "app/FlagScope.h"
#include "platform/DateTime.h"

#include <cmath>
#include <cstdio>
#include <exception>

namespace zonara {

namespace {

// Int() of a date-time: truncation toward zero.
double fractionOf(double value) {
    // The date-time 45000.75 gives 0.75, which is 18:00. trunc rounds toward zero, so -1.25 gives
    // -0.25.
    return value - std::trunc(value);
}

} // namespace

double SystemLocalNow() {
    return ComputerZoneAt(TUtcTime::Now()).local.Serial();
}

TKWTimer::TKWTimer(QObject* owner, TLocalClock clock)
    : QObject(owner), m_clock(clock ? std::move(clock) : TLocalClock(SystemLocalNow)) {
    m_timer.setInterval(FInterval);
}

TKWTimer::~TKWTimer() {
    // Cleared first, so that nothing that runs while the timer is being destroyed raises events.
    FEnabled = false;
    m_timer.stop();
}

void TKWTimer::Loaded() {
    const TTimeOfDay now = SplitTime(m_clock());
    OldHour = now.hour;
    OldMin = now.minute;
    OldSec = now.second;
    // Loaded may be called again to take the current time afresh. Connecting a second time would
    // run ProcessTick twice for each timeout.
    if (!m_loaded) {
        m_loaded = true;
        connect(&m_timer, &QTimer::timeout, this, [this] {
            // Keeps a handler's exception from propagating into Qt's event loop. The timer keeps
            // running.
            try {
                ProcessTick();
            } catch (const std::exception& e) {
                std::fprintf(stderr, "zonarascr: timer event failed: %s\n", e.what());
            } catch (...) {
                std::fprintf(stderr, "zonarascr: timer event failed\n");
            }
        });
    }
    UpdateInnerTimer();
}

void TKWTimer::SetInterval(uint16_t value) {
    if (value == FInterval)
        return;
    FInterval = value;
    m_timer.setInterval(value);
    UpdateInnerTimer();
}

void TKWTimer::SetEnabled(bool value) {
    if (value == FEnabled)
        return;
    FEnabled = value;
    UpdateInnerTimer();
    // Runs synchronously, so any exception from a handler reaches the caller of SetEnabled.
    if (FEnabled)
        ProcessTick();
}

// A timer with interval 0 would fire on every pass of the event loop; like the system timer
// it replaces, it simply does not run.
void TKWTimer::UpdateInnerTimer() {
    const bool run = FEnabled && m_loaded && FInterval != 0;
    if (run && !m_timer.isActive())
        m_timer.start();
    else if (!run && m_timer.isActive())
        m_timer.stop();
}

TKWTimer::TTimeOfDay TKWTimer::SplitTime(double dateTime) {
    const TCivilTime c = TLocalTime::FromSerial(dateTime).Civil();
    TTimeOfDay t{};
    t.hour = static_cast<uint16_t>(c.hour);
    t.minute = static_cast<uint16_t>(c.minute);
    t.second = static_cast<uint16_t>(c.second);
    t.millisecond = static_cast<uint16_t>(c.millisecond);
    t.fraction = fractionOf(dateTime);
    return t;
}

void TKWTimer::ProcessTick() {
    // Handlers run from copies: a handler may replace or remove itself (the saver's first
    // tick does), which must not destroy the function while it runs.
    if (FEnabled && FInterval != 0 && OnTimer) {
        const TNotifyEvent handler = OnTimer;
        handler(*this);
    }
    // BusyFlag stops a nested tick, for example one from a handler that calls SetEnabled(true),
    // from raising the wall-clock events a second time.
    if (BusyFlag || !FEnabled || FInterval == 0)
        return;
    const TFlagScope busy(BusyFlag);

    const TTimeOfDay now = SplitTime(m_clock());
    // The checks are independent. A tick going from 10:59:59 to 11:00:00 raises the second, minute
    // and hour events together.
    if (now.second != OldSec) {
        OldSec = now.second;
        if (const TOnSecond handler = OnSecond)
            handler(*this, now.second);
    }
    if (now.minute != OldMin) {
        OldMin = now.minute;
        if (const TOnMinute handler = OnMinute)
            handler(*this, now.minute);
        // Alarms are checked only when the minute changes, so no more than one alarm fires per
        // minute.
        if (OnAlarm)
            CheckAlarms(now.fraction);
    }
    if (now.hour != OldHour) {
        OldHour = now.hour;
        // OldHour is updated even when no event is raised. After a jump to 11:05, OnHour for hour
        // 11 never fires.
        if (const TOnHour handler = OnHour; handler && now.minute == 0)
            handler(*this, now.hour);
    }
}

// Scans the alarms in index order, and the first armed alarm whose time has already passed fires.
// The alarm is not disarmed here, so it fires again at each later minute change until a handler
// clears AlarmArmed or the day's fraction resets.
void TKWTimer::CheckAlarms(double timeOfDay) {
    for (int i = 0; i < kAlarmCount; ++i) {
        const double alarm = fractionOf(AlarmTime[static_cast<size_t>(i)]);
        // A whole-day value such as 45000.0 has a fraction of 0 and counts as no alarm, and so
        // does an alarm set exactly for midnight.
        if (alarm == 0.0 || !AlarmArmed[static_cast<size_t>(i)])
            continue;
        if (timeOfDay >= alarm) {
            const TOnAlarm handler = OnAlarm;
            handler(*this, alarm, i);
            return;
        }
    }
}

} // namespace zonara
