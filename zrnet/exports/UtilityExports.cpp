// XML, text, probe and geolocation exports: thin shims over zrnet/util/.

#include "zrnet/ExportGuard.h"
#include "zrnet/Utf16.h"
#include "zrnet/ZRNet.h"
#include "zrnet/util/ExifOrientation.h"
#include "zrnet/util/InternetProbe.h"
#include "zrnet/util/IpGeolocation.h"
#include "zrnet/util/ProcessProbe.h"
#include "zrnet/util/ProgramProbe.h"
#include "zrnet/util/TaskbarProbe.h"
#include "zrnet/util/TitleCase.h"
#include "zrnet/util/XmlTools.h"

#include <filesystem>

using namespace zonara::net;

namespace {

ZRBOOL toBool(bool value) {
    return value ? 1 : 0;
}

// Every file argument in this file goes through here, so a failing text conversion surfaces inside
// the guarded body of the export.
std::filesystem::path pathArgument(const char16_t* text) {
    return std::filesystem::path(fromUtf16(text));
}

// Taken by address as the geolocation fallback; it answers the empty text.
char16_t* emptyTextResult() {
    return newTextResult(std::string_view());
}

} // namespace

extern "C" {

ZRNET_API ZRBOOL IsProgramInstalled(const char16_t* c_name) {
    return guarded<ZRBOOL>(0, [&] { return toBool(isProgramInstalled(fromUtf16(c_name))); });
}

ZRNET_API char16_t* FormatXml(const char16_t* fileName) {
    // A failure answers the fixed text "FormatXml error: failed" rather than the empty text, so
    // callers must compare against it to detect a failure.
    return guardedText([&] { return newTextResult(formatXml(pathArgument(fileName))); },
                       [] { return newTextResult(std::string_view("FormatXml error: failed")); });
}

ZRNET_API ZRBOOL IsXmlValid(const char16_t* xml) {
    // The argument reaches isXmlValid as converted text, not as a path like the other XML exports;
    // a failure answers 0, the same as invalid XML.
    return guarded<ZRBOOL>(0, [&] { return toBool(isXmlValid(fromUtf16(xml))); });
}

ZRNET_API ZRBOOL MergeXml(const char16_t* file1, const char16_t* file2, const char16_t* file3) {
    return guarded<ZRBOOL>(0, [&] {
        // The three arguments become paths in argument order before mergeXml runs; any failure,
        // including a conversion, answers 0.
        return toBool(mergeXml(pathArgument(file1), pathArgument(file2), pathArgument(file3)));
    });
}

ZRNET_API int32_t GetExifOrientation(const char16_t* ImageFilename) {
    // A failure answers 1 rather than 0; in EXIF, 1 is the normal, unrotated orientation, so a
    // failed read looks like an upright image.
    return guarded<int32_t>(1, [&] { return exifOrientation(pathArgument(ImageFilename)); });
}

ZRNET_API char16_t* GetLatLongFromIPStack(const char16_t* strIPAddress, ZRBOOL silentFlag) {
    // silentFlag reaches the lookup as a bool; any failure gives the empty text.
    return guardedText(
        [&] { return newTextResult(latLongFromIPStack(fromUtf16(strIPAddress), silentFlag != 0)); },
        &emptyTextResult);
}

ZRNET_API char16_t* GetLatLongFromIPAPI(const char16_t* strIPAddress, ZRBOOL silentFlag) {
    return guardedText(
        [&] { return newTextResult(latLongFromIPAPI(fromUtf16(strIPAddress), silentFlag != 0)); },
        &emptyTextResult);
}

ZRNET_API ZRBOOL IsInternetAvailable(void) {
    return guarded<ZRBOOL>(0, [] { return toBool(isInternetAvailable()); });
}

ZRNET_API ZRBOOL IsTaskbarAvailable(void) {
    return guarded<ZRBOOL>(0, [] { return toBool(isTaskbarAvailable()); });
}

ZRNET_API ZRBOOL IsProcessRunning(const char16_t* processName, ZRBOOL exactMatch) {
    // exactMatch reaches isProcessRunning as a bool; a failure answers 0, the same as a process
    // that was not found.
    return guarded<ZRBOOL>(
        0, [&] { return toBool(isProcessRunning(fromUtf16(processName), exactMatch != 0)); });
}

// Both steps follow `lang`; an unknown `lang` follows the invariant rules. Failure (out of
// memory): the text itself.
ZRNET_API char16_t* ToTitleCase(const char16_t* text, const char16_t* lang) {
    return guardedText([&] { return newTextResult(toTitleCase(fromUtf16(text), fromUtf16(lang))); },
                       [&] { return copyTextResult(text); });
}

} // extern "C"
