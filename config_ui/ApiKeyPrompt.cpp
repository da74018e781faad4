/*
 * Asks whether the user wants an API key for the weather provider in settings.FWeatherAPI, and
 * opens where to get one. Any provider other than Tomorrow.io or OpenWeatherMap returns false with
 * no dialog. The first question is translated with the provider's name filled in, and declining
 * returns false. OpenWeatherMap then goes straight to a sign-up page. Tomorrow.io asks a second
 * question that opens either a PDF guide or the provider's home page, and both of those answers
 * return true.
 */
#include "config_ui/ApiKeyPrompt.h"

#include "platform/Dialogs.h"
#include "platform/ShellOpen.h"
#include "platform/Translations.h"
#include "services/ServiceSettings.h"
#include "services/ZRGlobal.h"
#include "weather/WeatherServices.h"

#include <string>

namespace zonara {

bool ShowApiKeyPrompt(const TSettings& settings) {
    using namespace platform;
    // Fills the %1 of the question; the branch below still tests FWeatherAPI, not this text.
    std::string provider;
    if (settings.FWeatherAPI == waTomorrowIo)
        provider = "Tomorrow.io";
    else if (settings.FWeatherAPI == waOpenWeatherMap)
        provider = "OpenWeatherMap";
    else
        return false;
    const std::string caption = " Zonara";
    using platform::FillArgs;
    using platform::TranslateText;
    const std::string question = FillArgs(
        TranslateText("WeatherProviders",
                      "To use this weather feature you must enter an API Key for the %1 weather "
                      "service which is the data provider for Zonara's weather features. This "
                      "service is free but each user has to register for an API key in order to "
                      "use this service. Once you have your API key, simply copy it into the "
                      "\"API Key\" setting of the \"Weather (Options)\" preferences page and "
                      "this will activate Zonara's weather features.\r\n\r\nWould you like to "
                      "obtain a key now?"),
        {provider});
    // Any answer other than Yes returns false, so nothing is opened.
    if (showMessage(MessageKind::Confirmation, question, caption, MessageButtons::YesNo) !=
        MessageResult::Yes)
        return false;
    if (settings.FWeatherAPI == waOpenWeatherMap) {
        // serviceSetting gets a setting name and a default; the sign-up path is appended to the
        // URL it returns.
        shellOpen(
            serviceSetting(kOpenWeatherMapAccountUrlSetting, kOpenWeatherMapAccountUrlDefault) +
            "/users/sign_up");
        return true;
    }
    const std::string guide =
        TranslateText("WeatherProviders",
                      "Please note that we have created a PDF document that can walk you through "
                      "this process. If you would like to review this document before proceeding, "
                      "click \"Yes\" below. Click \"No\" if you just want to proceed directly to "
                      "the Tomorrow.io website.");
    // Here Yes and No both open something and return true, because the user has already agreed to
    // get a key; only the target differs.
    if (showMessage(MessageKind::Confirmation, guide, caption, MessageButtons::YesNo) ==
        MessageResult::Yes)
        shellOpen(GetCommonDataPath() + "Tomorrow_Configuration_Process.pdf");
    else
        shellOpen(serviceSetting(kTomorrowIoHomeUrlSetting, kTomorrowIoHomeUrlDefault));
    return true;
}

} // namespace zonara
