#pragma once
// Earth maps already stretched to a map size, kept in the user's cache folder
// ($XDG_CACHE_HOME/zonara, else ~/.cache/zonara) so that a later run at the same size reads
// the layer instead of decoding an 8192-pixel JPEG again. The layer is the very picture the
// decode gives (no second resampling), so frames stay the same pixel for pixel.
//
// An entry is keyed by its source file's size and modification time (and path): a changed or
// replaced map is decoded again and its entry rewritten. Entries are written atomically (temp
// file, fsync, rename); a damaged, cut-short or foreign file is ignored and replaced. Only
// the most recently used entries are kept. Every failure of the cache only costs a decode.

#include "render/Bitmap32.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace zonara {

// The identity of a map file: its path as given, its size and modification time.
struct TMapSourceId {
    std::string path;
    uint64_t size = 0;
    int64_t mtimeNs = 0;
    bool operator==(const TMapSourceId&) const = default;
};

// nullopt when the file cannot be looked at.
std::optional<TMapSourceId> IdentifyMapSource(const std::string& path);

class TMapLayerCache {
public:
    // Entries (two per size: day and night map) kept at most.
    static constexpr int kMaxEntries = 8;

    // No folder: a cache that keeps nothing.
    TMapLayerCache() = default;
    explicit TMapLayerCache(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    // $XDG_CACHE_HOME/zonara, else $HOME/.cache/zonara; empty when neither is set.
    static std::filesystem::path DefaultFolder();

    bool enabled() const { return !m_folder.empty(); }
    const std::filesystem::path& folder() const { return m_folder; }
    // The entry's file for a source and a layer size.
    std::filesystem::path entryPath(const TMapSourceId& source, int width, int height) const;

    // Fills layer (already width x height) from the entry made from this very source at this
    // size; false (layer untouched or partly written) when there is none or it cannot be used.
    bool load(const TMapSourceId& source, TBitmap32& layer) const;
    // Keeps the layer for the source; false when it could not be written (nothing changes).
    bool store(const TMapSourceId& source, const TBitmap32& layer) const;

private:
    void prune() const;

    std::filesystem::path m_folder;
};

} // namespace zonara
