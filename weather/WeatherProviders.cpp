#include "weather/WeatherProviders.h"

#include "astro/Sun.h"
#include "platform/Dialogs.h"
#include "platform/ShellOpen.h"
#include "services/ServiceSettings.h"
#include "services/ZRGlobal.h"
#include "services/ZRNetInterface.h"
#include "weather/WeatherHttp.h"
#include "weather/WeatherModel.h"
#include "weather/WeatherParsers.h"
#include "weather/WeatherServices.h"

#include <QCursor>
#include <QGuiApplication>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <sys/stat.h>

namespace zonara {

std::string WeatherCacheFile;
double WeatherCacheTime = 0.0;
bool WeatherRefreshPending = false;
bool WeatherDownloadPending = false;
std::string WeatherCCFile;
std::string WeatherFCFile;
std::unique_ptr<pugi::xml_document> WeatherXMLDoc;

namespace {

namespace fs = std::filesystem;

const char* const kFailedParseDownloaded = "Failed to load/parse cached weather data file. (1)";
const char* const kFailedParseCached = "Failed to load/parse cached weather data file. (2)";

// Hourglass while a request blocks the UI thread (only when a GUI exists).
class WaitCursor {
public:
    WaitCursor() : m_active(qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        if (m_active)
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~WaitCursor() {
        if (m_active)
            QGuiApplication::restoreOverrideCursor();
    }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    bool m_active;
};

bool fileExists(const std::string& path) {
    std::error_code error;
    return !path.empty() && fs::is_regular_file(path, error);
}

void removeQuietly(const std::string& path) {
    std::error_code ignored;
    fs::remove(path, ignored);
}

std::string withExtension(const std::string& path, const char* extension) {
    return fs::path(path).replace_extension(extension).string();
}

void setCompanionFiles() {
    WeatherCCFile = withExtension(WeatherCacheFile, ".cc");
    WeatherFCFile = withExtension(WeatherCacheFile, ".fc");
}

std::string partName(const std::string& path) {
    return path + ".part";
}

// Sets a file's modification time to a UTC date-time.
bool setModifiedUtc(const std::string& path, double utcDateTime) {
    const double seconds = DateTimeToUnix(utcDateTime);
    timespec times[2];
    times[0].tv_sec = times[1].tv_sec = static_cast<time_t>(std::floor(seconds));
    times[0].tv_nsec = times[1].tv_nsec = static_cast<long>((seconds - std::floor(seconds)) * 1e9);
    return ::utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
}

// Replaces `target` by a copy of `source` in one rename.
bool copyAtomically(const std::string& source, const std::string& target) {
    std::error_code error;
    const std::string temp = partName(target);
    fs::copy_file(source, temp, fs::copy_options::overwrite_existing, error);
    if (!error)
        fs::rename(temp, target, error);
    if (error)
        removeQuietly(temp);
    return !error;
}

bool renameOver(const std::string& source, const std::string& target) {
    std::error_code error;
    fs::rename(source, target, error);
    return !error;
}

// Re-indents a JSON file in place, atomically; false when it is not a JSON document.
bool reindentJson(const std::string& path, int indent) {
    try {
        std::ifstream in(path, std::ios::binary);
        if (!in)
            return false;
        const nlohmann::json document = nlohmann::json::parse(in);
        const std::string text = document.dump(indent);
        in.close();
        const std::string temp = partName(path);
        {
            std::ofstream out(temp, std::ios::binary | std::ios::trunc);
            out << text;
            if (!out.flush())
                return removeQuietly(temp), false;
        }
        return renameOver(temp, path) || (removeQuietly(temp), false);
    } catch (...) {
        return false;
    }
}

std::string spacesToPlus(std::string url) {
    for (char& c : url)
        if (c == ' ')
            c = '+';
    return url;
}

std::string downloadErrorText(const HttpOutcome& outcome) {
    const std::string code = std::to_string(outcome.status);
    if (outcome.transportFailed)
        return "An error has occurred downloading weather info: " + outcome.message +
               ". Status Code: " + code;
    if (outcome.status >= 400)
        return "An error has occurred downloading weather info: " + outcome.responseText +
               ". Status Code: " + code;
    return "Weather data service website returned an error status code: " + code;
}

HttpOptions weatherHttpOptions(const TSettings& settings) {
    HttpOptions options;
    options.userAgent = "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, "
                        "like Gecko) Chrome/86.0.4240.111 Safari/537.36";
    options.timeoutMs = WeatherHttpTimeoutMs();
    if (settings.FUseProxy) {
        options.proxy.kind = settings.FProxyType == 0   ? HttpProxy::Kind::Http
                             : settings.FProxyType == 1 ? HttpProxy::Kind::Socks4
                                                        : HttpProxy::Kind::Socks5;
        options.proxy.server = settings.FProxyServer;
        options.proxy.port = settings.FProxyPort;
        options.proxy.userName = settings.FProxyUserName;
        options.proxy.password = settings.FProxyPassword;
    }
    return options;
}

bool download(const HttpOptions& options, const std::string& url, const std::string& path,
              std::string& errorText) {
    const HttpOutcome outcome = HttpGetToFile(spacesToPlus(url), path, options);
    if (outcome.succeeded())
        return true;
    errorText = downloadErrorText(outcome);
    return false;
}

void loadXmlCache() {
    WeatherXMLDoc = std::make_unique<pugi::xml_document>();
    if (!WeatherXMLDoc->load_file(WeatherCacheFile.c_str()))
        throw std::runtime_error("cannot load " + WeatherCacheFile);
}

// Step after a failed download: push the cache's age back so the next attempt comes about a
// minute later, and keep showing the cache while it is at most two hours old.
bool fallBackToCache(const TSettings& settings, bool xml, std::string& errorText) {
    if (!fileExists(WeatherCacheFile)) {
        WeatherCacheTime = 0;
        WeatherData.Parsed = false;
        return true;
    }
    const double minutesBack = settings.FWeatherUpdateInterval - 1;
    setModifiedUtc(WeatherCacheFile, UtcNow() - minutesBack / 1440.0);
    WeatherCacheTime = FileModifiedLocal(WeatherCacheFile);
    if (WeatherCacheTime == 0 || (LocalNow() - WeatherCacheTime) * 24 > 2.0)
        return false;
    try {
        if (xml)
            loadXmlCache();
        ParseWeather(settings);
    } catch (...) {
        WeatherData.Parsed = false;
    }
    if (!WeatherData.Parsed) {
        errorText = kFailedParseCached;
        return false;
    }
    return true;
}

// Downloads into ".part" files and commits them only when every request succeeded and each
// document is well-formed JSON; fresh tells whether new documents were stored.
bool fetchJson(const TSettings& settings, const std::string& url1, const std::string& url2,
               std::string& errorText, bool& fresh) {
    errorText.clear();
    fresh = false;
    WaitCursor wait;
    const HttpOptions options = weatherHttpOptions(settings);
    const std::string ccPart = partName(WeatherCCFile);
    const std::string fcPart = partName(WeatherFCFile);
    bool success = download(options, url1, ccPart, errorText);
    if (success && !url2.empty())
        success = download(options, url2, fcPart, errorText);
    if (success && (!reindentJson(ccPart, 4) || (!url2.empty() && !reindentJson(fcPart, 4)))) {
        errorText = kFailedParseDownloaded;
        success = false;
    }
    if (success) {
        success = renameOver(ccPart, WeatherCCFile) &&
                  (url2.empty() || renameOver(fcPart, WeatherFCFile)) &&
                  copyAtomically(WeatherCCFile, WeatherCacheFile);
        if (!success)
            errorText = kFailedParseDownloaded;
    }
    removeQuietly(ccPart);
    removeQuietly(fcPart);
    if (success) {
        setModifiedUtc(WeatherCacheFile, UtcNow());
        WeatherCacheTime = FileModifiedLocal(WeatherCacheFile);
        ParseWeather(settings);
        fresh = true;
        return true;
    }
    return fallBackToCache(settings, false, errorText);
}

bool fetchXml(const TSettings& settings, const std::string& url1, const std::string& url2,
              std::string& errorText, bool& fresh) {
    errorText.clear();
    fresh = false;
    WaitCursor wait;
    const HttpOptions options = weatherHttpOptions(settings);
    bool success = download(options, url1, WeatherCCFile, errorText);
    if (success && !url2.empty())
        success = download(options, url2, WeatherFCFile, errorText);
    if (success) {
        NetFormatXml(WeatherCCFile);
        std::string text;
        try {
            text = ReadWeatherDocument(WeatherCCFile);
        } catch (...) {
        }
        // A reply that is not XML (an HTML error page behind a 200) never replaces the cache.
        if (!NetIsXmlValid(text)) {
            errorText = kFailedParseDownloaded;
            success = false;
        }
    }
    if (success) {
        const std::string cachePart = partName(WeatherCacheFile);
        success = fileExists(WeatherFCFile)
                      ? NetMergeXml(WeatherCCFile, WeatherFCFile, cachePart) &&
                            renameOver(cachePart, WeatherCacheFile)
                      : renameOver(WeatherCCFile, WeatherCacheFile);
        removeQuietly(cachePart);
        if (success) {
            setModifiedUtc(WeatherCacheFile, UtcNow());
            WeatherCacheTime = FileModifiedLocal(WeatherCacheFile);
            fresh = true;
            try {
                loadXmlCache();
                ParseWeather(settings);
            } catch (...) {
                WeatherData.Parsed = false;
            }
            if (!WeatherData.Parsed) {
                errorText = kFailedParseDownloaded;
                success = false;
            }
        } else {
            errorText = kFailedParseDownloaded;
        }
    }
    removeQuietly(WeatherCCFile);
    removeQuietly(WeatherFCFile);
    if (success)
        return true;
    return fallBackToCache(settings, true, errorText);
}

void showUpdatedNotice(const TSettings& settings) {
    if (!settings.FWeatherPopupUpdateAlert)
        return;
    ShowWeatherPopup(kWeatherUpdateCaption,
                     "Updated at " + NoticeTimeText(LocalNow()) + "\r\n" + WeatherData.PlaceName +
                         ": " + WeatherData.CCTemperature + " and " + WeatherData.CCConditions,
                     TWeatherPopupIcon::Information);
}

bool updateJsonProvider(const TSettings& settings, bool needsCityCode) {
    setCompanionFiles();
    bool result = true;
    bool fresh = false;
    if (WeatherRefreshPending) {
        WeatherRefreshPending = false;
        if (needsCityCode && settings.FWeatherCityCode.empty())
            return false;
        bool downloaded = WeatherDownloadPending || !fileExists(WeatherCacheFile);
        if (!downloaded) {
            ParseWeather(settings);
            if (!WeatherData.Parsed) {
                downloaded = true;
                result = false;
            }
        }
        if (downloaded) {
            const TWeatherRequest request = WeatherRequestUrls(settings);
            std::string errorText;
            if (request.url1.empty()) {
                // No key or host configured: nothing to ask, nothing to show.
                WeatherData.Parsed = false;
                result = true;
            } else if (fetchJson(settings, request.url1, request.url2, errorText, fresh)) {
                ParseWeather(settings);
                result = true;
            } else {
                result = false;
                if (settings.FWeatherPopupUpdateErrorAlert && !errorText.empty())
                    ShowWeatherPopup(kWeatherUpdateErrorCaption,
                                     "Failed to download weather data file. Error message: " +
                                         errorText,
                                     TWeatherPopupIcon::Error);
            }
        }
    }
    WeatherDownloadPending = false;
    if (result && fresh)
        showUpdatedNotice(settings);
    return result;
}

std::string unitsWord(const TSettings& settings, const char* imperial, const char* metric) {
    return settings.FWeatherUnitsIdx == 1 ? metric : imperial;
}

} // namespace

std::string WeatherCacheFileName(TWeatherAPI provider) {
    switch (provider) {
    case waOpenWeatherMap:
        return "WeatherCacheOWM.json";
    case waTheWeatherCompany:
        return "WeatherCacheTWCo.json";
    case waTomorrowIo:
        return "WeatherCacheTIO.json";
    default:
        return "WeatherCacheTWCh.xml";
    }
}

void SelectWeatherCache(const TSettings& settings) {
    WeatherCacheFile = GetUserDataPath() + WeatherCacheFileName(settings.FWeatherAPI);
    WeatherCacheTime = FileModifiedLocal(WeatherCacheFile);
    setCompanionFiles();
}

double FileModifiedLocal(const std::string& path) {
    struct stat info {};
    if (path.empty() || ::stat(path.c_str(), &info) != 0)
        return 0.0;
    const double seconds =
        static_cast<double>(info.st_mtim.tv_sec) + static_cast<double>(info.st_mtim.tv_nsec) * 1e-9;
    return UtcToLocal(UnixToDateTime(seconds));
}

TWeatherRequest WeatherRequestUrls(const TSettings& settings) {
    const std::string lat = ShortestDecimal(settings.FWeatherCityLatitude);
    const std::string lon = ShortestDecimal(settings.FWeatherCityLongitude);
    auto setting = [](std::string_view name, std::string_view fallback) {
        return serviceSetting(name, fallback);
    };
    switch (settings.FWeatherAPI) {
    case waOpenWeatherMap: {
        const std::string host = setting(kOpenWeatherMapUrlSetting, kOpenWeatherMapUrlDefault);
        if (host.empty() || settings.FWeatherAPIKey.empty())
            return {};
        const std::string tail = "?id=" + settings.FWeatherCityCode +
                                 "&units=" + unitsWord(settings, "imperial", "metric") +
                                 "&lang=en&appid=" + settings.FWeatherAPIKey + "&mode=json";
        return {host + "/data/2.5/weather" + tail, host + "/data/2.5/forecast" + tail};
    }
    case waTheWeatherCompany: {
        const std::string host = setting(kWeatherCompanyUrlSetting, kWeatherCompanyUrlDefault);
        const std::string key = setting(kWeatherCompanyKeySetting, "");
        if (host.empty() || key.empty())
            return {};
        const std::string tail = "?geocode=" + lat + "," + lon +
                                 "&language=en-US&units=" + unitsWord(settings, "e", "m") +
                                 "&format=json&apiKey=" + key;
        return {host + "/v3/wx/observations/current" + tail,
                host + "/v3/wx/forecast/daily/10day" + tail};
    }
    case waTomorrowIo: {
        const std::string host = setting(kTomorrowIoUrlSetting, kTomorrowIoUrlDefault);
        if (host.empty() || settings.FWeatherAPIKey.empty())
            return {};
        const std::string tail = "&units=" + unitsWord(settings, "imperial", "metric") +
                                 "&apikey=" + settings.FWeatherAPIKey;
        const std::string base = host + "/v4/timelines?location=" + lat + "," + lon;
        return {base +
                    "&fields=dewPoint,humidity,precipitationProbability,pressureSurfaceLevel,"
                    "temperature,temperatureApparent,uvIndex,visibility,weatherCode,"
                    "windDirection,windGust,windSpeed&timesteps=current" +
                    tail,
                base +
                    "&fields=weatherCodeDay,weatherCodeNight,temperatureMax,temperatureMin,"
                    "temperatureApparentMax,temperatureApparentMin,humidityAvg,"
                    "precipitationProbabilityAvg,pressureSurfaceLevelAvg,visibilityAvg,"
                    "windDirectionAvg,windGustAvg,windSpeedAvg,uvIndex,sunriseTime,sunsetTime"
                    "&timesteps=1d" +
                    tail};
    }
    default: {
        const std::string host = setting(kWeatherChannelUrlSetting, kWeatherChannelUrlDefault);
        const std::string partner = setting(kWeatherChannelPartnerSetting, "");
        const std::string key = setting(kWeatherChannelKeySetting, "");
        if (host.empty() || partner.empty() || key.empty())
            return {};
        return {host + "/wxdata/weather/local/" + settings.FWeatherCityCode +
                    "?cc=*&dayf=10&unit=" + unitsWord(settings, "e", "m") +
                    "&link=xoap&prod=xoap&par=" + partner + "&key=" + key,
                ""};
    }
    }
}

void ParseWeather(const TSettings& settings) {
    try {
        switch (settings.FWeatherAPI) {
        case waOpenWeatherMap:
            ParseWeatherOWM(settings);
            break;
        case waTheWeatherCompany:
            ParseWeatherTWC(settings);
            break;
        case waTomorrowIo:
            ParseWeatherTIO(settings);
            break;
        default:
            ParseWeatherXOAP(settings);
            break;
        }
        WeatherData.Parsed = true;
    } catch (...) {
        WeatherData.Parsed = false;
    }
}

bool FetchWeatherJSON(const TSettings& settings, const std::string& url1, const std::string& url2,
                      std::string& errorText) {
    bool fresh = false;
    try {
        return fetchJson(settings, url1, url2, errorText, fresh);
    } catch (...) {
        return false;
    }
}

bool FetchWeatherXML(const TSettings& settings, const std::string& url1, const std::string& url2,
                     std::string& errorText) {
    bool fresh = false;
    try {
        return fetchXml(settings, url1, url2, errorText, fresh);
    } catch (...) {
        return false;
    }
}

void FormatJsonFile(const std::string& path, int indent) {
    reindentJson(path, indent);
}

bool UpdateWeatherOWM(const TSettings& settings) {
    return updateJsonProvider(settings, true);
}

bool UpdateWeatherTWC(const TSettings& settings) {
    return updateJsonProvider(settings, true);
}

bool UpdateWeatherTIO(const TSettings& settings) {
    return updateJsonProvider(settings, false);
}

bool UpdateWeatherXML(const TSettings& settings) {
    setCompanionFiles();
    int parsedCount = 0;
    bool fresh = false;
    if (WeatherRefreshPending) {
        WeatherRefreshPending = false;
        if (settings.FWeatherCityCode.empty())
            return false;
        WeatherXMLDoc = std::make_unique<pugi::xml_document>();
        bool downloaded = WeatherDownloadPending || !fileExists(WeatherCacheFile);
        if (!downloaded) {
            try {
                loadXmlCache();
                ParseWeather(settings);
                ++parsedCount;
            } catch (...) {
                downloaded = true;
            }
        }
        if (downloaded) {
            const TWeatherRequest request = WeatherRequestUrls(settings);
            std::string errorText;
            if (!request.url1.empty() &&
                fetchXml(settings, request.url1, request.url2, errorText, fresh)) {
                parsedCount = 1;
            } else {
                WeatherXMLDoc.reset();
                WeatherData.Parsed = false;
            }
        }
    }
    WeatherDownloadPending = false;
    if (parsedCount == 0 || !WeatherXMLDoc)
        return WeatherXMLDoc != nullptr;
    if (fresh)
        showUpdatedNotice(settings);
    return true;
}

bool UpdateWeather(const TSettings& settings) {
    try {
        switch (settings.FWeatherAPI) {
        case waOpenWeatherMap:
            return UpdateWeatherOWM(settings);
        case waTheWeatherCompany:
            return UpdateWeatherTWC(settings);
        case waTomorrowIo:
            return UpdateWeatherTIO(settings);
        default:
            return UpdateWeatherXML(settings);
        }
    } catch (...) {
        WeatherRefreshPending = false;
        WeatherDownloadPending = false;
        return false;
    }
}

void ShowWeatherPopup(const std::string& caption, const std::string& text, TWeatherPopupIcon icon) {
    using platform::MessageKind;
    const MessageKind kind = icon == TWeatherPopupIcon::Error     ? MessageKind::Error
                             : icon == TWeatherPopupIcon::Warning ? MessageKind::Warning
                                                                  : MessageKind::Information;
    try {
        platform::showMessage(platform::MessageRequest{
            kind, text, caption, platform::MessageButtons::Ok, std::chrono::milliseconds(4000)});
    } catch (...) {
    }
}

std::string HttpGetText(const std::string& url) {
    WaitCursor wait;
    HttpOptions options;
    options.userAgent = "Mozilla/5.0 (Windows NT 6.1; WOW64; Trident/7.0; MANM; MANM; rv:11.0) "
                        "like Gecko";
    options.timeoutMs = WeatherHttpTimeoutMs();
    std::string trimmed = url;
    trimmed.erase(0, trimmed.find_first_not_of(" \t\r\n"));
    trimmed.erase(trimmed.find_last_not_of(" \t\r\n") + 1);
    return HttpGetString(spacesToPlus(trimmed), options);
}

bool ShowApiKeyPrompt(const TSettings& settings) {
    using namespace platform;
    std::string provider;
    if (settings.FWeatherAPI == waTomorrowIo)
        provider = "Tomorrow.io";
    else if (settings.FWeatherAPI == waOpenWeatherMap)
        provider = "OpenWeatherMap";
    else
        return false;
    const std::string caption = " Zonara";
    const std::string question =
        "To use this weather feature you must enter an API Key for the " + provider +
        " weather service which is the data provider for Zonara's weather features. This "
        "service is free but each user has to register for an API key in order to use this "
        "service. Once you have your API key, simply copy it into the \"API Key\" setting of "
        "the \"Weather (Options)\" preferences page and this will activate Zonara's weather "
        "features.\r\n\r\nWould you like to obtain a key now?";
    if (showMessage(MessageKind::Confirmation, question, caption, MessageButtons::YesNo) !=
        MessageResult::Yes)
        return false;
    if (settings.FWeatherAPI == waOpenWeatherMap) {
        shellOpen(
            serviceSetting(kOpenWeatherMapAccountUrlSetting, kOpenWeatherMapAccountUrlDefault) +
            "/users/sign_up");
        return true;
    }
    const std::string guide =
        "Please note that we have created a PDF document that can walk you through this "
        "process. If you would like to review this document before proceeding, click \"Yes\" "
        "below. Click \"No\" if you just want to proceed directly to the Tomorrow.io website.";
    if (showMessage(MessageKind::Confirmation, guide, caption, MessageButtons::YesNo) ==
        MessageResult::Yes)
        shellOpen(GetCommonDataPath() + "Tomorrow_Configuration_Process.pdf");
    else
        shellOpen(serviceSetting(kTomorrowIoHomeUrlSetting, kTomorrowIoHomeUrlDefault));
    return true;
}

} // namespace zonara
