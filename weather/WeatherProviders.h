#pragma once
// Keeps WeatherData current: decides between the cached provider documents and a new
// download, keeps the cache files, and runs the provider's parser.
//
// Cache layout in the user data folder, for WeatherCacheFile N.json / N.xml:
//   JSON providers: N.cc (current) and N.fc (forecast), re-indented; N.json is a copy of
//   N.cc whose modification time is the time of the last successful download.
//   XML feed: N.xml only; N.cc / N.fc are download targets removed after every attempt.
// Every file is replaced atomically (temporary file + rename) and only after the whole
// download succeeded and the documents are well-formed, so a failed or half-finished
// download always leaves the last good cache in place.
//
// Service settings (services/ServiceSettings.h) used here, all overridable for tests:
//   "Weather Channel URL", "Weather Company URL", "OpenWeatherMap URL", "Tomorrow.io URL"
//   (scheme and host, no trailing slash), "OpenWeatherMap Account URL",
//   "Tomorrow.io Home URL", "Weather Channel Partner Number", "Weather Channel Access Key",
//   "Weather Company Service Key", "Weather HTTP Timeout" (milliseconds, default 5000).
// An empty key or host skips that provider's request; the panel then shows "no data".

#include "services/BackgroundTask.h"
#include "services/HttpClient.h"
#include "settings/ZRSettings.h"

#include <QtGlobal>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace pugi {
class xml_document;
}

namespace zonara {

// Globals of the weather subsystem, UI thread only.
extern std::string WeatherCacheFile; // full path of the provider's cache file
extern double WeatherCacheTime;      // its modification time (local date-time), 0: none
extern bool WeatherRefreshPending;   // the next update refreshes WeatherData
extern bool WeatherDownloadPending;  // ... and downloads even when the cache exists
extern std::string WeatherCCFile;    // WeatherCacheFile with extension ".cc"
extern std::string WeatherFCFile;    // WeatherCacheFile with extension ".fc"
extern std::unique_ptr<pugi::xml_document> WeatherXMLDoc; // the XML feed's loaded document

inline constexpr const char* kWeatherUpdateCaption =
    QT_TRANSLATE_NOOP("WeatherProviders", "Zonara Weather Update");
inline constexpr const char* kWeatherUpdateErrorCaption =
    QT_TRANSLATE_NOOP("WeatherProviders", "Zonara Weather Update Error");

// Cache file name of a provider ("WeatherCacheTIO.json", ...).
std::string WeatherCacheFileName(TWeatherAPI provider);
// Sets WeatherCacheFile to the provider's cache in the user data folder and WeatherCacheTime
// from its modification time (0 when missing).
void SelectWeatherCache(const TSettings& settings);
// Modification time of a file as a local date-time, 0 when it does not exist.
double FileModifiedLocal(const std::string& path);

// The network part of a download: each GET of url into the file at path, in order, stopping
// at the first failure. Built on the user-interface thread, so it holds copies only.
struct TWeatherTransfer {
    std::vector<std::pair<std::string, std::string>> gets; // url, file
    HttpOptions options;
};
struct TWeatherTransferResult {
    bool succeeded = false;
    std::string errorText; // the notice text of the failed request
    int documents = 0;     // GETs asked for
};
// Runs the GETs; touches nothing but the transfer's files. Safe on any thread.
TWeatherTransferResult RunWeatherTransfer(const TWeatherTransfer& transfer);

// Where the updates' downloads run.
//   Blocking: inside the update, as the documents' rules describe it step by step (tests,
//     tools that may wait).
//   Background: on a worker. The update that wants new documents starts the download and
//     returns the caches as they are now (their panel, or the no-data box without them);
//     the first update after the download ended commits it exactly as a blocking update
//     would (files, cache time, fallback, notices). Nothing else changes while it runs:
//     the worker writes only the download targets (".part" files, N.cc / N.fc of the XML
//     feed).
//   Offline: never; the caches as they are.
class TWeatherDownloads {
public:
    enum class Mode { Blocking, Background, Offline };
    explicit TWeatherDownloads(Mode mode);
    Mode mode() const { return m_mode; }
    TBackgroundTask<TWeatherTransferResult>& task() { return m_task; }
    // A download has ended and the next update will commit it.
    bool finished() const { return m_task.finished(); }

private:
    Mode m_mode;
    TBackgroundTask<TWeatherTransferResult> m_task;
};

// Dispatches on FWeatherAPI. True: the panel may be drawn from WeatherData. Never throws.
// Without downloads the update blocks (Mode::Blocking).
bool UpdateWeather(const TSettings& settings, TWeatherDownloads* downloads = nullptr);
bool UpdateWeatherOWM(const TSettings& settings, TWeatherDownloads* downloads = nullptr);
bool UpdateWeatherTWC(const TSettings& settings, TWeatherDownloads* downloads = nullptr);
bool UpdateWeatherTIO(const TSettings& settings, TWeatherDownloads* downloads = nullptr);
bool UpdateWeatherXML(const TSettings& settings, TWeatherDownloads* downloads = nullptr);

// Runs FWeatherAPI's parser; Parsed := it returned. Never throws.
void ParseWeather(const TSettings& settings);

// Downloads URL1 (and URL2 when not empty; spaces become "+") and, when every request
// answered 200 with a well-formed document, replaces the cache and parses it. On failure the
// existing cache is re-stamped to FWeatherUpdateInterval - 1 minutes old (so the next attempt
// comes a minute later) and parsed when that age is at most two hours; without a cache the
// result is true with WeatherCacheTime 0 and Parsed false ("no data"). errorText gets the
// reason of a failure ("" otherwise). Never throws.
bool FetchWeatherJSON(const TSettings& settings, const std::string& url1, const std::string& url2,
                      std::string& errorText);
bool FetchWeatherXML(const TSettings& settings, const std::string& url1, const std::string& url2,
                     std::string& errorText);

// Re-indents a JSON file in place; any failure leaves the file as it was.
void FormatJsonFile(const std::string& path, int indent);

// The request URLs of a provider for the current settings (empty when a host or key is
// missing).
struct TWeatherRequest {
    std::string url1, url2;
};
TWeatherRequest WeatherRequestUrls(const TSettings& settings);

enum class TWeatherPopupIcon { Error, Warning, Information };
// A notice that closes itself after 4 s; the caller does not wait for it.
void ShowWeatherPopup(const std::string& caption, const std::string& text, TWeatherPopupIcon icon);

// A short text reply (HTTP error statuses return their body too). Throws std::runtime_error
// on network failures.
std::string HttpGetText(const std::string& url);

// Asks whether to obtain an API key for Tomorrow.io or OpenWeatherMap and opens the sign-up
// page or guide; false for other providers or when the user declines.
bool ShowApiKeyPrompt(const TSettings& settings);

} // namespace zonara
