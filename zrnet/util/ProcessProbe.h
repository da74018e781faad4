#pragma once
// Whether another process with a given name runs, from the /proc file system.
//
// A process's names are its command name (/proc/<pid>/comm, at most 15 characters), the
// base name of its executable (/proc/<pid>/exe, readable for one's own processes) and the
// base name of its argv[0]; the process matches when any of them does.

#include <filesystem>
#include <string_view>
#include <sys/types.h>

namespace zonara::net {

// exactMatch: a name equals `processName`, letter case included; otherwise a name begins
// with `processName`, letter case ignored. The process `ownPid` never counts. False when no
// other process matches or the process list cannot be read.
bool isProcessRunning(std::string_view processName, bool exactMatch,
                      const std::filesystem::path& procRoot, pid_t ownPid) noexcept;

// The same for the live system, excluding the calling process.
bool isProcessRunning(std::string_view processName, bool exactMatch) noexcept;

} // namespace zonara::net
