// The four city searches against fake services on 127.0.0.1 answering in each service's
// reply format, and their parsers.

#include "location/CitySearch.h"

#include "location/GeoNamesCitySearch.h"
#include "location/OpenWeatherMapCitySearch.h"
#include "location/WeatherChannelCitySearch.h"
#include "location/WeatherCompanyCitySearch.h"
#include "tests/location/LocationTestSupport.h"
#include "weather/WeatherServices.h"

#include <chrono>

namespace zonara::test {
namespace {

using Lines = std::vector<std::string>;

// One row per provider. names and codes are what the parser must produce from the fixture. The row
// order matches the parser array in the first test and the request indices checked later.
struct ProviderCase {
    TWeatherAPI provider;
    const char* name;
    const char* path;     // where the search is asked
    const char* queryKey; // the parameter holding the city
    const char* fixture;
    const char* contentType;
    Lines names, codes;
};

// Weather Channel codes are "id | 0 | 0 | ", while the others are "id|lat|lon|zone", with a single
// space when there is no zone. The waTomorrowIo row is answered by the GeoNames search path and
// parser.
const ProviderCase kProviders[] = {
    {waTheWeatherChannel,
     "Weather Channel",
     "/wxdata/search/search",
     "where",
     "twc_search.xml",
     "text/xml",
     {"New York, NY", "New York Mills, NY", "Montréal, Canada"},
     {"USNY0996 | 0 | 0 | ", "USNY0998 | 0 | 0 | ", "CAXX0301 | 0 | 0 | "}},
    {waOpenWeatherMap,
     "OpenWeatherMap",
     "/data/2.5/find",
     "q",
     "owm_find.json",
     "application/json",
     {"Montréal, CA", "Montréal-Est, CA"},
     {"6077243|45.5088|-73.5878| ", "6077246|45.632|-73.5069| "}},
    {waTheWeatherCompany,
     "Weather Company",
     "/v3/location/search",
     "query",
     "twco_location_search.json",
     "application/json",
     {"Zürich, Zurich", "Zurich, Ontario"},
     {"d5ee3dbf2c4ab9f2c8a8d3e5e9bb0bfcb0e1a1f9b6cc6dd0b4a58e1d9b4f2a01|47.367|8.55|Europe/Zurich",
      "7b5c1e2f3a4d5e6f7a8b9c0d1e2f3a4b5c6d7e8f9a0b1c2d3e4f5a6b7c8d9e0f|43.42|-81.62|"
      "America/Toronto"}},
    {waTomorrowIo,
     "GeoNames",
     "/searchJSON",
     "q",
     "geonames_search.json",
     "application/json",
     {"Montréal, Quebec, Canada", "Zürich, Zurich, Switzerland", "東京, 東京都"},
     {"6077243|45.50884|-73.58781| ", "2657896|47.36667|8.55| ", "1850147|35.6895|139.69171| "}},
};

class CitySearchTest : public LocationTest {
protected:
    // Every service URL points at the one server, and every key and account is filled, so any
    // selected provider reaches it. FWeatherAPIKey is the value later expected as OpenWeatherMap's
    // apikey parameter.
    void pointAt(const HttpTestServer& server) {
        setService(kWeatherChannelUrlSetting, server.baseUrl());
        setService(kOpenWeatherMapUrlSetting, server.baseUrl());
        setService(kWeatherCompanyUrlSetting, server.baseUrl());
        setService(kWeatherCompanyKeySetting, "twco-service-key");
        setService(kGeoNamesUrlSetting, server.baseUrl());
        setService(kGeoNamesAccountSetting, "zonara-test");
        setService(kTomorrowIoUrlSetting, server.baseUrl());
        settings().FWeatherAPIKey = "0123456789abcdef0123456789abcdef";
    }

