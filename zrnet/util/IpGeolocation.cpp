/*
 * Finds the position of an IP address through two JSON web services and writes it as
 * "latitude|longitude|place" text. Each lookup builds its URL from library settings and fetchReply
 * makes the GET, turning an error status into an exception. A parse function reads the body
 * leniently into the reply structs, and positionText formats the coordinates with formatShortest
 * and the process's decimal separator. Failures are caught in the lookup, shown as a message
 * unless silent, and become "".
 */
#include "zrnet/util/IpGeolocation.h"

#include "zrnet/NetMessages.h"
#include "zrnet/NetSettings.h"
#include "zrnet/RijndaelSimple.h"
#include "zrnet/util/HttpFetch.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace zonara::net {
namespace {

using nlohmann::json;

constexpr std::chrono::milliseconds kLookupTimeout{15000};
// 1 << 20 bytes, 1 MiB per reply.
constexpr size_t kMaxReplyBytes = 1u << 20;

// ---- Lenient JSON reading: absent, null or mistyped members keep their defaults ----------

void read(const json& object, const char* key, std::string& target) {
    // Only a string member is copied; a number or null under the key leaves target as it was.
    const auto it = object.find(key);
    if (it != object.end() && it->is_string())
        target = it->get<std::string>();
}

template <class Number>
requires std::is_arithmetic_v<Number>
void read(const json& object, const char* key, Number& target) {
    const auto it = object.find(key);
    if (it == object.end())
        return;
    // bool is tested first because std::is_integral_v<bool> is true, and a JSON integer must not
    // turn into a bool.
    if constexpr (std::is_same_v<Number, bool>) {
        if (it->is_boolean())
            target = it->get<bool>();
    } else if constexpr (std::is_integral_v<Number>) {
        if (it->is_number_integer())
            target = it->get<Number>();
    } else {
        // Floating targets take integer and floating JSON numbers alike; a non-finite value is
        // ignored, so target keeps its default.
        if (it->is_number() && std::isfinite(it->get<double>()))
            target = static_cast<Number>(it->get<double>());
    }
}

const json& member(const json& object, const char* key) {
    // A missing or non-object member yields this shared null, which readLocation turns into a
    // default Location.
    static const json kNull;
    const auto it = object.find(key);
    return it != object.end() && it->is_object() ? *it : kNull;
}

json parseObject(std::string_view body) {
    // Text that is not valid JSON throws from json::parse; valid JSON of another kind, such as an
    // array, throws just below.
    json document = json::parse(body.begin(), body.end(), nullptr, /*allow_exceptions=*/true);
    if (!document.is_object())
        throw std::runtime_error("the reply is not a JSON object");
    return document;
}

Location readLocation(const json& object) {
    Location location;
    if (!object.is_object())
        return location;
    read(object, "geoname_id", location.geoname_id);
    read(object, "capital", location.capital);
    // Array entries that are not objects are skipped rather than added as empty languages.
    if (const auto it = object.find("languages"); it != object.end() && it->is_array()) {
        for (const json& entry : *it) {
            if (!entry.is_object())
                continue;
            Language language;
            read(entry, "code", language.code);
            read(entry, "name", language.name);
            read(entry, "native", language.native);
            location.languages.push_back(std::move(language));
        }
    }
    read(object, "country_flag", location.country_flag);
    read(object, "country_flag_emoji", location.country_flag_emoji);
    read(object, "country_flag_emoji_unicode", location.country_flag_emoji_unicode);
    read(object, "calling_code", location.calling_code);
    read(object, "is_eu", location.is_eu);
    return location;
}

// ---- Number text ----------------------------------------------------------------------------

template <class Float> std::string formatShortest(Float value, std::string_view separator) {
    // Zero, -0.0 included because -0.0 == 0, is written "0" without a sign.
    if (value == 0)
        return "0";
    char buffer[64];
    // Scientific notation with no precision gives the shortest digits that read back as the same
    // value: 1234.5 gives "1.2345e+03".
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    if (error != std::errc())
        throw std::runtime_error("number cannot be formatted");
    const std::string_view text(buffer, static_cast<size_t>(end - buffer)); // "-d.ddde+XX"
    const size_t e = text.find('e');
    const bool negative = text.front() == '-';
    std::string digits;
    // Collects the digits before the 'e', without sign or point: "1.2345e+03" gives "12345".
    for (char c : text.substr(negative ? 1 : 0, e - (negative ? 1 : 0)))
        if (c != '.')
            digits += c;
    int exponent = 0;
    const std::string_view exponentText = text.substr(e + 1);
    // from_chars rejects a leading '+', so it is stepped over; "-04" parses as it stands.
    std::from_chars(exponentText.data() + (exponentText.front() == '+' ? 1 : 0),
                    exponentText.data() + exponentText.size(), exponent);

    std::string out = negative ? "-" : "";
    // Fixed notation. For 0.00012 the exponent is -4, so the result is "0", the separator, three
    // zeros and "12", giving "0.00012".
    if (exponent >= -4 && exponent < 15) {
        if (exponent < 0) {
            out += "0";
            out += separator;
            out.append(static_cast<size_t>(-exponent - 1), '0');
            out += digits;
        } else if (static_cast<size_t>(exponent) + 1 >= digits.size()) {
            out += digits;
            out.append(static_cast<size_t>(exponent) + 1 - digits.size(), '0');
        } else {
            // Otherwise the separator goes after exponent + 1 digits: "12345" with exponent 3
            // gives "1234", the separator and "5".
            out += digits.substr(0, static_cast<size_t>(exponent) + 1);
            out += separator;
            out += digits.substr(static_cast<size_t>(exponent) + 1);
        }
        return out;
    }
    // Scientific form is one digit, the rest after the separator, then an exponent of at least two
    // digits: 1e-06 gives "1E-06" and 1.5e20 gives "1.5E+20" with "." as separator.
    out += digits.substr(0, 1);
    if (digits.size() > 1) {
        out += separator;
        out += digits.substr(1);
    }
    const std::string magnitude = std::to_string(std::abs(exponent));
    out += exponent < 0 ? "E-" : "E+";
    out += magnitude.size() < 2 ? "0" + magnitude : magnitude;
    return out;
}

// ---- Lookups -------------------------------------------------------------------------------

HttpReply fetchReply(const std::string& url, const std::string& userAgent, bool requireTls12) {
    HttpRequest request;
    request.url = url;
    request.userAgent = userAgent;
    request.timeout = kLookupTimeout;
    request.requireTls12 = requireTls12;
    request.maxBodyBytes = kMaxReplyBytes;
    HttpReply reply = httpGet(request);
    // An error status becomes an exception, so the lookups report it the same way as transport and
    // parse failures.
    if (reply.status >= 400)
        throw std::runtime_error("the service answered with HTTP status " +
                                 std::to_string(reply.status));
    return reply;
}

template <class Float>
std::string positionText(Float latitude, Float longitude,
                         std::initializer_list<std::string_view> place) {
    // A zero in either coordinate is taken as no position, since the structs keep 0 when the
    // service leaves the coordinates out.
    if (latitude == 0 || longitude == 0)
        return {};
    const std::string separator = processDecimalSeparator();
    std::string text =
        formatShortest(latitude, separator) + "|" + formatShortest(longitude, separator) + "|";
    bool first = true;
    // Place parts are joined with ", " even when empty, so a missing city still leaves its
    // separator, as in "1.5|2.5|, Region, Country, 12345".
    for (std::string_view part : place) {
        if (!first)
            text += ", ";
        text += part;
        first = false;
    }
    return text;
}

void reportFailure(const std::exception& failure, bool silent) {
    // The exception's what() text ends the message.
    if (!silent)
        showNetMessage(NetIcon::Error, "ZRNet",
                       std::string("Error obtaining location information: ") + failure.what());
}

} // namespace

