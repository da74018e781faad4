// The test of a newly typed weather API key against a fake provider on 127.0.0.1: the key
// reaches the provider whole, and the reply decides.

#include "weather/WeatherKeyTest.h"

#include "WeatherTestSupport.h"
#include "support/HttpTestServer.h"
#include "support/QueryValue.h"
#include "weather/WeatherServices.h"

namespace zonara::test {
namespace {

// pointAt aims both the OpenWeatherMap and Tomorrow.io URLs at one server. Each row builds its own
// server that gives the same reply to every request.
class WeatherKeyTestTest : public WeatherTest {
protected:
    void pointAt(const HttpTestServer& server) {
        setServiceSetting(kOpenWeatherMapUrlSetting, server.baseUrl());
        setServiceSetting(kTomorrowIoUrlSetting, server.baseUrl());
    }
};

TEST_F(WeatherKeyTestTest, AsksTheProviderWithTheKey) {
    struct Row {
        TWeatherAPI provider;
        const char* path;
        const char* keyName;
        HttpTestReply reply;
        bool works;
    };
    const Row rows[] = {
        {waOpenWeatherMap, "/data/2.5/weather", "appid",
         HttpTestReply{200, R"({"coord":{"lon":-73.5878,"lat":45.5088},"id":6077243})",
                       "application/json"},
         true},
        {waOpenWeatherMap, "/data/2.5/weather", "appid",
         HttpTestReply{401, R"({"cod":401, "message": "Invalid API key."})", "application/json"},
         false},
        {waTomorrowIo, "/v4/timelines", "apikey",
         HttpTestReply{200, R"({"data":{"Timelines":[{"timestep":"1h"}]}})", "application/json"},
         true},
        {waTomorrowIo, "/v4/timelines", "apikey",
         HttpTestReply{401, R"({"code":401001,"type":"Invalid Key"})", "application/json"}, false},
    };
    // The '&' would split the query if the key were sent as is; queryValue returning the whole key
    // shows that it arrived intact.
    const std::string key = "0123456789ABCDEF0123456789abc&ef";
    for (const Row& row : rows) {
        HttpTestServer server(HttpTestServer::always(row.reply));
        pointAt(server);
        settings().FWeatherAPI = row.provider;
        // For both providers, status 200 gives true and 401 gives false.
        EXPECT_EQ(RunWeatherKeyTest(PrepareWeatherKeyTest(settings(), key)), row.works);
        const std::string target = server.requests().at(0).target();
        EXPECT_EQ(target.rfind(row.path, 0), 0u) << target;
        EXPECT_EQ(queryValue(target, row.keyName), key);
    }
    // With a 3000 ms stall and a 300 ms time-out, RunWeatherKeyTest throws instead of returning
    // false.
    HttpTestServer stalled(HttpTestServer::always(HttpTestReply{200, "{}", "", 3000}));
    pointAt(stalled);
    setServiceSetting(kWeatherHttpTimeoutSetting, "300");
    EXPECT_THROW(RunWeatherKeyTest(PrepareWeatherKeyTest(settings(), key)), std::runtime_error);
}

} // namespace
} // namespace zonara::test
