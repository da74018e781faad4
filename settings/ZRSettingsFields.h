/*
 * Lists every persisted scalar of TSettings as X-macro rows, so one table drives the member, its
 * getter and setter, the default assignment and the stored value name. ZR_DECLARE_FIELD ignores
 * the default and value-initializes the member. The default takes effect only when
 * InitializeSettings expands the row, which is why a default may name locals such as panelFont
 * that are defined there. ZR_FIELDS_ALL fixes the order of member declaration and default
 * assignment, and ZR_ARRAYS_ALL does the same for the indexed fields, whose default fills every
 * element. A default that names a new identifier needs that name declared in InitializeSettings
 * before the expansion, or the build fails there.
 */
#pragma once
// The persisted scalar fields of TSettings, one table per registry section, each in the
// order its values are written. A row is
//   X(C++ type, field name without the F, property name, "registry value name", default)
// and drives the member declaration, the property accessors, InitializeSettings and the
// registry value map, so a field is named in one place only. The C++ type decides the
// registry type: bool -> DWORD 0/1, int32_t and TColor -> DWORD, std::string -> SZ,
// double and long double -> 8-byte binary, the weather enums -> DWORD.
//
// Defaults may use the names that InitializeSettings puts in scope: panelFont, clockFont,
// timeBoxFont, multiMonitor and FBaseScaleFactor.
//
// Arrays (the desktop edition's indexed fields and PlacePosRec) are declared in
// ZRSettings.h; their value names are built in ZRSettingsRegistry.cpp.

// clang-format off

#define ZR_FIELDS_FORMS(X)                                                                  \
    X(int32_t, MainTop, MainTop, "Main Top", 0)                                             \
    X(int32_t, MainLeft, MainLeft, "Main Left", 0)                                          \
    X(int32_t, CalendarTop, CalendarTop, "Calendar Top", -1)                                \
    X(int32_t, CalendarLeft, CalendarLeft, "Calendar Left", -1)

// The third argument names the accessors and the fourth the stored value, and either can differ
// from the field: TransparencyFlag is stored as "Translucency" and LEDFontIdx as "Font". Renaming
// a field or property leaves the stored name alone, while editing the quoted text leaves values
// saved under the old name unread, so the default is used. TimeBoxFontName takes timeBoxFont, the
// first installed family of its candidate list or the fallback. Colours are 0x00BBGGRR:
// MainFontColor 0x000066FF reads as blue 0x00, green 0x66, red 0xFF. ShowTime24 false is the
// 12-hour default that a first run may replace from the locale.
#define ZR_FIELDS_GENERAL(X)                                                                \
    X(bool, StayOnTop, StayOnTop, "StayOnTop", false)                                       \
    X(bool, MinimizeOnLaunch, MinimizeOnLaunch, "MinimizeOnLaunch", false)                  \
    X(bool, MinimizeToTray, MinimizeToTray, "MinimizeToTray", false)                        \
    X(bool, EnableMagneticWindows, EnableMagneticWindows, "EnableMagneticWindows", true)    \
    X(int32_t, TZBoxIdx, TZBoxIdx, "TimezoneIdx", -1)                                       \
    X(std::string, LocalZoneStr, LocalZoneStr, "LocalName", "")                             \
    X(bool, ShowMap, ShowMap, "ShowMap", true)                                              \
    X(bool, ShowPlaces, ShowPlaces, "ShowPlaces", false)                                    \
    X(bool, ShowTime24, ShowTime24, "ShowTime24", false)                                    \
    X(bool, ShowSeconds, ShowSeconds, "ShowSeconds", true)                                  \
    X(bool, ShowDSTIcon, ShowDSTIcon, "ShowDSTIcon", true)                                  \
    X(bool, OceanHighlighted, OceanHighlighted, "OceanHighlighted", false)                  \
    X(int32_t, PlayBells, PlayBells, "PlayBells", 0)                                        \
    X(bool, TransparencyFlag, TransparencyFlag, "Translucency", false)                      \
    X(int32_t, TransparencyLevel, TransparencyLevel, "Translucency Level", 92)              \
    X(std::string, ZoneDefaultsStr, ZoneDefaultsStr, "TimezoneDefaults", "")                \
    X(bool, UseDayIconInTray, UseDayIconInTray, "UseDayIconInTray", false)                  \
    X(TColor, MainFontColor, MainFontColor, "MainFontColor", 0x000066FF)                    \
    X(bool, QuarterHourChimes, QuarterHourChimes, "QuarterHourChimes", false)               \
    X(bool, QuarterHourChimesWave, QuarterHourChimesWave, "QuarterHourChimesWave", false)   \
    X(std::string, QuarterHourChimesFile, QuarterHourChimesFile, "QuarterHourChimesFile", "") \
    X(bool, HourTollWave, HourTollWave, "HourTollWave", false)                              \
    X(std::string, HourTollFile, HourTollFile, "HourTollFile", "")                          \
    X(int32_t, LEDFontIdx, LEDFontIdx, "Font", 6)                                           \
    X(int32_t, TimeBoxStyle, TimeBoxStyle, "TimeBoxStyle", 1)                               \
    X(std::string, TimeBoxFontName, TimeBoxFontName, "TimeBoxFontName", timeBoxFont)        \
    X(int32_t, TimeBoxFontSize, TimeBoxFontSize, "TimeBoxFontSize", 16)                     \
    X(int32_t, TimeBoxFontYPosAdjust, TimeBoxFontYPosAdjust, "TimeBoxFontYPosAdjust", -4)   \
    X(TColor, TimeBoxFontColor, TimeBoxFontColor, "TimeBoxFontColor", 0x0000FFFF)           \
    X(int32_t, TimeBoxFontStyle, TimeBoxFontStyle, "TimeBoxFontStyle", 0)

