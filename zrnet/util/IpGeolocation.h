#pragma once
// Position of an IP address (or of the caller's own address) from two public services.
//
// Library settings: "IPStack URL" (plain-HTTP root, ending in "/"), "IPStack Access Key"
// (stored encrypted as EncryptString makes it; empty disables the lookup), "IPAPI URL"
// (HTTPS root, ending in "/") and "IPAPI User Agent".
//
// Answer of both lookups: "<latitude>|<longitude>|<city>, <region>, <country>, <postal code>"
// with the numbers in the process's number format (LC_NUMERIC decimal separator), or ""
// when the service gave no position.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zonara::net {

// ipstack reply, member names as the service sends them. Members that are absent, null or of
// another type keep these defaults.
struct Language {
    std::string code, name, native;
};
struct Location {
    int64_t geoname_id = 0;
    std::string capital;
    std::vector<Language> languages;
    std::string country_flag, country_flag_emoji, country_flag_emoji_unicode, calling_code;
    bool is_eu = false;
};
struct IPAddressInfoClass {
    std::string ip, hostname, type, continent_code, continent_name, country_code, country_name,
        region_code, region_name, city, zip;
    double latitude = 0.0, longitude = 0.0;
    Location location;
};
struct ZRIPStackJsonClass {
    IPAddressInfoClass Root;
};

// IPAPI reply; positions and area are single precision as the service documents them.
struct IPAPIClass {
    std::string ip, version, city, region, region_code, country, country_name, country_code,
        country_code_iso3, country_capital, country_tld, continent_code;
    bool in_eu = false;
    std::string postal;
    float latitude = 0.0f, longitude = 0.0f;
    std::string timezone, utc_offset, country_calling_code, currency, currency_name, languages;
    float country_area = 0.0f;
    int64_t country_population = 0;
    std::string asn, org;
};

// Throw std::runtime_error when the body is not a JSON object.
ZRIPStackJsonClass parseIpStackReply(std::string_view body);
IPAPIClass parseIpApiReply(std::string_view body);

// A number as the default number format writes it: the shortest text that reads back as the
// same value, fixed notation for decimal exponents -4 to 14, else "1E-06" style.
std::string formatDefaultNumber(double value, std::string_view decimalSeparator);
std::string formatDefaultNumber(float value, std::string_view decimalSeparator);

// The decimal separator of the process's LC_NUMERIC locale.
std::string processDecimalSeparator();

// The lookups. On a failed request or an unreadable reply they show "Error obtaining location
// information: <description>" (caption "ZRNet") unless `silent`, and return "".
std::string latLongFromIPStack(std::string_view ipAddress, bool silent) noexcept;
std::string latLongFromIPAPI(std::string_view ipAddress, bool silent) noexcept;

} // namespace zonara::net
