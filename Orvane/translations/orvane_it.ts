<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AppController</name>
    <message>
        <source>Copy code</source>
        <comment>Lantern pill: copy the barcode value</comment>
        <translation>Copia il codice</translation>
    </message>
    <message>
        <source>Open link</source>
        <comment>Lantern pill: open the QR code&apos;s link</comment>
        <translation>Apri il link</translation>
    </message>
    <message>
        <source>Open link</source>
        <comment>Lantern pill</comment>
        <translation>Apri il link</translation>
    </message>
    <message>
        <source>Write e-mail</source>
        <comment>Lantern pill</comment>
        <translation>Scrivi un’email</translation>
    </message>
    <message>
        <source>Call</source>
        <comment>Lantern pill</comment>
        <translation>Chiama</translation>
    </message>
    <message>
        <source>Hide &amp; copy</source>
        <comment>Lantern pill: copy with sensitive info hidden</comment>
        <translation>Nascondi e copia</translation>
    </message>
    <message>
        <source>The image could not be saved to the Desktop.</source>
        <comment>Error</comment>
        <translation>Impossibile salvare l’immagine sulla Scrivania.</translation>
    </message>
    <message numerus="yes">
        <source>You can pin up to %n lanterns. Unpin one first.</source>
        <comment>Pin limit error</comment>
        <translation>
            <numerusform>Puoi fissare fino a %n lanterna. Rimuovi prima il fissaggio di una.</numerusform>
            <numerusform>Puoi fissare fino a %n lanterne. Rimuovi prima il fissaggio di una.</numerusform>
        </translation>
    </message>
    <message>
        <source>The system refused to move the file to the Trash.</source>
        <comment>Trash error</comment>
        <translation>Il sistema ha rifiutato di spostare il file nel Cestino.</translation>
    </message>
    <message>
        <source>Copied</source>
        <comment>HUD under a lantern after click-to-copy</comment>
        <translation>Copiato</translation>
    </message>
</context>
<context>
    <name>ApplicationRow</name>
    <message>
        <source>Not installed here</source>
        <translation>Non installata qui</translation>
    </message>
</context>
<context>
    <name>BasketTagLayer</name>
    <message>
        <source>Basket · %1</source>
        <extracomment>The tag at the old end of the strip with the number of images put out to the basket.</extracomment>
        <translation>Cesta · %1</translation>
    </message>
</context>
<context>
    <name>BeautifyPreset</name>
    <message>
        <source>Gradient background</source>
        <extracomment>Beautify preset</extracomment>
        <translation>Sfondo sfumato</translation>
    </message>
    <message>
        <source>Plain background</source>
        <translation>Sfondo uniforme</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>Rounded with shadow</source>
        <translation>Arrotondato con ombra</translation>
    </message>
</context>
<context>
    <name>BrandKit</name>
    <message>
        <source>“%1” was beautified at %2 × %3 pixels, the largest picture a look makes: at most %4 pixels on its longer side and %5 megapixels.</source>
        <translation>“%1” è stata abbellita a %2 × %3 pixel, l’immagine più grande che uno stile produce: al massimo %4 pixel sul lato più lungo e %5 megapixel.</translation>
    </message>
    <message>
        <source>Untitled Preset</source>
        <translation>Preimpostazione senza titolo</translation>
    </message>
    <message>
        <source>Beautify With</source>
        <translation>Abbellisci con</translation>
    </message>
    <message>
        <source>Edit Brand Kit…</source>
        <translation>Modifica kit del marchio…</translation>
    </message>
    <message>
        <source>PNG pictures</source>
        <translation>Immagini PNG</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Choose a PNG logo</source>
        <translation>Scegli un logo PNG</translation>
    </message>
    <message>
        <source>Choose a picture for the background</source>
        <translation>Scegli un’immagine per lo sfondo</translation>
    </message>
    <message>
        <source>Orvane could not read this picture.</source>
        <translation>Orvane non è riuscito a leggere questa immagine.</translation>
    </message>
</context>
<context>
    <name>BrandPresetEditor</name>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
</context>
<context>
    <name>BrandTitles</name>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Sfumatura</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>Mesh</translation>
    </message>
    <message>
        <source>Painting</source>
        <translation>Dipinto</translation>
    </message>
    <message>
        <source>From Image</source>
        <translation>Dall’immagine</translation>
    </message>
    <message>
        <source>Natural</source>
        <translation>Naturale</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Grain</source>
        <translation>Grana</translation>
    </message>
    <message>
        <source>Halftone</source>
        <translation>Mezzetinte</translation>
    </message>
    <message>
        <source>Fluted Glass</source>
        <translation>Vetro scanalato</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>In alto a sinistra</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>In alto</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>In alto a destra</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>In basso a sinistra</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>In basso</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>In basso a destra</translation>
    </message>
    <message>
        <source>Dunes</source>
        <translation>Dune</translation>
    </message>
    <message>
        <source>Hills</source>
        <translation>Colline</translation>
    </message>
    <message>
        <source>Mountains</source>
        <translation>Montagne</translation>
    </message>
    <message>
        <source>Sea</source>
        <translation>Mare</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Aurora</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Tramonto</translation>
    </message>
    <message>
        <source>Meadow</source>
        <translation>Prato</translation>
    </message>
    <message>
        <source>Mist</source>
        <translation>Nebbia</translation>
    </message>
    <message>
        <source>Painted</source>
        <translation>Dipinto</translation>
    </message>
    <message>
        <source>Matching</source>
        <translation>Coordinato</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Deciso</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Carta</translation>
    </message>
</context>
<context>
    <name>BugReportExporter</name>
    <message>
        <source>Bug Report %1</source>
        <extracomment>The name of a saved bug report&apos;s folder; %1 is its date, as 2026-12-15 09h05</extracomment>
        <translation>Segnalazione di bug %1</translation>
    </message>
    <message>
        <source>Markdown copied</source>
        <translation>Markdown copiato</translation>
    </message>
    <message>
        <source>The bug report could not be saved.</source>
        <translation>Impossibile salvare la segnalazione di bug.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Salvato</translation>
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
        <translation>Salva qui</translation>
    </message>
    <message>
        <source>Orvane writes a folder with bug-report.md and the numbered images.</source>
        <translation>Orvane scrive una cartella con bug-report.md e le immagini numerate.</translation>
    </message>
    <message>
        <source>Create Bug Report…</source>
        <translation>Crea segnalazione di bug…</translation>
    </message>
</context>
<context>
    <name>ClipCardLayer</name>
    <message>
        <source>just now</source>
        <extracomment>A copied text&apos;s age, under a minute.</extracomment>
        <translation>adesso</translation>
    </message>
</context>
<context>
    <name>ClipboardPane</name>
    <message>
        <source>Copied texts are kept only until Orvane quits: no keyring was made or unlocked for the key that seals them. Orvane asks again at its next start.</source>
        <translation>I testi copiati restano solo finché Orvane non si chiude: nessun portachiavi è stato creato o sbloccato per la chiave che li sigilla. Orvane lo chiede di nuovo al prossimo avvio.</translation>
    </message>
</context>
<context>
    <name>CombineLayout</name>
    <message>
        <source>Vertical</source>
        <comment>Combine layout</comment>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <comment>Combine layout</comment>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>Grid</source>
        <comment>Combine layout</comment>
        <translation>Griglia</translation>
    </message>
</context>
<context>
    <name>CompareMode</name>
    <message>
        <source>Slider</source>
        <comment>Compare mode</comment>
        <translation>Cursore</translation>
    </message>
    <message>
        <source>Onion skin</source>
        <comment>Compare mode</comment>
        <translation>Buccia di cipolla</translation>
    </message>
    <message>
        <source>Difference</source>
        <comment>Compare mode</comment>
        <translation>Differenza</translation>
    </message>
</context>
<context>
    <name>EditorColors</name>
    <message>
        <source>Red</source>
        <comment>Editor color</comment>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Orange</source>
        <comment>Editor color</comment>
        <translation>Arancione</translation>
    </message>
    <message>
        <source>Yellow</source>
        <comment>Editor color</comment>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Green</source>
        <comment>Editor color</comment>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>Editor color</comment>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Purple</source>
        <comment>Editor color</comment>
        <translation>Viola</translation>
    </message>
    <message>
        <source>Black</source>
        <comment>Editor color</comment>
        <translation>Nero</translation>
    </message>
    <message>
        <source>White</source>
        <comment>Editor color</comment>
        <translation>Bianco</translation>
    </message>
</context>
<context>
    <name>EditorOutput</name>
    <message>
        <source>(edited)</source>
        <comment>Edited file suffix</comment>
        <translation>(modificata)</translation>
    </message>
</context>
<context>
    <name>EditorPicture</name>
    <message>
        <source>“%1” is %2 × %3 pixels, larger than the editor opens: at most %4 megapixels.</source>
        <translation>“%1” è di %2 × %3 pixel, più di quanto l’editor apra: al massimo %4 megapixel.</translation>
    </message>
    <message>
        <source>The editor could not read “%1”.</source>
        <translation>L’editor non è riuscito a leggere “%1”.</translation>
    </message>
</context>
<context>
    <name>EditorTool</name>
    <message>
        <source>Select</source>
        <comment>Editor tool</comment>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>Pen</source>
        <comment>Editor tool</comment>
        <translation>Penna</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <comment>Editor tool</comment>
        <translation>Evidenziatore</translation>
    </message>
    <message>
        <source>Arrow</source>
        <comment>Editor tool</comment>
        <translation>Freccia</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <comment>Editor tool</comment>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <comment>Editor tool</comment>
        <translation>Ellisse</translation>
    </message>
    <message>
        <source>Text</source>
        <comment>Editor tool</comment>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Numbered callout</source>
        <comment>Editor tool</comment>
        <translation>Richiamo numerato</translation>
    </message>
    <message>
        <source>Blur</source>
        <comment>Editor tool</comment>
        <translation>Sfoca</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <comment>Editor tool</comment>
        <translation>Pixela</translation>
    </message>
    <message>
        <source>Black out</source>
        <comment>Editor tool</comment>
        <translation>Oscura</translation>
    </message>
    <message>
        <source>Crop</source>
        <comment>Editor tool</comment>
        <translation>Ritaglia</translation>
    </message>
    <message>
        <source>Cut Out</source>
        <comment>Editor tool that removes a band of rows or columns and joins the rest</comment>
        <translation>Rimuovi fascia</translation>
    </message>
</context>
<context>
    <name>EmptyStripView</name>
    <message>
        <source>Take a screenshot, a lantern lights up here</source>
        <extracomment>The empty strip&apos;s message.</extracomment>
        <translation>Fai una schermata e qui si accende una lanterna</translation>
    </message>
    <message>
        <source>Capture an area</source>
        <extracomment>The empty strip&apos;s hint for the area screenshot shortcut.</extracomment>
        <translation>Cattura un’area</translation>
    </message>
    <message>
        <source>Whole screen</source>
        <extracomment>The empty strip&apos;s hint for the full-screen screenshot shortcut.</extracomment>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Record the screen</source>
        <extracomment>The empty strip&apos;s hint for the screen recording shortcut.</extracomment>
        <translation>Registra lo schermo</translation>
    </message>
    <message>
        <source>No screenshot tool is set up here · Orvane hangs what is saved in %1</source>
        <extracomment>The empty strip&apos;s line where no screenshot tool of the desktop answers a key; %1 is the folder Orvane watches, as in “~/Pictures/Screenshots”.</extracomment>
        <translation>Nessuno strumento per le schermate è configurato qui · Orvane appende ciò che viene salvato in %1</translation>
    </message>
</context>
<context>
    <name>FinderService</name>
    <message>
        <source>Orvane can only hang images, recordings and text files.</source>
        <translation>Orvane può appendere solo immagini, registrazioni e file di testo.</translation>
    </message>
</context>
<context>
    <name>FirstRunOffers</name>
    <message>
        <source>Install Orvane for this user?</source>
        <translation>Installare Orvane per questo utente?</translation>
    </message>
    <message>
        <source>Orvane copies itself into ~/.local/bin, where opening at login works reliably. This build folder stays as it is.</source>
        <translation>Orvane si copia in ~/.local/bin, da dove l’apertura all’accesso funziona in modo affidabile. Questa cartella di compilazione resta com’è.</translation>
    </message>
    <message>
        <source>Orvane moves itself into ~/.local/bin, where opening at login works reliably.</source>
        <translation>Orvane si sposta in ~/.local/bin, da dove l’apertura all’accesso funziona in modo affidabile.</translation>
    </message>
    <message>
        <source>Install for This User</source>
        <translation>Installa per questo utente</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Non ora</translation>
    </message>
    <message>
        <source>Images you copy</source>
        <translation>Immagini che copi</translation>
    </message>
    <message>
        <source>Text you copy, with its style</source>
        <translation>Testo che copi, con il suo stile</translation>
    </message>
    <message>
        <source>Links you copy</source>
        <translation>Link che copi</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Apri all’accesso</translation>
    </message>
    <message>
        <source>Hang what you copy too?</source>
        <translation>Appendere anche ciò che copi?</translation>
    </message>
    <message>
        <source>Copied images hang next to your screenshots; text and links wait on the Text line, ready to copy again. Password fields, password managers and apps you exclude are always skipped.</source>
        <translation>Le immagini copiate sono appese accanto alle tue schermate; testi e link aspettano sulla Riga di testo, pronti per essere copiati di nuovo. Campi password, gestori di password e applicazioni che escludi vengono sempre saltati.</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Open Orvane at login?</source>
        <translation>Aprire Orvane all’accesso?</translation>
    </message>
    <message>
        <source>Orvane doesn&apos;t open when you log in, so after a restart your strip is gone until you open it again.</source>
        <translation>Orvane non si apre quando accedi, quindi dopo un riavvio il tuo filo sparisce finché non lo riapri.</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>Apri all’accesso</translation>
    </message>
    <message>
        <source>Install Orvane for this user first</source>
        <translation>Prima installa Orvane per questo utente</translation>
    </message>
    <message>
        <source>Opening at login works reliably only from ~/.local/bin.</source>
        <translation>L’apertura all’accesso funziona in modo affidabile solo da ~/.local/bin.</translation>
    </message>
</context>
<context>
    <name>FloatingLoupe</name>
    <message>
        <source>Copied %1</source>
        <translation>%1 copiato</translation>
    </message>
</context>
<context>
    <name>HubStatusMenu</name>
    <message>
        <source>The image could not be put back.</source>
        <translation>Impossibile rimettere a posto l’immagine.</translation>
    </message>
</context>
<context>
    <name>ImageFiles</name>
    <message>
        <source>(beautified)</source>
        <extracomment>File name suffix</extracomment>
        <translation>(abbellita)</translation>
    </message>
</context>
<context>
    <name>LanternLayer</name>
    <message>
        <source>Copied</source>
        <extracomment>The confirmation under a lantern after click-to-copy.</extracomment>
        <translation>Copiato</translation>
    </message>
    <message>
        <source>Put out</source>
        <extracomment>The hover button that sends a lantern to the basket.</extracomment>
        <translation>Spegni</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Rimuovi fissaggio</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Fissa</translation>
    </message>
</context>
<context>
    <name>LanternSharing</name>
    <message>
        <source>Share</source>
        <translation>Condividi</translation>
    </message>
    <message>
        <source>E-mail…</source>
        <translation>Email…</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
</context>
<context>
    <name>LanternSize</name>
    <message>
        <source>Small</source>
        <translation>Piccola</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Quit Orvane</source>
        <extracomment>The menu item that quits the app.</extracomment>
        <translation>Esci da Orvane</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizza</translation>
    </message>
</context>
<context>
    <name>MinuteChoice</name>
    <message>
        <source>Never</source>
        <extracomment>A settings choice meaning no time limit</extracomment>
        <translation>Mai</translation>
    </message>
    <message>
        <source>1 hour</source>
        <extracomment>Settings choice</extracomment>
        <translation>1 ora</translation>
    </message>
    <message>
        <source>1 day</source>
        <extracomment>Settings choice</extracomment>
        <translation>1 giorno</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <extracomment>Settings choice</extracomment>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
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
        <translation>Appesa al filo</translation>
    </message>
    <message numerus="yes">
        <source>%Ln lanterns</source>
        <translation>
            <numerusform>%Ln lanterna</numerusform>
            <numerusform>%Ln lanterne</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OrvaneFocusFilter</name>
    <message>
        <source>Strip stays up</source>
        <translation>Il filo resta sollevato</translation>
    </message>
    <message>
        <source>Clipboard paused</source>
        <translation>Appunti in pausa</translation>
    </message>
    <message>
        <source>No change</source>
        <translation>Nessuna modifica</translation>
    </message>
</context>
<context>
    <name>PasteQueuePanel</name>
    <message>
        <source>Stop Paste Queue</source>
        <extracomment>The × button of the paste queue pill.</extracomment>
        <translation>Interrompi coda di incollaggio</translation>
    </message>
    <message>
        <source>Paste queue %1/%2</source>
        <extracomment>The paste queue pill: the item on the clipboard of how many.</extracomment>
        <translation>Coda di incollaggio %1/%2</translation>
    </message>
    <message>
        <source>%1 pastes %2</source>
        <extracomment>The paste queue pill: what the next Ctrl+V pastes.</extracomment>
        <translation>%1 incolla %2</translation>
    </message>
</context>
<context>
    <name>PrivacyReport</name>
    <message>
        <source>On</source>
        <translation>Attivato</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>in memory only</source>
        <translation>solo in memoria</translation>
    </message>
    <message>
        <source>encrypted on this computer</source>
        <translation>cifrati su questo computer</translation>
    </message>
    <message>
        <source>Captures on strips</source>
        <translation>Catture sui fili</translation>
    </message>
    <message>
        <source>In the basket</source>
        <translation>Nella cesta</translation>
    </message>
    <message>
        <source>Snoozed</source>
        <translation>Posticipate</translation>
    </message>
    <message>
        <source>On the river</source>
        <translation>Sul fiume</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Private</translation>
    </message>
    <message>
        <source>Copied texts</source>
        <translation>Testi copiati</translation>
    </message>
    <message>
        <source>Captures</source>
        <translation>Catture</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Fissate</translation>
    </message>
    <message>
        <source>Edits and combined images</source>
        <translation>Modifiche e immagini combinate</translation>
    </message>
    <message>
        <source>Shelf</source>
        <translation>Scaffale</translation>
    </message>
    <message>
        <source>River</source>
        <translation>Fiume</translation>
    </message>
    <message>
        <source>Voice notes</source>
        <translation>Note vocali</translation>
    </message>
    <message>
        <source>Database (text in images, history)</source>
        <translation>Database (testo nelle immagini, cronologia)</translation>
    </message>
    <message>
        <source>Thumbnails and temporary copies</source>
        <translation>Miniature e copie temporanee</translation>
    </message>
    <message>
        <source>Text recognition (on this computer)</source>
        <translation>Riconoscimento del testo (su questo computer)</translation>
    </message>
    <message>
        <source>Desktop search</source>
        <translation>Ricerca del desktop</translation>
    </message>
    <message>
        <source>Cloud folder sync</source>
        <translation>Sincronizzazione della cartella cloud</translation>
    </message>
    <message>
        <source>Shared strips</source>
        <translation>Fili condivisi</translation>
    </message>
    <message>
        <source>Where captures were taken</source>
        <translation>Dove sono state fatte le catture</translation>
    </message>
    <message>
        <source>Update checks</source>
        <translation>Controlli degli aggiornamenti</translation>
    </message>
    <message>
        <source>Update check</source>
        <translation>Controllo degli aggiornamenti</translation>
    </message>
    <message>
        <source>Roadmap</source>
        <extracomment>The roadmap and ideas window</extracomment>
        <translation>Roadmap</translation>
    </message>
    <message>
        <source>Language model</source>
        <extracomment>Titles and answers asked of the language model&apos;s server</extracomment>
        <translation>Modello linguistico</translation>
    </message>
    <message>
        <source>Kept on this computer</source>
        <translation>Conservato su questo computer</translation>
    </message>
    <message>
        <source>Space used</source>
        <translation>Spazio usato</translation>
    </message>
    <message>
        <source>Turned on</source>
        <translation>Funzioni attive</translation>
    </message>
    <message>
        <source>Connections in the last 30 days</source>
        <translation>Connessioni negli ultimi 30 giorni</translation>
    </message>
    <message>
        <source>Orvane made no connections in the last 30 days.</source>
        <translation>Orvane non ha fatto connessioni negli ultimi 30 giorni.</translation>
    </message>
    <message>
        <source>Only the date, purpose and server are noted, never what was sent. Text recognition and translation run on this computer; titles and questions go to the language model at %1.</source>
        <translation>Vengono annotati solo la data, lo scopo e il server, mai ciò che è stato inviato. Il riconoscimento del testo e la traduzione avvengono su questo computer; titoli e domande vanno al modello linguistico su %1.</translation>
    </message>
    <message>
        <source>Only the date, purpose and server are noted, never what was sent. Text recognition, titles, translation and questions all run on this computer.</source>
        <translation>Vengono annotati solo la data, lo scopo e il server, mai ciò che è stato inviato. Riconoscimento del testo, titoli, traduzione e domande avvengono tutti su questo computer.</translation>
    </message>
    <message>
        <source>Orvane privacy report</source>
        <translation>Rapporto sulla privacy di Orvane</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Applications (*.desktop)</source>
        <translation>Applicazioni (*.desktop)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Orvane could not start.</source>
        <translation>Impossibile avviare Orvane.</translation>
    </message>
    <message>
        <source>Remove </source>
        <translation type="vanished">Rimuovi </translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Rimuovi %1</translation>
    </message>
</context>
<context>
    <name>QuickPasteView</name>
    <message>
        <source>Quick paste: press 1 to %1</source>
        <translation>Incolla rapido: premi da 1 a %1</translation>
    </message>