// These four rows are separate from the wallpaper calendar panel's rows. CalendarFirstDOWMonday
// and CalFirstDayOfWeekIsMonday are distinct members with distinct value names. So are
// CalendarShowWeekNos, default true and stored as "Show Week Numbers", and CalShowWeekNos, default
// false and stored as "Calendar Show Week Nos". Setting one never changes the other. Holidays is a
// plain int32_t written as a DWORD, and its default is kept as it stands. Each bool here is
// written as DWORD 0 or 1.
#define ZR_FIELDS_CALENDAR(X)                                                               \
    X(bool, CalendarCircleToday, CalendarCircleToday, "Circle Today", true)                 \
    X(bool, CalendarFirstDOWMonday, CalendarFirstDOWMonday, "First DOW Monday", false)      \
    X(bool, CalendarShowWeekNos, CalendarShowWeekNos, "Show Week Numbers", true)            \
    X(int32_t, CalendarHolidays, CalendarHolidays, "Holidays", 18)

// The DNV prefix is on the members and accessors only; the stored names drop it, as in
// "ShowWeather" and "ClockStyle". The five scale factors default to the literal 1.0 rather than
// FBaseScaleFactor, so a different base factor leaves them at 1.0, and each is a double written as
// an 8-byte binary value. Each Show flag is followed by its position rows, and the calendar also
// has a style and a months count; only the clock is shown by default. These members are distinct
// from the wallpaper's DrawClock, DrawWeather and ClockStyle, which have rows of their own.
#define ZR_FIELDS_DAYNIGHTVIEW(X)                                                           \
    X(bool, DNVDrawWeather, DNVDrawWeather, "ShowWeather", false)                           \
    X(int32_t, DNVWeatherPosition, DNVWeatherPosition, "WeatherPosition", 0)                \
    X(bool, DNVDrawCalendar, DNVDrawCalendar, "ShowCalendar", false)                        \
    X(int32_t, DNVCalendarStyle, DNVCalendarStyle, "CalendarStyle", 2)                      \
    X(int32_t, DNVCalendarPosition, DNVCalendarPosition, "CalendarPosition", 2)             \
    X(int32_t, DNVCalendarMonths, DNVCalendarMonths, "CalendarMonths", 1)                   \
    X(bool, DNVDrawClock, DNVDrawClock, "ShowClock", true)                                  \
    X(int32_t, DNVClockStyle, DNVClockStyle, "ClockStyle", 0)                               \
    X(int32_t, DNVClockPosition, DNVClockPosition, "ClockPosition", 3)                      \
    X(bool, DNVDrawMoonSunInfo, DNVDrawMoonSunInfo, "ShowMoonSunInfo", false)               \
    X(int32_t, DNVMoonPosition, DNVMoonPosition, "MoonPosition", 2)                         \
    X(double, DNVTimePanelsScaleFactor, DNVTimePanelsScaleFactor, "TimePanelsScaleFactor", 1.0) \
    X(double, DNVWeatherScaleFactor, DNVWeatherScaleFactor, "WeatherScaleFactor", 1.0)      \
    X(double, DNVCalendarScaleFactor, DNVCalendarScaleFactor, "CalendarScaleFactor", 1.0)   \
    X(double, DNVMoonScaleFactor, DNVMoonScaleFactor, "MoonScaleFactor", 1.0)               \
    X(double, DNVClockScaleFactor, DNVClockScaleFactor, "ClockScaleFactor", 1.0)

