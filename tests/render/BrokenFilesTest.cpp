// Damaged, replaced and unreadable data files: the required earth maps fail with a message
// naming the file and the cause; the optional cloud layer and the map icons are left out,
// said once, and the rest of the map is drawn. Declared sizes are refused before anything
// is allocated.
#include "RenderTestSupport.h"
#include "render/ImageArchive.h"
#include "render/JpegFile.h"
#include "render/PngImage.h"
#include "render/WorldMap.h"
#include "support/Unprivileged.h"

#include <QImage>
#include <QImageWriter>
#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>
#include <zip.h>

namespace zonara {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// One fixed time is used for every frame, so frames drawn by different maps can be compared pixel
// for pixel with Same.
constexpr double kUtc = 46101.0 + 15.5 / 24; // the moon and the sun both on the map
// Each case must finish within this bound. A refused declared size must not lead to a huge
// allocation or a long decode first.
constexpr auto kQuick = std::chrono::seconds(5);

// Encodes a uniform w×h picture as a JPEG at quality 90, in memory, through Qt.
std::vector<uint8_t> JpegBytes(int w, int h, QRgb colour) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(colour);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "JPG", 90);
    return {data.begin(), data.end()};
}

// A busy picture: most of its bytes are picture data, not headers, so a cut lands there.
std::vector<uint8_t> CutPatternJpeg(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb((x * 7 + y) & 255, (y * 5 + x / 2) & 255, (x ^ y) & 255));
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "JPG", 90);
    // Only the first two thirds are kept: the header stays whole, so the file passes the header
    // checks and fails only while its picture data is decoded.
    return {data.begin(), data.begin() + data.size() * 2 / 3};
}

// A small baseline JPEG whose frame header claims w x h, padded to padTo bytes.
std::vector<uint8_t> JpegDeclaring(int w, int h, size_t padTo) {
    // A real 16×16 baseline JPEG is patched rather than built, so everything except the claimed
    // size stays valid.
    std::vector<uint8_t> bytes = JpegBytes(16, 16, qRgb(200, 200, 200));
    // The scan looks for the SOF0 or SOF2 frame marker, starting just past the two-byte
    // start-of-image marker.
    for (size_t i = 2; i + 9 < bytes.size(); ++i)
        if (bytes[i] == 0xFF && (bytes[i + 1] == 0xC0 || bytes[i + 1] == 0xC2)) {
            // In a JPEG frame header, the marker is followed by a two-byte length and one
            // precision byte, then height and width as big-endian 16-bit values.
            bytes[i + 5] = uint8_t(h >> 8);
            bytes[i + 6] = uint8_t(h);
            bytes[i + 7] = uint8_t(w >> 8);
            bytes[i + 8] = uint8_t(w);
            break;
        }
    // Zero padding brings the file up to a realistic size. A padTo of 0 leaves the bytes as they
    // are.
    bytes.resize(std::max(bytes.size(), padTo), 0);
    return bytes;
}

// A progressive colour JPEG whose frame header claims w x h with full-resolution colour
// (no subsampling): a decoder keeps every coefficient of such an image, three planes of
// w x h values of two bytes.
std::vector<uint8_t> ProgressiveJpegDeclaring(int w, int h) {
    QImage img(16, 16, QImage::Format_RGB32);
    img.fill(qRgb(10, 120, 240));
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "JPG");
    // Progressive scans matter here because such an image is decoded through stored coefficients.
    writer.setProgressiveScanWrite(true);
    writer.write(img);
    std::vector<uint8_t> bytes(data.begin(), data.end());
    for (size_t i = 2; i + 9 < bytes.size(); ++i)
        if (bytes[i] == 0xFF && bytes[i + 1] == 0xC2) {
            bytes[i + 5] = uint8_t(h >> 8);
            bytes[i + 6] = uint8_t(h);
            bytes[i + 7] = uint8_t(w >> 8);
            bytes[i + 8] = uint8_t(w);
            // The byte at i+9 holds the component count. Each component's sampling byte is set to
            // 0x11, one by one, which means no subsampling.
            for (int c = 0; c < bytes[i + 9]; ++c)
                bytes[i + 11 + size_t(c) * 3] = 0x11;
            return bytes;
        }
    // An empty result means no progressive frame header was found; the caller asserts against
    // that.
    return {};
}

