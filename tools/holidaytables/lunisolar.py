#!/usr/bin/python3
"""Dates of lunisolar holidays for the holiday rule sets, as C++ table rows.

The Chinese calendar is astronomical: a month begins on the civil day of the new moon
in the calendar's time zone; the month that holds the winter solstice is the eleventh;
between two eleventh months with thirteen new moons between them, the first month
without a principal solar term (a multiple of 30 degrees of solar longitude) is a leap
month. China reckons it in UTC+8 (GB/T 33661-2017), Korea in UTC+9, Vietnam in UTC+7.

Run with Debian's Python and python3-ephem (apt-get install python3-ephem):

    /usr/bin/python3 tools/holidaytables/lunisolar.py [first-year last-year]

It prints, for each calendar, the Gregorian dates of the lunar days the rule sets use
(1/1, 5/5, 8/15 and so on), the Qingming solar term, and cross-checks for holidays of
other calendars (Vesak by the Chinese 4/15, Deepavali by the tithi at Chennai sunrise),
which the rule sets take from the official calendars instead.
"""

import datetime
import math
import sys

import ephem

FIRST_YEAR, LAST_YEAR = 2000, 2035


def sun_longitude(when):
    """Apparent geocentric ecliptic longitude of the sun in degrees, equinox of date."""
    sun = ephem.Sun(when)
    ecl = ephem.Ecliptic(ephem.Equatorial(sun.g_ra, sun.g_dec, epoch=when), epoch=when)
    return math.degrees(ecl.lon) % 360.0


def solar_term(year, longitude):
    """The ephem date at which the sun reaches the longitude within the Gregorian year."""
    # The sun moves ~0.9856 degrees a day; start from the rough day and bisect.
    guess = ephem.Date(datetime.datetime(year, 3, 20)) + ((longitude - 0.0) % 360.0) / 0.9856
    lo, hi = guess - 5, guess + 5

    def ahead(t):
        return ((sun_longitude(t) - longitude + 180.0) % 360.0) - 180.0

    for _ in range(60):
        mid = (lo + hi) / 2
        if ahead(mid) < 0:
            lo = mid
        else:
            hi = mid
    return ephem.Date(hi)


def local_date(when, tz_hours):
    moment = ephem.Date(when).datetime() + datetime.timedelta(hours=tz_hours)
    return moment.date()


def new_moon_dates(start, end, tz_hours):
    """Local civil dates of the new moons from start to end (datetime.date)."""
    dates = []
    t = ephem.Date(datetime.datetime(start.year, start.month, start.day)) - 1
    while True:
        t = ephem.next_new_moon(t)
        d = local_date(t, tz_hours)
        if d > end:
            return dates
        if d >= start:
            dates.append(d)
        t = t + 1


def winter_solstice(year, tz_hours):
    return local_date(solar_term(year, 270.0), tz_hours)


def principal_terms(year_from, year_to, tz_hours):
    return [local_date(solar_term(y, float(lon)), tz_hours)
            for y in range(year_from, year_to + 1) for lon in range(0, 360, 30)]


def lunar_months(tz_hours, first_year, last_year):
    """[(start date, month number, leap)] covering the lunar years first..last."""
    months = []
    terms = principal_terms(first_year - 2, last_year + 2, tz_hours)
    for y in range(first_year - 1, last_year + 1):
        s1, s2 = winter_solstice(y, tz_hours), winter_solstice(y + 1, tz_hours)
        moons = new_moon_dates(s1 - datetime.timedelta(days=31),
                               s2 + datetime.timedelta(days=31), tz_hours)
        # The eleventh month: the last new moon on or before the solstice.
        m11a = max(i for i, d in enumerate(moons) if d <= s1)
        m11b = max(i for i, d in enumerate(moons) if d <= s2)
        span = moons[m11a:m11b + 1]
        leap_needed = (m11b - m11a) == 13
        number, leap_done = 11, False
        for i in range(len(span) - 1):
            start, end = span[i], span[i + 1]
            has_term = any(start <= t < end for t in terms)
            leap = leap_needed and not leap_done and not has_term and i > 0
            if leap:
                leap_done = True
                months.append((start, number, True))
            else:
                if i > 0:
                    number = number % 12 + 1
                months.append((start, number, False))
    # One entry per start date, in order.
    seen, unique = set(), []
    for m in months:
        if m[0] not in seen:
            seen.add(m[0])
            unique.append(m)
    return sorted(unique)


def new_year(months, year):
    for start, number, leap in months:
        if number == 1 and not leap and start.year == year:
            return start
    raise ValueError(year)


def rows(name, dates):
    print(f"// {name}")
    cells = [f"{{{d.year}, {d.month}, {d.day}}}" for d in dates]
    for i in range(0, len(cells), 6):
        print("    " + ", ".join(cells[i:i + 6]) + ",")
    print()


