/*
 * Checks how the one-off render reads its command line. ParseRenderOptions turns an argument list
 * into size, monitors, instant, flags and setting overrides, or fills error with one line.
 * ParseUtcInstant turns a UTC text into days since 1899-12-30, counting fractions of a day.
 * ParseSettingOverride splits a key\name=value setting. Most lists are written as one string and
 * cut at blanks by Split, so no argument in those cases may contain a space.
 */
#include "tools/zonara-render/RenderOptions.h"

#include <gtest/gtest.h>

namespace zonara::cli {
namespace {

// Cuts at each single blank. Two blanks in a row give an empty argument, a leading blank gives an
// empty first one, a trailing blank is dropped, and an empty line gives an empty list. For the
// last piece find returns npos, and substr clamps the huge length npos - start to the end of the
// line.
std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> args;
    size_t start = 0;
    while (start < line.size()) {
        const size_t blank = line.find(' ', start);
        args.push_back(line.substr(start, blank - start));
        if (blank == std::string::npos)
            break;
        start = blank + 1;
    }
    return args;
}

TEST(RenderOptions, GoodArgumentLists) {
    std::string error;
    // The monitors sit side by side. Their widths add up, 2560+2560+2560 = 7680, and the tallest
    // height, 1440, is taken. Both must equal --size, as the error cases below check.
    const auto o =
        ParseRenderOptions(Split("--monitors 2560x1440,2560x1080,2560x1440 --size 7680x1440 --at "
                                 "2026-06-21T12:00:00Z --preview --clouds /tmp/c.jpg -o frame.png"),
                           error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->width, 7680);
    EXPECT_EQ(o->height, 1440);
    ASSERT_EQ(o->monitors.size(), 3u);
    EXPECT_EQ(o->monitors[1].width, 2560);
    EXPECT_EQ(o->monitors[1].height, 1080);
    EXPECT_DOUBLE_EQ(*o->at, 46194.5) << "days since 1899-12-30 plus half a day";
    EXPECT_TRUE(o->preview);
    EXPECT_EQ(o->clouds, "/tmp/c.jpg");
    EXPECT_EQ(o->output, "frame.png");

    // An upper-case .BMP extension and a folder part in the output path are both accepted.
    const auto plain = ParseRenderOptions(Split("--size 16x16 -o out/Frame.BMP"), error);
    ASSERT_TRUE(plain) << error;
    EXPECT_TRUE(plain->monitors.empty());
    EXPECT_FALSE(plain->at) << "no --at: now";
    EXPECT_FALSE(plain->preview);

    // The bad --size value does not fail the parse once --help appears later in the list.
    const auto help = ParseRenderOptions(Split("--size nonsense --help"), error);
    ASSERT_TRUE(help);
    EXPECT_TRUE(help->help) << "--help wins over what came before";
}

TEST(RenderOptions, InstantsWithAndWithoutSecondsAndZone) {
    struct Case {
        const char* text;
        std::optional<double> expected;
    };
    const double day = 46194; // 2026-06-21
    // Seconds and the trailing Z are each optional. 23:59:59 gives 86399/86400 of a day, and 06:00
    // on day zero gives 0.25. February 29 passes in 2024 but not in 2026. Hour 24, minute or
    // second 60, a blank instead of T, a one-digit month, a signed field, a second Z and a numeric
    // offset are all refused.
    const Case cases[] = {
        {"2026-06-21T12:00:00Z", day + 0.5},
        {"2026-06-21T12:00Z", day + 0.5},
        {"2026-06-21T12:00", day + 0.5},
        {"2026-06-21T23:59:59Z", day + 86399.0 / 86400},
        {"2024-02-29T00:00Z", 45351},
        {"1899-12-30T06:00Z", 0.25},
        {"2026-02-29T00:00Z", std::nullopt},
        {"2026-06-21T24:00Z", std::nullopt},
        {"2026-06-21T12:60Z", std::nullopt},
        {"2026-06-21T12:00:60Z", std::nullopt},
        {"2026-06-21 12:00Z", std::nullopt},
        {"2026-6-21T12:00Z", std::nullopt},
        {"2026-06-21T+1:00Z", std::nullopt},
        {"2026-06-21T12:00:00ZZ", std::nullopt},
        {"2026-06-21T12:00:00+02:00", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto at = ParseUtcInstant(c.text);
        // Presence is compared first, so a text wrongly accepted or refused stops here before
        // *c.expected is read.
        ASSERT_EQ(at.has_value(), c.expected.has_value());
        if (at) {
            // 1e-9 of a day is about 86 microseconds, enough slack for the fraction in floating
            // point.
            EXPECT_NEAR(*at, *c.expected, 1e-9);
        }
    }
}

TEST(RenderOptions, BadArgumentListsGiveOneLineErrors) {
    struct Case {
        const char* args;
        const char* errorHas;
    };
    // 16x16 passes above while 15x360 and 640x32769 fail, so each side has a lower and an upper
    // limit. Value errors quote the text given, and an option at the end of the list reports that
    // it needs a value. For --monitors, a trailing comma, a semicolon or an 8-pixel-wide monitor
    // is bad. A mismatch with --size reports the summed width and tallest height.
    const Case cases[] = {
        {"-o frame.png", "--size is required"},
        {"--size 640x360", "-o FILE.png or FILE.bmp is required"},
        {"--size 640x360 -o frame.jpg", "-o FILE.png or FILE.bmp"},
        {"--size 640x360 -o png", "-o FILE.png or FILE.bmp"},
        {"--size 640x360 -o dir.png/frame", "-o FILE.png or FILE.bmp"},
        {"--size 640x360 -o", "-o needs a value"},
        {"--size", "--size needs a value"},
        {"--size 15x360 -o f.png", "bad --size '15x360'"},
        {"--size 640x32769 -o f.png", "bad --size"},
        {"--size 640X360 -o f.png", "bad --size"},
        {"--size 640x360x2 -o f.png", "bad --size"},
        {"--size -640x360 -o f.png", "bad --size"},
        {"--size 640x -o f.png", "bad --size"},
        {"--size 99999999999x360 -o f.png", "bad --size"},
        {"--size 640x360 --at tomorrow -o f.png", "bad --at 'tomorrow'"},
        {"--size 640x360 --at 2026-13-01T00:00Z -o f.png", "bad --at"},
        {"--size 640x360 --frobnicate -o f.png", "unknown argument '--frobnicate'"},
        {"--size 640x360 frame.png", "unknown argument 'frame.png'"},
        {"--size 640x360 --monitors 320x360,320x360, -o f.png", "bad --monitors"},
        {"--size 640x360 --monitors 320x360;320x360 -o f.png", "bad --monitors"},
        {"--size 640x360 --monitors 8x360,632x360 -o f.png", "bad --monitors"},
        {"--size 640x360 --monitors 320x360,300x360 -o f.png",
         "--monitors add up to 620x360, not the --size 640x360"},
        {"--size 640x360 --monitors 320x300,320x300 -o f.png",
         "--monitors add up to 640x300, not the --size 640x360"},
        {"--size 640x360 --monitors 320x360,320x400 -o f.png", "add up to 640x400"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        std::string error;
        EXPECT_FALSE(ParseRenderOptions(Split(c.args), error));
        EXPECT_NE(error.find(c.errorHas), std::string::npos) << error;
        // The message itself holds no newline, so the printed error stays the single line that
        // ZonaraRenderRun expects.
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}

TEST(RenderOptions, SettingsInTheHiveSyntax) {
    struct Case {
        const char* text;
        bool ok;
        const char* key;
        const char* name;
    };
    // Key and name are split at the last backslash, and the value starts after the first '='. The
    // value must be dword: with one to eight digits, hex: bytes, or a closed quoted string, which
    // may itself contain '='. A missing key or name, a doubled backslash, a bare number, '-' or no
    // '=' at all is refused.
    const Case cases[] = {
        {"Wallpaper\\Paint Calendar=dword:00000001", true, "Wallpaper", "Paint Calendar"},
        {"Wallpaper\\Calendar\\Calendar Months=dword:6", true, "Wallpaper\\Calendar",
         "Calendar Months"},
        {"Wallpaper\\Moon\\Moon Info Font Name=\"Roboto = Condensed\"", true, "Wallpaper\\Moon",
         "Moon Info Font Name"},
        {"Wallpaper\\Clock\\Clock Scale Factor=hex:00,00,00,00,00,00,f8,3f", true,
         "Wallpaper\\Clock", "Clock Scale Factor"},
        {"Paint Calendar=dword:1", false, "", ""},
        {"Wallpaper\\=dword:1", false, "", ""},
        {"\\Paint Calendar=dword:1", false, "", ""},
        {"Wallpaper\\Paint Calendar", false, "", ""},
        {"Wallpaper\\Paint Calendar=1", false, "", ""},
        {"Wallpaper\\Paint Calendar=dword:123456789", false, "", ""},
        {"Wallpaper\\Paint Calendar=\"open", false, "", ""},
        {"Wallpaper\\Paint Calendar=-", false, "", ""},
        {"Wallpaper\\\\Calendar\\Calendar Months=dword:6", false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto o = ParseSettingOverride(c.text);
        ASSERT_EQ(o.has_value(), c.ok);
        if (!c.ok)
            continue;
        EXPECT_EQ(o->key, c.key);
        EXPECT_EQ(o->name, c.name);
    }

    std::string error;
    // A braced list instead of Split, because the setting names contain blanks.
    const auto twice =
        ParseRenderOptions({"--size", "64x64", "--set", "Wallpaper\\Paint Clock=dword:1", "--set",
                            "Wallpaper\\Paint Clock=dword:0", "-o", "f.png"},
                           error);
    ASSERT_TRUE(twice) << error;
    ASSERT_EQ(twice->overrides.size(), 2u);
    EXPECT_EQ(twice->overrides[1].value, "dword:0") << "kept in order: the last one wins";
    EXPECT_FALSE(
        ParseRenderOptions({"--size", "64x64", "--set", "nonsense", "-o", "f.png"}, error));
    EXPECT_NE(error.find("bad --set 'nonsense'"), std::string::npos) << error;
}

// Each option the parser knows must be named somewhere in kRenderUsage.
TEST(RenderOptions, UsageNamesEveryOption) {
    for (const char* option :
         {"--size", "--monitors", "--at", "--set", "--preview", "--clouds", "-o", "--help"})
        EXPECT_NE(std::string(kRenderUsage).find(option), std::string::npos) << option;
}

} // namespace
} // namespace zonara::cli
