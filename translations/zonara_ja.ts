<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>CalendarPanel</name>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CloudImageDownload</name>
    <message>
        <source>An error has occurred downloading the latest cloud image: %1. Status Code: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zonara is downloading the latest cloud image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zonara Cloud Update</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Unknown error while drawing the screen saver.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The screen saver cannot proceed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MoonPhase</name>
    <message>
        <source>New Moon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waxing Crescent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Quarter Moon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waxing Gibbous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Moon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waning Gibbous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Quarter Moon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waning Crescent</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaceDatabase</name>
    <message>
        <source>Error locating or reading the Zonara database file (%1); cannot proceed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>&amp;Font:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font &amp;colour:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font s&amp;hadow colour:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panel &amp;tint colour:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panel &amp;outline colour:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panel t&amp;ranslucency:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rese&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Scale:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;X offset:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Y offset:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SunMoonPanel</name>
    <message>
        <source>Moon/Sun Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moon Rise:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moon Set:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter Lat/Long in Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Lat/Long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up all day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down all day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Sunset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Sunrise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun Rise/Set: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Moonset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Moonrise</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WeatherPanel</name>
    <message>
        <source>Error drawing weather panel: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feels like </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Humidity: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precipitation: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High N/A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to parse weather data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Possibly due to no internet access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot display weather</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WeatherProviders</name>
    <message>
        <source>Failed to load/parse cached weather data file. (1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load/parse cached weather data file. (2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zonara Weather Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zonara Weather Update Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error has occurred downloading weather info: %1. Status Code: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weather data service website returned an error status code: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updated at %1<byte value="xd"/>
%2: %3 and %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to download weather data file. Error message: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To use this weather feature you must enter an API Key for the %1 weather service which is the data provider for Zonara&apos;s weather features. This service is free but each user has to register for an API key in order to use this service. Once you have your API key, simply copy it into the &quot;API Key&quot; setting of the &quot;Weather (Options)&quot; preferences page and this will activate Zonara&apos;s weather features.<byte value="xd"/>
<byte value="xd"/>
Would you like to obtain a key now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please note that we have created a PDF document that can walk you through this process. If you would like to review this document before proceeding, click &quot;Yes&quot; below. Click &quot;No&quot; if you just want to proceed directly to the Tomorrow.io website.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorldMap</name>
    <message>
        <source>The map image %1 cannot be used: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cloud image %1 cannot be used and is left out: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The icon is left out.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZRGlobal</name>
    <message>
        <source>Could not create user data path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create common data path.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZRSettings</name>
    <message>
        <source>Your settings file
%1
cannot be read (%2).

Zonara runs with the default settings and leaves that file as it is, so changes made now are not saved. Make the file readable again, or move it away, to keep your settings.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zonara::TColorBox</name>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Olive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System colour %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zonara::THomeLocationControls</name>
    <message>
        <source>Google </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mapbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GEO&amp;CODE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop loo&amp;kup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addresses &amp;found:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have not entered an address in the edit box.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not retrieve your GeoCode information because it seems that you do not have access to the Internet. Please check your connection and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not retrieve your GeoCode information: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error was returned [%1] trying to GeoCode your address. Please ensure you have entered a valid address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There were no matches for your address. Please ensure you have entered a valid address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your home location could not be saved now: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zonara::TMapPreview</name>
    <message>
        <source> Zonara Map Preview (not saved)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zonara::TWeatherLocationControls</name>
    <message>
        <source>&amp;SEARCH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The API key could not be tested: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your API key tested successfully with the weather service.<byte value="xd"/>
<byte value="xd"/>
After you select your location via the SEARCH button on the left, don&apos;t forget to check the &quot;Show Weather&quot; checkbox in the &quot;Weather (Display)&quot; options to enable your weather panel display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The API key you have entered does not seem be working. This can be due to one of two reasons:<byte value="xd"/>
<byte value="xd"/>
1. The key has not been activated yet; please note that OpenWeatherMap may take up to two hours to activate your key so you might want to try again later.<byte value="xd"/>
<byte value="xd"/>
2. You may have entered the key incorrectly; you might want to try entering your key again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The API key you have entered does not seem be working. You may have entered the key incorrectly; you might want to try entering your key again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the key could not be enciphered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your API key works but could not be saved now: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page could not be opened:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zonara::TZRPrefsF</name>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>World Map (Options)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>World Map (Places)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weather (Options)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weather (Display)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar (Options)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar (Display)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun/Moon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internet/Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Time Panel Places (%1 Max): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Zonara Screen Saver Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;VIEW MAP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weather Data Provided By
AccuWeather</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weather Data Provided By
The Weather Company</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weather Data Provided By
Open Weather Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help page could not be opened:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have enabled the weather feature but you have not yet selected a location. Please go to the &quot;Weather (Options)&quot; preferences page and select a location before enabling the weather feature.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your preferences could not be saved: %1

%2

Nothing was written; the file is as it was. Your changes are still in this window: correct the problem and press &quot;Ok&quot; again, or press &quot;Cancel&quot; to leave without saving.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your preferences were saved.

The settings file %1 had lines that could not be read; they are kept in it as comments, and the file as it was is saved as %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The screensaver configuration setup window has to be closed for this change to take effect. Please re-open after it closes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top-left </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top-right </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom-left </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom-right </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centre </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master Panel Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Invert the moon image (southern hemisphere) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show times in &amp;24-hour format </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Main Zonara program and
 screen saver &amp;share preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Timezone &amp;Database Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>World Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;lines </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show cl&amp;ouds </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fit map to screen </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show s&amp;un </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun si&amp;ze:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;moon </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moo&amp;n size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Night S&amp;hadow </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Earth night lights </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tr&amp;anslucent shading </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shading tra&amp;nslucency:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shading &amp;colour:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Gradual transition zone </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharp &amp;demarcator line </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Americas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe &amp; Africa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home Time Zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected Time Zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Midnight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map &amp;centre:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTC o&amp;ffset:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restrict map to monitor(s) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mar&amp;gins </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure Display &amp;Locations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Panels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place &amp;name colour:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place name shado&amp;w:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;ime colour:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time sha&amp;dow:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the country &amp;flag </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colou&amp;rize panels by day and night </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Override Master Panel Display </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Weather </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fin&amp;d city:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Location:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location Display &amp;Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>API &amp;Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updates and Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Update interval:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notify after each weather &amp;update </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notify when an update &amp;fails </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location te&amp;xt colour:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location text s&amp;hadow:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bold </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Italic </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underli&amp;ne </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B&amp;W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I&amp;con set:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wind Icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weather Data Provided By</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Weather Company</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OpenWeather</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tomorrow.io</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AccuWeather</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weather Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Wind icon X offset:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wind icon Y o&amp;ffset:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Calendar </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;illed </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colou&amp;r:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X offset:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y offset:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circle &amp;Today&apos;s Date </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw Rectangle Around &amp;Holidays </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Weekend text colour:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekend text shado&amp;w:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Header &amp;X offset:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Header &amp;Y offset:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This + next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last + this</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This + next two</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last + this + next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Six months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;orner </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ro&amp;w </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Col&amp;umn </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show wee&amp;k numbers </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weeks start on &amp;Monday </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Public Holidays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cou&amp;ntry:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Region:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Clock </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock &amp;panel </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;ilver clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Blue clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;White clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Flip </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip (w&amp;eather) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip (fo&amp;recast) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip (&amp;moon) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock Faces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Date on ClockFaces </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date &amp;X offset:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date &amp;Y offset:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;arrow heads and tails </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hand thickness:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Sun/Moon Information </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun and Moon Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAPI </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMTP (via &amp;ISP) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMTP (via &amp;Gmail) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMTP &amp;server:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reply address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send &amp;HTML </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Latitude:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&amp;ongitude:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Use Proxy </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP Proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOCKS4 Firewall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOCKS5 Firewall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ser&amp;ver:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User &amp;name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A world-clock screen saver: the lit and the dark side of the Earth, time panels for chosen places, a calendar with public holidays, a clock, sun and moon times and the weather.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1 Minutes </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zonara::TZRRelocPanelsF</name>
    <message>
        <source> Configure Time Panel Display Locations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Anchor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anchor Top-Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anchor Top-Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anchor Bottom-Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anchor Bottom-Right</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
