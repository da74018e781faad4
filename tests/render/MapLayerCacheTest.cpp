// Map layers kept in the cache folder: a run draws from them exactly what decoding draws,
// they are made once and used again, a changed map or a broken entry is decoded again and
// its entry replaced, entries appear in one step, and maps work without a cache at all.

#include "render/MapLayerCache.h"

#include "RenderTestSupport.h"
#include "render/WorldMap.h"

#include <QImage>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace zonara {
namespace {

namespace fs = std::filesystem;

constexpr TColor32 kPlanted = 0xFF123456;

class MapLayerCacheTest : public test::TMapFolderTest {
protected:
    void SetUp() override {
        TMapFolderTest::SetUp();
        m_cacheDir = m_root / "cache" / "zonara";
        writeJpeg("EarthMapD.jpg", 300, 150, 0);
        writeJpeg("EarthMapN.jpg", 256, 128, 1);
        writeJpeg("Clouds.jpg", 200, 100, 2);
        m_settings.FPaintShadow = true;
        m_settings.FPaintClouds = true;
        m_settings.FPaintLines = false;
        m_settings.FPaintSunPos = false;
        m_settings.FPaintMoonPos = false;
        m_settings.FMapFitToScreen = true;
    }
    void writeJpeg(const std::string& name, int w, int h, int seed) {
        QImage img(w, h, QImage::Format_RGB32);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                img.setPixel(x, y,
                             qRgb((x * (3 + seed) + y) & 255, (y * (5 - seed) + x / 2) & 255,
                                  ((x ^ y) * (seed + 1)) & 255));
        ASSERT_TRUE(img.save(QString::fromStdString(m_dataDir + name), "JPG", 90));
    }
    std::string mapPath(const char* name) const { return m_dataDir + name; }
    TMapSourceId id(const char* name) const { return *IdentifyMapSource(mapPath(name)); }
    TMapLayerCache cache() const { return TMapLayerCache(m_cacheDir); }

    // One frame of a map loaded now, with the given cache (none: decoded).
    TBitmap32 draw(std::optional<TMapLayerCache> layerCache, bool singleFrame = false, int w = 160,
                   int h = 80) {
        TWorldMap map;
        if (layerCache)
            map.setLayerCache(*layerCache);
        map.setSingleFrame(singleFrame);
        map.loadMapImages(m_dataDir);
        TBitmap32 frame(w, h, 0xFF000000);
        map.drawWorldMap(frame, false, m_settings, m_utc, 96);
        return frame;
    }
    std::vector<fs::path> cacheFiles() const {
        std::vector<fs::path> files;
        std::error_code ec;
        for (fs::directory_iterator it(m_cacheDir, ec), end; !ec && it != end; it.increment(ec))
            files.push_back(it->path());
        std::sort(files.begin(), files.end());
        return files;
    }
    // A layer of one colour kept for a source, as if a run had made it.
    void plant(const char* name, int w, int h) const {
        ASSERT_TRUE(cache().store(id(name), TBitmap32(w, h, kPlanted)));
    }