</context>
<context>
    <name>RoadmapView</name>
    <message>
        <source>Couldn’t reach Orvane’s server. Check your connection and try again.</source>
        <translation>Impossibile raggiungere il server di Orvane. Controlla la connessione e riprova.</translation>
    </message>
    <message>
        <source>Orvane’s server turned this computer away, so the roadmap can’t be shown.</source>
        <translation>Il server di Orvane ha respinto questo computer, quindi la roadmap non può essere mostrata.</translation>
    </message>
    <message>
        <source>That’s all the suggestions for today. You can send more tomorrow.</source>
        <translation>Per oggi i suggerimenti sono finiti. Puoi inviarne altri domani.</translation>
    </message>
    <message>
        <source>Voting has closed for this feature.</source>
        <translation>Le votazioni per questa funzione sono chiuse.</translation>
    </message>
    <message>
        <source>This feature is no longer on the roadmap.</source>
        <translation>Questa funzione non è più nella roadmap.</translation>
    </message>
    <message>
        <source>Something went wrong on the server. Try again in a moment.</source>
        <translation>Qualcosa è andato storto sul server. Riprova tra poco.</translation>
    </message>
    <message>
        <source>The server’s answer is larger than %1, more than any roadmap takes, so it was not read.</source>
        <translation>La risposta del server supera %1, più di quanto occupi qualsiasi roadmap, quindi non è stata letta.</translation>
    </message>
    <message>
        <source>Shipped, as You Asked</source>
        <translation>Rilasciata, come hai chiesto</translation>
    </message>
    <message>
        <source>In Progress</source>
        <translation>In corso</translation>
    </message>
    <message>
        <source>In Beta</source>
        <translation>In beta</translation>
    </message>
    <message>
        <source>Planned</source>
        <translation>Pianificata</translation>
    </message>
    <message>
        <source>Under Consideration</source>
        <translation>In valutazione</translation>
    </message>
    <message>
        <source>Recently Shipped</source>
        <translation>Rilasciate di recente</translation>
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
        <translation>Viene eseguita all’arrivo della cattura, prima che venga appesa.</translation>
    </message>
    <message>
        <source>Runs once the text in the image is read, a few seconds after it arrives; until then the capture hangs on the current strip. Images only.</source>
        <comment>Rule editor: when the rule runs</comment>
        <translation>Viene eseguita appena il testo dell’immagine è stato letto, qualche secondo dopo l’arrivo; fino ad allora la cattura resta appesa al filo attuale. Solo immagini.</translation>
    </message>
    <message>
        <source>Runs once the text in the image is read, a few seconds after it arrives. Images only.</source>
        <comment>Rule editor: when the rule runs</comment>
        <translation>Viene eseguita appena il testo dell’immagine è stato letto, qualche secondo dopo l’arrivo. Solo immagini.</translation>
    </message>
    <message>
        <source>New Rule</source>
        <comment>Rule editor title</comment>
        <translation>Nuova regola</translation>
    </message>
    <message>
        <source>Edit Rule</source>
        <comment>Rule editor title</comment>
        <translation>Modifica regola</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>Rule editor: the rule&apos;s name</comment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>When all of these match</source>
        <comment>Rule editor: conditions header</comment>
        <translation>Quando tutte queste condizioni corrispondono</translation>
    </message>
    <message>
        <source>Add Condition</source>
        <comment>Rule editor: menu</comment>
        <translation>Aggiungi condizione</translation>
    </message>
    <message>
        <source>Then</source>
        <comment>Rule editor: actions header</comment>
        <translation>Allora</translation>
    </message>
    <message>
        <source>Add Action</source>
        <comment>Rule editor: menu</comment>
        <translation>Aggiungi azione</translation>
    </message>
    <message>
        <source>Delete Rule</source>
        <comment>Rule editor button</comment>
        <translation>Elimina regola</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Rule editor button</comment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Add Rule</source>
        <comment>Rule editor button: adds the new rule</comment>
        <translation>Aggiungi regola</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>Rule editor button</comment>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Remove</source>
        <comment>Rule editor: remove this line</comment>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <comment>Rule editor: remove a condition or action</comment>
        <translation>Rimuovi “%1”</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <comment>Rule editor: remove an app from the condition</comment>
        <translation>Rimuovi %1</translation>
    </message>
    <message>
        <source>Add App…</source>
        <comment>Button</comment>
        <translation>Aggiungi applicazione…</translation>
    </message>
    <message>
        <source>invoice, receipt</source>
        <comment>Rule editor: example words for “text contains”</comment>
        <translation>fattura, ricevuta</translation>
    </message>
    <message>
        <source>Any of these, separated by commas. Accents and capitals do not matter.</source>
        <comment>Rule editor: text contains hint</comment>
        <translation>Una qualsiasi di queste, separate da virgole. Accenti e maiuscole non contano.</translation>
    </message>
    <message>
        <source>A password, private key or access token in the text.</source>
        <comment>Rule editor: the has-a-secret condition</comment>
        <translation>Una password, una chiave privata o un token di accesso nel testo.</translation>
    </message>
    <message>
        <source>Deleted strip</source>
        <comment>Rule editor: the rule&apos;s strip no longer exists</comment>
        <translation>Filo eliminato</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <comment>Rule editor: no folder chosen yet</comment>
        <translation>Scegli una cartella</translation>
    </message>
    <message>
        <source>Choose…</source>
        <comment>Button</comment>
        <translation>Scegli…</translation>
    </message>
    <message>
        <source>When I Open an App…</source>
        <comment>Rule editor: light again when an app becomes active</comment>
        <translation>Quando apro un’applicazione…</translation>
    </message>
    <message>
        <source>Shortcut name</source>
        <comment>Rule editor: run shortcut field</comment>
        <translation>Nome della scorciatoia</translation>
    </message>
    <message>
        <source>Your Shortcuts</source>
        <comment>Rule editor: menu of the user&apos;s Shortcuts</comment>
        <translation>Le tue scorciatoie</translation>
    </message>
    <message>
        <source>Up to %1 pinned lanterns.</source>
        <comment>Rule editor: pin</comment>
        <translation>Fino a %1 lanterne fissate.</translation>
    </message>
    <message>
        <source>Then it goes to the basket.</source>
        <comment>Rule editor: put out after</comment>
        <translation>Poi va nella cesta.</translation>
    </message>
    <message>
        <source>The file stays where it is. Copies and Shortcuts in this rule still run.</source>
        <comment>Rule editor: don’t hang</comment>
        <translation>Il file resta dov’è. Le copie e le scorciatoie di questa regola vengono comunque eseguite.</translation>
    </message>
    <message>
        <source>Edit…</source>
        <comment>Rules list: edit this rule</comment>
        <translation>Modifica…</translation>
    </message>
    <message>
        <source>Rule on</source>
        <comment>Rules list: the switch of a rule</comment>
        <translation>Regola attiva</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <comment>Rules list: copy this rule</comment>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>Rules list: delete this rule</comment>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Copy Here</source>
        <comment>Open panel button: the rule copies captures into this folder</comment>
        <translation>Copia qui</translation>
    </message>
    <message>
        <source>Design</source>
        <comment>Name of the strip the Figma rule template makes</comment>
        <translation>Design</translation>
    </message>
    <message>
        <source>Empty Rule</source>
        <comment>Rules list: add a rule without conditions</comment>
        <translation>Regola vuota</translation>
    </message>
    <message>
        <source>Templates</source>
        <comment>Rules list: the starter rules</comment>
        <translation>Modelli</translation>
    </message>
    <message>
        <source>A capture matching every condition of a rule gets its actions. Rules run from the top; for the strip, put-out time and snooze, the first match wins.</source>
        <comment>Rules list: explanation</comment>
        <translation>Una cattura che soddisfa tutte le condizioni di una regola ne riceve le azioni. Le regole vengono eseguite dall’alto; per il filo, il tempo di spegnimento e il posticipo vince la prima che corrisponde.</translation>
    </message>
    <message>
        <source>No rules yet</source>
        <comment>Rules list: empty state</comment>
        <translation>Ancora nessuna regola</translation>
    </message>
    <message>
        <source>Start from a template: OTP codes that go out on their own, invoices copied to a folder, Figma captures on their own strip.</source>
        <comment>Rules list: empty state</comment>
        <translation>Parti da un modello: codici OTP che si spengono da soli, fatture copiate in una cartella, catture di Figma su un filo tutto loro.</translation>
    </message>
    <message>
        <source>Add Rule</source>
        <comment>Rules list: menu button</comment>
        <translation>Aggiungi regola</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 rules</source>
        <comment>Rules list: how many rules of the most there may be</comment>
        <translation>
            <numerusform>%n regola su %1</numerusform>
            <numerusform>%n regole su %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n stored rule(s) after the first %1 were set aside: they stay stored, but only the first %1 run.</source>
        <comment>Rules list: rules past the most were read from storage</comment>
        <translation>
            <numerusform>%n regola memorizzata dopo le prime %1 è stata messa da parte: resta memorizzata, ma vengono eseguite solo le prime %1.</numerusform>
            <numerusform>%n regole memorizzate dopo le prime %1 sono state messe da parte: restano memorizzate, ma vengono eseguite solo le prime %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The words of “%1” were cut to their first %2 when the rules were read.</source>
        <comment>Rules list: a stored rule&apos;s word list was too long</comment>
        <translation>Le parole di “%1” sono state ridotte alle prime %2 durante la lettura delle regole.</translation>
    </message>
    <message>
        <source>Recognize text on this computer</source>
        <comment>Rules list: switch that turns text recognition on</comment>
        <translation>Riconosci il testo su questo computer</translation>
    </message>
    <message>
        <source>Rules on the text, labels or secrets in an image run only when Orvane reads the text.</source>
        <comment>Rules list: why text recognition matters</comment>
        <translation>Le regole sul testo, sulle etichette o sui segreti di un’immagine vengono eseguite solo quando Orvane legge il testo.</translation>
    </message>
    <message>
        <source>App</source>
        <comment>Rule condition: the app in front when the capture was taken</comment>
        <translation>Applicazione</translation>
    </message>
    <message>
        <source>Text Contains</source>
        <comment>Rule condition: words in the image&apos;s recognized text</comment>
        <translation>Il testo contiene</translation>
    </message>
    <message>
        <source>Label</source>
        <comment>Rule condition: the automatic content label (code, chat…)</comment>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>Source</source>
        <comment>Rule condition: screenshot, clipboard, watched folder or shelf</comment>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Kind</source>
        <comment>Rule condition: image, video or file</comment>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Has a Secret</source>
        <comment>Rule condition: the text holds a password, private key or access token</comment>
        <translation>Contiene un segreto</translation>
    </message>
    <message>
        <source>Move to Strip</source>
        <comment>Rule action</comment>
        <translation>Sposta sul filo</translation>
    </message>
    <message>
        <source>Pin</source>
        <comment>Rule action</comment>
        <translation>Fissa</translation>
    </message>
    <message>
        <source>Copy to Folder</source>
        <comment>Rule action</comment>
        <translation>Copia in una cartella</translation>
    </message>
    <message>
        <source>Put Out After</source>
        <comment>Rule action: the lantern goes to the basket after a while</comment>
        <translation>Spegni dopo</translation>
    </message>
    <message>
        <source>Light Again Later</source>
        <comment>Rule action: the lantern is snoozed until later</comment>
        <translation>Riaccendi più tardi</translation>
    </message>
    <message>
        <source>Run Shortcut</source>
        <comment>Rule action</comment>
        <translation>Esegui scorciatoia</translation>
    </message>
    <message>
        <source>Don’t Hang</source>
        <comment>Rule action: keep the capture off the strip</comment>
        <translation>Non appendere</translation>
    </message>
    <message>
        <source>Code</source>
        <comment>Content label</comment>
        <translation>Codice</translation>
    </message>
    <message>
        <source>Chat</source>
        <comment>Content label</comment>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Chart</source>
        <comment>Content label</comment>
        <translation>Grafico</translation>
    </message>
    <message>
        <source>Document</source>
        <comment>Content label</comment>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Photo</source>
        <comment>Content label</comment>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <comment>Rule source: the screenshot folder</comment>
        <translation>Schermata</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <comment>Rule source</comment>
        <translation>Appunti</translation>
    </message>
    <message>
        <source>Watched Folder</source>
        <comment>Rule source</comment>
        <translation>Cartella monitorata</translation>
    </message>
    <message>
        <source>Shelf</source>
        <comment>Rule source: files dropped on the shelf</comment>
        <translation>Scaffale</translation>
    </message>
    <message>
        <source>Image</source>
        <comment>Rule kind</comment>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Video</source>
        <comment>Rule kind</comment>
        <translation>Video</translation>
    </message>
    <message>
        <source>File</source>
        <comment>Rule kind: any other file on the shelf</comment>
        <translation>File</translation>
    </message>
    <message>
        <source>1 hour</source>
        <comment>Rule: put out after</comment>
        <translation>1 ora</translation>
    </message>
    <message>
        <source>1 day</source>
        <comment>Rule: put out after</comment>
        <translation>1 giorno</translation>
    </message>
    <message>
        <source>7 days</source>
        <comment>Rule: put out after</comment>
        <translation>7 giorni</translation>
    </message>
    <message>
        <source>When I open %1</source>
        <comment>Rule: light again when an app becomes active</comment>
        <translation>Quando apro %1</translation>
    </message>
    <message>
        <source>In an hour</source>
        <comment>Rule: light again later</comment>
        <translation>Tra un’ora</translation>
    </message>
    <message>
        <source>This evening</source>
        <comment>Rule: light again at 17:00 or 20:00</comment>
        <translation>Stasera</translation>
    </message>
    <message>
        <source>Tomorrow morning</source>
        <comment>Rule: light again later</comment>
        <translation>Domani mattina</translation>
    </message>
    <message>
        <source>Next Monday</source>
        <comment>Rule: light again later</comment>
        <translation>Lunedì prossimo</translation>
    </message>
    <message>
        <source>OTP codes go out after 1 hour</source>
        <comment>Rule template</comment>
        <translation>I codici OTP si spengono dopo 1 ora</translation>
    </message>
    <message>
        <source>Invoices are copied to a folder</source>
        <comment>Rule template</comment>
        <translation>Le fatture vengono copiate in una cartella</translation>
    </message>
    <message>
        <source>Figma captures go to the Design strip</source>
        <comment>Rule template</comment>
        <translation>Le catture di Figma vanno sul filo Design</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>Rule summary: one of several alternatives</comment>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>text has %1</source>
        <comment>Rule summary: text contains these words</comment>
        <translation>il testo contiene %1</translation>
    </message>
    <message>
        <source>labeled %1</source>
        <comment>Rule summary: content label</comment>
        <translation>con etichetta %1</translation>
    </message>
    <message>
        <source>has a secret</source>
        <comment>Rule summary</comment>
        <translation>contiene un segreto</translation>
    </message>
    <message>
        <source>a deleted strip</source>
        <comment>Rule summary: its strip was deleted</comment>
        <translation>un filo eliminato</translation>
    </message>
    <message>
        <source>move to %1</source>
        <comment>Rule summary</comment>
        <translation>sposta su %1</translation>
    </message>
    <message>
        <source>copy to %1</source>
        <comment>Rule summary: copy to a folder</comment>
        <translation>copia in %1</translation>
    </message>
    <message>
        <source>put out after %1</source>
        <comment>Rule summary</comment>
        <translation>spegni dopo %1</translation>
    </message>
    <message>
        <source>light again: %1</source>
        <comment>Rule summary: snooze</comment>
        <translation>riaccendi: %1</translation>
    </message>
    <message>
        <source>run “%1”</source>
        <comment>Rule summary: run a Shortcut</comment>
        <translation>esegui “%1”</translation>
    </message>
    <message>
        <source>pin</source>
        <comment>Rule summary</comment>
        <translation>fissa</translation>
    </message>
    <message>
        <source>don’t hang</source>
        <comment>Rule summary</comment>
        <translation>non appendere</translation>
    </message>
    <message>
        <source>Main Strip</source>
        <comment>Name of the default strip</comment>
        <translation>Filo principale</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>Nothing matches.</source>
        <translation>Nessun risultato.</translation>
    </message>
</context>
<context>
    <name>SettingsPane</name>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Apri all’accesso</translation>
    </message>
    <message>
        <source>Sound when a capture arrives</source>
        <translation>Suono all’arrivo di una cattura</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Controlla automaticamente gli aggiornamenti</translation>
    </message>
    <message>
        <source>Place pinned lanterns</source>
        <translation>Posizione delle lanterne fissate</translation>
    </message>
    <message>
        <source>Hide Orvane from screen sharing and screenshots</source>
        <translation>Nascondi Orvane dalla condivisione dello schermo e dalle schermate</translation>
    </message>
    <message>
        <source>Quiet mode</source>
        <translation>Modalità silenziosa</translation>
    </message>
    <message>
        <source>Sync pinned lanterns through the cloud folder</source>
        <translation>Sincronizza le lanterne fissate tramite la cartella cloud</translation>
    </message>
    <message>
        <source>Cloud folder</source>
        <translation>Cartella cloud</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Controlla aggiornamenti…</translation>
    </message>
    <message>
        <source>Quit Orvane</source>
        <translation>Esci da Orvane</translation>
    </message>
    <message>
        <source>Strip</source>
        <translation>Filo</translation>
    </message>
    <message>
        <source>Drop the strip when pointing at the top of the screen</source>
        <translation>Fai scendere il filo puntando la parte alta dello schermo</translation>
    </message>
    <message>
        <source>Drop the strip briefly when a capture arrives</source>
        <translation>Fai scendere il filo per un attimo all’arrivo di una cattura</translation>
    </message>
    <message>
        <source>Announce new captures at the notch</source>
        <translation>Annuncia le nuove catture nel notch</translation>
    </message>
    <message>
        <source>Show even over full-screen apps</source>
        <translation>Mostra anche sopra le applicazioni a schermo intero</translation>
    </message>
    <message>
        <source>Shortcut to show or hide the strip</source>
        <translation>Scorciatoia per mostrare o nascondere il filo</translation>
    </message>
    <message>
        <source>Lantern size</source>
        <translation>Dimensione delle lanterne</translation>
    </message>
    <message>
        <source>Lanterns to keep</source>
        <translation>Lanterne da tenere</translation>
    </message>
    <message>
        <source>Effect when capturing</source>
        <translation>Effetto durante la cattura</translation>
    </message>
    <message>
        <source>Group captures taken in a burst</source>
        <translation>Raggruppa le catture fatte a raffica</translation>
    </message>
    <message>
        <source>Seasonal light</source>
        <translation>Luce di stagione</translation>
    </message>
    <message>
        <source>Strips</source>
        <translation>Fili</translation>
    </message>
    <message>
        <source>Show Strip</source>
        <translation>Mostra il filo</translation>
    </message>
    <message>
        <source>Hide Strip</source>
        <translation>Nascondi il filo</translation>
    </message>
    <message>
        <source>Put Back</source>
        <translation>Rimetti</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Rimuovi tutte</translation>
    </message>
    <message>
        <source>Search in Images…</source>
        <translation>Cerca nelle immagini…</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Schermate</translation>
    </message>
    <message>
        <source>Let Orvane keep captures instead of the screenshots folder</source>
        <translation>Lascia che Orvane tenga le catture al posto della cartella delle schermate</translation>
    </message>
    <message>
        <source>Save folder</source>
        <translation>Cartella di salvataggio</translation>
    </message>
    <message>
        <source>Screen recordings hang on the strip too</source>
        <translation>Anche le registrazioni dello schermo vengono appese al filo</translation>
    </message>
    <message>
        <source>Keep in the basket</source>
        <translation>Tieni nella cesta</translation>
    </message>
    <message>
        <source>River</source>
        <translation>Fiume</translation>
    </message>
    <message>
        <source>Give back the original screenshot settings</source>
        <translation>Ripristina le impostazioni originali delle schermate</translation>
    </message>
    <message>
        <source>Scrolling Capture…</source>
        <translation>Cattura a scorrimento…</translation>
    </message>
    <message>
        <source>Watch a Screen Region…</source>
        <translation>Monitora una regione dello schermo…</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Appunti</translation>
    </message>
    <message>
        <source>Hang copied images</source>
        <translation>Appendi le immagini copiate</translation>
    </message>
    <message>
        <source>Keep a history of copied text</source>
        <translation>Tieni una cronologia del testo copiato</translation>
    </message>
    <message>
        <source>Items to keep</source>
        <translation>Elementi da tenere</translation>
    </message>
    <message>
        <source>Pause for 15 minutes</source>
        <translation>Pausa di 15 minuti</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Cancella la cronologia</translation>
    </message>
    <message>
        <source>Never record from</source>
        <translation>Non registrare mai da</translation>
    </message>
    <message>
        <source>Clipboard History</source>
        <translation>Cronologia degli appunti</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacy</translation>
    </message>
    <message>
        <source>Remove location and device details</source>
        <translation>Rimuovi posizione e dettagli del dispositivo</translation>
    </message>
    <message>
        <source>Veil captures until pointed at</source>
        <translation>Vela le catture finché non le punti</translation>
    </message>
    <message>
        <source>Private captures</source>
        <translation>Catture private</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Blocco</translation>
    </message>
    <message>
        <source>Wipe everything</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <source>Keep Orvane out of backups</source>
        <translation>Tieni Orvane fuori dai backup</translation>
    </message>
    <message>
        <source>Lock Orvane Now</source>
        <translation>Blocca Orvane ora</translation>
    </message>
    <message>
        <source>Watched Folders</source>
        <translation>Cartelle monitorate</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Scorciatoie</translation>
    </message>
    <message>
        <source>Show or hide the strip</source>
        <translation>Mostra o nascondi il filo</translation>
    </message>
    <message>
        <source>Open the clipboard tab</source>
        <translation>Apri la scheda degli appunti</translation>
    </message>
    <message>
        <source>Paste a capture at the cursor</source>
        <translation>Incolla una cattura nel punto del cursore</translation>
    </message>
    <message>
        <source>Veil captures</source>
        <translation>Vela le catture</translation>
    </message>
    <message>
        <source>Remove Shortcut</source>
        <translation>Rimuovi scorciatoia</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Recognize text on this computer</source>
        <translation>Riconosci il testo su questo computer</translation>
    </message>
    <message>
        <source>Hide sensitive information</source>
        <translation>Nascondi le informazioni sensibili</translation>
    </message>
    <message>
        <source>Beautify and automation</source>
        <translation>Abbellimento e automazione</translation>
    </message>
    <message>
        <source>Run a shortcut for every new capture</source>
        <translation>Esegui una scorciatoia per ogni nuova cattura</translation>
    </message>
    <message>
        <source>Find captures in desktop search</source>
        <translation>Trova le catture nella ricerca del desktop</translation>
    </message>
    <message>
        <source>Name and describe captures</source>
        <translation>Dai un nome e una descrizione alle catture</translation>
    </message>
    <message>
        <source>Ask your captures</source>
        <translation>Interroga le tue catture</translation>
    </message>
    <message>
        <source>Secret shield</source>
        <translation>Scudo per i segreti</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traduzione</translation>
    </message>
    <message>
        <source>Where captures were taken</source>
        <translation>Dove sono state fatte le catture</translation>
    </message>
    <message>
        <source>Watched regions</source>
        <translation>Regioni monitorate</translation>
    </message>
    <message>
        <source>Brand kit</source>
        <translation>Kit del marchio</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regole</translation>
    </message>
    <message>
        <source>Roadmap</source>
        <translation>Roadmap</translation>
    </message>
    <message>
        <source>Roadmap &amp; Ideas</source>
        <translation>Roadmap e idee</translation>
    </message>
    <message>
        <source>Dev Log</source>
        <translation>Diario di sviluppo</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>Suggerisci</translation>
    </message>
    <message>
        <source>Vote</source>
        <translation>Vota</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Report a problem</source>
        <translation>Segnala un problema</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Ringraziamenti</translation>
    </message>
