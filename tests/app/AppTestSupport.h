#pragma once
// Shared pieces of the saver tests: a wall clock the test moves.

#include "support/OffscreenApplication.h"

#include <QApplication>

namespace zonara::test {

// A local date-time on 2026-06-21 (day 46194 since 1899-12-30) at h:m:s.ms.
inline double LocalAt(int h, int m, int s, int ms = 0) {
    return 46194.0 + (((h * 60 + m) * 60 + s) * 1000.0 + ms) / 86'400'000.0;
}

// The clock the timer under test reads.
struct TFakeClock {
    double now = LocalAt(10, 15, 30);
    auto reader() {
        return [this] {
            return now;
        };
    }
};

} // namespace zonara::test
