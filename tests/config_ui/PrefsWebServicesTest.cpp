// The dialog's web-service controls against fake services on 127.0.0.1: the weather city
// search, the key test, the provider marks, the geocoding of the home address.

#include "config_ui/HomeLocationControls.h"
#include "config_ui/WeatherLocationControls.h"
#include "location/LocationServices.h"
#include "services/ServiceSettings.h"
#include "support/HttpTestServer.h"
#include "tests/config_ui/PrefsTestSupport.h"
#include "weather/WeatherProviders.h"
#include "weather/WeatherServices.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace zonara::test {
namespace {

// A key of 32 characters; tests cut it to 31 to get a key too short to be tried.
constexpr const char* kKey = "0123456789abcdef0123456789abcdef";

// Reads a reply body from the location folder of the test data.
std::string fixture(const std::string& name) {
    return ReadFileBytes(std::string(ZONARA_TEST_DATA_DIR) + "/location/" + name);
}

HttpTestReply json(std::string body, int status = 200) {
    return HttpTestReply{status, std::move(body), "application/json"};
}

QStringList lines(const QListWidget& list) {
    QStringList out;
    for (int i = 0; i < list.count(); ++i)
        out << list.item(i)->text();
    return out;
}

// Fixture that sends every web service the dialog uses to a local HttpTestServer.
class PrefsWebServicesTest : public PrefsTest {
protected:
    // Writes one service setting to the registry; a failed assertion ends only this helper, not
    // the test.
    static void setService(std::string_view name, const std::string& value) {
        auto key = platform::RegKey::create(platform::RegRoot::CurrentUser, kServiceSettingsKey);
        ASSERT_TRUE(key && key->writeString(std::string(name), value) && key->flush());
    }
    // The URL that the dialog probes to decide whether the Internet can be reached.
    static void setProbe(const std::string& url) {
        auto key = platform::RegKey::create(platform::RegRoot::CurrentUser,
                                            "Software\\Kestrelworks\\ZRNet");
        ASSERT_TRUE(key && key->writeString("Internet Probe URL", url) && key->flush());
    }
    // Every service URL points at the same server, and each account and key is set to a non-empty
    // value so that no request is refused for a missing setting; the provider sites are the ones
    // the provider marks open.
    void pointAt(const HttpTestServer& server) {
        for (auto name : {kOpenWeatherMapUrlSetting, kWeatherChannelUrlSetting,
                          kWeatherCompanyUrlSetting, kTomorrowIoUrlSetting, kGeoNamesUrlSetting,
                          kGoogleGeocodingUrlSetting, kBingMapsUrlSetting, kMapboxUrlSetting})
            setService(name, server.baseUrl());
        setService(kGeoNamesAccountSetting, "zonara-test");
        setService(kWeatherCompanyKeySetting, "service-key");
        setService(kGoogleGeocodingKeySetting, "g");
        setService(kBingMapsKeySetting, "b");
        setService(kMapboxTokenSetting, "m");
        setService(kOpenWeatherMapSiteUrlSetting, "https://owm.example");
        setService(kWeatherCompanySiteUrlSetting, "https://twc.example");
        setProbe(server.url("/probe"));
    }

    // A shown dialog for a provider whose stored key is kKey.
    std::unique_ptr<TZRPrefsF> shown(TWeatherAPI provider) {
        auto prefs = dialog();
        prefs->Settings().FWeatherAPI = provider;
        prefs->Settings().FWeatherAPIKey = kKey;
        prefs->show();
        return prefs;
    }

