#pragma once
// Provider parsers: each reads its provider's cached documents and fills WeatherData.
//
// The JSON parsers read WeatherCCFile and WeatherFCFile (weather/WeatherCache.h); the
// XML parser reads WeatherXMLDoc. Each may throw (malformed document, missing required
// array); ParseWeather catches that and sets WeatherData.Parsed false. Values written before
// the failure stay. A missing key or a value of the wrong type reads as 0 or empty text.

#include "settings/ZRSettings.h"

#include <string>
#include <string_view>

namespace zonara {

void ParseWeatherOWM(const TSettings& settings);
void ParseWeatherTWC(const TSettings& settings);
void ParseWeatherTIO(const TSettings& settings);
void ParseWeatherXOAP(const TSettings& settings);

// The same parsers over documents in memory (the file-reading entry points call these).
void ParseWeatherOWMDocuments(const TSettings& settings, const std::string& current,
                              const std::string& forecast);
void ParseWeatherTWCDocuments(const TSettings& settings, const std::string& current,
                              const std::string& forecast);
void ParseWeatherTIODocuments(const TSettings& settings, const std::string& current,
                              const std::string& forecast);

// A whole cached document; throws std::runtime_error when the file cannot be read.
std::string ReadWeatherDocument(const std::string& path);

// Forgets the day parts The Weather Company parser remembered from earlier documents.
void ClearWeatherCompanyDayPartStoreForTesting();

// OpenWeatherMap icon ("01d", letter case ignored) to the icon-code numbering; "na" for
// anything not in the table.
std::string OWMIconToCode(std::string_view icon);
// Trimmed, lower-cased, first character upper-cased when it is a letter a-z.
std::string CapitalizeFirst(std::string_view text);
// The time part of a "date time [AM/PM]" text: three words give words 2 and 3, two words
// give word 2, anything else the text itself.
std::string TimePartOf(const std::string& text);

// Tomorrow.io code tables: condition text and icon code for a current weatherCode (day or
// night column) and for a daily weatherCodeDay / weatherCodeNight.
struct TWeatherCodeText {
    std::string text;
    std::string icon;
};
TWeatherCodeText TIOCurrentCondition(long long code, bool night);
TWeatherCodeText TIOForecastDay(long long dayCode);
TWeatherCodeText TIOForecastNight(long long nightCode);

// First node the XPath selects in WeatherXMLDoc: an element's first child value, an
// attribute's or text node's own value; "N/A" reads as empty except under "//cc/t".
// Prefix and suffix are added only around a non-empty value. Never throws.
std::string XmlNodeText(const std::string& xpath, const std::string& prefix,
                        const std::string& suffix);
// Attribute `name` of the node the XPath selects: "" without such a node; throws
// std::runtime_error when the node lacks the attribute.
std::string XmlNodeAttr(const std::string& xpath, const std::string& name);

} // namespace zonara
