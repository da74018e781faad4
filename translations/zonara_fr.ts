<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>CalendarPanel</name>
    <message>
        <source>No</source>
        <translation>Sem.</translation>
    </message>
</context>
<context>
    <name>CloudImageDownload</name>
    <message>
        <source>An error has occurred downloading the latest cloud image: %1. Status Code: %2</source>
        <translation>Une erreur s’est produite lors du téléchargement de la dernière image des nuages&#xa0;: %1. Code d’état&#xa0;: %2</translation>
    </message>
    <message>
        <source>Zonara is downloading the latest cloud image.</source>
        <translation>Zonara télécharge la dernière image des nuages.</translation>
    </message>
    <message>
        <source>Zonara Cloud Update</source>
        <translation>Mise à jour des nuages de Zonara</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmation</translation>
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
        <translation>Erreur inconnue lors du dessin de l’économiseur d’écran.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source> The screen saver cannot proceed.</source>
        <translation> L’économiseur d’écran ne peut pas continuer.</translation>
    </message>
</context>
<context>
    <name>MoonPhase</name>
    <message>
        <source>New Moon</source>
        <translation>Nouvelle lune</translation>
    </message>
    <message>
        <source>Waxing Crescent</source>
        <translation>Premier croissant</translation>
    </message>
    <message>
        <source>First Quarter Moon</source>
        <translation>Premier quartier</translation>
    </message>
    <message>
        <source>Waxing Gibbous</source>
        <translation>Gibbeuse croissante</translation>
    </message>
    <message>
        <source>Full Moon</source>
        <translation>Pleine lune</translation>
    </message>
    <message>
        <source>Waning Gibbous</source>
        <translation>Gibbeuse décroissante</translation>
    </message>
    <message>
        <source>Last Quarter Moon</source>
        <translation>Dernier quartier</translation>
    </message>
    <message>
        <source>Waning Crescent</source>
        <translation>Dernier croissant</translation>
    </message>
</context>
<context>
    <name>PlaceDatabase</name>
    <message>
        <source>Error locating or reading the Zonara database file (%1); cannot proceed.</source>
        <translation>Le fichier de base de données de Zonara (%1) est introuvable ou illisible&#xa0;; impossible de continuer.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>&amp;Font:</source>
        <translation>P&amp;olice&#xa0;:</translation>
    </message>
    <message>
        <source>Rese&amp;t</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Scale:</source>
        <translation>&amp;Taille&#xa0;:</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Monitor:</source>
        <translation>Écran&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;X offset:</source>
        <translation>Décala&amp;ge X&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Y offset:</source>
        <translation>Décalage &amp;Y&#xa0;:</translation>
    </message>
    <message>
        <source>F&amp;ont colour:</source>
        <translation>Couleur du te&amp;xte&#xa0;:</translation>
    </message>
    <message>
        <source>Font shadow colour:</source>
        <translation>Couleur de l’om&amp;bre&#xa0;:</translation>
    </message>
    <message>
        <source>Pa&amp;nel tint colour:</source>
        <translation>Couleur &amp;du fond&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Panel outline colour:</source>
        <translation>&amp;Couleur du contour&#xa0;:</translation>
    </message>
    <message>
        <source>Panel transl&amp;ucency:</source>
        <translation>Tra&amp;nsparence&#xa0;:</translation>
    </message>
</context>
<context>
    <name>SunMoonPanel</name>
    <message>
        <source>Moon/Sun Information</source>
        <translation>Lune et Soleil</translation>
    </message>
    <message>
        <source>Moon Rise:</source>
        <translation>Lever de lune&#xa0;:</translation>
    </message>
    <message>
        <source>Moon Set:</source>
        <translation>Coucher de lune&#xa0;:</translation>
    </message>
    <message>
        <source>Please enter Lat/Long in Preferences</source>
        <translation>Veuillez saisir la latitude et la longitude dans les préférences</translation>
    </message>
    <message>
        <source>No Lat/Long</source>
        <translation>Pas de lat./long.</translation>
    </message>
    <message>
        <source>Up all day</source>
        <translation>Levé toute la journée</translation>
    </message>
    <message>
        <source>Down all day</source>
        <translation>Couché toute la journée</translation>
    </message>
    <message>
        <source>No Sunset</source>
        <translation>Pas de coucher</translation>
    </message>
    <message>
        <source>No Sunrise</source>
        <translation>Pas de lever</translation>
    </message>
    <message>
        <source>Sun Rise/Set: </source>
        <translation>Lever/coucher du soleil&#xa0;: </translation>
    </message>
    <message>
        <source>No Moonset</source>
        <translation>Pas de coucher</translation>
    </message>
    <message>
        <source>No Moonrise</source>
        <translation>Pas de lever</translation>
    </message>
