// IP geolocation lookups against canned replies on 127.0.0.1.

#include "UtilTestSupport.h"
#include "zrnet/RijndaelSimple.h"
#include "zrnet/util/IpGeolocation.h"

#include <limits>

namespace zonara::net::utiltest {
namespace {

// These replies carry more members than the lookups use. The expected text takes latitude,
// longitude, city, region, country name and postal code, in that order.
constexpr const char* kIpStackReply = R"({
  "ip": "134.201.250.155", "hostname": "host.example", "type": "ipv4",
  "continent_code": "NA", "continent_name": "North America", "country_code": "US",
  "country_name": "United States", "region_code": "CA", "region_name": "California",
  "city": "Los Angeles", "zip": "90013", "latitude": 34.0453, "longitude": -118.2413,
  "location": {"geoname_id": 5368361, "capital": "Washington D.C.",
               "languages": [{"code": "en", "name": "English", "native": "English"}],
               "is_eu": false, "calling_code": "1"}})";

constexpr const char* kIpApiReply = R"({
  "ip": "8.8.8.8", "city": "Mountain View", "region": "California", "region_code": "CA",
  "country_name": "United States", "postal": "94043", "latitude": 37.42301,
  "longitude": -122.083352, "in_eu": false, "country_population": 327167434,
  "country_area": 9629091.0, "asn": "AS15169"})";

class UtilGeolocation : public ::testing::Test {
protected:
    // The access key is stored encrypted, so the lookup must decrypt it; its & and = later show up
    // percent-encoded in the query.
    void SetUp() override {
        setNetSetting("IPStack URL", server.url("/ipstack/"));
        setNetSetting("IPStack Access Key", RijndaelSimple::Encrypt("k3y&x=1"));
        setNetSetting("IPAPI URL", server.url("/ipapi/"));
        setNetSetting("IPAPI User Agent", "zonara-test-agent");
    }
    // Calls the exported entry point with silent passed as 1 or 0 and returns the text it gives.
    std::string ipStack(std::string_view address, bool silent = false) {
        return takeText(GetLatLongFromIPStack(u16(address).c_str(), silent ? 1 : 0));
    }
    std::string ipApi(std::string_view address, bool silent = false) {
        return takeText(GetLatLongFromIPAPI(u16(address).c_str(), silent ? 1 : 0));
    }

    test::PrivateFolders folders{test::PrivateFolders::Options{.loopbackWithoutProxy = true}};
    test::LibraryMessages messages;
    // The reply for every request; each test sets it before calling.
    HttpTestReply next{200, "{}"};
    // The lambda reads next when a request arrives, so later assignments take effect without a new
    // server.
    HttpTestServer server{[this](const HttpTestRequest&) {
        return next;
    }};
};

TEST_F(UtilGeolocation, IpStackAnswer) {
    next = HttpTestReply{200, kIpStackReply};
    // An empty address queries the caller's own address through the check path, as the first
    // target below shows.
    EXPECT_EQ(ipStack(""), "34.0453|-118.2413|Los Angeles, California, United States, 90013");
    EXPECT_EQ(ipStack("134.201.250.155"),
              "34.0453|-118.2413|Los Angeles, California, United States, 90013");
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    // The stored key is decrypted and, like the address, cannot change the URL.
    EXPECT_EQ(requests[0].target(), "/ipstack/check?hostname=1&access_key=k3y%26x%3D1");
    EXPECT_EQ(requests[1].target(), "/ipstack/134.201.250.155?hostname=1&access_key=k3y%26x%3D1");
    EXPECT_TRUE(messages.lines().empty());
}

TEST_F(UtilGeolocation, IpApiAnswer) {
    next = HttpTestReply{200, kIpApiReply};
    // The longitude prints as -122.08335, the float precision that formatDefaultNumber gives
    // -122.083352f below.
    EXPECT_EQ(ipApi("8.8.8.8"),
              "37.42301|-122.08335|Mountain View, California, United States, 94043");
    EXPECT_EQ(ipApi(""), "37.42301|-122.08335|Mountain View, California, United States, 94043");
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    // The address goes between the base URL and /json/; an empty address drops that segment.
    EXPECT_EQ(requests[0].target(), "/ipapi/8.8.8.8/json/");
    EXPECT_EQ(requests[1].target(), "/ipapi/json/");
    EXPECT_NE(requests[0].headers().find("User-Agent: zonara-test-agent\r\n"), std::string::npos);
}

TEST_F(UtilGeolocation, AddressCannotRedirectTheRequest) {
    next = HttpTestReply{200, kIpApiReply};
    ipApi("../../admin?x=1#");
    ipApi("..");
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    // Slashes, ?, = and # are percent-encoded so the address stays one path segment. A lone '..'
    // is encoded in full, though dots inside the longer address are kept.
    EXPECT_EQ(requests[0].target(), "/ipapi/..%2F..%2Fadmin%3Fx%3D1%23/json/");
    EXPECT_EQ(requests[1].target(), "/ipapi/%2E%2E/json/");
}

