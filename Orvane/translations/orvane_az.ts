<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="az" sourcelanguage="en">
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
        <translation>Keçidi aç</translation>
    </message>
    <message>
        <source>Open link</source>
        <comment>Lantern pill</comment>
        <translation>Keçidi aç</translation>
    </message>
    <message>
        <source>Write e-mail</source>
        <comment>Lantern pill</comment>
        <translation>E-poçt yaz</translation>
    </message>
    <message>
        <source>Call</source>
        <comment>Lantern pill</comment>
        <translation>Zəng et</translation>
    </message>
    <message>
        <source>Hide &amp; copy</source>
        <comment>Lantern pill: copy with sensitive info hidden</comment>
        <translation>Gizlət və kopyala</translation>
    </message>
    <message>
        <source>The image could not be saved to the Desktop.</source>
        <comment>Error</comment>
        <translation>Şəkli İş masasına saxlamaq alınmadı.</translation>
    </message>
    <message numerus="yes">
        <source>You can pin up to %n lanterns. Unpin one first.</source>
        <comment>Pin limit error</comment>
        <translation>
            <numerusform>Ən çoxu %n fənər sancaqlaya bilərsiniz. Əvvəlcə birinin sancağını götürün.</numerusform>
            <numerusform>Ən çoxu %n fənər sancaqlaya bilərsiniz. Əvvəlcə birinin sancağını götürün.</numerusform>
        </translation>
    </message>
    <message>
        <source>The system refused to move the file to the Trash.</source>
        <comment>Trash error</comment>
        <translation>Sistem faylı Zibil qutusuna köçürməkdən imtina etdi.</translation>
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
        <translation>Burada quraşdırılmayıb</translation>
    </message>
</context>
<context>
    <name>BasketTagLayer</name>
    <message>
        <source>Basket · %1</source>
        <extracomment>The tag at the old end of the strip with the number of images put out to the basket.</extracomment>
        <translation>Səbət · %1</translation>
    </message>
</context>
<context>
    <name>BeautifyPreset</name>
    <message>
        <source>Gradient background</source>
        <extracomment>Beautify preset</extracomment>
        <translation>Rəng keçidli fon</translation>
    </message>
    <message>
        <source>Plain background</source>
        <translation>Sadə fon</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Pəncərə</translation>
    </message>
    <message>
        <source>Rounded with shadow</source>
        <translation>Yumru künclü və kölgəli</translation>
    </message>
</context>
<context>
    <name>BrandKit</name>
    <message>
        <source>“%1” was beautified at %2 × %3 pixels, the largest picture a look makes: at most %4 pixels on its longer side and %5 megapixels.</source>
        <translation>“%1” %2 × %3 piksel ölçüsündə gözəlləşdirildi, bir görünüşün yaratdığı ən böyük şəkil budur: uzun tərəfində ən çoxu %4 piksel və %5 meqapiksel.</translation>
    </message>
    <message>
        <source>Untitled Preset</source>
        <translation>Adsız hazır ayar</translation>
    </message>
    <message>
        <source>Beautify With</source>
        <translation>Bununla gözəlləşdir</translation>
    </message>
    <message>
        <source>Edit Brand Kit…</source>
        <translation>Brend dəstini redaktə et…</translation>
    </message>
    <message>
        <source>PNG pictures</source>
        <translation>PNG şəkilləri</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Şəkillər</translation>
    </message>
    <message>
        <source>Choose a PNG logo</source>
        <translation>PNG loqo seçin</translation>
    </message>
    <message>
        <source>Choose a picture for the background</source>
        <translation>Fon üçün şəkil seçin</translation>
    </message>
    <message>
        <source>Orvane could not read this picture.</source>
        <translation>Orvane bu şəkli oxuya bilmədi.</translation>
    </message>
</context>
<context>
    <name>BrandPresetEditor</name>
    <message>
        <source>Preview</source>
        <translation>Önizləmə</translation>
    </message>
</context>
<context>
    <name>BrandTitles</name>
    <message>
        <source>Color</source>
        <translation>Rəng</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Rəng keçidi</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Şəkil</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>Tor</translation>
    </message>
    <message>
        <source>Painting</source>
        <translation>Rəsm</translation>
    </message>
    <message>
        <source>From Image</source>
        <translation>Şəkildən</translation>
    </message>
    <message>
        <source>Natural</source>
        <translation>Təbii</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Heç biri</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Pəncərə</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Brauzer</translation>
    </message>
    <message>
        <source>Grain</source>
        <translation>Dənəvərlik</translation>
    </message>
    <message>
        <source>Halftone</source>
        <translation>Yarımton</translation>
    </message>
    <message>
        <source>Fluted Glass</source>
        <translation>Yivli şüşə</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>Yuxarı sol</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Yuxarı</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>Yuxarı sağ</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Mərkəz</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Sağ</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>Aşağı sol</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Aşağı</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>Aşağı sağ</translation>
    </message>
    <message>
        <source>Dunes</source>
        <translation>Qum təpələri</translation>
    </message>
    <message>
        <source>Hills</source>
        <translation>Təpələr</translation>
    </message>
    <message>
        <source>Mountains</source>
        <translation>Dağlar</translation>
    </message>
    <message>
        <source>Sea</source>
        <translation>Dəniz</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Qütb parıltısı</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Gün batımı</translation>
    </message>
    <message>
        <source>Meadow</source>
        <translation>Çəmən</translation>
    </message>
    <message>
        <source>Mist</source>
        <translation>Duman</translation>
    </message>
    <message>
        <source>Painted</source>
        <translation>Rəngli rəsm</translation>
    </message>
    <message>
        <source>Matching</source>
        <translation>Uyğun</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Qalın</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Kağız</translation>
    </message>
</context>
<context>
    <name>BugReportExporter</name>
    <message>
        <source>Bug Report %1</source>
        <extracomment>The name of a saved bug report&apos;s folder; %1 is its date, as 2026-12-15 09h05</extracomment>
        <translation>Xəta hesabatı %1</translation>
    </message>
    <message>
        <source>Markdown copied</source>
        <translation>Markdown kopyalandı</translation>
    </message>
    <message>
        <source>The bug report could not be saved.</source>
        <translation>Xəta hesabatını saxlamaq alınmadı.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Saxlanıldı</translation>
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
        <translation>Bura saxla</translation>
    </message>
    <message>
        <source>Orvane writes a folder with bug-report.md and the numbered images.</source>
        <translation>Orvane bug-report.md faylı və nömrələnmiş şəkillərdən ibarət qovluq yazır.</translation>
    </message>
    <message>
        <source>Create Bug Report…</source>
        <translation>Xəta hesabatı yarat…</translation>
    </message>
</context>
<context>
    <name>ClipCardLayer</name>
    <message>
        <source>just now</source>
        <extracomment>A copied text&apos;s age, under a minute.</extracomment>
        <translation>indicə</translation>
    </message>
</context>
<context>
    <name>ClipboardPane</name>
    <message>
        <source>Copied texts are kept only until Orvane quits: no keyring was made or unlocked for the key that seals them. Orvane asks again at its next start.</source>
        <translation>Kopyalanan mətnlər yalnız Orvane bağlanana qədər saxlanır: onları möhürləyən açar üçün açar dəsti yaradılmayıb və ya kilidi açılmayıb. Orvane növbəti açılışda yenidən soruşacaq.</translation>
    </message>
</context>
<context>
    <name>CombineLayout</name>
    <message>
        <source>Vertical</source>
        <comment>Combine layout</comment>
        <translation>Şaquli</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <comment>Combine layout</comment>
        <translation>Üfüqi</translation>
    </message>
    <message>
        <source>Grid</source>
        <comment>Combine layout</comment>
        <translation>Tor</translation>
    </message>
</context>
<context>
    <name>CompareMode</name>
    <message>
        <source>Slider</source>
        <comment>Compare mode</comment>
        <translation>Sürüşdürücü</translation>
    </message>
    <message>
        <source>Onion skin</source>
        <comment>Compare mode</comment>
        <translation>Soğan qabığı</translation>
    </message>
    <message>
        <source>Difference</source>
        <comment>Compare mode</comment>
        <translation>Fərq</translation>
    </message>
</context>
<context>
    <name>EditorColors</name>
    <message>
        <source>Red</source>
        <comment>Editor color</comment>
        <translation>Qırmızı</translation>
    </message>
    <message>
        <source>Orange</source>
        <comment>Editor color</comment>
        <translation>Narıncı</translation>
    </message>
    <message>
        <source>Yellow</source>
        <comment>Editor color</comment>
        <translation>Sarı</translation>
    </message>
    <message>
        <source>Green</source>
        <comment>Editor color</comment>
        <translation>Yaşıl</translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>Editor color</comment>
        <translation>Mavi</translation>
    </message>
    <message>
        <source>Purple</source>
        <comment>Editor color</comment>
        <translation>Bənövşəyi</translation>
    </message>
    <message>
        <source>Black</source>
        <comment>Editor color</comment>
        <translation>Qara</translation>
    </message>
    <message>
        <source>White</source>
        <comment>Editor color</comment>
        <translation>Ağ</translation>
    </message>
</context>
<context>
    <name>EditorOutput</name>
    <message>
        <source>(edited)</source>
        <comment>Edited file suffix</comment>
        <translation>(redaktə edilib)</translation>
    </message>
</context>
<context>
    <name>EditorPicture</name>
    <message>
        <source>“%1” is %2 × %3 pixels, larger than the editor opens: at most %4 megapixels.</source>
        <translation>“%1” %2 × %3 pikseldir, redaktorun aça biləcəyindən böyükdür: ən çoxu %4 meqapiksel.</translation>
    </message>
    <message>
        <source>The editor could not read “%1”.</source>
        <translation>Redaktor “%1” faylını oxuya bilmədi.</translation>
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
        <translation>Qələm</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <comment>Editor tool</comment>
        <translation>Marker</translation>
    </message>
    <message>
        <source>Arrow</source>
        <comment>Editor tool</comment>
        <translation>Ox</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <comment>Editor tool</comment>
        <translation>Düzbucaqlı</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <comment>Editor tool</comment>
        <translation>Ellips</translation>
    </message>
    <message>
        <source>Text</source>
        <comment>Editor tool</comment>
        <translation>Mətn</translation>
    </message>
    <message>
        <source>Numbered callout</source>
        <comment>Editor tool</comment>
        <translation>Nömrəli qeyd</translation>
    </message>
    <message>
        <source>Blur</source>
        <comment>Editor tool</comment>
        <translation>Bulanıqlaşdır</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <comment>Editor tool</comment>
        <translation>Pikselləşdir</translation>
    </message>
    <message>
        <source>Black out</source>
        <comment>Editor tool</comment>
        <translation>Qaralt</translation>
    </message>
    <message>
        <source>Crop</source>
        <comment>Editor tool</comment>
        <translation>Kəs</translation>
    </message>
    <message>
        <source>Cut Out</source>
        <comment>Editor tool that removes a band of rows or columns and joins the rest</comment>
        <translation>Zolağı kəsib çıxar</translation>
    </message>
</context>
<context>
    <name>EmptyStripView</name>
    <message>
        <source>Take a screenshot, a lantern lights up here</source>
        <extracomment>The empty strip&apos;s message.</extracomment>
        <translation>Ekran şəkli çəkin, burada bir fənər yanacaq</translation>
    </message>
    <message>
        <source>Capture an area</source>
        <extracomment>The empty strip&apos;s hint for the area screenshot shortcut.</extracomment>
        <translation>Sahəni çək</translation>
    </message>
    <message>
        <source>Whole screen</source>
        <extracomment>The empty strip&apos;s hint for the full-screen screenshot shortcut.</extracomment>
        <translation>Bütün ekran</translation>
    </message>
    <message>
        <source>Record the screen</source>
        <extracomment>The empty strip&apos;s hint for the screen recording shortcut.</extracomment>
        <translation>Ekranı videoya yaz</translation>
    </message>
    <message>
        <source>No screenshot tool is set up here · Orvane hangs what is saved in %1</source>
        <extracomment>The empty strip&apos;s line where no screenshot tool of the desktop answers a key; %1 is the folder Orvane watches, as in “~/Pictures/Screenshots”.</extracomment>
        <translation>Burada ekran şəkli aləti quraşdırılmayıb · Orvane %1 qovluğunda saxlananları asır</translation>
    </message>
</context>
<context>
    <name>FinderService</name>
    <message>
        <source>Orvane can only hang images, recordings and text files.</source>
        <translation>Orvane yalnız şəkilləri, ekran videolarını və mətn fayllarını asa bilər.</translation>
    </message>
</context>
<context>
    <name>FirstRunOffers</name>
    <message>
        <source>Install Orvane for this user?</source>
        <translation>Orvane bu istifadəçi üçün quraşdırılsın?</translation>
    </message>
    <message>
        <source>Orvane copies itself into ~/.local/bin, where opening at login works reliably. This build folder stays as it is.</source>
        <translation>Orvane özünü ~/.local/bin qovluğuna kopyalayır, sistemə girişdə açılma orada etibarlı işləyir. Bu yığım qovluğu olduğu kimi qalır.</translation>
    </message>
    <message>
        <source>Orvane moves itself into ~/.local/bin, where opening at login works reliably.</source>
        <translation>Orvane özünü ~/.local/bin qovluğuna köçürür, sistemə girişdə açılma orada etibarlı işləyir.</translation>
    </message>
    <message>
        <source>Install for This User</source>
        <translation>Bu istifadəçi üçün quraşdır</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>İndi yox</translation>
    </message>
    <message>
        <source>Images you copy</source>
        <translation>Kopyaladığınız şəkillər</translation>
    </message>
    <message>
        <source>Text you copy, with its style</source>
        <translation>Kopyaladığınız mətn, üslubu ilə birlikdə</translation>
    </message>
    <message>
        <source>Links you copy</source>
        <translation>Kopyaladığınız keçidlər</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Sistemə girişdə aç</translation>
    </message>
    <message>
        <source>Hang what you copy too?</source>
        <translation>Kopyaladıqlarınız da asılsın?</translation>
    </message>
    <message>
        <source>Copied images hang next to your screenshots; text and links wait on the Text line, ready to copy again. Password fields, password managers and apps you exclude are always skipped.</source>
        <translation>Kopyalanan şəkillər ekran şəkillərinizin yanında asılır; mətn və keçidlər Mətn sətrində yenidən kopyalanmağa hazır gözləyir. Parol sahələri, parol menecerləri və istisna etdiyiniz tətbiqlər həmişə nəzərə alınmır.</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Open Orvane at login?</source>
        <translation>Orvane sistemə girişdə açılsın?</translation>
    </message>
    <message>
        <source>Orvane doesn&apos;t open when you log in, so after a restart your strip is gone until you open it again.</source>
        <translation>Orvane sistemə daxil olanda açılmır, ona görə də yenidən başladandan sonra siz onu yenidən açana qədər zolağınız görünməyəcək.</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>Sistemə girişdə aç</translation>
    </message>
    <message>
        <source>Install Orvane for this user first</source>
        <translation>Əvvəlcə Orvane-ni bu istifadəçi üçün quraşdırın</translation>
    </message>
    <message>
        <source>Opening at login works reliably only from ~/.local/bin.</source>
        <translation>Sistemə girişdə açılma yalnız ~/.local/bin qovluğundan etibarlı işləyir.</translation>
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
        <translation>Şəkli geri asmaq alınmadı.</translation>
    </message>
</context>
<context>
    <name>ImageFiles</name>
    <message>
        <source>(beautified)</source>
        <extracomment>File name suffix</extracomment>
        <translation>(gözəlləşdirilib)</translation>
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
        <translation>Sancağı götür</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Sancaqla</translation>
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
        <translation>E-poçtla göndər…</translation>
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
        <translation>Kiçik</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Orta</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Böyük</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Quit Orvane</source>
        <extracomment>The menu item that quits the app.</extracomment>
        <translation>Orvane-dən çıx</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Geri al</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Təkrarla</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kəs</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Yapışdır</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Hamısını seç</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bağla</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Kiçilt</translation>
    </message>
</context>
<context>
    <name>MinuteChoice</name>
    <message>
        <source>Never</source>
        <extracomment>A settings choice meaning no time limit</extracomment>
        <translation>Heç vaxt</translation>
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
            <numerusform>%n dəqiqə</numerusform>
            <numerusform>%n dəqiqə</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NonModalAlert</name>
    <message>
        <source>OK</source>
        <extracomment>The button of an alert.</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>NotchAnnouncement</name>
    <message>
        <source>Hung on the strip</source>
        <translation>Zolağa asıldı</translation>
    </message>
    <message numerus="yes">
        <source>%Ln lanterns</source>
        <translation>
            <numerusform>%Ln fənər</numerusform>
            <numerusform>%Ln fənər</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OrvaneFocusFilter</name>
    <message>
        <source>Strip stays up</source>
        <translation>Zolaq yuxarıda qalır</translation>
    </message>
    <message>
        <source>Clipboard paused</source>
        <translation>Bufer dayandırıldı</translation>
    </message>
    <message>
        <source>No change</source>
        <translation>Dəyişiklik yoxdur</translation>
    </message>
</context>
<context>
    <name>PasteQueuePanel</name>
    <message>
        <source>Stop Paste Queue</source>
        <extracomment>The × button of the paste queue pill.</extracomment>
        <translation>Yapışdırma növbəsini dayandır</translation>
    </message>
    <message>
        <source>Paste queue %1/%2</source>
        <extracomment>The paste queue pill: the item on the clipboard of how many.</extracomment>
        <translation>Yapışdırma növbəsi %1/%2</translation>
    </message>
    <message>
        <source>%1 pastes %2</source>
        <extracomment>The paste queue pill: what the next Ctrl+V pastes.</extracomment>
        <translation>%1 %2 yapışdırır</translation>
    </message>
</context>
<context>
    <name>PrivacyReport</name>
    <message>
        <source>On</source>
        <translation>Açıq</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Bağlı</translation>
    </message>
    <message>
        <source>in memory only</source>
        <translation>yalnız yaddaşda</translation>
    </message>
    <message>
        <source>encrypted on this computer</source>
        <translation>bu kompüterdə şifrələnmiş</translation>
    </message>
    <message>
        <source>Captures on strips</source>
        <translation>Zolaqlardakı çəkilişlər</translation>
    </message>
    <message>
        <source>In the basket</source>
        <translation>Səbətdə</translation>
    </message>
    <message>
        <source>Snoozed</source>
        <translation>Təxirə salınmış</translation>
    </message>
    <message>
        <source>On the river</source>
        <translation>Çayda</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Məxfi</translation>
    </message>
    <message>
        <source>Copied texts</source>
        <translation>Kopyalanan mətnlər</translation>
    </message>
    <message>
        <source>Captures</source>
        <translation>Çəkilişlər</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Sancaqlanmış</translation>
    </message>
    <message>
        <source>Edits and combined images</source>
        <translation>Redaktələr və birləşdirilmiş şəkillər</translation>
    </message>
    <message>
        <source>Shelf</source>
        <translation>Rəf</translation>
    </message>
    <message>
        <source>River</source>
        <translation>Çay</translation>
    </message>
    <message>
        <source>Voice notes</source>
        <translation>Səsli qeydlər</translation>
    </message>
    <message>
        <source>Database (text in images, history)</source>
        <translation>Verilənlər bazası (şəkillərdəki mətn, tarixçə)</translation>
    </message>
    <message>
        <source>Thumbnails and temporary copies</source>
        <translation>Miniatürlər və müvəqqəti nüsxələr</translation>
    </message>
    <message>
        <source>Text recognition (on this computer)</source>
        <translation>Mətnin tanınması (bu kompüterdə)</translation>
    </message>
    <message>
        <source>Desktop search</source>
        <translation>İş masasında axtarış</translation>
    </message>
    <message>
        <source>Cloud folder sync</source>
        <translation>Bulud qovluğu ilə sinxronlaşdırma</translation>
    </message>
    <message>
        <source>Shared strips</source>
        <translation>Paylaşılan zolaqlar</translation>
    </message>
    <message>
        <source>Where captures were taken</source>
        <translation>Çəkilişlərin edildiyi yer</translation>
    </message>
    <message>
        <source>Update checks</source>
        <translation>Yeniləmə yoxlamaları</translation>
    </message>
    <message>
        <source>Update check</source>
        <translation>Yeniləmə yoxlaması</translation>
    </message>
    <message>
        <source>Roadmap</source>
        <extracomment>The roadmap and ideas window</extracomment>
        <translation>Yol xəritəsi</translation>
    </message>
    <message>
        <source>Language model</source>
        <extracomment>Titles and answers asked of the language model&apos;s server</extracomment>
        <translation>Dil modeli</translation>
    </message>
    <message>
        <source>Kept on this computer</source>
        <translation>Bu kompüterdə saxlanır</translation>
    </message>
    <message>
        <source>Space used</source>
        <translation>İstifadə olunan yer</translation>
    </message>
    <message>
        <source>Turned on</source>
        <translation>Aktivdir</translation>
    </message>
    <message>
        <source>Connections in the last 30 days</source>
        <translation>Son 30 gündəki bağlantılar</translation>
    </message>
    <message>
        <source>Orvane made no connections in the last 30 days.</source>
        <translation>Orvane son 30 gündə heç bir bağlantı qurmayıb.</translation>
    </message>
    <message>
        <source>Only the date, purpose and server are noted, never what was sent. Text recognition and translation run on this computer; titles and questions go to the language model at %1.</source>
        <translation>Yalnız tarix, məqsəd və server qeyd olunur, göndərilən məzmun heç vaxt. Mətnin tanınması və tərcümə bu kompüterdə işləyir; başlıqlar və suallar %1 ünvanındakı dil modelinə gedir.</translation>
    </message>
    <message>
        <source>Only the date, purpose and server are noted, never what was sent. Text recognition, titles, translation and questions all run on this computer.</source>
        <translation>Yalnız tarix, məqsəd və server qeyd olunur, göndərilən məzmun heç vaxt. Mətnin tanınması, başlıqlar, tərcümə və suallar hamısı bu kompüterdə işləyir.</translation>
    </message>
    <message>
        <source>Orvane privacy report</source>
        <translation>Orvane məxfilik hesabatı</translation>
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
        <translation>Ləğv et</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Applications (*.desktop)</source>
        <translation>Tətbiqlər (*.desktop)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Orvane could not start.</source>
        <translation>Orvane başlaya bilmədi.</translation>
    </message>
    <message>
        <source>Remove </source>
        <translation type="vanished">Sil: </translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 elementini sil</translation>
    </message>
</context>
<context>
    <name>QuickPasteView</name>
    <message>
        <source>Quick paste: press 1 to %1</source>
        <translation>Tez yapışdırma: 1 – %1 düymələrindən birini basın</translation>
    </message>
