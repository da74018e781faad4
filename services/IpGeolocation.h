#pragma once
// The pieces of the IP geolocation lookup behind GetLocationFromIP (ZRNetInterface.h):
// the request address, the HTTP exchange and the reading of the JSON reply.

#include <string>
#include <string_view>

namespace zonara {

// Service setting (ServiceSettings.h) holding the base address of the geolocation service.
inline constexpr std::string_view kIpGeolocationUrlSetting = "IPAPI URL";
inline constexpr std::string_view kIpGeolocationUrlDefault = "https://ipapi.co/";

// base + "<ip>/" (when given) + "json/". The address must be written with hexadecimal
// digits, dots and colons only (IPv4 or IPv6), so it cannot change the rest of the path;
// anything else throws std::runtime_error.
std::string ipGeolocationUrl(std::string_view baseUrl, std::string_view ipAddress);

// GET of a JSON document (accepting "application/json", charsets "UTF-8, *;q=0.8", TLS 1.0
// or newer, certificates checked). Returns the body of a 2xx reply; throws
// std::runtime_error on a network failure, another status or an oversized reply.
std::string httpGetJson(const std::string& url);

// "latitude|longitude|city, region, country_name, postal" from a reply. Numbers appear as
// the service wrote them; latitude and longitude are trimmed. "" when the reply is not an
// object or latitude or longitude is empty after trimming. Throws std::runtime_error when
// the text is not JSON or one of the six members is missing or neither text nor number.
std::string locationFromIpReply(std::string_view jsonBody);

} // namespace zonara
