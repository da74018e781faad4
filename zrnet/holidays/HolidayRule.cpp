/*
 * Builds one year's holidays from a country's rows: a row counts when its span holds the year and
 * its date function gives a date, and the list is then sorted by date.
 */
#include "zrnet/holidays/HolidayRule.h"

#include <algorithm>

namespace zonara::net::holidays {

std::vector<PublicHoliday> RuleTableProvider::GetHolidays(int year) const {
    std::vector<PublicHoliday> holidays;
    holidays.reserve(m_rules.size());
    for (const HolidayRule& rule : m_rules) {
        if (!rule.years.contains(year))
            continue;
        const std::optional<HolidayDate> date = rule.date.at(year);
        if (!date)
            continue;
        // `same` (empty) falls back to the local name.
        const std::string_view englishName =
            rule.englishName.empty() ? rule.localName : rule.englishName;
        PublicHoliday& holiday =
            holidays.emplace_back(*date, rule.localName, englishName, m_country, rule.launchYear,
                                  rule.counties, rule.type);
        // The date constructor leaves Fixed false, so the row's flag is copied afterwards.
        holiday.Fixed = rule.date.fixed;
    }
    std::stable_sort(
        holidays.begin(), holidays.end(),
        [](const PublicHoliday& a, const PublicHoliday& b) { return a.Date < b.Date; });
    return holidays;
}

} // namespace zonara::net::holidays
