/*
 * Keeps the map's cloud image fresh by downloading a new JPEG in a background task once the file
 * on disk is old enough. RefreshCloudImage runs on the caller's thread: it first commits any
 * finished result to the map, then starts a new download if no task is busy and the file is stale.
 * DownloadCloudImage runs in the task and touches only files: it fetches to a temporary path and
 * moves a valid JPEG over the image in one step. Failures become notices, each kind shown once per
 * instance.
 */
#include "render/CloudImageDownload.h"

#include "platform/AtomicFile.h"
#include "platform/Dialogs.h"
#include "platform/Translations.h"
#include "render/JpegFile.h"
#include "render/WorldMap.h"
#include "services/ServiceSettings.h"

#include <chrono>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>

namespace zonara {

namespace {

namespace fs = std::filesystem;

constexpr const char* kUserAgent = "Mozilla/4.0 (compatible; Kestrelworks/Zonara)";
constexpr long kDefaultTimeoutMs = 5000;

long cloudTimeoutMs() {
    // kDefaultTimeoutMs is the fallback passed with the cloud-image timeout setting.
    return ServiceTimeoutMs(kCloudImageTimeoutSetting, kDefaultTimeoutMs);
}

// Built on the calling thread when the task starts, so the task carries its own copy of the proxy
// details and never reads settings.
HttpOptions cloudHttpOptions(const TSettings& s) {
    HttpOptions options;
    options.userAgent = kUserAgent;
    options.timeoutMs = cloudTimeoutMs();
    options.proxy = HttpProxyFromSettings(s.FUseProxy, s.FProxyType, s.FProxyServer, s.FProxyPort,
                                          s.FProxyUserName, s.FProxyPassword);
    return options;
}

void removeQuietly(const std::string& path) {
    std::error_code ignored;
    // A leftover temporary file is not worth an error, so the error code is ignored.
    fs::remove(path, ignored);
}

std::string errorNotice(const TCloudDownloadResult& result) {
    return platform::FillArgs(
        platform::TranslateText("CloudImageDownload",
                                "An error has occurred downloading the latest cloud image: %1. "
                                "Status Code: %2"),
        {result.message, std::to_string(result.status)});
}

} // namespace

double CloudFileAgeHours(const std::string& path) {
    struct stat info {};
    // A file that cannot be stat'ed, including one that does not exist, reports a huge age so it
    // is treated as due for download.
    if (::stat(path.c_str(), &info) != 0)
        return 1e9;
    using namespace std::chrono;
    const double now = duration<double>(system_clock::now().time_since_epoch()).count();
    const double modified =
        static_cast<double>(info.st_mtim.tv_sec) + static_cast<double>(info.st_mtim.tv_nsec) * 1e-9;
    // st_mtim includes nanoseconds. Both times are in seconds since the epoch, so a file written
    // 90 minutes ago gives 1.5.
    return (now - modified) / 3600.0;
}

TCloudDownloadResult DownloadCloudImage(const std::string& url, const std::string& cloudsPath,
                                        const std::string& tmpPath, const HttpOptions& options) {
    const HttpOutcome outcome = HttpGetToFile(url, tmpPath, options);
    TCloudDownloadResult result;
    result.status = outcome.status;
    if (outcome.transportFailed || outcome.status != 200) {
        // The old image keeps its date, so the next composition asks again.
        result.message = outcome.transportFailed ? outcome.message : outcome.responseText;
        return result;
    }
    std::error_code error;
    if (IsValidJpegFile(tmpPath)) {
        // One rename: a reader sees the old image or the new one, never none.
        try {
            platform::moveFileOverAtomically(tmpPath, cloudsPath);
            result.kind = TCloudDownloadResult::Kind::Replaced;
        } catch (const std::system_error& e) {
            result.message = e.code().message();
        }
        return result;
    }
    removeQuietly(tmpPath);
    if (fs::exists(cloudsPath, error))
        fs::last_write_time(cloudsPath, fs::file_time_type::clock::now(), error);
    result.kind = TCloudDownloadResult::Kind::NotJpeg;
    return result;
}

TCloudImageDownload::TCloudImageDownload(TNotice notice) : m_notice(std::move(notice)) {}

void TCloudImageDownload::show(const std::string& text, bool error) {
    if (m_notice) {
        // A notice callback, when given, replaces the platform dialog completely.
        m_notice(text, error);
        return;
    }
    // A failing notice is swallowed so it cannot stop the refresh or the composition around it.
    try {
        platform::showNotice(platform::MessageRequest{
            error ? platform::MessageKind::Error : platform::MessageKind::Information, text,
            platform::TranslateText("CloudImageDownload", kCloudUpdateCaption),
            platform::MessageButtons::Ok, std::chrono::milliseconds(4000)});
    } catch (...) {
    }
}

void TCloudImageDownload::commit(const TCloudDownloadResult& result, TWorldMap& map) {
    switch (result.kind) {
    case TCloudDownloadResult::Kind::Replaced:
        // Only a replaced file rebuilds the cloud layers, on this thread after the task has
        // finished.
        map.prepareCloudLayers();
        break;
    case TCloudDownloadResult::Kind::NotJpeg:
        break;
    case TCloudDownloadResult::Kind::Failed: {
        // A server that stays away would otherwise bring the same notice every minute.
        // Time-outs name the milliseconds waited: the kind of error counts, not its figures.
        std::string kind = std::to_string(result.status) + ":";
        for (const char c : result.message)
            if (c < '0' || c > '9')
                kind += c;
        // set::insert reports true only the first time a key is seen, so each kind of error is
        // shown once per instance.
        if (m_shownErrors.insert(kind).second)
            show(errorNotice(result), true);
        break;
    }
    }
}

void TCloudImageDownload::RefreshCloudImage(const TSettings& settings, TWorldMap& map) {
    try {
        // The finished result is collected before any new start, so a completed download is
        // committed even in a call that starts none.
        if (auto result = m_task.take())
            commit(*result, map);
        const std::string cloudsPath = map.cloudsPath();
        if (cloudsPath.empty() || m_task.busy() ||
            CloudFileAgeHours(cloudsPath) < kCloudRefreshHours)
            return;
        const std::string host = serviceSetting(kCloudImageUrlSetting, kCloudImageUrlDefault);
        if (host.empty())
            return;
        if (settings.FWeatherPopupUpdateAlert)
            show(platform::TranslateText("CloudImageDownload",
                                         "Zonara is downloading the latest cloud image."),
                 false);
        // The temporary file sits beside the image with a .tmp extension, in the same directory,
        // for the move in DownloadCloudImage.
        const std::string tmpPath = fs::path(cloudsPath).replace_extension(".tmp").string();
        // The lambda captures everything by value, so the task holds no reference to settings, the
        // map or this object.
        m_task.start([url = host + kCloudImagePath, cloudsPath, tmpPath,
                      options = cloudHttpOptions(settings)] {
            return DownloadCloudImage(url, cloudsPath, tmpPath, options);
        });
    } catch (...) {
        // The map is drawn with the clouds it has; the next composition tries again.
    }
}

} // namespace zonara