    fs::path m_cacheDir;
    TSettings m_settings{false, TSettingsEnvironment{}};
    double m_utc = 46194.5; // 2026-06-21 12:00 UT: the day side in the middle
};

bool Same(const TBitmap32& a, const TBitmap32& b) {
    return a.width() == b.width() && a.height() == b.height() &&
           std::equal(a.pixels().begin(), a.pixels().end(), b.pixels().begin());
}

uint64_t Inode(const fs::path& file) {
    struct stat st {};
    return ::stat(file.c_str(), &st) == 0 ? uint64_t(st.st_ino) : 0;
}

TEST_F(MapLayerCacheTest, LayersAreMadeOnceAndGiveTheDecodedPicture) {
    const TBitmap32 decoded = draw(std::nullopt);
    for (const bool singleFrame : {false, true}) {
        SCOPED_TRACE(singleFrame ? "one frame, day map built in the frame" : "kept layers");
        fs::remove_all(m_cacheDir);
        EXPECT_TRUE(Same(draw(cache(), singleFrame), decoded)) << "the run that makes them";
        const std::vector<fs::path> made = cacheFiles();
        ASSERT_EQ(made.size(), 2u) << "one entry for the day map and one for the night map";
        const uint64_t dayInode = Inode(made[0]), nightInode = Inode(made[1]);
        EXPECT_TRUE(Same(draw(cache(), singleFrame), decoded)) << "the run that reads them";
        EXPECT_EQ(cacheFiles(), made);
        EXPECT_EQ(Inode(made[0]), dayInode) << "read, not written again";
        EXPECT_EQ(Inode(made[1]), nightInode);
    }
    // Each size has entries of its own; the pictures still match the decoded ones.
    EXPECT_TRUE(Same(draw(cache(), false, 90, 60), draw(std::nullopt, false, 90, 60)));
    EXPECT_EQ(cacheFiles().size(), 4u);
}

TEST_F(MapLayerCacheTest, TheNextRunDrawsWhatTheEntryHolds) {
    m_settings.FPaintShadow = false;
    m_settings.FPaintClouds = false;
    plant("EarthMapD.jpg", 160, 80);
    const TBitmap32 frame = draw(cache());
    EXPECT_TRUE(std::all_of(frame.pixels().begin(), frame.pixels().end(), [](TColor32 c) {
        return c == kPlanted;
    })) << "the entry is used instead of decoding the map";
}

TEST_F(MapLayerCacheTest, AChangedMapIsDecodedAgainAndItsEntryReplaced) {
    m_settings.FPaintShadow = false;
    m_settings.FPaintClouds = false;
    plant("EarthMapD.jpg", 160, 80);
    // The user puts a map of their own in place: another picture, size and time.
    writeJpeg("EarthMapD.jpg", 400, 200, 3);
    const TMapSourceId replaced = id("EarthMapD.jpg");
    const TBitmap32 decoded = draw(std::nullopt);
    EXPECT_TRUE(Same(draw(cache()), decoded));
    TBitmap32 entry(160, 80);
    EXPECT_TRUE(cache().load(replaced, entry)) << "the entry now belongs to the new map";
    EXPECT_EQ(entry.pixel(5, 5), decoded.pixel(5, 5));

    // Only the time changes (the same bytes copied back in place): decoded again as well.
    plant("EarthMapD.jpg", 160, 80);
    const TMapSourceId before = id("EarthMapD.jpg");
    fs::last_write_time(mapPath("EarthMapD.jpg"),
                        fs::last_write_time(mapPath("EarthMapD.jpg")) + std::chrono::seconds(5));
    EXPECT_TRUE(Same(draw(cache()), decoded));
    EXPECT_FALSE(cache().load(before, entry)) << "the planted entry was replaced";
}

TEST_F(MapLayerCacheTest, ABrokenOrForeignEntryIsIgnoredAndReplaced) {
    const TBitmap32 decoded = draw(std::nullopt);
    struct TDamage {
        const char* what;
        std::function<void(const fs::path&)> apply;
    };
    auto rewrite = [](const fs::path& file, const std::function<void(std::string&)>& change) {
        std::string bytes = test::readWholeFile(file);
        change(bytes);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    };
    const TDamage damages[] = {
        {"cut short",
         [&](const fs::path& f) {
             rewrite(f, [](std::string& b) { b.resize(100); });
         }},
        {"empty",
         [&](const fs::path& f) {
             rewrite(f, [](std::string& b) { b.clear(); });
         }},
        {"a pixel changed",
         [&](const fs::path& f) {
             rewrite(f, [](std::string& b) { b[b.size() - 7] ^= 0x20; });
         }},
        {"another program's file",
         [&](const fs::path& f) {
             rewrite(f, [](std::string& b) { std::fill(b.begin(), b.begin() + 8, 'x'); });
         }},
        {"made from another file of the same name",
         [&](const fs::path& f) {
             rewrite(f, [](std::string& b) { b[24] ^= 1; }); // the source size
         }},
        {"a longer file",
         [&](const fs::path& f) {
             rewrite(f, [](std::string& b) { b += "more"; });
         }},
    };
    for (const TDamage& d : damages) {
        SCOPED_TRACE(d.what);
        fs::remove_all(m_cacheDir);
        draw(cache());
        const fs::path day = cache().entryPath(id("EarthMapD.jpg"), 160, 80);
        ASSERT_TRUE(fs::exists(day));
        d.apply(day);
        EXPECT_TRUE(Same(draw(cache()), decoded));
        TBitmap32 entry(160, 80);
        EXPECT_TRUE(cache().load(id("EarthMapD.jpg"), entry)) << "made again";
    }
    // A folder where the entry belongs cannot be replaced: the map is decoded every time.
    fs::remove_all(m_cacheDir);
    fs::create_directories(cache().entryPath(id("EarthMapD.jpg"), 160, 80));
    EXPECT_TRUE(Same(draw(cache()), decoded));
    EXPECT_TRUE(Same(draw(cache()), decoded));
}

TEST_F(MapLayerCacheTest, EntriesAppearInOneStepAndOldOnesGo) {
    const TMapSourceId day = id("EarthMapD.jpg");
    ASSERT_TRUE(cache().store(day, TBitmap32(40, 20, 0xFF000000)));
    const fs::path entry = cache().entryPath(day, 40, 20);
    const uint64_t first = Inode(entry);
    // A writer that died long ago left its temp file.
    const fs::path stale = entry.string() + ".tmp.999999.0";
    std::ofstream(stale) << "half";
    fs::last_write_time(stale, fs::file_time_type::clock::now() - std::chrono::hours(1));
    ASSERT_TRUE(cache().store(day, TBitmap32(40, 20, 0xFFFFFFFF)));
    EXPECT_NE(Inode(entry), first) << "a new file renamed over the old one, never rewritten";
    EXPECT_EQ(cacheFiles(), std::vector<fs::path>{entry}) << "no temp file is left";
    TBitmap32 back(40, 20);
    ASSERT_TRUE(cache().load(day, back));
    EXPECT_EQ(back.pixel(3, 3), 0xFFFFFFFFu);

    // Many sizes: the most recently used entries stay.
    for (int w = 41; w < 41 + TMapLayerCache::kMaxEntries + 2; ++w) {
        ASSERT_TRUE(cache().store(day, TBitmap32(w, 20, 0xFF000000)));
        const auto time = fs::file_time_type::clock::now() - std::chrono::minutes(100 - w);
        fs::last_write_time(cache().entryPath(day, w, 20), time);
    }
    EXPECT_EQ(cacheFiles().size(), size_t(TMapLayerCache::kMaxEntries));
    EXPECT_TRUE(fs::exists(cache().entryPath(day, 41 + TMapLayerCache::kMaxEntries + 1, 20)));
    EXPECT_FALSE(fs::exists(cache().entryPath(day, 41, 20)));
}

TEST_F(MapLayerCacheTest, WithoutACacheFolderMapsAreDecodedAndNothingIsWritten) {
    writeJpeg("EarthMapD.jpg", 400, 200, 3); // the user's own map
    const TBitmap32 decoded = draw(std::nullopt);
    EXPECT_TRUE(Same(draw(TMapLayerCache()), decoded));
    EXPECT_FALSE(fs::exists(m_root / "cache"));
    // A cache folder that cannot be made (a file in its place) costs only the decoding.
    fs::create_directories(m_root / "cache");
    std::ofstream(m_cacheDir) << "a file";
    EXPECT_TRUE(Same(draw(cache()), decoded));
    EXPECT_TRUE(Same(draw(cache(), true), decoded));
}

// Metadata larger than the part read to check the header: the whole file decides.
TEST_F(MapLayerCacheTest, AMapWithLargeMetadataStillLoads) {
    std::string jpeg = test::readWholeFile(mapPath("EarthMapD.jpg"));
    std::string comments;
    for (int i = 0; i < 2; ++i) {
        const size_t length = 60000;
        comments += "\xFF\xFE";
        comments += char(length >> 8);
        comments += char(length & 0xFF);
        comments += std::string(length - 2, 'c');
    }
    jpeg.insert(2, comments); // after the start-of-image marker
    std::ofstream(mapPath("EarthMapD.jpg"), std::ios::binary | std::ios::trunc) << jpeg;
    const TBitmap32 decoded = draw(std::nullopt);
    EXPECT_TRUE(Same(draw(cache()), decoded));
    EXPECT_EQ(cacheFiles().size(), 2u);
}

TEST(MapLayerCacheFolder, FollowsTheCacheHomeThenTheHomeFolder) {
    struct TRow {
        std::optional<std::string> cacheHome, home;
        std::string expected;
    };
    const TRow rows[] = {
        {"/srv/cache", "/home/u", "/srv/cache/zonara"},
        {std::nullopt, "/home/u", "/home/u/.cache/zonara"},
        {"", "/home/u", "/home/u/.cache/zonara"},
        {"relative/cache", "/home/u", "/home/u/.cache/zonara"}, // not absolute: ignored
        {std::nullopt, std::nullopt, ""},
    };
    for (const TRow& row : rows) {
        test::ScopedEnv env;
        env.set("XDG_CACHE_HOME", row.cacheHome).set("HOME", row.home);
        EXPECT_EQ(TMapLayerCache::DefaultFolder().string(), row.expected);
    }
}

} // namespace
} // namespace zonara