</context>
<context>
    <name>RoadmapView</name>
    <message>
        <source>Couldn’t reach Orvane’s server. Check your connection and try again.</source>
        <translation>Orvane serverinə çatmaq olmadı. Bağlantınızı yoxlayıb yenidən cəhd edin.</translation>
    </message>
    <message>
        <source>Orvane’s server turned this computer away, so the roadmap can’t be shown.</source>
        <translation>Orvane serveri bu kompüteri rədd etdi, ona görə də yol xəritəsini göstərmək mümkün deyil.</translation>
    </message>
    <message>
        <source>That’s all the suggestions for today. You can send more tomorrow.</source>
        <translation>Bu günlük təkliflər bu qədər. Sabah daha çox göndərə bilərsiniz.</translation>
    </message>
    <message>
        <source>Voting has closed for this feature.</source>
        <translation>Bu funksiya üçün səsvermə bağlanıb.</translation>
    </message>
    <message>
        <source>This feature is no longer on the roadmap.</source>
        <translation>Bu funksiya artıq yol xəritəsində deyil.</translation>
    </message>
    <message>
        <source>Something went wrong on the server. Try again in a moment.</source>
        <translation>Serverdə nəsə səhv getdi. Bir azdan yenidən cəhd edin.</translation>
    </message>
    <message>
        <source>The server’s answer is larger than %1, more than any roadmap takes, so it was not read.</source>
        <translation>Serverin cavabı %1 həddindən böyükdür, heç bir yol xəritəsi bu qədər yer tutmur, ona görə də oxunmadı.</translation>
    </message>
    <message>
        <source>Shipped, as You Asked</source>
        <translation>İstədiyiniz kimi buraxıldı</translation>
    </message>
    <message>
        <source>In Progress</source>
        <translation>İcra olunur</translation>
    </message>
    <message>
        <source>In Beta</source>
        <translation>Betada</translation>
    </message>
    <message>
        <source>Planned</source>
        <translation>Planlaşdırılıb</translation>
    </message>
    <message>
        <source>Under Consideration</source>
        <translation>Nəzərdən keçirilir</translation>
    </message>
    <message>
        <source>Recently Shipped</source>
        <translation>Bu yaxınlarda buraxılanlar</translation>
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
        <translation>Çəkiliş gələndə, asılmazdan əvvəl işləyir.</translation>
    </message>
    <message>
        <source>Runs once the text in the image is read, a few seconds after it arrives; until then the capture hangs on the current strip. Images only.</source>
        <comment>Rule editor: when the rule runs</comment>
        <translation>Şəkildəki mətn oxunandan sonra, gəlişindən bir neçə saniyə sonra işləyir; o vaxta qədər çəkiliş cari zolaqda asılı qalır. Yalnız şəkillər.</translation>
    </message>
    <message>
        <source>Runs once the text in the image is read, a few seconds after it arrives. Images only.</source>
        <comment>Rule editor: when the rule runs</comment>
        <translation>Şəkildəki mətn oxunandan sonra, gəlişindən bir neçə saniyə sonra işləyir. Yalnız şəkillər.</translation>
    </message>
    <message>
        <source>New Rule</source>
        <comment>Rule editor title</comment>
        <translation>Yeni qayda</translation>
    </message>
    <message>
        <source>Edit Rule</source>
        <comment>Rule editor title</comment>
        <translation>Qaydanı redaktə et</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>Rule editor: the rule&apos;s name</comment>
        <translation>Ad</translation>
    </message>
    <message>
        <source>When all of these match</source>
        <comment>Rule editor: conditions header</comment>
        <translation>Bunların hamısı uyğun gələndə</translation>
    </message>
    <message>
        <source>Add Condition</source>
        <comment>Rule editor: menu</comment>
        <translation>Şərt əlavə et</translation>
    </message>
    <message>
        <source>Then</source>
        <comment>Rule editor: actions header</comment>
        <translation>Sonra</translation>
    </message>
    <message>
        <source>Add Action</source>
        <comment>Rule editor: menu</comment>
        <translation>Əməl əlavə et</translation>
    </message>
    <message>
        <source>Delete Rule</source>
        <comment>Rule editor button</comment>
        <translation>Qaydanı sil</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Rule editor button</comment>
        <translation>Ləğv et</translation>
    </message>
    <message>
        <source>Add Rule</source>
        <comment>Rule editor button: adds the new rule</comment>
        <translation>Qayda əlavə et</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>Rule editor button</comment>
        <translation>Saxla</translation>
    </message>
    <message>
        <source>Remove</source>
        <comment>Rule editor: remove this line</comment>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <comment>Rule editor: remove a condition or action</comment>
        <translation>%1 sil</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <comment>Rule editor: remove an app from the condition</comment>
        <translation>%1 sil</translation>
    </message>
    <message>
        <source>Add App…</source>
        <comment>Button</comment>
        <translation>Tətbiq əlavə et…</translation>
    </message>
    <message>
        <source>invoice, receipt</source>
        <comment>Rule editor: example words for “text contains”</comment>
        <translation>hesab-faktura, qəbz</translation>
    </message>
    <message>
        <source>Any of these, separated by commas. Accents and capitals do not matter.</source>
        <comment>Rule editor: text contains hint</comment>
        <translation>Bunlardan hər hansı biri, vergüllə ayrılmış. Diakritik işarələr və böyük hərflər fərq etmir.</translation>
    </message>
    <message>
        <source>A password, private key or access token in the text.</source>
        <comment>Rule editor: the has-a-secret condition</comment>
        <translation>Mətndə parol, şəxsi açar və ya giriş tokeni.</translation>
    </message>
    <message>
        <source>Deleted strip</source>
        <comment>Rule editor: the rule&apos;s strip no longer exists</comment>
        <translation>Silinmiş zolaq</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <comment>Rule editor: no folder chosen yet</comment>
        <translation>Qovluq seçin</translation>
    </message>
    <message>
        <source>Choose…</source>
        <comment>Button</comment>
        <translation>Seç…</translation>
    </message>
    <message>
        <source>When I Open an App…</source>
        <comment>Rule editor: light again when an app becomes active</comment>
        <translation>Bir tətbiqi açanda…</translation>
    </message>
    <message>
        <source>Shortcut name</source>
        <comment>Rule editor: run shortcut field</comment>
        <translation>Qısayolun adı</translation>
    </message>
    <message>
        <source>Your Shortcuts</source>
        <comment>Rule editor: menu of the user&apos;s Shortcuts</comment>
        <translation>Qısayollarınız</translation>
    </message>
    <message>
        <source>Up to %1 pinned lanterns.</source>
        <comment>Rule editor: pin</comment>
        <translation>Ən çoxu %1 sancaqlanmış fənər.</translation>
    </message>
    <message>
        <source>Then it goes to the basket.</source>
        <comment>Rule editor: put out after</comment>
        <translation>Sonra səbətə gedir.</translation>
    </message>
    <message>
        <source>The file stays where it is. Copies and Shortcuts in this rule still run.</source>
        <comment>Rule editor: don’t hang</comment>
        <translation>Fayl olduğu yerdə qalır. Bu qaydadakı nüsxələr və qısayollar yenə işləyir.</translation>
    </message>
    <message>
        <source>Edit…</source>
        <comment>Rules list: edit this rule</comment>
        <translation>Redaktə et…</translation>
    </message>
    <message>
        <source>Rule on</source>
        <comment>Rules list: the switch of a rule</comment>
        <translation>Qayda aktivdir</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <comment>Rules list: copy this rule</comment>
        <translation>Surətini çıxar</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>Rules list: delete this rule</comment>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Copy Here</source>
        <comment>Open panel button: the rule copies captures into this folder</comment>
        <translation>Bura kopyala</translation>
    </message>
    <message>
        <source>Design</source>
        <comment>Name of the strip the Figma rule template makes</comment>
        <translation>Dizayn</translation>
    </message>
    <message>
        <source>Empty Rule</source>
        <comment>Rules list: add a rule without conditions</comment>
        <translation>Boş qayda</translation>
    </message>
    <message>
        <source>Templates</source>
        <comment>Rules list: the starter rules</comment>
        <translation>Şablonlar</translation>
    </message>
    <message>
        <source>A capture matching every condition of a rule gets its actions. Rules run from the top; for the strip, put-out time and snooze, the first match wins.</source>
        <comment>Rules list: explanation</comment>
        <translation>Qaydanın bütün şərtlərinə uyğun gələn çəkiliş onun əməllərini alır. Qaydalar yuxarıdan aşağı işləyir; zolaq, sönmə vaxtı və təxirə salma üçün ilk uyğunluq qalib gəlir.</translation>
    </message>
    <message>
        <source>No rules yet</source>
        <comment>Rules list: empty state</comment>
        <translation>Hələ qayda yoxdur</translation>
    </message>
    <message>
        <source>Start from a template: OTP codes that go out on their own, invoices copied to a folder, Figma captures on their own strip.</source>
        <comment>Rules list: empty state</comment>
        <translation>Şablondan başlayın: özü sönən birdəfəlik kodlar, qovluğa kopyalanan hesab-fakturalar, öz zolağında olan Figma çəkilişləri.</translation>
    </message>
    <message>
        <source>Add Rule</source>
        <comment>Rules list: menu button</comment>
        <translation>Qayda əlavə et</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 rules</source>
        <comment>Rules list: how many rules of the most there may be</comment>
        <translation>
            <numerusform>%n / %1 qayda</numerusform>
            <numerusform>%n / %1 qayda</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n stored rule(s) after the first %1 were set aside: they stay stored, but only the first %1 run.</source>
        <comment>Rules list: rules past the most were read from storage</comment>
        <translation>
            <numerusform>İlk %1 qaydadan sonrakı %n saxlanmış qayda kənara qoyuldu: onlar saxlanmış qalır, amma yalnız ilk %1 qayda işləyir.</numerusform>
            <numerusform>İlk %1 qaydadan sonrakı %n saxlanmış qayda kənara qoyuldu: onlar saxlanmış qalır, amma yalnız ilk %1 qayda işləyir.</numerusform>
        </translation>
    </message>
    <message>
        <source>The words of “%1” were cut to their first %2 when the rules were read.</source>
        <comment>Rules list: a stored rule&apos;s word list was too long</comment>
        <translation>Qaydalar oxunanda “%1” qaydasının sözləri ilk %2 sözə qədər qısaldıldı.</translation>
    </message>
    <message>
        <source>Recognize text on this computer</source>
        <comment>Rules list: switch that turns text recognition on</comment>
        <translation>Mətni bu kompüterdə tanı</translation>
    </message>
    <message>
        <source>Rules on the text, labels or secrets in an image run only when Orvane reads the text.</source>
        <comment>Rules list: why text recognition matters</comment>
        <translation>Şəkildəki mətnə, etiketlərə və ya sirlərə aid qaydalar yalnız Orvane mətni oxuyanda işləyir.</translation>
    </message>
    <message>
        <source>App</source>
        <comment>Rule condition: the app in front when the capture was taken</comment>
        <translation>Tətbiq</translation>
    </message>
    <message>
        <source>Text Contains</source>
        <comment>Rule condition: words in the image&apos;s recognized text</comment>
        <translation>Mətndə var</translation>
    </message>
    <message>
        <source>Label</source>
        <comment>Rule condition: the automatic content label (code, chat…)</comment>
        <translation>Etiket</translation>
    </message>
    <message>
        <source>Source</source>
        <comment>Rule condition: screenshot, clipboard, watched folder or shelf</comment>
        <translation>Mənbə</translation>
    </message>
    <message>
        <source>Kind</source>
        <comment>Rule condition: image, video or file</comment>
        <translation>Növ</translation>
    </message>
    <message>
        <source>Has a Secret</source>
        <comment>Rule condition: the text holds a password, private key or access token</comment>
        <translation>Sirr var</translation>
    </message>
    <message>
        <source>Move to Strip</source>
        <comment>Rule action</comment>
        <translation>Zolağa köçür</translation>
    </message>
    <message>
        <source>Pin</source>
        <comment>Rule action</comment>
        <translation>Sancaqla</translation>
    </message>
    <message>
        <source>Copy to Folder</source>
        <comment>Rule action</comment>
        <translation>Qovluğa kopyala</translation>
    </message>
    <message>
        <source>Put Out After</source>
        <comment>Rule action: the lantern goes to the basket after a while</comment>
        <translation>Bu müddətdən sonra söndür</translation>
    </message>
    <message>
        <source>Light Again Later</source>
        <comment>Rule action: the lantern is snoozed until later</comment>
        <translation>Sonra yenidən yandır</translation>
    </message>
    <message>
        <source>Run Shortcut</source>
        <comment>Rule action</comment>
        <translation>Qısayolu işə sal</translation>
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
        <translation>Söhbət</translation>
    </message>
    <message>
        <source>Chart</source>
        <comment>Content label</comment>
        <translation>Qrafik</translation>
    </message>
    <message>
        <source>Document</source>
        <comment>Content label</comment>
        <translation>Sənəd</translation>
    </message>
    <message>
        <source>Photo</source>
        <comment>Content label</comment>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <comment>Rule source: the screenshot folder</comment>
        <translation>Ekran şəkli</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <comment>Rule source</comment>
        <translation>Mübadilə buferi</translation>
    </message>
    <message>
        <source>Watched Folder</source>
        <comment>Rule source</comment>
        <translation>İzlənən qovluq</translation>
    </message>
    <message>
        <source>Shelf</source>
        <comment>Rule source: files dropped on the shelf</comment>
        <translation>Rəf</translation>
    </message>
    <message>
        <source>Image</source>
        <comment>Rule kind</comment>
        <translation>Şəkil</translation>
    </message>
    <message>
        <source>Video</source>
        <comment>Rule kind</comment>
        <translation>Video</translation>
    </message>
    <message>
        <source>File</source>
        <comment>Rule kind: any other file on the shelf</comment>
        <translation>Fayl</translation>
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
        <translation>%1 açılanda</translation>
    </message>
    <message>
        <source>In an hour</source>
        <comment>Rule: light again later</comment>
        <translation>Bir saatdan sonra</translation>
    </message>
    <message>
        <source>This evening</source>
        <comment>Rule: light again at 17:00 or 20:00</comment>
        <translation>Bu axşam</translation>
    </message>
    <message>
        <source>Tomorrow morning</source>
        <comment>Rule: light again later</comment>
        <translation>Sabah səhər</translation>
    </message>
    <message>
        <source>Next Monday</source>
        <comment>Rule: light again later</comment>
        <translation>Gələn bazar ertəsi</translation>
    </message>
    <message>
        <source>OTP codes go out after 1 hour</source>
        <comment>Rule template</comment>
        <translation>Birdəfəlik kodlar 1 saatdan sonra sönür</translation>
    </message>
    <message>
        <source>Invoices are copied to a folder</source>
        <comment>Rule template</comment>
        <translation>Hesab-fakturalar qovluğa kopyalanır</translation>
    </message>
    <message>
        <source>Figma captures go to the Design strip</source>
        <comment>Rule template</comment>
        <translation>Figma çəkilişləri Dizayn zolağına gedir</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>Rule summary: one of several alternatives</comment>
        <translation>%1 və ya %2</translation>
    </message>
    <message>
        <source>text has %1</source>
        <comment>Rule summary: text contains these words</comment>
        <translation>mətndə %1 var</translation>
    </message>
    <message>
        <source>labeled %1</source>
        <comment>Rule summary: content label</comment>
        <translation>etiketi %1</translation>
    </message>
    <message>
        <source>has a secret</source>
        <comment>Rule summary</comment>
        <translation>sirr var</translation>
    </message>
    <message>
        <source>a deleted strip</source>
        <comment>Rule summary: its strip was deleted</comment>
        <translation>silinmiş zolaq</translation>
    </message>
    <message>
        <source>move to %1</source>
        <comment>Rule summary</comment>
        <translation>%1 zolağına köçür</translation>
    </message>
    <message>
        <source>copy to %1</source>
        <comment>Rule summary: copy to a folder</comment>
        <translation>%1 qovluğuna kopyala</translation>
    </message>
    <message>
        <source>put out after %1</source>
        <comment>Rule summary</comment>
        <translation>%1 sonra söndür</translation>
    </message>
    <message>
        <source>light again: %1</source>
        <comment>Rule summary: snooze</comment>
        <translation>yenidən yandır: %1</translation>
    </message>
    <message>
        <source>run “%1”</source>
        <comment>Rule summary: run a Shortcut</comment>
        <translation>“%1” işə sal</translation>
    </message>
    <message>
        <source>pin</source>
        <comment>Rule summary</comment>
        <translation>sancaqla</translation>
    </message>
    <message>
        <source>don’t hang</source>
        <comment>Rule summary</comment>
        <translation>asma</translation>
    </message>
    <message>
        <source>Main Strip</source>
        <comment>Name of the default strip</comment>
        <translation>Əsas zolaq</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>Nothing matches.</source>
        <translation>Uyğun gələn heç nə yoxdur.</translation>
    </message>
</context>
<context>
    <name>SettingsPane</name>
    <message>
        <source>General</source>
        <translation>Ümumi</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Sistemə girişdə aç</translation>
    </message>
    <message>
        <source>Sound when a capture arrives</source>
        <translation>Çəkiliş gələndə səs çal</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Yeniləmələri avtomatik yoxla</translation>
    </message>
    <message>
        <source>Place pinned lanterns</source>
        <translation>Sancaqlanmış fənərlərin yeri</translation>
    </message>
    <message>
        <source>Hide Orvane from screen sharing and screenshots</source>
        <translation>Orvane-ni ekran paylaşımından və ekran şəkillərindən gizlət</translation>
    </message>
    <message>
        <source>Quiet mode</source>
        <translation>Sakit rejim</translation>
    </message>
    <message>
        <source>Sync pinned lanterns through the cloud folder</source>
        <translation>Sancaqlanmış fənərləri bulud qovluğu ilə sinxronlaşdır</translation>
    </message>
    <message>
        <source>Cloud folder</source>
        <translation>Bulud qovluğu</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Yeniləmələri yoxla…</translation>
    </message>
    <message>
        <source>Quit Orvane</source>
        <translation>Orvane-dən çıx</translation>
    </message>
    <message>
        <source>Strip</source>
        <translation>Zolaq</translation>
    </message>
    <message>
        <source>Drop the strip when pointing at the top of the screen</source>
        <translation>Göstərici ekranın yuxarısına gələndə zolağı endir</translation>
    </message>
    <message>
        <source>Drop the strip briefly when a capture arrives</source>
        <translation>Çəkiliş gələndə zolağı qısa müddətə endir</translation>
    </message>
    <message>
        <source>Announce new captures at the notch</source>
        <translation>Yeni çəkilişləri çentikdə bildir</translation>
    </message>
    <message>
        <source>Show even over full-screen apps</source>
        <translation>Tam ekran tətbiqlərin üstündə də göstər</translation>
    </message>
    <message>
        <source>Shortcut to show or hide the strip</source>
        <translation>Zolağı göstərmək və ya gizlətmək üçün qısayol</translation>
    </message>
    <message>
        <source>Lantern size</source>
        <translation>Fənər ölçüsü</translation>
    </message>
    <message>
        <source>Lanterns to keep</source>
        <translation>Saxlanacaq fənərlər</translation>
    </message>
    <message>
        <source>Effect when capturing</source>
        <translation>Çəkəndə effekt</translation>
    </message>
    <message>
        <source>Group captures taken in a burst</source>
        <translation>Ardıcıl çəkilən çəkilişləri qruplaşdır</translation>
    </message>
    <message>
        <source>Seasonal light</source>
        <translation>Mövsümi işıq</translation>
    </message>
    <message>
        <source>Strips</source>
        <translation>Zolaqlar</translation>
    </message>
    <message>
        <source>Show Strip</source>
        <translation>Zolağı göstər</translation>
    </message>
    <message>
        <source>Hide Strip</source>
        <translation>Zolağı gizlət</translation>
    </message>
    <message>
        <source>Put Back</source>
        <translation>Geri as</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Hamısını sil</translation>
    </message>
    <message>
        <source>Search in Images…</source>
        <translation>Şəkillərdə axtar…</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Ekran şəkilləri</translation>
    </message>
    <message>
        <source>Let Orvane keep captures instead of the screenshots folder</source>
        <translation>Çəkilişləri ekran şəkilləri qovluğu əvəzinə Orvane saxlasın</translation>
    </message>
    <message>
        <source>Save folder</source>
        <translation>Saxlama qovluğu</translation>
    </message>
    <message>
        <source>Screen recordings hang on the strip too</source>
        <translation>Ekran videoları da zolağa asılır</translation>
    </message>
    <message>
        <source>Keep in the basket</source>
        <translation>Səbətdə saxla</translation>
    </message>
    <message>
        <source>River</source>
        <translation>Çay</translation>
    </message>
    <message>
        <source>Give back the original screenshot settings</source>
        <translation>İlkin ekran şəkli ayarlarını geri qaytar</translation>
    </message>
    <message>
        <source>Scrolling Capture…</source>
        <translation>Sürüşdürmə ilə çəkiliş…</translation>
    </message>
    <message>
        <source>Watch a Screen Region…</source>
        <translation>Ekran sahəsini izlə…</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Mübadilə buferi</translation>
    </message>
    <message>
        <source>Hang copied images</source>
        <translation>Kopyalanan şəkilləri as</translation>
    </message>
    <message>
        <source>Keep a history of copied text</source>
        <translation>Kopyalanan mətnin tarixçəsini saxla</translation>
    </message>
    <message>
        <source>Items to keep</source>
        <translation>Saxlanacaq elementlər</translation>
    </message>
    <message>
        <source>Pause for 15 minutes</source>
        <translation>15 dəqiqəlik dayandır</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Tarixçəni təmizlə</translation>
    </message>
    <message>
        <source>Never record from</source>
        <translation>Bunlardan heç vaxt yazma</translation>
    </message>
    <message>
        <source>Clipboard History</source>
        <translation>Bufer tarixçəsi</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Məxfilik</translation>
    </message>
    <message>
        <source>Remove location and device details</source>
        <translation>Yer və cihaz məlumatlarını sil</translation>
    </message>
    <message>
        <source>Veil captures until pointed at</source>
        <translation>Göstərici gələnə qədər çəkilişləri ört</translation>
    </message>
    <message>
        <source>Private captures</source>
        <translation>Məxfi çəkilişlər</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Kilid</translation>
    </message>
    <message>
        <source>Wipe everything</source>
        <translation>Hər şeyi sil</translation>
    </message>
    <message>
        <source>Keep Orvane out of backups</source>
        <translation>Orvane-ni ehtiyat nüsxələrdən kənarda saxla</translation>
    </message>
    <message>
        <source>Lock Orvane Now</source>
        <translation>Orvane-ni indi kilidlə</translation>
    </message>
    <message>
        <source>Watched Folders</source>
        <translation>İzlənən qovluqlar</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Qısayollar</translation>
    </message>
    <message>
        <source>Show or hide the strip</source>
        <translation>Zolağı göstər və ya gizlət</translation>
    </message>
    <message>
        <source>Open the clipboard tab</source>
        <translation>Bufer vərəqəsini aç</translation>
    </message>
    <message>
        <source>Paste a capture at the cursor</source>
        <translation>Kursorun yerinə çəkiliş yapışdır</translation>
    </message>
    <message>
        <source>Veil captures</source>
        <translation>Çəkilişləri ört</translation>
    </message>
    <message>
        <source>Remove Shortcut</source>
        <translation>Qısayolu sil</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Alətlər</translation>
    </message>
    <message>
        <source>Recognize text on this computer</source>
        <translation>Mətni bu kompüterdə tanı</translation>
    </message>
    <message>
        <source>Hide sensitive information</source>
        <translation>Həssas məlumatları gizlət</translation>
    </message>
    <message>
        <source>Beautify and automation</source>
        <translation>Gözəlləşdirmə və avtomatlaşdırma</translation>
    </message>
    <message>
        <source>Run a shortcut for every new capture</source>
        <translation>Hər yeni çəkiliş üçün qısayol işə sal</translation>
    </message>
    <message>
        <source>Find captures in desktop search</source>
        <translation>Çəkilişləri iş masasında axtarışda tap</translation>
    </message>
    <message>
        <source>Name and describe captures</source>
        <translation>Çəkilişləri adlandır və təsvir et</translation>
    </message>
    <message>
        <source>Ask your captures</source>
        <translation>Çəkilişlərinizdən soruşun</translation>
    </message>
    <message>
        <source>Secret shield</source>
        <translation>Sirr qalxanı</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Tərcümə</translation>
    </message>
    <message>
        <source>Where captures were taken</source>
        <translation>Çəkilişlərin edildiyi yer</translation>
    </message>
    <message>
        <source>Watched regions</source>
        <translation>İzlənən sahələr</translation>
    </message>
    <message>
        <source>Brand kit</source>
        <translation>Brend dəsti</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Qaydalar</translation>
    </message>
    <message>
        <source>Roadmap</source>
        <translation>Yol xəritəsi</translation>
    </message>
    <message>
        <source>Roadmap &amp; Ideas</source>
        <translation>Yol xəritəsi və ideyalar</translation>
    </message>
    <message>
        <source>Dev Log</source>
        <translation>İnkişaf gündəliyi</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>Təklif et</translation>
    </message>
    <message>
        <source>Vote</source>
        <translation>Səs ver</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Haqqında</translation>
    </message>
    <message>
        <source>Report a problem</source>
        <translation>Problem bildir</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Təşəkkürlər</translation>
    </message>
