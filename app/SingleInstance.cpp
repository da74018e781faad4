/*
 * Keeps the platform lock in a function-local optional, so that it lives until
 * ReleaseSingleInstance destroys it or the process ends. A repeated acquire reuses a lock that is
 * already held.
 */
#include "app/SingleInstance.h"

#include "platform/SingleInstance.h"

#include <optional>

namespace zonara {

namespace {

std::optional<platform::SingleInstance>& instanceLock() {
    static std::optional<platform::SingleInstance> lock;
    return lock;
}

} // namespace

bool AcquireSingleInstance() {
    auto& lock = instanceLock();
    if (lock && lock->acquired())
        return true;
    lock = platform::SingleInstance::tryAcquire();
    return !lock->anotherCopyHoldsIt();
}

void ReleaseSingleInstance() {
    instanceLock().reset();
}

bool HoldsSingleInstance() {
    const auto& lock = instanceLock();
    return lock && lock->acquired();
}

} // namespace zonara
