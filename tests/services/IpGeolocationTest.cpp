/*
 * Tests IP geolocation. locationFromIpReply turns a JSON reply into "latitude|longitude|city,
 * region, country, postal" text. It gives empty text when the reply has no usable position and
 * throws std::runtime_error for malformed replies. ipGeolocationUrl puts an address into the
 * request path and throws for anything that would change that path. GetLocationFromIP is run end
 * to end against a loopback HttpTestServer whose URL is stored under kIpGeolocationUrlSetting,
 * with the proxy variables removed.
 */
#include "services/IpGeolocation.h"

#include "ServiceTestEnv.h"
#include "services/ZRNetInterface.h"
#include "support/HttpTestServer.h"

#include <gtest/gtest.h>
#include <optional>

namespace zonara {
namespace {

// Members such as ip, in_eu and languages are not part of the result. The latitude "37.4190" keeps
// its trailing zero, which shows that numbers are copied as written.
constexpr const char* kGoodReply =
    R"({"ip":"8.8.8.8","city":"Mountain View","region":"California",)"
    R"("country_name":"United States","postal":"94043",)"
    R"("latitude":37.4190,"longitude":-122.0574,"in_eu":false,"languages":["en"]})";

TEST(IpGeolocation, ReplyBecomesPositionAndAddress) {
    struct Row {
        const char* name;
        const char* json;
        const char* expected;
    };
    const Row rows[] = {
        {"numbers keep their spelling", kGoodReply,
         "37.4190|-122.0574|Mountain View, California, United States, 94043"},
        {"text numbers are trimmed, the rest is not",
         R"({"latitude":" 48.8566\t","longitude":"2.3522 ","city":" Paris","region":"IDF",)"
         R"("country_name":"France","postal":""})",
         "48.8566|2.3522| Paris, IDF, France, "},
        {"integers and non-ASCII text",
         R"({"latitude":47,"longitude":8,"city":"Z\u00fcrich","region":"ZH",)"
         R"("country_name":"Schweiz","postal":"8001"})",
         "47|8|Zürich, ZH, Schweiz, 8001"},
        {"array is not an object", "[1,2]", ""},
        {"text is not an object", "\"8.8.8.8\"", ""},
        {"null is not an object", "null", ""},
        {"empty latitude",
         R"({"latitude":"","longitude":"1","city":"a","region":"b",)"
         R"("country_name":"c","postal":"d"})",
         ""},
        {"blank longitude ends before the address is read", R"({"latitude":"1","longitude":"  "})",
         ""},
        {"nested members do not count", R"({"latitude":"","longitude":"1","error":{"postal":"x"}})",
         ""},
    };
    // Each row's name is traced, so a failure names the reply shape.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(locationFromIpReply(row.json), row.expected);
    }
}

TEST(IpGeolocation, BrokenRepliesFail) {
    // tail ends each reply with valid country and postal members, so each row differs from a good
    // reply in one member only.
    const std::string tail = R"("country_name":"c","postal":"d"})";
    struct Row {
        const char* name;
        std::string json;
    };
    // Missing or null members, members of the wrong type, non-JSON bodies and truncated JSON all
    // throw. A postal member only inside a nested object counts as missing.
    const Row rows[] = {
        {"missing postal", R"({"latitude":1,"longitude":2,"city":"a","region":"b",)"
                           R"("country_name":"c"})"},
        {"postal null", R"({"latitude":1,"longitude":2,"city":"a","region":"b",)"
                        R"("country_name":"c","postal":null})"},
        {"city is an object", R"({"latitude":1,"longitude":2,"city":{},"region":"b",)" + tail},
        {"latitude is a Boolean",
         R"({"latitude":true,"longitude":2,"city":"a","region":"b",)" + tail},
        {"missing latitude", R"({"longitude":2,"city":"a","region":"b",)" + tail},
        {"postal only nested", R"({"latitude":1,"longitude":2,"city":"a","region":"b",)"
                               R"("country_name":"c","more":{"postal":"d"}})"},
        {"HTML error page", "<html><body>Too many requests</body></html>"},
        {"empty body", ""},
        {"truncated", R"({"latitude":1,"longitude":)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_THROW(locationFromIpReply(row.json), std::runtime_error);
    }
}

TEST(IpGeolocation, AddressGoesIntoThePathOnlyAsAnAddress) {
    // A base URL with or without a trailing slash gets exactly one; an empty address is left out
    // of the path; an IPv6 address goes in as written.
    EXPECT_EQ(ipGeolocationUrl("https://geo.test/", ""), "https://geo.test/json/");
    EXPECT_EQ(ipGeolocationUrl("https://geo.test", "8.8.8.8"), "https://geo.test/8.8.8.8/json/");
    EXPECT_EQ(ipGeolocationUrl("https://geo.test/v1/", "2001:db8::1"),
              "https://geo.test/v1/2001:db8::1/json/");
    // Path separators, dot segments, query or fragment marks, leading spaces and percent escapes
    // are all refused.
    for (const char* hostile : {"../admin", "1.2.3.4/../../x", "1.2.3.4?key=1", "1.2.3.4#",
                                " 1.2.3.4", "a.b/c", "1.2.3.4%2f"}) {
        SCOPED_TRACE(hostile);
        EXPECT_THROW(ipGeolocationUrl("https://geo.test/", hostile), std::runtime_error);
    }
}

// GetLocationFromIP end to end against a server on loopback.
class LocationFromIp : public testing::Test {
protected:
    void SetUp() override {
        // The proxy variables in both cases are removed through m_noProxy, so the client connects
        // straight to the loopback server.
        for (const char* proxy :
             {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"})
            m_noProxy.set(proxy, std::nullopt);
    }

    struct Reply {
        int status = 200;
        std::string contentType;
        std::string body;
    };

    // Starts a server that returns the canned reply to every request, points the setting at it,
    // runs the lookup and keeps the request heads. The server is destroyed on return, so each call
    // gets its own server and URL.
    std::string lookUp(const Reply& reply, const std::string& ip = "") {
        test::HttpTestReply canned;
        canned.status = reply.status;
        canned.contentType = reply.contentType;
        canned.body = reply.body;
        test::HttpTestServer server(test::HttpTestServer::always(canned));
        m_settings.setUserValue(std::string(kIpGeolocationUrlSetting), server.url("/"));
        std::string result = GetLocationFromIP(ip, true);
        m_requests = server.requestHeads();
        return result;
    }

    test::ScopedEnv m_noProxy;
    test::ServiceTestEnv m_settings;
    std::vector<std::string> m_requests;
};

TEST_F(LocationFromIp, GoodReplyForOwnAddress) {
    EXPECT_EQ(lookUp({200, "application/json", kGoodReply}),
              "37.4190|-122.0574|Mountain View, California, United States, 94043");
    ASSERT_EQ(m_requests.size(), 1u);
    const std::string& head = m_requests[0];
    // An empty address asks for /json/. The request line is everything before the first CR LF.
    EXPECT_EQ(head.substr(0, head.find("\r\n")), "GET /json/ HTTP/1.1");
    EXPECT_NE(head.find("\r\nAccept: application/json\r\n"), std::string::npos) << head;
    EXPECT_NE(head.find("\r\nAccept-Charset: UTF-8, *;q=0.8\r\n"), std::string::npos) << head;
}

TEST_F(LocationFromIp, GivenAddressIsAsked) {
    lookUp({200, "application/json", kGoodReply}, "203.0.113.7");
    ASSERT_EQ(m_requests.size(), 1u);
    EXPECT_EQ(m_requests[0].substr(0, m_requests[0].find("\r\n")),
              "GET /203.0.113.7/json/ HTTP/1.1");
}

TEST_F(LocationFromIp, RepliesWithoutAPositionGiveEmptyText) {
    // Both a non-object reply and an object whose members are all empty give "".
    EXPECT_EQ(lookUp({200, "application/json", "[]"}), "");
    EXPECT_EQ(lookUp({200, "application/json",
                      R"({"latitude":"","longitude":"","city":"","region":"",)"
                      R"("country_name":"","postal":""})"}),
              "");
}

TEST_F(LocationFromIp, FailuresThrow) {
    const std::string noPostal = R"({"latitude":1.5,"longitude":2.5,"city":"a","region":"b",)"
                                 R"("country_name":"c"})";
    EXPECT_THROW(lookUp({200, "application/json", noPostal}), std::runtime_error);
    // A 404 throws even with a good body, so the status is checked as well as the body.
    EXPECT_THROW(lookUp({404, "application/json", kGoodReply}), std::runtime_error);
    EXPECT_THROW(lookUp({429, "application/json", R"({"error":true,"reason":"RateLimited"})"}),
                 std::runtime_error);
}

// The server is created and destroyed in the inner scope, so closedUrl names a port that no longer
// has a server.
TEST_F(LocationFromIp, NothingListeningThrows) {
    std::string closedUrl;
    {
        test::HttpTestServer gone;
        closedUrl = gone.url("/");
    }
    m_settings.setUserValue(std::string(kIpGeolocationUrlSetting), closedUrl);
    EXPECT_THROW(GetLocationFromIP("", false), std::runtime_error);
}

} // namespace
} // namespace zonara
