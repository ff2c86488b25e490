<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>AppController</name>
    <message>
        <source>Copy code</source>
        <comment>Lantern pill: copy the barcode value</comment>
        <translation>Kodu kopyala</translation>
    </message>
    <message>
        <source>Open link</source>
        <comment>Lantern pill: open the QR code&apos;s link</comment>
        <translation>Bağlantıyı aç</translation>
    </message>
    <message>
        <source>Open link</source>
        <comment>Lantern pill</comment>
        <translation>Bağlantıyı aç</translation>
    </message>
    <message>
        <source>Write e-mail</source>
        <comment>Lantern pill</comment>
        <translation>E-posta yaz</translation>
    </message>
    <message>
        <source>Call</source>
        <comment>Lantern pill</comment>
        <translation>Ara</translation>
    </message>
    <message>
        <source>Hide &amp; copy</source>
        <comment>Lantern pill: copy with sensitive info hidden</comment>
        <translation>Gizle ve kopyala</translation>
    </message>
    <message>
        <source>The image could not be saved to the Desktop.</source>
        <comment>Error</comment>
        <translation>Görüntü Masaüstüne kaydedilemedi.</translation>
    </message>
    <message numerus="yes">
        <source>You can pin up to %n lanterns. Unpin one first.</source>
        <comment>Pin limit error</comment>
        <translation>
            <numerusform>En fazla %n fener sabitleyebilirsiniz. Önce birinin sabitlemesini kaldırın.</numerusform>
        </translation>
    </message>
    <message>
        <source>The system refused to move the file to the Trash.</source>
        <comment>Trash error</comment>
        <translation>Sistem dosyayı Çöpe taşımayı reddetti.</translation>
    </message>
    <message>
        <source>Copied</source>
        <comment>HUD under a lantern after click-to-copy</comment>
        <translation>Kopyalandı</translation>
    </message>
</context>
<context>
    <name>ApplicationRow</name>
    <message>
        <source>Not installed here</source>
        <translation>Burada kurulu değil</translation>
    </message>
</context>
<context>
    <name>BasketTagLayer</name>
    <message>
        <source>Basket · %1</source>
        <extracomment>The tag at the old end of the strip with the number of images put out to the basket.</extracomment>
        <translation>Sepet · %1</translation>
    </message>
</context>
<context>
    <name>BeautifyPreset</name>
    <message>
        <source>Gradient background</source>
        <extracomment>Beautify preset</extracomment>
        <translation>Renk geçişli arka plan</translation>
    </message>
    <message>
        <source>Plain background</source>
        <translation>Düz arka plan</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Pencere</translation>
    </message>
    <message>
        <source>Rounded with shadow</source>
        <translation>Yuvarlatılmış ve gölgeli</translation>
    </message>
</context>
<context>
    <name>BrandKit</name>
    <message>
        <source>“%1” was beautified at %2 × %3 pixels, the largest picture a look makes: at most %4 pixels on its longer side and %5 megapixels.</source>
        <translation>“%1” %2 × %3 piksel olarak güzelleştirildi; bu, bir görünümün oluşturduğu en büyük resimdir: uzun kenarında en fazla %4 piksel ve %5 megapiksel.</translation>
    </message>
    <message>
        <source>Untitled Preset</source>
        <translation>Adsız hazır ayar</translation>
    </message>
    <message>
        <source>Beautify With</source>
        <translation>Şununla güzelleştir</translation>
    </message>
    <message>
        <source>Edit Brand Kit…</source>
        <translation>Marka setini düzenle…</translation>
    </message>
    <message>
        <source>PNG pictures</source>
        <translation>PNG resimleri</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Resimler</translation>
    </message>
    <message>
        <source>Choose a PNG logo</source>
        <translation>Bir PNG logo seçin</translation>
    </message>
    <message>
        <source>Choose a picture for the background</source>
        <translation>Arka plan için bir resim seçin</translation>
    </message>
    <message>
        <source>Orvane could not read this picture.</source>
        <translation>Orvane bu resmi okuyamadı.</translation>
    </message>
</context>
<context>
    <name>BrandPresetEditor</name>
    <message>
        <source>Preview</source>
        <translation>Önizleme</translation>
    </message>
</context>
<context>
    <name>BrandTitles</name>
    <message>
        <source>Color</source>
        <translation>Renk</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Renk geçişi</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Resim</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>Örgü</translation>
    </message>
    <message>
        <source>Painting</source>
        <translation>Boyama</translation>
    </message>
    <message>
        <source>From Image</source>
        <translation>Görüntüden</translation>
    </message>
    <message>
        <source>Natural</source>
        <translation>Doğal</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Hiçbiri</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Pencere</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Tarayıcı</translation>
    </message>
    <message>
        <source>Grain</source>
        <translation>Gren</translation>
    </message>
    <message>
        <source>Halftone</source>
        <translation>Yarım ton</translation>
    </message>
    <message>
        <source>Fluted Glass</source>
        <translation>Oluklu cam</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>Sol üst</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Üst</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>Sağ üst</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Orta</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Sağ</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>Sol alt</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>Sağ alt</translation>
    </message>
    <message>
        <source>Dunes</source>
        <translation>Kum tepeleri</translation>
    </message>
    <message>
        <source>Hills</source>
        <translation>Tepeler</translation>
    </message>
    <message>
        <source>Mountains</source>
        <translation>Dağlar</translation>
    </message>
    <message>
        <source>Sea</source>
        <translation>Deniz</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Kutup ışıkları</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Gün batımı</translation>
    </message>
    <message>
        <source>Meadow</source>
        <translation>Çayır</translation>
    </message>
    <message>
        <source>Mist</source>
        <translation>Sis</translation>
    </message>
    <message>
        <source>Painted</source>
        <translation>Boyalı</translation>
    </message>
    <message>
        <source>Matching</source>
        <translation>Uyumlu</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Kalın</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Kâğıt</translation>
    </message>
</context>
<context>
    <name>BugReportExporter</name>
    <message>
        <source>Bug Report %1</source>
        <extracomment>The name of a saved bug report&apos;s folder; %1 is its date, as 2026-12-15 09h05</extracomment>
        <translation>Hata raporu %1</translation>
    </message>
    <message>
        <source>Markdown copied</source>
        <translation>Markdown kopyalandı</translation>
    </message>
    <message>
        <source>The bug report could not be saved.</source>
        <translation>Hata raporu kaydedilemedi.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Kaydedildi</translation>
    </message>
</context>
<context>
    <name>BugReportFeature</name>
    <message>
        <source>HTML (*.html)</source>
        <translation>HTML (*.html)</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save Here</source>
        <translation>Buraya kaydet</translation>
    </message>
    <message>
        <source>Orvane writes a folder with bug-report.md and the numbered images.</source>
        <translation>Orvane, bug-report.md dosyasını ve numaralı görüntüleri içeren bir klasör yazar.</translation>
    </message>
    <message>
        <source>Create Bug Report…</source>
        <translation>Hata raporu oluştur…</translation>
    </message>
</context>
<context>
    <name>ClipCardLayer</name>
    <message>
        <source>just now</source>
        <extracomment>A copied text&apos;s age, under a minute.</extracomment>
        <translation>az önce</translation>
    </message>
</context>
<context>
    <name>ClipboardPane</name>
    <message>
        <source>Copied texts are kept only until Orvane quits: no keyring was made or unlocked for the key that seals them. Orvane asks again at its next start.</source>
        <translation>Kopyalanan metinler yalnızca Orvane kapanana kadar saklanır: onları mühürleyen anahtar için bir anahtarlık oluşturulmadı ya da kilidi açılmadı. Orvane bir sonraki açılışında yeniden sorar.</translation>
    </message>
</context>
<context>
    <name>CombineLayout</name>
    <message>
        <source>Vertical</source>
        <comment>Combine layout</comment>
        <translation>Dikey</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <comment>Combine layout</comment>
        <translation>Yatay</translation>
    </message>
    <message>
        <source>Grid</source>
        <comment>Combine layout</comment>
        <translation>Izgara</translation>
    </message>
</context>
<context>
    <name>CompareMode</name>
    <message>
        <source>Slider</source>
        <comment>Compare mode</comment>
        <translation>Kaydırıcı</translation>
    </message>
    <message>
        <source>Onion skin</source>
        <comment>Compare mode</comment>
        <translation>Soğan kabuğu</translation>
    </message>
    <message>
        <source>Difference</source>
        <comment>Compare mode</comment>
        <translation>Fark</translation>
    </message>
</context>
<context>
    <name>EditorColors</name>
    <message>
        <source>Red</source>
        <comment>Editor color</comment>
        <translation>Kırmızı</translation>
    </message>
    <message>
        <source>Orange</source>
        <comment>Editor color</comment>
        <translation>Turuncu</translation>
    </message>
    <message>
        <source>Yellow</source>
        <comment>Editor color</comment>
        <translation>Sarı</translation>
    </message>
    <message>
        <source>Green</source>
        <comment>Editor color</comment>
        <translation>Yeşil</translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>Editor color</comment>
        <translation>Mavi</translation>
    </message>
    <message>
        <source>Purple</source>
        <comment>Editor color</comment>
        <translation>Mor</translation>
    </message>
    <message>
        <source>Black</source>
        <comment>Editor color</comment>
        <translation>Siyah</translation>
    </message>
    <message>
        <source>White</source>
        <comment>Editor color</comment>
        <translation>Beyaz</translation>
    </message>
</context>
<context>
    <name>EditorOutput</name>
    <message>
        <source>(edited)</source>
        <comment>Edited file suffix</comment>
        <translation>(düzenlendi)</translation>
    </message>
</context>
<context>
    <name>EditorPicture</name>
    <message>
        <source>“%1” is %2 × %3 pixels, larger than the editor opens: at most %4 megapixels.</source>
        <translation>“%1” %2 × %3 piksel; düzenleyicinin açabileceğinden büyük: en fazla %4 megapiksel.</translation>
    </message>
    <message>
        <source>The editor could not read “%1”.</source>
        <translation>Düzenleyici “%1” dosyasını okuyamadı.</translation>
    </message>
</context>
<context>
    <name>EditorTool</name>
    <message>
        <source>Select</source>
        <comment>Editor tool</comment>
        <translation>Seç</translation>
    </message>
    <message>
        <source>Pen</source>
        <comment>Editor tool</comment>
        <translation>Kalem</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <comment>Editor tool</comment>
        <translation>Vurgulayıcı</translation>
    </message>
    <message>
        <source>Arrow</source>
        <comment>Editor tool</comment>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <comment>Editor tool</comment>
        <translation>Dikdörtgen</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <comment>Editor tool</comment>
        <translation>Elips</translation>
    </message>
    <message>
        <source>Text</source>
        <comment>Editor tool</comment>
        <translation>Metin</translation>
    </message>
    <message>
        <source>Numbered callout</source>
        <comment>Editor tool</comment>
        <translation>Numaralı açıklama</translation>
    </message>
    <message>
        <source>Blur</source>
        <comment>Editor tool</comment>
        <translation>Bulanıklaştır</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <comment>Editor tool</comment>
        <translation>Pikselleştir</translation>
    </message>
    <message>
        <source>Black out</source>
        <comment>Editor tool</comment>
        <translation>Karart</translation>
    </message>
    <message>
        <source>Crop</source>
        <comment>Editor tool</comment>
        <translation>Kırp</translation>
    </message>
    <message>
        <source>Cut Out</source>
        <comment>Editor tool that removes a band of rows or columns and joins the rest</comment>
        <translation>Kesip çıkar</translation>
    </message>
</context>
<context>
    <name>EmptyStripView</name>
    <message>
        <source>Take a screenshot, a lantern lights up here</source>
        <extracomment>The empty strip&apos;s message.</extracomment>
        <translation>Bir ekran görüntüsü alın, burada bir fener yanar</translation>
    </message>
    <message>
        <source>Capture an area</source>
        <extracomment>The empty strip&apos;s hint for the area screenshot shortcut.</extracomment>
        <translation>Bir alanı yakala</translation>
    </message>
    <message>
        <source>Whole screen</source>
        <extracomment>The empty strip&apos;s hint for the full-screen screenshot shortcut.</extracomment>
        <translation>Tüm ekran</translation>
    </message>
    <message>
        <source>Record the screen</source>
        <extracomment>The empty strip&apos;s hint for the screen recording shortcut.</extracomment>
        <translation>Ekranı kaydet</translation>
    </message>
    <message>
        <source>No screenshot tool is set up here · Orvane hangs what is saved in %1</source>
        <extracomment>The empty strip&apos;s line where no screenshot tool of the desktop answers a key; %1 is the folder Orvane watches, as in “~/Pictures/Screenshots”.</extracomment>
        <translation>Burada kurulu bir ekran görüntüsü aracı yok · Orvane %1 içine kaydedilenleri asar</translation>
    </message>
</context>
<context>
    <name>FinderService</name>
    <message>
        <source>Orvane can only hang images, recordings and text files.</source>
        <translation>Orvane yalnızca görüntüleri, kayıtları ve metin dosyalarını asabilir.</translation>
    </message>
</context>
<context>
    <name>FirstRunOffers</name>
    <message>
        <source>Install Orvane for this user?</source>
        <translation>Orvane bu kullanıcı için kurulsun mu?</translation>
    </message>
    <message>
        <source>Orvane copies itself into ~/.local/bin, where opening at login works reliably. This build folder stays as it is.</source>
        <translation>Orvane kendini ~/.local/bin içine kopyalar; oturum açılışında başlatma orada güvenilir biçimde çalışır. Bu derleme klasörü olduğu gibi kalır.</translation>
    </message>
    <message>
        <source>Orvane moves itself into ~/.local/bin, where opening at login works reliably.</source>
        <translation>Orvane kendini ~/.local/bin içine taşır; oturum açılışında başlatma orada güvenilir biçimde çalışır.</translation>
    </message>
    <message>
        <source>Install for This User</source>
        <translation>Bu kullanıcı için kur</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Şimdi değil</translation>
    </message>
    <message>
        <source>Images you copy</source>
        <translation>Kopyaladığınız görüntüler</translation>
    </message>
    <message>
        <source>Text you copy, with its style</source>
        <translation>Kopyaladığınız metin, biçemiyle birlikte</translation>
    </message>
    <message>
        <source>Links you copy</source>
        <translation>Kopyaladığınız bağlantılar</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Oturum açılışında başlat</translation>
    </message>
    <message>
        <source>Hang what you copy too?</source>
        <translation>Kopyaladıklarınız da asılsın mı?</translation>
    </message>
    <message>
        <source>Copied images hang next to your screenshots; text and links wait on the Text line, ready to copy again. Password fields, password managers and apps you exclude are always skipped.</source>
        <translation>Kopyalanan görüntüler ekran görüntülerinizin yanında asılır; metin ve bağlantılar Metin satırında yeniden kopyalanmaya hazır bekler. Parola alanları, parola yöneticileri ve hariç tuttuğunuz uygulamalar her zaman atlanır.</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Open Orvane at login?</source>
        <translation>Orvane oturum açılışında başlatılsın mı?</translation>
    </message>
    <message>
        <source>Orvane doesn&apos;t open when you log in, so after a restart your strip is gone until you open it again.</source>
        <translation>Orvane oturum açtığınızda başlamıyor; bu yüzden yeniden başlatmadan sonra, siz yeniden açana kadar şeridiniz görünmez.</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>Oturum açılışında başlat</translation>
    </message>
    <message>
        <source>Install Orvane for this user first</source>
        <translation>Önce Orvane&apos;yi bu kullanıcı için kurun</translation>
    </message>
    <message>
        <source>Opening at login works reliably only from ~/.local/bin.</source>
        <translation>Oturum açılışında başlatma yalnızca ~/.local/bin içinden güvenilir biçimde çalışır.</translation>
    </message>
</context>
<context>
    <name>FloatingLoupe</name>
    <message>
        <source>Copied %1</source>
        <translation>%1 kopyalandı</translation>
    </message>
</context>
<context>
    <name>HubStatusMenu</name>
    <message>
        <source>The image could not be put back.</source>
        <translation>Görüntü geri konulamadı.</translation>
    </message>
</context>
<context>
    <name>ImageFiles</name>
    <message>
        <source>(beautified)</source>
        <extracomment>File name suffix</extracomment>
        <translation>(güzelleştirildi)</translation>
    </message>
</context>
<context>
    <name>LanternLayer</name>
    <message>
        <source>Copied</source>
        <extracomment>The confirmation under a lantern after click-to-copy.</extracomment>
        <translation>Kopyalandı</translation>
    </message>
    <message>
        <source>Put out</source>
        <extracomment>The hover button that sends a lantern to the basket.</extracomment>
        <translation>Söndür</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Sabitlemeyi kaldır</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Sabitle</translation>
    </message>
</context>
<context>
    <name>LanternSharing</name>
    <message>
        <source>Share</source>
        <translation>Paylaş</translation>
    </message>
    <message>
        <source>E-mail…</source>
        <translation>E-posta…</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
</context>
<context>
    <name>LanternSize</name>
    <message>
        <source>Small</source>
        <translation>Küçük</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Orta</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Büyük</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Quit Orvane</source>
        <extracomment>The menu item that quits the app.</extracomment>
        <translation>Orvane&apos;den çık</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Geri al</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Yinele</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kes</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü seç</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Küçült</translation>
    </message>
</context>
<context>
    <name>MinuteChoice</name>
    <message>
        <source>Never</source>
        <extracomment>A settings choice meaning no time limit</extracomment>
        <translation>Hiçbir zaman</translation>
    </message>
    <message>
        <source>1 hour</source>
        <extracomment>Settings choice</extracomment>
        <translation>1 saat</translation>
    </message>
    <message>
        <source>1 day</source>
        <extracomment>Settings choice</extracomment>
        <translation>1 gün</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <extracomment>Settings choice</extracomment>
        <translation>
            <numerusform>%n dakika</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NonModalAlert</name>
    <message>
        <source>OK</source>
        <extracomment>The button of an alert.</extracomment>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>NotchAnnouncement</name>
    <message>
        <source>Hung on the strip</source>
        <translation>Şeride asıldı</translation>
    </message>
    <message numerus="yes">
        <source>%Ln lanterns</source>
        <translation>
            <numerusform>%Ln fener</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OrvaneFocusFilter</name>
    <message>
        <source>Strip stays up</source>
        <translation>Şerit yukarıda kalır</translation>
    </message>
    <message>
        <source>Clipboard paused</source>
        <translation>Pano duraklatıldı</translation>
    </message>
    <message>
        <source>No change</source>
        <translation>Değişiklik yok</translation>
    </message>
</context>
<context>
    <name>PasteQueuePanel</name>
    <message>
        <source>Stop Paste Queue</source>
        <extracomment>The × button of the paste queue pill.</extracomment>
        <translation>Yapıştırma sırasını durdur</translation>
    </message>
    <message>
        <source>Paste queue %1/%2</source>
        <extracomment>The paste queue pill: the item on the clipboard of how many.</extracomment>
        <translation>Yapıştırma sırası %1/%2</translation>
    </message>
    <message>
        <source>%1 pastes %2</source>
        <extracomment>The paste queue pill: what the next Ctrl+V pastes.</extracomment>
        <translation>%1, %2 yapıştırır</translation>
    </message>
</context>
<context>
    <name>PrivacyReport</name>
    <message>
        <source>On</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>in memory only</source>
        <translation>yalnızca bellekte</translation>
    </message>
    <message>
        <source>encrypted on this computer</source>
        <translation>bu bilgisayarda şifreli</translation>
    </message>
    <message>
        <source>Captures on strips</source>
        <translation>Şeritlerdeki yakalamalar</translation>
    </message>
    <message>
        <source>In the basket</source>
        <translation>Sepette</translation>
    </message>
    <message>
        <source>Snoozed</source>
        <translation>Ertelenmiş</translation>
    </message>
    <message>
        <source>On the river</source>
        <translation>Nehirde</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Gizli</translation>
    </message>
    <message>
        <source>Copied texts</source>
        <translation>Kopyalanan metinler</translation>
    </message>
    <message>
        <source>Captures</source>
        <translation>Yakalamalar</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Sabitlenmiş</translation>
    </message>
    <message>
        <source>Edits and combined images</source>
        <translation>Düzenlemeler ve birleştirilmiş görüntüler</translation>
    </message>
    <message>
        <source>Shelf</source>
        <translation>Raf</translation>
    </message>
    <message>
        <source>River</source>
        <translation>Nehir</translation>
    </message>
    <message>
        <source>Voice notes</source>
        <translation>Sesli notlar</translation>
    </message>
    <message>
        <source>Database (text in images, history)</source>
        <translation>Veritabanı (görüntülerdeki metin, geçmiş)</translation>
    </message>
    <message>
        <source>Thumbnails and temporary copies</source>
        <translation>Küçük resimler ve geçici kopyalar</translation>
    </message>
    <message>
        <source>Text recognition (on this computer)</source>
        <translation>Metin tanıma (bu bilgisayarda)</translation>
    </message>
    <message>
        <source>Desktop search</source>
        <translation>Masaüstü araması</translation>
    </message>
    <message>
        <source>Cloud folder sync</source>
        <translation>Bulut klasörü eşitleme</translation>
    </message>
    <message>
        <source>Shared strips</source>
        <translation>Paylaşılan şeritler</translation>
    </message>
    <message>
        <source>Where captures were taken</source>
        <translation>Yakalamaların alındığı yer</translation>
    </message>
    <message>
        <source>Update checks</source>
        <translation>Güncelleme denetimleri</translation>
    </message>
    <message>
        <source>Update check</source>
        <translation>Güncelleme denetimi</translation>
    </message>
    <message>
        <source>Roadmap</source>
        <extracomment>The roadmap and ideas window</extracomment>
        <translation>Yol haritası</translation>
    </message>
    <message>
        <source>Language model</source>
        <extracomment>Titles and answers asked of the language model&apos;s server</extracomment>
        <translation>Dil modeli</translation>
    </message>
    <message>
        <source>Kept on this computer</source>
        <translation>Bu bilgisayarda tutulur</translation>
    </message>
    <message>
        <source>Space used</source>
        <translation>Kullanılan alan</translation>
    </message>
    <message>
        <source>Turned on</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Connections in the last 30 days</source>
        <translation>Son 30 gündeki bağlantılar</translation>
    </message>
    <message>
        <source>Orvane made no connections in the last 30 days.</source>
        <translation>Orvane son 30 günde hiç bağlantı kurmadı.</translation>
    </message>
    <message>
        <source>Only the date, purpose and server are noted, never what was sent. Text recognition and translation run on this computer; titles and questions go to the language model at %1.</source>
        <translation>Yalnızca tarih, amaç ve sunucu not edilir, gönderilen içerik asla. Metin tanıma ve çeviri bu bilgisayarda çalışır; başlıklar ve sorular %1 adresindeki dil modeline gider.</translation>
    </message>
    <message>
        <source>Only the date, purpose and server are noted, never what was sent. Text recognition, titles, translation and questions all run on this computer.</source>
        <translation>Yalnızca tarih, amaç ve sunucu not edilir, gönderilen içerik asla. Metin tanıma, başlıklar, çeviri ve soruların tümü bu bilgisayarda çalışır.</translation>
    </message>
    <message>
        <source>Orvane privacy report</source>
        <translation>Orvane gizlilik raporu</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>A line of the report: what, then its value</comment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Applications (*.desktop)</source>
        <translation>Uygulamalar (*.desktop)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Orvane could not start.</source>
        <translation>Orvane başlatılamadı.</translation>
    </message>
    <message>
        <source>Remove </source>
        <translation type="vanished">Kaldır: </translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 öğesini kaldır</translation>
    </message>
