<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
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
        <translation>Se ha producido un error al descargar la última imagen de nubes: %1. Código de estado: %2</translation>
    </message>
    <message>
        <source>Zonara is downloading the latest cloud image.</source>
        <translation>Zonara está descargando la última imagen de nubes.</translation>
    </message>
    <message>
        <source>Zonara Cloud Update</source>
        <translation>Actualización de nubes de Zonara</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Unknown error while drawing the screen saver.</source>
        <translation>Error desconocido al dibujar el salvapantallas.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source> The screen saver cannot proceed.</source>
        <translation> El salvapantallas no puede continuar.</translation>
    </message>
</context>
<context>
    <name>MoonPhase</name>
    <message>
        <source>New Moon</source>
        <translation>Luna nueva</translation>
    </message>
    <message>
        <source>Waxing Crescent</source>
        <translation>Luna creciente</translation>
    </message>
    <message>
        <source>First Quarter Moon</source>
        <translation>Cuarto creciente</translation>
    </message>
    <message>
        <source>Waxing Gibbous</source>
        <translation>Gibosa creciente</translation>
    </message>
    <message>
        <source>Full Moon</source>
        <translation>Luna llena</translation>
    </message>
    <message>
        <source>Waning Gibbous</source>
        <translation>Gibosa menguante</translation>
    </message>
    <message>
        <source>Last Quarter Moon</source>
        <translation>Cuarto menguante</translation>
    </message>
    <message>
        <source>Waning Crescent</source>
        <translation>Luna menguante</translation>
    </message>
</context>
<context>
    <name>PlaceDatabase</name>
    <message>
        <source>Error locating or reading the Zonara database file (%1); cannot proceed.</source>
        <translation>No se encuentra o no se puede leer el archivo de base de datos de Zonara (%1); no se puede continuar.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Fuente:</translation>
    </message>
    <message>
        <source>Rese&amp;t</source>
        <translation>Re&amp;stablecer</translation>
    </message>
    <message>
        <source>&amp;Scale:</source>
        <translation>&amp;Tamaño:</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Monitor:</source>
        <translation>Monitor:</translation>
    </message>
    <message>
        <source>&amp;X offset:</source>
        <translation>Desplazamie&amp;nto X:</translation>
    </message>
    <message>
        <source>&amp;Y offset:</source>
        <translation>Desplazamiento &amp;Y:</translation>
    </message>
    <message>
        <source>F&amp;ont colour:</source>
        <translation>Color del te&amp;xto:</translation>
    </message>
    <message>
        <source>Font shadow colour:</source>
        <translation>Color de la so&amp;mbra:</translation>
    </message>
    <message>
        <source>Pa&amp;nel tint colour:</source>
        <translation>Color &amp;del fondo:</translation>
    </message>
    <message>
        <source>&amp;Panel outline colour:</source>
        <translation>&amp;Color del borde:</translation>
    </message>
    <message>
        <source>Panel transl&amp;ucency:</source>
        <translation>Trans&amp;parencia:</translation>
    </message>
</context>
<context>
    <name>SunMoonPanel</name>
    <message>
        <source>Moon/Sun Information</source>
        <translation>Luna y Sol</translation>
    </message>
    <message>
        <source>Moon Rise:</source>
        <translation>Salida de la luna:</translation>
    </message>
    <message>
        <source>Moon Set:</source>
        <translation>Puesta de la luna:</translation>
    </message>
    <message>
        <source>Please enter Lat/Long in Preferences</source>
        <translation>Introduzca la latitud y longitud en Preferencias</translation>
    </message>
    <message>
        <source>No Lat/Long</source>
        <translation>Sin lat./long.</translation>
    </message>
    <message>
        <source>Up all day</source>
        <translation>Visible todo el día</translation>
    </message>
    <message>
        <source>Down all day</source>
        <translation>Oculto todo el día</translation>
    </message>
    <message>
        <source>No Sunset</source>
        <translation>Sin puesta</translation>
    </message>
    <message>
        <source>No Sunrise</source>
        <translation>Sin salida</translation>
    </message>
    <message>
        <source>Sun Rise/Set: </source>
        <translation>Salida/puesta del sol: </translation>
    </message>
    <message>
        <source>No Moonset</source>
        <translation>Sin puesta</translation>
    </message>
    <message>
        <source>No Moonrise</source>
        <translation>Sin salida</translation>
    </message>
