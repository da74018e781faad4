#pragma once
// The program's single running copy (the lock of platform/SingleInstance held for the life of
// the process). Acquired first thing at program start; the preview path gives it up early so
// that a real run can start while a preview copy is still ending.

namespace zonara {

// Tries to take the lock. False only when another copy holds it; a lock file that cannot be
// opened does not keep the program from running.
bool AcquireSingleInstance();
// Gives the lock up (nothing when it is not held).
void ReleaseSingleInstance();
// Whether this process holds the lock now.
bool HoldsSingleInstance();

} // namespace zonara
