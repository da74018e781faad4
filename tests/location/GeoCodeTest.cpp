// The three geocoders against fake services on 127.0.0.1 answering in each service's reply
// format, and their reply parsers on their own.

#include "location/GeoCode.h"

#include "location/BingGeoCode.h"
#include "location/GoogleGeoCode.h"
#include "location/MapboxGeoCode.h"
#include "services/UrlEncode.h"
#include "tests/location/LocationTestSupport.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace zonara::test {
namespace {

using Items = std::vector<std::string>;

enum class Service { Google, Bing, Mapbox };

struct ServiceCase {
    Service service;
    const char* name;
    const char* path;       // the request path the service is reached at
    // With an empty key, Mapbox carries the address in the path, as path + PercentEncode(address)
    // + ".json".
    const char* addressKey; // the query parameter holding the address ("" : in the path)
};

const ServiceCase kServices[] = {
    {Service::Google, "Google", "/maps/api/geocode/json", "address"},
    {Service::Bing, "Bing", "/REST/v1/Locations", "q"},
    {Service::Mapbox, "Mapbox", "/geocoding/v5/mapbox.places/", ""},
};

class GeoCodeTest : public LocationTest {
protected:
    // Each service gets the one server as its URL and a non-empty key, since a service with an
    // empty key is never asked.
    void pointAt(const HttpTestServer& server) {
        setService(kGoogleGeocodingUrlSetting, server.baseUrl());
        setService(kGoogleGeocodingKeySetting, "google-key");
        setService(kBingMapsUrlSetting, server.baseUrl());
        setService(kBingMapsKeySetting, "bing-key");
        setService(kMapboxUrlSetting, server.baseUrl());
        setService(kMapboxTokenSetting, "mapbox-token");
    }

    // A new TGeoCode per call, with an optional cancel flag. The return value is the status text,
    // "OK" or the service's own error, and the matches are filled into items.
    std::string lookup(Service service, const std::string& address, Items& items,
                       const std::atomic<bool>* cancel = nullptr) {
        TGeoCode geo(settings(), cancel);
        switch (service) {
        case Service::Google:
            return geo.GoogleGeoCode(address, items);
        case Service::Bing:
            return geo.BingGeoCode(address, items);
        default:
            return geo.MapboxGeoCode(address, items);
        }
    }
};

HttpTestReply json(std::string body, int status = 200) {
    return HttpTestReply{status, std::move(body), "application/json"};
}

TEST(UrlEncodeTest, EveryCharacterThatCouldChangeTheRequestIsEncoded) {
    // Every byte outside letters, digits and "-_.~" becomes %XX of its UTF-8 byte, so "ü" (bytes
    // C3 BC) becomes %C3%BC.
    EXPECT_EQ(PercentEncode("Zürich"), "Z%C3%BCrich");
    EXPECT_EQ(PercentEncode("a b&c=d/e?f#g%h+i"), "a%20b%26c%3Dd%2Fe%3Ff%23g%25h%2Bi");
    EXPECT_EQ(PercentEncode("A-z_0.9~"), "A-z_0.9~");
    EXPECT_EQ(PercentEncode("東京"), "%E6%9D%B1%E4%BA%AC");
    // In query form a space becomes '+', so a literal '+' has to be sent as %2B or it would read
    // back as a space.
    EXPECT_EQ(QueryEncode("New York"), "New+York");
    EXPECT_EQ(QueryEncode("a+b"), "a%2Bb");
    // The explicit length 3 keeps the NUL byte, which must be encoded like any other control
    // character.
    EXPECT_EQ(PercentEncode(std::string_view("\0\r\n", 3)), "%00%0D%0A");
}

// Each match line is "lat|lon|address". Services' error statuses come back as text from the
// parser, while Bing with no resource sets and the Mapbox unauthorized body give "OK" with no
// matches at this level.
TEST(GeoCodeParserTest, RepliesInEachServicesFormat) {
    struct Row {
        const char* fixture;
        std::string (*parse)(std::string_view, Items&);
        const char* status;
        Items items;
    };
    const Row rows[] = {
        {"google_geocode.json",
         ParseGoogleGeoCodeReply,
         "OK",
         {"47.3768866|8.541694|Zürich, Switzerland",
          "47.3596|8.6355|Canton of Zürich, Switzerland"}},
        {"google_zero_results.json", ParseGoogleGeoCodeReply, "ZERO_RESULTS", {}},
        {"google_request_denied.json", ParseGoogleGeoCodeReply, "REQUEST_DENIED", {}},
        {"bing_locations.json",
         ParseBingGeoCodeReply,
         "OK",
         {"45.50884|-73.58781|Montréal, QC", "45.5167|-73.6483|Mont-Royal, QC"}},
        {"bing_no_resource_sets.json", ParseBingGeoCodeReply, "OK", {}},
        {"mapbox_places.json",
         ParseMapboxGeoCodeReply,
         "OK",
         {"35.6895|139.69171|東京都, 日本",
          "35.681236|139.767125|東京駅, 丸の内1丁目, 千代田区, 東京都 100-0005, 日本"}},
        {"mapbox_unauthorized.json", ParseMapboxGeoCodeReply, "OK", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.fixture);
        Items items;
        EXPECT_EQ(row.parse(locationFixture(row.fixture), items), row.status);
        EXPECT_EQ(items, row.items);
    }
    Items items;
    // Any of the three parsers raises on a body that is not JSON.
    for (auto parse : {ParseGoogleGeoCodeReply, ParseBingGeoCodeReply, ParseMapboxGeoCodeReply})
        EXPECT_THROW(parse("<html>Service Unavailable</html>", items), std::runtime_error);
}

// Only the first result passes: a string latitude, 1e308 and a missing latitude each drop their
// match. "A|B\nC" becomes "A B C" and -2 is written without decimals.
TEST(GeoCodeParserTest, AnsweredFieldsCannotBreakTheMatchLine) {
    // A match whose coordinates are not numbers is dropped; separators and line breaks in the
    // address become spaces, so each line keeps exactly three fields.
    const std::string reply = R"({"status":"OK","results":[
        {"formatted_address":"A|B\nC","geometry":{"location":{"lat":1.5,"lng":-2}}},
        {"formatted_address":"x","geometry":{"location":{"lat":"1|2|3","lng":4}}},
        {"formatted_address":"y","geometry":{"location":{"lat":1e308,"lng":4}}},
        {"formatted_address":"z","geometry":{"location":{"lng":4}}}]})";
    Items items;
    EXPECT_EQ(ParseGoogleGeoCodeReply(reply, items), "OK");
    EXPECT_EQ(items, Items{"1.5|-2|A B C"});
}

