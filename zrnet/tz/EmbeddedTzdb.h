#pragma once
// The time-zone database built at compile time from the system's zoneinfo tree and linked
// into the library, so that zones answer with no file on disk.

#include <cstdint>
#include <span>

namespace zonara::net::tz {

// The bundle bytes (see TzdbBundle.h); static storage, never empty in a complete build.
std::span<const uint8_t> embeddedTzdbBytes();

} // namespace zonara::net::tz
