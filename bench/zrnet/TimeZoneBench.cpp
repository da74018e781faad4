// Costs of the time-zone exports the saver calls for every place at every database load and
// minute: a cached zone through the C interface (UTF-16 conversion included), and building
// a database's worth of zones from cold.

#include "zrnet/ZRNet.h"
#include "zrnet/tz/EmbeddedTzdb.h"
#include "zrnet/tz/TimeZone.h"
#include "zrnet/tz/TzdbBundle.h"
#include "zrnet/tz/ZoneProvider.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace zonara::net::tz;

constexpr const char16_t* kZone = u"America/New_York";

void checkOnce() {
    static const bool checked = [] {
        if (GetTimeZoneOffsetFromUTC(u"Asia/Kathmandu") != 5.75)
            std::abort();
        return true;
    }();
    (void)checked;
}

void BM_GetTimeZoneLocalTime(benchmark::State& state) {
    checkOnce();
    for (auto _ : state)
        benchmark::DoNotOptimize(GetTimeZoneLocalTime(kZone));
}
BENCHMARK(BM_GetTimeZoneLocalTime);

void BM_GetTimeZoneOffsetFromUTC(benchmark::State& state) {
    checkOnce();
    for (auto _ : state)
        benchmark::DoNotOptimize(GetTimeZoneOffsetFromUTC(kZone));
}
BENCHMARK(BM_GetTimeZoneOffsetFromUTC);

void BM_IsDaylightSavingTime(benchmark::State& state) {
    checkOnce();
    for (auto _ : state)
        benchmark::DoNotOptimize(IsDaylightSavingTime(kZone));
}
BENCHMARK(BM_IsDaylightSavingTime);

// 2,000 lookups as a place database makes them: every zone and alias of the built-in
// database once (each built from its TZif bytes), the rest repeats, on a cold provider.
void BM_TwoThousandLookupsCold(benchmark::State& state) {
    const auto bundle = TzdbBundle::openBorrowed(embeddedTzdbBytes());
    const std::vector<std::string> ids = bundle->identifiers();
    for (auto _ : state) {
        ZoneProvider provider(bundle);
        int32_t sum = 0;
        for (size_t i = 0; i < 2000; ++i)
            sum += provider.get(ids[i % ids.size()])->offsetAt(1700000000);
        benchmark::DoNotOptimize(sum);
    }
    state.counters["distinct"] = static_cast<double>(std::min<size_t>(ids.size(), 2000));
}
BENCHMARK(BM_TwoThousandLookupsCold)->Unit(benchmark::kMillisecond);

} // namespace
