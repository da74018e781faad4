#pragma once
// The offscreen Qt application of a GUI test: one application object of the given kind
// (QApplication for widgets and message boxes, QGuiApplication for painting and fonts) on
// the offscreen platform, unless the run chose another with QT_QPA_PLATFORM. Qt adopts the
// machine's locale; dates go back to the C locale's English, so a test that wants another
// language names it.

#include <clocale>
#include <cstdlib>
#include <memory>

namespace zonara::test {

template <class Application> class OffscreenApplication {
public:
    OffscreenApplication() {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
        m_app = std::make_unique<Application>(m_argc, m_argv);
        std::setlocale(LC_TIME, "C");
    }
    OffscreenApplication(const OffscreenApplication&) = delete;
    OffscreenApplication& operator=(const OffscreenApplication&) = delete;

    Application& app() { return *m_app; }

private:
    // Qt keeps references to these for the application's lifetime.
    int m_argc = 1;
    char m_name[16] = "zonara-test";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<Application> m_app;
};

} // namespace zonara::test
