<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="en">
<context>
    <name>AppController</name>
    <message>
        <source>Copy code</source>
        <comment>Lantern pill: copy the barcode value</comment>
        <translation>कोड कॉपी करें</translation>
    </message>
    <message>
        <source>Open link</source>
        <comment>Lantern pill: open the QR code&apos;s link</comment>
        <translation>लिंक खोलें</translation>
    </message>
    <message>
        <source>Open link</source>
        <comment>Lantern pill</comment>
        <translation>लिंक खोलें</translation>
    </message>
    <message>
        <source>Write e-mail</source>
        <comment>Lantern pill</comment>
        <translation>ईमेल लिखें</translation>
    </message>
    <message>
        <source>Call</source>
        <comment>Lantern pill</comment>
        <translation>कॉल करें</translation>
    </message>
    <message>
        <source>Hide &amp; copy</source>
        <comment>Lantern pill: copy with sensitive info hidden</comment>
        <translation>छिपाकर कॉपी करें</translation>
    </message>
    <message>
        <source>The image could not be saved to the Desktop.</source>
        <comment>Error</comment>
        <translation>छवि डेस्कटॉप पर सहेजी नहीं जा सकी।</translation>
    </message>
    <message numerus="yes">
        <source>You can pin up to %n lanterns. Unpin one first.</source>
        <comment>Pin limit error</comment>
        <translation>
            <numerusform>आप अधिकतम %n लालटेन पिन कर सकते हैं। पहले किसी एक को अनपिन करें।</numerusform>
            <numerusform>आप अधिकतम %n लालटेनें पिन कर सकते हैं। पहले किसी एक को अनपिन करें।</numerusform>
        </translation>
    </message>
    <message>
        <source>The system refused to move the file to the Trash.</source>
        <comment>Trash error</comment>
        <translation>सिस्टम ने फ़ाइल को रद्दी में ले जाने से मना कर दिया।</translation>
    </message>
    <message>
        <source>Copied</source>
        <comment>HUD under a lantern after click-to-copy</comment>
        <translation>कॉपी हो गया</translation>
    </message>
</context>
<context>
    <name>ApplicationRow</name>
    <message>
        <source>Not installed here</source>
        <translation>यहाँ इंस्टॉल नहीं है</translation>
    </message>
</context>
<context>
    <name>BasketTagLayer</name>
    <message>
        <source>Basket · %1</source>
        <extracomment>The tag at the old end of the strip with the number of images put out to the basket.</extracomment>
        <translation>टोकरी · %1</translation>
    </message>
</context>
<context>
    <name>BeautifyPreset</name>
    <message>
        <source>Gradient background</source>
        <extracomment>Beautify preset</extracomment>
        <translation>ग्रेडिएंट पृष्ठभूमि</translation>
    </message>
    <message>
        <source>Plain background</source>
        <translation>सादी पृष्ठभूमि</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>विंडो</translation>
    </message>
    <message>
        <source>Rounded with shadow</source>
        <translation>गोल कोने और छाया</translation>
    </message>
</context>
<context>
    <name>BrandKit</name>
    <message>
        <source>“%1” was beautified at %2 × %3 pixels, the largest picture a look makes: at most %4 pixels on its longer side and %5 megapixels.</source>
        <translation>“%1” को %2 × %3 पिक्सेल पर सजाया गया, जो किसी रूप से बनने वाला सबसे बड़ा चित्र है: लंबी भुजा पर अधिकतम %4 पिक्सेल और %5 मेगापिक्सेल।</translation>
    </message>
    <message>
        <source>Untitled Preset</source>
        <translation>बिना नाम का प्रीसेट</translation>
    </message>
    <message>
        <source>Beautify With</source>
        <translation>इससे सजाएँ</translation>
    </message>
    <message>
        <source>Edit Brand Kit…</source>
        <translation>ब्रांड किट संपादित करें…</translation>
    </message>
    <message>
        <source>PNG pictures</source>
        <translation>PNG चित्र</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>चित्र</translation>
    </message>
    <message>
        <source>Choose a PNG logo</source>
        <translation>PNG लोगो चुनें</translation>
    </message>
    <message>
        <source>Choose a picture for the background</source>
        <translation>पृष्ठभूमि के लिए चित्र चुनें</translation>
    </message>
    <message>
        <source>Orvane could not read this picture.</source>
        <translation>Orvane यह चित्र नहीं पढ़ सका।</translation>
    </message>
</context>
<context>
    <name>BrandPresetEditor</name>
    <message>
        <source>Preview</source>
        <translation>पूर्वावलोकन</translation>
    </message>
</context>
<context>
    <name>BrandTitles</name>
    <message>
        <source>Color</source>
        <translation>रंग</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>ग्रेडिएंट</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>चित्र</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>मेश</translation>
    </message>
    <message>
        <source>Painting</source>
        <translation>पेंटिंग</translation>
    </message>
    <message>
        <source>From Image</source>
        <translation>छवि से</translation>
    </message>
    <message>
        <source>Natural</source>
        <translation>मूल अनुपात</translation>
    </message>
    <message>
        <source>None</source>
        <translation>कोई नहीं</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>विंडो</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>ब्राउज़र</translation>
    </message>
    <message>
        <source>Grain</source>
        <translation>ग्रेन</translation>
    </message>
    <message>
        <source>Halftone</source>
        <translation>हाफ़टोन</translation>
    </message>
    <message>
        <source>Fluted Glass</source>
        <translation>धारीदार काँच</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>ऊपर बाएँ</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>ऊपर</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>ऊपर दाएँ</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>बाएँ</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>बीच में</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>दाएँ</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>नीचे बाएँ</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>नीचे</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>नीचे दाएँ</translation>
    </message>
    <message>
        <source>Dunes</source>
        <translation>टीले</translation>
    </message>
    <message>
        <source>Hills</source>
        <translation>पहाड़ियाँ</translation>
    </message>
    <message>
        <source>Mountains</source>
        <translation>पहाड़</translation>
    </message>
    <message>
        <source>Sea</source>
        <translation>समुद्र</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>ध्रुवीय ज्योति</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>सूर्यास्त</translation>
    </message>
    <message>
        <source>Meadow</source>
        <translation>घास का मैदान</translation>
    </message>
    <message>
        <source>Mist</source>
        <translation>धुंध</translation>
    </message>
    <message>
        <source>Painted</source>
        <translation>रंगा हुआ</translation>
    </message>
    <message>
        <source>Matching</source>
        <translation>मेल खाता</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>गाढ़ा</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>कागज़</translation>
    </message>
</context>
<context>
    <name>BugReportExporter</name>
    <message>
        <source>Bug Report %1</source>
        <extracomment>The name of a saved bug report&apos;s folder; %1 is its date, as 2026-12-15 09h05</extracomment>
        <translation>बग रिपोर्ट %1</translation>
    </message>
    <message>
        <source>Markdown copied</source>
        <translation>Markdown कॉपी हो गया</translation>
    </message>
    <message>
        <source>The bug report could not be saved.</source>
        <translation>बग रिपोर्ट सहेजी नहीं जा सकी।</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>सहेजा गया</translation>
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
        <translation>यहाँ सहेजें</translation>
    </message>
    <message>
        <source>Orvane writes a folder with bug-report.md and the numbered images.</source>
        <translation>Orvane एक फ़ोल्डर बनाता है जिसमें bug-report.md और क्रमांकित छवियाँ होती हैं।</translation>
    </message>
    <message>
        <source>Create Bug Report…</source>
        <translation>बग रिपोर्ट बनाएँ…</translation>
    </message>
</context>
<context>
    <name>ClipCardLayer</name>
    <message>
        <source>just now</source>
        <extracomment>A copied text&apos;s age, under a minute.</extracomment>
        <translation>अभी-अभी</translation>
    </message>
</context>
<context>
    <name>ClipboardPane</name>
    <message>
        <source>Copied texts are kept only until Orvane quits: no keyring was made or unlocked for the key that seals them. Orvane asks again at its next start.</source>
        <translation>कॉपी किए गए टेक्स्ट केवल Orvane बंद होने तक रखे जाते हैं: उन्हें सील करने वाली कुंजी के लिए कोई कीरिंग न बनी, न अनलॉक हुई। Orvane अगली बार शुरू होने पर फिर पूछेगा।</translation>
    </message>
</context>
<context>
    <name>CombineLayout</name>
    <message>
        <source>Vertical</source>
        <comment>Combine layout</comment>
        <translation>लंबवत</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <comment>Combine layout</comment>
        <translation>क्षैतिज</translation>
    </message>
    <message>
        <source>Grid</source>
        <comment>Combine layout</comment>
        <translation>ग्रिड</translation>
    </message>
</context>
<context>
    <name>CompareMode</name>
    <message>
        <source>Slider</source>
        <comment>Compare mode</comment>
        <translation>स्लाइडर</translation>
    </message>
    <message>
        <source>Onion skin</source>
        <comment>Compare mode</comment>
        <translation>अनियन स्किन</translation>
    </message>
    <message>
        <source>Difference</source>
        <comment>Compare mode</comment>
        <translation>अंतर</translation>
    </message>
</context>
<context>
    <name>EditorColors</name>
    <message>
        <source>Red</source>
        <comment>Editor color</comment>
        <translation>लाल</translation>
    </message>
    <message>
        <source>Orange</source>
        <comment>Editor color</comment>
        <translation>नारंगी</translation>
    </message>
    <message>
        <source>Yellow</source>
        <comment>Editor color</comment>
        <translation>पीला</translation>
    </message>
    <message>
        <source>Green</source>
        <comment>Editor color</comment>
        <translation>हरा</translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>Editor color</comment>
        <translation>नीला</translation>
    </message>
    <message>
        <source>Purple</source>
        <comment>Editor color</comment>
        <translation>बैंगनी</translation>
    </message>
    <message>
        <source>Black</source>
        <comment>Editor color</comment>
        <translation>काला</translation>
    </message>
    <message>
        <source>White</source>
        <comment>Editor color</comment>
        <translation>सफ़ेद</translation>
    </message>
</context>
<context>
    <name>EditorOutput</name>
    <message>
        <source>(edited)</source>
        <comment>Edited file suffix</comment>
        <translation>(संपादित)</translation>
    </message>
</context>
<context>
    <name>EditorPicture</name>
    <message>
        <source>“%1” is %2 × %3 pixels, larger than the editor opens: at most %4 megapixels.</source>
        <translation>“%1” %2 × %3 पिक्सेल का है, जो संपादक के खुलने की सीमा से बड़ा है: अधिकतम %4 मेगापिक्सेल।</translation>
    </message>
    <message>
        <source>The editor could not read “%1”.</source>
        <translation>संपादक “%1” नहीं पढ़ सका।</translation>
    </message>
</context>
<context>
    <name>EditorTool</name>
    <message>
        <source>Select</source>
        <comment>Editor tool</comment>
        <translation>चुनें</translation>
    </message>
    <message>
        <source>Pen</source>
        <comment>Editor tool</comment>
        <translation>पेन</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <comment>Editor tool</comment>
        <translation>हाइलाइटर</translation>
    </message>
    <message>
        <source>Arrow</source>
        <comment>Editor tool</comment>
        <translation>तीर</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <comment>Editor tool</comment>
        <translation>आयत</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <comment>Editor tool</comment>
        <translation>दीर्घवृत्त</translation>
    </message>
    <message>
        <source>Text</source>
        <comment>Editor tool</comment>
        <translation>टेक्स्ट</translation>
    </message>
    <message>
        <source>Numbered callout</source>
        <comment>Editor tool</comment>
        <translation>क्रमांकित कॉलआउट</translation>
    </message>
    <message>
        <source>Blur</source>
        <comment>Editor tool</comment>
        <translation>धुंधला करें</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <comment>Editor tool</comment>
        <translation>पिक्सेलेट करें</translation>
    </message>
    <message>
        <source>Black out</source>
        <comment>Editor tool</comment>
        <translation>काला करें</translation>
    </message>
    <message>
        <source>Crop</source>
        <comment>Editor tool</comment>
        <translation>क्रॉप करें</translation>
    </message>
    <message>
        <source>Cut Out</source>
        <comment>Editor tool that removes a band of rows or columns and joins the rest</comment>
        <translation>काटकर जोड़ें</translation>
    </message>
</context>
<context>
    <name>EmptyStripView</name>
    <message>
        <source>Take a screenshot, a lantern lights up here</source>
        <extracomment>The empty strip&apos;s message.</extracomment>
        <translation>स्क्रीनशॉट लें, यहाँ एक लालटेन जल उठेगी</translation>
    </message>
    <message>
        <source>Capture an area</source>
        <extracomment>The empty strip&apos;s hint for the area screenshot shortcut.</extracomment>
        <translation>क्षेत्र कैप्चर करें</translation>
    </message>
    <message>
        <source>Whole screen</source>
        <extracomment>The empty strip&apos;s hint for the full-screen screenshot shortcut.</extracomment>
        <translation>पूरी स्क्रीन</translation>
    </message>
    <message>
        <source>Record the screen</source>
        <extracomment>The empty strip&apos;s hint for the screen recording shortcut.</extracomment>
        <translation>स्क्रीन रिकॉर्ड करें</translation>
    </message>
    <message>
        <source>No screenshot tool is set up here · Orvane hangs what is saved in %1</source>
        <extracomment>The empty strip&apos;s line where no screenshot tool of the desktop answers a key; %1 is the folder Orvane watches, as in “~/Pictures/Screenshots”.</extracomment>
        <translation>यहाँ कोई स्क्रीनशॉट टूल सेट नहीं है · %1 में जो सहेजा जाता है, Orvane उसे टाँगता है</translation>
    </message>
</context>
<context>
    <name>FinderService</name>
    <message>
        <source>Orvane can only hang images, recordings and text files.</source>
        <translation>Orvane केवल छवियाँ, रिकॉर्डिंग और टेक्स्ट फ़ाइलें टाँग सकता है।</translation>
    </message>
</context>
<context>
    <name>FirstRunOffers</name>
    <message>
        <source>Install Orvane for this user?</source>
        <translation>Orvane इस उपयोगकर्ता के लिए इंस्टॉल करें?</translation>
    </message>
    <message>
        <source>Orvane copies itself into ~/.local/bin, where opening at login works reliably. This build folder stays as it is.</source>
        <translation>Orvane स्वयं को ~/.local/bin में कॉपी करता है, जहाँ से लॉगिन पर खुलना भरोसे से काम करता है। यह बिल्ड फ़ोल्डर जैसा है वैसा ही रहता है।</translation>
    </message>
    <message>
        <source>Orvane moves itself into ~/.local/bin, where opening at login works reliably.</source>
        <translation>Orvane स्वयं को ~/.local/bin में ले जाता है, जहाँ से लॉगिन पर खुलना भरोसे से काम करता है।</translation>
    </message>
    <message>
        <source>Install for This User</source>
        <translation>इस उपयोगकर्ता के लिए इंस्टॉल करें</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>अभी नहीं</translation>
    </message>
    <message>
        <source>Images you copy</source>
        <translation>आपकी कॉपी की गई छवियाँ</translation>
    </message>
    <message>
        <source>Text you copy, with its style</source>
        <translation>आपका कॉपी किया गया टेक्स्ट, उसकी शैली के साथ</translation>
    </message>
    <message>
        <source>Links you copy</source>
        <translation>आपके कॉपी किए गए लिंक</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>लॉगिन पर खोलें</translation>
    </message>
    <message>
        <source>Hang what you copy too?</source>
        <translation>जो आप कॉपी करते हैं, उसे भी टाँगें?</translation>
    </message>
    <message>
        <source>Copied images hang next to your screenshots; text and links wait on the Text line, ready to copy again. Password fields, password managers and apps you exclude are always skipped.</source>
        <translation>कॉपी की गई छवियाँ आपके स्क्रीनशॉट के पास टँगती हैं; टेक्स्ट और लिंक टेक्स्ट पंक्ति पर फिर से कॉपी होने के लिए तैयार रहते हैं। पासवर्ड फ़ील्ड, पासवर्ड मैनेजर और आपके बाहर रखे ऐप हमेशा छोड़ दिए जाते हैं।</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>चालू करें</translation>
    </message>
    <message>
        <source>Open Orvane at login?</source>
        <translation>लॉगिन पर Orvane खोलें?</translation>
    </message>
    <message>
        <source>Orvane doesn&apos;t open when you log in, so after a restart your strip is gone until you open it again.</source>
        <translation>लॉग इन करने पर Orvane नहीं खुलता, इसलिए रीस्टार्ट के बाद आपकी पट्टी तब तक नहीं दिखती जब तक आप उसे फिर न खोलें।</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>लॉगिन पर खोलें</translation>
    </message>
    <message>
        <source>Install Orvane for this user first</source>
        <translation>पहले इस उपयोगकर्ता के लिए Orvane इंस्टॉल करें</translation>
    </message>
    <message>
        <source>Opening at login works reliably only from ~/.local/bin.</source>
        <translation>लॉगिन पर खुलना केवल ~/.local/bin से भरोसे से काम करता है।</translation>
    </message>
</context>
<context>
    <name>FloatingLoupe</name>
    <message>
        <source>Copied %1</source>
        <translation>%1 कॉपी हो गया</translation>
    </message>
</context>
<context>
    <name>HubStatusMenu</name>
    <message>
        <source>The image could not be put back.</source>
        <translation>छवि वापस नहीं रखी जा सकी।</translation>
    </message>
</context>
<context>
    <name>ImageFiles</name>
    <message>
        <source>(beautified)</source>
        <extracomment>File name suffix</extracomment>
        <translation>(सजाया गया)</translation>
    </message>
</context>
<context>
    <name>LanternLayer</name>
    <message>
        <source>Copied</source>
        <extracomment>The confirmation under a lantern after click-to-copy.</extracomment>
        <translation>कॉपी हो गया</translation>
    </message>
    <message>
        <source>Put out</source>
        <extracomment>The hover button that sends a lantern to the basket.</extracomment>
        <translation>बुझाएँ</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>अनपिन करें</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>पिन करें</translation>
    </message>
</context>
<context>
    <name>LanternSharing</name>
    <message>
        <source>Share</source>
        <translation>साझा करें</translation>
    </message>
    <message>
        <source>E-mail…</source>
        <translation>ईमेल…</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>कॉपी करें</translation>
    </message>
</context>
<context>
    <name>LanternSize</name>
    <message>
        <source>Small</source>
        <translation>छोटा</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>मध्यम</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>बड़ा</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Quit Orvane</source>
        <extracomment>The menu item that quits the app.</extracomment>
        <translation>Orvane बंद करें</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>पूर्ववत करें</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>फिर से करें</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>काटें</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>कॉपी करें</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>पेस्ट करें</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>सभी चुनें</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>छोटा करें</translation>
    </message>
</context>
<context>
    <name>MinuteChoice</name>
    <message>
        <source>Never</source>
        <extracomment>A settings choice meaning no time limit</extracomment>
        <translation>कभी नहीं</translation>
    </message>
    <message>
        <source>1 hour</source>
        <extracomment>Settings choice</extracomment>
        <translation>1 घंटा</translation>
    </message>
    <message>
        <source>1 day</source>
        <extracomment>Settings choice</extracomment>
        <translation>1 दिन</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <extracomment>Settings choice</extracomment>
        <translation>
            <numerusform>%n मिनट</numerusform>
            <numerusform>%n मिनट</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NonModalAlert</name>
    <message>
        <source>OK</source>
        <extracomment>The button of an alert.</extracomment>
        <translation>ठीक है</translation>
    </message>
</context>
<context>
    <name>NotchAnnouncement</name>
    <message>
        <source>Hung on the strip</source>
        <translation>पट्टी पर टाँगा गया</translation>
    </message>
    <message numerus="yes">
        <source>%Ln lanterns</source>
        <translation>
            <numerusform>%Ln लालटेन</numerusform>
            <numerusform>%Ln लालटेनें</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OrvaneFocusFilter</name>
    <message>
        <source>Strip stays up</source>
        <translation>पट्टी नीचे ही रहती है</translation>
    </message>
    <message>
        <source>Clipboard paused</source>
        <translation>क्लिपबोर्ड रुका हुआ</translation>
    </message>
    <message>
        <source>No change</source>
        <translation>कोई बदलाव नहीं</translation>
    </message>
</context>
<context>
    <name>PasteQueuePanel</name>
    <message>
        <source>Stop Paste Queue</source>
        <extracomment>The × button of the paste queue pill.</extracomment>
        <translation>पेस्ट कतार रोकें</translation>
    </message>
    <message>
        <source>Paste queue %1/%2</source>
        <extracomment>The paste queue pill: the item on the clipboard of how many.</extracomment>
        <translation>पेस्ट कतार %1/%2</translation>
    </message>
    <message>
        <source>%1 pastes %2</source>
        <extracomment>The paste queue pill: what the next Ctrl+V pastes.</extracomment>
        <translation>%1 दबाने पर %2 पेस्ट होगा</translation>
    </message>
</context>
<context>
    <name>PrivacyReport</name>
    <message>
        <source>On</source>
        <translation>चालू</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>बंद</translation>
    </message>
    <message>
        <source>in memory only</source>
        <translation>केवल मेमोरी में</translation>
    </message>
    <message>
        <source>encrypted on this computer</source>
        <translation>इस कंप्यूटर पर एन्क्रिप्टेड</translation>
    </message>
    <message>
        <source>Captures on strips</source>
        <translation>पट्टियों पर कैप्चर</translation>
    </message>
    <message>
        <source>In the basket</source>
        <translation>टोकरी में</translation>
    </message>
    <message>
        <source>Snoozed</source>
        <translation>स्नूज़ किए गए</translation>
    </message>
    <message>
        <source>On the river</source>
        <translation>नदी पर</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>निजी</translation>
    </message>
    <message>
        <source>Copied texts</source>
        <translation>कॉपी किए गए टेक्स्ट</translation>
    </message>
    <message>
        <source>Captures</source>
        <translation>कैप्चर</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>पिन किए गए</translation>
    </message>
    <message>
        <source>Edits and combined images</source>
        <translation>संपादन और जोड़ी गई छवियाँ</translation>
    </message>
    <message>
        <source>Shelf</source>
        <translation>शेल्फ़</translation>
    </message>
    <message>
        <source>River</source>
        <translation>नदी</translation>
    </message>
    <message>
        <source>Voice notes</source>
        <translation>वॉइस नोट</translation>
    </message>
    <message>
        <source>Database (text in images, history)</source>
        <translation>डेटाबेस (छवियों में टेक्स्ट, इतिहास)</translation>
    </message>
    <message>
        <source>Thumbnails and temporary copies</source>
        <translation>थंबनेल और अस्थायी प्रतियाँ</translation>
    </message>
    <message>
        <source>Text recognition (on this computer)</source>
        <translation>टेक्स्ट पहचान (इस कंप्यूटर पर)</translation>
    </message>
    <message>
        <source>Desktop search</source>
        <translation>डेस्कटॉप खोज</translation>
    </message>
    <message>
        <source>Cloud folder sync</source>
        <translation>क्लाउड फ़ोल्डर सिंक</translation>
    </message>
    <message>
        <source>Shared strips</source>
        <translation>साझा की गई पट्टियाँ</translation>
    </message>
    <message>
        <source>Where captures were taken</source>
        <translation>कैप्चर कहाँ लिए गए</translation>
    </message>
    <message>
        <source>Update checks</source>
        <translation>अपडेट जाँच</translation>
    </message>
    <message>
        <source>Update check</source>
        <translation>अपडेट जाँच</translation>
    </message>
    <message>
        <source>Roadmap</source>
        <extracomment>The roadmap and ideas window</extracomment>
        <translation>रोडमैप</translation>
    </message>
    <message>
        <source>Language model</source>
        <extracomment>Titles and answers asked of the language model&apos;s server</extracomment>
        <translation>भाषा मॉडल</translation>
    </message>
    <message>
        <source>Kept on this computer</source>
        <translation>इस कंप्यूटर पर रखा गया</translation>
    </message>
    <message>
        <source>Space used</source>
        <translation>उपयोग की गई जगह</translation>
    </message>
    <message>
        <source>Turned on</source>
        <translation>चालू किया गया</translation>
    </message>
    <message>
        <source>Connections in the last 30 days</source>
        <translation>पिछले 30 दिनों के कनेक्शन</translation>
    </message>
    <message>
        <source>Orvane made no connections in the last 30 days.</source>
        <translation>पिछले 30 दिनों में Orvane ने कोई कनेक्शन नहीं किया।</translation>
    </message>
    <message>
        <source>Only the date, purpose and server are noted, never what was sent. Text recognition and translation run on this computer; titles and questions go to the language model at %1.</source>
        <translation>केवल तारीख, उद्देश्य और सर्वर दर्ज होते हैं, भेजी गई चीज़ कभी नहीं। टेक्स्ट पहचान और अनुवाद इस कंप्यूटर पर चलते हैं; शीर्षक और प्रश्न %1 पर भाषा मॉडल को जाते हैं।</translation>
    </message>
    <message>
        <source>Only the date, purpose and server are noted, never what was sent. Text recognition, titles, translation and questions all run on this computer.</source>
        <translation>केवल तारीख, उद्देश्य और सर्वर दर्ज होते हैं, भेजी गई चीज़ कभी नहीं। टेक्स्ट पहचान, शीर्षक, अनुवाद और प्रश्न सब इस कंप्यूटर पर चलते हैं।</translation>
    </message>
    <message>
        <source>Orvane privacy report</source>
        <translation>Orvane गोपनीयता रिपोर्ट</translation>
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
        <translation>रद्द करें</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Applications (*.desktop)</source>
        <translation>ऐप्लिकेशन (*.desktop)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Orvane could not start.</source>
        <translation>Orvane शुरू नहीं हो सका।</translation>
    </message>
    <message>
        <source>Remove </source>
        <translation type="vanished">हटाएँ </translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 हटाएँ</translation>
    </message>
</context>
<context>
    <name>QuickPasteView</name>
    <message>
        <source>Quick paste: press 1 to %1</source>
        <translation>त्वरित पेस्ट: 1 से %1 तक दबाएँ</translation>
    </message>