    static TWeatherLocationControls& weather(TZRPrefsF& prefs) {
        return *prefs.findChild<TWeatherLocationControls*>();
    }
    static THomeLocationControls& home(TZRPrefsF& prefs) {
        return *prefs.findChild<THomeLocationControls*>();
    }
    // Polls for up to 10 seconds until the city search, the key test and the geocode lookup have
    // all finished, and returns false if they have not.
    static bool waitIdle(TZRPrefsF& prefs) {
        return QTest::qWaitFor(
            [&] {
                return !weather(prefs).SearchRunning() && !weather(prefs).KeyTestRunning() &&
                       !home(prefs).LookupRunning();
            },
            10000);
    }
    // Types the city, clicks Find and waits for the search to finish.
    void search(TZRPrefsF& prefs, const QString& city) {
        find<QLineEdit>(prefs, "CityEdit")->setText(city);
        QTest::mouseClick(find<QPushButton>(prefs, "BBFindCity"), Qt::LeftButton);
        ASSERT_TRUE(waitIdle(prefs));
    }
};

TEST_F(PrefsWebServicesTest, SearchFillsBothListsAndChoosesTheFirstPlace) {
    HttpTestServer server;
    server.route("/data/2.5/find", json(fixture("owm_find.json")));
    server.route("/searchJSON", json(fixture("geonames_search.json")));
    server.route("/v3/location/search", json(fixture("twco_location_search.json")));
    pointAt(server);

    auto prefs = shown(waOpenWeatherMap);
    find<QLineEdit>(*prefs, "CityEdit2")->setText("Home");
    // Memo1 gets one name per match and Memo3 the matching "id|latitude|longitude|zone" lines; the
    // first match becomes the weather place.
    search(*prefs, QStringLiteral("Montréal"));
    EXPECT_EQ(lines(*find<QListWidget>(*prefs, "Memo1")),
              (QStringList{"Montréal, CA", "Montréal-Est, CA"}));
    EXPECT_EQ(lines(*find<QListWidget>(*prefs, "Memo3")),
              (QStringList{"6077243|45.5088|-73.5878| ", "6077246|45.632|-73.5069| "}));
    // The edit filled before the search is emptied once a place is chosen.
    EXPECT_TRUE(find<QLineEdit>(*prefs, "CityEdit2")->text().isEmpty());
    const TSettings& s = prefs->Settings();
    EXPECT_EQ(s.FWeatherCityName, "Montréal, CA");
    EXPECT_EQ(s.FWeatherCityCode, "6077243");
    EXPECT_DOUBLE_EQ(s.FWeatherCityLatitude, 45.5088);
    EXPECT_DOUBLE_EQ(s.FWeatherCityLongitude, -73.5878);
    EXPECT_EQ(s.FWeatherCityTimezone, " ");
    // Choosing a place marks a weather download as pending.
    EXPECT_TRUE(WeatherDownloadPending);

    // Another place chosen by the user.
    auto* memo = find<QListWidget>(*prefs, "Memo1");
    // Clicking the second name selects the matching Memo3 row and takes that place's code.
    QTest::mouseClick(memo->viewport(), Qt::LeftButton, {},
                      memo->visualItemRect(memo->item(1)).center());
    EXPECT_EQ(s.FWeatherCityCode, "6077246");
    EXPECT_EQ(find<QListWidget>(*prefs, "Memo3")->currentRow(), 1);

    // The Weather Company gives the place's zone.
    prefs->Settings().FWeatherAPI = waTheWeatherCompany;
    search(*prefs, QStringLiteral("Zürich"));
    EXPECT_EQ(s.FWeatherCityName, "Zürich, Zurich");
    EXPECT_EQ(s.FWeatherCityTimezone, "Europe/Zurich");
    // find returns the length of "/v3/location/search?", so the query comes first, with "ü" sent
    // as its UTF-8 bytes in percent-encoded form.
    EXPECT_EQ(server.requests().back().target().find("query=Z%C3%BCrich&"),
              std::string("/v3/location/search?").size());
}

TEST_F(PrefsWebServicesTest, AFoundPlaceIsSavedWithItsCoordinatesInAnyLocale) {
    // The services write "45.5088" whatever the user's number format is.
    HttpTestServer server(HttpTestServer::always(json(fixture("owm_find.json"))));
    pointAt(server);
    const QLocale before;
    // The German locale writes numbers with a decimal comma; it is restored before the assertion,
    // so a failure cannot leak it into other tests.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto prefs = shown(waOpenWeatherMap);
    search(*prefs, QStringLiteral("Montreal"));
    const bool written = prefs->Confirm(false);
    QLocale::setDefault(before);
    ASSERT_TRUE(written);
    const TSettings saved = savedSettings();
    EXPECT_EQ(saved.FWeatherCityCode, "6077243");
    EXPECT_DOUBLE_EQ(saved.FWeatherCityLatitude, 45.5088);
    EXPECT_DOUBLE_EQ(saved.FWeatherCityLongitude, -73.5878);
}

TEST_F(PrefsWebServicesTest, NoMatchesLeaveTheListsEmptyAndThePlaceAsItWas) {
    // An empty result list changes neither the lists nor the stored place, and shows no message.
    HttpTestServer server(HttpTestServer::always(json(R"({"geonames":[]})")));
    pointAt(server);
    auto prefs = shown(waTomorrowIo);
    const std::string before = prefs->Settings().FWeatherCityCode;
    search(*prefs, QStringLiteral("Nowhere"));
    EXPECT_EQ(find<QListWidget>(*prefs, "Memo1")->count(), 0);
    EXPECT_EQ(find<QListWidget>(*prefs, "Memo3")->count(), 0);
    EXPECT_EQ(prefs->Settings().FWeatherCityCode, before);
    EXPECT_TRUE(messages.empty());
}

// The reply takes 1500 ms, so the search is still running when the click returns.
TEST_F(PrefsWebServicesTest, SearchRunsOffTheDialogAndCanBeStopped) {
    HttpTestServer server(
        HttpTestServer::always(HttpTestReply{200, fixture("geonames_search.json"), "", 1500}));
    pointAt(server);
    auto prefs = shown(waTomorrowIo);
    find<QLineEdit>(*prefs, "CityEdit")->setText("Montreal");
    auto* find_ = find<QPushButton>(*prefs, "BBFindCity");
    auto* stop = find<QPushButton>(*prefs, "BtnStopCitySearch");
    EXPECT_FALSE(stop->isEnabled());
    QTest::mouseClick(find_, Qt::LeftButton);
    EXPECT_TRUE(weather(*prefs).SearchRunning()); // the click returned while the service waits
    EXPECT_TRUE(stop->isEnabled());
    // The second click leaves a single request, as the last check of this block shows.
    QTest::mouseClick(find_, Qt::LeftButton); // ignored while the first one runs
    QTest::qWait(300);
    QTest::mouseClick(stop, Qt::LeftButton);
    EXPECT_FALSE(weather(*prefs).SearchRunning());
    EXPECT_FALSE(stop->isEnabled());
    // The wait is longer than the 1500 ms delay, so a stopped answer that still filled the list
    // would be caught.
    QTest::qWait(1800); // the stopped answer would have come by now
    EXPECT_EQ(find<QListWidget>(*prefs, "Memo1")->count(), 0);
    EXPECT_EQ(server.requests().size(), 1u);

    // A new search after the stop runs to its end.
    QTest::mouseClick(find_, Qt::LeftButton);
    ASSERT_TRUE(waitIdle(*prefs));
    EXPECT_EQ(find<QListWidget>(*prefs, "Memo1")->count(), 3);
}

// Rejecting the dialog while a geocode lookup waits ends the lookup, and its late answer shows no
// message.
TEST_F(PrefsWebServicesTest, ClosingTheDialogDropsTheLookupItWaitsFor) {
    HttpTestServer server;
    server.route("/probe", HttpTestReply{204, "", ""});
    server.route("/geocoding/", HttpTestReply{200, R"({"features":[]})", "", 1500});
    pointAt(server);
    auto prefs = shown(waTomorrowIo);
    find<QLineEdit>(*prefs, "EditGeoCodeAddress")->setText("Montréal");
    QTest::mouseClick(find<QPushButton>(*prefs, "BtnGeoCode"), Qt::LeftButton);
    EXPECT_TRUE(home(*prefs).LookupRunning());
    QTest::qWait(200);
    QTest::mouseClick(find<QPushButton>(*prefs, "BtnGeoCode"), Qt::LeftButton); // ignored
    prefs->reject();
    EXPECT_FALSE(home(*prefs).LookupRunning());
    QTest::qWait(2000); // the dropped answer would have come by now
    EXPECT_TRUE(messages.empty());
    // Two requests: the probe and one lookup.
    EXPECT_EQ(server.requests().size(), 2u); // the probe and one lookup
}

// With a 31-character key in the edit, Find asks for a key instead of searching.
TEST_F(PrefsWebServicesTest, SearchNeedsAKeyForTheProvidersThatAskForOne) {
    HttpTestServer server;
    pointAt(server);
    auto prefs = shown(waOpenWeatherMap);
    find<QLineEdit>(*prefs, "REWeatherAPIKey")->setText(QString(kKey).left(31));
    QTest::mouseClick(find<QPushButton>(*prefs, "BBFindCity"), Qt::LeftButton);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, platform::MessageKind::Confirmation); // the key prompt
    EXPECT_NE(messages[0].text.find("OpenWeatherMap"), std::string::npos);
    EXPECT_FALSE(weather(*prefs).SearchRunning());

