#!/usr/bin/python3
"""Writes expected_lists.tsv: every holiday that Zonara lists for Canada, the United
States, the United Kingdom and Germany in a span of years, one export line each.

This program shares no code with the C++ engine and computes dates differently on purpose:
Easter by the Meeus/Jones/Butcher algorithm (Meeus, Astronomical Algorithms, 2nd ed., ch. 8)
instead of Oudin's, weekdays by Python's proleptic Gregorian datetime, n-th weekdays by
walking the month's days. The holiday rules were written out from:
  CA  canada.ca "Public holidays" and the provincial employment-standards acts
  US  5 U.S.C. 6103 and Executive Order 11582 (weekend observance), opm.gov holiday
      tables; Inauguration Day for the capital region (Twentieth Amendment from 1937)
  GB  Banking and Financial Dealings Act 1971, Schedule 1; royal proclamations for
      8 May 2020, 2 and 3 June 2022 and 19 September 2022; gov.uk/bank-holidays
  DE  the Feiertagsgesetze of the Länder, Einigungsvertrag Art. 2 (3 October)
in the form this library models them (types, launch years and county lists included).

Run: /usr/bin/python3 generate_expected.py > expected_lists.tsv
"""

import datetime

# Every year of a recent span, plus the years in which a rule starts, stops or changes.
YEARS = list(range(2000, 2031)) + [1862, 1863, 1933, 1934, 1936, 1937, 1938, 1939, 1941,
                                   1944, 1945, 1966, 1967, 1970, 1971, 1977, 1978, 1980,
                                   1981, 1989, 1990, 1994, 1995, 2033, 2038, 2039, 2044]
MON, TUE, WED, THU, FRI, SAT, SUN = range(7)  # datetime.weekday()
D = datetime.date
DAY = datetime.timedelta(days=1)


def easter(y):
    a = y % 19
    b, c = divmod(y, 100)
    d, e = divmod(b, 4)
    f = (b + 8) // 25
    g = (b - f + 1) // 3
    h = (19 * a + b - d - g + 15) % 30
    i, k = divmod(c, 4)
    l = (32 + 2 * e + 2 * i - h - k) % 7
    m = (a + 11 * h + 22 * l) // 451
    month, day = divmod(h + l - 7 * m + 114, 31)
    return D(y, month, day + 1)


def weekdays_of(y, month, wd):
    day = D(y, month, 1)
    out = []
    while day.month == month:
        if day.weekday() == wd:
            out.append(day)
        day += DAY
    return out


def nth(y, month, wd, n):
    return weekdays_of(y, month, wd)[n - 1]


def last(y, month, wd):
    return weekdays_of(y, month, wd)[-1]


def before(day, wd):
    day -= DAY
    while day.weekday() != wd:
        day -= DAY
    return day


def plus(day, n):
    return day + datetime.timedelta(days=n)


class Year:
    def __init__(self, country, year):
        self.country, self.year, self.rows = country, year, []

    def add(self, day, local, english=None, counties=(), kind="Public", launch=None):
        self.rows.append((day, kind, english or local, local, list(counties), launch))

    def sorted(self):
        return sorted(self.rows, key=lambda r: r[0])  # stable: ties keep insertion order


def prefixed(prefix, codes):
    return [prefix + c for c in codes.split()]