</context>
<context>
    <name>QuickPasteView</name>
    <message>
        <source>Quick paste: press 1 to %1</source>
        <translation>Hızlı yapıştırma: 1 ile %1 arasında bir tuşa basın</translation>
    </message>
</context>
<context>
    <name>RoadmapView</name>
    <message>
        <source>Couldn’t reach Orvane’s server. Check your connection and try again.</source>
        <translation>Orvane&apos;nin sunucusuna ulaşılamadı. Bağlantınızı denetleyip yeniden deneyin.</translation>
    </message>
    <message>
        <source>Orvane’s server turned this computer away, so the roadmap can’t be shown.</source>
        <translation>Orvane&apos;nin sunucusu bu bilgisayarı geri çevirdi, bu yüzden yol haritası gösterilemiyor.</translation>
    </message>
    <message>
        <source>That’s all the suggestions for today. You can send more tomorrow.</source>
        <translation>Bugünlük öneriler bu kadar. Yarın daha fazlasını gönderebilirsiniz.</translation>
    </message>
    <message>
        <source>Voting has closed for this feature.</source>
        <translation>Bu özellik için oylama kapandı.</translation>
    </message>
    <message>
        <source>This feature is no longer on the roadmap.</source>
        <translation>Bu özellik artık yol haritasında değil.</translation>
    </message>
    <message>
        <source>Something went wrong on the server. Try again in a moment.</source>
        <translation>Sunucuda bir şeyler ters gitti. Birazdan yeniden deneyin.</translation>
    </message>
    <message>
        <source>The server’s answer is larger than %1, more than any roadmap takes, so it was not read.</source>
        <translation>Sunucunun yanıtı %1 boyutundan büyük; bu, hiçbir yol haritasının gerektirmediği kadar büyük olduğundan okunmadı.</translation>
    </message>
    <message>
        <source>Shipped, as You Asked</source>
        <translation>İstediğiniz gibi yayımlandı</translation>
    </message>
    <message>
        <source>In Progress</source>
        <translation>Sürüyor</translation>
    </message>
    <message>
        <source>In Beta</source>
        <translation>Betada</translation>
    </message>
    <message>
        <source>Planned</source>
        <translation>Planlandı</translation>
    </message>
    <message>
        <source>Under Consideration</source>
        <translation>Değerlendiriliyor</translation>
    </message>
    <message>
        <source>Recently Shipped</source>
        <translation>Yeni yayımlananlar</translation>
    </message>
</context>
<context>
    <name>RulerOverlayLayer</name>
    <message>
        <source>%1 px</source>
        <translation>%1 px</translation>
    </message>
    <message>
        <source>%1 px · %2 pt</source>
        <translation>%1 px · %2 pt</translation>
    </message>
    <message>
        <source>%1 × %2 px</source>
        <translation>%1 × %2 px</translation>
    </message>
    <message>
        <source>%1 × %2 px · %3 × %4 pt</source>
        <translation>%1 × %2 px · %3 × %4 pt</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>Runs as the capture arrives, before it hangs.</source>
        <comment>Rule editor: when the rule runs</comment>
        <translation>Yakalama geldiğinde, asılmadan önce çalışır.</translation>
    </message>
    <message>
        <source>Runs once the text in the image is read, a few seconds after it arrives; until then the capture hangs on the current strip. Images only.</source>
        <comment>Rule editor: when the rule runs</comment>
        <translation>Görüntüdeki metin okunduktan sonra, gelişinden birkaç saniye sonra çalışır; o zamana kadar yakalama geçerli şeritte asılı kalır. Yalnızca görüntüler.</translation>
    </message>
    <message>
        <source>Runs once the text in the image is read, a few seconds after it arrives. Images only.</source>
        <comment>Rule editor: when the rule runs</comment>
        <translation>Görüntüdeki metin okunduktan sonra, gelişinden birkaç saniye sonra çalışır. Yalnızca görüntüler.</translation>
    </message>
    <message>
        <source>New Rule</source>
        <comment>Rule editor title</comment>
        <translation>Yeni kural</translation>
    </message>
    <message>
        <source>Edit Rule</source>
        <comment>Rule editor title</comment>
        <translation>Kuralı düzenle</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>Rule editor: the rule&apos;s name</comment>
        <translation>Ad</translation>
    </message>
    <message>
        <source>When all of these match</source>
        <comment>Rule editor: conditions header</comment>
        <translation>Bunların tümü eşleştiğinde</translation>
    </message>
    <message>
        <source>Add Condition</source>
        <comment>Rule editor: menu</comment>
        <translation>Koşul ekle</translation>
    </message>
    <message>
        <source>Then</source>
        <comment>Rule editor: actions header</comment>
        <translation>Sonra</translation>
    </message>
    <message>
        <source>Add Action</source>
        <comment>Rule editor: menu</comment>
        <translation>Eylem ekle</translation>
    </message>
    <message>
        <source>Delete Rule</source>
        <comment>Rule editor button</comment>
        <translation>Kuralı sil</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Rule editor button</comment>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Add Rule</source>
        <comment>Rule editor button: adds the new rule</comment>
        <translation>Kural ekle</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>Rule editor button</comment>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Remove</source>
        <comment>Rule editor: remove this line</comment>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <comment>Rule editor: remove a condition or action</comment>
        <translation>%1 kaldır</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <comment>Rule editor: remove an app from the condition</comment>
        <translation>%1 kaldır</translation>
    </message>
    <message>
        <source>Add App…</source>
        <comment>Button</comment>
        <translation>Uygulama ekle…</translation>
    </message>
    <message>
        <source>invoice, receipt</source>
        <comment>Rule editor: example words for “text contains”</comment>
        <translation>fatura, makbuz</translation>
    </message>
    <message>
        <source>Any of these, separated by commas. Accents and capitals do not matter.</source>
        <comment>Rule editor: text contains hint</comment>
        <translation>Bunlardan herhangi biri, virgülle ayrılmış. Aksanlar ve büyük harfler önemli değildir.</translation>
    </message>
    <message>
        <source>A password, private key or access token in the text.</source>
        <comment>Rule editor: the has-a-secret condition</comment>
        <translation>Metinde bir parola, özel anahtar veya erişim belirteci.</translation>
    </message>
    <message>
        <source>Deleted strip</source>
        <comment>Rule editor: the rule&apos;s strip no longer exists</comment>
        <translation>Silinmiş şerit</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <comment>Rule editor: no folder chosen yet</comment>
        <translation>Bir klasör seçin</translation>
    </message>
    <message>
        <source>Choose…</source>
        <comment>Button</comment>
        <translation>Seç…</translation>
    </message>
    <message>
        <source>When I Open an App…</source>
        <comment>Rule editor: light again when an app becomes active</comment>
        <translation>Bir uygulamayı açtığımda…</translation>
    </message>
    <message>
        <source>Shortcut name</source>
        <comment>Rule editor: run shortcut field</comment>
        <translation>Kısayol adı</translation>
    </message>
    <message>
        <source>Your Shortcuts</source>
        <comment>Rule editor: menu of the user&apos;s Shortcuts</comment>
        <translation>Kısayollarınız</translation>
    </message>
    <message>
        <source>Up to %1 pinned lanterns.</source>
        <comment>Rule editor: pin</comment>
        <translation>En fazla %1 sabitlenmiş fener.</translation>
    </message>
    <message>
        <source>Then it goes to the basket.</source>
        <comment>Rule editor: put out after</comment>
        <translation>Sonra sepete gider.</translation>
    </message>
    <message>
        <source>The file stays where it is. Copies and Shortcuts in this rule still run.</source>
        <comment>Rule editor: don’t hang</comment>
        <translation>Dosya olduğu yerde kalır. Bu kuraldaki kopyalar ve kısayollar yine çalışır.</translation>
    </message>
    <message>
        <source>Edit…</source>
        <comment>Rules list: edit this rule</comment>
        <translation>Düzenle…</translation>
    </message>
    <message>
        <source>Rule on</source>
        <comment>Rules list: the switch of a rule</comment>
        <translation>Kural açık</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <comment>Rules list: copy this rule</comment>
        <translation>Çoğalt</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>Rules list: delete this rule</comment>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Copy Here</source>
        <comment>Open panel button: the rule copies captures into this folder</comment>
        <translation>Buraya kopyala</translation>
    </message>
    <message>
        <source>Design</source>
        <comment>Name of the strip the Figma rule template makes</comment>
        <translation>Tasarım</translation>
    </message>
    <message>
        <source>Empty Rule</source>
        <comment>Rules list: add a rule without conditions</comment>
        <translation>Boş kural</translation>
    </message>
    <message>
        <source>Templates</source>
        <comment>Rules list: the starter rules</comment>
        <translation>Şablonlar</translation>
    </message>
    <message>
        <source>A capture matching every condition of a rule gets its actions. Rules run from the top; for the strip, put-out time and snooze, the first match wins.</source>
        <comment>Rules list: explanation</comment>
        <translation>Bir kuralın tüm koşullarını karşılayan yakalama, o kuralın eylemlerini alır. Kurallar yukarıdan aşağı çalışır; şerit, söndürme zamanı ve erteleme için ilk eşleşme geçerlidir.</translation>
    </message>
    <message>
        <source>No rules yet</source>
        <comment>Rules list: empty state</comment>
        <translation>Henüz kural yok</translation>
    </message>
    <message>
        <source>Start from a template: OTP codes that go out on their own, invoices copied to a folder, Figma captures on their own strip.</source>
        <comment>Rules list: empty state</comment>
        <translation>Bir şablonla başlayın: kendiliğinden sönen tek kullanımlık kodlar, bir klasöre kopyalanan faturalar, kendi şeritlerinde duran Figma yakalamaları.</translation>
    </message>
    <message>
        <source>Add Rule</source>
        <comment>Rules list: menu button</comment>
        <translation>Kural ekle</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 rules</source>
        <comment>Rules list: how many rules of the most there may be</comment>
        <translation>
            <numerusform>%n / %1 kural</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n stored rule(s) after the first %1 were set aside: they stay stored, but only the first %1 run.</source>
        <comment>Rules list: rules past the most were read from storage</comment>
        <translation>
            <numerusform>İlk %1 kuraldan sonraki %n kayıtlı kural bir kenara ayrıldı: kayıtlı kalırlar, ama yalnızca ilk %1 kural çalışır.</numerusform>
        </translation>
    </message>
    <message>
        <source>The words of “%1” were cut to their first %2 when the rules were read.</source>
        <comment>Rules list: a stored rule&apos;s word list was too long</comment>
        <translation>“%1” kuralının sözcükleri, kurallar okunurken ilk %2 sözcüğe kısaltıldı.</translation>
    </message>
    <message>
        <source>Recognize text on this computer</source>
        <comment>Rules list: switch that turns text recognition on</comment>
        <translation>Metni bu bilgisayarda tanı</translation>
    </message>
    <message>
        <source>Rules on the text, labels or secrets in an image run only when Orvane reads the text.</source>
        <comment>Rules list: why text recognition matters</comment>
        <translation>Görüntüdeki metin, etiketler veya sırlarla ilgili kurallar yalnızca Orvane metni okuduğunda çalışır.</translation>
    </message>
    <message>
        <source>App</source>
        <comment>Rule condition: the app in front when the capture was taken</comment>
        <translation>Uygulama</translation>
    </message>
    <message>
        <source>Text Contains</source>
        <comment>Rule condition: words in the image&apos;s recognized text</comment>
        <translation>Metin şunu içerir</translation>
    </message>
    <message>
        <source>Label</source>
        <comment>Rule condition: the automatic content label (code, chat…)</comment>
        <translation>Etiket</translation>
    </message>
    <message>
        <source>Source</source>
        <comment>Rule condition: screenshot, clipboard, watched folder or shelf</comment>
        <translation>Kaynak</translation>
    </message>
    <message>
        <source>Kind</source>
        <comment>Rule condition: image, video or file</comment>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Has a Secret</source>
        <comment>Rule condition: the text holds a password, private key or access token</comment>
        <translation>Sır içerir</translation>
    </message>
    <message>
        <source>Move to Strip</source>
        <comment>Rule action</comment>
        <translation>Şeride taşı</translation>
    </message>
    <message>
        <source>Pin</source>
        <comment>Rule action</comment>
        <translation>Sabitle</translation>
    </message>
    <message>
        <source>Copy to Folder</source>
        <comment>Rule action</comment>
        <translation>Klasöre kopyala</translation>
    </message>
    <message>
        <source>Put Out After</source>
        <comment>Rule action: the lantern goes to the basket after a while</comment>
        <translation>Şu süre sonra söndür</translation>
    </message>
    <message>
        <source>Light Again Later</source>
        <comment>Rule action: the lantern is snoozed until later</comment>
        <translation>Sonra yeniden yak</translation>
    </message>
    <message>
        <source>Run Shortcut</source>
        <comment>Rule action</comment>
        <translation>Kısayolu çalıştır</translation>
    </message>
    <message>
        <source>Don’t Hang</source>
        <comment>Rule action: keep the capture off the strip</comment>
        <translation>Asma</translation>
    </message>
    <message>
        <source>Code</source>
        <comment>Content label</comment>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Chat</source>
        <comment>Content label</comment>
        <translation>Sohbet</translation>
    </message>
    <message>
        <source>Chart</source>
        <comment>Content label</comment>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>Document</source>
        <comment>Content label</comment>
        <translation>Belge</translation>
    </message>
    <message>
        <source>Photo</source>
        <comment>Content label</comment>
        <translation>Fotoğraf</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <comment>Rule source: the screenshot folder</comment>
        <translation>Ekran görüntüsü</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <comment>Rule source</comment>
        <translation>Pano</translation>
    </message>
    <message>
        <source>Watched Folder</source>
        <comment>Rule source</comment>
        <translation>İzlenen klasör</translation>
    </message>
    <message>
        <source>Shelf</source>
        <comment>Rule source: files dropped on the shelf</comment>
        <translation>Raf</translation>
    </message>
    <message>
        <source>Image</source>
        <comment>Rule kind</comment>
        <translation>Görüntü</translation>
    </message>
    <message>
        <source>Video</source>
        <comment>Rule kind</comment>
        <translation>Video</translation>
    </message>
    <message>
        <source>File</source>
        <comment>Rule kind: any other file on the shelf</comment>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>1 hour</source>
        <comment>Rule: put out after</comment>
        <translation>1 saat</translation>
    </message>
    <message>
        <source>1 day</source>
        <comment>Rule: put out after</comment>
        <translation>1 gün</translation>
    </message>
    <message>
        <source>7 days</source>
        <comment>Rule: put out after</comment>
        <translation>7 gün</translation>
    </message>
    <message>
        <source>When I open %1</source>
        <comment>Rule: light again when an app becomes active</comment>
        <translation>%1 açıldığında</translation>
    </message>
    <message>
        <source>In an hour</source>
        <comment>Rule: light again later</comment>
        <translation>Bir saat içinde</translation>
    </message>
    <message>
        <source>This evening</source>
        <comment>Rule: light again at 17:00 or 20:00</comment>
        <translation>Bu akşam</translation>
    </message>
    <message>
        <source>Tomorrow morning</source>
        <comment>Rule: light again later</comment>
        <translation>Yarın sabah</translation>
    </message>
    <message>
        <source>Next Monday</source>
        <comment>Rule: light again later</comment>
        <translation>Gelecek pazartesi</translation>
    </message>
    <message>
        <source>OTP codes go out after 1 hour</source>
        <comment>Rule template</comment>
        <translation>Tek kullanımlık kodlar 1 saat sonra söner</translation>
    </message>
    <message>
        <source>Invoices are copied to a folder</source>
        <comment>Rule template</comment>
        <translation>Faturalar bir klasöre kopyalanır</translation>
    </message>
    <message>
        <source>Figma captures go to the Design strip</source>
        <comment>Rule template</comment>
        <translation>Figma yakalamaları Tasarım şeridine gider</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>Rule summary: one of several alternatives</comment>
        <translation>%1 veya %2</translation>
    </message>
    <message>
        <source>text has %1</source>
        <comment>Rule summary: text contains these words</comment>
        <translation>metin %1 içeriyor</translation>
    </message>
    <message>
        <source>labeled %1</source>
        <comment>Rule summary: content label</comment>
        <translation>%1 etiketli</translation>
    </message>
    <message>
        <source>has a secret</source>
        <comment>Rule summary</comment>
        <translation>sır içeriyor</translation>
    </message>
    <message>
        <source>a deleted strip</source>
        <comment>Rule summary: its strip was deleted</comment>
        <translation>silinmiş bir şerit</translation>
    </message>
    <message>
        <source>move to %1</source>
        <comment>Rule summary</comment>
        <translation>%1 şeridine taşı</translation>
    </message>
    <message>
        <source>copy to %1</source>
        <comment>Rule summary: copy to a folder</comment>
        <translation>%1 klasörüne kopyala</translation>
    </message>
    <message>
        <source>put out after %1</source>
        <comment>Rule summary</comment>
        <translation>%1 sonra söndür</translation>
    </message>
    <message>
        <source>light again: %1</source>
        <comment>Rule summary: snooze</comment>
        <translation>yeniden yak: %1</translation>
    </message>
    <message>
        <source>run “%1”</source>
        <comment>Rule summary: run a Shortcut</comment>
        <translation>“%1” çalıştır</translation>
    </message>
    <message>
        <source>pin</source>
        <comment>Rule summary</comment>
        <translation>sabitle</translation>
    </message>
    <message>
        <source>don’t hang</source>
        <comment>Rule summary</comment>
        <translation>asma</translation>
    </message>
    <message>
        <source>Main Strip</source>
        <comment>Name of the default strip</comment>
        <translation>Ana şerit</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>Nothing matches.</source>
        <translation>Eşleşen bir şey yok.</translation>
    </message>
</context>
<context>
    <name>SettingsPane</name>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Oturum açılışında başlat</translation>
    </message>
    <message>
        <source>Sound when a capture arrives</source>
        <translation>Yakalama geldiğinde ses çal</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Güncellemeleri kendiliğinden denetle</translation>
    </message>
    <message>
        <source>Place pinned lanterns</source>
        <translation>Sabitlenmiş fenerleri yerleştir</translation>
    </message>
    <message>
        <source>Hide Orvane from screen sharing and screenshots</source>
        <translation>Orvane&apos;yi ekran paylaşımından ve ekran görüntülerinden gizle</translation>
    </message>
    <message>
        <source>Quiet mode</source>
        <translation>Sessiz kip</translation>
    </message>
    <message>
        <source>Sync pinned lanterns through the cloud folder</source>
        <translation>Sabitlenmiş fenerleri bulut klasörüyle eşitle</translation>
    </message>
    <message>
        <source>Cloud folder</source>
        <translation>Bulut klasörü</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Güncellemeleri denetle…</translation>
    </message>
    <message>
        <source>Quit Orvane</source>
        <translation>Orvane&apos;den çık</translation>
    </message>
    <message>
        <source>Strip</source>
        <translation>Şerit</translation>
    </message>
    <message>
        <source>Drop the strip when pointing at the top of the screen</source>
        <translation>İşaretçi ekranın üstüne gelince şeridi indir</translation>
    </message>
    <message>
        <source>Drop the strip briefly when a capture arrives</source>
        <translation>Yakalama geldiğinde şeridi kısa süreliğine indir</translation>
    </message>
    <message>
        <source>Announce new captures at the notch</source>
        <translation>Yeni yakalamaları çentikte duyur</translation>
    </message>
    <message>
        <source>Show even over full-screen apps</source>
        <translation>Tam ekran uygulamaların üstünde bile göster</translation>
    </message>
    <message>
        <source>Shortcut to show or hide the strip</source>
        <translation>Şeridi gösterme veya gizleme kısayolu</translation>
    </message>
    <message>
        <source>Lantern size</source>
        <translation>Fener boyutu</translation>
    </message>
    <message>
        <source>Lanterns to keep</source>
        <translation>Tutulacak fenerler</translation>
    </message>
    <message>
        <source>Effect when capturing</source>
        <translation>Yakalarken efekt</translation>
    </message>
    <message>
        <source>Group captures taken in a burst</source>
        <translation>Art arda alınan yakalamaları grupla</translation>
    </message>
    <message>
        <source>Seasonal light</source>
        <translation>Mevsimlik ışık</translation>
    </message>
    <message>
        <source>Strips</source>
        <translation>Şeritler</translation>
    </message>
    <message>
        <source>Show Strip</source>
        <translation>Şeridi göster</translation>
    </message>
    <message>
        <source>Hide Strip</source>
        <translation>Şeridi gizle</translation>
    </message>
    <message>
        <source>Put Back</source>
        <translation>Geri koy</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Tümünü kaldır</translation>
    </message>
    <message>
        <source>Search in Images…</source>
        <translation>Görüntülerde ara…</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Ekran görüntüleri</translation>
    </message>
    <message>
        <source>Let Orvane keep captures instead of the screenshots folder</source>
        <translation>Yakalamaları ekran görüntüleri klasörü yerine Orvane saklasın</translation>
    </message>
    <message>
        <source>Save folder</source>
        <translation>Kayıt klasörü</translation>
    </message>
    <message>
        <source>Screen recordings hang on the strip too</source>
        <translation>Ekran kayıtları da şeride asılır</translation>
    </message>
    <message>
        <source>Keep in the basket</source>
        <translation>Sepette tut</translation>
    </message>
    <message>
        <source>River</source>
        <translation>Nehir</translation>
    </message>
    <message>
        <source>Give back the original screenshot settings</source>
        <translation>Özgün ekran görüntüsü ayarlarını geri ver</translation>
    </message>
    <message>
        <source>Scrolling Capture…</source>
        <translation>Kaydırmalı yakalama…</translation>
    </message>
    <message>
        <source>Watch a Screen Region…</source>
        <translation>Bir ekran bölgesini izle…</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Pano</translation>
    </message>
    <message>
        <source>Hang copied images</source>
        <translation>Kopyalanan görüntüleri as</translation>
    </message>
    <message>
        <source>Keep a history of copied text</source>
        <translation>Kopyalanan metnin geçmişini tut</translation>
    </message>
    <message>
        <source>Items to keep</source>
        <translation>Tutulacak öğeler</translation>
    </message>
    <message>
        <source>Pause for 15 minutes</source>
        <translation>15 dakika duraklat</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Geçmişi temizle</translation>
    </message>
    <message>
        <source>Never record from</source>
        <translation>Şunlardan asla kaydetme</translation>
    </message>
    <message>
        <source>Clipboard History</source>
        <translation>Pano geçmişi</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Gizlilik</translation>
    </message>
    <message>
        <source>Remove location and device details</source>
        <translation>Konum ve aygıt bilgilerini kaldır</translation>
    </message>
    <message>
        <source>Veil captures until pointed at</source>
        <translation>Yakalamaları işaretçi gelene kadar ört</translation>
    </message>
    <message>
        <source>Private captures</source>
        <translation>Gizli yakalamalar</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Kilit</translation>
    </message>
    <message>
        <source>Wipe everything</source>
        <translation>Her şeyi sil</translation>
    </message>
    <message>
        <source>Keep Orvane out of backups</source>
        <translation>Orvane&apos;yi yedeklerin dışında tut</translation>
    </message>
    <message>
        <source>Lock Orvane Now</source>
        <translation>Orvane&apos;yi şimdi kilitle</translation>
    </message>
    <message>
        <source>Watched Folders</source>
        <translation>İzlenen klasörler</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Kısayollar</translation>
    </message>
    <message>
        <source>Show or hide the strip</source>
        <translation>Şeridi göster veya gizle</translation>
    </message>
    <message>
        <source>Open the clipboard tab</source>
        <translation>Pano sekmesini aç</translation>
    </message>
    <message>
        <source>Paste a capture at the cursor</source>
        <translation>İmlecin olduğu yere bir yakalama yapıştır</translation>
    </message>
    <message>
        <source>Veil captures</source>
        <translation>Yakalamaları ört</translation>
    </message>
    <message>
        <source>Remove Shortcut</source>
        <translation>Kısayolu kaldır</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Araçlar</translation>
    </message>
    <message>
        <source>Recognize text on this computer</source>
        <translation>Metni bu bilgisayarda tanı</translation>
    </message>
    <message>
        <source>Hide sensitive information</source>
        <translation>Hassas bilgileri gizle</translation>
    </message>
    <message>
        <source>Beautify and automation</source>
        <translation>Güzelleştirme ve otomasyon</translation>
    </message>
    <message>
        <source>Run a shortcut for every new capture</source>
        <translation>Her yeni yakalama için bir kısayol çalıştır</translation>
    </message>
    <message>
        <source>Find captures in desktop search</source>
        <translation>Yakalamaları masaüstü aramasında bul</translation>
    </message>
    <message>
        <source>Name and describe captures</source>
        <translation>Yakalamaları adlandır ve betimle</translation>
    </message>
    <message>
        <source>Ask your captures</source>
        <translation>Yakalamalarınıza sorun</translation>
    </message>
    <message>
        <source>Secret shield</source>
        <translation>Sır kalkanı</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Çeviri</translation>
    </message>
    <message>
        <source>Where captures were taken</source>
        <translation>Yakalamaların alındığı yer</translation>
    </message>
    <message>
        <source>Watched regions</source>
        <translation>İzlenen bölgeler</translation>
    </message>
    <message>
        <source>Brand kit</source>
        <translation>Marka seti</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Kurallar</translation>
    </message>
    <message>
        <source>Roadmap</source>
        <translation>Yol haritası</translation>
    </message>
    <message>
        <source>Roadmap &amp; Ideas</source>
        <translation>Yol haritası ve fikirler</translation>
    </message>
    <message>
        <source>Dev Log</source>
        <translation>Geliştirme günlüğü</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>Öner</translation>
    </message>
    <message>
        <source>Vote</source>
        <translation>Oy ver</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Report a problem</source>
        <translation>Bir sorun bildir</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Teşekkürler</translation>
    </message>
