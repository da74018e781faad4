#pragma once
// The replies of the location services: whatever a service answers, a parser either raises
// its documented failure or gives lines that keep their shape - three fields per geocoding
// match, two lists of equal length and four fields per location line for a city search.

#include "fuzz/FuzzSupport.h"
#include "location/CitySearch.h"
#include "location/ReplyFields.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace zonara::fuzz {

inline size_t FieldCount(const std::string& line) {
    return size_t(std::count(line.begin(), line.end(), '|')) + 1;
}

// The code field of a location line (the XML feed's carries a trailing blank).
inline std::string PlaceCodeOf(const std::string& line) {
    std::string code = line.substr(0, line.find('|'));
    if (!code.empty() && code.back() == ' ')
        code.pop_back();
    return code;
}

using GeoCodeReplyParser = std::string (*)(std::string_view, std::vector<std::string>&);

inline int RunGeoCodeReplyParser(const uint8_t* data, size_t size, GeoCodeReplyParser parser) {
    std::vector<std::string> items;
    try {
        (void)parser(AsText(data, size), items);
    } catch (const std::runtime_error&) {
        return 0;
    }
    for (const std::string& item : items)
        if (FieldCount(item) != 3 || item.find_first_of("\r\n") != std::string::npos)
            std::abort();
    return 0;
}

inline int RunCitySearchParser(const uint8_t* data, size_t size, TCitySearchParser parser) {
    TCitySearchResult result;
    try {
        result = parser(AsText(data, size));
    } catch (const std::runtime_error&) {
        return 0;
    }
    if (result.names.size() != result.codes.size())
        std::abort();
    for (const std::string& code : result.codes)
        if (FieldCount(code) != 4 || !IsPlaceCode(PlaceCodeOf(code)))
            std::abort();
    for (const std::string& name : result.names)
        if (name.find_first_of("\r\n") != std::string::npos)
            std::abort();
    return 0;
}

} // namespace zonara::fuzz
