// The providers' request URLs: a stored city code or key is one value of the request,
// whatever characters it holds; it can neither end its parameter, add another nor change
// the path.

#include "WeatherTestSupport.h"
#include "services/UrlEncode.h"
#include "support/QueryValue.h"
#include "weather/WeatherServices.h"

#include <algorithm>

namespace zonara::test {
namespace {

// Each provider's host setting is set to this value, so every first URL must begin with exactly
// this prefix; the test only builds URLs and strips the prefix to look at the path and query.
constexpr const char* kHost = "http://127.0.0.1:9";

// One row per case: values lists each parameter whose value must read back as the stored text, and
// parameters is the number of parameters the first URL must have, counted from its '&' separators
// plus one.
struct UrlCase {
    const char* name;
    TWeatherAPI provider;
    std::string cityCode;
    std::string apiKey;     // the user's key (OpenWeatherMap, Tomorrow.io)
    std::string serviceKey; // the built-in key (Weather Company, Weather Channel)
    std::string path;       // what the first URL's path must be
    std::vector<std::pair<std::string, std::string>> values; // parameter, stored value
    size_t parameters;                                       // how many the first URL has
};

// A blank plus each of & = / ? # % +, so a value passed through unescaped would end its parameter,
// start another, split the path, start a query or fragment, or be read as an escape.
const std::string kNasty = "a b&c=d/e?f#g%h+i";

// In the first row the city code carries "&units=imperial": id must keep all of it and units must
// still read metric. In the Weather Channel row the code goes into the path, so the expected path
// is the encoded code after the fixed prefix, and its "/../" and "?" can neither climb nor start a
// query.
const UrlCase kUrlCases[] = {
    {"OpenWeatherMap, code and key",
     waOpenWeatherMap,
     "6077243&units=imperial",
     kNasty,
     "",
     "/data/2.5/weather",
     {{"id", "6077243&units=imperial"}, {"appid", kNasty}, {"units", "metric"}},
     5},
    {"Weather Company, service key",
     waTheWeatherCompany,
     "",
     "",
     kNasty,
     "/v3/wx/observations/current",
     {{"apiKey", kNasty}, {"geocode", "45.4501,-73.6391"}},
     5},
    {"Tomorrow.io, key",
     waTomorrowIo,
     "",
     kNasty,
     "",
     "/v4/timelines",
     {{"apikey", kNasty}, {"location", "45.4501,-73.6391"}},
     5},
    {"Weather Channel, code in the path and keys",
     waTheWeatherChannel,
     "USNY0996/../x?cc=",
     "",
     kNasty,
     "/wxdata/weather/local/" + PercentEncode("USNY0996/../x?cc="),
     {{"key", kNasty}, {"par", kNasty}, {"cc", "*"}},
     7},
    {"plain values stay as they are",
     waOpenWeatherMap,
     "6077243",
     "0123456789abcdef0123456789abcdef",
     "",
     "/data/2.5/weather",
     {{"id", "6077243"}, {"appid", "0123456789abcdef0123456789abcdef"}},
     5},
};

using WeatherRequests = WeatherTest;

TEST_F(WeatherRequests, StoredCodesAndKeysStayOneValueOfTheRequest) {
    // All four hosts are set once, before any row, so whichever provider a row picks builds its
    // URLs on kHost.
    for (const std::string_view hostSetting : {kOpenWeatherMapUrlSetting, kWeatherCompanyUrlSetting,
                                               kTomorrowIoUrlSetting, kWeatherChannelUrlSetting})
        setServiceSetting(hostSetting, kHost);
    for (const UrlCase& row : kUrlCases) {
        SCOPED_TRACE(row.name);
        // Every row writes all of these settings, the empty ones too, so no value from the
        // previous row carries over; the service key fills the Weather Company key and the Weather
        // Channel key and partner.
        setServiceSetting(kWeatherCompanyKeySetting, row.serviceKey);
        setServiceSetting(kWeatherChannelKeySetting, row.serviceKey);
        setServiceSetting(kWeatherChannelPartnerSetting, row.serviceKey);
        settings().FWeatherAPI = row.provider;
        settings().FWeatherCityCode = row.cityCode;
        settings().FWeatherAPIKey = row.apiKey;

        const TWeatherRequest request = WeatherRequestUrls(settings());
        // A prefix test. A fatal failure here ends the whole test, so later rows go unchecked.
        ASSERT_EQ(request.url1.rfind(kHost, 0), 0u) << request.url1;
        const std::string target = request.url1.substr(std::string(kHost).size());
        // If there is no '?', find gives npos and the whole target counts as the path.
        EXPECT_EQ(target.substr(0, target.find('?')), row.path);
        // A raw blank or '#' in the URL would mean some value went in unescaped.
        EXPECT_EQ(target.find_first_of(" #"), std::string::npos) << target;
        for (const auto& [parameter, value] : row.values)
            EXPECT_EQ(queryValue(target, parameter), value) << parameter;
        // Example: the first row expects 5 parameters, so its query has 4 '&'. An unescaped '&' in
        // the city code would add one.
        const std::string query = target.substr(target.find('?') + 1);
        EXPECT_EQ(size_t(std::count(query.begin(), query.end(), '&')) + 1, row.parameters)
            << target;
    }
}

} // namespace
} // namespace zonara::test
