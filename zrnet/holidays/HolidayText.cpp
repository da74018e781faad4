/*
 * Builds the export lines for holidays, countries and counties, each ended by CR LF; holiday
 * fields are joined by '^', with the English name before the local one.
 */
#include "zrnet/holidays/HolidayText.h"

namespace zonara::net::holidays {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

} // namespace

std::string holidayLine(const PublicHoliday& holiday) {
    std::string line = formatDate(holiday.Date);
    line += '^';
    line += toText(holiday.Type);
    line += '^';
    line += holiday.Name;
    line += '^';
    line += holiday.LocalName;
    line += '^';
    // Counties are joined by '|' with no leading separator, so CA-AB and CA-BC give "CA-AB|CA-BC";
    // a national holiday leaves the field empty, so the line ends in '^' and CR LF.
    for (size_t i = 0; i < holiday.Counties.size(); ++i) {
        if (i > 0)
            line += '|';
        line += holiday.Counties[i];
    }
    line += kLineEnd;
    return line;
}

std::string countryLine(const CountryName& country) {
    std::string line(codeText(country.code));
    line += ',';
    line += country.name;
    line += kLineEnd;
    return line;
}

std::string countyLine(const County& county) {
    std::string line(county.code);
    line += ',';
    line += county.name;
    line += kLineEnd;
    return line;
}

} // namespace zonara::net::holidays
