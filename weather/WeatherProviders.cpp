#include "weather/WeatherProviders.h"

#include "astro/Sun.h"
#include "platform/Dialogs.h"
#include "platform/ShellOpen.h"
#include "platform/Translations.h"
#include "services/HttpClient.h"
#include "services/ServiceSettings.h"
#include "services/ZRGlobal.h"
#include "services/ZRNetInterface.h"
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
using platform::FillArgs;
using platform::TranslateText;

const char* const kFailedParseDownloaded =
    QT_TRANSLATE_NOOP("WeatherProviders", "Failed to load/parse cached weather data file. (1)");
const char* const kFailedParseCached =
    QT_TRANSLATE_NOOP("WeatherProviders", "Failed to load/parse cached weather data file. (2)");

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
        return FillArgs(TranslateText("WeatherProviders",
                                      "An error has occurred downloading weather "
                                      "info: %1. Status Code: %2"),
                        {outcome.message, code});
    if (outcome.status >= 400)
        return FillArgs(TranslateText("WeatherProviders",
                                      "An error has occurred downloading weather "
                                      "info: %1. Status Code: %2"),
                        {outcome.responseText, code});
    return TranslateText("WeatherProviders",
                         "Weather data service website returned an error status code: ") +
           code;
}

HttpOptions weatherHttpOptions(const TSettings& settings) {
    HttpOptions options;
    options.userAgent = "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, "
                        "like Gecko) Chrome/86.0.4240.111 Safari/537.36";
    options.timeoutMs = WeatherHttpTimeoutMs();
    options.proxy = HttpProxyFromSettings(settings.FUseProxy, settings.FProxyType,
                                          settings.FProxyServer, settings.FProxyPort,
                                          settings.FProxyUserName, settings.FProxyPassword);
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
        errorText = TranslateText("WeatherProviders", kFailedParseCached);
        return false;
    }
    return true;
}

// JSON documents arrive in ".part" files and are committed only when every request succeeded.
TWeatherTransfer jsonTransfer(const TSettings& settings, const std::string& url1,
                              const std::string& url2) {
    TWeatherTransfer transfer;
    transfer.options = weatherHttpOptions(settings);
    transfer.gets.emplace_back(url1, partName(WeatherCCFile));
    if (!url2.empty())
        transfer.gets.emplace_back(url2, partName(WeatherFCFile));
    return transfer;
}

// The XML feed's documents arrive in N.cc / N.fc, which are removed after every attempt.
TWeatherTransfer xmlTransfer(const TSettings& settings, const std::string& url1,
                             const std::string& url2) {
    TWeatherTransfer transfer;
    transfer.options = weatherHttpOptions(settings);
    transfer.gets.emplace_back(url1, WeatherCCFile);
    if (!url2.empty())
        transfer.gets.emplace_back(url2, WeatherFCFile);
    return transfer;
}

TWeatherTransferResult runBlocking(const TWeatherTransfer& transfer) {
    WaitCursor wait;
    return RunWeatherTransfer(transfer);
}