def canada(y):
    ca = lambda codes: prefixed("CA-", codes)
    not_qc = ca("AB BC MB NB NL NS ON PE SK NT NU YT")
    qc = ca("QC")
    h = Year("CA", y)
    h.add(D(y, 1, 1), "New Year's Day", "New Year's Day", not_qc)
    h.add(D(y, 1, 1), "Jour de l'An", "New Year's Day", qc)
    h.add(nth(y, 2, MON, 3), "Louis Riel Day", None, ca("MB"))
    h.add(nth(y, 2, MON, 3), "Islander Day", None, ca("PE"))
    h.add(nth(y, 2, MON, 3), "Heritage Day", None, ca("NS"))
    h.add(D(y, 3, 17), "Saint Patrick's Day", None, ca("NL"))
    h.add(plus(easter(y), -2), "Good Friday", "Good Friday")
    h.add(easter(y), "Easter Sunday", "Easter Sunday")
    h.add(plus(easter(y), 1), "Easter Monday", "Easter Monday", ca("AB PE QC"))
    h.add(D(y, 4, 23), "Saint George's Day", None, ca("NL"))
    victoria = before(D(y, 5, 25), MON)
    h.add(victoria, "Journée Nationale des Patriotes", "National Patriots' Day", qc)
    h.add(victoria, "Victoria Day")
    h.add(D(y, 6, 21), "National Aboriginal Day", None, ca("NT"))
    h.add(D(y, 6, 24), "Discovery Day", None, ca("NL"))
    h.add(D(y, 6, 24), "Fête nationale du Québec", "Québec National Holiday", qc)
    h.add(D(y, 7, 12), "Orangemen's Day", None, ca("NL"))
    august = nth(y, 8, MON, 1)
    h.add(august, "Civic Holiday", None, ca("BC MB NL NT NU ON"))
    h.add(august, "Heritage Day", None, ca("AB YT"))
    h.add(august, "New Brunswick Day", None, ca("NB"))
    h.add(august, "Natal Day", None, ca("NS"))
    h.add(nth(y, 8, MON, 3), "Gold Cup Parade Day", None, ca("PE"))
    h.add(nth(y, 8, MON, 3), "Discovery Day", None, ca("YT"))
    h.add(nth(y, 9, MON, 1), "Labour Day", None, not_qc)
    h.add(nth(y, 9, MON, 1), "Fête du Travail", "Labour Day", qc)
    h.add(D(y, 9, 30), "National Day for Truth and Reconciliation", None, not_qc)
    h.add(D(y, 9, 30), "Journée nationale de la vérité et de la réconciliation",
          "National Day for Truth and Reconciliation", qc)
    h.add(nth(y, 10, MON, 2), "Thanksgiving Day", None, not_qc)
    h.add(nth(y, 10, MON, 2), "Action de Grâce", "Thanksgiving Day", qc)
    h.add(D(y, 11, 11), "Armistice Day", None, ca("NL"))
    h.add(D(y, 11, 11), "Remembrance Day", None, ca("AB BC NB NT NS NU PE SK YT"))
    h.add(D(y, 12, 25), "Christmas Day", None, not_qc)
    h.add(D(y, 12, 25), "Noël", "Christmas Day", qc)
    h.add(D(y, 12, 26), "Boxing Day", None, ca("AB NB NS ON PE"))
    h.add(D(y, 12, 26), "Lendemain de Noël", "Boxing Day", qc)
    if D(y, 7, 1).weekday() != SUN:
        h.add(D(y, 7, 1), "Fête du Canada", "Canada Day")
    else:
        h.add(D(y, 7, 1), "Fête du Canada", "Canada Day", ca("BC MB NB NL NS ON PE QC SK NT NU YT"))
        h.add(D(y, 7, 2), "Fête du Canada", "Canada Day", ca("AB"))
    if y >= 2019:
        h.add(nth(y, 2, MON, 3), "Family Day", None, ca("AB BC NB ON SK"))
    else:
        h.add(nth(y, 2, MON, 2), "Family Day", None, ca("BC"), launch=2013)
        h.add(nth(y, 2, MON, 3), "Family Day", None, ca("AB ON SK"))
    if y == 2022:
        h.add(D(y, 9, 19), "State Funeral of Queen Elizabeth II")
    return h


def observed_us(day):
    if day.weekday() == SAT:
        return plus(day, -1)
    if day.weekday() == SUN:
        return plus(day, 1)
    return day


