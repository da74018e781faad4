#pragma once
// Shared pieces of the saver tests: a wall clock the test moves, and a Qt application for
// the tests that need one.

#include <QApplication>
#include <memory>
#include <string>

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

// A QApplication for one test (the offscreen platform unless the environment names one).
class ScopedTestApplication {
public:
    ScopedTestApplication() {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        m_app = std::make_unique<QApplication>(m_argc, m_argv);
    }

private:
    int m_argc = 1;
    char m_name[16] = "test_app";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QApplication> m_app;
};

} // namespace zonara::test