// Commits the downloaded ".part" files when each is well-formed JSON; fresh tells whether
// new documents were stored.
bool finishJson(const TSettings& settings, const TWeatherTransferResult& transfer,
                std::string& errorText, bool& fresh) {
    errorText = transfer.errorText;
    fresh = false;
    const bool twoDocuments = transfer.documents > 1;
    const std::string ccPart = partName(WeatherCCFile);
    const std::string fcPart = partName(WeatherFCFile);
    bool success = transfer.succeeded;
    if (success && (!reindentJson(ccPart, 4) || (twoDocuments && !reindentJson(fcPart, 4)))) {
        errorText = TranslateText("WeatherProviders", kFailedParseDownloaded);
        success = false;
    }
    if (success) {
        success = renameOver(ccPart, WeatherCCFile) &&
                  (!twoDocuments || renameOver(fcPart, WeatherFCFile)) &&
                  copyAtomically(WeatherCCFile, WeatherCacheFile);
        if (!success)
            errorText = TranslateText("WeatherProviders", kFailedParseDownloaded);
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

bool finishXml(const TSettings& settings, const TWeatherTransferResult& transfer,
               std::string& errorText, bool& fresh) {
    errorText = transfer.errorText;
    fresh = false;
    bool success = transfer.succeeded;
    if (success) {
        NetFormatXml(WeatherCCFile);
        std::string text;
        try {
            text = ReadWeatherDocument(WeatherCCFile);
        } catch (...) {
        }
        // A reply that is not XML (an HTML error page behind a 200) never replaces the cache.
        if (!NetIsXmlValid(text)) {
            errorText = TranslateText("WeatherProviders", kFailedParseDownloaded);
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
                errorText = TranslateText("WeatherProviders", kFailedParseDownloaded);
                success = false;
            }
        } else {
            errorText = TranslateText("WeatherProviders", kFailedParseDownloaded);
        }
    }
    removeQuietly(WeatherCCFile);
    removeQuietly(WeatherFCFile);
    if (success)
        return true;
    return fallBackToCache(settings, true, errorText);
}

bool fetchJson(const TSettings& settings, const std::string& url1, const std::string& url2,
               std::string& errorText, bool& fresh) {
    return finishJson(settings, runBlocking(jsonTransfer(settings, url1, url2)), errorText, fresh);
}

bool fetchXml(const TSettings& settings, const std::string& url1, const std::string& url2,
              std::string& errorText, bool& fresh) {
    return finishXml(settings, runBlocking(xmlTransfer(settings, url1, url2)), errorText, fresh);
}

// A background download that has ended and waits to be committed; none in the other modes.
std::optional<TWeatherTransferResult> finishedDownload(TWeatherDownloads* downloads) {
    if (downloads == nullptr || downloads->mode() != TWeatherDownloads::Mode::Background)
        return std::nullopt;
    return downloads->task().take();
}

bool downloadsInline(const TWeatherDownloads* downloads) {
    return downloads == nullptr || downloads->mode() == TWeatherDownloads::Mode::Blocking;
}

void startInBackground(TWeatherDownloads* downloads, TWeatherTransfer transfer) {
    if (downloads != nullptr && downloads->mode() == TWeatherDownloads::Mode::Background)
        downloads->task().start(
            [transfer = std::move(transfer)] { return RunWeatherTransfer(transfer); });
}

void showUpdatedNotice(const TSettings& settings) {
    if (!settings.FWeatherPopupUpdateAlert)
        return;
    ShowWeatherPopup(TranslateText("WeatherProviders", kWeatherUpdateCaption),
                     FillArgs(TranslateText("WeatherProviders", "Updated at %1\r\n%2: %3 and %4"),
                              {NoticeTimeText(LocalNow()), WeatherData.PlaceName,
                               WeatherData.CCTemperature, WeatherData.CCConditions}),
                     TWeatherPopupIcon::Information);
}

// The JSON caches as they are, while a download runs elsewhere (or none may run): the panel
// shows them, or its no-data box when there are none or they do not parse.
bool parseJsonMeanwhile(const TSettings& settings) {
    if (fileExists(WeatherCacheFile))
        ParseWeather(settings);
    else
        WeatherData.Parsed = false;
    return true;
}

// Commits a finished download (or falls back to the cache) and tells about a failure.
bool commitJson(const TSettings& settings, const TWeatherTransferResult& transfer, bool& fresh) {
    std::string errorText;
    if (finishJson(settings, transfer, errorText, fresh)) {
        ParseWeather(settings);
        return true;
    }
    if (settings.FWeatherPopupUpdateErrorAlert && !errorText.empty())
        ShowWeatherPopup(TranslateText("WeatherProviders", kWeatherUpdateErrorCaption),
                         TranslateText("WeatherProviders",
                                       "Failed to download weather data file. Error message: ") +
                             errorText,
                         TWeatherPopupIcon::Error);
    return false;
}

bool updateJsonProvider(const TSettings& settings, bool needsCityCode,
                        TWeatherDownloads* downloads) {
    setCompanionFiles();
    bool result = true;
    bool fresh = false;
    if (WeatherRefreshPending) {
        WeatherRefreshPending = false;
        if (needsCityCode && settings.FWeatherCityCode.empty())
            return false;
        if (const auto finished = finishedDownload(downloads)) {
            result = commitJson(settings, *finished, fresh);
            WeatherDownloadPending = false;
            if (result && fresh)
                showUpdatedNotice(settings);
            return result;
        }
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
            if (request.url1.empty()) {
                // No key or host configured: nothing to ask, nothing to show.
                WeatherData.Parsed = false;
                result = true;
            } else if (downloadsInline(downloads)) {
                result = commitJson(settings,
                                    runBlocking(jsonTransfer(settings, request.url1, request.url2)),
                                    fresh);
            } else {
                startInBackground(downloads, jsonTransfer(settings, request.url1, request.url2));
                result = parseJsonMeanwhile(settings);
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

long WeatherHttpTimeoutMs() {
    const std::string text = serviceSetting(kWeatherHttpTimeoutSetting, "5000");
    try {
        const long value = std::stol(text);
        return value > 0 ? value : 5000;
    } catch (...) {
        return 5000;
    }
}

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

bool UpdateWeatherOWM(const TSettings& settings, TWeatherDownloads* downloads) {
    return updateJsonProvider(settings, true, downloads);
}

bool UpdateWeatherTWC(const TSettings& settings, TWeatherDownloads* downloads) {
    return updateJsonProvider(settings, true, downloads);
}

bool UpdateWeatherTIO(const TSettings& settings, TWeatherDownloads* downloads) {
    return updateJsonProvider(settings, false, downloads);
}

bool UpdateWeatherXML(const TSettings& settings, TWeatherDownloads* downloads) {
    setCompanionFiles();
    int parsedCount = 0;
    bool fresh = false;
    if (WeatherRefreshPending) {
        WeatherRefreshPending = false;
        if (settings.FWeatherCityCode.empty())
            return false;
        WeatherXMLDoc = std::make_unique<pugi::xml_document>();
        const auto finished = finishedDownload(downloads);
        bool downloaded = finished || WeatherDownloadPending || !fileExists(WeatherCacheFile);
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
            if (finished || (downloadsInline(downloads) && !request.url1.empty())) {
                const TWeatherTransferResult transfer =
                    finished ? *finished
                             : runBlocking(xmlTransfer(settings, request.url1, request.url2));
                if (finishXml(settings, transfer, errorText, fresh)) {
                    parsedCount = 1;
                } else {
                    WeatherXMLDoc.reset();
                    WeatherData.Parsed = false;
                }
            } else if (request.url1.empty()) {
                WeatherXMLDoc.reset();
                WeatherData.Parsed = false;
            } else {
                startInBackground(downloads, xmlTransfer(settings, request.url1, request.url2));
                // Meanwhile the cache as it is; without one the panel shows its no-data box.
                try {
                    if (fileExists(WeatherCacheFile)) {
                        loadXmlCache();
                        ParseWeather(settings);
                    } else {
                        WeatherData.Parsed = false;
                    }
                } catch (...) {
                    WeatherData.Parsed = false;
                }
                if (!WeatherXMLDoc)
                    WeatherXMLDoc = std::make_unique<pugi::xml_document>();
                parsedCount = 1;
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

bool UpdateWeather(const TSettings& settings, TWeatherDownloads* downloads) {
    try {
        switch (settings.FWeatherAPI) {
        case waOpenWeatherMap:
            return UpdateWeatherOWM(settings, downloads);
        case waTheWeatherCompany:
            return UpdateWeatherTWC(settings, downloads);
        case waTomorrowIo:
            return UpdateWeatherTIO(settings, downloads);
        default:
            return UpdateWeatherXML(settings, downloads);
        }
    } catch (...) {
        WeatherRefreshPending = false;
        WeatherDownloadPending = false;
        return false;
    }
}

TWeatherTransferResult RunWeatherTransfer(const TWeatherTransfer& transfer) {
    TWeatherTransferResult result;
    result.documents = static_cast<int>(transfer.gets.size());
    result.succeeded = true;
    for (const auto& [url, path] : transfer.gets) {
        if (!download(transfer.options, url, path, result.errorText)) {
            result.succeeded = false;
            break;
        }
    }
    return result;
}

TWeatherDownloads::TWeatherDownloads(Mode mode) : m_mode(mode) {}

void ShowWeatherPopup(const std::string& caption, const std::string& text, TWeatherPopupIcon icon) {
    using platform::MessageKind;
    const MessageKind kind = icon == TWeatherPopupIcon::Error     ? MessageKind::Error
                             : icon == TWeatherPopupIcon::Warning ? MessageKind::Warning
                                                                  : MessageKind::Information;
    try {
        // A notice never holds up the frames nor the input that ends the saver.
        platform::showNotice(platform::MessageRequest{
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
    const std::string question = FillArgs(
        TranslateText("WeatherProviders",
                      "To use this weather feature you must enter an API Key for the %1 weather "
                      "service which is the data provider for Zonara's weather features. This "
                      "service is free but each user has to register for an API key in order to "
                      "use this service. Once you have your API key, simply copy it into the "
                      "\"API Key\" setting of the \"Weather (Options)\" preferences page and "
                      "this will activate Zonara's weather features.\r\n\r\nWould you like to "
                      "obtain a key now?"),
        {provider});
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
        TranslateText("WeatherProviders",
                      "Please note that we have created a PDF document that can walk you through "
                      "this process. If you would like to review this document before proceeding, "
                      "click \"Yes\" below. Click \"No\" if you just want to proceed directly to "
                      "the Tomorrow.io website.");
    if (showMessage(MessageKind::Confirmation, guide, caption, MessageButtons::YesNo) ==
        MessageResult::Yes)
        shellOpen(GetCommonDataPath() + "Tomorrow_Configuration_Process.pdf");
    else
        shellOpen(serviceSetting(kTomorrowIoHomeUrlSetting, kTomorrowIoHomeUrlDefault));
    return true;
}

} // namespace zonara
