/*
 * Walks the shipped data folder once and puts a symbolic link into the data folder for each
 * regular file, but only where the name is free or held by a dangling link. Every filesystem call
 * takes an error_code, so a failure never throws; it only skips that entry or ends the walk.
 */
#include "services/ShippedData.h"

#include <system_error>

namespace zonara {

namespace fs = std::filesystem;

namespace {

bool isDanglingLink(const fs::path& entry) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(entry, error)))
        return false;
    return fs::status(entry, error).type() == fs::file_type::not_found;
}

void linkOne(const fs::path& shippedFile, const fs::path& link) {
    std::error_code error;
    const fs::file_status present = fs::symlink_status(link, error);
    // A missing entry reports no_such_file_or_directory, the normal case for a new link; any other
    // error leaves the name alone.
    if (error && error != std::errc::no_such_file_or_directory)
        return;
    if (fs::exists(present)) {
        if (!isDanglingLink(link))
            return;
        if (!fs::remove(link, error))
            return;
    }
    fs::create_symlink(shippedFile, link, error);
}

} // namespace

void linkShippedData(const fs::path& shippedDir, const fs::path& dataDir) {
    std::error_code error;
    // The canonical source is absolute, so every link's target is absolute and does not depend on
    // where dataDir is.
    const fs::path source = fs::weakly_canonical(shippedDir, error);
    if (error)
        return;
    for (fs::directory_iterator it(source, error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file(error))
            linkOne(it->path(), dataDir / it->path().filename());
    }
}

} // namespace zonara
