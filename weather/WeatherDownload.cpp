/*
 * Runs a transfer's GETs one after another into their target files, optionally under a wait
 * cursor, and builds the transfers for the JSON providers (into .part files) and for the XML feed
 * (straight into the .cc/.fc paths).
 */
#include "weather/WeatherDownload.h"

#include "weather/WeatherCache.h"
#include "weather/WeatherRequests.h"

#include <QCursor>
#include <QGuiApplication>

namespace zonara {
namespace {

bool download(const HttpOptions& options, const std::string& url, const std::string& path,
              std::string& errorText) {
    // The URL passes through SpacesToPlus before the request; on failure the outcome's notice text
    // goes to errorText.
    const HttpOutcome outcome = HttpGetToFile(SpacesToPlus(url), path, options);
    if (outcome.succeeded())
        return true;
    errorText = WeatherDownloadErrorText(outcome);
    return false;
}

} // namespace

WaitCursor::WaitCursor()
    : m_active(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
    if (m_active)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

WaitCursor::~WaitCursor() {
    if (m_active)
        QGuiApplication::restoreOverrideCursor();
}

TWeatherTransferResult RunWeatherTransfer(const TWeatherTransfer& transfer) {
    TWeatherTransferResult result;
    // documents counts the GETs asked for, not those completed; an empty list reports success with
    // 0.
    result.documents = static_cast<int>(transfer.gets.size());
    result.succeeded = true;
    for (const auto& [url, path] : transfer.gets) {
        if (!download(transfer.options, url, path, result.errorText)) {
            result.succeeded = false;
            // Files written by earlier GETs stay where they are.
            break;
        }
    }
    return result;
}

TWeatherTransferResult RunWeatherTransferBlocking(const TWeatherTransfer& transfer) {
    WaitCursor wait;
    return RunWeatherTransfer(transfer);
}

TWeatherTransfer JsonWeatherTransfer(const TSettings& settings, const std::string& url1,
                                     const std::string& url2) {
    TWeatherTransfer transfer;
    transfer.options = WeatherHttpOptions(settings);
    transfer.gets.emplace_back(url1, WeatherPartFile(WeatherCCFile));
    if (!url2.empty())
        transfer.gets.emplace_back(url2, WeatherPartFile(WeatherFCFile));
    return transfer;
}

TWeatherTransfer XmlWeatherTransfer(const TSettings& settings, const std::string& url1,
                                    const std::string& url2) {
    TWeatherTransfer transfer;
    transfer.options = WeatherHttpOptions(settings);
    transfer.gets.emplace_back(url1, WeatherCCFile);
    if (!url2.empty())
        transfer.gets.emplace_back(url2, WeatherFCFile);
    return transfer;
}

TWeatherDownloads::TWeatherDownloads(Mode mode) : m_mode(mode) {}

} // namespace zonara