</context>
<context>
    <name>ShortcutsPane</name>
    <message>
        <source>Show or hide the strip</source>
        <translation>Zolağı göstər və ya gizlət</translation>
    </message>
    <message>
        <source>Open the clipboard tab</source>
        <translation>Bufer vərəqəsini aç</translation>
    </message>
    <message>
        <source>Search the strip</source>
        <translation>Zolaqda axtar</translation>
    </message>
    <message>
        <source>Words in screenshots, copied text and links. Return copies the newest match.</source>
        <translation>Ekran şəkillərindəki sözlər, kopyalanan mətn və keçidlər. Enter ən yeni uyğunluğu kopyalayır.</translation>
    </message>
    <message>
        <source>Paste a capture at the cursor</source>
        <translation>Kursorun yerinə çəkiliş yapışdır</translation>
    </message>
    <message>
        <source>The five newest fan out by the pointer; press 1 to 5.</source>
        <translation>Ən yeni beşi göstəricinin yanında yelpazə kimi açılır; 1-5 düymələrindən birini basın.</translation>
    </message>
    <message>
        <source>Veil captures</source>
        <translation>Çəkilişləri ört</translation>
    </message>
    <message>
        <source>Blurs every lantern until you rest the pointer on it.</source>
        <translation>Göstəricini üzərində saxlayana qədər hər fənəri bulanıqlaşdırır.</translation>
    </message>
    <message>
        <source>Wipe everything</source>
        <translation>Hər şeyi sil</translation>
    </message>
    <message>
        <source>Strips, basket and copied text to the Trash, with 5 seconds to undo.</source>
        <translation>Zolaqlar, səbət və kopyalanan mətn Zibil qutusuna gedir, geri almaq üçün 5 saniyəniz olur.</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Klik</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Alt+Click</source>
        <translation>Alt+Klik</translation>
    </message>
    <message>
        <source>Copy the text in the image</source>
        <translation>Şəkildəki mətni kopyala</translation>
    </message>
    <message>
        <source>Shift or Ctrl+Click</source>
        <translation>Shift və ya Ctrl+Klik</translation>
    </message>
    <message>
        <source>Select several</source>
        <translation>Bir neçəsini seç</translation>
    </message>
    <message>
        <source>Double click</source>
        <translation>İkiqat klik</translation>
    </message>
    <message>
        <source>Open in Preview</source>
        <translation>Önizləmədə aç</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Basıb saxlamaq</translation>
    </message>
    <message>
        <source>Edit or trim</source>
        <translation>Redaktə et və ya kəs</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Boşluq</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Önizləmə</translation>
    </message>
    <message>
        <source>Shift+Drag</source>
        <translation>Shift+Sürükləmə</translation>
    </message>
    <message>
        <source>Drag a beautified copy</source>
        <translation>Gözəlləşdirilmiş nüsxəni sürüklə</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Sancaqla</translation>
    </message>
    <message>
        <source>Float on screen</source>
        <translation>Ekranda üzdür</translation>
    </message>
    <message>
        <source>Mark as private</source>
        <translation>Məxfi kimi işarələ</translation>
    </message>
    <message>
        <source>Search text in images</source>
        <translation>Şəkillərdə mətn axtar</translation>
    </message>
    <message>
        <source>Return while searching</source>
        <translation>Axtarış zamanı Enter</translation>
    </message>
    <message>
        <source>Copy the newest match</source>
        <translation>Ən yeni uyğunluğu kopyala</translation>
    </message>
    <message>
        <source>Double click a link</source>
        <translation>Keçidə ikiqat klik</translation>
    </message>
    <message>
        <source>Open it in the browser</source>
        <translation>Onu brauzerdə aç</translation>
    </message>
    <message>
        <source>Hold a text card</source>
        <translation>Mətn kartını basıb saxlamaq</translation>
    </message>
    <message>
        <source>Edit the text</source>
        <translation>Mətni redaktə et</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Updates are not set up in this build yet.</source>
        <translation>Bu yığımda yeniləmələr hələ qurulmayıb.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>orvane::AboutPane</name>
    <message>
        <source>Version %1</source>
        <translation>Versiya %1</translation>
    </message>
    <message>
        <source>Screenshots hung like lanterns from the top of the screen.</source>
        <translation>Ekranın yuxarısından fənər kimi sallanan ekran şəkilləri.</translation>
    </message>
    <message>
        <source>No account, no analytics, no crash reporter. Text recognition runs on this computer.</source>
        <translation type="vanished">Hesab yoxdur, analitika yoxdur, qəza hesabatçısı yoxdur. Mətnin tanınması bu kompüterdə işləyir.</translation>
    </message>
    <message>
        <source>The network is used only to check for updates</source>
        <translation type="vanished">Şəbəkə yalnız yeniləmələri yoxlamaq üçün istifadə olunur</translation>
    </message>
    <message>
        <source>. Cloud folder sync goes through a sync service of yours, if you turn it on.</source>
        <translation type="vanished">. Bulud qovluğu ilə sinxronlaşdırma, onu aktiv etsəniz, sizin sinxronlaşdırma xidmətinizdən keçir.</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Məxfilik</translation>
    </message>
    <message>
        <source>Send Report…</source>
        <translation>Hesabat göndər…</translation>
    </message>
    <message>
        <source>Report a problem</source>
        <translation>Problem bildir</translation>
    </message>
    <message>
        <source>Nothing is sent automatically. The report opens in your mail app with the app and system versions, a summary of your settings and recent errors, so you can read and edit it first.</source>
        <translation>Heç nə avtomatik göndərilmir. Hesabat tətbiq və sistem versiyaları, ayarlarınızın xülasəsi və son xətalarla birlikdə poçt tətbiqinizdə açılır, beləliklə əvvəlcə onu oxuyub redaktə edə bilərsiniz.</translation>
    </message>
    <message>
        <source>The strip of lanterns follows the screenshot shelves that came before it, hanging what you capture from the top of the screen. Orvane is written from scratch and uses none of their code, names or artwork.</source>
        <translation>Fənər zolağı özündən əvvəl gələn ekran şəkli rəflərinin izi ilə gedir və çəkdiklərinizi ekranın yuxarısından asır. Orvane sıfırdan yazılıb və onların heç bir kodundan, adından və ya qrafikasından istifadə etmir.</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Təşəkkürlər</translation>
    </message>
    <message>
        <source>No account, no analytics, no crash reporter. Text recognition runs on this computer. The network is used only to check for updates. Cloud folder sync goes through a sync service of yours, if you turn it on.</source>
        <translation>Hesab yoxdur, analitika yoxdur, qəza hesabatçısı yoxdur. Mətnin tanınması bu kompüterdə işləyir. Şəbəkə yalnız yeniləmələri yoxlamaq üçün istifadə olunur. Bulud qovluğu ilə sinxronlaşdırma, onu aktiv etsəniz, sizin sinxronlaşdırma xidmətinizdən keçir.</translation>
    </message>
</context>
<context>
    <name>orvane::AppActionsSection</name>
    <message>
        <source>Check Now</source>
        <translation>İndi yoxla</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Çıx</translation>
    </message>
    <message>
        <source>While Orvane is closed, new screenshots are saved the way the desktop saved them before.</source>
        <translation>Orvane bağlı olanda yeni ekran şəkilləri iş masasının əvvəllər saxladığı qaydada saxlanır.</translation>
    </message>
