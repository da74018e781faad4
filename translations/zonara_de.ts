<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>CalendarPanel</name>
    <message>
        <source>No</source>
        <translation>KW</translation>
    </message>
</context>
<context>
    <name>CloudImageDownload</name>
    <message>
        <source>An error has occurred downloading the latest cloud image: %1. Status Code: %2</source>
        <translation>Beim Herunterladen des aktuellen Wolkenbilds ist ein Fehler aufgetreten: %1. Statuscode: %2</translation>
    </message>
    <message>
        <source>Zonara is downloading the latest cloud image.</source>
        <translation>Zonara lädt das aktuelle Wolkenbild herunter.</translation>
    </message>
    <message>
        <source>Zonara Cloud Update</source>
        <translation>Zonara-Wolkenbild</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Unknown error while drawing the screen saver.</source>
        <translation>Unbekannter Fehler beim Zeichnen des Bildschirmschoners.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source> The screen saver cannot proceed.</source>
        <translation> Der Bildschirmschoner kann nicht fortfahren.</translation>
    </message>
</context>
<context>
    <name>MoonPhase</name>
    <message>
        <source>New Moon</source>
        <translation>Neumond</translation>
    </message>
    <message>
        <source>Waxing Crescent</source>
        <translation>Zunehmende Sichel</translation>
    </message>
    <message>
        <source>First Quarter Moon</source>
        <translation>Erstes Viertel</translation>
    </message>
    <message>
        <source>Waxing Gibbous</source>
        <translation>Zunehmender Mond</translation>
    </message>
    <message>
        <source>Full Moon</source>
        <translation>Vollmond</translation>
    </message>
    <message>
        <source>Waning Gibbous</source>
        <translation>Abnehmender Mond</translation>
    </message>
    <message>
        <source>Last Quarter Moon</source>
        <translation>Letztes Viertel</translation>
    </message>
    <message>
        <source>Waning Crescent</source>
        <translation>Abnehmende Sichel</translation>
    </message>
</context>
<context>
    <name>PlaceDatabase</name>
    <message>
        <source>Error locating or reading the Zonara database file (%1); cannot proceed.</source>
        <translation>Die Zonara-Datenbankdatei (%1) wurde nicht gefunden oder ist nicht lesbar; das Programm kann nicht fortfahren.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Schriftart:</translation>
    </message>
    <message>
        <source>Rese&amp;t</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Scale:</source>
        <translation>&amp;Größe:</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Monitor:</source>
        <translation>Monitor:</translation>
    </message>
    <message>
        <source>&amp;X offset:</source>
        <translation>&amp;X-Versatz:</translation>
    </message>
    <message>
        <source>&amp;Y offset:</source>
        <translation>&amp;Y-Versatz:</translation>
    </message>
    <message>
        <source>F&amp;ont colour:</source>
        <translation>S&amp;chriftfarbe:</translation>
    </message>
    <message>
        <source>Font shadow colour:</source>
        <translation>Schriftschattenfar&amp;be:</translation>
    </message>
    <message>
        <source>Pa&amp;nel tint colour:</source>
        <translation>Fel&amp;dfarbe:</translation>
    </message>
    <message>
        <source>&amp;Panel outline colour:</source>
        <translation>Feldr&amp;ahmenfarbe:</translation>
    </message>
    <message>
        <source>Panel transl&amp;ucency:</source>
        <translation>Feld&amp;transparenz:</translation>
    </message>
</context>
<context>
    <name>SunMoonPanel</name>
    <message>
        <source>Moon/Sun Information</source>
        <translation>Mond/Sonne</translation>
    </message>
    <message>
        <source>Moon Rise:</source>
        <translation>Mondaufgang:</translation>
    </message>
    <message>
        <source>Moon Set:</source>
        <translation>Monduntergang:</translation>
    </message>
    <message>
        <source>Please enter Lat/Long in Preferences</source>
        <translation>Bitte Breite/Länge in den Einstellungen eingeben</translation>
    </message>
    <message>
        <source>No Lat/Long</source>
        <translation>Keine Breite/Länge</translation>
    </message>
    <message>
        <source>Up all day</source>
        <translation>Ganztägig über dem Horizont</translation>
    </message>
    <message>
        <source>Down all day</source>
        <translation>Ganztägig unter dem Horizont</translation>
    </message>
    <message>
        <source>No Sunset</source>
        <translation>Kein Sonnenuntergang</translation>
    </message>
    <message>
        <source>No Sunrise</source>
        <translation>Kein Sonnenaufgang</translation>
    </message>
    <message>
        <source>Sun Rise/Set: </source>
        <translation>Sonne auf/unter: </translation>
    </message>
    <message>
        <source>No Moonset</source>
        <translation>Kein Monduntergang</translation>
    </message>
    <message>
        <source>No Moonrise</source>
        <translation>Kein Mondaufgang</translation>
    </message>
