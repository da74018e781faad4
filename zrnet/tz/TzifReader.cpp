/*
 * Decodes a TZif byte buffer into TzifData by walking it with a forward-only cursor. readHeader
 * checks the fixed header and caps its counts, blockSize turns those counts into the exact byte
 * length of a data block, and readBlock decodes the types and transitions from that block.
 * parseTzif chains them: for version 1 it reads the single 32-bit block; otherwise it skips that
 * block, reads a second header that must repeat the version, decodes the 64-bit block and then the
 * newline-framed footer. Every failure returns a message ending in the byte offset where the
 * problem was found.
 */
#include "zrnet/tz/TzifReader.h"

#include <cstring>

namespace zonara::net::tz {
namespace {

// Magic (4 bytes), version (1), 15 unused bytes, then six big-endian 32-bit counts at offsets 20
// to 40.
constexpr size_t kHeaderSize = 44;
// Generous caps; real zones have fewer than 2,000 transitions and 20 types.
constexpr uint32_t kMaxTransitions = 1u << 20;
constexpr uint32_t kMaxTypes = 256; // a type index is one byte
constexpr uint32_t kMaxAbbrevBytes = 1u << 16;

struct Header {
    int version = 0;
    uint32_t isutcnt = 0, isstdcnt = 0, leapcnt = 0, timecnt = 0, typecnt = 0, charcnt = 0;
};

uint32_t readU32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}
int32_t readI32(const uint8_t* p) {
    return static_cast<int32_t>(readU32(p));
}
int64_t readI64(const uint8_t* p) {
    return static_cast<int64_t>((uint64_t{readU32(p)} << 32) | readU32(p + 4));
}

class Reader {
public:
    explicit Reader(std::span<const uint8_t> bytes) : m_bytes(bytes) {}
    size_t offset() const { return m_offset; }
    size_t remaining() const { return m_bytes.size() - m_offset; }
    // take does no bounds check; every caller first compares remaining() with the number of bytes
    // it is about to take.
    const uint8_t* take(size_t n) {
        const uint8_t* p = m_bytes.data() + m_offset;
        m_offset += n;
        return p;
    }

private:
    std::span<const uint8_t> m_bytes;
    size_t m_offset = 0;
};

// For example, fail("truncated header", 0) gives "truncated header at byte 0".
TzifParseResult fail(std::string what, size_t offset) {
    return {false, what + " at byte " + std::to_string(offset)};
}

TzifParseResult readHeader(Reader& r, Header& h) {
    const size_t at = r.offset();
    if (r.remaining() < kHeaderSize)
        return fail("truncated header", at);
    const uint8_t* p = r.take(kHeaderSize);
    if (std::memcmp(p, "TZif", 4) != 0)
        return fail("missing TZif magic", at);
    // Version 1 stores a NUL at byte 4, while later versions store an ASCII digit.
    switch (p[4]) {
    case 0:
        h.version = 1;
        break;
    case '2':
        h.version = 2;
        break;
    case '3':
        h.version = 3;
        break;
    case '4':
        h.version = 4;
        break;
    default:
        return fail("unknown TZif version", at + 4);
    }
    h.isutcnt = readU32(p + 20);
    h.isstdcnt = readU32(p + 24);
    h.leapcnt = readU32(p + 28);
    h.timecnt = readU32(p + 32);
    h.typecnt = readU32(p + 36);
    h.charcnt = readU32(p + 40);
    // The caps keep blockSize small. typecnt must be nonzero because types[0] applies before the
    // first transition, and charcnt must be nonzero so readBlock can check the final NUL.
    if (h.typecnt == 0 || h.typecnt > kMaxTypes)
        return fail("type count out of range", at + 36);
    if (h.timecnt > kMaxTransitions)
        return fail("transition count out of range", at + 32);
    if (h.charcnt == 0 || h.charcnt > kMaxAbbrevBytes)
        return fail("abbreviation size out of range", at + 40);
    // Each indicator array is either absent or has exactly one entry per type.
    if ((h.isutcnt != 0 && h.isutcnt != h.typecnt) || (h.isstdcnt != 0 && h.isstdcnt != h.typecnt))
        return fail("indicator count differs from type count", at + 20);
    return {true, {}};
}

// Size of a data block; the counts are already capped, so this cannot overflow.
size_t blockSize(const Header& h, size_t timeSize) {
    // Example with 8-byte times, timecnt 10, typecnt 3, charcnt 12, no leap records and 3 of each
    // indicator: 80 + 10 + 18 + 12 + 0 + 3 + 3 = 126 bytes.
    return h.timecnt * timeSize + h.timecnt + h.typecnt * 6 + h.charcnt +
           h.leapcnt * (timeSize + 4) + h.isstdcnt + h.isutcnt;
}

TzifParseResult readBlock(Reader& r, const Header& h, size_t timeSize, TzifData& out) {
    const size_t start = r.offset();
    // Leap records are refused before the size check, so blockSize's leap term only matters for
    // the skipped version 1 block.
    if (h.leapcnt != 0)
        return fail("leap-second records are not supported", start);
    if (r.remaining() < blockSize(h, timeSize))
        return fail("truncated data block", start);
    const uint8_t* times = r.take(h.timecnt * timeSize);
    const uint8_t* indices = r.take(h.timecnt);
    const uint8_t* types = r.take(h.typecnt * 6);
    const uint8_t* chars = r.take(h.charcnt);
    // The indicators are not decoded but are still consumed, so the cursor lands on the data that
    // follows the block.
    r.take(h.isstdcnt + h.isutcnt);

    // Because the last abbreviation byte is NUL, building a string from any index below charcnt
    // stops inside the block.
    if (chars[h.charcnt - 1] != 0)
        return fail("abbreviations not NUL-terminated", start);
    out.types.clear();
    out.types.reserve(h.typecnt);
    for (uint32_t i = 0; i < h.typecnt; ++i) {
        const uint8_t* t = types + i * 6;
        TzifLocalTimeType type;
        type.utOffsetSec = readI32(t);
        if (type.utOffsetSec <= -90000 || type.utOffsetSec >= 93600 ||
            type.utOffsetSec == INT32_MIN)
            return fail("UT offset out of range", start);
        if (t[4] > 1)
            return fail("bad DST indicator", start);
        type.isDst = t[4] == 1;
        if (t[5] >= h.charcnt)
            return fail("abbreviation index out of range", start);
        type.abbreviation = reinterpret_cast<const char*>(chars + t[5]);
        out.types.push_back(std::move(type));
    }
    out.transitions.clear();
    out.transitions.reserve(h.timecnt);
    for (uint32_t i = 0; i < h.timecnt; ++i) {
        TzifTransition tr;
        // Version 1 times are sign-extended from 32 bits; the second block of later versions holds
        // 64-bit times.
        tr.atSec = timeSize == 8 ? readI64(times + i * 8) : readI32(times + i * 4);
        if (indices[i] >= h.typecnt)
            return fail("transition type index out of range", start);
        tr.typeIndex = indices[i];
        // Two transitions at the same second are rejected as well.
        if (!out.transitions.empty() && tr.atSec <= out.transitions.back().atSec)
            return fail("transitions out of order", start);
        out.transitions.push_back(tr);
    }
    return {true, {}};
}

} // namespace

