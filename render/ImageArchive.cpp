#include "render/ImageArchive.h"

#include <memory>
#include <stdexcept>
#include <zip.h>

namespace zonara {

namespace {

constexpr zip_uint64_t kMaxEntryBytes = 64u << 20;

struct TZipCloser {
    void operator()(zip_t* z) const { zip_discard(z); }
};
struct TZipFileCloser {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};

} // namespace

std::vector<uint8_t> ExtractArchiveEntry(const std::string& archivePath,
                                         const std::string& entryName) {
    int error = 0;
    std::unique_ptr<zip_t, TZipCloser> archive(zip_open(archivePath.c_str(), ZIP_RDONLY, &error));
    if (!archive)
        throw std::runtime_error("cannot open image archive " + archivePath);
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat(archive.get(), entryName.c_str(), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
        throw std::runtime_error("no entry " + entryName + " in " + archivePath);
    if (st.size > kMaxEntryBytes)
        throw std::runtime_error("entry " + entryName + " too large in " + archivePath);
    std::unique_ptr<zip_file_t, TZipFileCloser> file(
        zip_fopen(archive.get(), entryName.c_str(), 0));
    if (!file)
        throw std::runtime_error("cannot read " + entryName + " in " + archivePath);
    std::vector<uint8_t> bytes(static_cast<size_t>(st.size));
    const zip_int64_t read = zip_fread(file.get(), bytes.data(), st.size);
    if (read < 0 || static_cast<zip_uint64_t>(read) != st.size)
        throw std::runtime_error("damaged entry " + entryName + " in " + archivePath);
    return bytes;
}

} // namespace zonara
