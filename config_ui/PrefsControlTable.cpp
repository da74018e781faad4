/*
 * Holds, in one static array, each preferences-dialog control (by objectName) paired with a
 * pointer to the TSettings member it edits, and hands that array out as a read-only span. Each row
 * is built by ZR_ROW, so the member pointer lands in the TFieldRef alternative that matches the
 * member's type. Callers visit that variant to read a field into its control, or to write it back.
 * Rows are grouped by dialog page, each group headed by a comment naming the page. The table is
 * the only state here and is never modified at run time.
 */
#include "config_ui/PrefsControlTable.h"

namespace zonara {

namespace {

// Wraps a control name and &TSettings::field into a TControlField. The field is written bare, so a
// misspelt or removed member fails to compile. A member whose type is none of TFieldRef's six
// alternatives has no variant alternative to convert into, so it fails to compile too. The macro
// is undefined right after the table so it does not leak into the rest of the translation unit.
#define ZR_ROW(control, field)                                                                     \
    TControlField {                                                                                \
        control, &TSettings::field                                                                 \
    }

// The control strings are the only link to the widgets, so each must equal a widget's objectName
// character for character. Some names are also looked up directly elsewhere:
// TWeatherLocationControls clears "CityEdit2" before a city search and tests "REWeatherAPIKey" as
// the user types. Row order is the confirm order, so moving a row changes when its field is
// written relative to the others.
const TControlField kTable[] = {
    // General
    ZR_ROW("TBPanelTranslucency", FPanelTranslucency),
    ZR_ROW("FEPanelFont", FPanelFontName),
    ZR_ROW("CEPanelFontColor", FPanelFontColor),
    ZR_ROW("CEPanelFontShadowColor", FPanelFontShadowColor),
    ZR_ROW("CEPanelTintColor", FPanelTintColor),
    ZR_ROW("CEPanelTintOutlineColor", FPanelTintOutlineColor),
    ZR_ROW("CBInvertMoon", FInvertMoon),
    ZR_ROW("CBShow24", FShowTime24),
    ZR_ROW("SEIdleWait", FIdleWaitMinutes),
    // World Map (Options)
    ZR_ROW("CBLines", FPaintLines),
    ZR_ROW("CBSunPos", FPaintSunPos),
    ZR_ROW("CBMoonPos", FPaintMoonPos),
    ZR_ROW("CBClouds", FPaintClouds),
    ZR_ROW("CBFitScreen", FMapFitToScreen),
    ZR_ROW("CBShadow", FPaintShadow),
    ZR_ROW("TBNSShadowTrans", FShadowTrans),
    ZR_ROW("CENSShadowTint", FShadowTint),
    ZR_ROW("SESunRadius", FSunRadius),
    ZR_ROW("SEMoonRadius", FMoonRadius),
    ZR_ROW("CBMapCenter", FMapCenterIdx),
    ZR_ROW("SEUTCCenter", FMapCenterZon),
    ZR_ROW("CBWMOneMon", FMapOneMonitor),
    ZR_ROW("CBApplyMargins", FApplyMargins),
    ZR_ROW("SELMargin", FLMargin),
    ZR_ROW("SETMargin", FTMargin),
    ZR_ROW("SERMargin", FRMargin),
    ZR_ROW("SEBMargin", FBMargin),
    // World Map (Places)
    ZR_ROW("TBTimePanelsScale", FTimePanelsScaleFactor),
    ZR_ROW("CETNColorT", FTimePanelsNameColorT),
    ZR_ROW("CETNColorS", FTimePanelsNameColorS),
    ZR_ROW("CETTColorT", FTimePanelsTimeColorT),
    ZR_ROW("CETTColorS", FTimePanelsTimeColorS),
    ZR_ROW("CBTPFlag", FTimePanelsUseFlag),
    ZR_ROW("CBTPColorize", FTimePanelsColorize),
    ZR_ROW("CBTPDisplayOverride", FTimePanelsDisplayOverride),
    ZR_ROW("FETimePanelsFont", FTimePanelsFontName),
    ZR_ROW("CETimePanelsTintColor", FTimePanelsTintColor),
    ZR_ROW("CETimePanelsTintOutlineColor", FTimePanelsTintOutlineColor),
    ZR_ROW("TBTimePanelsTranslucency", FTimePanelsTranslucency),
    // Weather (Options)
    ZR_ROW("CityEdit2", FWeatherCityNameOverride),
    ZR_ROW("REWeatherAPIKey", FWeatherAPIKey),
    ZR_ROW("TBWUpdateInterval", FWeatherUpdateInterval),
    ZR_ROW("CEWCFontColorT", FWeatherCityFontColorT),
    ZR_ROW("CEWCFontColorS", FWeatherCityFontColorS),
    ZR_ROW("CBWCFontBold", FWeatherCityFontBold),
    ZR_ROW("CBWCFontItalic", FWeatherCityFontItalic),
    ZR_ROW("CBWCFontUnderline", FWeatherrCityFontUnderline),
    ZR_ROW("CBWeatherIconSet", FWeatherIconSet),
    ZR_ROW("CBPopupUpdateAlert", FWeatherPopupUpdateAlert),
    ZR_ROW("CBPopupUpdateErrorAlert", FWeatherPopupUpdateErrorAlert),
    ZR_ROW("RGWindIcon", FWeatherWindIconColor),
    ZR_ROW("RGUnits", FWeatherUnitsIdx),
    ZR_ROW("CBWeatherOnDT", FDrawWeather),
    // Weather (Display)
    ZR_ROW("SEWeatherXOff", FWeatherXOff),
    ZR_ROW("SEWeatherYOff", FWeatherYOff),
    ZR_ROW("SEWindXOff", FWeatherWindXOff),
    ZR_ROW("SEWindYOff", FWeatherWindYOff),
    ZR_ROW("TBWeatherScale", FWeatherScaleFactor),
    ZR_ROW("CBSBDisplayOverride", FWeatherDisplayOverride),
    ZR_ROW("FEWeatherFontName", FWeatherFontName),
    ZR_ROW("CEWeatherFontColor", FWeatherFontColor),
    ZR_ROW("CEWeatherFontShadowColor", FWeatherFontShadowColor),
    ZR_ROW("CEWeatherTintColor", FWeatherTintColor),
    ZR_ROW("CEWeatherTintOutlineColor", FWeatherTintOutlineColor),
    ZR_ROW("TBWeatherTranslucency", FWeatherTranslucency),
    // Calendar (Options)
    ZR_ROW("CBCalendarOnDT", FDrawCalendar),
    ZR_ROW("CBCalCircleEnabled", FCalCircEnabled),
    ZR_ROW("CBCalCircleFilled", FCalCircFill),
    ZR_ROW("SECalCircXOff", FCalCircXOff),
    ZR_ROW("SECalCircYOff", FCalCircYOff),
    ZR_ROW("CECalCircColor", FCalCircColor),
    ZR_ROW("CBCalRectEnabled", FCalRectEnabled),
    ZR_ROW("CBCalRectFilled", FCalRectFill),
    ZR_ROW("SECalRectXOff", FCalRectXOff),
    ZR_ROW("SECalRectYOff", FCalRectYOff),
    ZR_ROW("CECalRectColor", FCalRectColor),
    ZR_ROW("CECalWEFontColor", FCalWeekendFontColor),
    ZR_ROW("CECalWEFontShadowColor", FCalWeekendFontShadowColor),
    ZR_ROW("SECalHdrXOff", FCalHdrXOff),
    ZR_ROW("SECalHdrYOff", FCalHdrYOff),
    ZR_ROW("TBCalendarScale", FCalScaleFactor),
    ZR_ROW("CBCalDisplayOverride", FCalDisplayOverride),
    ZR_ROW("FECalFontName", FCalFontName),
    ZR_ROW("CECalFontColor", FCalFontColor),
    ZR_ROW("CECalFontShadowColor", FCalFontShadowColor),
    ZR_ROW("CECalTintColor", FCalTintColor),
    ZR_ROW("CECalTintOutlineColor", FCalTintOutlineColor),
    ZR_ROW("TBCalTranslucency", FCalTranslucency),
    // Calendar (Display)
    ZR_ROW("GBCalMonths", FCalMonths),
    ZR_ROW("CBCalShowWeekNos", FCalShowWeekNos),
    ZR_ROW("CBCalFirstDayOfWeekIsMonday", FCalFirstDayOfWeekIsMonday),
    ZR_ROW("SECalXOff", FCalCalXOff),
    ZR_ROW("SECalYOff", FCalCalYOff),
    // Clock
    ZR_ROW("CBClockOnDT", FDrawClock),
    ZR_ROW("CBWFShowDate", FClockShowDate),
    ZR_ROW("SEWFClockDateXOff", FClockDateXOff),
    ZR_ROW("SEWFClockDateYOff", FClockDateYOff),
    ZR_ROW("CBWFShowArrowHeadTail", FClockShowArrows),
    ZR_ROW("SEWFHandThick", FClockHandThickness),
    ZR_ROW("SEClockXOff", FClockXOff),
    ZR_ROW("SEClockYOff", FClockYOff),
    ZR_ROW("TBClockScale", FClockScaleFactor),
    ZR_ROW("CBClockDisplayOverride", FClockDisplayOverride),
    ZR_ROW("FEClockFontName", FClockFontName),
    ZR_ROW("CEClockFontColor", FClockFontColor),
    ZR_ROW("CEClockFontShadowColor", FClockFontShadowColor),
    ZR_ROW("CEClockTintColor", FClockTintColor),
    ZR_ROW("CEClockTintOutlineColor", FClockTintOutlineColor),
    ZR_ROW("TBClockTranslucency", FClockTranslucency),
    // Sun/Moon
    ZR_ROW("CBMoonOnDT", FDrawMoon),
    ZR_ROW("TBMoonScale", FMoonScaleFactor),
    ZR_ROW("CBMoonDisplayOverride", FMoonDisplayOverride),
    ZR_ROW("FEMoonFontName", FMoonFontName),
    ZR_ROW("CEMoonFontColor", FMoonFontColor),
    ZR_ROW("CEMoonFontShadowColor", FMoonFontShadowColor),
    ZR_ROW("CEMoonTintColor", FMoonTintColor),
    ZR_ROW("CEMoonTintOutlineColor", FMoonTintOutlineColor),
    ZR_ROW("TBMoonTranslucency", FMoonTranslucency),
    ZR_ROW("SEMoonXOff", FMoonXOff),
    ZR_ROW("SEMoonYOff", FMoonYOff),
    // Internet/Location
    ZR_ROW("EditSMTPServer", FSMTPServer),
    ZR_ROW("EditSMTPReturn", FSMTPReturnAddr),
    ZR_ROW("CBSMTPSendHTML", FSMTPSendHTML),
    ZR_ROW("EditGeoCodeAddress", FGeoCodeAddress),
    ZR_ROW("EditLatitude", FLatitude),
    ZR_ROW("EditLongitude", FLongitude),
    ZR_ROW("CBUseProxy", FUseProxy),
    ZR_ROW("cbProxyType", FProxyType),
    ZR_ROW("EditProxyName", FProxyServer),
    ZR_ROW("EditProxyPort", FProxyPort),
    ZR_ROW("EditProxyID", FProxyUserName),
    ZR_ROW("EditProxyPW", FProxyPassword),
};

#undef ZR_ROW

} // namespace

// Returns a span over the file-static array, with its size taken from the array's type. The array
// lives for the whole program, so the span never dangles and every call yields the same rows in
// the same order.
std::span<const TControlField> PrefsControlTable() {
    return kTable;
}

} // namespace zonara