</context>
<context>
    <name>WeatherPanel</name>
    <message>
        <source>Error drawing weather panel: </source>
        <translation>Fehler beim Zeichnen des Wetterfelds: </translation>
    </message>
    <message>
        <source>Feels like </source>
        <translation>Gefühlt </translation>
    </message>
    <message>
        <source>Humidity: </source>
        <translation>Luftfeuchte: </translation>
    </message>
    <message>
        <source>Precipitation: </source>
        <translation>Niederschlag: </translation>
    </message>
    <message>
        <source>High N/A</source>
        <translation>Max. k. A.</translation>
    </message>
    <message>
        <source>High </source>
        <translation>Max. </translation>
    </message>
    <message>
        <source>Low </source>
        <translation>Min. </translation>
    </message>
    <message>
        <source>Failed to parse weather data</source>
        <translation>Wetterdaten nicht lesbar</translation>
    </message>
    <message>
        <source>Possibly due to no internet access</source>
        <translation>Möglicherweise kein Internetzugang</translation>
    </message>
    <message>
        <source>Cannot display weather</source>
        <translation>Wetter kann nicht angezeigt werden</translation>
    </message>
</context>
<context>
    <name>WeatherProviders</name>
    <message>
        <source>Failed to load/parse cached weather data file. (1)</source>
        <translation>Die zwischengespeicherte Wetterdatei konnte nicht geladen oder gelesen werden. (1)</translation>
    </message>
    <message>
        <source>Failed to load/parse cached weather data file. (2)</source>
        <translation>Die zwischengespeicherte Wetterdatei konnte nicht geladen oder gelesen werden. (2)</translation>
    </message>
    <message>
        <source>Zonara Weather Update</source>
        <translation>Zonara-Wetteraktualisierung</translation>
    </message>
    <message>
        <source>Zonara Weather Update Error</source>
        <translation>Fehler bei der Zonara-Wetteraktualisierung</translation>
    </message>
    <message>
        <source>An error has occurred downloading weather info: %1. Status Code: %2</source>
        <translation>Beim Herunterladen der Wetterdaten ist ein Fehler aufgetreten: %1. Statuscode: %2</translation>
    </message>
    <message>
        <source>Weather data service website returned an error status code: </source>
        <translation>Der Wetterdienst hat einen Fehlerstatus gemeldet: </translation>
    </message>
    <message>
        <source>Updated at %1<byte value="xd"/>
%2: %3 and %4</source>
        <translation>Aktualisiert um %1<byte value="xd"/>
%2: %3 und %4</translation>
    </message>
    <message>
        <source>Failed to download weather data file. Error message: </source>
        <translation>Die Wetterdaten konnten nicht heruntergeladen werden. Fehlermeldung: </translation>
    </message>
    <message>
        <source>To use this weather feature you must enter an API Key for the %1 weather service which is the data provider for Zonara&apos;s weather features. This service is free but each user has to register for an API key in order to use this service. Once you have your API key, simply copy it into the &quot;API Key&quot; setting of the &quot;Weather (Options)&quot; preferences page and this will activate Zonara&apos;s weather features.<byte value="xd"/>
<byte value="xd"/>
Would you like to obtain a key now?</source>
        <translation>Für die Wetteranzeige benötigen Sie einen API-Schlüssel des Wetterdienstes %1, der die Wetterdaten für Zonara liefert. Der Dienst ist kostenlos, jeder Benutzer muss sich jedoch für einen eigenen API-Schlüssel registrieren. Sobald Sie Ihren Schlüssel haben, kopieren Sie ihn in das Feld „API-Schlüssel“ der Seite „Wetter (Optionen)“; damit ist die Wetteranzeige von Zonara eingerichtet.<byte value="xd"/>
<byte value="xd"/>
Möchten Sie jetzt einen Schlüssel anfordern?</translation>
    </message>
    <message>
        <source>Please note that we have created a PDF document that can walk you through this process. If you would like to review this document before proceeding, click &quot;Yes&quot; below. Click &quot;No&quot; if you just want to proceed directly to the Tomorrow.io website.</source>
        <translation>Ein PDF-Dokument führt Sie Schritt für Schritt durch diesen Vorgang. Wenn Sie es vorher lesen möchten, klicken Sie unten auf „Ja“. Klicken Sie auf „Nein“, um direkt zur Website von Tomorrow.io zu gelangen.</translation>
    </message>