    // "Show Weather " unticks itself the same way.
    messages.clear();
    // Unticking first and then clicking makes the click tick the box, which prompts for a key and
    // leaves it unticked.
    auto* show = find<QCheckBox>(*prefs, "CBWeatherOnDT");
    show->setChecked(false);
    show->click();
    EXPECT_FALSE(show->isChecked());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, platform::MessageKind::Confirmation);
    EXPECT_TRUE(server.requests().empty());
}

// An empty GeoNames account stops the search with a message that names the setting, before any
// request.
TEST_F(PrefsWebServicesTest, AServiceWithoutItsAccountSaysWhatToSet) {
    HttpTestServer server;
    pointAt(server);
    setService(kGeoNamesAccountSetting, "");
    auto prefs = shown(waTomorrowIo);
    search(*prefs, QStringLiteral("Paris"));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].text.find("\"GeoNames Account\""), std::string::npos);
    EXPECT_TRUE(server.requests().empty());
}

// Editing the key edit starts a key test only for a full-length key that differs from the stored
// one.
TEST_F(PrefsWebServicesTest, KeyTestStoresAWorkingKeyAndClearsAFailingOne) {
    HttpTestServer server;
    server.route("/data/2.5/weather", json(R"({"coord":{"lon":-73.59,"lat":45.51},"id":6077243})"));
    pointAt(server);
    auto prefs = shown(waOpenWeatherMap);
    auto* edit = find<QLineEdit>(*prefs, "REWeatherAPIKey");

    // The stored key in upper case is not tested.
    edit->setText(QString(kKey).toUpper()); // the stored key in other letters: not tested
    const std::string fresh = "fedcba9876543210fedcba9876543210";
    // A 31-character key is too short to be tried.
    edit->setText(QString::fromStdString(fresh).left(31));
    ASSERT_TRUE(waitIdle(*prefs));
    EXPECT_TRUE(server.requests().empty());

    // The full fresh key is sent as appid; success shows an information message and stores the key
    // at once.
    edit->setText(QString::fromStdString(fresh));
    ASSERT_TRUE(waitIdle(*prefs));
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_NE(server.requests()[0].target().find("appid=" + fresh), std::string::npos);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, platform::MessageKind::Information);
    EXPECT_EQ(prefs->Settings().FWeatherAPIKey, fresh);
    EXPECT_EQ(savedSettings().FWeatherAPIKey, fresh); // written at once, enciphered
    // The plain key must not appear in the registry file's bytes.
    EXPECT_EQ(ReadFileBytes(hive()).find(fresh), std::string::npos);

    // A key the service refuses.
    messages.clear();
    // The route is replaced so the next test is refused with status 401.
    server.route("/data/2.5/weather", json(R"({"cod":401,"message":"Invalid API key."})", 401));
    edit->setText("00000000000000000000000000000000");
    ASSERT_TRUE(waitIdle(*prefs));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, platform::MessageKind::Warning);
    EXPECT_NE(messages[0].text.find("up to two hours"), std::string::npos);
    // A refused key is cleared from the edit while the key that was stored before stays.
    EXPECT_TRUE(edit->text().isEmpty());
    EXPECT_EQ(prefs->Settings().FWeatherAPIKey, fresh);
}