TEST_F(GeoCodeTest, SendsTheAddressEncodedAndReadsNonAsciiAnswers) {
    HttpTestServer server;
    server.route("/maps/api/geocode/json", json(locationFixture("google_geocode.json")));
    server.route("/REST/v1/Locations", json(locationFixture("bing_locations.json")));
    server.route("/geocoding/v5/mapbox.places/", json(locationFixture("mapbox_places.json")));
    pointAt(server);
    // The address holds '&', '/', '?', '#' and non-ASCII text, so any character left unencoded
    // would change the path or the query and fail the match below.
    const std::string address = "Zürich & Montréal/東京?x=1#y";
    for (const ServiceCase& c : kServices) {
        SCOPED_TRACE(c.name);
        Items items;
        EXPECT_EQ(lookup(c.service, address, items), "OK");
        EXPECT_EQ(items.size(), 2u);
        const std::string target = server.requests().back().target();
        EXPECT_EQ(target.rfind(c.path, 0), 0u) << target;
        if (*c.addressKey)
            EXPECT_EQ(queryValue(target, c.addressKey), address);
        else
            EXPECT_EQ(target.substr(0, target.find('?')),
                      std::string(c.path) + PercentEncode(address) + ".json");
    }
    // Requests follow kServices order: 0 Google, 1 Bing, 2 Mapbox.
    const auto requests = server.requests();
    EXPECT_NE(requests[0].head.find("User-Agent: Mozilla/4.0 (compatible; Kestrelworks/Zonara)"),
              std::string::npos);
    EXPECT_EQ(queryValue(requests[0].target(), "key"), "google-key");
    EXPECT_EQ(queryValue(requests[1].target(), "key"), "bing-key");
    EXPECT_EQ(queryValue(requests[2].target(), "access_token"), "mapbox-token");
    EXPECT_EQ(queryValue(requests[2].target(), "limit"), "20");
}

TEST_F(GeoCodeTest, TwentyMatchesAreAllKept) {
    std::string features;
    // Coordinates are written longitude first: for i = 15 the pair is [15.5, 15], and the expected
    // line "15|15.5|Place 15" shows the parser puts latitude first.
    for (int i = 0; i < 20; ++i)
        features += std::string(i ? "," : "") + R"({"place_name":"Place )" + std::to_string(i) +
                    R"(","geometry":{"type":"Point","coordinates":[)" + std::to_string(i) + ".5," +
                    std::to_string(i) + "]}}";
    HttpTestServer server(HttpTestServer::always(
        json(R"({"type":"FeatureCollection","features":[)" + features + "]}")));
    pointAt(server);
    Items items;
    EXPECT_EQ(lookup(Service::Mapbox, "Place", items), "OK");
    ASSERT_EQ(items.size(), 20u);
    EXPECT_EQ(items[15], "15|15.5|Place 15");
}

