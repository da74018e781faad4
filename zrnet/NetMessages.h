#pragma once
// The library's message boxes, delivered to the host's handler (ZRNetSetMessageHandler) or,
// without one, printed to stderr as "caption: text".

#include <string_view>

namespace zonara::net {

enum class NetIcon { Error = 0, Warning = 1, Information = 2 };

void showNetMessage(NetIcon icon, std::string_view caption, std::string_view text) noexcept;

} // namespace zonara::net
