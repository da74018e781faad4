#pragma once
// Percent-encoding of user text put into a request, so that no character of it can end the
// value, add a parameter or change the path.

#include <string>
#include <string_view>

namespace zonara {

// Every byte except the unreserved characters (letters, digits, "-", ".", "_", "~") as %XX;
// UTF-8 text stays UTF-8 underneath.
std::string PercentEncode(std::string_view text);

// PercentEncode, but a space becomes "+" (query values).
std::string QueryEncode(std::string_view text);

} // namespace zonara