</context>
<context>
    <name>WorldMap</name>
    <message>
        <source>The map image %1 cannot be used: %2.</source>
        <translation>Das Kartenbild %1 kann nicht verwendet werden: %2.</translation>
    </message>
    <message>
        <source>The cloud image %1 cannot be used and is left out: %2.</source>
        <translation>Das Wolkenbild %1 kann nicht verwendet werden und wird weggelassen: %2.</translation>
    </message>
    <message>
        <source> The icon is left out.</source>
        <translation> Das Symbol wird weggelassen.</translation>
    </message>
</context>
<context>
    <name>ZRGlobal</name>
    <message>
        <source>Could not create user data path.</source>
        <translation>Der Benutzerdatenordner konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Could not create common data path.</source>
        <translation>Der gemeinsame Datenordner konnte nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>ZRSettings</name>
    <message>
        <source>Your settings file
%1
cannot be read (%2).

Zonara runs with the default settings and leaves that file as it is, so changes made now are not saved. Make the file readable again, or move it away, to keep your settings.</source>
        <translation>Ihre Einstellungsdatei
%1
kann nicht gelesen werden (%2).

Zonara läuft mit den Standardeinstellungen und lässt die Datei unverändert; jetzt vorgenommene Änderungen werden daher nicht gespeichert. Machen Sie die Datei wieder lesbar oder verschieben Sie sie, um Ihre Einstellungen zu behalten.</translation>
    </message>
</context>
<context>
    <name>zonara::TColorBox</name>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Light gray</source>
        <translation>Hellgrau</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Benutzerdefiniert …</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>System colour %1</source>
        <translation>Systemfarbe %1</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
</context>
<context>
    <name>zonara::THomeLocationControls</name>
    <message>
        <source>Google </source>
        <translation>Google </translation>
    </message>
    <message>
        <source>Bing</source>
        <translation>Bing</translation>
    </message>
    <message>
        <source>Mapbox</source>
        <translation>Mapbox</translation>
    </message>
    <message>
        <source>GEO&amp;CODE</source>
        <translation>G&amp;EOKODIEREN</translation>
    </message>
    <message>
        <source>Stop loo&amp;kup</source>
        <translation>S&amp;uche abbrechen</translation>
    </message>
    <message>
        <source>Addresses &amp;found:</source>
        <translation>Ge&amp;fundene Adressen:</translation>
    </message>
    <message>
        <source>You have not entered an address in the edit box.</source>
        <translation>Sie haben keine Adresse in das Eingabefeld eingegeben.</translation>
    </message>
    <message>
        <source>Could not retrieve your GeoCode information because it seems that you do not have access to the Internet. Please check your connection and try again.</source>
        <translation>Die Geokoordinaten konnten nicht abgerufen werden, da offenbar keine Internetverbindung besteht. Bitte prüfen Sie Ihre Verbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Could not retrieve your GeoCode information: %1</source>
        <translation>Die Geokoordinaten konnten nicht abgerufen werden: %1</translation>
    </message>
    <message>
        <source>An error was returned [%1] trying to GeoCode your address. Please ensure you have entered a valid address.</source>
        <translation>Beim Geokodieren Ihrer Adresse wurde ein Fehler gemeldet [%1]. Bitte prüfen Sie, ob die Adresse gültig ist.</translation>
    </message>
    <message>
        <source>There were no matches for your address. Please ensure you have entered a valid address.</source>
        <translation>Zu Ihrer Adresse wurde nichts gefunden. Bitte prüfen Sie, ob die Adresse gültig ist.</translation>
    </message>
    <message>
        <source>Your home location could not be saved now: %1</source>
        <translation>Ihr Standort konnte jetzt nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>%1, %2 from the time zone (%3) until you enter or geocode a position.</source>
        <translation>%1, %2 aus der Zeitzone (%3), bis Sie eine Position eingeben oder suchen lassen.</translation>
    </message>
</context>
<context>
    <name>zonara::TMapPreview</name>
    <message>
        <source> Zonara Map Preview (not saved)</source>
        <translation> Zonara-Kartenvorschau (nicht gespeichert)</translation>
    </message>
</context>
<context>
    <name>zonara::TWeatherLocationControls</name>
    <message>
        <source>&amp;SEARCH</source>
        <translation>&amp;SUCHEN</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>A&amp;bbrechen</translation>
    </message>
    <message>
        <source>The API key could not be tested: %1</source>
        <translation>Der API-Schlüssel konnte nicht geprüft werden: %1</translation>
    </message>
    <message>
        <source>Your API key tested successfully with the weather service.<byte value="xd"/>
<byte value="xd"/>
After you select your location via the SEARCH button on the left, don&apos;t forget to check the &quot;Show Weather&quot; checkbox in the &quot;Weather (Display)&quot; options to enable your weather panel display.</source>
        <translation>Ihr API-Schlüssel wurde vom Wetterdienst erfolgreich bestätigt.<byte value="xd"/>
