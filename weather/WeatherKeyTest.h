#pragma once
// The test of a newly typed weather API key: one request to the provider with the key. For
// OpenWeatherMap the current weather of a fixed city (the key works when the reply mentions
// "coord"); for every other provider a Tomorrow.io timeline (works when the reply mentions
// "timelines"). Prepared on the user-interface thread, run on any thread.

#include "services/HttpClient.h"
#include "settings/ZRSettings.h"

#include <atomic>
#include <string>

namespace zonara {

struct TWeatherKeyTest {
    bool openWeatherMap = false;
    std::string url;
    HttpOptions options;
};

// Throws TServiceNotConfigured when the provider's host is empty.
TWeatherKeyTest PrepareWeatherKeyTest(const TSettings& settings, const std::string& key);

// True when the key works. Throws std::runtime_error when no reply arrived, it was too large
// or the request was cancelled.
bool RunWeatherKeyTest(const TWeatherKeyTest& test, const std::atomic<bool>* cancel = nullptr);

// Whether a reply shows a working key.
bool WeatherKeyReplyWorks(bool openWeatherMap, std::string_view reply);

} // namespace zonara