</context>
<context>
    <name>WeatherPanel</name>
    <message>
        <source>Error drawing weather panel: </source>
        <translation>Erreur lors du dessin du panneau météo&#xa0;: </translation>
    </message>
    <message>
        <source>Feels like </source>
        <translation>Ressenti </translation>
    </message>
    <message>
        <source>Humidity: </source>
        <translation>Humidité&#xa0;: </translation>
    </message>
    <message>
        <source>Precipitation: </source>
        <translation>Précipitations&#xa0;: </translation>
    </message>
    <message>
        <source>High N/A</source>
        <translation>Max. n.d.</translation>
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
        <translation>Données météo illisibles</translation>
    </message>
    <message>
        <source>Possibly due to no internet access</source>
        <translation>Peut-être faute d’accès à Internet</translation>
    </message>
    <message>
        <source>Cannot display weather</source>
        <translation>Impossible d’afficher la météo</translation>
    </message>
</context>
<context>
    <name>WeatherProviders</name>
    <message>
        <source>Failed to load/parse cached weather data file. (1)</source>
        <translation>Impossible de charger ou de lire le fichier météo en cache. (1)</translation>
    </message>
    <message>
        <source>Failed to load/parse cached weather data file. (2)</source>
        <translation>Impossible de charger ou de lire le fichier météo en cache. (2)</translation>
    </message>
    <message>
        <source>Zonara Weather Update</source>
        <translation>Mise à jour météo de Zonara</translation>
    </message>
    <message>
        <source>Zonara Weather Update Error</source>
        <translation>Erreur de mise à jour météo de Zonara</translation>
    </message>
    <message>
        <source>An error has occurred downloading weather info: %1. Status Code: %2</source>
        <translation>Une erreur s’est produite lors du téléchargement de la météo&#xa0;: %1. Code d’état&#xa0;: %2</translation>
    </message>
    <message>
        <source>Weather data service website returned an error status code: </source>
        <translation>Le service météo a renvoyé un code d’erreur&#xa0;: </translation>
    </message>
    <message>
        <source>Updated at %1<byte value="xd"/>
%2: %3 and %4</source>
        <translation>Mis à jour à %1<byte value="xd"/>
%2&#xa0;: %3 et %4</translation>
    </message>
    <message>
        <source>Failed to download weather data file. Error message: </source>
        <translation>Impossible de télécharger les données météo. Message d’erreur&#xa0;: </translation>
    </message>
    <message>
        <source>To use this weather feature you must enter an API Key for the %1 weather service which is the data provider for Zonara&apos;s weather features. This service is free but each user has to register for an API key in order to use this service. Once you have your API key, simply copy it into the &quot;API Key&quot; setting of the &quot;Weather (Options)&quot; preferences page and this will activate Zonara&apos;s weather features.<byte value="xd"/>
<byte value="xd"/>
Would you like to obtain a key now?</source>
        <translation>Pour utiliser la météo, vous devez saisir une clé d’API du service météo %1, qui fournit les données météo de Zonara. Ce service est gratuit, mais chaque utilisateur doit s’inscrire pour obtenir sa propre clé d’API. Une fois la clé obtenue, copiez-la dans le champ «&#xa0;Clé d’API&#xa0;» de la page «&#xa0;Météo (options)&#xa0;» des préférences&#xa0;: la météo de Zonara sera alors activée.<byte value="xd"/>
<byte value="xd"/>
Voulez-vous obtenir une clé maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Please note that we have created a PDF document that can walk you through this process. If you would like to review this document before proceeding, click &quot;Yes&quot; below. Click &quot;No&quot; if you just want to proceed directly to the Tomorrow.io website.</source>
        <translation>Un document PDF vous guide pas à pas dans cette démarche. Pour le consulter avant de continuer, cliquez sur «&#xa0;Oui&#xa0;» ci-dessous. Cliquez sur «&#xa0;Non&#xa0;» pour aller directement sur le site de Tomorrow.io.</translation>
    </message>
</context>
<context>
    <name>WorldMap</name>
    <message>
        <source>The map image %1 cannot be used: %2.</source>
        <translation>L’image de carte %1 est inutilisable&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The cloud image %1 cannot be used and is left out: %2.</source>
        <translation>L’image des nuages %1 est inutilisable et n’est pas affichée&#xa0;: %2.</translation>
    </message>
    <message>
        <source> The icon is left out.</source>
        <translation> L’icône n’est pas affichée.</translation>
    </message>