// An error body's message becomes the status; with no readable message the status is "HTTP" plus
// the code, as in "HTTP 500".
TEST_F(GeoCodeTest, ErrorStatusesComeBackAsTheServicesStatus) {
    struct Row {
        Service service;
        HttpTestReply reply;
        const char* status;
    };
    const Row rows[] = {
        {Service::Google, json(locationFixture("google_request_denied.json")), "REQUEST_DENIED"},
        {Service::Google, json(locationFixture("google_zero_results.json")), "ZERO_RESULTS"},
        {Service::Google, HttpTestReply{500, "oops", "text/plain"}, "HTTP 500"},
        {Service::Bing, json(locationFixture("bing_unauthorized.json"), 401), "Unauthorized"},
        {Service::Bing, HttpTestReply{503, "", ""}, "HTTP 503"},
        {Service::Mapbox, json(locationFixture("mapbox_unauthorized.json"), 401),
         "Not Authorized - Invalid Token"},
        {Service::Mapbox, json(R"({"message":"Rate limit exceeded"})", 429), "Rate limit exceeded"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.status);
        HttpTestServer server(HttpTestServer::always(row.reply));
        pointAt(server);
        // Items start with a stale line, which must be cleared even when the lookup fails.
        Items items{"stale line"};
        EXPECT_EQ(lookup(row.service, "Nowhere", items), row.status);
        EXPECT_TRUE(items.empty());
    }
}

TEST_F(GeoCodeTest, FailuresWithoutAReadableReplyRaise) {
    struct Row {
        const char* what;
        HttpTestReply reply;
    };
    // Unlike an error status, these give no readable reply and must raise; with the 500 limit set
    // below, each must do so within 2 s.
    const Row rows[] = {
        {"not JSON", HttpTestReply{200, "<html><body>Captive portal</body></html>", "text/html"}},
        {"oversized", json("{\"results\":[" + std::string(3u << 20, ' ') + "]}")},
        {"time-out", HttpTestReply{200, "{}", "application/json", 3000}},
        {"cut short", HttpTestReply{200, R"({"status":"OK"})", "application/json", 0, true}},
    };
    setService(kGeocodingTimeoutSetting, "500");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        HttpTestServer server(HttpTestServer::always(row.reply));
        pointAt(server);
        for (const ServiceCase& c : kServices) {
            Items items;
            const auto start = std::chrono::steady_clock::now();
            EXPECT_THROW(lookup(c.service, "Somewhere", items), std::runtime_error) << c.name;
            EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
        }
    }
}

TEST_F(GeoCodeTest, AServiceWithoutItsKeyIsNotAsked) {
    HttpTestServer server(HttpTestServer::always(json(locationFixture("google_geocode.json"))));
    pointAt(server);
    setService(kGoogleGeocodingKeySetting, "");
    setService(kBingMapsKeySetting, "");
    setService(kMapboxTokenSetting, "");
    for (const ServiceCase& c : kServices) {
        Items items;
        try {
            lookup(c.service, "Zürich", items);
            ADD_FAILURE() << c.name << " asked without a key";
        } catch (const TServiceNotConfigured& e) {
            // The exception text must say that the setting "is empty", so the user can tell which
            // setting to fill.
            EXPECT_NE(std::string(e.what()).find("is empty"), std::string::npos);
        }
    }
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(GeoCodeTest, ACancelledLookupStopsAtOnce) {
    HttpTestServer server(HttpTestServer::always(HttpTestReply{200, "{}", "", 0, false, true}));
    pointAt(server);
    std::atomic<bool> cancel{false};
    // The flag is set after 200 ms; the lookup must then raise well within 5 s. The thread is
    // joined before cancel leaves scope, since it writes to it by reference.
    std::thread canceller([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        cancel = true;
    });
    const auto start = std::chrono::steady_clock::now();
    Items items;
    EXPECT_THROW(lookup(Service::Google, "Zürich", items, &cancel), std::runtime_error);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    canceller.join();
}

// The .invalid name cannot resolve, so a successful answer can only have come through the proxy at
// the server's port.
TEST_F(GeoCodeTest, UsesTheProxyOfTheSettings) {
    // The server plays the proxy: an absolute target shows the request went through it.
    HttpTestServer proxy(HttpTestServer::always(json(locationFixture("google_geocode.json"))));
    setService(kGoogleGeocodingUrlSetting, "http://geocode.invalid");
    setService(kGoogleGeocodingKeySetting, "k");
    settings().FUseProxy = true;
    settings().FProxyType = 0;
    settings().FProxyServer = "127.0.0.1";
    settings().FProxyPort = proxy.port();
    Items items;
    EXPECT_EQ(lookup(Service::Google, "Zürich", items), "OK");
    ASSERT_EQ(proxy.requests().size(), 1u);
    EXPECT_EQ(
        proxy.requests()[0].target().rfind("http://geocode.invalid/maps/api/geocode/json?", 0), 0u);
}

} // namespace
} // namespace zonara::test
