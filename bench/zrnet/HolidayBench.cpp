// IsPublicHolidayByCounty as the calendar panel calls it (up to 42 cells x 6 a minute):
// one call, and one month grid of 42 days. Target: under 20 us a call.

#include "zrnet/ZRNet.h"

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

// Checked once before timing: a wrong answer makes the timing meaningless.
bool answersAreRight() {
    return IsPublicHolidayByCounty(u"CA", u"CA-QC", 2023, 6, 24) == 1 &&
           IsPublicHolidayByCounty(u"CA", u"CA-ON", 2023, 6, 24) == 0 &&
           IsPublicHolidayByCounty(u"DE", u"DE-SN", 2023, 11, 22) == 1;
}

void BM_IsPublicHolidayByCounty(benchmark::State& state, const char16_t* country,
                                const char16_t* county, int month, int day) {
    if (!answersAreRight()) {
        state.SkipWithError("wrong holiday answers");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(IsPublicHolidayByCounty(country, county, 2023, month, day));
}
// Mid-year looks at one year's list; December and January also at the neighbour year's.
BENCHMARK_CAPTURE(BM_IsPublicHolidayByCounty, CA_QC_June, u"CA", u"CA-QC", 6, 24);
BENCHMARK_CAPTURE(BM_IsPublicHolidayByCounty, CA_QC_December, u"CA", u"CA-QC", 12, 26);
BENCHMARK_CAPTURE(BM_IsPublicHolidayByCounty, US_TX_July, u"US", u"US-TX", 7, 4);
BENCHMARK_CAPTURE(BM_IsPublicHolidayByCounty, DE_BY_December, u"DE", u"DE-BY", 12, 25);

void BM_CalendarMonthGrid(benchmark::State& state) {
    for (auto _ : state) {
        int holidays = 0;
        // December 2023 as a six-week grid from Monday 27 November.
        for (int cell = 0; cell < 42; ++cell) {
            const int month = cell < 4 ? 11 : (cell < 35 ? 12 : 1);
            const int day = cell < 4 ? 27 + cell : (cell < 35 ? cell - 3 : cell - 34);
            const int year = month == 1 ? 2024 : 2023;
            holidays += IsPublicHolidayByCounty(u"CA", u"CA-QC", year, month, day);
        }
        benchmark::DoNotOptimize(holidays);
    }
}
BENCHMARK(BM_CalendarMonthGrid);

} // namespace
