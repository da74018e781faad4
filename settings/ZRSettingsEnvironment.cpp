// The real machine behind TSettingsEnvironment.

#include "platform/Dialogs.h"
#include "platform/LocaleDates.h"
#include "services/ZRNetInterface.h"
#include "settings/ZRSettings.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QString>
#include <algorithm>
#include <cctype>
#include <chrono>
#include <fontconfig/fontconfig.h>
#include <memory>
#include <string_view>

namespace zonara {

namespace {

bool guiApplicationRunning() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Without a QGuiApplication Qt's font database cannot be used, so ask fontconfig for every
// family name it knows (a font may carry several, e.g. "Roboto Condensed" and
// "Roboto Condensed Light") and compare them exactly, ignoring case only.
bool fontconfigHasFamily(const std::string& family) {
    using PatternPtr = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    using ObjectSetPtr = std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)>;
    using FontSetPtr = std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)>;

    const PatternPtr pattern(FcPatternCreate(), &FcPatternDestroy);
    const ObjectSetPtr objects(FcObjectSetBuild(FC_FAMILY, nullptr), &FcObjectSetDestroy);
    if (!pattern || !objects)
        return false;
    const FontSetPtr fonts(FcFontList(nullptr, pattern.get(), objects.get()), &FcFontSetDestroy);
    if (!fonts)
        return false;
    for (int i = 0; i < fonts->nfont; ++i) {
        FcChar8* name = nullptr;
        for (int n = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, n, &name) == FcResultMatch;
             ++n) {
            if (equalIgnoringCase(reinterpret_cast<const char*>(name), family))
                return true;
        }
    }
    return false;
}

} // namespace

TSettingsEnvironment TSettingsEnvironment::System() {
    TSettingsEnvironment env;
    env.isFontInstalled = [](const std::string& family) {
        if (guiApplicationRunning())
            return QFontDatabase::hasFamily(QString::fromStdString(family));
        return fontconfigHasFamily(family);
    };
    env.monitorCount = [] {
        if (!guiApplicationRunning())
            return 1;
        return std::max(1, static_cast<int>(QGuiApplication::screens().size()));
    };
    env.locationFromIP = [] {
        return GetLocationFromIP("", true);
    };
    env.localeUses24Hour = [] {
        return TLocaleDates(UserTimeLocaleName()).Uses24HourClock();
    };
    env.reportProblem = [](const std::string& text) {
        // Without widgets (tools, tests) the registry layer's line on stderr is the report.
        if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
            return;
        // It closes itself, so a saver nobody watches still starts.
        constexpr std::chrono::seconds kTimeout{30};
        platform::showMessage(platform::MessageRequest{
            platform::MessageKind::Warning, text, {}, platform::MessageButtons::Ok, kTimeout});
    };
    return env;
}

} // namespace zonara