    // Selects the provider before preparing, because PrepareCitySearch reads FWeatherAPI from the
    // settings; preparing can throw before any request is sent.
    TCitySearchResult search(TWeatherAPI provider, const std::string& city) {
        settings().FWeatherAPI = provider;
        return RunCitySearch(PrepareCitySearch(settings(), city));
    }
};

TEST(CitySearchParserTest, RepliesInEachServicesFormat) {
    // The order must match kProviders, since parsers[i] is checked against row i.
    const TCitySearchParser parsers[] = {ParseWeatherChannelCitySearch,
                                         ParseOpenWeatherMapCitySearch,
                                         ParseWeatherCompanyCitySearch, ParseGeoNamesCitySearch};
    for (size_t i = 0; i < std::size(kProviders); ++i) {
        const ProviderCase& c = kProviders[i];
        SCOPED_TRACE(c.name);
        const TCitySearchResult result = parsers[i](locationFixture(c.fixture));
        EXPECT_EQ(result.names, c.names);
        EXPECT_EQ(result.codes, c.codes);
        // Text that is neither JSON nor XML raises, while the service's own not-found and
        // account-error replies below give empty lists instead.
        EXPECT_THROW(parsers[i]("Service Unavailable"), std::runtime_error);
    }
    EXPECT_TRUE(
        ParseWeatherCompanyCitySearch(locationFixture("twco_not_found.json")).names.empty());
    EXPECT_TRUE(
        ParseGeoNamesCitySearch(locationFixture("geonames_account_error.json")).names.empty());
}

// Only the entries actually in the list are taken: count 5 with one entry gives one match, and
// count 0 gives none even when the list has entries. An empty country leaves the name as just "A".
TEST(CitySearchParserTest, ACountBeyondTheListTakesWhatTheListHolds) {
    const auto result = ParseOpenWeatherMapCitySearch(
        R"({"count":5,"list":[{"id":1,"name":"A","coord":{"lat":1,"lon":2},"sys":{"country":""}}]})");
    EXPECT_EQ(result.names, Lines{"A"});
    EXPECT_EQ(result.codes, Lines{"1|1|2| "});
    EXPECT_TRUE(ParseOpenWeatherMapCitySearch(R"({"count":0,"list":[{"id":1}]})").names.empty());
}

// Only the last GeoNames entry passes: ids with query, path or URL characters are dropped, as is a
// latitude holding '|'. In the name, '|', '\r' and '\n' each become a space, which is why "\r\n"
// turns into two spaces.
TEST(CitySearchParserTest, AnsweredCodesCannotReachOtherRequestsOrPaths) {
    // Codes end up in the weather requests and the provider pages; coordinates and zones in
    // the settings. Anything but a plain code, number or zone name drops the match.
    const std::string geonames = R"({"geonames":[
        {"geonameId":"1&appid=stolen","lat":"1","lng":"2","name":"a"},
        {"geonameId":"../../etc/passwd","lat":"1","lng":"2","name":"b"},
        {"geonameId":"https://evil.example/","lat":"1","lng":"2","name":"c"},
        {"geonameId":7,"lat":"1|2|3|4","lng":"2","name":"d"},
        {"geonameId":8,"lat":"45.5","lng":"-73.6","name":"E|vil\r\nname"}]})";
    auto result = ParseGeoNamesCitySearch(geonames);
    EXPECT_EQ(result.names, Lines{"E vil  name"});
    EXPECT_EQ(result.codes, Lines{"8|45.5|-73.6| "});

    const std::string twco = R"({"location":{"displayName":["a","b"],"adminDistrict":["x","y"],
        "placeId":["p1","p2"],"latitude":[1,2],"longitude":[3,4],
        "ianaTimeZone":["../../../../tmp/x","Europe/Paris"]}})";
    // The first placeId is dropped because its zone is a relative path, so only the second match
    // remains.
    result = ParseWeatherCompanyCitySearch(twco);
    EXPECT_EQ(result.codes, Lines{"p2|2|4|Europe/Paris"});

    // The Weather Channel ids holding '?' or nothing are dropped, leaving only OK1.
    result = ParseWeatherChannelCitySearch(
        R"(<search><loc id="USNY0996?x=1">a</loc><loc id="">b</loc><loc id="OK1">c</loc></search>)");
    EXPECT_EQ(result.codes, Lines{"OK1 | 0 | 0 | "});
}