</context>
<context>
    <name>ZRGlobal</name>
    <message>
        <source>Could not create user data path.</source>
        <translation>Impossible de créer le dossier des données de l’utilisateur.</translation>
    </message>
    <message>
        <source>Could not create common data path.</source>
        <translation>Impossible de créer le dossier des données communes.</translation>
    </message>
</context>
<context>
    <name>ZRSettings</name>
    <message>
        <source>Your settings file
%1
cannot be read (%2).

Zonara runs with the default settings and leaves that file as it is, so changes made now are not saved. Make the file readable again, or move it away, to keep your settings.</source>
        <translation>Votre fichier de réglages
%1
est illisible (%2).

Zonara utilise les réglages par défaut et ne modifie pas ce fichier&#xa0;; les changements faits maintenant ne seront donc pas enregistrés. Rendez le fichier lisible ou déplacez-le pour conserver vos réglages.</translation>
    </message>
</context>
<context>
    <name>zonara::TColorBox</name>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Bordeaux</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Bleu marine</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Bleu canard</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Vert clair</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Light gray</source>
        <translation>Gris clair</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Personnalisée…</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>System colour %1</source>
        <translation>Couleur système %1</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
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
        <translation>GÉO&amp;CODER</translation>
    </message>
    <message>
        <source>Stop loo&amp;kup</source>
        <translation>Arrêter la &amp;recherche</translation>
    </message>
    <message>
        <source>Addresses &amp;found:</source>
        <translation>Adresses tro&amp;uvées&#xa0;:</translation>
    </message>
    <message>
        <source>You have not entered an address in the edit box.</source>
        <translation>Vous n’avez saisi aucune adresse dans le champ.</translation>
    </message>
    <message>
        <source>Could not retrieve your GeoCode information because it seems that you do not have access to the Internet. Please check your connection and try again.</source>
        <translation>Impossible d’obtenir les coordonnées de votre adresse&#xa0;: vous ne semblez pas avoir accès à Internet. Vérifiez votre connexion et réessayez.</translation>
    </message>
    <message>
        <source>Could not retrieve your GeoCode information: %1</source>
        <translation>Impossible d’obtenir les coordonnées de votre adresse&#xa0;: %1</translation>
    </message>
    <message>
        <source>An error was returned [%1] trying to GeoCode your address. Please ensure you have entered a valid address.</source>
        <translation>Une erreur a été renvoyée [%1] lors du géocodage de votre adresse. Vérifiez que l’adresse saisie est valide.</translation>
    </message>
    <message>
        <source>There were no matches for your address. Please ensure you have entered a valid address.</source>
        <translation>Aucun résultat pour votre adresse. Vérifiez que l’adresse saisie est valide.</translation>
    </message>
    <message>
        <source>Your home location could not be saved now: %1</source>
        <translation>Votre position n’a pas pu être enregistrée pour l’instant&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1, %2 from the time zone (%3) until you enter or geocode a position.</source>
        <translation>%1, %2 d’après le fuseau horaire (%3), jusqu’à ce que vous saisissiez ou géocodiez une position.</translation>
    </message>
</context>
<context>
    <name>zonara::TMapPreview</name>
    <message>
        <source> Zonara Map Preview (not saved)</source>
        <translation> Aperçu de la carte Zonara (non enregistré)</translation>
    </message>
</context>
<context>
    <name>zonara::TWeatherLocationControls</name>
    <message>
        <source>&amp;SEARCH</source>
        <translation>&amp;RECHERCHER</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Arrê&amp;ter</translation>
    </message>
    <message>
        <source>The API key could not be tested: %1</source>
        <translation>La clé d’API n’a pas pu être testée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Your API key tested successfully with the weather service.<byte value="xd"/>
<byte value="xd"/>
After you select your location via the SEARCH button on the left, don&apos;t forget to check the &quot;Show Weather&quot; checkbox in the &quot;Weather (Display)&quot; options to enable your weather panel display.</source>
        <translation>Votre clé d’API a été validée par le service météo.<byte value="xd"/>
<byte value="xd"/>
Après avoir choisi votre lieu avec le bouton RECHERCHER à gauche, n’oubliez pas de cocher la case «&#xa0;Afficher la météo&#xa0;» pour activer le panneau météo.</translation>
    </message>
    <message>
        <source>The API key you have entered does not seem be working. This can be due to one of two reasons:<byte value="xd"/>
