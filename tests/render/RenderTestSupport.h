#pragma once
// Helpers of the render tests: PNG bytes built in memory, temporary files, pinned fonts.

#include "render/Bitmap32.h"
#include "render/PanelText.h"

#include <QBuffer>
#include <QImage>
#include <cstdint>
#include <filesystem>
#include <fstream>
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

} // namespace zonara::test
