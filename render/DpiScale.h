#pragma once
// Screen pixels per inch and the scaling every panel applies to its sizes.

namespace zonara {

// Pixels per logical inch of the primary screen in the device pixels frames are composed in
// (96 at 100 %, 192 at a scale factor of 200 %); 96 without a GUI application.
int ScreenPpi();

// n * ppi / 96 and n * 96 / ppi, rounded half away from zero (the multiply-divide rule).
int ScaleByDpi(int n, int ppi = ScreenPpi());
int UnscaleByDpi(int n, int ppi = ScreenPpi());
// Round(n * ppi * factor / 96), round half to even.
int ScaleByDpiFactor(int n, double factor, int ppi = ScreenPpi());
// a * b / c rounded half away from zero; 0 when c is 0.
int MulDiv(int a, int b, int c);

// Test hook: while alive, ScreenPpi() answers ppi (a frame composed for a 200 % screen
// without one).
class ScopedScreenPpiForTesting {
public:
    explicit ScopedScreenPpiForTesting(int ppi);
    ~ScopedScreenPpiForTesting();
    ScopedScreenPpiForTesting(const ScopedScreenPpiForTesting&) = delete;
    ScopedScreenPpiForTesting& operator=(const ScopedScreenPpiForTesting&) = delete;

private:
    int m_previous;
};

} // namespace zonara