</context>
<context>
    <name>WeatherPanel</name>
    <message>
        <source>Error drawing weather panel: </source>
        <translation>Error al dibujar el panel del tiempo: </translation>
    </message>
    <message>
        <source>Feels like </source>
        <translation>Sensación </translation>
    </message>
    <message>
        <source>Humidity: </source>
        <translation>Humedad: </translation>
    </message>
    <message>
        <source>Precipitation: </source>
        <translation>Precipitación: </translation>
    </message>
    <message>
        <source>High N/A</source>
        <translation>Máx. N/D</translation>
    </message>
    <message>
        <source>High </source>
        <translation>Máx. </translation>
    </message>
    <message>
        <source>Low </source>
        <translation>Mín. </translation>
    </message>
    <message>
        <source>Failed to parse weather data</source>
        <translation>Datos del tiempo ilegibles</translation>
    </message>
    <message>
        <source>Possibly due to no internet access</source>
        <translation>Posiblemente sin acceso a Internet</translation>
    </message>
    <message>
        <source>Cannot display weather</source>
        <translation>No se puede mostrar el tiempo</translation>
    </message>
</context>
<context>
    <name>WeatherProviders</name>
    <message>
        <source>Failed to load/parse cached weather data file. (1)</source>
        <translation>No se pudo cargar o leer el archivo del tiempo en caché. (1)</translation>
    </message>
    <message>
        <source>Failed to load/parse cached weather data file. (2)</source>
        <translation>No se pudo cargar o leer el archivo del tiempo en caché. (2)</translation>
    </message>
    <message>
        <source>Zonara Weather Update</source>
        <translation>Actualización del tiempo de Zonara</translation>
    </message>
    <message>
        <source>Zonara Weather Update Error</source>
        <translation>Error al actualizar el tiempo de Zonara</translation>
    </message>
    <message>
        <source>An error has occurred downloading weather info: %1. Status Code: %2</source>
        <translation>Se ha producido un error al descargar el tiempo: %1. Código de estado: %2</translation>
    </message>
    <message>
        <source>Weather data service website returned an error status code: </source>
        <translation>El servicio meteorológico devolvió un código de error: </translation>
    </message>
    <message>
        <source>Updated at %1<byte value="xd"/>
%2: %3 and %4</source>
        <translation>Actualizado a las %1<byte value="xd"/>
%2: %3 y %4</translation>
    </message>
    <message>
        <source>Failed to download weather data file. Error message: </source>
        <translation>No se pudieron descargar los datos del tiempo. Mensaje de error: </translation>
    </message>
    <message>
        <source>To use this weather feature you must enter an API Key for the %1 weather service which is the data provider for Zonara&apos;s weather features. This service is free but each user has to register for an API key in order to use this service. Once you have your API key, simply copy it into the &quot;API Key&quot; setting of the &quot;Weather (Options)&quot; preferences page and this will activate Zonara&apos;s weather features.<byte value="xd"/>
<byte value="xd"/>
Would you like to obtain a key now?</source>
        <translation>Para usar el tiempo debe introducir una clave de API del servicio meteorológico %1, que proporciona los datos del tiempo de Zonara. El servicio es gratuito, pero cada usuario debe registrarse para obtener su propia clave de API. Cuando tenga la clave, cópiela en el campo «Clave de API» de la página «Tiempo (opciones)» de las preferencias y el tiempo de Zonara quedará activado.<byte value="xd"/>
<byte value="xd"/>
¿Desea obtener una clave ahora?</translation>
    </message>
    <message>
        <source>Please note that we have created a PDF document that can walk you through this process. If you would like to review this document before proceeding, click &quot;Yes&quot; below. Click &quot;No&quot; if you just want to proceed directly to the Tomorrow.io website.</source>
        <translation>Un documento PDF le guía paso a paso en este proceso. Si desea consultarlo antes de continuar, haga clic en «Sí». Haga clic en «No» para ir directamente al sitio web de Tomorrow.io.</translation>
    </message>
</context>
<context>
    <name>WorldMap</name>
    <message>
        <source>The map image %1 cannot be used: %2.</source>
        <translation>No se puede usar la imagen del mapa %1: %2.</translation>
    </message>
    <message>
        <source>The cloud image %1 cannot be used and is left out: %2.</source>
        <translation>No se puede usar la imagen de nubes %1 y se omite: %2.</translation>
    </message>
    <message>
        <source> The icon is left out.</source>
        <translation> Se omite el icono.</translation>
    </message>
