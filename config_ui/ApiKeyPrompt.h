#pragma once
// The dialog's question when OpenWeatherMap or Tomorrow.io is chosen without a usable key.

#include "settings/ZRSettings.h"

namespace zonara {

// Asks whether to obtain an API key for Tomorrow.io or OpenWeatherMap and opens the sign-up
// page or guide; false for other providers or when the user declines.
bool ShowApiKeyPrompt(const TSettings& settings);

} // namespace zonara