def united_states(y):
    us = lambda codes: prefixed("US-", codes)
    h = Year("US", y)
    h.add(observed_us(D(y, 1, 1)), "New Year's Day")
    h.add(nth(y, 1, MON, 3), "Martin Luther King, Jr. Day")
    h.add(nth(y, 2, MON, 3), "Presidents Day", "Washington's Birthday")
    h.add(last(y, 5, MON), "Memorial Day")
    h.add(plus(easter(y), -2), "Good Friday", "Good Friday", us("CT DE HI IN KY LA NC ND NJ TN"))
    h.add(plus(easter(y), -2), "Good Friday", "Good Friday", us("TX"), kind="Optional")
    h.add(easter(y), "Easter Sunday", "Easter Sunday")
    if y >= 2021:
        h.add(observed_us(D(y, 6, 19)), "Juneteenth", launch=2021)
    h.add(observed_us(D(y, 7, 4)), "Independence Day")
    h.add(nth(y, 9, MON, 1), "Labor Day", "Labour Day")
    h.add(nth(y, 10, MON, 2), "Columbus/Indigenous Peoples' Day", None,
          us("AL AZ CO CT DC GA ID IL IN IA KS KY LA ME MD MA MS MO MT NE NH NJ NM NY NC "
             "OH OK PA RI SC TN UT VA WV"))
    h.add(observed_us(D(y, 11, 11)), "Veterans Day")
    h.add(nth(y, 11, THU, 4), "Thanksgiving Day", launch=1863)
    h.add(observed_us(D(y, 12, 25)), "Christmas Day")
    if y % 4 == 1:
        h.add(D(y, 1, 20) if y >= 1937 else D(y, 3, 4), "Inauguration Day", None,
              us("DC LA MD VA"))
    return h


def moved_uk(day, saturday, sunday):
    if day.weekday() == SAT:
        return plus(day, saturday)
    if day.weekday() == SUN:
        return plus(day, sunday)
    return day


def united_kingdom(y):
    gb = lambda codes: prefixed("GB-", codes)
    h = Year("GB", y)
    new_year = D(y, 1, 1)
    if new_year.weekday() < SAT:
        h.add(new_year, "New Year's Day")
    else:
        h.add(new_year, "New Year's Day", None, gb("NIR"))
        h.add(nth(y, 1, MON, 1), "New Year's Day", None, gb("ENG WLS"))
        h.add(nth(y, 1, MON, 2), "New Year's Day", None, gb("SCT"))
    h.add(moved_uk(D(y, 1, 2), 2, 1), "New Year's Day", None, gb("SCT"))
    h.add(D(y, 3, 17), "Saint Patrick's Day", None, gb("NIR"))
    h.add(easter(y), "Easter Sunday", "Easter Sunday")
    h.add(plus(easter(y), -2), "Good Friday", "Good Friday")
    h.add(plus(easter(y), 1), "Easter Monday", "Easter Monday", gb("ENG WLS NIR"))
    h.add(D(y, 11, 30), "Saint Andrew's Day", None, gb("SCT"))
    h.add(D(y, 7, 12), "Battle of the Boyne", None, gb("NIR"))
    h.add(nth(y, 8, MON, 1), "Summer Bank Holiday", None, gb("SCT"), launch=1971)
    h.add(last(y, 8, MON), "Summer Bank Holiday", None, gb("ENG WLS NIR"), launch=1971)
    h.add(D(2020, 5, 8) if y == 2020 else nth(y, 5, MON, 1), "Early May Bank Holiday",
          launch=1978)
    if y == 2022:
        h.add(D(2022, 6, 2), "Spring Bank Holiday")
        h.add(D(2022, 6, 3), "Queen\u2019s Platinum Jubilee")
        h.add(D(2022, 9, 19), "Queen\u2019s State Funeral")
    else:
        h.add(last(y, 5, MON), "Spring Bank Holiday", launch=1971)
    h.add(moved_uk(D(y, 12, 25), 2, 2), "Christmas Day")
    h.add(moved_uk(D(y, 12, 26), 2, 2), "Boxing Day", "St. Stephen's Day")
    return h


