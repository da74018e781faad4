#pragma once
// Whether the Internet can be reached: one GET of a probe page chosen by the system's
// user-interface language. The probe URLs are library settings:
//   "Internet Probe URL fa"  for Persian      (default: a major Iranian web site)
//   "Internet Probe URL zh"  for Chinese      (default: a major Chinese search engine)
//   "Internet Probe URL"     for every other  (default: a connectivity check answering 204)

#include <chrono>
#include <string>
#include <string_view>

namespace zonara::net {

inline constexpr std::chrono::milliseconds kInternetProbeTimeout{1500};

// The user-interface language as POSIX names it: LC_ALL, else LC_MESSAGES, else LANG
// ("fa_IR.UTF-8"); "" when none is set.
std::string uiCultureName();

// The probe URL for a culture name: "fa..." and "zh..." have their own.
std::string internetProbeUrl(std::string_view uiCulture);

// True when a GET of the URL (redirects followed, no keep-alive) ends with a status below
// 400 within the time-out; false on a time-out, a resolution or connection failure or an
// error status.
bool probeUrl(const std::string& url, std::chrono::milliseconds timeout) noexcept;

// probeUrl(internetProbeUrl(uiCultureName()), kInternetProbeTimeout).
bool isInternetAvailable() noexcept;

} // namespace zonara::net
