/*
 * Builds TZif byte images for the time-zone tests, converts a UTC date-time to Unix seconds, and
 * gives a fixture that resets the shared time-zone services. buildTzif calls appendBlock once with
 * 32-bit transition times. For versions above 1 it calls it again with 64-bit times and then adds
 * the footer between newlines, so both blocks come from the same TzifSpec. All multi-byte fields
 * go out big-endian through putU32 and putI64. The fixture resets the services inside the folder
 * sandbox's SetUp/TearDown pair.
 */
#include "zrnet/TimeZoneTestSupport.h"

#include "zrnet/tz/CivilTime.h"
#include "zrnet/tz/TimeZoneServices.h"

#include <climits>

namespace zonara::net::tz::testing {
namespace {

// Most significant byte first: 0x01020304 is written as 01 02 03 04.
void putU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(v >> shift));
}

void putI64(std::vector<uint8_t>& out, int64_t v) {
    // The shift goes through uint64_t so a negative time splits as a bit pattern; -1 gives eight
    // FF bytes.
    putU32(out, static_cast<uint32_t>(static_cast<uint64_t>(v) >> 32));
    putU32(out, static_cast<uint32_t>(v));
}

// wide selects 64-bit times; the narrow block keeps only transitions inside int32 range, so its
// timecnt can be smaller than the wide block's.
void appendBlock(std::vector<uint8_t>& out, const TzifSpec& spec, int version, bool wide) {
    std::vector<std::pair<int64_t, uint8_t>> transitions;
    for (const auto& t : spec.transitions)
        if (wide || (t.first >= INT32_MIN && t.first <= INT32_MAX))
            transitions.push_back(t);
    std::string chars;
    std::vector<uint8_t> abbrIndex;
    for (const auto& type : spec.types) {
        // Each type's abbreviation index is its byte offset into the joined NUL-terminated
        // strings: LMT, EDT, EST give 0, 4, 8 and a charcnt of 12.
        abbrIndex.push_back(static_cast<uint8_t>(chars.size()));
        chars += type.abbreviation;
        chars += '\0';
    }
    out.insert(out.end(), {'T', 'Z', 'i', 'f'});
    // Version 1 is marked by a zero byte and later versions by their ASCII digit, so 2 writes '2'.
    out.push_back(version == 1 ? 0 : static_cast<uint8_t>('0' + version));
    // Fifteen reserved bytes finish the 20-byte prefix; with the six counts the header is 44
    // bytes.
    out.insert(out.end(), 15, 0);
    putU32(out, 0);                                         // isutcnt
    putU32(out, 0);                                         // isstdcnt
    putU32(out, 0);                                         // leapcnt
    putU32(out, static_cast<uint32_t>(transitions.size())); // timecnt
    putU32(out, static_cast<uint32_t>(spec.types.size()));  // typecnt
    putU32(out, static_cast<uint32_t>(chars.size()));       // charcnt
    for (const auto& t : transitions) {
        // In the narrow case the value already passed the int32 filter, so the 32-bit
        // two's-complement pattern holds it exactly.
        if (wide)
            putI64(out, t.first);
        else
            putU32(out, static_cast<uint32_t>(static_cast<int32_t>(t.first)));
    }
    // One type-index byte per transition follows all the times, in the same order.
    for (const auto& t : transitions)
        out.push_back(t.second);
    // Each type record is six bytes: the 32-bit offset, the DST flag and the abbreviation index.
    for (size_t i = 0; i < spec.types.size(); ++i) {
        putU32(out, static_cast<uint32_t>(spec.types[i].utOffsetSec));
        out.push_back(spec.types[i].isDst ? 1 : 0);
        out.push_back(abbrIndex[i]);
    }
    out.insert(out.end(), chars.begin(), chars.end());
}

} // namespace

// Version 1 stops after the 32-bit block; later versions repeat the data in 64-bit form and wrap
// the footer, even an empty one, in newlines.
std::vector<uint8_t> buildTzif(const TzifSpec& spec) {
    std::vector<uint8_t> out;
    appendBlock(out, spec, spec.version, false);
    if (spec.version == 1)
        return out;
    appendBlock(out, spec, spec.version, true);
    out.push_back('\n');
    out.insert(out.end(), spec.footer.begin(), spec.footer.end());
    out.push_back('\n');
    return out;
}

int64_t utc(int year, int month, int day, int hour, int minute, int second) {
    // Hours, minutes and seconds are not range-checked; out-of-range values simply add on.
    return daysFromCivil(year, month, day) * kSecondsPerDay + hour * 3600 + minute * 60 + second;
}

void IsolatedTimeZoneTest::SetUp() {
    PrivateFoldersTest::SetUp();
    // Resetting after the sandbox is in place lets the services start afresh under the private
    // folders.
    TimeZoneServices::instance().resetForTestOnly();
}

void IsolatedTimeZoneTest::TearDown() {
    // Resetting before the sandbox goes away keeps state from this test out of the next one.
    TimeZoneServices::instance().resetForTestOnly();
    PrivateFoldersTest::TearDown();
}

} // namespace zonara::net::tz::testing