<byte value="xd"/>
Nachdem Sie Ihren Ort über die Schaltfläche „SUCHEN“ links ausgewählt haben, aktivieren Sie bitte das Kontrollkästchen „Wetter anzeigen“, damit das Wetterfeld angezeigt wird.</translation>
    </message>
    <message>
        <source>The API key you have entered does not seem be working. This can be due to one of two reasons:<byte value="xd"/>
<byte value="xd"/>
1. The key has not been activated yet; please note that OpenWeatherMap may take up to two hours to activate your key so you might want to try again later.<byte value="xd"/>
<byte value="xd"/>
2. You may have entered the key incorrectly; you might want to try entering your key again.</source>
        <translation>Der eingegebene API-Schlüssel scheint nicht zu funktionieren. Dafür gibt es zwei mögliche Gründe:<byte value="xd"/>
<byte value="xd"/>
1. Der Schlüssel ist noch nicht aktiviert. OpenWeatherMap kann bis zu zwei Stunden für die Aktivierung benötigen; versuchen Sie es später erneut.<byte value="xd"/>
<byte value="xd"/>
2. Der Schlüssel wurde falsch eingegeben; geben Sie ihn bitte erneut ein.</translation>
    </message>
    <message>
        <source>The API key you have entered does not seem be working. You may have entered the key incorrectly; you might want to try entering your key again.</source>
        <translation>Der eingegebene API-Schlüssel scheint nicht zu funktionieren. Möglicherweise wurde er falsch eingegeben; geben Sie ihn bitte erneut ein.</translation>
    </message>
    <message>
        <source>the key could not be enciphered</source>
        <translation>Der Schlüssel konnte nicht verschlüsselt werden</translation>
    </message>
    <message>
        <source>Your API key works but could not be saved now: %1</source>
        <translation>Ihr API-Schlüssel funktioniert, konnte aber jetzt nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>The page could not be opened:
%1</source>
        <translation>Die Seite konnte nicht geöffnet werden:
%1</translation>
    </message>
</context>
<context>
    <name>zonara::TZRPrefsF</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>World Map (Options)</source>
        <translation>Weltkarte (Optionen)</translation>
    </message>
    <message>
        <source>World Map (Places)</source>
        <translation>Weltkarte (Orte)</translation>
    </message>
    <message>
        <source>Weather (Options)</source>
        <translation>Wetter (Optionen)</translation>
    </message>
    <message>
        <source>Weather (Display)</source>
        <translation>Wetter (Anzeige)</translation>
    </message>
    <message>
        <source>Calendar (Options)</source>
        <translation>Kalender (Optionen)</translation>
    </message>
    <message>
        <source>Calendar (Display)</source>
        <translation>Kalender (Anzeige)</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>Sun/Moon</source>
        <translation>Sonne/Mond</translation>
    </message>
    <message>
        <source>Internet/Location</source>
        <translation>Internet/Standort</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Select Time Panel Places (%1 Max): </source>
        <translation>Orte für die Zeitfelder wählen (max. %1): </translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Einfach</translation>
    </message>
    <message>
        <source> Zonara Screen Saver Preferences</source>
        <translation> Zonara-Bildschirmschoner – Einstellungen</translation>
    </message>
    <message>
        <source>Ok   </source>
        <translation>OK   </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;VIEW MAP</source>
        <translation>&amp;KARTE ANSEHEN</translation>
    </message>
    <message>
        <source>Weather Data Provided By
AccuWeather</source>
        <translation>Wetterdaten bereitgestellt von
AccuWeather</translation>
    </message>
    <message>
        <source>Weather Data Provided By
The Weather Company</source>
        <translation>Wetterdaten bereitgestellt von
The Weather Company</translation>
    </message>
    <message>
        <source>Weather Data Provided By
Open Weather Map</source>
        <translation>Wetterdaten bereitgestellt von
Open Weather Map</translation>
    </message>
    <message>
        <source>The help page could not be opened:
%1</source>
        <translation>Die Hilfeseite konnte nicht geöffnet werden:
%1</translation>
    </message>
    <message>
        <source>You have enabled the weather feature but you have not yet selected a location. Please go to the &quot;Weather (Options)&quot; preferences page and select a location before enabling the weather feature.</source>
        <translation>Sie haben die Wetteranzeige eingeschaltet, aber noch keinen Ort ausgewählt. Bitte wählen Sie auf der Seite „Wetter (Optionen)“ einen Ort aus, bevor Sie die Wetteranzeige einschalten.</translation>
    </message>
    <message>
        <source>Your preferences could not be saved: %1

%2

Nothing was written; the file is as it was. Your changes are still in this window: correct the problem and press &quot;Ok&quot; again, or press &quot;Cancel&quot; to leave without saving.</source>
        <translation>Ihre Einstellungen konnten nicht gespeichert werden: %1

