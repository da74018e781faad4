// Memory and message-box plumbing shared by every export; part of the core so that the
// core links and tests on its own.

#include "zrnet/NetMessages.h"

#include "zrnet/Utf16.h"
#include "zrnet/ZRNet.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
std::atomic<ZRNetMessageHandler> g_messageHandler{nullptr};
}

extern "C" {

ZRNET_API void* CoTaskMemAlloc(size_t size) {
    return std::malloc(size == 0 ? 1 : size);
}

ZRNET_API void CoTaskMemFree(void* block) {
    std::free(block);
}

ZRNET_API void ZRNetSetMessageHandler(ZRNetMessageHandler handler) {
    g_messageHandler.store(handler);
}

} // extern "C"

namespace zonara::net {

void showNetMessage(NetIcon icon, std::string_view caption, std::string_view text) noexcept {
    try {
        if (ZRNetMessageHandler handler = g_messageHandler.load()) {
            const std::u16string caption16 = toUtf16(caption);
            const std::u16string text16 = toUtf16(text);
            handler(static_cast<int32_t>(icon), caption16.c_str(), text16.c_str());
            return;
        }
        std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(caption.size()), caption.data(),
                     static_cast<int>(text.size()), text.data());
    } catch (...) {
        // A message that cannot be delivered must not turn into a failure of the export.
    }
}

} // namespace zonara::net