<byte value="xd"/>
1. The key has not been activated yet; please note that OpenWeatherMap may take up to two hours to activate your key so you might want to try again later.<byte value="xd"/>
<byte value="xd"/>
2. You may have entered the key incorrectly; you might want to try entering your key again.</source>
        <translation>La clé d’API saisie ne semble pas fonctionner, pour l’une de ces deux raisons&#xa0;:<byte value="xd"/>
<byte value="xd"/>
1. La clé n’est pas encore activée&#xa0;; OpenWeatherMap peut mettre jusqu’à deux heures pour l’activer, réessayez donc plus tard.<byte value="xd"/>
<byte value="xd"/>
2. La clé a peut-être été mal saisie&#xa0;; saisissez-la de nouveau.</translation>
    </message>
    <message>
        <source>The API key you have entered does not seem be working. You may have entered the key incorrectly; you might want to try entering your key again.</source>
        <translation>La clé d’API saisie ne semble pas fonctionner. Elle a peut-être été mal saisie&#xa0;; saisissez-la de nouveau.</translation>
    </message>
    <message>
        <source>the key could not be enciphered</source>
        <translation>la clé n’a pas pu être chiffrée</translation>
    </message>
    <message>
        <source>Your API key works but could not be saved now: %1</source>
        <translation>Votre clé d’API fonctionne mais n’a pas pu être enregistrée pour l’instant&#xa0;: %1</translation>
    </message>
    <message>
        <source>The page could not be opened:
%1</source>
        <translation>Impossible d’ouvrir la page&#xa0;:
%1</translation>
    </message>
</context>
<context>
    <name>zonara::TZRPrefsF</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>World Map (Options)</source>
        <translation>Carte (options)</translation>
    </message>
    <message>
        <source>World Map (Places)</source>
        <translation>Carte (lieux)</translation>
    </message>
    <message>
        <source>Weather (Options)</source>
        <translation>Météo (options)</translation>
    </message>
    <message>
        <source>Weather (Display)</source>
        <translation>Météo (affichage)</translation>
    </message>
    <message>
        <source>Calendar (Options)</source>
        <translation>Calendrier (options)</translation>
    </message>
    <message>
        <source>Calendar (Display)</source>
        <translation>Calendrier (affichage)</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Horloge</translation>
    </message>
    <message>
        <source>Sun/Moon</source>
        <translation>Soleil/Lune</translation>
    </message>
    <message>
        <source>Internet/Location</source>
        <translation>Internet/Position</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Select Time Panel Places (%1 Max): </source>
        <translation>Lieux des panneaux horaires (%1 au plus)&#xa0;: </translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source> Zonara Screen Saver Preferences</source>
        <translation> Préférences de l’économiseur d’écran Zonara</translation>
    </message>
    <message>
        <source>Ok   </source>
        <translation>OK   </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;VIEW MAP</source>
        <translation>&amp;VOIR LA CARTE</translation>
    </message>
    <message>
        <source>Weather Data Provided By
AccuWeather</source>
        <translation>Données météo fournies par
AccuWeather</translation>
    </message>
    <message>
        <source>Weather Data Provided By
The Weather Company</source>
        <translation>Données météo fournies par
The Weather Company</translation>
    </message>
    <message>
        <source>Weather Data Provided By
Open Weather Map</source>
        <translation>Données météo fournies par
Open Weather Map</translation>
    </message>
    <message>
        <source>The help page could not be opened:
%1</source>
        <translation>Impossible d’ouvrir la page d’aide&#xa0;:
%1</translation>
    </message>
    <message>
        <source>You have enabled the weather feature but you have not yet selected a location. Please go to the &quot;Weather (Options)&quot; preferences page and select a location before enabling the weather feature.</source>
        <translation>Vous avez activé la météo sans avoir choisi de lieu. Choisissez un lieu dans la page «&#xa0;Météo (options)&#xa0;» avant d’activer la météo.</translation>
    </message>
    <message>
        <source>Your preferences could not be saved: %1

%2

Nothing was written; the file is as it was. Your changes are still in this window: correct the problem and press &quot;Ok&quot; again, or press &quot;Cancel&quot; to leave without saving.</source>
        <translation>Vos préférences n’ont pas pu être enregistrées&#xa0;: %1

%2

