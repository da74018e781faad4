#pragma once
// Decoder of TZif files (RFC 8536, versions 1 to 4).
//
// Version 1 files carry 32-bit data only; from version 2 on the 32-bit block is skipped and
// the 64-bit block plus the POSIX TZ footer are read. Every count of the header is checked
// against the bytes actually present before anything is sized, every type and abbreviation
// index is bounds-checked and transitions must strictly increase. Files with leap-second
// records ("right/" zones) are rejected: the engine works in POSIX seconds.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zonara::net::tz {

struct TzifLocalTimeType {
    int32_t utOffsetSec = 0; // seconds east of UTC, -89999..93599 (RFC 8536)
    bool isDst = false;
    std::string abbreviation; // e.g. "EST", "+0545", "-00"
};

struct TzifTransition {
    int64_t atSec = 0;     // Unix seconds at which typeIndex takes effect
    uint8_t typeIndex = 0; // into TzifData::types
};

struct TzifData {
    int version = 1;                         // 1..4
    std::vector<TzifTransition> transitions; // strictly increasing
    std::vector<TzifLocalTimeType> types;    // never empty; types[0] rules before the first
                                             // transition
    std::string footer;                      // POSIX TZ string; empty when absent
};

struct TzifParseResult {
    bool ok = false;
    std::string error; // what was wrong, with the byte offset where it was found
};

// Decodes a whole TZif file. On failure `out` is left unspecified and the result says why.
TzifParseResult parseTzif(std::span<const uint8_t> bytes, TzifData& out);

// True when the bytes begin with the TZif magic (cheap test for tools walking a tree).
bool looksLikeTzif(std::span<const uint8_t> bytes);

} // namespace zonara::net::tz
