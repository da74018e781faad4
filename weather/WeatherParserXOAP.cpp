/*
 * Reads the XML weather feed held in WeatherXMLDoc through XPath lookups and fills WeatherData.
 * XmlNodeText and XmlNodeAttr do the lookups, and T is XmlNodeText with no prefix or suffix.
 * ParseWeatherXOAP first looks for an error element and stops if it finds one; otherwise it reads
 * location, units, current conditions and each forecast day. Each day's day and night parts go,
 * through PartFields pointers, into the matching arrays. For the first day, readPart also fills in
 * the current humidity when the feed's own reading is zero.
 */
#include "weather/WeatherCache.h"
#include "weather/WeatherModel.h"
#include "weather/WeatherParsers.h"

#include <algorithm>
#include <cctype>
#include <pugixml.hpp>
#include <stdexcept>

namespace zonara {

namespace {

// Each pass removes one space from the first doubled pair, so any run shrinks to a single space:
// "Partly  Cloudy" becomes "Partly Cloudy".
std::string collapseDoubleSpaces(std::string text) {
    for (size_t pos; (pos = text.find("  ")) != std::string::npos;)
        text.erase(pos, 1);
    return text;
}

std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Compares four characters at a time without regard to case, so " km/h" and " KM/H" both become "
// kph"; a tail shorter than four characters is copied as is.
std::string replaceKmhByKph(const std::string& units) {
    std::string result;
    for (size_t i = 0; i < units.size();) {
        if (upper(units.substr(i, 4)) == "KM/H") {
            result += "kph";
            i += 4;
        } else {
            result += units[i++];
        }
    }
    return result;
}

std::string digitsOnly(const std::string& text) {
    std::string digits;
    std::copy_if(text.begin(), text.end(), std::back_inserter(digits),
                 [](unsigned char c) { return std::isdigit(c) != 0; });
    return digits;
}

// Only the digits count, so "45%" reads as 45 and "0%" as zero; digits on both sides of a point
// join, so "4.5" reads as 45.
bool isZeroNumber(const std::string& text) {
    return IntOrZero(digitsOnly(text)) == 0;
}

// The feed's own wind words come before the common phrase; its gust is tested as text. The
// feed's units bring their own leading space, so none is added before them.
std::string xoapWindPhrase(const std::string& speedNumber, const std::string& speedText,
                           const std::string& compass, const std::string& gust,
                           const std::string& unitsS) {
    // "VAR" in any case is tested before the zero test. A speed of "calm", or one whose number
    // reads as 0, gives Calm. Otherwise speed "10", text "10 mph", compass "NW" and gust "25" give
    // "10 mph from NW gusting to 25 mph".
    const std::string word = upper(speedNumber);
    if (word == "VAR")
        return "Variable";
    if (word == "CALM" || IntOrZero(speedNumber) == 0)
        return "Calm";
    std::string phrase = speedText;
    if (!compass.empty())
        phrase += " from " + compass;
    if (!gust.empty())
        phrase += " gusting to " + gust + unitsS;
    return phrase;
}

std::string T(const std::string& path) {
    return XmlNodeText(path, "", "");
}

// Points at one set of day or night arrays in WeatherData, so one readPart serves both parts.
struct PartFields {
    TForecastTexts *icon, *conditions, *bt, *pop, *humidity;
    TForecastTexts *snu, *s, *d, *c, *g, *phrase;
};

void readPart(size_t i, const std::string& part, const PartFields& f) {
    TWeatherAPIRec& w = WeatherData;
    (*f.icon)[i] = T(part + "/icon");
    (*f.conditions)[i] = collapseDoubleSpaces(T(part + "/t"));
    (*f.bt)[i] = T(part + "/bt");
    (*f.pop)[i] = XmlNodeText(part + "/ppcp", "", "%");
    (*f.humidity)[i] = XmlNodeText(part + "/hmid", "", "%");
    (*f.snu)[i] = T(part + "/wind/s");
    (*f.s)[i] = (*f.snu)[i] + w.UnitsS;
    (*f.d)[i] = T(part + "/wind/d");
    (*f.c)[i] = T(part + "/wind/t");
    (*f.g)[i] = T(part + "/wind/gust");
    (*f.phrase)[i] = xoapWindPhrase((*f.snu)[i], (*f.s)[i], (*f.c)[i], (*f.g)[i], w.UnitsS);
    // Only for the first day: a current humidity that reads as zero is replaced by this part's
    // humidity, or by "--" when that also reads as zero. The night part is read after the day part
    // with the same i, so its call tests again whatever the day part left.
    if (i == 0 && isZeroNumber(w.CCHumidity)) {
        w.CCHumidity = (*f.humidity)[0];
        if (isZeroNumber(w.CCHumidity))
            w.CCHumidity = "--";
    }
}

} // namespace

std::string XmlNodeText(const std::string& xpath, const std::string& prefix,
                        const std::string& suffix) {
    try {
        if (!WeatherXMLDoc)
            return {};
        const pugi::xml_node root = WeatherXMLDoc->document_element();
        if (!root)
            return {};
        // The first match in document order is used; an exception from an invalid expression is
        // turned into empty text by the catch.
        const pugi::xpath_node found = root.select_node(xpath.c_str());
        std::string value;
        // An attribute match is checked first; an element gives its first child's value, which for
        // a text-only element is its text.
        if (found.attribute())
            value = found.attribute().value();
        else if (found.node().type() == pugi::node_element)
            value = found.node().first_child().value();
        else if (found.node())
            value = found.node().value();
        else
            return {};
        if (value == "N/A" && xpath != "//cc/t")
            return {};
        return value.empty() ? value : prefix + value + suffix;
    } catch (...) {
        return {};
    }
}

std::string XmlNodeAttr(const std::string& xpath, const std::string& name) {
    if (!WeatherXMLDoc || !WeatherXMLDoc->document_element())
        return {};
    const pugi::xml_node node = WeatherXMLDoc->document_element().select_node(xpath.c_str()).node();
    if (!node)
        return {};
    const pugi::xml_attribute attribute = node.attribute(name.c_str());
    // Unlike XmlNodeText, this throws, and ParseWeather turns the throw into Parsed being false.
    if (!attribute)
        throw std::runtime_error("weather feed node " + xpath + " lacks attribute " + name);
    return attribute.value();
}

void ParseWeatherXOAP(const TSettings& /*settings*/) {
    TWeatherAPIRec& w = WeatherData;
    w.ErrorMessage = T("//error/err");
    // An error element ends the parse and leaves every other field as earlier parses left it.
    w.ErrorReply = !w.ErrorMessage.empty();
    if (w.ErrorReply)
        return;

    w.PlaceName = T("//loc/dnam");
    w.Sunrise = T("//loc/sunr");
    w.Sunset = T("//loc/suns");
    w.MoonPhaseText = T("//cc/moon/t");
    w.ObservationStation = XmlNodeText("//cc/obst", "Weather Observation Station: ", "");
    w.ObservationLastUpdate = T("//cc/lsup");
    w.ForecastLastUpdate = XmlNodeText("//dayf/lsup", "Time of Last Station Update: ", "");

    // Units are read before the values that append them; the temperature unit gets a leading
    // degree sign and the others a leading space.
    w.UnitsT = XmlNodeText("//head/ut", "°", "");
    w.UnitsD = XmlNodeText("//head/ud", " ", "");
    w.UnitsS = replaceKmhByKph(XmlNodeText("//head/us", " ", ""));
    w.UnitsP = XmlNodeText("//head/up", " ", "");
    w.UnitsR = XmlNodeText("//head/ur", " ", "");

    w.CCTemperatureNU = T("//cc/tmp");
    w.CCTemperature = XmlNodeText("//cc/tmp", "", w.UnitsT);
    w.CCTemperatureFL = XmlNodeText("//cc/flik", "", w.UnitsT);
    w.CCIcon = T("//cc/icon");
    w.CCConditions = collapseDoubleSpaces(T("//cc/t"));

    w.CCWindGusting = T("//cc/wind/gust");
    w.CCWindDirectionC = T("//cc/wind/t");
    w.CCWindDirectionD = XmlNodeText("//cc/wind/d", "", "°");
    w.CCWindSpeedSNU = T("//cc/wind/s");
    w.CCWindSpeedS = w.CCWindSpeedSNU + w.UnitsS;
    w.CCWindConditions = xoapWindPhrase(w.CCWindSpeedSNU, w.CCWindSpeedS, w.CCWindDirectionC,
                                        w.CCWindGusting, w.UnitsS);

    const std::string humidity = T("//cc/hmid");
    w.CCHumidity = humidity.empty() ? "--" : humidity + "%";
    w.CCBarometerR = T("//cc/bar/r");
    w.CCBarometerT = T("//cc/bar/d");
    // Passes the pressure unit without the leading space added above.
    const std::string pressureUnit = w.UnitsP.empty() ? "" : w.UnitsP.substr(1);
    w.CCBarometerConditions = BarometerConditions(w.CCBarometerR, pressureUnit, w.CCBarometerT);
    // The barometer phrase is built first, so it sees the empty reading rather than the "--"
    // placeholder.
    if (w.CCBarometerR.empty())
        w.CCBarometerR = "--";
    w.CCUVIndex = T("//cc/uv/i");
    w.CCUVTrend = XmlNodeText("//cc/uv/t", "(", ")");
    w.CCUVConditions = w.CCUVIndex.empty() ? "--" : w.CCUVIndex + w.CCUVTrend;
    w.CCDewPoint = XmlNodeText("//cc/dewp", "", w.UnitsT);
    if (w.CCDewPoint.empty())
        w.CCDewPoint = "--";
    w.CCVisibility = T("//cc/vis");
    if (w.CCVisibility.empty())
        w.CCVisibility = "--";

    const PartFields day{&w.FCDayIcon,  &w.FCDayConditions,    &w.FCDayBt,
                         &w.FCDayPOP,   &w.FCDayHumidity,      &w.FCDayWindSNU,
                         &w.FCDayWindS, &w.FCDayWindD,         &w.FCDayWindC,
                         &w.FCDayWindG, &w.FCDayWindConditions};
    const PartFields night{&w.FCNightIcon,  &w.FCNightConditions,    &w.FCNightBt,
                           &w.FCNightPOP,   &w.FCNightHumidity,      &w.FCNightWindSNU,
                           &w.FCNightWindS, &w.FCNightWindD,         &w.FCNightWindC,
                           &w.FCNightWindG, &w.FCNightWindConditions};
    for (size_t i = 0; i < kForecastDays; ++i) {
        // Each day is found by its d attribute, starting at 0. A missing day node gives empty
        // texts, while a day node lacking t or dt throws out of the parse.
        const std::string base = "//dayf/day[@d=\"" + std::to_string(i) + "\"]";
        w.FCDayOfWeek[i] = XmlNodeAttr(base, "t");
        w.FCDOW[i] = FirstCharacters(w.FCDayOfWeek[i], 3);
        w.FCDate[i] = XmlNodeAttr(base, "dt");
        w.FCDayHigh[i] = XmlNodeText(base + "/hi", "", w.UnitsT);
        w.FCNightLow[i] = XmlNodeText(base + "/low", "", w.UnitsT);
        w.FCSunrise[i] = T(base + "/sunr");
        w.FCSunset[i] = T(base + "/suns");
        readPart(i, base + "/part[@p=\"d\"]", day);
        readPart(i, base + "/part[@p=\"n\"]", night);
    }
    // The current chance of precipitation is taken from the first day's day part after the loop
    // has filled it.
    w.CCPOP = w.FCDayPOP[0];
}

} // namespace zonara