</context>
<context>
    <name>ZRGlobal</name>
    <message>
        <source>Could not create user data path.</source>
        <translation>No se pudo crear la carpeta de datos del usuario.</translation>
    </message>
    <message>
        <source>Could not create common data path.</source>
        <translation>No se pudo crear la carpeta de datos común.</translation>
    </message>
</context>
<context>
    <name>ZRSettings</name>
    <message>
        <source>Your settings file
%1
cannot be read (%2).

Zonara runs with the default settings and leaves that file as it is, so changes made now are not saved. Make the file readable again, or move it away, to keep your settings.</source>
        <translation>No se puede leer su archivo de configuración
%1
(%2).

Zonara funciona con la configuración predeterminada y no modifica ese archivo, por lo que los cambios que haga ahora no se guardarán. Vuelva a hacer legible el archivo o muévalo a otro lugar para conservar su configuración.</translation>
    </message>
</context>
<context>
    <name>zonara::TColorBox</name>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Granate</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliva</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Azul marino</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Morado</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde azulado</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Plata</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lima</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fucsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Aguamarina</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Light gray</source>
        <translation>Gris claro</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Personalizado…</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>System colour %1</source>
        <translation>Color del sistema %1</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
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
        <translation>GEOCODI&amp;FICAR</translation>
    </message>
    <message>
        <source>Stop loo&amp;kup</source>
        <translation>Detener &amp;búsqueda</translation>
    </message>
    <message>
        <source>Addresses &amp;found:</source>
        <translation>Direccio&amp;nes encontradas:</translation>
    </message>
    <message>
        <source>You have not entered an address in the edit box.</source>
        <translation>No ha introducido ninguna dirección en el cuadro de texto.</translation>
    </message>
    <message>
        <source>Could not retrieve your GeoCode information because it seems that you do not have access to the Internet. Please check your connection and try again.</source>
        <translation>No se pudieron obtener las coordenadas de su dirección porque parece que no tiene acceso a Internet. Compruebe la conexión e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Could not retrieve your GeoCode information: %1</source>
        <translation>No se pudieron obtener las coordenadas de su dirección: %1</translation>
    </message>
    <message>
        <source>An error was returned [%1] trying to GeoCode your address. Please ensure you have entered a valid address.</source>
        <translation>Se devolvió un error [%1] al geocodificar su dirección. Compruebe que ha introducido una dirección válida.</translation>
    </message>
    <message>
        <source>There were no matches for your address. Please ensure you have entered a valid address.</source>
        <translation>No se encontraron resultados para su dirección. Compruebe que ha introducido una dirección válida.</translation>
    </message>
    <message>
        <source>Your home location could not be saved now: %1</source>
        <translation>No se pudo guardar ahora su ubicación: %1</translation>
    </message>
    <message>
        <source>%1, %2 from the time zone (%3) until you enter or geocode a position.</source>
        <translation>%1, %2 según la zona horaria (%3), hasta que introduzca o geocodifique una posición.</translation>
    </message>
</context>
<context>
    <name>zonara::TMapPreview</name>
    <message>
        <source> Zonara Map Preview (not saved)</source>
        <translation> Vista previa del mapa de Zonara (sin guardar)</translation>
    </message>
</context>
<context>
    <name>zonara::TWeatherLocationControls</name>
    <message>
        <source>&amp;SEARCH</source>
        <translation>BU&amp;SCAR</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>De&amp;tener</translation>
    </message>
    <message>
        <source>The API key could not be tested: %1</source>
        <translation>No se pudo probar la clave de API: %1</translation>
    </message>
    <message>
        <source>Your API key tested successfully with the weather service.<byte value="xd"/>
<byte value="xd"/>
After you select your location via the SEARCH button on the left, don&apos;t forget to check the &quot;Show Weather&quot; checkbox in the &quot;Weather (Display)&quot; options to enable your weather panel display.</source>
        <translation>El servicio meteorológico ha aceptado su clave de API.<byte value="xd"/>
<byte value="xd"/>
Después de elegir su ubicación con el botón BUSCAR de la izquierda, no olvide marcar la casilla «Mostrar el tiempo» para activar el panel del tiempo.</translation>
    </message>
    <message>
        <source>The API key you have entered does not seem be working. This can be due to one of two reasons:<byte value="xd"/>
