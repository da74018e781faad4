#pragma once
// Helpers of the render tests: PNG bytes built in memory, temporary files, pinned fonts, golden
// images.

#include "render/Bitmap32.h"
#include "render/PanelText.h"
#include "support/PrivateFolders.h"

#include <QBuffer>
#include <QImage>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace zonara::test {

// The golden and measurement tests draw with this packaged family only.
inline TPanelFont PinnedFont(int sizePt = 12) {
    return {"Liberation Sans", sizePt, false, false};
}

inline std::vector<uint8_t> PngBytes(const QImage& image) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return {data.begin(), data.end()};
}

// A temporary file removed when the object goes away.
class TTempFile {
public:
    explicit TTempFile(const std::string& name, const std::string& bytes)
        : m_path(std::filesystem::temp_directory_path() /
                 ("zonara-render-" + std::to_string(::getpid()) + "-" + name)) {
        std::ofstream(m_path, std::ios::binary) << bytes;
    }
    ~TTempFile() { std::filesystem::remove(m_path); }
    TTempFile(const TTempFile&) = delete;
    TTempFile& operator=(const TTempFile&) = delete;
    std::string path() const { return m_path.string(); }

private:
    std::filesystem::path m_path;
};

// Settings tests with their own registry and data folders.
using TPrivateFoldersTest = PrivateFoldersTest;

// Map tests: private folders plus a maps folder with the shipped icon archives; each test
// writes the map images it needs.
class TMapFolderTest : public TPrivateFoldersTest {
protected:
    void SetUp() override {
        TPrivateFoldersTest::SetUp();
        m_dataDir = (m_root / "maps").string() + "/";
        std::filesystem::create_directories(m_dataDir);
        for (const char* archive : {"Images.Moon", "Images.Weather.Colour2"})
            std::filesystem::copy_file(std::string(ZONARA_SOURCE_DIR "/data/") + archive,
                                       m_dataDir + archive);
    }
    std::string m_dataDir;
};

// Compares a picture with the stored image golden; ZONARA_UPDATE_GOLDENS=1 stores it instead.
// Text edges may move by a shade between FreeType builds, so a few pixels in a thousand may
// differ by more than 4 per channel. On failure the picture and a map of the differing pixels
// (red over a dimmed copy of the stored image) go to <build>/golden-failures/<name>.*.png.
inline void ExpectMatchesGolden(const QImage& picture, const std::filesystem::path& golden,
                                const std::string& name) {
    namespace fs = std::filesystem;
    constexpr int kChannelTolerance = 4;
    constexpr double kMaxDifferingShare = 0.003;
    const QImage actual = picture.convertToFormat(QImage::Format_RGB32);
    if (const char* update = std::getenv("ZONARA_UPDATE_GOLDENS"); update && *update == '1') {
        fs::create_directories(golden.parent_path());
        ASSERT_TRUE(actual.save(QString::fromStdString(golden.string()), "PNG", 0));
        GTEST_SKIP() << "wrote " << golden;
    }
    const QImage expected =
        QImage(QString::fromStdString(golden.string())).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(expected.isNull()) << golden << " is missing; see the top of the test's file";
    ASSERT_EQ(actual.size(), expected.size());

    int differing = 0, worst = 0;
    QImage diff(actual.size(), QImage::Format_RGB32);
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x) {
            const QRgb a = actual.pixel(x, y), e = expected.pixel(x, y);
            const int d = std::max({std::abs(qRed(a) - qRed(e)), std::abs(qGreen(a) - qGreen(e)),
                                    std::abs(qBlue(a) - qBlue(e))});
            worst = std::max(worst, d);
            differing += d > kChannelTolerance;
            const int grey = qGray(e) / 3;
            diff.setPixel(x, y, d > kChannelTolerance ? qRgb(255, 0, 0) : qRgb(grey, grey, grey));
        }
    const int allowed = static_cast<int>(kMaxDifferingShare * actual.width() * actual.height());
    if (differing > allowed) {
        const fs::path out = fs::path(ZONARA_BINARY_DIR) / "golden-failures";
        fs::create_directories(out);
        const fs::path actualFile = out / (name + ".actual.png");
        const fs::path diffFile = out / (name + ".diff.png");
        actual.save(QString::fromStdString(actualFile.string()));
        diff.save(QString::fromStdString(diffFile.string()));
        ADD_FAILURE() << differing << " pixels differ by more than " << kChannelTolerance
                      << " (allowed " << allowed << ", worst " << worst << ")\n  expected "
                      << golden << "\n  actual   " << actualFile << "\n  diff     " << diffFile;
    }
}

} // namespace zonara::test