#define ZR_FIELDS_INTERNET(X)                                                               \
    X(int32_t, EmailProtocol, EmailProtocol, "EMailProtocol", 1)                            \
    X(std::string, SMTPServer, SMTPServer, "SMTPServer", "")                                \
    X(std::string, SMTPReturnName, SMTPReturnName, "SMTPReturnName", "")                    \
    X(std::string, SMTPReturnAddr, SMTPReturnAddr, "SMTPReturnAddr", "")                    \
    X(bool, SMTPSendHTML, SMTPSendHTML, "SMTPSendHTML", true)                               \
    X(bool, UseProxy, UseProxy, "UseProxy", false)                                          \
    X(int32_t, ProxyType, ProxyType, "ProxyType", 0)                                        \
    X(int32_t, ProxyPort, ProxyPort, "ProxyPort", 8080)                                     \
    X(std::string, ProxyServer, ProxyServer, "ProxyServer", "")                             \
    X(std::string, ProxyUserName, ProxyUserName, "ProxyUserName", "")                       \
    X(std::string, ProxyPassword, ProxyPassword, "ProxyPassword", "")                       \
    X(double, Latitude, Latitude, "Latitude", 0.0)                                          \
    X(double, Longitude, Longitude, "Longitude", 0.0)                                       \
    X(int32_t, GeoCodeProvider, GeoCodeProvider, "GeoCodeProvider", -1)                     \
    X(std::string, GeoCodeAddress, GeoCodeAddress, "GeoCodeAddress", "")

// The taskbar clock's font and colours follow current desktop systems: a 9-point UI font
// with the button text and face colours.
#define ZR_FIELDS_TASKBAR(X)                                                                \
    X(int32_t, TaskbarHook, TaskbarHook, "NoClock", 1)                                      \
    X(std::string, TaskbarFontName, TaskbarFontName, "Font", "Segoe UI")                    \
    X(int32_t, TaskbarFontSize, TaskbarFontSize, "FontSize", 9)                             \
    X(int32_t, TaskbarFontBold, TaskbarFontBold, "Bold", 0)                                 \
    X(int32_t, TaskbarFontItalic, TaskbarFontItalic, "Italic", 0)                           \
    X(TColor, TaskbarForeColor, TaskbarForeColor, "ForeColor", 0xFF000012)                  \
    X(TColor, TaskbarBackColor, TaskbarBackColor, "BackColor", 0xFF00000F)                  \
    X(int32_t, TaskbarUseBackColor2, TaskbarUseBackColor2, "UseBackColor2", 0)              \
    X(int32_t, TaskbarGradDir, TaskbarGradDir, "GradDir", 0)                                \
    X(TColor, TaskbarBackColor2, TaskbarBackColor2, "BackColor2", 0xFF000014)               \
    X(int32_t, TaskbarClockHeight, TaskbarClockHeight, "ClockHeight", 0)                    \
    X(int32_t, TaskbarClockWidth, TaskbarClockWidth, "ClockWidth", 0)                       \
    X(int32_t, TaskbarVertPos, TaskbarVertPos, "VertPos", 0)                                \
    X(int32_t, TaskbarLineHeight, TaskbarLineHeight, "LineHeight", 4)                       \
    X(int32_t, TaskbarTextPos, TaskbarTextPos, "TextPos", 0)                                \
    X(int32_t, TaskbarTimezoneOffset, TaskbarTimezoneOffset, "TimezoneOffset", 0)           \
    X(std::string, TaskbarTimezoneName, TaskbarTimezoneName, "TimezoneName", "")            \
    X(int32_t, TaskbarCommandIdx, TaskbarCommandIdx, "Command Index", 0)                    \
    X(int32_t, TaskbarUseBackColor, TaskbarUseBackColor, "UseBackColor", 0)                 \
    X(int32_t, TaskbarCustom, TaskbarCustom, "Custom", 1)                                   \
    X(std::string, TaskbarTimeFormat, TaskbarTimeFormat, "Format", "_h:nn tt\\nyyyy-mm-dd") \
    X(int32_t, TaskbarHour12, TaskbarHour12, "Hour12", 0)                                   \
    X(int32_t, TaskbarHourZero, TaskbarHourZero, "HourZero", 0)                             \
    X(int32_t, TaskbarTooltip1Use, TaskbarTooltip1Use, "Tooltip Tip1Use", 1)                \
    X(std::string, TaskbarTooltipFormat, TaskbarTooltipFormat, "Tooltip Format",            \
      "\"Zonara\" LDATE")                                                                   \
    X(int32_t, TaskbarTooltipPopupDispTime, TaskbarTooltipPopupDispTime, "Tooltip DispTime", 0) \
    X(int32_t, TaskbarTooltipStyle, TaskbarTooltipStyle, "Tooltip Style", 0)                \
    X(int32_t, TaskbarMouseDropFiles, TaskbarMouseDropFiles, "Mouse DropFiles", 0)          \
    X(std::string, TaskbarMouseDropFilesApp, TaskbarMouseDropFilesApp, "Mouse DropFilesApp", "")