<byte value="xd"/>
1. The key has not been activated yet; please note that OpenWeatherMap may take up to two hours to activate your key so you might want to try again later.<byte value="xd"/>
<byte value="xd"/>
2. You may have entered the key incorrectly; you might want to try entering your key again.</source>
        <translation>La clave de API introducida no parece funcionar. Puede deberse a uno de dos motivos:<byte value="xd"/>
<byte value="xd"/>
1. La clave aún no está activada; OpenWeatherMap puede tardar hasta dos horas en activarla, así que inténtelo más tarde.<byte value="xd"/>
<byte value="xd"/>
2. Puede que haya introducido mal la clave; vuelva a introducirla.</translation>
    </message>
    <message>
        <source>The API key you have entered does not seem be working. You may have entered the key incorrectly; you might want to try entering your key again.</source>
        <translation>La clave de API introducida no parece funcionar. Puede que la haya introducido mal; vuelva a introducirla.</translation>
    </message>
    <message>
        <source>the key could not be enciphered</source>
        <translation>no se pudo cifrar la clave</translation>
    </message>
    <message>
        <source>Your API key works but could not be saved now: %1</source>
        <translation>Su clave de API funciona, pero no se pudo guardar ahora: %1</translation>
    </message>
    <message>
        <source>The page could not be opened:
%1</source>
        <translation>No se pudo abrir la página:
%1</translation>
    </message>
</context>
<context>
    <name>zonara::TZRPrefsF</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>World Map (Options)</source>
        <translation>Mapa (opciones)</translation>
    </message>
    <message>
        <source>World Map (Places)</source>
        <translation>Mapa (lugares)</translation>
    </message>
    <message>
        <source>Weather (Options)</source>
        <translation>Tiempo (opciones)</translation>
    </message>
    <message>
        <source>Weather (Display)</source>
        <translation>Tiempo (visualización)</translation>
    </message>
    <message>
        <source>Calendar (Options)</source>
        <translation>Calendario (opciones)</translation>
    </message>
    <message>
        <source>Calendar (Display)</source>
        <translation>Calendario (visualización)</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Reloj</translation>
    </message>
    <message>
        <source>Sun/Moon</source>
        <translation>Sol/Luna</translation>
    </message>
    <message>
        <source>Internet/Location</source>
        <translation>Internet/Ubicación</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Select Time Panel Places (%1 Max): </source>
        <translation>Lugares de los paneles horarios (máx. %1): </translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Sencillo</translation>
    </message>
    <message>
        <source> Zonara Screen Saver Preferences</source>
        <translation> Preferencias del salvapantallas Zonara</translation>
    </message>
    <message>
        <source>Ok   </source>
        <translation>Aceptar   </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>&amp;VIEW MAP</source>
        <translation>&amp;VER MAPA</translation>
    </message>
    <message>
        <source>Weather Data Provided By
AccuWeather</source>
        <translation>Datos del tiempo proporcionados por
AccuWeather</translation>
    </message>
    <message>
        <source>Weather Data Provided By
The Weather Company</source>
        <translation>Datos del tiempo proporcionados por
The Weather Company</translation>
    </message>
    <message>
        <source>Weather Data Provided By
Open Weather Map</source>
        <translation>Datos del tiempo proporcionados por
Open Weather Map</translation>
    </message>
    <message>
        <source>The help page could not be opened:
%1</source>
        <translation>No se pudo abrir la página de ayuda:
%1</translation>
    </message>
    <message>
        <source>You have enabled the weather feature but you have not yet selected a location. Please go to the &quot;Weather (Options)&quot; preferences page and select a location before enabling the weather feature.</source>
        <translation>Ha activado el tiempo, pero aún no ha elegido una ubicación. Elija una ubicación en la página «Tiempo (opciones)» antes de activar el tiempo.</translation>
    </message>
    <message>
        <source>Your preferences could not be saved: %1

%2

Nothing was written; the file is as it was. Your changes are still in this window: correct the problem and press &quot;Ok&quot; again, or press &quot;Cancel&quot; to leave without saving.</source>
        <translation>No se pudieron guardar sus preferencias: %1

%2

No se ha escrito nada; el archivo no ha cambiado. Sus cambios siguen en esta ventana: corrija el problema y pulse «Aceptar» de nuevo, o pulse «Cancelar» para salir sin guardar.</translation>
    </message>
    <message>
        <source>Your preferences were saved.