ZRIPStackJsonClass parseIpStackReply(std::string_view body) {
    const json document = parseObject(body);
    ZRIPStackJsonClass reply;
    IPAddressInfoClass& info = reply.Root;
    // Each pair names a JSON member and the string field it fills; the field stays empty when the
    // member is absent or not a string.
    for (auto [key, target] : {std::pair{"ip", &info.ip},
                               {"hostname", &info.hostname},
                               {"type", &info.type},
                               {"continent_code", &info.continent_code},
                               {"continent_name", &info.continent_name},
                               {"country_code", &info.country_code},
                               {"country_name", &info.country_name},
                               {"region_code", &info.region_code},
                               {"region_name", &info.region_name},
                               {"city", &info.city},
                               {"zip", &info.zip}})
        read(document, key, *target);
    read(document, "latitude", info.latitude);
    read(document, "longitude", info.longitude);
    // member gives null when "location" is absent or not an object, and info.location then keeps
    // its defaults.
    info.location = readLocation(member(document, "location"));
    return reply;
}

IPAPIClass parseIpApiReply(std::string_view body) {
    const json document = parseObject(body);
    IPAPIClass reply;
    // The same member-to-field pairing as for the other service; fields whose members are missing
    // stay empty.
    for (auto [key, target] : {std::pair{"ip", &reply.ip},
                               {"version", &reply.version},
                               {"city", &reply.city},
                               {"region", &reply.region},
                               {"region_code", &reply.region_code},
                               {"country", &reply.country},
                               {"country_name", &reply.country_name},
                               {"country_code", &reply.country_code},
                               {"country_code_iso3", &reply.country_code_iso3},
                               {"country_capital", &reply.country_capital},
                               {"country_tld", &reply.country_tld},
                               {"continent_code", &reply.continent_code},
                               {"postal", &reply.postal},
                               {"timezone", &reply.timezone},
                               {"utc_offset", &reply.utc_offset},
                               {"country_calling_code", &reply.country_calling_code},
                               {"currency", &reply.currency},
                               {"currency_name", &reply.currency_name},
                               {"languages", &reply.languages},
                               {"asn", &reply.asn},
                               {"org", &reply.org}})
        read(document, key, *target);
    read(document, "in_eu", reply.in_eu);
    read(document, "latitude", reply.latitude);
    read(document, "longitude", reply.longitude);
    read(document, "country_area", reply.country_area);
    read(document, "country_population", reply.country_population);
    return reply;
}