</context>
<context>
    <name>orvane::AppController</name>
    <message>
        <source>%1 · Basket</source>
        <comment>Answer card: when a source image was taken, in the basket</comment>
        <translation>%1 · Səbət</translation>
    </message>
    <message>
        <source>%1 · River</source>
        <comment>Answer card: when a source image was taken, on the river</comment>
        <translation>%1 · Çay</translation>
    </message>
    <message>
        <source>The file of this image is gone.</source>
        <translation>Bu şəklin faylı artıq yoxdur.</translation>
    </message>
    <message>
        <source>This image could not be moved to the river.</source>
        <translation>Bu şəkli çaya köçürmək alınmadı.</translation>
    </message>
    <message>
        <source>Sync needs a cloud folder. Choose one under Settings › General › Cloud folder, then turn sync on again.</source>
        <translation type="vanished">Sinxronlaşdırma üçün bulud qovluğu lazımdır. Parametrlər › Ümumi › Bulud qovluğu bölməsində birini seçin, sonra sinxronlaşdırmanı yenidən aktiv edin.</translation>
    </message>
    <message>
        <source>Allow Orvane to read the page open in %1?</source>
        <comment>Alert: %1 is a web browser</comment>
        <translation>Orvane %1 brauzerində açıq olan səhifəni oxuya bilsin?</translation>
    </message>
    <message>
        <source>Orvane keeps the address and title of the page with each capture you take in it, so you can go back there and find the capture by page or site. If you say no, only the app is kept.</source>
        <comment>Alert</comment>
        <translation>Orvane həmin səhifədə etdiyiniz hər çəkilişlə birlikdə səhifənin ünvanını və başlığını saxlayır ki, ora qayıda və çəkilişi səhifəyə və ya sayta görə tapa biləsiniz. Yox desəniz, yalnız tətbiq saxlanır.</translation>
    </message>
    <message>
        <source>Allow</source>
        <comment>Alert button</comment>
        <translation>İcazə ver</translation>
    </message>
    <message>
        <source>Don’t Allow</source>
        <comment>Alert button</comment>
        <translation>İcazə vermə</translation>
    </message>
    <message>
        <source>Return to Where It Was Taken</source>
        <comment>Lantern menu</comment>
        <translation>Çəkildiyi yerə qayıt</translation>
    </message>
    <message>
        <source>Copy as Table</source>
        <comment>Lantern menu</comment>
        <translation>Cədvəl kimi kopyala</translation>
    </message>
    <message>
        <source>Save as CSV…</source>
        <comment>Lantern menu</comment>
        <translation>CSV kimi saxla…</translation>
    </message>
    <message>
        <source>Copy as Code</source>
        <comment>Lantern menu</comment>
        <translation>Kod kimi kopyala</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <comment>Save panel title</comment>
        <translation>CSV kimi saxla</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <comment>Save panel filter</comment>
        <translation>CSV faylları (*.csv)</translation>
    </message>
    <message>
        <source>The table could not be saved.</source>
        <comment>Alert</comment>
        <translation>Cədvəli saxlamaq alınmadı.</translation>
    </message>
    <message>
        <source>The edited image was saved as “%1”, but it could not take the capture’s place on the strip.</source>
        <comment>Alert when a saved edit cannot replace its capture</comment>
        <translation>Redaktə edilmiş şəkil “%1” kimi saxlanıldı, amma zolaqda çəkilişin yerini tuta bilmədi.</translation>
    </message>
    <message>
        <source>Clear the clipboard history?</source>
        <comment>Alert title</comment>
        <translation>Bufer tarixçəsi təmizlənsin?</translation>
    </message>
    <message>
        <source>Every copied text is removed from Orvane. This cannot be undone.</source>
        <comment>Alert text</comment>
        <translation>Kopyalanan bütün mətnlər Orvane-dən silinir. Bunu geri qaytarmaq olmaz.</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>Alert button</comment>
        <translation>Təmizlə</translation>
    </message>
    <message>
        <source>Orvane could not read that text file.</source>
        <translation type="vanished">Orvane həmin mətn faylını oxuya bilmədi.</translation>
    </message>
    <message>
        <source>The disk is full</source>
        <comment>Notification</comment>
        <translation>Disk doludur</translation>
    </message>
    <message>
        <source>New captures and copied texts wait for space on the disk. They are kept as soon as there is room again.</source>
        <comment>Notification</comment>
        <translation>Yeni çəkilişlər və kopyalanan mətnlər diskdə yer gözləyir. Yenidən yer olan kimi saxlanacaqlar.</translation>
    </message>
    <message>
        <source>Captures and copied texts are kept</source>
        <comment>Notification</comment>
        <translation>Çəkilişlər və kopyalanan mətnlər saxlanıldı</translation>
    </message>
    <message>
        <source>There is room on the disk again: what waited for it is kept.</source>
        <comment>Notification</comment>
        <translation>Diskdə yenidən yer var: gözləyənlər saxlanıldı.</translation>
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
        <translation>Önizləmə</translation>
    </message>
    <message>
        <source>Stop Floating</source>
        <translation>Üzdürməni dayandır</translation>
    </message>
    <message>
        <source>Float on Screen</source>
        <translation>Ekranda üzdür</translation>
    </message>
    <message>
        <source>Edit Image…</source>
        <translation>Şəkli redaktə et…</translation>
    </message>
    <message>
        <source>Trim…</source>
        <translation>Kəs…</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Qovluqda göstər</translation>
    </message>
    <message>
        <source>Save to Desktop</source>
        <translation>İş masasına saxla</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Sancağı götür</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Sancaqla</translation>
    </message>
    <message numerus="yes">
        <source>Combine %n Images…</source>
        <comment>Lantern menu</comment>
        <translation>
            <numerusform>%n şəkli birləşdir…</numerusform>
            <numerusform>%n şəkli birləşdir…</numerusform>
        </translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Müqayisə et</translation>
    </message>
    <message>
        <source>Export as Report…</source>
        <translation>Hesabat kimi ixrac et…</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Qrupu dağıt</translation>
    </message>
    <message>
        <source>Remove from Strip</source>
        <translation>Zolaqdan sil</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Zibil qutusuna köçür</translation>
    </message>
    <message>
        <source>Remove All on the Left</source>
        <translation>Soldakıların hamısını sil</translation>
    </message>
    <message>
        <source>Remove All on the Right</source>
        <translation>Sağdakıların hamısını sil</translation>
    </message>
    <message>
        <source>Move to Strip</source>
        <translation>Zolağa köçür</translation>
    </message>
    <message>
        <source>Main Strip</source>
        <translation>Əsas zolaq</translation>
    </message>
    <message>
        <source>Open with Fingerprint</source>
        <translation>Barmaq izi ilə aç</translation>
    </message>
    <message>
        <source>Open with Password…</source>
        <translation>Parolla aç…</translation>
    </message>
    <message>
        <source>Copy as Image</source>
        <translation>Şəkil kimi kopyala</translation>
    </message>
    <message>
        <source>Copy as File</source>
        <translation>Fayl kimi kopyala</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Mətni kopyala</translation>
    </message>
    <message>
        <source>Copy Description</source>
        <translation>Təsviri kopyala</translation>
    </message>
    <message>
        <source>Hide &amp; Copy</source>
        <translation>Gizlət və kopyala</translation>
    </message>
    <message>
        <source>Beautify…</source>
        <translation>Gözəlləşdir…</translation>
    </message>
    <message>
        <source>Beautify &amp; Copy</source>
        <translation>Gözəlləşdir və kopyala</translation>
    </message>
    <message>
        <source>Unmark Private</source>
        <translation>Məxfi işarəsini götür</translation>
    </message>
    <message>
        <source>Mark as Private</source>
        <translation>Məxfi kimi işarələ</translation>
    </message>
    <message>
        <source>The file “%1” could not be saved.</source>
        <comment>Alert when a made image cannot be written</comment>
        <translation>“%1” faylını saxlamaq alınmadı.</translation>
    </message>
    <message>
        <source>The text could not be saved.</source>
        <comment>Edit Text</comment>
        <translation>Mətni saxlamaq alınmadı.</translation>
    </message>
    <message>
        <source>An empty text cannot be saved.</source>
        <comment>Edit Text</comment>
        <translation>Boş mətni saxlamaq olmaz.</translation>
    </message>
    <message>
        <source>This text is no longer in the clipboard history.</source>
        <comment>Edit Text</comment>
        <translation>Bu mətn artıq bufer tarixçəsində deyil.</translation>
    </message>
    <message>
        <source>unlock Orvane</source>
        <translation>Orvane kilidini açmaq</translation>
    </message>
    <message>
        <source>show private captures</source>
        <translation>məxfi çəkilişləri göstərmək</translation>
    </message>
    <message>
        <source>Export Here</source>
        <comment>Open panel button: write the report into this folder</comment>
        <translation>Bura ixrac et</translation>
    </message>
    <message>
        <source>Orvane writes a folder with report.md and the numbered images.</source>
        <comment>Open panel message</comment>
        <translation>Orvane report.md faylı və nömrələnmiş şəkillərdən ibarət qovluq yazır.</translation>
    </message>
    <message>
        <source>Orvane Report </source>
        <comment>Folder name for an exported report</comment>
        <translation type="vanished">Orvane hesabatı </translation>
    </message>
    <message>
        <source>Captures</source>
        <comment>Report heading</comment>
        <translation>Çəkilişlər</translation>
    </message>
    <message>
        <source>Voice note</source>
        <comment>Report: voice note heading</comment>
        <translation>Səsli qeyd</translation>
    </message>
    <message>
        <source>Text in the image</source>
        <comment>Report: OCR text heading</comment>
        <translation>Şəkildəki mətn</translation>
    </message>
    <message>
        <source>The report could not be written.</source>
        <comment>Report export error</comment>
        <translation>Hesabatı yazmaq alınmadı.</translation>
    </message>
    <message>
        <source>River…</source>
        <comment>Status menu item: opens the river window</comment>
        <translation>Çay…</translation>
    </message>
    <message>
        <source>Light Again on Strip</source>
        <comment>River card menu</comment>
        <extracomment>The river card menu: hangs the capture on the strip again.</extracomment>
        <translation>Zolaqda yenidən yandır</translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>Lantern menu</comment>
        <translation>Önizləmə</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>Lantern menu</comment>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <comment>Lantern menu</comment>
        <translation>Qovluqda göstər</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <comment>Lantern menu</comment>
        <translation>Zibil qutusuna köçür</translation>
    </message>
    <message>
        <source>Scrolling Capture</source>
        <comment>The start of a scrolling capture&apos;s file name</comment>
        <translation>Sürüşdürmə ilə çəkiliş</translation>
    </message>
    <message>
        <source>“%1” was not handed out: a copy without its location and camera details could not be made.</source>
        <comment>Alert</comment>
        <translation>“%1” verilmədi: yer və kamera məlumatları olmayan nüsxə yaratmaq alınmadı.</translation>
    </message>
    <message>
        <source>“%1” is no longer shared with you</source>
        <translation>“%1” artıq sizinlə paylaşılmır</translation>
    </message>
    <message>
        <source>Its captures are in the basket. No file was deleted.</source>
        <translation>Onun çəkilişləri səbətdədir. Heç bir fayl silinmədi.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Shared strips need a cloud folder. Choose one under Settings › General › Cloud folder and let a sync service share it to keep them in step.</source>
        <translation>Paylaşılan zolaqlar üçün bulud qovluğu lazımdır. Parametrlər › Ümumi › Bulud qovluğu bölməsində birini seçin və zolaqlar uyğun qalsın deyə onu sinxronlaşdırma xidməti ilə paylaşın.</translation>
    </message>
    <message>
        <source>From someone on this strip</source>
        <translation>Bu zolaqdakı birindən</translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>Göndərən: %1</translation>
    </message>
    <message>
        <source>Copy code </source>
        <comment>Lantern pill: followed by the one-time code</comment>
        <translation type="vanished">Kodu kopyala </translation>
    </message>
    <message>
        <source>Copy account number</source>
        <comment>Lantern pill</comment>
        <translation>Hesab nömrəsini kopyala</translation>
    </message>
    <message>
        <source>Copy Code </source>
        <comment>Smart action: followed by the one-time code</comment>
        <translation type="vanished">Kodu kopyala </translation>
    </message>
    <message>
        <source>Copy Account Number</source>
        <comment>Smart action</comment>
        <translation>Hesab nömrəsini kopyala</translation>
    </message>
    <message>
        <source>Copy Transfer Note</source>
        <comment>Smart action</comment>
        <translation>Köçürmə qeydini kopyala</translation>
    </message>
    <message>
        <source>Add to Calendar…</source>
        <comment>Smart action</comment>
        <translation>Təqvimə əlavə et…</translation>
    </message>
    <message>
        <source>Light Again at </source>
        <comment>Smart action: followed by the date and time</comment>
        <translation type="vanished">Yenidən yandır: </translation>
    </message>
    <message>
        <source>Open in Maps</source>
        <comment>Smart action</comment>
        <translation>Xəritələrdə aç</translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>Lantern menu: the smart actions&apos; section</comment>
        <translation>Əməllər</translation>
    </message>
    <message>
        <source>The event could not be prepared for Calendar.</source>
        <comment>Alert</comment>
        <translation>Tədbiri Təqvim üçün hazırlamaq alınmadı.</translation>
    </message>
    <message>
        <source>Today at %1</source>
        <comment>Wake time of a snoozed lantern</comment>
        <translation>Bu gün %1</translation>
    </message>
    <message>
        <source>Tomorrow at %1</source>
        <comment>Wake time of a snoozed lantern</comment>
        <translation>Sabah %1</translation>
    </message>
    <message>
        <source>In an Hour</source>
        <comment>Snooze choice</comment>
        <translation>Bir saatdan sonra</translation>
    </message>
    <message>
        <source>Tonight, </source>
        <comment>Snooze choice</comment>
        <translation type="vanished">Bu gecə, </translation>
    </message>
    <message>
        <source>This Afternoon, </source>
        <comment>Snooze choice</comment>
        <translation type="vanished">Bu gün günortadan sonra, </translation>
    </message>
    <message>
        <source>Tomorrow Morning, </source>
        <comment>Snooze choice</comment>
        <translation type="vanished">Sabah səhər, </translation>
    </message>
    <message>
        <source>Next Monday, </source>
        <comment>Snooze choice</comment>
        <translation type="vanished">Gələn bazar ertəsi, </translation>
    </message>
    <message>
        <source>Light Again…</source>
        <comment>Lantern menu</comment>
        <translation>Yenidən yandır…</translation>
    </message>
    <message>
        <source>When I Open</source>
        <comment>Snooze menu header</comment>
        <translation>Bu açılanda</translation>
    </message>
    <message>
        <source>Pinned lanterns stay lit. Unpin it first.</source>
        <comment>Snooze error</comment>
        <translation>Sancaqlanmış fənərlər sönmür. Əvvəlcə sancağını götürün.</translation>
    </message>
    <message>
        <source>This lantern is no longer on the strip.</source>
        <comment>Snooze error</comment>
        <translation>Bu fənər artıq zolaqda deyil.</translation>
    </message>
    <message>
        <source>Lanterns to Light Again (</source>
        <comment>Status menu item, before the count</comment>
        <translation type="vanished">Yenidən yanacaq fənərlər (</translation>
    </message>
    <message>
        <source>Private capture</source>
        <comment>A sealed snoozed lantern&apos;s row</comment>
        <translation>Məxfi çəkiliş</translation>
    </message>
    <message>
        <source>When </source>
        <comment>Wake of a snoozed lantern</comment>
        <translation type="vanished">Tətbiq: </translation>
    </message>
    <message>
        <source> opens</source>
        <comment>Wake of a snoozed lantern</comment>
        <translation type="vanished"> açılanda</translation>
    </message>
    <message>
        <source>New Strip</source>
        <translation>Yeni zolaq</translation>
    </message>
    <message>
        <source>For example “Work”, “Personal”, or a project name.</source>
        <translation>Məsələn, “İş”, “Şəxsi” və ya layihə adı.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Yarat</translation>
    </message>
    <message>
        <source>Rename Strip</source>
        <translation>Zolağın adını dəyiş</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Adını dəyiş</translation>
    </message>
    <message>
        <source>Delete the strip “%1”?</source>
        <translation>“%1” zolağı silinsin?</translation>
    </message>
    <message>
        <source>Its lanterns move to the Main Strip. No image is deleted.</source>
        <translation>Onun fənərləri Əsas zolağa köçür. Heç bir şəkil silinmir.</translation>
    </message>
    <message>
        <source>Delete Strip</source>
        <translation>Zolağı sil</translation>
    </message>
    <message>
        <source>The strip could not be shared: %1</source>
        <extracomment>Alert when a strip could not be shared; %1 says why</extracomment>
        <translation>Zolağı paylaşmaq alınmadı: %1</translation>
    </message>
    <message>
        <source>No e-mail application could be opened.</source>
        <extracomment>Shown in the share window when no mail application could be started</extracomment>
        <translation>Heç bir e-poçt tətbiqini açmaq alınmadı.</translation>
    </message>
    <message>
        <source>Join my strip “%1” in Orvane</source>
        <extracomment>Subject of the e-mail that invites someone to a shared strip; %1 is the strip&apos;s name</extracomment>
        <translation>Orvane-də “%1” zolağıma qoşul</translation>
    </message>
    <message>
        <source>Open the link below to join the strip “%1” in Orvane:

</source>
        <extracomment>Body of the e-mail that invites someone to a shared strip, before the link the sender pastes; %1 is the strip&apos;s name</extracomment>
        <translation>Orvane-də “%1” zolağına qoşulmaq üçün aşağıdakı keçidi açın:

</translation>
    </message>
    <message>
        <source>Orvane could not share this strip. </source>
        <translation type="vanished">Orvane bu zolağı paylaşa bilmədi. </translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>Kimsə</translation>
    </message>
    <message>
        <source>%1 (invited)</source>
        <extracomment>A person in the list of a shared strip who has not joined yet</extracomment>
        <translation>%1 (dəvət edilib)</translation>
    </message>
    <message>
        <source>Nobody has joined yet.</source>
        <extracomment>%1 is the list of people, as &quot;A, B, and C&quot;</extracomment>
        <translation>Hələ heç kim qoşulmayıb.</translation>
    </message>
    <message>
        <source>Shared with %1.</source>
        <translation>%1 ilə paylaşıldı.</translation>
    </message>
    <message>
        <source>Some files of this strip in the cloud folder were refused: nobody on the strip wrote them, or they were changed since. Orvane&apos;s log names each one.</source>
        <extracomment>Added to who shares a strip when files of its share in the cloud folder were refused</extracomment>
        <translation>Bu zolağın bulud qovluğundakı bəzi faylları rədd edildi: onları zolaqdakı heç kim yazmayıb və ya o vaxtdan bəri dəyişdirilib. Orvane jurnalında hər birinin adı var.</translation>
    </message>
    <message>
        <source>“%1” is shared</source>
        <translation>“%1” paylaşılıb</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hazırdır</translation>
    </message>
    <message>
        <source>Manage People…</source>
        <translation>İştirakçıları idarə et…</translation>
    </message>
    <message>
        <source>Stop Sharing…</source>
        <translation>Paylaşımı dayandır…</translation>
    </message>
    <message>
        <source>Leave Strip…</source>
        <translation>Zolaqdan çıx…</translation>
    </message>
    <message>
        <source>Stop sharing “%1”?</source>
        <translation>“%1” paylaşımı dayandırılsın?</translation>
    </message>
    <message>
        <source>The strip stays on this computer with its captures. For everyone else it goes away, and its captures go to their basket.</source>
        <translation>Zolaq çəkilişləri ilə birlikdə bu kompüterdə qalır. Qalan hər kəs üçün yox olur və onun çəkilişləri onların səbətinə gedir.</translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation>Paylaşımı dayandır</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ləğv et</translation>
    </message>
    <message>
        <source>Leave “%1”?</source>
        <translation>“%1” zolağından çıxılsın?</translation>
    </message>
    <message>
        <source>Its captures go to the basket. No file is deleted.</source>
        <translation>Onun çəkilişləri səbətə gedir. Heç bir fayl silinmir.</translation>
    </message>
    <message>
        <source>Leave Strip</source>
        <translation>Zolaqdan çıx</translation>
    </message>
    <message>
        <source>Orvane could not join this shared strip. </source>
        <translation type="vanished">Orvane bu paylaşılan zolağa qoşula bilmədi. </translation>
    </message>
    <message>
        <source>Shared Strip</source>
        <translation>Paylaşılan zolaq</translation>
    </message>
    <message>
        <source>Join “%1” shared by %2?</source>
        <extracomment>Asked before joining a strip from an invitation; %1 is the strip, %2 the person who shares it</extracomment>
        <translation>%2 tərəfindən paylaşılan “%1” zolağına qoşulunsun?</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Qoşul</translation>
    </message>
    <message>
        <source>Compare</source>
        <comment>Window title</comment>
        <translation>Müqayisə et</translation>
    </message>
    <message>
        <source>Combined</source>
        <comment>File name for combined images</comment>
        <translation>Birləşdirilmiş</translation>
    </message>
    <message numerus="yes">
        <source>Combine %n Images</source>
        <comment>Window title</comment>
        <translation>
            <numerusform>%n şəkli birləşdir</numerusform>
            <numerusform>%n şəkli birləşdir</numerusform>
        </translation>
    </message>
    <message>
        <source>Translate Image</source>
        <comment>Image translation</comment>
        <translation type="vanished">Şəkli tərcümə et</translation>
    </message>
    <message>
        <source>The text is already in %1</source>
        <comment>Image translation</comment>
        <translation type="vanished">Mətn artıq %1 dilindədir</translation>
    </message>
    <message>
        <source>Translation into %1 isn’t available for this text</source>
        <comment>Image translation</comment>
        <translation type="vanished">Bu mətn üçün %1 dilinə tərcümə mümkün deyil</translation>
    </message>
    <message>
        <source>Couldn’t translate this image</source>
        <comment>Image translation</comment>
        <translation type="vanished">Bu şəkli tərcümə etmək alınmadı</translation>
    </message>
    <message>
        <source>Show Original</source>
        <comment>Image translation</comment>
        <translation type="vanished">Orijinalı göstər</translation>
    </message>
    <message>
        <source>Copy Translation</source>
        <comment>Image translation</comment>
        <translation type="vanished">Tərcüməni kopyala</translation>
    </message>
    <message>
        <source>Hang Translated Image</source>
        <comment>Image translation</comment>
        <translation type="vanished">Tərcümə edilmiş şəkli as</translation>
    </message>
    <message>
        <source>Translate Into</source>
        <comment>Image translation</comment>
        <translation type="vanished">Bu dilə tərcümə et</translation>
    </message>
    <message>
        <source>Automatic</source>
        <comment>Image translation</comment>
        <translation type="vanished">Avtomatik</translation>
    </message>
    <message>
        <source>Loading Languages…</source>
        <comment>Image translation</comment>
        <translation type="vanished">Dillər yüklənir…</translation>
    </message>
    <message>
        <source>Translated to %1</source>
        <comment>Image translation</comment>
        <translation type="vanished">%1 dilinə tərcümə edildi</translation>
    </message>
    <message>
        <source>Couldn’t read the original image.</source>
        <comment>Image translation</comment>
        <translation type="vanished">Orijinal şəkli oxumaq alınmadı.</translation>
    </message>
    <message>
        <source>The recording could not be trimmed.</source>
        <comment>Alert when a trimmed copy cannot be written</comment>
        <translation>Videonu kəsmək alınmadı.</translation>
    </message>
    <message>
        <source>Orvane can&apos;t use the microphone</source>
        <translation type="vanished">Orvane mikrofondan istifadə edə bilmir</translation>
    </message>
    <message>
        <source>No sound server or microphone answers. Check that the sound server is running and a microphone is connected to record voice notes.</source>
        <translation type="vanished">Heç bir səs serveri və ya mikrofon cavab vermir. Səsli qeyd yazmaq üçün səs serverinin işlədiyini və mikrofonun qoşulduğunu yoxlayın.</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation type="vanished">İndi yox</translation>
    </message>
    <message>
        <source>The voice note could not be played.</source>
        <translation type="vanished">Səsli qeydi oxutmaq alınmadı.</translation>
    </message>
    <message>
        <source>Record Note (hold V)</source>
        <translation type="vanished">Qeyd yaz (V düyməsini basıb saxlayın)</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation type="vanished">Oxutmanı dayandır</translation>
    </message>
    <message>
        <source>Play Note</source>
        <translation type="vanished">Qeydi oxut</translation>
    </message>
    <message>
        <source>Copy Note</source>
        <translation type="vanished">Qeydi kopyala</translation>
    </message>
    <message>
        <source>Delete Note</source>
        <translation type="vanished">Qeydi sil</translation>
    </message>
    <message>
        <source>Wiped</source>
        <translation>Hamısı silindi</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Geri al</translation>
    </message>
    <message>
        <source>Wiping…</source>
        <translation>Hamısı silinir…</translation>
    </message>
    <message>
        <source>Orvane Report %1</source>
        <comment>Folder name for an exported report: %1 is the date and time</comment>
        <translation>Orvane hesabatı %1</translation>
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
        <translation>%1 tarixində yenidən yandır</translation>
    </message>
    <message>
        <source>Lanterns to Light Again (%1)</source>
        <comment>Status menu item: %1 is the count</comment>
        <translation>Yenidən yanacaq fənərlər (%1)</translation>
    </message>
    <message>
        <source>When %1 opens</source>
        <comment>Wake of a snoozed lantern: %1 is the app</comment>
        <translation>%1 açılanda</translation>
    </message>
    <message>
        <source>Orvane could not share this strip. %1</source>
        <translation>Orvane bu zolağı paylaşa bilmədi. %1</translation>
    </message>
    <message>
        <source>Orvane could not join this shared strip. The invitation link is incomplete.</source>
        <translation>Orvane bu paylaşılan zolağa qoşula bilmədi. Dəvət keçidi natamamdır.</translation>
    </message>
    <message>
        <source>Orvane could not join this shared strip. %1</source>
        <translation>Orvane bu paylaşılan zolağa qoşula bilmədi. %1</translation>
    </message>
    <message>
        <source>Tonight, %1</source>
        <comment>Snooze choice: %1 is the time</comment>
        <translation>Bu gecə, %1</translation>
    </message>
    <message>
        <source>This Afternoon, %1</source>
        <comment>Snooze choice: %1 is the time</comment>
        <translation>Bu gün günortadan sonra, %1</translation>
    </message>
    <message>
        <source>Tomorrow Morning, %1</source>
        <comment>Snooze choice: %1 is the time</comment>
        <translation>Sabah səhər, %1</translation>
    </message>
    <message>
        <source>Next Monday, %1</source>
        <comment>Snooze choice: %1 is the time</comment>
        <translation>Gələn bazar ertəsi, %1</translation>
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
        <translation>Dil modeli cavab vermədi: onun ünvanında heç nə cavab vermir.</translation>
    </message>
    <message>
        <source>The language model did not answer: its server reported an error.</source>
        <translation>Dil modeli cavab vermədi: onun serveri xəta bildirdi.</translation>
    </message>
    <message>
        <source>The language model did not answer: its reply could not be read.</source>
        <translation>Dil modeli cavab vermədi: onun cavabını oxumaq olmadı.</translation>
    </message>
    <message>
        <source>The language model did not answer: its reply was empty.</source>
        <translation>Dil modeli cavab vermədi: onun cavabı boş idi.</translation>
    </message>
    <message>
        <source>The language model was not asked: these images hold private text.</source>
        <translation>Dil modelindən soruşulmadı: bu şəkillərdə məxfi mətn var.</translation>
    </message>
    <message>
        <source>Answer</source>
        <comment>Answer card under the search: its name for assistive technology</comment>
        <translation>Cavab</translation>
    </message>
    <message>
        <source>Image %1, %2</source>
        <comment>Answer card: a numbered source image and its caption</comment>
        <translation>Şəkil %1, %2</translation>
    </message>
    <message>
        <source>Looking through your captures…</source>
        <translation>Çəkilişləriniz nəzərdən keçirilir…</translation>
    </message>
    <message>
        <source>Images that may hold the answer</source>
        <translation>Cavabı ehtiva edə biləcək şəkillər</translation>
    </message>
    <message>
        <source>Nothing in your captures answers this.</source>
        <translation>Çəkilişlərinizdə buna cavab verən heç nə yoxdur.</translation>
    </message>
    <message>
        <source>Closest images</source>
        <translation>Ən yaxın şəkillər</translation>
    </message>
    <message>
        <source>Ask about something in your captures, like “wifi password yesterday?”</source>
        <translation>Çəkilişlərinizdəki bir şey haqqında soruşun, məsələn, “dünənki wifi parolu?”</translation>
    </message>
</context>
<context>
    <name>orvane::AskSettingsSection</name>
    <message>
        <source>End a search with “?” and press Return</source>
        <translation>Axtarışı “?” ilə bitirib Enter basın</translation>
    </message>
    <message>
        <source>Ask your captures</source>
        <translation>Çəkilişlərinizdən soruşun</translation>
    </message>
    <message>
        <source>Turn on text recognition first: answers come from the text in your images.</source>
        <translation>Əvvəlcə mətnin tanınmasını aktiv edin: cavablar şəkillərinizdəki mətndən gəlir.</translation>
    </message>
    <message>
        <source>The language model at %1 answers from up to six images, which are shown. Your question and the text of those images are sent there.</source>
        <translation>%1 ünvanındakı dil modeli ən çoxu altı şəkil əsasında cavab verir, həmin şəkillər göstərilir. Sualınız və bu şəkillərin mətni ora göndərilir.</translation>
    </message>
    <message>
        <source>The language model on this computer answers from up to six images and shows them. Nothing leaves this computer.</source>
        <translation>Bu kompüterdəki dil modeli ən çoxu altı şəkil əsasında cavab verir və onları göstərir. Heç nə bu kompüterdən çıxmır.</translation>
    </message>
    <message>
        <source>Shows the images most likely to hold the answer, with the matching line. With a language model set up, it also answers in a sentence.</source>
        <translation>Cavabı ehtiva etmə ehtimalı ən yüksək olan şəkilləri uyğun sətirlə birlikdə göstərir. Dil modeli qurulubsa, bir cümlə ilə də cavab verir.</translation>
    </message>
</context>
<context>
    <name>orvane::BasketCard</name>
    <message>
        <source>The oldest image on the strip goes to the basket to make room.</source>
        <translation>Yer açmaq üçün zolaqdakı ən köhnə şəkil səbətə gedir.</translation>
    </message>
    <message>
        <source>Hang it back on the strip</source>
        <translation>Onu yenidən zolağa as</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Bərpa et</translation>
    </message>
    <message>
        <source>Let it drift down to the river now</source>
        <translation>İndi onu çaya axıt</translation>
    </message>
    <message>
        <source>Drift Down to the River</source>
        <extracomment>The drift button of a basket card and its context menu item.</extracomment>
        <translation>Çaya axıt</translation>
    </message>
</context>
<context>
    <name>orvane::BasketView</name>
    <message>
        <source>Today</source>
        <translation>Bu gün</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Dünən</translation>
    </message>
    <message>
        <source>Put out %1</source>
        <extracomment>A basket card&apos;s caption: &quot;Put out&quot; and how long ago, as &quot;5 minutes ago&quot;.</extracomment>
        <translation>%1 söndürülüb</translation>
    </message>
    <message numerus="yes">
        <source>%n days left</source>
        <translation>
            <numerusform>%n gün qalıb</numerusform>
            <numerusform>%n gün qalıb</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>each drifts down to the river after %n days</source>
        <translation>
            <numerusform>hər biri %n gündən sonra çaya axır</numerusform>
            <numerusform>hər biri %n gündən sonra çaya axır</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>each goes to the Trash after %n days</source>
        <translation>
            <numerusform>hər biri %n gündən sonra Zibil qutusuna gedir</numerusform>
            <numerusform>hər biri %n gündən sonra Zibil qutusuna gedir</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln images</source>
        <translation>
            <numerusform>%Ln şəkil</numerusform>
            <numerusform>%Ln şəkil</numerusform>
        </translation>
    </message>
    <message>
        <source>Put-out images</source>
        <translation>Söndürülmüş şəkillər</translation>
    </message>
    <message>
        <source>View River</source>
        <translation>Çaya bax</translation>
    </message>
    <message>
        <source>Empty Basket…</source>
        <translation>Səbəti boşalt…</translation>
    </message>
    <message>
        <source>Search the basket</source>
        <translation>Səbətdə axtar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bağla</translation>
    </message>
    <message>
        <source>The strip is full: restoring an image puts out the oldest one.</source>
        <translation>Zolaq doludur: bir şəkli bərpa etmək ən köhnəsini söndürür.</translation>
    </message>
    <message>
        <source>The basket is empty.</source>
        <translation>Səbət boşdur.</translation>
    </message>
    <message>
        <source>Nothing matches.</source>
        <translation>Uyğun gələn heç nə yoxdur.</translation>
    </message>
    <message>
        <source>Orvane</source>
        <translation>Orvane</translation>
    </message>
    <message>
        <source>Empty the basket?</source>
        <translation>Səbət boşaldılsın?</translation>
    </message>
    <message>
        <source>Images in Orvane&apos;s folders go to the Trash, where you can still get them back. Images elsewhere stay where they are.</source>
        <translation>Orvane qovluqlarındakı şəkillər Zibil qutusuna gedir, onları oradan hələ də geri qaytara bilərsiniz. Başqa yerlərdəki şəkillər olduğu yerdə qalır.</translation>
    </message>
    <message>
        <source>Empty Basket</source>
        <translation>Səbəti boşalt</translation>
    </message>
    <message>
        <source>Delete Orvane&apos;s images permanently, skipping the Trash</source>
        <translation>Orvane şəkillərini Zibil qutusundan yan keçərək birdəfəlik sil</translation>
    </message>
    <message>
        <source>Delete these images permanently?</source>
        <translation>Bu şəkillər birdəfəlik silinsin?</translation>
    </message>
    <message>
        <source>They will not be in the Trash and cannot be brought back.</source>
        <translation>Onlar Zibil qutusunda olmayacaq və geri qaytarıla bilməz.</translation>
    </message>
    <message>
        <source>Delete Permanently</source>
        <translation>Birdəfəlik sil</translation>
    </message>
</context>
<context>
    <name>orvane::BrandKitSection</name>
    <message>
        <source>Brand kit</source>
        <translation>Brend dəsti</translation>
    </message>
    <message>
        <source>Use for Shift-drag and “Beautify &amp; Copy”</source>
        <translation>Shift ilə sürükləmə və “Gözəlləşdir və kopyala” üçün istifadə et</translation>
    </message>
    <message>
        <source>Built-in: %1</source>
        <translation>Daxili: %1</translation>
    </message>
    <message>
        <source>Chosen in Settings › Tools.</source>
        <translation>Parametrlər › Alətlər bölməsində seçilir.</translation>
    </message>
    <message numerus="yes">
        <source>Kept, not used: only the first %n presets are used.</source>
        <translation>
            <numerusform>Saxlanılıb, istifadə olunmur: yalnız ilk %n hazır ayar istifadə olunur.</numerusform>
            <numerusform>Saxlanılıb, istifadə olunmur: yalnız ilk %n hazır ayar istifadə olunur.</numerusform>
        </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bağla</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redaktə et</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Surətini çıxar</translation>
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
            <numerusform>%n / %1 hazır ayar</numerusform>
        </translation>
    </message>
    <message>
        <source>Shift-drag a lantern, or choose “Beautify &amp; Copy”, to use the chosen preset.</source>
        <translation>Seçilmiş hazır ayarı istifadə etmək üçün fənəri Shift ilə sürükləyin və ya “Gözəlləşdir və kopyala” seçin.</translation>
    </message>
    <message>
        <source>My Preset</source>
        <translation>Hazır ayarım</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>%1 nüsxəsi</translation>
    </message>
    <message>
        <source>Delete Preset</source>
        <translation>Hazır ayarı sil</translation>
    </message>
    <message>
        <source>Delete the preset “%1”?</source>
        <translation>“%1” hazır ayarı silinsin?</translation>
    </message>
</context>
<context>
    <name>orvane::BrandPresetEditor</name>
    <message>
        <source>Edit “%1”</source>
        <translation>“%1” redaktə et</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fon</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Rəng</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Rənglər</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>İstiqamət</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Qarışdır</translation>
    </message>
    <message>
        <source>Painting</source>
        <translation>Rəsm</translation>
    </message>
    <message>
        <source>Taken from each image when it is beautified.</source>
        <translation>Gözəlləşdirilərkən hər şəkildən götürülür.</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Kənar boşluq</translation>
    </message>
    <message>
        <source>Corner radius</source>
        <translation>Künc radiusu</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Kölgə</translation>
    </message>
    <message>
        <source>Logo opacity</source>
        <translation>Loqonun qeyri-şəffaflığı</translation>
    </message>
    <message>
        <source>Logo size</source>
        <translation>Loqonun ölçüsü</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>Su nişanı</translation>
    </message>
    <message>
        <source>Your name or site</source>
        <translation>Adınız və ya saytınız</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Ölçü</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Pəncərə</translation>
    </message>
    <message>
        <source>Corner</source>
        <translation>Künc</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Seç…</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Şəkil</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Loqo</translation>
    </message>
    <message>
        <source>A PNG, ideally with a transparent background.</source>
        <translation>PNG, yaxşı olar ki, şəffaf fonla.</translation>
    </message>
</context>
<context>
    <name>orvane::BugReportModel</name>
    <message>
        <source>Bug report</source>
        <translation>Xəta hesabatı</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Addımlar</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Gözlənilən</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Faktiki</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Mühit</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Kompüter</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Ekran</translation>
    </message>
    <message>
        <source>App</source>
        <translation>Tətbiq</translation>
    </message>
    <message>
        <source>Captured at</source>
        <translation>Çəkildiyi yer</translation>
    </message>
    <message>
        <source>Voice note</source>
        <translation>Səsli qeyd</translation>
    </message>
</context>
<context>
    <name>orvane::BugReportView</name>
    <message>
        <source>Bug Report</source>
        <translation>Xəta hesabatı</translation>
    </message>
    <message>
        <source>What goes wrong?</source>
        <translation>Nə səhv gedir?</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Başlıq</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Addımlar</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Gözlənilən</translation>
    </message>
    <message>
        <source>What should happen (optional)</source>
        <translation>Nə baş verməlidir (istəyə bağlı)</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Faktiki</translation>
    </message>
    <message>
        <source>What happens instead (optional)</source>
        <translation>Əvəzində nə baş verir (istəyə bağlı)</translation>
    </message>
    <message>
        <source>Include the computer, screens, apps and where each capture was taken</source>
        <translation>Kompüteri, ekranları, tətbiqləri və hər çəkilişin edildiyi yeri əlavə et</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Mühit</translation>
    </message>
    <message>
        <source>Copy Markdown</source>
        <translation>Markdown kopyala</translation>
    </message>
    <message>
        <source>Save Folder…</source>
        <translation>Qovluğu saxla…</translation>
    </message>
    <message>
        <source>Save HTML…</source>
        <translation>HTML saxla…</translation>
    </message>
    <message>
        <source>Save PDF…</source>
        <translation>PDF saxla…</translation>
    </message>
</context>
<context>
    <name>orvane::BugStepRow</name>
    <message>
        <source>Step %1</source>
        <translation>Addım %1</translation>
    </message>
    <message>
        <source>Mark what changed</source>
        <translation>Nəyin dəyişdiyini işarələ</translation>
    </message>
    <message>
        <source>Writing a caption…</source>
        <translation>İzah yazılır…</translation>
    </message>
    <message>
        <source>What happens in this step?</source>
        <translation>Bu addımda nə baş verir?</translation>
    </message>
</context>
<context>
    <name>orvane::ByteCountText</name>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <comment>A size under a kilobyte</comment>
        <translation>
            <numerusform>%Ln bayt</numerusform>
            <numerusform>%Ln bayt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::CapturePane</name>
    <message>
        <source>Restore the original screenshot settings?</source>
        <translation>İlkin ekran şəkli ayarları bərpa edilsin?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Bərpa et</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ləğv et</translation>
    </message>
    <message>
        <source>Orvane is keeping your screenshots: your screenshot tool saves them in Orvane&apos;s folder.</source>
        <translation>Ekran şəkillərinizi Orvane saxlayır: ekran şəkli alətiniz onları Orvane qovluğuna saxlayır.</translation>
    </message>
    <message>
        <source>Let Orvane keep captures instead of the screenshots folder</source>
        <translation>Çəkilişləri ekran şəkilləri qovluğu əvəzinə Orvane saxlasın</translation>
    </message>
    <message>
        <source>Captures appear instantly on the strip</source>
        <translation>Çəkilişlər zolaqda dərhal görünür</translation>
    </message>
    <message>
        <source>Use Orvane&apos;s Folder</source>
        <translation>Orvane qovluğundan istifadə et</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Seç…</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Qovluqda göstər</translation>
    </message>
    <message>
        <source>Save folder</source>
        <translation>Saxlama qovluğu</translation>
    </message>
    <message>
        <source>Copy each new screenshot</source>
        <translation>Hər yeni ekran şəklini kopyala</translation>
    </message>
    <message>
        <source>Every screenshot goes to the clipboard as it hangs, ready to paste. Private captures are never copied.</source>
        <translation>Hər ekran şəkli asılan kimi mübadilə buferinə düşür və yapışdırmağa hazır olur. Məxfi çəkilişlər heç vaxt kopyalanmır.</translation>
    </message>
    <message>
        <source>Screen recordings hang on the strip too</source>
        <translation>Ekran videoları da zolağa asılır</translation>
    </message>
    <message>
        <source>Keep screenshots</source>
        <translation>Ekran şəkillərini saxla</translation>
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
        <translation>Səbətdə saxla</translation>
    </message>
    <message>
        <source>Open Basket</source>
        <translation>Səbəti aç</translation>
    </message>
    <message>
        <source>Put-out images</source>
        <translation>Söndürülmüş şəkillər</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Bərpa et…</translation>
    </message>
    <message>
        <source>Give back the original screenshot settings</source>
        <translation>İlkin ekran şəkli ayarlarını geri qaytar</translation>
    </message>
    <message>
        <source>Your screenshot tool saves to the folder it used before Orvane again.</source>
        <translation>Ekran şəkli alətiniz yenidən Orvane-dən əvvəl istifadə etdiyi qovluğa saxlayır.</translation>
    </message>
    <message numerus="yes">
        <source>In the basket now: %Ln images</source>
        <translation>
            <numerusform>İndi səbətdə: %Ln şəkil</numerusform>
            <numerusform>İndi səbətdə: %Ln şəkil</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::CaptureToolsSection</name>
    <message>
        <source>Start…</source>
        <translation>Başla…</translation>
    </message>
    <message>
        <source>Stop Watching All</source>
        <translation>Hamısını izləməyi dayandır</translation>
    </message>
    <message>
        <source>Mirrors part of the screen and tells you when text appears or it changes.</source>
        <translation>Ekranın bir hissəsini əks etdirir və mətn görünəndə və ya o dəyişəndə sizə xəbər verir.</translation>
    </message>
    <message>
        <source>Capture tools</source>
        <translation>Çəkiliş alətləri</translation>
    </message>
    <message>
        <source>Scrolling Capture…</source>
        <translation>Sürüşdürmə ilə çəkiliş…</translation>
    </message>
    <message>
        <source>Capture a long page by scrolling through it.</source>
        <translation>Uzun səhifəni sürüşdürərək çəkin.</translation>
    </message>
    <message numerus="yes">
        <source>Watching %n Region(s)</source>
        <translation>
            <numerusform>%n sahə izlənir</numerusform>
            <numerusform>%n sahə izlənir</numerusform>
        </translation>
    </message>
    <message>
        <source>Watch a Screen Region…</source>
        <translation>Ekran sahəsini izlə…</translation>
    </message>
    <message>
        <source>Watch Another Region…</source>
        <translation>Başqa sahəni izlə…</translation>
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
        <translation>Dayandır</translation>
    </message>
</context>
<context>
    <name>orvane::ClipboardPane</name>
    <message>
        <source>Hang copied images</source>
        <translation>Kopyalanan şəkilləri as</translation>
    </message>
    <message>
        <source>A capture copied to the clipboard, or an image copied in another application, lights up on the strip.</source>
        <translation>Mübadilə buferinə kopyalanan çəkiliş və ya başqa tətbiqdə kopyalanan şəkil zolaqda yanır.</translation>
    </message>
    <message>
        <source>Keep a history of copied text</source>
        <translation>Kopyalanan mətnin tarixçəsini saxla</translation>
    </message>
    <message>
        <source>Text and hex colors, on the Text line (%1). Styled text keeps its style.</source>
        <translation>Mətn və hex rənglər, Mətn sətrində (%1). Üslublu mətn üslubunu saxlayır.</translation>
    </message>
    <message>
        <source>Keep copied links</source>
        <translation>Kopyalanan keçidləri saxla</translation>
    </message>
    <message>
        <source>Each web address with its site, on the Text line. Double-click opens it.</source>
        <translation>Hər veb ünvan saytı ilə birlikdə, Mətn sətrində. İkiqat klik onu açır.</translation>
    </message>
    <message>
        <source>Encrypted on this computer</source>
        <translation>Bu kompüterdə şifrələnmiş</translation>
    </message>
    <message>
        <source>Only in memory</source>
        <translation>Yalnız yaddaşda</translation>
    </message>
    <message>
        <source>Store history</source>
        <translation>Tarixçəni saxla</translation>
    </message>
    <message>
        <source>Items to keep</source>
        <translation>Saxlanacaq elementlər</translation>
    </message>
    <message>
        <source>Clear…</source>
        <translation>Təmizlə…</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Tarixçə</translation>
    </message>
    <message>
        <source>Pause for 15 minutes</source>
        <translation>15 dəqiqəlik dayandır</translation>
    </message>
    <message>
        <source>While sharing your screen.</source>
        <translation>Ekranınızı paylaşarkən.</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Tarixçəni təmizlə</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Davam et</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Dayandır</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>Tətbiq əlavə et…</translation>
    </message>
    <message>
        <source>Password managers marking items as secret are always skipped.</source>
        <translation>Elementləri məxfi kimi işarələyən parol menecerləri həmişə nəzərə alınmır.</translation>
    </message>
    <message>
        <source>Never record from</source>
        <translation>Bunlardan heç vaxt yazma</translation>
    </message>
</context>
<context>
    <name>orvane::ClipboardTab</name>
    <message>
        <source>Resume</source>
        <translation>Davam et</translation>
    </message>
    <message>
        <source>Pause 15 minutes</source>
        <translation>15 dəqiqəlik dayandır</translation>
    </message>
    <message>
        <source>Copy some text, a link or a color, and it hangs here</source>
        <translation>Mətn, keçid və ya rəng kopyalayın, burada asılacaq</translation>
    </message>
    <message>
        <source>history stays on this computer</source>
        <translation>tarixçə bu kompüterdə qalır</translation>
    </message>
    <message numerus="yes">
        <source>Skipped %Ln items from password managers</source>
        <translation>
            <numerusform>Parol menecerlərindən gələn %Ln element nəzərə alınmadı</numerusform>
            <numerusform>Parol menecerlərindən gələn %Ln element nəzərə alınmadı</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::CloudSyncFeature</name>
    <message>
        <source>Sync needs a cloud folder. Choose one under Settings › General › Cloud folder, then turn sync on again.</source>
        <translation>Sinxronlaşdırma üçün bulud qovluğu lazımdır. Parametrlər › Ümumi › Bulud qovluğu bölməsində birini seçin, sonra sinxronlaşdırmanı yenidən aktiv edin.</translation>
    </message>
</context>
<context>
    <name>orvane::CombineView</name>
    <message>
        <source>Spacing</source>
        <comment>Combine option</comment>
        <translation>Aralıq</translation>
    </message>
    <message>
        <source>Background</source>
        <comment>Combine option</comment>
        <translation>Fon</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <comment>Combine button</comment>
        <translation>PDF ixrac et…</translation>
    </message>
    <message>
        <source>Export GIF…</source>
        <comment>Combine button</comment>
        <translation>GIF ixrac et…</translation>
    </message>
    <message>
        <source>Hang on the Strip</source>
        <comment>Combine button</comment>
        <translation>Zolağa as</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <comment>Save dialog file type</comment>
        <translation>PDF sənədi (*.pdf)</translation>
    </message>
    <message>
        <source>GIF image (*.gif)</source>
        <comment>Save dialog file type</comment>
        <translation>GIF şəkli (*.gif)</translation>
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
        <translation>Sonrakı</translation>
    </message>
    <message numerus="yes">
        <source>%Ln pixels differ</source>
        <comment>Compare: changed pixel count</comment>
        <translation>
            <numerusform>%Ln piksel fərqlidir</numerusform>
            <numerusform>%Ln piksel fərqlidir</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::ContextSettingsSection</name>
    <message>
        <source>Remember where captures were taken</source>
        <translation>Çəkilişlərin edildiyi yeri yadda saxla</translation>
    </message>
    <message>
        <source>The page open in your browser, or the window and document of the app in front. “Return to Where It Was Taken” goes back there, and search finds captures by page, site or file.</source>
        <translation>Brauzerinizdə açıq olan səhifə və ya öndəki tətbiqin pəncərəsi və sənədi. “Çəkildiyi yerə qayıt” ora qaytarır, axtarış isə çəkilişləri səhifəyə, sayta və ya fayla görə tapır.</translation>
    </message>
    <message>
        <source>Privacy Settings…</source>
        <translation>Məxfilik parametrləri…</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>İcazələr</translation>
    </message>
    <message>
        <source>The first capture in each browser makes Orvane ask whether it may read its current page; if you say no, only the app is kept. Window titles and documents of other apps are read only once you allow auto-paste, which Orvane never asks for here.</source>
        <translation>Hər brauzerdəki ilk çəkilişdə Orvane onun cari səhifəsini oxuya biləcəyini soruşur; yox desəniz, yalnız tətbiq saxlanır. Digər tətbiqlərin pəncərə başlıqları və sənədləri yalnız avtomatik yapışdırmaya icazə verəndə oxunur, Orvane isə burada bunu heç vaxt istəmir.</translation>
    </message>
    <message>
        <source>Where captures were taken</source>
        <translation>Çəkilişlərin edildiyi yer</translation>
    </message>
    <message>
        <source>Browsers</source>
        <translation>Brauzerlər</translation>
    </message>
    <message>
        <source>Orvane reads the current page only of the browsers you allowed.</source>
        <translation>Orvane yalnız icazə verdiyiniz brauzerlərin cari səhifəsini oxuyur.</translation>
    </message>
    <message>
        <source>No browser has been asked yet.</source>
        <translation>Hələ heç bir brauzerdən soruşulmayıb.</translation>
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
        <translation>Keçidi aç</translation>
    </message>
    <message numerus="yes">
        <source>Open %n Links</source>
        <comment>Copied-text menu</comment>
        <translation>
            <numerusform>%n keçidi aç</numerusform>
            <numerusform>%n keçidi aç</numerusform>
        </translation>
    </message>
    <message>
        <source>Edit…</source>
        <comment>Copied-text menu</comment>
        <translation>Redaktə et…</translation>
    </message>
    <message>
        <source>Stop Floating</source>
        <comment>Copied-text menu</comment>
        <translation>Üzdürməni dayandır</translation>
    </message>
    <message>
        <source>Float on Screen</source>
        <comment>Copied-text menu</comment>
        <translation>Ekranda üzdür</translation>
    </message>
    <message>
        <source>Pin</source>
        <comment>Copied-text menu</comment>
        <translation>Sancaqla</translation>
    </message>
    <message>
        <source>Unpin</source>
        <comment>Copied-text menu</comment>
        <translation>Sancağı götür</translation>
    </message>
    <message>
        <source>Delete from History</source>
        <comment>Copied-text menu</comment>
        <translation>Tarixçədən sil</translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln from History</source>
        <comment>Copied-text menu</comment>
        <translation>
            <numerusform>Tarixçədən %Ln elementi sil</numerusform>
            <numerusform>Tarixçədən %Ln elementi sil</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear History…</source>
        <comment>Copied-text menu</comment>
        <translation>Tarixçəni təmizlə…</translation>
    </message>
</context>
<context>
    <name>orvane::DescribeLookField</name>
    <message>
        <source>Try words like “dark”, “square”, “soft shadow”, “browser”, “aurora”.</source>
        <translation>“tünd”, “kvadrat”, “yumşaq kölgə”, “brauzer”, “qütb parıltısı” kimi sözləri yoxlayın.</translation>
    </message>
    <message>
        <source>Describe a look…</source>
        <comment>Describe-a-look field</comment>
        <translation>Görünüşü təsvir edin…</translation>
    </message>
</context>
<context>
    <name>orvane::EditorCanvasView</name>
    <message>
        <source>Text</source>
        <comment>Editor text placeholder</comment>
        <translation>Mətn</translation>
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
        <translation>“%1” faylını saxlamaq alınmadı.</translation>
    </message>
    <message>
        <source>Open With…</source>
        <comment>Editor share menu</comment>
        <translation>Bununla aç…</translation>
    </message>
    <message>
        <source>E-mail…</source>
        <comment>Editor share menu</comment>
        <translation>E-poçtla göndər…</translation>
    </message>
    <message>
        <source>No mail application could be started.</source>
        <comment>Editor share menu</comment>
        <translation>Heç bir poçt tətbiqini başlatmaq alınmadı.</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <comment>Editor share menu</comment>
        <translation>Qovluqda göstər</translation>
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
        <translation>Bu görünüşdə şəkil kiçildilir: bir görünüş uzun tərəfində ən çoxu %1 piksel və %2 meqapiksel olan şəkillər yaradır.</translation>
    </message>
    <message>
        <source>A copy of %1 × %2 pixels is edited here; Save, Copy and Share make the picture from its full %3 × %4 pixels.</source>
        <comment>Editor footer</comment>
        <translation>Burada %1 × %2 piksellik nüsxə redaktə olunur; Saxla, Kopyala və Paylaş şəkli onun tam %3 × %4 pikselindən yaradır.</translation>
    </message>
    <message>
        <source>Show or hide Beautify</source>
        <comment>Editor toolbar</comment>
        <translation>Gözəlləşdirməni göstər və ya gizlət</translation>
    </message>
    <message>
        <source>Variations</source>
        <comment>Editor toolbar</comment>
        <translation>Variantlar</translation>
    </message>
    <message>
        <source>See four looks to choose from</source>
        <comment>Editor toolbar</comment>
        <translation>Seçmək üçün dörd görünüşə baxın</translation>
    </message>
    <message>
        <source>Undo</source>
        <comment>Editor toolbar</comment>
        <translation>Geri al</translation>
    </message>
    <message>
        <source>Redo</source>
        <comment>Editor toolbar</comment>
        <translation>Təkrarla</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <comment>Editor toolbar</comment>
        <translation>Sola döndər</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <comment>Editor toolbar</comment>
        <translation>Sağa döndər</translation>
    </message>
    <message>
        <source>Flip horizontally</source>
        <comment>Editor toolbar</comment>
        <translation>Üfüqi çevir</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <comment>Editor toolbar</comment>
        <translation>Şaquli çevir</translation>
    </message>
    <message>
        <source>Ratio</source>
        <comment>Editor crop bar</comment>
        <translation>Nisbət</translation>
    </message>
    <message>
        <source>Free</source>
        <comment>Editor crop ratio</comment>
        <translation>Sərbəst</translation>
    </message>
    <message>
        <source>Pixels</source>
        <comment>Editor crop bar</comment>
        <translation>Piksel</translation>
    </message>
    <message>
        <source>W</source>
        <comment>Editor crop width</comment>
        <translation>E</translation>
    </message>
    <message>
        <source>H</source>
        <comment>Editor crop height</comment>
        <translation>H</translation>
    </message>
    <message>
        <source>Apply</source>
        <comment>Editor crop bar</comment>
        <translation>Tətbiq et</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>Editor crop bar</comment>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>The original stays untouched. Saving makes a new file next to it.</source>
        <comment>Editor footer</comment>
        <translation>Orijinala toxunulmur. Saxlama onun yanında yeni fayl yaradır.</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>Editor button</comment>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Preparing to share…</source>
        <comment>Editor footer</comment>
        <translation>Paylaşmağa hazırlanır…</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>Editor button</comment>
        <translation>Saxla</translation>
    </message>
    <message>
        <source>Saving…</source>
        <comment>Editor footer</comment>
        <translation>Saxlanılır…</translation>
    </message>
    <message>
        <source>The file “%1” could not be saved.</source>
        <comment>Alert when the edited image cannot be written</comment>
        <translation>“%1” faylını saxlamaq alınmadı.</translation>
    </message>
    <message>
        <source>Copying…</source>
        <comment>Editor footer</comment>
        <translation>Kopyalanır…</translation>
    </message>
</context>
<context>
    <name>orvane::FloatingLanternPanel</name>
    <message>
        <source>Floating capture</source>
        <translation>Üzən çəkiliş</translation>
    </message>
</context>
<context>
    <name>orvane::FloatingLanternView</name>
    <message>
        <source>Floating capture</source>
        <translation>Üzən çəkiliş</translation>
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
        <translation>Tərcümə et</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Tərcümə edilir…</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Orijinal</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bağla</translation>
    </message>
</context>
<context>
    <name>orvane::FloatingNotePanel</name>
    <message>
        <source>Floating Note</source>
        <translation>Üzən qeyd</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bağla</translation>
    </message>
</context>
<context>
    <name>orvane::FoldersPane</name>
    <message>
        <source>Stop Watching</source>
        <translation>İzləməyi dayandır</translation>
    </message>
    <message>
        <source>%1 — missing; watched again once it is back</source>
        <comment>Watched folder whose path holds no folder now</comment>
        <translation>%1 — yoxdur; geri gələndə yenidən izlənəcək</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Qovluq əlavə et…</translation>
    </message>
    <message>
        <source>Up to 3 folders, such as Flameshot&apos;s or an export folder. Removing a lantern never deletes the file there.</source>
        <translation>Ən çoxu 3 qovluq, məsələn, Flameshot qovluğu və ya ixrac qovluğu. Fənəri silmək oradakı faylı heç vaxt silmir.</translation>
    </message>
</context>
<context>
    <name>orvane::GeneralPane</name>
    <message>
        <source>Open at login</source>
        <translation>Sistemə girişdə aç</translation>
    </message>
    <message>
        <source>Sound when a capture arrives</source>
        <translation>Çəkiliş gələndə səs çal</translation>
    </message>
    <message>
        <source>Once a day Orvane asks its update feed whether a newer version is out. Nothing about you is sent.</source>
        <translation>Orvane gündə bir dəfə yeniləmə lentindən daha yeni versiyanın çıxıb-çıxmadığını soruşur. Sizin haqqınızda heç nə göndərilmir.</translation>
    </message>
    <message>
        <source>No update feed is configured in this build, so nothing is asked yet. Nothing about you is sent.</source>
        <translation>Bu yığımda yeniləmə lenti qurulmayıb, ona görə də hələ heç nə soruşulmur. Sizin haqqınızda heç nə göndərilmir.</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Yeniləmələri avtomatik yoxla</translation>
    </message>
    <message>
        <source>At the start</source>
        <translation>Əvvəldə</translation>
    </message>
    <message>
        <source>Where they were</source>
        <translation>Olduqları yerdə</translation>
    </message>
    <message>
        <source>Place pinned lanterns</source>
        <translation>Sancaqlanmış fənərlərin yeri</translation>
    </message>
    <message>
        <source>Pinned lanterns</source>
        <translation>Sancaqlanmış fənərlər</translation>
    </message>
    <message>
        <source>Hide Orvane from screen sharing and screenshots</source>
        <translation>Orvane-ni ekran paylaşımından və ekran şəkillərindən gizlət</translation>
    </message>
    <message>
        <source>Not available on this desktop: any program can read the whole screen, so no window can keep out of a shared screen or a screenshot. Before you share your screen, turn on “Veil captures until pointed at” in Privacy; a display mirroring this one veils them by itself.</source>
        <translation>Bu iş masasında mümkün deyil: istənilən proqram bütün ekranı oxuya bilər, ona görə də heç bir pəncərə paylaşılan ekrandan və ya ekran şəklindən kənarda qala bilməz. Ekranınızı paylaşmazdan əvvəl Məxfilik bölməsində “Göstərici gələnə qədər çəkilişləri ört” seçimini aktiv edin; bu ekranı əks etdirən displey onları özü örtür.</translation>
    </message>
    <message>
        <source>Copy Command</source>
        <translation>Əmri kopyala</translation>
    </message>
    <message>
        <source>Quiet mode</source>
        <translation>Sakit rejim</translation>
    </message>
    <message>
        <source>Nothing here follows the desktop’s do-not-disturb switch by itself: a script or a keyboard shortcut of yours turns Orvane’s quiet mode on with the command this button copies, and ends it with the same command ending in false false. While it lasts, the strip stays up and the clipboard history pauses.</source>
        <translation>Buradakı heç nə iş masasının “Narahat etməyin” açarını özü izləmir: sizin skriptiniz və ya klaviatura qısayolunuz bu düymənin kopyaladığı əmrlə Orvane sakit rejimini aktiv edir və false false ilə bitən eyni əmrlə onu söndürür. Sakit rejim davam etdikcə zolaq yuxarıda qalır və bufer tarixçəsi dayanır.</translation>
    </message>
    <message>
        <source>Presenting</source>
        <translation>Təqdimat</translation>
    </message>
    <message>
        <source>Sync pinned lanterns through the cloud folder</source>
        <translation>Sancaqlanmış fənərləri bulud qovluğu ilə sinxronlaşdır</translation>
    </message>
    <message>
        <source>Kept in your cloud folder, which a sync service such as Syncthing shares. Off by default.</source>
        <translation>Syncthing kimi sinxronlaşdırma xidmətinin paylaşdığı bulud qovluğunuzda saxlanır. Defolt olaraq söndürülüb.</translation>
    </message>
    <message>
        <source>None chosen: sync and shared strips are off.</source>
        <translation>Heç biri seçilməyib: sinxronlaşdırma və paylaşılan zolaqlar söndürülüb.</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Seç…</translation>
    </message>
    <message>
        <source>Cloud folder</source>
        <translation>Bulud qovluğu</translation>
    </message>
    <message>
        <source>Join Pins in Folder</source>
        <translation>Qovluqdakı sancaqlananlara qoşul</translation>
    </message>
    <message>
        <source>Pins of your other computers</source>
        <translation>Digər kompüterlərinizin sancaqlananları</translation>
    </message>
    <message>
        <source>Join the pinned lanterns your other computers already keep in this folder, so that every one of them keeps the same pins.</source>
        <translation>Digər kompüterlərinizin bu qovluqda artıq saxladığı sancaqlanmış fənərlərə qoşulun ki, hamısı eyni sancaqlananları saxlasın.</translation>
    </message>
    <message>
        <source>Joined: this computer now keeps the same pinned lanterns as your other computers in the folder (other computers: %1).</source>
        <translation>Qoşuldu: bu kompüter indi qovluqdakı digər kompüterlərinizlə eyni sancaqlanmış fənərləri saxlayır (digər kompüterlər: %1).</translation>
    </message>
    <message>
        <source>Already joined: this computer keeps the same pinned lanterns as your other computers in the folder (other computers: %1).</source>
        <translation>Artıq qoşulub: bu kompüter qovluqdakı digər kompüterlərinizlə eyni sancaqlanmış fənərləri saxlayır (digər kompüterlər: %1).</translation>
    </message>
    <message>
        <source>No other computer keeps pinned lanterns in this folder yet. Once this one has synced, join it from the others.</source>
        <translation>Bu qovluqda hələ başqa heç bir kompüter sancaqlanmış fənər saxlamır. Bu kompüter sinxronlaşdıqdan sonra digərlərindən qoşulun.</translation>
    </message>
    <message>
        <source>Not joined: this computer&apos;s shared strips go by its own name in the folder, and joining would leave them behind. Stop sharing them first.</source>
        <translation>Qoşulmadı: bu kompüterin paylaşılan zolaqları qovluqda öz adı ilə durur və qoşulmaq onları geridə qoyar. Əvvəlcə onları paylaşmağı dayandırın.</translation>
    </message>
    <message>
        <source>Not joined: the cloud folder is not chosen or not there now.</source>
        <translation>Qoşulmadı: bulud qovluğu seçilməyib və ya indi yoxdur.</translation>
    </message>
    <message>
        <source>Several people keep pinned lanterns in this folder: choose the one that is you.</source>
        <translation>Bu qovluqda bir neçə nəfər sancaqlanmış fənər saxlayır: sizə aid olanı seçin.</translation>
    </message>
    <message>
        <source>%1 (computers: %2)</source>
        <translation>%1 (kompüterlər: %2)</translation>
    </message>
</context>
<context>
    <name>orvane::IntelligenceSettings</name>
    <message>
        <source>E-mail addresses</source>
        <translation>E-poçt ünvanları</translation>
    </message>
    <message>
        <source>Card numbers</source>
        <translation>Kart nömrələri</translation>
    </message>
    <message>
        <source>Phone numbers</source>
        <translation>Telefon nömrələri</translation>
    </message>
    <message>
        <source>API keys and tokens (sk-…, ghp_…)</source>
        <translation>API açarları və tokenlər (sk-…, ghp_…)</translation>
    </message>
    <message>
        <source>Passwords and private keys</source>
        <translation>Parollar və şəxsi açarlar</translation>
    </message>
    <message>
        <source>Faces</source>
        <translation>Üzlər</translation>
    </message>
    <message>
        <source>Gradient background</source>
        <translation>Rəng keçidli fon</translation>
    </message>
    <message>
        <source>Plain background</source>
        <translation>Sadə fon</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Pəncərə</translation>
    </message>
    <message>
        <source>Rounded with shadow</source>
        <translation>Yumru künclü və kölgəli</translation>
    </message>
    <message>
        <source>Recognize text on this computer</source>
        <translation>Mətni bu kompüterdə tanı</translation>
    </message>
    <message>
        <source>Vietnamese and English, in the background. Needed for search and copying text.</source>
        <translation>Vyetnam və ingilis dilləri, arxa planda. Axtarış və mətnin kopyalanması üçün lazımdır.</translation>
    </message>
    <message>
        <source>Join lines into one paragraph when copying text</source>
        <translation>Mətni kopyalayanda sətirləri bir abzasda birləşdir</translation>
    </message>
    <message>
        <source>Text in images</source>
        <translation>Şəkillərdəki mətn</translation>
    </message>
    <message>
        <source>Suggest hiding</source>
        <translation>Gizlətməyi təklif et</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Bulanıqlaşdırma</translation>
    </message>
    <message>
        <source>Black bars</source>
        <translation>Qara zolaqlar</translation>
    </message>
    <message>
        <source>Hide with</source>
        <translation>Gizlətmə üsulu</translation>
    </message>
    <message>
        <source>Hide sensitive information</source>
        <translation>Həssas məlumatları gizlət</translation>
    </message>
    <message>
        <source>Orvane only suggests: nothing is hidden until you choose “Hide &amp; Copy”. The original file never changes.</source>
        <translation>Orvane yalnız təklif edir: siz “Gizlət və kopyala” seçənə qədər heç nə gizlədilmir. Orijinal fayl heç vaxt dəyişmir.</translation>
    </message>
    <message>
        <source>Preset for Shift-drag and “Beautify &amp; Copy”</source>
        <translation>Shift ilə sürükləmə və “Gözəlləşdir və kopyala” üçün hazır ayar</translation>
    </message>
    <message>
        <source>Shortcut name</source>
        <translation>Qısayolun adı</translation>
    </message>
    <message>
        <source>Run a shortcut for every new capture</source>
        <translation>Hər yeni çəkiliş üçün qısayol işə sal</translation>
    </message>
    <message>
        <source>Beautify and automation</source>
        <translation>Gözəlləşdirmə və avtomatlaşdırma</translation>
    </message>
    <message>
        <source>The name of a program in ~/.local/share/Orvane/Shortcuts, run with the capture as its input: to rename it, for example, or add its text to a notes file.</source>
        <translation>~/.local/share/Orvane/Shortcuts qovluğundakı proqramın adı; çəkiliş ona giriş kimi verilərək işə salınır: məsələn, onun adını dəyişmək və ya mətnini qeydlər faylına əlavə etmək üçün.</translation>
    </message>
</context>
<context>
    <name>orvane::LanguageModelSection</name>
    <message>
        <source>Server address</source>
        <translation>Server ünvanı</translation>
    </message>
    <message>
        <source>Model name</source>
        <translation>Modelin adı</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Yoxla</translation>
    </message>
    <message>
        <source>Does the server answer?</source>
        <translation>Server cavab verirmi?</translation>
    </message>
    <message>
        <source>Not checked yet.</source>
        <translation>Hələ yoxlanılmayıb.</translation>
    </message>
    <message>
        <source>Language model</source>
        <translation>Dil modeli</translation>
    </message>
    <message>
        <source>An OpenAI-compatible server, such as llama.cpp or Ollama.</source>
        <translation>llama.cpp və ya Ollama kimi OpenAI ilə uyğun server.</translation>
    </message>
    <message>
        <source>The name the server knows the model by.</source>
        <translation>Serverin modeli tanıdığı ad.</translation>
    </message>
    <message>
        <source>Orvane takes an https address, or an http one on this computer.</source>
        <translation>Orvane https ünvanı və ya bu kompüterdə http ünvanı qəbul edir.</translation>
    </message>
    <message>
        <source>No address: answers come from the text in your images alone.</source>
        <translation>Ünvan yoxdur: cavablar yalnız şəkillərinizdəki mətndən gəlir.</translation>
    </message>
    <message>
        <source>Nothing answers at this address.</source>
        <translation>Bu ünvanda heç nə cavab vermir.</translation>
    </message>
    <message>
        <source>The server could not be reached in time.</source>
        <translation>Serverə vaxtında çatmaq olmadı.</translation>
    </message>
    <message>
        <source>The server answered with error %1.</source>
        <translation>Server %1 xətası ilə cavab verdi.</translation>
    </message>
    <message>
        <source>Something answers there, but not as an OpenAI-compatible server.</source>
        <translation>Orada nəsə cavab verir, amma OpenAI ilə uyğun server kimi yox.</translation>
    </message>
    <message>
        <source>The server answers but serves no model named “%1”.</source>
        <translation>Server cavab verir, amma “%1” adlı model təqdim etmir.</translation>
    </message>
    <message>
        <source>The server answers but does not serve “%1”. It serves %2.</source>
        <translation>Server cavab verir, amma “%1” təqdim etmir. Təqdim etdiyi: %2.</translation>
    </message>
    <message>
        <source>The server answers and serves “%1”.</source>
        <translation>Server cavab verir və “%1” təqdim edir.</translation>
    </message>
    <message>
        <source>The server answers.</source>
        <translation>Server cavab verir.</translation>
    </message>
    <message>
        <source>The server answers. It serves %1.</source>
        <translation>Server cavab verir. Təqdim etdiyi: %1.</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Yoxlanılır…</translation>
    </message>
    <message>
        <source>This build cannot check the server.</source>
        <translation>Bu yığım serveri yoxlaya bilmir.</translation>
    </message>
</context>
<context>
    <name>orvane::LanguageRow</name>
    <message>
        <source>Same as the computer</source>
        <translation>Kompüterdəki kimi</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>İndi yenidən başlat</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Not translated yet: Orvane shows its texts in English.</source>
        <translation>Hələ tərcümə olunmayıb: Orvane mətnlərini ingiliscə göstərir.</translation>
    </message>
    <message>
        <source>Orvane switches when it opens again.</source>
        <translation>Orvane yenidən açılanda dil dəyişəcək.</translation>
    </message>
    <message>
        <source>Restart Orvane to switch the language?</source>
        <translation>Dili dəyişmək üçün Orvane yenidən başladılsın?</translation>
    </message>
    <message>
        <source>Orvane quits and opens again in a moment. Your strip and pins stay.</source>
        <translation>Orvane bağlanır və bir azdan yenidən açılır. Zolağınız və sancaqlarınız qalır.</translation>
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
        <translation>Orvane-ni barmaq izinizlə kilidlə</translation>
    </message>
    <message>
        <source>Lock Orvane with your password</source>
        <translation>Orvane-ni parolunuzla kilidlə</translation>
    </message>
    <message>
        <source>Locks when the screen locks, the computer sleeps, the screen saver starts, and when Orvane opens. Locked, every capture and copied text is veiled.</source>
        <translation>Ekran kilidlənəndə, kompüter yuxu rejiminə keçəndə, ekran qoruyucusu başlayanda və Orvane açılanda kilidlənir. Kilidli olanda hər çəkiliş və kopyalanan mətn örtülür.</translation>
    </message>
    <message>
        <source>This computer has no login password, so there is nothing to unlock with.</source>
        <translation>Bu kompüterin giriş parolu yoxdur, ona görə də kilidi açmaq üçün heç nə yoxdur.</translation>
    </message>
    <message>
        <source>Also lock after the computer is idle for</source>
        <translation>Kompüter bu müddət boş qalandan sonra da kilidlə</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Kilidlə</translation>
    </message>
    <message>
        <source>Unlock Orvane…</source>
        <translation>Orvane kilidini aç…</translation>
    </message>
    <message>
        <source>Orvane is locked</source>
        <translation>Orvane kilidlənib</translation>
    </message>
    <message>
        <source>Lock Orvane Now</source>
        <translation>Orvane-ni indi kilidlə</translation>
    </message>
</context>
<context>
    <name>orvane::MacExtrasSection</name>
    <message>
        <source>With the language model you set up. Titles name exported files; search understands “yesterday” or “last week”.</source>
        <translation>Qurduğunuz dil modeli ilə. Başlıqlar ixrac edilən fayllara ad verir; axtarış “dünən” və ya “keçən həftə” kimi ifadələri başa düşür.</translation>
    </message>
    <message>
        <source>From the first line of text in the image. With a language model set up, captures also get a one-sentence description.</source>
        <translation>Şəkildəki ilk mətn sətrindən. Dil modeli qurulubsa, çəkilişlər bir cümləlik təsvir də alır.</translation>
    </message>
    <message>
        <source>Name and describe captures</source>
        <translation>Çəkilişləri adlandır və təsvir et</translation>
    </message>
    <message>
        <source>Find captures in desktop search</source>
        <translation>Çəkilişləri iş masasında axtarışda tap</translation>
    </message>
    <message>
        <source>Text in images, titles and apps, in the index on this computer. Turning it off removes them.</source>
        <translation>Şəkillərdəki mətn, başlıqlar və tətbiqlər bu kompüterdəki indeksdə. Söndürmək onları silir.</translation>
    </message>
    <message>
        <source>Drag out the right copy for each app</source>
        <translation>Hər tətbiq üçün uyğun nüsxəni sürüklə</translation>
    </message>
    <message>
        <source>Smaller files without metadata for chat and e-mail, sized for AI assistants. The file manager and design apps get the original.</source>
        <translation>Söhbət və e-poçt üçün metaməlumatsız, süni intellekt köməkçilərinə uyğun ölçülü kiçik fayllar. Fayl meneceri və dizayn tətbiqləri orijinalı alır.</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>Bu kompüterdə</translation>
    </message>
</context>
<context>
    <name>orvane::MagnifierWindow</name>
    <message>
        <source>Magnifier</source>
        <translation>Böyüdücü</translation>
    </message>
    <message>
        <source>%1-click a second color to compare</source>
        <translation>Müqayisə üçün ikinci rəngə %1-klik edin</translation>
    </message>
    <message>
        <source>Contrast %1</source>
        <translation>Kontrast %1</translation>
    </message>
    <message>
        <source>Text: AA %1  AAA %2</source>
        <translation>Mətn: AA %1  AAA %2</translation>
    </message>
    <message>
        <source>Large text: AA %1  AAA %2</source>
        <translation>Böyük mətn: AA %1  AAA %2</translation>
    </message>
</context>
<context>
    <name>orvane::NoteEditorWindow</name>
    <message>
        <source>Edit Text</source>
        <translation>Mətni redaktə et</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ləğv et</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Saxla</translation>
    </message>
</context>
<context>
    <name>orvane::OnboardingView</name>
    <message>
        <source>Let Orvane keep your screenshots in a folder of its own?</source>
        <translation>Orvane ekran şəkillərinizi öz qovluğunda saxlasın?</translation>
    </message>
    <message>
        <source>Captures appear on the strip the moment you take them, with no pile of files in your screenshots folder. To keep one, just drag it to a folder.</source>
        <translation>Çəkilişlər çəkdiyiniz anda zolaqda görünür, ekran şəkilləri qovluğunuzda fayl yığını yaranmır. Birini saxlamaq üçün onu sadəcə qovluğa sürükləyin.</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>İndi</translation>
    </message>
    <message>
        <source>It lands as one more file in a folder</source>
        <translation>Qovluqda daha bir fayl kimi qalır</translation>
    </message>
    <message>
        <source>With Orvane</source>
        <translation>Orvane ilə</translation>
    </message>
    <message>
        <source>Hangs right at the top of the screen</source>
        <translation>Ekranın lap yuxarısında asılır</translation>
    </message>
    <message>
        <source>Orvane changes where your screenshot tool saves. Its old folder comes back when you turn this off or quit the app.</source>
        <translation>Orvane ekran şəkli alətinizin saxladığı yeri dəyişir. Bunu söndürəndə və ya tətbiqdən çıxanda köhnə qovluq geri qayıdır.</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Sistemə girişdə aç</translation>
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
        <translation>Orvane həmin mətn faylını oxuya bilmədi.</translation>
    </message>
</context>
<context>
    <name>orvane::PasswordDialog</name>
    <message>
        <source>Authentication is needed to %1</source>
        <extracomment>The owner dialog&apos;s headline; %1 is what waits for the owner (&quot;unlock Orvane&quot;, &quot;show private captures&quot;)</extracomment>
        <translation>%1 üçün kimlik doğrulaması lazımdır</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Parol:</translation>
    </message>
    <message>
        <source>Authenticate</source>
        <translation>Doğrula</translation>
    </message>
</context>
<context>
    <name>orvane::PasteQueueFeature</name>
    <message numerus="yes">
        <source>A paste queue holds up to %n items.</source>
        <extracomment>The paste queue&apos;s limit.</extracomment>
        <translation>
            <numerusform>Yapışdırma növbəsi ən çoxu %n element saxlayır.</numerusform>
            <numerusform>Yapışdırma növbəsi ən çoxu %n element saxlayır.</numerusform>
        </translation>
    </message>
    <message>
        <source>Paste in Sequence</source>
        <extracomment>Lantern menu: each Ctrl+V pastes the next selected lantern.</extracomment>
        <translation>Ardıcıl yapışdır</translation>
    </message>
    <message>
        <source>Add to Paste Queue</source>
        <extracomment>Lantern menu.
----------
Clipboard menu: paste the text in sequence with others.</extracomment>
        <translation>Yapışdırma növbəsinə əlavə et</translation>
    </message>
    <message>
        <source>Add %1 to Paste Queue</source>
        <extracomment>Lantern menu: adds the selected lanterns to the running paste queue.</extracomment>
        <translation>%1 elementini yapışdırma növbəsinə əlavə et</translation>
    </message>
    <message>
        <source>Stop Paste Queue (%1 of %2)</source>
        <extracomment>Status menu: stop the paste queue, with the item on the clipboard of how many.</extracomment>
        <translation>Yapışdırma növbəsini dayandır (%1 / %2)</translation>
    </message>
</context>
<context>
    <name>orvane::PrivacyPane</name>
    <message>
        <source>Remove location and device details</source>
        <translation>Yer və cihaz məlumatlarını sil</translation>
    </message>
    <message>
        <source>Copies, shares and drags into other apps leave without GPS, camera model or serial numbers. The file manager, the Desktop and the Trash get the original file.</source>
        <translation>Nüsxələr, paylaşımlar və başqa tətbiqlərə sürüklənənlər GPS, kamera modeli və ya seriya nömrələri olmadan gedir. Fayl meneceri, İş masası və Zibil qutusu orijinal faylı alır.</translation>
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
        <translation>Hesabat</translation>
    </message>
    <message>
        <source>Copy Report</source>
        <translation>Hesabatı kopyala</translation>
    </message>
</context>
<context>
    <name>orvane::PrivateCapturesSection</name>
    <message>
        <source>Captures with passwords, keys or card numbers are private</source>
        <translation>Parol, açar və ya kart nömrəsi olan çəkilişlər məxfidir</translation>
    </message>
    <message>
        <source>Found by the text recognition on this computer. Private captures stay veiled, open only with your password or fingerprint, and never reach desktop search, the cloud folder or the assistants.</source>
        <translation>Bu kompüterdəki mətnin tanınması ilə tapılır. Məxfi çəkilişlər örtülü qalır, yalnız parolunuz və ya barmaq izinizlə açılır və heç vaxt iş masasında axtarışa, bulud qovluğuna və ya köməkçilərə çatmır.</translation>
    </message>
    <message>
        <source>Captures taken in these apps are private</source>
        <translation>Bu tətbiqlərdə edilən çəkilişlər məxfidir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>Tətbiq əlavə et…</translation>
    </message>
    <message>
        <source>Mark any capture with L on the strip or Mark as Private in its menu.</source>
        <translation>İstənilən çəkilişi zolaqda L ilə və ya menyusundakı “Məxfi kimi işarələ” ilə işarələyin.</translation>
    </message>
    <message>
        <source>Private captures</source>
        <translation>Məxfi çəkilişlər</translation>
    </message>
</context>
<context>
    <name>orvane::QuickPasteKeystroke</name>
    <message numerus="yes">
        <source>Pasted with %n secrets hidden</source>
        <translation>
            <numerusform>%n sirr gizlədilərək yapışdırıldı</numerusform>
            <numerusform>%n sirr gizlədilərək yapışdırıldı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied with %n secrets hidden</source>
        <translation>
            <numerusform>%n sirr gizlədilərək kopyalandı</numerusform>
            <numerusform>%n sirr gizlədilərək kopyalandı</numerusform>
        </translation>
    </message>
    <message>
        <source>Pasted</source>
        <translation>Yapışdırıldı</translation>
    </message>
    <message>
        <source>Copied · %1 to paste</source>
        <translation>Kopyalandı · yapışdırmaq üçün %1</translation>
    </message>
</context>
<context>
    <name>orvane::RiverGrid</name>
    <message>
        <source>Today</source>
        <translation>Bu gün</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Dünən</translation>
    </message>
</context>
<context>
    <name>orvane::RiverSettingsSection</name>
    <message>
        <source>Let expired captures drift down to the river</source>
        <translation>Vaxtı bitən çəkilişlər çaya axsın</translation>
    </message>
    <message>
        <source>Instead of the Trash, images leaving the basket are kept in Orvane&apos;s Archive folder, where you can still search them.</source>
        <translation>Səbətdən çıxan şəkillər Zibil qutusu əvəzinə Orvane-nin Archive qovluğunda saxlanır, orada onları yenə axtara bilərsiniz.</translation>
    </message>
    <message>
        <source>River</source>
        <translation>Çay</translation>
    </message>
    <message>
        <source>3 months</source>
        <translation>3 ay</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 il</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>Həmişəlik</translation>
    </message>
    <message>
        <source>Keep on the river</source>
        <translation>Çayda saxla</translation>
    </message>
    <message>
        <source>Older captures go to the Trash.</source>
        <translation>Daha köhnə çəkilişlər Zibil qutusuna gedir.</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Qovluğu aç</translation>
    </message>
    <message>
        <source>View River</source>
        <translation>Çaya bax</translation>
    </message>
    <message>
        <source>On the river now: …</source>
        <translation>İndi çayda: …</translation>
    </message>
    <message numerus="yes">
        <source>On the river now: %Ln capture(s) · %1</source>
        <translation>
            <numerusform>İndi çayda: %Ln çəkiliş · %1</numerusform>
            <numerusform>İndi çayda: %Ln çəkiliş · %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::RiverView</name>
    <message numerus="yes">
        <source>%Ln images</source>
        <translation>
            <numerusform>%Ln şəkil</numerusform>
            <numerusform>%Ln şəkil</numerusform>
        </translation>
    </message>
    <message>
        <source>each goes to the Trash after a year</source>
        <translation>hər biri bir ildən sonra Zibil qutusuna gedir</translation>
    </message>
    <message>
        <source>each goes to the Trash after 3 months</source>
        <translation>hər biri 3 aydan sonra Zibil qutusuna gedir</translation>
    </message>
    <message>
        <source>kept for ever</source>
        <translation>həmişəlik saxlanır</translation>
    </message>
    <message numerus="yes">
        <source>each goes to the Trash after %n days</source>
        <translation>
            <numerusform>hər biri %n gündən sonra Zibil qutusuna gedir</numerusform>
            <numerusform>hər biri %n gündən sonra Zibil qutusuna gedir</numerusform>
        </translation>
    </message>
    <message>
        <source>All</source>
        <translation>Hamısı</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Chats</source>
        <translation>Söhbətlər</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Qrafiklər</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Sənədlər</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>River</source>
        <translation>Çay</translation>
    </message>
    <message>
        <source>Search the river, or ask a question?</source>
        <translation>Çayda axtarın və ya sual verin?</translation>
    </message>
    <message>
        <source>Images leaving the basket go to the Trash. Turn on the river to keep them here.</source>
        <translation>Səbətdən çıxan şəkillər Zibil qutusuna gedir. Onları burada saxlamaq üçün çayı aktiv edin.</translation>
    </message>
    <message>
        <source>The river is quiet</source>
        <translation>Çay sakitdir</translation>
    </message>
    <message>
        <source>Images leaving the basket drift down here instead of the Trash. Search them, drag them out or light them again on the strip.</source>
        <translation>Səbətdən çıxan şəkillər Zibil qutusu əvəzinə bura axır. Onları axtarın, kənara sürükləyin və ya zolaqda yenidən yandırın.</translation>
    </message>
    <message>
        <source>Nothing matches.</source>
        <translation>Uyğun gələn heç nə yoxdur.</translation>
    </message>
</context>
<context>
    <name>orvane::RiverWindowController</name>
    <message>
        <source>River</source>
        <translation>Çay</translation>
    </message>
</context>
<context>
    <name>orvane::RoadmapFeatureRow</name>
    <message>
        <source>Voted</source>
        <translation>Səs verilib</translation>
    </message>
    <message>
        <source>Vote</source>
        <translation>Səs ver</translation>
    </message>
    <message>
        <source>Take back your vote</source>
        <translation>Səsinizi geri götürün</translation>
    </message>
    <message>
        <source>Vote for this feature</source>
        <translation>Bu funksiyaya səs verin</translation>
    </message>
    <message>
        <source>Shipped in %1</source>
        <translation>%1 versiyasında buraxılıb</translation>
    </message>
    <message>
        <source>Planned for %1</source>
        <translation>%1 üçün planlaşdırılıb</translation>
    </message>
</context>
<context>
    <name>orvane::RoadmapHeat</name>
    <message>
        <source>Much requested</source>
        <translation>Çox istənilən</translation>
    </message>
    <message>
        <source>Some interest</source>
        <translation>Bir qədər maraq var</translation>
    </message>
    <message>
        <source>Interest: %1 of 3</source>
        <translation>Maraq: 3-dən %1</translation>
    </message>
</context>
<context>
    <name>orvane::RoadmapPane</name>
    <message>
        <source>No roadmap service is set up. Its address goes in %1, as the line roadmapServer=https://… under [General] (plain http only on this computer); the roadmap shows once Orvane opens again.</source>
        <translation>Yol xəritəsi xidməti qurulmayıb. Onun ünvanı %1 faylına, [General] altında roadmapServer=https://… sətri kimi yazılır (sadə http yalnız bu kompüterdə); yol xəritəsi Orvane yenidən açılanda görünür.</translation>
    </message>
    <message>
        <source>The roadmap address %1 is refused: only https, or plain http on this computer, may carry this computer’s identity key. It is set in %2.</source>
        <translation>%1 yol xəritəsi ünvanı rədd edildi: bu kompüterin identifikasiya açarını yalnız https və ya bu kompüterdəki sadə http daşıya bilər. O, %2 faylında təyin olunub.</translation>
    </message>
    <message>
        <source>The roadmap needs a keyring to keep this computer’s identity key, and none answers here.</source>
        <translation>Yol xəritəsinə bu kompüterin identifikasiya açarını saxlamaq üçün açar dəsti lazımdır, burada isə heç biri cavab vermir.</translation>
    </message>
    <message>
        <source>Waiting for the keyring to give this computer’s identity key…</source>
        <translation>Açar dəstinin bu kompüterin identifikasiya açarını verməsi gözlənilir…</translation>
    </message>
    <message>
        <source>The keyring gave no identity key for this computer, so the roadmap can’t be shown. Its prompt was closed or left unanswered, or the keyring stayed locked.</source>
        <translation>Açar dəsti bu kompüter üçün identifikasiya açarı vermədi, ona görə də yol xəritəsini göstərmək mümkün deyil. Onun sorğusu bağlandı və ya cavabsız qaldı, yaxud açar dəsti kilidli qaldı.</translation>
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
        <translation>Yol xəritəsində: %1</translation>
    </message>
    <message>
        <source>On the roadmap</source>
        <translation>Yol xəritəsində</translation>
    </message>
    <message>
        <source>Not planned for now</source>
        <translation>Hələlik planlaşdırılmayıb</translation>
    </message>
    <message>
        <source>What would make Orvane better for you?</source>
        <translation>Orvane-ni sizin üçün nə daha yaxşı edərdi?</translation>
    </message>
    <message>
        <source>A feature, a change, something that gets in your way…</source>
        <translation>Funksiya, dəyişiklik, sizə mane olan bir şey…</translation>
    </message>
    <message>
        <source>Include the app and system versions</source>
        <translation>Tətbiq və sistem versiyalarını əlavə et</translation>
    </message>
    <message>
        <source>Thanks! Your suggestion was sent.</source>
        <translation>Təşəkkürlər! Təklifiniz göndərildi.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Göndər</translation>
    </message>
    <message>
        <source>Suggestions left today: %1</source>
        <translation>Bu gün qalan təkliflər: %1</translation>
    </message>
    <message>
        <source>Your Suggestions</source>
        <translation>Təklifləriniz</translation>
    </message>
    <message>
        <source>You haven’t suggested anything yet.</source>
        <translation>Hələ heç nə təklif etməmisiniz.</translation>
    </message>
</context>
<context>
    <name>orvane::RoadmapView</name>
    <message>
        <source>Section</source>
        <translation>Bölmə</translation>
    </message>
    <message>
        <source>Roadmap</source>
        <translation>Yol xəritəsi</translation>
    </message>
    <message>
        <source>Dev Log</source>
        <translation>İnkişaf gündəliyi</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>Təklif et</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Yenidən yüklə</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Yenidən cəhd et</translation>
    </message>
    <message>
        <source>Vote for what you’d like Orvane to do next. A vote is kept with a scrambled form of this computer’s identity key, never the key itself.</source>
        <translation>Orvane-nin bundan sonra nə etməsini istədiyinizə səs verin. Səs bu kompüterin identifikasiya açarının özü ilə deyil, qarışdırılmış forması ilə saxlanır.</translation>
    </message>
    <message>
        <source>Nothing on the roadmap yet.</source>
        <translation>Yol xəritəsində hələ heç nə yoxdur.</translation>
    </message>
    <message>
        <source>No posts yet.</source>
        <translation>Hələ yazı yoxdur.</translation>
    </message>
</context>
<context>
    <name>orvane::ScreenshotAppsSection</name>
    <message>
        <source>Orvane cannot tell where it saves.</source>
        <translation>Orvane onun hara saxladığını bilə bilmir.</translation>
    </message>
    <message>
        <source>Choose Its Folder…</source>
        <translation>Onun qovluğunu seç…</translation>
    </message>
    <message>
        <source>Watched</source>
        <translation>İzlənir</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>İzlə</translation>
    </message>
    <message>
        <source>Screenshot apps on this computer</source>
        <translation>Bu kompüterdəki ekran şəkli tətbiqləri</translation>
    </message>
</context>
<context>
    <name>orvane::ScrollingCaptureSession</name>
    <message>
        <source>Scrolling capture</source>
        <translation>Sürüşdürmə ilə çəkiliş</translation>
    </message>
    <message>
        <source>Capturing while scrolling… %1 to finish, %2 to cancel</source>
        <translation>Sürüşdürərkən çəkilir… bitirmək üçün %1, ləğv etmək üçün %2</translation>
    </message>
    <message>
        <source>Scroll the page now… %1 to finish, %2 to cancel</source>
        <translation>İndi səhifəni sürüşdürün… bitirmək üçün %1, ləğv etmək üçün %2</translation>
    </message>
    <message numerus="yes">
        <source>%n frames · %1 px · %2 to finish, %3 to cancel</source>
        <translation>
            <numerusform>%n kadr · %1 px · bitirmək üçün %2, ləğv etmək üçün %3</numerusform>
            <numerusform>%n kadr · %1 px · bitirmək üçün %2, ləğv etmək üçün %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Scroll a little slower so each step overlaps the last</source>
        <translation>Hər addım əvvəlkinin üstünə düşsün deyə bir az yavaş sürüşdürün</translation>
    </message>
    <message>
        <source>Nothing in the region moved as you scrolled</source>
        <translation>Siz sürüşdürəndə sahədə heç nə tərpənmədi</translation>
    </message>
    <message>
        <source>Scrolling capture preview</source>
        <translation>Sürüşdürmə ilə çəkilişin önizləməsi</translation>
    </message>
    <message>
        <source>Orvane couldn’t read this part of the screen, so the scrolling capture ended.</source>
        <translation>Orvane ekranın bu hissəsini oxuya bilmədi, ona görə də sürüşdürmə ilə çəkiliş dayandı.</translation>
    </message>
</context>
<context>
    <name>orvane::SensitivePill</name>
    <message>
        <source>Hide</source>
        <comment>Sensitive pill: pixelate what was found</comment>
        <translation>Gizlət</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <comment>Sensitive pill</comment>
        <translation>Bağla</translation>
    </message>
    <message numerus="yes">
        <source>Found %n emails</source>
        <comment>Sensitive pill</comment>
        <translation>
            <numerusform>%n e-poçt tapıldı</numerusform>
            <numerusform>%n e-poçt tapıldı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n sensitive items</source>
        <comment>Sensitive pill</comment>
        <translation>
            <numerusform>%n həssas element tapıldı</numerusform>
            <numerusform>%n həssas element tapıldı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hid %n emails</source>
        <comment>Sensitive pill</comment>
        <translation>
            <numerusform>%n e-poçt gizlədildi</numerusform>
            <numerusform>%n e-poçt gizlədildi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hid %n sensitive items</source>
        <comment>Sensitive pill</comment>
        <translation>
            <numerusform>%n həssas element gizlədildi</numerusform>
            <numerusform>%n həssas element gizlədildi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::SettingsView</name>
    <message>
        <source>Orvane Settings</source>
        <translation>Orvane parametrləri</translation>
    </message>
    <message>
        <source>No Results</source>
        <translation>Nəticə yoxdur</translation>
    </message>
</context>
<context>
    <name>orvane::ShieldSettingsSection</name>
    <message>
        <source>Hide secrets when sharing to chat and AI</source>
        <extracomment>Settings.</extracomment>
        <translation>Söhbətlərə və süni intellektə göndərəndə sirləri gizlət</translation>
    </message>
    <message>
        <source>Passwords, private keys, API keys and tokens are hidden on the copy that goes to a chat, e-mail or AI assistant, by dragging or quick paste.</source>
        <translation>Sürükləmə və ya tez yapışdırma ilə söhbətə, e-poçta və ya süni intellekt köməkçisinə gedən nüsxədə parollar, şəxsi açarlar, API açarları və tokenlər gizlədilir.</translation>
    </message>
    <message>
        <source>Secret shield</source>
        <extracomment>Settings section.</extracomment>
        <translation>Sirr qalxanı</translation>
    </message>
    <message>
        <source>Hold %1 while dragging to send the original. The file manager, the Desktop and design apps always get the original; e-mail addresses and phone numbers are never hidden.</source>
        <extracomment>Settings footnote.</extracomment>
        <translation>Orijinalı göndərmək üçün sürükləyərkən %1 düyməsini basıb saxlayın. Fayl meneceri, İş masası və dizayn tətbiqləri həmişə orijinalı alır; e-poçt ünvanları və telefon nömrələri heç vaxt gizlədilmir.</translation>
    </message>
</context>
<context>
    <name>orvane::ShortcutRecorder</name>
    <message>
        <source>Remove Shortcut</source>
        <translation>Qısayolu sil</translation>
    </message>
    <message>
        <source>Type a shortcut</source>
        <translation>Qısayolu daxil edin</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ləğv et</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Dəyiş…</translation>
    </message>
    <message>
        <source>Change shortcut</source>
        <translation>Qısayolu dəyiş</translation>
    </message>
</context>
<context>
    <name>orvane::ShortcutsPane</name>
    <message>
        <source>Press Esc to cancel, Delete to remove a shortcut. Shortcuts work everywhere without any permission.</source>
        <translation>Ləğv etmək üçün Esc, qısayolu silmək üçün Delete basın. Qısayollar heç bir icazə olmadan hər yerdə işləyir.</translation>
    </message>
    <message>
        <source>Paste for me</source>
        <translation>Mənim yerimə yapışdır</translation>
    </message>
    <message>
        <source>Sends %1 after you choose. Without the X server&apos;s XTest extension, the capture is only copied.</source>
        <translation>Siz seçəndən sonra %1 göndərir. X serverinin XTest genişlənməsi olmadan çəkiliş yalnız kopyalanır.</translation>
    </message>
    <message>
        <source>On the strip</source>
        <translation>Zolaqda</translation>
    </message>
</context>
<context>
    <name>orvane::SidebarSearchField</name>
    <message>
        <source>Search</source>
        <translation>Axtar</translation>
    </message>
</context>
<context>
    <name>orvane::SmartDrop</name>
    <message>
        <source>up to %1 px</source>
        <extracomment>Smart drop: the copy is shrunk to this longest edge.</extracomment>
        <translation>ən çoxu %1 px</translation>
    </message>
    <message>
        <source>no metadata</source>
        <extracomment>Smart drop: the copy carries no metadata.</extracomment>
        <translation>metaməlumat yoxdur</translation>
    </message>
    <message numerus="yes">
        <source>hides %n secrets</source>
        <extracomment>Smart drop: secrets hidden on the copy.</extracomment>
        <translation>
            <numerusform>%n sirri gizlədir</numerusform>
            <numerusform>%n sirri gizlədir</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · no location or device</source>
        <extracomment>Smart drop: the copy loses its location and device metadata.</extracomment>
        <translation>%1 · yer və ya cihaz məlumatı yoxdur</translation>
    </message>
    <message>
        <source>%1 · original file</source>
        <extracomment>Smart drop: the application gets the original file.</extracomment>
        <translation>%1 · orijinal fayl</translation>
    </message>
</context>
<context>
    <name>orvane::SnoozedSection</name>
    <message>
        <source>Light Now</source>
        <translation>İndi yandır</translation>
    </message>
</context>
<context>
    <name>orvane::StatusItemController</name>
    <message>
        <source>Strip</source>
        <translation>Zolaq</translation>
    </message>
    <message>
        <source>Hide Strip</source>
        <translation>Zolağı gizlət</translation>
    </message>
    <message>
        <source>Show Strip</source>
        <translation>Zolağı göstər</translation>
    </message>
    <message>
        <source>Search the Strip…</source>
        <translation>Zolaqda axtar…</translation>
    </message>
    <message>
        <source>Put Back</source>
        <translation>Geri as</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Hamısını sil</translation>
    </message>
    <message>
        <source>Basket…</source>
        <translation>Səbət…</translation>
    </message>
    <message>
        <source>How the Strip Behaves</source>
        <translation>Zolağın davranışı</translation>
    </message>
    <message>
        <source>Drop Strip When</source>
        <translation>Zolağı bu halda endir</translation>
    </message>
    <message>
        <source>Pointing at the Top of the Screen</source>
        <translation>Göstərici ekranın yuxarısına gələndə</translation>
    </message>
    <message>
        <source>A Capture Arrives</source>
        <translation>Çəkiliş gələndə</translation>
    </message>
    <message>
        <source>Even Over Full-Screen Apps</source>
        <translation>Tam ekran tətbiqlərin üstündə də</translation>
    </message>
    <message>
        <source>Swiping Down From the Top of the Screen</source>
        <translation>Ekranın yuxarısından aşağı sürüşdürəndə</translation>
    </message>
    <message>
        <source>Fit Screen</source>
        <translation>Ekrana sığdır</translation>
    </message>
    <message>
        <source>Keep on Strip</source>
        <translation>Zolaqda saxla</translation>
    </message>
    <message>
        <source>Lantern Size</source>
        <translation>Fənər ölçüsü</translation>
    </message>
    <message>
        <source>Main Strip</source>
        <translation>Əsas zolaq</translation>
    </message>
    <message>
        <source>New Strip…</source>
        <translation>Yeni zolaq…</translation>
    </message>
    <message>
        <source>Manage Strips…</source>
        <translation>Zolaqları idarə et…</translation>
    </message>
    <message>
        <source>Strips</source>
        <translation>Zolaqlar</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Qısayol</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Dəyiş…</translation>
    </message>
    <message>
        <source>Remove Shortcut</source>
        <translation>Qısayolu sil</translation>
    </message>
    <message>
        <source>Zoom on Hover</source>
        <translation>Üzərinə gələndə böyüt</translation>
    </message>
    <message>
        <source>Take Off After Dragging Into an App</source>
        <translation>Tətbiqə sürükləyəndən sonra zolaqdan götür</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Səs</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Ekran şəkilləri</translation>
    </message>
    <message>
        <source>Keep Screenshots</source>
        <translation>Ekran şəkillərini saxla</translation>
    </message>
    <message>
        <source>Captures appear at once and stay in Orvane&apos;s own folder, not the screenshots folder</source>
        <translation>Çəkilişlər dərhal görünür və ekran şəkilləri qovluğunda yox, Orvane-nin öz qovluğunda qalır</translation>
    </message>
    <message>
        <source>Open Captures Folder</source>
        <translation>Çəkilişlər qovluğunu aç</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Qovluq əlavə et…</translation>
    </message>
    <message>
        <source>Watch More Folders</source>
        <translation>Daha çox qovluq izlə</translation>
    </message>
    <message>
        <source>Copy Each New Screenshot</source>
        <translation>Hər yeni ekran şəklini kopyala</translation>
    </message>
    <message>
        <source>Scrolling Capture…</source>
        <translation>Sürüşdürmə ilə çəkiliş…</translation>
    </message>
    <message>
        <source>Stop Watching “%1”</source>
        <translation>“%1” izləməyi dayandır</translation>
    </message>
    <message>
        <source>Hang What You Copy</source>
        <translation>Kopyaladıqlarınızı asın</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Şəkillər</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Mətn</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Keçidlər</translation>
    </message>
    <message>
        <source>Clipboard History</source>
        <translation>Bufer tarixçəsi</translation>
    </message>
    <message>
        <source>Veil Captures</source>
        <translation>Çəkilişləri ört</translation>
    </message>
    <message>
        <source>Unlock Orvane…</source>
        <translation>Orvane kilidini aç…</translation>
    </message>
    <message>
        <source>Lock Orvane Now</source>
        <translation>Orvane-ni indi kilidlə</translation>
    </message>
    <message>
        <source>Wipe Everything</source>
        <translation>Hər şeyi sil</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>Sistemə girişdə aç</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Yeniləmələri yoxla…</translation>
    </message>
    <message>
        <source>Roadmap &amp; Ideas…</source>
        <translation>Yol xəritəsi və ideyalar…</translation>
    </message>
    <message>
        <source>Report a Problem…</source>
        <translation>Problem bildir…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Parametrlər…</translation>
    </message>
    <message>
        <source>About Orvane</source>
        <translation>Orvane haqqında</translation>
    </message>
    <message numerus="yes">
        <source>%Ln images on the strip</source>
        <translation>
            <numerusform>Zolaqda %Ln şəkil</numerusform>
            <numerusform>Zolaqda %Ln şəkil</numerusform>
        </translation>
    </message>
    <message>
        <source>The strip is empty</source>
        <translation>Zolaq boşdur</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Məxfilik</translation>
    </message>
    <message>
        <source>Quit Orvane</source>
        <translation>Orvane-dən çıx</translation>
    </message>
</context>
<context>
    <name>orvane::StripActionsSection</name>
    <message>
        <source>Search…</source>
        <translation>Axtar…</translation>
    </message>
    <message>
        <source>On the strip now</source>
        <translation>İndi zolaqda</translation>
    </message>
    <message>
        <source>Search in Images…</source>
        <translation>Şəkillərdə axtar…</translation>
    </message>
</context>
<context>
    <name>orvane::StripControlsView</name>
    <message>
        <source>Search in Images…</source>
        <translation>Şəkillərdə axtar…</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Hamısı</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Chats</source>
        <translation>Söhbətlər</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Qrafiklər</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Sənədlər</translation>
    </message>
    <message>
        <source>Include basket</source>
        <translation>Səbəti də daxil et</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Keçidlər</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Rənglər</translation>
    </message>
    <message>
        <source>Plain text</source>
        <translation>Sadə mətn</translation>
    </message>
    <message>
        <source>Search images and copied text</source>
        <translation>Şəkillərdə və kopyalanan mətndə axtar</translation>
    </message>
    <message>
        <source>Search text in images</source>
        <translation>Şəkillərdə mətn axtar</translation>
    </message>
    <message numerus="yes">
        <source>%Ln matches</source>
        <translation>
            <numerusform>%Ln uyğunluq</numerusform>
            <numerusform>%Ln uyğunluq</numerusform>
        </translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Şəkillər</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Mətn</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>seçilib</translation>
    </message>
</context>
<context>
    <name>orvane::StripPane</name>
    <message>
        <source>With animations off in the desktop&apos;s settings, captures appear at their hook and nothing swings. With the power saver profile on, the strip stays still unless you touch it.</source>
        <translation>İş masası parametrlərində animasiyalar söndürüləndə çəkilişlər öz qarmaqlarında görünür və heç nə yellənmir. Enerji qənaəti profili aktiv olanda siz toxunmasanız zolaq tərpənmir.</translation>
    </message>
    <message>
        <source>Drop the strip when pointing at the top of the screen</source>
        <translation>Göstərici ekranın yuxarısına gələndə zolağı endir</translation>
    </message>
    <message>
        <source>Drop the strip briefly when a capture arrives</source>
        <translation>Çəkiliş gələndə zolağı qısa müddətə endir</translation>
    </message>
    <message>
        <source>Announce new captures at the notch</source>
        <translation>Yeni çəkilişləri çentikdə bildir</translation>
    </message>
    <message>
        <source>The capture flies into the notch, which shows it for a moment, instead of the strip dropping.</source>
        <translation>Zolaq enmək əvəzinə çəkiliş çentiyə uçur, çentik onu bir anlıq göstərir.</translation>
    </message>
    <message>
        <source>Show even over full-screen apps</source>
        <translation>Tam ekran tətbiqlərin üstündə də göstər</translation>
    </message>
    <message>
        <source>Swipe down from the top of the screen to drop the strip</source>
        <translation>Zolağı endirmək üçün ekranın yuxarısından aşağı sürüşdürün</translation>
    </message>
    <message>
        <source>Two fingers on the touchpad, with the pointer at the top of the screen; swipe up to raise it.</source>
        <translation>Göstərici ekranın yuxarısında olanda sensor paneldə iki barmaqla; qaldırmaq üçün yuxarı sürüşdürün.</translation>
    </message>
    <message>
        <source>Take a lantern off the strip after dragging it into an app</source>
        <translation>Fənəri tətbiqə sürükləyəndən sonra onu zolaqdan götür</translation>
    </message>
    <message>
        <source>It waits in the basket; %1 hangs it back. Pinned lanterns stay.</source>
        <translation>Səbətdə gözləyir; %1 onu geri asır. Sancaqlanmış fənərlər qalır.</translation>
    </message>
    <message>
        <source>Shortcut to show or hide the strip</source>
        <translation>Zolağı göstərmək və ya gizlətmək üçün qısayol</translation>
    </message>
    <message>
        <source>Showing the strip</source>
        <translation>Zolağın göstərilməsi</translation>
    </message>
    <message>
        <source>Lantern size</source>
        <translation>Fənər ölçüsü</translation>
    </message>
    <message>
        <source>Lanterns to keep</source>
        <translation>Saxlanacaq fənərlər</translation>
    </message>
    <message>
        <source>Fit the screen</source>
        <translation>Ekrana sığdır</translation>
    </message>
    <message numerus="yes">
        <source>%Ln images</source>
        <translation>
            <numerusform>%Ln şəkil</numerusform>
            <numerusform>%Ln şəkil</numerusform>
        </translation>
    </message>
    <message>
        <source>Effect when capturing</source>
        <translation>Çəkəndə effekt</translation>
    </message>
    <message>
        <source>Fly up</source>
        <translation>Yuxarı uç</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Söndürülüb</translation>
    </message>
    <message>
        <source>Sound when a capture arrives</source>
        <translation>Çəkiliş gələndə səs çal</translation>
    </message>
    <message>
        <source>Zoom on hover</source>
        <translation>Üzərinə gələndə böyüt</translation>
    </message>
    <message>
        <source>Rest the pointer on a lantern or a text card to see it large in the middle of the screen.</source>
        <translation>Fənəri və ya mətn kartını ekranın ortasında böyük görmək üçün göstəricini onun üzərində saxlayın.</translation>
    </message>
    <message>
        <source>Group captures taken in a burst</source>
        <translation>Ardıcıl çəkilən çəkilişləri qruplaşdır</translation>
    </message>
    <message>
        <source>Captures from one app less than 90 seconds apart hang as one; point at it to fan them out.</source>
        <translation>Bir tətbiqdən 90 saniyədən az fasilə ilə edilən çəkilişlər bir fənər kimi asılır; onları yelpazə kimi açmaq üçün üzərinə gəlin.</translation>
    </message>
    <message>
        <source>Seasonal light</source>
        <translation>Mövsümi işıq</translation>
    </message>
    <message>
        <source>A warmer red at Tết, moon yellow at Mid-Autumn</source>
        <translation>Tết bayramında daha isti qırmızı, Payızın ortası bayramında ay sarısı</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Görünüş</translation>
    </message>
</context>
<context>
    <name>orvane::StripPicker</name>
    <message>
        <source>New Strip…</source>
        <translation>Yeni zolaq…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <extracomment>Context menu of a strip tab</extracomment>
        <translation>Adını dəyiş…</translation>
    </message>
    <message>
        <source>Delete Strip…</source>
        <extracomment>Context menu of a strip tab</extracomment>
        <translation>Zolağı sil…</translation>
    </message>
    <message>
        <source>Sharing…</source>
        <extracomment>Context menu of a strip tab: share it, or manage how it is shared</extracomment>
        <translation>Paylaşım…</translation>
    </message>
    <message>
        <source>Share Strip…</source>
        <translation>Zolağı paylaş…</translation>
    </message>
</context>
<context>
    <name>orvane::StripPreview</name>
    <message>
        <source>Preview</source>
        <translation>Önizləmə</translation>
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
        <translation>Bu dəvəti Orvane-də açan insanlar zolağa qoşulur və ondan asılanları görür. Bulud qovluğu zolağı möhürlənmiş saxlayır: onu yalnız keçidə sahib olanlar oxuya bilər, ona görə də keçidi yalnız dəvət etdiyiniz insanlara göndərin.</translation>
    </message>
    <message>
        <source>E-mail Invitation… copies the link and opens a new mail without it: paste the link into the mail. The link is never handed to the mail program, whose command line other accounts on this computer can read.</source>
        <translation>E-poçtla dəvət et… keçidi kopyalayır və keçidsiz yeni məktub açır: keçidi məktuba yapışdırın. Keçid heç vaxt poçt proqramına verilmir, çünki bu kompüterdəki digər hesablar onun əmr sətrini oxuya bilər.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ləğv et</translation>
    </message>
    <message>
        <source>E-mail Invitation…</source>
        <translation>E-poçtla dəvət et…</translation>
    </message>
    <message>
        <source>Copy Invitation Link</source>
        <translation>Dəvət keçidini kopyala</translation>
    </message>
    <message>
        <source>The strip could not be shared: %1</source>
        <extracomment>Shown in the share window when the share could not be made; %1 says why</extracomment>
        <translation>Zolağı paylaşmaq alınmadı: %1</translation>
    </message>
</context>
<context>
    <name>orvane::StripTab</name>
    <message numerus="yes">
        <source>%1, %Ln images</source>
        <extracomment>Accessibility label of a strip tab: its name and image count</extracomment>
        <translation>
            <numerusform>%1, %Ln şəkil</numerusform>
            <numerusform>%1, %Ln şəkil</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::StripsSection</name>
    <message>
        <source>New Strip…</source>
        <translation>Yeni zolaq…</translation>
    </message>
    <message>
        <source>Captures taken in an assigned app go to its strip. Switch with %1.</source>
        <translation>Təyin edilmiş tətbiqdə edilən çəkilişlər onun zolağına gedir. %1 ilə keçin.</translation>
    </message>
    <message>
        <source>Strips</source>
        <translation>Zolaqlar</translation>
    </message>
    <message>
        <source>Main Strip</source>
        <translation>Əsas zolaq</translation>
    </message>
    <message numerus="yes">
        <source>%1, %Ln images</source>
        <translation>
            <numerusform>%1, %Ln şəkil</numerusform>
            <numerusform>%1, %Ln şəkil</numerusform>
        </translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Göstərilir</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Göstər</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>Tətbiq əlavə et…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Adını dəyiş…</translation>
    </message>
    <message>
        <source>Delete Strip…</source>
        <translation>Zolağı sil…</translation>
    </message>
    <message>
        <source>Lanterns from a deleted strip move here.</source>
        <translation>Silinmiş zolağın fənərləri bura köçür.</translation>
    </message>
    <message>
        <source>No apps assigned</source>
        <translation>Təyin edilmiş tətbiq yoxdur</translation>
    </message>
</context>
<context>
    <name>orvane::StudioBackgroundTab</name>
    <message>
        <source>From Image</source>
        <comment>Studio background swatch</comment>
        <translation>Şəkildən</translation>
    </message>
    <message>
        <source>Gradient %1</source>
        <comment>Studio background swatch</comment>
        <translation>Rəng keçidi %1</translation>
    </message>
    <message>
        <source>Mesh</source>
        <comment>Studio background swatch</comment>
        <translation>Tor</translation>
    </message>
    <message>
        <source>Main color</source>
        <comment>Studio color well</comment>
        <translation>Əsas rəng</translation>
    </message>
    <message>
        <source>End color</source>
        <comment>Studio color well</comment>
        <translation>Son rəng</translation>
    </message>
    <message>
        <source>Accent color</source>
        <comment>Studio color well</comment>
        <translation>Vurğu rəngi</translation>
    </message>
    <message>
        <source>Colors</source>
        <comment>Studio background colors row</comment>
        <translation>Rənglər</translation>
    </message>
    <message>
        <source>Direction</source>
        <comment>Studio gradient</comment>
        <translation>İstiqamət</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <comment>Studio painted landscape</comment>
        <translation>Qarışdır</translation>
    </message>
    <message>
        <source>Paint the landscape with another placement</source>
        <comment>Studio painted landscape</comment>
        <translation>Mənzərəni başqa düzülüşlə çək</translation>
    </message>
    <message>
        <source>Custom color</source>
        <comment>Studio color well</comment>
        <translation>Xüsusi rəng</translation>
    </message>
    <message>
        <source>Custom</source>
        <comment>Studio plain color well</comment>
        <translation>Xüsusi</translation>
    </message>
</context>
<context>
    <name>orvane::StudioCanvasTab</name>
    <message>
        <source>Social</source>
        <comment>Studio canvas</comment>
        <translation>Sosial şəbəkələr</translation>
    </message>
    <message>
        <source>Placement</source>
        <comment>Studio canvas</comment>
        <translation>Yerləşmə</translation>
    </message>
    <message>
        <source>When the size is wider or taller than the image.</source>
        <translation>Ölçü şəkildən daha enli və ya daha hündür olanda.</translation>
    </message>
    <message>
        <source>Balance margins</source>
        <comment>Studio canvas</comment>
        <translation>Kənarları tarazla</translation>
    </message>
    <message>
        <source>Trims empty space so opposite sides match.</source>
        <translation>Qarşı tərəflər bərabər olsun deyə boş yeri kəsir.</translation>
    </message>
    <message>
        <source>Inner margin</source>
        <comment>Studio canvas</comment>
        <translation>Daxili kənar boşluğu</translation>
    </message>
</context>
<context>
    <name>orvane::StudioFrameTab</name>
    <message>
        <source>Margin</source>
        <comment>Studio frame</comment>
        <translation>Kənar boşluq</translation>
    </message>
    <message>
        <source>Corner radius</source>
        <comment>Studio frame</comment>
        <translation>Künc radiusu</translation>
    </message>
    <message>
        <source>Shadow</source>
        <comment>Studio frame</comment>
        <translation>Kölgə</translation>
    </message>
    <message>
        <source>Strength</source>
        <comment>Studio shadow</comment>
        <translation>Güc</translation>
    </message>
    <message>
        <source>Softness</source>
        <comment>Studio shadow</comment>
        <translation>Yumşaqlıq</translation>
    </message>
    <message>
        <source>Light from</source>
        <comment>Studio shadow</comment>
        <translation>İşığın istiqaməti</translation>
    </message>
    <message>
        <source>Window</source>
        <comment>Studio frame</comment>
        <translation>Pəncərə</translation>
    </message>
    <message>
        <source>Hairline border</source>
        <comment>Studio frame</comment>
        <translation>İncə haşiyə</translation>
    </message>
    <message>
        <source>Texture</source>
        <comment>Studio frame</comment>
        <translation>Faktura</translation>
    </message>
</context>
<context>
    <name>orvane::StudioLooksRow</name>
    <message>
        <source>Default</source>
        <comment>Studio look</comment>
        <translation>Defolt</translation>
    </message>
    <message>
        <source>Looks</source>
        <comment>Studio heading</comment>
        <translation>Görünüşlər</translation>
    </message>
    <message>
        <source>Update</source>
        <comment>Studio looks</comment>
        <translation>Yenilə</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>Studio looks</comment>
        <translation>Saxla</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Studio look</comment>
        <translation>Heç biri</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>Studio looks</comment>
        <translation>Sil</translation>
    </message>
    <message>
        <source>You can keep up to 6 looks. Delete one in the editor or in Settings › Tools first.</source>
        <translation>Ən çoxu 6 görünüş saxlaya bilərsiniz. Əvvəlcə redaktorda və ya Parametrlər › Alətlər bölməsində birini silin.</translation>
    </message>
    <message>
        <source>My Look</source>
        <comment>Name of a saved studio look</comment>
        <translation>Görünüşüm</translation>
    </message>
</context>
<context>
    <name>orvane::StudioPicturesPane</name>
    <message>
        <source>Choose Picture…</source>
        <comment>Studio pictures pane</comment>
        <translation>Şəkil seç…</translation>
    </message>
    <message>
        <source>Describe a scene</source>
        <comment>Studio pictures pane</comment>
        <translation>Səhnəni təsvir edin</translation>
    </message>
    <message>
        <source>Grand Canyon at sunrise</source>
        <comment>Studio pictures pane: scene example</comment>
        <translation>Günəş doğarkən Böyük Kanyon</translation>
    </message>
    <message>
        <source>Create</source>
        <comment>Studio pictures pane</comment>
        <translation>Yarat</translation>
    </message>
    <message>
        <source>Image Playground could not paint this scene. Try other words.</source>
        <translation>Image Playground bu səhnəni çəkə bilmədi. Başqa sözlər yoxlayın.</translation>
    </message>
    <message>
        <source>Painted on this computer by Image Playground. Nothing is uploaded.</source>
        <translation>Bu kompüterdə Image Playground tərəfindən çəkilib. Heç nə yüklənmir.</translation>
    </message>
    <message>
        <source>Scene %1</source>
        <comment>Studio pictures pane</comment>
        <translation>Səhnə %1</translation>
    </message>
</context>
<context>
    <name>orvane::StudioSidebar</name>
    <message>
        <source>Background</source>
        <comment>Studio tab</comment>
        <translation>Fon</translation>
    </message>
    <message>
        <source>Frame</source>
        <comment>Studio tab</comment>
        <translation>Çərçivə</translation>
    </message>
    <message>
        <source>Canvas</source>
        <comment>Studio tab</comment>
        <translation>Kətan</translation>
    </message>
    <message>
        <source>Gradients</source>
        <comment>Studio background pane</comment>
        <translation>Rəng keçidləri</translation>
    </message>
    <message>
        <source>Paintings</source>
        <comment>Studio background pane</comment>
        <translation>Rəsmlər</translation>
    </message>
    <message>
        <source>Colors</source>
        <comment>Studio background pane</comment>
        <translation>Rənglər</translation>
    </message>
    <message>
        <source>Pictures</source>
        <comment>Studio background pane</comment>
        <translation>Şəkillər</translation>
    </message>
    <message>
        <source>Use for Shift-drag</source>
        <comment>Studio footer switch</comment>
        <translation>Shift ilə sürükləmədə istifadə et</translation>
    </message>
    <message>
        <source>Shift-drag a lantern, or choose “Beautify &amp; Copy”, to use the look you set here.</source>
        <translation>Burada qurduğunuz görünüşü istifadə etmək üçün fənəri Shift ilə sürükləyin və ya “Gözəlləşdir və kopyala” seçin.</translation>
    </message>
</context>
<context>
    <name>orvane::TranslateFeature</name>
    <message>
        <source>Translate Image</source>
        <comment>Image translation</comment>
        <translation>Şəkli tərcümə et</translation>
    </message>
    <message>
        <source>The text is already in %1</source>
        <comment>Image translation</comment>
        <translation>Mətn artıq %1 dilindədir</translation>
    </message>
    <message>
        <source>Translation into %1 isn’t available for this text</source>
        <comment>Image translation</comment>
        <translation>Bu mətn üçün %1 dilinə tərcümə mümkün deyil</translation>
    </message>
    <message>
        <source>Couldn’t translate this image</source>
        <comment>Image translation</comment>
        <translation>Bu şəkli tərcümə etmək alınmadı</translation>
    </message>
    <message>
        <source>Show Original</source>
        <comment>Image translation</comment>
        <translation>Orijinalı göstər</translation>
    </message>
    <message>
        <source>Copy Translation</source>
        <comment>Image translation</comment>
        <translation>Tərcüməni kopyala</translation>
    </message>
    <message>
        <source>Hang Translated Image</source>
        <comment>Image translation</comment>
        <translation>Tərcümə edilmiş şəkli as</translation>
    </message>
    <message>
        <source>Translate Into</source>
        <comment>Image translation</comment>
        <translation>Bu dilə tərcümə et</translation>
    </message>
    <message>
        <source>Automatic</source>
        <comment>Image translation</comment>
        <translation>Avtomatik</translation>
    </message>
    <message>
        <source>Loading Languages…</source>
        <comment>Image translation</comment>
        <translation>Dillər yüklənir…</translation>
    </message>
    <message>
        <source>Translated to %1</source>
        <comment>Image translation</comment>
        <translation>%1 dilinə tərcümə edildi</translation>
    </message>
    <message>
        <source>Couldn’t read the original image.</source>
        <comment>Image translation</comment>
        <translation>Orijinal şəkli oxumaq alınmadı.</translation>
    </message>
</context>
<context>
    <name>orvane::TranslateSettingsSection</name>
    <message>
        <source>Translate images into</source>
        <translation>Şəkilləri bu dilə tərcümə et</translation>
    </message>
    <message>
        <source>T on the strip, or Translate on a floating lantern. Automatic uses Orvane’s language, and English for text already in it. Apertium translates on this computer.</source>
        <translation>Zolaqda T və ya üzən fənərdə Tərcümə et. Avtomatik seçim Orvane dilindən, artıq o dildə olan mətn üçün isə ingilis dilindən istifadə edir. Apertium bu kompüterdə tərcümə edir.</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Tərcümə</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Avtomatik</translation>
    </message>
</context>
<context>
    <name>orvane::TrimTimeline</name>
    <message>
        <source>Trim range</source>
        <translation>Kəsmə aralığı</translation>
    </message>
</context>
<context>
    <name>orvane::TrimWindowController</name>
    <message>
        <source>Trim “%1”</source>
        <translation>“%1” kəs</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Oxut</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ləğv et</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Kəs</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Fasilə</translation>
    </message>
    <message>
        <source>(trimmed)</source>
        <extracomment>The suffix of a trimmed recording&apos;s file name, as in “Clip (trimmed).mov”.</extracomment>
        <translation>(kəsilib)</translation>
    </message>
    <message>
        <source>This recording cannot be played, so it cannot be trimmed.</source>
        <translation>Bu videonu oxutmaq mümkün deyil, ona görə də onu kəsmək olmur.</translation>
    </message>
    <message>
        <source>This recording cannot be played, so it cannot be trimmed: %1</source>
        <translation>Bu videonu oxutmaq mümkün deyil, ona görə də onu kəsmək olmur: %1</translation>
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
        <translation>Bu parametrlər bu yığımda mövcud deyil.</translation>
    </message>
</context>
<context>
    <name>orvane::VariationCard</name>
    <message>
        <source>Iterate</source>
        <comment>Variations card</comment>
        <translation>Bənzərlərini yarat</translation>
    </message>
    <message>
        <source>Iterate</source>
        <comment>Variations card: accessibility action</comment>
        <translation>Bənzərlərini yarat</translation>
    </message>
</context>
<context>
    <name>orvane::VariationsTray</name>
    <message>
        <source>Variations</source>
        <comment>Variations tray</comment>
        <translation>Variantlar</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <comment>Variations tray</comment>
        <translation>Qarışdır</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>Variations tray</comment>
        <translation>Bağla</translation>
    </message>
    <message>
        <source>Hover to preview · Click to use · Iterate to explore around one</source>
        <comment>Variations tray</comment>
        <translation>Önizləmə üçün üzərinə gəlin · İstifadə üçün klikləyin · Birinin ətrafını araşdırmaq üçün Bənzərlərini yarat</translation>
    </message>
</context>
<context>
    <name>orvane::VeilSection</name>
    <message>
        <source>Shortcut %1, or Veil Captures in the Orvane icon’s menu.</source>
        <translation>%1 qısayolu və ya Orvane nişanının menyusundakı “Çəkilişləri ört”.</translation>
    </message>
    <message>
        <source>Veil captures until pointed at</source>
        <translation>Göstərici gələnə qədər çəkilişləri ört</translation>
    </message>
    <message>
        <source>Every lantern and copied text shows blurred. Rest the pointer on one to see it; the others stay veiled.</source>
        <translation>Hər fənər və kopyalanan mətn bulanıq görünür. Birini görmək üçün göstəricini onun üzərində saxlayın; digərləri örtülü qalır.</translation>
    </message>
    <message>
        <source>Veil while the screen is shared or mirrored</source>
        <translation>Ekran paylaşılanda və ya əks etdiriləndə ört</translation>
    </message>
    <message>
        <source>This desktop cannot tell when a call shares your screen or a recording runs, so only a display mirroring this one turns the veil on by itself.</source>
        <translation>Bu iş masası zəngin ekranınızı nə vaxt paylaşdığını və ya ekran videosunun nə vaxt yazıldığını bilə bilmir, ona görə də örtüyü özü yalnız bu ekranı əks etdirən displey aktiv edir.</translation>
    </message>
    <message>
        <source>Veil</source>
        <translation>Örtük</translation>
    </message>
</context>
<context>
    <name>orvane::VoiceNotesFeature</name>
    <message>
        <source>Orvane can&apos;t use the microphone</source>
        <translation>Orvane mikrofondan istifadə edə bilmir</translation>
    </message>
    <message>
        <source>No sound server or microphone answers. Check that the sound server is running and a microphone is connected to record voice notes.</source>
        <translation>Heç bir səs serveri və ya mikrofon cavab vermir. Səsli qeyd yazmaq üçün səs serverinin işlədiyini və mikrofonun qoşulduğunu yoxlayın.</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>İndi yox</translation>
    </message>
    <message>
        <source>The voice note could not be played.</source>
        <translation>Səsli qeydi oxutmaq alınmadı.</translation>
    </message>
    <message>
        <source>Record Note (hold V)</source>
        <translation>Qeyd yaz (V düyməsini basıb saxlayın)</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation>Oxutmanı dayandır</translation>
    </message>
    <message>
        <source>Play Note</source>
        <translation>Qeydi oxut</translation>
    </message>
    <message>
        <source>Copy Note</source>
        <translation>Qeydi kopyala</translation>
    </message>
    <message>
        <source>Delete Note</source>
        <translation>Qeydi sil</translation>
    </message>
</context>
<context>
    <name>orvane::WatchFeature</name>
    <message>
        <source>Watch a Screen Region…</source>
        <translation>Ekran sahəsini izlə…</translation>
    </message>
    <message numerus="yes">
        <source>Watching %n Regions</source>
        <translation>
            <numerusform>%n sahə izlənir</numerusform>
            <numerusform>%n sahə izlənir</numerusform>
        </translation>
    </message>
    <message>
        <source>Watch Another Region…</source>
        <translation>Başqa sahəni izlə…</translation>
    </message>
    <message>
        <source>Stop Watching All</source>
        <translation>Hamısını izləməyi dayandır</translation>
    </message>
    <message numerus="yes">
        <source>Orvane watches up to %n regions at once.</source>
        <translation>
            <numerusform>Orvane eyni anda ən çoxu %n sahə izləyə bilər.</numerusform>
            <numerusform>Orvane eyni anda ən çoxu %n sahə izləyə bilər.</numerusform>
        </translation>
    </message>
    <message>
        <source>Close a watched region first.</source>
        <translation>Əvvəlcə izlənən sahələrdən birini bağlayın.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Orvane couldn’t watch this region: its screen could not be read. Check that the screen is still connected, then try again.</source>
        <translation>Orvane bu sahəni izləyə bilmədi: onun ekranını oxumaq olmadı. Ekranın hələ də qoşulu olduğunu yoxlayıb yenidən cəhd edin.</translation>
    </message>
    <message>
        <source>Watching · one frame every 2 seconds in power saver mode</source>
        <translation>İzlənir · enerji qənaəti rejimində 2 saniyədə bir kadr</translation>
    </message>
    <message numerus="yes">
        <source>Watching · %n frames a second · Esc to stop</source>
        <translation>
            <numerusform>İzlənir · saniyədə %n kadr · dayandırmaq üçün Esc</numerusform>
            <numerusform>İzlənir · saniyədə %n kadr · dayandırmaq üçün Esc</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” appeared</source>
        <translation>“%1” göründü</translation>
    </message>
    <message>
        <source>The watched region changed</source>
        <translation>İzlənən sahə dəyişdi</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>%1 daxilində</translation>
    </message>
    <message>
        <source>Watched Region</source>
        <translation type="vanished">İzlənən sahə</translation>
    </message>
    <message>
        <source>Watched Region %1</source>
        <translation>İzlənən sahə %1</translation>
    </message>
</context>
<context>
    <name>orvane::WatchPanel</name>
    <message>
        <source>Watched screen region</source>
        <translation>İzlənən ekran sahəsi</translation>
    </message>
</context>
<context>
    <name>orvane::WatchSession</name>
    <message>
        <source>Stopped: the screen can no longer be read. Close and watch again.</source>
        <translation>Dayandı: ekranı artıq oxumaq olmur. Bağlayıb yenidən izləyin.</translation>
    </message>
</context>
<context>
    <name>orvane::WatchSettingsSection</name>
    <message>
        <source>Frames per second</source>
        <translation>Saniyədə kadr sayı</translation>
    </message>
    <message>
        <source>Watch a Screen Region… in the Orvane icon’s menu mirrors part of the screen and tells you when text appears or it changes. In power saver mode it reads one frame every 2 seconds.</source>
        <translation>Orvane nişanının menyusundakı “Ekran sahəsini izlə…” ekranın bir hissəsini əks etdirir və mətn görünəndə və ya o dəyişəndə sizə xəbər verir. Enerji qənaəti rejimində 2 saniyədə bir kadr oxuyur.</translation>
    </message>
    <message>
        <source>Watched regions</source>
        <translation>İzlənən sahələr</translation>
    </message>
</context>
<context>
    <name>orvane::WatchView</name>
    <message>
        <source>Notify when this text appears…</source>
        <translation>Bu mətn görünəndə bildir…</translation>
    </message>
    <message>
        <source>Notify when the region changes</source>
        <translation>Sahə dəyişəndə bildir</translation>
    </message>
    <message>
        <source>Capture when notifying</source>
        <translation>Bildirəndə çək</translation>
    </message>
</context>
<context>
    <name>orvane::WipeSection</name>
    <message>
        <source>Wipe</source>
        <translation>Tam silmə</translation>
    </message>
    <message>
        <source>Wipe Now</source>
        <extracomment>Wipes at once, with 5 seconds to undo</extracomment>
        <translation>İndi hamısını sil</translation>
    </message>
    <message>
        <source>Sends the strips, the basket and snoozed captures to the Trash and clears the copied text. Pinned captures and the river stay. %1 does it from anywhere, with 5 seconds to undo.</source>
        <translation>Zolaqları, səbəti və təxirə salınmış çəkilişləri Zibil qutusuna göndərir və kopyalanan mətni təmizləyir. Sancaqlanmış çəkilişlər və çay qalır. %1 bunu hər yerdən edir, geri almaq üçün 5 saniyəniz olur.</translation>
    </message>
    <message>
        <source>Wipe everything</source>
        <translation>Hər şeyi sil</translation>
    </message>
    <message>
        <source>Private captures go to the Trash after</source>
        <translation>Məxfi çəkilişlər bu müddətdən sonra Zibil qutusuna gedir</translation>
    </message>
    <message>
        <source>Counted from when a capture becomes private. Pinned ones stay.</source>
        <translation>Çəkilişin məxfi olduğu andan hesablanır. Sancaqlanmışlar qalır.</translation>
    </message>
    <message>
        <source>Keep Orvane out of backups</source>
        <translation>Orvane-ni ehtiyat nüsxələrdən kənarda saxla</translation>
    </message>
    <message>
        <source>Captures, pins, the river and the database are not backed up. The system screenshot folder is not affected.</source>
        <translation>Çəkilişlər, sancaqlar, çay və verilənlər bazası ehtiyat nüsxəyə köçürülmür. Sistemin ekran şəkli qovluğu təsirlənmir.</translation>
    </message>
</context>
</TS>
