/*
 * Reads the computer's zone at an instant into a panel time, and computes ISO week numbers with
 * std::chrono calendar types.
 */
#include "render/PanelTime.h"

#include <chrono>

namespace zonara {

TPanelTime ComputerTimeAt(TUtcTime utc) {
    const TZoneReading zone = ComputerZoneAt(utc);
    // The zone offset's sign is flipped: an offsetSeconds of 3600 gives tzHours -1.0.
    return {utc, zone.local, -double(zone.offsetSeconds) / 3600.0};
}

int IsoWeekNumber(int y, int m, int d) {
    using namespace std::chrono;
    const sys_days date{year{y} / month{unsigned(m)} / day{unsigned(d)}};
    // The Thursday of the date's week decides the week's year.
    const int isoDay = int(weekday{date}.iso_encoding()); // 1 = Monday
    // Moves to the Thursday of the same Monday-based week, e.g. a Sunday (7) goes back 3 days.
    const sys_days thursday = date + days{4 - isoDay};
    const year weekYear = year_month_day{thursday}.year();
    const sys_days firstDay{weekYear / 1 / 1};
    return int((thursday - firstDay).count() / 7) + 1;
}

} // namespace zonara
