#pragma once
// GNOME's idle time: org.gnome.Mutter.IdleMonitor on the session bus, with GNOME's session
// manager asked whether an application holds idle back (IsInhibited, the "idle" flag).

#include "app/IdleSource.h"

#include <optional>

namespace zonara {

// A sampler when the session bus has GNOME's idle monitor; nullopt otherwise.
std::optional<TIdleSampler> MutterIdleSampler();

} // namespace zonara
