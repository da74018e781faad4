// Time-zone exports: thin shims over zrnet/tz. Each converts its arguments, runs the
// operation, and turns any failure into the export's failure value (and, for the offset,
// local-time and info exports, an error box captioned "ZRNet").

#include "zrnet/ExportGuard.h"
#include "zrnet/NetMessages.h"
#include "zrnet/Utf16.h"
#include "zrnet/ZRNet.h"
#include "zrnet/tz/DateTimeFormat.h"
#include "zrnet/tz/TimeZoneServices.h"
#include "zrnet/tz/TzdbUpdater.h"

#include <exception>
#include <string>

using namespace zonara::net;
using zonara::net::tz::TimeZoneServices;

namespace {

// Runs `body`; on failure shows "<prefix><description>" and returns `onFailure`.
template <class Result, class Body>
Result reported(const char* prefix, Result onFailure, Body&& body) noexcept {
    // Any exception from body is reported and swallowed, so the caller sees only onFailure; a
    // normal return passes body's value through untouched.
    try {
        return body();
    } catch (const std::exception& e) {
        showNetMessage(NetIcon::Error, "ZRNet", std::string(prefix) + e.what());
    } catch (...) {
        showNetMessage(NetIcon::Error, "ZRNet", std::string(prefix) + "unknown error");
    }
    return onFailure;
}

// Passed by name as the guardedText fallback for the text exports whose failure value is the empty
// text.
char16_t* emptyText() {
    return newTextResult(std::u16string_view());
}

} // namespace

extern "C" {

// A failure answers 0 with no message box; otherwise the provider's result is narrowed to int32_t.
ZRNET_API int32_t SetupTZDBProvider(ZRBOOL UpdateFlag) {
    return guarded<int32_t>(
        0, [&] { return static_cast<int32_t>(tz::setupTzdbProvider(UpdateFlag != 0)); });
}

ZRNET_API ZRBOOL IsDaylightSavingTime(const char16_t* TimeZoneId) {
    return guarded<ZRBOOL>(0, [&] {
        return TimeZoneServices::instance().isDaylightSavingTime(fromUtf16(TimeZoneId)) ? 1 : 0;
    });
}

ZRNET_API char16_t* GetTimeZoneInfo(const char16_t* TimeZoneId, int32_t Year) {
    return guardedText(
        [&] {
            // reported handles lookup failures itself with a message box and an empty string, so
            // the outer guardedText only catches a failure while building the result text, which
            // also ends in the empty text.
            const std::string text = reported("GetTimeZoneInfo error: ", std::string(), [&] {
                return TimeZoneServices::instance().timeZoneInfo(fromUtf16(TimeZoneId), Year);
            });
            return newTextResult(text);
        },
        emptyText);
}

ZRNET_API double GetTimeZoneLocalTime(const char16_t* TimeZoneId) {
    // A failure answers 0.0, the OLE date epoch, so only the message box separates a failure from
    // a real value.
    return reported("GetTimeZoneLocalTime error: ", 0.0, [&] {
        return TimeZoneServices::instance().localTimeOleDate(fromUtf16(TimeZoneId));
    });
}

ZRNET_API double GetUtcAdjust(ZRBOOL forceRefresh) {
    // Unlike the offset exports, this one fails silently: guarded returns 0.0 without a message.
    return guarded(0.0,
                   [&] { return TimeZoneServices::instance().utcAdjustHours(forceRefresh != 0); });
}

ZRNET_API double GetTimeZoneOffsetFromLocal(const char16_t* TimeZoneId) {
    // A failure answers 0.0, the same as a zone whose offset is genuinely zero; the message box is
    // the only sign that the call failed.
    return reported("GetTimeZoneOffsetFromLocal error: ", 0.0, [&] {
        return TimeZoneServices::instance().offsetFromLocalHours(fromUtf16(TimeZoneId));
    });
}

ZRNET_API double GetTimeZoneOffsetFromUTC(const char16_t* TimeZoneId) {
    return reported("GetTimeZoneOffsetFromUTC error: ", 0.0, [&] {
        return TimeZoneServices::instance().offsetFromUtcHours(fromUtf16(TimeZoneId));
    });
}

ZRNET_API double GetTimeZoneOffsetDST(const char16_t* TimeZoneId, int32_t year) {
    return reported("GetTimeZoneOffsetDST error: ", 0.0, [&] {
        return TimeZoneServices::instance().daylightSavingShiftHours(fromUtf16(TimeZoneId), year);
    });
}

// An unknown zone or an unrepresentable date gives "" (silently).
ZRNET_API char16_t* UnixUtcToTimezone(int64_t unixTimeStamp, const char16_t* timezone,
                                      ZRBOOL use24hour) {
    return guardedText(
        [&] {
            return newTextResult(TimeZoneServices::instance().unixUtcToTimezone(
                unixTimeStamp, fromUtf16(timezone), use24hour != 0));
        },
        emptyText);
}

ZRNET_API char16_t* CSFormatDateTime(double dateTime, const char16_t* format, ZRBOOL useExtended) {
    return guardedText(
        [&] {
            // Formats with the current culture, so the same arguments can give different text on
            // differently configured machines.
            return newTextResult(tz::formatOleDate(dateTime, fromUtf16(format), useExtended != 0,
                                                   tz::Culture::current()));
        },
        emptyText);
}

ZRNET_API char16_t* GetGeoNamesTimezone(const char16_t* latitude, const char16_t* longitude) {
    // Latitude and longitude are passed on as text, unparsed; any failure gives the empty text
    // without a message.
    return guardedText(
        [&] {
            return newTextResult(TimeZoneServices::instance().geoNamesTimezone(
                fromUtf16(latitude), fromUtf16(longitude)));
        },
        emptyText);
}

} // extern "C"
