/*
 * Keeps the database files in a subfolder of the common application data folder and installs one
 * of them as the zone provider. setupTzdbProvider removes stale partial downloads and all but the
 * newest file. When asked to update, or when no file exists, it reads a link from the pointer file
 * under setting "TZDB Host" and downloads the named file through a hidden temporary file.
 * Otherwise it loads the file already present. Failures become message boxes and a status, never
 * exceptions.
 */
#include "zrnet/tz/TzdbUpdater.h"

#include "platform/AtomicFile.h"
#include "platform/SpecialFolders.h"
#include "zrnet/NetMessages.h"
#include "zrnet/NetSettings.h"
#include "zrnet/tz/TimeZoneServices.h"
#include "zrnet/tz/TzHttp.h"
#include "zrnet/tz/TzdbBundle.h"
#include "zrnet/tz/ZoneProvider.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

namespace zonara::net::tz {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPointerPath = "/tzdb/latest.txt";
constexpr std::string_view kCaptionNet = "Zonara.Net";
constexpr std::string_view kCaptionZonara = "Zonara";
constexpr uint64_t kMaxDatabaseBytes = 64ull << 20;

// The newest database file: names carry the data version ("TZDB2026F.nzd"), so the greatest
// name is the newest. Two files exist only when an update was stopped between putting the new
// file in place and deleting the old one; the newer one is the one to keep.
std::optional<fs::path> newestDatabaseFile(const fs::path& folder) {
    std::vector<fs::path> found;
    // This directory_iterator throws on a folder it cannot list; setupTzdbProvider turns that into
    // its error message.
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".nzd" && entry.is_regular_file())
            found.push_back(entry.path());
    }
    if (found.empty())
        return std::nullopt;
    return *std::max_element(found.begin(), found.end());
}

// Partial downloads left by a process that ended mid-transfer. Only old ones go: a fresh one
// may belong to another program updating right now.
void removeAbandonedDownloads(const fs::path& folder) {
    const auto abandonedBefore = fs::file_time_type::clock::now() - std::chrono::hours(1);
    std::error_code error;
    // Uses the error_code overloads throughout, so a listing error just ends the loop and nothing
    // is thrown.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        std::error_code ignored;
        // Matches the temporary names downloadDatabase creates: "." + target name + ".part". The
        // size test keeps the leading dot separate from the suffix's own dot.
        if (name.size() > 9 && name.front() == '.' && name.ends_with(".nzd.part") &&
            it->last_write_time(ignored) < abandonedBefore)
            fs::remove(it->path(), ignored);
    }
}

std::string trimmed(const std::string& s) {
    // The leading set also removes the bytes of a UTF-8 byte order mark, so a pointer file saved
    // with one still yields the plain link.
    const auto first = s.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// "http://host/tzdb/tzdb2026f.nzd?x" -> "TZDB2026F.nzd". Throws when the URL names no plain
// file name, so nothing outside the folder can ever be written.
std::string targetFileNameOf(const std::string& url) {
    // The query and fragment are cut first, then everything up to the last "/", then the last
    // extension. A link ending in "/" leaves an empty name and throws. A link ending in "/.."
    // gives "..", then "." once the extension is cut, so it is rejected by the leading-dot test.
    std::string path = url.substr(0, url.find_first_of("?#"));
    std::string name = path.substr(path.find_last_of('/') + 1);
    const auto dot = name.find_last_of('.');
    if (dot != std::string::npos && dot > 0)
        name.erase(dot);
    const bool plain = !name.empty() && name.front() != '.' &&
                       std::all_of(name.begin(), name.end(), [](unsigned char c) {
                           return std::isalnum(c) || c == '_' || c == '-' || c == '.';
                       });
    if (!plain)
        throw std::runtime_error("the download link names no usable file: " + url);
    // Upper-casing makes the stored name independent of the link's letter case, so the exists
    // check in setupTzdbProvider finds a file fetched before under other casing.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return name + ".nzd";
}

void requireSuccess(long status, const std::string& url) {
    // httpGet has already followed redirects, so any status outside 2xx ends the update, 404 or
    // 500 alike.
    if (status < 200 || status > 299)
        throw HttpError("the server answered HTTP " + std::to_string(status) + " for " + url);
}

void removeQuietly(const fs::path& path) {
    std::error_code ignored;
    fs::remove(path, ignored);
}

// Unlike removeAbandonedDownloads, this iterator throws on a listing error. A single deletion that
// fails is ignored, and that file stays.
void deleteOtherDatabases(const fs::path& folder, const fs::path& keep) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".nzd" && entry.path() != keep)
            removeQuietly(entry.path());
    }
}