</context>
<context>
    <name>ShortcutsPane</name>
    <message>
        <source>Show or hide the strip</source>
        <translation>Mostra o nascondi il filo</translation>
    </message>
    <message>
        <source>Open the clipboard tab</source>
        <translation>Apri la scheda degli appunti</translation>
    </message>
    <message>
        <source>Search the strip</source>
        <translation>Cerca nel filo</translation>
    </message>
    <message>
        <source>Words in screenshots, copied text and links. Return copies the newest match.</source>
        <translation>Parole nelle schermate, nel testo copiato e nei link. Invio copia la corrispondenza più recente.</translation>
    </message>
    <message>
        <source>Paste a capture at the cursor</source>
        <translation>Incolla una cattura nel punto del cursore</translation>
    </message>
    <message>
        <source>The five newest fan out by the pointer; press 1 to 5.</source>
        <translation>Le cinque più recenti si aprono a ventaglio vicino al puntatore; premi da 1 a 5.</translation>
    </message>
    <message>
        <source>Veil captures</source>
        <translation>Vela le catture</translation>
    </message>
    <message>
        <source>Blurs every lantern until you rest the pointer on it.</source>
        <translation>Sfoca ogni lanterna finché non ci posi sopra il puntatore.</translation>
    </message>
    <message>
        <source>Wipe everything</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <source>Strips, basket and copied text to the Trash, with 5 seconds to undo.</source>
        <translation>Fili, cesta e testo copiato nel Cestino, con 5 secondi per annullare.</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Clic</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Alt+Click</source>
        <translation>Alt+Clic</translation>
    </message>
    <message>
        <source>Copy the text in the image</source>
        <translation>Copia il testo dell’immagine</translation>
    </message>
    <message>
        <source>Shift or Ctrl+Click</source>
        <translation>Maiusc o Ctrl+Clic</translation>
    </message>
    <message>
        <source>Select several</source>
        <translation>Seleziona più elementi</translation>
    </message>
    <message>
        <source>Double click</source>
        <translation>Doppio clic</translation>
    </message>
    <message>
        <source>Open in Preview</source>
        <translation>Apri nell’anteprima</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Tieni premuto</translation>
    </message>
    <message>
        <source>Edit or trim</source>
        <translation>Modifica o taglia</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spazio</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Shift+Drag</source>
        <translation>Maiusc+Trascina</translation>
    </message>
    <message>
        <source>Drag a beautified copy</source>
        <translation>Trascina una copia abbellita</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Fissa</translation>
    </message>
    <message>
        <source>Float on screen</source>
        <translation>Fai fluttuare sullo schermo</translation>
    </message>
    <message>
        <source>Mark as private</source>
        <translation>Segna come privata</translation>
    </message>
    <message>
        <source>Search text in images</source>
        <translation>Cerca il testo nelle immagini</translation>
    </message>
    <message>
        <source>Return while searching</source>
        <translation>Invio durante la ricerca</translation>
    </message>
    <message>
        <source>Copy the newest match</source>
        <translation>Copia la corrispondenza più recente</translation>
    </message>
    <message>
        <source>Double click a link</source>
        <translation>Doppio clic su un link</translation>
    </message>
    <message>
        <source>Open it in the browser</source>
        <translation>Aprilo nel browser</translation>
    </message>
    <message>
        <source>Hold a text card</source>
        <translation>Tieni premuta una scheda di testo</translation>
    </message>
    <message>
        <source>Edit the text</source>
        <translation>Modifica il testo</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Updates are not set up in this build yet.</source>
        <translation>Gli aggiornamenti non sono ancora configurati in questa build.</translation>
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
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Screenshots hung like lanterns from the top of the screen.</source>
        <translation>Schermate appese come lanterne in cima allo schermo.</translation>
    </message>
    <message>
        <source>No account, no analytics, no crash reporter. Text recognition runs on this computer.</source>
        <translation type="vanished">Nessun account, nessuna analisi, nessun invio di rapporti sugli arresti. Il riconoscimento del testo avviene su questo computer.</translation>
    </message>
    <message>
        <source>The network is used only to check for updates</source>
        <translation type="vanished">La rete viene usata solo per controllare gli aggiornamenti</translation>
    </message>
    <message>
        <source>. Cloud folder sync goes through a sync service of yours, if you turn it on.</source>
        <translation type="vanished">. La sincronizzazione della cartella cloud passa per un tuo servizio di sincronizzazione, se la attivi.</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacy</translation>
    </message>
    <message>
        <source>Send Report…</source>
        <translation>Invia rapporto…</translation>
    </message>
    <message>
        <source>Report a problem</source>
        <translation>Segnala un problema</translation>
    </message>
    <message>
        <source>Nothing is sent automatically. The report opens in your mail app with the app and system versions, a summary of your settings and recent errors, so you can read and edit it first.</source>
        <translation>Non viene inviato nulla automaticamente. Il rapporto si apre nella tua applicazione di posta con le versioni dell’applicazione e del sistema, un riepilogo delle impostazioni e degli errori recenti, così puoi leggerlo e modificarlo prima.</translation>
    </message>
    <message>
        <source>The strip of lanterns follows the screenshot shelves that came before it, hanging what you capture from the top of the screen. Orvane is written from scratch and uses none of their code, names or artwork.</source>
        <translation>Il filo di lanterne segue gli scaffali per schermate venuti prima, appendendo ciò che catturi in cima allo schermo. Orvane è scritto da zero e non usa nulla del loro codice, dei loro nomi o della loro grafica.</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Ringraziamenti</translation>
    </message>
    <message>
        <source>No account, no analytics, no crash reporter. Text recognition runs on this computer. The network is used only to check for updates. Cloud folder sync goes through a sync service of yours, if you turn it on.</source>
        <translation>Nessun account, nessuna analisi, nessun invio di rapporti sugli arresti. Il riconoscimento del testo avviene su questo computer. La rete viene usata solo per controllare gli aggiornamenti. La sincronizzazione della cartella cloud passa per un tuo servizio di sincronizzazione, se la attivi.</translation>
    </message>
</context>
<context>
    <name>orvane::AppActionsSection</name>
    <message>
        <source>Check Now</source>
        <translation>Controlla ora</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>While Orvane is closed, new screenshots are saved the way the desktop saved them before.</source>
        <translation>Mentre Orvane è chiuso, le nuove schermate vengono salvate come le salvava prima il desktop.</translation>
    </message>
