#pragma once
// TKWTimer: a periodic timer that turns its ticks into wall-clock events: one when the local
// second changes, one when the minute changes (then at most one of eight daily alarms), one
// at the full hour, plus a plain per-tick event. Runs on the thread that owns it.
//
// A tick (ProcessTick) raises, in this order: OnTimer (even while an earlier tick is still
// inside its handlers), then - unless a tick is already running, the timer is disabled or the
// interval is 0 - OnSecond, OnMinute and the alarm, and OnHour (only when the minute is 0).
// Enabling the timer runs one tick at once, on the caller's stack. The inner timer only runs
// after Loaded() attached the tick to it, and never with an interval of 0.
//
// Exceptions thrown by a handler leave the busy flag clear. They propagate out of
// ProcessTick and SetEnabled to the caller; a tick of the inner timer reports them on stderr.

#include <QObject>
#include <QTimer>
#include <array>
#include <cstdint>
#include <functional>

namespace zonara {

class TKWTimer;

using TOnHour = std::function<void(TKWTimer& sender, uint16_t hour)>;
using TOnMinute = std::function<void(TKWTimer& sender, uint16_t minute)>;
using TOnSecond = std::function<void(TKWTimer& sender, uint16_t second)>;
// time: the alarm's time of day as a fraction of a day; alarm: its index, 0 to 7.
using TOnAlarm = std::function<void(TKWTimer& sender, double time, int alarm)>;
using TNotifyEvent = std::function<void(TKWTimer& sender)>;

// The local wall clock as a date-time value (days since 1899-12-30, time of day as the
// fraction). Tests pass their own to move time.
using TLocalClock = std::function<double()>;
double SystemLocalNow();

class TKWTimer : public QObject {
public:
    static constexpr int kAlarmCount = 8;

    explicit TKWTimer(QObject* owner = nullptr, TLocalClock clock = SystemLocalNow);
    ~TKWTimer() override;
    TKWTimer(const TKWTimer&) = delete;
    TKWTimer& operator=(const TKWTimer&) = delete;

    // Remembers the current hour, minute and second (so the next tick raises nothing unless
    // the time moved on) and attaches the tick to the inner timer.
    void Loaded();

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value);
    uint16_t Interval() const { return FInterval; } // milliseconds
    void SetInterval(uint16_t value);

    // One tick; see the header comment.
    void ProcessTick();

    TOnHour OnHour;
    TOnMinute OnMinute;
    TOnSecond OnSecond;
    TOnAlarm OnAlarm;
    TNotifyEvent OnTimer;

    // Only the fraction (time of day) counts; 0 means no alarm.
    std::array<double, kAlarmCount> AlarmTime{};
    std::array<bool, kAlarmCount> AlarmArmed{};

    bool innerTimerActiveForTesting() const { return m_timer.isActive(); }
    int innerTimerIntervalForTesting() const { return m_timer.interval(); }

private:
    struct TTimeOfDay {
        uint16_t hour, minute, second, millisecond;
        double fraction; // of the day
    };
    static TTimeOfDay SplitTime(double dateTime);
    void UpdateInnerTimer();
    void CheckAlarms(double timeOfDay);

    TLocalClock m_clock;
    QTimer m_timer;
    bool m_loaded = false;
    bool FEnabled = false;
    uint16_t FInterval = 250;
    uint16_t OldHour = 99, OldMin = 99, OldSec = 99;
    bool BusyFlag = false;
};

} // namespace zonara
