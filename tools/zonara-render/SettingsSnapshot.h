#pragma once
// The user's settings for a one-off render, loaded without side effects.

#include "settings/ZRSettings.h"
#include "tools/zonara-render/RenderOptions.h"

#include <vector>

namespace zonara::cli {

// The saver's settings as it would load them on a machine with monitorCount monitors, read
// from a private copy of the user's registry hive: a user without settings gets the
// first-run defaults (default places, no IP lookup, nothing written), and the load-time
// migrations change nothing on disk. The overrides are written into the private copy, in
// order, and read as the saver reads them. Raises std::runtime_error when no private copy can
// be made or an override cannot be written.
TSettings LoadSettingsSnapshot(int monitorCount,
                               const std::vector<TSettingOverride>& overrides = {});

} // namespace zonara::cli