// MasterScaleFactor, like each panel's scale factor, defaults to a copy of FBaseScaleFactor as it
// stands when InitializeSettings expands these rows; a later SetBaseScaleFactor does not change
// them. The DrawMoon row has the property DrawMoonSunInfo, so DrawMoonSunInfo() reads FDrawMoon.
// The M1 to M3 rows give three monitor slots, each with an image path and a position.
// PanelFontName takes panelFont. PanelTintOutlineColor 0x00A4A0A0 reads as blue 0xA4, green 0xA0,
// red 0xA0, and the later panels repeat that value.
#define ZR_FIELDS_WALLPAPER(X)                                                              \
    X(bool, WallpaperEnabled, WallpaperEnabled, "WallpaperEnabled", false)                  \
    X(std::string, WallpaperOriginalFilename, WallpaperOriginalFilename,                    \
      "Wallpaper Original Filename", "")                                                    \
    X(int32_t, MonitorWallpaperStyle, MonitorWallpaperStyle, "Monitor Wallpaper Style", 0)  \
    X(std::string, M1Img, M1Img, "Monitor 1 Wallpaper Image", "")                           \
    X(std::string, M2Img, M2Img, "Monitor 2 Wallpaper Image", "")                           \
    X(std::string, M3Img, M3Img, "Monitor 3 Wallpaper Image", "")                           \
    X(int32_t, M1Pos, M1Pos, "Monitor 1 Wallpaper Position", 0)                             \
    X(int32_t, M2Pos, M2Pos, "Monitor 2 Wallpaper Position", 0)                             \
    X(int32_t, M3Pos, M3Pos, "Monitor 3 Wallpaper Position", 0)                             \
    X(double, MasterScaleFactor, MasterScaleFactor, "MasterScaleFactor", FBaseScaleFactor)  \
    X(int32_t, UpdateInterval, UpdateInterval, "Update Interval", 1)                        \
    X(bool, DrawWorldMap, DrawWorldMap, "Paint World Map", false)                           \
    X(bool, DrawCalendar, DrawCalendar, "Paint Calendar", false)                            \
    X(bool, DrawClock, DrawClock, "Paint Clock", false)                                     \
    X(bool, DrawWeather, DrawWeather, "Paint Weather", false)                               \
    X(bool, DrawMoon, DrawMoonSunInfo, "Paint Moon Info", false)                            \
    X(bool, InvertMoon, InvertMoon, "Invert Moon Image", false)                             \
    X(std::string, PanelFontName, PanelFontName, "Panel Font Name", panelFont)              \
    X(TColor, PanelFontColor, PanelFontColor, "Panel Font Color", 0x00FFFFFF)               \
    X(TColor, PanelFontShadowColor, PanelFontShadowColor, "Panel Font Shadow Color", 0)     \
    X(TColor, PanelTintColor, PanelTintColor, "Panel Tint Color", 0)                        \
    X(TColor, PanelTintOutlineColor, PanelTintOutlineColor, "Panel Tint Outline Color",     \
      0x00A4A0A0)                                                                           \
    X(int32_t, PanelTranslucency, PanelTranslucency, "Panel Translucency", 64)              \
    X(int32_t, IdleWaitMinutes, IdleWaitMinutes, "Idle Wait Minutes", 10)