TEST_F(PrefsWebServicesTest, ProviderMarksOpenTheProvidersPages) {
    HttpTestServer server;
    pointAt(server);
    auto prefs = shown(waOpenWeatherMap);
    prefs->Settings().FWeatherCityCode = "6077243";
    // The provider marks are labels whose linkActivated signal is emitted directly instead of
    // clicking a link.
    emit find<QLabel>(*prefs, "Image4")->linkActivated("Image4");
    prefs->Settings().FWeatherCityCode = "d5ee3dbf/../x?y";
    emit find<QLabel>(*prefs, "Image1")->linkActivated("Image1");
    ASSERT_EQ(openedUrls.size(), 2u);
    EXPECT_EQ(openedUrls[0], "https://owm.example/city/6077243");
    // The city code is percent-encoded in the path: "/" becomes %2F and "?" becomes %3F, so it
    // cannot change the path.
    EXPECT_EQ(openedUrls[1], "https://twc.example/weather/today/l/d5ee3dbf%2F..%2Fx%3Fy");
}

// Of 20 results, only the first 16 are listed, but all 20 are kept.
TEST_F(PrefsWebServicesTest, GeocodeListsSixteenOfTwentyAndStoresTheChosenOne) {
    std::string features;
    for (int i = 0; i < 20; ++i)
        features += std::string(i ? "," : "") + R"({"place_name":"Zürich )" + std::to_string(i) +
                    R"(","geometry":{"coordinates":[8.)" + std::to_string(i) + ",47." +
                    std::to_string(i) + "]}}";
    HttpTestServer server;
    server.route("/probe", HttpTestReply{204, "", ""});
    server.route("/geocoding/v5/mapbox.places/", json(R"({"features":[)" + features + "]}"));
    pointAt(server);
    auto prefs = shown(waTomorrowIo);
    find<QRadioButton>(*prefs, "RBGCMapbox")->setChecked(true);
    find<QLineEdit>(*prefs, "EditGeoCodeAddress")->setText(QStringLiteral("Zürich"));
    QTest::mouseClick(find<QPushButton>(*prefs, "BtnGeoCode"), Qt::LeftButton);
    ASSERT_TRUE(waitIdle(*prefs));
    EXPECT_TRUE(messages.empty());
    auto* list = find<QListWidget>(*prefs, "LBAddresses");
    ASSERT_EQ(list->count(), 16);
    EXPECT_EQ(home(*prefs).GeoCodeItems().size(), 20u);
    EXPECT_EQ(list->item(15)->text(), QStringLiteral("Zürich 15"));
    // Before a result is chosen, no geocode provider is stored.
    EXPECT_EQ(savedSettings().FGeoCodeProvider, -1);

    // Clicking a result stores the position, the address and the provider at once, and also fills
    // the edits; Mapbox is stored as provider 1.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(15)).center());
    const TSettings saved = savedSettings(); // stored at once
    EXPECT_DOUBLE_EQ(saved.FLatitude, 47.15);
    EXPECT_DOUBLE_EQ(saved.FLongitude, 8.15);
    EXPECT_EQ(saved.FGeoCodeAddress, "Zürich 15");
    EXPECT_EQ(saved.FGeoCodeProvider, 1);
    EXPECT_EQ(find<QLineEdit>(*prefs, "EditLatitude")->text(), QStringLiteral("47.15"));
    EXPECT_EQ(find<QLineEdit>(*prefs, "EditLongitude")->text(), QStringLiteral("8.15"));
    EXPECT_EQ(find<QLineEdit>(*prefs, "EditGeoCodeAddress")->text(), QStringLiteral("Zürich 15"));
    const auto targets = server.requests();
    // rfind with start 0 tests that the last request begins with the encoded Mapbox path.
    EXPECT_EQ(targets.back().target().rfind("/geocoding/v5/mapbox.places/Z%C3%BCrich.json?", 0),
              0u);
}

