// The dialog's key prompt: which providers ask, and the question as the user reads it.

#include "config_ui/ApiKeyPrompt.h"

#include "PrefsTestSupport.h"

namespace zonara::test {
namespace {

using ApiKeyPromptTest = PrefsTest;

TEST_F(ApiKeyPromptTest, AsksOnlyForTheProvidersThatNeedTheUsersOwnKey) {
    TSettings settings = savedSettings();
    settings.FWeatherAPI = waTheWeatherCompany;
    EXPECT_FALSE(ShowApiKeyPrompt(settings));
    EXPECT_TRUE(messages.empty());
    settings.FWeatherAPI = waOpenWeatherMap;
    EXPECT_FALSE(ShowApiKeyPrompt(settings)); // the sink answers Ok, not Yes
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].caption, " Zonara");
    EXPECT_EQ(messages[0].text.rfind("To use this weather feature you must enter an API Key "
                                     "for the OpenWeatherMap weather service which",
                                     0),
              0u);
    EXPECT_NE(messages[0].text.find("\r\n\r\nWould you like to obtain a key now?"),
              std::string::npos);
}

} // namespace
} // namespace zonara::test
