#pragma once
// The weather cache: the provider documents kept in the user data folder and the globals
// that name them and their age. Every other weather unit reaches them here.
//
// Cache layout in the user data folder, for WeatherCacheFile N.json / N.xml:
//   JSON providers: N.cc (current) and N.fc (forecast), re-indented; N.json is a copy of
//   N.cc whose modification time is the time of the last successful download.
//   XML feed: N.xml only; N.cc / N.fc are download targets removed after every attempt.
// Every file is replaced atomically (platform/AtomicFile.h) and only after the whole
// download succeeded and the documents are well-formed, so a failed or half-finished
// download always leaves the last good cache in place.

#include "settings/ZRSettings.h"

#include <memory>
#include <string>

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

// Cache file name of a provider ("WeatherCacheTIO.json", ...).
std::string WeatherCacheFileName(TWeatherAPI provider);
// Sets WeatherCacheFile to the provider's cache in the user data folder and WeatherCacheTime
// from its modification time (0 when missing).
void SelectWeatherCache(const TSettings& settings);
// Sets WeatherCCFile and WeatherFCFile from WeatherCacheFile.
void SetWeatherCompanionFiles();
// Modification time of a file as a local date-time, 0 when it does not exist.
double FileModifiedLocal(const std::string& path);
// Sets a file's modification time to a UTC date-time.
bool SetFileModifiedUtc(const std::string& path, double utcDateTime);

// Where a JSON document downloads before it is committed: the path with ".part" added.
std::string WeatherPartFile(const std::string& path);
bool WeatherFileExists(const std::string& path);
void RemoveWeatherFile(const std::string& path);
// Replaces `target` by a copy of `source`, or moves `source` over `target`; false (target
// unchanged) on failure.
bool CopyWeatherFile(const std::string& source, const std::string& target);
bool MoveWeatherFileOver(const std::string& source, const std::string& target);

// Re-indents a JSON file in place, atomically; false when it is not a JSON document.
bool ReindentJsonFile(const std::string& path, int indent);
// Re-indents a JSON file in place; any failure leaves the file as it was.
void FormatJsonFile(const std::string& path, int indent);

// Loads WeatherCacheFile into a fresh WeatherXMLDoc; throws std::runtime_error when it does
// not load.
void LoadWeatherXmlCache();

} // namespace zonara
