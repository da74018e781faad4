/*
 * Keeps stretched map layers as files so a later run can skip the decode. entryPath names one file
 * per source path and layer size. store writes a 48-byte header, the source path and the raw
 * pixels through an atomic writer. load reads an entry back only when every header field, the
 * path, the exact file size and a checksum over the pixels agree with the request. The source's
 * size and nanosecond mtime from IdentifyMapSource sit in the header, so a changed map no longer
 * matches, and prune, run after each successful store, keeps the kMaxEntries entries most recently
 * written or loaded.
 */
#include "render/MapLayerCache.h"

#include "platform/AtomicFile.h"
#include "platform/FileDescriptor.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace zonara {

namespace {

namespace fs = std::filesystem;
using platform::TFd;

// The header's first field; load rejects any file that does not start with these eight bytes.
constexpr std::array<char, 8> kMagic = {'Z', 'R', 'M', 'A', 'P', 'L', 'Y', 'R'};
// A header with any other format number makes load reject the entry, which is then written again.
constexpr uint32_t kFormat = 1;
constexpr const char* kExtension = ".layer";
// A temp file this old belongs to a writer that died; it is cleared away.
constexpr auto kStaleTemp = std::chrono::minutes(10);

// Written and read as raw bytes in native layout, so the field order fixes the on-disk format;
// pathLength bytes of path and then the pixels follow it.
struct THeader {
    std::array<char, 8> magic = kMagic;
    uint32_t format = kFormat;
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t pathLength = 0;
    uint64_t sourceSize = 0;
    int64_t sourceMtimeNs = 0;
    uint64_t checksum = 0;
};
// Eight magic bytes, four 4-byte fields and three 8-byte fields with no padding: 8 + 4*4 + 3*8 =
// 48.
static_assert(sizeof(THeader) == 48);

// A descriptor closed however the function ends.
uint64_t Fnv1a(std::string_view text) {
    // 64-bit FNV-1a over the path's bytes, used only to tell paths apart in entry names.
    uint64_t h = 0xCBF29CE484222325ull;
    for (const char c : text) {
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001B3ull;
    }
    return h;
}

// Catches a damaged entry: four independent lanes keep it at memory speed.
uint64_t Checksum(const uint8_t* data, size_t n) {
    constexpr uint64_t kOdd = 0x9E3779B97F4A7C15ull;
    // Each lane takes every fourth 8-byte word of a 32-byte block. The n % 32 tail bytes go one by
    // one into h, which is seeded with the length, and the lanes are folded in last. Example: n =
    // 70 gives two blocks (64 bytes) and six tail bytes.
    uint64_t lanes[4] = {1, 2, 3, 4};
    size_t i = 0;
    for (; i + 32 <= n; i += 32)
        for (int k = 0; k < 4; ++k) {
            uint64_t w;
            std::memcpy(&w, data + i + 8 * k, 8);
            lanes[k] = (lanes[k] ^ w) * kOdd;
        }
    uint64_t h = n;
    for (; i < n; ++i)
        h = (h ^ data[i]) * kOdd;
    for (const uint64_t lane : lanes)
        h = (h ^ lane ^ (h >> 29)) * kOdd;
    return h;
}

// Reads exactly n bytes at offset, retrying after EINTR and continuing after short reads; end of
// file (0) or any other error gives false.
bool ReadAll(int fd, void* buffer, size_t n, off_t offset) {
    auto* p = static_cast<uint8_t*>(buffer);
    while (n > 0) {
        const ssize_t got = ::pread(fd, p, n, offset);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        p += got;
        n -= static_cast<size_t>(got);
        offset += got;
    }
    return true;
}

size_t PixelBytes(const TBitmap32& layer) {
    return layer.pixels().size() * sizeof(TColor32);
}

} // namespace