Rien n’a été écrit&#xa0;; le fichier est inchangé. Vos modifications sont toujours dans cette fenêtre&#xa0;: corrigez le problème et cliquez de nouveau sur «&#xa0;OK&#xa0;», ou cliquez sur «&#xa0;Annuler&#xa0;» pour quitter sans enregistrer.</translation>
    </message>
    <message>
        <source>Your preferences were saved.

The settings file %1 had lines that could not be read; they are kept in it as comments, and the file as it was is saved as %2.</source>
        <translation>Vos préférences ont été enregistrées.

Le fichier de réglages %1 contenait des lignes illisibles&#xa0;; elles y sont conservées en commentaires, et l’ancien fichier est sauvegardé sous %2.</translation>
    </message>
    <message>
        <source>The screensaver configuration setup window has to be closed for this change to take effect. Please re-open after it closes.</source>
        <translation>La fenêtre de configuration de l’économiseur d’écran doit être fermée pour que ce changement prenne effet. Rouvrez-la ensuite.</translation>
    </message>
    <message>
        <source>Top-left </source>
        <translation>En haut à gauche </translation>
    </message>
    <message>
        <source>Top-right </source>
        <translation>En haut à droite </translation>
    </message>
    <message>
        <source>Bottom-left </source>
        <translation>En bas à gauche </translation>
    </message>
    <message>
        <source>Bottom-right </source>
        <translation>En bas à droite </translation>
    </message>
    <message>
        <source>Centre </source>
        <translation>Centre </translation>
    </message>
    <message>
        <source>Master Panel Display</source>
        <translation>Affichage général des panneaux</translation>
    </message>
    <message>
        <source>&amp;Invert the moon image (southern hemisphere) </source>
        <translation>&amp;Inverser l’image de la lune (hémisphère sud) </translation>
    </message>
    <message>
        <source>Show times in &amp;24-hour format </source>
        <translation>Heures au format &amp;24 h </translation>
    </message>
    <message>
        <source>Check for Timezone &amp;Database Update</source>
        <translation>&amp;Rechercher une mise à jour des fuseaux horaires</translation>
    </message>
    <message>
        <source>World Map</source>
        <translation>Carte du monde</translation>
    </message>
    <message>
        <source>Show &amp;lines </source>
        <translation>A&amp;fficher les lignes </translation>
    </message>
    <message>
        <source>Show s&amp;un </source>
        <translation>Aff&amp;icher le soleil </translation>
    </message>
    <message>
        <source>Sun si&amp;ze:</source>
        <translation>&amp;Taille du soleil&#xa0;:</translation>
    </message>
    <message>
        <source>Show &amp;moon </source>
        <translation>Affic&amp;her la lune </translation>
    </message>
    <message>
        <source>Moo&amp;n size:</source>
        <translation>Taille de la lu&amp;ne&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Earth night lights </source>
        <translation>Lumièr&amp;es nocturnes de la Terre </translation>
    </message>
    <message>
        <source>Tr&amp;anslucent shading </source>
        <translation>Ombrage translucide </translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Americas</source>
        <translation>Amériques</translation>
    </message>
    <message>
        <source>Europe &amp; Africa</source>
        <translation>Europe et Afrique</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Asie</translation>
    </message>
    <message>
        <source>Home Time Zone</source>
        <translation>Fuseau horaire local</translation>
    </message>
    <message>
        <source>Selected Time Zone</source>
        <translation>Fuseau horaire choisi</translation>
    </message>
    <message>
        <source>Noon</source>
        <translation>Midi</translation>
    </message>
    <message>
        <source>Midnight</source>
        <translation>Minuit</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Lever du soleil</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Coucher du soleil</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Personnalisée…</translation>
    </message>
    <message>
        <source>Map &amp;centre:</source>
        <translation>&amp;Centre de la carte&#xa0;:</translation>
    </message>
    <message>
        <source>UTC o&amp;ffset:</source>
        <translation>&amp;Décalage UTC&#xa0;:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Mar&amp;gins </source>
        <translation>Mar&amp;ges </translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Gauche&#xa0;:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Haut&#xa0;:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Droite&#xa0;:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Bas&#xa0;:</translation>
    </message>
    <message>
        <source>Time Panels</source>
        <translation>Panneaux horaires</translation>
    </message>
    <message>
        <source>Place name shado&amp;w:</source>
        <translation>O&amp;mbre du nom&#xa0;:</translation>
    </message>
    <message>
        <source>Colou&amp;rize panels by day and night </source>
        <translation>Colorer les panneaux &amp;selon le jour et la nuit </translation>
    </message>
    <message>
        <source>Show &amp;Weather </source>
        <translation>Affic&amp;her la météo </translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>Fin&amp;d city:</source>
        <translation>Chercher &amp;une ville&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Location:</source>
        <translation>&amp;Lieu&#xa0;:</translation>
    </message>
    <message>
        <source>API &amp;Key</source>
        <translation>&amp;Clé d’API</translation>
    </message>
    <message>
        <source>Updates and Display</source>
        <translation>Mises à jour et affichage</translation>
    </message>
    <message>
        <source>&amp;Update interval:</source>
        <translation>Intervalle de &amp;mise à jour&#xa0;:</translation>
    </message>
    <message>
        <source>Notify when an update &amp;fails </source>
        <translation>&amp;Prévenir en cas d’échec </translation>
    </message>
    <message>
        <source>Location te&amp;xt colour:</source>
        <translation>Couleur &amp;du nom du lieu&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Bold </source>
        <translation>&amp;Gras </translation>
    </message>
    <message>
        <source>&amp;Italic </source>
        <translation>&amp;Italique </translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Colour2</source>
        <translation>Couleur 2</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Plat</translation>
    </message>
    <message>
        <source>B&amp;W</source>
        <translation>N&amp;B</translation>
    </message>
    <message>
        <source>V5</source>
        <translation>V5</translation>
    </message>
    <message>
        <source>I&amp;con set:</source>
        <translation>&amp;Jeu d’icônes&#xa0;:</translation>
    </message>
    <message>
        <source>Wind Icon</source>
        <translation>Icône du vent</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Impériales</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métriques</translation>
    </message>
    <message>
        <source>Weather Data Provided By</source>
        <translation>Données météo fournies par</translation>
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
        <translation>Panneau météo</translation>
    </message>
    <message>
        <source>&amp;Wind icon X offset:</source>
        <translation>Décalage X de &amp;l’icône du vent&#xa0;:</translation>
    </message>
    <message>
        <source>Calendar Panel</source>
        <translation>Panneau du calendrier</translation>
    </message>
    <message>
        <source>F&amp;illed </source>
        <translation>Ple&amp;in </translation>
    </message>
    <message>
        <source>Colou&amp;r:</source>
        <translation>Cou&amp;leur&#xa0;:</translation>
    </message>
    <message>
        <source>X offset:</source>
        <translation>Décalage X&#xa0;:</translation>
    </message>
    <message>
        <source>Y offset:</source>
        <translation>Décalage Y&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Weekend text colour:</source>
        <translation>Couleur du &amp;week-end&#xa0;:</translation>
    </message>
    <message>
        <source>Header &amp;X offset:</source>
        <translation>Décala&amp;ge X de l’en-tête&#xa0;:</translation>
    </message>
    <message>
        <source>Header &amp;Y offset:</source>
        <translation>Décalage &amp;Y de l’en-tête&#xa0;:</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Ce mois</translation>
    </message>
    <message>
        <source>This + next</source>
        <translation>Ce mois + suivant</translation>
    </message>
    <message>
        <source>Last + this</source>
        <translation>Précédent + ce mois</translation>
    </message>
    <message>
        <source>This + next two</source>
        <translation>Ce mois + deux suivants</translation>
    </message>
    <message>
        <source>Last + this + next</source>
        <translation>Précédent + ce mois + suivant</translation>
    </message>
    <message>
        <source>Four months</source>
        <translation>Quatre mois</translation>
    </message>
    <message>
        <source>Six months</source>
        <translation>Six mois</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>C&amp;orner </source>
        <translation>C&amp;oin </translation>
    </message>
    <message>
        <source>Ro&amp;w </source>
        <translation>&amp;Ligne </translation>
    </message>
    <message>
        <source>Col&amp;umn </source>
        <translation>&amp;Colonne </translation>
    </message>
    <message>
        <source>Show wee&amp;k numbers </source>
        <translation>Afficher les &amp;numéros de semaine </translation>
    </message>
    <message>
        <source>Weeks start on &amp;Monday </source>
        <translation>Se&amp;maine commençant le lundi </translation>
    </message>
    <message>
        <source>Public Holidays</source>
        <translation>Jours fériés</translation>
    </message>
    <message>
        <source>Cou&amp;ntry:</source>
        <translation>&amp;Pays&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Region:</source>
        <translation>&amp;Région&#xa0;:</translation>
    </message>
    <message>
        <source>Show &amp;Clock </source>
        <translation>Aff&amp;icher l’horloge </translation>
    </message>
    <message>
        <source>Clock Panel</source>
        <translation>Panneau de l’horloge</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>S&amp;ilver clock</source>
        <translation>&amp;Horloge argent</translation>
    </message>
    <message>
        <source>&amp;Blue clock</source>
        <translation>Horloge bleue</translation>
    </message>
    <message>
        <source>&amp;White clock</source>
        <translation>Horloge blanche</translation>
    </message>
    <message>
        <source>Flip (w&amp;eather) </source>
        <translation>À palettes (&amp;météo) </translation>
    </message>
    <message>
        <source>Flip (fo&amp;recast) </source>
        <translation>À pal&amp;ettes (prévisions) </translation>
    </message>
    <message>
        <source>Flip (&amp;moon) </source>
        <translation>À palettes (&amp;lune) </translation>
    </message>
    <message>
        <source>Clock Faces</source>
        <translation>Cadrans</translation>
    </message>
    <message>
        <source>Show &amp;arrow heads and tails </source>
        <translation>Afficher la pointe et la &amp;queue des aiguilles </translation>
    </message>
    <message>
        <source>Sun and Moon Panel</source>
        <translation>Panneau soleil et lune</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Courriel</translation>
    </message>
    <message>
        <source>MAPI </source>
        <translation>MAPI </translation>
    </message>
    <message>
        <source>SMTP (via &amp;ISP) </source>
        <translation>SMTP (&amp;fournisseur d’accès) </translation>
    </message>
    <message>
        <source>SMTP (via &amp;Gmail) </source>
        <translation>SMTP (&amp;Gmail) </translation>
    </message>
    <message>
        <source>&amp;Reply address:</source>
        <translation>Adresse de rép&amp;onse&#xa0;:</translation>
    </message>
    <message>
        <source>Home Location</source>
        <translation>Position du domicile</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>A&amp;dresse&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Latitude:</source>
        <translation>&amp;Latitude&#xa0;:</translation>
    </message>
    <message>
        <source>L&amp;ongitude:</source>
        <translation>Lo&amp;ngitude&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Use Proxy </source>
        <translation>Utiliser un pro&amp;xy </translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>HTTP Proxy</source>
        <translation>Proxy HTTP</translation>
    </message>
    <message>
        <source>SOCKS4 Firewall</source>
        <translation>Pare-feu SOCKS4</translation>
    </message>
    <message>
        <source>SOCKS5 Firewall</source>
        <translation>Pare-feu SOCKS5</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Type&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port&#xa0;:</translation>
    </message>
    <message>
        <source>User &amp;name:</source>
        <translation>Nom d’ut&amp;ilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>&amp;Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>A world-clock screen saver: the lit and the dark side of the Earth, time panels for chosen places, a calendar with public holidays, a clock, sun and moon times and the weather.</source>
        <translation>Un économiseur d’écran horloge universelle&#xa0;: la face éclairée et la face sombre de la Terre, l’heure des lieux choisis, un calendrier avec les jours fériés, une horloge, les heures du soleil et de la lune, et la météo.</translation>
    </message>
    <message>
        <source> %1 Minutes </source>
        <translation> %1 minutes </translation>
    </message>
    <message>
        <source> Main Zonara program and
 &amp;screen saver share preferences</source>
        <translation> Le programme Zonara et l’économi&amp;seur
 d’écran partagent les préférences</translation>
    </message>
    <message>
        <source>Sh&amp;ow clouds </source>
        <translation>Afficher les n&amp;uages </translation>
    </message>
    <message>
        <source>Fit map &amp;to screen </source>
        <translation>Ajuster &amp;la carte à l’écran </translation>
    </message>
    <message>
        <source>Sho&amp;w Night Shadow </source>
        <translation>Afficher l’om&amp;bre de la nuit </translation>
    </message>
    <message>
        <source>Sha&amp;ding translucency:</source>
        <translation>T&amp;ransparence de l’ombrage&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Shading colour:</source>
        <translation>Couleur de l’&amp;ombrage&#xa0;:</translation>
    </message>
    <message>
        <source>G&amp;radual transition zone </source>
        <translation>Transition &amp;progressive </translation>
    </message>
    <message>
        <source>Shar&amp;p demarcator line </source>
        <translation>Ligne de &amp;séparation nette </translation>
    </message>
    <message>
        <source>Restr&amp;ict map to monitor(s) </source>
        <translation>Li&amp;miter la carte aux écrans </translation>
    </message>
    <message>
        <source>C&amp;onfigure Display Locations</source>
        <translation>&amp;Placer les panneaux</translation>
    </message>
    <message>
        <source>P&amp;lace name colour:</source>
        <translation>Co&amp;uleur du nom&#xa0;:</translation>
    </message>
    <message>
        <source>Time &amp;colour:</source>
        <translation>Couleur de &amp;l’heure&#xa0;:</translation>
    </message>
    <message>
        <source>T&amp;ime shadow:</source>
        <translation>Ombre de l’&amp;heure&#xa0;:</translation>
    </message>
    <message>
        <source>Show th&amp;e country flag </source>
        <translation>Aff&amp;icher le drapeau du pays </translation>
    </message>
    <message>
        <source>Override Master Panel &amp;Display </source>
        <translation>Remplacer l’a&amp;ffichage général </translation>
    </message>
    <message>
        <source>Loc&amp;ation Display Name</source>
        <translation>Nom a&amp;ffiché du lieu</translation>
    </message>
    <message>
        <source>Notify after &amp;each weather update </source>
        <translation>Prév&amp;enir après chaque mise à jour </translation>
    </message>
    <message>
        <source>L&amp;ocation text shadow:</source>
        <translation>&amp;Ombre du nom du lieu&#xa0;:</translation>
    </message>
    <message>
        <source>U&amp;nderline </source>
        <translation>Soulig&amp;né </translation>
    </message>
    <message>
        <source>Wind &amp;icon Y offset:</source>
        <translation>Décalage Y de l’&amp;icône du vent&#xa0;:</translation>
    </message>
    <message>
        <source>Show C&amp;alendar </source>
        <translation>Affic&amp;her le calendrier </translation>
    </message>
    <message>
        <source>Circl&amp;e Today&apos;s Date </source>
        <translation>&amp;Entourer la date du jour </translation>
    </message>
    <message>
        <source>Draw Rectan&amp;gle Around Holidays </source>
        <translation>Encadrer les &amp;jours fériés </translation>
    </message>
    <message>
        <source>Fi&amp;lled </source>
        <translation>&amp;Plein </translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>Co&amp;uleur&#xa0;:</translation>
    </message>
    <message>
        <source>Wee&amp;kend text shadow:</source>
        <translation>O&amp;mbre du week-end&#xa0;:</translation>
    </message>
    <message>
        <source>Clock panel </source>
        <translation>Pannea&amp;u horloge </translation>
    </message>
    <message>
        <source>F&amp;lip </source>
        <translation>À &amp;palettes </translation>
    </message>
    <message>
        <source>Date X offset:</source>
        <translation>Décalage X de la date&#xa0;:</translation>
    </message>
    <message>
        <source>Date Y offset:</source>
        <translation>Décalage Y de la date&#xa0;:</translation>
    </message>
    <message>
        <source>Show Sun/&amp;Moon Information </source>
        <translation>Afficher le &amp;soleil et la lune </translation>
    </message>
    <message>
        <source>S&amp;MTP server:</source>
        <translation>&amp;Serveur SMTP&#xa0;:</translation>
    </message>
    <message>
        <source>S&amp;end HTML </source>
        <translation>Envoyer en &amp;HTML </translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>S&amp;erveur&#xa0;:</translation>
    </message>
    <message>
        <source>Show Date on Cloc&amp;kFaces </source>
        <translation>Afficher la date sur les cadrans </translation>
    </message>
    <message>
        <source>Hand thickness:</source>
        <translation>Épai&amp;sseur des aiguilles&#xa0;:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>&amp;Wait before the saver starts:</source>
        <translation>Attente avant le dé&amp;marrage&#xa0;:</translation>
    </message>
</context>
<context>
    <name>zonara::TZRRelocPanelsF</name>
    <message>
        <source> Configure Time Panel Display Locations</source>
        <translation> Placer les panneaux horaires</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No Anchor</source>
        <translation>Sans ancrage</translation>
    </message>
    <message>
        <source>Anchor Top-Left</source>
        <translation>Ancrer en haut à gauche</translation>
    </message>
    <message>
        <source>Anchor Top-Right</source>
        <translation>Ancrer en haut à droite</translation>
    </message>
    <message>
        <source>Anchor Bottom-Left</source>
        <translation>Ancrer en bas à gauche</translation>
    </message>
    <message>
        <source>Anchor Bottom-Right</source>
        <translation>Ancrer en bas à droite</translation>
    </message>
</context>
</TS>