// MapOneMonitor defaults to multiMonitor, which is true only when the environment has a
// monitorCount that returns more than one; with one monitor or no callback it is false. ShadowTint
// 0x00808080 has equal blue, green and red channels. The TimePanels colours come in pairs ending
// in T and S. TimePanelsFontName follows panelFont, and TimePanelsScaleFactor follows the base
// factor. Its stored name "TimePanels Scale Factor" differs from the day-night view's
// "TimePanelsScaleFactor", so the two values are kept apart even if both tables were written to
// one key.
#define ZR_FIELDS_WORLDMAP(X)                                                               \
    X(int32_t, SunRadius, SunRadius, "Sun Radius", 25)                                      \
    X(int32_t, MoonRadius, MoonRadius, "Moon Radius", 25)                                   \
    X(bool, TerminatorZone, TerminatorZone, "Terminator Zone", true)                        \
    X(int32_t, ShadowTrans, ShadowTrans, "Shadow Translucency", 92)                         \
    X(TColor, ShadowTint, ShadowTint, "Shadow Tint", 0x00808080)                            \
    X(bool, PaintClouds, PaintClouds, "Paint Clouds", false)                                \
    X(bool, PaintShadow, PaintShadow, "Paint Shadow", true)                                 \
    X(bool, PaintLines, PaintLines, "Paint Lines", false)                                   \
    X(bool, PaintSunPos, PaintSunPos, "Paint SunPos", true)                                 \
    X(bool, PaintMoonPos, PaintMoonPos, "Paint MoonPos", false)                             \
    X(int32_t, NightShadowStyle, NightShadowStyle, "Night Shadow Style", 0)                 \
    X(bool, MapFitToScreen, MapFitToScreen, "Map Fit To Screen", true)                      \
    X(bool, ApplyMargins, ApplyMargins, "Apply Margins", false)                             \
    X(int32_t, LMargin, LMargin, "Left Margin", 0)                                          \
    X(int32_t, TMargin, TMargin, "Top Margin", 0)                                           \
    X(int32_t, RMargin, RMargin, "Right Margin", 0)                                         \
    X(int32_t, BMargin, BMargin, "Bottom Margin", 0)                                        \
    X(int32_t, MapCenterIdx, MapCenterIdx, "Map Center Index", 0)                           \
    X(int32_t, MapCenterZon, MapCenterZon, "Map Center Time Zone", 0)                       \
    X(bool, MapOneMonitor, MapOneMonitor, "Map On One Monitor", multiMonitor)               \
    X(int32_t, MapOneMonitorIdx, MapOneMonitorIdx, "Map On One Monitor Index", 0)           \
    X(TColor, TimePanelsNameColorT, TimePanelsNameColorT, "TimePanels Name ColorT", 0x0000FFFF) \
    X(TColor, TimePanelsNameColorS, TimePanelsNameColorS, "TimePanels Name ColorS", 0)      \
    X(TColor, TimePanelsTimeColorT, TimePanelsTimeColorT, "TimePanels Time ColorT", 0x00FFFFFF) \
    X(TColor, TimePanelsTimeColorS, TimePanelsTimeColorS, "TimePanels Time ColorS", 0)      \
    X(bool, TimePanelsUseFlag, TimePanelsUseFlag, "TimePanels Use Flag", true)              \
    X(bool, TimePanelsColorize, TimePanelsColorize, "TimePanels Colorize", true)            \
    X(bool, TimePanelsDisplayOverride, TimePanelsDisplayOverride,                           \
      "TimePanels Display Override", false)                                                 \
    X(std::string, TimePanelsFontName, TimePanelsFontName, "TimePanels Font Name", panelFont) \
    X(TColor, TimePanelsTintColor, TimePanelsTintColor, "TimePanels Tint Color", 0)         \
    X(TColor, TimePanelsTintOutlineColor, TimePanelsTintOutlineColor,                       \
      "TimePanels Tint Outline Color", 0x00A4A0A0)                                          \
    X(int32_t, TimePanelsTranslucency, TimePanelsTranslucency, "TimePanels Translucency", 64) \
    X(double, TimePanelsScaleFactor, TimePanelsScaleFactor, "TimePanels Scale Factor",      \
      FBaseScaleFactor)

// CalScaleFactor has the property CalendarScaleFactor, so CalendarScaleFactor() returns
// FCalScaleFactor; the day-night view's factor is read through DNVCalendarScaleFactor().
// CalRectColor 0xFF00000D has top byte 0xFF, so under the TColor rule its low bits are a system
// colour index, not RGB. CalCircColor 0x00000080 is red 0x80 with no blue or green. The holiday
// country "CA" and subdivision "CA-QC" are ISO 3166 codes. Width and height scales start at 100.
#define ZR_FIELDS_CALENDARPANEL(X)                                                          \
    X(bool, CalCircEnabled, CalCircEnabled, "Calendar Circle Enabled", true)                \
    X(bool, CalCircFill, CalCircFill, "Calendar Circle Filled", true)                       \
    X(int32_t, CalCircXOff, CalCircXOff, "Calendar Circle X Offset", 0)                     \
    X(int32_t, CalCircYOff, CalCircYOff, "Calendar Circle Y Offset", 0)                     \
    X(TColor, CalCircColor, CalCircColor, "Calendar Circle Color", 0x00000080)              \
    X(bool, CalRectEnabled, CalRectEnabled, "Calendar Rectangle Enabled", true)             \
    X(bool, CalRectFill, CalRectFill, "Calendar Rectangle Filled", true)                    \
    X(int32_t, CalRectXOff, CalRectXOff, "Calendar Rectangle X Offset", 0)                  \
    X(int32_t, CalRectYOff, CalRectYOff, "Calendar Rectangle Y Offset", 0)                  \
    X(TColor, CalRectColor, CalRectColor, "Calendar Rectangle Color", 0xFF00000D)           \
    X(bool, CalFirstDayOfWeekIsMonday, CalFirstDayOfWeekIsMonday,                           \
      "Calendar First DOW Monday", false)                                                   \
    X(bool, CalShowWeekNos, CalShowWeekNos, "Calendar Show Week Nos", false)                \
    X(int32_t, CalSide, CalSide, "Calendar Side", 1)                                        \
    X(int32_t, CalCalXOff, CalCalXOff, "Calendar X Offset", 0)                              \
    X(int32_t, CalCalYOff, CalCalYOff, "Calendar Y Offset", 0)                              \
    X(int32_t, CalHdrXOff, CalHdrXOff, "Calendar Hdr X Offset", 0)                          \
    X(int32_t, CalHdrYOff, CalHdrYOff, "Calendar Hdr Y Offset", 0)                          \
    X(int32_t, CalMonIdx, CalMonIdx, "Calendar Monitor Index", 1)                           \
    X(int32_t, CalStyle, CalStyle, "Calendar Style", 0)                                     \
    X(int32_t, CalMonths, CalMonths, "Calendar Months", 1)                                  \
    X(std::string, CalHolidaysCountry, CalHolidaysCountry, "Calendar Holidays Country", "CA") \
    X(std::string, CalHolidaysCounty, CalHolidaysCounty, "Calendar Holidays County", "CA-QC") \
    X(int32_t, CalWidthScale, CalWidthScale, "Calendar Width Scale", 100)                   \
    X(int32_t, CalHeightScale, CalHeightScale, "Calendar Height Scale", 100)                \
    X(TColor, CalWeekendFontColor, CalWeekendFontColor, "Calendar Weekend Font Color",      \
      0x0000FFFF)                                                                           \
    X(TColor, CalWeekendFontShadowColor, CalWeekendFontShadowColor,                         \
      "Calendar Weekend Font Shadow Color", 0)                                              \
    X(bool, CalDisplayOverride, CalDisplayOverride, "Calendar Display Override", false)     \
    X(std::string, CalFontName, CalFontName, "Calendar Font Name", panelFont)               \
    X(TColor, CalFontColor, CalFontColor, "Calendar Font Color", 0x00FFFFFF)                \
    X(TColor, CalFontShadowColor, CalFontShadowColor, "Calendar Font Shadow Color", 0)      \
    X(TColor, CalTintColor, CalTintColor, "Calendar Tint Color", 0)                         \
    X(TColor, CalTintOutlineColor, CalTintOutlineColor, "Calendar Tint Outline Color",      \
      0x00A4A0A0)                                                                           \
    X(int32_t, CalTranslucency, CalTranslucency, "Calendar Translucency", 64)               \
    X(double, CalScaleFactor, CalendarScaleFactor, "Calendar Scale Factor", FBaseScaleFactor)

