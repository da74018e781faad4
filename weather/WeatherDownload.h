#pragma once
// The network part of the weather updates: the GETs of one download, where they run (inline
// under an hourglass, on a worker, or never), and the transfers of the JSON providers and
// the XML feed into their download targets.

#include "services/BackgroundTask.h"
#include "services/HttpClient.h"
#include "settings/ZRSettings.h"

#include <string>
#include <utility>
#include <vector>

namespace zonara {

// Each GET of url into the file at path, in order, stopping at the first failure. Built on
// the user-interface thread, so it holds copies only.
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
// The same on the user-interface thread, under an hourglass when a GUI exists.
TWeatherTransferResult RunWeatherTransferBlocking(const TWeatherTransfer& transfer);

// JSON documents arrive in ".part" files beside WeatherCCFile / WeatherFCFile and are
// committed only when every request succeeded.
TWeatherTransfer JsonWeatherTransfer(const TSettings& settings, const std::string& url1,
                                     const std::string& url2);
// The XML feed's documents arrive in WeatherCCFile / WeatherFCFile, which are removed after
// every attempt.
TWeatherTransfer XmlWeatherTransfer(const TSettings& settings, const std::string& url1,
                                    const std::string& url2);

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

// The hourglass cursor while a request blocks the user-interface thread (only when a GUI
// exists).
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    bool m_active;
};

} // namespace zonara
