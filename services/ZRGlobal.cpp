/*
 * Finds the program's per-user and all-users data folders and makes a "Zonara/" subfolder under
 * the shell folder on every call. It falls back to a "Data" folder beside the executable when the
 * shell folder is missing or the subfolder cannot be made. Only a common folder that was really
 * found or created gets links to the shipped data. Links are never made into the fallback.
 */
#include "services/ZRGlobal.h"

#include "platform/Dialogs.h"
#include "platform/SpecialFolders.h"
#include "platform/Translations.h"
#include "services/ShippedData.h"

#include <filesystem>
#include <string_view>
#include <system_error>

namespace zonara {

namespace fs = std::filesystem;

namespace {

std::string fallbackDataPath() {
    return (platform::executableDir() / "Data").string() + "/";
}

bool ensureDirectory(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    // create_directories returns false for a folder that already exists, so success is judged by
    // whether a directory is there afterwards.
    return fs::is_directory(path, error);
}

struct DataFolder {
    std::string path;
    bool isFallback = true;
};

// The folder, or the fallback (after telling the user when creating the folder failed).
DataFolder dataFolder(int csidl, std::string_view failureMessage) {
    const std::string base = GetSpecialFolderPath(csidl);
    // Without a shell folder the fallback is returned silently and is not created here.
    if (base.empty())
        return {fallbackDataPath()};

    std::string path = base + "Zonara/";
    if (ensureDirectory(path))
        return {path, false};
    platform::showMessage(platform::MessageKind::Error, failureMessage);
    // The fallback keeps isFallback true, which stops GetCommonDataPath from linking shipped files
    // into the executable's own folder.
    DataFolder fallback{fallbackDataPath()};
    ensureDirectory(fallback.path);
    return fallback;
}

} // namespace

std::string GetSpecialFolderPath(int csidl) {
    std::string folder = platform::specialFolder(csidl);
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

std::string GetUserDataPath() {
    return dataFolder(platform::CSIDL_APPDATA,
                      platform::TranslateText("ZRGlobal", "Could not create user data path."))
        .path;
}

std::string GetCommonDataPath() {
    DataFolder folder =
        dataFolder(platform::CSIDL_COMMON_APPDATA,
                   platform::TranslateText("ZRGlobal", "Could not create common data path."));
    if (!folder.isFallback)
        linkShippedData(platform::shippedDataDir(), folder.path);
    return std::move(folder.path);
}

} // namespace zonara