def chinese_calendar(label, tz_hours, first, last, days):
    months = lunar_months(tz_hours, first, last + 1)
    print(f"//// {label} calendar, UTC+{tz_hours}")
    ny = [new_year(months, y) for y in range(first, last + 1)]
    rows("1/1 (New Year)", ny)
    for month, day in days:
        dates = []
        for y in range(first, last + 1):
            start_of_year = new_year(months, y)
            end_of_year = new_year(months, y + 1)
            match = [s for s, n, leap in months
                     if n == month and not leap and start_of_year <= s < end_of_year]
            dates.append(match[0] + datetime.timedelta(days=day - 1))
        rows(f"{month}/{day}", dates)
    return months


def qingming(tz_hours, first, last):
    rows("Qingming (solar longitude 15)",
         [local_date(solar_term(y, 15.0), tz_hours) for y in range(first, last + 1)])


def tithi(when):
    moon, sun = ephem.Moon(when), ephem.Sun(when)
    mlon = math.degrees(ephem.Ecliptic(moon).lon)
    slon = math.degrees(ephem.Ecliptic(sun).lon)
    return int(((mlon - slon) % 360.0) // 12)


def deepavali(first, last):
    """Naraka Chaturdashi: the day whose Chennai sunrise (about 00:30 UTC) falls in the
    fourteenth tithi of the dark half, in the lunar month ending in Aippasi (from about 17 October)."""
    dates = []
    for y in range(first, last + 1):
        nm = ephem.next_new_moon(ephem.Date(datetime.datetime(y, 10, 17)))
        nm_day = ephem.Date(nm).datetime().date()
        found = None
        for back in (2, 1, 0):
            d = nm_day - datetime.timedelta(days=back)
            if tithi(ephem.Date(datetime.datetime(d.year, d.month, d.day, 0, 30))) == 28:
                found = d
        dates.append(found or nm_day - datetime.timedelta(days=1))
    rows("Deepavali (cross-check)", dates)


# Mongolian calendar (a Tibetan-type arithmetic calendar): a month's first day is the first
# day that dawns (about 07:00 local mean time in Ulaanbaatar, 23:52 UTC the evening before)
# after the new moon. The month is fixed by the mean sun: the first month (Tsagaan Sar) is
# the first lunation whose new moon comes after the mean sun reaches MONGOLIAN_FIRST_MONTH,
# the tenth (first winter month, Chinggis Khaan's day) the first after MONGOLIAN_TENTH_MONTH.
# Both boundaries were fitted to the published days of 2008-2026 (the first-day rule still
# misses 2009 and 2010 by a day); they approximate the official almanac (Bilgiin toolol),
# which the rule sets follow where its dates are known.
MONGOLIAN_FIRST_MONTH = 309.6
MONGOLIAN_TENTH_MONTH = 217.8


def mean_sun_time(year, longitude):
    """ephem date at which the mean sun reaches the longitude, searching from 1 January."""
    start = ephem.Date(datetime.datetime(year, 1, 1))
    j2000 = ephem.Date(datetime.datetime(2000, 1, 1, 12))
    mean = (280.46646 + 0.98564736 * (start - j2000)) % 360.0
    return ephem.Date(start + ((longitude - mean) % 360.0) / 0.98564736)


def mongolian_month_day1(year, longitude):
    new_moon = ephem.next_new_moon(mean_sun_time(year, longitude))
    moment = ephem.Date(new_moon).datetime() + datetime.timedelta(minutes=8)
    return moment.date() + datetime.timedelta(days=1)


def mongolian(first, last):
    rows("Tsagaan Sar (Mongolian calendar 1/1)",
         [mongolian_month_day1(y, MONGOLIAN_FIRST_MONTH) for y in range(first, last + 1)])
    rows("First winter month 10/1 (Chinggis Khaan's day)",
         [mongolian_month_day1(y, MONGOLIAN_TENTH_MONTH) for y in range(first, last + 1)])


def main():
    first, last = FIRST_YEAR, LAST_YEAR
    if len(sys.argv) == 3:
        first, last = int(sys.argv[1]), int(sys.argv[2])
    china_days = [(1, 2), (1, 3), (5, 5), (8, 15)]
    cn = chinese_calendar("Chinese", 8, first, last, china_days)
    rows("Eve of the New Year (last day of the lunar year)",
         [new_year(cn, y) - datetime.timedelta(days=1) for y in range(first, last + 1)])
    qingming(8, first, last)
    rows("4/15 (Vesak cross-check)",
         [d for d in (chinese_day(cn, y, 4, 15) for y in range(first, last + 1))])
    kr = chinese_calendar("Korean", 9, first, last, [(4, 8), (8, 14), (8, 15), (8, 16)])
    rows("Eve of Seollal", [new_year(kr, y) - datetime.timedelta(days=1)
                            for y in range(first, last + 1)])
    vn = chinese_calendar("Vietnamese", 7, first, last, [(3, 10)])
    rows("Eve of Tet", [new_year(vn, y) - datetime.timedelta(days=1)
                        for y in range(first, last + 1)])
    deepavali(first, last)
    mongolian(first, last)


def chinese_day(months, year, month, day):
    start_of_year, end_of_year = new_year(months, year), new_year(months, year + 1)
    match = [s for s, n, leap in months
             if n == month and not leap and start_of_year <= s < end_of_year]
    return match[0] + datetime.timedelta(days=day - 1)


if __name__ == "__main__":
    main()
