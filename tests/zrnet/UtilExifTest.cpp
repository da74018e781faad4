// GetExifOrientation on JPEG files built byte by byte.

#include "UtilTestSupport.h"

namespace zonara::net::utiltest {
namespace {

// EXIF block parts in either byte order.
class TiffWriter {
public:
    // Starts with the byte-order mark; constructing (not assigning) the string also keeps
    // GCC 12's -O2 maybe-uninitialized false positive on literal assignment away.
    explicit TiffWriter(bool bigEndian) : bytes(bigEndian ? "MM" : "II"), m_bigEndian(bigEndian) {}
    // Both write in the writer's byte order, through put.
    void u16(uint32_t v) { put(v, 2); }
    void u32(uint32_t v) { put(v, 4); }
    std::string bytes;

private:
    void put(uint32_t v, int size) {
        for (int i = 0; i < size; ++i) {
            // For 0x0112 as a u16, big-endian writes 01 12 and little-endian writes 12 01.
            const int shift = m_bigEndian ? 8 * (size - 1 - i) : 8 * i;
            bytes += static_cast<char>((v >> shift) & 0xFF);
        }
    }
    bool m_bigEndian;
};

struct OrientationEntry {
    uint16_t format = 3; // SHORT
    uint32_t count = 1;
    uint32_t value = 1;
};

// TIFF header and an IFD 0 holding the given orientation entries.
std::string tiffBlock(bool bigEndian, const std::vector<OrientationEntry>& entries,
                      uint32_t entryCountOverride = 0) {
    TiffWriter tiff(bigEndian);
    // 42 marks TIFF data, and 8 puts IFD 0 right after the 8-byte header.
    tiff.u16(42);
    tiff.u32(8);
    // A nonzero override writes a count that disagrees with the entries actually written.
    tiff.u16(entryCountOverride ? entryCountOverride : static_cast<uint32_t>(entries.size()));
    for (const OrientationEntry& entry : entries) {
        // 0x0112 is the EXIF orientation tag.
        tiff.u16(0x0112);
        tiff.u16(entry.format);
        tiff.u32(entry.count);
        // A single SHORT fills the first two bytes of the four-byte value field, padded with zero;
        // any other format or count writes the raw 32 bits.
        if (entry.format == 3 && entry.count == 1) {
            tiff.u16(entry.value);
            tiff.u16(0);
        } else {
            tiff.u32(entry.value); // a value or an offset
        }
    }
    tiff.u32(0); // no IFD 1
    return tiff.bytes;
}

std::string jpegWithApp1(const std::string& payload, int lengthOverride = -1) {
    // The segment length counts its own two bytes, so a 40-byte payload gives 42. An override
    // writes any length for the damaged cases.
    const int length = lengthOverride >= 0 ? lengthOverride : static_cast<int>(payload.size()) + 2;
    std::string jpeg = "\xFF\xD8\xFF\xE1";
    jpeg += static_cast<char>((length >> 8) & 0xFF);
    jpeg += static_cast<char>(length & 0xFF);
    jpeg += payload;
    jpeg += "\xFF\xDB\x00\x04\x00\x00\xFF\xD9"; // a token table segment and the end marker
    return jpeg;
}

std::string exifPayload(const std::string& tiff) {
    // The six-byte identifier holds two NULs, so its length must be given explicitly.
    return std::string("Exif\0\0", 6) + tiff;
}

// Writes the bytes to a fresh scratch file and asks the library for the orientation through a
// UTF-16 path.
int orientationOf(const std::string& bytes) {
    ScratchDir dir;
    const fs::path file = dir / "image.jpg";
    writeWholeFile(file, bytes);
    return GetExifOrientation(u16(file.string()).c_str());
}

TEST(UtilExifOrientation, ReadsTagInEitherByteOrder) {
    struct Row {
        const char* name;
        bool bigEndian;
        OrientationEntry entry;
        int expected;
    };
    // Values outside 1 to 8 fall back to 1. 0x0106 shows that the whole 16-bit value is
    // range-checked, since its low byte alone would be the valid 6.
    const Row rows[] = {
        {"little-endian 6", false, {3, 1, 6}, 6},
        {"big-endian 8", true, {3, 1, 8}, 8},
        {"big-endian 3", true, {3, 1, 3}, 3},
        {"stored as LONG", false, {4, 1, 5}, 5},
        {"zero is no orientation", false, {3, 1, 0}, 1},
        {"nine is no orientation", true, {3, 1, 9}, 1},
        {"out of range high byte", true, {3, 1, 0x0106}, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(orientationOf(jpegWithApp1(exifPayload(tiffBlock(row.bigEndian, {row.entry})))),
                  row.expected);
    }
}

// Missing, damaged or unreadable input, and even null, must give the default 1.
TEST(UtilExifOrientation, MissingOrDamagedInputGivesOne) {
    const std::string valid = exifPayload(tiffBlock(false, {{3, 1, 6}}));
    struct Row {
        const char* name;
        std::string bytes;
    };
    const Row rows[] = {
        {"JPEG without EXIF", "\xFF\xD8\xFF\xD9"},
        {"EXIF without orientation", jpegWithApp1(exifPayload(tiffBlock(true, {})))},
        {"value offset beyond the block",
         jpegWithApp1(exifPayload(tiffBlock(false, {{3, 1000, 0x7FFFFFF0}})))},
        {"IFD offset beyond the block",
         jpegWithApp1(exifPayload(std::string("II*\0\xF0\xFF\xFF\x7F", 8)))},
        {"segment length beyond the file", jpegWithApp1(valid, 0xFFFF).substr(0, 20)},
        {"segment length too short", jpegWithApp1(valid, 1)},
        {"truncated TIFF header", jpegWithApp1(exifPayload("MM\0"))},
        {"unknown byte order", jpegWithApp1(exifPayload("XX\0*\0\0\0\x08"))},
        {"not an image", "plain text, not an image at all"},
        {"empty file", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(orientationOf(row.bytes), 1);
    }
    // A count that runs past the block: the entries that are there still count.
    EXPECT_EQ(orientationOf(jpegWithApp1(exifPayload(tiffBlock(false, {{3, 1, 6}}, 0xFFFF)))), 6);
    ScratchDir dir;
    EXPECT_EQ(GetExifOrientation(u16((dir / "absent.jpg").string()).c_str()), 1);
    // A directory in place of a file also gives 1.
    EXPECT_EQ(GetExifOrientation(u16(dir.path().string()).c_str()), 1);
    EXPECT_EQ(GetExifOrientation(nullptr), 1);
}

// Random damage to a valid block must never crash (run under AddressSanitizer).
TEST(UtilExifOrientation, SurvivesCorruptedBlocks) {
    // A second entry, a LONG with count 4, stores an offset (20) instead of a value, so damage can
    // reach offsets, counts and formats.
    const std::string base = jpegWithApp1(exifPayload(tiffBlock(true, {{3, 1, 6}, {4, 4, 20}})));
    uint32_t seed = 12345;
    // A linear congruential step from a fixed seed, so failing rounds repeat.
    const auto next = [&seed] {
        return seed = seed * 1664525u + 1013904223u;
    };
    for (int round = 0; round < 200; ++round) {
        // Damage starts at byte 12 (4 marker bytes, 2 length bytes, 6 identifier bytes), so every
        // flip lands in the TIFF block or after it.
        std::string bytes = base;
        for (int flips = 0; flips < 4; ++flips)
            bytes[12 + next() % (bytes.size() - 12)] = static_cast<char>(next() >> 24);
        // Whatever the damage, the result has to stay within 1 to 8.
        const int orientation = orientationOf(bytes);
        EXPECT_GE(orientation, 1);
        EXPECT_LE(orientation, 8);
    }
}

} // namespace
} // namespace zonara::net::utiltest
