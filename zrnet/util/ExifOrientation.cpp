/*
 * Reads the orientation tag with libexif. loadExif extracts the EXIF block from the file and
 * parses it, orientationValue decodes one entry in the block's byte order, and exifOrientation
 * searches IFD 0 and then the EXIF IFD, returning 1 on every failure.
 */
#include "zrnet/util/ExifOrientation.h"

#include <libexif/exif-data.h>
#include <libexif/exif-loader.h>
#include <memory>

namespace zonara::net {
namespace {

constexpr int kDefaultOrientation = 1;
constexpr int kMaxOrientation = 8;

struct LoaderDeleter {
    void operator()(ExifLoader* loader) const { exif_loader_unref(loader); }
};
struct DataDeleter {
    void operator()(ExifData* data) const { exif_data_unref(data); }
};

// The raw EXIF block of the file; libexif's loader reads only as far as the block.
std::unique_ptr<ExifData, DataDeleter> loadExif(const std::filesystem::path& file) {
    std::unique_ptr<ExifLoader, LoaderDeleter> loader(exif_loader_new());
    if (!loader)
        return nullptr;
    exif_loader_write_file(loader.get(), file.c_str());
    const unsigned char* block = nullptr;
    unsigned int size = 0;
    // block points into the loader's buffer, so it is parsed below while the loader is still
    // alive.
    exif_loader_get_buf(loader.get(), &block, &size);
    if (!block || size == 0)
        return nullptr;
    std::unique_ptr<ExifData, DataDeleter> data(exif_data_new());
    if (!data)
        return nullptr;
    // libexif's fix-up option would add a default orientation tag where none is stored.
    exif_data_unset_option(data.get(), EXIF_DATA_OPTION_FOLLOW_SPECIFICATION);
    exif_data_load_data(data.get(), block, size);
    return data;
}

int orientationValue(const ExifEntry& entry, ExifByteOrder order) {
    const size_t unit = exif_format_get_size(entry.format);
    // At least one whole element is required, so reading data[0] or a SHORT or LONG stays inside
    // the entry.
    if (!entry.data || unit == 0 || entry.size < unit)
        return kDefaultOrientation;
    switch (entry.format) {
    case EXIF_FORMAT_SHORT:
        return exif_get_short(entry.data, order);
    case EXIF_FORMAT_LONG:
        // Only the low 16 bits count: 0x00010006 gives 6.
        return static_cast<int>(exif_get_long(entry.data, order) & 0xFFFF);
    case EXIF_FORMAT_BYTE:
        return entry.data[0];
    default:
        return kDefaultOrientation;
    }
}

} // namespace

int exifOrientation(const std::filesystem::path& imageFile) noexcept {
    try {
        std::error_code error;
        if (!std::filesystem::is_regular_file(imageFile, error))
            return kDefaultOrientation;
        const auto data = loadExif(imageFile);
        if (!data)
            return kDefaultOrientation;
        // The main image's tag; IFD 1 describes the thumbnail.
        for (ExifIfd ifd : {EXIF_IFD_0, EXIF_IFD_EXIF}) {
            const ExifEntry* entry = exif_content_get_entry(data->ifd[ifd], EXIF_TAG_ORIENTATION);
            if (!entry)
                continue;
            const int value = orientationValue(*entry, exif_data_get_byte_order(data.get()));
            // The first IFD holding the tag decides; an out-of-range value there gives 1 without
            // checking the EXIF IFD.
            return value >= 1 && value <= kMaxOrientation ? value : kDefaultOrientation;
        }
        return kDefaultOrientation;
    } catch (...) {
        return kDefaultOrientation;
    }
}

} // namespace zonara::net