// Every stored name carries the "Moon Info" prefix while the members use Moon only. MoonPos is
// therefore stored as "Moon Info Position" and is separate from DNVMoonPosition, stored as
// "MoonPosition", though both default to 2. MoonScaleFactor copies FBaseScaleFactor at
// initialization, and MoonFontName takes panelFont. Unlike ClockDisplayOverride,
// MoonDisplayOverride defaults to false. The outline colour 0x00A4A0A0 and translucency 64 are the
// same defaults as the wallpaper, calendar, clock and weather panels.
#define ZR_FIELDS_MOON(X)                                                                   \
    X(int32_t, MoonMonIdx, MoonMonIdx, "Moon Info Monitor Index", 1)                        \
    X(int32_t, MoonPos, MoonPos, "Moon Info Position", 2)                                   \
    X(int32_t, MoonXOff, MoonXOff, "Moon Info X Offset", 0)                                 \
    X(int32_t, MoonYOff, MoonYOff, "Moon Info Y Offset", 0)                                 \
    X(bool, MoonDisplayOverride, MoonDisplayOverride, "Moon Info Display Override", false)  \
    X(std::string, MoonFontName, MoonFontName, "Moon Info Font Name", panelFont)            \
    X(TColor, MoonFontColor, MoonFontColor, "Moon Info Font Color", 0x00FFFFFF)             \
    X(TColor, MoonFontShadowColor, MoonFontShadowColor, "Moon Info Font Shadow Color", 0)   \
    X(TColor, MoonTintColor, MoonTintColor, "Moon Info Tint Color", 0)                      \
    X(TColor, MoonTintOutlineColor, MoonTintOutlineColor, "Moon Info Tint Outline Color",   \
      0x00A4A0A0)                                                                           \
    X(int32_t, MoonTranslucency, MoonTranslucency, "Moon Info Translucency", 64)            \
    X(double, MoonScaleFactor, MoonScaleFactor, "Moon Info Scale Factor", FBaseScaleFactor)

