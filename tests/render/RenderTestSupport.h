#pragma once
// Helpers of the render tests: PNG bytes built in memory, temporary files, pinned fonts.

#include "render/Bitmap32.h"
#include "render/PanelText.h"
#include "support/PrivateFolders.h"

#include <QBuffer>
#include <QImage>
#include <cstdint>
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

} // namespace zonara::test