std::string formatDefaultNumber(double value, std::string_view decimalSeparator) {
    return formatShortest(value, decimalSeparator);
}

std::string formatDefaultNumber(float value, std::string_view decimalSeparator) {
    return formatShortest(value, decimalSeparator);
}

std::string processDecimalSeparator() {
    const std::lconv* conventions = std::localeconv();
    // A null or empty decimal_point from the C library falls back to ".".
    return conventions && conventions->decimal_point && *conventions->decimal_point
               ? conventions->decimal_point
               : ".";
}

std::string latLongFromIPStack(std::string_view ipAddress, bool silent) noexcept {
    try {
        // The stored key is decrypted first; an empty result ends the lookup with "", with no
        // request and no message.
        const std::string key = decryptString(netSetting("IPStack Access Key", ""));
        if (key.empty())
            return {};
        // An empty address puts "check" in the path in its place.
        const std::string url = netSetting("IPStack URL", "http://api.ipstack.com/") +
                                (ipAddress.empty() ? "check" : escapeUrlComponent(ipAddress)) +
                                "?hostname=1&access_key=" + escapeUrlComponent(key);
        // This service is called with an empty user agent and without requiring TLS 1.2.
        const ZRIPStackJsonClass reply = parseIpStackReply(fetchReply(url, {}, false).body);
        const IPAddressInfoClass& info = reply.Root;
        return positionText(info.latitude, info.longitude,
                            {info.city, info.region_name, info.country_name, info.zip});
    } catch (const std::exception& failure) {
        reportFailure(failure, silent);
        return {};
    } catch (...) {
        return {};
    }
}

std::string latLongFromIPAPI(std::string_view ipAddress, bool silent) noexcept {
    try {
        // The path becomes "<root><address>/json/", or "<root>json/" for an empty address.
        std::string url = netSetting("IPAPI URL", "https://ipapi.co/");
        if (!ipAddress.empty())
            url += escapeUrlComponent(ipAddress) + "/";
        url += "json/";
        const IPAPIClass reply = parseIpApiReply(
            fetchReply(url, netSetting("IPAPI User Agent", "ipapi.co/#c-sharp-v1"), true).body);
        return positionText(reply.latitude, reply.longitude,
                            {reply.city, reply.region, reply.country_name, reply.postal});
    } catch (const std::exception& failure) {
        reportFailure(failure, silent);
        return {};
    } catch (...) {
        return {};
    }
}

} // namespace zonara::net
