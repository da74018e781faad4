/*
 * Picks the city-search service that belongs to the configured weather provider and runs it.
 * PrepareCitySearch copies the user agent, time-out and proxy from the settings and pairs a URL
 * with the parser for that service's reply. RunCitySearch then sends the URL through the
 * size-limited LocationGet and hands the body to that parser. Only an exception raised while a
 * cancel was requested escapes; every other failure yields an empty result.
 */
#include "location/CitySearch.h"

#include "location/GeoNamesCitySearch.h"
#include "location/OpenWeatherMapCitySearch.h"
#include "location/WeatherChannelCitySearch.h"
#include "location/WeatherCompanyCitySearch.h"
#include "services/ServiceSettings.h"
#include "weather/WeatherServices.h"

#include <stdexcept>

namespace zonara {

TCitySearchRequest PrepareCitySearch(const TSettings& settings, const std::string& city) {
    TCitySearchRequest request;
    request.options.userAgent = kCitySearchUserAgent;
    request.options.timeoutMs = ServiceTimeoutMs(kCitySearchTimeoutSetting, kCitySearchTimeoutMs);
    request.options.proxy = HttpProxyFromSettings(settings.FUseProxy, settings.FProxyType,
                                                  settings.FProxyServer, settings.FProxyPort,
                                                  settings.FProxyUserName, settings.FProxyPassword);
    // A provider without a case keeps an empty url and a null parser, which RunCitySearch answers
    // with no matches.
    switch (settings.FWeatherAPI) {
    case waTheWeatherChannel:
        request.url = WeatherChannelCitySearchUrl(
            RequiredServiceSetting(kWeatherChannelUrlSetting, kWeatherChannelUrlDefault,
                                   "Weather Channel location search"),
            city);
        request.parser = ParseWeatherChannelCitySearch;
        break;
    case waOpenWeatherMap:
        request.url = OpenWeatherMapCitySearchUrl(
            RequiredServiceSetting(kOpenWeatherMapUrlSetting, kOpenWeatherMapUrlDefault,
                                   "OpenWeatherMap city search"),
            city, settings.FWeatherAPIKey);
        request.parser = ParseOpenWeatherMapCitySearch;
        break;
    case waTheWeatherCompany:
        // The key is fetched now as well, so a missing key throws while preparing, not on the
        // worker thread.
        request.url = WeatherCompanyCitySearchUrl(
            RequiredServiceSetting(kWeatherCompanyUrlSetting, kWeatherCompanyUrlDefault,
                                   "Weather Company location search"),
            city,
            RequiredServiceSetting(kWeatherCompanyKeySetting, "",
                                   "Weather Company location search"));
        request.parser = ParseWeatherCompanyCitySearch;
        break;
    // Tomorrow.io is served by GeoNames, whose account name goes into the request.
    case waTomorrowIo:
        request.url = GeoNamesCitySearchUrl(
            RequiredServiceSetting(kGeoNamesUrlSetting, kGeoNamesUrlDefault,
                                   "GeoNames place search"),
            city, RequiredServiceSetting(kGeoNamesAccountSetting, "", "GeoNames place search"));
        request.parser = ParseGeoNamesCitySearch;
        break;
    default:
        break;
    }
    return request;
}

TCitySearchResult RunCitySearch(const TCitySearchRequest& request,
                                const std::atomic<bool>* cancel) {
    if (request.url.empty() || !request.parser)
        return {};
    // Copied, so the prepared request is left unchanged and can be run again with another cancel
    // flag.
    HttpOptions options = request.options;
    options.cancel = cancel;
    HttpReply reply;
    try {
        reply = LocationGet(request.url, options);
    } catch (const std::exception&) {
        // Rethrown only when the caller asked to stop, which tells a cancelled search apart from a
        // failed service.
        if (cancel && cancel->load())
            throw;
        return {};
    }
    // Any status other than 200 counts as no matches; the body is not looked at.
    if (reply.status != 200)
        return {};
    try {
        return request.parser(reply.body);
    } catch (const std::exception&) {
        return {};
    }
}

// Example: {"Paris", "", "France"} gives "Paris, France"; all parts empty give an empty string.
std::string JoinNonEmpty(std::initializer_list<std::string> parts) {
    std::string joined;
    for (const std::string& part : parts) {
        if (part.empty())
            continue;
        if (!joined.empty())
            joined += ", ";
        joined += part;
    }
    return joined;
}

} // namespace zonara
