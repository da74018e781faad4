#pragma once
// Keeps the map's cloud image current: when clouds are shown and Clouds.jpg is 4.1 hours old
// or older (or missing), a fresh copy is fetched from the cloud image server into Clouds.tmp
// beside it, and only a JPEG (JFIF or EXIF header) replaces Clouds.jpg, in one rename; the
// map's cloud layers are then rebuilt.
//
// The download runs on a worker: the composition that finds the image due starts it and is
// drawn with the image as it is (or none); the first composition after it ended commits the
// result and rebuilds the layers. Outcomes:
//   JPEG reply: Clouds.jpg replaced, layers rebuilt.
//   other 200 reply (an HTML page, an empty body): Clouds.tmp deleted, Clouds.jpg (when it
//     exists) stamped now, so the next try waits another 4.1 hours; without one the next
//     composition tries again.
//   error status or no reply at all (refused, no route, DNS, time-out): Clouds.jpg keeps
//     its content and date, Clouds.tmp stays until the next try overwrites it, and the next
//     composition tries again. The error notice shows once per distinct text in a run.
// Notices (caption "Zonara Cloud Update"): "Zonara is downloading the latest cloud image."
// when a download starts and FWeatherPopupUpdateAlert is set; the error notice whatever the
// alert settings. Proxy settings are those of the weather downloads.
//
// Service settings (services/ServiceSettings.h): "Cloud Image URL" (scheme and host, no
// trailing slash; empty disables the download) and "Cloud Image HTTP Timeout" (ms, 5000).

#include "services/BackgroundTask.h"
#include "services/HttpClient.h"
#include "settings/ZRSettings.h"

#include <QtGlobal>
#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace zonara {

class TWorldMap;

inline constexpr std::string_view kCloudImageUrlSetting = "Cloud Image URL";
inline constexpr std::string_view kCloudImageUrlDefault = "https://files.kde.org";
inline constexpr std::string_view kCloudImageTimeoutSetting = "Cloud Image HTTP Timeout";
inline constexpr const char* kCloudImagePath = "/marble/maps/earth/clouds/clouds.jpg";
inline constexpr const char* kCloudUpdateCaption =
    QT_TRANSLATE_NOOP("CloudImageDownload", "Zonara Cloud Update");
inline constexpr double kCloudRefreshHours = 4.1;

// Hours since the file was last modified (negative for a future date); a huge age when it
// does not exist.
double CloudFileAgeHours(const std::string& path);

// What one download came to.
struct TCloudDownloadResult {
    enum class Kind { Replaced, NotJpeg, Failed };
    Kind kind = Kind::Failed;
    std::string message; // the client's error text or the reply's start (Failed)
    long status = 0;     // HTTP status, 0 without a reply
};

// The download itself: GET url into tmpPath, then replace cloudsPath by it when it is a JPEG,
// else drop it and stamp cloudsPath. Safe on any thread; touches only those two files.
TCloudDownloadResult DownloadCloudImage(const std::string& url, const std::string& cloudsPath,
                                        const std::string& tmpPath, const HttpOptions& options);

class TCloudImageDownload {
public:
    using TNotice = std::function<void(const std::string& text, bool error)>;

    // notice shows a notice; by default a box that closes itself after 4 s and never waits.
    explicit TCloudImageDownload(TNotice notice = {});

    // RefreshCloudImage for the map: commits a finished download, then starts one when the
    // map's clouds file is due and none runs. Never waits for the network; never throws.
    void RefreshCloudImage(const TSettings& settings, TWorldMap& map);

    // A download has ended and the next composition will commit it.
    bool finished() const { return m_task.finished(); }
    // Blocks until no download runs (tests and tools only).
    bool waitIdleForTesting(std::chrono::milliseconds timeout) const {
        return m_task.waitIdle(timeout);
    }

private:
    void commit(const TCloudDownloadResult& result, TWorldMap& map);
    void show(const std::string& text, bool error);

    TNotice m_notice;
    TBackgroundTask<TCloudDownloadResult> m_task;
    std::set<std::string> m_shownErrors;
};

} // namespace zonara