%2

Es wurde nichts geschrieben; die Datei ist unverändert. Ihre Änderungen sind noch in diesem Fenster: Beheben Sie das Problem und klicken Sie erneut auf „OK“, oder klicken Sie auf „Abbrechen“, um ohne Speichern zu schließen.</translation>
    </message>
    <message>
        <source>Your preferences were saved.

The settings file %1 had lines that could not be read; they are kept in it as comments, and the file as it was is saved as %2.</source>
        <translation>Ihre Einstellungen wurden gespeichert.

Die Einstellungsdatei %1 enthielt Zeilen, die nicht gelesen werden konnten; sie bleiben darin als Kommentare erhalten, und die bisherige Datei wurde als %2 gesichert.</translation>
    </message>
    <message>
        <source>The screensaver configuration setup window has to be closed for this change to take effect. Please re-open after it closes.</source>
        <translation>Das Einstellungsfenster des Bildschirmschoners muss geschlossen werden, damit diese Änderung wirksam wird. Bitte öffnen Sie es danach erneut.</translation>
    </message>
    <message>
        <source>Top-left </source>
        <translation>Oben links </translation>
    </message>
    <message>
        <source>Top-right </source>
        <translation>Oben rechts </translation>
    </message>
    <message>
        <source>Bottom-left </source>
        <translation>Unten links </translation>
    </message>
    <message>
        <source>Bottom-right </source>
        <translation>Unten rechts </translation>
    </message>
    <message>
        <source>Centre </source>
        <translation>Mitte </translation>
    </message>
    <message>
        <source>Master Panel Display</source>
        <translation>Grundeinstellung der Felder</translation>
    </message>
    <message>
        <source>&amp;Invert the moon image (southern hemisphere) </source>
        <translation>Mondb&amp;ild umkehren (Südhalbkugel) </translation>
    </message>
    <message>
        <source>Show times in &amp;24-hour format </source>
        <translation>Uhrzeiten im &amp;24-Stunden-Format </translation>
    </message>
    <message>
        <source>Check for Timezone &amp;Database Update</source>
        <translation>&amp;Nach neuer Zeitzonendatenbank suchen</translation>
    </message>
    <message>
        <source>World Map</source>
        <translation>Weltkarte</translation>
    </message>
    <message>
        <source>Show &amp;lines </source>
        <translation>&amp;Linien zeigen </translation>
    </message>
    <message>
        <source>Show s&amp;un </source>
        <translation>S&amp;onne zeigen </translation>
    </message>
    <message>
        <source>Sun si&amp;ze:</source>
        <translation>&amp;Sonnengröße:</translation>
    </message>
    <message>
        <source>Show &amp;moon </source>
        <translation>&amp;Mond zeigen </translation>
    </message>
    <message>
        <source>Moo&amp;n size:</source>
        <translation>Mo&amp;ndgröße:</translation>
    </message>
    <message>
        <source>&amp;Earth night lights </source>
        <translation>Lichter der &amp;Erde bei Nacht </translation>
    </message>
    <message>
        <source>Tr&amp;anslucent shading </source>
        <translation>&amp;Durchscheinende Schattierung </translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Americas</source>
        <translation>Amerika</translation>
    </message>
    <message>
        <source>Europe &amp; Africa</source>
        <translation>Europa und Afrika</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Asien</translation>
    </message>
    <message>
        <source>Home Time Zone</source>
        <translation>Eigene Zeitzone</translation>
    </message>
    <message>
        <source>Selected Time Zone</source>
        <translation>Gewählte Zeitzone</translation>
    </message>
    <message>
        <source>Noon</source>
        <translation>Mittag</translation>
    </message>
    <message>
        <source>Midnight</source>
        <translation>Mitternacht</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Sonnenaufgang</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Sonnenuntergang</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Benutzerdefiniert …</translation>
    </message>
    <message>
        <source>Map &amp;centre:</source>
        <translation>K&amp;artenmitte:</translation>
    </message>
    <message>
        <source>UTC o&amp;ffset:</source>
        <translation>&amp;UTC-Abstand:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Mar&amp;gins </source>
        <translation>&amp;Ränder </translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Links:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Oben:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Rechts:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Unten:</translation>
    </message>
    <message>
        <source>Time Panels</source>
        <translation>Zeitfelder</translation>
    </message>
    <message>
        <source>Place name shado&amp;w:</source>
        <translation>Schatten des &amp;Ortsnamens:</translation>
    </message>
    <message>
        <source>Colou&amp;rize panels by day and night </source>
        <translation>Felde&amp;r nach Tag und Nacht einfärben </translation>
    </message>
    <message>
        <source>Show &amp;Weather </source>
        <translation>&amp;Wetter anzeigen </translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Fin&amp;d city:</source>
        <translation>Sta&amp;dt suchen:</translation>
    </message>
    <message>
        <source>&amp;Location:</source>
        <translation>&amp;Ort:</translation>
    </message>
    <message>
        <source>API &amp;Key</source>
        <translation>&amp;API-Schlüssel</translation>
    </message>
    <message>
        <source>Updates and Display</source>
        <translation>Aktualisierung und Anzeige</translation>
    </message>
    <message>
        <source>&amp;Update interval:</source>
        <translation>Akt&amp;ualisierungsintervall:</translation>
    </message>
    <message>
        <source>Notify when an update &amp;fails </source>
        <translation>&amp;Melden, wenn eine Aktualisierung fehlschlägt </translation>
    </message>
    <message>
        <source>Location te&amp;xt colour:</source>
        <translation>Te&amp;xtfarbe des Orts:</translation>
    </message>
    <message>
        <source>&amp;Bold </source>
        <translation>&amp;Fett </translation>
    </message>
    <message>
        <source>&amp;Italic </source>
        <translation>Kurs&amp;iv </translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Colour2</source>
        <translation>Farbe 2</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Flach</translation>
    </message>
    <message>
        <source>B&amp;W</source>
        <translation>S/W</translation>
    </message>
    <message>
        <source>V5</source>
        <translation>V5</translation>
    </message>
    <message>
        <source>I&amp;con set:</source>
        <translation>S&amp;ymbolsatz:</translation>
    </message>
    <message>
        <source>Wind Icon</source>
        <translation>Windsymbol</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Angloamerikanisch</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrisch</translation>
    </message>
    <message>
        <source>Weather Data Provided By</source>
        <translation>Wetterdaten bereitgestellt von</translation>
    </message>
    <message>
        <source>The Weather Company</source>
        <translation>The Weather Company</translation>
    </message>
    <message>
        <source>OpenWeather</source>
        <translation>OpenWeather</translation>
    </message>
    <message>
        <source>Tomorrow.io</source>
        <translation>Tomorrow.io</translation>
    </message>
    <message>
        <source>AccuWeather</source>
        <translation>AccuWeather</translation>
    </message>
    <message>
        <source>Weather Panel</source>
        <translation>Wetterfeld</translation>
    </message>
    <message>
        <source>&amp;Wind icon X offset:</source>
        <translation>X-Versatz des &amp;Windsymbols:</translation>
    </message>
    <message>
        <source>Calendar Panel</source>
        <translation>Kalenderfeld</translation>
    </message>
    <message>
        <source>F&amp;illed </source>
        <translation>G&amp;efüllt </translation>
    </message>
    <message>
        <source>Colou&amp;r:</source>
        <translation>Fa&amp;rbe:</translation>
    </message>
    <message>
        <source>X offset:</source>
        <translation>X-Versatz:</translation>
    </message>
    <message>
        <source>Y offset:</source>
        <translation>Y-Versatz:</translation>
    </message>
    <message>
        <source>&amp;Weekend text colour:</source>
        <translation>Textfarbe des &amp;Wochenendes:</translation>
    </message>
    <message>
        <source>Header &amp;X offset:</source>
        <translation>X-&amp;Versatz der Kopfzeile:</translation>
    </message>
    <message>
        <source>Header &amp;Y offset:</source>
        <translation>&amp;Y-Versatz der Kopfzeile:</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Monate</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Dieser Monat</translation>
    </message>
    <message>
        <source>This + next</source>
        <translation>Dieser + nächster</translation>
    </message>
    <message>
        <source>Last + this</source>
        <translation>Letzter + dieser</translation>
    </message>
    <message>
        <source>This + next two</source>
        <translation>Dieser + zwei nächste</translation>
    </message>
    <message>
        <source>Last + this + next</source>
        <translation>Letzter + dieser + nächster</translation>
    </message>
    <message>
        <source>Four months</source>
        <translation>Vier Monate</translation>
    </message>
    <message>
        <source>Six months</source>
        <translation>Sechs Monate</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>Anordnung</translation>
    </message>
    <message>
        <source>C&amp;orner </source>
        <translation>&amp;Ecke </translation>
    </message>
    <message>
        <source>Ro&amp;w </source>
        <translation>&amp;Zeile </translation>
    </message>
    <message>
        <source>Col&amp;umn </source>
        <translation>&amp;Spalte </translation>
    </message>
    <message>
        <source>Show wee&amp;k numbers </source>
        <translation>K&amp;alenderwochen zeigen </translation>
    </message>
    <message>
        <source>Weeks start on &amp;Monday </source>
        <translation>Wochen beginnen am &amp;Montag </translation>
    </message>
    <message>
        <source>Public Holidays</source>
        <translation>Gesetzliche Feiertage</translation>
    </message>
    <message>
        <source>Cou&amp;ntry:</source>
        <translation>La&amp;nd:</translation>
    </message>
    <message>
        <source>&amp;Region:</source>
        <translation>&amp;Region:</translation>
    </message>
    <message>
        <source>Show &amp;Clock </source>
        <translation>Uhr anzeigen </translation>
    </message>
    <message>
        <source>Clock Panel</source>
        <translation>Uhrfeld</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>S&amp;ilver clock</source>
        <translation>S&amp;ilberne Uhr</translation>
    </message>
    <message>
        <source>&amp;Blue clock</source>
        <translation>B&amp;laue Uhr</translation>
    </message>
    <message>
        <source>&amp;White clock</source>
        <translation>&amp;Weiße Uhr</translation>
    </message>
    <message>
        <source>Flip (w&amp;eather) </source>
        <translation>Klappzahle&amp;n (Wetter) </translation>
    </message>
    <message>
        <source>Flip (fo&amp;recast) </source>
        <translation>Klappzahlen (&amp;Vorhersage) </translation>
    </message>
    <message>
        <source>Flip (&amp;moon) </source>
        <translation>Klappzahlen (&amp;Mond) </translation>
    </message>
    <message>
        <source>Clock Faces</source>
        <translation>Zifferblätter</translation>
    </message>
    <message>
        <source>Show &amp;arrow heads and tails </source>
        <translation>Zeigerspitzen und -enden zeigen </translation>
    </message>
    <message>
        <source>Sun and Moon Panel</source>
        <translation>Sonne-und-Mond-Feld</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>MAPI </source>
        <translation>MAPI </translation>
    </message>
    <message>
        <source>SMTP (via &amp;ISP) </source>
        <translation>SMTP (über Anb&amp;ieter) </translation>
    </message>
    <message>
        <source>SMTP (via &amp;Gmail) </source>
        <translation>SMTP (über &amp;Gmail) </translation>
    </message>
    <message>
        <source>&amp;Reply address:</source>
        <translation>Antwo&amp;rtadresse:</translation>
    </message>
    <message>
        <source>Home Location</source>
        <translation>Standort</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Adresse:</translation>
    </message>
    <message>
        <source>&amp;Latitude:</source>
        <translation>&amp;Breite:</translation>
    </message>
    <message>
        <source>L&amp;ongitude:</source>
        <translation>&amp;Länge:</translation>
    </message>
    <message>
        <source>&amp;Use Proxy </source>
        <translation>Pr&amp;oxy verwenden </translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>HTTP Proxy</source>
        <translation>HTTP-Proxy</translation>
    </message>
    <message>
        <source>SOCKS4 Firewall</source>
        <translation>SOCKS4-Firewall</translation>
    </message>
    <message>
        <source>SOCKS5 Firewall</source>
        <translation>SOCKS5-Firewall</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Typ:</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <source>User &amp;name:</source>
        <translation>Be&amp;nutzername:</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>Pass&amp;wort:</translation>
    </message>
    <message>
        <source>A world-clock screen saver: the lit and the dark side of the Earth, time panels for chosen places, a calendar with public holidays, a clock, sun and moon times and the weather.</source>
        <translation>Ein Weltzeituhr-Bildschirmschoner: die beleuchtete und die dunkle Seite der Erde, Zeitfelder für ausgewählte Orte, ein Kalender mit Feiertagen, eine Uhr, Sonnen- und Mondzeiten und das Wetter.</translation>
    </message>
    <message>
        <source> %1 Minutes </source>
        <translation> %1 Minuten </translation>
    </message>
    <message>
        <source> Main Zonara program and
 &amp;screen saver share preferences</source>
        <translation> &amp;Zonara-Hauptprogramm und
 Bildschirmschoner teilen Einstellungen</translation>
    </message>
    <message>
        <source>Sh&amp;ow clouds </source>
        <translation>&amp;Wolken zeigen </translation>
    </message>
    <message>
        <source>Fit map &amp;to screen </source>
        <translation>Karte an &amp;Bildschirm anpassen </translation>
    </message>
    <message>
        <source>Sho&amp;w Night Shadow </source>
        <translation>Nachtschatten &amp;zeigen </translation>
    </message>
    <message>
        <source>Sha&amp;ding translucency:</source>
        <translation>S&amp;chattierungstransparenz:</translation>
    </message>
    <message>
        <source>&amp;Shading colour:</source>
        <translation>Schatt&amp;ierungsfarbe:</translation>
    </message>
    <message>
        <source>G&amp;radual transition zone </source>
        <translation>Fließender Über&amp;gang </translation>
    </message>
    <message>
        <source>Shar&amp;p demarcator line </source>
        <translation>Scharfe &amp;Trennlinie </translation>
    </message>
    <message>
        <source>Restr&amp;ict map to monitor(s) </source>
        <translation>Karte au&amp;f Monitor(e) beschränken </translation>
    </message>
    <message>
        <source>C&amp;onfigure Display Locations</source>
        <translation>Anzeigepositionen fest&amp;legen</translation>
    </message>
    <message>
        <source>P&amp;lace name colour:</source>
        <translation>Farbe des Orts&amp;namens:</translation>
    </message>
    <message>
        <source>Time &amp;colour:</source>
        <translation>Farbe der Uhrze&amp;it:</translation>
    </message>
    <message>
        <source>T&amp;ime shadow:</source>
        <translation>S&amp;chatten der Uhrzeit:</translation>
    </message>
    <message>
        <source>Show th&amp;e country flag </source>
        <translation>Landes&amp;flagge zeigen </translation>
    </message>
    <message>
        <source>Override Master Panel &amp;Display </source>
        <translation>Gr&amp;undeinstellung der Felder übergehen </translation>
    </message>
    <message>
        <source>Loc&amp;ation Display Name</source>
        <translation>An&amp;gezeigter Ortsname</translation>
    </message>
    <message>
        <source>Notify after &amp;each weather update </source>
        <translation>Nach &amp;jeder Wetteraktualisierung melden </translation>
    </message>
    <message>
        <source>L&amp;ocation text shadow:</source>
        <translation>&amp;Textschatten des Orts:</translation>
    </message>
    <message>
        <source>U&amp;nderline </source>
        <translation>U&amp;nterstrichen </translation>
    </message>
    <message>
        <source>Wind &amp;icon Y offset:</source>
        <translation>Y-&amp;Versatz des Windsymbols:</translation>
    </message>
    <message>
        <source>Show C&amp;alendar </source>
        <translation>Kale&amp;nder anzeigen </translation>
    </message>
    <message>
        <source>Circl&amp;e Today&apos;s Date </source>
        <translation>Heutiges Datu&amp;m einkreisen </translation>
    </message>
    <message>
        <source>Draw Rectan&amp;gle Around Holidays </source>
        <translation>Fe&amp;iertage einrahmen </translation>
    </message>
    <message>
        <source>Fi&amp;lled </source>
        <translation>Gefü&amp;llt </translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>&amp;Farbe:</translation>
    </message>
    <message>
        <source>Wee&amp;kend text shadow:</source>
        <translation>Te&amp;xtschatten des Wochenendes:</translation>
    </message>
    <message>
        <source>Clock panel </source>
        <translation>Uh&amp;rfeld </translation>
    </message>
    <message>
        <source>F&amp;lip </source>
        <translation>Kla&amp;ppzahlen </translation>
    </message>
    <message>
        <source>Date X offset:</source>
        <translation>X-Versatz des Datums:</translation>
    </message>
    <message>
        <source>Date Y offset:</source>
        <translation>Y-Versatz des Datums:</translation>
    </message>
    <message>
        <source>Show Sun/&amp;Moon Information </source>
        <translation>Sonne und &amp;Mond anzeigen </translation>
    </message>
    <message>
        <source>S&amp;MTP server:</source>
        <translation>&amp;SMTP-Server:</translation>
    </message>
    <message>
        <source>S&amp;end HTML </source>
        <translation>HT&amp;ML senden </translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>Ser&amp;ver:</translation>
    </message>
    <message>
        <source>Show Date on Cloc&amp;kFaces </source>
        <translation>Datum au&amp;f Zifferblättern zeigen </translation>
    </message>
    <message>
        <source>Hand thickness:</source>
        <translation>Z&amp;eigerstärke:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source> min</source>
        <translation> Min.</translation>
    </message>
    <message>
        <source>&amp;Wait before the saver starts:</source>
        <translation>&amp;Wartezeit bis zum Start:</translation>
    </message>
</context>
<context>
    <name>zonara::TZRRelocPanelsF</name>
    <message>
        <source> Configure Time Panel Display Locations</source>
        <translation> Anzeigepositionen der Zeitfelder festlegen</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>Zu&amp;rücksetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No Anchor</source>
        <translation>Nicht verankert</translation>
    </message>
    <message>
        <source>Anchor Top-Left</source>
        <translation>Oben links verankern</translation>
    </message>
    <message>
        <source>Anchor Top-Right</source>
        <translation>Oben rechts verankern</translation>
    </message>
    <message>
        <source>Anchor Bottom-Left</source>
        <translation>Unten links verankern</translation>
    </message>
    <message>
        <source>Anchor Bottom-Right</source>
        <translation>Unten rechts verankern</translation>
    </message>
</context>
</TS>
