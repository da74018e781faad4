#include "app/KWTimer.h"

#include "app/FlagScope.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <exception>

namespace zonara {

namespace {

constexpr int64_t kMsPerDay = 86'400'000;

// Int() of a date-time: truncation toward zero.
double fractionOf(double value) {
    return value - std::trunc(value);
}

} // namespace

double SystemLocalNow() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    const year_month_day date{year{local.tm_year + 1900}, month{unsigned(local.tm_mon + 1)},
                              day{unsigned(local.tm_mday)}};
    const double days = double((sys_days{date} - sys_days{year{1899} / 12 / 30}).count());
    const double msOfDay =
        double((local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec) * 1000 + ms);
    return days + msOfDay / double(kMsPerDay);
}

TKWTimer::TKWTimer(QObject* owner, TLocalClock clock)
    : QObject(owner), m_clock(clock ? std::move(clock) : TLocalClock(SystemLocalNow)) {
    m_timer.setInterval(FInterval);
}

TKWTimer::~TKWTimer() {
    FEnabled = false;
    m_timer.stop();
}

void TKWTimer::Loaded() {
    const TTimeOfDay now = SplitTime(m_clock());
    OldHour = now.hour;
    OldMin = now.minute;
    OldSec = now.second;
    if (!m_loaded) {
        m_loaded = true;
        connect(&m_timer, &QTimer::timeout, this, [this] {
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
    // Rounded to whole milliseconds first, as date-time values are split everywhere else.
    int64_t ms = std::llround(std::fabs(dateTime) * double(kMsPerDay)) % kMsPerDay;
    TTimeOfDay t{};
    t.hour = static_cast<uint16_t>(ms / 3'600'000);
    ms %= 3'600'000;
    t.minute = static_cast<uint16_t>(ms / 60'000);
    ms %= 60'000;
    t.second = static_cast<uint16_t>(ms / 1000);
    t.millisecond = static_cast<uint16_t>(ms % 1000);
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
    if (BusyFlag || !FEnabled || FInterval == 0)
        return;
    const TFlagScope busy(BusyFlag);

    const TTimeOfDay now = SplitTime(m_clock());
    if (now.second != OldSec) {
        OldSec = now.second;
        if (const TOnSecond handler = OnSecond)
            handler(*this, now.second);
    }
    if (now.minute != OldMin) {
        OldMin = now.minute;
        if (const TOnMinute handler = OnMinute)
            handler(*this, now.minute);
        if (OnAlarm)
            CheckAlarms(now.fraction);
    }
    if (now.hour != OldHour) {
        OldHour = now.hour;
        if (const TOnHour handler = OnHour; handler && now.minute == 0)
            handler(*this, now.hour);
    }
}

void TKWTimer::CheckAlarms(double timeOfDay) {
    for (int i = 0; i < kAlarmCount; ++i) {
        const double alarm = fractionOf(AlarmTime[static_cast<size_t>(i)]);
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
