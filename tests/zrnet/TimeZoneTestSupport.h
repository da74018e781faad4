#pragma once
// Shared by the time-zone tests: TZif bytes built in the test, and a sandbox that starts the
// core's time-zone services afresh.

#include "support/PrivateFolders.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zonara::net::tz::testing {

struct TzifTypeSpec {
    int32_t utOffsetSec;
    bool isDst;
    std::string abbreviation;
};

struct TzifSpec {
    int version = 2;                                      // 1 writes the 32-bit block only
    std::vector<std::pair<int64_t, uint8_t>> transitions; // (Unix second, type index)
    std::vector<TzifTypeSpec> types;
    std::string footer;
};

// A well-formed TZif file of these types and transitions (the 32-bit block holds the
// transitions that fit).
std::vector<uint8_t> buildTzif(const TzifSpec& spec);

// Unix seconds of a UTC date-time.
int64_t utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

// A test with private folders (HOME included) whose time-zone services of the core start
// afresh and are reset again afterwards.
class IsolatedTimeZoneTest : public test::PrivateFoldersTest {
protected:
    IsolatedTimeZoneTest() : PrivateFoldersTest({.home = true}) {}
    void SetUp() override;
    void TearDown() override;
};

} // namespace zonara::net::tz::testing
