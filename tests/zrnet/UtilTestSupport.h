#pragma once
// Helpers of the utility tests: export results as UTF-8, on top of the shared scratch
// folders, environment, private registry, message recorder and loopback HTTP server.

#include "support/HttpTestServer.h"
#include "support/LibraryMessages.h"
#include "support/PrivateFolders.h"
#include "support/ScopedEnv.h"
#include "zrnet/Utf16.h"
#include "zrnet/ZRNet.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace zonara::net::utiltest {

namespace fs = std::filesystem;
using test::HttpTestReply;
using test::HttpTestRequest;
using test::HttpTestServer;
using test::readWholeFile;
using test::ScopedEnv;
using test::ScratchDir;
using test::setNetSetting;
using test::writeWholeFile;

inline std::u16string u16(std::string_view utf8) {
    return toUtf16(utf8);
}

// Takes ownership of an export's text result.
inline std::string takeText(char16_t* text) {
    EXPECT_NE(text, nullptr);
    if (!text)
        return {};
    std::string utf8 = fromUtf16(text);
    CoTaskMemFree(text);
    return utf8;
}

} // namespace zonara::net::utiltest