</context>
<context>
    <name>RoadmapView</name>
    <message>
        <source>Couldn’t reach Orvane’s server. Check your connection and try again.</source>
        <translation>Orvane के सर्वर तक नहीं पहुँचा जा सका। अपना कनेक्शन जाँचें और फिर कोशिश करें।</translation>
    </message>
    <message>
        <source>Orvane’s server turned this computer away, so the roadmap can’t be shown.</source>
        <translation>Orvane के सर्वर ने इस कंप्यूटर को लौटा दिया, इसलिए रोडमैप नहीं दिखाया जा सकता।</translation>
    </message>
    <message>
        <source>That’s all the suggestions for today. You can send more tomorrow.</source>
        <translation>आज के लिए इतने ही सुझाव। आप कल और भेज सकते हैं।</translation>
    </message>
    <message>
        <source>Voting has closed for this feature.</source>
        <translation>इस सुविधा के लिए वोटिंग बंद हो गई है।</translation>
    </message>
    <message>
        <source>This feature is no longer on the roadmap.</source>
        <translation>यह सुविधा अब रोडमैप पर नहीं है।</translation>
    </message>
    <message>
        <source>Something went wrong on the server. Try again in a moment.</source>
        <translation>सर्वर पर कुछ गड़बड़ हुई। थोड़ी देर में फिर कोशिश करें।</translation>
    </message>
    <message>
        <source>The server’s answer is larger than %1, more than any roadmap takes, so it was not read.</source>
        <translation>सर्वर का उत्तर %1 से बड़ा है, जो किसी भी रोडमैप से ज़्यादा है, इसलिए उसे पढ़ा नहीं गया।</translation>
    </message>
    <message>
        <source>Shipped, as You Asked</source>
        <translation>आपके कहे अनुसार जारी</translation>
    </message>
    <message>
        <source>In Progress</source>
        <translation>प्रगति पर</translation>
    </message>
    <message>
        <source>In Beta</source>
        <translation>बीटा में</translation>
    </message>
    <message>
        <source>Planned</source>
        <translation>योजना में</translation>
    </message>
    <message>
        <source>Under Consideration</source>
        <translation>विचाराधीन</translation>
    </message>
    <message>
        <source>Recently Shipped</source>
        <translation>हाल में जारी</translation>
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
        <translation>कैप्चर आते ही, उसके टँगने से पहले चलता है।</translation>
    </message>
    <message>
        <source>Runs once the text in the image is read, a few seconds after it arrives; until then the capture hangs on the current strip. Images only.</source>
        <comment>Rule editor: when the rule runs</comment>
        <translation>छवि का टेक्स्ट पढ़ लिए जाने पर, उसके आने के कुछ सेकंड बाद चलता है; तब तक कैप्चर मौजूदा पट्टी पर टँगा रहता है। केवल छवियाँ।</translation>
    </message>
    <message>
        <source>Runs once the text in the image is read, a few seconds after it arrives. Images only.</source>
        <comment>Rule editor: when the rule runs</comment>
        <translation>छवि का टेक्स्ट पढ़ लिए जाने पर, उसके आने के कुछ सेकंड बाद चलता है। केवल छवियाँ।</translation>
    </message>
    <message>
        <source>New Rule</source>
        <comment>Rule editor title</comment>
        <translation>नया नियम</translation>
    </message>
    <message>
        <source>Edit Rule</source>
        <comment>Rule editor title</comment>
        <translation>नियम संपादित करें</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>Rule editor: the rule&apos;s name</comment>
        <translation>नाम</translation>
    </message>
    <message>
        <source>When all of these match</source>
        <comment>Rule editor: conditions header</comment>
        <translation>जब ये सभी मेल खाएँ</translation>
    </message>
    <message>
        <source>Add Condition</source>
        <comment>Rule editor: menu</comment>
        <translation>शर्त जोड़ें</translation>
    </message>
    <message>
        <source>Then</source>
        <comment>Rule editor: actions header</comment>
        <translation>तब</translation>
    </message>
    <message>
        <source>Add Action</source>
        <comment>Rule editor: menu</comment>
        <translation>क्रिया जोड़ें</translation>
    </message>
    <message>
        <source>Delete Rule</source>
        <comment>Rule editor button</comment>
        <translation>नियम मिटाएँ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Rule editor button</comment>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Add Rule</source>
        <comment>Rule editor button: adds the new rule</comment>
        <translation>नियम जोड़ें</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>Rule editor button</comment>
        <translation>सहेजें</translation>
    </message>
    <message>
        <source>Remove</source>
        <comment>Rule editor: remove this line</comment>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <comment>Rule editor: remove a condition or action</comment>
        <translation>%1 हटाएँ</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <comment>Rule editor: remove an app from the condition</comment>
        <translation>%1 हटाएँ</translation>
    </message>
    <message>
        <source>Add App…</source>
        <comment>Button</comment>
        <translation>ऐप जोड़ें…</translation>
    </message>
    <message>
        <source>invoice, receipt</source>
        <comment>Rule editor: example words for “text contains”</comment>
        <translation>बिल, रसीद</translation>
    </message>
    <message>
        <source>Any of these, separated by commas. Accents and capitals do not matter.</source>
        <comment>Rule editor: text contains hint</comment>
        <translation>इनमें से कोई भी, अल्पविराम से अलग। मात्राएँ और बड़े-छोटे अक्षर मायने नहीं रखते।</translation>
    </message>
    <message>
        <source>A password, private key or access token in the text.</source>
        <comment>Rule editor: the has-a-secret condition</comment>
        <translation>टेक्स्ट में कोई पासवर्ड, निजी कुंजी या एक्सेस टोकन।</translation>
    </message>
    <message>
        <source>Deleted strip</source>
        <comment>Rule editor: the rule&apos;s strip no longer exists</comment>
        <translation>मिटाई गई पट्टी</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <comment>Rule editor: no folder chosen yet</comment>
        <translation>फ़ोल्डर चुनें</translation>
    </message>
    <message>
        <source>Choose…</source>
        <comment>Button</comment>
        <translation>चुनें…</translation>
    </message>
    <message>
        <source>When I Open an App…</source>
        <comment>Rule editor: light again when an app becomes active</comment>
        <translation>जब मैं कोई ऐप खोलूँ…</translation>
    </message>
    <message>
        <source>Shortcut name</source>
        <comment>Rule editor: run shortcut field</comment>
        <translation>शॉर्टकट प्रोग्राम का नाम</translation>
    </message>
    <message>
        <source>Your Shortcuts</source>
        <comment>Rule editor: menu of the user&apos;s Shortcuts</comment>
        <translation>आपके शॉर्टकट प्रोग्राम</translation>
    </message>
    <message>
        <source>Up to %1 pinned lanterns.</source>
        <comment>Rule editor: pin</comment>
        <translation>अधिकतम %1 पिन की गई लालटेनें।</translation>
    </message>
    <message>
        <source>Then it goes to the basket.</source>
        <comment>Rule editor: put out after</comment>
        <translation>फिर वह टोकरी में जाती है।</translation>
    </message>
    <message>
        <source>The file stays where it is. Copies and Shortcuts in this rule still run.</source>
        <comment>Rule editor: don’t hang</comment>
        <translation>फ़ाइल जहाँ है वहीं रहती है। इस नियम की प्रतियाँ और शॉर्टकट प्रोग्राम फिर भी चलते हैं।</translation>
    </message>
    <message>
        <source>Edit…</source>
        <comment>Rules list: edit this rule</comment>
        <translation>संपादित करें…</translation>
    </message>
    <message>
        <source>Rule on</source>
        <comment>Rules list: the switch of a rule</comment>
        <translation>नियम चालू</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <comment>Rules list: copy this rule</comment>
        <translation>दोहराएँ</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>Rules list: delete this rule</comment>
        <translation>मिटाएँ</translation>
    </message>
    <message>
        <source>Copy Here</source>
        <comment>Open panel button: the rule copies captures into this folder</comment>
        <translation>यहाँ कॉपी करें</translation>
    </message>
    <message>
        <source>Design</source>
        <comment>Name of the strip the Figma rule template makes</comment>
        <translation>डिज़ाइन</translation>
    </message>
    <message>
        <source>Empty Rule</source>
        <comment>Rules list: add a rule without conditions</comment>
        <translation>खाली नियम</translation>
    </message>
    <message>
        <source>Templates</source>
        <comment>Rules list: the starter rules</comment>
        <translation>टेम्पलेट</translation>
    </message>
    <message>
        <source>A capture matching every condition of a rule gets its actions. Rules run from the top; for the strip, put-out time and snooze, the first match wins.</source>
        <comment>Rules list: explanation</comment>
        <translation>जो कैप्चर किसी नियम की हर शर्त से मेल खाता है, उस पर उस नियम की क्रियाएँ होती हैं। नियम ऊपर से चलते हैं; पट्टी, बुझने का समय और स्नूज़ के लिए पहला मेल जीतता है।</translation>
    </message>
    <message>
        <source>No rules yet</source>
        <comment>Rules list: empty state</comment>
        <translation>अभी कोई नियम नहीं</translation>
    </message>
    <message>
        <source>Start from a template: OTP codes that go out on their own, invoices copied to a folder, Figma captures on their own strip.</source>
        <comment>Rules list: empty state</comment>
        <translation>किसी टेम्पलेट से शुरू करें: अपने-आप बुझने वाले OTP कोड, किसी फ़ोल्डर में कॉपी होने वाले बिल, अपनी अलग पट्टी पर Figma कैप्चर।</translation>
    </message>
    <message>
        <source>Add Rule</source>
        <comment>Rules list: menu button</comment>
        <translation>नियम जोड़ें</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 rules</source>
        <comment>Rules list: how many rules of the most there may be</comment>
        <translation>
            <numerusform>%1 में से %n नियम</numerusform>
            <numerusform>%1 में से %n नियम</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n stored rule(s) after the first %1 were set aside: they stay stored, but only the first %1 run.</source>
        <comment>Rules list: rules past the most were read from storage</comment>
        <translation>
            <numerusform>पहले %1 के बाद का %n सहेजा गया नियम अलग रखा गया: वह सहेजा रहता है, पर केवल पहले %1 चलते हैं।</numerusform>
            <numerusform>पहले %1 के बाद के %n सहेजे गए नियम अलग रखे गए: वे सहेजे रहते हैं, पर केवल पहले %1 चलते हैं।</numerusform>
        </translation>
    </message>
    <message>
        <source>The words of “%1” were cut to their first %2 when the rules were read.</source>
        <comment>Rules list: a stored rule&apos;s word list was too long</comment>
        <translation>नियम पढ़ते समय “%1” के शब्द घटाकर पहले %2 कर दिए गए।</translation>
    </message>
    <message>
        <source>Recognize text on this computer</source>
        <comment>Rules list: switch that turns text recognition on</comment>
        <translation>इस कंप्यूटर पर टेक्स्ट पहचानें</translation>
    </message>
    <message>
        <source>Rules on the text, labels or secrets in an image run only when Orvane reads the text.</source>
        <comment>Rules list: why text recognition matters</comment>
        <translation>छवि के टेक्स्ट, लेबल या गुप्त जानकारी पर बने नियम तभी चलते हैं जब Orvane टेक्स्ट पढ़ता है।</translation>
    </message>
    <message>
        <source>App</source>
        <comment>Rule condition: the app in front when the capture was taken</comment>
        <translation>ऐप</translation>
    </message>
    <message>
        <source>Text Contains</source>
        <comment>Rule condition: words in the image&apos;s recognized text</comment>
        <translation>टेक्स्ट में है</translation>
    </message>
    <message>
        <source>Label</source>
        <comment>Rule condition: the automatic content label (code, chat…)</comment>
        <translation>लेबल</translation>
    </message>
    <message>
        <source>Source</source>
        <comment>Rule condition: screenshot, clipboard, watched folder or shelf</comment>
        <translation>स्रोत</translation>
    </message>
    <message>
        <source>Kind</source>
        <comment>Rule condition: image, video or file</comment>
        <translation>प्रकार</translation>
    </message>
    <message>
        <source>Has a Secret</source>
        <comment>Rule condition: the text holds a password, private key or access token</comment>
        <translation>गुप्त जानकारी है</translation>
    </message>
    <message>
        <source>Move to Strip</source>
        <comment>Rule action</comment>
        <translation>पट्टी पर ले जाएँ</translation>
    </message>
    <message>
        <source>Pin</source>
        <comment>Rule action</comment>
        <translation>पिन करें</translation>
    </message>
    <message>
        <source>Copy to Folder</source>
        <comment>Rule action</comment>
        <translation>फ़ोल्डर में कॉपी करें</translation>
    </message>
    <message>
        <source>Put Out After</source>
        <comment>Rule action: the lantern goes to the basket after a while</comment>
        <translation>इतने समय बाद बुझाएँ</translation>
    </message>
    <message>
        <source>Light Again Later</source>
        <comment>Rule action: the lantern is snoozed until later</comment>
        <translation>बाद में फिर जलाएँ</translation>
    </message>
    <message>
        <source>Run Shortcut</source>
        <comment>Rule action</comment>
        <translation>शॉर्टकट प्रोग्राम चलाएँ</translation>
    </message>
    <message>
        <source>Don’t Hang</source>
        <comment>Rule action: keep the capture off the strip</comment>
        <translation>न टाँगें</translation>
    </message>
    <message>
        <source>Code</source>
        <comment>Content label</comment>
        <translation>कोड</translation>
    </message>
    <message>
        <source>Chat</source>
        <comment>Content label</comment>
        <translation>चैट</translation>
    </message>
    <message>
        <source>Chart</source>
        <comment>Content label</comment>
        <translation>चार्ट</translation>
    </message>
    <message>
        <source>Document</source>
        <comment>Content label</comment>
        <translation>दस्तावेज़</translation>
    </message>
    <message>
        <source>Photo</source>
        <comment>Content label</comment>
        <translation>फ़ोटो</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <comment>Rule source: the screenshot folder</comment>
        <translation>स्क्रीनशॉट</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <comment>Rule source</comment>
        <translation>क्लिपबोर्ड</translation>
    </message>
    <message>
        <source>Watched Folder</source>
        <comment>Rule source</comment>
        <translation>निगरानी वाला फ़ोल्डर</translation>
    </message>
    <message>
        <source>Shelf</source>
        <comment>Rule source: files dropped on the shelf</comment>
        <translation>शेल्फ़</translation>
    </message>
    <message>
        <source>Image</source>
        <comment>Rule kind</comment>
        <translation>छवि</translation>
    </message>
    <message>
        <source>Video</source>
        <comment>Rule kind</comment>
        <translation>वीडियो</translation>
    </message>
    <message>
        <source>File</source>
        <comment>Rule kind: any other file on the shelf</comment>
        <translation>फ़ाइल</translation>
    </message>
    <message>
        <source>1 hour</source>
        <comment>Rule: put out after</comment>
        <translation>1 घंटा</translation>
    </message>
    <message>
        <source>1 day</source>
        <comment>Rule: put out after</comment>
        <translation>1 दिन</translation>
    </message>
    <message>
        <source>7 days</source>
        <comment>Rule: put out after</comment>
        <translation>7 दिन</translation>
    </message>
    <message>
        <source>When I open %1</source>
        <comment>Rule: light again when an app becomes active</comment>
        <translation>जब मैं %1 खोलूँ</translation>
    </message>
    <message>
        <source>In an hour</source>
        <comment>Rule: light again later</comment>
        <translation>एक घंटे में</translation>
    </message>
    <message>
        <source>This evening</source>
        <comment>Rule: light again at 17:00 or 20:00</comment>
        <translation>आज शाम</translation>
    </message>
    <message>
        <source>Tomorrow morning</source>
        <comment>Rule: light again later</comment>
        <translation>कल सुबह</translation>
    </message>
    <message>
        <source>Next Monday</source>
        <comment>Rule: light again later</comment>
        <translation>अगले सोमवार</translation>
    </message>
    <message>
        <source>OTP codes go out after 1 hour</source>
        <comment>Rule template</comment>
        <translation>OTP कोड 1 घंटे बाद बुझ जाते हैं</translation>
    </message>
    <message>
        <source>Invoices are copied to a folder</source>
        <comment>Rule template</comment>
        <translation>बिल किसी फ़ोल्डर में कॉपी होते हैं</translation>
    </message>
    <message>
        <source>Figma captures go to the Design strip</source>
        <comment>Rule template</comment>
        <translation>Figma कैप्चर डिज़ाइन पट्टी पर जाते हैं</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>Rule summary: one of several alternatives</comment>
        <translation>%1 या %2</translation>
    </message>
    <message>
        <source>text has %1</source>
        <comment>Rule summary: text contains these words</comment>
        <translation>टेक्स्ट में %1 है</translation>
    </message>
    <message>
        <source>labeled %1</source>
        <comment>Rule summary: content label</comment>
        <translation>लेबल %1</translation>
    </message>
    <message>
        <source>has a secret</source>
        <comment>Rule summary</comment>
        <translation>गुप्त जानकारी है</translation>
    </message>
    <message>
        <source>a deleted strip</source>
        <comment>Rule summary: its strip was deleted</comment>
        <translation>मिटाई गई पट्टी</translation>
    </message>
    <message>
        <source>move to %1</source>
        <comment>Rule summary</comment>
        <translation>%1 पर ले जाएँ</translation>
    </message>
    <message>
        <source>copy to %1</source>
        <comment>Rule summary: copy to a folder</comment>
        <translation>%1 में कॉपी करें</translation>
    </message>
    <message>
        <source>put out after %1</source>
        <comment>Rule summary</comment>
        <translation>%1 बाद बुझाएँ</translation>
    </message>
    <message>
        <source>light again: %1</source>
        <comment>Rule summary: snooze</comment>
        <translation>फिर जलाएँ: %1</translation>
    </message>
    <message>
        <source>run “%1”</source>
        <comment>Rule summary: run a Shortcut</comment>
        <translation>“%1” चलाएँ</translation>
    </message>
    <message>
        <source>pin</source>
        <comment>Rule summary</comment>
        <translation>पिन करें</translation>
    </message>
    <message>
        <source>don’t hang</source>
        <comment>Rule summary</comment>
        <translation>न टाँगें</translation>
    </message>
    <message>
        <source>Main Strip</source>
        <comment>Name of the default strip</comment>
        <translation>मुख्य पट्टी</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>Nothing matches.</source>
        <translation>कुछ भी मेल नहीं खाता।</translation>
    </message>
</context>
<context>
    <name>SettingsPane</name>
    <message>
        <source>General</source>
        <translation>सामान्य</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>लॉगिन पर खोलें</translation>
    </message>
    <message>
        <source>Sound when a capture arrives</source>
        <translation>कैप्चर आने पर ध्वनि</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>अपडेट अपने-आप जाँचें</translation>
    </message>
    <message>
        <source>Place pinned lanterns</source>
        <translation>पिन की गई लालटेनें कहाँ रखें</translation>
    </message>
    <message>
        <source>Hide Orvane from screen sharing and screenshots</source>
        <translation>Orvane को स्क्रीन साझा करने और स्क्रीनशॉट से छिपाएँ</translation>
    </message>
    <message>
        <source>Quiet mode</source>
        <translation>शांत मोड</translation>
    </message>
    <message>
        <source>Sync pinned lanterns through the cloud folder</source>
        <translation>पिन की गई लालटेनें क्लाउड फ़ोल्डर से सिंक करें</translation>
    </message>
    <message>
        <source>Cloud folder</source>
        <translation>क्लाउड फ़ोल्डर</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>अपडेट जाँचें…</translation>
    </message>
    <message>
        <source>Quit Orvane</source>
        <translation>Orvane बंद करें</translation>
    </message>
    <message>
        <source>Strip</source>
        <translation>पट्टी</translation>
    </message>
    <message>
        <source>Drop the strip when pointing at the top of the screen</source>
        <translation>स्क्रीन के ऊपर इंगित करने पर पट्टी नीचे लाएँ</translation>
    </message>
    <message>
        <source>Drop the strip briefly when a capture arrives</source>
        <translation>कैप्चर आने पर पट्टी थोड़ी देर के लिए नीचे लाएँ</translation>
    </message>
    <message>
        <source>Announce new captures at the notch</source>
        <translation>नए कैप्चर की सूचना नॉच पर दें</translation>
    </message>
    <message>
        <source>Show even over full-screen apps</source>
        <translation>फ़ुल-स्क्रीन ऐप के ऊपर भी दिखाएँ</translation>
    </message>
    <message>
        <source>Shortcut to show or hide the strip</source>
        <translation>पट्टी दिखाने या छिपाने का शॉर्टकट</translation>
    </message>
    <message>
        <source>Lantern size</source>
        <translation>लालटेन का आकार</translation>
    </message>
    <message>
        <source>Lanterns to keep</source>
        <translation>रखी जाने वाली लालटेनें</translation>
    </message>
    <message>
        <source>Effect when capturing</source>
        <translation>कैप्चर करते समय प्रभाव</translation>
    </message>
    <message>
        <source>Group captures taken in a burst</source>
        <translation>एक झटके में लिए गए कैप्चर का समूह बनाएँ</translation>
    </message>
    <message>
        <source>Seasonal light</source>
        <translation>मौसमी रोशनी</translation>
    </message>
    <message>
        <source>Strips</source>
        <translation>पट्टियाँ</translation>
    </message>
    <message>
        <source>Show Strip</source>
        <translation>पट्टी दिखाएँ</translation>
    </message>
    <message>
        <source>Hide Strip</source>
        <translation>पट्टी छिपाएँ</translation>
    </message>
    <message>
        <source>Put Back</source>
        <translation>वापस रखें</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>सब हटाएँ</translation>
    </message>
    <message>
        <source>Search in Images…</source>
        <translation>छवियों में खोजें…</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>स्क्रीनशॉट</translation>
    </message>
    <message>
        <source>Let Orvane keep captures instead of the screenshots folder</source>
        <translation>स्क्रीनशॉट फ़ोल्डर की जगह Orvane को कैप्चर रखने दें</translation>
    </message>
    <message>
        <source>Save folder</source>
        <translation>सहेजने का फ़ोल्डर</translation>
    </message>
    <message>
        <source>Screen recordings hang on the strip too</source>
        <translation>स्क्रीन रिकॉर्डिंग भी पट्टी पर टँगती हैं</translation>
    </message>
    <message>
        <source>Keep in the basket</source>
        <translation>टोकरी में रखें</translation>
    </message>
    <message>
        <source>River</source>
        <translation>नदी</translation>
    </message>
    <message>
        <source>Give back the original screenshot settings</source>
        <translation>मूल स्क्रीनशॉट सेटिंग्स लौटाएँ</translation>
    </message>
    <message>
        <source>Scrolling Capture…</source>
        <translation>स्क्रॉलिंग कैप्चर…</translation>
    </message>
    <message>
        <source>Watch a Screen Region…</source>
        <translation>स्क्रीन के किसी क्षेत्र पर नज़र रखें…</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>क्लिपबोर्ड</translation>
    </message>
    <message>
        <source>Hang copied images</source>
        <translation>कॉपी की गई छवियाँ टाँगें</translation>
    </message>
    <message>
        <source>Keep a history of copied text</source>
        <translation>कॉपी किए गए टेक्स्ट का इतिहास रखें</translation>
    </message>
    <message>
        <source>Items to keep</source>
        <translation>रखे जाने वाले आइटम</translation>
    </message>
    <message>
        <source>Pause for 15 minutes</source>
        <translation>15 मिनट के लिए रोकें</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>इतिहास साफ़ करें</translation>
    </message>
    <message>
        <source>Never record from</source>
        <translation>इनसे कभी दर्ज न करें</translation>
    </message>
    <message>
        <source>Clipboard History</source>
        <translation>क्लिपबोर्ड इतिहास</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>गोपनीयता</translation>
    </message>
    <message>
        <source>Remove location and device details</source>
        <translation>स्थान और डिवाइस का ब्योरा हटाएँ</translation>
    </message>
    <message>
        <source>Veil captures until pointed at</source>
        <translation>इंगित किए जाने तक कैप्चर पर पर्दा डालें</translation>
    </message>
    <message>
        <source>Private captures</source>
        <translation>निजी कैप्चर</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>लॉक</translation>
    </message>
    <message>
        <source>Wipe everything</source>
        <translation>सब कुछ मिटाएँ</translation>
    </message>
    <message>
        <source>Keep Orvane out of backups</source>
        <translation>Orvane को बैकअप से बाहर रखें</translation>
    </message>
    <message>
        <source>Lock Orvane Now</source>
        <translation>Orvane अभी लॉक करें</translation>
    </message>
    <message>
        <source>Watched Folders</source>
        <translation>निगरानी वाले फ़ोल्डर</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>शॉर्टकट</translation>
    </message>
    <message>
        <source>Show or hide the strip</source>
        <translation>पट्टी दिखाएँ या छिपाएँ</translation>
    </message>
    <message>
        <source>Open the clipboard tab</source>
        <translation>क्लिपबोर्ड टैब खोलें</translation>
    </message>
    <message>
        <source>Paste a capture at the cursor</source>
        <translation>कर्सर पर कोई कैप्चर पेस्ट करें</translation>
    </message>
    <message>
        <source>Veil captures</source>
        <translation>कैप्चर पर पर्दा डालें</translation>
    </message>
    <message>
        <source>Remove Shortcut</source>
        <translation>शॉर्टकट हटाएँ</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>उपकरण</translation>
    </message>
    <message>
        <source>Recognize text on this computer</source>
        <translation>इस कंप्यूटर पर टेक्स्ट पहचानें</translation>
    </message>
    <message>
        <source>Hide sensitive information</source>
        <translation>संवेदनशील जानकारी छिपाएँ</translation>
    </message>
    <message>
        <source>Beautify and automation</source>
        <translation>सजावट और स्वचालन</translation>
    </message>
    <message>
        <source>Run a shortcut for every new capture</source>
        <translation>हर नए कैप्चर के लिए शॉर्टकट प्रोग्राम चलाएँ</translation>
    </message>
    <message>
        <source>Find captures in desktop search</source>
        <translation>डेस्कटॉप खोज में कैप्चर ढूँढें</translation>
    </message>
    <message>
        <source>Name and describe captures</source>
        <translation>कैप्चर को नाम और विवरण दें</translation>
    </message>
    <message>
        <source>Ask your captures</source>
        <translation>अपने कैप्चर से पूछें</translation>
    </message>
    <message>
        <source>Secret shield</source>
        <translation>गुप्त जानकारी कवच</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>अनुवाद</translation>
    </message>
    <message>
        <source>Where captures were taken</source>
        <translation>कैप्चर कहाँ लिए गए</translation>
    </message>
    <message>
        <source>Watched regions</source>
        <translation>निगरानी वाले क्षेत्र</translation>
    </message>
    <message>
        <source>Brand kit</source>
        <translation>ब्रांड किट</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>नियम</translation>
    </message>
    <message>
        <source>Roadmap</source>
        <translation>रोडमैप</translation>
    </message>
    <message>
        <source>Roadmap &amp; Ideas</source>
        <translation>रोडमैप और विचार</translation>
    </message>
    <message>
        <source>Dev Log</source>
        <translation>डेवलपमेंट लॉग</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>सुझाव दें</translation>
    </message>
    <message>
        <source>Vote</source>
        <translation>वोट दें</translation>
    </message>
    <message>
        <source>About</source>
        <translation>परिचय</translation>
    </message>
    <message>
        <source>Report a problem</source>
        <translation>समस्या की रिपोर्ट करें</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>आभार</translation>
    </message>