bool looksLikeTzif(std::span<const uint8_t> bytes) {
    return bytes.size() >= 4 && std::memcmp(bytes.data(), "TZif", 4) == 0;
}

TzifParseResult parseTzif(std::span<const uint8_t> bytes, TzifData& out) {
    Reader r(bytes);
    Header first;
    if (auto res = readHeader(r, first); !res.ok)
        return res;
    out = TzifData{};
    out.version = first.version;
    if (first.version == 1)
        return readBlock(r, first, 4, out);

    // Version 2+: skip the 32-bit block, read the 64-bit one and the footer.
    if (r.remaining() < blockSize(first, 4))
        return fail("truncated version 1 block", r.offset());
    // The 32-bit block is consumed without being read; its size comes from the first header's
    // counts with 4-byte times.
    r.take(blockSize(first, 4));
    Header second;
    if (auto res = readHeader(r, second); !res.ok)
        return res;
    if (second.version != first.version)
        return fail("headers disagree on version", r.offset() - kHeaderSize + 4);
    if (auto res = readBlock(r, second, 8, out); !res.ok)
        return res;

    const size_t footerAt = r.offset();
    // The footer sits between newlines, so the opening newline and at least one more byte must
    // remain; "\n\n" yields an empty footer.
    if (r.remaining() < 2 || *r.take(1) != '\n')
        return fail("missing footer", footerAt);
    std::string footer;
    while (true) {
        if (r.remaining() == 0)
            return fail("unterminated footer", footerAt);
        const char c = static_cast<char>(*r.take(1));
        if (c == '\n')
            break;
        if (c == '\0')
            return fail("NUL in footer", r.offset() - 1);
        footer += c;
    }
    out.footer = std::move(footer);
    return {true, {}};
}

} // namespace zonara::net::tz
