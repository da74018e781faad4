<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>CalendarPanel</name>
    <message>
        <source>No</source>
        <translation>週</translation>
    </message>
</context>
<context>
    <name>CloudImageDownload</name>
    <message>
        <source>An error has occurred downloading the latest cloud image: %1. Status Code: %2</source>
        <translation>最新の雲画像のダウンロード中にエラーが発生しました: %1。ステータスコード: %2</translation>
    </message>
    <message>
        <source>Zonara is downloading the latest cloud image.</source>
        <translation>Zonara は最新の雲画像をダウンロードしています。</translation>
    </message>
    <message>
        <source>Zonara Cloud Update</source>
        <translation>Zonara 雲画像の更新</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Unknown error while drawing the screen saver.</source>
        <translation>スクリーンセーバーの描画中に不明なエラーが発生しました。</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source> The screen saver cannot proceed.</source>
        <translation> スクリーンセーバーを続行できません。</translation>
    </message>
</context>
<context>
    <name>MoonPhase</name>
    <message>
        <source>New Moon</source>
        <translation>新月</translation>
    </message>
    <message>
        <source>Waxing Crescent</source>
        <translation>三日月</translation>
    </message>
    <message>
        <source>First Quarter Moon</source>
        <translation>上弦の月</translation>
    </message>
    <message>
        <source>Waxing Gibbous</source>
        <translation>十三夜月</translation>
    </message>
    <message>
        <source>Full Moon</source>
        <translation>満月</translation>
    </message>
    <message>
        <source>Waning Gibbous</source>
        <translation>寝待月</translation>
    </message>
    <message>
        <source>Last Quarter Moon</source>
        <translation>下弦の月</translation>
    </message>
    <message>
        <source>Waning Crescent</source>
        <translation>有明月</translation>
    </message>