</context>
<context>
    <name>ShortcutsPane</name>
    <message>
        <source>Show or hide the strip</source>
        <translation>पट्टी दिखाएँ या छिपाएँ</translation>
    </message>
    <message>
        <source>Open the clipboard tab</source>
        <translation>क्लिपबोर्ड टैब खोलें</translation>
    </message>
    <message>
        <source>Search the strip</source>
        <translation>पट्टी में खोजें</translation>
    </message>
    <message>
        <source>Words in screenshots, copied text and links. Return copies the newest match.</source>
        <translation>स्क्रीनशॉट, कॉपी किए गए टेक्स्ट और लिंक में शब्द। Enter सबसे नया मेल कॉपी करता है।</translation>
    </message>
    <message>
        <source>Paste a capture at the cursor</source>
        <translation>कर्सर पर कोई कैप्चर पेस्ट करें</translation>
    </message>
    <message>
        <source>The five newest fan out by the pointer; press 1 to 5.</source>
        <translation>पाँच सबसे नए पॉइंटर के पास फैल जाते हैं; 1 से 5 तक दबाएँ।</translation>
    </message>
    <message>
        <source>Veil captures</source>
        <translation>कैप्चर पर पर्दा डालें</translation>
    </message>
    <message>
        <source>Blurs every lantern until you rest the pointer on it.</source>
        <translation>हर लालटेन तब तक धुंधली रहती है जब तक आप उस पर पॉइंटर न टिकाएँ।</translation>
    </message>
    <message>
        <source>Wipe everything</source>
        <translation>सब कुछ मिटाएँ</translation>
    </message>
    <message>
        <source>Strips, basket and copied text to the Trash, with 5 seconds to undo.</source>
        <translation>पट्टियाँ, टोकरी और कॉपी किया गया टेक्स्ट रद्दी में, पूर्ववत करने के लिए 5 सेकंड के साथ।</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>क्लिक</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>कॉपी करें</translation>
    </message>
    <message>
        <source>Alt+Click</source>
        <translation>Alt+क्लिक</translation>
    </message>
    <message>
        <source>Copy the text in the image</source>
        <translation>छवि का टेक्स्ट कॉपी करें</translation>
    </message>
    <message>
        <source>Shift or Ctrl+Click</source>
        <translation>Shift या Ctrl+क्लिक</translation>
    </message>
    <message>
        <source>Select several</source>
        <translation>कई चुनें</translation>
    </message>
    <message>
        <source>Double click</source>
        <translation>डबल क्लिक</translation>
    </message>
    <message>
        <source>Open in Preview</source>
        <translation>पूर्वावलोकन में खोलें</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>दबाए रखें</translation>
    </message>
    <message>
        <source>Edit or trim</source>
        <translation>संपादित करें या ट्रिम करें</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>पूर्वावलोकन</translation>
    </message>
    <message>
        <source>Shift+Drag</source>
        <translation>Shift+खींचें</translation>
    </message>
    <message>
        <source>Drag a beautified copy</source>
        <translation>सजाई गई प्रति खींचें</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>पिन करें</translation>
    </message>
    <message>
        <source>Float on screen</source>
        <translation>स्क्रीन पर तैराएँ</translation>
    </message>
    <message>
        <source>Mark as private</source>
        <translation>निजी चिह्नित करें</translation>
    </message>
    <message>
        <source>Search text in images</source>
        <translation>छवियों में टेक्स्ट खोजें</translation>
    </message>
    <message>
        <source>Return while searching</source>
        <translation>खोजते समय Enter</translation>
    </message>
    <message>
        <source>Copy the newest match</source>
        <translation>सबसे नया मेल कॉपी करें</translation>
    </message>
    <message>
        <source>Double click a link</source>
        <translation>किसी लिंक पर डबल क्लिक</translation>
    </message>
    <message>
        <source>Open it in the browser</source>
        <translation>उसे ब्राउज़र में खोलें</translation>
    </message>
    <message>
        <source>Hold a text card</source>
        <translation>टेक्स्ट कार्ड दबाए रखें</translation>
    </message>
    <message>
        <source>Edit the text</source>
        <translation>टेक्स्ट संपादित करें</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Updates are not set up in this build yet.</source>
        <translation>इस बिल्ड में अपडेट अभी सेट नहीं हैं।</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
</context>
<context>
    <name>orvane::AboutPane</name>
    <message>
        <source>Version %1</source>
        <translation>संस्करण %1</translation>
    </message>
    <message>
        <source>Screenshots hung like lanterns from the top of the screen.</source>
        <translation>स्क्रीन के ऊपर से लालटेनों की तरह टँगे स्क्रीनशॉट।</translation>
    </message>
    <message>
        <source>No account, no analytics, no crash reporter. Text recognition runs on this computer.</source>
        <translation type="vanished">न खाता, न एनालिटिक्स, न क्रैश रिपोर्टर। टेक्स्ट पहचान इस कंप्यूटर पर चलती है।</translation>
    </message>
    <message>
        <source>The network is used only to check for updates</source>
        <translation type="vanished">नेटवर्क का उपयोग केवल अपडेट जाँचने के लिए होता है</translation>
    </message>
    <message>
        <source>. Cloud folder sync goes through a sync service of yours, if you turn it on.</source>
        <translation type="vanished">। क्लाउड फ़ोल्डर सिंक, यदि आप उसे चालू करें, आपकी अपनी सिंक सेवा से होकर जाता है।</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>गोपनीयता</translation>
    </message>
    <message>
        <source>Send Report…</source>
        <translation>रिपोर्ट भेजें…</translation>
    </message>
    <message>
        <source>Report a problem</source>
        <translation>समस्या की रिपोर्ट करें</translation>
    </message>
    <message>
        <source>Nothing is sent automatically. The report opens in your mail app with the app and system versions, a summary of your settings and recent errors, so you can read and edit it first.</source>
        <translation>अपने-आप कुछ नहीं भेजा जाता। रिपोर्ट आपके मेल ऐप में ऐप और सिस्टम संस्करण, आपकी सेटिंग्स के सार और हाल की त्रुटियों के साथ खुलती है, ताकि आप पहले उसे पढ़ और बदल सकें।</translation>
    </message>
    <message>
        <source>The strip of lanterns follows the screenshot shelves that came before it, hanging what you capture from the top of the screen. Orvane is written from scratch and uses none of their code, names or artwork.</source>
        <translation>लालटेनों की पट्टी अपने से पहले आए स्क्रीनशॉट शेल्फ़ों की राह पर चलती है और आपका कैप्चर स्क्रीन के ऊपर से टाँगती है। Orvane शुरू से लिखा गया है और उनका कोई कोड, नाम या कलाकृति उपयोग नहीं करता।</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>आभार</translation>
    </message>
    <message>
        <source>No account, no analytics, no crash reporter. Text recognition runs on this computer. The network is used only to check for updates. Cloud folder sync goes through a sync service of yours, if you turn it on.</source>
        <translation>न खाता, न एनालिटिक्स, न क्रैश रिपोर्टर। टेक्स्ट पहचान इस कंप्यूटर पर चलती है। नेटवर्क का उपयोग केवल अपडेट जाँचने के लिए होता है। क्लाउड फ़ोल्डर सिंक, यदि आप उसे चालू करें, आपकी अपनी सिंक सेवा से होकर जाता है।</translation>
    </message>
</context>
<context>
    <name>orvane::AppActionsSection</name>
    <message>
        <source>Check Now</source>
        <translation>अभी जाँचें</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>While Orvane is closed, new screenshots are saved the way the desktop saved them before.</source>
        <translation>जब तक Orvane बंद है, नए स्क्रीनशॉट वैसे ही सहेजे जाते हैं जैसे डेस्कटॉप पहले सहेजता था।</translation>
    </message>
