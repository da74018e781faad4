// Fonts and QPainter text need a GUI application; the suite creates one offscreen. Before it
// does, the suite gets private registry and data folders, and a fontconfig setup that knows
// only the packaged Liberation and Roboto fonts (fonts-liberation2, fonts-roboto-unhinted) and,
// for Japanese and the other scripts those lack, Noto CJK (fonts-noto-cjk), so that text and
// images do not depend on the machine's fonts or its font settings.
#include "support/OffscreenApplication.h"

#include <QGuiApplication>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

void WriteFontConfig(const fs::path& file, const fs::path& cacheDir) {
    std::ofstream(file) << R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/liberation2</dir>
  <dir>/usr/share/fonts/truetype/roboto/unhinted</dir>
  <dir>/usr/share/fonts/opentype/noto</dir>
  <cachedir>)" << cacheDir.string()
                        << R"(</cachedir>
  <match target="font">
    <edit name="antialias" mode="assign"><bool>true</bool></edit>
    <edit name="hinting" mode="assign"><bool>false</bool></edit>
    <edit name="autohint" mode="assign"><bool>false</bool></edit>
    <edit name="rgba" mode="assign"><const>none</const></edit>
    <edit name="lcdfilter" mode="assign"><const>lcdnone</const></edit>
    <edit name="embeddedbitmap" mode="assign"><bool>false</bool></edit>
  </match>
</fontconfig>
)";
}

class TGuiEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "zrrender-suite-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            std::abort();
        m_root = pattern;
        setenv("XDG_CONFIG_HOME", (m_root / "config").c_str(), 1);
        setenv("XDG_DATA_HOME", (m_root / "data").c_str(), 1);
        setenv("XDG_CONFIG_DIRS", (m_root / "etc").c_str(), 1);
        WriteFontConfig(m_root / "fonts.conf", m_root / "fontcache");
        setenv("FONTCONFIG_FILE", (m_root / "fonts.conf").c_str(), 1);
        // The computer's zone decides the panels' local times and the home position without
        // stored coordinates: UTC unless a test sets another.
        setenv("TZ", "UTC", 1);
        tzset();

        m_app = std::make_unique<zonara::test::OffscreenApplication<QGuiApplication>>();
    }
    void TearDown() override {
        m_app.reset();
        std::error_code ec;
        fs::remove_all(m_root, ec);
    }

private:
    fs::path m_root;
    std::unique_ptr<zonara::test::OffscreenApplication<QGuiApplication>> m_app;
};

const auto* const kGui = ::testing::AddGlobalTestEnvironment(new TGuiEnvironment);

} // namespace