// This is bitwise CRC-32 (reflected polynomial, all-ones start, final inversion), the checksum PNG
// chunks carry. The mask 0u − (c & 1) is all ones exactly when the low bit is set, so no branch is
// needed.
uint32_t Crc32(const uint8_t* p, size_t n) {
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) {
        c ^= p[i];
        for (int k = 0; k < 8; ++k)
            c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

// A valid small PNG whose header (with a correct CRC) claims w x h.
std::vector<uint8_t> PngDeclaring(int w, int h) {
    QImage img(8, 8, QImage::Format_ARGB32);
    img.fill(qRgba(255, 200, 0, 255));
    std::vector<uint8_t> bytes = test::PngBytes(img);
    // PNG stores its numbers big-endian, so the most significant byte is written first.
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes[at + size_t(i)] = uint8_t(v >> (24 - 8 * i));
    };
    // IHDR's width and height sit at offsets 16 and 20, after the 8-byte signature and the chunk's
    // 4-byte length and 4-byte type.
    put32(16, uint32_t(w));
    put32(20, uint32_t(h));
    // The CRC covers the chunk type and data but not the length. Recomputing it makes the forged
    // size the only thing wrong with the file.
    put32(29, Crc32(bytes.data() + 12, 17)); // "IHDR" and its 13 data bytes
    return bytes;
}