// Replies without a position give "" quietly; replies that cannot be read, or failed requests,
// give "" and a message unless silent: the two lookups of the core and the export of the
// shared library each report.
TEST_F(UtilGeolocation, BadRepliesGiveEmptyText) {
    struct Row {
        const char* name;
        HttpTestReply reply;
        bool reported;
    };
    // reported marks replies that cannot be read and failed requests. Replies that parse but lack
    // a usable position stay quiet, and latitude zero counts as no position. The oversized row's
    // body is just over 2 MiB (2u << 20 blanks).
    const Row rows[] = {
        {"members missing", HttpTestReply{200, R"({"city": "Nowhere"})"}, false},
        {"service error object",
         HttpTestReply{
             200, R"({"success": false, "error": {"code": 101, "type": "invalid_access_key"}})"},
         false},
        {"null and mistyped members",
         HttpTestReply{200,
                       R"({"latitude": null, "longitude": "12.5", "city": 7, "location": [1]})"},
         false},
        {"latitude zero", HttpTestReply{200, R"({"latitude": 0, "longitude": 12.5})"}, false},
        {"not JSON", HttpTestReply{200, "<html>502 Bad Gateway</html>"}, true},
        {"truncated JSON", HttpTestReply{200, R"({"latitude": 34.0, "longitude")"}, true},
        {"JSON array", HttpTestReply{200, "[34.0, -118.2]"}, true},
        {"empty body", HttpTestReply{200, ""}, true},
        {"binary junk", HttpTestReply{200, std::string("\x00\xFF\xFE{\x80", 5)}, true},
        {"HTTP error", HttpTestReply{503, R"({"latitude": 1, "longitude": 2})"}, true},
        {"oversized reply", HttpTestReply{200, "[" + std::string(2u << 20, ' ') + "]"}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        next = row.reply;
        // Silent has to suppress every message, even for rows that would otherwise be reported.
        for (const bool silent : {false, true}) {
            // Cleared each round so message counts never carry over.
            messages.clear();
            EXPECT_EQ(latLongFromIPStack("1.2.3.4", silent), "");
            EXPECT_EQ(latLongFromIPAPI("1.2.3.4", silent), "");
            EXPECT_EQ(ipStack("1.2.3.4", silent), "");
            if (row.reported && !silent) {
                ASSERT_EQ(messages.lines().size(), 3u);
                for (const std::string& line : messages.lines())
                    EXPECT_TRUE(line.starts_with("ZRNet: Error obtaining location information: "))
                        << line;
            } else {
                EXPECT_TRUE(messages.lines().empty());
            }
        }
    }
}

TEST_F(UtilGeolocation, UnreachableServiceIsReported) {
    // The server is destroyed at the end of the block, leaving a URL whose port no longer accepts
    // connections.
    std::string closedPortUrl;
    {
        HttpTestServer gone(HttpTestServer::always(HttpTestReply{200}));
        closedPortUrl = gone.url("/");
    }
    setNetSetting("IPAPI URL", closedPortUrl);
    // The silent call adds nothing; only the unsilenced core lookup adds the one message counted
    // below.
    EXPECT_EQ(ipApi("", true), "");
    EXPECT_EQ(latLongFromIPAPI("", false), "");
    ASSERT_EQ(messages.lines().size(), 1u);
    EXPECT_TRUE(messages.lines()[0].starts_with("ZRNet: Error obtaining location information: "));
}

// With an empty key no request is sent and nothing is reported.
TEST_F(UtilGeolocation, EmptyAccessKeyDisablesIpStack) {
    setNetSetting("IPStack Access Key", "");
    next = HttpTestReply{200, kIpStackReply};
    EXPECT_EQ(ipStack(""), "");
    EXPECT_TRUE(server.requests().empty());
    EXPECT_TRUE(messages.lines().empty());
}

TEST(UtilGeolocationFormat, DefaultNumberFormat) {
    struct Row {
        double value;
        const char* separator;
        const char* expected;
    };
    // Up to 15 digits print in plain decimal with the given separator. Smaller or larger values
    // switch to E notation with a two-digit exponent: 0.000012 gives 1,2E-05 and 1e15 gives 1E+15,
    // while 123456789012345 stays plain.
    const Row rows[] = {
        {34.0453, ".", "34.0453"},
        {-118.2413, ",", "-118,2413"},
        {0.1, ".", "0.1"},
        {40.71427917480469, ".", "40.71427917480469"},
        {120.0, ".", "120"},
        {0.0001, ".", "0.0001"},
        {0.000012, ",", "1,2E-05"},
        {1e15, ".", "1E+15"},
        {123456789012345.0, ".", "123456789012345"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.expected);
        EXPECT_EQ(formatDefaultNumber(row.value, row.separator), row.expected);
    }
    // Float arguments print at float precision: -122.083352f gives -122,08335.
    EXPECT_EQ(formatDefaultNumber(37.42301f, "."), "37.42301");
    EXPECT_EQ(formatDefaultNumber(-122.083352f, ","), "-122,08335");
}

TEST(UtilGeolocationFormat, ReaderKeepsDefaultsForAbsentMembers) {
    // Members absent from the reply, such as timezone, keep their defaults.
    const IPAPIClass reply = parseIpApiReply(kIpApiReply);
    EXPECT_EQ(reply.country_population, 327167434);
    EXPECT_FLOAT_EQ(reply.country_area, 9629091.0f);
    EXPECT_EQ(reply.timezone, "");
    const ZRIPStackJsonClass stack = parseIpStackReply(kIpStackReply);
    EXPECT_EQ(stack.Root.location.geoname_id, 5368361);
    ASSERT_EQ(stack.Root.location.languages.size(), 1u);
    EXPECT_EQ(stack.Root.location.languages[0].native, "English");
    // A JSON null root throws instead of yielding a default object.
    EXPECT_THROW(parseIpStackReply("null"), std::exception);
}

} // namespace
} // namespace zonara::net::utiltest