// Requests are recorded in kProviders order, so index 1 is OpenWeatherMap, 2 the Weather Company
// and 3 GeoNames in the checks after the loop. The city must arrive form-encoded with '+' for the
// space.
TEST_F(CitySearchTest, EachProviderAsksItsServiceAndFillsBothLists) {
    HttpTestServer server;
    for (const ProviderCase& c : kProviders)
        server.route(c.path, HttpTestReply{200, locationFixture(c.fixture), c.contentType});
    pointAt(server);
    for (const ProviderCase& c : kProviders) {
        SCOPED_TRACE(c.name);
        const TCitySearchResult result = search(c.provider, "New York");
        EXPECT_EQ(result.names, c.names);
        EXPECT_EQ(result.codes, c.codes);
        const HttpTestRequest request = server.requests().back();
        EXPECT_EQ(request.target().rfind(std::string(c.path) + "?", 0), 0u) << request.target();
        EXPECT_NE(request.target().find("=New+York"), std::string::npos) << request.target();
        EXPECT_NE(request.head.find("User-Agent: Mozilla/5.0 (Windows NT 10.0; Win64; x64)"),
                  std::string::npos);
    }
    const auto requests = server.requests();
    EXPECT_EQ(queryValue(requests[1].target(), "apikey"), "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(queryValue(requests[1].target(), "cnt"), "10");
    EXPECT_EQ(queryValue(requests[2].target(), "apiKey"), "twco-service-key");
    EXPECT_EQ(queryValue(requests[3].target(), "username"), "zonara-test");
    EXPECT_EQ(queryValue(requests[3].target(), "maxRows"), "20");
}

TEST_F(CitySearchTest, NonAsciiCityNamesTravelAsUtf8) {
    HttpTestServer server(HttpTestServer::always(
        HttpTestReply{200, locationFixture("geonames_search.json"), "application/json"}));
    pointAt(server);
    // queryValue decodes the received parameter, so each city must come back exactly as sent;
    // "a&b=c#d" only survives if its '&', '=' and '#' are encoded. The fixed reply always holds
    // three matches.
    for (const std::string city : {"Zürich", "Montréal", "東京", "a&b=c#d"}) {
        SCOPED_TRACE(city);
        const auto result = search(waTomorrowIo, city);
        EXPECT_EQ(queryValue(server.requests().back().target(), "q"), city);
        EXPECT_EQ(result.names.size(), 3u);
    }
}

// The reply claims 41 results but holds 20, the maxRows the request asks for; all 20 must be
// listed. Row 19 has id 1000 + 19 = 1019 and latitude "39." + "19" = 39.19.
TEST_F(CitySearchTest, TwentyGeoNamesMatchesAreAllListed) {
    std::string places;
    for (int i = 0; i < 20; ++i)
        places += std::string(i ? "," : "") + R"({"geonameId":)" + std::to_string(1000 + i) +
                  R"(,"name":"Springfield","adminName1":"State )" + std::to_string(i) +
                  R"(","countryName":"United States","lat":"39.)" + std::to_string(i) +
                  R"(","lng":"-89.6"})";
    HttpTestServer server(HttpTestServer::always(HttpTestReply{
        200, R"({"totalResultsCount":41,"geonames":[)" + places + "]}", "application/json"}));
    pointAt(server);
    const auto result = search(waTomorrowIo, "Springfield");
    ASSERT_EQ(result.names.size(), 20u);
    EXPECT_EQ(result.names[19], "Springfield, State 19, United States");
    EXPECT_EQ(result.codes[19], "1019|39.19|-89.6| ");
}

TEST_F(CitySearchTest, AnyFailureOfTheServiceGivesNoMatches) {
    struct Row {
        const char* what;
        HttpTestReply reply;
    };
    const Row rows[] = {
        {"none",
         HttpTestReply{200, R"({"totalResultsCount":0,"geonames":[]})", "application/json"}},
        {"error status", HttpTestReply{401, locationFixture("owm_find.json"), "application/json"}},
        {"not JSON or XML", HttpTestReply{200, "<html><p>Moved</p>", "text/html"}},
        {"oversized", HttpTestReply{200, std::string(3u << 20, '{'), "application/json"}},
        {"time-out", HttpTestReply{200, locationFixture("owm_find.json"), "", 3000}},
    };
    // The search limit is set to 400, and every row must fail fast: each search has to return
    // within 2 s, even for the row whose reply carries 3000.
    setService(kCitySearchTimeoutSetting, "400");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        HttpTestServer server(HttpTestServer::always(row.reply));
        pointAt(server);
        for (const ProviderCase& c : kProviders) {
            const auto start = std::chrono::steady_clock::now();
            const auto result = search(c.provider, "Montreal");
            // An error status, markup, 3 MiB (3u << 20) of '{', or a late reply must each give two
            // empty lists for every provider, never an exception.
            EXPECT_TRUE(result.names.empty() && result.codes.empty()) << c.name;
            EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
        }
    }
}

TEST_F(CitySearchTest, AProviderWithoutItsKeyOrAccountIsNotAsked) {
    HttpTestServer server;
    pointAt(server);
    setService(kGeoNamesAccountSetting, "");
    setService(kWeatherCompanyKeySetting, "");
    for (const TWeatherAPI provider : {waTomorrowIo, waTheWeatherCompany}) {
        settings().FWeatherAPI = provider;
        // A missing key or account raises TServiceNotConfigured while the search is being
        // prepared, so the server records no request.
        EXPECT_THROW(PrepareCitySearch(settings(), "Paris"), TServiceNotConfigured);
    }
    EXPECT_TRUE(server.requests().empty());
}

// Parts are joined with ", " and empty parts are skipped wherever they appear, including at the
// end.
TEST_F(CitySearchTest, JoinNonEmptyLeavesOutEmptyParts) {
    EXPECT_EQ(JoinNonEmpty({"Paris", "", "France"}), "Paris, France");
    EXPECT_EQ(JoinNonEmpty({"Paris", "Île-de-France", ""}), "Paris, Île-de-France");
    EXPECT_EQ(JoinNonEmpty({"Paris", ""}), "Paris");
}

} // namespace
} // namespace zonara::test
