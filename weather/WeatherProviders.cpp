/*
 * Runs a weather refresh: it chooses the provider's update path, decides whether to show the
 * cached documents or download new ones, commits downloads into the cache and parses the cache
 * into WeatherData. UpdateWeather dispatches on the configured service to updateJsonProvider or
 * UpdateWeatherXML. Both act only when WeatherRefreshPending is set; they clear it first and clear
 * WeatherDownloadPending when done. A download runs inline or, in Background mode, as a task whose
 * result a later refresh commits through finishJson or finishXml. Those check the downloaded text,
 * move it over the cache, stamp its time and parse it; on failure fallBackToCache keeps the older
 * cache on show while it is recent.
 */
#include "weather/WeatherProviders.h"

#include "astro/Sun.h"
#include "platform/Dialogs.h"
#include "platform/Translations.h"
#include "services/ZRNetInterface.h"
#include "weather/WeatherModel.h"
#include "weather/WeatherParsers.h"

#include <pugixml.hpp>

namespace zonara {
namespace {

using platform::FillArgs;
using platform::TranslateText;

// QT_TRANSLATE_NOOP only marks the text for translation, and TranslateText translates it where it
// is shown. Text (1) reports a download that fails its check or commit, and text (2) a cache that
// fails to parse.
const char* const kFailedParseDownloaded =
    QT_TRANSLATE_NOOP("WeatherProviders", "Failed to load/parse cached weather data file. (1)");
const char* const kFailedParseCached =
    QT_TRANSLATE_NOOP("WeatherProviders", "Failed to load/parse cached weather data file. (2)");

// Step after a failed download: push the cache's age back so the next attempt comes about a
// minute later, and keep showing the cache while it is at most two hours old.
bool fallBackToCache(const TSettings& settings, bool xml, std::string& errorText) {
    // With no cache there is nothing to fall back to, so the panel shows no data, and true means
    // no error is reported.
    if (!WeatherFileExists(WeatherCacheFile)) {
        WeatherCacheTime = 0;
        WeatherData.Parsed = false;
        return true;
    }
    // Moves the modification time back by one minute less than the update interval, in days: an
    // interval of 30 gives 29 / 1440 of a day, so the cache looks one minute short of due.
    const double minutesBack = settings.FWeatherUpdateInterval - 1;
    SetFileModifiedUtc(WeatherCacheFile, UtcNow() - minutesBack / 1440.0);
    WeatherCacheTime = FileModifiedLocal(WeatherCacheFile);
    // Age is measured after the push back, so it is about the interval minus one minute. An
    // interval of 180 gives 179 minutes, about 2.98 hours, so this returns false.
    if (WeatherCacheTime == 0 || (LocalNow() - WeatherCacheTime) * 24 > 2.0)
        return false;
    try {
        if (xml)
            LoadWeatherXmlCache();
        // ParseWeather catches its own errors; this catch covers LoadWeatherXmlCache.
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

// Commits the downloaded ".part" files when each is well-formed JSON; fresh tells whether
// new documents were stored.
bool finishJson(const TSettings& settings, const TWeatherTransferResult& transfer,
                std::string& errorText, bool& fresh) {
    errorText = transfer.errorText;
    fresh = false;
    // A single-document reply has no forecast part file to check or move.
    const bool twoDocuments = transfer.documents > 1;
    const std::string ccPart = WeatherPartFile(WeatherCCFile);
    const std::string fcPart = WeatherPartFile(WeatherFCFile);
    bool success = transfer.succeeded;
    if (success &&
        (!ReindentJsonFile(ccPart, 4) || (twoDocuments && !ReindentJsonFile(fcPart, 4)))) {
        errorText = TranslateText("WeatherProviders", kFailedParseDownloaded);
        success = false;
    }
    if (success) {
        // The current document is moved first and then copied to WeatherCacheFile, whose existence
        // and age drive later refreshes. A failure part way through leaves the earlier moves done.
        success = MoveWeatherFileOver(ccPart, WeatherCCFile) &&
                  (!twoDocuments || MoveWeatherFileOver(fcPart, WeatherFCFile)) &&
                  CopyWeatherFile(WeatherCCFile, WeatherCacheFile);
        if (!success)
            errorText = TranslateText("WeatherProviders", kFailedParseDownloaded);
    }
    // Both part files are removed on every path, so the next attempt starts without leftovers.
    RemoveWeatherFile(ccPart);
    RemoveWeatherFile(fcPart);
    if (success) {
        SetFileModifiedUtc(WeatherCacheFile, UtcNow());
        WeatherCacheTime = FileModifiedLocal(WeatherCacheFile);
        // A parse failure here still counts as a committed download; WeatherData.Parsed carries
        // that outcome.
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
            // A failed read leaves text empty, and that empty text is then judged by NetIsXmlValid
            // like any other.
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
        const std::string cachePart = WeatherPartFile(WeatherCacheFile);
        // With a forecast document, both documents are merged into a part file that replaces the
        // cache; otherwise the current document alone becomes the cache.
        success = WeatherFileExists(WeatherFCFile)
                      ? NetMergeXml(WeatherCCFile, WeatherFCFile, cachePart) &&
                            MoveWeatherFileOver(cachePart, WeatherCacheFile)
                      : MoveWeatherFileOver(WeatherCCFile, WeatherCacheFile);
        RemoveWeatherFile(cachePart);
        if (success) {
            SetFileModifiedUtc(WeatherCacheFile, UtcNow());
            WeatherCacheTime = FileModifiedLocal(WeatherCacheFile);
            fresh = true;
            // fresh is set before parsing, so it stays true even when the parse below fails and
            // the fallback runs.
            try {
                LoadWeatherXmlCache();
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
    // The downloaded files are removed on every path, leaving WeatherCacheFile as the only copy of
    // the data.
    RemoveWeatherFile(WeatherCCFile);
    RemoveWeatherFile(WeatherFCFile);
    if (success)
        return true;
    return fallBackToCache(settings, true, errorText);
}

bool fetchJson(const TSettings& settings, const std::string& url1, const std::string& url2,
               std::string& errorText, bool& fresh) {
    return finishJson(settings,
                      RunWeatherTransferBlocking(JsonWeatherTransfer(settings, url1, url2)),
                      errorText, fresh);
}

bool fetchXml(const TSettings& settings, const std::string& url1, const std::string& url2,
              std::string& errorText, bool& fresh) {
    return finishXml(settings, RunWeatherTransferBlocking(XmlWeatherTransfer(settings, url1, url2)),
                     errorText, fresh);
}

// A background download that has ended and waits to be committed; none in the other modes.
std::optional<TWeatherTransferResult> finishedDownload(TWeatherDownloads* downloads) {
    if (downloads == nullptr || downloads->mode() != TWeatherDownloads::Mode::Background)
        return std::nullopt;
    return downloads->task().take();
}

// A null pointer means inline downloads, as does Blocking mode.
bool downloadsInline(const TWeatherDownloads* downloads) {
    return downloads == nullptr || downloads->mode() == TWeatherDownloads::Mode::Blocking;
}

void startInBackground(TWeatherDownloads* downloads, TWeatherTransfer transfer) {
    if (downloads != nullptr && downloads->mode() == TWeatherDownloads::Mode::Background)
        downloads->task().start(
            [transfer = std::move(transfer)] { return RunWeatherTransfer(transfer); });
}

// Fills %1 with the notice time, %2 with the place, and %3 and %4 with the current temperature and
// conditions.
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
    // ParseWeather sets Parsed itself; true is returned either way, so no error is reported while
    // the download runs.
    if (WeatherFileExists(WeatherCacheFile))
        ParseWeather(settings);
    else
        WeatherData.Parsed = false;
    return true;
}

// Commits a finished download (or falls back to the cache) and tells about a failure.
bool commitJson(const TSettings& settings, const TWeatherTransferResult& transfer, bool& fresh) {
    std::string errorText;
    if (finishJson(settings, transfer, errorText, fresh)) {
        // Parses again after finishJson, whose own parse or fallback has already run. When the
        // fallback returned true, the error text is dropped without a popup.
        ParseWeather(settings);
        return true;
    }
    // The popup needs both the user setting and some error text.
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
    SetWeatherCompanionFiles();
    bool result = true;
    bool fresh = false;
    // Without a pending refresh nothing is read or fetched, and the result is true.
    if (WeatherRefreshPending) {
        WeatherRefreshPending = false;
        // Services that need a city code give up without one; the refresh flag is already cleared,
        // while WeatherDownloadPending stays as it was.
        if (needsCityCode && settings.FWeatherCityCode.empty())
            return false;
        // A finished background download is committed before anything else, and that ends the
        // refresh.
        if (const auto finished = finishedDownload(downloads)) {
            result = commitJson(settings, *finished, fresh);
            WeatherDownloadPending = false;
            if (result && fresh)
                showUpdatedNotice(settings);
            return result;
        }
        // downloaded means a download is needed: one was asked for, there is no cache, or, as set
        // below, the cache fails to parse.
        bool downloaded = WeatherDownloadPending || !WeatherFileExists(WeatherCacheFile);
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
                                    RunWeatherTransferBlocking(
                                        JsonWeatherTransfer(settings, request.url1, request.url2)),
                                    fresh);
            } else {
                startInBackground(downloads,
                                  JsonWeatherTransfer(settings, request.url1, request.url2));
                result = parseJsonMeanwhile(settings);
            }
        }
    }
    WeatherDownloadPending = false;
    if (result && fresh)
        showUpdatedNotice(settings);
    return result;
}

} // namespace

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

// fresh is discarded; any exception gives false, with errorText holding whatever had been set by
// then.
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

bool UpdateWeatherOWM(const TSettings& settings, TWeatherDownloads* downloads) {
    return updateJsonProvider(settings, true, downloads);
}

bool UpdateWeatherTWC(const TSettings& settings, TWeatherDownloads* downloads) {
    return updateJsonProvider(settings, true, downloads);
}

// Only this service skips the city-code check.
bool UpdateWeatherTIO(const TSettings& settings, TWeatherDownloads* downloads) {
    return updateJsonProvider(settings, false, downloads);
}

bool UpdateWeatherXML(const TSettings& settings, TWeatherDownloads* downloads) {
    SetWeatherCompanionFiles();
    int parsedCount = 0;
    bool fresh = false;
    if (WeatherRefreshPending) {
        WeatherRefreshPending = false;
        if (settings.FWeatherCityCode.empty())
            return false;
        // Each refresh starts from an empty document, so nothing of the previous feed survives a
        // failed load.
        WeatherXMLDoc = std::make_unique<pugi::xml_document>();
        const auto finished = finishedDownload(downloads);
        bool downloaded =
            finished || WeatherDownloadPending || !WeatherFileExists(WeatherCacheFile);
        if (!downloaded) {
            // ParseWeather catches its own errors, so only a throw from LoadWeatherXmlCache sends
            // control to the download branch. A cache that loads but fails to parse stays shown
            // with Parsed set to false.
            try {
                LoadWeatherXmlCache();
                ParseWeather(settings);
                ++parsedCount;
            } catch (...) {
                downloaded = true;
            }
        }
        if (downloaded) {
            const TWeatherRequest request = WeatherRequestUrls(settings);
            std::string errorText;
            // A finished background result is committed in any mode; otherwise only inline mode
            // with a request URL downloads here.
            if (finished || (downloadsInline(downloads) && !request.url1.empty())) {
                const TWeatherTransferResult transfer =
                    finished ? *finished
                             : RunWeatherTransferBlocking(
                                   XmlWeatherTransfer(settings, request.url1, request.url2));
                if (finishXml(settings, transfer, errorText, fresh)) {
                    parsedCount = 1;
                } else {
                    // A failed commit drops the document, so the result below is false.
                    WeatherXMLDoc.reset();
                    WeatherData.Parsed = false;
                }
            } else if (request.url1.empty()) {
                WeatherXMLDoc.reset();
                WeatherData.Parsed = false;
            } else {
                startInBackground(downloads,
                                  XmlWeatherTransfer(settings, request.url1, request.url2));
                // Meanwhile the cache as it is; without one the panel shows its no-data box.
                try {
                    if (WeatherFileExists(WeatherCacheFile)) {
                        LoadWeatherXmlCache();
                        ParseWeather(settings);
                    } else {
                        WeatherData.Parsed = false;
                    }
                } catch (...) {
                    WeatherData.Parsed = false;
                }
                // Keeps a document present so this path reports true.
                if (!WeatherXMLDoc)
                    WeatherXMLDoc = std::make_unique<pugi::xml_document>();
                parsedCount = 1;
            }
        }
    }
    WeatherDownloadPending = false;
    // Without a parse in this call, the result only tells whether a document is held, so a call
    // with no pending refresh reports the earlier outcome.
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
        // Both flags are cleared, so a refresh that throws runs again only when a new refresh is
        // asked for.
        WeatherRefreshPending = false;
        WeatherDownloadPending = false;
        return false;
    }
}

void ShowWeatherPopup(const std::string& caption, const std::string& text, TWeatherPopupIcon icon) {
    using platform::MessageKind;
    // Any icon other than Error or Warning shows as information.
    const MessageKind kind = icon == TWeatherPopupIcon::Error     ? MessageKind::Error
                             : icon == TWeatherPopupIcon::Warning ? MessageKind::Warning
                                                                  : MessageKind::Information;
    // The notice closes itself after 4000 ms, and any exception from the platform call is
    // swallowed.
    try {
        // A notice never holds up the frames nor the input that ends the saver.
        platform::showNotice(platform::MessageRequest{
            kind, text, caption, platform::MessageButtons::Ok, std::chrono::milliseconds(4000)});
    } catch (...) {
    }
}

} // namespace zonara