</context>
<context>
    <name>ShortcutsPane</name>
    <message>
        <source>Show or hide the strip</source>
        <translation>Şeridi göster veya gizle</translation>
    </message>
    <message>
        <source>Open the clipboard tab</source>
        <translation>Pano sekmesini aç</translation>
    </message>
    <message>
        <source>Search the strip</source>
        <translation>Şeritte ara</translation>
    </message>
    <message>
        <source>Words in screenshots, copied text and links. Return copies the newest match.</source>
        <translation>Ekran görüntülerindeki sözcükler, kopyalanan metin ve bağlantılar. Enter en yeni eşleşmeyi kopyalar.</translation>
    </message>
    <message>
        <source>Paste a capture at the cursor</source>
        <translation>İmlecin olduğu yere bir yakalama yapıştır</translation>
    </message>
    <message>
        <source>The five newest fan out by the pointer; press 1 to 5.</source>
        <translation>En yeni beşi işaretçinin yanında yelpaze gibi açılır; 1 ile 5 arasında bir tuşa basın.</translation>
    </message>
    <message>
        <source>Veil captures</source>
        <translation>Yakalamaları ört</translation>
    </message>
    <message>
        <source>Blurs every lantern until you rest the pointer on it.</source>
        <translation>İşaretçiyi üzerinde bekletene kadar her feneri bulanıklaştırır.</translation>
    </message>
    <message>
        <source>Wipe everything</source>
        <translation>Her şeyi sil</translation>
    </message>
    <message>
        <source>Strips, basket and copied text to the Trash, with 5 seconds to undo.</source>
        <translation>Şeritler, sepet ve kopyalanan metin Çöpe gider; geri almak için 5 saniyeniz olur.</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Tıklama</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Alt+Click</source>
        <translation>Alt+Tıklama</translation>
    </message>
    <message>
        <source>Copy the text in the image</source>
        <translation>Görüntüdeki metni kopyala</translation>
    </message>
    <message>
        <source>Shift or Ctrl+Click</source>
        <translation>Shift veya Ctrl+Tıklama</translation>
    </message>
    <message>
        <source>Select several</source>
        <translation>Birkaçını seç</translation>
    </message>
    <message>
        <source>Double click</source>
        <translation>Çift tıklama</translation>
    </message>
    <message>
        <source>Open in Preview</source>
        <translation>Önizlemede aç</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Basılı tutma</translation>
    </message>
    <message>
        <source>Edit or trim</source>
        <translation>Düzenle veya kırp</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Boşluk</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Önizleme</translation>
    </message>
    <message>
        <source>Shift+Drag</source>
        <translation>Shift+Sürükleme</translation>
    </message>
    <message>
        <source>Drag a beautified copy</source>
        <translation>Güzelleştirilmiş bir kopyayı sürükle</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Sabitle</translation>
    </message>
    <message>
        <source>Float on screen</source>
        <translation>Ekranda yüzdür</translation>
    </message>
    <message>
        <source>Mark as private</source>
        <translation>Gizli olarak işaretle</translation>
    </message>
    <message>
        <source>Search text in images</source>
        <translation>Görüntülerde metin ara</translation>
    </message>
    <message>
        <source>Return while searching</source>
        <translation>Ararken Enter</translation>
    </message>
    <message>
        <source>Copy the newest match</source>
        <translation>En yeni eşleşmeyi kopyala</translation>
    </message>
    <message>
        <source>Double click a link</source>
        <translation>Bir bağlantıya çift tıklama</translation>
    </message>
    <message>
        <source>Open it in the browser</source>
        <translation>Tarayıcıda aç</translation>
    </message>
    <message>
        <source>Hold a text card</source>
        <translation>Bir metin kartını basılı tutma</translation>
    </message>
    <message>
        <source>Edit the text</source>
        <translation>Metni düzenle</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Updates are not set up in this build yet.</source>
        <translation>Bu derlemede güncellemeler henüz ayarlanmadı.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>orvane::AboutPane</name>
    <message>
        <source>Version %1</source>
        <translation>Sürüm %1</translation>
    </message>
    <message>
        <source>Screenshots hung like lanterns from the top of the screen.</source>
        <translation>Ekranın üstünden fener gibi sarkan ekran görüntüleri.</translation>
    </message>
    <message>
        <source>No account, no analytics, no crash reporter. Text recognition runs on this computer.</source>
        <translation type="vanished">Hesap yok, analiz yok, çökme bildiricisi yok. Metin tanıma bu bilgisayarda çalışır.</translation>
    </message>
    <message>
        <source>The network is used only to check for updates</source>
        <translation type="vanished">Ağ yalnızca güncellemeleri denetlemek için kullanılır</translation>
    </message>
    <message>
        <source>. Cloud folder sync goes through a sync service of yours, if you turn it on.</source>
        <translation type="vanished">. Bulut klasörü eşitleme, açarsanız, sizin bir eşitleme hizmetiniz üzerinden geçer.</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Gizlilik</translation>
    </message>
    <message>
        <source>Send Report…</source>
        <translation>Rapor gönder…</translation>
    </message>
    <message>
        <source>Report a problem</source>
        <translation>Bir sorun bildir</translation>
    </message>
    <message>
        <source>Nothing is sent automatically. The report opens in your mail app with the app and system versions, a summary of your settings and recent errors, so you can read and edit it first.</source>
        <translation>Hiçbir şey kendiliğinden gönderilmez. Rapor, uygulama ve sistem sürümleri, ayarlarınızın özeti ve son hatalarla birlikte e-posta uygulamanızda açılır; böylece önce okuyup düzenleyebilirsiniz.</translation>
    </message>
    <message>
        <source>The strip of lanterns follows the screenshot shelves that came before it, hanging what you capture from the top of the screen. Orvane is written from scratch and uses none of their code, names or artwork.</source>
        <translation>Fener şeridi, kendisinden önce gelen ekran görüntüsü raflarının izinden gider ve yakaladıklarınızı ekranın üstünden sarkıtır. Orvane sıfırdan yazılmıştır; onların kodunu, adlarını ya da görsellerini kullanmaz.</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Teşekkürler</translation>
    </message>
    <message>
        <source>No account, no analytics, no crash reporter. Text recognition runs on this computer. The network is used only to check for updates. Cloud folder sync goes through a sync service of yours, if you turn it on.</source>
        <translation>Hesap yok, analiz yok, çökme bildiricisi yok. Metin tanıma bu bilgisayarda çalışır. Ağ yalnızca güncellemeleri denetlemek için kullanılır. Bulut klasörü eşitleme, açarsanız, sizin bir eşitleme hizmetiniz üzerinden geçer.</translation>
    </message>
</context>
<context>
    <name>orvane::AppActionsSection</name>
    <message>
        <source>Check Now</source>
        <translation>Şimdi denetle</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Çık</translation>
    </message>
    <message>
        <source>While Orvane is closed, new screenshots are saved the way the desktop saved them before.</source>
        <translation>Orvane kapalıyken yeni ekran görüntüleri, masaüstünün önceden kaydettiği biçimde kaydedilir.</translation>
    </message>