// Turns the bytes into a std::string for TTempFile, which takes its content as text.
std::string Text(const std::vector<uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

// A ZIP archive of stored (uncompressed) entries.
void WriteArchive(const std::string& path,
                  const std::vector<std::pair<std::string, std::vector<uint8_t>>>& entries) {
    // Any archive left from an earlier row is removed before a new one is written in its place.
    fs::remove(path);
    int error = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(zip, nullptr);
    // libzip reads buffer sources when the archive is closed, so copies of the bytes are kept
    // alive until zip_close.
    std::vector<std::vector<uint8_t>> kept;
    for (const auto& [name, bytes] : entries) {
        kept.push_back(bytes);
        zip_source_t* source = zip_source_buffer(zip, kept.back().data(), kept.back().size(), 0);
        const zip_int64_t index = zip_file_add(zip, name.c_str(), source, ZIP_FL_OVERWRITE);
        ASSERT_GE(index, 0);
        // Stored entries keep their bytes exactly as given, so a truncated PNG stays truncated
        // inside the archive.
        zip_set_file_compression(zip, zip_uint64_t(index), ZIP_CM_STORE, 0);
    }
    // The archive is actually written here, and write errors surface here.
    ASSERT_EQ(zip_close(zip), 0);
}

std::vector<uint8_t> SmallPng() {
    QImage img(40, 40, QImage::Format_ARGB32);
    img.fill(qRgba(250, 250, 250, 255));
    return test::PngBytes(img);
}

// Built on TMapFolderTest, which supplies m_dataDir. Making it public lets the case lambdas build
// paths inside the data folder.
class BrokenFilesTest : public test::TMapFolderTest {
public:
    using test::TMapFolderTest::m_dataDir;

protected:
    void SetUp() override {
        TMapFolderTest::SetUp();
        // Both earth maps are small valid JPEGs, so each test damages only the file it is about.
        writeBytes("EarthMapD.jpg", JpegBytes(256, 128, qRgb(40, 200, 90)));
        writeBytes("EarthMapN.jpg", JpegBytes(256, 128, qRgb(20, 20, 60)));
        // Clouds, sun and moon are all switched on, because the tests check that a broken one of
        // them is left out.
        s.FPaintShadow = true;
        s.FNightShadowStyle = 0;
        s.FPaintClouds = true;
        s.FPaintSunPos = true;
        s.FPaintMoonPos = true;
        s.FPaintLines = false;
        s.FMapFitToScreen = true;
    }
    // Files chmod'ed to 0 by the permission test get their rights back first, so that the base
    // TearDown can remove the folder. The error code silences files that do not exist.
    void TearDown() override {
        std::error_code ec;
        for (const char* name : {"EarthMapD.jpg", "Clouds.jpg", "Images.Moon"})
            fs::permissions(m_dataDir + name, fs::perms::owner_all, ec);
        TMapFolderTest::TearDown();
    }

public:
    // Whatever stands at the name is removed first, including a folder or a pipe, so the stream
    // creates an ordinary file.
    void writeBytes(const std::string& name, const std::vector<uint8_t>& bytes) {
        std::error_code ec;
        fs::remove_all(m_dataDir + name, ec);
        std::ofstream(m_dataDir + name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    void makeFolder(const std::string& name) {
        std::error_code ec;
        fs::remove_all(m_dataDir + name, ec);
        fs::create_directory(m_dataDir + name);
    }

protected:
    // Every frame is drawn at the same size, on the same opaque black background, at the same
    // time, so frames are comparable.
    TBitmap32 draw(TWorldMap& map) {
        TBitmap32 frame(320, 160, 0xFF000000);
        map.drawWorldMap(frame, false, s, kUtc, 96);
        return frame;
    }
    // The four-iterator std::equal also returns false when the two pixel counts differ.
    static bool Same(const TBitmap32& a, const TBitmap32& b) {
        return std::equal(a.pixels().begin(), a.pixels().end(), b.pixels().begin(),
                          b.pixels().end());
    }

    TSettings s{false, TSettingsEnvironment{}};
};

// make creates the damage under the given file name; says is the cause text the message must
// contain.
struct TFileCase {
    const char* name;
    std::function<void(BrokenFilesTest&, const std::string&)> make;
    const char* says;
};

// The earth-map test and the cloud test share these damages, so both must word each cause the same
// way.
std::vector<TFileCase> DamagedMapCases() {
    return {
        {"a folder", [](BrokenFilesTest& t, const std::string& n) { t.makeFolder(n); },
         "it is a folder, not a file"},
        {"an empty file", [](BrokenFilesTest& t, const std::string& n) { t.writeBytes(n, {}); },
         "it is empty"},
        {"junk",
         [](BrokenFilesTest& t, const std::string& n) {
             t.writeBytes(n, std::vector<uint8_t>(5000, 0x41));
         },
         "it is not a JPEG image, or its header is damaged"},
        {"65500 x 65500 declared in 64 KB",
         [](BrokenFilesTest& t, const std::string& n) {
             // The header parses, but the size it claims is above the map limit, so the file is
             // refused before any decoding.
             t.writeBytes(n, JpegDeclaring(65500, 65500, 64 * 1024));
         },
         "it declares 65500 x 65500 pixels, more than the 16384 x 8192 a map image may have"},
        {"a pipe",
         [](BrokenFilesTest& t, const std::string& n) {
             // A FIFO is made without a writer, so reading it could block. The loader must name it
             // as not an ordinary file, and the time check below bounds the case.
             std::error_code ec;
             fs::remove_all(t.m_dataDir + n, ec);
             ::mkfifo((t.m_dataDir + n).c_str(), 0600);
         },
         "it is not an ordinary file (a device, pipe or socket)"},
    };
}

// Each damage must throw a runtime_error whose whole text is exactly "The map image <path> cannot
// be used: <cause>.", and do so within kQuick.
TEST_F(BrokenFilesTest, AnEarthMapThatCannotBeUsedIsNamedWithItsCause) {
    for (const TFileCase& c : DamagedMapCases()) {
        SCOPED_TRACE(c.name);
        c.make(*this, "EarthMapD.jpg");
        TWorldMap map;
        const auto start = std::chrono::steady_clock::now();
        try {
            map.loadMapImages(m_dataDir);
            ADD_FAILURE() << "loaded";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), "The map image " + m_dataDir +
                                                 "EarthMapD.jpg cannot be used: " + c.says + ".");
        }
        EXPECT_LT(std::chrono::steady_clock::now() - start, kQuick);
    }
}

// Decoding stops with the cause when only the picture data after the header is damaged.
TEST_F(BrokenFilesTest, ACutShortEarthMapIsNamedWhenItIsDecoded) {
    // The header is intact, so loadMapImages succeeds and the error appears only at the first
    // draw.
    writeBytes("EarthMapN.jpg", CutPatternJpeg(256, 128));
    TWorldMap map;
    map.loadMapImages(m_dataDir);
    try {
        draw(map);
        ADD_FAILURE() << "drawn";
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(e.what(), HasSubstr("The map image " + m_dataDir +
                                        "EarthMapN.jpg cannot be "
                                        "used: its picture data is damaged or cut short"));
    }
}

// A reference frame without clouds is drawn first. Every broken cloud file must then give that
// same frame, one notice, and no repeat of it.
TEST_F(BrokenFilesTest, ACloudImageThatCannotBeUsedIsLeftOutAndSaidOnce) {
    TWorldMap clear;
    s.FPaintClouds = false;
    clear.loadMapImages(m_dataDir);
    const TBitmap32 withoutClouds = draw(clear);
    s.FPaintClouds = true;

    std::vector<TFileCase> cases = DamagedMapCases();
    cases.push_back({"cut short",
                     [](BrokenFilesTest& t, const std::string& n) {
                         t.writeBytes(n, CutPatternJpeg(200, 100));
                     },
                     "its picture data is damaged or cut short"});
    for (const TFileCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.make(*this, "Clouds.jpg");
        const auto start = std::chrono::steady_clock::now();
        TWorldMap map;
        map.loadMapImages(m_dataDir);
        EXPECT_FALSE(map.hasClouds());
        EXPECT_TRUE(Same(draw(map), withoutClouds)) << "the rest of the map is drawn";
        // Taking the notices empties them, which is why the later check expects none.
        const std::vector<std::string> notices = map.takeNotices();
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_THAT(notices[0], HasSubstr("The cloud image " + m_dataDir +
                                          "Clouds.jpg cannot be used and is left out: " + c.says));
        map.prepareCloudLayers(); // the next refresh finds the same file: nothing new to say
        draw(map);
        EXPECT_TRUE(map.takeNotices().empty());
        EXPECT_LT(std::chrono::steady_clock::now() - start, kQuick);
    }

    // A good file again brings the clouds back.
    writeBytes("Clouds.jpg", JpegBytes(200, 100, qRgb(255, 255, 255)));
    // A fresh map with a readable cloud file must have its clouds again, so the frame differs from
    // the reference.
    TWorldMap map;
    map.loadMapImages(m_dataDir);
    EXPECT_TRUE(map.hasClouds());
    EXPECT_FALSE(Same(draw(map), withoutClouds));
}

// The moon and sun icons come from ZIP archives. Each row breaks one archive after a good icon has
// already been drawn and cached. That icon must vanish with a single notice, and the frame must
// match one drawn with that icon switched off.
TEST_F(BrokenFilesTest, ABrokenMoonOrSunIconLeavesItsPlaceEmpty) {
    const std::string moon = m_dataDir + "Images.Moon";
    const std::string sun = m_dataDir + "Images.Weather.Colour2";
    std::vector<uint8_t> cut = SmallPng();
    cut.resize(cut.size() / 2);
    // Every moon phase entry is made truncated, so the phase in use at kUtc is broken, whichever
    // it is.
    std::vector<std::pair<std::string, std::vector<uint8_t>>> everyPhase;
    for (int i = 0; i < 30; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "M%02d.png", i);
        everyPhase.push_back({name, cut});
    }
    struct Row {
        const char* name;
        std::function<void()> damage;
        bool moonOff; // which icon is broken
        std::string says;
    };
    const Row rows[] = {
        {"truncated PNG entry", [&] { WriteArchive(moon, everyPhase); }, true,
         "cannot be used: the PNG image is cut short."},
        {"entry declaring 32768 x 32768",
         [&] {
             WriteArchive(sun, {{"32.png", PngDeclaring(32768, 32768)}});
         },
         false,
         "cannot be used: it declares 32768 x 32768 pixels, more than the 2048 x 2048 an icon "
         "or clock face may have."},
        {"archive is a folder", [&] { makeFolder("Images.Moon"); }, true,
         "The image archive " + moon + " cannot be used: it is a folder, not a file."},
        {"archive is junk",
         [&] { writeBytes("Images.Weather.Colour2", std::vector<uint8_t>(3000, 7)); }, false,
         "The image archive " + sun + " cannot be used: it is not a ZIP archive"},
        {"entry missing",
         [&] {
             WriteArchive(sun, {{"31.png", SmallPng()}});
         },
         false, "The image archive " + sun + " has no entry 32.png."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The good archives are copied back from the source tree for each row, so every row starts
        // from working icons.
        fs::copy_file(ZONARA_SOURCE_DIR "/data/Images.Moon", moon,
                      fs::copy_options::overwrite_existing);
        fs::copy_file(ZONARA_SOURCE_DIR "/data/Images.Weather.Colour2", sun,
                      fs::copy_options::overwrite_existing);
        TWorldMap map;
        map.loadMapImages(m_dataDir);
        draw(map); // a good icon is cached first: a broken one must not leave it standing
        row.damage();
        const auto start = std::chrono::steady_clock::now();
        const TBitmap32 frame = draw(map);
        EXPECT_LT(std::chrono::steady_clock::now() - start, kQuick);
        const std::vector<std::string> notices = map.takeNotices();
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_THAT(notices[0], HasSubstr(row.says));
        EXPECT_THAT(notices[0], HasSubstr("The icon is left out."));
        draw(map);
        EXPECT_TRUE(map.takeNotices().empty()) << "said once";

        // The frame equals one drawn without that icon.
        TWorldMap reference;
        reference.loadMapImages(m_dataDir);
        (row.moonOff ? s.FPaintMoonPos : s.FPaintSunPos) = false;
        const TBitmap32 without = draw(reference);
        // Both flags are restored for the next row.
        s.FPaintMoonPos = s.FPaintSunPos = true;
        EXPECT_TRUE(Same(frame, without));
        std::error_code ec;
        fs::remove_all(moon, ec);
        fs::remove_all(sun, ec);
    }
}

// Oversized declarations must fail fast with a sentence that names the size. The same forging at a
// small size must still decode, which shows that only the size is refused.
TEST(BrokenImages, DeclaredSizesAreRefusedBeforeAnythingIsAllocated) {
    const auto start = std::chrono::steady_clock::now();
    try {
        TPngImage::decode(PngDeclaring(32768, 32768));
        ADD_FAILURE() << "decoded";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "it declares 32768 x 32768 pixels, more than the 2048 x 2048 an "
                               "icon or clock face may have");
    }
    EXPECT_NO_THROW(TPngImage::decode(PngDeclaring(8, 8)));
    // Exactly 16384×8192 passes; one more column is refused.
    EXPECT_EQ(JpegProblem(JpegDeclaring(16384, 8192, 0), kMapImageLimits), "");
    EXPECT_EQ(JpegProblem(JpegDeclaring(16385, 8192, 0), kMapImageLimits),
              "it declares 16385 x 8192 pixels, more than the 16384 x 8192 a map image may have");
    const test::TTempFile huge("huge-clouds.jpg", Text(JpegDeclaring(65500, 65500, 64 * 1024)));
    TBitmap32 untouched(2, 2);
    std::string problem;
    EXPECT_FALSE(LoadJpegFile(huge.path(), untouched, 0, &problem));
    EXPECT_THAT(problem, HasSubstr("65500 x 65500"));
    // A refused file leaves the target bitmap at its old 2×2 size.
    EXPECT_EQ(untouched.width(), 2);

    // Within the size limits, but the decoder would need 800 MB: refused, not swapped.
    const std::vector<uint8_t> greedy = ProgressiveJpegDeclaring(16384, 8192);
    ASSERT_FALSE(greedy.empty());
    EXPECT_EQ(JpegProblem(greedy, kMapImageLimits), "");
    TBitmap32 stretched(64, 32);
    problem.clear();
    EXPECT_FALSE(DecodeJpegStretched(greedy, stretched, &problem));
    EXPECT_EQ(problem,
              "decoding it would need more than the 448 MB of memory a map image may take");
    EXPECT_LT(std::chrono::steady_clock::now() - start, kQuick);
}