</context>
<context>
    <name>PlaceDatabase</name>
    <message>
        <source>Error locating or reading the Zonara database file (%1); cannot proceed.</source>
        <translation>Zonara のデータベースファイル (%1) が見つからないか読み込めません。続行できません。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>&amp;Font:</source>
        <translation>フォント(&amp;F):</translation>
    </message>
    <message>
        <source>Rese&amp;t</source>
        <translation>リセット(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Scale:</source>
        <translation>大きさ(&amp;S):</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Monitor:</source>
        <translation>モニター:</translation>
    </message>
    <message>
        <source>&amp;X offset:</source>
        <translation>X オフセット(&amp;X):</translation>
    </message>
    <message>
        <source>&amp;Y offset:</source>
        <translation>Y オフセット(&amp;Y):</translation>
    </message>
    <message>
        <source>F&amp;ont colour:</source>
        <translation>文字色(&amp;O):</translation>
    </message>
    <message>
        <source>Font shadow colour:</source>
        <translation>文字の影の色:</translation>
    </message>
    <message>
        <source>Pa&amp;nel tint colour:</source>
        <translation>パネルの色(&amp;N):</translation>
    </message>
    <message>
        <source>&amp;Panel outline colour:</source>
        <translation>パネルの枠線の色(&amp;P):</translation>
    </message>
    <message>
        <source>Panel transl&amp;ucency:</source>
        <translation>パネルの透明度(&amp;U):</translation>
    </message>
</context>
<context>
    <name>SunMoonPanel</name>
    <message>
        <source>Moon/Sun Information</source>
        <translation>月と太陽</translation>
    </message>
    <message>
        <source>Moon Rise:</source>
        <translation>月の出:</translation>
    </message>
    <message>
        <source>Moon Set:</source>
        <translation>月の入り:</translation>
    </message>
    <message>
        <source>Please enter Lat/Long in Preferences</source>
        <translation>設定で緯度・経度を入力してください</translation>
    </message>
    <message>
        <source>No Lat/Long</source>
        <translation>緯度・経度なし</translation>
    </message>
    <message>
        <source>Up all day</source>
        <translation>終日地平線上</translation>
    </message>
    <message>
        <source>Down all day</source>
        <translation>終日地平線下</translation>
    </message>
    <message>
        <source>No Sunset</source>
        <translation>日没なし</translation>
    </message>
    <message>
        <source>No Sunrise</source>
        <translation>日の出なし</translation>
    </message>
    <message>
        <source>Sun Rise/Set: </source>
        <translation>日の出/日の入り: </translation>
    </message>
    <message>
        <source>No Moonset</source>
        <translation>月の入りなし</translation>
    </message>
    <message>
        <source>No Moonrise</source>
        <translation>月の出なし</translation>
    </message>
</context>
<context>
    <name>WeatherPanel</name>
    <message>
        <source>Error drawing weather panel: </source>
        <translation>天気パネルの描画エラー: </translation>
    </message>
    <message>
        <source>Feels like </source>
        <translation>体感 </translation>
    </message>
    <message>
        <source>Humidity: </source>
        <translation>湿度: </translation>
    </message>
    <message>
        <source>Precipitation: </source>
        <translation>降水確率: </translation>
    </message>
    <message>
        <source>High N/A</source>
        <translation>最高 --</translation>
    </message>
    <message>
        <source>High </source>
        <translation>最高 </translation>
    </message>
    <message>
        <source>Low </source>
        <translation>最低 </translation>
    </message>
    <message>
        <source>Failed to parse weather data</source>
        <translation>天気データを読み取れません</translation>
    </message>
    <message>
        <source>Possibly due to no internet access</source>
        <translation>インターネットに接続されていない可能性があります</translation>
    </message>
    <message>
        <source>Cannot display weather</source>
        <translation>天気を表示できません</translation>
    </message>
</context>
<context>
    <name>WeatherProviders</name>
    <message>
        <source>Failed to load/parse cached weather data file. (1)</source>
        <translation>キャッシュされた天気データファイルを読み込めませんでした。(1)</translation>
    </message>
    <message>
        <source>Failed to load/parse cached weather data file. (2)</source>
        <translation>キャッシュされた天気データファイルを読み込めませんでした。(2)</translation>
    </message>
    <message>
        <source>Zonara Weather Update</source>
        <translation>Zonara 天気の更新</translation>
    </message>
    <message>
        <source>Zonara Weather Update Error</source>
        <translation>Zonara 天気の更新エラー</translation>
    </message>
    <message>
        <source>An error has occurred downloading weather info: %1. Status Code: %2</source>
        <translation>天気情報のダウンロード中にエラーが発生しました: %1。ステータスコード: %2</translation>
    </message>
    <message>
        <source>Weather data service website returned an error status code: </source>
        <translation>天気サービスがエラーのステータスコードを返しました: </translation>
    </message>
    <message>
        <source>Updated at %1<byte value="xd"/>
%2: %3 and %4</source>
        <translation>%1 に更新<byte value="xd"/>
%2: %3、%4</translation>
    </message>
    <message>
        <source>Failed to download weather data file. Error message: </source>
        <translation>天気データファイルをダウンロードできませんでした。エラーメッセージ: </translation>
    </message>
    <message>
        <source>To use this weather feature you must enter an API Key for the %1 weather service which is the data provider for Zonara&apos;s weather features. This service is free but each user has to register for an API key in order to use this service. Once you have your API key, simply copy it into the &quot;API Key&quot; setting of the &quot;Weather (Options)&quot; preferences page and this will activate Zonara&apos;s weather features.<byte value="xd"/>
<byte value="xd"/>
Would you like to obtain a key now?</source>
        <translation>天気機能を使うには、Zonara に天気データを提供している %1 の API キーを入力する必要があります。このサービスは無料ですが、利用するには各ユーザーが API キーを登録する必要があります。API キーを取得したら、設定の「天気 (オプション)」ページの「API キー」に貼り付けると、Zonara の天気機能が有効になります。<byte value="xd"/>
<byte value="xd"/>
今すぐキーを取得しますか?</translation>
    </message>
    <message>
        <source>Please note that we have created a PDF document that can walk you through this process. If you would like to review this document before proceeding, click &quot;Yes&quot; below. Click &quot;No&quot; if you just want to proceed directly to the Tomorrow.io website.</source>
        <translation>この手順を説明した PDF 文書を用意しています。先に文書を確認する場合は「はい」を、Tomorrow.io の Web サイトに直接進む場合は「いいえ」をクリックしてください。</translation>
    </message>
</context>
<context>
    <name>WorldMap</name>
    <message>
        <source>The map image %1 cannot be used: %2.</source>
        <translation>地図画像 %1 を使用できません: %2。</translation>
    </message>
    <message>
        <source>The cloud image %1 cannot be used and is left out: %2.</source>
        <translation>雲画像 %1 を使用できないため省略します: %2。</translation>
    </message>
    <message>
        <source> The icon is left out.</source>
        <translation> アイコンは省略されます。</translation>
    </message>
</context>
<context>
    <name>ZRGlobal</name>
    <message>
        <source>Could not create user data path.</source>
        <translation>ユーザーデータのフォルダーを作成できませんでした。</translation>
    </message>
    <message>
        <source>Could not create common data path.</source>
        <translation>共通データのフォルダーを作成できませんでした。</translation>
    </message>
</context>
<context>
    <name>ZRSettings</name>
    <message>
        <source>Your settings file
%1
cannot be read (%2).

Zonara runs with the default settings and leaves that file as it is, so changes made now are not saved. Make the file readable again, or move it away, to keep your settings.</source>
        <translation>設定ファイル
%1
を読み込めません (%2)。

Zonara は既定の設定で動作し、このファイルは変更しません。そのため、今行った変更は保存されません。設定を保持するには、ファイルを読み込める状態に戻すか、別の場所に移動してください。</translation>
    </message>
</context>
<context>
    <name>zonara::TColorBox</name>
    <message>
        <source>Black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>栗色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>オリーブ</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>紺</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>青緑</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>銀色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>ライム</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>赤紫</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>水色</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Light gray</source>
        <translation>明るい灰色</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>オレンジ</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>ユーザー設定...</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>System colour %1</source>
        <translation>システム色 %1</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>カラー</translation>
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
        <translation>ジオコード(&amp;C)</translation>
    </message>
    <message>
        <source>Stop loo&amp;kup</source>
        <translation>検索を中止(&amp;K)</translation>
    </message>
    <message>
        <source>Addresses &amp;found:</source>
        <translation>見つかった住所(&amp;F):</translation>
    </message>
    <message>
        <source>You have not entered an address in the edit box.</source>
        <translation>入力欄に住所が入力されていません。</translation>
    </message>
    <message>
        <source>Could not retrieve your GeoCode information because it seems that you do not have access to the Internet. Please check your connection and try again.</source>
        <translation>インターネットに接続されていないため、位置情報を取得できませんでした。接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Could not retrieve your GeoCode information: %1</source>
        <translation>位置情報を取得できませんでした: %1</translation>
    </message>
    <message>
        <source>An error was returned [%1] trying to GeoCode your address. Please ensure you have entered a valid address.</source>
        <translation>住所のジオコーディング中にエラー [%1] が返されました。正しい住所を入力したか確認してください。</translation>
    </message>
    <message>
        <source>There were no matches for your address. Please ensure you have entered a valid address.</source>
        <translation>住所に一致する場所が見つかりませんでした。正しい住所を入力したか確認してください。</translation>
    </message>
    <message>
        <source>Your home location could not be saved now: %1</source>
        <translation>現在地を保存できませんでした: %1</translation>
    </message>
    <message>
        <source>%1, %2 from the time zone (%3) until you enter or geocode a position.</source>
        <translation>%1, %2（タイムゾーン %3 から）。位置を入力するかジオコーディングするまで使用されます。</translation>
    </message>
</context>
<context>
    <name>zonara::TMapPreview</name>
    <message>
        <source> Zonara Map Preview (not saved)</source>
        <translation> Zonara 地図のプレビュー (未保存)</translation>
    </message>
</context>
<context>
    <name>zonara::TWeatherLocationControls</name>
    <message>
        <source>&amp;SEARCH</source>
        <translation>検索(&amp;S)</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>中止(&amp;T)</translation>
    </message>
    <message>
        <source>The API key could not be tested: %1</source>
        <translation>API キーをテストできませんでした: %1</translation>
    </message>
    <message>
        <source>Your API key tested successfully with the weather service.<byte value="xd"/>
<byte value="xd"/>
After you select your location via the SEARCH button on the left, don&apos;t forget to check the &quot;Show Weather&quot; checkbox in the &quot;Weather (Display)&quot; options to enable your weather panel display.</source>
        <translation>API キーは天気サービスで正常に確認されました。<byte value="xd"/>
<byte value="xd"/>
左の [検索] ボタンで地点を選んだら、「天気を表示」チェックボックスをオンにして天気パネルを有効にしてください。</translation>
    </message>
    <message>
        <source>The API key you have entered does not seem be working. This can be due to one of two reasons:<byte value="xd"/>
<byte value="xd"/>
1. The key has not been activated yet; please note that OpenWeatherMap may take up to two hours to activate your key so you might want to try again later.<byte value="xd"/>
<byte value="xd"/>
2. You may have entered the key incorrectly; you might want to try entering your key again.</source>
        <translation>入力した API キーは使用できないようです。次のいずれかが原因と考えられます。<byte value="xd"/>
<byte value="xd"/>
1. キーがまだ有効になっていません。OpenWeatherMap ではキーの有効化に最大 2 時間かかることがあるため、しばらくしてからもう一度お試しください。<byte value="xd"/>
<byte value="xd"/>
2. キーの入力が間違っている可能性があります。もう一度入力してください。</translation>
    </message>
    <message>
        <source>The API key you have entered does not seem be working. You may have entered the key incorrectly; you might want to try entering your key again.</source>
        <translation>入力した API キーは使用できないようです。キーの入力が間違っている可能性があります。もう一度入力してください。</translation>
    </message>
    <message>
        <source>the key could not be enciphered</source>
        <translation>キーを暗号化できませんでした</translation>
    </message>
    <message>
        <source>Your API key works but could not be saved now: %1</source>
        <translation>API キーは有効ですが、保存できませんでした: %1</translation>
    </message>
    <message>
        <source>The page could not be opened:
%1</source>
        <translation>ページを開けませんでした:
%1</translation>
    </message>
</context>
<context>
    <name>zonara::TZRPrefsF</name>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>World Map (Options)</source>
        <translation>世界地図 (オプション)</translation>
    </message>
    <message>
        <source>World Map (Places)</source>
        <translation>世界地図 (地点)</translation>
    </message>
    <message>
        <source>Weather (Options)</source>
        <translation>天気 (オプション)</translation>
    </message>
    <message>
        <source>Weather (Display)</source>
        <translation>天気 (表示)</translation>
    </message>
    <message>
        <source>Calendar (Options)</source>
        <translation>カレンダー (オプション)</translation>
    </message>
    <message>
        <source>Calendar (Display)</source>
        <translation>カレンダー (表示)</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>時計</translation>
    </message>
    <message>
        <source>Sun/Moon</source>
        <translation>太陽/月</translation>
    </message>
    <message>
        <source>Internet/Location</source>
        <translation>インターネット/現在地</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Select Time Panel Places (%1 Max): </source>
        <translation>時刻パネルの地点を選択 (最大 %1): </translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>シンプル</translation>
    </message>
    <message>
        <source> Zonara Screen Saver Preferences</source>
        <translation> Zonara スクリーンセーバーの設定</translation>
    </message>
    <message>
        <source>Ok   </source>
        <translation>OK   </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;VIEW MAP</source>
        <translation>地図を表示(&amp;V)</translation>
    </message>
    <message>
        <source>Weather Data Provided By
AccuWeather</source>
        <translation>天気データ提供:
AccuWeather</translation>
    </message>
    <message>
        <source>Weather Data Provided By
The Weather Company</source>
        <translation>天気データ提供:
The Weather Company</translation>
    </message>
    <message>
        <source>Weather Data Provided By
Open Weather Map</source>
        <translation>天気データ提供:
Open Weather Map</translation>
    </message>
    <message>
        <source>The help page could not be opened:
%1</source>
        <translation>ヘルプページを開けませんでした:
%1</translation>
    </message>
    <message>
        <source>You have enabled the weather feature but you have not yet selected a location. Please go to the &quot;Weather (Options)&quot; preferences page and select a location before enabling the weather feature.</source>
        <translation>天気機能がオンになっていますが、地点がまだ選ばれていません。天気機能をオンにする前に、「天気 (オプション)」ページで地点を選んでください。</translation>
    </message>
    <message>
        <source>Your preferences could not be saved: %1

%2

Nothing was written; the file is as it was. Your changes are still in this window: correct the problem and press &quot;Ok&quot; again, or press &quot;Cancel&quot; to leave without saving.</source>
        <translation>設定を保存できませんでした: %1

%2

何も書き込まれておらず、ファイルは元のままです。変更内容はこのウィンドウに残っています。問題を解決してからもう一度 [OK] を押すか、[キャンセル] を押して保存せずに閉じてください。</translation>
    </message>
    <message>
        <source>Your preferences were saved.

The settings file %1 had lines that could not be read; they are kept in it as comments, and the file as it was is saved as %2.</source>
        <translation>設定を保存しました。

設定ファイル %1 に読み込めない行がありました。それらの行はコメントとしてファイルに残し、元のファイルは %2 として保存しました。</translation>
    </message>
    <message>
        <source>The screensaver configuration setup window has to be closed for this change to take effect. Please re-open after it closes.</source>
        <translation>この変更を有効にするには、スクリーンセーバーの設定ウィンドウを閉じる必要があります。閉じた後にもう一度開いてください。</translation>
    </message>
    <message>
        <source>Top-left </source>
        <translation>左上 </translation>
    </message>
    <message>
        <source>Top-right </source>
        <translation>右上 </translation>
    </message>
    <message>
        <source>Bottom-left </source>
        <translation>左下 </translation>
    </message>
    <message>
        <source>Bottom-right </source>
        <translation>右下 </translation>
    </message>
    <message>
        <source>Centre </source>
        <translation>中央 </translation>
    </message>
    <message>
        <source>Master Panel Display</source>
        <translation>パネルの共通表示</translation>
    </message>
    <message>
        <source>&amp;Invert the moon image (southern hemisphere) </source>
        <translation>月の画像を反転 (南半球)(&amp;I) </translation>
    </message>
    <message>
        <source>Show times in &amp;24-hour format </source>
        <translation>時刻を 24 時間制で表示(&amp;2) </translation>
    </message>
    <message>
        <source>Check for Timezone &amp;Database Update</source>
        <translation>タイムゾーン データベースの更新を確認(&amp;D)</translation>
    </message>
    <message>
        <source>World Map</source>
        <translation>世界地図</translation>
    </message>
    <message>
        <source>Show &amp;lines </source>
        <translation>線を表示(&amp;L) </translation>
    </message>
    <message>
        <source>Show s&amp;un </source>
        <translation>太陽を表示(&amp;U) </translation>
    </message>
    <message>
        <source>Sun si&amp;ze:</source>
        <translation>太陽の大きさ(&amp;Z):</translation>
    </message>
    <message>
        <source>Show &amp;moon </source>
        <translation>月を表示(&amp;M) </translation>
    </message>
    <message>
        <source>Moo&amp;n size:</source>
        <translation>月の大きさ(&amp;N):</translation>
    </message>
    <message>
        <source>&amp;Earth night lights </source>
        <translation>夜の地球の明かり(&amp;E) </translation>
    </message>
    <message>
        <source>Tr&amp;anslucent shading </source>
        <translation>半透明の影(&amp;A) </translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Americas</source>
        <translation>南北アメリカ</translation>
    </message>
    <message>
        <source>Europe &amp; Africa</source>
        <translation>ヨーロッパ・アフリカ</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>アジア</translation>
    </message>
    <message>
        <source>Home Time Zone</source>
        <translation>現在地のタイムゾーン</translation>
    </message>
    <message>
        <source>Selected Time Zone</source>
        <translation>選択したタイムゾーン</translation>
    </message>
    <message>
        <source>Noon</source>
        <translation>正午</translation>
    </message>
    <message>
        <source>Midnight</source>
        <translation>真夜中</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>日の出</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>日の入り</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>ユーザー設定...</translation>
    </message>
    <message>
        <source>Map &amp;centre:</source>
        <translation>地図の中心(&amp;C):</translation>
    </message>
    <message>
        <source>UTC o&amp;ffset:</source>
        <translation>UTC との時差(&amp;F):</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Mar&amp;gins </source>
        <translation>余白(&amp;G) </translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>左:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>上:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>右:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>下:</translation>
    </message>
    <message>
        <source>Time Panels</source>
        <translation>時刻パネル</translation>
    </message>
    <message>
        <source>Place name shado&amp;w:</source>
        <translation>地名の影(&amp;W):</translation>
    </message>
    <message>
        <source>Colou&amp;rize panels by day and night </source>
        <translation>昼と夜でパネルの色を変える(&amp;R) </translation>
    </message>
    <message>
        <source>Show &amp;Weather </source>
        <translation>天気を表示(&amp;W) </translation>
    </message>
    <message>
        <source>Location</source>
        <translation>地点</translation>
    </message>
    <message>
        <source>Fin&amp;d city:</source>
        <translation>都市を検索(&amp;D):</translation>
    </message>
    <message>
        <source>&amp;Location:</source>
        <translation>地点(&amp;L):</translation>
    </message>
    <message>
        <source>API &amp;Key</source>
        <translation>API キー(&amp;K)</translation>
    </message>
    <message>
        <source>Updates and Display</source>
        <translation>更新と表示</translation>
    </message>
    <message>
        <source>&amp;Update interval:</source>
        <translation>更新間隔(&amp;U):</translation>
    </message>
    <message>
        <source>Notify when an update &amp;fails </source>
        <translation>更新に失敗したら通知(&amp;F) </translation>
    </message>
    <message>
        <source>Location te&amp;xt colour:</source>
        <translation>地点名の色(&amp;X):</translation>
    </message>
    <message>
        <source>&amp;Bold </source>
        <translation>太字(&amp;B) </translation>
    </message>
    <message>
        <source>&amp;Italic </source>
        <translation>斜体(&amp;I) </translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>カラー</translation>
    </message>
    <message>
        <source>Colour2</source>
        <translation>カラー 2</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>フラット</translation>
    </message>
    <message>
        <source>B&amp;W</source>
        <translation>モノクロ</translation>
    </message>
    <message>
        <source>V5</source>
        <translation>V5</translation>
    </message>
    <message>
        <source>I&amp;con set:</source>
        <translation>アイコンセット(&amp;C):</translation>
    </message>
    <message>
        <source>Wind Icon</source>
        <translation>風のアイコン</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>ヤード・ポンド法</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>メートル法</translation>
    </message>
    <message>
        <source>Weather Data Provided By</source>
        <translation>天気データ提供:</translation>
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
        <translation>天気パネル</translation>
    </message>
    <message>
        <source>&amp;Wind icon X offset:</source>
        <translation>風アイコンの X オフセット(&amp;W):</translation>
    </message>
    <message>
        <source>Calendar Panel</source>
        <translation>カレンダーパネル</translation>
    </message>
    <message>
        <source>F&amp;illed </source>
        <translation>塗りつぶし(&amp;I) </translation>
    </message>
    <message>
        <source>Colou&amp;r:</source>
        <translation>色(&amp;R):</translation>
    </message>
    <message>
        <source>X offset:</source>
        <translation>X オフセット:</translation>
    </message>
    <message>
        <source>Y offset:</source>
        <translation>Y オフセット:</translation>
    </message>
    <message>
        <source>&amp;Weekend text colour:</source>
        <translation>週末の文字色(&amp;W):</translation>
    </message>
    <message>
        <source>Header &amp;X offset:</source>
        <translation>見出しの X オフセット(&amp;X):</translation>
    </message>
    <message>
        <source>Header &amp;Y offset:</source>
        <translation>見出しの Y オフセット(&amp;Y):</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>月数</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>今月</translation>
    </message>
    <message>
        <source>This + next</source>
        <translation>今月と来月</translation>
    </message>
    <message>
        <source>Last + this</source>
        <translation>先月と今月</translation>
    </message>
    <message>
        <source>This + next two</source>
        <translation>今月と続く 2 か月</translation>
    </message>
    <message>
        <source>Last + this + next</source>
        <translation>先月・今月・来月</translation>
    </message>
    <message>
        <source>Four months</source>
        <translation>4 か月</translation>
    </message>
    <message>
        <source>Six months</source>
        <translation>6 か月</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>C&amp;orner </source>
        <translation>角(&amp;O) </translation>
    </message>
    <message>
        <source>Ro&amp;w </source>
        <translation>横一列(&amp;W) </translation>
    </message>
    <message>
        <source>Col&amp;umn </source>
        <translation>縦一列(&amp;U) </translation>
    </message>
    <message>
        <source>Show wee&amp;k numbers </source>
        <translation>週番号を表示(&amp;K) </translation>
    </message>
    <message>
        <source>Weeks start on &amp;Monday </source>
        <translation>週の始まりを月曜日にする(&amp;M) </translation>
    </message>
    <message>
        <source>Public Holidays</source>
        <translation>祝日</translation>
    </message>
    <message>
        <source>Cou&amp;ntry:</source>
        <translation>国(&amp;N):</translation>
    </message>
    <message>
        <source>&amp;Region:</source>
        <translation>地域(&amp;R):</translation>
    </message>
    <message>
        <source>Show &amp;Clock </source>
        <translation>時計を表示(&amp;C) </translation>
    </message>
    <message>
        <source>Clock Panel</source>
        <translation>時計パネル</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>スタイル</translation>
    </message>
    <message>
        <source>S&amp;ilver clock</source>
        <translation>シルバーの時計(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Blue clock</source>
        <translation>青い時計(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;White clock</source>
        <translation>白い時計(&amp;W)</translation>
    </message>
    <message>
        <source>Flip (w&amp;eather) </source>
        <translation>フリップ (天気)(&amp;E) </translation>
    </message>
    <message>
        <source>Flip (fo&amp;recast) </source>
        <translation>フリップ (予報)(&amp;R) </translation>
    </message>
    <message>
        <source>Flip (&amp;moon) </source>
        <translation>フリップ (月)(&amp;M) </translation>
    </message>
    <message>
        <source>Clock Faces</source>
        <translation>文字盤</translation>
    </message>
    <message>
        <source>Show &amp;arrow heads and tails </source>
        <translation>針の先端と尾を表示(&amp;A) </translation>
    </message>
    <message>
        <source>Sun and Moon Panel</source>
        <translation>太陽と月のパネル</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>電子メール</translation>
    </message>
    <message>
        <source>MAPI </source>
        <translation>MAPI </translation>
    </message>
    <message>
        <source>SMTP (via &amp;ISP) </source>
        <translation>SMTP (プロバイダー経由)(&amp;I) </translation>
    </message>
    <message>
        <source>SMTP (via &amp;Gmail) </source>
        <translation>SMTP (Gmail 経由)(&amp;G) </translation>
    </message>
    <message>
        <source>&amp;Reply address:</source>
        <translation>返信先アドレス(&amp;R):</translation>
    </message>
    <message>
        <source>Home Location</source>
        <translation>現在地</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>住所(&amp;A):</translation>
    </message>
    <message>
        <source>&amp;Latitude:</source>
        <translation>緯度(&amp;L):</translation>
    </message>
    <message>
        <source>L&amp;ongitude:</source>
        <translation>経度(&amp;O):</translation>
    </message>
    <message>
        <source>&amp;Use Proxy </source>
        <translation>プロキシを使用(&amp;U) </translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>プロキシ</translation>
    </message>
    <message>
        <source>HTTP Proxy</source>
        <translation>HTTP プロキシ</translation>
    </message>
    <message>
        <source>SOCKS4 Firewall</source>
        <translation>SOCKS4 ファイアウォール</translation>
    </message>
    <message>
        <source>SOCKS5 Firewall</source>
        <translation>SOCKS5 ファイアウォール</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>種類(&amp;T):</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>ポート(&amp;P):</translation>
    </message>
    <message>
        <source>User &amp;name:</source>
        <translation>ユーザー名(&amp;N):</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>パスワード(&amp;W):</translation>
    </message>
    <message>
        <source>A world-clock screen saver: the lit and the dark side of the Earth, time panels for chosen places, a calendar with public holidays, a clock, sun and moon times and the weather.</source>
        <translation>世界時計のスクリーンセーバー: 地球の昼と夜、選んだ地点の時刻パネル、祝日入りのカレンダー、時計、太陽と月の出入り、そして天気を表示します。</translation>
    </message>
    <message>
        <source> %1 Minutes </source>
        <translation> %1 分 </translation>
    </message>
    <message>
        <source> Main Zonara program and
 &amp;screen saver share preferences</source>
        <translation> Zonara 本体とスクリーンセーバーで
 設定を共有(&amp;S)</translation>
    </message>
    <message>
        <source>Sh&amp;ow clouds </source>
        <translation>雲を表示(&amp;O) </translation>
    </message>
    <message>
        <source>Fit map &amp;to screen </source>
        <translation>地図を画面に合わせる(&amp;T) </translation>
    </message>
    <message>
        <source>Sho&amp;w Night Shadow </source>
        <translation>夜の影を表示(&amp;W) </translation>
    </message>
    <message>
        <source>Sha&amp;ding translucency:</source>
        <translation>影の透明度(&amp;D):</translation>
    </message>
    <message>
        <source>&amp;Shading colour:</source>
        <translation>影の色(&amp;S):</translation>
    </message>
    <message>
        <source>G&amp;radual transition zone </source>
        <translation>なだらかな境界(&amp;R) </translation>
    </message>
    <message>
        <source>Shar&amp;p demarcator line </source>
        <translation>くっきりした境界線(&amp;P) </translation>
    </message>
    <message>
        <source>Restr&amp;ict map to monitor(s) </source>
        <translation>地図を表示するモニターを限定(&amp;I) </translation>
    </message>
    <message>
        <source>C&amp;onfigure Display Locations</source>
        <translation>表示位置の設定(&amp;O)</translation>
    </message>
    <message>
        <source>P&amp;lace name colour:</source>
        <translation>地名の色(&amp;L):</translation>
    </message>
    <message>
        <source>Time &amp;colour:</source>
        <translation>時刻の色(&amp;C):</translation>
    </message>
    <message>
        <source>T&amp;ime shadow:</source>
        <translation>時刻の影(&amp;I):</translation>
    </message>
    <message>
        <source>Show th&amp;e country flag </source>
        <translation>国旗を表示(&amp;E) </translation>
    </message>
    <message>
        <source>Override Master Panel &amp;Display </source>
        <translation>パネルの共通表示を上書き(&amp;D) </translation>
    </message>
    <message>
        <source>Loc&amp;ation Display Name</source>
        <translation>地点の表示名(&amp;A)</translation>
    </message>
    <message>
        <source>Notify after &amp;each weather update </source>
        <translation>天気の更新ごとに通知(&amp;E) </translation>
    </message>
    <message>
        <source>L&amp;ocation text shadow:</source>
        <translation>地点名の影(&amp;O):</translation>
    </message>
    <message>
        <source>U&amp;nderline </source>
        <translation>下線(&amp;N) </translation>
    </message>
    <message>
        <source>Wind &amp;icon Y offset:</source>
        <translation>風アイコンの Y オフセット(&amp;I):</translation>
    </message>
    <message>
        <source>Show C&amp;alendar </source>
        <translation>カレンダーを表示(&amp;A) </translation>
    </message>
    <message>
        <source>Circl&amp;e Today&apos;s Date </source>
        <translation>今日の日付を丸で囲む(&amp;E) </translation>
    </message>
    <message>
        <source>Draw Rectan&amp;gle Around Holidays </source>
        <translation>祝日を四角で囲む(&amp;G) </translation>
    </message>
    <message>
        <source>Fi&amp;lled </source>
        <translation>塗りつぶし(&amp;L) </translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>色(&amp;C):</translation>
    </message>
    <message>
        <source>Wee&amp;kend text shadow:</source>
        <translation>週末の文字の影(&amp;K):</translation>
    </message>
    <message>
        <source>Clock panel </source>
        <translation>時計パネル </translation>
    </message>
    <message>
        <source>F&amp;lip </source>
        <translation>フリップ(&amp;L) </translation>
    </message>
    <message>
        <source>Date X offset:</source>
        <translation>日付の X オフセット:</translation>
    </message>
    <message>
        <source>Date Y offset:</source>
        <translation>日付の Y オフセット:</translation>
    </message>
    <message>
        <source>Show Sun/&amp;Moon Information </source>
        <translation>太陽と月の情報を表示(&amp;M) </translation>
    </message>
    <message>
        <source>S&amp;MTP server:</source>
        <translation>SMTP サーバー(&amp;M):</translation>
    </message>
    <message>
        <source>S&amp;end HTML </source>
        <translation>HTML で送信(&amp;E) </translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>サーバー(&amp;S):</translation>
    </message>
    <message>
        <source>Show Date on Cloc&amp;kFaces </source>
        <translation>文字盤に日付を表示(&amp;K) </translation>
    </message>
    <message>
        <source>Hand thickness:</source>
        <translation>針の太さ:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source> min</source>
        <translation> 分</translation>
    </message>
    <message>
        <source>&amp;Wait before the saver starts:</source>
        <translation>スクリーンセーバー開始までの待ち時間(&amp;W):</translation>
    </message>
</context>
<context>
    <name>zonara::TZRRelocPanelsF</name>
    <message>
        <source> Configure Time Panel Display Locations</source>
        <translation> 時刻パネルの表示位置の設定</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>リセット(&amp;R)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No Anchor</source>
        <translation>固定しない</translation>
    </message>
    <message>
        <source>Anchor Top-Left</source>
        <translation>左上で固定</translation>
    </message>
    <message>
        <source>Anchor Top-Right</source>
        <translation>右上で固定</translation>
    </message>
    <message>
        <source>Anchor Bottom-Left</source>
        <translation>左下で固定</translation>
    </message>
    <message>
        <source>Anchor Bottom-Right</source>
        <translation>右下で固定</translation>
    </message>
</context>
</TS>