// Downloads the database behind `url` into `target` through a temporary file. Returns the
// new provider, or null (after the warning) when nothing or too little arrived.
std::shared_ptr<ZoneProvider> downloadDatabase(const std::string& url, const fs::path& target) {
    // Appended piecewise: GCC 12 misreports "." + string at -O2 (-Wrestrict).
    std::string tempName(1, '.');
    tempName.append(target.filename().string()).append(".part");
    const fs::path temp = target.parent_path() / tempName;
    HttpOptions options = timeZoneHttpOptions();
    // The same cap that loadTzdbFile enforces, so a file accepted here can be loaded again on a
    // later start.
    options.maxBytes = kMaxDatabaseBytes;
    HttpFileResult result;
    try {
        result = httpGetToFile(url, temp, options);
        requireSuccess(result.status, url);
    } catch (...) {
        removeQuietly(temp);
        throw;
    }
    // Complete means that some bytes arrived and, when the server announced a length, exactly that
    // many. Without a Content-Length, any nonzero size passes.
    const bool complete =
        result.bytes > 0 &&
        (result.contentLength < 0 || static_cast<uint64_t>(result.contentLength) == result.bytes);
    if (!complete) {
        removeQuietly(temp);
        showNetMessage(NetIcon::Warning, kCaptionNet,
                       "Failed to retrieve the latest timezone database file.");
        return nullptr;
    }
    std::shared_ptr<ZoneProvider> provider;
    try {
        // Every zone is decoded while the file is still temporary, so the target name only ever
        // receives a file that passed.
        provider = loadTzdbFile(temp, true);
    } catch (const std::exception& e) {
        removeQuietly(temp);
        throw std::runtime_error(std::string("the downloaded database is unusable: ") + e.what());
    }
    platform::moveFileOverAtomically(temp, target);
    return provider;
}

} // namespace

fs::path commonAppDataPath() {
    const std::string common = platform::specialFolder(platform::CSIDL_COMMON_APPDATA);
    // An empty or blank folder path throws rather than letting the subfolder resolve against the
    // current directory.
    if (common.find_first_not_of(" \t") == std::string::npos)
        throw std::runtime_error("the common application data folder is unknown");
    const fs::path folder = fs::path(common) / "Zonara";
    fs::create_directories(folder);
    return folder;
}

std::shared_ptr<ZoneProvider> loadTzdbFile(const fs::path& path, bool validateZones) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot open " + path.string());
    in.seekg(0, std::ios::end);
    // tellg gives -1 on failure. Clamping it to 0 yields an empty buffer, which openOwned rejects
    // as not a database.
    const auto size = static_cast<uint64_t>(std::max<std::streamoff>(0, in.tellg()));
    if (size > kMaxDatabaseBytes)
        throw std::runtime_error(path.string() + " is too large for a time-zone database");
    in.seekg(0);
    std::vector<uint8_t> bytes(size);
    if (size && !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size)))
        throw std::runtime_error("cannot read " + path.string());
    std::string error;
    auto bundle = TzdbBundle::openOwned(std::move(bytes), &error);
    // Without validateZones, only the bundle's own structural checks run, not the decoding of each
    // zone.
    if (!bundle || (validateZones && !bundle->validateAllZones(&error)))
        throw std::runtime_error(path.filename().string() + ": " + error);
    return std::make_shared<ZoneProvider>(std::move(bundle));
}

// Every exception ends in a message, which is what keeps noexcept. status keeps whatever value it
// had reached when the exception came, so an early failure returns NoNewFile.
TzdbSetupStatus setupTzdbProvider(bool updateFlag) noexcept {
    TzdbSetupStatus status = TzdbSetupStatus::NoNewFile;
    try {
        const fs::path folder = commonAppDataPath();
        removeAbandonedDownloads(folder);
        std::optional<fs::path> current = newestDatabaseFile(folder);
        if (current)
            deleteOtherDatabases(folder, *current);
        std::shared_ptr<ZoneProvider> downloaded;
        // Without updateFlag, the network is used only when the folder holds no database yet.
        if (updateFlag || !current) {
            const std::string base = baseUrlOf(netSetting("TZDB Host", ""));
            std::string link;
            if (!base.empty()) {
                const std::string pointer = base + std::string(kPointerPath);
                const HttpReply reply = httpGet(pointer, timeZoneHttpOptions());
                requireSuccess(reply.status, pointer);
                link = trimmed(reply.body);
            }
            if (link.empty()) {
                // Without a configured host only an explicit check reports the failure.
                if (!base.empty() || updateFlag)
                    showNetMessage(NetIcon::Warning, kCaptionNet,
                                   "Failed to retrieve the download link for the latest timezone "
                                   "database file.");
            } else {
                const fs::path target = folder / targetFileNameOf(link);
                if (fs::exists(target)) {
                    showNetMessage(NetIcon::Information, kCaptionZonara,
                                   "You already have the latest timezone database file.");
                    // Nothing is downloaded in this case, so the final step below loads the
                    // existing file.
                    status = TzdbSetupStatus::AlreadyNewest;
                } else if ((downloaded = downloadDatabase(link, target))) {
                    // Older files are deleted only after the new one is in place. A stop in
                    // between leaves two files, and newestDatabaseFile picks the newer one on the
                    // next run.
                    deleteOtherDatabases(folder, target);
                    current = target;
                    status = TzdbSetupStatus::Downloaded;
                    TimeZoneServices::instance().setProvider(downloaded);
                    if (updateFlag)
                        showNetMessage(NetIcon::Information, kCaptionZonara,
                                       "Successfully retrieved the latest timezone database "
                                       "file (" +
                                           target.filename().string() + ").");
                }
            }
        }
        // Reached when no update was wanted, when the download failed or was refused, or when the
        // newest file was already present. With no file and nothing downloaded, the provider stays
        // as it was.
        if (current && !downloaded)
            TimeZoneServices::instance().setProvider(loadTzdbFile(*current, false));
    } catch (const std::exception& e) {
        showNetMessage(NetIcon::Error, kCaptionNet,
                       std::string("Error in SetupTZDBProvider: ") + e.what());
    } catch (...) {
        showNetMessage(NetIcon::Error, kCaptionNet, "Error in SetupTZDBProvider: unknown error");
    }
    return status;
}

} // namespace zonara::net::tz