The settings file %1 had lines that could not be read; they are kept in it as comments, and the file as it was is saved as %2.</source>
        <translation>Sus preferencias se han guardado.

El archivo de configuración %1 tenía líneas ilegibles; se conservan en él como comentarios, y el archivo anterior se ha guardado como %2.</translation>
    </message>
    <message>
        <source>The screensaver configuration setup window has to be closed for this change to take effect. Please re-open after it closes.</source>
        <translation>Debe cerrarse la ventana de configuración del salvapantallas para que este cambio surta efecto. Vuelva a abrirla cuando se cierre.</translation>
    </message>
    <message>
        <source>Top-left </source>
        <translation>Arriba a la izquierda </translation>
    </message>
    <message>
        <source>Top-right </source>
        <translation>Arriba a la derecha </translation>
    </message>
    <message>
        <source>Bottom-left </source>
        <translation>Abajo a la izquierda </translation>
    </message>
    <message>
        <source>Bottom-right </source>
        <translation>Abajo a la derecha </translation>
    </message>
    <message>
        <source>Centre </source>
        <translation>Centro </translation>
    </message>
    <message>
        <source>Master Panel Display</source>
        <translation>Aspecto general de los paneles</translation>
    </message>
    <message>
        <source>&amp;Invert the moon image (southern hemisphere) </source>
        <translation>&amp;Invertir la imagen de la luna (hemisferio sur) </translation>
    </message>
    <message>
        <source>Show times in &amp;24-hour format </source>
        <translation>Horas en formato de &amp;24 horas </translation>
    </message>
    <message>
        <source>Check for Timezone &amp;Database Update</source>
        <translation>&amp;Buscar actualización de la base de zonas horarias</translation>
    </message>
    <message>
        <source>World Map</source>
        <translation>Mapa del mundo</translation>
    </message>
    <message>
        <source>Show &amp;lines </source>
        <translation>Mostrar &amp;líneas </translation>
    </message>
    <message>
        <source>Show s&amp;un </source>
        <translation>&amp;Mostrar el sol </translation>
    </message>
    <message>
        <source>Sun si&amp;ze:</source>
        <translation>&amp;Tamaño del sol:</translation>
    </message>
    <message>
        <source>Show &amp;moon </source>
        <translation>M&amp;ostrar la luna </translation>
    </message>
    <message>
        <source>Moo&amp;n size:</source>
        <translation>Tamaño de la lu&amp;na:</translation>
    </message>
    <message>
        <source>&amp;Earth night lights </source>
        <translation>Luc&amp;es nocturnas de la Tierra </translation>
    </message>
    <message>
        <source>Tr&amp;anslucent shading </source>
        <translation>Sombreado translúcido </translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Americas</source>
        <translation>América</translation>
    </message>
    <message>
        <source>Europe &amp; Africa</source>
        <translation>Europa y África</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Asia</translation>
    </message>
    <message>
        <source>Home Time Zone</source>
        <translation>Zona horaria local</translation>
    </message>
    <message>
        <source>Selected Time Zone</source>
        <translation>Zona horaria elegida</translation>
    </message>
    <message>
        <source>Noon</source>
        <translation>Mediodía</translation>
    </message>
    <message>
        <source>Midnight</source>
        <translation>Medianoche</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Salida del sol</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Puesta del sol</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Personalizado…</translation>
    </message>
    <message>
        <source>Map &amp;centre:</source>
        <translation>&amp;Centro del mapa:</translation>
    </message>
    <message>
        <source>UTC o&amp;ffset:</source>
        <translation>Des&amp;fase UTC:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Mar&amp;gins </source>
        <translation>Már&amp;genes </translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Izquierdo:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Superior:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Derecho:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Inferior:</translation>
    </message>
    <message>
        <source>Time Panels</source>
        <translation>Paneles horarios</translation>
    </message>
    <message>
        <source>Place name shado&amp;w:</source>
        <translation>So&amp;mbra del nombre:</translation>
    </message>
    <message>
        <source>Colou&amp;rize panels by day and night </source>
        <translation>Colo&amp;rear los paneles según el día y la noche </translation>
    </message>
    <message>
        <source>Show &amp;Weather </source>
        <translation>Mostrar el tiem&amp;po </translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Fin&amp;d city:</source>
        <translation>Buscar ciu&amp;dad:</translation>
    </message>
    <message>
        <source>&amp;Location:</source>
        <translation>&amp;Ubicación:</translation>
    </message>
    <message>
        <source>API &amp;Key</source>
        <translation>&amp;Clave de API</translation>
    </message>
    <message>
        <source>Updates and Display</source>
        <translation>Actualización y visualización</translation>
    </message>
    <message>
        <source>&amp;Update interval:</source>
        <translation>Int&amp;ervalo de actualización:</translation>
    </message>
    <message>
        <source>Notify when an update &amp;fails </source>
        <translation>Avisar si &amp;falla una actualización </translation>
    </message>
    <message>
        <source>Location te&amp;xt colour:</source>
        <translation>Color del nombre del &amp;lugar:</translation>
    </message>
    <message>
        <source>&amp;Bold </source>
        <translation>&amp;Negrita </translation>
    </message>
    <message>
        <source>&amp;Italic </source>
        <translation>Curs&amp;iva </translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Colour2</source>
        <translation>Color 2</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Plano</translation>
    </message>
    <message>
        <source>B&amp;W</source>
        <translation>B/N</translation>
    </message>
    <message>
        <source>V5</source>
        <translation>V5</translation>
    </message>
    <message>
        <source>I&amp;con set:</source>
        <translation>&amp;Juego de iconos:</translation>
    </message>
    <message>
        <source>Wind Icon</source>
        <translation>Icono del viento</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Imperiales</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métricas</translation>
    </message>
    <message>
        <source>Weather Data Provided By</source>
        <translation>Datos del tiempo proporcionados por</translation>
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
        <translation>Panel del tiempo</translation>
    </message>
    <message>
        <source>&amp;Wind icon X offset:</source>
        <translation>Desplazamiento X del &amp;icono del viento:</translation>
    </message>
    <message>
        <source>Calendar Panel</source>
        <translation>Panel del calendario</translation>
    </message>
    <message>
        <source>F&amp;illed </source>
        <translation>R&amp;elleno </translation>
    </message>
    <message>
        <source>Colou&amp;r:</source>
        <translation>Colo&amp;r:</translation>
    </message>
    <message>
        <source>X offset:</source>
        <translation>Desplazamiento X:</translation>
    </message>
    <message>
        <source>Y offset:</source>
        <translation>Desplazamiento Y:</translation>
    </message>
    <message>
        <source>&amp;Weekend text colour:</source>
        <translation>Color del f&amp;in de semana:</translation>
    </message>
    <message>
        <source>Header &amp;X offset:</source>
        <translation>Despla&amp;zamiento X del encabezado:</translation>
    </message>
    <message>
        <source>Header &amp;Y offset:</source>
        <translation>Desplazamiento &amp;Y del encabezado:</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Meses</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Este mes</translation>
    </message>
    <message>
        <source>This + next</source>
        <translation>Este + siguiente</translation>
    </message>
    <message>
        <source>Last + this</source>
        <translation>Anterior + este</translation>
    </message>
    <message>
        <source>This + next two</source>
        <translation>Este + dos siguientes</translation>
    </message>
    <message>
        <source>Last + this + next</source>
        <translation>Anterior + este + siguiente</translation>
    </message>
    <message>
        <source>Four months</source>
        <translation>Cuatro meses</translation>
    </message>
    <message>
        <source>Six months</source>
        <translation>Seis meses</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>Disposición</translation>
    </message>
    <message>
        <source>C&amp;orner </source>
        <translation>&amp;Esquina </translation>
    </message>
    <message>
        <source>Ro&amp;w </source>
        <translation>&amp;Fila </translation>
    </message>
    <message>
        <source>Col&amp;umn </source>
        <translation>Col&amp;umna </translation>
    </message>
    <message>
        <source>Show wee&amp;k numbers </source>
        <translation>&amp;Mostrar números de semana </translation>
    </message>
    <message>
        <source>Weeks start on &amp;Monday </source>
        <translation>&amp;La semana empieza el lunes </translation>
    </message>
    <message>
        <source>Public Holidays</source>
        <translation>Festivos</translation>
    </message>
    <message>
        <source>Cou&amp;ntry:</source>
        <translation>&amp;País:</translation>
    </message>
    <message>
        <source>&amp;Region:</source>
        <translation>&amp;Región:</translation>
    </message>
    <message>
        <source>Show &amp;Clock </source>
        <translation>Mostrar el relo&amp;j </translation>
    </message>
    <message>
        <source>Clock Panel</source>
        <translation>Panel del reloj</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>S&amp;ilver clock</source>
        <translation>Rel&amp;oj plateado</translation>
    </message>
    <message>
        <source>&amp;Blue clock</source>
        <translation>Reloj a&amp;zul</translation>
    </message>
    <message>
        <source>&amp;White clock</source>
        <translation>Reloj &amp;blanco</translation>
    </message>
    <message>
        <source>Flip (w&amp;eather) </source>
        <translation>De paletas (t&amp;iempo) </translation>
    </message>
    <message>
        <source>Flip (fo&amp;recast) </source>
        <translation>De paletas (p&amp;revisión) </translation>
    </message>
    <message>
        <source>Flip (&amp;moon) </source>
        <translation>De paletas (&amp;luna) </translation>
    </message>
    <message>
        <source>Clock Faces</source>
        <translation>Esferas</translation>
    </message>
    <message>
        <source>Show &amp;arrow heads and tails </source>
        <translation>Mostrar puntas y colas de las agujas </translation>
    </message>
    <message>
        <source>Sun and Moon Panel</source>
        <translation>Panel del sol y la luna</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>MAPI </source>
        <translation>MAPI </translation>
    </message>
    <message>
        <source>SMTP (via &amp;ISP) </source>
        <translation>S&amp;MTP (proveedor) </translation>
    </message>
    <message>
        <source>SMTP (via &amp;Gmail) </source>
        <translation>SMTP (&amp;Gmail) </translation>
    </message>
    <message>
        <source>&amp;Reply address:</source>
        <translation>D&amp;irección de respuesta:</translation>
    </message>
    <message>
        <source>Home Location</source>
        <translation>Ubicación de casa</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Dirección:</translation>
    </message>
    <message>
        <source>&amp;Latitude:</source>
        <translation>&amp;Latitud:</translation>
    </message>
    <message>
        <source>L&amp;ongitude:</source>
        <translation>L&amp;ongitud:</translation>
    </message>
    <message>
        <source>&amp;Use Proxy </source>
        <translation>U&amp;sar proxy </translation>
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
        <translation>Cortafuegos SOCKS4</translation>
    </message>
    <message>
        <source>SOCKS5 Firewall</source>
        <translation>Cortafuegos SOCKS5</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Tipo:</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Puerto:</translation>
    </message>
    <message>
        <source>User &amp;name:</source>
        <translation>&amp;Usuario:</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>&amp;Contraseña:</translation>
    </message>
    <message>
        <source>A world-clock screen saver: the lit and the dark side of the Earth, time panels for chosen places, a calendar with public holidays, a clock, sun and moon times and the weather.</source>
        <translation>Un salvapantallas de reloj mundial: la cara iluminada y la cara oscura de la Tierra, la hora de los lugares elegidos, un calendario con festivos, un reloj, las horas del sol y de la luna, y el tiempo.</translation>
    </message>
    <message>
        <source> %1 Minutes </source>
        <translation> %1 minutos </translation>
    </message>
    <message>
        <source> Main Zonara program and
 &amp;screen saver share preferences</source>
        <translation> El programa Zonara y el &amp;salvapantallas
 comparten las preferencias</translation>
    </message>
    <message>
        <source>Sh&amp;ow clouds </source>
        <translation>Mostrar n&amp;ubes </translation>
    </message>
    <message>
        <source>Fit map &amp;to screen </source>
        <translation>A&amp;justar el mapa a la pantalla </translation>
    </message>
    <message>
        <source>Sho&amp;w Night Shadow </source>
        <translation>Mostrar la &amp;sombra nocturna </translation>
    </message>
    <message>
        <source>Sha&amp;ding translucency:</source>
        <translation>Trans&amp;parencia del sombreado:</translation>
    </message>
    <message>
        <source>&amp;Shading colour:</source>
        <translation>Color del som&amp;breado:</translation>
    </message>
    <message>
        <source>G&amp;radual transition zone </source>
        <translation>Trans&amp;ición gradual </translation>
    </message>
    <message>
        <source>Shar&amp;p demarcator line </source>
        <translation>Línea &amp;divisoria nítida </translation>
    </message>
    <message>
        <source>Restr&amp;ict map to monitor(s) </source>
        <translation>Limita&amp;r el mapa a los monitores </translation>
    </message>
    <message>
        <source>C&amp;onfigure Display Locations</source>
        <translation>Colocar &amp;los paneles</translation>
    </message>
    <message>
        <source>P&amp;lace name colour:</source>
        <translation>Color del &amp;nombre:</translation>
    </message>
    <message>
        <source>Time &amp;colour:</source>
        <translation>Color de la &amp;hora:</translation>
    </message>
    <message>
        <source>T&amp;ime shadow:</source>
        <translation>S&amp;ombra de la hora:</translation>
    </message>
    <message>
        <source>Show th&amp;e country flag </source>
        <translation>Mostrar la &amp;bandera del país </translation>
    </message>
    <message>
        <source>Override Master Panel &amp;Display </source>
        <translation>Sustituir el aspecto &amp;general </translation>
    </message>
    <message>
        <source>Loc&amp;ation Display Name</source>
        <translation>Nombre &amp;mostrado</translation>
    </message>
    <message>
        <source>Notify after &amp;each weather update </source>
        <translation>Avisa&amp;r tras cada actualización </translation>
    </message>
    <message>
        <source>L&amp;ocation text shadow:</source>
        <translation>S&amp;ombra del nombre del lugar:</translation>
    </message>
    <message>
        <source>U&amp;nderline </source>
        <translation>Su&amp;brayado </translation>
    </message>
    <message>
        <source>Wind &amp;icon Y offset:</source>
        <translation>D&amp;esplazamiento Y del icono del viento:</translation>
    </message>
    <message>
        <source>Show C&amp;alendar </source>
        <translation>Mostrar el calendario </translation>
    </message>
    <message>
        <source>Circl&amp;e Today&apos;s Date </source>
        <translation>Rodear la fecha de &amp;hoy </translation>
    </message>
    <message>
        <source>Draw Rectan&amp;gle Around Holidays </source>
        <translation>E&amp;nmarcar los festivos </translation>
    </message>
    <message>
        <source>Fi&amp;lled </source>
        <translation>Re&amp;lleno </translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>C&amp;olor:</translation>
    </message>
    <message>
        <source>Wee&amp;kend text shadow:</source>
        <translation>Som&amp;bra del fin de semana:</translation>
    </message>
    <message>
        <source>Clock panel </source>
        <translation>Panel de reloj </translation>
    </message>
    <message>
        <source>F&amp;lip </source>
        <translation>D&amp;e paletas </translation>
    </message>
    <message>
        <source>Date X offset:</source>
        <translation>Desplazamiento X de la fecha:</translation>
    </message>
    <message>
        <source>Date Y offset:</source>
        <translation>Desplazamiento Y de la fecha:</translation>
    </message>
    <message>
        <source>Show Sun/&amp;Moon Information </source>
        <translation>Mostrar &amp;el sol y la luna </translation>
    </message>
    <message>
        <source>S&amp;MTP server:</source>
        <translation>S&amp;ervidor SMTP:</translation>
    </message>
    <message>
        <source>S&amp;end HTML </source>
        <translation>Enviar &amp;HTML </translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>Se&amp;rvidor:</translation>
    </message>
    <message>
        <source>Show Date on Cloc&amp;kFaces </source>
        <translation>Mostrar la fec&amp;ha en las esferas </translation>
    </message>
    <message>
        <source>Hand thickness:</source>
        <translation>Grosor de las ag&amp;ujas:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>&amp;Wait before the saver starts:</source>
        <translation>&amp;Espera antes de iniciar el salvapantallas:</translation>
    </message>
</context>
<context>
    <name>zonara::TZRRelocPanelsF</name>
    <message>
        <source> Configure Time Panel Display Locations</source>
        <translation> Colocar los paneles horarios</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Restablecer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>No Anchor</source>
        <translation>Sin anclaje</translation>
    </message>
    <message>
        <source>Anchor Top-Left</source>
        <translation>Anclar arriba a la izquierda</translation>
    </message>
    <message>
        <source>Anchor Top-Right</source>
        <translation>Anclar arriba a la derecha</translation>
    </message>
    <message>
        <source>Anchor Bottom-Left</source>
        <translation>Anclar abajo a la izquierda</translation>
    </message>
    <message>
        <source>Anchor Bottom-Right</source>
        <translation>Anclar abajo a la derecha</translation>
    </message>
</context>
</TS>
