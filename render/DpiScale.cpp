/*
 * Reports the primary screen's pixels per inch in the device pixels frames are composed in, and
 * scales sizes against the 96-ppi baseline. A process-wide override, set and restored by
 * ScopedScreenPpiForTesting, wins whenever it is positive.
 */
#include "render/DpiScale.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace zonara {

namespace {

int& ppiForTesting() {
    static int ppi = 0;
    return ppi;
}

} // namespace

int ScreenPpi() {
    if (ppiForTesting() > 0)
        return ppiForTesting();
    // Without a QGuiApplication there is no screen to ask, so the 96-ppi baseline is used.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return 96;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return 96;
    // Frames are composed at device pixels: at a scale factor of 200 % a 96-dpi screen has
    // 192 pixels per logical inch.
    const int ppi =
        static_cast<int>(std::lround(screen->logicalDotsPerInch() * screen->devicePixelRatio()));
    return ppi > 0 ? ppi : 96;
}

int MulDiv(int a, int b, int c) {
    if (c == 0)
        return 0;
    const int64_t p = int64_t(a) * b;
    // Rounds on magnitudes, then restores the sign: MulDiv(3, 1, 2) gives p = 3 and q = (3 + 1) /
    // 2 = 2, and MulDiv(-3, 1, 2) gives -2.
    const int64_t q = (std::llabs(p) + std::llabs(int64_t(c)) / 2) / std::llabs(int64_t(c));
    return static_cast<int>(((p < 0) != (c < 0)) ? -q : q);
}

int ScaleByDpi(int n, int ppi) {
    return MulDiv(n, ppi, 96);
}

int UnscaleByDpi(int n, int ppi) {
    return MulDiv(n, 96, ppi);
}

int ScaleByDpiFactor(int n, double factor, int ppi) {
    // std::nearbyint follows the current rounding mode, half to even by default: n = 3, factor 0.5
    // at 96 ppi gives 1.5, which becomes 2; n = 5 gives 2.5, which also becomes 2.
    return static_cast<int>(std::nearbyint(double(n) * ppi * factor / 96.0));
}

// Keeps the previous override, so nested scopes restore in reverse order.
ScopedScreenPpiForTesting::ScopedScreenPpiForTesting(int ppi)
    : m_previous(std::exchange(ppiForTesting(), ppi)) {}

ScopedScreenPpiForTesting::~ScopedScreenPpiForTesting() {
    ppiForTesting() = m_previous;
}

} // namespace zonara