</context>
<context>
    <name>orvane::AppController</name>
    <message>
        <source>%1 · Basket</source>
        <comment>Answer card: when a source image was taken, in the basket</comment>
        <translation>%1 · Cesta</translation>
    </message>
    <message>
        <source>%1 · River</source>
        <comment>Answer card: when a source image was taken, on the river</comment>
        <translation>%1 · Fiume</translation>
    </message>
    <message>
        <source>The file of this image is gone.</source>
        <translation>Il file di questa immagine non c’è più.</translation>
    </message>
    <message>
        <source>This image could not be moved to the river.</source>
        <translation>Impossibile spostare questa immagine nel fiume.</translation>
    </message>
    <message>
        <source>Sync needs a cloud folder. Choose one under Settings › General › Cloud folder, then turn sync on again.</source>
        <translation type="vanished">La sincronizzazione richiede una cartella cloud. Scegline una in Impostazioni › Generale › Cartella cloud, poi riattiva la sincronizzazione.</translation>
    </message>
    <message>
        <source>Allow Orvane to read the page open in %1?</source>
        <comment>Alert: %1 is a web browser</comment>
        <translation>Consentire a Orvane di leggere la pagina aperta in %1?</translation>
    </message>
    <message>
        <source>Orvane keeps the address and title of the page with each capture you take in it, so you can go back there and find the capture by page or site. If you say no, only the app is kept.</source>
        <comment>Alert</comment>
        <translation>Orvane conserva l’indirizzo e il titolo della pagina con ogni cattura che fai lì, così puoi tornarci e trovare la cattura per pagina o per sito. Se rispondi di no, viene conservata solo l’applicazione.</translation>
    </message>
    <message>
        <source>Allow</source>
        <comment>Alert button</comment>
        <translation>Consenti</translation>
    </message>
    <message>
        <source>Don’t Allow</source>
        <comment>Alert button</comment>
        <translation>Non consentire</translation>
    </message>
    <message>
        <source>Return to Where It Was Taken</source>
        <comment>Lantern menu</comment>
        <translation>Torna dove è stata fatta</translation>
    </message>
    <message>
        <source>Copy as Table</source>
        <comment>Lantern menu</comment>
        <translation>Copia come tabella</translation>
    </message>
    <message>
        <source>Save as CSV…</source>
        <comment>Lantern menu</comment>
        <translation>Salva come CSV…</translation>
    </message>
    <message>
        <source>Copy as Code</source>
        <comment>Lantern menu</comment>
        <translation>Copia come codice</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <comment>Save panel title</comment>
        <translation>Salva come CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <comment>Save panel filter</comment>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>The table could not be saved.</source>
        <comment>Alert</comment>
        <translation>Impossibile salvare la tabella.</translation>
    </message>
    <message>
        <source>The edited image was saved as “%1”, but it could not take the capture’s place on the strip.</source>
        <comment>Alert when a saved edit cannot replace its capture</comment>
        <translation>L’immagine modificata è stata salvata come “%1”, ma non ha potuto prendere il posto della cattura sul filo.</translation>
    </message>
    <message>
        <source>Clear the clipboard history?</source>
        <comment>Alert title</comment>
        <translation>Cancellare la cronologia degli appunti?</translation>
    </message>
    <message>
        <source>Every copied text is removed from Orvane. This cannot be undone.</source>
        <comment>Alert text</comment>
        <translation>Ogni testo copiato viene rimosso da Orvane. L’operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>Alert button</comment>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Orvane could not read that text file.</source>
        <translation type="vanished">Orvane non è riuscito a leggere quel file di testo.</translation>
    </message>
    <message>
        <source>The disk is full</source>
        <comment>Notification</comment>
        <translation>Il disco è pieno</translation>
    </message>
    <message>
        <source>New captures and copied texts wait for space on the disk. They are kept as soon as there is room again.</source>
        <comment>Notification</comment>
        <translation>Le nuove catture e i testi copiati aspettano che si liberi spazio sul disco. Vengono conservati appena c’è di nuovo posto.</translation>
    </message>
    <message>
        <source>Captures and copied texts are kept</source>
        <comment>Notification</comment>
        <translation>Catture e testi copiati sono stati conservati</translation>
    </message>
    <message>
        <source>There is room on the disk again: what waited for it is kept.</source>
        <comment>Notification</comment>
        <translation>C’è di nuovo spazio sul disco: ciò che aspettava è stato conservato.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Stop Floating</source>
        <translation>Smetti di fluttuare</translation>
    </message>
    <message>
        <source>Float on Screen</source>
        <translation>Fai fluttuare sullo schermo</translation>
    </message>
    <message>
        <source>Edit Image…</source>
        <translation>Modifica immagine…</translation>
    </message>
    <message>
        <source>Trim…</source>
        <translation>Taglia…</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostra nella cartella</translation>
    </message>
    <message>
        <source>Save to Desktop</source>
        <translation>Salva sulla Scrivania</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Rimuovi fissaggio</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Fissa</translation>
    </message>
    <message numerus="yes">
        <source>Combine %n Images…</source>
        <comment>Lantern menu</comment>
        <translation>
            <numerusform>Combina %n immagine…</numerusform>
            <numerusform>Combina %n immagini…</numerusform>
        </translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Confronta</translation>
    </message>
    <message>
        <source>Export as Report…</source>
        <translation>Esporta come rapporto…</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Separa</translation>
    </message>
    <message>
        <source>Remove from Strip</source>
        <translation>Rimuovi dal filo</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Sposta nel Cestino</translation>
    </message>
    <message>
        <source>Remove All on the Left</source>
        <translation>Rimuovi tutte a sinistra</translation>
    </message>
    <message>
        <source>Remove All on the Right</source>
        <translation>Rimuovi tutte a destra</translation>
    </message>
    <message>
        <source>Move to Strip</source>
        <translation>Sposta sul filo</translation>
    </message>
    <message>
        <source>Main Strip</source>
        <translation>Filo principale</translation>
    </message>
    <message>
        <source>Open with Fingerprint</source>
        <translation>Apri con l’impronta digitale</translation>
    </message>
    <message>
        <source>Open with Password…</source>
        <translation>Apri con la password…</translation>
    </message>
    <message>
        <source>Copy as Image</source>
        <translation>Copia come immagine</translation>
    </message>
    <message>
        <source>Copy as File</source>
        <translation>Copia come file</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Copia il testo</translation>
    </message>
    <message>
        <source>Copy Description</source>
        <translation>Copia la descrizione</translation>
    </message>
    <message>
        <source>Hide &amp; Copy</source>
        <translation>Nascondi e copia</translation>
    </message>
    <message>
        <source>Beautify…</source>
        <translation>Abbellisci…</translation>
    </message>
    <message>
        <source>Beautify &amp; Copy</source>
        <translation>Abbellisci e copia</translation>
    </message>
    <message>
        <source>Unmark Private</source>
        <translation>Togli il segno di privata</translation>
    </message>
    <message>
        <source>Mark as Private</source>
        <translation>Segna come privata</translation>
    </message>
    <message>
        <source>The file “%1” could not be saved.</source>
        <comment>Alert when a made image cannot be written</comment>
        <translation>Impossibile salvare il file “%1”.</translation>
    </message>
    <message>
        <source>The text could not be saved.</source>
        <comment>Edit Text</comment>
        <translation>Impossibile salvare il testo.</translation>
    </message>
    <message>
        <source>An empty text cannot be saved.</source>
        <comment>Edit Text</comment>
        <translation>Un testo vuoto non può essere salvato.</translation>
    </message>
    <message>
        <source>This text is no longer in the clipboard history.</source>
        <comment>Edit Text</comment>
        <translation>Questo testo non è più nella cronologia degli appunti.</translation>
    </message>
    <message>
        <source>unlock Orvane</source>
        <translation>sbloccare Orvane</translation>
    </message>
    <message>
        <source>show private captures</source>
        <translation>mostrare le catture private</translation>
    </message>
    <message>
        <source>Export Here</source>
        <comment>Open panel button: write the report into this folder</comment>
        <translation>Esporta qui</translation>
    </message>
    <message>
        <source>Orvane writes a folder with report.md and the numbered images.</source>
        <comment>Open panel message</comment>
        <translation>Orvane scrive una cartella con report.md e le immagini numerate.</translation>
    </message>
    <message>
        <source>Orvane Report </source>
        <comment>Folder name for an exported report</comment>
        <translation type="vanished">Rapporto Orvane </translation>
    </message>
    <message>
        <source>Captures</source>
        <comment>Report heading</comment>
        <translation>Catture</translation>
    </message>
    <message>
        <source>Voice note</source>
        <comment>Report: voice note heading</comment>
        <translation>Nota vocale</translation>
    </message>
    <message>
        <source>Text in the image</source>
        <comment>Report: OCR text heading</comment>
        <translation>Testo nell’immagine</translation>
    </message>
    <message>
        <source>The report could not be written.</source>
        <comment>Report export error</comment>
        <translation>Impossibile scrivere il rapporto.</translation>
    </message>
    <message>
        <source>River…</source>
        <comment>Status menu item: opens the river window</comment>
        <translation>Fiume…</translation>
    </message>
    <message>
        <source>Light Again on Strip</source>
        <comment>River card menu</comment>
        <extracomment>The river card menu: hangs the capture on the strip again.</extracomment>
        <translation>Riaccendi sul filo</translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>Lantern menu</comment>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>Lantern menu</comment>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <comment>Lantern menu</comment>
        <translation>Mostra nella cartella</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <comment>Lantern menu</comment>
        <translation>Sposta nel Cestino</translation>
    </message>
    <message>
        <source>Scrolling Capture</source>
        <comment>The start of a scrolling capture&apos;s file name</comment>
        <translation>Cattura a scorrimento</translation>
    </message>
    <message>
        <source>“%1” was not handed out: a copy without its location and camera details could not be made.</source>
        <comment>Alert</comment>
        <translation>“%1” non è stata consegnata: non è stato possibile fare una copia senza i dettagli sulla posizione e sulla fotocamera.</translation>
    </message>
    <message>
        <source>“%1” is no longer shared with you</source>
        <translation>“%1” non è più condiviso con te</translation>
    </message>
    <message>
        <source>Its captures are in the basket. No file was deleted.</source>
        <translation>Le sue catture sono nella cesta. Nessun file è stato eliminato.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Shared strips need a cloud folder. Choose one under Settings › General › Cloud folder and let a sync service share it to keep them in step.</source>
        <translation>I fili condivisi richiedono una cartella cloud. Scegline una in Impostazioni › Generale › Cartella cloud e lascia che un servizio di sincronizzazione la condivida per tenerli allineati.</translation>
    </message>
    <message>
        <source>From someone on this strip</source>
        <translation>Da qualcuno su questo filo</translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>Da %1</translation>
    </message>
    <message>
        <source>Copy code </source>
        <comment>Lantern pill: followed by the one-time code</comment>
        <translation type="vanished">Copia il codice </translation>
    </message>
    <message>
        <source>Copy account number</source>
        <comment>Lantern pill</comment>
        <translation>Copia il numero di conto</translation>
    </message>
    <message>
        <source>Copy Code </source>
        <comment>Smart action: followed by the one-time code</comment>
        <translation type="vanished">Copia il codice </translation>
    </message>
    <message>
        <source>Copy Account Number</source>
        <comment>Smart action</comment>
        <translation>Copia il numero di conto</translation>
    </message>
    <message>
        <source>Copy Transfer Note</source>
        <comment>Smart action</comment>
        <translation>Copia la causale del bonifico</translation>
    </message>
    <message>
        <source>Add to Calendar…</source>
        <comment>Smart action</comment>
        <translation>Aggiungi al calendario…</translation>
    </message>
    <message>
        <source>Light Again at </source>
        <comment>Smart action: followed by the date and time</comment>
        <translation type="vanished">Riaccendi il </translation>
    </message>
    <message>
        <source>Open in Maps</source>
        <comment>Smart action</comment>
        <translation>Apri in Mappe</translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>Lantern menu: the smart actions&apos; section</comment>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>The event could not be prepared for Calendar.</source>
        <comment>Alert</comment>
        <translation>Impossibile preparare l’evento per il calendario.</translation>
    </message>
    <message>
        <source>Today at %1</source>
        <comment>Wake time of a snoozed lantern</comment>
        <translation>Oggi alle %1</translation>
    </message>
    <message>
        <source>Tomorrow at %1</source>
        <comment>Wake time of a snoozed lantern</comment>
        <translation>Domani alle %1</translation>
    </message>
    <message>
        <source>In an Hour</source>
        <comment>Snooze choice</comment>
        <translation>Tra un’ora</translation>
    </message>
    <message>
        <source>Tonight, </source>
        <comment>Snooze choice</comment>
        <translation type="vanished">Stasera, </translation>
    </message>
    <message>
        <source>This Afternoon, </source>
        <comment>Snooze choice</comment>
        <translation type="vanished">Questo pomeriggio, </translation>
    </message>
    <message>
        <source>Tomorrow Morning, </source>
        <comment>Snooze choice</comment>
        <translation type="vanished">Domani mattina, </translation>
    </message>
    <message>
        <source>Next Monday, </source>
        <comment>Snooze choice</comment>
        <translation type="vanished">Lunedì prossimo, </translation>
    </message>
    <message>
        <source>Light Again…</source>
        <comment>Lantern menu</comment>
        <translation>Riaccendi…</translation>
    </message>
    <message>
        <source>When I Open</source>
        <comment>Snooze menu header</comment>
        <translation>Quando apro</translation>
    </message>
    <message>
        <source>Pinned lanterns stay lit. Unpin it first.</source>
        <comment>Snooze error</comment>
        <translation>Le lanterne fissate restano accese. Rimuovi prima il fissaggio.</translation>
    </message>
    <message>
        <source>This lantern is no longer on the strip.</source>
        <comment>Snooze error</comment>
        <translation>Questa lanterna non è più sul filo.</translation>
    </message>
    <message>
        <source>Lanterns to Light Again (</source>
        <comment>Status menu item, before the count</comment>
        <translation type="vanished">Lanterne da riaccendere (</translation>
    </message>
    <message>
        <source>Private capture</source>
        <comment>A sealed snoozed lantern&apos;s row</comment>
        <translation>Cattura privata</translation>
    </message>
    <message>
        <source>When </source>
        <comment>Wake of a snoozed lantern</comment>
        <translation type="vanished">Quando </translation>
    </message>
    <message>
        <source> opens</source>
        <comment>Wake of a snoozed lantern</comment>
        <translation type="vanished"> si apre</translation>
    </message>
    <message>
        <source>New Strip</source>
        <translation>Nuovo filo</translation>
    </message>
    <message>
        <source>For example “Work”, “Personal”, or a project name.</source>
        <translation>Per esempio “Lavoro”, “Personale” o il nome di un progetto.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Rename Strip</source>
        <translation>Rinomina filo</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Delete the strip “%1”?</source>
        <translation>Eliminare il filo “%1”?</translation>
    </message>
    <message>
        <source>Its lanterns move to the Main Strip. No image is deleted.</source>
        <translation>Le sue lanterne passano al Filo principale. Nessuna immagine viene eliminata.</translation>
    </message>
    <message>
        <source>Delete Strip</source>
        <translation>Elimina filo</translation>
    </message>
    <message>
        <source>The strip could not be shared: %1</source>
        <extracomment>Alert when a strip could not be shared; %1 says why</extracomment>
        <translation>Impossibile condividere il filo: %1</translation>
    </message>
    <message>
        <source>No e-mail application could be opened.</source>
        <extracomment>Shown in the share window when no mail application could be started</extracomment>
        <translation>Impossibile aprire un’applicazione di posta.</translation>
    </message>
    <message>
        <source>Join my strip “%1” in Orvane</source>
        <extracomment>Subject of the e-mail that invites someone to a shared strip; %1 is the strip&apos;s name</extracomment>
        <translation>Unisciti al mio filo “%1” in Orvane</translation>
    </message>
    <message>
        <source>Open the link below to join the strip “%1” in Orvane:

</source>
        <extracomment>Body of the e-mail that invites someone to a shared strip, before the link the sender pastes; %1 is the strip&apos;s name</extracomment>
        <translation>Apri il link qui sotto per unirti al filo “%1” in Orvane:

</translation>
    </message>
    <message>
        <source>Orvane could not share this strip. </source>
        <translation type="vanished">Orvane non è riuscito a condividere questo filo. </translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>Qualcuno</translation>
    </message>
    <message>
        <source>%1 (invited)</source>
        <extracomment>A person in the list of a shared strip who has not joined yet</extracomment>
        <translation>%1 (invitato)</translation>
    </message>
    <message>
        <source>Nobody has joined yet.</source>
        <extracomment>%1 is the list of people, as &quot;A, B, and C&quot;</extracomment>
        <translation>Non si è ancora unito nessuno.</translation>
    </message>
    <message>
        <source>Shared with %1.</source>
        <translation>Condiviso con %1.</translation>
    </message>
    <message>
        <source>Some files of this strip in the cloud folder were refused: nobody on the strip wrote them, or they were changed since. Orvane&apos;s log names each one.</source>
        <extracomment>Added to who shares a strip when files of its share in the cloud folder were refused</extracomment>
        <translation>Alcuni file di questo filo nella cartella cloud sono stati rifiutati: nessuno sul filo li ha scritti, oppure sono stati modificati dopo. Il registro di Orvane li nomina uno per uno.</translation>
    </message>
    <message>
        <source>“%1” is shared</source>
        <translation>“%1” è condiviso</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Manage People…</source>
        <translation>Gestisci persone…</translation>
    </message>
    <message>
        <source>Stop Sharing…</source>
        <translation>Interrompi condivisione…</translation>
    </message>
    <message>
        <source>Leave Strip…</source>
        <translation>Lascia il filo…</translation>
    </message>
    <message>
        <source>Stop sharing “%1”?</source>
        <translation>Interrompere la condivisione di “%1”?</translation>
    </message>
    <message>
        <source>The strip stays on this computer with its captures. For everyone else it goes away, and its captures go to their basket.</source>
        <translation>Il filo resta su questo computer con le sue catture. Per tutti gli altri sparisce, e le sue catture vanno nella loro cesta.</translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation>Interrompi condivisione</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Leave “%1”?</source>
        <translation>Lasciare “%1”?</translation>
    </message>
    <message>
        <source>Its captures go to the basket. No file is deleted.</source>
        <translation>Le sue catture vanno nella cesta. Nessun file viene eliminato.</translation>
    </message>
    <message>
        <source>Leave Strip</source>
        <translation>Lascia il filo</translation>
    </message>
    <message>
        <source>Orvane could not join this shared strip. </source>
        <translation type="vanished">Orvane non è riuscito a unirsi a questo filo condiviso. </translation>
    </message>
    <message>
        <source>Shared Strip</source>
        <translation>Filo condiviso</translation>
    </message>
    <message>
        <source>Join “%1” shared by %2?</source>
        <extracomment>Asked before joining a strip from an invitation; %1 is the strip, %2 the person who shares it</extracomment>
        <translation>Unirsi a “%1”, condiviso da %2?</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Unisciti</translation>
    </message>
    <message>
        <source>Compare</source>
        <comment>Window title</comment>
        <translation>Confronta</translation>
    </message>
    <message>
        <source>Combined</source>
        <comment>File name for combined images</comment>
        <translation>Combinata</translation>
    </message>
    <message numerus="yes">
        <source>Combine %n Images</source>
        <comment>Window title</comment>
        <translation>
            <numerusform>Combina %n immagine</numerusform>
            <numerusform>Combina %n immagini</numerusform>
        </translation>
    </message>
    <message>
        <source>Translate Image</source>
        <comment>Image translation</comment>
        <translation type="vanished">Traduci immagine</translation>
    </message>
    <message>
        <source>The text is already in %1</source>
        <comment>Image translation</comment>
        <translation type="vanished">Il testo è già in %1</translation>
    </message>
    <message>
        <source>Translation into %1 isn’t available for this text</source>
        <comment>Image translation</comment>
        <translation type="vanished">La traduzione in %1 non è disponibile per questo testo</translation>
    </message>
    <message>
        <source>Couldn’t translate this image</source>
        <comment>Image translation</comment>
        <translation type="vanished">Impossibile tradurre questa immagine</translation>
    </message>
    <message>
        <source>Show Original</source>
        <comment>Image translation</comment>
        <translation type="vanished">Mostra l’originale</translation>
    </message>
    <message>
        <source>Copy Translation</source>
        <comment>Image translation</comment>
        <translation type="vanished">Copia la traduzione</translation>
    </message>
    <message>
        <source>Hang Translated Image</source>
        <comment>Image translation</comment>
        <translation type="vanished">Appendi l’immagine tradotta</translation>
    </message>
    <message>
        <source>Translate Into</source>
        <comment>Image translation</comment>
        <translation type="vanished">Traduci in</translation>
    </message>
    <message>
        <source>Automatic</source>
        <comment>Image translation</comment>
        <translation type="vanished">Automatica</translation>
    </message>
    <message>
        <source>Loading Languages…</source>
        <comment>Image translation</comment>
        <translation type="vanished">Caricamento delle lingue…</translation>
    </message>
    <message>
        <source>Translated to %1</source>
        <comment>Image translation</comment>
        <translation type="vanished">Tradotta in %1</translation>
    </message>
    <message>
        <source>Couldn’t read the original image.</source>
        <comment>Image translation</comment>
        <translation type="vanished">Impossibile leggere l’immagine originale.</translation>
    </message>
    <message>
        <source>The recording could not be trimmed.</source>
        <comment>Alert when a trimmed copy cannot be written</comment>
        <translation>Impossibile tagliare la registrazione.</translation>
    </message>
    <message>
        <source>Orvane can&apos;t use the microphone</source>
        <translation type="vanished">Orvane non può usare il microfono</translation>
    </message>
    <message>
        <source>No sound server or microphone answers. Check that the sound server is running and a microphone is connected to record voice notes.</source>
        <translation type="vanished">Nessun server audio o microfono risponde. Per registrare note vocali, controlla che il server audio sia in esecuzione e che un microfono sia collegato.</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation type="vanished">Non ora</translation>
    </message>
    <message>
        <source>The voice note could not be played.</source>
        <translation type="vanished">Impossibile riprodurre la nota vocale.</translation>
    </message>
    <message>
        <source>Record Note (hold V)</source>
        <translation type="vanished">Registra una nota (tieni premuto V)</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation type="vanished">Interrompi la riproduzione</translation>
    </message>
    <message>
        <source>Play Note</source>
        <translation type="vanished">Riproduci la nota</translation>
    </message>
    <message>
        <source>Copy Note</source>
        <translation type="vanished">Copia la nota</translation>
    </message>
    <message>
        <source>Delete Note</source>
        <translation type="vanished">Elimina la nota</translation>
    </message>
    <message>
        <source>Wiped</source>
        <translation>Tutto cancellato</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Wiping…</source>
        <translation>Cancellazione…</translation>
    </message>
    <message>
        <source>Orvane Report %1</source>
        <comment>Folder name for an exported report: %1 is the date and time</comment>
        <translation>Rapporto Orvane %1</translation>
    </message>
    <message>
        <source>Copy code %1</source>
        <comment>Lantern pill: %1 is the one-time code</comment>
        <translation>Copia il codice %1</translation>
    </message>
    <message>
        <source>Copy Code %1</source>
        <comment>Smart action: %1 is the one-time code</comment>
        <translation>Copia il codice %1</translation>
    </message>
    <message>
        <source>Light Again at %1</source>
        <comment>Smart action: %1 is the date and time</comment>
        <translation>Riaccendi il %1</translation>
    </message>
    <message>
        <source>Lanterns to Light Again (%1)</source>
        <comment>Status menu item: %1 is the count</comment>
        <translation>Lanterne da riaccendere (%1)</translation>
    </message>
    <message>
        <source>When %1 opens</source>
        <comment>Wake of a snoozed lantern: %1 is the app</comment>
        <translation>Quando si apre %1</translation>
    </message>
    <message>
        <source>Orvane could not share this strip. %1</source>
        <translation>Orvane non è riuscito a condividere questo filo. %1</translation>
    </message>
    <message>
        <source>Orvane could not join this shared strip. The invitation link is incomplete.</source>
        <translation>Orvane non è riuscito a unirsi a questo filo condiviso. Il link dell’invito è incompleto.</translation>
    </message>
    <message>
        <source>Orvane could not join this shared strip. %1</source>
        <translation>Orvane non è riuscito a unirsi a questo filo condiviso. %1</translation>
    </message>
    <message>
        <source>Tonight, %1</source>
        <comment>Snooze choice: %1 is the time</comment>
        <translation>Stasera, %1</translation>
    </message>
    <message>
        <source>This Afternoon, %1</source>
        <comment>Snooze choice: %1 is the time</comment>
        <translation>Questo pomeriggio, %1</translation>
    </message>
    <message>
        <source>Tomorrow Morning, %1</source>
        <comment>Snooze choice: %1 is the time</comment>
        <translation>Domani mattina, %1</translation>
    </message>
    <message>
        <source>Next Monday, %1</source>
        <comment>Snooze choice: %1 is the time</comment>
        <translation>Lunedì prossimo, %1</translation>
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
        <translation>Il modello linguistico non ha risposto: al suo indirizzo non risponde nulla.</translation>
    </message>
    <message>
        <source>The language model did not answer: its server reported an error.</source>
        <translation>Il modello linguistico non ha risposto: il suo server ha segnalato un errore.</translation>
    </message>
    <message>
        <source>The language model did not answer: its reply could not be read.</source>
        <translation>Il modello linguistico non ha risposto: la sua risposta non si è potuta leggere.</translation>
    </message>
    <message>
        <source>The language model did not answer: its reply was empty.</source>
        <translation>Il modello linguistico non ha risposto: la sua risposta era vuota.</translation>
    </message>
    <message>
        <source>The language model was not asked: these images hold private text.</source>
        <translation>Il modello linguistico non è stato interrogato: queste immagini contengono testo privato.</translation>
    </message>
    <message>
        <source>Answer</source>
        <comment>Answer card under the search: its name for assistive technology</comment>
        <translation>Risposta</translation>
    </message>
    <message>
        <source>Image %1, %2</source>
        <comment>Answer card: a numbered source image and its caption</comment>
        <translation>Immagine %1, %2</translation>
    </message>
    <message>
        <source>Looking through your captures…</source>
        <translation>Ricerca nelle tue catture…</translation>
    </message>
    <message>
        <source>Images that may hold the answer</source>
        <translation>Immagini che potrebbero contenere la risposta</translation>
    </message>
    <message>
        <source>Nothing in your captures answers this.</source>
        <translation>Nulla nelle tue catture risponde a questa domanda.</translation>
    </message>
    <message>
        <source>Closest images</source>
        <translation>Immagini più vicine</translation>
    </message>
    <message>
        <source>Ask about something in your captures, like “wifi password yesterday?”</source>
        <translation>Chiedi qualcosa sulle tue catture, come “password del wifi di ieri?”</translation>
    </message>
</context>
<context>
    <name>orvane::AskSettingsSection</name>
    <message>
        <source>End a search with “?” and press Return</source>
        <translation>Termina una ricerca con “?” e premi Invio</translation>
    </message>
    <message>
        <source>Ask your captures</source>
        <translation>Interroga le tue catture</translation>
    </message>
    <message>
        <source>Turn on text recognition first: answers come from the text in your images.</source>
        <translation>Attiva prima il riconoscimento del testo: le risposte vengono dal testo nelle tue immagini.</translation>
    </message>
    <message>
        <source>The language model at %1 answers from up to six images, which are shown. Your question and the text of those images are sent there.</source>
        <translation>Il modello linguistico su %1 risponde partendo da un massimo di sei immagini, che vengono mostrate. La tua domanda e il testo di quelle immagini vengono inviati lì.</translation>
    </message>
    <message>
        <source>The language model on this computer answers from up to six images and shows them. Nothing leaves this computer.</source>
        <translation>Il modello linguistico su questo computer risponde partendo da un massimo di sei immagini e le mostra. Nulla lascia questo computer.</translation>
    </message>
    <message>
        <source>Shows the images most likely to hold the answer, with the matching line. With a language model set up, it also answers in a sentence.</source>
        <translation>Mostra le immagini che più probabilmente contengono la risposta, con la riga corrispondente. Con un modello linguistico configurato, risponde anche con una frase.</translation>
    </message>
</context>
<context>
    <name>orvane::BasketCard</name>
    <message>
        <source>The oldest image on the strip goes to the basket to make room.</source>
        <translation>L’immagine più vecchia sul filo va nella cesta per fare spazio.</translation>
    </message>
    <message>
        <source>Hang it back on the strip</source>
        <translation>Riappendila al filo</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Let it drift down to the river now</source>
        <translation>Lasciala scendere subito nel fiume</translation>
    </message>
    <message>
        <source>Drift Down to the River</source>
        <extracomment>The drift button of a basket card and its context menu item.</extracomment>
        <translation>Scendi nel fiume</translation>
    </message>
</context>
<context>
    <name>orvane::BasketView</name>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ieri</translation>
    </message>
    <message>
        <source>Put out %1</source>
        <extracomment>A basket card&apos;s caption: &quot;Put out&quot; and how long ago, as &quot;5 minutes ago&quot;.</extracomment>
        <translation>Spenta %1</translation>
    </message>
    <message numerus="yes">
        <source>%n days left</source>
        <translation>
            <numerusform>manca %n giorno</numerusform>
            <numerusform>mancano %n giorni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>each drifts down to the river after %n days</source>
        <translation>
            <numerusform>ognuna scende nel fiume dopo %n giorno</numerusform>
            <numerusform>ognuna scende nel fiume dopo %n giorni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>each goes to the Trash after %n days</source>
        <translation>
            <numerusform>ognuna va nel Cestino dopo %n giorno</numerusform>
            <numerusform>ognuna va nel Cestino dopo %n giorni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln images</source>
        <translation>
            <numerusform>%Ln immagine</numerusform>
            <numerusform>%Ln immagini</numerusform>
        </translation>
    </message>
    <message>
        <source>Put-out images</source>
        <translation>Immagini spente</translation>
    </message>
    <message>
        <source>View River</source>
        <translation>Vedi il fiume</translation>
    </message>
    <message>
        <source>Empty Basket…</source>
        <translation>Svuota la cesta…</translation>
    </message>
    <message>
        <source>Search the basket</source>
        <translation>Cerca nella cesta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>The strip is full: restoring an image puts out the oldest one.</source>
        <translation>Il filo è pieno: ripristinare un’immagine spegne la più vecchia.</translation>
    </message>
    <message>
        <source>The basket is empty.</source>
        <translation>La cesta è vuota.</translation>
    </message>
    <message>
        <source>Nothing matches.</source>
        <translation>Nessun risultato.</translation>
    </message>
    <message>
        <source>Orvane</source>
        <translation>Orvane</translation>
    </message>
    <message>
        <source>Empty the basket?</source>
        <translation>Svuotare la cesta?</translation>
    </message>
    <message>
        <source>Images in Orvane&apos;s folders go to the Trash, where you can still get them back. Images elsewhere stay where they are.</source>
        <translation>Le immagini nelle cartelle di Orvane vanno nel Cestino, da cui puoi ancora recuperarle. Le immagini altrove restano dove sono.</translation>
    </message>
    <message>
        <source>Empty Basket</source>
        <translation>Svuota la cesta</translation>
    </message>
    <message>
        <source>Delete Orvane&apos;s images permanently, skipping the Trash</source>
        <translation>Elimina definitivamente le immagini di Orvane, senza passare dal Cestino</translation>
    </message>
    <message>
        <source>Delete these images permanently?</source>
        <translation>Eliminare definitivamente queste immagini?</translation>
    </message>
    <message>
        <source>They will not be in the Trash and cannot be brought back.</source>
        <translation>Non finiranno nel Cestino e non potranno essere recuperate.</translation>
    </message>
    <message>
        <source>Delete Permanently</source>
        <translation>Elimina definitivamente</translation>
    </message>
</context>
<context>
    <name>orvane::BrandKitSection</name>
    <message>
        <source>Brand kit</source>
        <translation>Kit del marchio</translation>
    </message>
    <message>
        <source>Use for Shift-drag and “Beautify &amp; Copy”</source>
        <translation>Usa per Maiusc+trascina e “Abbellisci e copia”</translation>
    </message>
    <message>
        <source>Built-in: %1</source>
        <translation>Predefinita: %1</translation>
    </message>
    <message>
        <source>Chosen in Settings › Tools.</source>
        <translation>Scelta in Impostazioni › Strumenti.</translation>
    </message>
    <message numerus="yes">
        <source>Kept, not used: only the first %n presets are used.</source>
        <translation>
            <numerusform>Conservata, non usata: viene usata solo la prima preimpostazione.</numerusform>
            <numerusform>Conservate, non usate: vengono usate solo le prime %n preimpostazioni.</numerusform>
        </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Elimina…</translation>
    </message>
    <message>
        <source>New Preset</source>
        <translation>Nuova preimpostazione</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 presets</source>
        <translation>
            <numerusform>%n preimpostazione su %1</numerusform>
            <numerusform>%n preimpostazioni su %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Shift-drag a lantern, or choose “Beautify &amp; Copy”, to use the chosen preset.</source>
        <translation>Trascina una lanterna tenendo premuto Maiusc, o scegli “Abbellisci e copia”, per usare la preimpostazione scelta.</translation>
    </message>
    <message>
        <source>My Preset</source>
        <translation>La mia preimpostazione</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>Copia di %1</translation>
    </message>
    <message>
        <source>Delete Preset</source>
        <translation>Elimina preimpostazione</translation>
    </message>
    <message>
        <source>Delete the preset “%1”?</source>
        <translation>Eliminare la preimpostazione “%1”?</translation>
    </message>
</context>
<context>
    <name>orvane::BrandPresetEditor</name>
    <message>
        <source>Edit “%1”</source>
        <translation>Modifica “%1”</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colori</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direzione</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Mescola</translation>
    </message>
    <message>
        <source>Painting</source>
        <translation>Dipinto</translation>
    </message>
    <message>
        <source>Taken from each image when it is beautified.</source>
        <translation>Ricavato da ogni immagine quando viene abbellita.</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Margine</translation>
    </message>
    <message>
        <source>Corner radius</source>
        <translation>Raggio degli angoli</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Ombra</translation>
    </message>
    <message>
        <source>Logo opacity</source>
        <translation>Opacità del logo</translation>
    </message>
    <message>
        <source>Logo size</source>
        <translation>Dimensione del logo</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>Filigrana</translation>
    </message>
    <message>
        <source>Your name or site</source>
        <translation>Il tuo nome o sito</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>Corner</source>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Scegli…</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>A PNG, ideally with a transparent background.</source>
        <translation>Un PNG, meglio se con sfondo trasparente.</translation>
    </message>
</context>
<context>
    <name>orvane::BugReportModel</name>
    <message>
        <source>Bug report</source>
        <translation>Segnalazione di bug</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Passaggi</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Risultato atteso</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Risultato effettivo</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Schermo</translation>
    </message>
    <message>
        <source>App</source>
        <translation>Applicazione</translation>
    </message>
    <message>
        <source>Captured at</source>
        <translation>Catturato in</translation>
    </message>
    <message>
        <source>Voice note</source>
        <translation>Nota vocale</translation>
    </message>
</context>
<context>
    <name>orvane::BugReportView</name>
    <message>
        <source>Bug Report</source>
        <translation>Segnalazione di bug</translation>
    </message>
    <message>
        <source>What goes wrong?</source>
        <translation>Che cosa non va?</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Passaggi</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Risultato atteso</translation>
    </message>
    <message>
        <source>What should happen (optional)</source>
        <translation>Che cosa dovrebbe succedere (facoltativo)</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Risultato effettivo</translation>
    </message>
    <message>
        <source>What happens instead (optional)</source>
        <translation>Che cosa succede invece (facoltativo)</translation>
    </message>
    <message>
        <source>Include the computer, screens, apps and where each capture was taken</source>
        <translation>Includi il computer, gli schermi, le applicazioni e dove è stata fatta ogni cattura</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Copy Markdown</source>
        <translation>Copia Markdown</translation>
    </message>
    <message>
        <source>Save Folder…</source>
        <translation>Salva cartella…</translation>
    </message>
    <message>
        <source>Save HTML…</source>
        <translation>Salva HTML…</translation>
    </message>
    <message>
        <source>Save PDF…</source>
        <translation>Salva PDF…</translation>
    </message>
</context>
<context>
    <name>orvane::BugStepRow</name>
    <message>
        <source>Step %1</source>
        <translation>Passaggio %1</translation>
    </message>
    <message>
        <source>Mark what changed</source>
        <translation>Segna ciò che è cambiato</translation>
    </message>
    <message>
        <source>Writing a caption…</source>
        <translation>Scrittura di una didascalia…</translation>
    </message>
    <message>
        <source>What happens in this step?</source>
        <translation>Che cosa succede in questo passaggio?</translation>
    </message>
</context>
<context>
    <name>orvane::ByteCountText</name>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <comment>A size under a kilobyte</comment>
        <translation>
            <numerusform>%Ln byte</numerusform>
            <numerusform>%Ln byte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::CapturePane</name>
    <message>
        <source>Restore the original screenshot settings?</source>
        <translation>Ripristinare le impostazioni originali delle schermate?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Orvane is keeping your screenshots: your screenshot tool saves them in Orvane&apos;s folder.</source>
        <translation>Orvane sta tenendo le tue schermate: il tuo strumento per le schermate le salva nella cartella di Orvane.</translation>
    </message>
    <message>
        <source>Let Orvane keep captures instead of the screenshots folder</source>
        <translation>Lascia che Orvane tenga le catture al posto della cartella delle schermate</translation>
    </message>
    <message>
        <source>Captures appear instantly on the strip</source>
        <translation>Le catture compaiono subito sul filo</translation>
    </message>
    <message>
        <source>Use Orvane&apos;s Folder</source>
        <translation>Usa la cartella di Orvane</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Scegli…</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostra nella cartella</translation>
    </message>
    <message>
        <source>Save folder</source>
        <translation>Cartella di salvataggio</translation>
    </message>
    <message>
        <source>Copy each new screenshot</source>
        <translation>Copia ogni nuova schermata</translation>
    </message>
    <message>
        <source>Every screenshot goes to the clipboard as it hangs, ready to paste. Private captures are never copied.</source>
        <translation>Ogni schermata va negli appunti appena viene appesa, pronta da incollare. Le catture private non vengono mai copiate.</translation>
    </message>
    <message>
        <source>Screen recordings hang on the strip too</source>
        <translation>Anche le registrazioni dello schermo vengono appese al filo</translation>
    </message>
    <message>
        <source>Keep screenshots</source>
        <translation>Tieni le schermate</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 giorno</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 giorni</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 giorni</translation>
    </message>
    <message>
        <source>Keep in the basket</source>
        <translation>Tieni nella cesta</translation>
    </message>
    <message>
        <source>Open Basket</source>
        <translation>Apri la cesta</translation>
    </message>
    <message>
        <source>Put-out images</source>
        <translation>Immagini spente</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Ripristina…</translation>
    </message>
    <message>
        <source>Give back the original screenshot settings</source>
        <translation>Ripristina le impostazioni originali delle schermate</translation>
    </message>
    <message>
        <source>Your screenshot tool saves to the folder it used before Orvane again.</source>
        <translation>Il tuo strumento per le schermate torna a salvare nella cartella che usava prima di Orvane.</translation>
    </message>
    <message numerus="yes">
        <source>In the basket now: %Ln images</source>
        <translation>
            <numerusform>Nella cesta ora: %Ln immagine</numerusform>
            <numerusform>Nella cesta ora: %Ln immagini</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::CaptureToolsSection</name>
    <message>
        <source>Start…</source>
        <translation>Avvia…</translation>
    </message>
    <message>
        <source>Stop Watching All</source>
        <translation>Smetti di monitorare tutte</translation>
    </message>
    <message>
        <source>Mirrors part of the screen and tells you when text appears or it changes.</source>
        <translation>Rispecchia una parte dello schermo e ti avvisa quando compare del testo o quando cambia.</translation>
    </message>
    <message>
        <source>Capture tools</source>
        <translation>Strumenti di cattura</translation>
    </message>
    <message>
        <source>Scrolling Capture…</source>
        <translation>Cattura a scorrimento…</translation>
    </message>
    <message>
        <source>Capture a long page by scrolling through it.</source>
        <translation>Cattura una pagina lunga scorrendola.</translation>
    </message>
    <message numerus="yes">
        <source>Watching %n Region(s)</source>
        <translation>
            <numerusform>%n regione monitorata</numerusform>
            <numerusform>%n regioni monitorate</numerusform>
        </translation>
    </message>
    <message>
        <source>Watch a Screen Region…</source>
        <translation>Monitora una regione dello schermo…</translation>
    </message>
    <message>
        <source>Watch Another Region…</source>
        <translation>Monitora un’altra regione…</translation>
    </message>
</context>
<context>
    <name>orvane::ClipboardActionsSection</name>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
</context>
<context>
    <name>orvane::ClipboardPane</name>
    <message>
        <source>Hang copied images</source>
        <translation>Appendi le immagini copiate</translation>
    </message>
    <message>
        <source>A capture copied to the clipboard, or an image copied in another application, lights up on the strip.</source>
        <translation>Una cattura copiata negli appunti, o un’immagine copiata in un’altra applicazione, si accende sul filo.</translation>
    </message>
    <message>
        <source>Keep a history of copied text</source>
        <translation>Tieni una cronologia del testo copiato</translation>
    </message>
    <message>
        <source>Text and hex colors, on the Text line (%1). Styled text keeps its style.</source>
        <translation>Testo e colori esadecimali, sulla Riga di testo (%1). Il testo formattato mantiene il suo stile.</translation>
    </message>
    <message>
        <source>Keep copied links</source>
        <translation>Tieni i link copiati</translation>
    </message>
    <message>
        <source>Each web address with its site, on the Text line. Double-click opens it.</source>
        <translation>Ogni indirizzo web con il suo sito, sulla Riga di testo. Un doppio clic lo apre.</translation>
    </message>
    <message>
        <source>Encrypted on this computer</source>
        <translation>Cifrata su questo computer</translation>
    </message>
    <message>
        <source>Only in memory</source>
        <translation>Solo in memoria</translation>
    </message>
    <message>
        <source>Store history</source>
        <translation>Conserva la cronologia</translation>
    </message>
    <message>
        <source>Items to keep</source>
        <translation>Elementi da tenere</translation>
    </message>
    <message>
        <source>Clear…</source>
        <translation>Cancella…</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>Pause for 15 minutes</source>
        <translation>Pausa di 15 minuti</translation>
    </message>
    <message>
        <source>While sharing your screen.</source>
        <translation>Mentre condividi lo schermo.</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Cancella la cronologia</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>Aggiungi applicazione…</translation>
    </message>
    <message>
        <source>Password managers marking items as secret are always skipped.</source>
        <translation>I gestori di password che segnano gli elementi come segreti vengono sempre saltati.</translation>
    </message>
    <message>
        <source>Never record from</source>
        <translation>Non registrare mai da</translation>
    </message>
</context>
<context>
    <name>orvane::ClipboardTab</name>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Pause 15 minutes</source>
        <translation>Pausa di 15 minuti</translation>
    </message>
    <message>
        <source>Copy some text, a link or a color, and it hangs here</source>
        <translation>Copia un testo, un link o un colore e verrà appeso qui</translation>
    </message>
    <message>
        <source>history stays on this computer</source>
        <translation>la cronologia resta su questo computer</translation>
    </message>
    <message numerus="yes">
        <source>Skipped %Ln items from password managers</source>
        <translation>
            <numerusform>Saltato %Ln elemento dei gestori di password</numerusform>
            <numerusform>Saltati %Ln elementi dei gestori di password</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::CloudSyncFeature</name>
    <message>
        <source>Sync needs a cloud folder. Choose one under Settings › General › Cloud folder, then turn sync on again.</source>
        <translation>La sincronizzazione richiede una cartella cloud. Scegline una in Impostazioni › Generale › Cartella cloud, poi riattiva la sincronizzazione.</translation>
    </message>
</context>
<context>
    <name>orvane::CombineView</name>
    <message>
        <source>Spacing</source>
        <comment>Combine option</comment>
        <translation>Spaziatura</translation>
    </message>
    <message>
        <source>Background</source>
        <comment>Combine option</comment>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <comment>Combine button</comment>
        <translation>Esporta PDF…</translation>
    </message>
    <message>
        <source>Export GIF…</source>
        <comment>Combine button</comment>
        <translation>Esporta GIF…</translation>
    </message>
    <message>
        <source>Hang on the Strip</source>
        <comment>Combine button</comment>
        <translation>Appendi al filo</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <comment>Save dialog file type</comment>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>GIF image (*.gif)</source>
        <comment>Save dialog file type</comment>
        <translation>Immagine GIF (*.gif)</translation>
    </message>
</context>
<context>
    <name>orvane::CompareView</name>
    <message>
        <source>Divider</source>
        <comment>Compare control</comment>
        <translation>Divisore</translation>
    </message>
    <message>
        <source>After</source>
        <comment>Compare control: opacity of the second image</comment>
        <translation>Dopo</translation>
    </message>
    <message numerus="yes">
        <source>%Ln pixels differ</source>
        <comment>Compare: changed pixel count</comment>
        <translation>
            <numerusform>%Ln pixel diverso</numerusform>
            <numerusform>%Ln pixel diversi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::ContextSettingsSection</name>
    <message>
        <source>Remember where captures were taken</source>
        <translation>Ricorda dove sono state fatte le catture</translation>
    </message>
    <message>
        <source>The page open in your browser, or the window and document of the app in front. “Return to Where It Was Taken” goes back there, and search finds captures by page, site or file.</source>
        <translation>La pagina aperta nel browser, oppure la finestra e il documento dell’applicazione in primo piano. “Torna dove è stata fatta” ti riporta lì, e la ricerca trova le catture per pagina, sito o file.</translation>
    </message>
    <message>
        <source>Privacy Settings…</source>
        <translation>Impostazioni della privacy…</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Permessi</translation>
    </message>
    <message>
        <source>The first capture in each browser makes Orvane ask whether it may read its current page; if you say no, only the app is kept. Window titles and documents of other apps are read only once you allow auto-paste, which Orvane never asks for here.</source>
        <translation>La prima cattura in ogni browser fa sì che Orvane chieda se può leggerne la pagina attuale; se rispondi di no, viene conservata solo l’applicazione. I titoli delle finestre e i documenti delle altre applicazioni vengono letti solo dopo che consenti l’incolla automatico, che Orvane qui non chiede mai.</translation>
    </message>
    <message>
        <source>Where captures were taken</source>
        <translation>Dove sono state fatte le catture</translation>
    </message>
    <message>
        <source>Browsers</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Orvane reads the current page only of the browsers you allowed.</source>
        <translation>Orvane legge la pagina attuale solo dei browser che hai consentito.</translation>
    </message>
    <message>
        <source>No browser has been asked yet.</source>
        <translation>Non è stato ancora chiesto a nessun browser.</translation>
    </message>
</context>
<context>
    <name>orvane::CopiedTextActions</name>
    <message>
        <source>Copy</source>
        <comment>Copied-text menu</comment>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Open Link</source>
        <comment>Copied-text menu</comment>
        <translation>Apri il link</translation>
    </message>
    <message numerus="yes">
        <source>Open %n Links</source>
        <comment>Copied-text menu</comment>
        <translation>
            <numerusform>Apri %n link</numerusform>
            <numerusform>Apri %n link</numerusform>
        </translation>
    </message>
    <message>
        <source>Edit…</source>
        <comment>Copied-text menu</comment>
        <translation>Modifica…</translation>
    </message>
    <message>
        <source>Stop Floating</source>
        <comment>Copied-text menu</comment>
        <translation>Smetti di fluttuare</translation>
    </message>
    <message>
        <source>Float on Screen</source>
        <comment>Copied-text menu</comment>
        <translation>Fai fluttuare sullo schermo</translation>
    </message>
    <message>
        <source>Pin</source>
        <comment>Copied-text menu</comment>
        <translation>Fissa</translation>
    </message>
    <message>
        <source>Unpin</source>
        <comment>Copied-text menu</comment>
        <translation>Rimuovi fissaggio</translation>
    </message>
    <message>
        <source>Delete from History</source>
        <comment>Copied-text menu</comment>
        <translation>Elimina dalla cronologia</translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln from History</source>
        <comment>Copied-text menu</comment>
        <translation>
            <numerusform>Elimina %Ln dalla cronologia</numerusform>
            <numerusform>Elimina %Ln dalla cronologia</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear History…</source>
        <comment>Copied-text menu</comment>
        <translation>Cancella la cronologia…</translation>
    </message>
</context>
<context>
    <name>orvane::DescribeLookField</name>
    <message>
        <source>Try words like “dark”, “square”, “soft shadow”, “browser”, “aurora”.</source>
        <translation>Prova parole come “scuro”, “quadrato”, “ombra morbida”, “browser”, “aurora”.</translation>
    </message>
    <message>
        <source>Describe a look…</source>
        <comment>Describe-a-look field</comment>
        <translation>Descrivi uno stile…</translation>
    </message>
</context>
<context>
    <name>orvane::EditorCanvasView</name>
    <message>
        <source>Text</source>
        <comment>Editor text placeholder</comment>
        <translation>Testo</translation>
    </message>
</context>
<context>
    <name>orvane::EditorShareButton</name>
    <message>
        <source>Share</source>
        <comment>Editor button</comment>
        <translation>Condividi</translation>
    </message>
    <message>
        <source>The file “%1” could not be saved.</source>
        <comment>Alert when the edited image cannot be written</comment>
        <translation>Impossibile salvare il file “%1”.</translation>
    </message>
    <message>
        <source>Open With…</source>
        <comment>Editor share menu</comment>
        <translation>Apri con…</translation>
    </message>
    <message>
        <source>E-mail…</source>
        <comment>Editor share menu</comment>
        <translation>Email…</translation>
    </message>
    <message>
        <source>No mail application could be started.</source>
        <comment>Editor share menu</comment>
        <translation>Impossibile avviare un’applicazione di posta.</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <comment>Editor share menu</comment>
        <translation>Mostra nella cartella</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>Editor share menu</comment>
        <translation>Copia</translation>
    </message>
</context>
<context>
    <name>orvane::EditorView</name>
    <message>
        <source>In this look the picture is made smaller: a look makes pictures of at most %1 pixels on the longer side and %2 megapixels.</source>
        <comment>Editor footer</comment>
        <translation>In questo stile l’immagine viene rimpicciolita: uno stile produce immagini di al massimo %1 pixel sul lato più lungo e %2 megapixel.</translation>
    </message>
    <message>
        <source>A copy of %1 × %2 pixels is edited here; Save, Copy and Share make the picture from its full %3 × %4 pixels.</source>
        <comment>Editor footer</comment>
        <translation>Qui si modifica una copia di %1 × %2 pixel; Salva, Copia e Condividi producono l’immagine con tutti i suoi %3 × %4 pixel.</translation>
    </message>
    <message>
        <source>Show or hide Beautify</source>
        <comment>Editor toolbar</comment>
        <translation>Mostra o nascondi Abbellisci</translation>
    </message>
    <message>
        <source>Variations</source>
        <comment>Editor toolbar</comment>
        <translation>Varianti</translation>
    </message>
    <message>
        <source>See four looks to choose from</source>
        <comment>Editor toolbar</comment>
        <translation>Vedi quattro stili tra cui scegliere</translation>
    </message>
    <message>
        <source>Undo</source>
        <comment>Editor toolbar</comment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <comment>Editor toolbar</comment>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <comment>Editor toolbar</comment>
        <translation>Ruota a sinistra</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <comment>Editor toolbar</comment>
        <translation>Ruota a destra</translation>
    </message>
    <message>
        <source>Flip horizontally</source>
        <comment>Editor toolbar</comment>
        <translation>Rifletti orizzontalmente</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <comment>Editor toolbar</comment>
        <translation>Rifletti verticalmente</translation>
    </message>
    <message>
        <source>Ratio</source>
        <comment>Editor crop bar</comment>
        <translation>Proporzioni</translation>
    </message>
    <message>
        <source>Free</source>
        <comment>Editor crop ratio</comment>
        <translation>Libere</translation>
    </message>
    <message>
        <source>Pixels</source>
        <comment>Editor crop bar</comment>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>W</source>
        <comment>Editor crop width</comment>
        <translation>L</translation>
    </message>
    <message>
        <source>H</source>
        <comment>Editor crop height</comment>
        <translation>A</translation>
    </message>
    <message>
        <source>Apply</source>
        <comment>Editor crop bar</comment>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>Editor crop bar</comment>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>The original stays untouched. Saving makes a new file next to it.</source>
        <comment>Editor footer</comment>
        <translation>L’originale resta intatto. Salvando si crea un nuovo file accanto a esso.</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>Editor button</comment>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Preparing to share…</source>
        <comment>Editor footer</comment>
        <translation>Preparazione della condivisione…</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>Editor button</comment>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Saving…</source>
        <comment>Editor footer</comment>
        <translation>Salvataggio…</translation>
    </message>
    <message>
        <source>The file “%1” could not be saved.</source>
        <comment>Alert when the edited image cannot be written</comment>
        <translation>Impossibile salvare il file “%1”.</translation>
    </message>
    <message>
        <source>Copying…</source>
        <comment>Editor footer</comment>
        <translation>Copia in corso…</translation>
    </message>
</context>
<context>
    <name>orvane::FloatingLanternPanel</name>
    <message>
        <source>Floating capture</source>
        <translation>Cattura fluttuante</translation>
    </message>
</context>
<context>
    <name>orvane::FloatingLanternView</name>
    <message>
        <source>Floating capture</source>
        <translation>Cattura fluttuante</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiata</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traduci</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Traduzione…</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Originale</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>orvane::FloatingNotePanel</name>
    <message>
        <source>Floating Note</source>
        <translation>Nota fluttuante</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>orvane::FoldersPane</name>
    <message>
        <source>Stop Watching</source>
        <translation>Smetti di monitorare</translation>
    </message>
    <message>
        <source>%1 — missing; watched again once it is back</source>
        <comment>Watched folder whose path holds no folder now</comment>
        <translation>%1 — mancante; verrà monitorata di nuovo quando tornerà</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Aggiungi cartella…</translation>
    </message>
    <message>
        <source>Up to 3 folders, such as Flameshot&apos;s or an export folder. Removing a lantern never deletes the file there.</source>
        <translation>Fino a 3 cartelle, come quella di Flameshot o una cartella di esportazione. Rimuovere una lanterna non elimina mai il file che si trova lì.</translation>
    </message>
</context>
<context>
    <name>orvane::GeneralPane</name>
    <message>
        <source>Open at login</source>
        <translation>Apri all’accesso</translation>
    </message>
    <message>
        <source>Sound when a capture arrives</source>
        <translation>Suono all’arrivo di una cattura</translation>
    </message>
    <message>
        <source>Once a day Orvane asks its update feed whether a newer version is out. Nothing about you is sent.</source>
        <translation>Una volta al giorno Orvane chiede al suo canale di aggiornamento se è uscita una versione più recente. Non viene inviato nulla su di te.</translation>
    </message>
    <message>
        <source>No update feed is configured in this build, so nothing is asked yet. Nothing about you is sent.</source>
        <translation>In questa build non è configurato alcun canale di aggiornamento, quindi per ora non viene chiesto nulla. Non viene inviato nulla su di te.</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Controlla automaticamente gli aggiornamenti</translation>
    </message>
    <message>
        <source>At the start</source>
        <translation>All’inizio</translation>
    </message>
    <message>
        <source>Where they were</source>
        <translation>Dov’erano</translation>
    </message>
    <message>
        <source>Place pinned lanterns</source>
        <translation>Posizione delle lanterne fissate</translation>
    </message>
    <message>
        <source>Pinned lanterns</source>
        <translation>Lanterne fissate</translation>
    </message>
    <message>
        <source>Hide Orvane from screen sharing and screenshots</source>
        <translation>Nascondi Orvane dalla condivisione dello schermo e dalle schermate</translation>
    </message>
    <message>
        <source>Not available on this desktop: any program can read the whole screen, so no window can keep out of a shared screen or a screenshot. Before you share your screen, turn on “Veil captures until pointed at” in Privacy; a display mirroring this one veils them by itself.</source>
        <translation>Non disponibile su questo desktop: qualsiasi programma può leggere l’intero schermo, quindi nessuna finestra può restare fuori da uno schermo condiviso o da una schermata. Prima di condividere lo schermo, attiva “Vela le catture finché non le punti” in Privacy; uno schermo che rispecchia questo vela le catture da solo.</translation>
    </message>
    <message>
        <source>Copy Command</source>
        <translation>Copia il comando</translation>
    </message>
    <message>
        <source>Quiet mode</source>
        <translation>Modalità silenziosa</translation>
    </message>
    <message>
        <source>Nothing here follows the desktop’s do-not-disturb switch by itself: a script or a keyboard shortcut of yours turns Orvane’s quiet mode on with the command this button copies, and ends it with the same command ending in false false. While it lasts, the strip stays up and the clipboard history pauses.</source>
        <translation>Qui nulla segue da solo l’interruttore “non disturbare” del desktop: un tuo script o una tua scorciatoia da tastiera attiva la modalità silenziosa di Orvane con il comando che questo pulsante copia, e la termina con lo stesso comando che finisce con false false. Finché dura, il filo resta sollevato e la cronologia degli appunti va in pausa.</translation>
    </message>
    <message>
        <source>Presenting</source>
        <translation>Presentazioni</translation>
    </message>
    <message>
        <source>Sync pinned lanterns through the cloud folder</source>
        <translation>Sincronizza le lanterne fissate tramite la cartella cloud</translation>
    </message>
    <message>
        <source>Kept in your cloud folder, which a sync service such as Syncthing shares. Off by default.</source>
        <translation>Conservate nella tua cartella cloud, che un servizio di sincronizzazione come Syncthing condivide. Disattivato in modo predefinito.</translation>
    </message>
    <message>
        <source>None chosen: sync and shared strips are off.</source>
        <translation>Nessuna scelta: la sincronizzazione e i fili condivisi sono disattivati.</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Scegli…</translation>
    </message>
    <message>
        <source>Cloud folder</source>
        <translation>Cartella cloud</translation>
    </message>
    <message>
        <source>Join Pins in Folder</source>
        <translation>Unisciti alle fissate della cartella</translation>
    </message>
    <message>
        <source>Pins of your other computers</source>
        <translation>Fissate dei tuoi altri computer</translation>
    </message>
    <message>
        <source>Join the pinned lanterns your other computers already keep in this folder, so that every one of them keeps the same pins.</source>
        <translation>Unisciti alle lanterne fissate che i tuoi altri computer tengono già in questa cartella, così che tutti tengano le stesse.</translation>
    </message>
    <message>
        <source>Joined: this computer now keeps the same pinned lanterns as your other computers in the folder (other computers: %1).</source>
        <translation>Unito: questo computer ora tiene le stesse lanterne fissate dei tuoi altri computer nella cartella (altri computer: %1).</translation>
    </message>
    <message>
        <source>Already joined: this computer keeps the same pinned lanterns as your other computers in the folder (other computers: %1).</source>
        <translation>Già unito: questo computer tiene le stesse lanterne fissate dei tuoi altri computer nella cartella (altri computer: %1).</translation>
    </message>
    <message>
        <source>No other computer keeps pinned lanterns in this folder yet. Once this one has synced, join it from the others.</source>
        <translation>Nessun altro computer tiene ancora lanterne fissate in questa cartella. Quando questo si sarà sincronizzato, unisciti dagli altri.</translation>
    </message>
    <message>
        <source>Not joined: this computer&apos;s shared strips go by its own name in the folder, and joining would leave them behind. Stop sharing them first.</source>
        <translation>Non unito: i fili condivisi di questo computer vanno con il suo nome nella cartella, e unirsi li lascerebbe indietro. Prima smetti di condividerli.</translation>
    </message>
    <message>
        <source>Not joined: the cloud folder is not chosen or not there now.</source>
        <translation>Non unito: la cartella cloud non è scelta o ora non c&apos;è.</translation>
    </message>
    <message>
        <source>Several people keep pinned lanterns in this folder: choose the one that is you.</source>
        <translation>Più persone tengono lanterne fissate in questa cartella: scegli quella che sei tu.</translation>
    </message>
    <message>
        <source>%1 (computers: %2)</source>
        <translation>%1 (computer: %2)</translation>
    </message>
</context>
<context>
    <name>orvane::IntelligenceSettings</name>
    <message>
        <source>E-mail addresses</source>
        <translation>Indirizzi email</translation>
    </message>
    <message>
        <source>Card numbers</source>
        <translation>Numeri di carta</translation>
    </message>
    <message>
        <source>Phone numbers</source>
        <translation>Numeri di telefono</translation>
    </message>
    <message>
        <source>API keys and tokens (sk-…, ghp_…)</source>
        <translation>Chiavi API e token (sk-…, ghp_…)</translation>
    </message>
    <message>
        <source>Passwords and private keys</source>
        <translation>Password e chiavi private</translation>
    </message>
    <message>
        <source>Faces</source>
        <translation>Volti</translation>
    </message>
    <message>
        <source>Gradient background</source>
        <translation>Sfondo sfumato</translation>
    </message>
    <message>
        <source>Plain background</source>
        <translation>Sfondo uniforme</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>Rounded with shadow</source>
        <translation>Arrotondato con ombra</translation>
    </message>
    <message>
        <source>Recognize text on this computer</source>
        <translation>Riconosci il testo su questo computer</translation>
    </message>
    <message>
        <source>Vietnamese and English, in the background. Needed for search and copying text.</source>
        <translation>Vietnamita e inglese, in background. Serve per la ricerca e per copiare il testo.</translation>
    </message>
    <message>
        <source>Join lines into one paragraph when copying text</source>
        <translation>Unisci le righe in un solo paragrafo quando copi il testo</translation>
    </message>
    <message>
        <source>Text in images</source>
        <translation>Testo nelle immagini</translation>
    </message>
    <message>
        <source>Suggest hiding</source>
        <translation>Suggerisci di nascondere</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Sfocatura</translation>
    </message>
    <message>
        <source>Black bars</source>
        <translation>Barre nere</translation>
    </message>
    <message>
        <source>Hide with</source>
        <translation>Nascondi con</translation>
    </message>
    <message>
        <source>Hide sensitive information</source>
        <translation>Nascondi le informazioni sensibili</translation>
    </message>
    <message>
        <source>Orvane only suggests: nothing is hidden until you choose “Hide &amp; Copy”. The original file never changes.</source>
        <translation>Orvane si limita a suggerire: nulla viene nascosto finché non scegli “Nascondi e copia”. Il file originale non cambia mai.</translation>
    </message>
    <message>
        <source>Preset for Shift-drag and “Beautify &amp; Copy”</source>
        <translation>Preimpostazione per Maiusc+trascina e “Abbellisci e copia”</translation>
    </message>
    <message>
        <source>Shortcut name</source>
        <translation>Nome della scorciatoia</translation>
    </message>
    <message>
        <source>Run a shortcut for every new capture</source>
        <translation>Esegui una scorciatoia per ogni nuova cattura</translation>
    </message>
    <message>
        <source>Beautify and automation</source>
        <translation>Abbellimento e automazione</translation>
    </message>
    <message>
        <source>The name of a program in ~/.local/share/Orvane/Shortcuts, run with the capture as its input: to rename it, for example, or add its text to a notes file.</source>
        <translation>Il nome di un programma in ~/.local/share/Orvane/Shortcuts, eseguito con la cattura come input: per rinominarla, per esempio, o per aggiungerne il testo a un file di note.</translation>
    </message>
</context>
<context>
    <name>orvane::LanguageModelSection</name>
    <message>
        <source>Server address</source>
        <translation>Indirizzo del server</translation>
    </message>
    <message>
        <source>Model name</source>
        <translation>Nome del modello</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>Does the server answer?</source>
        <translation>Il server risponde?</translation>
    </message>
    <message>
        <source>Not checked yet.</source>
        <translation>Non ancora verificato.</translation>
    </message>
    <message>
        <source>Language model</source>
        <translation>Modello linguistico</translation>
    </message>
    <message>
        <source>An OpenAI-compatible server, such as llama.cpp or Ollama.</source>
        <translation>Un server compatibile con OpenAI, come llama.cpp o Ollama.</translation>
    </message>
    <message>
        <source>The name the server knows the model by.</source>
        <translation>Il nome con cui il server conosce il modello.</translation>
    </message>
    <message>
        <source>Orvane takes an https address, or an http one on this computer.</source>
        <translation>Orvane accetta un indirizzo https, oppure http su questo computer.</translation>
    </message>
    <message>
        <source>No address: answers come from the text in your images alone.</source>
        <translation>Nessun indirizzo: le risposte vengono solo dal testo nelle tue immagini.</translation>
    </message>
    <message>
        <source>Nothing answers at this address.</source>
        <translation>A questo indirizzo non risponde nulla.</translation>
    </message>
    <message>
        <source>The server could not be reached in time.</source>
        <translation>Impossibile raggiungere il server in tempo.</translation>
    </message>
    <message>
        <source>The server answered with error %1.</source>
        <translation>Il server ha risposto con l’errore %1.</translation>
    </message>
    <message>
        <source>Something answers there, but not as an OpenAI-compatible server.</source>
        <translation>Lì risponde qualcosa, ma non come un server compatibile con OpenAI.</translation>
    </message>
    <message>
        <source>The server answers but serves no model named “%1”.</source>
        <translation>Il server risponde ma non offre nessun modello chiamato “%1”.</translation>
    </message>
    <message>
        <source>The server answers but does not serve “%1”. It serves %2.</source>
        <translation>Il server risponde ma non offre “%1”. Offre %2.</translation>
    </message>
    <message>
        <source>The server answers and serves “%1”.</source>
        <translation>Il server risponde e offre “%1”.</translation>
    </message>
    <message>
        <source>The server answers.</source>
        <translation>Il server risponde.</translation>
    </message>
    <message>
        <source>The server answers. It serves %1.</source>
        <translation>Il server risponde. Offre %1.</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Verifica in corso…</translation>
    </message>
    <message>
        <source>This build cannot check the server.</source>
        <translation>Questa build non può verificare il server.</translation>
    </message>
</context>
<context>
    <name>orvane::LanguageRow</name>
    <message>
        <source>Same as the computer</source>
        <translation>Come il computer</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Riavvia ora</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Not translated yet: Orvane shows its texts in English.</source>
        <translation>Non ancora tradotto: Orvane mostra i suoi testi in inglese.</translation>
    </message>
    <message>
        <source>Orvane switches when it opens again.</source>
        <translation>Orvane cambia lingua alla prossima apertura.</translation>
    </message>
    <message>
        <source>Restart Orvane to switch the language?</source>
        <translation>Riavviare Orvane per cambiare lingua?</translation>
    </message>
    <message>
        <source>Orvane quits and opens again in a moment. Your strip and pins stay.</source>
        <translation>Orvane si chiude e si riapre tra un attimo. Il tuo filo e le lanterne fissate restano.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
</context>
<context>
    <name>orvane::LockSection</name>
    <message>
        <source>Lock Orvane with your fingerprint</source>
        <translation>Blocca Orvane con l’impronta digitale</translation>
    </message>
    <message>
        <source>Lock Orvane with your password</source>
        <translation>Blocca Orvane con la password</translation>
    </message>
    <message>
        <source>Locks when the screen locks, the computer sleeps, the screen saver starts, and when Orvane opens. Locked, every capture and copied text is veiled.</source>
        <translation>Si blocca quando lo schermo si blocca, il computer va in sospensione, parte il salvaschermo e quando Orvane si apre. Da bloccato, ogni cattura e ogni testo copiato sono velati.</translation>
    </message>
    <message>
        <source>This computer has no login password, so there is nothing to unlock with.</source>
        <translation>Questo computer non ha una password di accesso, quindi non c’è nulla con cui sbloccare.</translation>
    </message>
    <message>
        <source>Also lock after the computer is idle for</source>
        <translation>Blocca anche dopo che il computer resta inattivo per</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Blocca</translation>
    </message>
    <message>
        <source>Unlock Orvane…</source>
        <translation>Sblocca Orvane…</translation>
    </message>
    <message>
        <source>Orvane is locked</source>
        <translation>Orvane è bloccato</translation>
    </message>
    <message>
        <source>Lock Orvane Now</source>
        <translation>Blocca Orvane ora</translation>
    </message>
</context>
<context>
    <name>orvane::MacExtrasSection</name>
    <message>
        <source>With the language model you set up. Titles name exported files; search understands “yesterday” or “last week”.</source>
        <translation>Con il modello linguistico che hai configurato. I titoli danno il nome ai file esportati; la ricerca capisce “ieri” o “la settimana scorsa”.</translation>
    </message>
    <message>
        <source>From the first line of text in the image. With a language model set up, captures also get a one-sentence description.</source>
        <translation>Dalla prima riga di testo dell’immagine. Con un modello linguistico configurato, le catture ricevono anche una descrizione di una frase.</translation>
    </message>
    <message>
        <source>Name and describe captures</source>
        <translation>Dai un nome e una descrizione alle catture</translation>
    </message>
    <message>
        <source>Find captures in desktop search</source>
        <translation>Trova le catture nella ricerca del desktop</translation>
    </message>
    <message>
        <source>Text in images, titles and apps, in the index on this computer. Turning it off removes them.</source>
        <translation>Testo nelle immagini, titoli e applicazioni, nell’indice su questo computer. Disattivando l’opzione vengono rimossi.</translation>
    </message>
    <message>
        <source>Drag out the right copy for each app</source>
        <translation>Trascina la copia giusta per ogni applicazione</translation>
    </message>
    <message>
        <source>Smaller files without metadata for chat and e-mail, sized for AI assistants. The file manager and design apps get the original.</source>
        <translation>File più piccoli senza metadati per chat ed email, della misura giusta per gli assistenti IA. Il gestore di file e le applicazioni di grafica ricevono l’originale.</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>Su questo computer</translation>
    </message>
</context>
<context>
    <name>orvane::MagnifierWindow</name>
    <message>
        <source>Magnifier</source>
        <translation>Lente di ingrandimento</translation>
    </message>
    <message>
        <source>%1-click a second color to compare</source>
        <translation>%1+clic su un secondo colore per confrontare</translation>
    </message>
    <message>
        <source>Contrast %1</source>
        <translation>Contrasto %1</translation>
    </message>
    <message>
        <source>Text: AA %1  AAA %2</source>
        <translation>Testo: AA %1  AAA %2</translation>
    </message>
    <message>
        <source>Large text: AA %1  AAA %2</source>
        <translation>Testo grande: AA %1  AAA %2</translation>
    </message>
</context>
<context>
    <name>orvane::NoteEditorWindow</name>
    <message>
        <source>Edit Text</source>
        <translation>Modifica testo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>orvane::OnboardingView</name>
    <message>
        <source>Let Orvane keep your screenshots in a folder of its own?</source>
        <translation>Lasciare che Orvane tenga le tue schermate in una cartella tutta sua?</translation>
    </message>
    <message>
        <source>Captures appear on the strip the moment you take them, with no pile of files in your screenshots folder. To keep one, just drag it to a folder.</source>
        <translation>Le catture compaiono sul filo nel momento in cui le fai, senza mucchi di file nella cartella delle schermate. Per tenerne una, basta trascinarla in una cartella.</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>It lands as one more file in a folder</source>
        <translation>Finisce come un file in più in una cartella</translation>
    </message>
    <message>
        <source>With Orvane</source>
        <translation>Con Orvane</translation>
    </message>
    <message>
        <source>Hangs right at the top of the screen</source>
        <translation>Si appende in cima allo schermo</translation>
    </message>
    <message>
        <source>Orvane changes where your screenshot tool saves. Its old folder comes back when you turn this off or quit the app.</source>
        <translation>Orvane cambia la cartella in cui salva il tuo strumento per le schermate. La vecchia cartella torna quando disattivi questa opzione o esci dall’applicazione.</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Apri all’accesso</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Attiva</translation>
    </message>
</context>
<context>
    <name>orvane::OpenWithFeature</name>
    <message>
        <source>Orvane could not read that text file.</source>
        <translation>Orvane non è riuscito a leggere quel file di testo.</translation>
    </message>
</context>
<context>
    <name>orvane::PasswordDialog</name>
    <message>
        <source>Authentication is needed to %1</source>
        <extracomment>The owner dialog&apos;s headline; %1 is what waits for the owner (&quot;unlock Orvane&quot;, &quot;show private captures&quot;)</extracomment>
        <translation>È necessario autenticarsi per %1</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Authenticate</source>
        <translation>Autentica</translation>
    </message>
</context>
<context>
    <name>orvane::PasteQueueFeature</name>
    <message numerus="yes">
        <source>A paste queue holds up to %n items.</source>
        <extracomment>The paste queue&apos;s limit.</extracomment>
        <translation>
            <numerusform>Una coda di incollaggio contiene al massimo %n elemento.</numerusform>
            <numerusform>Una coda di incollaggio contiene al massimo %n elementi.</numerusform>
        </translation>
    </message>
    <message>
        <source>Paste in Sequence</source>
        <extracomment>Lantern menu: each Ctrl+V pastes the next selected lantern.</extracomment>
        <translation>Incolla in sequenza</translation>
    </message>
    <message>
        <source>Add to Paste Queue</source>
        <extracomment>Lantern menu.
----------
Clipboard menu: paste the text in sequence with others.</extracomment>
        <translation>Aggiungi alla coda di incollaggio</translation>
    </message>
    <message>
        <source>Add %1 to Paste Queue</source>
        <extracomment>Lantern menu: adds the selected lanterns to the running paste queue.</extracomment>
        <translation>Aggiungi %1 alla coda di incollaggio</translation>
    </message>
    <message>
        <source>Stop Paste Queue (%1 of %2)</source>
        <extracomment>Status menu: stop the paste queue, with the item on the clipboard of how many.</extracomment>
        <translation>Interrompi coda di incollaggio (%1 di %2)</translation>
    </message>
</context>
<context>
    <name>orvane::PrivacyPane</name>
    <message>
        <source>Remove location and device details</source>
        <translation>Rimuovi posizione e dettagli del dispositivo</translation>
    </message>
    <message>
        <source>Copies, shares and drags into other apps leave without GPS, camera model or serial numbers. The file manager, the Desktop and the Trash get the original file.</source>
        <translation>Copie, condivisioni e trascinamenti verso altre applicazioni escono senza GPS, modello della fotocamera o numeri di serie. Il gestore di file, la Scrivania e il Cestino ricevono il file originale.</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Condivisione</translation>
    </message>
</context>
<context>
    <name>orvane::PrivacyReportSection</name>
    <message>
        <source>Report</source>
        <extracomment>Settings section</extracomment>
        <translation>Rapporto</translation>
    </message>
    <message>
        <source>Copy Report</source>
        <translation>Copia il rapporto</translation>
    </message>
</context>
<context>
    <name>orvane::PrivateCapturesSection</name>
    <message>
        <source>Captures with passwords, keys or card numbers are private</source>
        <translation>Le catture con password, chiavi o numeri di carta sono private</translation>
    </message>
    <message>
        <source>Found by the text recognition on this computer. Private captures stay veiled, open only with your password or fingerprint, and never reach desktop search, the cloud folder or the assistants.</source>
        <translation>Trovate dal riconoscimento del testo su questo computer. Le catture private restano velate, si aprono solo con la tua password o impronta digitale e non arrivano mai alla ricerca del desktop, alla cartella cloud o agli assistenti.</translation>
    </message>
    <message>
        <source>Captures taken in these apps are private</source>
        <translation>Le catture fatte in queste applicazioni sono private</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>Aggiungi applicazione…</translation>
    </message>
    <message>
        <source>Mark any capture with L on the strip or Mark as Private in its menu.</source>
        <translation>Segna qualsiasi cattura con L sul filo o con Segna come privata nel suo menu.</translation>
    </message>
    <message>
        <source>Private captures</source>
        <translation>Catture private</translation>
    </message>
</context>
<context>
    <name>orvane::QuickPasteKeystroke</name>
    <message numerus="yes">
        <source>Pasted with %n secrets hidden</source>
        <translation>
            <numerusform>Incollato con %n segreto nascosto</numerusform>
            <numerusform>Incollato con %n segreti nascosti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied with %n secrets hidden</source>
        <translation>
            <numerusform>Copiato con %n segreto nascosto</numerusform>
            <numerusform>Copiato con %n segreti nascosti</numerusform>
        </translation>
    </message>
    <message>
        <source>Pasted</source>
        <translation>Incollato</translation>
    </message>
    <message>
        <source>Copied · %1 to paste</source>
        <translation>Copiato · %1 per incollare</translation>
    </message>
</context>
<context>
    <name>orvane::RiverGrid</name>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ieri</translation>
    </message>
</context>
<context>
    <name>orvane::RiverSettingsSection</name>
    <message>
        <source>Let expired captures drift down to the river</source>
        <translation>Lascia scendere nel fiume le catture scadute</translation>
    </message>
    <message>
        <source>Instead of the Trash, images leaving the basket are kept in Orvane&apos;s Archive folder, where you can still search them.</source>
        <translation>Invece di finire nel Cestino, le immagini che lasciano la cesta vengono conservate nella cartella Archive di Orvane, dove puoi ancora cercarle.</translation>
    </message>
    <message>
        <source>River</source>
        <translation>Fiume</translation>
    </message>
    <message>
        <source>3 months</source>
        <translation>3 mesi</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 anno</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>Per sempre</translation>
    </message>
    <message>
        <source>Keep on the river</source>
        <translation>Tieni sul fiume</translation>
    </message>
    <message>
        <source>Older captures go to the Trash.</source>
        <translation>Le catture più vecchie vanno nel Cestino.</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>View River</source>
        <translation>Vedi il fiume</translation>
    </message>
    <message>
        <source>On the river now: …</source>
        <translation>Sul fiume ora: …</translation>
    </message>
    <message numerus="yes">
        <source>On the river now: %Ln capture(s) · %1</source>
        <translation>
            <numerusform>Sul fiume ora: %Ln cattura · %1</numerusform>
            <numerusform>Sul fiume ora: %Ln catture · %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::RiverView</name>
    <message numerus="yes">
        <source>%Ln images</source>
        <translation>
            <numerusform>%Ln immagine</numerusform>
            <numerusform>%Ln immagini</numerusform>
        </translation>
    </message>
    <message>
        <source>each goes to the Trash after a year</source>
        <translation>ognuna va nel Cestino dopo un anno</translation>
    </message>
    <message>
        <source>each goes to the Trash after 3 months</source>
        <translation>ognuna va nel Cestino dopo 3 mesi</translation>
    </message>
    <message>
        <source>kept for ever</source>
        <translation>conservate per sempre</translation>
    </message>
    <message numerus="yes">
        <source>each goes to the Trash after %n days</source>
        <translation>
            <numerusform>ognuna va nel Cestino dopo %n giorno</numerusform>
            <numerusform>ognuna va nel Cestino dopo %n giorni</numerusform>
        </translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutte</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Codice</translation>
    </message>
    <message>
        <source>Chats</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Grafici</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documenti</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>River</source>
        <translation>Fiume</translation>
    </message>
    <message>
        <source>Search the river, or ask a question?</source>
        <translation>Cerca nel fiume o fai una domanda?</translation>
    </message>
    <message>
        <source>Images leaving the basket go to the Trash. Turn on the river to keep them here.</source>
        <translation>Le immagini che lasciano la cesta vanno nel Cestino. Attiva il fiume per conservarle qui.</translation>
    </message>
    <message>
        <source>The river is quiet</source>
        <translation>Il fiume è calmo</translation>
    </message>
    <message>
        <source>Images leaving the basket drift down here instead of the Trash. Search them, drag them out or light them again on the strip.</source>
        <translation>Le immagini che lasciano la cesta scendono qui invece di finire nel Cestino. Cercale, trascinale fuori o riaccendile sul filo.</translation>
    </message>
    <message>
        <source>Nothing matches.</source>
        <translation>Nessun risultato.</translation>
    </message>
</context>
<context>
    <name>orvane::RiverWindowController</name>
    <message>
        <source>River</source>
        <translation>Fiume</translation>
    </message>
</context>
<context>
    <name>orvane::RoadmapFeatureRow</name>
    <message>
        <source>Voted</source>
        <translation>Votato</translation>
    </message>
    <message>
        <source>Vote</source>
        <translation>Vota</translation>
    </message>
    <message>
        <source>Take back your vote</source>
        <translation>Ritira il tuo voto</translation>
    </message>
    <message>
        <source>Vote for this feature</source>
        <translation>Vota questa funzione</translation>
    </message>
    <message>
        <source>Shipped in %1</source>
        <translation>Rilasciata nella versione %1</translation>
    </message>
    <message>
        <source>Planned for %1</source>
        <translation>Pianificata per la versione %1</translation>
    </message>
</context>
<context>
    <name>orvane::RoadmapHeat</name>
    <message>
        <source>Much requested</source>
        <translation>Molto richiesta</translation>
    </message>
    <message>
        <source>Some interest</source>
        <translation>Un certo interesse</translation>
    </message>
    <message>
        <source>Interest: %1 of 3</source>
        <translation>Interesse: %1 su 3</translation>
    </message>
</context>
<context>
    <name>orvane::RoadmapPane</name>
    <message>
        <source>No roadmap service is set up. Its address goes in %1, as the line roadmapServer=https://… under [General] (plain http only on this computer); the roadmap shows once Orvane opens again.</source>
        <translation>Nessun servizio di roadmap è configurato. Il suo indirizzo va in %1, come riga roadmapServer=https://… sotto [General] (http semplice solo su questo computer); la roadmap compare alla prossima apertura di Orvane.</translation>
    </message>
    <message>
        <source>The roadmap address %1 is refused: only https, or plain http on this computer, may carry this computer’s identity key. It is set in %2.</source>
        <translation>L’indirizzo della roadmap %1 è stato rifiutato: solo https, oppure http semplice su questo computer, può portare la chiave d’identità di questo computer. È impostato in %2.</translation>
    </message>
    <message>
        <source>The roadmap needs a keyring to keep this computer’s identity key, and none answers here.</source>
        <translation>La roadmap richiede un portachiavi per conservare la chiave d’identità di questo computer, e qui non ne risponde nessuno.</translation>
    </message>
    <message>
        <source>Waiting for the keyring to give this computer’s identity key…</source>
        <translation>In attesa che il portachiavi fornisca la chiave d’identità di questo computer…</translation>
    </message>
    <message>
        <source>The keyring gave no identity key for this computer, so the roadmap can’t be shown. Its prompt was closed or left unanswered, or the keyring stayed locked.</source>
        <translation>Il portachiavi non ha fornito alcuna chiave d’identità per questo computer, quindi la roadmap non può essere mostrata. La sua richiesta è stata chiusa o lasciata senza risposta, oppure il portachiavi è rimasto bloccato.</translation>
    </message>
</context>
<context>
    <name>orvane::RoadmapSuggestView</name>
    <message>
        <source>Received</source>
        <translation>Ricevuto</translation>
    </message>
    <message>
        <source>On the roadmap: %1</source>
        <translation>Nella roadmap: %1</translation>
    </message>
    <message>
        <source>On the roadmap</source>
        <translation>Nella roadmap</translation>
    </message>
    <message>
        <source>Not planned for now</source>
        <translation>Non pianificato per ora</translation>
    </message>
    <message>
        <source>What would make Orvane better for you?</source>
        <translation>Che cosa renderebbe Orvane migliore per te?</translation>
    </message>
    <message>
        <source>A feature, a change, something that gets in your way…</source>
        <translation>Una funzione, una modifica, qualcosa che ti intralcia…</translation>
    </message>
    <message>
        <source>Include the app and system versions</source>
        <translation>Includi le versioni dell’applicazione e del sistema</translation>
    </message>
    <message>
        <source>Thanks! Your suggestion was sent.</source>
        <translation>Grazie! Il tuo suggerimento è stato inviato.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Suggestions left today: %1</source>
        <translation>Suggerimenti rimasti oggi: %1</translation>
    </message>
    <message>
        <source>Your Suggestions</source>
        <translation>I tuoi suggerimenti</translation>
    </message>
    <message>
        <source>You haven’t suggested anything yet.</source>
        <translation>Non hai ancora suggerito nulla.</translation>
    </message>
</context>
<context>
    <name>orvane::RoadmapView</name>
    <message>
        <source>Section</source>
        <translation>Sezione</translation>
    </message>
    <message>
        <source>Roadmap</source>
        <translation>Roadmap</translation>
    </message>
    <message>
        <source>Dev Log</source>
        <translation>Diario di sviluppo</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>Suggerisci</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Ricarica</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Vote for what you’d like Orvane to do next. A vote is kept with a scrambled form of this computer’s identity key, never the key itself.</source>
        <translation>Vota ciò che vorresti che Orvane facesse dopo. Un voto viene conservato con una forma rimescolata della chiave d’identità di questo computer, mai con la chiave stessa.</translation>
    </message>
    <message>
        <source>Nothing on the roadmap yet.</source>
        <translation>Ancora nulla nella roadmap.</translation>
    </message>
    <message>
        <source>No posts yet.</source>
        <translation>Ancora nessun articolo.</translation>
    </message>
</context>
<context>
    <name>orvane::ScreenshotAppsSection</name>
    <message>
        <source>Orvane cannot tell where it saves.</source>
        <translation>Orvane non sa dove salva questa applicazione.</translation>
    </message>
    <message>
        <source>Choose Its Folder…</source>
        <translation>Scegli la sua cartella…</translation>
    </message>
    <message>
        <source>Watched</source>
        <translation>Monitorata</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Monitora</translation>
    </message>
    <message>
        <source>Screenshot apps on this computer</source>
        <translation>Applicazioni per schermate su questo computer</translation>
    </message>
</context>
<context>
    <name>orvane::ScrollingCaptureSession</name>
    <message>
        <source>Scrolling capture</source>
        <translation>Cattura a scorrimento</translation>
    </message>
    <message>
        <source>Capturing while scrolling… %1 to finish, %2 to cancel</source>
        <translation>Cattura durante lo scorrimento… %1 per terminare, %2 per annullare</translation>
    </message>
    <message>
        <source>Scroll the page now… %1 to finish, %2 to cancel</source>
        <translation>Scorri la pagina ora… %1 per terminare, %2 per annullare</translation>
    </message>
    <message numerus="yes">
        <source>%n frames · %1 px · %2 to finish, %3 to cancel</source>
        <translation>
            <numerusform>%n fotogramma · %1 px · %2 per terminare, %3 per annullare</numerusform>
            <numerusform>%n fotogrammi · %1 px · %2 per terminare, %3 per annullare</numerusform>
        </translation>
    </message>
    <message>
        <source>Scroll a little slower so each step overlaps the last</source>
        <translation>Scorri un po’ più lentamente, così ogni passo si sovrappone al precedente</translation>
    </message>
    <message>
        <source>Nothing in the region moved as you scrolled</source>
        <translation>Nella regione non si è mosso nulla mentre scorrevi</translation>
    </message>
    <message>
        <source>Scrolling capture preview</source>
        <translation>Anteprima della cattura a scorrimento</translation>
    </message>
    <message>
        <source>Orvane couldn’t read this part of the screen, so the scrolling capture ended.</source>
        <translation>Orvane non è riuscito a leggere questa parte dello schermo, quindi la cattura a scorrimento è terminata.</translation>
    </message>
</context>
<context>
    <name>orvane::SensitivePill</name>
    <message>
        <source>Hide</source>
        <comment>Sensitive pill: pixelate what was found</comment>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <comment>Sensitive pill</comment>
        <translation>Ignora</translation>
    </message>
    <message numerus="yes">
        <source>Found %n emails</source>
        <comment>Sensitive pill</comment>
        <translation>
            <numerusform>Trovato %n indirizzo email</numerusform>
            <numerusform>Trovati %n indirizzi email</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n sensitive items</source>
        <comment>Sensitive pill</comment>
        <translation>
            <numerusform>Trovato %n elemento sensibile</numerusform>
            <numerusform>Trovati %n elementi sensibili</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hid %n emails</source>
        <comment>Sensitive pill</comment>
        <translation>
            <numerusform>Nascosto %n indirizzo email</numerusform>
            <numerusform>Nascosti %n indirizzi email</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hid %n sensitive items</source>
        <comment>Sensitive pill</comment>
        <translation>
            <numerusform>Nascosto %n elemento sensibile</numerusform>
            <numerusform>Nascosti %n elementi sensibili</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::SettingsView</name>
    <message>
        <source>Orvane Settings</source>
        <translation>Impostazioni di Orvane</translation>
    </message>
    <message>
        <source>No Results</source>
        <translation>Nessun risultato</translation>
    </message>
</context>
<context>
    <name>orvane::ShieldSettingsSection</name>
    <message>
        <source>Hide secrets when sharing to chat and AI</source>
        <extracomment>Settings.</extracomment>
        <translation>Nascondi i segreti quando condividi con chat e IA</translation>
    </message>
    <message>
        <source>Passwords, private keys, API keys and tokens are hidden on the copy that goes to a chat, e-mail or AI assistant, by dragging or quick paste.</source>
        <translation>Password, chiavi private, chiavi API e token vengono nascosti nella copia che va a una chat, a un’email o a un assistente IA, trascinando o con l’incolla rapido.</translation>
    </message>
    <message>
        <source>Secret shield</source>
        <extracomment>Settings section.</extracomment>
        <translation>Scudo per i segreti</translation>
    </message>
    <message>
        <source>Hold %1 while dragging to send the original. The file manager, the Desktop and design apps always get the original; e-mail addresses and phone numbers are never hidden.</source>
        <extracomment>Settings footnote.</extracomment>
        <translation>Tieni premuto %1 mentre trascini per inviare l’originale. Il gestore di file, la Scrivania e le applicazioni di grafica ricevono sempre l’originale; indirizzi email e numeri di telefono non vengono mai nascosti.</translation>
    </message>
</context>
<context>
    <name>orvane::ShortcutRecorder</name>
    <message>
        <source>Remove Shortcut</source>
        <translation>Rimuovi scorciatoia</translation>
    </message>
    <message>
        <source>Type a shortcut</source>
        <translation>Digita una scorciatoia</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Cambia…</translation>
    </message>
    <message>
        <source>Change shortcut</source>
        <translation>Cambia scorciatoia</translation>
    </message>
</context>
<context>
    <name>orvane::ShortcutsPane</name>
    <message>
        <source>Press Esc to cancel, Delete to remove a shortcut. Shortcuts work everywhere without any permission.</source>
        <translation>Premi Esc per annullare, Canc per rimuovere una scorciatoia. Le scorciatoie funzionano ovunque senza alcun permesso.</translation>
    </message>
    <message>
        <source>Paste for me</source>
        <translation>Incolla al posto mio</translation>
    </message>
    <message>
        <source>Sends %1 after you choose. Without the X server&apos;s XTest extension, the capture is only copied.</source>
        <translation>Invia %1 dopo che hai scelto. Senza l’estensione XTest del server X, la cattura viene solo copiata.</translation>
    </message>
    <message>
        <source>On the strip</source>
        <translation>Sul filo</translation>
    </message>
</context>
<context>
    <name>orvane::SidebarSearchField</name>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
</context>
<context>
    <name>orvane::SmartDrop</name>
    <message>
        <source>up to %1 px</source>
        <extracomment>Smart drop: the copy is shrunk to this longest edge.</extracomment>
        <translation>fino a %1 px</translation>
    </message>
    <message>
        <source>no metadata</source>
        <extracomment>Smart drop: the copy carries no metadata.</extracomment>
        <translation>senza metadati</translation>
    </message>
    <message numerus="yes">
        <source>hides %n secrets</source>
        <extracomment>Smart drop: secrets hidden on the copy.</extracomment>
        <translation>
            <numerusform>nasconde %n segreto</numerusform>
            <numerusform>nasconde %n segreti</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · no location or device</source>
        <extracomment>Smart drop: the copy loses its location and device metadata.</extracomment>
        <translation>%1 · senza posizione né dispositivo</translation>
    </message>
    <message>
        <source>%1 · original file</source>
        <extracomment>Smart drop: the application gets the original file.</extracomment>
        <translation>%1 · file originale</translation>
    </message>
</context>
<context>
    <name>orvane::SnoozedSection</name>
    <message>
        <source>Light Now</source>
        <translation>Riaccendi ora</translation>
    </message>
</context>
<context>
    <name>orvane::StatusItemController</name>
    <message>
        <source>Strip</source>
        <translation>Filo</translation>
    </message>
    <message>
        <source>Hide Strip</source>
        <translation>Nascondi il filo</translation>
    </message>
    <message>
        <source>Show Strip</source>
        <translation>Mostra il filo</translation>
    </message>
    <message>
        <source>Search the Strip…</source>
        <translation>Cerca nel filo…</translation>
    </message>
    <message>
        <source>Put Back</source>
        <translation>Rimetti</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Rimuovi tutte</translation>
    </message>
    <message>
        <source>Basket…</source>
        <translation>Cesta…</translation>
    </message>
    <message>
        <source>How the Strip Behaves</source>
        <translation>Comportamento del filo</translation>
    </message>
    <message>
        <source>Drop Strip When</source>
        <translation>Fai scendere il filo</translation>
    </message>
    <message>
        <source>Pointing at the Top of the Screen</source>
        <translation>Puntando la parte alta dello schermo</translation>
    </message>
    <message>
        <source>A Capture Arrives</source>
        <translation>All’arrivo di una cattura</translation>
    </message>
    <message>
        <source>Even Over Full-Screen Apps</source>
        <translation>Anche sopra le applicazioni a schermo intero</translation>
    </message>
    <message>
        <source>Swiping Down From the Top of the Screen</source>
        <translation>Scorrendo verso il basso dalla parte alta dello schermo</translation>
    </message>
    <message>
        <source>Fit Screen</source>
        <translation>Adatta allo schermo</translation>
    </message>
    <message>
        <source>Keep on Strip</source>
        <translation>Tieni sul filo</translation>
    </message>
    <message>
        <source>Lantern Size</source>
        <translation>Dimensione delle lanterne</translation>
    </message>
    <message>
        <source>Main Strip</source>
        <translation>Filo principale</translation>
    </message>
    <message>
        <source>New Strip…</source>
        <translation>Nuovo filo…</translation>
    </message>
    <message>
        <source>Manage Strips…</source>
        <translation>Gestisci i fili…</translation>
    </message>
    <message>
        <source>Strips</source>
        <translation>Fili</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Scorciatoia</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Cambia…</translation>
    </message>
    <message>
        <source>Remove Shortcut</source>
        <translation>Rimuovi scorciatoia</translation>
    </message>
    <message>
        <source>Zoom on Hover</source>
        <translation>Ingrandisci al passaggio del puntatore</translation>
    </message>
    <message>
        <source>Take Off After Dragging Into an App</source>
        <translation>Togli dopo averla trascinata in un’applicazione</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Suono</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Schermate</translation>
    </message>
    <message>
        <source>Keep Screenshots</source>
        <translation>Tieni le schermate</translation>
    </message>
    <message>
        <source>Captures appear at once and stay in Orvane&apos;s own folder, not the screenshots folder</source>
        <translation>Le catture compaiono subito e restano nella cartella di Orvane, non in quella delle schermate</translation>
    </message>
    <message>
        <source>Open Captures Folder</source>
        <translation>Apri la cartella delle catture</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Aggiungi cartella…</translation>
    </message>
    <message>
        <source>Watch More Folders</source>
        <translation>Monitora altre cartelle</translation>
    </message>
    <message>
        <source>Copy Each New Screenshot</source>
        <translation>Copia ogni nuova schermata</translation>
    </message>
    <message>
        <source>Scrolling Capture…</source>
        <translation>Cattura a scorrimento…</translation>
    </message>
    <message>
        <source>Stop Watching “%1”</source>
        <translation>Smetti di monitorare “%1”</translation>
    </message>
    <message>
        <source>Hang What You Copy</source>
        <translation>Appendi ciò che copi</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Clipboard History</source>
        <translation>Cronologia degli appunti</translation>
    </message>
    <message>
        <source>Veil Captures</source>
        <translation>Vela le catture</translation>
    </message>
    <message>
        <source>Unlock Orvane…</source>
        <translation>Sblocca Orvane…</translation>
    </message>
    <message>
        <source>Lock Orvane Now</source>
        <translation>Blocca Orvane ora</translation>
    </message>
    <message>
        <source>Wipe Everything</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>Apri all’accesso</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Controlla aggiornamenti…</translation>
    </message>
    <message>
        <source>Roadmap &amp; Ideas…</source>
        <translation>Roadmap e idee…</translation>
    </message>
    <message>
        <source>Report a Problem…</source>
        <translation>Segnala un problema…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Impostazioni…</translation>
    </message>
    <message>
        <source>About Orvane</source>
        <translation>Informazioni su Orvane</translation>
    </message>
    <message numerus="yes">
        <source>%Ln images on the strip</source>
        <translation>
            <numerusform>%Ln immagine sul filo</numerusform>
            <numerusform>%Ln immagini sul filo</numerusform>
        </translation>
    </message>
    <message>
        <source>The strip is empty</source>
        <translation>Il filo è vuoto</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacy</translation>
    </message>
    <message>
        <source>Quit Orvane</source>
        <translation>Esci da Orvane</translation>
    </message>
</context>
<context>
    <name>orvane::StripActionsSection</name>
    <message>
        <source>Search…</source>
        <translation>Cerca…</translation>
    </message>
    <message>
        <source>On the strip now</source>
        <translation>Sul filo ora</translation>
    </message>
    <message>
        <source>Search in Images…</source>
        <translation>Cerca nelle immagini…</translation>
    </message>
</context>
<context>
    <name>orvane::StripControlsView</name>
    <message>
        <source>Search in Images…</source>
        <translation>Cerca nelle immagini…</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutto</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Codice</translation>
    </message>
    <message>
        <source>Chats</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Grafici</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documenti</translation>
    </message>
    <message>
        <source>Include basket</source>
        <translation>Includi la cesta</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colori</translation>
    </message>
    <message>
        <source>Plain text</source>
        <translation>Testo semplice</translation>
    </message>
    <message>
        <source>Search images and copied text</source>
        <translation>Cerca nelle immagini e nel testo copiato</translation>
    </message>
    <message>
        <source>Search text in images</source>
        <translation>Cerca il testo nelle immagini</translation>
    </message>
    <message numerus="yes">
        <source>%Ln matches</source>
        <translation>
            <numerusform>%Ln corrispondenza</numerusform>
            <numerusform>%Ln corrispondenze</numerusform>
        </translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>selezionato</translation>
    </message>
</context>
<context>
    <name>orvane::StripPane</name>
    <message>
        <source>With animations off in the desktop&apos;s settings, captures appear at their hook and nothing swings. With the power saver profile on, the strip stays still unless you touch it.</source>
        <translation>Con le animazioni disattivate nelle impostazioni del desktop, le catture compaiono al loro gancio e nulla oscilla. Con il profilo di risparmio energetico attivo, il filo resta fermo a meno che tu non lo tocchi.</translation>
    </message>
    <message>
        <source>Drop the strip when pointing at the top of the screen</source>
        <translation>Fai scendere il filo puntando la parte alta dello schermo</translation>
    </message>
    <message>
        <source>Drop the strip briefly when a capture arrives</source>
        <translation>Fai scendere il filo per un attimo all’arrivo di una cattura</translation>
    </message>
    <message>
        <source>Announce new captures at the notch</source>
        <translation>Annuncia le nuove catture nel notch</translation>
    </message>
    <message>
        <source>The capture flies into the notch, which shows it for a moment, instead of the strip dropping.</source>
        <translation>La cattura vola nel notch, che la mostra per un attimo, invece di far scendere il filo.</translation>
    </message>
    <message>
        <source>Show even over full-screen apps</source>
        <translation>Mostra anche sopra le applicazioni a schermo intero</translation>
    </message>
    <message>
        <source>Swipe down from the top of the screen to drop the strip</source>
        <translation>Scorri verso il basso dalla parte alta dello schermo per far scendere il filo</translation>
    </message>
    <message>
        <source>Two fingers on the touchpad, with the pointer at the top of the screen; swipe up to raise it.</source>
        <translation>Due dita sul touchpad, con il puntatore nella parte alta dello schermo; scorri verso l’alto per sollevarlo.</translation>
    </message>
    <message>
        <source>Take a lantern off the strip after dragging it into an app</source>
        <translation>Togli una lanterna dal filo dopo averla trascinata in un’applicazione</translation>
    </message>
    <message>
        <source>It waits in the basket; %1 hangs it back. Pinned lanterns stay.</source>
        <translation>Aspetta nella cesta; %1 la riappende. Le lanterne fissate restano.</translation>
    </message>
    <message>
        <source>Shortcut to show or hide the strip</source>
        <translation>Scorciatoia per mostrare o nascondere il filo</translation>
    </message>
    <message>
        <source>Showing the strip</source>
        <translation>Visualizzazione del filo</translation>
    </message>
    <message>
        <source>Lantern size</source>
        <translation>Dimensione delle lanterne</translation>
    </message>
    <message>
        <source>Lanterns to keep</source>
        <translation>Lanterne da tenere</translation>
    </message>
    <message>
        <source>Fit the screen</source>
        <translation>Adatta allo schermo</translation>
    </message>
    <message numerus="yes">
        <source>%Ln images</source>
        <translation>
            <numerusform>%Ln immagine</numerusform>
            <numerusform>%Ln immagini</numerusform>
        </translation>
    </message>
    <message>
        <source>Effect when capturing</source>
        <translation>Effetto durante la cattura</translation>
    </message>
    <message>
        <source>Fly up</source>
        <translation>Volo verso l’alto</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Sound when a capture arrives</source>
        <translation>Suono all’arrivo di una cattura</translation>
    </message>
    <message>
        <source>Zoom on hover</source>
        <translation>Ingrandisci al passaggio del puntatore</translation>
    </message>
    <message>
        <source>Rest the pointer on a lantern or a text card to see it large in the middle of the screen.</source>
        <translation>Posa il puntatore su una lanterna o su una scheda di testo per vederla in grande al centro dello schermo.</translation>
    </message>
    <message>
        <source>Group captures taken in a burst</source>
        <translation>Raggruppa le catture fatte a raffica</translation>
    </message>
    <message>
        <source>Captures from one app less than 90 seconds apart hang as one; point at it to fan them out.</source>
        <translation>Le catture di una stessa applicazione fatte a meno di 90 secondi l’una dall’altra vengono appese come una sola; puntala per aprirle a ventaglio.</translation>
    </message>
    <message>
        <source>Seasonal light</source>
        <translation>Luce di stagione</translation>
    </message>
    <message>
        <source>A warmer red at Tết, moon yellow at Mid-Autumn</source>
        <translation>Un rosso più caldo per il Tết, giallo luna per la Festa di metà autunno</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aspetto</translation>
    </message>
</context>
<context>
    <name>orvane::StripPicker</name>
    <message>
        <source>New Strip…</source>
        <translation>Nuovo filo…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <extracomment>Context menu of a strip tab</extracomment>
        <translation>Rinomina…</translation>
    </message>
    <message>
        <source>Delete Strip…</source>
        <extracomment>Context menu of a strip tab</extracomment>
        <translation>Elimina filo…</translation>
    </message>
    <message>
        <source>Sharing…</source>
        <extracomment>Context menu of a strip tab: share it, or manage how it is shared</extracomment>
        <translation>Condivisione…</translation>
    </message>
    <message>
        <source>Share Strip…</source>
        <translation>Condividi filo…</translation>
    </message>
</context>
<context>
    <name>orvane::StripPreview</name>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
</context>
<context>
    <name>orvane::StripShareWindow</name>
    <message>
        <source>Share “%1”</source>
        <extracomment>Title of the window that shares a strip; %1 is the strip&apos;s name</extracomment>
        <translation>Condividi “%1”</translation>
    </message>
    <message>
        <source>People who open this invitation in Orvane join the strip and see what is hung on it. The cloud folder holds the strip sealed: only those who have the link can read it, so send it only to the people you invite.</source>
        <translation>Chi apre questo invito in Orvane si unisce al filo e vede ciò che vi è appeso. La cartella cloud conserva il filo sigillato: solo chi ha il link può leggerlo, quindi invialo solo alle persone che inviti.</translation>
    </message>
    <message>
        <source>E-mail Invitation… copies the link and opens a new mail without it: paste the link into the mail. The link is never handed to the mail program, whose command line other accounts on this computer can read.</source>
        <translation>Invito via email… copia il link e apre una nuova email senza di esso: incolla il link nell’email. Il link non viene mai passato al programma di posta, la cui riga di comando può essere letta da altri account di questo computer.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>E-mail Invitation…</source>
        <translation>Invito via email…</translation>
    </message>
    <message>
        <source>Copy Invitation Link</source>
        <translation>Copia il link d’invito</translation>
    </message>
    <message>
        <source>The strip could not be shared: %1</source>
        <extracomment>Shown in the share window when the share could not be made; %1 says why</extracomment>
        <translation>Impossibile condividere il filo: %1</translation>
    </message>
</context>
<context>
    <name>orvane::StripTab</name>
    <message numerus="yes">
        <source>%1, %Ln images</source>
        <extracomment>Accessibility label of a strip tab: its name and image count</extracomment>
        <translation>
            <numerusform>%1, %Ln immagine</numerusform>
            <numerusform>%1, %Ln immagini</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::StripsSection</name>
    <message>
        <source>New Strip…</source>
        <translation>Nuovo filo…</translation>
    </message>
    <message>
        <source>Captures taken in an assigned app go to its strip. Switch with %1.</source>
        <translation>Le catture fatte in un’applicazione assegnata vanno sul suo filo. Passa da uno all’altro con %1.</translation>
    </message>
    <message>
        <source>Strips</source>
        <translation>Fili</translation>
    </message>
    <message>
        <source>Main Strip</source>
        <translation>Filo principale</translation>
    </message>
    <message numerus="yes">
        <source>%1, %Ln images</source>
        <translation>
            <numerusform>%1, %Ln immagine</numerusform>
            <numerusform>%1, %Ln immagini</numerusform>
        </translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Mostrato</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>Aggiungi applicazione…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Rinomina…</translation>
    </message>
    <message>
        <source>Delete Strip…</source>
        <translation>Elimina filo…</translation>
    </message>
    <message>
        <source>Lanterns from a deleted strip move here.</source>
        <translation>Le lanterne di un filo eliminato arrivano qui.</translation>
    </message>
    <message>
        <source>No apps assigned</source>
        <translation>Nessuna applicazione assegnata</translation>
    </message>
</context>
<context>
    <name>orvane::StudioBackgroundTab</name>
    <message>
        <source>From Image</source>
        <comment>Studio background swatch</comment>
        <translation>Dall’immagine</translation>
    </message>
    <message>
        <source>Gradient %1</source>
        <comment>Studio background swatch</comment>
        <translation>Sfumatura %1</translation>
    </message>
    <message>
        <source>Mesh</source>
        <comment>Studio background swatch</comment>
        <translation>Mesh</translation>
    </message>
    <message>
        <source>Main color</source>
        <comment>Studio color well</comment>
        <translation>Colore principale</translation>
    </message>
    <message>
        <source>End color</source>
        <comment>Studio color well</comment>
        <translation>Colore finale</translation>
    </message>
    <message>
        <source>Accent color</source>
        <comment>Studio color well</comment>
        <translation>Colore d’accento</translation>
    </message>
    <message>
        <source>Colors</source>
        <comment>Studio background colors row</comment>
        <translation>Colori</translation>
    </message>
    <message>
        <source>Direction</source>
        <comment>Studio gradient</comment>
        <translation>Direzione</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <comment>Studio painted landscape</comment>
        <translation>Mescola</translation>
    </message>
    <message>
        <source>Paint the landscape with another placement</source>
        <comment>Studio painted landscape</comment>
        <translation>Dipingi il paesaggio con un’altra disposizione</translation>
    </message>
    <message>
        <source>Custom color</source>
        <comment>Studio color well</comment>
        <translation>Colore personalizzato</translation>
    </message>
    <message>
        <source>Custom</source>
        <comment>Studio plain color well</comment>
        <translation>Personalizzato</translation>
    </message>
</context>
<context>
    <name>orvane::StudioCanvasTab</name>
    <message>
        <source>Social</source>
        <comment>Studio canvas</comment>
        <translation>Social</translation>
    </message>
    <message>
        <source>Placement</source>
        <comment>Studio canvas</comment>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>When the size is wider or taller than the image.</source>
        <translation>Quando la dimensione è più larga o più alta dell’immagine.</translation>
    </message>
    <message>
        <source>Balance margins</source>
        <comment>Studio canvas</comment>
        <translation>Bilancia i margini</translation>
    </message>
    <message>
        <source>Trims empty space so opposite sides match.</source>
        <translation>Toglie lo spazio vuoto perché i lati opposti coincidano.</translation>
    </message>
    <message>
        <source>Inner margin</source>
        <comment>Studio canvas</comment>
        <translation>Margine interno</translation>
    </message>
</context>
<context>
    <name>orvane::StudioFrameTab</name>
    <message>
        <source>Margin</source>
        <comment>Studio frame</comment>
        <translation>Margine</translation>
    </message>
    <message>
        <source>Corner radius</source>
        <comment>Studio frame</comment>
        <translation>Raggio degli angoli</translation>
    </message>
    <message>
        <source>Shadow</source>
        <comment>Studio frame</comment>
        <translation>Ombra</translation>
    </message>
    <message>
        <source>Strength</source>
        <comment>Studio shadow</comment>
        <translation>Intensità</translation>
    </message>
    <message>
        <source>Softness</source>
        <comment>Studio shadow</comment>
        <translation>Morbidezza</translation>
    </message>
    <message>
        <source>Light from</source>
        <comment>Studio shadow</comment>
        <translation>Luce da</translation>
    </message>
    <message>
        <source>Window</source>
        <comment>Studio frame</comment>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>Hairline border</source>
        <comment>Studio frame</comment>
        <translation>Bordo sottile</translation>
    </message>
    <message>
        <source>Texture</source>
        <comment>Studio frame</comment>
        <translation>Texture</translation>
    </message>
</context>
<context>
    <name>orvane::StudioLooksRow</name>
    <message>
        <source>Default</source>
        <comment>Studio look</comment>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Looks</source>
        <comment>Studio heading</comment>
        <translation>Stili</translation>
    </message>
    <message>
        <source>Update</source>
        <comment>Studio looks</comment>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>Studio looks</comment>
        <translation>Salva</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Studio look</comment>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>Studio looks</comment>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>You can keep up to 6 looks. Delete one in the editor or in Settings › Tools first.</source>
        <translation>Puoi tenere fino a 6 stili. Eliminane prima uno nell’editor o in Impostazioni › Strumenti.</translation>
    </message>
    <message>
        <source>My Look</source>
        <comment>Name of a saved studio look</comment>
        <translation>Il mio stile</translation>
    </message>
</context>
<context>
    <name>orvane::StudioPicturesPane</name>
    <message>
        <source>Choose Picture…</source>
        <comment>Studio pictures pane</comment>
        <translation>Scegli immagine…</translation>
    </message>
    <message>
        <source>Describe a scene</source>
        <comment>Studio pictures pane</comment>
        <translation>Descrivi una scena</translation>
    </message>
    <message>
        <source>Grand Canyon at sunrise</source>
        <comment>Studio pictures pane: scene example</comment>
        <translation>Grand Canyon all’alba</translation>
    </message>
    <message>
        <source>Create</source>
        <comment>Studio pictures pane</comment>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Image Playground could not paint this scene. Try other words.</source>
        <translation>Image Playground non è riuscito a dipingere questa scena. Prova con altre parole.</translation>
    </message>
    <message>
        <source>Painted on this computer by Image Playground. Nothing is uploaded.</source>
        <translation>Dipinto su questo computer da Image Playground. Non viene caricato nulla.</translation>
    </message>
    <message>
        <source>Scene %1</source>
        <comment>Studio pictures pane</comment>
        <translation>Scena %1</translation>
    </message>
</context>
<context>
    <name>orvane::StudioSidebar</name>
    <message>
        <source>Background</source>
        <comment>Studio tab</comment>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>Frame</source>
        <comment>Studio tab</comment>
        <translation>Cornice</translation>
    </message>
    <message>
        <source>Canvas</source>
        <comment>Studio tab</comment>
        <translation>Tela</translation>
    </message>
    <message>
        <source>Gradients</source>
        <comment>Studio background pane</comment>
        <translation>Sfumature</translation>
    </message>
    <message>
        <source>Paintings</source>
        <comment>Studio background pane</comment>
        <translation>Dipinti</translation>
    </message>
    <message>
        <source>Colors</source>
        <comment>Studio background pane</comment>
        <translation>Colori</translation>
    </message>
    <message>
        <source>Pictures</source>
        <comment>Studio background pane</comment>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Use for Shift-drag</source>
        <comment>Studio footer switch</comment>
        <translation>Usa per Maiusc+trascina</translation>
    </message>
    <message>
        <source>Shift-drag a lantern, or choose “Beautify &amp; Copy”, to use the look you set here.</source>
        <translation>Trascina una lanterna tenendo premuto Maiusc, o scegli “Abbellisci e copia”, per usare lo stile impostato qui.</translation>
    </message>
</context>
<context>
    <name>orvane::TranslateFeature</name>
    <message>
        <source>Translate Image</source>
        <comment>Image translation</comment>
        <translation>Traduci immagine</translation>
    </message>
    <message>
        <source>The text is already in %1</source>
        <comment>Image translation</comment>
        <translation>Il testo è già in %1</translation>
    </message>
    <message>
        <source>Translation into %1 isn’t available for this text</source>
        <comment>Image translation</comment>
        <translation>La traduzione in %1 non è disponibile per questo testo</translation>
    </message>
    <message>
        <source>Couldn’t translate this image</source>
        <comment>Image translation</comment>
        <translation>Impossibile tradurre questa immagine</translation>
    </message>
    <message>
        <source>Show Original</source>
        <comment>Image translation</comment>
        <translation>Mostra l’originale</translation>
    </message>
    <message>
        <source>Copy Translation</source>
        <comment>Image translation</comment>
        <translation>Copia la traduzione</translation>
    </message>
    <message>
        <source>Hang Translated Image</source>
        <comment>Image translation</comment>
        <translation>Appendi l’immagine tradotta</translation>
    </message>
    <message>
        <source>Translate Into</source>
        <comment>Image translation</comment>
        <translation>Traduci in</translation>
    </message>
    <message>
        <source>Automatic</source>
        <comment>Image translation</comment>
        <translation>Automatica</translation>
    </message>
    <message>
        <source>Loading Languages…</source>
        <comment>Image translation</comment>
        <translation>Caricamento delle lingue…</translation>
    </message>
    <message>
        <source>Translated to %1</source>
        <comment>Image translation</comment>
        <translation>Tradotta in %1</translation>
    </message>
    <message>
        <source>Couldn’t read the original image.</source>
        <comment>Image translation</comment>
        <translation>Impossibile leggere l’immagine originale.</translation>
    </message>
</context>
<context>
    <name>orvane::TranslateSettingsSection</name>
    <message>
        <source>Translate images into</source>
        <translation>Traduci le immagini in</translation>
    </message>
    <message>
        <source>T on the strip, or Translate on a floating lantern. Automatic uses Orvane’s language, and English for text already in it. Apertium translates on this computer.</source>
        <translation>T sul filo, oppure Traduci su una lanterna fluttuante. Automatica usa la lingua di Orvane, e l’inglese per il testo già in quella lingua. Apertium traduce su questo computer.</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traduzione</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatica</translation>
    </message>
</context>
<context>
    <name>orvane::TrimTimeline</name>
    <message>
        <source>Trim range</source>
        <translation>Intervallo da tenere</translation>
    </message>
</context>
<context>
    <name>orvane::TrimWindowController</name>
    <message>
        <source>Trim “%1”</source>
        <translation>Taglia “%1”</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>(trimmed)</source>
        <extracomment>The suffix of a trimmed recording&apos;s file name, as in “Clip (trimmed).mov”.</extracomment>
        <translation>(tagliata)</translation>
    </message>
    <message>
        <source>This recording cannot be played, so it cannot be trimmed.</source>
        <translation>Questa registrazione non può essere riprodotta, quindi non può essere tagliata.</translation>
    </message>
    <message>
        <source>This recording cannot be played, so it cannot be trimmed: %1</source>
        <translation>Questa registrazione non può essere riprodotta, quindi non può essere tagliata: %1</translation>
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
        <translation>Queste impostazioni non sono disponibili in questa build.</translation>
    </message>
</context>
<context>
    <name>orvane::VariationCard</name>
    <message>
        <source>Iterate</source>
        <comment>Variations card</comment>
        <translation>Esplora</translation>
    </message>
    <message>
        <source>Iterate</source>
        <comment>Variations card: accessibility action</comment>
        <translation>Esplora</translation>
    </message>
</context>
<context>
    <name>orvane::VariationsTray</name>
    <message>
        <source>Variations</source>
        <comment>Variations tray</comment>
        <translation>Varianti</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <comment>Variations tray</comment>
        <translation>Mescola</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>Variations tray</comment>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Hover to preview · Click to use · Iterate to explore around one</source>
        <comment>Variations tray</comment>
        <translation>Passa il puntatore per l’anteprima · Fai clic per usarla · Esplora per variare attorno a una</translation>
    </message>
</context>
<context>
    <name>orvane::VeilSection</name>
    <message>
        <source>Shortcut %1, or Veil Captures in the Orvane icon’s menu.</source>
        <translation>Scorciatoia %1, oppure Vela le catture nel menu dell’icona di Orvane.</translation>
    </message>
    <message>
        <source>Veil captures until pointed at</source>
        <translation>Vela le catture finché non le punti</translation>
    </message>
    <message>
        <source>Every lantern and copied text shows blurred. Rest the pointer on one to see it; the others stay veiled.</source>
        <translation>Ogni lanterna e ogni testo copiato appaiono sfocati. Posa il puntatore su uno per vederlo; gli altri restano velati.</translation>
    </message>
    <message>
        <source>Veil while the screen is shared or mirrored</source>
        <translation>Vela mentre lo schermo è condiviso o rispecchiato</translation>
    </message>
    <message>
        <source>This desktop cannot tell when a call shares your screen or a recording runs, so only a display mirroring this one turns the veil on by itself.</source>
        <translation>Questo desktop non può sapere quando una chiamata condivide il tuo schermo o è in corso una registrazione, quindi solo uno schermo che rispecchia questo attiva il velo da solo.</translation>
    </message>
    <message>
        <source>Veil</source>
        <translation>Velo</translation>
    </message>
</context>
<context>
    <name>orvane::VoiceNotesFeature</name>
    <message>
        <source>Orvane can&apos;t use the microphone</source>
        <translation>Orvane non può usare il microfono</translation>
    </message>
    <message>
        <source>No sound server or microphone answers. Check that the sound server is running and a microphone is connected to record voice notes.</source>
        <translation>Nessun server audio o microfono risponde. Per registrare note vocali, controlla che il server audio sia in esecuzione e che un microfono sia collegato.</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Non ora</translation>
    </message>
    <message>
        <source>The voice note could not be played.</source>
        <translation>Impossibile riprodurre la nota vocale.</translation>
    </message>
    <message>
        <source>Record Note (hold V)</source>
        <translation>Registra una nota (tieni premuto V)</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation>Interrompi la riproduzione</translation>
    </message>
    <message>
        <source>Play Note</source>
        <translation>Riproduci la nota</translation>
    </message>
    <message>
        <source>Copy Note</source>
        <translation>Copia la nota</translation>
    </message>
    <message>
        <source>Delete Note</source>
        <translation>Elimina la nota</translation>
    </message>
</context>
<context>
    <name>orvane::WatchFeature</name>
    <message>
        <source>Watch a Screen Region…</source>
        <translation>Monitora una regione dello schermo…</translation>
    </message>
    <message numerus="yes">
        <source>Watching %n Regions</source>
        <translation>
            <numerusform>%n regione monitorata</numerusform>
            <numerusform>%n regioni monitorate</numerusform>
        </translation>
    </message>
    <message>
        <source>Watch Another Region…</source>
        <translation>Monitora un’altra regione…</translation>
    </message>
    <message>
        <source>Stop Watching All</source>
        <translation>Smetti di monitorare tutte</translation>
    </message>
    <message numerus="yes">
        <source>Orvane watches up to %n regions at once.</source>
        <translation>
            <numerusform>Orvane monitora al massimo %n regione alla volta.</numerusform>
            <numerusform>Orvane monitora al massimo %n regioni alla volta.</numerusform>
        </translation>
    </message>
    <message>
        <source>Close a watched region first.</source>
        <translation>Chiudi prima una regione monitorata.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Orvane couldn’t watch this region: its screen could not be read. Check that the screen is still connected, then try again.</source>
        <translation>Orvane non è riuscito a monitorare questa regione: il suo schermo non si è potuto leggere. Controlla che lo schermo sia ancora collegato, poi riprova.</translation>
    </message>
    <message>
        <source>Watching · one frame every 2 seconds in power saver mode</source>
        <translation>Monitoraggio · un fotogramma ogni 2 secondi in modalità di risparmio energetico</translation>
    </message>
    <message numerus="yes">
        <source>Watching · %n frames a second · Esc to stop</source>
        <translation>
            <numerusform>Monitoraggio · %n fotogramma al secondo · Esc per interrompere</numerusform>
            <numerusform>Monitoraggio · %n fotogrammi al secondo · Esc per interrompere</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” appeared</source>
        <translation>“%1” è comparso</translation>
    </message>
    <message>
        <source>The watched region changed</source>
        <translation>La regione monitorata è cambiata</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>in %1</translation>
    </message>
    <message>
        <source>Watched Region</source>
        <translation type="vanished">Regione monitorata</translation>
    </message>
    <message>
        <source>Watched Region %1</source>
        <translation>Regione monitorata %1</translation>
    </message>
</context>
<context>
    <name>orvane::WatchPanel</name>
    <message>
        <source>Watched screen region</source>
        <translation>Regione dello schermo monitorata</translation>
    </message>
</context>
<context>
    <name>orvane::WatchSession</name>
    <message>
        <source>Stopped: the screen can no longer be read. Close and watch again.</source>
        <translation>Interrotto: lo schermo non si può più leggere. Chiudi e avvia di nuovo il monitoraggio.</translation>
    </message>
</context>
<context>
    <name>orvane::WatchSettingsSection</name>
    <message>
        <source>Frames per second</source>
        <translation>Fotogrammi al secondo</translation>
    </message>
    <message>
        <source>Watch a Screen Region… in the Orvane icon’s menu mirrors part of the screen and tells you when text appears or it changes. In power saver mode it reads one frame every 2 seconds.</source>
        <translation>Monitora una regione dello schermo… nel menu dell’icona di Orvane rispecchia una parte dello schermo e ti avvisa quando compare del testo o quando cambia. In modalità di risparmio energetico legge un fotogramma ogni 2 secondi.</translation>
    </message>
    <message>
        <source>Watched regions</source>
        <translation>Regioni monitorate</translation>
    </message>
</context>
<context>
    <name>orvane::WatchView</name>
    <message>
        <source>Notify when this text appears…</source>
        <translation>Avvisa quando compare questo testo…</translation>
    </message>
    <message>
        <source>Notify when the region changes</source>
        <translation>Avvisa quando la regione cambia</translation>
    </message>
    <message>
        <source>Capture when notifying</source>
        <translation>Cattura quando avvisi</translation>
    </message>
</context>
<context>
    <name>orvane::WipeSection</name>
    <message>
        <source>Wipe</source>
        <translation>Cancellazione</translation>
    </message>
    <message>
        <source>Wipe Now</source>
        <extracomment>Wipes at once, with 5 seconds to undo</extracomment>
        <translation>Cancella ora</translation>
    </message>
    <message>
        <source>Sends the strips, the basket and snoozed captures to the Trash and clears the copied text. Pinned captures and the river stay. %1 does it from anywhere, with 5 seconds to undo.</source>
        <translation>Manda nel Cestino i fili, la cesta e le catture posticipate e cancella il testo copiato. Le catture fissate e il fiume restano. %1 lo fa da qualsiasi punto, con 5 secondi per annullare.</translation>
    </message>
    <message>
        <source>Wipe everything</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <source>Private captures go to the Trash after</source>
        <translation>Le catture private vanno nel Cestino dopo</translation>
    </message>
    <message>
        <source>Counted from when a capture becomes private. Pinned ones stay.</source>
        <translation>Contato dal momento in cui una cattura diventa privata. Quelle fissate restano.</translation>
    </message>
    <message>
        <source>Keep Orvane out of backups</source>
        <translation>Tieni Orvane fuori dai backup</translation>
    </message>
    <message>
        <source>Captures, pins, the river and the database are not backed up. The system screenshot folder is not affected.</source>
        <translation>Catture, lanterne fissate, il fiume e il database non finiscono nei backup. La cartella delle schermate del sistema non è interessata.</translation>
    </message>
</context>
</TS>