// "Clock Postion" and "Weather Postion" are spelled as the stored trees have them.
#define ZR_FIELDS_CLOCK(X)                                                                  \
    X(int32_t, ClockMonIdx, ClockMonIdx, "Clock Monitor Index", 1)                          \
    X(int32_t, ClockPos, ClockPos, "Clock Postion", 3)                                      \
    X(int32_t, ClockXOff, ClockXOff, "Clock X Offset", 0)                                   \
    X(int32_t, ClockYOff, ClockYOff, "Clock Y Offset", 0)                                   \
    X(int32_t, ClockStyle, ClockStyle, "Clock Style", 0)                                    \
    X(bool, ClockShowDate, ClockShowDate, "Clock Show Date", true)                          \
    X(bool, ClockShowArrows, ClockShowArrows, "Clock Show Arrows", true)                    \
    X(long double, ClockHandThickness, ClockHandThickness, "Clock Hand Thickness", 1.0L)    \
    X(int32_t, ClockDateXOff, ClockDateXOff, "Clock Date X Offset", 0)                      \
    X(int32_t, ClockDateYOff, ClockDateYOff, "Clock Date Y Offset", 0)                      \
    X(bool, ClockDisplayOverride, ClockDisplayOverride, "Clock Display Override", true)     \
    X(std::string, ClockFontName, ClockFontName, "Clock Font Name", clockFont)              \
    X(TColor, ClockFontColor, ClockFontColor, "Clock Font Color", 0x00FFFFFF)               \
    X(TColor, ClockFontShadowColor, ClockFontShadowColor, "Clock Font Shadow Color", 0)     \
    X(TColor, ClockTintColor, ClockTintColor, "Clock Tint Color", 0)                        \
    X(TColor, ClockTintOutlineColor, ClockTintOutlineColor, "Clock Tint Outline Color",     \
      0x00A4A0A0)                                                                           \
    X(int32_t, ClockTranslucency, ClockTranslucency, "Clock Translucency", 64)              \
    X(double, ClockScaleFactor, ClockScaleFactor, "Clock Scale Factor", FBaseScaleFactor)

#define ZR_FIELDS_WEATHER(X)                                                                \
    X(int32_t, WeatherMonIdx, WeatherMonIdx, "Weather Monitor Index", 1)                    \
    X(int32_t, WeatherPos, WeatherPos, "Weather Postion", 0)                                \
    X(int32_t, WeatherXOff, WeatherXOff, "WeatherX Offset", 0)                              \
    X(int32_t, WeatherYOff, WeatherYOff, "WeatherY Offset", 0)                              \
    X(int32_t, WeatherWindXOff, WeatherWindXOff, "Weather Wind X Offset", 0)                \
    X(int32_t, WeatherWindYOff, WeatherWindYOff, "Weather Wind Y Offset", 0)                \
    X(bool, WeatherDisplayOverride, WeatherDisplayOverride, "Weather Display Override", false) \
    X(std::string, WeatherFontName, WeatherFontName, "Weather Font Name", panelFont)        \
    X(TColor, WeatherFontColor, WeatherFontColor, "Weather Font Color", 0x00FFFFFF)         \
    X(TColor, WeatherFontShadowColor, WeatherFontShadowColor, "Weather Font Shadow Color", 0) \
    X(TColor, WeatherTintColor, WeatherTintColor, "Weather Tint Color", 0)                  \
    X(TColor, WeatherTintOutlineColor, WeatherTintOutlineColor, "Weather Tint Outline Color", \
      0x00A4A0A0)                                                                           \
    X(int32_t, WeatherTranslucency, WeatherTranslucency, "Weather Translucency", 64)        \
    X(double, WeatherScaleFactor, WeatherScaleFactor, "Weather Scale Factor", FBaseScaleFactor) \
    X(TWeatherAPI, WeatherAPI, WeatherAPI, "Weather API", waTomorrowIo)                     \
    X(std::string, WeatherAPIKey, WeatherAPIKey, "Weather API Key", "")                     \
    X(TWeatherAPIAWVersion, WeatherAPIAWVersion, WeatherAPIAWVersion, "Weather API AW Version", \
      awvForecastFox)                                                                       \
    X(std::string, WeatherCityName, WeatherCityName, "Weather City Name", "Montréal, CA")   \
    X(std::string, WeatherCityCode, WeatherCityCode, "Weather City Code", "6077243")        \
    X(double, WeatherCityLatitude, WeatherCityLatitude, "Weather City Latitude", 45.4501)   \
    X(double, WeatherCityLongitude, WeatherCityLongitude, "Weather City Longitude", -73.6391) \
    X(std::string, WeatherCityTimezone, WeatherCityTimezone, "Weather City Timezone",       \
      "America/Toronto")                                                                    \
    X(std::string, WeatherCityNameOverride, WeatherCityNameOverride,                        \
      "Weather City Name Override", "")                                                     \
    X(TColor, WeatherCityFontColorT, WeatherCityFontColorT, "Weather City FontColorT", 0x00FFFFFF) \
    X(TColor, WeatherCityFontColorS, WeatherCityFontColorS, "Weather City FontColorS", 0)   \
    X(bool, WeatherCityFontBold, WeatherCityFontBold, "Weather City Font Bold", false)      \
    X(bool, WeatherCityFontItalic, WeatherCityFontItalic, "Weather City Font Italic", false) \
    X(bool, WeatherrCityFontUnderline, WeatherCityFontUnderline, "Weather City Font Underline", \
      false)                                                                                \
    X(int32_t, WeatherUnitsIdx, WeatherUnitsIdx, "Weather Units Index", 1)                  \
    X(int32_t, WeatherIconSet, WeatherIconSet, "Weather Icon Set", 1)                       \
    X(int32_t, WeatherWindIconColor, WeatherWindIconColor, "Weather Wind Icon Color", 0)    \
    X(int32_t, WeatherUpdateInterval, WeatherUpdateInterval, "Weather Update Interval", 30) \
    X(bool, WeatherPopupUpdateAlert, WeatherPopupUpdateAlert, "Weather Popup Alert", false) \
    X(bool, WeatherPopupUpdateErrorAlert, WeatherPopupUpdateErrorAlert,                     \
      "Weather Popup Error Alert", false)

