#pragma once
// Service settings of the weather providers (services/ServiceSettings.h): base URLs (scheme
// and host, no trailing slash), the built-in keys, and the request time-out. Keys default to
// empty, which leaves that provider without requests.

#include <string_view>

namespace zonara {

inline constexpr std::string_view kWeatherChannelUrlSetting = "Weather Channel URL";
inline constexpr std::string_view kWeatherChannelUrlDefault = "https://xoap.weather.com";
inline constexpr std::string_view kWeatherChannelPartnerSetting = "Weather Channel Partner Number";
inline constexpr std::string_view kWeatherChannelKeySetting = "Weather Channel Access Key";
inline constexpr std::string_view kWeatherCompanyUrlSetting = "Weather Company URL";
inline constexpr std::string_view kWeatherCompanyUrlDefault = "https://api.weather.com";
inline constexpr std::string_view kWeatherCompanyKeySetting = "Weather Company Service Key";
inline constexpr std::string_view kOpenWeatherMapUrlSetting = "OpenWeatherMap URL";
inline constexpr std::string_view kOpenWeatherMapUrlDefault = "https://api.openweathermap.org";
inline constexpr std::string_view kOpenWeatherMapAccountUrlSetting = "OpenWeatherMap Account URL";
inline constexpr std::string_view kOpenWeatherMapAccountUrlDefault =
    "https://home.openweathermap.org";
inline constexpr std::string_view kTomorrowIoUrlSetting = "Tomorrow.io URL";
inline constexpr std::string_view kTomorrowIoUrlDefault = "https://api.tomorrow.io";
inline constexpr std::string_view kTomorrowIoHomeUrlSetting = "Tomorrow.io Home URL";
inline constexpr std::string_view kTomorrowIoHomeUrlDefault = "https://www.tomorrow.io";
inline constexpr std::string_view kWeatherHttpTimeoutSetting = "Weather HTTP Timeout";

// "Weather HTTP Timeout" in milliseconds; 5000 when missing or not a positive number.
long WeatherHttpTimeoutMs();

} // namespace zonara