// Each row sets up a probe reply and a service reply and names the message kind and text they must
// produce, with no address listed.
TEST_F(PrefsWebServicesTest, GeocodeMessages) {
    struct Row {
        const char* what;
        const char* radio;
        HttpTestReply probe;
        HttpTestReply reply;
        platform::MessageKind kind;
        const char* text;
    };
    const HttpTestReply online{204, "", ""};
    // Every provider's path shares the row's reply, so the chosen radio button decides which path
    // is actually asked; the offline row fails at the probe instead.
    const Row rows[] = {
        {"error status", "RBGCGoogle", online, json(fixture("google_request_denied.json")),
         platform::MessageKind::Error, "An error was returned [REQUEST_DENIED] trying to GeoCode"},
        {"refused", "RBGCBing", online, json(fixture("bing_unauthorized.json"), 401),
         platform::MessageKind::Error, "[UNAUTHORIZED]"},
        {"none", "RBGCGoogle", online, json(fixture("google_zero_results.json")),
         platform::MessageKind::Information, "There were no matches for your address."},
        {"empty resource sets", "RBGCBing", online, json(fixture("bing_no_resource_sets.json")),
         platform::MessageKind::Information, "There were no matches for your address."},
        {"not JSON", "RBGCMapbox", online, HttpTestReply{200, "<html/>", "text/html"},
         platform::MessageKind::Error, "Could not retrieve your GeoCode information: "},
        {"offline", "RBGCMapbox", HttpTestReply{503, "", ""}, json("{}"),
         platform::MessageKind::Warning, "you do not have access to the Internet"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        HttpTestServer server;
        server.route("/probe", row.probe);
        server.route("/maps/", row.reply);
        server.route("/REST/", row.reply);
        server.route("/geocoding/", row.reply);
        pointAt(server);
        auto prefs = shown(waTomorrowIo);
        // Cleared after the dialog is built, so only the geocode message is counted.
        messages.clear();
        find<QRadioButton>(*prefs, row.radio)->setChecked(true);
        find<QLineEdit>(*prefs, "EditGeoCodeAddress")->setText("Montréal");
        QTest::mouseClick(find<QPushButton>(*prefs, "BtnGeoCode"), Qt::LeftButton);
        ASSERT_TRUE(waitIdle(*prefs));
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].kind, row.kind);
        EXPECT_NE(messages[0].text.find(row.text), std::string::npos) << messages[0].text;
        EXPECT_EQ(find<QListWidget>(*prefs, "LBAddresses")->count(), 0);
    }

    // An empty address is refused with a message before any request.
    HttpTestServer server;
    pointAt(server);
    auto prefs = shown(waTomorrowIo);
    messages.clear();
    find<QLineEdit>(*prefs, "EditGeoCodeAddress")->clear();
    QTest::mouseClick(find<QPushButton>(*prefs, "BtnGeoCode"), Qt::LeftButton);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "You have not entered an address in the edit box.");
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(PrefsWebServicesTest, LatitudeAndLongitudeTakeOnlyNumbers) {
    struct Row {
        const char* typed;
        const char* text;
        int caret;
        bool accepted;
    };
    // Each row gives the typed text, the text already in the edit, the caret position and whether
    // the key is accepted, with "." as the decimal separator: "-" only at caret 0 and only once,
    // "." only once, backspace and an empty key always, "," and non-ASCII digits never.
    const Row rows[] = {
        {"7", "4", 1, true},    {"x", "4", 1, false},  {".", "45", 2, true},
        {".", "4.5", 3, false}, {"-", "45", 0, true},  {"-", "45", 1, false},
        {"-", "-45", 0, false}, {"\b", "45", 2, true}, {",", "45", 2, false},
        {"", "45", 2, true},    {"٣", "45", 2, false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(THomeLocationControls::AcceptsNumberKey(
                      QString::fromUtf8(row.typed), QString::fromUtf8(row.text), row.caret, u'.'),
                  row.accepted)
            << row.typed << " into " << row.text;

    HttpTestServer server;
    pointAt(server);
    auto prefs = shown(waTomorrowIo);
    auto* latitude = find<QLineEdit>(*prefs, "EditLatitude");
    latitude->clear();
    latitude->setFocus();
    // Typed key by key, "a" is refused, "-" at caret 2 is refused and the second "." is refused,
    // which leaves "45.12".
    QTest::keyClicks(latitude, "4a5-.1.2");
    EXPECT_EQ(latitude->text(), QStringLiteral("45.12"));
}

} // namespace
} // namespace zonara::test
