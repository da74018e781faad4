/*
 * Reads one entry of a ZIP archive into memory with libzip. Each failure becomes a
 * std::runtime_error whose text names the archive and, once it is open, the entry. The archive is
 * opened read-only and discarded rather than closed, so it is never written. Both handles are
 * released by unique_ptr deleters on every path, including the throws.
 */
#include "render/ImageArchive.h"

#include "platform/FileRead.h"

#include <memory>
#include <stdexcept>
#include <zip.h>

namespace zonara {

namespace {

// 64u << 20 is 64 MiB. The declared size is checked against it before the buffer is allocated, so
// a damaged entry cannot ask for more.
constexpr zip_uint64_t kMaxEntryBytes = 64u << 20;

struct TZipCloser {
    void operator()(zip_t* z) const { zip_discard(z); }
};
struct TZipFileCloser {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};

std::string ZipErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // The text belongs to the error object, so it is copied into a std::string before
    // zip_error_fini releases it.
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

[[noreturn]] void FailArchive(const std::string& archivePath, const std::string& problem) {
    throw std::runtime_error("The image archive " + archivePath + " cannot be used: " + problem +
                             ".");
}

[[noreturn]] void FailEntry(const std::string& archivePath, const std::string& entryName,
                            const std::string& problem) {
    throw std::runtime_error(DescribeArchiveEntry(archivePath, entryName) +
                             " cannot be used: " + problem + ".");
}

} // namespace

std::string DescribeArchiveEntry(const std::string& archivePath, const std::string& entryName) {
    return "The entry " + entryName + " of the image archive " + archivePath;
}

std::vector<uint8_t> ExtractArchiveEntry(const std::string& archivePath,
                                         const std::string& entryName) {
    // libzip's own words for a folder or an unreadable file are vague; say what it is.
    if (const std::string problem = platform::FileOpenProblem(archivePath); !problem.empty())
        FailArchive(archivePath, problem);
    int error = 0;
    std::unique_ptr<zip_t, TZipCloser> archive(zip_open(archivePath.c_str(), ZIP_RDONLY, &error));
    if (!archive)
        FailArchive(archivePath,
                    "it is not a ZIP archive, or it is damaged (" + ZipErrorText(error) + ")");
    zip_stat_t st;
    zip_stat_init(&st);
    // The size must be valid as well as the lookup successful, because the buffer below is sized
    // from it.
    if (zip_stat(archive.get(), entryName.c_str(), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
        throw std::runtime_error("The image archive " + archivePath + " has no entry " + entryName +
                                 ".");
    if (st.size > kMaxEntryBytes)
        FailEntry(archivePath, entryName,
                  "it declares " + platform::DescribeByteCount(st.size) + ", more than the " +
                      platform::DescribeByteCount(kMaxEntryBytes) + " an image may have");
    std::unique_ptr<zip_file_t, TZipFileCloser> file(
        zip_fopen(archive.get(), entryName.c_str(), 0));
    if (!file)
        FailEntry(archivePath, entryName,
                  "it cannot be unpacked (" + std::string(zip_strerror(archive.get())) + ")");
    std::vector<uint8_t> bytes(static_cast<size_t>(st.size));
    const zip_int64_t read = zip_fread(file.get(), bytes.data(), st.size);
    // A short read counts as damage just as a negative one does, so the returned vector always
    // holds exactly the declared number of bytes.
    if (read < 0 || static_cast<zip_uint64_t>(read) != st.size)
        FailEntry(archivePath, entryName,
                  "its data is damaged (" + std::string(zip_file_strerror(file.get())) + ")");
    return bytes;
}

} // namespace zonara
