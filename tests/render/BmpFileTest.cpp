#include "render/BmpFile.h"

#include "support/ScopedEnv.h"

#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

namespace zonara {
namespace {

std::vector<uint8_t> readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

uint32_t u32(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (uint32_t(b[at + 3]) << 24);
}
uint16_t u16(const std::vector<uint8_t>& b, size_t at) {
    return uint16_t(b[at] | (b[at + 1] << 8));
}

TEST(SaveBmpFile, Writes32BitTopDownRowsAndOverwrites) {
    test::ScratchDir dir;
    const auto file = dir.path() / "Snapshot.bmp";
    TBitmap32 picture(3, 2, 0xFF000000);
    picture.setPixel(0, 0, 0xFF112233); // top-left
    picture.setPixel(2, 1, 0x80AABBCC); // bottom-right
    ASSERT_TRUE(SaveBmpFile(picture, file));

    const std::vector<uint8_t> b = readFile(file);
    ASSERT_EQ(b.size(), 14u + 40u + 3u * 2u * 4u);
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(u32(b, 2), b.size());
    EXPECT_EQ(u32(b, 10), 54u);         // pixel data offset
    EXPECT_EQ(u32(b, 14), 40u);         // BITMAPINFOHEADER
    EXPECT_EQ(int32_t(u32(b, 18)), 3);  // width
    EXPECT_EQ(int32_t(u32(b, 22)), -2); // negative height: top-down
    EXPECT_EQ(u16(b, 28), 32);          // bits per pixel
    EXPECT_EQ(u32(b, 30), 0u);          // BI_RGB
    EXPECT_EQ(std::vector<uint8_t>(b.begin() + 54, b.begin() + 58),
              (std::vector<uint8_t>{0x33, 0x22, 0x11, 0xFF}));
    EXPECT_EQ(std::vector<uint8_t>(b.end() - 4, b.end()),
              (std::vector<uint8_t>{0xCC, 0xBB, 0xAA, 0x80}));

    TBitmap32 smaller(1, 1, 0xFF0000FF);
    ASSERT_TRUE(SaveBmpFile(smaller, file));
    EXPECT_EQ(readFile(file).size(), 58u);
    // Only the picture is left in the folder: no temporary file stays behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(SaveBmpFile, AFailedWriteLeavesNoTemporaryFileBehind) {
    test::ScratchDir dir;
    // A folder in the picture's place cannot be replaced by a file.
    const auto blocked = dir.path() / "Snapshot.bmp";
    std::filesystem::create_directories(blocked / "keep");
    EXPECT_FALSE(SaveBmpFile(TBitmap32(2, 2, 0xFF000000), blocked));
    EXPECT_TRUE(std::filesystem::is_directory(blocked / "keep"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              1);
    // A folder that does not exist.
    EXPECT_FALSE(SaveBmpFile(TBitmap32(2, 2, 0xFF000000), dir.path() / "no" / "x.bmp"));
    // An empty picture is not written at all.
    EXPECT_FALSE(SaveBmpFile(TBitmap32(), dir.path() / "empty.bmp"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "empty.bmp"));
}

} // namespace
} // namespace zonara