</context>
<context>
    <name>orvane::AppController</name>
    <message>
        <source>%1 · Basket</source>
        <comment>Answer card: when a source image was taken, in the basket</comment>
        <translation>%1 · Sepet</translation>
    </message>
    <message>
        <source>%1 · River</source>
        <comment>Answer card: when a source image was taken, on the river</comment>
        <translation>%1 · Nehir</translation>
    </message>
    <message>
        <source>The file of this image is gone.</source>
        <translation>Bu görüntünün dosyası artık yok.</translation>
    </message>
    <message>
        <source>This image could not be moved to the river.</source>
        <translation>Bu görüntü nehre taşınamadı.</translation>
    </message>
    <message>
        <source>Sync needs a cloud folder. Choose one under Settings › General › Cloud folder, then turn sync on again.</source>
        <translation type="vanished">Eşitleme için bir bulut klasörü gerekir. Ayarlar › Genel › Bulut klasörü altından birini seçin, sonra eşitlemeyi yeniden açın.</translation>
    </message>
    <message>
        <source>Allow Orvane to read the page open in %1?</source>
        <comment>Alert: %1 is a web browser</comment>
        <translation>Orvane, %1 içinde açık olan sayfayı okuyabilsin mi?</translation>
    </message>
    <message>
        <source>Orvane keeps the address and title of the page with each capture you take in it, so you can go back there and find the capture by page or site. If you say no, only the app is kept.</source>
        <comment>Alert</comment>
        <translation>Orvane, bir sayfada aldığınız her yakalamayla birlikte o sayfanın adresini ve başlığını saklar; böylece oraya geri dönebilir ve yakalamayı sayfaya ya da siteye göre bulabilirsiniz. Hayır derseniz yalnızca uygulama saklanır.</translation>
    </message>
    <message>
        <source>Allow</source>
        <comment>Alert button</comment>
        <translation>İzin ver</translation>
    </message>
    <message>
        <source>Don’t Allow</source>
        <comment>Alert button</comment>
        <translation>İzin verme</translation>
    </message>
    <message>
        <source>Return to Where It Was Taken</source>
        <comment>Lantern menu</comment>
        <translation>Alındığı yere dön</translation>
    </message>
    <message>
        <source>Copy as Table</source>
        <comment>Lantern menu</comment>
        <translation>Tablo olarak kopyala</translation>
    </message>
    <message>
        <source>Save as CSV…</source>
        <comment>Lantern menu</comment>
        <translation>CSV olarak kaydet…</translation>
    </message>
    <message>
        <source>Copy as Code</source>
        <comment>Lantern menu</comment>
        <translation>Kod olarak kopyala</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <comment>Save panel title</comment>
        <translation>CSV olarak kaydet</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <comment>Save panel filter</comment>
        <translation>CSV dosyaları (*.csv)</translation>
    </message>
    <message>
        <source>The table could not be saved.</source>
        <comment>Alert</comment>
        <translation>Tablo kaydedilemedi.</translation>
    </message>
    <message>
        <source>The edited image was saved as “%1”, but it could not take the capture’s place on the strip.</source>
        <comment>Alert when a saved edit cannot replace its capture</comment>
        <translation>Düzenlenen görüntü “%1” olarak kaydedildi, ancak şeritte yakalamanın yerini alamadı.</translation>
    </message>
    <message>
        <source>Clear the clipboard history?</source>
        <comment>Alert title</comment>
        <translation>Pano geçmişi temizlensin mi?</translation>
    </message>
    <message>
        <source>Every copied text is removed from Orvane. This cannot be undone.</source>
        <comment>Alert text</comment>
        <translation>Kopyalanan her metin Orvane&apos;den kaldırılır. Bu işlem geri alınamaz.</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>Alert button</comment>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Orvane could not read that text file.</source>
        <translation type="vanished">Orvane bu metin dosyasını okuyamadı.</translation>
    </message>
    <message>
        <source>The disk is full</source>
        <comment>Notification</comment>
        <translation>Disk dolu</translation>
    </message>
    <message>
        <source>New captures and copied texts wait for space on the disk. They are kept as soon as there is room again.</source>
        <comment>Notification</comment>
        <translation>Yeni yakalamalar ve kopyalanan metinler diskte yer açılmasını bekliyor. Yeniden yer olduğunda hemen saklanırlar.</translation>
    </message>
    <message>
        <source>Captures and copied texts are kept</source>
        <comment>Notification</comment>
        <translation>Yakalamalar ve kopyalanan metinler saklandı</translation>
    </message>
    <message>
        <source>There is room on the disk again: what waited for it is kept.</source>
        <comment>Notification</comment>
        <translation>Diskte yeniden yer var: bekleyenler saklandı.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Önizleme</translation>
    </message>
    <message>
        <source>Stop Floating</source>
        <translation>Yüzdürmeyi durdur</translation>
    </message>
    <message>
        <source>Float on Screen</source>
        <translation>Ekranda yüzdür</translation>
    </message>
    <message>
        <source>Edit Image…</source>
        <translation>Görüntüyü düzenle…</translation>
    </message>
    <message>
        <source>Trim…</source>
        <translation>Kırp…</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Klasörde göster</translation>
    </message>
    <message>
        <source>Save to Desktop</source>
        <translation>Masaüstüne kaydet</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Sabitlemeyi kaldır</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Sabitle</translation>
    </message>
    <message numerus="yes">
        <source>Combine %n Images…</source>
        <comment>Lantern menu</comment>
        <translation>
            <numerusform>%n görüntüyü birleştir…</numerusform>
        </translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Karşılaştır</translation>
    </message>
    <message>
        <source>Export as Report…</source>
        <translation>Rapor olarak dışa aktar…</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Grubu dağıt</translation>
    </message>
    <message>
        <source>Remove from Strip</source>
        <translation>Şeritten kaldır</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Çöpe taşı</translation>
    </message>
    <message>
        <source>Remove All on the Left</source>
        <translation>Soldakilerin tümünü kaldır</translation>
    </message>
    <message>
        <source>Remove All on the Right</source>
        <translation>Sağdakilerin tümünü kaldır</translation>
    </message>
    <message>
        <source>Move to Strip</source>
        <translation>Şeride taşı</translation>
    </message>
    <message>
        <source>Main Strip</source>
        <translation>Ana şerit</translation>
    </message>
    <message>
        <source>Open with Fingerprint</source>
        <translation>Parmak iziyle aç</translation>
    </message>
    <message>
        <source>Open with Password…</source>
        <translation>Parolayla aç…</translation>
    </message>
    <message>
        <source>Copy as Image</source>
        <translation>Görüntü olarak kopyala</translation>
    </message>
    <message>
        <source>Copy as File</source>
        <translation>Dosya olarak kopyala</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Metni kopyala</translation>
    </message>
    <message>
        <source>Copy Description</source>
        <translation>Açıklamayı kopyala</translation>
    </message>
    <message>
        <source>Hide &amp; Copy</source>
        <translation>Gizle ve kopyala</translation>
    </message>
    <message>
        <source>Beautify…</source>
        <translation>Güzelleştir…</translation>
    </message>
    <message>
        <source>Beautify &amp; Copy</source>
        <translation>Güzelleştir ve kopyala</translation>
    </message>
    <message>
        <source>Unmark Private</source>
        <translation>Gizli işaretini kaldır</translation>
    </message>
    <message>
        <source>Mark as Private</source>
        <translation>Gizli olarak işaretle</translation>
    </message>
    <message>
        <source>The file “%1” could not be saved.</source>
        <comment>Alert when a made image cannot be written</comment>
        <translation>“%1” dosyası kaydedilemedi.</translation>
    </message>
    <message>
        <source>The text could not be saved.</source>
        <comment>Edit Text</comment>
        <translation>Metin kaydedilemedi.</translation>
    </message>
    <message>
        <source>An empty text cannot be saved.</source>
        <comment>Edit Text</comment>
        <translation>Boş bir metin kaydedilemez.</translation>
    </message>
    <message>
        <source>This text is no longer in the clipboard history.</source>
        <comment>Edit Text</comment>
        <translation>Bu metin artık pano geçmişinde değil.</translation>
    </message>
    <message>
        <source>unlock Orvane</source>
        <translation>Orvane&apos;nin kilidini açmak</translation>
    </message>
    <message>
        <source>show private captures</source>
        <translation>gizli yakalamaları göstermek</translation>
    </message>
    <message>
        <source>Export Here</source>
        <comment>Open panel button: write the report into this folder</comment>
        <translation>Buraya dışa aktar</translation>
    </message>
    <message>
        <source>Orvane writes a folder with report.md and the numbered images.</source>
        <comment>Open panel message</comment>
        <translation>Orvane, report.md dosyasını ve numaralı görüntüleri içeren bir klasör yazar.</translation>
    </message>
    <message>
        <source>Orvane Report </source>
        <comment>Folder name for an exported report</comment>
        <translation type="vanished">Orvane Raporu </translation>
    </message>
    <message>
        <source>Captures</source>
        <comment>Report heading</comment>
        <translation>Yakalamalar</translation>
    </message>
    <message>
        <source>Voice note</source>
        <comment>Report: voice note heading</comment>
        <translation>Sesli not</translation>
    </message>
    <message>
        <source>Text in the image</source>
        <comment>Report: OCR text heading</comment>
        <translation>Görüntüdeki metin</translation>
    </message>
    <message>
        <source>The report could not be written.</source>
        <comment>Report export error</comment>
        <translation>Rapor yazılamadı.</translation>
    </message>
    <message>
        <source>River…</source>
        <comment>Status menu item: opens the river window</comment>
        <translation>Nehir…</translation>
    </message>
    <message>
        <source>Light Again on Strip</source>
        <comment>River card menu</comment>
        <extracomment>The river card menu: hangs the capture on the strip again.</extracomment>
        <translation>Şeritte yeniden yak</translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>Lantern menu</comment>
        <translation>Önizleme</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>Lantern menu</comment>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <comment>Lantern menu</comment>
        <translation>Klasörde göster</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <comment>Lantern menu</comment>
        <translation>Çöpe taşı</translation>
    </message>
    <message>
        <source>Scrolling Capture</source>
        <comment>The start of a scrolling capture&apos;s file name</comment>
        <translation>Kaydırmalı yakalama</translation>
    </message>
    <message>
        <source>“%1” was not handed out: a copy without its location and camera details could not be made.</source>
        <comment>Alert</comment>
        <translation>“%1” verilmedi: konum ve kamera bilgileri çıkarılmış bir kopya oluşturulamadı.</translation>
    </message>
    <message>
        <source>“%1” is no longer shared with you</source>
        <translation>“%1” artık sizinle paylaşılmıyor</translation>
    </message>
    <message>
        <source>Its captures are in the basket. No file was deleted.</source>
        <translation>Yakalamaları sepette. Hiçbir dosya silinmedi.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Shared strips need a cloud folder. Choose one under Settings › General › Cloud folder and let a sync service share it to keep them in step.</source>
        <translation>Paylaşılan şeritler için bir bulut klasörü gerekir. Ayarlar › Genel › Bulut klasörü altından birini seçin ve şeritlerin eşit kalması için bir eşitleme hizmetinin onu paylaşmasını sağlayın.</translation>
    </message>
    <message>
        <source>From someone on this strip</source>
        <translation>Bu şeritteki birinden</translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>Gönderen: %1</translation>
    </message>
    <message>
        <source>Copy code </source>
        <comment>Lantern pill: followed by the one-time code</comment>
        <translation type="vanished">Kodu kopyala </translation>
    </message>
    <message>
        <source>Copy account number</source>
        <comment>Lantern pill</comment>
        <translation>Hesap numarasını kopyala</translation>
    </message>
    <message>
        <source>Copy Code </source>
        <comment>Smart action: followed by the one-time code</comment>
        <translation type="vanished">Kodu kopyala </translation>
    </message>
    <message>
        <source>Copy Account Number</source>
        <comment>Smart action</comment>
        <translation>Hesap numarasını kopyala</translation>
    </message>
    <message>
        <source>Copy Transfer Note</source>
        <comment>Smart action</comment>
        <translation>Havale açıklamasını kopyala</translation>
    </message>
    <message>
        <source>Add to Calendar…</source>
        <comment>Smart action</comment>
        <translation>Takvime ekle…</translation>
    </message>
    <message>
        <source>Light Again at </source>
        <comment>Smart action: followed by the date and time</comment>
        <translation type="vanished">Yeniden yak: </translation>
    </message>
    <message>
        <source>Open in Maps</source>
        <comment>Smart action</comment>
        <translation>Haritalarda aç</translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>Lantern menu: the smart actions&apos; section</comment>
        <translation>Eylemler</translation>
    </message>
    <message>
        <source>The event could not be prepared for Calendar.</source>
        <comment>Alert</comment>
        <translation>Etkinlik Takvim için hazırlanamadı.</translation>
    </message>
    <message>
        <source>Today at %1</source>
        <comment>Wake time of a snoozed lantern</comment>
        <translation>Bugün %1</translation>
    </message>
    <message>
        <source>Tomorrow at %1</source>
        <comment>Wake time of a snoozed lantern</comment>
        <translation>Yarın %1</translation>
    </message>
    <message>
        <source>In an Hour</source>
        <comment>Snooze choice</comment>
        <translation>Bir saat içinde</translation>
    </message>
    <message>
        <source>Tonight, </source>
        <comment>Snooze choice</comment>
        <translation type="vanished">Bu gece, </translation>
    </message>
    <message>
        <source>This Afternoon, </source>
        <comment>Snooze choice</comment>
        <translation type="vanished">Bu öğleden sonra, </translation>
    </message>
    <message>
        <source>Tomorrow Morning, </source>
        <comment>Snooze choice</comment>
        <translation type="vanished">Yarın sabah, </translation>
    </message>
    <message>
        <source>Next Monday, </source>
        <comment>Snooze choice</comment>
        <translation type="vanished">Gelecek pazartesi, </translation>
    </message>
    <message>
        <source>Light Again…</source>
        <comment>Lantern menu</comment>
        <translation>Yeniden yak…</translation>
    </message>
    <message>
        <source>When I Open</source>
        <comment>Snooze menu header</comment>
        <translation>Şu açıldığında</translation>
    </message>
    <message>
        <source>Pinned lanterns stay lit. Unpin it first.</source>
        <comment>Snooze error</comment>
        <translation>Sabitlenmiş fenerler yanık kalır. Önce sabitlemesini kaldırın.</translation>
    </message>
    <message>
        <source>This lantern is no longer on the strip.</source>
        <comment>Snooze error</comment>
        <translation>Bu fener artık şeritte değil.</translation>
    </message>
    <message>
        <source>Lanterns to Light Again (</source>
        <comment>Status menu item, before the count</comment>
        <translation type="vanished">Yeniden yakılacak fenerler (</translation>
    </message>
    <message>
        <source>Private capture</source>
        <comment>A sealed snoozed lantern&apos;s row</comment>
        <translation>Gizli yakalama</translation>
    </message>
    <message>
        <source>When </source>
        <comment>Wake of a snoozed lantern</comment>
        <translation type="vanished">Uygulama: </translation>
    </message>
    <message>
        <source> opens</source>
        <comment>Wake of a snoozed lantern</comment>
        <translation type="vanished"> açıldığında</translation>
    </message>
    <message>
        <source>New Strip</source>
        <translation>Yeni şerit</translation>
    </message>
    <message>
        <source>For example “Work”, “Personal”, or a project name.</source>
        <translation>Örneğin “İş”, “Kişisel” ya da bir proje adı.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Oluştur</translation>
    </message>
    <message>
        <source>Rename Strip</source>
        <translation>Şeridi yeniden adlandır</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Yeniden adlandır</translation>
    </message>
    <message>
        <source>Delete the strip “%1”?</source>
        <translation>“%1” şeridi silinsin mi?</translation>
    </message>
    <message>
        <source>Its lanterns move to the Main Strip. No image is deleted.</source>
        <translation>Fenerleri Ana şeride taşınır. Hiçbir görüntü silinmez.</translation>
    </message>
    <message>
        <source>Delete Strip</source>
        <translation>Şeridi sil</translation>
    </message>
    <message>
        <source>The strip could not be shared: %1</source>
        <extracomment>Alert when a strip could not be shared; %1 says why</extracomment>
        <translation>Şerit paylaşılamadı: %1</translation>
    </message>
    <message>
        <source>No e-mail application could be opened.</source>
        <extracomment>Shown in the share window when no mail application could be started</extracomment>
        <translation>Hiçbir e-posta uygulaması açılamadı.</translation>
    </message>
    <message>
        <source>Join my strip “%1” in Orvane</source>
        <extracomment>Subject of the e-mail that invites someone to a shared strip; %1 is the strip&apos;s name</extracomment>
        <translation>Orvane&apos;de “%1” şeridime katıl</translation>
    </message>
    <message>
        <source>Open the link below to join the strip “%1” in Orvane:

</source>
        <extracomment>Body of the e-mail that invites someone to a shared strip, before the link the sender pastes; %1 is the strip&apos;s name</extracomment>
        <translation>Orvane&apos;de “%1” şeridine katılmak için aşağıdaki bağlantıyı açın:

</translation>
    </message>
    <message>
        <source>Orvane could not share this strip. </source>
        <translation type="vanished">Orvane bu şeridi paylaşamadı. </translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>Biri</translation>
    </message>
    <message>
        <source>%1 (invited)</source>
        <extracomment>A person in the list of a shared strip who has not joined yet</extracomment>
        <translation>%1 (davet edildi)</translation>
    </message>
    <message>
        <source>Nobody has joined yet.</source>
        <extracomment>%1 is the list of people, as &quot;A, B, and C&quot;</extracomment>
        <translation>Henüz kimse katılmadı.</translation>
    </message>
    <message>
        <source>Shared with %1.</source>
        <translation>%1 ile paylaşıldı.</translation>
    </message>
    <message>
        <source>Some files of this strip in the cloud folder were refused: nobody on the strip wrote them, or they were changed since. Orvane&apos;s log names each one.</source>
        <extracomment>Added to who shares a strip when files of its share in the cloud folder were refused</extracomment>
        <translation>Bu şeridin bulut klasöründeki bazı dosyaları reddedildi: onları şeritteki hiç kimse yazmadı ya da o zamandan beri değiştirildiler. Orvane&apos;nin günlüğü her birinin adını verir.</translation>
    </message>
    <message>
        <source>“%1” is shared</source>
        <translation>“%1” paylaşıldı</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>Manage People…</source>
        <translation>Kişileri yönet…</translation>
    </message>
    <message>
        <source>Stop Sharing…</source>
        <translation>Paylaşımı durdur…</translation>
    </message>
    <message>
        <source>Leave Strip…</source>
        <translation>Şeritten ayrıl…</translation>
    </message>
    <message>
        <source>Stop sharing “%1”?</source>
        <translation>“%1” paylaşımı durdurulsun mu?</translation>
    </message>
    <message>
        <source>The strip stays on this computer with its captures. For everyone else it goes away, and its captures go to their basket.</source>
        <translation>Şerit, yakalamalarıyla birlikte bu bilgisayarda kalır. Diğer herkes için kaybolur ve yakalamaları onların sepetine gider.</translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation>Paylaşımı durdur</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Leave “%1”?</source>
        <translation>“%1” şeridinden ayrılınsın mı?</translation>
    </message>
    <message>
        <source>Its captures go to the basket. No file is deleted.</source>
        <translation>Yakalamaları sepete gider. Hiçbir dosya silinmez.</translation>
    </message>
    <message>
        <source>Leave Strip</source>
        <translation>Şeritten ayrıl</translation>
    </message>
    <message>
        <source>Orvane could not join this shared strip. </source>
        <translation type="vanished">Orvane bu paylaşılan şeride katılamadı. </translation>
    </message>
    <message>
        <source>Shared Strip</source>
        <translation>Paylaşılan şerit</translation>
    </message>
    <message>
        <source>Join “%1” shared by %2?</source>
        <extracomment>Asked before joining a strip from an invitation; %1 is the strip, %2 the person who shares it</extracomment>
        <translation>%2 tarafından paylaşılan “%1” şeridine katılınsın mı?</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Katıl</translation>
    </message>
    <message>
        <source>Compare</source>
        <comment>Window title</comment>
        <translation>Karşılaştır</translation>
    </message>
    <message>
        <source>Combined</source>
        <comment>File name for combined images</comment>
        <translation>Birleştirilmiş</translation>
    </message>
    <message numerus="yes">
        <source>Combine %n Images</source>
        <comment>Window title</comment>
        <translation>
            <numerusform>%n görüntüyü birleştir</numerusform>
        </translation>
    </message>
    <message>
        <source>Translate Image</source>
        <comment>Image translation</comment>
        <translation type="vanished">Görüntüyü çevir</translation>
    </message>
    <message>
        <source>The text is already in %1</source>
        <comment>Image translation</comment>
        <translation type="vanished">Metin zaten %1 dilinde</translation>
    </message>
    <message>
        <source>Translation into %1 isn’t available for this text</source>
        <comment>Image translation</comment>
        <translation type="vanished">Bu metin için %1 diline çeviri kullanılamıyor</translation>
    </message>
    <message>
        <source>Couldn’t translate this image</source>
        <comment>Image translation</comment>
        <translation type="vanished">Bu görüntü çevrilemedi</translation>
    </message>
    <message>
        <source>Show Original</source>
        <comment>Image translation</comment>
        <translation type="vanished">Özgününü göster</translation>
    </message>
    <message>
        <source>Copy Translation</source>
        <comment>Image translation</comment>
        <translation type="vanished">Çeviriyi kopyala</translation>
    </message>
    <message>
        <source>Hang Translated Image</source>
        <comment>Image translation</comment>
        <translation type="vanished">Çevrilmiş görüntüyü as</translation>
    </message>
    <message>
        <source>Translate Into</source>
        <comment>Image translation</comment>
        <translation type="vanished">Şu dile çevir</translation>
    </message>
    <message>
        <source>Automatic</source>
        <comment>Image translation</comment>
        <translation type="vanished">Otomatik</translation>
    </message>
    <message>
        <source>Loading Languages…</source>
        <comment>Image translation</comment>
        <translation type="vanished">Diller yükleniyor…</translation>
    </message>
    <message>
        <source>Translated to %1</source>
        <comment>Image translation</comment>
        <translation type="vanished">%1 diline çevrildi</translation>
    </message>
    <message>
        <source>Couldn’t read the original image.</source>
        <comment>Image translation</comment>
        <translation type="vanished">Özgün görüntü okunamadı.</translation>
    </message>
    <message>
        <source>The recording could not be trimmed.</source>
        <comment>Alert when a trimmed copy cannot be written</comment>
        <translation>Kayıt kırpılamadı.</translation>
    </message>
    <message>
        <source>Orvane can&apos;t use the microphone</source>
        <translation type="vanished">Orvane mikrofonu kullanamıyor</translation>
    </message>
    <message>
        <source>No sound server or microphone answers. Check that the sound server is running and a microphone is connected to record voice notes.</source>
        <translation type="vanished">Hiçbir ses sunucusu veya mikrofon yanıt vermiyor. Sesli not kaydetmek için ses sunucusunun çalıştığını ve bir mikrofonun bağlı olduğunu denetleyin.</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation type="vanished">Şimdi değil</translation>
    </message>
    <message>
        <source>The voice note could not be played.</source>
        <translation type="vanished">Sesli not oynatılamadı.</translation>
    </message>
    <message>
        <source>Record Note (hold V)</source>
        <translation type="vanished">Not kaydet (V&apos;yi basılı tutun)</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation type="vanished">Oynatmayı durdur</translation>
    </message>
    <message>
        <source>Play Note</source>
        <translation type="vanished">Notu oynat</translation>
    </message>
    <message>
        <source>Copy Note</source>
        <translation type="vanished">Notu kopyala</translation>
    </message>
    <message>
        <source>Delete Note</source>
        <translation type="vanished">Notu sil</translation>
    </message>
    <message>
        <source>Wiped</source>
        <translation>Silindi</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Geri al</translation>
    </message>
    <message>
        <source>Wiping…</source>
        <translation>Siliniyor…</translation>
    </message>
    <message>
        <source>Orvane Report %1</source>
        <comment>Folder name for an exported report: %1 is the date and time</comment>
        <translation>Orvane Raporu %1</translation>
    </message>
    <message>
        <source>Copy code %1</source>
        <comment>Lantern pill: %1 is the one-time code</comment>
        <translation>%1 kodunu kopyala</translation>
    </message>
    <message>
        <source>Copy Code %1</source>
        <comment>Smart action: %1 is the one-time code</comment>
        <translation>%1 kodunu kopyala</translation>
    </message>
    <message>
        <source>Light Again at %1</source>
        <comment>Smart action: %1 is the date and time</comment>
        <translation>%1 tarihinde yeniden yak</translation>
    </message>
    <message>
        <source>Lanterns to Light Again (%1)</source>
        <comment>Status menu item: %1 is the count</comment>
        <translation>Yeniden yakılacak fenerler (%1)</translation>
    </message>
    <message>
        <source>When %1 opens</source>
        <comment>Wake of a snoozed lantern: %1 is the app</comment>
        <translation>%1 açıldığında</translation>
    </message>
    <message>
        <source>Orvane could not share this strip. %1</source>
        <translation>Orvane bu şeridi paylaşamadı. %1</translation>
    </message>
    <message>
        <source>Orvane could not join this shared strip. The invitation link is incomplete.</source>
        <translation>Orvane bu paylaşılan şeride katılamadı. Davet bağlantısı eksik.</translation>
    </message>
    <message>
        <source>Orvane could not join this shared strip. %1</source>
        <translation>Orvane bu paylaşılan şeride katılamadı. %1</translation>
    </message>
    <message>
        <source>Tonight, %1</source>
        <comment>Snooze choice: %1 is the time</comment>
        <translation>Bu gece, %1</translation>
    </message>
    <message>
        <source>This Afternoon, %1</source>
        <comment>Snooze choice: %1 is the time</comment>
        <translation>Bu öğleden sonra, %1</translation>
    </message>
    <message>
        <source>Tomorrow Morning, %1</source>
        <comment>Snooze choice: %1 is the time</comment>
        <translation>Yarın sabah, %1</translation>
    </message>
    <message>
        <source>Next Monday, %1</source>
        <comment>Snooze choice: %1 is the time</comment>
        <translation>Gelecek pazartesi, %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>Smart action: its title, then its subtitle</comment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>orvane::AskAnswerCard</name>
    <message>
        <source>The language model did not answer: nothing answers at its address.</source>
        <translation>Dil modeli yanıt vermedi: adresinde yanıt veren bir şey yok.</translation>
    </message>
    <message>
        <source>The language model did not answer: its server reported an error.</source>
        <translation>Dil modeli yanıt vermedi: sunucusu bir hata bildirdi.</translation>
    </message>
    <message>
        <source>The language model did not answer: its reply could not be read.</source>
        <translation>Dil modeli yanıt vermedi: yanıtı okunamadı.</translation>
    </message>
    <message>
        <source>The language model did not answer: its reply was empty.</source>
        <translation>Dil modeli yanıt vermedi: yanıtı boştu.</translation>
    </message>
    <message>
        <source>The language model was not asked: these images hold private text.</source>
        <translation>Dil modeline sorulmadı: bu görüntüler gizli metin içeriyor.</translation>
    </message>
    <message>
        <source>Answer</source>
        <comment>Answer card under the search: its name for assistive technology</comment>
        <translation>Yanıt</translation>
    </message>
    <message>
        <source>Image %1, %2</source>
        <comment>Answer card: a numbered source image and its caption</comment>
        <translation>Görüntü %1, %2</translation>
    </message>
    <message>
        <source>Looking through your captures…</source>
        <translation>Yakalamalarınıza bakılıyor…</translation>
    </message>
    <message>
        <source>Images that may hold the answer</source>
        <translation>Yanıtı içerebilecek görüntüler</translation>
    </message>
    <message>
        <source>Nothing in your captures answers this.</source>
        <translation>Yakalamalarınızda bunu yanıtlayan bir şey yok.</translation>
    </message>
    <message>
        <source>Closest images</source>
        <translation>En yakın görüntüler</translation>
    </message>
    <message>
        <source>Ask about something in your captures, like “wifi password yesterday?”</source>
        <translation>Yakalamalarınızdaki bir şeyi sorun, örneğin “dün wifi parolası?”</translation>
    </message>
</context>
<context>
    <name>orvane::AskSettingsSection</name>
    <message>
        <source>End a search with “?” and press Return</source>
        <translation>Aramayı “?” ile bitirip Enter&apos;a basın</translation>
    </message>
    <message>
        <source>Ask your captures</source>
        <translation>Yakalamalarınıza sorun</translation>
    </message>
    <message>
        <source>Turn on text recognition first: answers come from the text in your images.</source>
        <translation>Önce metin tanımayı açın: yanıtlar görüntülerinizdeki metinden gelir.</translation>
    </message>
    <message>
        <source>The language model at %1 answers from up to six images, which are shown. Your question and the text of those images are sent there.</source>
        <translation>%1 adresindeki dil modeli, gösterilen en fazla altı görüntüden yanıt verir. Sorunuz ve bu görüntülerin metni oraya gönderilir.</translation>
    </message>
    <message>
        <source>The language model on this computer answers from up to six images and shows them. Nothing leaves this computer.</source>
        <translation>Bu bilgisayardaki dil modeli en fazla altı görüntüden yanıt verir ve onları gösterir. Hiçbir şey bu bilgisayardan çıkmaz.</translation>
    </message>
    <message>
        <source>Shows the images most likely to hold the answer, with the matching line. With a language model set up, it also answers in a sentence.</source>
        <translation>Yanıtı içermesi en olası görüntüleri, eşleşen satırla birlikte gösterir. Bir dil modeli ayarlıysa bir cümleyle de yanıt verir.</translation>
    </message>
</context>
<context>
    <name>orvane::BasketCard</name>
    <message>
        <source>The oldest image on the strip goes to the basket to make room.</source>
        <translation>Yer açmak için şeritteki en eski görüntü sepete gider.</translation>
    </message>
    <message>
        <source>Hang it back on the strip</source>
        <translation>Şeride geri as</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Geri yükle</translation>
    </message>
    <message>
        <source>Let it drift down to the river now</source>
        <translation>Şimdi nehre doğru süzülsün</translation>
    </message>
    <message>
        <source>Drift Down to the River</source>
        <extracomment>The drift button of a basket card and its context menu item.</extracomment>
        <translation>Nehre süzdür</translation>
    </message>
</context>
<context>
    <name>orvane::BasketView</name>
    <message>
        <source>Today</source>
        <translation>Bugün</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Dün</translation>
    </message>
    <message>
        <source>Put out %1</source>
        <extracomment>A basket card&apos;s caption: &quot;Put out&quot; and how long ago, as &quot;5 minutes ago&quot;.</extracomment>
        <translation>%1 söndürüldü</translation>
    </message>
    <message numerus="yes">
        <source>%n days left</source>
        <translation>
            <numerusform>%n gün kaldı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>each drifts down to the river after %n days</source>
        <translation>
            <numerusform>her biri %n gün sonra nehre süzülür</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>each goes to the Trash after %n days</source>
        <translation>
            <numerusform>her biri %n gün sonra Çöpe gider</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln images</source>
        <translation>
            <numerusform>%Ln görüntü</numerusform>
        </translation>
    </message>
    <message>
        <source>Put-out images</source>
        <translation>Söndürülen görüntüler</translation>
    </message>
    <message>
        <source>View River</source>
        <translation>Nehri görüntüle</translation>
    </message>
    <message>
        <source>Empty Basket…</source>
        <translation>Sepeti boşalt…</translation>
    </message>
    <message>
        <source>Search the basket</source>
        <translation>Sepette ara</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>The strip is full: restoring an image puts out the oldest one.</source>
        <translation>Şerit dolu: bir görüntüyü geri yüklemek en eskisini söndürür.</translation>
    </message>
    <message>
        <source>The basket is empty.</source>
        <translation>Sepet boş.</translation>
    </message>
    <message>
        <source>Nothing matches.</source>
        <translation>Eşleşen bir şey yok.</translation>
    </message>
    <message>
        <source>Orvane</source>
        <translation>Orvane</translation>
    </message>
    <message>
        <source>Empty the basket?</source>
        <translation>Sepet boşaltılsın mı?</translation>
    </message>
    <message>
        <source>Images in Orvane&apos;s folders go to the Trash, where you can still get them back. Images elsewhere stay where they are.</source>
        <translation>Orvane&apos;nin klasörlerindeki görüntüler Çöpe gider; onları oradan yine geri alabilirsiniz. Başka yerlerdeki görüntüler olduğu yerde kalır.</translation>
    </message>
    <message>
        <source>Empty Basket</source>
        <translation>Sepeti boşalt</translation>
    </message>
    <message>
        <source>Delete Orvane&apos;s images permanently, skipping the Trash</source>
        <translation>Orvane&apos;nin görüntülerini Çöpe atmadan kalıcı olarak sil</translation>
    </message>
    <message>
        <source>Delete these images permanently?</source>
        <translation>Bu görüntüler kalıcı olarak silinsin mi?</translation>
    </message>
    <message>
        <source>They will not be in the Trash and cannot be brought back.</source>
        <translation>Çöpte olmayacaklar ve geri getirilemeyecekler.</translation>
    </message>
    <message>
        <source>Delete Permanently</source>
        <translation>Kalıcı olarak sil</translation>
    </message>
</context>
<context>
    <name>orvane::BrandKitSection</name>
    <message>
        <source>Brand kit</source>
        <translation>Marka seti</translation>
    </message>
    <message>
        <source>Use for Shift-drag and “Beautify &amp; Copy”</source>
        <translation>Shift ile sürükleme ve “Güzelleştir ve kopyala” için kullan</translation>
    </message>
    <message>
        <source>Built-in: %1</source>
        <translation>Yerleşik: %1</translation>
    </message>
    <message>
        <source>Chosen in Settings › Tools.</source>
        <translation>Ayarlar › Araçlar içinde seçilir.</translation>
    </message>
    <message numerus="yes">
        <source>Kept, not used: only the first %n presets are used.</source>
        <translation>
            <numerusform>Saklanıyor, kullanılmıyor: yalnızca ilk %n hazır ayar kullanılır.</numerusform>
        </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Çoğalt</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Sil…</translation>
    </message>
    <message>
        <source>New Preset</source>
        <translation>Yeni hazır ayar</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 presets</source>
        <translation>
            <numerusform>%n / %1 hazır ayar</numerusform>
        </translation>
    </message>
    <message>
        <source>Shift-drag a lantern, or choose “Beautify &amp; Copy”, to use the chosen preset.</source>
        <translation>Seçilen hazır ayarı kullanmak için bir feneri Shift ile sürükleyin ya da “Güzelleştir ve kopyala”yı seçin.</translation>
    </message>
    <message>
        <source>My Preset</source>
        <translation>Hazır ayarım</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>%1 kopyası</translation>
    </message>
    <message>
        <source>Delete Preset</source>
        <translation>Hazır ayarı sil</translation>
    </message>
    <message>
        <source>Delete the preset “%1”?</source>
        <translation>“%1” hazır ayarı silinsin mi?</translation>
    </message>
</context>
<context>
    <name>orvane::BrandPresetEditor</name>
    <message>
        <source>Edit “%1”</source>
        <translation>“%1” düzenle</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arka plan</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Renk</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Renkler</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Yön</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Karıştır</translation>
    </message>
    <message>
        <source>Painting</source>
        <translation>Boyama</translation>
    </message>
    <message>
        <source>Taken from each image when it is beautified.</source>
        <translation>Her görüntüden, güzelleştirilirken alınır.</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Kenar boşluğu</translation>
    </message>
    <message>
        <source>Corner radius</source>
        <translation>Köşe yarıçapı</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Gölge</translation>
    </message>
    <message>
        <source>Logo opacity</source>
        <translation>Logo saydamlığı</translation>
    </message>
    <message>
        <source>Logo size</source>
        <translation>Logo boyutu</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>Filigran</translation>
    </message>
    <message>
        <source>Your name or site</source>
        <translation>Adınız ya da siteniz</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Pencere</translation>
    </message>
    <message>
        <source>Corner</source>
        <translation>Köşe</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Seç…</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Resim</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>A PNG, ideally with a transparent background.</source>
        <translation>Tercihen saydam arka planlı bir PNG.</translation>
    </message>
</context>
<context>
    <name>orvane::BugReportModel</name>
    <message>
        <source>Bug report</source>
        <translation>Hata raporu</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Adımlar</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Beklenen</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Gerçekleşen</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Ortam</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Bilgisayar</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Ekran</translation>
    </message>
    <message>
        <source>App</source>
        <translation>Uygulama</translation>
    </message>
    <message>
        <source>Captured at</source>
        <translation>Yakalandığı yer</translation>
    </message>
    <message>
        <source>Voice note</source>
        <translation>Sesli not</translation>
    </message>
</context>
<context>
    <name>orvane::BugReportView</name>
    <message>
        <source>Bug Report</source>
        <translation>Hata raporu</translation>
    </message>
    <message>
        <source>What goes wrong?</source>
        <translation>Ne yanlış gidiyor?</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Başlık</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Adımlar</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Beklenen</translation>
    </message>
    <message>
        <source>What should happen (optional)</source>
        <translation>Ne olmalı (isteğe bağlı)</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Gerçekleşen</translation>
    </message>
    <message>
        <source>What happens instead (optional)</source>
        <translation>Bunun yerine ne oluyor (isteğe bağlı)</translation>
    </message>
    <message>
        <source>Include the computer, screens, apps and where each capture was taken</source>
        <translation>Bilgisayarı, ekranları, uygulamaları ve her yakalamanın alındığı yeri ekle</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Ortam</translation>
    </message>
    <message>
        <source>Copy Markdown</source>
        <translation>Markdown kopyala</translation>
    </message>
    <message>
        <source>Save Folder…</source>
        <translation>Klasöre kaydet…</translation>
    </message>
    <message>
        <source>Save HTML…</source>
        <translation>HTML kaydet…</translation>
    </message>
    <message>
        <source>Save PDF…</source>
        <translation>PDF kaydet…</translation>
    </message>
</context>
<context>
    <name>orvane::BugStepRow</name>
    <message>
        <source>Step %1</source>
        <translation>Adım %1</translation>
    </message>
    <message>
        <source>Mark what changed</source>
        <translation>Neyin değiştiğini işaretle</translation>
    </message>
    <message>
        <source>Writing a caption…</source>
        <translation>Açıklama yazılıyor…</translation>
    </message>
    <message>
        <source>What happens in this step?</source>
        <translation>Bu adımda ne oluyor?</translation>
    </message>
</context>
<context>
    <name>orvane::ByteCountText</name>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <comment>A size under a kilobyte</comment>
        <translation>
            <numerusform>%Ln bayt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::CapturePane</name>
    <message>
        <source>Restore the original screenshot settings?</source>
        <translation>Özgün ekran görüntüsü ayarları geri yüklensin mi?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Geri yükle</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Orvane is keeping your screenshots: your screenshot tool saves them in Orvane&apos;s folder.</source>
        <translation>Ekran görüntülerinizi Orvane saklıyor: ekran görüntüsü aracınız onları Orvane&apos;nin klasörüne kaydediyor.</translation>
    </message>
    <message>
        <source>Let Orvane keep captures instead of the screenshots folder</source>
        <translation>Yakalamaları ekran görüntüleri klasörü yerine Orvane saklasın</translation>
    </message>
    <message>
        <source>Captures appear instantly on the strip</source>
        <translation>Yakalamalar şeritte anında görünür</translation>
    </message>
    <message>
        <source>Use Orvane&apos;s Folder</source>
        <translation>Orvane&apos;nin klasörünü kullan</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Seç…</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Klasörde göster</translation>
    </message>
    <message>
        <source>Save folder</source>
        <translation>Kayıt klasörü</translation>
    </message>
    <message>
        <source>Copy each new screenshot</source>
        <translation>Her yeni ekran görüntüsünü kopyala</translation>
    </message>
    <message>
        <source>Every screenshot goes to the clipboard as it hangs, ready to paste. Private captures are never copied.</source>
        <translation>Her ekran görüntüsü asılırken panoya gider, yapıştırılmaya hazırdır. Gizli yakalamalar asla kopyalanmaz.</translation>
    </message>
    <message>
        <source>Screen recordings hang on the strip too</source>
        <translation>Ekran kayıtları da şeride asılır</translation>
    </message>
    <message>
        <source>Keep screenshots</source>
        <translation>Ekran görüntülerini tut</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 gün</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 gün</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 gün</translation>
    </message>
    <message>
        <source>Keep in the basket</source>
        <translation>Sepette tut</translation>
    </message>
    <message>
        <source>Open Basket</source>
        <translation>Sepeti aç</translation>
    </message>
    <message>
        <source>Put-out images</source>
        <translation>Söndürülen görüntüler</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Geri yükle…</translation>
    </message>
    <message>
        <source>Give back the original screenshot settings</source>
        <translation>Özgün ekran görüntüsü ayarlarını geri ver</translation>
    </message>
    <message>
        <source>Your screenshot tool saves to the folder it used before Orvane again.</source>
        <translation>Ekran görüntüsü aracınız yeniden Orvane&apos;den önce kullandığı klasöre kaydeder.</translation>
    </message>
    <message numerus="yes">
        <source>In the basket now: %Ln images</source>
        <translation>
            <numerusform>Şu anda sepette: %Ln görüntü</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::CaptureToolsSection</name>
    <message>
        <source>Start…</source>
        <translation>Başlat…</translation>
    </message>
    <message>
        <source>Stop Watching All</source>
        <translation>Tümünü izlemeyi durdur</translation>
    </message>
    <message>
        <source>Mirrors part of the screen and tells you when text appears or it changes.</source>
        <translation>Ekranın bir bölümünü yansıtır ve metin belirdiğinde ya da değiştiğinde size bildirir.</translation>
    </message>
    <message>
        <source>Capture tools</source>
        <translation>Yakalama araçları</translation>
    </message>
    <message>
        <source>Scrolling Capture…</source>
        <translation>Kaydırmalı yakalama…</translation>
    </message>
    <message>
        <source>Capture a long page by scrolling through it.</source>
        <translation>Uzun bir sayfayı kaydırarak yakalayın.</translation>
    </message>
    <message numerus="yes">
        <source>Watching %n Region(s)</source>
        <translation>
            <numerusform>%n bölge izleniyor</numerusform>
        </translation>
    </message>
    <message>
        <source>Watch a Screen Region…</source>
        <translation>Bir ekran bölgesini izle…</translation>
    </message>
    <message>
        <source>Watch Another Region…</source>
        <translation>Başka bir bölgeyi izle…</translation>
    </message>
</context>
<context>
    <name>orvane::ClipboardActionsSection</name>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
</context>
<context>
    <name>orvane::ClipboardPane</name>
    <message>
        <source>Hang copied images</source>
        <translation>Kopyalanan görüntüleri as</translation>
    </message>
    <message>
        <source>A capture copied to the clipboard, or an image copied in another application, lights up on the strip.</source>
        <translation>Panoya kopyalanan bir yakalama ya da başka bir uygulamada kopyalanan bir görüntü şeritte yanar.</translation>
    </message>
    <message>
        <source>Keep a history of copied text</source>
        <translation>Kopyalanan metnin geçmişini tut</translation>
    </message>
    <message>
        <source>Text and hex colors, on the Text line (%1). Styled text keeps its style.</source>
        <translation>Metin ve onaltılık renkler, Metin satırında (%1). Biçemli metin biçemini korur.</translation>
    </message>
    <message>
        <source>Keep copied links</source>
        <translation>Kopyalanan bağlantıları tut</translation>
    </message>
    <message>
        <source>Each web address with its site, on the Text line. Double-click opens it.</source>
        <translation>Her web adresi, sitesiyle birlikte Metin satırında. Çift tıklama onu açar.</translation>
    </message>
    <message>
        <source>Encrypted on this computer</source>
        <translation>Bu bilgisayarda şifreli</translation>
    </message>
    <message>
        <source>Only in memory</source>
        <translation>Yalnızca bellekte</translation>
    </message>
    <message>
        <source>Store history</source>
        <translation>Geçmişi sakla</translation>
    </message>
    <message>
        <source>Items to keep</source>
        <translation>Tutulacak öğeler</translation>
    </message>
    <message>
        <source>Clear…</source>
        <translation>Temizle…</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geçmiş</translation>
    </message>
    <message>
        <source>Pause for 15 minutes</source>
        <translation>15 dakika duraklat</translation>
    </message>
    <message>
        <source>While sharing your screen.</source>
        <translation>Ekranınızı paylaşırken.</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Geçmişi temizle</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Sürdür</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>Uygulama ekle…</translation>
    </message>
    <message>
        <source>Password managers marking items as secret are always skipped.</source>
        <translation>Öğeleri gizli olarak işaretleyen parola yöneticileri her zaman atlanır.</translation>
    </message>
    <message>
        <source>Never record from</source>
        <translation>Şunlardan asla kaydetme</translation>
    </message>
</context>
<context>
    <name>orvane::ClipboardTab</name>
    <message>
        <source>Resume</source>
        <translation>Sürdür</translation>
    </message>
    <message>
        <source>Pause 15 minutes</source>
        <translation>15 dakika duraklat</translation>
    </message>
    <message>
        <source>Copy some text, a link or a color, and it hangs here</source>
        <translation>Bir metin, bağlantı ya da renk kopyalayın, burada asılır</translation>
    </message>
    <message>
        <source>history stays on this computer</source>
        <translation>geçmiş bu bilgisayarda kalır</translation>
    </message>
    <message numerus="yes">
        <source>Skipped %Ln items from password managers</source>
        <translation>
            <numerusform>Parola yöneticilerinden gelen %Ln öğe atlandı</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::CloudSyncFeature</name>
    <message>
        <source>Sync needs a cloud folder. Choose one under Settings › General › Cloud folder, then turn sync on again.</source>
        <translation>Eşitleme için bir bulut klasörü gerekir. Ayarlar › Genel › Bulut klasörü altından birini seçin, sonra eşitlemeyi yeniden açın.</translation>
    </message>
</context>
<context>
    <name>orvane::CombineView</name>
    <message>
        <source>Spacing</source>
        <comment>Combine option</comment>
        <translation>Aralık</translation>
    </message>
    <message>
        <source>Background</source>
        <comment>Combine option</comment>
        <translation>Arka plan</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <comment>Combine button</comment>
        <translation>PDF olarak dışa aktar…</translation>
    </message>
    <message>
        <source>Export GIF…</source>
        <comment>Combine button</comment>
        <translation>GIF olarak dışa aktar…</translation>
    </message>
    <message>
        <source>Hang on the Strip</source>
        <comment>Combine button</comment>
        <translation>Şeride as</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <comment>Save dialog file type</comment>
        <translation>PDF belgesi (*.pdf)</translation>
    </message>
    <message>
        <source>GIF image (*.gif)</source>
        <comment>Save dialog file type</comment>
        <translation>GIF görüntüsü (*.gif)</translation>
    </message>
</context>
<context>
    <name>orvane::CompareView</name>
    <message>
        <source>Divider</source>
        <comment>Compare control</comment>
        <translation>Ayırıcı</translation>
    </message>
    <message>
        <source>After</source>
        <comment>Compare control: opacity of the second image</comment>
        <translation>Sonrası</translation>
    </message>
    <message numerus="yes">
        <source>%Ln pixels differ</source>
        <comment>Compare: changed pixel count</comment>
        <translation>
            <numerusform>%Ln piksel farklı</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::ContextSettingsSection</name>
    <message>
        <source>Remember where captures were taken</source>
        <translation>Yakalamaların alındığı yeri hatırla</translation>
    </message>
    <message>
        <source>The page open in your browser, or the window and document of the app in front. “Return to Where It Was Taken” goes back there, and search finds captures by page, site or file.</source>
        <translation>Tarayıcınızda açık olan sayfa ya da öndeki uygulamanın penceresi ve belgesi. “Alındığı yere dön” oraya geri götürür; arama da yakalamaları sayfaya, siteye veya dosyaya göre bulur.</translation>
    </message>
    <message>
        <source>Privacy Settings…</source>
        <translation>Gizlilik ayarları…</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>İzinler</translation>
    </message>
    <message>
        <source>The first capture in each browser makes Orvane ask whether it may read its current page; if you say no, only the app is kept. Window titles and documents of other apps are read only once you allow auto-paste, which Orvane never asks for here.</source>
        <translation>Her tarayıcıdaki ilk yakalamada Orvane, o tarayıcının geçerli sayfasını okuyup okuyamayacağını sorar; hayır derseniz yalnızca uygulama saklanır. Diğer uygulamaların pencere başlıkları ve belgeleri ancak otomatik yapıştırmaya izin verdiğinizde okunur; Orvane burada bunu hiç istemez.</translation>
    </message>
    <message>
        <source>Where captures were taken</source>
        <translation>Yakalamaların alındığı yer</translation>
    </message>
    <message>
        <source>Browsers</source>
        <translation>Tarayıcılar</translation>
    </message>
    <message>
        <source>Orvane reads the current page only of the browsers you allowed.</source>
        <translation>Orvane yalnızca izin verdiğiniz tarayıcıların geçerli sayfasını okur.</translation>
    </message>
    <message>
        <source>No browser has been asked yet.</source>
        <translation>Henüz hiçbir tarayıcıya sorulmadı.</translation>
    </message>
</context>
<context>
    <name>orvane::CopiedTextActions</name>
    <message>
        <source>Copy</source>
        <comment>Copied-text menu</comment>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Open Link</source>
        <comment>Copied-text menu</comment>
        <translation>Bağlantıyı aç</translation>
    </message>
    <message numerus="yes">
        <source>Open %n Links</source>
        <comment>Copied-text menu</comment>
        <translation>
            <numerusform>%n bağlantıyı aç</numerusform>
        </translation>
    </message>
    <message>
        <source>Edit…</source>
        <comment>Copied-text menu</comment>
        <translation>Düzenle…</translation>
    </message>
    <message>
        <source>Stop Floating</source>
        <comment>Copied-text menu</comment>
        <translation>Yüzdürmeyi durdur</translation>
    </message>
    <message>
        <source>Float on Screen</source>
        <comment>Copied-text menu</comment>
        <translation>Ekranda yüzdür</translation>
    </message>
    <message>
        <source>Pin</source>
        <comment>Copied-text menu</comment>
        <translation>Sabitle</translation>
    </message>
    <message>
        <source>Unpin</source>
        <comment>Copied-text menu</comment>
        <translation>Sabitlemeyi kaldır</translation>
    </message>
    <message>
        <source>Delete from History</source>
        <comment>Copied-text menu</comment>
        <translation>Geçmişten sil</translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln from History</source>
        <comment>Copied-text menu</comment>
        <translation>
            <numerusform>Geçmişten %Ln öğeyi sil</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear History…</source>
        <comment>Copied-text menu</comment>
        <translation>Geçmişi temizle…</translation>
    </message>
</context>
<context>
    <name>orvane::DescribeLookField</name>
    <message>
        <source>Try words like “dark”, “square”, “soft shadow”, “browser”, “aurora”.</source>
        <translation>“koyu”, “kare”, “yumuşak gölge”, “tarayıcı”, “kutup ışıkları” gibi sözcükler deneyin.</translation>
    </message>
    <message>
        <source>Describe a look…</source>
        <comment>Describe-a-look field</comment>
        <translation>Bir görünüm tarif edin…</translation>
    </message>
</context>
<context>
    <name>orvane::EditorCanvasView</name>
    <message>
        <source>Text</source>
        <comment>Editor text placeholder</comment>
        <translation>Metin</translation>
    </message>
</context>
<context>
    <name>orvane::EditorShareButton</name>
    <message>
        <source>Share</source>
        <comment>Editor button</comment>
        <translation>Paylaş</translation>
    </message>
    <message>
        <source>The file “%1” could not be saved.</source>
        <comment>Alert when the edited image cannot be written</comment>
        <translation>“%1” dosyası kaydedilemedi.</translation>
    </message>
    <message>
        <source>Open With…</source>
        <comment>Editor share menu</comment>
        <translation>Birlikte aç…</translation>
    </message>
    <message>
        <source>E-mail…</source>
        <comment>Editor share menu</comment>
        <translation>E-posta…</translation>
    </message>
    <message>
        <source>No mail application could be started.</source>
        <comment>Editor share menu</comment>
        <translation>Hiçbir e-posta uygulaması başlatılamadı.</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <comment>Editor share menu</comment>
        <translation>Klasörde göster</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>Editor share menu</comment>
        <translation>Kopyala</translation>
    </message>
</context>
<context>
    <name>orvane::EditorView</name>
    <message>
        <source>In this look the picture is made smaller: a look makes pictures of at most %1 pixels on the longer side and %2 megapixels.</source>
        <comment>Editor footer</comment>
        <translation>Bu görünümde resim küçültülür: bir görünüm, uzun kenarında en fazla %1 piksel ve %2 megapiksel olan resimler oluşturur.</translation>
    </message>
    <message>
        <source>A copy of %1 × %2 pixels is edited here; Save, Copy and Share make the picture from its full %3 × %4 pixels.</source>
        <comment>Editor footer</comment>
        <translation>Burada %1 × %2 piksellik bir kopya düzenlenir; Kaydet, Kopyala ve Paylaş resmi tam %3 × %4 pikselinden oluşturur.</translation>
    </message>
    <message>
        <source>Show or hide Beautify</source>
        <comment>Editor toolbar</comment>
        <translation>Güzelleştirmeyi göster veya gizle</translation>
    </message>
    <message>
        <source>Variations</source>
        <comment>Editor toolbar</comment>
        <translation>Çeşitlemeler</translation>
    </message>
    <message>
        <source>See four looks to choose from</source>
        <comment>Editor toolbar</comment>
        <translation>Seçmek için dört görünüme bakın</translation>
    </message>
    <message>
        <source>Undo</source>
        <comment>Editor toolbar</comment>
        <translation>Geri al</translation>
    </message>
    <message>
        <source>Redo</source>
        <comment>Editor toolbar</comment>
        <translation>Yinele</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <comment>Editor toolbar</comment>
        <translation>Sola döndür</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <comment>Editor toolbar</comment>
        <translation>Sağa döndür</translation>
    </message>
    <message>
        <source>Flip horizontally</source>
        <comment>Editor toolbar</comment>
        <translation>Yatay çevir</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <comment>Editor toolbar</comment>
        <translation>Dikey çevir</translation>
    </message>
    <message>
        <source>Ratio</source>
        <comment>Editor crop bar</comment>
        <translation>Oran</translation>
    </message>
    <message>
        <source>Free</source>
        <comment>Editor crop ratio</comment>
        <translation>Serbest</translation>
    </message>
    <message>
        <source>Pixels</source>
        <comment>Editor crop bar</comment>
        <translation>Piksel</translation>
    </message>
    <message>
        <source>W</source>
        <comment>Editor crop width</comment>
        <translation>G</translation>
    </message>
    <message>
        <source>H</source>
        <comment>Editor crop height</comment>
        <translation>Y</translation>
    </message>
    <message>
        <source>Apply</source>
        <comment>Editor crop bar</comment>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>Editor crop bar</comment>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>The original stays untouched. Saving makes a new file next to it.</source>
        <comment>Editor footer</comment>
        <translation>Özgün dosyaya dokunulmaz. Kaydetmek, yanında yeni bir dosya oluşturur.</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>Editor button</comment>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Preparing to share…</source>
        <comment>Editor footer</comment>
        <translation>Paylaşıma hazırlanıyor…</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>Editor button</comment>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Saving…</source>
        <comment>Editor footer</comment>
        <translation>Kaydediliyor…</translation>
    </message>
    <message>
        <source>The file “%1” could not be saved.</source>
        <comment>Alert when the edited image cannot be written</comment>
        <translation>“%1” dosyası kaydedilemedi.</translation>
    </message>
    <message>
        <source>Copying…</source>
        <comment>Editor footer</comment>
        <translation>Kopyalanıyor…</translation>
    </message>
</context>
<context>
    <name>orvane::FloatingLanternPanel</name>
    <message>
        <source>Floating capture</source>
        <translation>Yüzen yakalama</translation>
    </message>
</context>
<context>
    <name>orvane::FloatingLanternView</name>
    <message>
        <source>Floating capture</source>
        <translation>Yüzen yakalama</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopyalandı</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Çevir</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Çevriliyor…</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Özgün</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>orvane::FloatingNotePanel</name>
    <message>
        <source>Floating Note</source>
        <translation>Yüzen not</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>orvane::FoldersPane</name>
    <message>
        <source>Stop Watching</source>
        <translation>İzlemeyi durdur</translation>
    </message>
    <message>
        <source>%1 — missing; watched again once it is back</source>
        <comment>Watched folder whose path holds no folder now</comment>
        <translation>%1 — yok; geri geldiğinde yeniden izlenir</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Klasör ekle…</translation>
    </message>
    <message>
        <source>Up to 3 folders, such as Flameshot&apos;s or an export folder. Removing a lantern never deletes the file there.</source>
        <translation>En fazla 3 klasör; örneğin Flameshot&apos;ın klasörü ya da bir dışa aktarma klasörü. Bir feneri kaldırmak oradaki dosyayı asla silmez.</translation>
    </message>
</context>
<context>
    <name>orvane::GeneralPane</name>
    <message>
        <source>Open at login</source>
        <translation>Oturum açılışında başlat</translation>
    </message>
    <message>
        <source>Sound when a capture arrives</source>
        <translation>Yakalama geldiğinde ses çal</translation>
    </message>
    <message>
        <source>Once a day Orvane asks its update feed whether a newer version is out. Nothing about you is sent.</source>
        <translation>Orvane günde bir kez güncelleme kaynağına daha yeni bir sürüm çıkıp çıkmadığını sorar. Sizinle ilgili hiçbir şey gönderilmez.</translation>
    </message>
    <message>
        <source>No update feed is configured in this build, so nothing is asked yet. Nothing about you is sent.</source>
        <translation>Bu derlemede bir güncelleme kaynağı yapılandırılmadı, bu yüzden henüz hiçbir şey sorulmuyor. Sizinle ilgili hiçbir şey gönderilmez.</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Güncellemeleri kendiliğinden denetle</translation>
    </message>
    <message>
        <source>At the start</source>
        <translation>Başta</translation>
    </message>
    <message>
        <source>Where they were</source>
        <translation>Bulundukları yerde</translation>
    </message>
    <message>
        <source>Place pinned lanterns</source>
        <translation>Sabitlenmiş fenerleri yerleştir</translation>
    </message>
    <message>
        <source>Pinned lanterns</source>
        <translation>Sabitlenmiş fenerler</translation>
    </message>
    <message>
        <source>Hide Orvane from screen sharing and screenshots</source>
        <translation>Orvane&apos;yi ekran paylaşımından ve ekran görüntülerinden gizle</translation>
    </message>
    <message>
        <source>Not available on this desktop: any program can read the whole screen, so no window can keep out of a shared screen or a screenshot. Before you share your screen, turn on “Veil captures until pointed at” in Privacy; a display mirroring this one veils them by itself.</source>
        <translation>Bu masaüstünde kullanılamaz: her program tüm ekranı okuyabilir, bu yüzden hiçbir pencere paylaşılan bir ekranın ya da bir ekran görüntüsünün dışında kalamaz. Ekranınızı paylaşmadan önce Gizlilik içinde “Yakalamaları işaretçi gelene kadar ört” seçeneğini açın; bu ekranı yansıtan bir görüntü birimi onları kendiliğinden örter.</translation>
    </message>
    <message>
        <source>Copy Command</source>
        <translation>Komutu kopyala</translation>
    </message>
    <message>
        <source>Quiet mode</source>
        <translation>Sessiz kip</translation>
    </message>
    <message>
        <source>Nothing here follows the desktop’s do-not-disturb switch by itself: a script or a keyboard shortcut of yours turns Orvane’s quiet mode on with the command this button copies, and ends it with the same command ending in false false. While it lasts, the strip stays up and the clipboard history pauses.</source>
        <translation>Buradaki hiçbir şey masaüstünün rahatsız etme anahtarını kendiliğinden izlemez: sizin bir betiğiniz ya da klavye kısayolunuz, bu düğmenin kopyaladığı komutla Orvane&apos;nin sessiz kipini açar ve false false ile biten aynı komutla kapatır. Sessiz kip sürdükçe şerit yukarıda kalır ve pano geçmişi duraklar.</translation>
    </message>
    <message>
        <source>Presenting</source>
        <translation>Sunum</translation>
    </message>
    <message>
        <source>Sync pinned lanterns through the cloud folder</source>
        <translation>Sabitlenmiş fenerleri bulut klasörüyle eşitle</translation>
    </message>
    <message>
        <source>Kept in your cloud folder, which a sync service such as Syncthing shares. Off by default.</source>
        <translation>Syncthing gibi bir eşitleme hizmetinin paylaştığı bulut klasörünüzde tutulur. Varsayılan olarak kapalıdır.</translation>
    </message>
    <message>
        <source>None chosen: sync and shared strips are off.</source>
        <translation>Hiçbiri seçilmedi: eşitleme ve paylaşılan şeritler kapalı.</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Seç…</translation>
    </message>
    <message>
        <source>Cloud folder</source>
        <translation>Bulut klasörü</translation>
    </message>
    <message>
        <source>Join Pins in Folder</source>
        <translation>Klasördeki Sabitlenenlere Katıl</translation>
    </message>
    <message>
        <source>Pins of your other computers</source>
        <translation>Diğer bilgisayarlarınızın sabitlenenleri</translation>
    </message>
    <message>
        <source>Join the pinned lanterns your other computers already keep in this folder, so that every one of them keeps the same pins.</source>
        <translation>Diğer bilgisayarlarınızın bu klasörde zaten tuttuğu sabitlenmiş fenerlere katılın; böylece hepsi aynı sabitlenenleri tutar.</translation>
    </message>
    <message>
        <source>Joined: this computer now keeps the same pinned lanterns as your other computers in the folder (other computers: %1).</source>
        <translation>Katıldı: bu bilgisayar artık klasördeki diğer bilgisayarlarınızla aynı sabitlenmiş fenerleri tutuyor (diğer bilgisayarlar: %1).</translation>
    </message>
    <message>
        <source>Already joined: this computer keeps the same pinned lanterns as your other computers in the folder (other computers: %1).</source>
        <translation>Zaten katılmış: bu bilgisayar klasördeki diğer bilgisayarlarınızla aynı sabitlenmiş fenerleri tutuyor (diğer bilgisayarlar: %1).</translation>
    </message>
    <message>
        <source>No other computer keeps pinned lanterns in this folder yet. Once this one has synced, join it from the others.</source>
        <translation>Bu klasörde henüz başka hiçbir bilgisayar sabitlenmiş fener tutmuyor. Bu bilgisayar eşitlendikten sonra diğerlerinden katılın.</translation>
    </message>
    <message>
        <source>Not joined: this computer&apos;s shared strips go by its own name in the folder, and joining would leave them behind. Stop sharing them first.</source>
        <translation>Katılmadı: bu bilgisayarın paylaşılan şeritleri klasörde kendi adıyla duruyor ve katılmak onları geride bırakır. Önce paylaşmayı durdurun.</translation>
    </message>
    <message>
        <source>Not joined: the cloud folder is not chosen or not there now.</source>
        <translation>Katılmadı: bulut klasörü seçilmemiş ya da şu anda yok.</translation>
    </message>
    <message>
        <source>Several people keep pinned lanterns in this folder: choose the one that is you.</source>
        <translation>Bu klasörde birkaç kişi sabitlenmiş fener tutuyor: size ait olanı seçin.</translation>
    </message>
    <message>
        <source>%1 (computers: %2)</source>
        <translation>%1 (bilgisayarlar: %2)</translation>
    </message>
</context>
<context>
    <name>orvane::IntelligenceSettings</name>
    <message>
        <source>E-mail addresses</source>
        <translation>E-posta adresleri</translation>
    </message>
    <message>
        <source>Card numbers</source>
        <translation>Kart numaraları</translation>
    </message>
    <message>
        <source>Phone numbers</source>
        <translation>Telefon numaraları</translation>
    </message>
    <message>
        <source>API keys and tokens (sk-…, ghp_…)</source>
        <translation>API anahtarları ve belirteçler (sk-…, ghp_…)</translation>
    </message>
    <message>
        <source>Passwords and private keys</source>
        <translation>Parolalar ve özel anahtarlar</translation>
    </message>
    <message>
        <source>Faces</source>
        <translation>Yüzler</translation>
    </message>
    <message>
        <source>Gradient background</source>
        <translation>Renk geçişli arka plan</translation>
    </message>
    <message>
        <source>Plain background</source>
        <translation>Düz arka plan</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Pencere</translation>
    </message>
    <message>
        <source>Rounded with shadow</source>
        <translation>Yuvarlatılmış ve gölgeli</translation>
    </message>
    <message>
        <source>Recognize text on this computer</source>
        <translation>Metni bu bilgisayarda tanı</translation>
    </message>
    <message>
        <source>Vietnamese and English, in the background. Needed for search and copying text.</source>
        <translation>Vietnamca ve İngilizce, arka planda. Arama ve metin kopyalama için gereklidir.</translation>
    </message>
    <message>
        <source>Join lines into one paragraph when copying text</source>
        <translation>Metin kopyalarken satırları tek paragrafta birleştir</translation>
    </message>
    <message>
        <source>Text in images</source>
        <translation>Görüntülerdeki metin</translation>
    </message>
    <message>
        <source>Suggest hiding</source>
        <translation>Gizlemeyi öner</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Bulanıklaştırma</translation>
    </message>
    <message>
        <source>Black bars</source>
        <translation>Siyah çubuklar</translation>
    </message>
    <message>
        <source>Hide with</source>
        <translation>Şununla gizle</translation>
    </message>
    <message>
        <source>Hide sensitive information</source>
        <translation>Hassas bilgileri gizle</translation>
    </message>
    <message>
        <source>Orvane only suggests: nothing is hidden until you choose “Hide &amp; Copy”. The original file never changes.</source>
        <translation>Orvane yalnızca önerir: “Gizle ve kopyala”yı seçene kadar hiçbir şey gizlenmez. Özgün dosya asla değişmez.</translation>
    </message>
    <message>
        <source>Preset for Shift-drag and “Beautify &amp; Copy”</source>
        <translation>Shift ile sürükleme ve “Güzelleştir ve kopyala” için hazır ayar</translation>
    </message>
    <message>
        <source>Shortcut name</source>
        <translation>Kısayol adı</translation>
    </message>
    <message>
        <source>Run a shortcut for every new capture</source>
        <translation>Her yeni yakalama için bir kısayol çalıştır</translation>
    </message>
    <message>
        <source>Beautify and automation</source>
        <translation>Güzelleştirme ve otomasyon</translation>
    </message>
    <message>
        <source>The name of a program in ~/.local/share/Orvane/Shortcuts, run with the capture as its input: to rename it, for example, or add its text to a notes file.</source>
        <translation>~/.local/share/Orvane/Shortcuts içindeki bir programın adı; yakalama girdi olarak verilerek çalıştırılır: örneğin onu yeniden adlandırmak ya da metnini bir not dosyasına eklemek için.</translation>
    </message>
</context>
<context>
    <name>orvane::LanguageModelSection</name>
    <message>
        <source>Server address</source>
        <translation>Sunucu adresi</translation>
    </message>
    <message>
        <source>Model name</source>
        <translation>Model adı</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Denetle</translation>
    </message>
    <message>
        <source>Does the server answer?</source>
        <translation>Sunucu yanıt veriyor mu?</translation>
    </message>
    <message>
        <source>Not checked yet.</source>
        <translation>Henüz denetlenmedi.</translation>
    </message>
    <message>
        <source>Language model</source>
        <translation>Dil modeli</translation>
    </message>
    <message>
        <source>An OpenAI-compatible server, such as llama.cpp or Ollama.</source>
        <translation>llama.cpp veya Ollama gibi OpenAI uyumlu bir sunucu.</translation>
    </message>
    <message>
        <source>The name the server knows the model by.</source>
        <translation>Sunucunun modeli tanıdığı ad.</translation>
    </message>
    <message>
        <source>Orvane takes an https address, or an http one on this computer.</source>
        <translation>Orvane bir https adresi ya da bu bilgisayarda bir http adresi kabul eder.</translation>
    </message>
    <message>
        <source>No address: answers come from the text in your images alone.</source>
        <translation>Adres yok: yanıtlar yalnızca görüntülerinizdeki metinden gelir.</translation>
    </message>
    <message>
        <source>Nothing answers at this address.</source>
        <translation>Bu adreste yanıt veren bir şey yok.</translation>
    </message>
    <message>
        <source>The server could not be reached in time.</source>
        <translation>Sunucuya zamanında ulaşılamadı.</translation>
    </message>
    <message>
        <source>The server answered with error %1.</source>
        <translation>Sunucu %1 hatasıyla yanıt verdi.</translation>
    </message>
    <message>
        <source>Something answers there, but not as an OpenAI-compatible server.</source>
        <translation>Orada bir şey yanıt veriyor, ama OpenAI uyumlu bir sunucu olarak değil.</translation>
    </message>
    <message>
        <source>The server answers but serves no model named “%1”.</source>
        <translation>Sunucu yanıt veriyor ama “%1” adlı bir model sunmuyor.</translation>
    </message>
    <message>
        <source>The server answers but does not serve “%1”. It serves %2.</source>
        <translation>Sunucu yanıt veriyor ama “%1” sunmuyor. Sunduğu: %2.</translation>
    </message>
    <message>
        <source>The server answers and serves “%1”.</source>
        <translation>Sunucu yanıt veriyor ve “%1” sunuyor.</translation>
    </message>
    <message>
        <source>The server answers.</source>
        <translation>Sunucu yanıt veriyor.</translation>
    </message>
    <message>
        <source>The server answers. It serves %1.</source>
        <translation>Sunucu yanıt veriyor. Sunduğu: %1.</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Denetleniyor…</translation>
    </message>
    <message>
        <source>This build cannot check the server.</source>
        <translation>Bu derleme sunucuyu denetleyemez.</translation>
    </message>
</context>
<context>
    <name>orvane::LanguageRow</name>
    <message>
        <source>Same as the computer</source>
        <translation>Bilgisayarla aynı</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Şimdi yeniden başlat</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Not translated yet: Orvane shows its texts in English.</source>
        <translation>Henüz çevrilmedi: Orvane metinlerini İngilizce gösterir.</translation>
    </message>
    <message>
        <source>Orvane switches when it opens again.</source>
        <translation>Orvane yeniden açıldığında dil değişir.</translation>
    </message>
    <message>
        <source>Restart Orvane to switch the language?</source>
        <translation>Dili değiştirmek için Orvane yeniden başlatılsın mı?</translation>
    </message>
    <message>
        <source>Orvane quits and opens again in a moment. Your strip and pins stay.</source>
        <translation>Orvane kapanır ve birazdan yeniden açılır. Şeridiniz ve sabitlemeleriniz kalır.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Sonra</translation>
    </message>
</context>
<context>
    <name>orvane::LockSection</name>
    <message>
        <source>Lock Orvane with your fingerprint</source>
        <translation>Orvane&apos;yi parmak izinizle kilitle</translation>
    </message>
    <message>
        <source>Lock Orvane with your password</source>
        <translation>Orvane&apos;yi parolanızla kilitle</translation>
    </message>
    <message>
        <source>Locks when the screen locks, the computer sleeps, the screen saver starts, and when Orvane opens. Locked, every capture and copied text is veiled.</source>
        <translation>Ekran kilitlendiğinde, bilgisayar uyku kipine geçtiğinde, ekran koruyucu başladığında ve Orvane açıldığında kilitlenir. Kilitliyken her yakalama ve kopyalanan metin örtülür.</translation>
    </message>
    <message>
        <source>This computer has no login password, so there is nothing to unlock with.</source>
        <translation>Bu bilgisayarda oturum açma parolası yok, bu yüzden kilidi açmak için kullanılacak bir şey yok.</translation>
    </message>
    <message>
        <source>Also lock after the computer is idle for</source>
        <translation>Bilgisayar şu süre boşta kaldıktan sonra da kilitle</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Kilitle</translation>
    </message>
    <message>
        <source>Unlock Orvane…</source>
        <translation>Orvane&apos;nin kilidini aç…</translation>
    </message>
    <message>
        <source>Orvane is locked</source>
        <translation>Orvane kilitli</translation>
    </message>
    <message>
        <source>Lock Orvane Now</source>
        <translation>Orvane&apos;yi şimdi kilitle</translation>
    </message>
</context>
<context>
    <name>orvane::MacExtrasSection</name>
    <message>
        <source>With the language model you set up. Titles name exported files; search understands “yesterday” or “last week”.</source>
        <translation>Ayarladığınız dil modeliyle. Başlıklar dışa aktarılan dosyalara ad verir; arama “dün” ya da “geçen hafta” gibi ifadeleri anlar.</translation>
    </message>
    <message>
        <source>From the first line of text in the image. With a language model set up, captures also get a one-sentence description.</source>
        <translation>Görüntüdeki ilk metin satırından. Bir dil modeli ayarlıysa yakalamalar tek cümlelik bir açıklama da alır.</translation>
    </message>
    <message>
        <source>Name and describe captures</source>
        <translation>Yakalamaları adlandır ve betimle</translation>
    </message>
    <message>
        <source>Find captures in desktop search</source>
        <translation>Yakalamaları masaüstü aramasında bul</translation>
    </message>
    <message>
        <source>Text in images, titles and apps, in the index on this computer. Turning it off removes them.</source>
        <translation>Görüntülerdeki metin, başlıklar ve uygulamalar, bu bilgisayardaki dizinde. Kapatmak onları kaldırır.</translation>
    </message>
    <message>
        <source>Drag out the right copy for each app</source>
        <translation>Her uygulama için doğru kopyayı sürükle</translation>
    </message>
    <message>
        <source>Smaller files without metadata for chat and e-mail, sized for AI assistants. The file manager and design apps get the original.</source>
        <translation>Sohbet ve e-posta için üst verisiz, yapay zekâ asistanlarına göre boyutlandırılmış daha küçük dosyalar. Dosya yöneticisi ve tasarım uygulamaları özgün dosyayı alır.</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>Bu bilgisayarda</translation>
    </message>
</context>
<context>
    <name>orvane::MagnifierWindow</name>
    <message>
        <source>Magnifier</source>
        <translation>Büyüteç</translation>
    </message>
    <message>
        <source>%1-click a second color to compare</source>
        <translation>Karşılaştırmak için ikinci bir renge %1-tıklayın</translation>
    </message>
    <message>
        <source>Contrast %1</source>
        <translation>Karşıtlık %1</translation>
    </message>
    <message>
        <source>Text: AA %1  AAA %2</source>
        <translation>Metin: AA %1  AAA %2</translation>
    </message>
    <message>
        <source>Large text: AA %1  AAA %2</source>
        <translation>Büyük metin: AA %1  AAA %2</translation>
    </message>
</context>
<context>
    <name>orvane::NoteEditorWindow</name>
    <message>
        <source>Edit Text</source>
        <translation>Metni düzenle</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
</context>
<context>
    <name>orvane::OnboardingView</name>
    <message>
        <source>Let Orvane keep your screenshots in a folder of its own?</source>
        <translation>Orvane ekran görüntülerinizi kendine ait bir klasörde tutsun mu?</translation>
    </message>
    <message>
        <source>Captures appear on the strip the moment you take them, with no pile of files in your screenshots folder. To keep one, just drag it to a folder.</source>
        <translation>Yakalamalar, aldığınız anda şeritte görünür; ekran görüntüleri klasörünüzde dosya yığını oluşmaz. Birini saklamak için onu bir klasöre sürüklemeniz yeterli.</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Şu an</translation>
    </message>
    <message>
        <source>It lands as one more file in a folder</source>
        <translation>Bir klasörde bir dosya daha olarak kalır</translation>
    </message>
    <message>
        <source>With Orvane</source>
        <translation>Orvane ile</translation>
    </message>
    <message>
        <source>Hangs right at the top of the screen</source>
        <translation>Hemen ekranın üstünde asılır</translation>
    </message>
    <message>
        <source>Orvane changes where your screenshot tool saves. Its old folder comes back when you turn this off or quit the app.</source>
        <translation>Orvane, ekran görüntüsü aracınızın kaydettiği yeri değiştirir. Bunu kapattığınızda ya da uygulamadan çıktığınızda eski klasörü geri gelir.</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Oturum açılışında başlat</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Sonra</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Aç</translation>
    </message>
</context>
<context>
    <name>orvane::OpenWithFeature</name>
    <message>
        <source>Orvane could not read that text file.</source>
        <translation>Orvane bu metin dosyasını okuyamadı.</translation>
    </message>
</context>
<context>
    <name>orvane::PasswordDialog</name>
    <message>
        <source>Authentication is needed to %1</source>
        <extracomment>The owner dialog&apos;s headline; %1 is what waits for the owner (&quot;unlock Orvane&quot;, &quot;show private captures&quot;)</extracomment>
        <translation>%1 için kimlik doğrulaması gerekiyor</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Parola:</translation>
    </message>
    <message>
        <source>Authenticate</source>
        <translation>Kimlik doğrula</translation>
    </message>
</context>
<context>
    <name>orvane::PasteQueueFeature</name>
    <message numerus="yes">
        <source>A paste queue holds up to %n items.</source>
        <extracomment>The paste queue&apos;s limit.</extracomment>
        <translation>
            <numerusform>Bir yapıştırma sırası en fazla %n öğe tutar.</numerusform>
        </translation>
    </message>
    <message>
        <source>Paste in Sequence</source>
        <extracomment>Lantern menu: each Ctrl+V pastes the next selected lantern.</extracomment>
        <translation>Sırayla yapıştır</translation>
    </message>
    <message>
        <source>Add to Paste Queue</source>
        <extracomment>Lantern menu.
----------
Clipboard menu: paste the text in sequence with others.</extracomment>
        <translation>Yapıştırma sırasına ekle</translation>
    </message>
    <message>
        <source>Add %1 to Paste Queue</source>
        <extracomment>Lantern menu: adds the selected lanterns to the running paste queue.</extracomment>
        <translation>%1 öğesini yapıştırma sırasına ekle</translation>
    </message>
    <message>
        <source>Stop Paste Queue (%1 of %2)</source>
        <extracomment>Status menu: stop the paste queue, with the item on the clipboard of how many.</extracomment>
        <translation>Yapıştırma sırasını durdur (%1 / %2)</translation>
    </message>
</context>
<context>
    <name>orvane::PrivacyPane</name>
    <message>
        <source>Remove location and device details</source>
        <translation>Konum ve aygıt bilgilerini kaldır</translation>
    </message>
    <message>
        <source>Copies, shares and drags into other apps leave without GPS, camera model or serial numbers. The file manager, the Desktop and the Trash get the original file.</source>
        <translation>Kopyalar, paylaşımlar ve diğer uygulamalara sürüklenenler GPS, kamera modeli ya da seri numaraları olmadan gider. Dosya yöneticisi, Masaüstü ve Çöp özgün dosyayı alır.</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Paylaşım</translation>
    </message>
</context>
<context>
    <name>orvane::PrivacyReportSection</name>
    <message>
        <source>Report</source>
        <extracomment>Settings section</extracomment>
        <translation>Rapor</translation>
    </message>
    <message>
        <source>Copy Report</source>
        <translation>Raporu kopyala</translation>
    </message>
</context>
<context>
    <name>orvane::PrivateCapturesSection</name>
    <message>
        <source>Captures with passwords, keys or card numbers are private</source>
        <translation>Parola, anahtar ya da kart numarası içeren yakalamalar gizlidir</translation>
    </message>
    <message>
        <source>Found by the text recognition on this computer. Private captures stay veiled, open only with your password or fingerprint, and never reach desktop search, the cloud folder or the assistants.</source>
        <translation>Bu bilgisayardaki metin tanıma ile bulunur. Gizli yakalamalar örtülü kalır, yalnızca parolanız ya da parmak izinizle açılır ve masaüstü aramasına, bulut klasörüne ya da asistanlara asla ulaşmaz.</translation>
    </message>
    <message>
        <source>Captures taken in these apps are private</source>
        <translation>Bu uygulamalarda alınan yakalamalar gizlidir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>Uygulama ekle…</translation>
    </message>
    <message>
        <source>Mark any capture with L on the strip or Mark as Private in its menu.</source>
        <translation>Herhangi bir yakalamayı şeritte L ile ya da menüsündeki Gizli olarak işaretle ile işaretleyin.</translation>
    </message>
    <message>
        <source>Private captures</source>
        <translation>Gizli yakalamalar</translation>
    </message>
</context>
<context>
    <name>orvane::QuickPasteKeystroke</name>
    <message numerus="yes">
        <source>Pasted with %n secrets hidden</source>
        <translation>
            <numerusform>%n sır gizlenerek yapıştırıldı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied with %n secrets hidden</source>
        <translation>
            <numerusform>%n sır gizlenerek kopyalandı</numerusform>
        </translation>
    </message>
    <message>
        <source>Pasted</source>
        <translation>Yapıştırıldı</translation>
    </message>
    <message>
        <source>Copied · %1 to paste</source>
        <translation>Kopyalandı · yapıştırmak için %1</translation>
    </message>
</context>
<context>
    <name>orvane::RiverGrid</name>
    <message>
        <source>Today</source>
        <translation>Bugün</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Dün</translation>
    </message>
</context>
<context>
    <name>orvane::RiverSettingsSection</name>
    <message>
        <source>Let expired captures drift down to the river</source>
        <translation>Süresi dolan yakalamalar nehre süzülsün</translation>
    </message>
    <message>
        <source>Instead of the Trash, images leaving the basket are kept in Orvane&apos;s Archive folder, where you can still search them.</source>
        <translation>Sepetten çıkan görüntüler Çöp yerine Orvane&apos;nin Archive klasöründe tutulur; orada onları yine arayabilirsiniz.</translation>
    </message>
    <message>
        <source>River</source>
        <translation>Nehir</translation>
    </message>
    <message>
        <source>3 months</source>
        <translation>3 ay</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 yıl</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>Sonsuza dek</translation>
    </message>
    <message>
        <source>Keep on the river</source>
        <translation>Nehirde tut</translation>
    </message>
    <message>
        <source>Older captures go to the Trash.</source>
        <translation>Daha eski yakalamalar Çöpe gider.</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Klasörü aç</translation>
    </message>
    <message>
        <source>View River</source>
        <translation>Nehri görüntüle</translation>
    </message>
    <message>
        <source>On the river now: …</source>
        <translation>Şu anda nehirde: …</translation>
    </message>
    <message numerus="yes">
        <source>On the river now: %Ln capture(s) · %1</source>
        <translation>
            <numerusform>Şu anda nehirde: %Ln yakalama · %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::RiverView</name>
    <message numerus="yes">
        <source>%Ln images</source>
        <translation>
            <numerusform>%Ln görüntü</numerusform>
        </translation>
    </message>
    <message>
        <source>each goes to the Trash after a year</source>
        <translation>her biri bir yıl sonra Çöpe gider</translation>
    </message>
    <message>
        <source>each goes to the Trash after 3 months</source>
        <translation>her biri 3 ay sonra Çöpe gider</translation>
    </message>
    <message>
        <source>kept for ever</source>
        <translation>sonsuza dek tutulur</translation>
    </message>
    <message numerus="yes">
        <source>each goes to the Trash after %n days</source>
        <translation>
            <numerusform>her biri %n gün sonra Çöpe gider</numerusform>
        </translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Chats</source>
        <translation>Sohbetler</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Grafikler</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Belgeler</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>River</source>
        <translation>Nehir</translation>
    </message>
    <message>
        <source>Search the river, or ask a question?</source>
        <translation>Nehirde arayın ya da bir soru sorun?</translation>
    </message>
    <message>
        <source>Images leaving the basket go to the Trash. Turn on the river to keep them here.</source>
        <translation>Sepetten çıkan görüntüler Çöpe gider. Onları burada tutmak için nehri açın.</translation>
    </message>
    <message>
        <source>The river is quiet</source>
        <translation>Nehir sakin</translation>
    </message>
    <message>
        <source>Images leaving the basket drift down here instead of the Trash. Search them, drag them out or light them again on the strip.</source>
        <translation>Sepetten çıkan görüntüler Çöp yerine buraya süzülür. Onları arayın, dışarı sürükleyin ya da şeritte yeniden yakın.</translation>
    </message>
    <message>
        <source>Nothing matches.</source>
        <translation>Eşleşen bir şey yok.</translation>
    </message>
</context>
<context>
    <name>orvane::RiverWindowController</name>
    <message>
        <source>River</source>
        <translation>Nehir</translation>
    </message>
</context>
<context>
    <name>orvane::RoadmapFeatureRow</name>
    <message>
        <source>Voted</source>
        <translation>Oy verildi</translation>
    </message>
    <message>
        <source>Vote</source>
        <translation>Oy ver</translation>
    </message>
    <message>
        <source>Take back your vote</source>
        <translation>Oyunuzu geri alın</translation>
    </message>
    <message>
        <source>Vote for this feature</source>
        <translation>Bu özelliğe oy verin</translation>
    </message>
    <message>
        <source>Shipped in %1</source>
        <translation>%1 sürümünde yayımlandı</translation>
    </message>
    <message>
        <source>Planned for %1</source>
        <translation>%1 için planlandı</translation>
    </message>
</context>
<context>
    <name>orvane::RoadmapHeat</name>
    <message>
        <source>Much requested</source>
        <translation>Çok istenen</translation>
    </message>
    <message>
        <source>Some interest</source>
        <translation>Biraz ilgi var</translation>
    </message>
    <message>
        <source>Interest: %1 of 3</source>
        <translation>İlgi: 3 üzerinden %1</translation>
    </message>
</context>
<context>
    <name>orvane::RoadmapPane</name>
    <message>
        <source>No roadmap service is set up. Its address goes in %1, as the line roadmapServer=https://… under [General] (plain http only on this computer); the roadmap shows once Orvane opens again.</source>
        <translation>Hiçbir yol haritası hizmeti ayarlanmadı. Adresi %1 içine, [General] altında roadmapServer=https://… satırı olarak yazılır (düz http yalnızca bu bilgisayarda); yol haritası Orvane yeniden açıldığında görünür.</translation>
    </message>
    <message>
        <source>The roadmap address %1 is refused: only https, or plain http on this computer, may carry this computer’s identity key. It is set in %2.</source>
        <translation>%1 yol haritası adresi reddedildi: bu bilgisayarın kimlik anahtarını yalnızca https ya da bu bilgisayardaki düz http taşıyabilir. %2 içinde ayarlanır.</translation>
    </message>
    <message>
        <source>The roadmap needs a keyring to keep this computer’s identity key, and none answers here.</source>
        <translation>Yol haritası, bu bilgisayarın kimlik anahtarını tutmak için bir anahtarlık gerektirir ve burada yanıt veren yok.</translation>
    </message>
    <message>
        <source>Waiting for the keyring to give this computer’s identity key…</source>
        <translation>Anahtarlığın bu bilgisayarın kimlik anahtarını vermesi bekleniyor…</translation>
    </message>
    <message>
        <source>The keyring gave no identity key for this computer, so the roadmap can’t be shown. Its prompt was closed or left unanswered, or the keyring stayed locked.</source>
        <translation>Anahtarlık bu bilgisayar için bir kimlik anahtarı vermedi, bu yüzden yol haritası gösterilemiyor. İsteği kapatıldı ya da yanıtsız bırakıldı veya anahtarlık kilitli kaldı.</translation>
    </message>
</context>
<context>
    <name>orvane::RoadmapSuggestView</name>
    <message>
        <source>Received</source>
        <translation>Alındı</translation>
    </message>
    <message>
        <source>On the roadmap: %1</source>
        <translation>Yol haritasında: %1</translation>
    </message>
    <message>
        <source>On the roadmap</source>
        <translation>Yol haritasında</translation>
    </message>
    <message>
        <source>Not planned for now</source>
        <translation>Şimdilik planlanmadı</translation>
    </message>
    <message>
        <source>What would make Orvane better for you?</source>
        <translation>Orvane&apos;yi sizin için ne daha iyi yapardı?</translation>
    </message>
    <message>
        <source>A feature, a change, something that gets in your way…</source>
        <translation>Bir özellik, bir değişiklik, önünüze çıkan bir şey…</translation>
    </message>
    <message>
        <source>Include the app and system versions</source>
        <translation>Uygulama ve sistem sürümlerini ekle</translation>
    </message>
    <message>
        <source>Thanks! Your suggestion was sent.</source>
        <translation>Teşekkürler! Öneriniz gönderildi.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>Suggestions left today: %1</source>
        <translation>Bugün kalan öneri hakkı: %1</translation>
    </message>
    <message>
        <source>Your Suggestions</source>
        <translation>Önerileriniz</translation>
    </message>
    <message>
        <source>You haven’t suggested anything yet.</source>
        <translation>Henüz bir şey önermediniz.</translation>
    </message>
</context>
<context>
    <name>orvane::RoadmapView</name>
    <message>
        <source>Section</source>
        <translation>Bölüm</translation>
    </message>
    <message>
        <source>Roadmap</source>
        <translation>Yol haritası</translation>
    </message>
    <message>
        <source>Dev Log</source>
        <translation>Geliştirme günlüğü</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>Öner</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Yeniden yükle</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Yeniden dene</translation>
    </message>
    <message>
        <source>Vote for what you’d like Orvane to do next. A vote is kept with a scrambled form of this computer’s identity key, never the key itself.</source>
        <translation>Orvane&apos;nin bundan sonra ne yapmasını istediğinize oy verin. Oy, bu bilgisayarın kimlik anahtarının kendisiyle değil, karıştırılmış bir biçimiyle saklanır.</translation>
    </message>
    <message>
        <source>Nothing on the roadmap yet.</source>
        <translation>Yol haritasında henüz bir şey yok.</translation>
    </message>
    <message>
        <source>No posts yet.</source>
        <translation>Henüz gönderi yok.</translation>
    </message>
</context>
<context>
    <name>orvane::ScreenshotAppsSection</name>
    <message>
        <source>Orvane cannot tell where it saves.</source>
        <translation>Orvane bunun nereye kaydettiğini bilemiyor.</translation>
    </message>
    <message>
        <source>Choose Its Folder…</source>
        <translation>Klasörünü seç…</translation>
    </message>
    <message>
        <source>Watched</source>
        <translation>İzleniyor</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>İzle</translation>
    </message>
    <message>
        <source>Screenshot apps on this computer</source>
        <translation>Bu bilgisayardaki ekran görüntüsü uygulamaları</translation>
    </message>
</context>
<context>
    <name>orvane::ScrollingCaptureSession</name>
    <message>
        <source>Scrolling capture</source>
        <translation>Kaydırmalı yakalama</translation>
    </message>
    <message>
        <source>Capturing while scrolling… %1 to finish, %2 to cancel</source>
        <translation>Kaydırırken yakalanıyor… bitirmek için %1, iptal için %2</translation>
    </message>
    <message>
        <source>Scroll the page now… %1 to finish, %2 to cancel</source>
        <translation>Şimdi sayfayı kaydırın… bitirmek için %1, iptal için %2</translation>
    </message>
    <message numerus="yes">
        <source>%n frames · %1 px · %2 to finish, %3 to cancel</source>
        <translation>
            <numerusform>%n kare · %1 px · bitirmek için %2, iptal için %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Scroll a little slower so each step overlaps the last</source>
        <translation>Her adım bir öncekiyle örtüşsün diye biraz daha yavaş kaydırın</translation>
    </message>
    <message>
        <source>Nothing in the region moved as you scrolled</source>
        <translation>Siz kaydırırken bölgedeki hiçbir şey hareket etmedi</translation>
    </message>
    <message>
        <source>Scrolling capture preview</source>
        <translation>Kaydırmalı yakalama önizlemesi</translation>
    </message>
    <message>
        <source>Orvane couldn’t read this part of the screen, so the scrolling capture ended.</source>
        <translation>Orvane ekranın bu bölümünü okuyamadı, bu yüzden kaydırmalı yakalama sona erdi.</translation>
    </message>
</context>
<context>
    <name>orvane::SensitivePill</name>
    <message>
        <source>Hide</source>
        <comment>Sensitive pill: pixelate what was found</comment>
        <translation>Gizle</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <comment>Sensitive pill</comment>
        <translation>Kapat</translation>
    </message>
    <message numerus="yes">
        <source>Found %n emails</source>
        <comment>Sensitive pill</comment>
        <translation>
            <numerusform>%n e-posta bulundu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n sensitive items</source>
        <comment>Sensitive pill</comment>
        <translation>
            <numerusform>%n hassas öğe bulundu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hid %n emails</source>
        <comment>Sensitive pill</comment>
        <translation>
            <numerusform>%n e-posta gizlendi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hid %n sensitive items</source>
        <comment>Sensitive pill</comment>
        <translation>
            <numerusform>%n hassas öğe gizlendi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::SettingsView</name>
    <message>
        <source>Orvane Settings</source>
        <translation>Orvane Ayarları</translation>
    </message>
    <message>
        <source>No Results</source>
        <translation>Sonuç yok</translation>
    </message>
</context>
<context>
    <name>orvane::ShieldSettingsSection</name>
    <message>
        <source>Hide secrets when sharing to chat and AI</source>
        <extracomment>Settings.</extracomment>
        <translation>Sohbetlere ve yapay zekâya gönderirken sırları gizle</translation>
    </message>
    <message>
        <source>Passwords, private keys, API keys and tokens are hidden on the copy that goes to a chat, e-mail or AI assistant, by dragging or quick paste.</source>
        <translation>Sürükleyerek ya da hızlı yapıştırmayla bir sohbete, e-postaya veya yapay zekâ asistanına giden kopyada parolalar, özel anahtarlar, API anahtarları ve belirteçler gizlenir.</translation>
    </message>
    <message>
        <source>Secret shield</source>
        <extracomment>Settings section.</extracomment>
        <translation>Sır kalkanı</translation>
    </message>
    <message>
        <source>Hold %1 while dragging to send the original. The file manager, the Desktop and design apps always get the original; e-mail addresses and phone numbers are never hidden.</source>
        <extracomment>Settings footnote.</extracomment>
        <translation>Özgün dosyayı göndermek için sürüklerken %1 tuşunu basılı tutun. Dosya yöneticisi, Masaüstü ve tasarım uygulamaları her zaman özgün dosyayı alır; e-posta adresleri ve telefon numaraları asla gizlenmez.</translation>
    </message>
</context>
<context>
    <name>orvane::ShortcutRecorder</name>
    <message>
        <source>Remove Shortcut</source>
        <translation>Kısayolu kaldır</translation>
    </message>
    <message>
        <source>Type a shortcut</source>
        <translation>Bir kısayol girin</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Değiştir…</translation>
    </message>
    <message>
        <source>Change shortcut</source>
        <translation>Kısayolu değiştir</translation>
    </message>
</context>
<context>
    <name>orvane::ShortcutsPane</name>
    <message>
        <source>Press Esc to cancel, Delete to remove a shortcut. Shortcuts work everywhere without any permission.</source>
        <translation>İptal için Esc&apos;ye, bir kısayolu kaldırmak için Delete&apos;e basın. Kısayollar hiçbir izin gerekmeden her yerde çalışır.</translation>
    </message>
    <message>
        <source>Paste for me</source>
        <translation>Benim için yapıştır</translation>
    </message>
    <message>
        <source>Sends %1 after you choose. Without the X server&apos;s XTest extension, the capture is only copied.</source>
        <translation>Siz seçtikten sonra %1 gönderir. X sunucusunun XTest eklentisi olmadan yakalama yalnızca kopyalanır.</translation>
    </message>
    <message>
        <source>On the strip</source>
        <translation>Şeritte</translation>
    </message>
</context>
<context>
    <name>orvane::SidebarSearchField</name>
    <message>
        <source>Search</source>
        <translation>Ara</translation>
    </message>
</context>
<context>
    <name>orvane::SmartDrop</name>
    <message>
        <source>up to %1 px</source>
        <extracomment>Smart drop: the copy is shrunk to this longest edge.</extracomment>
        <translation>en fazla %1 px</translation>
    </message>
    <message>
        <source>no metadata</source>
        <extracomment>Smart drop: the copy carries no metadata.</extracomment>
        <translation>üst veri yok</translation>
    </message>
    <message numerus="yes">
        <source>hides %n secrets</source>
        <extracomment>Smart drop: secrets hidden on the copy.</extracomment>
        <translation>
            <numerusform>%n sırrı gizler</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · no location or device</source>
        <extracomment>Smart drop: the copy loses its location and device metadata.</extracomment>
        <translation>%1 · konum ya da aygıt bilgisi yok</translation>
    </message>
    <message>
        <source>%1 · original file</source>
        <extracomment>Smart drop: the application gets the original file.</extracomment>
        <translation>%1 · özgün dosya</translation>
    </message>
</context>
<context>
    <name>orvane::SnoozedSection</name>
    <message>
        <source>Light Now</source>
        <translation>Şimdi yak</translation>
    </message>
</context>
<context>
    <name>orvane::StatusItemController</name>
    <message>
        <source>Strip</source>
        <translation>Şerit</translation>
    </message>
    <message>
        <source>Hide Strip</source>
        <translation>Şeridi gizle</translation>
    </message>
    <message>
        <source>Show Strip</source>
        <translation>Şeridi göster</translation>
    </message>
    <message>
        <source>Search the Strip…</source>
        <translation>Şeritte ara…</translation>
    </message>
    <message>
        <source>Put Back</source>
        <translation>Geri koy</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Tümünü kaldır</translation>
    </message>
    <message>
        <source>Basket…</source>
        <translation>Sepet…</translation>
    </message>
    <message>
        <source>How the Strip Behaves</source>
        <translation>Şeridin davranışı</translation>
    </message>
    <message>
        <source>Drop Strip When</source>
        <translation>Şeridi şu durumda indir</translation>
    </message>
    <message>
        <source>Pointing at the Top of the Screen</source>
        <translation>İşaretçi ekranın üstüne geldiğinde</translation>
    </message>
    <message>
        <source>A Capture Arrives</source>
        <translation>Bir yakalama geldiğinde</translation>
    </message>
    <message>
        <source>Even Over Full-Screen Apps</source>
        <translation>Tam ekran uygulamaların üstünde bile</translation>
    </message>
    <message>
        <source>Swiping Down From the Top of the Screen</source>
        <translation>Ekranın üstünden aşağı kaydırıldığında</translation>
    </message>
    <message>
        <source>Fit Screen</source>
        <translation>Ekrana sığdır</translation>
    </message>
    <message>
        <source>Keep on Strip</source>
        <translation>Şeritte tut</translation>
    </message>
    <message>
        <source>Lantern Size</source>
        <translation>Fener boyutu</translation>
    </message>
    <message>
        <source>Main Strip</source>
        <translation>Ana şerit</translation>
    </message>
    <message>
        <source>New Strip…</source>
        <translation>Yeni şerit…</translation>
    </message>
    <message>
        <source>Manage Strips…</source>
        <translation>Şeritleri yönet…</translation>
    </message>
    <message>
        <source>Strips</source>
        <translation>Şeritler</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Kısayol</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Değiştir…</translation>
    </message>
    <message>
        <source>Remove Shortcut</source>
        <translation>Kısayolu kaldır</translation>
    </message>
    <message>
        <source>Zoom on Hover</source>
        <translation>Üzerine gelince yakınlaştır</translation>
    </message>
    <message>
        <source>Take Off After Dragging Into an App</source>
        <translation>Bir uygulamaya sürükledikten sonra şeritten al</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Ekran görüntüleri</translation>
    </message>
    <message>
        <source>Keep Screenshots</source>
        <translation>Ekran görüntülerini tut</translation>
    </message>
    <message>
        <source>Captures appear at once and stay in Orvane&apos;s own folder, not the screenshots folder</source>
        <translation>Yakalamalar hemen görünür ve ekran görüntüleri klasöründe değil, Orvane&apos;nin kendi klasöründe kalır</translation>
    </message>
    <message>
        <source>Open Captures Folder</source>
        <translation>Yakalamalar klasörünü aç</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Klasör ekle…</translation>
    </message>
    <message>
        <source>Watch More Folders</source>
        <translation>Daha fazla klasör izle</translation>
    </message>
    <message>
        <source>Copy Each New Screenshot</source>
        <translation>Her yeni ekran görüntüsünü kopyala</translation>
    </message>
    <message>
        <source>Scrolling Capture…</source>
        <translation>Kaydırmalı yakalama…</translation>
    </message>
    <message>
        <source>Stop Watching “%1”</source>
        <translation>“%1” izlemeyi durdur</translation>
    </message>
    <message>
        <source>Hang What You Copy</source>
        <translation>Kopyaladıklarınızı asın</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Görüntüler</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Metin</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Bağlantılar</translation>
    </message>
    <message>
        <source>Clipboard History</source>
        <translation>Pano geçmişi</translation>
    </message>
    <message>
        <source>Veil Captures</source>
        <translation>Yakalamaları ört</translation>
    </message>
    <message>
        <source>Unlock Orvane…</source>
        <translation>Orvane&apos;nin kilidini aç…</translation>
    </message>
    <message>
        <source>Lock Orvane Now</source>
        <translation>Orvane&apos;yi şimdi kilitle</translation>
    </message>
    <message>
        <source>Wipe Everything</source>
        <translation>Her şeyi sil</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>Oturum açılışında başlat</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Güncellemeleri denetle…</translation>
    </message>
    <message>
        <source>Roadmap &amp; Ideas…</source>
        <translation>Yol haritası ve fikirler…</translation>
    </message>
    <message>
        <source>Report a Problem…</source>
        <translation>Bir sorun bildir…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ayarlar…</translation>
    </message>
    <message>
        <source>About Orvane</source>
        <translation>Orvane hakkında</translation>
    </message>
    <message numerus="yes">
        <source>%Ln images on the strip</source>
        <translation>
            <numerusform>Şeritte %Ln görüntü</numerusform>
        </translation>
    </message>
    <message>
        <source>The strip is empty</source>
        <translation>Şerit boş</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Gizlilik</translation>
    </message>
    <message>
        <source>Quit Orvane</source>
        <translation>Orvane&apos;den çık</translation>
    </message>
</context>
<context>
    <name>orvane::StripActionsSection</name>
    <message>
        <source>Search…</source>
        <translation>Ara…</translation>
    </message>
    <message>
        <source>On the strip now</source>
        <translation>Şu anda şeritte</translation>
    </message>
    <message>
        <source>Search in Images…</source>
        <translation>Görüntülerde ara…</translation>
    </message>
</context>
<context>
    <name>orvane::StripControlsView</name>
    <message>
        <source>Search in Images…</source>
        <translation>Görüntülerde ara…</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Chats</source>
        <translation>Sohbetler</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Grafikler</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Belgeler</translation>
    </message>
    <message>
        <source>Include basket</source>
        <translation>Sepeti de kat</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Bağlantılar</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Renkler</translation>
    </message>
    <message>
        <source>Plain text</source>
        <translation>Düz metin</translation>
    </message>
    <message>
        <source>Search images and copied text</source>
        <translation>Görüntülerde ve kopyalanan metinde ara</translation>
    </message>
    <message>
        <source>Search text in images</source>
        <translation>Görüntülerde metin ara</translation>
    </message>
    <message numerus="yes">
        <source>%Ln matches</source>
        <translation>
            <numerusform>%Ln eşleşme</numerusform>
        </translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Görüntüler</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Metin</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>seçili</translation>
    </message>
</context>
<context>
    <name>orvane::StripPane</name>
    <message>
        <source>With animations off in the desktop&apos;s settings, captures appear at their hook and nothing swings. With the power saver profile on, the strip stays still unless you touch it.</source>
        <translation>Masaüstü ayarlarında canlandırmalar kapalıyken yakalamalar kancalarında belirir ve hiçbir şey sallanmaz. Güç tasarrufu profili açıkken, siz dokunmadıkça şerit hareketsiz kalır.</translation>
    </message>
    <message>
        <source>Drop the strip when pointing at the top of the screen</source>
        <translation>İşaretçi ekranın üstüne gelince şeridi indir</translation>
    </message>
    <message>
        <source>Drop the strip briefly when a capture arrives</source>
        <translation>Yakalama geldiğinde şeridi kısa süreliğine indir</translation>
    </message>
    <message>
        <source>Announce new captures at the notch</source>
        <translation>Yeni yakalamaları çentikte duyur</translation>
    </message>
    <message>
        <source>The capture flies into the notch, which shows it for a moment, instead of the strip dropping.</source>
        <translation>Şerit inmek yerine yakalama çentiğe uçar; çentik onu bir an gösterir.</translation>
    </message>
    <message>
        <source>Show even over full-screen apps</source>
        <translation>Tam ekran uygulamaların üstünde bile göster</translation>
    </message>
    <message>
        <source>Swipe down from the top of the screen to drop the strip</source>
        <translation>Şeridi indirmek için ekranın üstünden aşağı kaydırın</translation>
    </message>
    <message>
        <source>Two fingers on the touchpad, with the pointer at the top of the screen; swipe up to raise it.</source>
        <translation>İşaretçi ekranın üstündeyken dokunmatik yüzeyde iki parmakla; kaldırmak için yukarı kaydırın.</translation>
    </message>
    <message>
        <source>Take a lantern off the strip after dragging it into an app</source>
        <translation>Bir feneri bir uygulamaya sürükledikten sonra şeritten al</translation>
    </message>
    <message>
        <source>It waits in the basket; %1 hangs it back. Pinned lanterns stay.</source>
        <translation>Sepette bekler; %1 onu geri asar. Sabitlenmiş fenerler kalır.</translation>
    </message>
    <message>
        <source>Shortcut to show or hide the strip</source>
        <translation>Şeridi gösterme veya gizleme kısayolu</translation>
    </message>
    <message>
        <source>Showing the strip</source>
        <translation>Şeridin gösterilmesi</translation>
    </message>
    <message>
        <source>Lantern size</source>
        <translation>Fener boyutu</translation>
    </message>
    <message>
        <source>Lanterns to keep</source>
        <translation>Tutulacak fenerler</translation>
    </message>
    <message>
        <source>Fit the screen</source>
        <translation>Ekrana sığdır</translation>
    </message>
    <message numerus="yes">
        <source>%Ln images</source>
        <translation>
            <numerusform>%Ln görüntü</numerusform>
        </translation>
    </message>
    <message>
        <source>Effect when capturing</source>
        <translation>Yakalarken efekt</translation>
    </message>
    <message>
        <source>Fly up</source>
        <translation>Yukarı uçur</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Sound when a capture arrives</source>
        <translation>Yakalama geldiğinde ses çal</translation>
    </message>
    <message>
        <source>Zoom on hover</source>
        <translation>Üzerine gelince yakınlaştır</translation>
    </message>
    <message>
        <source>Rest the pointer on a lantern or a text card to see it large in the middle of the screen.</source>
        <translation>Bir feneri ya da metin kartını ekranın ortasında büyük görmek için işaretçiyi üzerinde bekletin.</translation>
    </message>
    <message>
        <source>Group captures taken in a burst</source>
        <translation>Art arda alınan yakalamaları grupla</translation>
    </message>
    <message>
        <source>Captures from one app less than 90 seconds apart hang as one; point at it to fan them out.</source>
        <translation>Bir uygulamadan 90 saniyeden kısa aralıklarla alınan yakalamalar tek bir fener olarak asılır; yelpaze gibi açmak için üzerine gelin.</translation>
    </message>
    <message>
        <source>Seasonal light</source>
        <translation>Mevsimlik ışık</translation>
    </message>
    <message>
        <source>A warmer red at Tết, moon yellow at Mid-Autumn</source>
        <translation>Tết&apos;te daha sıcak bir kırmızı, Sonbahar Ortası Bayramı&apos;nda ay sarısı</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Görünüm</translation>
    </message>
</context>
<context>
    <name>orvane::StripPicker</name>
    <message>
        <source>New Strip…</source>
        <translation>Yeni şerit…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <extracomment>Context menu of a strip tab</extracomment>
        <translation>Yeniden adlandır…</translation>
    </message>
    <message>
        <source>Delete Strip…</source>
        <extracomment>Context menu of a strip tab</extracomment>
        <translation>Şeridi sil…</translation>
    </message>
    <message>
        <source>Sharing…</source>
        <extracomment>Context menu of a strip tab: share it, or manage how it is shared</extracomment>
        <translation>Paylaşım…</translation>
    </message>
    <message>
        <source>Share Strip…</source>
        <translation>Şeridi paylaş…</translation>
    </message>
</context>
<context>
    <name>orvane::StripPreview</name>
    <message>
        <source>Preview</source>
        <translation>Önizleme</translation>
    </message>
</context>
<context>
    <name>orvane::StripShareWindow</name>
    <message>
        <source>Share “%1”</source>
        <extracomment>Title of the window that shares a strip; %1 is the strip&apos;s name</extracomment>
        <translation>“%1” paylaş</translation>
    </message>
    <message>
        <source>People who open this invitation in Orvane join the strip and see what is hung on it. The cloud folder holds the strip sealed: only those who have the link can read it, so send it only to the people you invite.</source>
        <translation>Bu daveti Orvane&apos;de açan kişiler şeride katılır ve şeride asılanları görür. Bulut klasörü şeridi mühürlü tutar: yalnızca bağlantıya sahip olanlar onu okuyabilir; bu yüzden bağlantıyı yalnızca davet ettiğiniz kişilere gönderin.</translation>
    </message>
    <message>
        <source>E-mail Invitation… copies the link and opens a new mail without it: paste the link into the mail. The link is never handed to the mail program, whose command line other accounts on this computer can read.</source>
        <translation>Daveti e-postayla gönder… bağlantıyı kopyalar ve bağlantı olmadan yeni bir e-posta açar: bağlantıyı e-postaya yapıştırın. Bağlantı, komut satırını bu bilgisayardaki diğer hesapların okuyabildiği e-posta programına asla verilmez.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>E-mail Invitation…</source>
        <translation>Daveti e-postayla gönder…</translation>
    </message>
    <message>
        <source>Copy Invitation Link</source>
        <translation>Davet bağlantısını kopyala</translation>
    </message>
    <message>
        <source>The strip could not be shared: %1</source>
        <extracomment>Shown in the share window when the share could not be made; %1 says why</extracomment>
        <translation>Şerit paylaşılamadı: %1</translation>
    </message>
</context>
<context>
    <name>orvane::StripTab</name>
    <message numerus="yes">
        <source>%1, %Ln images</source>
        <extracomment>Accessibility label of a strip tab: its name and image count</extracomment>
        <translation>
            <numerusform>%1, %Ln görüntü</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::StripsSection</name>
    <message>
        <source>New Strip…</source>
        <translation>Yeni şerit…</translation>
    </message>
    <message>
        <source>Captures taken in an assigned app go to its strip. Switch with %1.</source>
        <translation>Atanmış bir uygulamada alınan yakalamalar onun şeridine gider. %1 ile geçiş yapın.</translation>
    </message>
    <message>
        <source>Strips</source>
        <translation>Şeritler</translation>
    </message>
    <message>
        <source>Main Strip</source>
        <translation>Ana şerit</translation>
    </message>
    <message numerus="yes">
        <source>%1, %Ln images</source>
        <translation>
            <numerusform>%1, %Ln görüntü</numerusform>
        </translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Gösteriliyor</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Göster</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>Uygulama ekle…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Yeniden adlandır…</translation>
    </message>
    <message>
        <source>Delete Strip…</source>
        <translation>Şeridi sil…</translation>
    </message>
    <message>
        <source>Lanterns from a deleted strip move here.</source>
        <translation>Silinen bir şeridin fenerleri buraya taşınır.</translation>
    </message>
    <message>
        <source>No apps assigned</source>
        <translation>Atanmış uygulama yok</translation>
    </message>
</context>
<context>
    <name>orvane::StudioBackgroundTab</name>
    <message>
        <source>From Image</source>
        <comment>Studio background swatch</comment>
        <translation>Görüntüden</translation>
    </message>
    <message>
        <source>Gradient %1</source>
        <comment>Studio background swatch</comment>
        <translation>Renk geçişi %1</translation>
    </message>
    <message>
        <source>Mesh</source>
        <comment>Studio background swatch</comment>
        <translation>Örgü</translation>
    </message>
    <message>
        <source>Main color</source>
        <comment>Studio color well</comment>
        <translation>Ana renk</translation>
    </message>
    <message>
        <source>End color</source>
        <comment>Studio color well</comment>
        <translation>Bitiş rengi</translation>
    </message>
    <message>
        <source>Accent color</source>
        <comment>Studio color well</comment>
        <translation>Vurgu rengi</translation>
    </message>
    <message>
        <source>Colors</source>
        <comment>Studio background colors row</comment>
        <translation>Renkler</translation>
    </message>
    <message>
        <source>Direction</source>
        <comment>Studio gradient</comment>
        <translation>Yön</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <comment>Studio painted landscape</comment>
        <translation>Karıştır</translation>
    </message>
    <message>
        <source>Paint the landscape with another placement</source>
        <comment>Studio painted landscape</comment>
        <translation>Manzarayı başka bir yerleşimle boya</translation>
    </message>
    <message>
        <source>Custom color</source>
        <comment>Studio color well</comment>
        <translation>Özel renk</translation>
    </message>
    <message>
        <source>Custom</source>
        <comment>Studio plain color well</comment>
        <translation>Özel</translation>
    </message>
</context>
<context>
    <name>orvane::StudioCanvasTab</name>
    <message>
        <source>Social</source>
        <comment>Studio canvas</comment>
        <translation>Sosyal medya</translation>
    </message>
    <message>
        <source>Placement</source>
        <comment>Studio canvas</comment>
        <translation>Yerleşim</translation>
    </message>
    <message>
        <source>When the size is wider or taller than the image.</source>
        <translation>Boyut görüntüden daha geniş ya da daha uzun olduğunda.</translation>
    </message>
    <message>
        <source>Balance margins</source>
        <comment>Studio canvas</comment>
        <translation>Kenar boşluklarını dengele</translation>
    </message>
    <message>
        <source>Trims empty space so opposite sides match.</source>
        <translation>Karşılıklı kenarlar eşit olsun diye boş alanı kırpar.</translation>
    </message>
    <message>
        <source>Inner margin</source>
        <comment>Studio canvas</comment>
        <translation>İç kenar boşluğu</translation>
    </message>
</context>
<context>
    <name>orvane::StudioFrameTab</name>
    <message>
        <source>Margin</source>
        <comment>Studio frame</comment>
        <translation>Kenar boşluğu</translation>
    </message>
    <message>
        <source>Corner radius</source>
        <comment>Studio frame</comment>
        <translation>Köşe yarıçapı</translation>
    </message>
    <message>
        <source>Shadow</source>
        <comment>Studio frame</comment>
        <translation>Gölge</translation>
    </message>
    <message>
        <source>Strength</source>
        <comment>Studio shadow</comment>
        <translation>Yoğunluk</translation>
    </message>
    <message>
        <source>Softness</source>
        <comment>Studio shadow</comment>
        <translation>Yumuşaklık</translation>
    </message>
    <message>
        <source>Light from</source>
        <comment>Studio shadow</comment>
        <translation>Işığın yönü</translation>
    </message>
    <message>
        <source>Window</source>
        <comment>Studio frame</comment>
        <translation>Pencere</translation>
    </message>
    <message>
        <source>Hairline border</source>
        <comment>Studio frame</comment>
        <translation>İnce kenarlık</translation>
    </message>
    <message>
        <source>Texture</source>
        <comment>Studio frame</comment>
        <translation>Doku</translation>
    </message>
</context>
<context>
    <name>orvane::StudioLooksRow</name>
    <message>
        <source>Default</source>
        <comment>Studio look</comment>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>Looks</source>
        <comment>Studio heading</comment>
        <translation>Görünümler</translation>
    </message>
    <message>
        <source>Update</source>
        <comment>Studio looks</comment>
        <translation>Güncelle</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>Studio looks</comment>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Studio look</comment>
        <translation>Hiçbiri</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>Studio looks</comment>
        <translation>Sil</translation>
    </message>
    <message>
        <source>You can keep up to 6 looks. Delete one in the editor or in Settings › Tools first.</source>
        <translation>En fazla 6 görünüm tutabilirsiniz. Önce düzenleyicide ya da Ayarlar › Araçlar içinde birini silin.</translation>
    </message>
    <message>
        <source>My Look</source>
        <comment>Name of a saved studio look</comment>
        <translation>Görünümüm</translation>
    </message>
</context>
<context>
    <name>orvane::StudioPicturesPane</name>
    <message>
        <source>Choose Picture…</source>
        <comment>Studio pictures pane</comment>
        <translation>Resim seç…</translation>
    </message>
    <message>
        <source>Describe a scene</source>
        <comment>Studio pictures pane</comment>
        <translation>Bir sahne tarif edin</translation>
    </message>
    <message>
        <source>Grand Canyon at sunrise</source>
        <comment>Studio pictures pane: scene example</comment>
        <translation>Gün doğumunda Büyük Kanyon</translation>
    </message>
    <message>
        <source>Create</source>
        <comment>Studio pictures pane</comment>
        <translation>Oluştur</translation>
    </message>
    <message>
        <source>Image Playground could not paint this scene. Try other words.</source>
        <translation>Image Playground bu sahneyi boyayamadı. Başka sözcükler deneyin.</translation>
    </message>
    <message>
        <source>Painted on this computer by Image Playground. Nothing is uploaded.</source>
        <translation>Bu bilgisayarda Image Playground ile boyandı. Hiçbir şey karşıya yüklenmez.</translation>
    </message>
    <message>
        <source>Scene %1</source>
        <comment>Studio pictures pane</comment>
        <translation>Sahne %1</translation>
    </message>
</context>
<context>
    <name>orvane::StudioSidebar</name>
    <message>
        <source>Background</source>
        <comment>Studio tab</comment>
        <translation>Arka plan</translation>
    </message>
    <message>
        <source>Frame</source>
        <comment>Studio tab</comment>
        <translation>Çerçeve</translation>
    </message>
    <message>
        <source>Canvas</source>
        <comment>Studio tab</comment>
        <translation>Tuval</translation>
    </message>
    <message>
        <source>Gradients</source>
        <comment>Studio background pane</comment>
        <translation>Renk geçişleri</translation>
    </message>
    <message>
        <source>Paintings</source>
        <comment>Studio background pane</comment>
        <translation>Boyamalar</translation>
    </message>
    <message>
        <source>Colors</source>
        <comment>Studio background pane</comment>
        <translation>Renkler</translation>
    </message>
    <message>
        <source>Pictures</source>
        <comment>Studio background pane</comment>
        <translation>Resimler</translation>
    </message>
    <message>
        <source>Use for Shift-drag</source>
        <comment>Studio footer switch</comment>
        <translation>Shift ile sürüklemede kullan</translation>
    </message>
    <message>
        <source>Shift-drag a lantern, or choose “Beautify &amp; Copy”, to use the look you set here.</source>
        <translation>Burada ayarladığınız görünümü kullanmak için bir feneri Shift ile sürükleyin ya da “Güzelleştir ve kopyala”yı seçin.</translation>
    </message>
</context>
<context>
    <name>orvane::TranslateFeature</name>
    <message>
        <source>Translate Image</source>
        <comment>Image translation</comment>
        <translation>Görüntüyü çevir</translation>
    </message>
    <message>
        <source>The text is already in %1</source>
        <comment>Image translation</comment>
        <translation>Metin zaten %1 dilinde</translation>
    </message>
    <message>
        <source>Translation into %1 isn’t available for this text</source>
        <comment>Image translation</comment>
        <translation>Bu metin için %1 diline çeviri kullanılamıyor</translation>
    </message>
    <message>
        <source>Couldn’t translate this image</source>
        <comment>Image translation</comment>
        <translation>Bu görüntü çevrilemedi</translation>
    </message>
    <message>
        <source>Show Original</source>
        <comment>Image translation</comment>
        <translation>Özgününü göster</translation>
    </message>
    <message>
        <source>Copy Translation</source>
        <comment>Image translation</comment>
        <translation>Çeviriyi kopyala</translation>
    </message>
    <message>
        <source>Hang Translated Image</source>
        <comment>Image translation</comment>
        <translation>Çevrilmiş görüntüyü as</translation>
    </message>
    <message>
        <source>Translate Into</source>
        <comment>Image translation</comment>
        <translation>Şu dile çevir</translation>
    </message>
    <message>
        <source>Automatic</source>
        <comment>Image translation</comment>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>Loading Languages…</source>
        <comment>Image translation</comment>
        <translation>Diller yükleniyor…</translation>
    </message>
    <message>
        <source>Translated to %1</source>
        <comment>Image translation</comment>
        <translation>%1 diline çevrildi</translation>
    </message>
    <message>
        <source>Couldn’t read the original image.</source>
        <comment>Image translation</comment>
        <translation>Özgün görüntü okunamadı.</translation>
    </message>
</context>
<context>
    <name>orvane::TranslateSettingsSection</name>
    <message>
        <source>Translate images into</source>
        <translation>Görüntüleri şu dile çevir</translation>
    </message>
    <message>
        <source>T on the strip, or Translate on a floating lantern. Automatic uses Orvane’s language, and English for text already in it. Apertium translates on this computer.</source>
        <translation>Şeritte T ya da yüzen bir fenerde Çevir. Otomatik, Orvane&apos;nin dilini ve zaten o dilde olan metin için İngilizceyi kullanır. Apertium bu bilgisayarda çevirir.</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Çeviri</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Otomatik</translation>
    </message>
</context>
<context>
    <name>orvane::TrimTimeline</name>
    <message>
        <source>Trim range</source>
        <translation>Kırpma aralığı</translation>
    </message>
</context>
<context>
    <name>orvane::TrimWindowController</name>
    <message>
        <source>Trim “%1”</source>
        <translation>“%1” kırp</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Oynat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Kırp</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>(trimmed)</source>
        <extracomment>The suffix of a trimmed recording&apos;s file name, as in “Clip (trimmed).mov”.</extracomment>
        <translation>(kırpıldı)</translation>
    </message>
    <message>
        <source>This recording cannot be played, so it cannot be trimmed.</source>
        <translation>Bu kayıt oynatılamıyor, bu yüzden kırpılamıyor.</translation>
    </message>
    <message>
        <source>This recording cannot be played, so it cannot be trimmed: %1</source>
        <translation>Bu kayıt oynatılamıyor, bu yüzden kırpılamıyor: %1</translation>
    </message>
    <message>
        <source>%1 – %2 (%3)</source>
        <translation>%1 – %2 (%3)</translation>
    </message>
</context>
<context>
    <name>orvane::UnavailablePane</name>
    <message>
        <source>These settings are not available in this build.</source>
        <translation>Bu ayarlar bu derlemede kullanılamıyor.</translation>
    </message>
</context>
<context>
    <name>orvane::VariationCard</name>
    <message>
        <source>Iterate</source>
        <comment>Variations card</comment>
        <translation>Çeşitle</translation>
    </message>
    <message>
        <source>Iterate</source>
        <comment>Variations card: accessibility action</comment>
        <translation>Çeşitle</translation>
    </message>
</context>
<context>
    <name>orvane::VariationsTray</name>
    <message>
        <source>Variations</source>
        <comment>Variations tray</comment>
        <translation>Çeşitlemeler</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <comment>Variations tray</comment>
        <translation>Karıştır</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>Variations tray</comment>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Hover to preview · Click to use · Iterate to explore around one</source>
        <comment>Variations tray</comment>
        <translation>Önizlemek için üzerine gelin · Kullanmak için tıklayın · Birinin çevresinde keşfetmek için Çeşitle</translation>
    </message>
</context>
<context>
    <name>orvane::VeilSection</name>
    <message>
        <source>Shortcut %1, or Veil Captures in the Orvane icon’s menu.</source>
        <translation>%1 kısayolu ya da Orvane simgesinin menüsündeki Yakalamaları ört.</translation>
    </message>
    <message>
        <source>Veil captures until pointed at</source>
        <translation>Yakalamaları işaretçi gelene kadar ört</translation>
    </message>
    <message>
        <source>Every lantern and copied text shows blurred. Rest the pointer on one to see it; the others stay veiled.</source>
        <translation>Her fener ve kopyalanan metin bulanık görünür. Görmek için işaretçiyi birinin üzerinde bekletin; diğerleri örtülü kalır.</translation>
    </message>
    <message>
        <source>Veil while the screen is shared or mirrored</source>
        <translation>Ekran paylaşılırken ya da yansıtılırken ört</translation>
    </message>
    <message>
        <source>This desktop cannot tell when a call shares your screen or a recording runs, so only a display mirroring this one turns the veil on by itself.</source>
        <translation>Bu masaüstü, bir görüşmenin ekranınızı paylaştığını ya da bir kaydın sürdüğünü anlayamaz; bu yüzden örtüyü kendiliğinden yalnızca bu ekranı yansıtan bir görüntü birimi açar.</translation>
    </message>
    <message>
        <source>Veil</source>
        <translation>Örtü</translation>
    </message>
</context>
<context>
    <name>orvane::VoiceNotesFeature</name>
    <message>
        <source>Orvane can&apos;t use the microphone</source>
        <translation>Orvane mikrofonu kullanamıyor</translation>
    </message>
    <message>
        <source>No sound server or microphone answers. Check that the sound server is running and a microphone is connected to record voice notes.</source>
        <translation>Hiçbir ses sunucusu veya mikrofon yanıt vermiyor. Sesli not kaydetmek için ses sunucusunun çalıştığını ve bir mikrofonun bağlı olduğunu denetleyin.</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Şimdi değil</translation>
    </message>
    <message>
        <source>The voice note could not be played.</source>
        <translation>Sesli not oynatılamadı.</translation>
    </message>
    <message>
        <source>Record Note (hold V)</source>
        <translation>Not kaydet (V&apos;yi basılı tutun)</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation>Oynatmayı durdur</translation>
    </message>
    <message>
        <source>Play Note</source>
        <translation>Notu oynat</translation>
    </message>
    <message>
        <source>Copy Note</source>
        <translation>Notu kopyala</translation>
    </message>
    <message>
        <source>Delete Note</source>
        <translation>Notu sil</translation>
    </message>
</context>
<context>
    <name>orvane::WatchFeature</name>
    <message>
        <source>Watch a Screen Region…</source>
        <translation>Bir ekran bölgesini izle…</translation>
    </message>
    <message numerus="yes">
        <source>Watching %n Regions</source>
        <translation>
            <numerusform>%n bölge izleniyor</numerusform>
        </translation>
    </message>
    <message>
        <source>Watch Another Region…</source>
        <translation>Başka bir bölgeyi izle…</translation>
    </message>
    <message>
        <source>Stop Watching All</source>
        <translation>Tümünü izlemeyi durdur</translation>
    </message>
    <message numerus="yes">
        <source>Orvane watches up to %n regions at once.</source>
        <translation>
            <numerusform>Orvane aynı anda en fazla %n bölge izleyebilir.</numerusform>
        </translation>
    </message>
    <message>
        <source>Close a watched region first.</source>
        <translation>Önce izlenen bir bölgeyi kapatın.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Orvane couldn’t watch this region: its screen could not be read. Check that the screen is still connected, then try again.</source>
        <translation>Orvane bu bölgeyi izleyemedi: ekranı okunamadı. Ekranın hâlâ bağlı olduğunu denetleyip yeniden deneyin.</translation>
    </message>
    <message>
        <source>Watching · one frame every 2 seconds in power saver mode</source>
        <translation>İzleniyor · güç tasarrufu kipinde 2 saniyede bir kare</translation>
    </message>
    <message numerus="yes">
        <source>Watching · %n frames a second · Esc to stop</source>
        <translation>
            <numerusform>İzleniyor · saniyede %n kare · durdurmak için Esc</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” appeared</source>
        <translation>“%1” belirdi</translation>
    </message>
    <message>
        <source>The watched region changed</source>
        <translation>İzlenen bölge değişti</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>%1 içinde</translation>
    </message>
    <message>
        <source>Watched Region</source>
        <translation type="vanished">İzlenen bölge</translation>
    </message>
    <message>
        <source>Watched Region %1</source>
        <translation>İzlenen bölge %1</translation>
    </message>
</context>
<context>
    <name>orvane::WatchPanel</name>
    <message>
        <source>Watched screen region</source>
        <translation>İzlenen ekran bölgesi</translation>
    </message>
</context>
<context>
    <name>orvane::WatchSession</name>
    <message>
        <source>Stopped: the screen can no longer be read. Close and watch again.</source>
        <translation>Durduruldu: ekran artık okunamıyor. Kapatıp yeniden izleyin.</translation>
    </message>
</context>
<context>
    <name>orvane::WatchSettingsSection</name>
    <message>
        <source>Frames per second</source>
        <translation>Saniyedeki kare sayısı</translation>
    </message>
    <message>
        <source>Watch a Screen Region… in the Orvane icon’s menu mirrors part of the screen and tells you when text appears or it changes. In power saver mode it reads one frame every 2 seconds.</source>
        <translation>Orvane simgesinin menüsündeki Bir ekran bölgesini izle…, ekranın bir bölümünü yansıtır ve metin belirdiğinde ya da değiştiğinde size bildirir. Güç tasarrufu kipinde 2 saniyede bir kare okur.</translation>
    </message>
    <message>
        <source>Watched regions</source>
        <translation>İzlenen bölgeler</translation>
    </message>
</context>
<context>
    <name>orvane::WatchView</name>
    <message>
        <source>Notify when this text appears…</source>
        <translation>Bu metin belirdiğinde bildir…</translation>
    </message>
    <message>
        <source>Notify when the region changes</source>
        <translation>Bölge değiştiğinde bildir</translation>
    </message>
    <message>
        <source>Capture when notifying</source>
        <translation>Bildirirken yakala</translation>
    </message>
</context>
<context>
    <name>orvane::WipeSection</name>
    <message>
        <source>Wipe</source>
        <translation>Toplu silme</translation>
    </message>
    <message>
        <source>Wipe Now</source>
        <extracomment>Wipes at once, with 5 seconds to undo</extracomment>
        <translation>Şimdi hepsini sil</translation>
    </message>
    <message>
        <source>Sends the strips, the basket and snoozed captures to the Trash and clears the copied text. Pinned captures and the river stay. %1 does it from anywhere, with 5 seconds to undo.</source>
        <translation>Şeritleri, sepeti ve ertelenmiş yakalamaları Çöpe gönderir ve kopyalanan metni temizler. Sabitlenmiş yakalamalar ve nehir kalır. %1 bunu her yerden yapar; geri almak için 5 saniyeniz olur.</translation>
    </message>
    <message>
        <source>Wipe everything</source>
        <translation>Her şeyi sil</translation>
    </message>
    <message>
        <source>Private captures go to the Trash after</source>
        <translation>Gizli yakalamalar şu süre sonra Çöpe gider</translation>
    </message>
    <message>
        <source>Counted from when a capture becomes private. Pinned ones stay.</source>
        <translation>Bir yakalamanın gizli olduğu andan itibaren sayılır. Sabitlenmiş olanlar kalır.</translation>
    </message>
    <message>
        <source>Keep Orvane out of backups</source>
        <translation>Orvane&apos;yi yedeklerin dışında tut</translation>
    </message>
    <message>
        <source>Captures, pins, the river and the database are not backed up. The system screenshot folder is not affected.</source>
        <translation>Yakalamalar, sabitlemeler, nehir ve veritabanı yedeklenmez. Sistemin ekran görüntüsü klasörü etkilenmez.</translation>
    </message>
</context>
</TS>