// mtime is taken in nanoseconds (tv_sec 2, tv_nsec 5 give 2000000005). A failed stat or anything
// but a regular file gives nullopt.
std::optional<TMapSourceId> IdentifyMapSource(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return TMapSourceId{path, static_cast<uint64_t>(st.st_size),
                        int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

fs::path TMapLayerCache::DefaultFolder() {
    // XDG_CACHE_HOME counts only when it is an absolute path, and HOME only when it is non-empty;
    // otherwise the empty path disables the cache.
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache == '/')
        return fs::path(cache) / "zonara";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".cache" / "zonara";
    return {};
}

fs::path TMapLayerCache::entryPath(const TMapSourceId& source, int width, int height) const {
    // One name per source file and size: maps of two data folders never share an entry.
    char key[80];
    // Example: "/maps/earth.jpg" at 1920 x 1080 becomes earth-<16 hex digits of the path
    // hash>-1920x1080.layer, so two earth.jpg files in different folders get different entries.
    std::snprintf(key, sizeof key, "-%016llx-%dx%d",
                  static_cast<unsigned long long>(Fnv1a(source.path)), width, height);
    return m_folder / (fs::path(source.path).stem().string() + key + kExtension);
}

bool TMapLayerCache::load(const TMapSourceId& source, TBitmap32& layer) const {
    if (!enabled() || layer.empty())
        return false;
    const fs::path file = entryPath(source, layer.width(), layer.height());
    // O_NOFOLLOW refuses a symlink at the entry's name, and the fstat test below refuses anything
    // but a regular file.
    const TFd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    struct stat st {};
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    THeader h;
    const size_t pixelBytes = PixelBytes(layer);
    // The file must be exactly header, path and pixels long, so a cut-short or padded file fails
    // before anything is read. Example: a 10-character path with 1000 pixel bytes needs 48 + 10 +
    // 1000 = 1058 bytes.
    const uint64_t expected = sizeof h + source.path.size() + pixelBytes;
    if (static_cast<uint64_t>(st.st_size) != expected || !ReadAll(fd.get(), &h, sizeof h, 0))
        return false;
    // A different size or mtime means the source changed after the entry was written.
    if (h.magic != kMagic || h.format != kFormat || h.width != uint32_t(layer.width()) ||
        h.height != uint32_t(layer.height()) || h.pathLength != source.path.size() ||
        h.sourceSize != source.size || h.sourceMtimeNs != source.mtimeNs)
        return false;
    std::string path(h.pathLength, '\0');
    // The full path is compared as well, since different paths can share a stem and a hash.
    if (!ReadAll(fd.get(), path.data(), path.size(), sizeof h) || path != source.path)
        return false;
    auto* pixels = reinterpret_cast<uint8_t*>(layer.pixels().data());
    // Pixels are read straight into layer, so after a checksum mismatch layer already holds the
    // damaged bytes.
    if (!ReadAll(fd.get(), pixels, pixelBytes, off_t(sizeof h + path.size())) ||
        Checksum(pixels, pixelBytes) != h.checksum)
        return false;
    // Recently used: pruning takes the oldest entries first.
    ::futimens(fd.get(), nullptr);
    return true;
}

bool TMapLayerCache::store(const TMapSourceId& source, const TBitmap32& layer) const {
    if (!enabled() || layer.empty())
        return false;
    std::error_code ec;
    // Errors here are ignored; the write below decides store's result.
    fs::create_directories(m_folder, ec);
    const fs::path file = entryPath(source, layer.width(), layer.height());
    THeader h;
    h.width = static_cast<uint32_t>(layer.width());
    h.height = static_cast<uint32_t>(layer.height());
    h.pathLength = static_cast<uint32_t>(source.path.size());
    h.sourceSize = source.size;
    h.sourceMtimeNs = source.mtimeNs;
    const auto* pixels = reinterpret_cast<const char*>(layer.pixels().data());
    // The checksum covers only the pixels; load checks the header and path field by field.
    h.checksum = Checksum(reinterpret_cast<const uint8_t*>(pixels), PixelBytes(layer));
    // Complete on disk before it takes the entry's name: a crash leaves the old entry or none.
    try {
        platform::AtomicFileWriter writer(file,
                                          platform::AtomicFileOptions().withNewFileMode(0600));
        // The write order must match load's offsets: the header at 0, the path right after it,
        // then the pixels.
        writer.write(std::string_view(reinterpret_cast<const char*>(&h), sizeof h));
        writer.write(source.path);
        writer.write(std::string_view(pixels, PixelBytes(layer)));
        // Any exception, from opening the writer to committing, makes store return false.
        writer.commit();
    } catch (const std::exception&) {
        return false;
    }
    prune();
    return true;
}

void TMapLayerCache::prune() const {
    struct TEntry {
        fs::path path;
        fs::file_time_type time;
    };
    std::vector<TEntry> entries;
    std::error_code ec;
    const auto now = fs::file_time_type::clock::now();
    for (fs::directory_iterator it(m_folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        // An entry whose time cannot be read is neither counted nor removed.
        const auto time = it->last_write_time(ec);
        if (ec)
            continue;
        // Only names ending in the entry extension count toward the limit. Names containing
        // ".layer.tmp." are removed once older than kStaleTemp, and younger ones are left alone.
        if (p.extension() == kExtension)
            entries.push_back({p, time});
        else if (p.string().find(std::string(kExtension) + ".tmp.") != std::string::npos &&
                 now - time > kStaleTemp)
            fs::remove(p, ec);
    }
    if (entries.size() <= size_t(kMaxEntries))
        return;
    // Sorted newest first by modification time, which load refreshes, so entries from index
    // kMaxEntries on are the least recently used. Example: with 11 entries the 3 oldest are
    // removed.
    std::sort(entries.begin(), entries.end(),
              [](const TEntry& a, const TEntry& b) { return a.time > b.time; });
    for (size_t i = kMaxEntries; i < entries.size(); ++i)
        fs::remove(entries[i].path, ec);
}

} // namespace zonara
