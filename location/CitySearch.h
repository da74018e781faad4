#pragma once
// The city search of the weather place: the search service that belongs to the weather
// provider, its matches as the names shown to the user and, line for line, the location
// lines "code|latitude|longitude|time zone" behind them.
//
// A request is prepared on the user-interface thread (settings, hosts and keys are copied
// into it) and run on any thread. Failures of the service (no reply, an error status, a
// reply that cannot be read, one that is too large) give no matches; a provider without its
// host, key or account throws TServiceNotConfigured when the request is prepared.

#include "location/LocationServices.h"
#include "services/HttpClient.h"
#include "settings/ZRSettings.h"

#include <atomic>
#include <string>
#include <vector>

namespace zonara {

inline constexpr const char* kCitySearchUserAgent =
    "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
    "Chrome/86.0.4240.111 Safari/537.36";
inline constexpr long kCitySearchTimeoutMs = 5000;

struct TCitySearchResult {
    std::vector<std::string> names; // the visible list
    std::vector<std::string> codes; // the hidden list, item for item
    void add(std::string name, std::string code) {
        names.push_back(std::move(name));
        codes.push_back(std::move(code));
    }
};

// Parses one service's reply; throws std::runtime_error when the reply cannot be read.
using TCitySearchParser = TCitySearchResult (*)(std::string_view reply);

struct TCitySearchRequest {
    std::string url; // empty: the provider has no city search
    HttpOptions options;
    TCitySearchParser parser = nullptr;
};

// The request of the settings' provider for the city text (UTF-8, percent-encoded with
// spaces as "+").
TCitySearchRequest PrepareCitySearch(const TSettings& settings, const std::string& city);

// Runs the request; no matches on any failure of the service. cancel (may be null): stops
// the request, which then throws std::runtime_error.
TCitySearchResult RunCitySearch(const TCitySearchRequest& request,
                                const std::atomic<bool>* cancel = nullptr);

// Joins the texts that are not empty with ", ".
std::string JoinNonEmpty(std::initializer_list<std::string> parts);

} // namespace zonara