// Last in ZR_FIELDS_ALL, so these members are declared and given defaults after all the others.
// LogoSize 100 and LogoTran 255 are plain int32_t values written as DWORDs, and LogoFlag defaults
// to true. LogoMonI starts at 1, like CalMonIdx, MoonMonIdx, ClockMonIdx and WeatherMonIdx, while
// MapOneMonitorIdx starts at 0. LogoSPos 3 matches the ClockPos default. Each stored name is "Logo
// " followed by the field's own suffix.
#define ZR_FIELDS_BRANDING(X)                                                               \
    X(int32_t, LogoSPos, LogoSPos, "Logo SPos", 3)                                          \
    X(int32_t, LogoMonI, LogoMonI, "Logo MonI", 1)                                          \
    X(int32_t, LogoOffX, LogoOffX, "Logo OffX", 0)                                          \
    X(int32_t, LogoOffY, LogoOffY, "Logo OffY", 0)                                          \
    X(int32_t, LogoSize, LogoSize, "Logo Size", 100)                                        \
    X(int32_t, LogoTran, LogoTran, "Logo Tran", 255)                                        \
    X(bool, LogoFlag, LogoFlag, "Logo Flag", true)

// Every persisted scalar field, sections in loading order.
#define ZR_FIELDS_ALL(X)                                                                    \
    ZR_FIELDS_FORMS(X)                                                                      \
    ZR_FIELDS_GENERAL(X)                                                                    \
    ZR_FIELDS_CALENDAR(X)                                                                   \
    ZR_FIELDS_TASKBAR(X)                                                                    \
    ZR_FIELDS_INTERNET(X)                                                                   \
    ZR_FIELDS_DAYNIGHTVIEW(X)                                                               \
    ZR_FIELDS_WALLPAPER(X)                                                                  \
    ZR_FIELDS_WORLDMAP(X)                                                                   \
    ZR_FIELDS_CALENDARPANEL(X)                                                              \
    ZR_FIELDS_MOON(X)                                                                       \
    ZR_FIELDS_CLOCK(X)                                                                      \
    ZR_FIELDS_WEATHER(X)                                                                    \
    ZR_FIELDS_BRANDING(X)

// Indexed fields: X(element type, count, field name without the F, property name, default).
#define ZR_ARRAYS_ALL(X)                                                                    \
    X(int32_t, 4, ClocksTop, ClocksTop, -1)                                                 \
    X(int32_t, 4, ClocksLeft, ClocksLeft, -1)                                               \
    X(std::string, 8, AlarmTime, AlarmTime, "")                                             \
    X(std::string, 8, AlarmFlags, AlarmFlags, "")                                           \
    X(std::string, 8, AlarmMessage, AlarmMessage, "")                                       \
    X(std::string, 8, AlarmWavFile, AlarmWavFile, "")                                       \
    X(std::string, 8, AlarmExeFile, AlarmExeFile, "")                                       \
    X(std::string, 8, AlarmExePath, AlarmExePath, "")                                       \
    X(std::string, 8, AlarmExeParm, AlarmExeParm, "")                                       \
    X(bool, 8, AlarmExeFlag, AlarmExeFlag, false)                                           \
    X(int32_t, 16, ClocksIdx, ClocksIdx, 0)                                                 \
    X(int32_t, 4, ClocksStyle, ClocksStyle, 0)                                              \
    X(int32_t, 4, ClocksStyleBG, ClocksStyleBG, 0)                                          \
    X(bool, 4, ClocksRollupFlag, ClocksRollupFlag, false)                                   \
    X(bool, 4, ClocksSH1stClock, ClocksSH1stClock, false)                                   \
    X(std::string, 4, TaskbarMouseButton, TaskbarMouseButton, "")                           \
    X(int32_t, 4, TaskbarMouseClick, TaskbarMouseClick, 0)                                  \
    X(int32_t, 4, TaskbarMouseCommand, TaskbarMouseCommand, 0)                              \
    X(std::string, 4, TaskbarMouseOption, TaskbarMouseOption, "")

// clang-format on