TEST(BrokenImages, PngErrorsAreSentences) {
    std::vector<uint8_t> cut = SmallPng();
    // Removing the last 30 bytes cuts off the end of the PNG stream.
    cut.resize(cut.size() - 30);
    std::vector<uint8_t> crc = SmallPng();
    crc[30] ^= 0x55; // inside IHDR: its CRC no longer matches
    const std::pair<std::vector<uint8_t>, std::string> rows[] = {
        {{}, "it is empty"},
        {std::vector<uint8_t>(100, 'x'), "it is not a PNG image"},
        {cut, "the PNG image is cut short"},
        {crc, "the PNG image is damaged (IHDR: CRC error)"},
    };
    for (const auto& [bytes, says] : rows) {
        SCOPED_TRACE(says);
        try {
            TPngImage::decode(bytes);
            ADD_FAILURE() << "decoded";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), says);
        }
    }
}

// As root the case runs as "nobody": root reads every file whatever its mode.
TEST_F(BrokenFilesTest, FilesThatMayNotBeReadAreNamedAndTheCloudsLeftOut) {
    // The cloud file is made unreadable, while the archives are opened to 0644, so only the cloud
    // notice is expected from the child.
    writeBytes("Clouds.jpg", JpegBytes(200, 100, qRgb(255, 255, 255)));
    ASSERT_EQ(::chmod((m_dataDir + "Clouds.jpg").c_str(), 0), 0);
    for (const char* archive : {"Images.Moon", "Images.Weather.Colour2"})
        ::chmod((m_dataDir + archive).c_str(), 0644);
    test::openFoldersForUnprivileged(m_dataDir + "Clouds.jpg");
    // runInChild runs the lambda in a child process and returns its text; ran reports whether it
    // ran.
    test::ChildResult child = test::runInChild([&] {
        TWorldMap map;
        map.loadMapImages(m_dataDir);
        draw(map);
        std::string said;
        for (const std::string& n : map.takeNotices())
            said += n + "\n";
        // The first line says whether clouds remain, followed by each notice on a line of its own.
        return std::string(map.hasClouds() ? "clouds" : "no clouds") + "\n" + said;
    });
    ASSERT_TRUE(child.ran);
    EXPECT_EQ(child.text, "no clouds\nThe cloud image " + m_dataDir +
                              "Clouds.jpg cannot be used and is left out: it may not be read "
                              "(permission denied).\n");

    // In the second round the cloud file is readable again, while the day map and the moon archive
    // are not.
    ASSERT_EQ(::chmod((m_dataDir + "Clouds.jpg").c_str(), 0644), 0);
    ASSERT_EQ(::chmod((m_dataDir + "EarthMapD.jpg").c_str(), 0), 0);
    ASSERT_EQ(::chmod((m_dataDir + "Images.Moon").c_str(), 0), 0);
    child = test::runInChild([&] {
        std::string said;
        try {
            TWorldMap map;
            map.loadMapImages(m_dataDir);
        } catch (const std::exception& e) {
            said = e.what();
        }
        try {
            // The archive is read directly, because the map load above has already stopped at the
            // earth map.
            ExtractArchiveEntry(m_dataDir + "Images.Moon", "M00.png");
        } catch (const std::exception& e) {
            said += std::string("\n") + e.what();
        }
        return said;
    });
    ASSERT_TRUE(child.ran);
    EXPECT_EQ(child.text, "The map image " + m_dataDir +
                              "EarthMapD.jpg cannot be used: it may not be read (permission "
                              "denied).\nThe image archive " +
                              m_dataDir +
                              "Images.Moon cannot be used: it may not be read (permission "
                              "denied).");
}

} // namespace
} // namespace zonara
