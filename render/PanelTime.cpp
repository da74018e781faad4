#include "render/PanelTime.h"

#include <chrono>
#include <clocale>
#include <cmath>
#include <ctime>
#include <langinfo.h>
#include <locale.h>

namespace zonara {

namespace {

using namespace std::chrono;

constexpr sys_days kEpoch = sys_days{year{1899} / 12 / 30};

// The process's LC_TIME locale as a locale object for the _l functions.
class TTimeLocale {
public:
    TTimeLocale() {
        const char* name = std::setlocale(LC_TIME, nullptr);
        m_locale = newlocale(LC_TIME_MASK, name ? name : "C", locale_t{});
        if (m_locale == locale_t{})
            m_locale = newlocale(LC_TIME_MASK, "C", locale_t{});
    }
    ~TTimeLocale() {
        if (m_locale != locale_t{})
            freelocale(m_locale);
    }
    TTimeLocale(const TTimeLocale&) = delete;
    TTimeLocale& operator=(const TTimeLocale&) = delete;
    std::string item(nl_item what) const { return nl_langinfo_l(what, m_locale); }

private:
    locale_t m_locale{};
};

} // namespace

TCivilDateTime CivilOf(double t) {
    const double whole = std::floor(t);
    const sys_days day = kEpoch + days{static_cast<int>(whole)};
    const year_month_day ymd{day};
    // A hair over the fraction so 12:00 stored as 0.4999999 still reads 12:00:00.
    int seconds = static_cast<int>(std::floor((t - whole) * 86400.0 + 1e-4));
    seconds = std::min(seconds, 86399);
    TCivilDateTime c;
    c.year = int(ymd.year());
    c.month = int(unsigned(ymd.month()));
    c.day = int(unsigned(ymd.day()));
    c.hour = seconds / 3600;
    c.minute = seconds / 60 % 60;
    c.second = seconds % 60;
    c.weekday = int(weekday{day}.c_encoding());
    return c;
}

double DateOf(int y, int m, int d) {
    return double((sys_days{year{y} / month{unsigned(m)} / day{unsigned(d)}} - kEpoch).count());
}

TPanelTime ComputerTimeAt(double utc) {
    const auto t = static_cast<std::time_t>(std::floor((utc - 25569.0) * 86400.0 + 0.5));
    std::tm local{};
    TPanelTime r;
    r.utc = utc;
    if (localtime_r(&t, &local) == nullptr) {
        r.local = utc;
        return r;
    }
    r.tzHours = -double(local.tm_gmtoff) / 3600.0;
    r.local = DateOf(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
              (local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec) / 86400.0;
    return r;
}

std::string MonthName(int month) {
    if (month < 1 || month > 12)
        return {};
    const TTimeLocale locale;
#ifdef ALTMON_1
    std::string name = locale.item(ALTMON_1 + month - 1);
    if (!name.empty())
        return name;
#endif
    return locale.item(MON_1 + month - 1);
}

std::string WeekdayAbbreviation(int weekday) {
    const TTimeLocale locale;
    return locale.item(ABDAY_1 + ((weekday % 7) + 7) % 7);
}

std::string WeekdayInitial(int weekday) {
    const std::string abbreviation = WeekdayAbbreviation(weekday);
    if (abbreviation.empty())
        return {};
    // One UTF-8 sequence: the lead byte and its continuation bytes.
    size_t n = 1;
    while (n < abbreviation.size() && (static_cast<unsigned char>(abbreviation[n]) & 0xC0) == 0x80)
        ++n;
    return abbreviation.substr(0, n);
}

int IsoWeekNumber(int y, int m, int d) {
    const sys_days date{year{y} / month{unsigned(m)} / day{unsigned(d)}};
    // The Thursday of the date's week decides the week's year.
    const int isoDay = int(weekday{date}.iso_encoding()); // 1 = Monday
    const sys_days thursday = date + days{4 - isoDay};
    const year weekYear = year_month_day{thursday}.year();
    const sys_days firstDay{weekYear / 1 / 1};
    return int((thursday - firstDay).count() / 7) + 1;
}

} // namespace zonara
