#pragma once
// Service settings of the location services (services/ServiceSettings.h): base URLs (scheme
// and host, no trailing slash), keys and account names, request time-outs. Keys and the
// account default to empty: such a service is not asked and the user is told what to set.
// The city searches of the weather providers use the providers' own hosts and keys
// (weather/WeatherServices.h) beside the GeoNames ones below.

#include "services/HttpClient.h"
#include "services/ServiceSettings.h"

#include <string>
#include <string_view>

namespace zonara {

inline constexpr std::string_view kGoogleGeocodingUrlSetting = "Google Geocoding URL";
inline constexpr std::string_view kGoogleGeocodingUrlDefault = "https://maps.googleapis.com";
inline constexpr std::string_view kGoogleGeocodingKeySetting = "Google Geocoding Key";
inline constexpr std::string_view kBingMapsUrlSetting = "Bing Maps URL";
inline constexpr std::string_view kBingMapsUrlDefault = "https://dev.virtualearth.net";
inline constexpr std::string_view kBingMapsKeySetting = "Bing Maps Key";
inline constexpr std::string_view kMapboxUrlSetting = "Mapbox URL";
inline constexpr std::string_view kMapboxUrlDefault = "https://api.mapbox.com";
inline constexpr std::string_view kMapboxTokenSetting = "Mapbox Access Token";
inline constexpr std::string_view kGeocodingTimeoutSetting = "Geocoding HTTP Timeout";

inline constexpr std::string_view kGeoNamesUrlSetting = "GeoNames URL";
inline constexpr std::string_view kGeoNamesUrlDefault = "https://secure.geonames.org";
inline constexpr std::string_view kGeoNamesAccountSetting = "GeoNames Account";
inline constexpr std::string_view kCitySearchTimeoutSetting = "City Search HTTP Timeout";

// The provider pages opened from the provider marks.
inline constexpr std::string_view kWeatherCompanySiteUrlSetting = "Weather Company Site URL";
inline constexpr std::string_view kWeatherCompanySiteUrlDefault = "https://weather.com";
inline constexpr std::string_view kOpenWeatherMapSiteUrlSetting = "OpenWeatherMap Site URL";
inline constexpr std::string_view kOpenWeatherMapSiteUrlDefault = "https://openweathermap.org";
inline constexpr std::string_view kAccuWeatherHomeUrlSetting = "AccuWeather Home URL";
inline constexpr std::string_view kAccuWeatherHomeUrlDefault = "https://www.accuweather.com";

// Replies larger than this are refused: no service answers a lookup with more.
inline constexpr size_t kLocationReplyLimit = 2u << 20;

// The body of a reply, refusing one that exceeds the location services' limit.
HttpReply LocationGet(const std::string& url, HttpOptions options);

} // namespace zonara
