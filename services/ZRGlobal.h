#pragma once
// Data folders of the program. Paths end with "/" so callers append a file name.

#include <string>

namespace zonara {

// The shell folder of a CSIDL id (platform/SpecialFolders.h) with a trailing "/", or ""
// when there is none.
std::string GetSpecialFolderPath(int csidl);

// The per-user data folder ".../Zonara/", created when missing. When it cannot be created
// the user is told "Could not create user data path." and the fallback "<exe dir>/Data/"
// is returned. Never cached: every call looks the folder up again.
std::string GetUserDataPath();

// The same for the all-users data folder ("Could not create common data path."); shipped
// files missing there are linked from the program's shared data folder.
std::string GetCommonDataPath();

} // namespace zonara