</context>
<context>
    <name>orvane::AppController</name>
    <message>
        <source>%1 · Basket</source>
        <comment>Answer card: when a source image was taken, in the basket</comment>
        <translation>%1 · टोकरी</translation>
    </message>
    <message>
        <source>%1 · River</source>
        <comment>Answer card: when a source image was taken, on the river</comment>
        <translation>%1 · नदी</translation>
    </message>
    <message>
        <source>The file of this image is gone.</source>
        <translation>इस छवि की फ़ाइल नहीं रही।</translation>
    </message>
    <message>
        <source>This image could not be moved to the river.</source>
        <translation>यह छवि नदी में नहीं ले जाई जा सकी।</translation>
    </message>
    <message>
        <source>Sync needs a cloud folder. Choose one under Settings › General › Cloud folder, then turn sync on again.</source>
        <translation type="vanished">सिंक के लिए क्लाउड फ़ोल्डर चाहिए। सेटिंग्स › सामान्य › क्लाउड फ़ोल्डर में एक चुनें, फिर सिंक दोबारा चालू करें।</translation>
    </message>
    <message>
        <source>Allow Orvane to read the page open in %1?</source>
        <comment>Alert: %1 is a web browser</comment>
        <translation>Orvane को %1 में खुला पेज पढ़ने दें?</translation>
    </message>
    <message>
        <source>Orvane keeps the address and title of the page with each capture you take in it, so you can go back there and find the capture by page or site. If you say no, only the app is kept.</source>
        <comment>Alert</comment>
        <translation>Orvane उसमें लिए गए हर कैप्चर के साथ पेज का पता और शीर्षक रखता है, ताकि आप वहाँ लौट सकें और पेज या साइट से कैप्चर ढूँढ सकें। मना करने पर केवल ऐप रखा जाता है।</translation>
    </message>
    <message>
        <source>Allow</source>
        <comment>Alert button</comment>
        <translation>अनुमति दें</translation>
    </message>
    <message>
        <source>Don’t Allow</source>
        <comment>Alert button</comment>
        <translation>अनुमति न दें</translation>
    </message>
    <message>
        <source>Return to Where It Was Taken</source>
        <comment>Lantern menu</comment>
        <translation>जहाँ लिया गया था वहाँ लौटें</translation>
    </message>
    <message>
        <source>Copy as Table</source>
        <comment>Lantern menu</comment>
        <translation>तालिका के रूप में कॉपी करें</translation>
    </message>
    <message>
        <source>Save as CSV…</source>
        <comment>Lantern menu</comment>
        <translation>CSV के रूप में सहेजें…</translation>
    </message>
    <message>
        <source>Copy as Code</source>
        <comment>Lantern menu</comment>
        <translation>कोड के रूप में कॉपी करें</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <comment>Save panel title</comment>
        <translation>CSV के रूप में सहेजें</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <comment>Save panel filter</comment>
        <translation>CSV फ़ाइलें (*.csv)</translation>
    </message>
    <message>
        <source>The table could not be saved.</source>
        <comment>Alert</comment>
        <translation>तालिका सहेजी नहीं जा सकी।</translation>
    </message>
    <message>
        <source>The edited image was saved as “%1”, but it could not take the capture’s place on the strip.</source>
        <comment>Alert when a saved edit cannot replace its capture</comment>
        <translation>संपादित छवि “%1” के रूप में सहेजी गई, पर वह पट्टी पर कैप्चर की जगह नहीं ले सकी।</translation>
    </message>
    <message>
        <source>Clear the clipboard history?</source>
        <comment>Alert title</comment>
        <translation>क्लिपबोर्ड इतिहास साफ़ करें?</translation>
    </message>
    <message>
        <source>Every copied text is removed from Orvane. This cannot be undone.</source>
        <comment>Alert text</comment>
        <translation>हर कॉपी किया गया टेक्स्ट Orvane से हटा दिया जाएगा। इसे पूर्ववत नहीं किया जा सकता।</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>Alert button</comment>
        <translation>साफ़ करें</translation>
    </message>
    <message>
        <source>Orvane could not read that text file.</source>
        <translation type="vanished">Orvane वह टेक्स्ट फ़ाइल नहीं पढ़ सका।</translation>
    </message>
    <message>
        <source>The disk is full</source>
        <comment>Notification</comment>
        <translation>डिस्क भर गई है</translation>
    </message>
    <message>
        <source>New captures and copied texts wait for space on the disk. They are kept as soon as there is room again.</source>
        <comment>Notification</comment>
        <translation>नए कैप्चर और कॉपी किए गए टेक्स्ट डिस्क पर जगह की प्रतीक्षा करते हैं। जगह मिलते ही उन्हें रख लिया जाएगा।</translation>
    </message>
    <message>
        <source>Captures and copied texts are kept</source>
        <comment>Notification</comment>
        <translation>कैप्चर और कॉपी किए गए टेक्स्ट रख लिए गए</translation>
    </message>
    <message>
        <source>There is room on the disk again: what waited for it is kept.</source>
        <comment>Notification</comment>
        <translation>डिस्क पर फिर जगह है: जो प्रतीक्षा में था, वह रख लिया गया।</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>कॉपी करें</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>खोलें</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>पूर्वावलोकन</translation>
    </message>
    <message>
        <source>Stop Floating</source>
        <translation>तैराना बंद करें</translation>
    </message>
    <message>
        <source>Float on Screen</source>
        <translation>स्क्रीन पर तैराएँ</translation>
    </message>
    <message>
        <source>Edit Image…</source>
        <translation>छवि संपादित करें…</translation>
    </message>
    <message>
        <source>Trim…</source>
        <translation>ट्रिम करें…</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>फ़ोल्डर में दिखाएँ</translation>
    </message>
    <message>
        <source>Save to Desktop</source>
        <translation>डेस्कटॉप पर सहेजें</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>अनपिन करें</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>पिन करें</translation>
    </message>
    <message numerus="yes">
        <source>Combine %n Images…</source>
        <comment>Lantern menu</comment>
        <translation>
            <numerusform>%n छवि जोड़ें…</numerusform>
            <numerusform>%n छवियाँ जोड़ें…</numerusform>
        </translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>तुलना करें</translation>
    </message>
    <message>
        <source>Export as Report…</source>
        <translation>रिपोर्ट के रूप में निर्यात करें…</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>समूह तोड़ें</translation>
    </message>
    <message>
        <source>Remove from Strip</source>
        <translation>पट्टी से हटाएँ</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>रद्दी में ले जाएँ</translation>
    </message>
    <message>
        <source>Remove All on the Left</source>
        <translation>बाईं ओर के सब हटाएँ</translation>
    </message>
    <message>
        <source>Remove All on the Right</source>
        <translation>दाईं ओर के सब हटाएँ</translation>
    </message>
    <message>
        <source>Move to Strip</source>
        <translation>पट्टी पर ले जाएँ</translation>
    </message>
    <message>
        <source>Main Strip</source>
        <translation>मुख्य पट्टी</translation>
    </message>
    <message>
        <source>Open with Fingerprint</source>
        <translation>फ़िंगरप्रिंट से खोलें</translation>
    </message>
    <message>
        <source>Open with Password…</source>
        <translation>पासवर्ड से खोलें…</translation>
    </message>
    <message>
        <source>Copy as Image</source>
        <translation>छवि के रूप में कॉपी करें</translation>
    </message>
    <message>
        <source>Copy as File</source>
        <translation>फ़ाइल के रूप में कॉपी करें</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>टेक्स्ट कॉपी करें</translation>
    </message>
    <message>
        <source>Copy Description</source>
        <translation>विवरण कॉपी करें</translation>
    </message>
    <message>
        <source>Hide &amp; Copy</source>
        <translation>छिपाकर कॉपी करें</translation>
    </message>
    <message>
        <source>Beautify…</source>
        <translation>सजाएँ…</translation>
    </message>
    <message>
        <source>Beautify &amp; Copy</source>
        <translation>सजाकर कॉपी करें</translation>
    </message>
    <message>
        <source>Unmark Private</source>
        <translation>निजी चिह्न हटाएँ</translation>
    </message>
    <message>
        <source>Mark as Private</source>
        <translation>निजी चिह्नित करें</translation>
    </message>
    <message>
        <source>The file “%1” could not be saved.</source>
        <comment>Alert when a made image cannot be written</comment>
        <translation>फ़ाइल “%1” सहेजी नहीं जा सकी।</translation>
    </message>
    <message>
        <source>The text could not be saved.</source>
        <comment>Edit Text</comment>
        <translation>टेक्स्ट सहेजा नहीं जा सका।</translation>
    </message>
    <message>
        <source>An empty text cannot be saved.</source>
        <comment>Edit Text</comment>
        <translation>खाली टेक्स्ट सहेजा नहीं जा सकता।</translation>
    </message>
    <message>
        <source>This text is no longer in the clipboard history.</source>
        <comment>Edit Text</comment>
        <translation>यह टेक्स्ट अब क्लिपबोर्ड इतिहास में नहीं है।</translation>
    </message>
    <message>
        <source>unlock Orvane</source>
        <translation>Orvane अनलॉक करने</translation>
    </message>
    <message>
        <source>show private captures</source>
        <translation>निजी कैप्चर दिखाने</translation>
    </message>
    <message>
        <source>Export Here</source>
        <comment>Open panel button: write the report into this folder</comment>
        <translation>यहाँ निर्यात करें</translation>
    </message>
    <message>
        <source>Orvane writes a folder with report.md and the numbered images.</source>
        <comment>Open panel message</comment>
        <translation>Orvane एक फ़ोल्डर बनाता है जिसमें report.md और क्रमांकित छवियाँ होती हैं।</translation>
    </message>
    <message>
        <source>Orvane Report </source>
        <comment>Folder name for an exported report</comment>
        <translation type="vanished">Orvane रिपोर्ट </translation>
    </message>
    <message>
        <source>Captures</source>
        <comment>Report heading</comment>
        <translation>कैप्चर</translation>
    </message>
    <message>
        <source>Voice note</source>
        <comment>Report: voice note heading</comment>
        <translation>वॉइस नोट</translation>
    </message>
    <message>
        <source>Text in the image</source>
        <comment>Report: OCR text heading</comment>
        <translation>छवि का टेक्स्ट</translation>
    </message>
    <message>
        <source>The report could not be written.</source>
        <comment>Report export error</comment>
        <translation>रिपोर्ट लिखी नहीं जा सकी।</translation>
    </message>
    <message>
        <source>River…</source>
        <comment>Status menu item: opens the river window</comment>
        <translation>नदी…</translation>
    </message>
    <message>
        <source>Light Again on Strip</source>
        <comment>River card menu</comment>
        <extracomment>The river card menu: hangs the capture on the strip again.</extracomment>
        <translation>पट्टी पर फिर जलाएँ</translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>Lantern menu</comment>
        <translation>पूर्वावलोकन</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>Lantern menu</comment>
        <translation>कॉपी करें</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <comment>Lantern menu</comment>
        <translation>फ़ोल्डर में दिखाएँ</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <comment>Lantern menu</comment>
        <translation>रद्दी में ले जाएँ</translation>
    </message>
    <message>
        <source>Scrolling Capture</source>
        <comment>The start of a scrolling capture&apos;s file name</comment>
        <translation>स्क्रॉलिंग कैप्चर</translation>
    </message>
    <message>
        <source>“%1” was not handed out: a copy without its location and camera details could not be made.</source>
        <comment>Alert</comment>
        <translation>“%1” नहीं दिया गया: उसके स्थान और कैमरा ब्योरे के बिना प्रति नहीं बन सकी।</translation>
    </message>
    <message>
        <source>“%1” is no longer shared with you</source>
        <translation>“%1” अब आपके साथ साझा नहीं है</translation>
    </message>
    <message>
        <source>Its captures are in the basket. No file was deleted.</source>
        <translation>उसके कैप्चर टोकरी में हैं। कोई फ़ाइल नहीं मिटाई गई।</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Shared strips need a cloud folder. Choose one under Settings › General › Cloud folder and let a sync service share it to keep them in step.</source>
        <translation>साझा पट्टियों के लिए क्लाउड फ़ोल्डर चाहिए। सेटिंग्स › सामान्य › क्लाउड फ़ोल्डर में एक चुनें और उन्हें एक जैसा रखने के लिए किसी सिंक सेवा से उसे साझा करवाएँ।</translation>
    </message>
    <message>
        <source>From someone on this strip</source>
        <translation>इस पट्टी के किसी व्यक्ति से</translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>%1 से</translation>
    </message>
    <message>
        <source>Copy code </source>
        <comment>Lantern pill: followed by the one-time code</comment>
        <translation type="vanished">कोड कॉपी करें </translation>
    </message>
    <message>
        <source>Copy account number</source>
        <comment>Lantern pill</comment>
        <translation>खाता संख्या कॉपी करें</translation>
    </message>
    <message>
        <source>Copy Code </source>
        <comment>Smart action: followed by the one-time code</comment>
        <translation type="vanished">कोड कॉपी करें </translation>
    </message>
    <message>
        <source>Copy Account Number</source>
        <comment>Smart action</comment>
        <translation>खाता संख्या कॉपी करें</translation>
    </message>
    <message>
        <source>Copy Transfer Note</source>
        <comment>Smart action</comment>
        <translation>ट्रांसफ़र नोट कॉपी करें</translation>
    </message>
    <message>
        <source>Add to Calendar…</source>
        <comment>Smart action</comment>
        <translation>कैलेंडर में जोड़ें…</translation>
    </message>
    <message>
        <source>Light Again at </source>
        <comment>Smart action: followed by the date and time</comment>
        <translation type="vanished">फिर जलाएँ: </translation>
    </message>
    <message>
        <source>Open in Maps</source>
        <comment>Smart action</comment>
        <translation>मैप्स में खोलें</translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>Lantern menu: the smart actions&apos; section</comment>
        <translation>क्रियाएँ</translation>
    </message>
    <message>
        <source>The event could not be prepared for Calendar.</source>
        <comment>Alert</comment>
        <translation>कैलेंडर के लिए इवेंट तैयार नहीं हो सका।</translation>
    </message>
    <message>
        <source>Today at %1</source>
        <comment>Wake time of a snoozed lantern</comment>
        <translation>आज %1 बजे</translation>
    </message>
    <message>
        <source>Tomorrow at %1</source>
        <comment>Wake time of a snoozed lantern</comment>
        <translation>कल %1 बजे</translation>
    </message>
    <message>
        <source>In an Hour</source>
        <comment>Snooze choice</comment>
        <translation>एक घंटे में</translation>
    </message>
    <message>
        <source>Tonight, </source>
        <comment>Snooze choice</comment>
        <translation type="vanished">आज रात, </translation>
    </message>
    <message>
        <source>This Afternoon, </source>
        <comment>Snooze choice</comment>
        <translation type="vanished">आज दोपहर, </translation>
    </message>
    <message>
        <source>Tomorrow Morning, </source>
        <comment>Snooze choice</comment>
        <translation type="vanished">कल सुबह, </translation>
    </message>
    <message>
        <source>Next Monday, </source>
        <comment>Snooze choice</comment>
        <translation type="vanished">अगले सोमवार, </translation>
    </message>
    <message>
        <source>Light Again…</source>
        <comment>Lantern menu</comment>
        <translation>फिर जलाएँ…</translation>
    </message>
    <message>
        <source>When I Open</source>
        <comment>Snooze menu header</comment>
        <translation>जब मैं खोलूँ</translation>
    </message>
    <message>
        <source>Pinned lanterns stay lit. Unpin it first.</source>
        <comment>Snooze error</comment>
        <translation>पिन की गई लालटेनें जलती रहती हैं। पहले उसे अनपिन करें।</translation>
    </message>
    <message>
        <source>This lantern is no longer on the strip.</source>
        <comment>Snooze error</comment>
        <translation>यह लालटेन अब पट्टी पर नहीं है।</translation>
    </message>
    <message>
        <source>Lanterns to Light Again (</source>
        <comment>Status menu item, before the count</comment>
        <translation type="vanished">फिर जलने वाली लालटेनें (</translation>
    </message>
    <message>
        <source>Private capture</source>
        <comment>A sealed snoozed lantern&apos;s row</comment>
        <translation>निजी कैप्चर</translation>
    </message>
    <message>
        <source>When </source>
        <comment>Wake of a snoozed lantern</comment>
        <translation type="vanished">जब </translation>
    </message>
    <message>
        <source> opens</source>
        <comment>Wake of a snoozed lantern</comment>
        <translation type="vanished"> खुले</translation>
    </message>
    <message>
        <source>New Strip</source>
        <translation>नई पट्टी</translation>
    </message>
    <message>
        <source>For example “Work”, “Personal”, or a project name.</source>
        <translation>उदाहरण के लिए “काम”, “निजी” या किसी प्रोजेक्ट का नाम।</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>बनाएँ</translation>
    </message>
    <message>
        <source>Rename Strip</source>
        <translation>पट्टी का नाम बदलें</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>नाम बदलें</translation>
    </message>
    <message>
        <source>Delete the strip “%1”?</source>
        <translation>पट्टी “%1” मिटाएँ?</translation>
    </message>
    <message>
        <source>Its lanterns move to the Main Strip. No image is deleted.</source>
        <translation>उसकी लालटेनें मुख्य पट्टी पर चली जाती हैं। कोई छवि नहीं मिटती।</translation>
    </message>
    <message>
        <source>Delete Strip</source>
        <translation>पट्टी मिटाएँ</translation>
    </message>
    <message>
        <source>The strip could not be shared: %1</source>
        <extracomment>Alert when a strip could not be shared; %1 says why</extracomment>
        <translation>पट्टी साझा नहीं हो सकी: %1</translation>
    </message>
    <message>
        <source>No e-mail application could be opened.</source>
        <extracomment>Shown in the share window when no mail application could be started</extracomment>
        <translation>कोई ईमेल ऐप्लिकेशन नहीं खुल सका।</translation>
    </message>
    <message>
        <source>Join my strip “%1” in Orvane</source>
        <extracomment>Subject of the e-mail that invites someone to a shared strip; %1 is the strip&apos;s name</extracomment>
        <translation>Orvane में मेरी पट्टी “%1” से जुड़ें</translation>
    </message>
    <message>
        <source>Open the link below to join the strip “%1” in Orvane:

</source>
        <extracomment>Body of the e-mail that invites someone to a shared strip, before the link the sender pastes; %1 is the strip&apos;s name</extracomment>
        <translation>Orvane में पट्टी “%1” से जुड़ने के लिए नीचे दिया लिंक खोलें:

</translation>
    </message>
    <message>
        <source>Orvane could not share this strip. </source>
        <translation type="vanished">Orvane यह पट्टी साझा नहीं कर सका। </translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>कोई</translation>
    </message>
    <message>
        <source>%1 (invited)</source>
        <extracomment>A person in the list of a shared strip who has not joined yet</extracomment>
        <translation>%1 (आमंत्रित)</translation>
    </message>
    <message>
        <source>Nobody has joined yet.</source>
        <extracomment>%1 is the list of people, as &quot;A, B, and C&quot;</extracomment>
        <translation>अभी तक कोई नहीं जुड़ा।</translation>
    </message>
    <message>
        <source>Shared with %1.</source>
        <translation>%1 के साथ साझा।</translation>
    </message>
    <message>
        <source>Some files of this strip in the cloud folder were refused: nobody on the strip wrote them, or they were changed since. Orvane&apos;s log names each one.</source>
        <extracomment>Added to who shares a strip when files of its share in the cloud folder were refused</extracomment>
        <translation>क्लाउड फ़ोल्डर में इस पट्टी की कुछ फ़ाइलें अस्वीकार की गईं: उन्हें पट्टी के किसी व्यक्ति ने नहीं लिखा, या वे तब से बदली गई हैं। Orvane के लॉग में हर एक का नाम है।</translation>
    </message>
    <message>
        <source>“%1” is shared</source>
        <translation>“%1” साझा है</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>हो गया</translation>
    </message>
    <message>
        <source>Manage People…</source>
        <translation>लोगों को प्रबंधित करें…</translation>
    </message>
    <message>
        <source>Stop Sharing…</source>
        <translation>साझा करना बंद करें…</translation>
    </message>
    <message>
        <source>Leave Strip…</source>
        <translation>पट्टी छोड़ें…</translation>
    </message>
    <message>
        <source>Stop sharing “%1”?</source>
        <translation>“%1” साझा करना बंद करें?</translation>
    </message>
    <message>
        <source>The strip stays on this computer with its captures. For everyone else it goes away, and its captures go to their basket.</source>
        <translation>पट्टी अपने कैप्चर के साथ इस कंप्यूटर पर रहती है। बाकी सबके लिए वह हट जाती है, और उसके कैप्चर उनकी टोकरी में चले जाते हैं।</translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation>साझा करना बंद करें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Leave “%1”?</source>
        <translation>“%1” छोड़ें?</translation>
    </message>
    <message>
        <source>Its captures go to the basket. No file is deleted.</source>
        <translation>उसके कैप्चर टोकरी में जाते हैं। कोई फ़ाइल नहीं मिटती।</translation>
    </message>
    <message>
        <source>Leave Strip</source>
        <translation>पट्टी छोड़ें</translation>
    </message>
    <message>
        <source>Orvane could not join this shared strip. </source>
        <translation type="vanished">Orvane इस साझा पट्टी से नहीं जुड़ सका। </translation>
    </message>
    <message>
        <source>Shared Strip</source>
        <translation>साझा पट्टी</translation>
    </message>
    <message>
        <source>Join “%1” shared by %2?</source>
        <extracomment>Asked before joining a strip from an invitation; %1 is the strip, %2 the person who shares it</extracomment>
        <translation>%2 द्वारा साझा की गई “%1” से जुड़ें?</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>जुड़ें</translation>
    </message>
    <message>
        <source>Compare</source>
        <comment>Window title</comment>
        <translation>तुलना करें</translation>
    </message>
    <message>
        <source>Combined</source>
        <comment>File name for combined images</comment>
        <translation>जोड़ी गई</translation>
    </message>
    <message numerus="yes">
        <source>Combine %n Images</source>
        <comment>Window title</comment>
        <translation>
            <numerusform>%n छवि जोड़ें</numerusform>
            <numerusform>%n छवियाँ जोड़ें</numerusform>
        </translation>
    </message>
    <message>
        <source>Translate Image</source>
        <comment>Image translation</comment>
        <translation type="vanished">छवि का अनुवाद करें</translation>
    </message>
    <message>
        <source>The text is already in %1</source>
        <comment>Image translation</comment>
        <translation type="vanished">टेक्स्ट पहले से %1 में है</translation>
    </message>
    <message>
        <source>Translation into %1 isn’t available for this text</source>
        <comment>Image translation</comment>
        <translation type="vanished">इस टेक्स्ट का %1 में अनुवाद उपलब्ध नहीं है</translation>
    </message>
    <message>
        <source>Couldn’t translate this image</source>
        <comment>Image translation</comment>
        <translation type="vanished">इस छवि का अनुवाद नहीं हो सका</translation>
    </message>
    <message>
        <source>Show Original</source>
        <comment>Image translation</comment>
        <translation type="vanished">मूल दिखाएँ</translation>
    </message>
    <message>
        <source>Copy Translation</source>
        <comment>Image translation</comment>
        <translation type="vanished">अनुवाद कॉपी करें</translation>
    </message>
    <message>
        <source>Hang Translated Image</source>
        <comment>Image translation</comment>
        <translation type="vanished">अनूदित छवि टाँगें</translation>
    </message>
    <message>
        <source>Translate Into</source>
        <comment>Image translation</comment>
        <translation type="vanished">इसमें अनुवाद करें</translation>
    </message>
    <message>
        <source>Automatic</source>
        <comment>Image translation</comment>
        <translation type="vanished">स्वचालित</translation>
    </message>
    <message>
        <source>Loading Languages…</source>
        <comment>Image translation</comment>
        <translation type="vanished">भाषाएँ लोड हो रही हैं…</translation>
    </message>
    <message>
        <source>Translated to %1</source>
        <comment>Image translation</comment>
        <translation type="vanished">%1 में अनूदित</translation>
    </message>
    <message>
        <source>Couldn’t read the original image.</source>
        <comment>Image translation</comment>
        <translation type="vanished">मूल छवि नहीं पढ़ी जा सकी।</translation>
    </message>
    <message>
        <source>The recording could not be trimmed.</source>
        <comment>Alert when a trimmed copy cannot be written</comment>
        <translation>रिकॉर्डिंग ट्रिम नहीं हो सकी।</translation>
    </message>
    <message>
        <source>Orvane can&apos;t use the microphone</source>
        <translation type="vanished">Orvane माइक्रोफ़ोन का उपयोग नहीं कर सकता</translation>
    </message>
    <message>
        <source>No sound server or microphone answers. Check that the sound server is running and a microphone is connected to record voice notes.</source>
        <translation type="vanished">कोई साउंड सर्वर या माइक्रोफ़ोन जवाब नहीं दे रहा। वॉइस नोट रिकॉर्ड करने के लिए जाँचें कि साउंड सर्वर चल रहा है और माइक्रोफ़ोन जुड़ा है।</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation type="vanished">अभी नहीं</translation>
    </message>
    <message>
        <source>The voice note could not be played.</source>
        <translation type="vanished">वॉइस नोट चलाया नहीं जा सका।</translation>
    </message>
    <message>
        <source>Record Note (hold V)</source>
        <translation type="vanished">नोट रिकॉर्ड करें (V दबाए रखें)</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation type="vanished">चलाना बंद करें</translation>
    </message>
    <message>
        <source>Play Note</source>
        <translation type="vanished">नोट चलाएँ</translation>
    </message>
    <message>
        <source>Copy Note</source>
        <translation type="vanished">नोट कॉपी करें</translation>
    </message>
    <message>
        <source>Delete Note</source>
        <translation type="vanished">नोट मिटाएँ</translation>
    </message>
    <message>
        <source>Wiped</source>
        <translation>मिटा दिया गया</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>पूर्ववत करें</translation>
    </message>
    <message>
        <source>Wiping…</source>
        <translation>मिटाया जा रहा है…</translation>
    </message>
    <message>
        <source>Orvane Report %1</source>
        <comment>Folder name for an exported report: %1 is the date and time</comment>
        <translation>Orvane रिपोर्ट %1</translation>
    </message>
    <message>
        <source>Copy code %1</source>
        <comment>Lantern pill: %1 is the one-time code</comment>
        <translation>कोड %1 कॉपी करें</translation>
    </message>
    <message>
        <source>Copy Code %1</source>
        <comment>Smart action: %1 is the one-time code</comment>
        <translation>कोड %1 कॉपी करें</translation>
    </message>
    <message>
        <source>Light Again at %1</source>
        <comment>Smart action: %1 is the date and time</comment>
        <translation>%1 पर फिर जलाएँ</translation>
    </message>
    <message>
        <source>Lanterns to Light Again (%1)</source>
        <comment>Status menu item: %1 is the count</comment>
        <translation>फिर जलने वाली लालटेनें (%1)</translation>
    </message>
    <message>
        <source>When %1 opens</source>
        <comment>Wake of a snoozed lantern: %1 is the app</comment>
        <translation>जब %1 खुले</translation>
    </message>
    <message>
        <source>Orvane could not share this strip. %1</source>
        <translation>Orvane यह पट्टी साझा नहीं कर सका। %1</translation>
    </message>
    <message>
        <source>Orvane could not join this shared strip. The invitation link is incomplete.</source>
        <translation>Orvane इस साझा पट्टी से नहीं जुड़ सका। आमंत्रण लिंक अधूरा है।</translation>
    </message>
    <message>
        <source>Orvane could not join this shared strip. %1</source>
        <translation>Orvane इस साझा पट्टी से नहीं जुड़ सका। %1</translation>
    </message>
    <message>
        <source>Tonight, %1</source>
        <comment>Snooze choice: %1 is the time</comment>
        <translation>आज रात, %1</translation>
    </message>
    <message>
        <source>This Afternoon, %1</source>
        <comment>Snooze choice: %1 is the time</comment>
        <translation>आज दोपहर, %1</translation>
    </message>
    <message>
        <source>Tomorrow Morning, %1</source>
        <comment>Snooze choice: %1 is the time</comment>
        <translation>कल सुबह, %1</translation>
    </message>
    <message>
        <source>Next Monday, %1</source>
        <comment>Snooze choice: %1 is the time</comment>
        <translation>अगले सोमवार, %1</translation>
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
        <translation>भाषा मॉडल ने उत्तर नहीं दिया: उसके पते पर कोई जवाब नहीं देता।</translation>
    </message>
    <message>
        <source>The language model did not answer: its server reported an error.</source>
        <translation>भाषा मॉडल ने उत्तर नहीं दिया: उसके सर्वर ने त्रुटि बताई।</translation>
    </message>
    <message>
        <source>The language model did not answer: its reply could not be read.</source>
        <translation>भाषा मॉडल ने उत्तर नहीं दिया: उसका उत्तर पढ़ा नहीं जा सका।</translation>
    </message>
    <message>
        <source>The language model did not answer: its reply was empty.</source>
        <translation>भाषा मॉडल ने उत्तर नहीं दिया: उसका उत्तर खाली था।</translation>
    </message>
    <message>
        <source>The language model was not asked: these images hold private text.</source>
        <translation>भाषा मॉडल से पूछा नहीं गया: इन छवियों में निजी टेक्स्ट है।</translation>
    </message>
    <message>
        <source>Answer</source>
        <comment>Answer card under the search: its name for assistive technology</comment>
        <translation>उत्तर</translation>
    </message>
    <message>
        <source>Image %1, %2</source>
        <comment>Answer card: a numbered source image and its caption</comment>
        <translation>छवि %1, %2</translation>
    </message>
    <message>
        <source>Looking through your captures…</source>
        <translation>आपके कैप्चर में देखा जा रहा है…</translation>
    </message>
    <message>
        <source>Images that may hold the answer</source>
        <translation>वे छवियाँ जिनमें उत्तर हो सकता है</translation>
    </message>
    <message>
        <source>Nothing in your captures answers this.</source>
        <translation>आपके कैप्चर में इसका उत्तर नहीं है।</translation>
    </message>
    <message>
        <source>Closest images</source>
        <translation>सबसे निकट की छवियाँ</translation>
    </message>
    <message>
        <source>Ask about something in your captures, like “wifi password yesterday?”</source>
        <translation>अपने कैप्चर में किसी चीज़ के बारे में पूछें, जैसे “कल का वाई-फ़ाई पासवर्ड?”</translation>
    </message>
</context>
<context>
    <name>orvane::AskSettingsSection</name>
    <message>
        <source>End a search with “?” and press Return</source>
        <translation>खोज के अंत में “?” लगाएँ और Enter दबाएँ</translation>
    </message>
    <message>
        <source>Ask your captures</source>
        <translation>अपने कैप्चर से पूछें</translation>
    </message>
    <message>
        <source>Turn on text recognition first: answers come from the text in your images.</source>
        <translation>पहले टेक्स्ट पहचान चालू करें: उत्तर आपकी छवियों के टेक्स्ट से आते हैं।</translation>
    </message>
    <message>
        <source>The language model at %1 answers from up to six images, which are shown. Your question and the text of those images are sent there.</source>
        <translation>%1 पर भाषा मॉडल अधिकतम छह छवियों से उत्तर देता है, जो दिखाई जाती हैं। आपका प्रश्न और उन छवियों का टेक्स्ट वहाँ भेजा जाता है।</translation>
    </message>
    <message>
        <source>The language model on this computer answers from up to six images and shows them. Nothing leaves this computer.</source>
        <translation>इस कंप्यूटर पर भाषा मॉडल अधिकतम छह छवियों से उत्तर देता है और उन्हें दिखाता है। कुछ भी इस कंप्यूटर से बाहर नहीं जाता।</translation>
    </message>
    <message>
        <source>Shows the images most likely to hold the answer, with the matching line. With a language model set up, it also answers in a sentence.</source>
        <translation>वे छवियाँ दिखाता है जिनमें उत्तर होने की सबसे अधिक संभावना है, मेल खाती पंक्ति के साथ। भाषा मॉडल सेट होने पर वह एक वाक्य में उत्तर भी देता है।</translation>
    </message>
</context>
<context>
    <name>orvane::BasketCard</name>
    <message>
        <source>The oldest image on the strip goes to the basket to make room.</source>
        <translation>जगह बनाने के लिए पट्टी की सबसे पुरानी छवि टोकरी में जाती है।</translation>
    </message>
    <message>
        <source>Hang it back on the strip</source>
        <translation>इसे वापस पट्टी पर टाँगें</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>पुनर्स्थापित करें</translation>
    </message>
    <message>
        <source>Let it drift down to the river now</source>
        <translation>इसे अभी नदी में बह जाने दें</translation>
    </message>
    <message>
        <source>Drift Down to the River</source>
        <extracomment>The drift button of a basket card and its context menu item.</extracomment>
        <translation>नदी में बहाएँ</translation>
    </message>
</context>
<context>
    <name>orvane::BasketView</name>
    <message>
        <source>Today</source>
        <translation>आज</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>कल</translation>
    </message>
    <message>
        <source>Put out %1</source>
        <extracomment>A basket card&apos;s caption: &quot;Put out&quot; and how long ago, as &quot;5 minutes ago&quot;.</extracomment>
        <translation>%1 बुझाई गई</translation>
    </message>
    <message numerus="yes">
        <source>%n days left</source>
        <translation>
            <numerusform>%n दिन बाकी</numerusform>
            <numerusform>%n दिन बाकी</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>each drifts down to the river after %n days</source>
        <translation>
            <numerusform>हर एक %n दिन बाद नदी में बह जाती है</numerusform>
            <numerusform>हर एक %n दिन बाद नदी में बह जाती है</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>each goes to the Trash after %n days</source>
        <translation>
            <numerusform>हर एक %n दिन बाद रद्दी में जाती है</numerusform>
            <numerusform>हर एक %n दिन बाद रद्दी में जाती है</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln images</source>
        <translation>
            <numerusform>%Ln छवि</numerusform>
            <numerusform>%Ln छवियाँ</numerusform>
        </translation>
    </message>
    <message>
        <source>Put-out images</source>
        <translation>बुझाई गई छवियाँ</translation>
    </message>
    <message>
        <source>View River</source>
        <translation>नदी देखें</translation>
    </message>
    <message>
        <source>Empty Basket…</source>
        <translation>टोकरी खाली करें…</translation>
    </message>
    <message>
        <source>Search the basket</source>
        <translation>टोकरी में खोजें</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>The strip is full: restoring an image puts out the oldest one.</source>
        <translation>पट्टी भरी है: कोई छवि पुनर्स्थापित करने पर सबसे पुरानी बुझ जाती है।</translation>
    </message>
    <message>
        <source>The basket is empty.</source>
        <translation>टोकरी खाली है।</translation>
    </message>
    <message>
        <source>Nothing matches.</source>
        <translation>कुछ भी मेल नहीं खाता।</translation>
    </message>
    <message>
        <source>Orvane</source>
        <translation>Orvane</translation>
    </message>
    <message>
        <source>Empty the basket?</source>
        <translation>टोकरी खाली करें?</translation>
    </message>
    <message>
        <source>Images in Orvane&apos;s folders go to the Trash, where you can still get them back. Images elsewhere stay where they are.</source>
        <translation>Orvane के फ़ोल्डरों की छवियाँ रद्दी में जाती हैं, जहाँ से आप उन्हें अब भी वापस ला सकते हैं। दूसरी जगहों की छवियाँ जहाँ हैं वहीं रहती हैं।</translation>
    </message>
    <message>
        <source>Empty Basket</source>
        <translation>टोकरी खाली करें</translation>
    </message>
    <message>
        <source>Delete Orvane&apos;s images permanently, skipping the Trash</source>
        <translation>रद्दी को छोड़कर Orvane की छवियाँ स्थायी रूप से मिटाएँ</translation>
    </message>
    <message>
        <source>Delete these images permanently?</source>
        <translation>ये छवियाँ स्थायी रूप से मिटाएँ?</translation>
    </message>
    <message>
        <source>They will not be in the Trash and cannot be brought back.</source>
        <translation>वे रद्दी में नहीं होंगी और वापस नहीं लाई जा सकेंगी।</translation>
    </message>
    <message>
        <source>Delete Permanently</source>
        <translation>स्थायी रूप से मिटाएँ</translation>
    </message>
</context>
<context>
    <name>orvane::BrandKitSection</name>
    <message>
        <source>Brand kit</source>
        <translation>ब्रांड किट</translation>
    </message>
    <message>
        <source>Use for Shift-drag and “Beautify &amp; Copy”</source>
        <translation>Shift+खींचने और “सजाकर कॉपी करें” के लिए उपयोग करें</translation>
    </message>
    <message>
        <source>Built-in: %1</source>
        <translation>अंतर्निहित: %1</translation>
    </message>
    <message>
        <source>Chosen in Settings › Tools.</source>
        <translation>सेटिंग्स › उपकरण में चुना गया।</translation>
    </message>
    <message numerus="yes">
        <source>Kept, not used: only the first %n presets are used.</source>
        <translation>
            <numerusform>रखा गया, उपयोग नहीं: केवल पहला %n प्रीसेट उपयोग होता है।</numerusform>
            <numerusform>रखा गया, उपयोग नहीं: केवल पहले %n प्रीसेट उपयोग होते हैं।</numerusform>
        </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>संपादित करें</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>दोहराएँ</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>मिटाएँ…</translation>
    </message>
    <message>
        <source>New Preset</source>
        <translation>नया प्रीसेट</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 presets</source>
        <translation>
            <numerusform>%1 में से %n प्रीसेट</numerusform>
            <numerusform>%1 में से %n प्रीसेट</numerusform>
        </translation>
    </message>
    <message>
        <source>Shift-drag a lantern, or choose “Beautify &amp; Copy”, to use the chosen preset.</source>
        <translation>चुना गया प्रीसेट उपयोग करने के लिए किसी लालटेन को Shift के साथ खींचें, या “सजाकर कॉपी करें” चुनें।</translation>
    </message>
    <message>
        <source>My Preset</source>
        <translation>मेरा प्रीसेट</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>%1 प्रति</translation>
    </message>
    <message>
        <source>Delete Preset</source>
        <translation>प्रीसेट मिटाएँ</translation>
    </message>
    <message>
        <source>Delete the preset “%1”?</source>
        <translation>प्रीसेट “%1” मिटाएँ?</translation>
    </message>
</context>
<context>
    <name>orvane::BrandPresetEditor</name>
    <message>
        <source>Edit “%1”</source>
        <translation>“%1” संपादित करें</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>पृष्ठभूमि</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>रंग</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>रंग</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>दिशा</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>फेंटें</translation>
    </message>
    <message>
        <source>Painting</source>
        <translation>पेंटिंग</translation>
    </message>
    <message>
        <source>Taken from each image when it is beautified.</source>
        <translation>सजाते समय हर छवि से लिया जाता है।</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>हाशिया</translation>
    </message>
    <message>
        <source>Corner radius</source>
        <translation>कोने की त्रिज्या</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>छाया</translation>
    </message>
    <message>
        <source>Logo opacity</source>
        <translation>लोगो की अपारदर्शिता</translation>
    </message>
    <message>
        <source>Logo size</source>
        <translation>लोगो का आकार</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>वॉटरमार्क</translation>
    </message>
    <message>
        <source>Your name or site</source>
        <translation>आपका नाम या साइट</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>आकार</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>विंडो</translation>
    </message>
    <message>
        <source>Corner</source>
        <translation>कोना</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>चुनें…</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>चित्र</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>लोगो</translation>
    </message>
    <message>
        <source>A PNG, ideally with a transparent background.</source>
        <translation>एक PNG, हो सके तो पारदर्शी पृष्ठभूमि वाला।</translation>
    </message>
</context>
<context>
    <name>orvane::BugReportModel</name>
    <message>
        <source>Bug report</source>
        <translation>बग रिपोर्ट</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>चरण</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>अपेक्षित</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>वास्तविक</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>परिवेश</translation>
    </message>
    <message>
        <source>System</source>
        <translation>सिस्टम</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>कंप्यूटर</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>स्क्रीन</translation>
    </message>
    <message>
        <source>App</source>
        <translation>ऐप</translation>
    </message>
    <message>
        <source>Captured at</source>
        <translation>कैप्चर का समय</translation>
    </message>
    <message>
        <source>Voice note</source>
        <translation>वॉइस नोट</translation>
    </message>
</context>
<context>
    <name>orvane::BugReportView</name>
    <message>
        <source>Bug Report</source>
        <translation>बग रिपोर्ट</translation>
    </message>
    <message>
        <source>What goes wrong?</source>
        <translation>क्या गलत होता है?</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>शीर्षक</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>चरण</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>अपेक्षित</translation>
    </message>
    <message>
        <source>What should happen (optional)</source>
        <translation>क्या होना चाहिए (वैकल्पिक)</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>वास्तविक</translation>
    </message>
    <message>
        <source>What happens instead (optional)</source>
        <translation>उसकी जगह क्या होता है (वैकल्पिक)</translation>
    </message>
    <message>
        <source>Include the computer, screens, apps and where each capture was taken</source>
        <translation>कंप्यूटर, स्क्रीन, ऐप और हर कैप्चर कहाँ लिया गया, शामिल करें</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>परिवेश</translation>
    </message>
    <message>
        <source>Copy Markdown</source>
        <translation>Markdown कॉपी करें</translation>
    </message>
    <message>
        <source>Save Folder…</source>
        <translation>फ़ोल्डर सहेजें…</translation>
    </message>
    <message>
        <source>Save HTML…</source>
        <translation>HTML सहेजें…</translation>
    </message>
    <message>
        <source>Save PDF…</source>
        <translation>PDF सहेजें…</translation>
    </message>
</context>
<context>
    <name>orvane::BugStepRow</name>
    <message>
        <source>Step %1</source>
        <translation>चरण %1</translation>
    </message>
    <message>
        <source>Mark what changed</source>
        <translation>जो बदला उसे चिह्नित करें</translation>
    </message>
    <message>
        <source>Writing a caption…</source>
        <translation>कैप्शन लिखा जा रहा है…</translation>
    </message>
    <message>
        <source>What happens in this step?</source>
        <translation>इस चरण में क्या होता है?</translation>
    </message>
</context>
<context>
    <name>orvane::ByteCountText</name>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <comment>A size under a kilobyte</comment>
        <translation>
            <numerusform>%Ln बाइट</numerusform>
            <numerusform>%Ln बाइट</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::CapturePane</name>
    <message>
        <source>Restore the original screenshot settings?</source>
        <translation>मूल स्क्रीनशॉट सेटिंग्स पुनर्स्थापित करें?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>पुनर्स्थापित करें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Orvane is keeping your screenshots: your screenshot tool saves them in Orvane&apos;s folder.</source>
        <translation>Orvane आपके स्क्रीनशॉट रख रहा है: आपका स्क्रीनशॉट टूल उन्हें Orvane के फ़ोल्डर में सहेजता है।</translation>
    </message>
    <message>
        <source>Let Orvane keep captures instead of the screenshots folder</source>
        <translation>स्क्रीनशॉट फ़ोल्डर की जगह Orvane को कैप्चर रखने दें</translation>
    </message>
    <message>
        <source>Captures appear instantly on the strip</source>
        <translation>कैप्चर तुरंत पट्टी पर दिखते हैं</translation>
    </message>
    <message>
        <source>Use Orvane&apos;s Folder</source>
        <translation>Orvane का फ़ोल्डर उपयोग करें</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>चुनें…</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>फ़ोल्डर में दिखाएँ</translation>
    </message>
    <message>
        <source>Save folder</source>
        <translation>सहेजने का फ़ोल्डर</translation>
    </message>
    <message>
        <source>Copy each new screenshot</source>
        <translation>हर नया स्क्रीनशॉट कॉपी करें</translation>
    </message>
    <message>
        <source>Every screenshot goes to the clipboard as it hangs, ready to paste. Private captures are never copied.</source>
        <translation>हर स्क्रीनशॉट टँगते ही क्लिपबोर्ड पर जाता है, पेस्ट के लिए तैयार। निजी कैप्चर कभी कॉपी नहीं होते।</translation>
    </message>
    <message>
        <source>Screen recordings hang on the strip too</source>
        <translation>स्क्रीन रिकॉर्डिंग भी पट्टी पर टँगती हैं</translation>
    </message>
    <message>
        <source>Keep screenshots</source>
        <translation>स्क्रीनशॉट रखें</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 दिन</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 दिन</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 दिन</translation>
    </message>
    <message>
        <source>Keep in the basket</source>
        <translation>टोकरी में रखें</translation>
    </message>
    <message>
        <source>Open Basket</source>
        <translation>टोकरी खोलें</translation>
    </message>
    <message>
        <source>Put-out images</source>
        <translation>बुझाई गई छवियाँ</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>पुनर्स्थापित करें…</translation>
    </message>
    <message>
        <source>Give back the original screenshot settings</source>
        <translation>मूल स्क्रीनशॉट सेटिंग्स लौटाएँ</translation>
    </message>
    <message>
        <source>Your screenshot tool saves to the folder it used before Orvane again.</source>
        <translation>आपका स्क्रीनशॉट टूल फिर से उसी फ़ोल्डर में सहेजता है जो वह Orvane से पहले उपयोग करता था।</translation>
    </message>
    <message numerus="yes">
        <source>In the basket now: %Ln images</source>
        <translation>
            <numerusform>अभी टोकरी में: %Ln छवि</numerusform>
            <numerusform>अभी टोकरी में: %Ln छवियाँ</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::CaptureToolsSection</name>
    <message>
        <source>Start…</source>
        <translation>शुरू करें…</translation>
    </message>
    <message>
        <source>Stop Watching All</source>
        <translation>सब पर नज़र रखना बंद करें</translation>
    </message>
    <message>
        <source>Mirrors part of the screen and tells you when text appears or it changes.</source>
        <translation>स्क्रीन के एक हिस्से का प्रतिबिंब दिखाता है और टेक्स्ट दिखने या उसके बदलने पर आपको बताता है।</translation>
    </message>
    <message>
        <source>Capture tools</source>
        <translation>कैप्चर उपकरण</translation>
    </message>
    <message>
        <source>Scrolling Capture…</source>
        <translation>स्क्रॉलिंग कैप्चर…</translation>
    </message>
    <message>
        <source>Capture a long page by scrolling through it.</source>
        <translation>किसी लंबे पेज को स्क्रॉल करते हुए कैप्चर करें।</translation>
    </message>
    <message numerus="yes">
        <source>Watching %n Region(s)</source>
        <translation>
            <numerusform>%n क्षेत्र पर नज़र</numerusform>
            <numerusform>%n क्षेत्रों पर नज़र</numerusform>
        </translation>
    </message>
    <message>
        <source>Watch a Screen Region…</source>
        <translation>स्क्रीन के किसी क्षेत्र पर नज़र रखें…</translation>
    </message>
    <message>
        <source>Watch Another Region…</source>
        <translation>किसी और क्षेत्र पर नज़र रखें…</translation>
    </message>
</context>
<context>
    <name>orvane::ClipboardActionsSection</name>
    <message>
        <source>Open</source>
        <translation>खोलें</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>रोकें</translation>
    </message>
</context>
<context>
    <name>orvane::ClipboardPane</name>
    <message>
        <source>Hang copied images</source>
        <translation>कॉपी की गई छवियाँ टाँगें</translation>
    </message>
    <message>
        <source>A capture copied to the clipboard, or an image copied in another application, lights up on the strip.</source>
        <translation>क्लिपबोर्ड पर कॉपी किया गया कैप्चर, या किसी दूसरे ऐप्लिकेशन में कॉपी की गई छवि, पट्टी पर जल उठती है।</translation>
    </message>
    <message>
        <source>Keep a history of copied text</source>
        <translation>कॉपी किए गए टेक्स्ट का इतिहास रखें</translation>
    </message>
    <message>
        <source>Text and hex colors, on the Text line (%1). Styled text keeps its style.</source>
        <translation>टेक्स्ट और हेक्स रंग, टेक्स्ट पंक्ति (%1) पर। शैलीबद्ध टेक्स्ट अपनी शैली रखता है।</translation>
    </message>
    <message>
        <source>Keep copied links</source>
        <translation>कॉपी किए गए लिंक रखें</translation>
    </message>
    <message>
        <source>Each web address with its site, on the Text line. Double-click opens it.</source>
        <translation>हर वेब पता उसकी साइट के साथ, टेक्स्ट पंक्ति पर। डबल क्लिक से खुलता है।</translation>
    </message>
    <message>
        <source>Encrypted on this computer</source>
        <translation>इस कंप्यूटर पर एन्क्रिप्टेड</translation>
    </message>
    <message>
        <source>Only in memory</source>
        <translation>केवल मेमोरी में</translation>
    </message>
    <message>
        <source>Store history</source>
        <translation>इतिहास सहेजें</translation>
    </message>
    <message>
        <source>Items to keep</source>
        <translation>रखे जाने वाले आइटम</translation>
    </message>
    <message>
        <source>Clear…</source>
        <translation>साफ़ करें…</translation>
    </message>
    <message>
        <source>History</source>
        <translation>इतिहास</translation>
    </message>
    <message>
        <source>Pause for 15 minutes</source>
        <translation>15 मिनट के लिए रोकें</translation>
    </message>
    <message>
        <source>While sharing your screen.</source>
        <translation>जब आप स्क्रीन साझा कर रहे हों।</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>इतिहास साफ़ करें</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>फिर शुरू करें</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>रोकें</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>ऐप जोड़ें…</translation>
    </message>
    <message>
        <source>Password managers marking items as secret are always skipped.</source>
        <translation>आइटम को गुप्त चिह्नित करने वाले पासवर्ड मैनेजर हमेशा छोड़ दिए जाते हैं।</translation>
    </message>
    <message>
        <source>Never record from</source>
        <translation>इनसे कभी दर्ज न करें</translation>
    </message>
</context>
<context>
    <name>orvane::ClipboardTab</name>
    <message>
        <source>Resume</source>
        <translation>फिर शुरू करें</translation>
    </message>
    <message>
        <source>Pause 15 minutes</source>
        <translation>15 मिनट रोकें</translation>
    </message>
    <message>
        <source>Copy some text, a link or a color, and it hangs here</source>
        <translation>कोई टेक्स्ट, लिंक या रंग कॉपी करें, वह यहाँ टँग जाएगा</translation>
    </message>
    <message>
        <source>history stays on this computer</source>
        <translation>इतिहास इस कंप्यूटर पर रहता है</translation>
    </message>
    <message numerus="yes">
        <source>Skipped %Ln items from password managers</source>
        <translation>
            <numerusform>पासवर्ड मैनेजर का %Ln आइटम छोड़ा गया</numerusform>
            <numerusform>पासवर्ड मैनेजर के %Ln आइटम छोड़े गए</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::CloudSyncFeature</name>
    <message>
        <source>Sync needs a cloud folder. Choose one under Settings › General › Cloud folder, then turn sync on again.</source>
        <translation>सिंक के लिए क्लाउड फ़ोल्डर चाहिए। सेटिंग्स › सामान्य › क्लाउड फ़ोल्डर में एक चुनें, फिर सिंक दोबारा चालू करें।</translation>
    </message>
</context>
<context>
    <name>orvane::CombineView</name>
    <message>
        <source>Spacing</source>
        <comment>Combine option</comment>
        <translation>अंतराल</translation>
    </message>
    <message>
        <source>Background</source>
        <comment>Combine option</comment>
        <translation>पृष्ठभूमि</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <comment>Combine button</comment>
        <translation>PDF निर्यात करें…</translation>
    </message>
    <message>
        <source>Export GIF…</source>
        <comment>Combine button</comment>
        <translation>GIF निर्यात करें…</translation>
    </message>
    <message>
        <source>Hang on the Strip</source>
        <comment>Combine button</comment>
        <translation>पट्टी पर टाँगें</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <comment>Save dialog file type</comment>
        <translation>PDF दस्तावेज़ (*.pdf)</translation>
    </message>
    <message>
        <source>GIF image (*.gif)</source>
        <comment>Save dialog file type</comment>
        <translation>GIF छवि (*.gif)</translation>
    </message>
</context>
<context>
    <name>orvane::CompareView</name>
    <message>
        <source>Divider</source>
        <comment>Compare control</comment>
        <translation>विभाजक</translation>
    </message>
    <message>
        <source>After</source>
        <comment>Compare control: opacity of the second image</comment>
        <translation>बाद में</translation>
    </message>
    <message numerus="yes">
        <source>%Ln pixels differ</source>
        <comment>Compare: changed pixel count</comment>
        <translation>
            <numerusform>%Ln पिक्सेल अलग है</numerusform>
            <numerusform>%Ln पिक्सेल अलग हैं</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::ContextSettingsSection</name>
    <message>
        <source>Remember where captures were taken</source>
        <translation>याद रखें कि कैप्चर कहाँ लिए गए</translation>
    </message>
    <message>
        <source>The page open in your browser, or the window and document of the app in front. “Return to Where It Was Taken” goes back there, and search finds captures by page, site or file.</source>
        <translation>आपके ब्राउज़र में खुला पेज, या सामने वाले ऐप की विंडो और दस्तावेज़। “जहाँ लिया गया था वहाँ लौटें” वहीं वापस ले जाता है, और खोज पेज, साइट या फ़ाइल से कैप्चर ढूँढती है।</translation>
    </message>
    <message>
        <source>Privacy Settings…</source>
        <translation>गोपनीयता सेटिंग्स…</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>अनुमतियाँ</translation>
    </message>
    <message>
        <source>The first capture in each browser makes Orvane ask whether it may read its current page; if you say no, only the app is kept. Window titles and documents of other apps are read only once you allow auto-paste, which Orvane never asks for here.</source>
        <translation>हर ब्राउज़र में पहले कैप्चर पर Orvane पूछता है कि क्या वह उसका मौजूदा पेज पढ़ सकता है; मना करने पर केवल ऐप रखा जाता है। दूसरे ऐप के विंडो शीर्षक और दस्तावेज़ तभी पढ़े जाते हैं जब आप ऑटो-पेस्ट की अनुमति दें, जो Orvane यहाँ कभी नहीं माँगता।</translation>
    </message>
    <message>
        <source>Where captures were taken</source>
        <translation>कैप्चर कहाँ लिए गए</translation>
    </message>
    <message>
        <source>Browsers</source>
        <translation>ब्राउज़र</translation>
    </message>
    <message>
        <source>Orvane reads the current page only of the browsers you allowed.</source>
        <translation>Orvane केवल उन्हीं ब्राउज़रों का मौजूदा पेज पढ़ता है जिन्हें आपने अनुमति दी।</translation>
    </message>
    <message>
        <source>No browser has been asked yet.</source>
        <translation>अभी तक किसी ब्राउज़र से पूछा नहीं गया।</translation>
    </message>
</context>
<context>
    <name>orvane::CopiedTextActions</name>
    <message>
        <source>Copy</source>
        <comment>Copied-text menu</comment>
        <translation>कॉपी करें</translation>
    </message>
    <message>
        <source>Open Link</source>
        <comment>Copied-text menu</comment>
        <translation>लिंक खोलें</translation>
    </message>
    <message numerus="yes">
        <source>Open %n Links</source>
        <comment>Copied-text menu</comment>
        <translation>
            <numerusform>%n लिंक खोलें</numerusform>
            <numerusform>%n लिंक खोलें</numerusform>
        </translation>
    </message>
    <message>
        <source>Edit…</source>
        <comment>Copied-text menu</comment>
        <translation>संपादित करें…</translation>
    </message>
    <message>
        <source>Stop Floating</source>
        <comment>Copied-text menu</comment>
        <translation>तैराना बंद करें</translation>
    </message>
    <message>
        <source>Float on Screen</source>
        <comment>Copied-text menu</comment>
        <translation>स्क्रीन पर तैराएँ</translation>
    </message>
    <message>
        <source>Pin</source>
        <comment>Copied-text menu</comment>
        <translation>पिन करें</translation>
    </message>
    <message>
        <source>Unpin</source>
        <comment>Copied-text menu</comment>
        <translation>अनपिन करें</translation>
    </message>
    <message>
        <source>Delete from History</source>
        <comment>Copied-text menu</comment>
        <translation>इतिहास से मिटाएँ</translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln from History</source>
        <comment>Copied-text menu</comment>
        <translation>
            <numerusform>इतिहास से %Ln मिटाएँ</numerusform>
            <numerusform>इतिहास से %Ln मिटाएँ</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear History…</source>
        <comment>Copied-text menu</comment>
        <translation>इतिहास साफ़ करें…</translation>
    </message>
</context>
<context>
    <name>orvane::DescribeLookField</name>
    <message>
        <source>Try words like “dark”, “square”, “soft shadow”, “browser”, “aurora”.</source>
        <translation>“गहरा”, “वर्गाकार”, “हल्की छाया”, “ब्राउज़र”, “ध्रुवीय ज्योति” जैसे शब्द आज़माएँ।</translation>
    </message>
    <message>
        <source>Describe a look…</source>
        <comment>Describe-a-look field</comment>
        <translation>किसी रूप का वर्णन करें…</translation>
    </message>
</context>
<context>
    <name>orvane::EditorCanvasView</name>
    <message>
        <source>Text</source>
        <comment>Editor text placeholder</comment>
        <translation>टेक्स्ट</translation>
    </message>
</context>
<context>
    <name>orvane::EditorShareButton</name>
    <message>
        <source>Share</source>
        <comment>Editor button</comment>
        <translation>साझा करें</translation>
    </message>
    <message>
        <source>The file “%1” could not be saved.</source>
        <comment>Alert when the edited image cannot be written</comment>
        <translation>फ़ाइल “%1” सहेजी नहीं जा सकी।</translation>
    </message>
    <message>
        <source>Open With…</source>
        <comment>Editor share menu</comment>
        <translation>इसके साथ खोलें…</translation>
    </message>
    <message>
        <source>E-mail…</source>
        <comment>Editor share menu</comment>
        <translation>ईमेल…</translation>
    </message>
    <message>
        <source>No mail application could be started.</source>
        <comment>Editor share menu</comment>
        <translation>कोई मेल ऐप्लिकेशन शुरू नहीं हो सका।</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <comment>Editor share menu</comment>
        <translation>फ़ोल्डर में दिखाएँ</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>Editor share menu</comment>
        <translation>कॉपी करें</translation>
    </message>
</context>
<context>
    <name>orvane::EditorView</name>
    <message>
        <source>In this look the picture is made smaller: a look makes pictures of at most %1 pixels on the longer side and %2 megapixels.</source>
        <comment>Editor footer</comment>
        <translation>इस रूप में चित्र छोटा किया जाता है: कोई रूप लंबी भुजा पर अधिकतम %1 पिक्सेल और %2 मेगापिक्सेल के चित्र बनाता है।</translation>
    </message>
    <message>
        <source>A copy of %1 × %2 pixels is edited here; Save, Copy and Share make the picture from its full %3 × %4 pixels.</source>
        <comment>Editor footer</comment>
        <translation>यहाँ %1 × %2 पिक्सेल की एक प्रति संपादित होती है; सहेजें, कॉपी करें और साझा करें पूरे %3 × %4 पिक्सेल से चित्र बनाते हैं।</translation>
    </message>
    <message>
        <source>Show or hide Beautify</source>
        <comment>Editor toolbar</comment>
        <translation>सजावट दिखाएँ या छिपाएँ</translation>
    </message>
    <message>
        <source>Variations</source>
        <comment>Editor toolbar</comment>
        <translation>विविधताएँ</translation>
    </message>
    <message>
        <source>See four looks to choose from</source>
        <comment>Editor toolbar</comment>
        <translation>चुनने के लिए चार रूप देखें</translation>
    </message>
    <message>
        <source>Undo</source>
        <comment>Editor toolbar</comment>
        <translation>पूर्ववत करें</translation>
    </message>
    <message>
        <source>Redo</source>
        <comment>Editor toolbar</comment>
        <translation>फिर से करें</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <comment>Editor toolbar</comment>
        <translation>बाएँ घुमाएँ</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <comment>Editor toolbar</comment>
        <translation>दाएँ घुमाएँ</translation>
    </message>
    <message>
        <source>Flip horizontally</source>
        <comment>Editor toolbar</comment>
        <translation>क्षैतिज पलटें</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <comment>Editor toolbar</comment>
        <translation>लंबवत पलटें</translation>
    </message>
    <message>
        <source>Ratio</source>
        <comment>Editor crop bar</comment>
        <translation>अनुपात</translation>
    </message>
    <message>
        <source>Free</source>
        <comment>Editor crop ratio</comment>
        <translation>मुक्त</translation>
    </message>
    <message>
        <source>Pixels</source>
        <comment>Editor crop bar</comment>
        <translation>पिक्सेल</translation>
    </message>
    <message>
        <source>W</source>
        <comment>Editor crop width</comment>
        <translation>चौड़ाई</translation>
    </message>
    <message>
        <source>H</source>
        <comment>Editor crop height</comment>
        <translation>ऊँचाई</translation>
    </message>
    <message>
        <source>Apply</source>
        <comment>Editor crop bar</comment>
        <translation>लागू करें</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>Editor crop bar</comment>
        <translation>रीसेट करें</translation>
    </message>
    <message>
        <source>The original stays untouched. Saving makes a new file next to it.</source>
        <comment>Editor footer</comment>
        <translation>मूल अछूता रहता है। सहेजने पर उसके पास एक नई फ़ाइल बनती है।</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>Editor button</comment>
        <translation>कॉपी करें</translation>
    </message>
    <message>
        <source>Preparing to share…</source>
        <comment>Editor footer</comment>
        <translation>साझा करने की तैयारी हो रही है…</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>Editor button</comment>
        <translation>सहेजें</translation>
    </message>
    <message>
        <source>Saving…</source>
        <comment>Editor footer</comment>
        <translation>सहेजा जा रहा है…</translation>
    </message>
    <message>
        <source>The file “%1” could not be saved.</source>
        <comment>Alert when the edited image cannot be written</comment>
        <translation>फ़ाइल “%1” सहेजी नहीं जा सकी।</translation>
    </message>
    <message>
        <source>Copying…</source>
        <comment>Editor footer</comment>
        <translation>कॉपी हो रहा है…</translation>
    </message>
</context>
<context>
    <name>orvane::FloatingLanternPanel</name>
    <message>
        <source>Floating capture</source>
        <translation>तैरता कैप्चर</translation>
    </message>
</context>
<context>
    <name>orvane::FloatingLanternView</name>
    <message>
        <source>Floating capture</source>
        <translation>तैरता कैप्चर</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>कॉपी करें</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>कॉपी हो गया</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>अनुवाद करें</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>अनुवाद हो रहा है…</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>मूल</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
</context>
<context>
    <name>orvane::FloatingNotePanel</name>
    <message>
        <source>Floating Note</source>
        <translation>तैरता नोट</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
</context>
<context>
    <name>orvane::FoldersPane</name>
    <message>
        <source>Stop Watching</source>
        <translation>नज़र रखना बंद करें</translation>
    </message>
    <message>
        <source>%1 — missing; watched again once it is back</source>
        <comment>Watched folder whose path holds no folder now</comment>
        <translation>%1 — नहीं मिला; वापस आने पर फिर से नज़र रखी जाएगी</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>फ़ोल्डर जोड़ें…</translation>
    </message>
    <message>
        <source>Up to 3 folders, such as Flameshot&apos;s or an export folder. Removing a lantern never deletes the file there.</source>
        <translation>अधिकतम 3 फ़ोल्डर, जैसे Flameshot का या कोई निर्यात फ़ोल्डर। लालटेन हटाने से वहाँ की फ़ाइल कभी नहीं मिटती।</translation>
    </message>
</context>
<context>
    <name>orvane::GeneralPane</name>
    <message>
        <source>Open at login</source>
        <translation>लॉगिन पर खोलें</translation>
    </message>
    <message>
        <source>Sound when a capture arrives</source>
        <translation>कैप्चर आने पर ध्वनि</translation>
    </message>
    <message>
        <source>Once a day Orvane asks its update feed whether a newer version is out. Nothing about you is sent.</source>
        <translation>दिन में एक बार Orvane अपनी अपडेट फ़ीड से पूछता है कि क्या नया संस्करण आया है। आपके बारे में कुछ नहीं भेजा जाता।</translation>
    </message>
    <message>
        <source>No update feed is configured in this build, so nothing is asked yet. Nothing about you is sent.</source>
        <translation>इस बिल्ड में कोई अपडेट फ़ीड सेट नहीं है, इसलिए अभी कुछ नहीं पूछा जाता। आपके बारे में कुछ नहीं भेजा जाता।</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>अपडेट अपने-आप जाँचें</translation>
    </message>
    <message>
        <source>At the start</source>
        <translation>शुरुआत में</translation>
    </message>
    <message>
        <source>Where they were</source>
        <translation>जहाँ वे थीं</translation>
    </message>
    <message>
        <source>Place pinned lanterns</source>
        <translation>पिन की गई लालटेनें कहाँ रखें</translation>
    </message>
    <message>
        <source>Pinned lanterns</source>
        <translation>पिन की गई लालटेनें</translation>
    </message>
    <message>
        <source>Hide Orvane from screen sharing and screenshots</source>
        <translation>Orvane को स्क्रीन साझा करने और स्क्रीनशॉट से छिपाएँ</translation>
    </message>
    <message>
        <source>Not available on this desktop: any program can read the whole screen, so no window can keep out of a shared screen or a screenshot. Before you share your screen, turn on “Veil captures until pointed at” in Privacy; a display mirroring this one veils them by itself.</source>
        <translation>इस डेस्कटॉप पर उपलब्ध नहीं: कोई भी प्रोग्राम पूरी स्क्रीन पढ़ सकता है, इसलिए कोई विंडो साझा स्क्रीन या स्क्रीनशॉट से बाहर नहीं रह सकती। स्क्रीन साझा करने से पहले गोपनीयता में “इंगित किए जाने तक कैप्चर पर पर्दा डालें” चालू करें; इस स्क्रीन को मिरर करने वाला डिस्प्ले अपने-आप पर्दा डाल देता है।</translation>
    </message>
    <message>
        <source>Copy Command</source>
        <translation>कमांड कॉपी करें</translation>
    </message>
    <message>
        <source>Quiet mode</source>
        <translation>शांत मोड</translation>
    </message>
    <message>
        <source>Nothing here follows the desktop’s do-not-disturb switch by itself: a script or a keyboard shortcut of yours turns Orvane’s quiet mode on with the command this button copies, and ends it with the same command ending in false false. While it lasts, the strip stays up and the clipboard history pauses.</source>
        <translation>यहाँ कुछ भी डेस्कटॉप के ‘परेशान न करें’ स्विच का अपने-आप पालन नहीं करता: आपकी कोई स्क्रिप्ट या कीबोर्ड शॉर्टकट इस बटन से कॉपी हुए कमांड से Orvane का शांत मोड चालू करता है, और false false पर खत्म होने वाले उसी कमांड से उसे बंद करता है। उसके चलते पट्टी नीचे रहती है और क्लिपबोर्ड इतिहास रुका रहता है।</translation>
    </message>
    <message>
        <source>Presenting</source>
        <translation>प्रस्तुति</translation>
    </message>
    <message>
        <source>Sync pinned lanterns through the cloud folder</source>
        <translation>पिन की गई लालटेनें क्लाउड फ़ोल्डर से सिंक करें</translation>
    </message>
    <message>
        <source>Kept in your cloud folder, which a sync service such as Syncthing shares. Off by default.</source>
        <translation>आपके क्लाउड फ़ोल्डर में रखी जाती हैं, जिसे Syncthing जैसी कोई सिंक सेवा साझा करती है। डिफ़ॉल्ट रूप से बंद।</translation>
    </message>
    <message>
        <source>None chosen: sync and shared strips are off.</source>
        <translation>कोई नहीं चुना: सिंक और साझा पट्टियाँ बंद हैं।</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>चुनें…</translation>
    </message>
    <message>
        <source>Cloud folder</source>
        <translation>क्लाउड फ़ोल्डर</translation>
    </message>
    <message>
        <source>Join Pins in Folder</source>
        <translation>फ़ोल्डर के पिन से जुड़ें</translation>
    </message>
    <message>
        <source>Pins of your other computers</source>
        <translation>आपके दूसरे कंप्यूटरों के पिन</translation>
    </message>
    <message>
        <source>Join the pinned lanterns your other computers already keep in this folder, so that every one of them keeps the same pins.</source>
        <translation>आपके दूसरे कंप्यूटर इस फ़ोल्डर में जो पिन की गई लालटेनें पहले से रखते हैं, उनसे जुड़ें, ताकि हर कंप्यूटर पर एक जैसे पिन रहें।</translation>
    </message>
    <message>
        <source>Joined: this computer now keeps the same pinned lanterns as your other computers in the folder (other computers: %1).</source>
        <translation>जुड़ गया: यह कंप्यूटर अब फ़ोल्डर में आपके दूसरे कंप्यूटरों जैसी ही पिन की गई लालटेनें रखता है (दूसरे कंप्यूटर: %1)।</translation>
    </message>
    <message>
        <source>Already joined: this computer keeps the same pinned lanterns as your other computers in the folder (other computers: %1).</source>
        <translation>पहले से जुड़ा है: यह कंप्यूटर फ़ोल्डर में आपके दूसरे कंप्यूटरों जैसी ही पिन की गई लालटेनें रखता है (दूसरे कंप्यूटर: %1)।</translation>
    </message>
    <message>
        <source>No other computer keeps pinned lanterns in this folder yet. Once this one has synced, join it from the others.</source>
        <translation>इस फ़ोल्डर में अभी कोई दूसरा कंप्यूटर पिन की गई लालटेनें नहीं रखता। यह कंप्यूटर सिंक हो जाए, तो दूसरों से इससे जुड़ें।</translation>
    </message>
    <message>
        <source>Not joined: this computer&apos;s shared strips go by its own name in the folder, and joining would leave them behind. Stop sharing them first.</source>
        <translation>नहीं जुड़ा: इस कंप्यूटर की साझा पट्टियाँ फ़ोल्डर में इसके अपने नाम से हैं, और जुड़ने पर वे पीछे छूट जाएँगी। पहले उन्हें साझा करना बंद करें।</translation>
    </message>
    <message>
        <source>Not joined: the cloud folder is not chosen or not there now.</source>
        <translation>नहीं जुड़ा: क्लाउड फ़ोल्डर चुना नहीं गया है या अभी मौजूद नहीं है।</translation>
    </message>
    <message>
        <source>Several people keep pinned lanterns in this folder: choose the one that is you.</source>
        <translation>इस फ़ोल्डर में कई लोग पिन की गई लालटेनें रखते हैं: वह चुनें जो आप हैं।</translation>
    </message>
    <message>
        <source>%1 (computers: %2)</source>
        <translation>%1 (कंप्यूटर: %2)</translation>
    </message>
</context>
<context>
    <name>orvane::IntelligenceSettings</name>
    <message>
        <source>E-mail addresses</source>
        <translation>ईमेल पते</translation>
    </message>
    <message>
        <source>Card numbers</source>
        <translation>कार्ड नंबर</translation>
    </message>
    <message>
        <source>Phone numbers</source>
        <translation>फ़ोन नंबर</translation>
    </message>
    <message>
        <source>API keys and tokens (sk-…, ghp_…)</source>
        <translation>API कुंजियाँ और टोकन (sk-…, ghp_…)</translation>
    </message>
    <message>
        <source>Passwords and private keys</source>
        <translation>पासवर्ड और निजी कुंजियाँ</translation>
    </message>
    <message>
        <source>Faces</source>
        <translation>चेहरे</translation>
    </message>
    <message>
        <source>Gradient background</source>
        <translation>ग्रेडिएंट पृष्ठभूमि</translation>
    </message>
    <message>
        <source>Plain background</source>
        <translation>सादी पृष्ठभूमि</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>विंडो</translation>
    </message>
    <message>
        <source>Rounded with shadow</source>
        <translation>गोल कोने और छाया</translation>
    </message>
    <message>
        <source>Recognize text on this computer</source>
        <translation>इस कंप्यूटर पर टेक्स्ट पहचानें</translation>
    </message>
    <message>
        <source>Vietnamese and English, in the background. Needed for search and copying text.</source>
        <translation>वियतनामी और अंग्रेज़ी, पृष्ठभूमि में। खोज और टेक्स्ट कॉपी करने के लिए आवश्यक।</translation>
    </message>
    <message>
        <source>Join lines into one paragraph when copying text</source>
        <translation>टेक्स्ट कॉपी करते समय पंक्तियों को एक अनुच्छेद में जोड़ें</translation>
    </message>
    <message>
        <source>Text in images</source>
        <translation>छवियों में टेक्स्ट</translation>
    </message>
    <message>
        <source>Suggest hiding</source>
        <translation>छिपाने का सुझाव दें</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>धुंधला</translation>
    </message>
    <message>
        <source>Black bars</source>
        <translation>काली पट्टियाँ</translation>
    </message>
    <message>
        <source>Hide with</source>
        <translation>इससे छिपाएँ</translation>
    </message>
    <message>
        <source>Hide sensitive information</source>
        <translation>संवेदनशील जानकारी छिपाएँ</translation>
    </message>
    <message>
        <source>Orvane only suggests: nothing is hidden until you choose “Hide &amp; Copy”. The original file never changes.</source>
        <translation>Orvane केवल सुझाव देता है: जब तक आप “छिपाकर कॉपी करें” न चुनें, कुछ नहीं छिपता। मूल फ़ाइल कभी नहीं बदलती।</translation>
    </message>
    <message>
        <source>Preset for Shift-drag and “Beautify &amp; Copy”</source>
        <translation>Shift+खींचने और “सजाकर कॉपी करें” के लिए प्रीसेट</translation>
    </message>
    <message>
        <source>Shortcut name</source>
        <translation>शॉर्टकट प्रोग्राम का नाम</translation>
    </message>
    <message>
        <source>Run a shortcut for every new capture</source>
        <translation>हर नए कैप्चर के लिए शॉर्टकट प्रोग्राम चलाएँ</translation>
    </message>
    <message>
        <source>Beautify and automation</source>
        <translation>सजावट और स्वचालन</translation>
    </message>
    <message>
        <source>The name of a program in ~/.local/share/Orvane/Shortcuts, run with the capture as its input: to rename it, for example, or add its text to a notes file.</source>
        <translation>~/.local/share/Orvane/Shortcuts में किसी प्रोग्राम का नाम, जो कैप्चर को इनपुट के रूप में लेकर चलता है: उदाहरण के लिए उसका नाम बदलने, या उसका टेक्स्ट किसी नोट फ़ाइल में जोड़ने के लिए।</translation>
    </message>
</context>
<context>
    <name>orvane::LanguageModelSection</name>
    <message>
        <source>Server address</source>
        <translation>सर्वर का पता</translation>
    </message>
    <message>
        <source>Model name</source>
        <translation>मॉडल का नाम</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>मॉडल</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>जाँचें</translation>
    </message>
    <message>
        <source>Does the server answer?</source>
        <translation>क्या सर्वर जवाब देता है?</translation>
    </message>
    <message>
        <source>Not checked yet.</source>
        <translation>अभी जाँचा नहीं गया।</translation>
    </message>
    <message>
        <source>Language model</source>
        <translation>भाषा मॉडल</translation>
    </message>
    <message>
        <source>An OpenAI-compatible server, such as llama.cpp or Ollama.</source>
        <translation>OpenAI-संगत सर्वर, जैसे llama.cpp या Ollama।</translation>
    </message>
    <message>
        <source>The name the server knows the model by.</source>
        <translation>वह नाम जिससे सर्वर मॉडल को जानता है।</translation>
    </message>
    <message>
        <source>Orvane takes an https address, or an http one on this computer.</source>
        <translation>Orvane https पता लेता है, या इस कंप्यूटर पर http पता।</translation>
    </message>
    <message>
        <source>No address: answers come from the text in your images alone.</source>
        <translation>कोई पता नहीं: उत्तर केवल आपकी छवियों के टेक्स्ट से आते हैं।</translation>
    </message>
    <message>
        <source>Nothing answers at this address.</source>
        <translation>इस पते पर कोई जवाब नहीं देता।</translation>
    </message>
    <message>
        <source>The server could not be reached in time.</source>
        <translation>समय पर सर्वर तक नहीं पहुँचा जा सका।</translation>
    </message>
    <message>
        <source>The server answered with error %1.</source>
        <translation>सर्वर ने त्रुटि %1 के साथ जवाब दिया।</translation>
    </message>
    <message>
        <source>Something answers there, but not as an OpenAI-compatible server.</source>
        <translation>वहाँ कुछ जवाब देता है, पर OpenAI-संगत सर्वर की तरह नहीं।</translation>
    </message>
    <message>
        <source>The server answers but serves no model named “%1”.</source>
        <translation>सर्वर जवाब देता है पर “%1” नाम का कोई मॉडल नहीं देता।</translation>
    </message>
    <message>
        <source>The server answers but does not serve “%1”. It serves %2.</source>
        <translation>सर्वर जवाब देता है पर “%1” नहीं देता। वह %2 देता है।</translation>
    </message>
    <message>
        <source>The server answers and serves “%1”.</source>
        <translation>सर्वर जवाब देता है और “%1” देता है।</translation>
    </message>
    <message>
        <source>The server answers.</source>
        <translation>सर्वर जवाब देता है।</translation>
    </message>
    <message>
        <source>The server answers. It serves %1.</source>
        <translation>सर्वर जवाब देता है। वह %1 देता है।</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>जाँच हो रही है…</translation>
    </message>
    <message>
        <source>This build cannot check the server.</source>
        <translation>यह बिल्ड सर्वर की जाँच नहीं कर सकता।</translation>
    </message>
</context>
<context>
    <name>orvane::LanguageRow</name>
    <message>
        <source>Same as the computer</source>
        <translation>कंप्यूटर के समान</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>अभी रीस्टार्ट करें</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message>
        <source>Not translated yet: Orvane shows its texts in English.</source>
        <translation>अभी अनुवाद नहीं हुआ: Orvane अपने टेक्स्ट अंग्रेज़ी में दिखाता है।</translation>
    </message>
    <message>
        <source>Orvane switches when it opens again.</source>
        <translation>Orvane दोबारा खुलने पर भाषा बदलता है।</translation>
    </message>
    <message>
        <source>Restart Orvane to switch the language?</source>
        <translation>भाषा बदलने के लिए Orvane रीस्टार्ट करें?</translation>
    </message>
    <message>
        <source>Orvane quits and opens again in a moment. Your strip and pins stay.</source>
        <translation>Orvane बंद होकर कुछ ही पल में फिर खुलता है। आपकी पट्टी और पिन बने रहते हैं।</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>बाद में</translation>
    </message>
</context>
<context>
    <name>orvane::LockSection</name>
    <message>
        <source>Lock Orvane with your fingerprint</source>
        <translation>अपने फ़िंगरप्रिंट से Orvane लॉक करें</translation>
    </message>
    <message>
        <source>Lock Orvane with your password</source>
        <translation>अपने पासवर्ड से Orvane लॉक करें</translation>
    </message>
    <message>
        <source>Locks when the screen locks, the computer sleeps, the screen saver starts, and when Orvane opens. Locked, every capture and copied text is veiled.</source>
        <translation>स्क्रीन लॉक होने, कंप्यूटर के स्लीप में जाने, स्क्रीनसेवर शुरू होने और Orvane खुलने पर लॉक होता है। लॉक रहने पर हर कैप्चर और कॉपी किए गए टेक्स्ट पर पर्दा रहता है।</translation>
    </message>
    <message>
        <source>This computer has no login password, so there is nothing to unlock with.</source>
        <translation>इस कंप्यूटर में लॉगिन पासवर्ड नहीं है, इसलिए अनलॉक करने के लिए कुछ नहीं है।</translation>
    </message>
    <message>
        <source>Also lock after the computer is idle for</source>
        <translation>कंप्यूटर इतनी देर निष्क्रिय रहने पर भी लॉक करें</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>लॉक</translation>
    </message>
    <message>
        <source>Unlock Orvane…</source>
        <translation>Orvane अनलॉक करें…</translation>
    </message>
    <message>
        <source>Orvane is locked</source>
        <translation>Orvane लॉक है</translation>
    </message>
    <message>
        <source>Lock Orvane Now</source>
        <translation>Orvane अभी लॉक करें</translation>
    </message>
</context>
<context>
    <name>orvane::MacExtrasSection</name>
    <message>
        <source>With the language model you set up. Titles name exported files; search understands “yesterday” or “last week”.</source>
        <translation>आपके सेट किए भाषा मॉडल से। शीर्षक निर्यात की गई फ़ाइलों के नाम बनते हैं; खोज “कल” या “पिछले हफ़्ते” समझती है।</translation>
    </message>
    <message>
        <source>From the first line of text in the image. With a language model set up, captures also get a one-sentence description.</source>
        <translation>छवि के टेक्स्ट की पहली पंक्ति से। भाषा मॉडल सेट होने पर कैप्चर को एक वाक्य का विवरण भी मिलता है।</translation>
    </message>
    <message>
        <source>Name and describe captures</source>
        <translation>कैप्चर को नाम और विवरण दें</translation>
    </message>
    <message>
        <source>Find captures in desktop search</source>
        <translation>डेस्कटॉप खोज में कैप्चर ढूँढें</translation>
    </message>
    <message>
        <source>Text in images, titles and apps, in the index on this computer. Turning it off removes them.</source>
        <translation>छवियों का टेक्स्ट, शीर्षक और ऐप, इस कंप्यूटर की अनुक्रमणिका में। बंद करने पर वे हटा दिए जाते हैं।</translation>
    </message>
    <message>
        <source>Drag out the right copy for each app</source>
        <translation>हर ऐप के लिए सही प्रति खींचें</translation>
    </message>
    <message>
        <source>Smaller files without metadata for chat and e-mail, sized for AI assistants. The file manager and design apps get the original.</source>
        <translation>चैट और ईमेल के लिए मेटाडेटा के बिना छोटी फ़ाइलें, AI सहायकों के लिए उपयुक्त आकार में। फ़ाइल मैनेजर और डिज़ाइन ऐप को मूल मिलता है।</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>इस कंप्यूटर पर</translation>
    </message>
</context>
<context>
    <name>orvane::MagnifierWindow</name>
    <message>
        <source>Magnifier</source>
        <translation>आवर्धक</translation>
    </message>
    <message>
        <source>%1-click a second color to compare</source>
        <translation>तुलना के लिए दूसरे रंग पर %1-क्लिक करें</translation>
    </message>
    <message>
        <source>Contrast %1</source>
        <translation>कंट्रास्ट %1</translation>
    </message>
    <message>
        <source>Text: AA %1  AAA %2</source>
        <translation>टेक्स्ट: AA %1  AAA %2</translation>
    </message>
    <message>
        <source>Large text: AA %1  AAA %2</source>
        <translation>बड़ा टेक्स्ट: AA %1  AAA %2</translation>
    </message>
</context>
<context>
    <name>orvane::NoteEditorWindow</name>
    <message>
        <source>Edit Text</source>
        <translation>टेक्स्ट संपादित करें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
</context>
<context>
    <name>orvane::OnboardingView</name>
    <message>
        <source>Let Orvane keep your screenshots in a folder of its own?</source>
        <translation>Orvane को आपके स्क्रीनशॉट उसके अपने फ़ोल्डर में रखने दें?</translation>
    </message>
    <message>
        <source>Captures appear on the strip the moment you take them, with no pile of files in your screenshots folder. To keep one, just drag it to a folder.</source>
        <translation>कैप्चर लेते ही पट्टी पर दिखते हैं, आपके स्क्रीनशॉट फ़ोल्डर में फ़ाइलों का ढेर नहीं लगता। किसी को रखना हो तो बस उसे किसी फ़ोल्डर में खींच दें।</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>अभी</translation>
    </message>
    <message>
        <source>It lands as one more file in a folder</source>
        <translation>वह किसी फ़ोल्डर में एक और फ़ाइल बनकर पहुँचता है</translation>
    </message>
    <message>
        <source>With Orvane</source>
        <translation>Orvane के साथ</translation>
    </message>
    <message>
        <source>Hangs right at the top of the screen</source>
        <translation>सीधे स्क्रीन के ऊपर टँगता है</translation>
    </message>
    <message>
        <source>Orvane changes where your screenshot tool saves. Its old folder comes back when you turn this off or quit the app.</source>
        <translation>Orvane बदलता है कि आपका स्क्रीनशॉट टूल कहाँ सहेजे। इसे बंद करने या ऐप बंद करने पर उसका पुराना फ़ोल्डर लौट आता है।</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>लॉगिन पर खोलें</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>बाद में</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>चालू करें</translation>
    </message>
</context>
<context>
    <name>orvane::OpenWithFeature</name>
    <message>
        <source>Orvane could not read that text file.</source>
        <translation>Orvane वह टेक्स्ट फ़ाइल नहीं पढ़ सका।</translation>
    </message>
</context>
<context>
    <name>orvane::PasswordDialog</name>
    <message>
        <source>Authentication is needed to %1</source>
        <extracomment>The owner dialog&apos;s headline; %1 is what waits for the owner (&quot;unlock Orvane&quot;, &quot;show private captures&quot;)</extracomment>
        <translation>%1 के लिए प्रमाणीकरण आवश्यक है</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>पासवर्ड:</translation>
    </message>
    <message>
        <source>Authenticate</source>
        <translation>प्रमाणित करें</translation>
    </message>
</context>
<context>
    <name>orvane::PasteQueueFeature</name>
    <message numerus="yes">
        <source>A paste queue holds up to %n items.</source>
        <extracomment>The paste queue&apos;s limit.</extracomment>
        <translation>
            <numerusform>पेस्ट कतार में अधिकतम %n आइटम रहता है।</numerusform>
            <numerusform>पेस्ट कतार में अधिकतम %n आइटम रहते हैं।</numerusform>
        </translation>
    </message>
    <message>
        <source>Paste in Sequence</source>
        <extracomment>Lantern menu: each Ctrl+V pastes the next selected lantern.</extracomment>
        <translation>क्रम से पेस्ट करें</translation>
    </message>
    <message>
        <source>Add to Paste Queue</source>
        <extracomment>Lantern menu.
----------
Clipboard menu: paste the text in sequence with others.</extracomment>
        <translation>पेस्ट कतार में जोड़ें</translation>
    </message>
    <message>
        <source>Add %1 to Paste Queue</source>
        <extracomment>Lantern menu: adds the selected lanterns to the running paste queue.</extracomment>
        <translation>%1 को पेस्ट कतार में जोड़ें</translation>
    </message>
    <message>
        <source>Stop Paste Queue (%1 of %2)</source>
        <extracomment>Status menu: stop the paste queue, with the item on the clipboard of how many.</extracomment>
        <translation>पेस्ट कतार रोकें (%2 में से %1)</translation>
    </message>
</context>
<context>
    <name>orvane::PrivacyPane</name>
    <message>
        <source>Remove location and device details</source>
        <translation>स्थान और डिवाइस का ब्योरा हटाएँ</translation>
    </message>
    <message>
        <source>Copies, shares and drags into other apps leave without GPS, camera model or serial numbers. The file manager, the Desktop and the Trash get the original file.</source>
        <translation>दूसरे ऐप में कॉपी, साझा और खींचकर भेजी गई चीज़ें GPS, कैमरा मॉडल या सीरियल नंबर के बिना जाती हैं। फ़ाइल मैनेजर, डेस्कटॉप और रद्दी को मूल फ़ाइल मिलती है।</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>साझा करना</translation>
    </message>
</context>
<context>
    <name>orvane::PrivacyReportSection</name>
    <message>
        <source>Report</source>
        <extracomment>Settings section</extracomment>
        <translation>रिपोर्ट</translation>
    </message>
    <message>
        <source>Copy Report</source>
        <translation>रिपोर्ट कॉपी करें</translation>
    </message>
</context>
<context>
    <name>orvane::PrivateCapturesSection</name>
    <message>
        <source>Captures with passwords, keys or card numbers are private</source>
        <translation>पासवर्ड, कुंजी या कार्ड नंबर वाले कैप्चर निजी हैं</translation>
    </message>
    <message>
        <source>Found by the text recognition on this computer. Private captures stay veiled, open only with your password or fingerprint, and never reach desktop search, the cloud folder or the assistants.</source>
        <translation>इस कंप्यूटर पर टेक्स्ट पहचान से मिलते हैं। निजी कैप्चर पर पर्दा रहता है, वे केवल आपके पासवर्ड या फ़िंगरप्रिंट से खुलते हैं, और कभी डेस्कटॉप खोज, क्लाउड फ़ोल्डर या सहायकों तक नहीं पहुँचते।</translation>
    </message>
    <message>
        <source>Captures taken in these apps are private</source>
        <translation>इन ऐप में लिए गए कैप्चर निजी हैं</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>ऐप जोड़ें…</translation>
    </message>
    <message>
        <source>Mark any capture with L on the strip or Mark as Private in its menu.</source>
        <translation>किसी भी कैप्चर को पट्टी पर L से, या उसके मेनू में निजी चिह्नित करें से चिह्नित करें।</translation>
    </message>
    <message>
        <source>Private captures</source>
        <translation>निजी कैप्चर</translation>
    </message>
</context>
<context>
    <name>orvane::QuickPasteKeystroke</name>
    <message numerus="yes">
        <source>Pasted with %n secrets hidden</source>
        <translation>
            <numerusform>%n गुप्त जानकारी छिपाकर पेस्ट किया</numerusform>
            <numerusform>%n गुप्त जानकारियाँ छिपाकर पेस्ट किया</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied with %n secrets hidden</source>
        <translation>
            <numerusform>%n गुप्त जानकारी छिपाकर कॉपी किया</numerusform>
            <numerusform>%n गुप्त जानकारियाँ छिपाकर कॉपी किया</numerusform>
        </translation>
    </message>
    <message>
        <source>Pasted</source>
        <translation>पेस्ट किया</translation>
    </message>
    <message>
        <source>Copied · %1 to paste</source>
        <translation>कॉपी हो गया · पेस्ट के लिए %1</translation>
    </message>
</context>
<context>
    <name>orvane::RiverGrid</name>
    <message>
        <source>Today</source>
        <translation>आज</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>कल</translation>
    </message>
</context>
<context>
    <name>orvane::RiverSettingsSection</name>
    <message>
        <source>Let expired captures drift down to the river</source>
        <translation>समय-सीमा पार कैप्चर को नदी में बह जाने दें</translation>
    </message>
    <message>
        <source>Instead of the Trash, images leaving the basket are kept in Orvane&apos;s Archive folder, where you can still search them.</source>
        <translation>रद्दी के बजाय, टोकरी से निकलने वाली छवियाँ Orvane के Archive फ़ोल्डर में रखी जाती हैं, जहाँ आप उन्हें अब भी खोज सकते हैं।</translation>
    </message>
    <message>
        <source>River</source>
        <translation>नदी</translation>
    </message>
    <message>
        <source>3 months</source>
        <translation>3 महीने</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 साल</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>हमेशा</translation>
    </message>
    <message>
        <source>Keep on the river</source>
        <translation>नदी पर रखें</translation>
    </message>
    <message>
        <source>Older captures go to the Trash.</source>
        <translation>पुराने कैप्चर रद्दी में जाते हैं।</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>फ़ोल्डर खोलें</translation>
    </message>
    <message>
        <source>View River</source>
        <translation>नदी देखें</translation>
    </message>
    <message>
        <source>On the river now: …</source>
        <translation>अभी नदी पर: …</translation>
    </message>
    <message numerus="yes">
        <source>On the river now: %Ln capture(s) · %1</source>
        <translation>
            <numerusform>अभी नदी पर: %Ln कैप्चर · %1</numerusform>
            <numerusform>अभी नदी पर: %Ln कैप्चर · %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::RiverView</name>
    <message numerus="yes">
        <source>%Ln images</source>
        <translation>
            <numerusform>%Ln छवि</numerusform>
            <numerusform>%Ln छवियाँ</numerusform>
        </translation>
    </message>
    <message>
        <source>each goes to the Trash after a year</source>
        <translation>हर एक एक साल बाद रद्दी में जाती है</translation>
    </message>
    <message>
        <source>each goes to the Trash after 3 months</source>
        <translation>हर एक 3 महीने बाद रद्दी में जाती है</translation>
    </message>
    <message>
        <source>kept for ever</source>
        <translation>हमेशा के लिए रखी जाती हैं</translation>
    </message>
    <message numerus="yes">
        <source>each goes to the Trash after %n days</source>
        <translation>
            <numerusform>हर एक %n दिन बाद रद्दी में जाती है</numerusform>
            <numerusform>हर एक %n दिन बाद रद्दी में जाती है</numerusform>
        </translation>
    </message>
    <message>
        <source>All</source>
        <translation>सभी</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>कोड</translation>
    </message>
    <message>
        <source>Chats</source>
        <translation>चैट</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>चार्ट</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>दस्तावेज़</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>चालू करें</translation>
    </message>
    <message>
        <source>River</source>
        <translation>नदी</translation>
    </message>
    <message>
        <source>Search the river, or ask a question?</source>
        <translation>नदी में खोजें, या कोई प्रश्न पूछें?</translation>
    </message>
    <message>
        <source>Images leaving the basket go to the Trash. Turn on the river to keep them here.</source>
        <translation>टोकरी से निकलने वाली छवियाँ रद्दी में जाती हैं। उन्हें यहाँ रखने के लिए नदी चालू करें।</translation>
    </message>
    <message>
        <source>The river is quiet</source>
        <translation>नदी शांत है</translation>
    </message>
    <message>
        <source>Images leaving the basket drift down here instead of the Trash. Search them, drag them out or light them again on the strip.</source>
        <translation>टोकरी से निकलने वाली छवियाँ रद्दी के बजाय यहाँ बह आती हैं। उन्हें खोजें, बाहर खींचें या पट्टी पर फिर जलाएँ।</translation>
    </message>
    <message>
        <source>Nothing matches.</source>
        <translation>कुछ भी मेल नहीं खाता।</translation>
    </message>
</context>
<context>
    <name>orvane::RiverWindowController</name>
    <message>
        <source>River</source>
        <translation>नदी</translation>
    </message>
</context>
<context>
    <name>orvane::RoadmapFeatureRow</name>
    <message>
        <source>Voted</source>
        <translation>वोट दिया</translation>
    </message>
    <message>
        <source>Vote</source>
        <translation>वोट दें</translation>
    </message>
    <message>
        <source>Take back your vote</source>
        <translation>अपना वोट वापस लें</translation>
    </message>
    <message>
        <source>Vote for this feature</source>
        <translation>इस सुविधा के लिए वोट दें</translation>
    </message>
    <message>
        <source>Shipped in %1</source>
        <translation>%1 में जारी</translation>
    </message>
    <message>
        <source>Planned for %1</source>
        <translation>%1 के लिए योजना में</translation>
    </message>
</context>
<context>
    <name>orvane::RoadmapHeat</name>
    <message>
        <source>Much requested</source>
        <translation>बहुत माँग है</translation>
    </message>
    <message>
        <source>Some interest</source>
        <translation>कुछ रुचि</translation>
    </message>
    <message>
        <source>Interest: %1 of 3</source>
        <translation>रुचि: %1/3</translation>
    </message>
</context>
<context>
    <name>orvane::RoadmapPane</name>
    <message>
        <source>No roadmap service is set up. Its address goes in %1, as the line roadmapServer=https://… under [General] (plain http only on this computer); the roadmap shows once Orvane opens again.</source>
        <translation>कोई रोडमैप सेवा सेट नहीं है। उसका पता %1 में, [General] के नीचे roadmapServer=https://… पंक्ति के रूप में डाला जाता है (सादा http केवल इस कंप्यूटर पर); Orvane दोबारा खुलने पर रोडमैप दिखता है।</translation>
    </message>
    <message>
        <source>The roadmap address %1 is refused: only https, or plain http on this computer, may carry this computer’s identity key. It is set in %2.</source>
        <translation>रोडमैप का पता %1 अस्वीकार है: इस कंप्यूटर की पहचान कुंजी केवल https, या इस कंप्यूटर पर सादा http, ले जा सकता है। यह %2 में सेट है।</translation>
    </message>
    <message>
        <source>The roadmap needs a keyring to keep this computer’s identity key, and none answers here.</source>
        <translation>रोडमैप को इस कंप्यूटर की पहचान कुंजी रखने के लिए कीरिंग चाहिए, और यहाँ कोई कीरिंग जवाब नहीं देती।</translation>
    </message>
    <message>
        <source>Waiting for the keyring to give this computer’s identity key…</source>
        <translation>कीरिंग से इस कंप्यूटर की पहचान कुंजी की प्रतीक्षा हो रही है…</translation>
    </message>
    <message>
        <source>The keyring gave no identity key for this computer, so the roadmap can’t be shown. Its prompt was closed or left unanswered, or the keyring stayed locked.</source>
        <translation>कीरिंग ने इस कंप्यूटर के लिए कोई पहचान कुंजी नहीं दी, इसलिए रोडमैप नहीं दिखाया जा सकता। उसका संकेत बंद कर दिया गया या अनुत्तरित छोड़ा गया, या कीरिंग लॉक रही।</translation>
    </message>
</context>
<context>
    <name>orvane::RoadmapSuggestView</name>
    <message>
        <source>Received</source>
        <translation>प्राप्त</translation>
    </message>
    <message>
        <source>On the roadmap: %1</source>
        <translation>रोडमैप पर: %1</translation>
    </message>
    <message>
        <source>On the roadmap</source>
        <translation>रोडमैप पर</translation>
    </message>
    <message>
        <source>Not planned for now</source>
        <translation>फ़िलहाल योजना में नहीं</translation>
    </message>
    <message>
        <source>What would make Orvane better for you?</source>
        <translation>Orvane को आपके लिए बेहतर क्या बनाएगा?</translation>
    </message>
    <message>
        <source>A feature, a change, something that gets in your way…</source>
        <translation>कोई सुविधा, कोई बदलाव, कुछ जो आपके आड़े आता है…</translation>
    </message>
    <message>
        <source>Include the app and system versions</source>
        <translation>ऐप और सिस्टम संस्करण शामिल करें</translation>
    </message>
    <message>
        <source>Thanks! Your suggestion was sent.</source>
        <translation>धन्यवाद! आपका सुझाव भेज दिया गया।</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>भेजें</translation>
    </message>
    <message>
        <source>Suggestions left today: %1</source>
        <translation>आज बचे सुझाव: %1</translation>
    </message>
    <message>
        <source>Your Suggestions</source>
        <translation>आपके सुझाव</translation>
    </message>
    <message>
        <source>You haven’t suggested anything yet.</source>
        <translation>आपने अभी तक कोई सुझाव नहीं दिया।</translation>
    </message>
</context>
<context>
    <name>orvane::RoadmapView</name>
    <message>
        <source>Section</source>
        <translation>खंड</translation>
    </message>
    <message>
        <source>Roadmap</source>
        <translation>रोडमैप</translation>
    </message>
    <message>
        <source>Dev Log</source>
        <translation>डेवलपमेंट लॉग</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>सुझाव दें</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>फिर से लोड करें</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>फिर कोशिश करें</translation>
    </message>
    <message>
        <source>Vote for what you’d like Orvane to do next. A vote is kept with a scrambled form of this computer’s identity key, never the key itself.</source>
        <translation>आप Orvane से आगे क्या करवाना चाहते हैं, उस पर वोट दें। वोट इस कंप्यूटर की पहचान कुंजी के एक उलझाए हुए रूप के साथ रखा जाता है, कुंजी के साथ कभी नहीं।</translation>
    </message>
    <message>
        <source>Nothing on the roadmap yet.</source>
        <translation>रोडमैप पर अभी कुछ नहीं है।</translation>
    </message>
    <message>
        <source>No posts yet.</source>
        <translation>अभी कोई पोस्ट नहीं।</translation>
    </message>
</context>
<context>
    <name>orvane::ScreenshotAppsSection</name>
    <message>
        <source>Orvane cannot tell where it saves.</source>
        <translation>Orvane नहीं बता सकता कि यह कहाँ सहेजता है।</translation>
    </message>
    <message>
        <source>Choose Its Folder…</source>
        <translation>इसका फ़ोल्डर चुनें…</translation>
    </message>
    <message>
        <source>Watched</source>
        <translation>नज़र में</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>नज़र रखें</translation>
    </message>
    <message>
        <source>Screenshot apps on this computer</source>
        <translation>इस कंप्यूटर के स्क्रीनशॉट ऐप</translation>
    </message>
</context>
<context>
    <name>orvane::ScrollingCaptureSession</name>
    <message>
        <source>Scrolling capture</source>
        <translation>स्क्रॉलिंग कैप्चर</translation>
    </message>
    <message>
        <source>Capturing while scrolling… %1 to finish, %2 to cancel</source>
        <translation>स्क्रॉल करते हुए कैप्चर हो रहा है… पूरा करने के लिए %1, रद्द करने के लिए %2</translation>
    </message>
    <message>
        <source>Scroll the page now… %1 to finish, %2 to cancel</source>
        <translation>अब पेज स्क्रॉल करें… पूरा करने के लिए %1, रद्द करने के लिए %2</translation>
    </message>
    <message numerus="yes">
        <source>%n frames · %1 px · %2 to finish, %3 to cancel</source>
        <translation>
            <numerusform>%n फ़्रेम · %1 px · पूरा करने के लिए %2, रद्द करने के लिए %3</numerusform>
            <numerusform>%n फ़्रेम · %1 px · पूरा करने के लिए %2, रद्द करने के लिए %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Scroll a little slower so each step overlaps the last</source>
        <translation>थोड़ा धीरे स्क्रॉल करें ताकि हर कदम पिछले से मेल खाए</translation>
    </message>
    <message>
        <source>Nothing in the region moved as you scrolled</source>
        <translation>स्क्रॉल करते समय क्षेत्र में कुछ नहीं हिला</translation>
    </message>
    <message>
        <source>Scrolling capture preview</source>
        <translation>स्क्रॉलिंग कैप्चर पूर्वावलोकन</translation>
    </message>
    <message>
        <source>Orvane couldn’t read this part of the screen, so the scrolling capture ended.</source>
        <translation>Orvane स्क्रीन का यह हिस्सा नहीं पढ़ सका, इसलिए स्क्रॉलिंग कैप्चर समाप्त हो गया।</translation>
    </message>
</context>
<context>
    <name>orvane::SensitivePill</name>
    <message>
        <source>Hide</source>
        <comment>Sensitive pill: pixelate what was found</comment>
        <translation>छिपाएँ</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <comment>Sensitive pill</comment>
        <translation>खारिज करें</translation>
    </message>
    <message numerus="yes">
        <source>Found %n emails</source>
        <comment>Sensitive pill</comment>
        <translation>
            <numerusform>%n ईमेल मिला</numerusform>
            <numerusform>%n ईमेल मिले</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n sensitive items</source>
        <comment>Sensitive pill</comment>
        <translation>
            <numerusform>%n संवेदनशील आइटम मिला</numerusform>
            <numerusform>%n संवेदनशील आइटम मिले</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hid %n emails</source>
        <comment>Sensitive pill</comment>
        <translation>
            <numerusform>%n ईमेल छिपाया</numerusform>
            <numerusform>%n ईमेल छिपाए</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hid %n sensitive items</source>
        <comment>Sensitive pill</comment>
        <translation>
            <numerusform>%n संवेदनशील आइटम छिपाया</numerusform>
            <numerusform>%n संवेदनशील आइटम छिपाए</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::SettingsView</name>
    <message>
        <source>Orvane Settings</source>
        <translation>Orvane सेटिंग्स</translation>
    </message>
    <message>
        <source>No Results</source>
        <translation>कोई परिणाम नहीं</translation>
    </message>
</context>
<context>
    <name>orvane::ShieldSettingsSection</name>
    <message>
        <source>Hide secrets when sharing to chat and AI</source>
        <extracomment>Settings.</extracomment>
        <translation>चैट और AI से साझा करते समय गुप्त जानकारी छिपाएँ</translation>
    </message>
    <message>
        <source>Passwords, private keys, API keys and tokens are hidden on the copy that goes to a chat, e-mail or AI assistant, by dragging or quick paste.</source>
        <translation>खींचकर या त्वरित पेस्ट से किसी चैट, ईमेल या AI सहायक को जाने वाली प्रति पर पासवर्ड, निजी कुंजियाँ, API कुंजियाँ और टोकन छिपा दिए जाते हैं।</translation>
    </message>
    <message>
        <source>Secret shield</source>
        <extracomment>Settings section.</extracomment>
        <translation>गुप्त जानकारी कवच</translation>
    </message>
    <message>
        <source>Hold %1 while dragging to send the original. The file manager, the Desktop and design apps always get the original; e-mail addresses and phone numbers are never hidden.</source>
        <extracomment>Settings footnote.</extracomment>
        <translation>मूल भेजने के लिए खींचते समय %1 दबाए रखें। फ़ाइल मैनेजर, डेस्कटॉप और डिज़ाइन ऐप को हमेशा मूल मिलता है; ईमेल पते और फ़ोन नंबर कभी नहीं छिपाए जाते।</translation>
    </message>
</context>
<context>
    <name>orvane::ShortcutRecorder</name>
    <message>
        <source>Remove Shortcut</source>
        <translation>शॉर्टकट हटाएँ</translation>
    </message>
    <message>
        <source>Type a shortcut</source>
        <translation>शॉर्टकट टाइप करें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>बदलें…</translation>
    </message>
    <message>
        <source>Change shortcut</source>
        <translation>शॉर्टकट बदलें</translation>
    </message>
</context>
<context>
    <name>orvane::ShortcutsPane</name>
    <message>
        <source>Press Esc to cancel, Delete to remove a shortcut. Shortcuts work everywhere without any permission.</source>
        <translation>रद्द करने के लिए Esc, शॉर्टकट हटाने के लिए Delete दबाएँ। शॉर्टकट बिना किसी अनुमति के हर जगह काम करते हैं।</translation>
    </message>
    <message>
        <source>Paste for me</source>
        <translation>मेरे लिए पेस्ट करें</translation>
    </message>
    <message>
        <source>Sends %1 after you choose. Without the X server&apos;s XTest extension, the capture is only copied.</source>
        <translation>आपके चुनने के बाद %1 भेजता है। X सर्वर के XTest एक्सटेंशन के बिना कैप्चर केवल कॉपी होता है।</translation>
    </message>
    <message>
        <source>On the strip</source>
        <translation>पट्टी पर</translation>
    </message>
</context>
<context>
    <name>orvane::SidebarSearchField</name>
    <message>
        <source>Search</source>
        <translation>खोजें</translation>
    </message>
</context>
<context>
    <name>orvane::SmartDrop</name>
    <message>
        <source>up to %1 px</source>
        <extracomment>Smart drop: the copy is shrunk to this longest edge.</extracomment>
        <translation>अधिकतम %1 px</translation>
    </message>
    <message>
        <source>no metadata</source>
        <extracomment>Smart drop: the copy carries no metadata.</extracomment>
        <translation>कोई मेटाडेटा नहीं</translation>
    </message>
    <message numerus="yes">
        <source>hides %n secrets</source>
        <extracomment>Smart drop: secrets hidden on the copy.</extracomment>
        <translation>
            <numerusform>%n गुप्त जानकारी छिपाता है</numerusform>
            <numerusform>%n गुप्त जानकारियाँ छिपाता है</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · no location or device</source>
        <extracomment>Smart drop: the copy loses its location and device metadata.</extracomment>
        <translation>%1 · स्थान या डिवाइस नहीं</translation>
    </message>
    <message>
        <source>%1 · original file</source>
        <extracomment>Smart drop: the application gets the original file.</extracomment>
        <translation>%1 · मूल फ़ाइल</translation>
    </message>
</context>
<context>
    <name>orvane::SnoozedSection</name>
    <message>
        <source>Light Now</source>
        <translation>अभी जलाएँ</translation>
    </message>
</context>
<context>
    <name>orvane::StatusItemController</name>
    <message>
        <source>Strip</source>
        <translation>पट्टी</translation>
    </message>
    <message>
        <source>Hide Strip</source>
        <translation>पट्टी छिपाएँ</translation>
    </message>
    <message>
        <source>Show Strip</source>
        <translation>पट्टी दिखाएँ</translation>
    </message>
    <message>
        <source>Search the Strip…</source>
        <translation>पट्टी में खोजें…</translation>
    </message>
    <message>
        <source>Put Back</source>
        <translation>वापस रखें</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>सब हटाएँ</translation>
    </message>
    <message>
        <source>Basket…</source>
        <translation>टोकरी…</translation>
    </message>
    <message>
        <source>How the Strip Behaves</source>
        <translation>पट्टी का व्यवहार</translation>
    </message>
    <message>
        <source>Drop Strip When</source>
        <translation>पट्टी नीचे लाएँ जब</translation>
    </message>
    <message>
        <source>Pointing at the Top of the Screen</source>
        <translation>स्क्रीन के ऊपर इंगित किया जाए</translation>
    </message>
    <message>
        <source>A Capture Arrives</source>
        <translation>कोई कैप्चर आए</translation>
    </message>
    <message>
        <source>Even Over Full-Screen Apps</source>
        <translation>फ़ुल-स्क्रीन ऐप के ऊपर भी</translation>
    </message>
    <message>
        <source>Swiping Down From the Top of the Screen</source>
        <translation>स्क्रीन के ऊपर से नीचे स्वाइप किया जाए</translation>
    </message>
    <message>
        <source>Fit Screen</source>
        <translation>स्क्रीन में समाएँ</translation>
    </message>
    <message>
        <source>Keep on Strip</source>
        <translation>पट्टी पर रखें</translation>
    </message>
    <message>
        <source>Lantern Size</source>
        <translation>लालटेन का आकार</translation>
    </message>
    <message>
        <source>Main Strip</source>
        <translation>मुख्य पट्टी</translation>
    </message>
    <message>
        <source>New Strip…</source>
        <translation>नई पट्टी…</translation>
    </message>
    <message>
        <source>Manage Strips…</source>
        <translation>पट्टियाँ प्रबंधित करें…</translation>
    </message>
    <message>
        <source>Strips</source>
        <translation>पट्टियाँ</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>शॉर्टकट</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>बदलें…</translation>
    </message>
    <message>
        <source>Remove Shortcut</source>
        <translation>शॉर्टकट हटाएँ</translation>
    </message>
    <message>
        <source>Zoom on Hover</source>
        <translation>होवर पर ज़ूम</translation>
    </message>
    <message>
        <source>Take Off After Dragging Into an App</source>
        <translation>किसी ऐप में खींचने के बाद उतार लें</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>ध्वनि</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>स्क्रीनशॉट</translation>
    </message>
    <message>
        <source>Keep Screenshots</source>
        <translation>स्क्रीनशॉट रखें</translation>
    </message>
    <message>
        <source>Captures appear at once and stay in Orvane&apos;s own folder, not the screenshots folder</source>
        <translation>कैप्चर तुरंत दिखते हैं और स्क्रीनशॉट फ़ोल्डर में नहीं, Orvane के अपने फ़ोल्डर में रहते हैं</translation>
    </message>
    <message>
        <source>Open Captures Folder</source>
        <translation>कैप्चर फ़ोल्डर खोलें</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>फ़ोल्डर जोड़ें…</translation>
    </message>
    <message>
        <source>Watch More Folders</source>
        <translation>और फ़ोल्डरों पर नज़र रखें</translation>
    </message>
    <message>
        <source>Copy Each New Screenshot</source>
        <translation>हर नया स्क्रीनशॉट कॉपी करें</translation>
    </message>
    <message>
        <source>Scrolling Capture…</source>
        <translation>स्क्रॉलिंग कैप्चर…</translation>
    </message>
    <message>
        <source>Stop Watching “%1”</source>
        <translation>“%1” पर नज़र रखना बंद करें</translation>
    </message>
    <message>
        <source>Hang What You Copy</source>
        <translation>जो आप कॉपी करें उसे टाँगें</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>छवियाँ</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>टेक्स्ट</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>लिंक</translation>
    </message>
    <message>
        <source>Clipboard History</source>
        <translation>क्लिपबोर्ड इतिहास</translation>
    </message>
    <message>
        <source>Veil Captures</source>
        <translation>कैप्चर पर पर्दा डालें</translation>
    </message>
    <message>
        <source>Unlock Orvane…</source>
        <translation>Orvane अनलॉक करें…</translation>
    </message>
    <message>
        <source>Lock Orvane Now</source>
        <translation>Orvane अभी लॉक करें</translation>
    </message>
    <message>
        <source>Wipe Everything</source>
        <translation>सब कुछ मिटाएँ</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>लॉगिन पर खोलें</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>अपडेट जाँचें…</translation>
    </message>
    <message>
        <source>Roadmap &amp; Ideas…</source>
        <translation>रोडमैप और विचार…</translation>
    </message>
    <message>
        <source>Report a Problem…</source>
        <translation>समस्या की रिपोर्ट करें…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>सेटिंग्स…</translation>
    </message>
    <message>
        <source>About Orvane</source>
        <translation>Orvane के बारे में</translation>
    </message>
    <message numerus="yes">
        <source>%Ln images on the strip</source>
        <translation>
            <numerusform>पट्टी पर %Ln छवि</numerusform>
            <numerusform>पट्टी पर %Ln छवियाँ</numerusform>
        </translation>
    </message>
    <message>
        <source>The strip is empty</source>
        <translation>पट्टी खाली है</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>गोपनीयता</translation>
    </message>
    <message>
        <source>Quit Orvane</source>
        <translation>Orvane बंद करें</translation>
    </message>
</context>
<context>
    <name>orvane::StripActionsSection</name>
    <message>
        <source>Search…</source>
        <translation>खोजें…</translation>
    </message>
    <message>
        <source>On the strip now</source>
        <translation>अभी पट्टी पर</translation>
    </message>
    <message>
        <source>Search in Images…</source>
        <translation>छवियों में खोजें…</translation>
    </message>
</context>
<context>
    <name>orvane::StripControlsView</name>
    <message>
        <source>Search in Images…</source>
        <translation>छवियों में खोजें…</translation>
    </message>
    <message>
        <source>All</source>
        <translation>सभी</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>कोड</translation>
    </message>
    <message>
        <source>Chats</source>
        <translation>चैट</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>चार्ट</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>दस्तावेज़</translation>
    </message>
    <message>
        <source>Include basket</source>
        <translation>टोकरी शामिल करें</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>लिंक</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>रंग</translation>
    </message>
    <message>
        <source>Plain text</source>
        <translation>सादा टेक्स्ट</translation>
    </message>
    <message>
        <source>Search images and copied text</source>
        <translation>छवियों और कॉपी किए गए टेक्स्ट में खोजें</translation>
    </message>
    <message>
        <source>Search text in images</source>
        <translation>छवियों में टेक्स्ट खोजें</translation>
    </message>
    <message numerus="yes">
        <source>%Ln matches</source>
        <translation>
            <numerusform>%Ln मेल</numerusform>
            <numerusform>%Ln मेल</numerusform>
        </translation>
    </message>
    <message>
        <source>Images</source>
        <translation>छवियाँ</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>टेक्स्ट</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>चुना गया</translation>
    </message>
</context>
<context>
    <name>orvane::StripPane</name>
    <message>
        <source>With animations off in the desktop&apos;s settings, captures appear at their hook and nothing swings. With the power saver profile on, the strip stays still unless you touch it.</source>
        <translation>डेस्कटॉप की सेटिंग्स में एनिमेशन बंद होने पर कैप्चर अपने हुक पर ही दिखते हैं और कुछ नहीं झूलता। पावर सेवर प्रोफ़ाइल चालू होने पर पट्टी तब तक स्थिर रहती है जब तक आप उसे न छुएँ।</translation>
    </message>
    <message>
        <source>Drop the strip when pointing at the top of the screen</source>
        <translation>स्क्रीन के ऊपर इंगित करने पर पट्टी नीचे लाएँ</translation>
    </message>
    <message>
        <source>Drop the strip briefly when a capture arrives</source>
        <translation>कैप्चर आने पर पट्टी थोड़ी देर के लिए नीचे लाएँ</translation>
    </message>
    <message>
        <source>Announce new captures at the notch</source>
        <translation>नए कैप्चर की सूचना नॉच पर दें</translation>
    </message>
    <message>
        <source>The capture flies into the notch, which shows it for a moment, instead of the strip dropping.</source>
        <translation>पट्टी नीचे आने के बजाय कैप्चर उड़कर नॉच में जाता है, जो उसे एक पल के लिए दिखाता है।</translation>
    </message>
    <message>
        <source>Show even over full-screen apps</source>
        <translation>फ़ुल-स्क्रीन ऐप के ऊपर भी दिखाएँ</translation>
    </message>
    <message>
        <source>Swipe down from the top of the screen to drop the strip</source>
        <translation>पट्टी नीचे लाने के लिए स्क्रीन के ऊपर से नीचे स्वाइप करें</translation>
    </message>
    <message>
        <source>Two fingers on the touchpad, with the pointer at the top of the screen; swipe up to raise it.</source>
        <translation>टचपैड पर दो उँगलियाँ, पॉइंटर स्क्रीन के ऊपर रखकर; ऊपर उठाने के लिए ऊपर स्वाइप करें।</translation>
    </message>
    <message>
        <source>Take a lantern off the strip after dragging it into an app</source>
        <translation>किसी ऐप में खींचने के बाद लालटेन पट्टी से उतार लें</translation>
    </message>
    <message>
        <source>It waits in the basket; %1 hangs it back. Pinned lanterns stay.</source>
        <translation>वह टोकरी में इंतज़ार करती है; %1 उसे वापस टाँगता है। पिन की गई लालटेनें बनी रहती हैं।</translation>
    </message>
    <message>
        <source>Shortcut to show or hide the strip</source>
        <translation>पट्टी दिखाने या छिपाने का शॉर्टकट</translation>
    </message>
    <message>
        <source>Showing the strip</source>
        <translation>पट्टी दिखाना</translation>
    </message>
    <message>
        <source>Lantern size</source>
        <translation>लालटेन का आकार</translation>
    </message>
    <message>
        <source>Lanterns to keep</source>
        <translation>रखी जाने वाली लालटेनें</translation>
    </message>
    <message>
        <source>Fit the screen</source>
        <translation>स्क्रीन में समाएँ</translation>
    </message>
    <message numerus="yes">
        <source>%Ln images</source>
        <translation>
            <numerusform>%Ln छवि</numerusform>
            <numerusform>%Ln छवियाँ</numerusform>
        </translation>
    </message>
    <message>
        <source>Effect when capturing</source>
        <translation>कैप्चर करते समय प्रभाव</translation>
    </message>
    <message>
        <source>Fly up</source>
        <translation>ऊपर उड़ें</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>बंद</translation>
    </message>
    <message>
        <source>Sound when a capture arrives</source>
        <translation>कैप्चर आने पर ध्वनि</translation>
    </message>
    <message>
        <source>Zoom on hover</source>
        <translation>होवर पर ज़ूम</translation>
    </message>
    <message>
        <source>Rest the pointer on a lantern or a text card to see it large in the middle of the screen.</source>
        <translation>किसी लालटेन या टेक्स्ट कार्ड पर पॉइंटर टिकाएँ, तो वह स्क्रीन के बीच में बड़ा दिखेगा।</translation>
    </message>
    <message>
        <source>Group captures taken in a burst</source>
        <translation>एक झटके में लिए गए कैप्चर का समूह बनाएँ</translation>
    </message>
    <message>
        <source>Captures from one app less than 90 seconds apart hang as one; point at it to fan them out.</source>
        <translation>एक ही ऐप से 90 सेकंड से कम अंतर पर लिए गए कैप्चर एक साथ टँगते हैं; उन्हें फैलाने के लिए उस पर इंगित करें।</translation>
    </message>
    <message>
        <source>Seasonal light</source>
        <translation>मौसमी रोशनी</translation>
    </message>
    <message>
        <source>A warmer red at Tết, moon yellow at Mid-Autumn</source>
        <translation>Tết पर गहरा गर्म लाल, मध्य-शरद उत्सव पर चाँद-सा पीला</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>रूप-रंग</translation>
    </message>
</context>
<context>
    <name>orvane::StripPicker</name>
    <message>
        <source>New Strip…</source>
        <translation>नई पट्टी…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <extracomment>Context menu of a strip tab</extracomment>
        <translation>नाम बदलें…</translation>
    </message>
    <message>
        <source>Delete Strip…</source>
        <extracomment>Context menu of a strip tab</extracomment>
        <translation>पट्टी मिटाएँ…</translation>
    </message>
    <message>
        <source>Sharing…</source>
        <extracomment>Context menu of a strip tab: share it, or manage how it is shared</extracomment>
        <translation>साझा करना…</translation>
    </message>
    <message>
        <source>Share Strip…</source>
        <translation>पट्टी साझा करें…</translation>
    </message>
</context>
<context>
    <name>orvane::StripPreview</name>
    <message>
        <source>Preview</source>
        <translation>पूर्वावलोकन</translation>
    </message>
</context>
<context>
    <name>orvane::StripShareWindow</name>
    <message>
        <source>Share “%1”</source>
        <extracomment>Title of the window that shares a strip; %1 is the strip&apos;s name</extracomment>
        <translation>“%1” साझा करें</translation>
    </message>
    <message>
        <source>People who open this invitation in Orvane join the strip and see what is hung on it. The cloud folder holds the strip sealed: only those who have the link can read it, so send it only to the people you invite.</source>
        <translation>जो लोग यह आमंत्रण Orvane में खोलते हैं, वे पट्टी से जुड़ते हैं और उस पर टँगी चीज़ें देखते हैं। क्लाउड फ़ोल्डर पट्टी को सील करके रखता है: केवल लिंक वाले ही उसे पढ़ सकते हैं, इसलिए उसे केवल उन्हीं लोगों को भेजें जिन्हें आप आमंत्रित करते हैं।</translation>
    </message>
    <message>
        <source>E-mail Invitation… copies the link and opens a new mail without it: paste the link into the mail. The link is never handed to the mail program, whose command line other accounts on this computer can read.</source>
        <translation>ईमेल आमंत्रण… लिंक कॉपी करता है और उसके बिना एक नया मेल खोलता है: लिंक को मेल में पेस्ट करें। लिंक कभी मेल प्रोग्राम को नहीं सौंपा जाता, क्योंकि उसकी कमांड लाइन इस कंप्यूटर के दूसरे खाते पढ़ सकते हैं।</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>E-mail Invitation…</source>
        <translation>ईमेल आमंत्रण…</translation>
    </message>
    <message>
        <source>Copy Invitation Link</source>
        <translation>आमंत्रण लिंक कॉपी करें</translation>
    </message>
    <message>
        <source>The strip could not be shared: %1</source>
        <extracomment>Shown in the share window when the share could not be made; %1 says why</extracomment>
        <translation>पट्टी साझा नहीं हो सकी: %1</translation>
    </message>
</context>
<context>
    <name>orvane::StripTab</name>
    <message numerus="yes">
        <source>%1, %Ln images</source>
        <extracomment>Accessibility label of a strip tab: its name and image count</extracomment>
        <translation>
            <numerusform>%1, %Ln छवि</numerusform>
            <numerusform>%1, %Ln छवियाँ</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::StripsSection</name>
    <message>
        <source>New Strip…</source>
        <translation>नई पट्टी…</translation>
    </message>
    <message>
        <source>Captures taken in an assigned app go to its strip. Switch with %1.</source>
        <translation>किसी निर्धारित ऐप में लिए गए कैप्चर उसकी पट्टी पर जाते हैं। %1 से बदलें।</translation>
    </message>
    <message>
        <source>Strips</source>
        <translation>पट्टियाँ</translation>
    </message>
    <message>
        <source>Main Strip</source>
        <translation>मुख्य पट्टी</translation>
    </message>
    <message numerus="yes">
        <source>%1, %Ln images</source>
        <translation>
            <numerusform>%1, %Ln छवि</numerusform>
            <numerusform>%1, %Ln छवियाँ</numerusform>
        </translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>दिखाई गई</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>दिखाएँ</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>ऐप जोड़ें…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>नाम बदलें…</translation>
    </message>
    <message>
        <source>Delete Strip…</source>
        <translation>पट्टी मिटाएँ…</translation>
    </message>
    <message>
        <source>Lanterns from a deleted strip move here.</source>
        <translation>मिटाई गई पट्टी की लालटेनें यहाँ आ जाती हैं।</translation>
    </message>
    <message>
        <source>No apps assigned</source>
        <translation>कोई ऐप निर्धारित नहीं</translation>
    </message>
</context>
<context>
    <name>orvane::StudioBackgroundTab</name>
    <message>
        <source>From Image</source>
        <comment>Studio background swatch</comment>
        <translation>छवि से</translation>
    </message>
    <message>
        <source>Gradient %1</source>
        <comment>Studio background swatch</comment>
        <translation>ग्रेडिएंट %1</translation>
    </message>
    <message>
        <source>Mesh</source>
        <comment>Studio background swatch</comment>
        <translation>मेश</translation>
    </message>
    <message>
        <source>Main color</source>
        <comment>Studio color well</comment>
        <translation>मुख्य रंग</translation>
    </message>
    <message>
        <source>End color</source>
        <comment>Studio color well</comment>
        <translation>अंतिम रंग</translation>
    </message>
    <message>
        <source>Accent color</source>
        <comment>Studio color well</comment>
        <translation>उभार रंग</translation>
    </message>
    <message>
        <source>Colors</source>
        <comment>Studio background colors row</comment>
        <translation>रंग</translation>
    </message>
    <message>
        <source>Direction</source>
        <comment>Studio gradient</comment>
        <translation>दिशा</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <comment>Studio painted landscape</comment>
        <translation>फेंटें</translation>
    </message>
    <message>
        <source>Paint the landscape with another placement</source>
        <comment>Studio painted landscape</comment>
        <translation>दृश्य को किसी दूसरी व्यवस्था में रंगें</translation>
    </message>
    <message>
        <source>Custom color</source>
        <comment>Studio color well</comment>
        <translation>कस्टम रंग</translation>
    </message>
    <message>
        <source>Custom</source>
        <comment>Studio plain color well</comment>
        <translation>कस्टम</translation>
    </message>
</context>
<context>
    <name>orvane::StudioCanvasTab</name>
    <message>
        <source>Social</source>
        <comment>Studio canvas</comment>
        <translation>सोशल</translation>
    </message>
    <message>
        <source>Placement</source>
        <comment>Studio canvas</comment>
        <translation>स्थान</translation>
    </message>
    <message>
        <source>When the size is wider or taller than the image.</source>
        <translation>जब आकार छवि से अधिक चौड़ा या ऊँचा हो।</translation>
    </message>
    <message>
        <source>Balance margins</source>
        <comment>Studio canvas</comment>
        <translation>हाशिये संतुलित करें</translation>
    </message>
    <message>
        <source>Trims empty space so opposite sides match.</source>
        <translation>खाली जगह काटता है ताकि आमने-सामने की भुजाएँ बराबर हों।</translation>
    </message>
    <message>
        <source>Inner margin</source>
        <comment>Studio canvas</comment>
        <translation>भीतरी हाशिया</translation>
    </message>
</context>
<context>
    <name>orvane::StudioFrameTab</name>
    <message>
        <source>Margin</source>
        <comment>Studio frame</comment>
        <translation>हाशिया</translation>
    </message>
    <message>
        <source>Corner radius</source>
        <comment>Studio frame</comment>
        <translation>कोने की त्रिज्या</translation>
    </message>
    <message>
        <source>Shadow</source>
        <comment>Studio frame</comment>
        <translation>छाया</translation>
    </message>
    <message>
        <source>Strength</source>
        <comment>Studio shadow</comment>
        <translation>तीव्रता</translation>
    </message>
    <message>
        <source>Softness</source>
        <comment>Studio shadow</comment>
        <translation>कोमलता</translation>
    </message>
    <message>
        <source>Light from</source>
        <comment>Studio shadow</comment>
        <translation>प्रकाश की दिशा</translation>
    </message>
    <message>
        <source>Window</source>
        <comment>Studio frame</comment>
        <translation>विंडो</translation>
    </message>
    <message>
        <source>Hairline border</source>
        <comment>Studio frame</comment>
        <translation>बारीक किनारा</translation>
    </message>
    <message>
        <source>Texture</source>
        <comment>Studio frame</comment>
        <translation>बनावट</translation>
    </message>
</context>
<context>
    <name>orvane::StudioLooksRow</name>
    <message>
        <source>Default</source>
        <comment>Studio look</comment>
        <translation>डिफ़ॉल्ट</translation>
    </message>
    <message>
        <source>Looks</source>
        <comment>Studio heading</comment>
        <translation>रूप</translation>
    </message>
    <message>
        <source>Update</source>
        <comment>Studio looks</comment>
        <translation>अपडेट करें</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>Studio looks</comment>
        <translation>सहेजें</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Studio look</comment>
        <translation>कोई नहीं</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>Studio looks</comment>
        <translation>मिटाएँ</translation>
    </message>
    <message>
        <source>You can keep up to 6 looks. Delete one in the editor or in Settings › Tools first.</source>
        <translation>आप अधिकतम 6 रूप रख सकते हैं। पहले संपादक में या सेटिंग्स › उपकरण में किसी एक को मिटाएँ।</translation>
    </message>
    <message>
        <source>My Look</source>
        <comment>Name of a saved studio look</comment>
        <translation>मेरा रूप</translation>
    </message>
</context>
<context>
    <name>orvane::StudioPicturesPane</name>
    <message>
        <source>Choose Picture…</source>
        <comment>Studio pictures pane</comment>
        <translation>चित्र चुनें…</translation>
    </message>
    <message>
        <source>Describe a scene</source>
        <comment>Studio pictures pane</comment>
        <translation>किसी दृश्य का वर्णन करें</translation>
    </message>
    <message>
        <source>Grand Canyon at sunrise</source>
        <comment>Studio pictures pane: scene example</comment>
        <translation>सूर्योदय के समय ग्रैंड कैन्यन</translation>
    </message>
    <message>
        <source>Create</source>
        <comment>Studio pictures pane</comment>
        <translation>बनाएँ</translation>
    </message>
    <message>
        <source>Image Playground could not paint this scene. Try other words.</source>
        <translation>Image Playground यह दृश्य नहीं बना सका। दूसरे शब्द आज़माएँ।</translation>
    </message>
    <message>
        <source>Painted on this computer by Image Playground. Nothing is uploaded.</source>
        <translation>इस कंप्यूटर पर Image Playground द्वारा बनाया गया। कुछ भी अपलोड नहीं होता।</translation>
    </message>
    <message>
        <source>Scene %1</source>
        <comment>Studio pictures pane</comment>
        <translation>दृश्य %1</translation>
    </message>
</context>
<context>
    <name>orvane::StudioSidebar</name>
    <message>
        <source>Background</source>
        <comment>Studio tab</comment>
        <translation>पृष्ठभूमि</translation>
    </message>
    <message>
        <source>Frame</source>
        <comment>Studio tab</comment>
        <translation>फ़्रेम</translation>
    </message>
    <message>
        <source>Canvas</source>
        <comment>Studio tab</comment>
        <translation>कैनवास</translation>
    </message>
    <message>
        <source>Gradients</source>
        <comment>Studio background pane</comment>
        <translation>ग्रेडिएंट</translation>
    </message>
    <message>
        <source>Paintings</source>
        <comment>Studio background pane</comment>
        <translation>पेंटिंग</translation>
    </message>
    <message>
        <source>Colors</source>
        <comment>Studio background pane</comment>
        <translation>रंग</translation>
    </message>
    <message>
        <source>Pictures</source>
        <comment>Studio background pane</comment>
        <translation>चित्र</translation>
    </message>
    <message>
        <source>Use for Shift-drag</source>
        <comment>Studio footer switch</comment>
        <translation>Shift+खींचने के लिए उपयोग करें</translation>
    </message>
    <message>
        <source>Shift-drag a lantern, or choose “Beautify &amp; Copy”, to use the look you set here.</source>
        <translation>यहाँ सेट किया रूप उपयोग करने के लिए किसी लालटेन को Shift के साथ खींचें, या “सजाकर कॉपी करें” चुनें।</translation>
    </message>
</context>
<context>
    <name>orvane::TranslateFeature</name>
    <message>
        <source>Translate Image</source>
        <comment>Image translation</comment>
        <translation>छवि का अनुवाद करें</translation>
    </message>
    <message>
        <source>The text is already in %1</source>
        <comment>Image translation</comment>
        <translation>टेक्स्ट पहले से %1 में है</translation>
    </message>
    <message>
        <source>Translation into %1 isn’t available for this text</source>
        <comment>Image translation</comment>
        <translation>इस टेक्स्ट का %1 में अनुवाद उपलब्ध नहीं है</translation>
    </message>
    <message>
        <source>Couldn’t translate this image</source>
        <comment>Image translation</comment>
        <translation>इस छवि का अनुवाद नहीं हो सका</translation>
    </message>
    <message>
        <source>Show Original</source>
        <comment>Image translation</comment>
        <translation>मूल दिखाएँ</translation>
    </message>
    <message>
        <source>Copy Translation</source>
        <comment>Image translation</comment>
        <translation>अनुवाद कॉपी करें</translation>
    </message>
    <message>
        <source>Hang Translated Image</source>
        <comment>Image translation</comment>
        <translation>अनूदित छवि टाँगें</translation>
    </message>
    <message>
        <source>Translate Into</source>
        <comment>Image translation</comment>
        <translation>इसमें अनुवाद करें</translation>
    </message>
    <message>
        <source>Automatic</source>
        <comment>Image translation</comment>
        <translation>स्वचालित</translation>
    </message>
    <message>
        <source>Loading Languages…</source>
        <comment>Image translation</comment>
        <translation>भाषाएँ लोड हो रही हैं…</translation>
    </message>
    <message>
        <source>Translated to %1</source>
        <comment>Image translation</comment>
        <translation>%1 में अनूदित</translation>
    </message>
    <message>
        <source>Couldn’t read the original image.</source>
        <comment>Image translation</comment>
        <translation>मूल छवि नहीं पढ़ी जा सकी।</translation>
    </message>
</context>
<context>
    <name>orvane::TranslateSettingsSection</name>
    <message>
        <source>Translate images into</source>
        <translation>छवियों का अनुवाद इसमें करें</translation>
    </message>
    <message>
        <source>T on the strip, or Translate on a floating lantern. Automatic uses Orvane’s language, and English for text already in it. Apertium translates on this computer.</source>
        <translation>पट्टी पर T, या तैरती लालटेन पर अनुवाद करें। स्वचालित Orvane की भाषा उपयोग करता है, और जो टेक्स्ट पहले से उसमें है उसके लिए अंग्रेज़ी। Apertium इस कंप्यूटर पर अनुवाद करता है।</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>अनुवाद</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>स्वचालित</translation>
    </message>
</context>
<context>
    <name>orvane::TrimTimeline</name>
    <message>
        <source>Trim range</source>
        <translation>ट्रिम की सीमा</translation>
    </message>
</context>
<context>
    <name>orvane::TrimWindowController</name>
    <message>
        <source>Trim “%1”</source>
        <translation>“%1” ट्रिम करें</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>चलाएँ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>ट्रिम करें</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>रोकें</translation>
    </message>
    <message>
        <source>(trimmed)</source>
        <extracomment>The suffix of a trimmed recording&apos;s file name, as in “Clip (trimmed).mov”.</extracomment>
        <translation>(ट्रिम किया गया)</translation>
    </message>
    <message>
        <source>This recording cannot be played, so it cannot be trimmed.</source>
        <translation>यह रिकॉर्डिंग चलाई नहीं जा सकती, इसलिए ट्रिम नहीं की जा सकती।</translation>
    </message>
    <message>
        <source>This recording cannot be played, so it cannot be trimmed: %1</source>
        <translation>यह रिकॉर्डिंग चलाई नहीं जा सकती, इसलिए ट्रिम नहीं की जा सकती: %1</translation>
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
        <translation>ये सेटिंग्स इस बिल्ड में उपलब्ध नहीं हैं।</translation>
    </message>
</context>
<context>
    <name>orvane::VariationCard</name>
    <message>
        <source>Iterate</source>
        <comment>Variations card</comment>
        <translation>आगे बढ़ाएँ</translation>
    </message>
    <message>
        <source>Iterate</source>
        <comment>Variations card: accessibility action</comment>
        <translation>आगे बढ़ाएँ</translation>
    </message>
</context>
<context>
    <name>orvane::VariationsTray</name>
    <message>
        <source>Variations</source>
        <comment>Variations tray</comment>
        <translation>विविधताएँ</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <comment>Variations tray</comment>
        <translation>फेंटें</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>Variations tray</comment>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Hover to preview · Click to use · Iterate to explore around one</source>
        <comment>Variations tray</comment>
        <translation>पूर्वावलोकन के लिए होवर करें · उपयोग के लिए क्लिक करें · किसी एक के आसपास खोजने के लिए आगे बढ़ाएँ</translation>
    </message>
</context>
<context>
    <name>orvane::VeilSection</name>
    <message>
        <source>Shortcut %1, or Veil Captures in the Orvane icon’s menu.</source>
        <translation>शॉर्टकट %1, या Orvane आइकन के मेनू में कैप्चर पर पर्दा डालें।</translation>
    </message>
    <message>
        <source>Veil captures until pointed at</source>
        <translation>इंगित किए जाने तक कैप्चर पर पर्दा डालें</translation>
    </message>
    <message>
        <source>Every lantern and copied text shows blurred. Rest the pointer on one to see it; the others stay veiled.</source>
        <translation>हर लालटेन और कॉपी किया गया टेक्स्ट धुंधला दिखता है। देखने के लिए किसी पर पॉइंटर टिकाएँ; बाकी पर पर्दा बना रहता है।</translation>
    </message>
    <message>
        <source>Veil while the screen is shared or mirrored</source>
        <translation>स्क्रीन साझा या मिरर होते समय पर्दा डालें</translation>
    </message>
    <message>
        <source>This desktop cannot tell when a call shares your screen or a recording runs, so only a display mirroring this one turns the veil on by itself.</source>
        <translation>यह डेस्कटॉप नहीं बता सकता कि कब कोई कॉल आपकी स्क्रीन साझा करती है या रिकॉर्डिंग चलती है, इसलिए केवल इस स्क्रीन को मिरर करने वाला डिस्प्ले ही अपने-आप पर्दा चालू करता है।</translation>
    </message>
    <message>
        <source>Veil</source>
        <translation>पर्दा</translation>
    </message>
</context>
<context>
    <name>orvane::VoiceNotesFeature</name>
    <message>
        <source>Orvane can&apos;t use the microphone</source>
        <translation>Orvane माइक्रोफ़ोन का उपयोग नहीं कर सकता</translation>
    </message>
    <message>
        <source>No sound server or microphone answers. Check that the sound server is running and a microphone is connected to record voice notes.</source>
        <translation>कोई साउंड सर्वर या माइक्रोफ़ोन जवाब नहीं दे रहा। वॉइस नोट रिकॉर्ड करने के लिए जाँचें कि साउंड सर्वर चल रहा है और माइक्रोफ़ोन जुड़ा है।</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>अभी नहीं</translation>
    </message>
    <message>
        <source>The voice note could not be played.</source>
        <translation>वॉइस नोट चलाया नहीं जा सका।</translation>
    </message>
    <message>
        <source>Record Note (hold V)</source>
        <translation>नोट रिकॉर्ड करें (V दबाए रखें)</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation>चलाना बंद करें</translation>
    </message>
    <message>
        <source>Play Note</source>
        <translation>नोट चलाएँ</translation>
    </message>
    <message>
        <source>Copy Note</source>
        <translation>नोट कॉपी करें</translation>
    </message>
    <message>
        <source>Delete Note</source>
        <translation>नोट मिटाएँ</translation>
    </message>
</context>
<context>
    <name>orvane::WatchFeature</name>
    <message>
        <source>Watch a Screen Region…</source>
        <translation>स्क्रीन के किसी क्षेत्र पर नज़र रखें…</translation>
    </message>
    <message numerus="yes">
        <source>Watching %n Regions</source>
        <translation>
            <numerusform>%n क्षेत्र पर नज़र</numerusform>
            <numerusform>%n क्षेत्रों पर नज़र</numerusform>
        </translation>
    </message>
    <message>
        <source>Watch Another Region…</source>
        <translation>किसी और क्षेत्र पर नज़र रखें…</translation>
    </message>
    <message>
        <source>Stop Watching All</source>
        <translation>सब पर नज़र रखना बंद करें</translation>
    </message>
    <message numerus="yes">
        <source>Orvane watches up to %n regions at once.</source>
        <translation>
            <numerusform>Orvane एक साथ अधिकतम %n क्षेत्र पर नज़र रखता है।</numerusform>
            <numerusform>Orvane एक साथ अधिकतम %n क्षेत्रों पर नज़र रखता है।</numerusform>
        </translation>
    </message>
    <message>
        <source>Close a watched region first.</source>
        <translation>पहले नज़र वाला कोई क्षेत्र बंद करें।</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Orvane couldn’t watch this region: its screen could not be read. Check that the screen is still connected, then try again.</source>
        <translation>Orvane इस क्षेत्र पर नज़र नहीं रख सका: उसकी स्क्रीन पढ़ी नहीं जा सकी। जाँचें कि स्क्रीन अब भी जुड़ी है, फिर कोशिश करें।</translation>
    </message>
    <message>
        <source>Watching · one frame every 2 seconds in power saver mode</source>
        <translation>नज़र में · पावर सेवर मोड में हर 2 सेकंड में एक फ़्रेम</translation>
    </message>
    <message numerus="yes">
        <source>Watching · %n frames a second · Esc to stop</source>
        <translation>
            <numerusform>नज़र में · प्रति सेकंड %n फ़्रेम · रोकने के लिए Esc</numerusform>
            <numerusform>नज़र में · प्रति सेकंड %n फ़्रेम · रोकने के लिए Esc</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” appeared</source>
        <translation>“%1” दिखाई दिया</translation>
    </message>
    <message>
        <source>The watched region changed</source>
        <translation>नज़र वाला क्षेत्र बदल गया</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>%1 में</translation>
    </message>
    <message>
        <source>Watched Region</source>
        <translation type="vanished">नज़र वाला क्षेत्र</translation>
    </message>
    <message>
        <source>Watched Region %1</source>
        <translation>नज़र वाला क्षेत्र %1</translation>
    </message>
</context>
<context>
    <name>orvane::WatchPanel</name>
    <message>
        <source>Watched screen region</source>
        <translation>नज़र वाला स्क्रीन क्षेत्र</translation>
    </message>
</context>
<context>
    <name>orvane::WatchSession</name>
    <message>
        <source>Stopped: the screen can no longer be read. Close and watch again.</source>
        <translation>रुक गया: स्क्रीन अब पढ़ी नहीं जा सकती। बंद करके फिर से नज़र रखें।</translation>
    </message>
</context>
<context>
    <name>orvane::WatchSettingsSection</name>
    <message>
        <source>Frames per second</source>
        <translation>प्रति सेकंड फ़्रेम</translation>
    </message>
    <message>
        <source>Watch a Screen Region… in the Orvane icon’s menu mirrors part of the screen and tells you when text appears or it changes. In power saver mode it reads one frame every 2 seconds.</source>
        <translation>Orvane आइकन के मेनू में स्क्रीन के किसी क्षेत्र पर नज़र रखें… स्क्रीन के एक हिस्से का प्रतिबिंब दिखाता है और टेक्स्ट दिखने या उसके बदलने पर आपको बताता है। पावर सेवर मोड में वह हर 2 सेकंड में एक फ़्रेम पढ़ता है।</translation>
    </message>
    <message>
        <source>Watched regions</source>
        <translation>निगरानी वाले क्षेत्र</translation>
    </message>
</context>
<context>
    <name>orvane::WatchView</name>
    <message>
        <source>Notify when this text appears…</source>
        <translation>यह टेक्स्ट दिखने पर सूचित करें…</translation>
    </message>
    <message>
        <source>Notify when the region changes</source>
        <translation>क्षेत्र बदलने पर सूचित करें</translation>
    </message>
    <message>
        <source>Capture when notifying</source>
        <translation>सूचित करते समय कैप्चर करें</translation>
    </message>
</context>
<context>
    <name>orvane::WipeSection</name>
    <message>
        <source>Wipe</source>
        <translation>मिटाएँ</translation>
    </message>
    <message>
        <source>Wipe Now</source>
        <extracomment>Wipes at once, with 5 seconds to undo</extracomment>
        <translation>अभी मिटाएँ</translation>
    </message>
    <message>
        <source>Sends the strips, the basket and snoozed captures to the Trash and clears the copied text. Pinned captures and the river stay. %1 does it from anywhere, with 5 seconds to undo.</source>
        <translation>पट्टियाँ, टोकरी और स्नूज़ किए गए कैप्चर रद्दी में भेजता है और कॉपी किया गया टेक्स्ट साफ़ करता है। पिन किए गए कैप्चर और नदी बने रहते हैं। %1 इसे कहीं से भी करता है, पूर्ववत करने के लिए 5 सेकंड के साथ।</translation>
    </message>
    <message>
        <source>Wipe everything</source>
        <translation>सब कुछ मिटाएँ</translation>
    </message>
    <message>
        <source>Private captures go to the Trash after</source>
        <translation>निजी कैप्चर इतने समय बाद रद्दी में जाते हैं</translation>
    </message>
    <message>
        <source>Counted from when a capture becomes private. Pinned ones stay.</source>
        <translation>कैप्चर के निजी बनने के समय से गिना जाता है। पिन किए गए बने रहते हैं।</translation>
    </message>
    <message>
        <source>Keep Orvane out of backups</source>
        <translation>Orvane को बैकअप से बाहर रखें</translation>
    </message>
    <message>
        <source>Captures, pins, the river and the database are not backed up. The system screenshot folder is not affected.</source>
        <translation>कैप्चर, पिन, नदी और डेटाबेस का बैकअप नहीं लिया जाता। सिस्टम का स्क्रीनशॉट फ़ोल्डर प्रभावित नहीं होता।</translation>
    </message>
</context>
</TS>