def germany(y):
    de = lambda codes: prefixed("DE-", codes)
    h = Year("DE", y)
    e = easter(y)
    h.add(D(y, 1, 1), "Neujahr", "New Year's Day", launch=1967)
    h.add(D(y, 1, 6), "Heilige Drei Könige", "Epiphany", de("BW BY ST"), launch=1967)
    h.add(D(y, 3, 8), "Internationaler Frauentag", "International Women's Day", de("BE"),
          launch=2019)
    h.add(plus(e, -2), "Karfreitag", "Good Friday")
    h.add(e, "Ostersonntag", "Easter Sunday", de("BB HE"))
    h.add(plus(e, 1), "Ostermontag", "Easter Monday", launch=1642)
    h.add(D(y, 5, 1), "Tag der Arbeit", "Labour Day")
    h.add(plus(e, 39), "Christi Himmelfahrt", "Ascension Day")
    h.add(plus(e, 49), "Pfingstsonntag", "Pentecost", de("BB HE"))
    h.add(plus(e, 50), "Pfingstmontag", "Whit Monday")
    h.add(plus(e, 60), "Fronleichnam", "Corpus Christi", de("BW BY HE NW RP SL"))
    h.add(D(y, 8, 15), "Mariä Himmelfahrt", "Assumption Day", de("SL"))
    h.add(D(y, 9, 20), "Weltkindertag", "World Children's Day", de("TH"), launch=2019)
    h.add(D(y, 10, 3), "Tag der Deutschen Einheit", "German Unity Day")
    h.add(D(y, 11, 1), "Allerheiligen", "All Saints' Day", de("BW BY NW RP SL"))
    h.add(D(y, 12, 25), "Erster Weihnachtstag", "Christmas Day")
    h.add(D(y, 12, 26), "Zweiter Weihnachtstag", "St. Stephen's Day")
    # Buß- und Bettag: the last Wednesday before 23 November.
    repentance = before(D(y, 11, 23), WED)
    if 1934 <= y <= 1938 or 1990 <= y <= 1994:
        counties = []
    elif 1945 <= y <= 1980:
        counties = de("BW BE HB HH HE NI NW RP SL SH")
    elif 1981 <= y <= 1989:
        counties = de("BW BY BE HB HH HE NI NW RP SL SH")
    elif y >= 1995:
        counties = de("SN")
    else:
        counties = None
    if counties is not None:
        h.add(repentance, "Buß- und Bettag", "Repentance and Prayer Day", counties)
    if y == 2020:
        h.add(D(y, 5, 8), "Tag der Befreiung", "Liberation Day", de("BE"))
    if y == 2017:
        h.add(D(y, 10, 31), "Reformationstag", "Reformation Day")
    else:
        counties = de("BB MV SN ST TH") + (de("HB HH NI SH") if y >= 2018 else [])
        h.add(D(y, 10, 31), "Reformationstag", "Reformation Day", counties)
    return h


def line(row):
    day, kind, english, local, counties, _ = row
    short = "|".join(c.split("-", 1)[1] for c in counties)
    return f"{day.year:04d}/{day.month:02d}/{day.day:02d}^{kind}^{english}^{local}^{short}"


def main():
    print("# Expected holiday lists of CA, US, GB and DE, generated by generate_expected.py")
    print("# (see its header for the sources and methods). Tab-separated columns: country, list")
    print("# year, launch year (empty: none), the export line without CR LF and with each county")
    print("# code written without its country prefix (\"QC\" for \"CA-QC\").")
    for rules in (canada, united_states, united_kingdom, germany):
        for y in sorted(YEARS):
            year = rules(y)
            for row in year.sorted():
                launch = "" if row[5] is None else str(row[5])
                print(f"{year.country}\t{y}\t{launch}\t{line(row)}")


if __name__ == "__main__":
    main()
