/*
 * Picks the provider's cache file in the user data folder, holds the globals that name it and its
 * age, and wraps the file operations the weather code runs on it. SelectWeatherCache sets
 * WeatherCacheFile first, and the cache time and the .cc/.fc paths are derived from it. Copies,
 * moves and re-indents turn every failure into false; LoadWeatherXmlCache alone throws to its
 * caller.
 */
#include "weather/WeatherCache.h"

#include "platform/AtomicFile.h"
#include "services/ZRGlobal.h"
#include "weather/WeatherModel.h"

#include <cmath>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <stdexcept>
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

// replace_extension swaps the last extension, so "/d/WeatherCacheOWM.json" with ".cc" becomes
// "/d/WeatherCacheOWM.cc".
std::string withExtension(const std::string& path, const char* extension) {
    return fs::path(path).replace_extension(extension).string();
}

// Binary mode keeps the bytes unchanged; a file that cannot be opened throws, and the callers
// below turn that into false.
std::string readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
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
    // Every provider not listed above uses the XML cache name.
    default:
        return "WeatherCacheTWCh.xml";
    }
}

// WeatherCacheFile must be set first, because the time and the companion paths are read from it.
void SelectWeatherCache(const TSettings& settings) {
    WeatherCacheFile = GetUserDataPath() + WeatherCacheFileName(settings.FWeatherAPI);
    WeatherCacheTime = FileModifiedLocal(WeatherCacheFile);
    SetWeatherCompanionFiles();
}

void SetWeatherCompanionFiles() {
    WeatherCCFile = withExtension(WeatherCacheFile, ".cc");
    WeatherFCFile = withExtension(WeatherCacheFile, ".fc");
}

double FileModifiedLocal(const std::string& path) {
    struct stat info {};
    // A missing file or an empty path gives 0, the value that means no cache.
    if (path.empty() || ::stat(path.c_str(), &info) != 0)
        return 0.0;
    const double seconds =
        static_cast<double>(info.st_mtim.tv_sec) + static_cast<double>(info.st_mtim.tv_nsec) * 1e-9;
    return UtcToLocal(UnixToDateTime(seconds));
}

bool SetFileModifiedUtc(const std::string& path, double utcDateTime) {
    const double seconds = DateTimeToUnix(utcDateTime);
    timespec times[2];
    times[0].tv_sec = times[1].tv_sec = static_cast<time_t>(std::floor(seconds));
    // Splits the seconds into a whole part and a fraction, e.g. 1.25 gives tv_sec 1 and tv_nsec
    // 250000000; floor keeps tv_nsec non-negative before the epoch. Access and modification times
    // get the same value.
    times[0].tv_nsec = times[1].tv_nsec = static_cast<long>((seconds - std::floor(seconds)) * 1e9);
    return ::utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
}

std::string WeatherPartFile(const std::string& path) {
    // Appends rather than replaces, so "X.cc" downloads into "X.cc.part".
    return path + ".part";
}

bool WeatherFileExists(const std::string& path) {
    std::error_code error;
    // The error_code overload stops a stat failure from throwing; directories count as absent.
    return !path.empty() && fs::is_regular_file(path, error);
}

void RemoveWeatherFile(const std::string& path) {
    std::error_code ignored;
    // Errors, including a file that is already gone, are ignored.
    fs::remove(path, ignored);
}

bool CopyWeatherFile(const std::string& source, const std::string& target) {
    try {
        platform::writeFileAtomically(target, readWholeFile(source));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool MoveWeatherFileOver(const std::string& source, const std::string& target) {
    try {
        platform::moveFileOverAtomically(source, target);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool ReindentJsonFile(const std::string& path, int indent) {
    try {
        const nlohmann::json document = nlohmann::json::parse(readWholeFile(path));
        // Written only after the parse succeeded, so text that is not JSON leaves the file as it
        // was.
        platform::writeFileAtomically(path, document.dump(indent));
        return true;
    } catch (...) {
        return false;
    }
}

void FormatJsonFile(const std::string& path, int indent) {
    ReindentJsonFile(path, indent);
}

void LoadWeatherXmlCache() {
    // The old document is dropped before loading, so after a failure WeatherXMLDoc holds an empty
    // document.
    WeatherXMLDoc = std::make_unique<pugi::xml_document>();
    if (!WeatherXMLDoc->load_file(WeatherCacheFile.c_str()))
        throw std::runtime_error("cannot load " + WeatherCacheFile);
}

} // namespace zonara
