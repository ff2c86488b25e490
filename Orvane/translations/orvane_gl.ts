<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gl" sourcelanguage="en">
<context>
    <name>AppController</name>
    <message>
        <source>Copy code</source>
        <comment>Lantern pill: copy the barcode value</comment>
        <translation>Copiar código</translation>
    </message>
    <message>
        <source>Open link</source>
        <comment>Lantern pill: open the QR code&apos;s link</comment>
        <translation>Abrir ligazón</translation>
    </message>
    <message>
        <source>Open link</source>
        <comment>Lantern pill</comment>
        <translation>Abrir ligazón</translation>
    </message>
    <message>
        <source>Write e-mail</source>
        <comment>Lantern pill</comment>
        <translation>Escribir correo</translation>
    </message>
    <message>
        <source>Call</source>
        <comment>Lantern pill</comment>
        <translation>Chamar</translation>
    </message>
    <message>
        <source>Hide &amp; copy</source>
        <comment>Lantern pill: copy with sensitive info hidden</comment>
        <translation>Ocultar e copiar</translation>
    </message>
    <message>
        <source>The image could not be saved to the Desktop.</source>
        <comment>Error</comment>
        <translation>Non foi posíbel gardar a imaxe no Escritorio.</translation>
    </message>
    <message numerus="yes">
        <source>You can pin up to %n lanterns. Unpin one first.</source>
        <comment>Pin limit error</comment>
        <translation>
            <numerusform>Pode fixar ata %n faroliño. Desfíxeo primeiro.</numerusform>
            <numerusform>Pode fixar ata %n faroliños. Desfixe un primeiro.</numerusform>
        </translation>
    </message>
    <message>
        <source>The system refused to move the file to the Trash.</source>
        <comment>Trash error</comment>
        <translation>O sistema negouse a mover o ficheiro ao Lixo.</translation>
    </message>
    <message>
        <source>Copied</source>
        <comment>HUD under a lantern after click-to-copy</comment>
        <translation>Copiado</translation>
    </message>
</context>
<context>
    <name>ApplicationRow</name>
    <message>
        <source>Not installed here</source>
        <translation>Non instalada aquí</translation>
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
        <translation>Fondo degradado</translation>
    </message>
    <message>
        <source>Plain background</source>
        <translation>Fondo liso</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Xanela</translation>
    </message>
    <message>
        <source>Rounded with shadow</source>
        <translation>Arredondada con sombra</translation>
    </message>
</context>
<context>
    <name>BrandKit</name>
    <message>
        <source>“%1” was beautified at %2 × %3 pixels, the largest picture a look makes: at most %4 pixels on its longer side and %5 megapixels.</source>
        <translation>“%1” embelecéuse a %2 × %3 píxeles, a imaxe máis grande que crea un estilo: como máximo %4 píxeles no seu lado máis longo e %5 megapíxeles.</translation>
    </message>
    <message>
        <source>Untitled Preset</source>
        <translation>Axuste sen nome</translation>
    </message>
    <message>
        <source>Beautify With</source>
        <translation>Embelecer con</translation>
    </message>
    <message>
        <source>Edit Brand Kit…</source>
        <translation>Editar kit de marca…</translation>
    </message>
    <message>
        <source>PNG pictures</source>
        <translation>Imaxes PNG</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imaxes</translation>
    </message>
    <message>
        <source>Choose a PNG logo</source>
        <translation>Elixa un logotipo PNG</translation>
    </message>
    <message>
        <source>Choose a picture for the background</source>
        <translation>Elixa unha imaxe para o fondo</translation>
    </message>
    <message>
        <source>Orvane could not read this picture.</source>
        <translation>Orvane non puido ler esta imaxe.</translation>
    </message>
</context>
<context>
    <name>BrandPresetEditor</name>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
</context>
<context>
    <name>BrandTitles</name>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Degradado</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imaxe</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>Malla</translation>
    </message>
    <message>
        <source>Painting</source>
        <translation>Pintura</translation>
    </message>
    <message>
        <source>From Image</source>
        <translation>A partir da imaxe</translation>
    </message>
    <message>
        <source>Natural</source>
        <translation>Natural</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ningún</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Xanela</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Navegador</translation>
    </message>
    <message>
        <source>Grain</source>
        <translation>Gran</translation>
    </message>
    <message>
        <source>Halftone</source>
        <translation>Semitono</translation>
    </message>
    <message>
        <source>Fluted Glass</source>
        <translation>Vidro acanalado</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>Arriba á esquerda</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>Arriba á dereita</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Dereita</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>Abaixo á esquerda</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Abaixo</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>Abaixo á dereita</translation>
    </message>
    <message>
        <source>Dunes</source>
        <translation>Dunas</translation>
    </message>
    <message>
        <source>Hills</source>
        <translation>Outeiros</translation>
    </message>
    <message>
        <source>Mountains</source>
        <translation>Montañas</translation>
    </message>
    <message>
        <source>Sea</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Aurora</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Solpor</translation>
    </message>
    <message>
        <source>Meadow</source>
        <translation>Prado</translation>
    </message>
    <message>
        <source>Mist</source>
        <translation>Brétema</translation>
    </message>
    <message>
        <source>Painted</source>
        <translation>Pintado</translation>
    </message>
    <message>
        <source>Matching</source>
        <translation>A xogo</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Intenso</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papel</translation>
    </message>
</context>
<context>
    <name>BugReportExporter</name>
    <message>
        <source>Bug Report %1</source>
        <extracomment>The name of a saved bug report&apos;s folder; %1 is its date, as 2026-12-15 09h05</extracomment>
        <translation>Informe de erro %1</translation>
    </message>
    <message>
        <source>Markdown copied</source>
        <translation>Markdown copiado</translation>
    </message>
    <message>
        <source>The bug report could not be saved.</source>
        <translation>Non foi posíbel gardar o informe de erro.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gardado</translation>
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
        <translation>Gardar aquí</translation>
    </message>
    <message>
        <source>Orvane writes a folder with bug-report.md and the numbered images.</source>
        <translation>Orvane escribe un cartafol con bug-report.md e as imaxes numeradas.</translation>
    </message>
    <message>
        <source>Create Bug Report…</source>
        <translation>Crear informe de erro…</translation>
    </message>
</context>
<context>
    <name>ClipCardLayer</name>
    <message>
        <source>just now</source>
        <extracomment>A copied text&apos;s age, under a minute.</extracomment>
        <translation>agora mesmo</translation>
    </message>
</context>
<context>
    <name>ClipboardPane</name>
    <message>
        <source>Copied texts are kept only until Orvane quits: no keyring was made or unlocked for the key that seals them. Orvane asks again at its next start.</source>
        <translation>Os textos copiados só se conservan ata que Orvane se pecha: non se creou nin se desbloqueou ningún chaveiro para a chave que os sela. Orvane volverá preguntar no seu próximo inicio.</translation>
    </message>
</context>
<context>
    <name>CombineLayout</name>
    <message>
        <source>Vertical</source>
        <comment>Combine layout</comment>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <comment>Combine layout</comment>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Grid</source>
        <comment>Combine layout</comment>
        <translation>Grade</translation>
    </message>
</context>
<context>
    <name>CompareMode</name>
    <message>
        <source>Slider</source>
        <comment>Compare mode</comment>
        <translation>Control desprazábel</translation>
    </message>
    <message>
        <source>Onion skin</source>
        <comment>Compare mode</comment>
        <translation>Papel cebola</translation>
    </message>
    <message>
        <source>Difference</source>
        <comment>Compare mode</comment>
        <translation>Diferenza</translation>
    </message>
</context>
<context>
    <name>EditorColors</name>
    <message>
        <source>Red</source>
        <comment>Editor color</comment>
        <translation>Vermello</translation>
    </message>
    <message>
        <source>Orange</source>
        <comment>Editor color</comment>
        <translation>Laranxa</translation>
    </message>
    <message>
        <source>Yellow</source>
        <comment>Editor color</comment>
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>Green</source>
        <comment>Editor color</comment>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>Editor color</comment>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Purple</source>
        <comment>Editor color</comment>
        <translation>Morado</translation>
    </message>
    <message>
        <source>Black</source>
        <comment>Editor color</comment>
        <translation>Negro</translation>
    </message>
    <message>
        <source>White</source>
        <comment>Editor color</comment>
        <translation>Branco</translation>
    </message>
</context>
<context>
    <name>EditorOutput</name>
    <message>
        <source>(edited)</source>
        <comment>Edited file suffix</comment>
        <translation>(editada)</translation>
    </message>
</context>
<context>
    <name>EditorPicture</name>
    <message>
        <source>“%1” is %2 × %3 pixels, larger than the editor opens: at most %4 megapixels.</source>
        <translation>“%1” mide %2 × %3 píxeles, máis do que abre o editor: como máximo %4 megapíxeles.</translation>
    </message>
    <message>
        <source>The editor could not read “%1”.</source>
        <translation>O editor non puido ler “%1”.</translation>
    </message>
</context>
<context>
    <name>EditorTool</name>
    <message>
        <source>Select</source>
        <comment>Editor tool</comment>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Pen</source>
        <comment>Editor tool</comment>
        <translation>Bolígrafo</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <comment>Editor tool</comment>
        <translation>Marcador</translation>
    </message>
    <message>
        <source>Arrow</source>
        <comment>Editor tool</comment>
        <translation>Frecha</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <comment>Editor tool</comment>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <comment>Editor tool</comment>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Text</source>
        <comment>Editor tool</comment>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Numbered callout</source>
        <comment>Editor tool</comment>
        <translation>Marca numerada</translation>
    </message>
    <message>
        <source>Blur</source>
        <comment>Editor tool</comment>
        <translation>Desenfocar</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <comment>Editor tool</comment>
        <translation>Pixelar</translation>
    </message>
    <message>
        <source>Black out</source>
        <comment>Editor tool</comment>
        <translation>Tapar en negro</translation>
    </message>
    <message>
        <source>Crop</source>
        <comment>Editor tool</comment>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Cut Out</source>
        <comment>Editor tool that removes a band of rows or columns and joins the rest</comment>
        <translation>Cortar franxa</translation>
    </message>
</context>
<context>
    <name>EmptyStripView</name>
    <message>
        <source>Take a screenshot, a lantern lights up here</source>
        <extracomment>The empty strip&apos;s message.</extracomment>
        <translation>Faga unha captura de pantalla e aquí acenderase un faroliño</translation>
    </message>
    <message>
        <source>Capture an area</source>
        <extracomment>The empty strip&apos;s hint for the area screenshot shortcut.</extracomment>
        <translation>Capturar unha área</translation>
    </message>
    <message>
        <source>Whole screen</source>
        <extracomment>The empty strip&apos;s hint for the full-screen screenshot shortcut.</extracomment>
        <translation>Toda a pantalla</translation>
    </message>
    <message>
        <source>Record the screen</source>
        <extracomment>The empty strip&apos;s hint for the screen recording shortcut.</extracomment>
        <translation>Gravar a pantalla</translation>
    </message>
    <message>
        <source>No screenshot tool is set up here · Orvane hangs what is saved in %1</source>
        <extracomment>The empty strip&apos;s line where no screenshot tool of the desktop answers a key; %1 is the folder Orvane watches, as in “~/Pictures/Screenshots”.</extracomment>
        <translation>Non hai ningunha ferramenta de captura configurada aquí · Orvane pendura o que se garda en %1</translation>
    </message>
</context>
<context>
    <name>FinderService</name>
    <message>
        <source>Orvane can only hang images, recordings and text files.</source>
        <translation>Orvane só pode pendurar imaxes, gravacións e ficheiros de texto.</translation>
    </message>
</context>
<context>
    <name>FirstRunOffers</name>
    <message>
        <source>Install Orvane for this user?</source>
        <translation>Instalar Orvane para este usuario?</translation>
    </message>
    <message>
        <source>Orvane copies itself into ~/.local/bin, where opening at login works reliably. This build folder stays as it is.</source>
        <translation>Orvane cópiase en ~/.local/bin, desde onde abrirse ao iniciar a sesión funciona de forma fiábel. Este cartafol de compilación queda como está.</translation>
    </message>
    <message>
        <source>Orvane moves itself into ~/.local/bin, where opening at login works reliably.</source>
        <translation>Orvane móvese a ~/.local/bin, desde onde abrirse ao iniciar a sesión funciona de forma fiábel.</translation>
    </message>
    <message>
        <source>Install for This User</source>
        <translation>Instalar para este usuario</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Agora non</translation>
    </message>
    <message>
        <source>Images you copy</source>
        <translation>As imaxes que copie</translation>
    </message>
    <message>
        <source>Text you copy, with its style</source>
        <translation>O texto que copie, co seu estilo</translation>
    </message>
    <message>
        <source>Links you copy</source>
        <translation>As ligazóns que copie</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Abrir ao iniciar a sesión</translation>
    </message>
    <message>
        <source>Hang what you copy too?</source>
        <translation>Pendurar tamén o que copie?</translation>
    </message>
    <message>
        <source>Copied images hang next to your screenshots; text and links wait on the Text line, ready to copy again. Password fields, password managers and apps you exclude are always skipped.</source>
        <translation>As imaxes copiadas pendúranse xunto ás súas capturas de pantalla; o texto e as ligazóns agardan na liña de texto, listos para copialos de novo. Os campos de contrasinal, os xestores de contrasinais e as aplicacións que exclúa omítense sempre.</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Open Orvane at login?</source>
        <translation>Abrir Orvane ao iniciar a sesión?</translation>
    </message>
    <message>
        <source>Orvane doesn&apos;t open when you log in, so after a restart your strip is gone until you open it again.</source>
        <translation>Orvane non se abre ao iniciar a sesión, así que despois de reiniciar a súa tira desaparece ata que o volva abrir.</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>Abrir ao iniciar a sesión</translation>
    </message>
    <message>
        <source>Install Orvane for this user first</source>
        <translation>Instale primeiro Orvane para este usuario</translation>
    </message>
    <message>
        <source>Opening at login works reliably only from ~/.local/bin.</source>
        <translation>Abrirse ao iniciar a sesión só funciona de forma fiábel desde ~/.local/bin.</translation>
    </message>
</context>
<context>
    <name>FloatingLoupe</name>
    <message>
        <source>Copied %1</source>
        <translation>Copiado: %1</translation>
    </message>
</context>
<context>
    <name>HubStatusMenu</name>
    <message>
        <source>The image could not be put back.</source>
        <translation>Non foi posíbel devolver a imaxe.</translation>
    </message>
</context>
<context>
    <name>ImageFiles</name>
    <message>
        <source>(beautified)</source>
        <extracomment>File name suffix</extracomment>
        <translation>(embelecida)</translation>
    </message>
</context>
<context>
    <name>LanternLayer</name>
    <message>
        <source>Copied</source>
        <extracomment>The confirmation under a lantern after click-to-copy.</extracomment>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Put out</source>
        <extracomment>The hover button that sends a lantern to the basket.</extracomment>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Desfixar</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Fixar</translation>
    </message>
</context>
<context>
    <name>LanternSharing</name>
    <message>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>E-mail…</source>
        <translation>Correo…</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
</context>
<context>
    <name>LanternSize</name>
    <message>
        <source>Small</source>
        <translation>Pequeno</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mediano</translation>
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
        <translation>Saír de Orvane</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refacer</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Pechar</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
</context>
<context>
    <name>MinuteChoice</name>
    <message>
        <source>Never</source>
        <extracomment>A settings choice meaning no time limit</extracomment>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>1 hour</source>
        <extracomment>Settings choice</extracomment>
        <translation>1 hora</translation>
    </message>
    <message>
        <source>1 day</source>
        <extracomment>Settings choice</extracomment>
        <translation>1 día</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <extracomment>Settings choice</extracomment>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NonModalAlert</name>
    <message>
        <source>OK</source>
        <extracomment>The button of an alert.</extracomment>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>NotchAnnouncement</name>
    <message>
        <source>Hung on the strip</source>
        <translation>Pendurado na tira</translation>
    </message>
    <message numerus="yes">
        <source>%Ln lanterns</source>
        <translation>
            <numerusform>%Ln faroliño</numerusform>
            <numerusform>%Ln faroliños</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OrvaneFocusFilter</name>
    <message>
        <source>Strip stays up</source>
        <translation>A tira segue despregada</translation>
    </message>
    <message>
        <source>Clipboard paused</source>
        <translation>Portapapeis en pausa</translation>
    </message>
    <message>
        <source>No change</source>
        <translation>Sen cambios</translation>
    </message>
</context>
<context>
    <name>PasteQueuePanel</name>
    <message>
        <source>Stop Paste Queue</source>
        <extracomment>The × button of the paste queue pill.</extracomment>
        <translation>Deter a cola de pegado</translation>
    </message>
    <message>
        <source>Paste queue %1/%2</source>
        <extracomment>The paste queue pill: the item on the clipboard of how many.</extracomment>
        <translation>Cola de pegado %1/%2</translation>
    </message>
    <message>
        <source>%1 pastes %2</source>
        <extracomment>The paste queue pill: what the next Ctrl+V pastes.</extracomment>
        <translation>%1 pega %2</translation>
    </message>
</context>
<context>
    <name>PrivacyReport</name>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>in memory only</source>
        <translation>só en memoria</translation>
    </message>
    <message>
        <source>encrypted on this computer</source>
        <translation>cifrados neste computador</translation>
    </message>
    <message>
        <source>Captures on strips</source>
        <translation>Capturas nas tiras</translation>
    </message>
    <message>
        <source>In the basket</source>
        <translation>Na cesta</translation>
    </message>
    <message>
        <source>Snoozed</source>
        <translation>Adiadas</translation>
    </message>
    <message>
        <source>On the river</source>
        <translation>No río</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privadas</translation>
    </message>
    <message>
        <source>Copied texts</source>
        <translation>Textos copiados</translation>
    </message>
    <message>
        <source>Captures</source>
        <translation>Capturas</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Fixadas</translation>
    </message>
    <message>
        <source>Edits and combined images</source>
        <translation>Edicións e imaxes combinadas</translation>
    </message>
    <message>
        <source>Shelf</source>
        <translation>Andel</translation>
    </message>
    <message>
        <source>River</source>
        <translation>Río</translation>
    </message>
    <message>
        <source>Voice notes</source>
        <translation>Notas de voz</translation>
    </message>
    <message>
        <source>Database (text in images, history)</source>
        <translation>Base de datos (texto das imaxes, historial)</translation>
    </message>
    <message>
        <source>Thumbnails and temporary copies</source>
        <translation>Miniaturas e copias temporais</translation>
    </message>
    <message>
        <source>Text recognition (on this computer)</source>
        <translation>Recoñecemento de texto (neste computador)</translation>
    </message>
    <message>
        <source>Desktop search</source>
        <translation>Busca do escritorio</translation>
    </message>
    <message>
        <source>Cloud folder sync</source>
        <translation>Sincronización do cartafol na nube</translation>
    </message>
    <message>
        <source>Shared strips</source>
        <translation>Tiras compartidas</translation>
    </message>
    <message>
        <source>Where captures were taken</source>
        <translation>Onde se fixeron as capturas</translation>
    </message>
    <message>
        <source>Update checks</source>
        <translation>Busca de actualizacións</translation>
    </message>
    <message>
        <source>Update check</source>
        <translation>Busca de actualizacións</translation>
    </message>
    <message>
        <source>Roadmap</source>
        <extracomment>The roadmap and ideas window</extracomment>
        <translation>Folla de ruta</translation>
    </message>
    <message>
        <source>Language model</source>
        <extracomment>Titles and answers asked of the language model&apos;s server</extracomment>
        <translation>Modelo de linguaxe</translation>
    </message>
    <message>
        <source>Kept on this computer</source>
        <translation>Gardado neste computador</translation>
    </message>
    <message>
        <source>Space used</source>
        <translation>Espazo usado</translation>
    </message>
    <message>
        <source>Turned on</source>
        <translation>Funcións activadas</translation>
    </message>
    <message>
        <source>Connections in the last 30 days</source>
        <translation>Conexións nos últimos 30 días</translation>
    </message>
    <message>
        <source>Orvane made no connections in the last 30 days.</source>
        <translation>Orvane non estableceu ningunha conexión nos últimos 30 días.</translation>
    </message>
    <message>
        <source>Only the date, purpose and server are noted, never what was sent. Text recognition and translation run on this computer; titles and questions go to the language model at %1.</source>
        <translation>Só se anotan a data, o motivo e o servidor, nunca o que se enviou. O recoñecemento de texto e a tradución execútanse neste computador; os títulos e as preguntas van ao modelo de linguaxe en %1.</translation>
    </message>
    <message>
        <source>Only the date, purpose and server are noted, never what was sent. Text recognition, titles, translation and questions all run on this computer.</source>
        <translation>Só se anotan a data, o motivo e o servidor, nunca o que se enviou. O recoñecemento de texto, os títulos, a tradución e as preguntas execútanse neste computador.</translation>
    </message>
    <message>
        <source>Orvane privacy report</source>
        <translation>Informe de privacidade de Orvane</translation>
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
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Applications (*.desktop)</source>
        <translation>Aplicacións (*.desktop)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Orvane could not start.</source>
        <translation>Orvane non puido iniciarse.</translation>
    </message>
    <message>
        <source>Remove </source>
        <translation type="vanished">Quitar </translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Quitar %1</translation>
    </message>
</context>
<context>
    <name>QuickPasteView</name>
    <message>
        <source>Quick paste: press 1 to %1</source>
        <translation>Pegado rápido: prema do 1 ao %1</translation>
    </message>
</context>
<context>
    <name>RoadmapView</name>
    <message>
        <source>Couldn’t reach Orvane’s server. Check your connection and try again.</source>
        <translation>Non foi posíbel contactar co servidor de Orvane. Comprobe a súa conexión e ténteo de novo.</translation>
    </message>
    <message>
        <source>Orvane’s server turned this computer away, so the roadmap can’t be shown.</source>
        <translation>O servidor de Orvane rexeitou este computador, así que non se pode mostrar a folla de ruta.</translation>
    </message>
    <message>
        <source>That’s all the suggestions for today. You can send more tomorrow.</source>
        <translation>Xa enviou todas as suxestións de hoxe. Poderá enviar máis mañá.</translation>
    </message>
    <message>
        <source>Voting has closed for this feature.</source>
        <translation>A votación desta función rematou.</translation>
    </message>
    <message>
        <source>This feature is no longer on the roadmap.</source>
        <translation>Esta función xa non está na folla de ruta.</translation>
    </message>
    <message>
        <source>Something went wrong on the server. Try again in a moment.</source>
        <translation>Algo fallou no servidor. Ténteo de novo dentro dun momento.</translation>
    </message>
    <message>
        <source>The server’s answer is larger than %1, more than any roadmap takes, so it was not read.</source>
        <translation>A resposta do servidor ocupa máis de %1, máis do que ocupa calquera folla de ruta, así que non se leu.</translation>
    </message>
    <message>
        <source>Shipped, as You Asked</source>
        <translation>Publicado, como pediu</translation>
    </message>
    <message>
        <source>In Progress</source>
        <translation>En curso</translation>
    </message>
    <message>
        <source>In Beta</source>
        <translation>En beta</translation>
    </message>
    <message>
        <source>Planned</source>
        <translation>Planificado</translation>
    </message>
    <message>
        <source>Under Consideration</source>
        <translation>En estudo</translation>
    </message>
    <message>
        <source>Recently Shipped</source>
        <translation>Publicado recentemente</translation>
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
        <translation>Aplícase en canto chega a captura, antes de que se pendure.</translation>
    </message>
    <message>
        <source>Runs once the text in the image is read, a few seconds after it arrives; until then the capture hangs on the current strip. Images only.</source>
        <comment>Rule editor: when the rule runs</comment>
        <translation>Aplícase unha vez lido o texto da imaxe, uns segundos despois de que chegue; ata entón a captura pendura na tira actual. Só imaxes.</translation>
    </message>
    <message>
        <source>Runs once the text in the image is read, a few seconds after it arrives. Images only.</source>
        <comment>Rule editor: when the rule runs</comment>
        <translation>Aplícase unha vez lido o texto da imaxe, uns segundos despois de que chegue. Só imaxes.</translation>
    </message>
    <message>
        <source>New Rule</source>
        <comment>Rule editor title</comment>
        <translation>Nova regra</translation>
    </message>
    <message>
        <source>Edit Rule</source>
        <comment>Rule editor title</comment>
        <translation>Editar regra</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>Rule editor: the rule&apos;s name</comment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>When all of these match</source>
        <comment>Rule editor: conditions header</comment>
        <translation>Cando se cumpran todas estas condicións</translation>
    </message>
    <message>
        <source>Add Condition</source>
        <comment>Rule editor: menu</comment>
        <translation>Engadir condición</translation>
    </message>
    <message>
        <source>Then</source>
        <comment>Rule editor: actions header</comment>
        <translation>Entón</translation>
    </message>
    <message>
        <source>Add Action</source>
        <comment>Rule editor: menu</comment>
        <translation>Engadir acción</translation>
    </message>
    <message>
        <source>Delete Rule</source>
        <comment>Rule editor button</comment>
        <translation>Eliminar regra</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Rule editor button</comment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Add Rule</source>
        <comment>Rule editor button: adds the new rule</comment>
        <translation>Engadir regra</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>Rule editor button</comment>
        <translation>Gardar</translation>
    </message>
    <message>
        <source>Remove</source>
        <comment>Rule editor: remove this line</comment>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <comment>Rule editor: remove a condition or action</comment>
        <translation>Quitar “%1”</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <comment>Rule editor: remove an app from the condition</comment>
        <translation>Quitar %1</translation>
    </message>
    <message>
        <source>Add App…</source>
        <comment>Button</comment>
        <translation>Engadir aplicación…</translation>
    </message>
    <message>
        <source>invoice, receipt</source>
        <comment>Rule editor: example words for “text contains”</comment>
        <translation>factura, recibo</translation>
    </message>
    <message>
        <source>Any of these, separated by commas. Accents and capitals do not matter.</source>
        <comment>Rule editor: text contains hint</comment>
        <translation>Calquera destas, separadas por comas. Os acentos e as maiúsculas non importan.</translation>
    </message>
    <message>
        <source>A password, private key or access token in the text.</source>
        <comment>Rule editor: the has-a-secret condition</comment>
        <translation>Un contrasinal, unha chave privada ou un token de acceso no texto.</translation>
    </message>
    <message>
        <source>Deleted strip</source>
        <comment>Rule editor: the rule&apos;s strip no longer exists</comment>
        <translation>Tira eliminada</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <comment>Rule editor: no folder chosen yet</comment>
        <translation>Elixa un cartafol</translation>
    </message>
    <message>
        <source>Choose…</source>
        <comment>Button</comment>
        <translation>Elixir…</translation>
    </message>
    <message>
        <source>When I Open an App…</source>
        <comment>Rule editor: light again when an app becomes active</comment>
        <translation>Cando abra unha aplicación…</translation>
    </message>
    <message>
        <source>Shortcut name</source>
        <comment>Rule editor: run shortcut field</comment>
        <translation>Nome do atallo</translation>
    </message>
    <message>
        <source>Your Shortcuts</source>
        <comment>Rule editor: menu of the user&apos;s Shortcuts</comment>
        <translation>Os seus atallos</translation>
    </message>
    <message>
        <source>Up to %1 pinned lanterns.</source>
        <comment>Rule editor: pin</comment>
        <translation>Ata %1 faroliños fixados.</translation>
    </message>
    <message>
        <source>Then it goes to the basket.</source>
        <comment>Rule editor: put out after</comment>
        <translation>Despois vai á cesta.</translation>
    </message>
    <message>
        <source>The file stays where it is. Copies and Shortcuts in this rule still run.</source>
        <comment>Rule editor: don’t hang</comment>
        <translation>O ficheiro queda onde está. As copias e os atallos desta regra execútanse igualmente.</translation>
    </message>
    <message>
        <source>Edit…</source>
        <comment>Rules list: edit this rule</comment>
        <translation>Editar…</translation>
    </message>
    <message>
        <source>Rule on</source>
        <comment>Rules list: the switch of a rule</comment>
        <translation>Regra activa</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <comment>Rules list: copy this rule</comment>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>Rules list: delete this rule</comment>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Copy Here</source>
        <comment>Open panel button: the rule copies captures into this folder</comment>
        <translation>Copiar aquí</translation>
    </message>
    <message>
        <source>Design</source>
        <comment>Name of the strip the Figma rule template makes</comment>
        <translation>Deseño</translation>
    </message>
    <message>
        <source>Empty Rule</source>
        <comment>Rules list: add a rule without conditions</comment>
        <translation>Regra baleira</translation>
    </message>
    <message>
        <source>Templates</source>
        <comment>Rules list: the starter rules</comment>
        <translation>Modelos</translation>
    </message>
    <message>
        <source>A capture matching every condition of a rule gets its actions. Rules run from the top; for the strip, put-out time and snooze, the first match wins.</source>
        <comment>Rules list: explanation</comment>
        <translation>Unha captura que cumpre todas as condicións dunha regra recibe as súas accións. As regras aplícanse de arriba abaixo; para a tira, a hora de apagado e o adiamento, gaña a primeira que coincida.</translation>
    </message>
    <message>
        <source>No rules yet</source>
        <comment>Rules list: empty state</comment>
        <translation>Aínda non hai regras</translation>
    </message>
    <message>
        <source>Start from a template: OTP codes that go out on their own, invoices copied to a folder, Figma captures on their own strip.</source>
        <comment>Rules list: empty state</comment>
        <translation>Comece cun modelo: códigos dun só uso que se apagan sós, facturas copiadas nun cartafol, capturas de Figma na súa propia tira.</translation>
    </message>
    <message>
        <source>Add Rule</source>
        <comment>Rules list: menu button</comment>
        <translation>Engadir regra</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 rules</source>
        <comment>Rules list: how many rules of the most there may be</comment>
        <translation>
            <numerusform>%n de %1 regras</numerusform>
            <numerusform>%n de %1 regras</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n stored rule(s) after the first %1 were set aside: they stay stored, but only the first %1 run.</source>
        <comment>Rules list: rules past the most were read from storage</comment>
        <translation>
            <numerusform>%n regra gardada despois das %1 primeiras deixouse á parte: segue gardada, pero só se aplican as %1 primeiras.</numerusform>
            <numerusform>%n regras gardadas despois das %1 primeiras deixáronse á parte: seguen gardadas, pero só se aplican as %1 primeiras.</numerusform>
        </translation>
    </message>
    <message>
        <source>The words of “%1” were cut to their first %2 when the rules were read.</source>
        <comment>Rules list: a stored rule&apos;s word list was too long</comment>
        <translation>As palabras de “%1” recortáronse ás %2 primeiras ao ler as regras.</translation>
    </message>
    <message>
        <source>Recognize text on this computer</source>
        <comment>Rules list: switch that turns text recognition on</comment>
        <translation>Recoñecer texto neste computador</translation>
    </message>
    <message>
        <source>Rules on the text, labels or secrets in an image run only when Orvane reads the text.</source>
        <comment>Rules list: why text recognition matters</comment>
        <translation>As regras sobre o texto, as etiquetas ou os segredos dunha imaxe só se aplican cando Orvane le o texto.</translation>
    </message>
    <message>
        <source>App</source>
        <comment>Rule condition: the app in front when the capture was taken</comment>
        <translation>Aplicación</translation>
    </message>
    <message>
        <source>Text Contains</source>
        <comment>Rule condition: words in the image&apos;s recognized text</comment>
        <translation>O texto contén</translation>
    </message>
    <message>
        <source>Label</source>
        <comment>Rule condition: the automatic content label (code, chat…)</comment>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Source</source>
        <comment>Rule condition: screenshot, clipboard, watched folder or shelf</comment>
        <translation>Orixe</translation>
    </message>
    <message>
        <source>Kind</source>
        <comment>Rule condition: image, video or file</comment>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Has a Secret</source>
        <comment>Rule condition: the text holds a password, private key or access token</comment>
        <translation>Contén un segredo</translation>
    </message>
    <message>
        <source>Move to Strip</source>
        <comment>Rule action</comment>
        <translation>Mover á tira</translation>
    </message>
    <message>
        <source>Pin</source>
        <comment>Rule action</comment>
        <translation>Fixar</translation>
    </message>
    <message>
        <source>Copy to Folder</source>
        <comment>Rule action</comment>
        <translation>Copiar nun cartafol</translation>
    </message>
    <message>
        <source>Put Out After</source>
        <comment>Rule action: the lantern goes to the basket after a while</comment>
        <translation>Apagar despois de</translation>
    </message>
    <message>
        <source>Light Again Later</source>
        <comment>Rule action: the lantern is snoozed until later</comment>
        <translation>Volver acender máis tarde</translation>
    </message>
    <message>
        <source>Run Shortcut</source>
        <comment>Rule action</comment>
        <translation>Executar atallo</translation>
    </message>
    <message>
        <source>Don’t Hang</source>
        <comment>Rule action: keep the capture off the strip</comment>
        <translation>Non pendurar</translation>
    </message>
    <message>
        <source>Code</source>
        <comment>Content label</comment>
        <translation>Código</translation>
    </message>
    <message>
        <source>Chat</source>
        <comment>Content label</comment>
        <translation>Conversa</translation>
    </message>
    <message>
        <source>Chart</source>
        <comment>Content label</comment>
        <translation>Gráfico</translation>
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
        <translation>Captura de pantalla</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <comment>Rule source</comment>
        <translation>Portapapeis</translation>
    </message>
    <message>
        <source>Watched Folder</source>
        <comment>Rule source</comment>
        <translation>Cartafol vixiado</translation>
    </message>
    <message>
        <source>Shelf</source>
        <comment>Rule source: files dropped on the shelf</comment>
        <translation>Andel</translation>
    </message>
    <message>
        <source>Image</source>
        <comment>Rule kind</comment>
        <translation>Imaxe</translation>
    </message>
    <message>
        <source>Video</source>
        <comment>Rule kind</comment>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>File</source>
        <comment>Rule kind: any other file on the shelf</comment>
        <translation>Ficheiro</translation>
    </message>
    <message>
        <source>1 hour</source>
        <comment>Rule: put out after</comment>
        <translation>1 hora</translation>
    </message>
    <message>
        <source>1 day</source>
        <comment>Rule: put out after</comment>
        <translation>1 día</translation>
    </message>
    <message>
        <source>7 days</source>
        <comment>Rule: put out after</comment>
        <translation>7 días</translation>
    </message>
    <message>
        <source>When I open %1</source>
        <comment>Rule: light again when an app becomes active</comment>
        <translation>Cando abra %1</translation>
    </message>
    <message>
        <source>In an hour</source>
        <comment>Rule: light again later</comment>
        <translation>Dentro dunha hora</translation>
    </message>
    <message>
        <source>This evening</source>
        <comment>Rule: light again at 17:00 or 20:00</comment>
        <translation>Esta tarde</translation>
    </message>
    <message>
        <source>Tomorrow morning</source>
        <comment>Rule: light again later</comment>
        <translation>Mañá pola mañá</translation>
    </message>
    <message>
        <source>Next Monday</source>
        <comment>Rule: light again later</comment>
        <translation>O vindeiro luns</translation>
    </message>
    <message>
        <source>OTP codes go out after 1 hour</source>
        <comment>Rule template</comment>
        <translation>Os códigos dun só uso apáganse despois de 1 hora</translation>
    </message>
    <message>
        <source>Invoices are copied to a folder</source>
        <comment>Rule template</comment>
        <translation>As facturas cópianse nun cartafol</translation>
    </message>
    <message>
        <source>Figma captures go to the Design strip</source>
        <comment>Rule template</comment>
        <translation>As capturas de Figma van á tira Deseño</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>Rule summary: one of several alternatives</comment>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>text has %1</source>
        <comment>Rule summary: text contains these words</comment>
        <translation>o texto contén %1</translation>
    </message>
    <message>
        <source>labeled %1</source>
        <comment>Rule summary: content label</comment>
        <translation>coa etiqueta %1</translation>
    </message>
    <message>
        <source>has a secret</source>
        <comment>Rule summary</comment>
        <translation>contén un segredo</translation>
    </message>
    <message>
        <source>a deleted strip</source>
        <comment>Rule summary: its strip was deleted</comment>
        <translation>unha tira eliminada</translation>
    </message>
    <message>
        <source>move to %1</source>
        <comment>Rule summary</comment>
        <translation>mover a %1</translation>
    </message>
    <message>
        <source>copy to %1</source>
        <comment>Rule summary: copy to a folder</comment>
        <translation>copiar en %1</translation>
    </message>
    <message>
        <source>put out after %1</source>
        <comment>Rule summary</comment>
        <translation>apagar despois de %1</translation>
    </message>
    <message>
        <source>light again: %1</source>
        <comment>Rule summary: snooze</comment>
        <translation>volver acender: %1</translation>
    </message>
    <message>
        <source>run “%1”</source>
        <comment>Rule summary: run a Shortcut</comment>
        <translation>executar “%1”</translation>
    </message>
    <message>
        <source>pin</source>
        <comment>Rule summary</comment>
        <translation>fixar</translation>
    </message>
    <message>
        <source>don’t hang</source>
        <comment>Rule summary</comment>
        <translation>non pendurar</translation>
    </message>
    <message>
        <source>Main Strip</source>
        <comment>Name of the default strip</comment>
        <translation>Tira principal</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>Nothing matches.</source>
        <translation>Non hai coincidencias.</translation>
    </message>
</context>
<context>
    <name>SettingsPane</name>
    <message>
        <source>General</source>
        <translation>Xeral</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Abrir ao iniciar a sesión</translation>
    </message>
    <message>
        <source>Sound when a capture arrives</source>
        <translation>Son ao chegar unha captura</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Buscar actualizacións automaticamente</translation>
    </message>
    <message>
        <source>Place pinned lanterns</source>
        <translation>Colocar os faroliños fixados</translation>
    </message>
    <message>
        <source>Hide Orvane from screen sharing and screenshots</source>
        <translation>Ocultar Orvane ao compartir a pantalla e nas capturas</translation>
    </message>
    <message>
        <source>Quiet mode</source>
        <translation>Modo silencioso</translation>
    </message>
    <message>
        <source>Sync pinned lanterns through the cloud folder</source>
        <translation>Sincronizar os faroliños fixados mediante o cartafol na nube</translation>
    </message>
    <message>
        <source>Cloud folder</source>
        <translation>Cartafol na nube</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Buscar actualizacións…</translation>
    </message>
    <message>
        <source>Quit Orvane</source>
        <translation>Saír de Orvane</translation>
    </message>
    <message>
        <source>Strip</source>
        <translation>Tira</translation>
    </message>
    <message>
        <source>Drop the strip when pointing at the top of the screen</source>
        <translation>Despregar a tira ao apuntar á parte superior da pantalla</translation>
    </message>
    <message>
        <source>Drop the strip briefly when a capture arrives</source>
        <translation>Despregar a tira un momento ao chegar unha captura</translation>
    </message>
    <message>
        <source>Announce new captures at the notch</source>
        <translation>Anunciar as capturas novas no entalle</translation>
    </message>
    <message>
        <source>Show even over full-screen apps</source>
        <translation>Mostrar mesmo sobre aplicacións a pantalla completa</translation>
    </message>
    <message>
        <source>Shortcut to show or hide the strip</source>
        <translation>Atallo para mostrar ou ocultar a tira</translation>
    </message>
    <message>
        <source>Lantern size</source>
        <translation>Tamaño dos faroliños</translation>
    </message>
    <message>
        <source>Lanterns to keep</source>
        <translation>Faroliños que conservar</translation>
    </message>
    <message>
        <source>Effect when capturing</source>
        <translation>Efecto ao capturar</translation>
    </message>
    <message>
        <source>Group captures taken in a burst</source>
        <translation>Agrupar as capturas feitas en ráfaga</translation>
    </message>
    <message>
        <source>Seasonal light</source>
        <translation>Luz de tempada</translation>
    </message>
    <message>
        <source>Strips</source>
        <translation>Tiras</translation>
    </message>
    <message>
        <source>Show Strip</source>
        <translation>Mostrar a tira</translation>
    </message>
    <message>
        <source>Hide Strip</source>
        <translation>Ocultar a tira</translation>
    </message>
    <message>
        <source>Put Back</source>
        <translation>Devolver</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Quitar todo</translation>
    </message>
    <message>
        <source>Search in Images…</source>
        <translation>Buscar nas imaxes…</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Capturas de pantalla</translation>
    </message>
    <message>
        <source>Let Orvane keep captures instead of the screenshots folder</source>
        <translation>Deixar que Orvane garde as capturas en lugar do cartafol de capturas de pantalla</translation>
    </message>
    <message>
        <source>Save folder</source>
        <translation>Cartafol de gardado</translation>
    </message>
    <message>
        <source>Screen recordings hang on the strip too</source>
        <translation>As gravacións de pantalla tamén se pendúran na tira</translation>
    </message>
    <message>
        <source>Keep in the basket</source>
        <translation>Conservar na cesta</translation>
    </message>
    <message>
        <source>River</source>
        <translation>Río</translation>
    </message>
    <message>
        <source>Give back the original screenshot settings</source>
        <translation>Restaurar a configuración orixinal das capturas de pantalla</translation>
    </message>
    <message>
        <source>Scrolling Capture…</source>
        <translation>Captura con desprazamento…</translation>
    </message>
    <message>
        <source>Watch a Screen Region…</source>
        <translation>Vixiar unha zona da pantalla…</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Portapapeis</translation>
    </message>
    <message>
        <source>Hang copied images</source>
        <translation>Pendurar as imaxes copiadas</translation>
    </message>
    <message>
        <source>Keep a history of copied text</source>
        <translation>Gardar un historial do texto copiado</translation>
    </message>
    <message>
        <source>Items to keep</source>
        <translation>Elementos que conservar</translation>
    </message>
    <message>
        <source>Pause for 15 minutes</source>
        <translation>Pausar durante 15 minutos</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Borrar o historial</translation>
    </message>
    <message>
        <source>Never record from</source>
        <translation>Non rexistrar nunca desde</translation>
    </message>
    <message>
        <source>Clipboard History</source>
        <translation>Historial do portapapeis</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacidade</translation>
    </message>
    <message>
        <source>Remove location and device details</source>
        <translation>Quitar a localización e os datos do dispositivo</translation>
    </message>
    <message>
        <source>Veil captures until pointed at</source>
        <translation>Cubrir as capturas cun veo ata apuntalas</translation>
    </message>
    <message>
        <source>Private captures</source>
        <translation>Capturas privadas</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>Wipe everything</source>
        <translation>Borralo todo</translation>
    </message>
    <message>
        <source>Keep Orvane out of backups</source>
        <translation>Excluír Orvane das copias de seguranza</translation>
    </message>
    <message>
        <source>Lock Orvane Now</source>
        <translation>Bloquear Orvane agora</translation>
    </message>
    <message>
        <source>Watched Folders</source>
        <translation>Cartafoles vixiados</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Atallos</translation>
    </message>
    <message>
        <source>Show or hide the strip</source>
        <translation>Mostrar ou ocultar a tira</translation>
    </message>
    <message>
        <source>Open the clipboard tab</source>
        <translation>Abrir a lapela do portapapeis</translation>
    </message>
    <message>
        <source>Paste a capture at the cursor</source>
        <translation>Pegar unha captura no cursor</translation>
    </message>
    <message>
        <source>Veil captures</source>
        <translation>Cubrir as capturas cun veo</translation>
    </message>
    <message>
        <source>Remove Shortcut</source>
        <translation>Quitar o atallo</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>Recognize text on this computer</source>
        <translation>Recoñecer texto neste computador</translation>
    </message>
    <message>
        <source>Hide sensitive information</source>
        <translation>Ocultar a información sensíbel</translation>
    </message>
    <message>
        <source>Beautify and automation</source>
        <translation>Embelecemento e automatización</translation>
    </message>
    <message>
        <source>Run a shortcut for every new capture</source>
        <translation>Executar un atallo con cada captura nova</translation>
    </message>
    <message>
        <source>Find captures in desktop search</source>
        <translation>Atopar as capturas na busca do escritorio</translation>
    </message>
    <message>
        <source>Name and describe captures</source>
        <translation>Poñer nome e descrición ás capturas</translation>
    </message>
    <message>
        <source>Ask your captures</source>
        <translation>Pregunte ás súas capturas</translation>
    </message>
    <message>
        <source>Secret shield</source>
        <translation>Escudo de segredos</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Tradución</translation>
    </message>
    <message>
        <source>Where captures were taken</source>
        <translation>Onde se fixeron as capturas</translation>
    </message>
    <message>
        <source>Watched regions</source>
        <translation>Zonas vixiadas</translation>
    </message>
    <message>
        <source>Brand kit</source>
        <translation>Kit de marca</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regras</translation>
    </message>
    <message>
        <source>Roadmap</source>
        <translation>Folla de ruta</translation>
    </message>
    <message>
        <source>Roadmap &amp; Ideas</source>
        <translation>Folla de ruta e ideas</translation>
    </message>
    <message>
        <source>Dev Log</source>
        <translation>Diario de desenvolvemento</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>Suxerir</translation>
    </message>
    <message>
        <source>Vote</source>
        <translation>Votar</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Report a problem</source>
        <translation>Informar dun problema</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Agradecementos</translation>
    </message>
</context>
<context>
    <name>ShortcutsPane</name>
    <message>
        <source>Show or hide the strip</source>
        <translation>Mostrar ou ocultar a tira</translation>
    </message>
    <message>
        <source>Open the clipboard tab</source>
        <translation>Abrir a lapela do portapapeis</translation>
    </message>
    <message>
        <source>Search the strip</source>
        <translation>Buscar na tira</translation>
    </message>
    <message>
        <source>Words in screenshots, copied text and links. Return copies the newest match.</source>
        <translation>Palabras en capturas de pantalla, textos copiados e ligazóns. Intro copia a coincidencia máis recente.</translation>
    </message>
    <message>
        <source>Paste a capture at the cursor</source>
        <translation>Pegar unha captura no cursor</translation>
    </message>
    <message>
        <source>The five newest fan out by the pointer; press 1 to 5.</source>
        <translation>As cinco máis recentes despréganse xunto ao punteiro; prema do 1 ao 5.</translation>
    </message>
    <message>
        <source>Veil captures</source>
        <translation>Cubrir as capturas cun veo</translation>
    </message>
    <message>
        <source>Blurs every lantern until you rest the pointer on it.</source>
        <translation>Desenfoca cada faroliño ata que pouse o punteiro sobre el.</translation>
    </message>
    <message>
        <source>Wipe everything</source>
        <translation>Borralo todo</translation>
    </message>
    <message>
        <source>Strips, basket and copied text to the Trash, with 5 seconds to undo.</source>
        <translation>As tiras, a cesta e o texto copiado van ao Lixo, con 5 segundos para desfacer.</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Clic</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Alt+Click</source>
        <translation>Alt+Clic</translation>
    </message>
    <message>
        <source>Copy the text in the image</source>
        <translation>Copiar o texto da imaxe</translation>
    </message>
    <message>
        <source>Shift or Ctrl+Click</source>
        <translation>Maiús ou Ctrl+Clic</translation>
    </message>
    <message>
        <source>Select several</source>
        <translation>Seleccionar varios</translation>
    </message>
    <message>
        <source>Double click</source>
        <translation>Dobre clic</translation>
    </message>
    <message>
        <source>Open in Preview</source>
        <translation>Abrir na vista previa</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Manter premido</translation>
    </message>
    <message>
        <source>Edit or trim</source>
        <translation>Editar ou recortar</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espazo</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Shift+Drag</source>
        <translation>Maiús+Arrastrar</translation>
    </message>
    <message>
        <source>Drag a beautified copy</source>
        <translation>Arrastrar unha copia embelecida</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Fixar</translation>
    </message>
    <message>
        <source>Float on screen</source>
        <translation>Facer flotar na pantalla</translation>
    </message>
    <message>
        <source>Mark as private</source>
        <translation>Marcar como privado</translation>
    </message>
    <message>
        <source>Search text in images</source>
        <translation>Buscar texto nas imaxes</translation>
    </message>
    <message>
        <source>Return while searching</source>
        <translation>Intro durante unha busca</translation>
    </message>
    <message>
        <source>Copy the newest match</source>
        <translation>Copiar a coincidencia máis recente</translation>
    </message>
    <message>
        <source>Double click a link</source>
        <translation>Dobre clic nunha ligazón</translation>
    </message>
    <message>
        <source>Open it in the browser</source>
        <translation>Abrila no navegador</translation>
    </message>
    <message>
        <source>Hold a text card</source>
        <translation>Manter premida unha tarxeta de texto</translation>
    </message>
    <message>
        <source>Edit the text</source>
        <translation>Editar o texto</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Updates are not set up in this build yet.</source>
        <translation>As actualizacións aínda non están configuradas nesta versión.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>orvane::AboutPane</name>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Screenshots hung like lanterns from the top of the screen.</source>
        <translation>Capturas de pantalla penduradas como faroliños desde a parte superior da pantalla.</translation>
    </message>
    <message>
        <source>No account, no analytics, no crash reporter. Text recognition runs on this computer.</source>
        <translation type="vanished">Sen conta, sen estatísticas, sen informes de fallos. O recoñecemento de texto execútase neste computador.</translation>
    </message>
    <message>
        <source>The network is used only to check for updates</source>
        <translation type="vanished">A rede só se usa para buscar actualizacións</translation>
    </message>
    <message>
        <source>. Cloud folder sync goes through a sync service of yours, if you turn it on.</source>
        <translation type="vanished">. A sincronización do cartafol na nube pasa por un servizo de sincronización seu, se a activa.</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacidade</translation>
    </message>
    <message>
        <source>Send Report…</source>
        <translation>Enviar informe…</translation>
    </message>
    <message>
        <source>Report a problem</source>
        <translation>Informar dun problema</translation>
    </message>
    <message>
        <source>Nothing is sent automatically. The report opens in your mail app with the app and system versions, a summary of your settings and recent errors, so you can read and edit it first.</source>
        <translation>Non se envía nada automaticamente. O informe ábrese na súa aplicación de correo coas versións da aplicación e do sistema, un resumo da súa configuración e os erros recentes, para que poida lelo e editalo antes.</translation>
    </message>
    <message>
        <source>The strip of lanterns follows the screenshot shelves that came before it, hanging what you capture from the top of the screen. Orvane is written from scratch and uses none of their code, names or artwork.</source>
        <translation>A tira de faroliños segue os andeis de capturas que a precederon e pendura o que captura desde a parte superior da pantalla. Orvane está escrito desde cero e non usa nada do seu código, dos seus nomes nin das súas imaxes.</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Agradecementos</translation>
    </message>
    <message>
        <source>No account, no analytics, no crash reporter. Text recognition runs on this computer. The network is used only to check for updates. Cloud folder sync goes through a sync service of yours, if you turn it on.</source>
        <translation>Sen conta, sen estatísticas, sen informes de fallos. O recoñecemento de texto execútase neste computador. A rede só se usa para buscar actualizacións. A sincronización do cartafol na nube pasa por un servizo de sincronización seu, se a activa.</translation>
    </message>
</context>
<context>
    <name>orvane::AppActionsSection</name>
    <message>
        <source>Check Now</source>
        <translation>Comprobar agora</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Saír</translation>
    </message>
    <message>
        <source>While Orvane is closed, new screenshots are saved the way the desktop saved them before.</source>
        <translation>Mentres Orvane está pechado, as capturas de pantalla novas gárdanse como o facía antes o escritorio.</translation>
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
        <translation>%1 · Río</translation>
    </message>
    <message>
        <source>The file of this image is gone.</source>
        <translation>O ficheiro desta imaxe xa non existe.</translation>
    </message>
    <message>
        <source>This image could not be moved to the river.</source>
        <translation>Non foi posíbel mover esta imaxe ao río.</translation>
    </message>
    <message>
        <source>Sync needs a cloud folder. Choose one under Settings › General › Cloud folder, then turn sync on again.</source>
        <translation type="vanished">A sincronización necesita un cartafol na nube. Elixa un en Configuración › Xeral › Cartafol na nube e volva activar a sincronización.</translation>
    </message>
    <message>
        <source>Allow Orvane to read the page open in %1?</source>
        <comment>Alert: %1 is a web browser</comment>
        <translation>Permitir que Orvane lea a páxina aberta en %1?</translation>
    </message>
    <message>
        <source>Orvane keeps the address and title of the page with each capture you take in it, so you can go back there and find the capture by page or site. If you say no, only the app is kept.</source>
        <comment>Alert</comment>
        <translation>Orvane garda o enderezo e o título da páxina con cada captura que faga nela, para que poida volver alí e atopar a captura por páxina ou por sitio. Se di que non, só se garda a aplicación.</translation>
    </message>
    <message>
        <source>Allow</source>
        <comment>Alert button</comment>
        <translation>Permitir</translation>
    </message>
    <message>
        <source>Don’t Allow</source>
        <comment>Alert button</comment>
        <translation>Non permitir</translation>
    </message>
    <message>
        <source>Return to Where It Was Taken</source>
        <comment>Lantern menu</comment>
        <translation>Volver a onde se fixo</translation>
    </message>
    <message>
        <source>Copy as Table</source>
        <comment>Lantern menu</comment>
        <translation>Copiar como táboa</translation>
    </message>
    <message>
        <source>Save as CSV…</source>
        <comment>Lantern menu</comment>
        <translation>Gardar como CSV…</translation>
    </message>
    <message>
        <source>Copy as Code</source>
        <comment>Lantern menu</comment>
        <translation>Copiar como código</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <comment>Save panel title</comment>
        <translation>Gardar como CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <comment>Save panel filter</comment>
        <translation>Ficheiros CSV (*.csv)</translation>
    </message>
    <message>
        <source>The table could not be saved.</source>
        <comment>Alert</comment>
        <translation>Non foi posíbel gardar a táboa.</translation>
    </message>
    <message>
        <source>The edited image was saved as “%1”, but it could not take the capture’s place on the strip.</source>
        <comment>Alert when a saved edit cannot replace its capture</comment>
        <translation>A imaxe editada gardouse como “%1”, pero non puido ocupar o lugar da captura na tira.</translation>
    </message>
    <message>
        <source>Clear the clipboard history?</source>
        <comment>Alert title</comment>
        <translation>Borrar o historial do portapapeis?</translation>
    </message>
    <message>
        <source>Every copied text is removed from Orvane. This cannot be undone.</source>
        <comment>Alert text</comment>
        <translation>Todos os textos copiados quítanse de Orvane. Isto non se pode desfacer.</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>Alert button</comment>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Orvane could not read that text file.</source>
        <translation type="vanished">Orvane non puido ler ese ficheiro de texto.</translation>
    </message>
    <message>
        <source>The disk is full</source>
        <comment>Notification</comment>
        <translation>O disco está cheo</translation>
    </message>
    <message>
        <source>New captures and copied texts wait for space on the disk. They are kept as soon as there is room again.</source>
        <comment>Notification</comment>
        <translation>As capturas novas e os textos copiados agardan a que haxa espazo no disco. Gardaranse en canto volva haber sitio.</translation>
    </message>
    <message>
        <source>Captures and copied texts are kept</source>
        <comment>Notification</comment>
        <translation>As capturas e os textos copiados gardáronse</translation>
    </message>
    <message>
        <source>There is room on the disk again: what waited for it is kept.</source>
        <comment>Notification</comment>
        <translation>Volve haber espazo no disco: o que agardaba gardouse.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Stop Floating</source>
        <translation>Deixar de flotar</translation>
    </message>
    <message>
        <source>Float on Screen</source>
        <translation>Facer flotar na pantalla</translation>
    </message>
    <message>
        <source>Edit Image…</source>
        <translation>Editar imaxe…</translation>
    </message>
    <message>
        <source>Trim…</source>
        <translation>Recortar…</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar no cartafol</translation>
    </message>
    <message>
        <source>Save to Desktop</source>
        <translation>Gardar no Escritorio</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Desfixar</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Fixar</translation>
    </message>
    <message numerus="yes">
        <source>Combine %n Images…</source>
        <comment>Lantern menu</comment>
        <translation>
            <numerusform>Combinar %n imaxe…</numerusform>
            <numerusform>Combinar %n imaxes…</numerusform>
        </translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Export as Report…</source>
        <translation>Exportar como informe…</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Desagrupar</translation>
    </message>
    <message>
        <source>Remove from Strip</source>
        <translation>Quitar da tira</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mover ao Lixo</translation>
    </message>
    <message>
        <source>Remove All on the Left</source>
        <translation>Quitar todos os da esquerda</translation>
    </message>
    <message>
        <source>Remove All on the Right</source>
        <translation>Quitar todos os da dereita</translation>
    </message>
    <message>
        <source>Move to Strip</source>
        <translation>Mover á tira</translation>
    </message>
    <message>
        <source>Main Strip</source>
        <translation>Tira principal</translation>
    </message>
    <message>
        <source>Open with Fingerprint</source>
        <translation>Abrir coa pegada dixital</translation>
    </message>
    <message>
        <source>Open with Password…</source>
        <translation>Abrir con contrasinal…</translation>
    </message>
    <message>
        <source>Copy as Image</source>
        <translation>Copiar como imaxe</translation>
    </message>
    <message>
        <source>Copy as File</source>
        <translation>Copiar como ficheiro</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Copiar texto</translation>
    </message>
    <message>
        <source>Copy Description</source>
        <translation>Copiar descrición</translation>
    </message>
    <message>
        <source>Hide &amp; Copy</source>
        <translation>Ocultar e copiar</translation>
    </message>
    <message>
        <source>Beautify…</source>
        <translation>Embelecer…</translation>
    </message>
    <message>
        <source>Beautify &amp; Copy</source>
        <translation>Embelecer e copiar</translation>
    </message>
    <message>
        <source>Unmark Private</source>
        <translation>Desmarcar como privado</translation>
    </message>
    <message>
        <source>Mark as Private</source>
        <translation>Marcar como privado</translation>
    </message>
    <message>
        <source>The file “%1” could not be saved.</source>
        <comment>Alert when a made image cannot be written</comment>
        <translation>Non foi posíbel gardar o ficheiro “%1”.</translation>
    </message>
    <message>
        <source>The text could not be saved.</source>
        <comment>Edit Text</comment>
        <translation>Non foi posíbel gardar o texto.</translation>
    </message>
    <message>
        <source>An empty text cannot be saved.</source>
        <comment>Edit Text</comment>
        <translation>Non se pode gardar un texto baleiro.</translation>
    </message>
    <message>
        <source>This text is no longer in the clipboard history.</source>
        <comment>Edit Text</comment>
        <translation>Este texto xa non está no historial do portapapeis.</translation>
    </message>
    <message>
        <source>unlock Orvane</source>
        <translation>desbloquear Orvane</translation>
    </message>
    <message>
        <source>show private captures</source>
        <translation>mostrar as capturas privadas</translation>
    </message>
    <message>
        <source>Export Here</source>
        <comment>Open panel button: write the report into this folder</comment>
        <translation>Exportar aquí</translation>
    </message>
    <message>
        <source>Orvane writes a folder with report.md and the numbered images.</source>
        <comment>Open panel message</comment>
        <translation>Orvane escribe un cartafol con report.md e as imaxes numeradas.</translation>
    </message>
    <message>
        <source>Orvane Report </source>
        <comment>Folder name for an exported report</comment>
        <translation type="vanished">Informe de Orvane </translation>
    </message>
    <message>
        <source>Captures</source>
        <comment>Report heading</comment>
        <translation>Capturas</translation>
    </message>
    <message>
        <source>Voice note</source>
        <comment>Report: voice note heading</comment>
        <translation>Nota de voz</translation>
    </message>
    <message>
        <source>Text in the image</source>
        <comment>Report: OCR text heading</comment>
        <translation>Texto da imaxe</translation>
    </message>
    <message>
        <source>The report could not be written.</source>
        <comment>Report export error</comment>
        <translation>Non foi posíbel escribir o informe.</translation>
    </message>
    <message>
        <source>River…</source>
        <comment>Status menu item: opens the river window</comment>
        <translation>Río…</translation>
    </message>
    <message>
        <source>Light Again on Strip</source>
        <comment>River card menu</comment>
        <extracomment>The river card menu: hangs the capture on the strip again.</extracomment>
        <translation>Volver acender na tira</translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>Lantern menu</comment>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>Lantern menu</comment>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <comment>Lantern menu</comment>
        <translation>Mostrar no cartafol</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <comment>Lantern menu</comment>
        <translation>Mover ao Lixo</translation>
    </message>
    <message>
        <source>Scrolling Capture</source>
        <comment>The start of a scrolling capture&apos;s file name</comment>
        <translation>Captura con desprazamento</translation>
    </message>
    <message>
        <source>“%1” was not handed out: a copy without its location and camera details could not be made.</source>
        <comment>Alert</comment>
        <translation>Non se entregou “%1”: non foi posíbel facer unha copia sen a súa localización nin os datos da cámara.</translation>
    </message>
    <message>
        <source>“%1” is no longer shared with you</source>
        <translation>“%1” xa non se comparte con vostede</translation>
    </message>
    <message>
        <source>Its captures are in the basket. No file was deleted.</source>
        <translation>As súas capturas están na cesta. Non se eliminou ningún ficheiro.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Shared strips need a cloud folder. Choose one under Settings › General › Cloud folder and let a sync service share it to keep them in step.</source>
        <translation>As tiras compartidas necesitan un cartafol na nube. Elixa un en Configuración › Xeral › Cartafol na nube e deixe que un servizo de sincronización o comparta para mantelas ao día.</translation>
    </message>
    <message>
        <source>From someone on this strip</source>
        <translation>De alguén desta tira</translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>De %1</translation>
    </message>
    <message>
        <source>Copy code </source>
        <comment>Lantern pill: followed by the one-time code</comment>
        <translation type="vanished">Copiar código </translation>
    </message>
    <message>
        <source>Copy account number</source>
        <comment>Lantern pill</comment>
        <translation>Copiar número de conta</translation>
    </message>
    <message>
        <source>Copy Code </source>
        <comment>Smart action: followed by the one-time code</comment>
        <translation type="vanished">Copiar código </translation>
    </message>
    <message>
        <source>Copy Account Number</source>
        <comment>Smart action</comment>
        <translation>Copiar número de conta</translation>
    </message>
    <message>
        <source>Copy Transfer Note</source>
        <comment>Smart action</comment>
        <translation>Copiar concepto da transferencia</translation>
    </message>
    <message>
        <source>Add to Calendar…</source>
        <comment>Smart action</comment>
        <translation>Engadir ao calendario…</translation>
    </message>
    <message>
        <source>Light Again at </source>
        <comment>Smart action: followed by the date and time</comment>
        <translation type="vanished">Volver acender o </translation>
    </message>
    <message>
        <source>Open in Maps</source>
        <comment>Smart action</comment>
        <translation>Abrir en Mapas</translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>Lantern menu: the smart actions&apos; section</comment>
        <translation>Accións</translation>
    </message>
    <message>
        <source>The event could not be prepared for Calendar.</source>
        <comment>Alert</comment>
        <translation>Non foi posíbel preparar o evento para o calendario.</translation>
    </message>
    <message>
        <source>Today at %1</source>
        <comment>Wake time of a snoozed lantern</comment>
        <translation>Hoxe ás %1</translation>
    </message>
    <message>
        <source>Tomorrow at %1</source>
        <comment>Wake time of a snoozed lantern</comment>
        <translation>Mañá ás %1</translation>
    </message>
    <message>
        <source>In an Hour</source>
        <comment>Snooze choice</comment>
        <translation>Dentro dunha hora</translation>
    </message>
    <message>
        <source>Tonight, </source>
        <comment>Snooze choice</comment>
        <translation type="vanished">Esta noite, </translation>
    </message>
    <message>
        <source>This Afternoon, </source>
        <comment>Snooze choice</comment>
        <translation type="vanished">Esta tarde, </translation>
    </message>
    <message>
        <source>Tomorrow Morning, </source>
        <comment>Snooze choice</comment>
        <translation type="vanished">Mañá pola mañá, </translation>
    </message>
    <message>
        <source>Next Monday, </source>
        <comment>Snooze choice</comment>
        <translation type="vanished">O vindeiro luns, </translation>
    </message>
    <message>
        <source>Light Again…</source>
        <comment>Lantern menu</comment>
        <translation>Volver acender…</translation>
    </message>
    <message>
        <source>When I Open</source>
        <comment>Snooze menu header</comment>
        <translation>Cando abra</translation>
    </message>
    <message>
        <source>Pinned lanterns stay lit. Unpin it first.</source>
        <comment>Snooze error</comment>
        <translation>Os faroliños fixados seguen acesos. Desfíxeo primeiro.</translation>
    </message>
    <message>
        <source>This lantern is no longer on the strip.</source>
        <comment>Snooze error</comment>
        <translation>Este faroliño xa non está na tira.</translation>
    </message>
    <message>
        <source>Lanterns to Light Again (</source>
        <comment>Status menu item, before the count</comment>
        <translation type="vanished">Faroliños por volver acender (</translation>
    </message>
    <message>
        <source>Private capture</source>
        <comment>A sealed snoozed lantern&apos;s row</comment>
        <translation>Captura privada</translation>
    </message>
    <message>
        <source>When </source>
        <comment>Wake of a snoozed lantern</comment>
        <translation type="vanished">Cando </translation>
    </message>
    <message>
        <source> opens</source>
        <comment>Wake of a snoozed lantern</comment>
        <translation type="vanished"> se abra</translation>
    </message>
    <message>
        <source>New Strip</source>
        <translation>Nova tira</translation>
    </message>
    <message>
        <source>For example “Work”, “Personal”, or a project name.</source>
        <translation>Por exemplo, “Traballo”, “Persoal” ou o nome dun proxecto.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Rename Strip</source>
        <translation>Renomear tira</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Delete the strip “%1”?</source>
        <translation>Eliminar a tira “%1”?</translation>
    </message>
    <message>
        <source>Its lanterns move to the Main Strip. No image is deleted.</source>
        <translation>Os seus faroliños pasan á tira principal. Non se elimina ningunha imaxe.</translation>
    </message>
    <message>
        <source>Delete Strip</source>
        <translation>Eliminar tira</translation>
    </message>
    <message>
        <source>The strip could not be shared: %1</source>
        <extracomment>Alert when a strip could not be shared; %1 says why</extracomment>
        <translation>Non foi posíbel compartir a tira: %1</translation>
    </message>
    <message>
        <source>No e-mail application could be opened.</source>
        <extracomment>Shown in the share window when no mail application could be started</extracomment>
        <translation>Non foi posíbel abrir ningunha aplicación de correo.</translation>
    </message>
    <message>
        <source>Join my strip “%1” in Orvane</source>
        <extracomment>Subject of the e-mail that invites someone to a shared strip; %1 is the strip&apos;s name</extracomment>
        <translation>Únase á miña tira “%1” en Orvane</translation>
    </message>
    <message>
        <source>Open the link below to join the strip “%1” in Orvane:

</source>
        <extracomment>Body of the e-mail that invites someone to a shared strip, before the link the sender pastes; %1 is the strip&apos;s name</extracomment>
        <translation>Abra a ligazón de embaixo para unirse á tira “%1” en Orvane:

</translation>
    </message>
    <message>
        <source>Orvane could not share this strip. </source>
        <translation type="vanished">Orvane non puido compartir esta tira. </translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>Alguén</translation>
    </message>
    <message>
        <source>%1 (invited)</source>
        <extracomment>A person in the list of a shared strip who has not joined yet</extracomment>
        <translation>%1 (convidado)</translation>
    </message>
    <message>
        <source>Nobody has joined yet.</source>
        <extracomment>%1 is the list of people, as &quot;A, B, and C&quot;</extracomment>
        <translation>Aínda non se uniu ninguén.</translation>
    </message>
    <message>
        <source>Shared with %1.</source>
        <translation>Compartida con %1.</translation>
    </message>
    <message>
        <source>Some files of this strip in the cloud folder were refused: nobody on the strip wrote them, or they were changed since. Orvane&apos;s log names each one.</source>
        <extracomment>Added to who shares a strip when files of its share in the cloud folder were refused</extracomment>
        <translation>Rexeitáronse algúns ficheiros desta tira no cartafol na nube: ninguén da tira os escribiu, ou modificáronse desde entón. O rexistro de Orvane nómeaos un por un.</translation>
    </message>
    <message>
        <source>“%1” is shared</source>
        <translation>“%1” está compartida</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Feito</translation>
    </message>
    <message>
        <source>Manage People…</source>
        <translation>Xestionar persoas…</translation>
    </message>
    <message>
        <source>Stop Sharing…</source>
        <translation>Deixar de compartir…</translation>
    </message>
    <message>
        <source>Leave Strip…</source>
        <translation>Saír da tira…</translation>
    </message>
    <message>
        <source>Stop sharing “%1”?</source>
        <translation>Deixar de compartir “%1”?</translation>
    </message>
    <message>
        <source>The strip stays on this computer with its captures. For everyone else it goes away, and its captures go to their basket.</source>
        <translation>A tira queda neste computador coas súas capturas. Para todos os demais desaparece, e as súas capturas van á súa cesta.</translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation>Deixar de compartir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Leave “%1”?</source>
        <translation>Saír de “%1”?</translation>
    </message>
    <message>
        <source>Its captures go to the basket. No file is deleted.</source>
        <translation>As súas capturas van á cesta. Non se elimina ningún ficheiro.</translation>
    </message>
    <message>
        <source>Leave Strip</source>
        <translation>Saír da tira</translation>
    </message>
    <message>
        <source>Orvane could not join this shared strip. </source>
        <translation type="vanished">Orvane non puido unirse a esta tira compartida. </translation>
    </message>
    <message>
        <source>Shared Strip</source>
        <translation>Tira compartida</translation>
    </message>
    <message>
        <source>Join “%1” shared by %2?</source>
        <extracomment>Asked before joining a strip from an invitation; %1 is the strip, %2 the person who shares it</extracomment>
        <translation>Unirse a “%1”, compartida por %2?</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Unirse</translation>
    </message>
    <message>
        <source>Compare</source>
        <comment>Window title</comment>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Combined</source>
        <comment>File name for combined images</comment>
        <translation>Combinada</translation>
    </message>
    <message numerus="yes">
        <source>Combine %n Images</source>
        <comment>Window title</comment>
        <translation>
            <numerusform>Combinar %n imaxe</numerusform>
            <numerusform>Combinar %n imaxes</numerusform>
        </translation>
    </message>
    <message>
        <source>Translate Image</source>
        <comment>Image translation</comment>
        <translation type="vanished">Traducir imaxe</translation>
    </message>
    <message>
        <source>The text is already in %1</source>
        <comment>Image translation</comment>
        <translation type="vanished">O texto xa está en %1</translation>
    </message>
    <message>
        <source>Translation into %1 isn’t available for this text</source>
        <comment>Image translation</comment>
        <translation type="vanished">A tradución ao %1 non está dispoñíbel para este texto</translation>
    </message>
    <message>
        <source>Couldn’t translate this image</source>
        <comment>Image translation</comment>
        <translation type="vanished">Non foi posíbel traducir esta imaxe</translation>
    </message>
    <message>
        <source>Show Original</source>
        <comment>Image translation</comment>
        <translation type="vanished">Mostrar o orixinal</translation>
    </message>
    <message>
        <source>Copy Translation</source>
        <comment>Image translation</comment>
        <translation type="vanished">Copiar tradución</translation>
    </message>
    <message>
        <source>Hang Translated Image</source>
        <comment>Image translation</comment>
        <translation type="vanished">Pendurar a imaxe traducida</translation>
    </message>
    <message>
        <source>Translate Into</source>
        <comment>Image translation</comment>
        <translation type="vanished">Traducir ao</translation>
    </message>
    <message>
        <source>Automatic</source>
        <comment>Image translation</comment>
        <translation type="vanished">Automático</translation>
    </message>
    <message>
        <source>Loading Languages…</source>
        <comment>Image translation</comment>
        <translation type="vanished">Cargando idiomas…</translation>
    </message>
    <message>
        <source>Translated to %1</source>
        <comment>Image translation</comment>
        <translation type="vanished">Traducido ao %1</translation>
    </message>
    <message>
        <source>Couldn’t read the original image.</source>
        <comment>Image translation</comment>
        <translation type="vanished">Non foi posíbel ler a imaxe orixinal.</translation>
    </message>
    <message>
        <source>The recording could not be trimmed.</source>
        <comment>Alert when a trimmed copy cannot be written</comment>
        <translation>Non foi posíbel recortar a gravación.</translation>
    </message>
    <message>
        <source>Orvane can&apos;t use the microphone</source>
        <translation type="vanished">Orvane non pode usar o micrófono</translation>
    </message>
    <message>
        <source>No sound server or microphone answers. Check that the sound server is running and a microphone is connected to record voice notes.</source>
        <translation type="vanished">Non responde ningún servidor de son nin micrófono. Para gravar notas de voz, comprobe que o servidor de son estea en marcha e que haxa un micrófono conectado.</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation type="vanished">Agora non</translation>
    </message>
    <message>
        <source>The voice note could not be played.</source>
        <translation type="vanished">Non foi posíbel reproducir a nota de voz.</translation>
    </message>
    <message>
        <source>Record Note (hold V)</source>
        <translation type="vanished">Gravar nota (manteña premida a V)</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation type="vanished">Deter a reprodución</translation>
    </message>
    <message>
        <source>Play Note</source>
        <translation type="vanished">Reproducir nota</translation>
    </message>
    <message>
        <source>Copy Note</source>
        <translation type="vanished">Copiar nota</translation>
    </message>
    <message>
        <source>Delete Note</source>
        <translation type="vanished">Eliminar nota</translation>
    </message>
    <message>
        <source>Wiped</source>
        <translation>Borrado</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfacer</translation>
    </message>
    <message>
        <source>Wiping…</source>
        <translation>Borrando…</translation>
    </message>
    <message>
        <source>Orvane Report %1</source>
        <comment>Folder name for an exported report: %1 is the date and time</comment>
        <translation>Informe de Orvane %1</translation>
    </message>
    <message>
        <source>Copy code %1</source>
        <comment>Lantern pill: %1 is the one-time code</comment>
        <translation>Copiar código %1</translation>
    </message>
    <message>
        <source>Copy Code %1</source>
        <comment>Smart action: %1 is the one-time code</comment>
        <translation>Copiar código %1</translation>
    </message>
    <message>
        <source>Light Again at %1</source>
        <comment>Smart action: %1 is the date and time</comment>
        <translation>Volver acender o %1</translation>
    </message>
    <message>
        <source>Lanterns to Light Again (%1)</source>
        <comment>Status menu item: %1 is the count</comment>
        <translation>Faroliños por volver acender (%1)</translation>
    </message>
    <message>
        <source>When %1 opens</source>
        <comment>Wake of a snoozed lantern: %1 is the app</comment>
        <translation>Cando se abra %1</translation>
    </message>
    <message>
        <source>Orvane could not share this strip. %1</source>
        <translation>Orvane non puido compartir esta tira. %1</translation>
    </message>
    <message>
        <source>Orvane could not join this shared strip. The invitation link is incomplete.</source>
        <translation>Orvane non puido unirse a esta tira compartida. A ligazón do convite está incompleta.</translation>
    </message>
    <message>
        <source>Orvane could not join this shared strip. %1</source>
        <translation>Orvane non puido unirse a esta tira compartida. %1</translation>
    </message>
    <message>
        <source>Tonight, %1</source>
        <comment>Snooze choice: %1 is the time</comment>
        <translation>Esta noite, %1</translation>
    </message>
    <message>
        <source>This Afternoon, %1</source>
        <comment>Snooze choice: %1 is the time</comment>
        <translation>Esta tarde, %1</translation>
    </message>
    <message>
        <source>Tomorrow Morning, %1</source>
        <comment>Snooze choice: %1 is the time</comment>
        <translation>Mañá pola mañá, %1</translation>
    </message>
    <message>
        <source>Next Monday, %1</source>
        <comment>Snooze choice: %1 is the time</comment>
        <translation>O vindeiro luns, %1</translation>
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
        <translation>O modelo de linguaxe non respondeu: non hai nada que responda no seu enderezo.</translation>
    </message>
    <message>
        <source>The language model did not answer: its server reported an error.</source>
        <translation>O modelo de linguaxe non respondeu: o seu servidor informou dun erro.</translation>
    </message>
    <message>
        <source>The language model did not answer: its reply could not be read.</source>
        <translation>O modelo de linguaxe non respondeu: non foi posíbel ler a súa resposta.</translation>
    </message>
    <message>
        <source>The language model did not answer: its reply was empty.</source>
        <translation>O modelo de linguaxe non respondeu: a súa resposta estaba baleira.</translation>
    </message>
    <message>
        <source>The language model was not asked: these images hold private text.</source>
        <translation>Non se lle preguntou ao modelo de linguaxe: estas imaxes conteñen texto privado.</translation>
    </message>
    <message>
        <source>Answer</source>
        <comment>Answer card under the search: its name for assistive technology</comment>
        <translation>Resposta</translation>
    </message>
    <message>
        <source>Image %1, %2</source>
        <comment>Answer card: a numbered source image and its caption</comment>
        <translation>Imaxe %1, %2</translation>
    </message>
    <message>
        <source>Looking through your captures…</source>
        <translation>Buscando nas súas capturas…</translation>
    </message>
    <message>
        <source>Images that may hold the answer</source>
        <translation>Imaxes que poden conter a resposta</translation>
    </message>
    <message>
        <source>Nothing in your captures answers this.</source>
        <translation>Nada nas súas capturas responde a isto.</translation>
    </message>
    <message>
        <source>Closest images</source>
        <translation>Imaxes máis parecidas</translation>
    </message>
    <message>
        <source>Ask about something in your captures, like “wifi password yesterday?”</source>
        <translation>Pregunte por algo das súas capturas, como “contrasinal da wifi onte?”</translation>
    </message>
</context>
<context>
    <name>orvane::AskSettingsSection</name>
    <message>
        <source>End a search with “?” and press Return</source>
        <translation>Remate unha busca con “?” e prema Intro</translation>
    </message>
    <message>
        <source>Ask your captures</source>
        <translation>Pregunte ás súas capturas</translation>
    </message>
    <message>
        <source>Turn on text recognition first: answers come from the text in your images.</source>
        <translation>Active primeiro o recoñecemento de texto: as respostas saen do texto das súas imaxes.</translation>
    </message>
    <message>
        <source>The language model at %1 answers from up to six images, which are shown. Your question and the text of those images are sent there.</source>
        <translation>O modelo de linguaxe en %1 responde a partir de ata seis imaxes, que se mostran. A súa pregunta e o texto desas imaxes envíanse alí.</translation>
    </message>
    <message>
        <source>The language model on this computer answers from up to six images and shows them. Nothing leaves this computer.</source>
        <translation>O modelo de linguaxe deste computador responde a partir de ata seis imaxes e móstraas. Nada sae deste computador.</translation>
    </message>
    <message>
        <source>Shows the images most likely to hold the answer, with the matching line. With a language model set up, it also answers in a sentence.</source>
        <translation>Mostra as imaxes con máis probabilidades de conter a resposta, coa liña que coincide. Cun modelo de linguaxe configurado, tamén responde cunha frase.</translation>
    </message>
</context>
<context>
    <name>orvane::BasketCard</name>
    <message>
        <source>The oldest image on the strip goes to the basket to make room.</source>
        <translation>A imaxe máis antiga da tira pasa á cesta para facer sitio.</translation>
    </message>
    <message>
        <source>Hang it back on the strip</source>
        <translation>Volver pendurala na tira</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Let it drift down to the river now</source>
        <translation>Deixar que baixe ao río agora</translation>
    </message>
    <message>
        <source>Drift Down to the River</source>
        <extracomment>The drift button of a basket card and its context menu item.</extracomment>
        <translation>Baixar ao río</translation>
    </message>
</context>
<context>
    <name>orvane::BasketView</name>
    <message>
        <source>Today</source>
        <translation>Hoxe</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Onte</translation>
    </message>
    <message>
        <source>Put out %1</source>
        <extracomment>A basket card&apos;s caption: &quot;Put out&quot; and how long ago, as &quot;5 minutes ago&quot;.</extracomment>
        <translation>Apagada %1</translation>
    </message>
    <message numerus="yes">
        <source>%n days left</source>
        <translation>
            <numerusform>Queda %n día</numerusform>
            <numerusform>Quedan %n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>each drifts down to the river after %n days</source>
        <translation>
            <numerusform>cada unha baixa ao río despois de %n día</numerusform>
            <numerusform>cada unha baixa ao río despois de %n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>each goes to the Trash after %n days</source>
        <translation>
            <numerusform>cada unha vai ao Lixo despois de %n día</numerusform>
            <numerusform>cada unha vai ao Lixo despois de %n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln images</source>
        <translation>
            <numerusform>%Ln imaxe</numerusform>
            <numerusform>%Ln imaxes</numerusform>
        </translation>
    </message>
    <message>
        <source>Put-out images</source>
        <translation>Imaxes apagadas</translation>
    </message>
    <message>
        <source>View River</source>
        <translation>Ver o río</translation>
    </message>
    <message>
        <source>Empty Basket…</source>
        <translation>Baleirar a cesta…</translation>
    </message>
    <message>
        <source>Search the basket</source>
        <translation>Buscar na cesta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Pechar</translation>
    </message>
    <message>
        <source>The strip is full: restoring an image puts out the oldest one.</source>
        <translation>A tira está chea: restaurar unha imaxe apaga a máis antiga.</translation>
    </message>
    <message>
        <source>The basket is empty.</source>
        <translation>A cesta está baleira.</translation>
    </message>
    <message>
        <source>Nothing matches.</source>
        <translation>Non hai coincidencias.</translation>
    </message>
    <message>
        <source>Orvane</source>
        <translation>Orvane</translation>
    </message>
    <message>
        <source>Empty the basket?</source>
        <translation>Baleirar a cesta?</translation>
    </message>
    <message>
        <source>Images in Orvane&apos;s folders go to the Trash, where you can still get them back. Images elsewhere stay where they are.</source>
        <translation>As imaxes dos cartafoles de Orvane van ao Lixo, onde aínda pode recuperalas. As imaxes doutros sitios quedan onde están.</translation>
    </message>
    <message>
        <source>Empty Basket</source>
        <translation>Baleirar a cesta</translation>
    </message>
    <message>
        <source>Delete Orvane&apos;s images permanently, skipping the Trash</source>
        <translation>Eliminar as imaxes de Orvane para sempre, sen pasar polo Lixo</translation>
    </message>
    <message>
        <source>Delete these images permanently?</source>
        <translation>Eliminar estas imaxes para sempre?</translation>
    </message>
    <message>
        <source>They will not be in the Trash and cannot be brought back.</source>
        <translation>Non estarán no Lixo e non se poderán recuperar.</translation>
    </message>
    <message>
        <source>Delete Permanently</source>
        <translation>Eliminar para sempre</translation>
    </message>
</context>
<context>
    <name>orvane::BrandKitSection</name>
    <message>
        <source>Brand kit</source>
        <translation>Kit de marca</translation>
    </message>
    <message>
        <source>Use for Shift-drag and “Beautify &amp; Copy”</source>
        <translation>Usar para Maiús+arrastrar e “Embelecer e copiar”</translation>
    </message>
    <message>
        <source>Built-in: %1</source>
        <translation>Integrado: %1</translation>
    </message>
    <message>
        <source>Chosen in Settings › Tools.</source>
        <translation>Elíxese en Configuración › Ferramentas.</translation>
    </message>
    <message numerus="yes">
        <source>Kept, not used: only the first %n presets are used.</source>
        <translation>
            <numerusform>Conservado, sen usar: só se usa o primeiro axuste.</numerusform>
            <numerusform>Conservado, sen usar: só se usan os %n primeiros axustes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Pechar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Eliminar…</translation>
    </message>
    <message>
        <source>New Preset</source>
        <translation>Novo axuste</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 presets</source>
        <translation>
            <numerusform>%n de %1 axustes</numerusform>
            <numerusform>%n de %1 axustes</numerusform>
        </translation>
    </message>
    <message>
        <source>Shift-drag a lantern, or choose “Beautify &amp; Copy”, to use the chosen preset.</source>
        <translation>Arrastre un faroliño con Maiús, ou elixa “Embelecer e copiar”, para usar o axuste elixido.</translation>
    </message>
    <message>
        <source>My Preset</source>
        <translation>O meu axuste</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>Copia de %1</translation>
    </message>
    <message>
        <source>Delete Preset</source>
        <translation>Eliminar axuste</translation>
    </message>
    <message>
        <source>Delete the preset “%1”?</source>
        <translation>Eliminar o axuste “%1”?</translation>
    </message>
</context>
<context>
    <name>orvane::BrandPresetEditor</name>
    <message>
        <source>Edit “%1”</source>
        <translation>Editar “%1”</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Cores</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Mesturar</translation>
    </message>
    <message>
        <source>Painting</source>
        <translation>Pintura</translation>
    </message>
    <message>
        <source>Taken from each image when it is beautified.</source>
        <translation>Tómanse de cada imaxe ao embelecela.</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Marxe</translation>
    </message>
    <message>
        <source>Corner radius</source>
        <translation>Raio das esquinas</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Sombra</translation>
    </message>
    <message>
        <source>Logo opacity</source>
        <translation>Opacidade do logotipo</translation>
    </message>
    <message>
        <source>Logo size</source>
        <translation>Tamaño do logotipo</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>Marca de auga</translation>
    </message>
    <message>
        <source>Your name or site</source>
        <translation>O seu nome ou sitio web</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Xanela</translation>
    </message>
    <message>
        <source>Corner</source>
        <translation>Esquina</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Elixir…</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imaxe</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logotipo</translation>
    </message>
    <message>
        <source>A PNG, ideally with a transparent background.</source>
        <translation>Un PNG, preferibelmente con fondo transparente.</translation>
    </message>
</context>
<context>
    <name>orvane::BugReportModel</name>
    <message>
        <source>Bug report</source>
        <translation>Informe de erro</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Pasos</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Resultado esperado</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Resultado real</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computador</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>App</source>
        <translation>Aplicación</translation>
    </message>
    <message>
        <source>Captured at</source>
        <translation>Capturado en</translation>
    </message>
    <message>
        <source>Voice note</source>
        <translation>Nota de voz</translation>
    </message>
</context>
<context>
    <name>orvane::BugReportView</name>
    <message>
        <source>Bug Report</source>
        <translation>Informe de erro</translation>
    </message>
    <message>
        <source>What goes wrong?</source>
        <translation>Que falla?</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Pasos</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Resultado esperado</translation>
    </message>
    <message>
        <source>What should happen (optional)</source>
        <translation>O que debería pasar (opcional)</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Resultado real</translation>
    </message>
    <message>
        <source>What happens instead (optional)</source>
        <translation>O que pasa no seu lugar (opcional)</translation>
    </message>
    <message>
        <source>Include the computer, screens, apps and where each capture was taken</source>
        <translation>Incluír o computador, as pantallas, as aplicacións e onde se fixo cada captura</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>Copy Markdown</source>
        <translation>Copiar Markdown</translation>
    </message>
    <message>
        <source>Save Folder…</source>
        <translation>Gardar cartafol…</translation>
    </message>
    <message>
        <source>Save HTML…</source>
        <translation>Gardar HTML…</translation>
    </message>
    <message>
        <source>Save PDF…</source>
        <translation>Gardar PDF…</translation>
    </message>
</context>
<context>
    <name>orvane::BugStepRow</name>
    <message>
        <source>Step %1</source>
        <translation>Paso %1</translation>
    </message>
    <message>
        <source>Mark what changed</source>
        <translation>Marcar o que cambiou</translation>
    </message>
    <message>
        <source>Writing a caption…</source>
        <translation>Escribindo un pé de foto…</translation>
    </message>
    <message>
        <source>What happens in this step?</source>
        <translation>Que pasa neste paso?</translation>
    </message>
</context>
<context>
    <name>orvane::ByteCountText</name>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <comment>A size under a kilobyte</comment>
        <translation>
            <numerusform>%Ln byte</numerusform>
            <numerusform>%Ln bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::CapturePane</name>
    <message>
        <source>Restore the original screenshot settings?</source>
        <translation>Restaurar a configuración orixinal das capturas de pantalla?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Orvane is keeping your screenshots: your screenshot tool saves them in Orvane&apos;s folder.</source>
        <translation>Orvane garda as súas capturas de pantalla: a súa ferramenta de capturas gárdaas no cartafol de Orvane.</translation>
    </message>
    <message>
        <source>Let Orvane keep captures instead of the screenshots folder</source>
        <translation>Deixar que Orvane garde as capturas en lugar do cartafol de capturas de pantalla</translation>
    </message>
    <message>
        <source>Captures appear instantly on the strip</source>
        <translation>As capturas aparecen ao instante na tira</translation>
    </message>
    <message>
        <source>Use Orvane&apos;s Folder</source>
        <translation>Usar o cartafol de Orvane</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Elixir…</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar no cartafol</translation>
    </message>
    <message>
        <source>Save folder</source>
        <translation>Cartafol de gardado</translation>
    </message>
    <message>
        <source>Copy each new screenshot</source>
        <translation>Copiar cada captura de pantalla nova</translation>
    </message>
    <message>
        <source>Every screenshot goes to the clipboard as it hangs, ready to paste. Private captures are never copied.</source>
        <translation>Cada captura de pantalla vai ao portapapeis en canto se pendura, lista para pegar. As capturas privadas nunca se copian.</translation>
    </message>
    <message>
        <source>Screen recordings hang on the strip too</source>
        <translation>As gravacións de pantalla tamén se pendúran na tira</translation>
    </message>
    <message>
        <source>Keep screenshots</source>
        <translation>Conservar as capturas de pantalla</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 día</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 días</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 días</translation>
    </message>
    <message>
        <source>Keep in the basket</source>
        <translation>Conservar na cesta</translation>
    </message>
    <message>
        <source>Open Basket</source>
        <translation>Abrir a cesta</translation>
    </message>
    <message>
        <source>Put-out images</source>
        <translation>Imaxes apagadas</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Restaurar…</translation>
    </message>
    <message>
        <source>Give back the original screenshot settings</source>
        <translation>Restaurar a configuración orixinal das capturas de pantalla</translation>
    </message>
    <message>
        <source>Your screenshot tool saves to the folder it used before Orvane again.</source>
        <translation>A súa ferramenta de capturas volve gardar no cartafol que usaba antes de Orvane.</translation>
    </message>
    <message numerus="yes">
        <source>In the basket now: %Ln images</source>
        <translation>
            <numerusform>Na cesta agora: %Ln imaxe</numerusform>
            <numerusform>Na cesta agora: %Ln imaxes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::CaptureToolsSection</name>
    <message>
        <source>Start…</source>
        <translation>Iniciar…</translation>
    </message>
    <message>
        <source>Stop Watching All</source>
        <translation>Deixar de vixiar todas</translation>
    </message>
    <message>
        <source>Mirrors part of the screen and tells you when text appears or it changes.</source>
        <translation>Reflicte unha parte da pantalla e avísao cando aparece texto ou cando cambia.</translation>
    </message>
    <message>
        <source>Capture tools</source>
        <translation>Ferramentas de captura</translation>
    </message>
    <message>
        <source>Scrolling Capture…</source>
        <translation>Captura con desprazamento…</translation>
    </message>
    <message>
        <source>Capture a long page by scrolling through it.</source>
        <translation>Capture unha páxina longa desprazándose por ela.</translation>
    </message>
    <message numerus="yes">
        <source>Watching %n Region(s)</source>
        <translation>
            <numerusform>Vixiando %n zona</numerusform>
            <numerusform>Vixiando %n zonas</numerusform>
        </translation>
    </message>
    <message>
        <source>Watch a Screen Region…</source>
        <translation>Vixiar unha zona da pantalla…</translation>
    </message>
    <message>
        <source>Watch Another Region…</source>
        <translation>Vixiar outra zona…</translation>
    </message>
</context>
<context>
    <name>orvane::ClipboardActionsSection</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Deter</translation>
    </message>
</context>
<context>
    <name>orvane::ClipboardPane</name>
    <message>
        <source>Hang copied images</source>
        <translation>Pendurar as imaxes copiadas</translation>
    </message>
    <message>
        <source>A capture copied to the clipboard, or an image copied in another application, lights up on the strip.</source>
        <translation>Unha captura copiada no portapapeis, ou unha imaxe copiada noutra aplicación, acéndese na tira.</translation>
    </message>
    <message>
        <source>Keep a history of copied text</source>
        <translation>Gardar un historial do texto copiado</translation>
    </message>
    <message>
        <source>Text and hex colors, on the Text line (%1). Styled text keeps its style.</source>
        <translation>Texto e cores hexadecimais, na liña de texto (%1). O texto con formato conserva o seu formato.</translation>
    </message>
    <message>
        <source>Keep copied links</source>
        <translation>Gardar as ligazóns copiadas</translation>
    </message>
    <message>
        <source>Each web address with its site, on the Text line. Double-click opens it.</source>
        <translation>Cada enderezo web co seu sitio, na liña de texto. Cun dobre clic ábrese.</translation>
    </message>
    <message>
        <source>Encrypted on this computer</source>
        <translation>Cifrado neste computador</translation>
    </message>
    <message>
        <source>Only in memory</source>
        <translation>Só en memoria</translation>
    </message>
    <message>
        <source>Store history</source>
        <translation>Gardar o historial</translation>
    </message>
    <message>
        <source>Items to keep</source>
        <translation>Elementos que conservar</translation>
    </message>
    <message>
        <source>Clear…</source>
        <translation>Borrar…</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Pause for 15 minutes</source>
        <translation>Pausar durante 15 minutos</translation>
    </message>
    <message>
        <source>While sharing your screen.</source>
        <translation>Mentres comparte a pantalla.</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Borrar o historial</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>Engadir aplicación…</translation>
    </message>
    <message>
        <source>Password managers marking items as secret are always skipped.</source>
        <translation>Os xestores de contrasinais que marcan elementos como segredos omítense sempre.</translation>
    </message>
    <message>
        <source>Never record from</source>
        <translation>Non rexistrar nunca desde</translation>
    </message>
</context>
<context>
    <name>orvane::ClipboardTab</name>
    <message>
        <source>Resume</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Pause 15 minutes</source>
        <translation>Pausar 15 minutos</translation>
    </message>
    <message>
        <source>Copy some text, a link or a color, and it hangs here</source>
        <translation>Copie un texto, unha ligazón ou unha cor e quedará pendurado aquí</translation>
    </message>
    <message>
        <source>history stays on this computer</source>
        <translation>o historial queda neste computador</translation>
    </message>
    <message numerus="yes">
        <source>Skipped %Ln items from password managers</source>
        <translation>
            <numerusform>Omitiuse %Ln elemento de xestores de contrasinais</numerusform>
            <numerusform>Omitíronse %Ln elementos de xestores de contrasinais</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::CloudSyncFeature</name>
    <message>
        <source>Sync needs a cloud folder. Choose one under Settings › General › Cloud folder, then turn sync on again.</source>
        <translation>A sincronización necesita un cartafol na nube. Elixa un en Configuración › Xeral › Cartafol na nube e volva activar a sincronización.</translation>
    </message>
</context>
<context>
    <name>orvane::CombineView</name>
    <message>
        <source>Spacing</source>
        <comment>Combine option</comment>
        <translation>Espazado</translation>
    </message>
    <message>
        <source>Background</source>
        <comment>Combine option</comment>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <comment>Combine button</comment>
        <translation>Exportar PDF…</translation>
    </message>
    <message>
        <source>Export GIF…</source>
        <comment>Combine button</comment>
        <translation>Exportar GIF…</translation>
    </message>
    <message>
        <source>Hang on the Strip</source>
        <comment>Combine button</comment>
        <translation>Pendurar na tira</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <comment>Save dialog file type</comment>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>GIF image (*.gif)</source>
        <comment>Save dialog file type</comment>
        <translation>Imaxe GIF (*.gif)</translation>
    </message>
</context>
<context>
    <name>orvane::CompareView</name>
    <message>
        <source>Divider</source>
        <comment>Compare control</comment>
        <translation>Separador</translation>
    </message>
    <message>
        <source>After</source>
        <comment>Compare control: opacity of the second image</comment>
        <translation>Despois</translation>
    </message>
    <message numerus="yes">
        <source>%Ln pixels differ</source>
        <comment>Compare: changed pixel count</comment>
        <translation>
            <numerusform>%Ln píxel é distinto</numerusform>
            <numerusform>%Ln píxeles son distintos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::ContextSettingsSection</name>
    <message>
        <source>Remember where captures were taken</source>
        <translation>Lembrar onde se fixeron as capturas</translation>
    </message>
    <message>
        <source>The page open in your browser, or the window and document of the app in front. “Return to Where It Was Taken” goes back there, and search finds captures by page, site or file.</source>
        <translation>A páxina aberta no seu navegador, ou a xanela e o documento da aplicación en primeiro plano. “Volver a onde se fixo” lévao alí, e a busca atopa as capturas por páxina, sitio ou ficheiro.</translation>
    </message>
    <message>
        <source>Privacy Settings…</source>
        <translation>Configuración de privacidade…</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Permisos</translation>
    </message>
    <message>
        <source>The first capture in each browser makes Orvane ask whether it may read its current page; if you say no, only the app is kept. Window titles and documents of other apps are read only once you allow auto-paste, which Orvane never asks for here.</source>
        <translation>Coa primeira captura en cada navegador, Orvane pregunta se pode ler a súa páxina actual; se di que non, só se garda a aplicación. Os títulos de xanela e os documentos doutras aplicacións só se len cando permite o pegado automático, algo que Orvane nunca pide aquí.</translation>
    </message>
    <message>
        <source>Where captures were taken</source>
        <translation>Onde se fixeron as capturas</translation>
    </message>
    <message>
        <source>Browsers</source>
        <translation>Navegadores</translation>
    </message>
    <message>
        <source>Orvane reads the current page only of the browsers you allowed.</source>
        <translation>Orvane só le a páxina actual dos navegadores que permitiu.</translation>
    </message>
    <message>
        <source>No browser has been asked yet.</source>
        <translation>Aínda non se preguntou por ningún navegador.</translation>
    </message>
</context>
<context>
    <name>orvane::CopiedTextActions</name>
    <message>
        <source>Copy</source>
        <comment>Copied-text menu</comment>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Open Link</source>
        <comment>Copied-text menu</comment>
        <translation>Abrir ligazón</translation>
    </message>
    <message numerus="yes">
        <source>Open %n Links</source>
        <comment>Copied-text menu</comment>
        <translation>
            <numerusform>Abrir %n ligazón</numerusform>
            <numerusform>Abrir %n ligazóns</numerusform>
        </translation>
    </message>
    <message>
        <source>Edit…</source>
        <comment>Copied-text menu</comment>
        <translation>Editar…</translation>
    </message>
    <message>
        <source>Stop Floating</source>
        <comment>Copied-text menu</comment>
        <translation>Deixar de flotar</translation>
    </message>
    <message>
        <source>Float on Screen</source>
        <comment>Copied-text menu</comment>
        <translation>Facer flotar na pantalla</translation>
    </message>
    <message>
        <source>Pin</source>
        <comment>Copied-text menu</comment>
        <translation>Fixar</translation>
    </message>
    <message>
        <source>Unpin</source>
        <comment>Copied-text menu</comment>
        <translation>Desfixar</translation>
    </message>
    <message>
        <source>Delete from History</source>
        <comment>Copied-text menu</comment>
        <translation>Eliminar do historial</translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln from History</source>
        <comment>Copied-text menu</comment>
        <translation>
            <numerusform>Eliminar %Ln do historial</numerusform>
            <numerusform>Eliminar %Ln do historial</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear History…</source>
        <comment>Copied-text menu</comment>
        <translation>Borrar o historial…</translation>
    </message>
</context>
<context>
    <name>orvane::DescribeLookField</name>
    <message>
        <source>Try words like “dark”, “square”, “soft shadow”, “browser”, “aurora”.</source>
        <translation>Probe con palabras como “escuro”, “cadrado”, “sombra suave”, “navegador”, “aurora”.</translation>
    </message>
    <message>
        <source>Describe a look…</source>
        <comment>Describe-a-look field</comment>
        <translation>Describa un estilo…</translation>
    </message>
</context>
<context>
    <name>orvane::EditorCanvasView</name>
    <message>
        <source>Text</source>
        <comment>Editor text placeholder</comment>
        <translation>Texto</translation>
    </message>
</context>
<context>
    <name>orvane::EditorShareButton</name>
    <message>
        <source>Share</source>
        <comment>Editor button</comment>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>The file “%1” could not be saved.</source>
        <comment>Alert when the edited image cannot be written</comment>
        <translation>Non foi posíbel gardar o ficheiro “%1”.</translation>
    </message>
    <message>
        <source>Open With…</source>
        <comment>Editor share menu</comment>
        <translation>Abrir con…</translation>
    </message>
    <message>
        <source>E-mail…</source>
        <comment>Editor share menu</comment>
        <translation>Correo…</translation>
    </message>
    <message>
        <source>No mail application could be started.</source>
        <comment>Editor share menu</comment>
        <translation>Non foi posíbel iniciar ningunha aplicación de correo.</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <comment>Editor share menu</comment>
        <translation>Mostrar no cartafol</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>Editor share menu</comment>
        <translation>Copiar</translation>
    </message>
</context>
<context>
    <name>orvane::EditorView</name>
    <message>
        <source>In this look the picture is made smaller: a look makes pictures of at most %1 pixels on the longer side and %2 megapixels.</source>
        <comment>Editor footer</comment>
        <translation>Neste estilo a imaxe redúcese: un estilo crea imaxes de como máximo %1 píxeles no lado máis longo e %2 megapíxeles.</translation>
    </message>
    <message>
        <source>A copy of %1 × %2 pixels is edited here; Save, Copy and Share make the picture from its full %3 × %4 pixels.</source>
        <comment>Editor footer</comment>
        <translation>Aquí edítase unha copia de %1 × %2 píxeles; Gardar, Copiar e Compartir crean a imaxe a partir dos seus %3 × %4 píxeles completos.</translation>
    </message>
    <message>
        <source>Show or hide Beautify</source>
        <comment>Editor toolbar</comment>
        <translation>Mostrar ou ocultar Embelecer</translation>
    </message>
    <message>
        <source>Variations</source>
        <comment>Editor toolbar</comment>
        <translation>Variacións</translation>
    </message>
    <message>
        <source>See four looks to choose from</source>
        <comment>Editor toolbar</comment>
        <translation>Ver catro estilos entre os que elixir</translation>
    </message>
    <message>
        <source>Undo</source>
        <comment>Editor toolbar</comment>
        <translation>Desfacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <comment>Editor toolbar</comment>
        <translation>Refacer</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <comment>Editor toolbar</comment>
        <translation>Rotar á esquerda</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <comment>Editor toolbar</comment>
        <translation>Rotar á dereita</translation>
    </message>
    <message>
        <source>Flip horizontally</source>
        <comment>Editor toolbar</comment>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <comment>Editor toolbar</comment>
        <translation>Voltear verticalmente</translation>
    </message>
    <message>
        <source>Ratio</source>
        <comment>Editor crop bar</comment>
        <translation>Proporción</translation>
    </message>
    <message>
        <source>Free</source>
        <comment>Editor crop ratio</comment>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Pixels</source>
        <comment>Editor crop bar</comment>
        <translation>Píxeles</translation>
    </message>
    <message>
        <source>W</source>
        <comment>Editor crop width</comment>
        <translation>Lar</translation>
    </message>
    <message>
        <source>H</source>
        <comment>Editor crop height</comment>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Apply</source>
        <comment>Editor crop bar</comment>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>Editor crop bar</comment>
        <translation>Restabelecer</translation>
    </message>
    <message>
        <source>The original stays untouched. Saving makes a new file next to it.</source>
        <comment>Editor footer</comment>
        <translation>O orixinal queda intacto. Ao gardar créase un ficheiro novo ao seu carón.</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>Editor button</comment>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Preparing to share…</source>
        <comment>Editor footer</comment>
        <translation>Preparando para compartir…</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>Editor button</comment>
        <translation>Gardar</translation>
    </message>
    <message>
        <source>Saving…</source>
        <comment>Editor footer</comment>
        <translation>Gardando…</translation>
    </message>
    <message>
        <source>The file “%1” could not be saved.</source>
        <comment>Alert when the edited image cannot be written</comment>
        <translation>Non foi posíbel gardar o ficheiro “%1”.</translation>
    </message>
    <message>
        <source>Copying…</source>
        <comment>Editor footer</comment>
        <translation>Copiando…</translation>
    </message>
</context>
<context>
    <name>orvane::FloatingLanternPanel</name>
    <message>
        <source>Floating capture</source>
        <translation>Captura flotante</translation>
    </message>
</context>
<context>
    <name>orvane::FloatingLanternView</name>
    <message>
        <source>Floating capture</source>
        <translation>Captura flotante</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traducir</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Traducindo…</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Orixinal</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Pechar</translation>
    </message>
</context>
<context>
    <name>orvane::FloatingNotePanel</name>
    <message>
        <source>Floating Note</source>
        <translation>Nota flotante</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Pechar</translation>
    </message>
</context>
<context>
    <name>orvane::FoldersPane</name>
    <message>
        <source>Stop Watching</source>
        <translation>Deixar de vixiar</translation>
    </message>
    <message>
        <source>%1 — missing; watched again once it is back</source>
        <comment>Watched folder whose path holds no folder now</comment>
        <translation>%1 — non atopado; volverase vixiar cando volva estar</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Engadir cartafol…</translation>
    </message>
    <message>
        <source>Up to 3 folders, such as Flameshot&apos;s or an export folder. Removing a lantern never deletes the file there.</source>
        <translation>Ata 3 cartafoles, como o de Flameshot ou un cartafol de exportación. Quitar un faroliño nunca elimina o ficheiro de alí.</translation>
    </message>
</context>
<context>
    <name>orvane::GeneralPane</name>
    <message>
        <source>Open at login</source>
        <translation>Abrir ao iniciar a sesión</translation>
    </message>
    <message>
        <source>Sound when a capture arrives</source>
        <translation>Son ao chegar unha captura</translation>
    </message>
    <message>
        <source>Once a day Orvane asks its update feed whether a newer version is out. Nothing about you is sent.</source>
        <translation>Unha vez ao día, Orvane pregúntalle á súa canle de actualizacións se hai unha versión máis nova. Non se envía nada sobre vostede.</translation>
    </message>
    <message>
        <source>No update feed is configured in this build, so nothing is asked yet. Nothing about you is sent.</source>
        <translation>Esta versión non ten configurada ningunha canle de actualizacións, así que aínda non se pregunta nada. Non se envía nada sobre vostede.</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Buscar actualizacións automaticamente</translation>
    </message>
    <message>
        <source>At the start</source>
        <translation>Ao principio</translation>
    </message>
    <message>
        <source>Where they were</source>
        <translation>Onde estaban</translation>
    </message>
    <message>
        <source>Place pinned lanterns</source>
        <translation>Colocar os faroliños fixados</translation>
    </message>
    <message>
        <source>Pinned lanterns</source>
        <translation>Faroliños fixados</translation>
    </message>
    <message>
        <source>Hide Orvane from screen sharing and screenshots</source>
        <translation>Ocultar Orvane ao compartir a pantalla e nas capturas</translation>
    </message>
    <message>
        <source>Not available on this desktop: any program can read the whole screen, so no window can keep out of a shared screen or a screenshot. Before you share your screen, turn on “Veil captures until pointed at” in Privacy; a display mirroring this one veils them by itself.</source>
        <translation>Non dispoñíbel neste escritorio: calquera programa pode ler a pantalla enteira, así que ningunha xanela pode quedar fóra dunha pantalla compartida nin dunha captura de pantalla. Antes de compartir a pantalla, active “Cubrir as capturas cun veo ata apuntalas” en Privacidade; unha pantalla que reflicta esta cóbreas por si soa.</translation>
    </message>
    <message>
        <source>Copy Command</source>
        <translation>Copiar orde</translation>
    </message>
    <message>
        <source>Quiet mode</source>
        <translation>Modo silencioso</translation>
    </message>
    <message>
        <source>Nothing here follows the desktop’s do-not-disturb switch by itself: a script or a keyboard shortcut of yours turns Orvane’s quiet mode on with the command this button copies, and ends it with the same command ending in false false. While it lasts, the strip stays up and the clipboard history pauses.</source>
        <translation>Aquí nada segue por si só o interruptor de “Non molestar” do escritorio: un script ou un atallo de teclado seu activa o modo silencioso de Orvane coa orde que copia este botón, e remátao coa mesma orde acabada en false false. Mentres dura, a tira segue despregada e o historial do portapapeis ponse en pausa.</translation>
    </message>
    <message>
        <source>Presenting</source>
        <translation>Presentación</translation>
    </message>
    <message>
        <source>Sync pinned lanterns through the cloud folder</source>
        <translation>Sincronizar os faroliños fixados mediante o cartafol na nube</translation>
    </message>
    <message>
        <source>Kept in your cloud folder, which a sync service such as Syncthing shares. Off by default.</source>
        <translation>Gárdanse no seu cartafol na nube, que comparte un servizo de sincronización como Syncthing. Desactivado de maneira predeterminada.</translation>
    </message>
    <message>
        <source>None chosen: sync and shared strips are off.</source>
        <translation>Non se elixiu ningún: a sincronización e as tiras compartidas están desactivadas.</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Elixir…</translation>
    </message>
    <message>
        <source>Cloud folder</source>
        <translation>Cartafol na nube</translation>
    </message>
    <message>
        <source>Join Pins in Folder</source>
        <translation>Unirse aos fixados do cartafol</translation>
    </message>
    <message>
        <source>Pins of your other computers</source>
        <translation>Fixados dos seus outros computadores</translation>
    </message>
    <message>
        <source>Join the pinned lanterns your other computers already keep in this folder, so that every one of them keeps the same pins.</source>
        <translation>Únase aos faroliños fixados que os seus outros computadores xa gardan neste cartafol, para que todos garden os mesmos.</translation>
    </message>
    <message>
        <source>Joined: this computer now keeps the same pinned lanterns as your other computers in the folder (other computers: %1).</source>
        <translation>Unido: este computador garda agora os mesmos faroliños fixados que os seus outros computadores do cartafol (outros computadores: %1).</translation>
    </message>
    <message>
        <source>Already joined: this computer keeps the same pinned lanterns as your other computers in the folder (other computers: %1).</source>
        <translation>Xa unido: este computador garda os mesmos faroliños fixados que os seus outros computadores do cartafol (outros computadores: %1).</translation>
    </message>
    <message>
        <source>No other computer keeps pinned lanterns in this folder yet. Once this one has synced, join it from the others.</source>
        <translation>Ningún outro computador garda aínda faroliños fixados neste cartafol. Cando este estea sincronizado, únase desde os demais.</translation>
    </message>
    <message>
        <source>Not joined: this computer&apos;s shared strips go by its own name in the folder, and joining would leave them behind. Stop sharing them first.</source>
        <translation>Sen unir: as tiras compartidas deste computador van co seu propio nome no cartafol, e ao unirse quedarían atrás. Deixe de compartilas primeiro.</translation>
    </message>
    <message>
        <source>Not joined: the cloud folder is not chosen or not there now.</source>
        <translation>Sen unir: o cartafol na nube non está escollido ou non está dispoñíbel agora.</translation>
    </message>
    <message>
        <source>Several people keep pinned lanterns in this folder: choose the one that is you.</source>
        <translation>Varias persoas gardan faroliños fixados neste cartafol: escolla a que é vostede.</translation>
    </message>
    <message>
        <source>%1 (computers: %2)</source>
        <translation>%1 (computadores: %2)</translation>
    </message>
</context>
<context>
    <name>orvane::IntelligenceSettings</name>
    <message>
        <source>E-mail addresses</source>
        <translation>Enderezos de correo electrónico</translation>
    </message>
    <message>
        <source>Card numbers</source>
        <translation>Números de tarxeta</translation>
    </message>
    <message>
        <source>Phone numbers</source>
        <translation>Números de teléfono</translation>
    </message>
    <message>
        <source>API keys and tokens (sk-…, ghp_…)</source>
        <translation>Chaves de API e tokens (sk-…, ghp_…)</translation>
    </message>
    <message>
        <source>Passwords and private keys</source>
        <translation>Contrasinais e chaves privadas</translation>
    </message>
    <message>
        <source>Faces</source>
        <translation>Caras</translation>
    </message>
    <message>
        <source>Gradient background</source>
        <translation>Fondo degradado</translation>
    </message>
    <message>
        <source>Plain background</source>
        <translation>Fondo liso</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Xanela</translation>
    </message>
    <message>
        <source>Rounded with shadow</source>
        <translation>Arredondada con sombra</translation>
    </message>
    <message>
        <source>Recognize text on this computer</source>
        <translation>Recoñecer texto neste computador</translation>
    </message>
    <message>
        <source>Vietnamese and English, in the background. Needed for search and copying text.</source>
        <translation>Vietnamita e inglés, en segundo plano. Necesario para buscar e copiar texto.</translation>
    </message>
    <message>
        <source>Join lines into one paragraph when copying text</source>
        <translation>Unir as liñas nun parágrafo ao copiar texto</translation>
    </message>
    <message>
        <source>Text in images</source>
        <translation>Texto nas imaxes</translation>
    </message>
    <message>
        <source>Suggest hiding</source>
        <translation>Suxerir ocultar</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Desenfocado</translation>
    </message>
    <message>
        <source>Black bars</source>
        <translation>Barras negras</translation>
    </message>
    <message>
        <source>Hide with</source>
        <translation>Ocultar con</translation>
    </message>
    <message>
        <source>Hide sensitive information</source>
        <translation>Ocultar a información sensíbel</translation>
    </message>
    <message>
        <source>Orvane only suggests: nothing is hidden until you choose “Hide &amp; Copy”. The original file never changes.</source>
        <translation>Orvane só suxire: non se oculta nada ata que elixa “Ocultar e copiar”. O ficheiro orixinal nunca cambia.</translation>
    </message>
    <message>
        <source>Preset for Shift-drag and “Beautify &amp; Copy”</source>
        <translation>Axuste para Maiús+arrastrar e “Embelecer e copiar”</translation>
    </message>
    <message>
        <source>Shortcut name</source>
        <translation>Nome do atallo</translation>
    </message>
    <message>
        <source>Run a shortcut for every new capture</source>
        <translation>Executar un atallo con cada captura nova</translation>
    </message>
    <message>
        <source>Beautify and automation</source>
        <translation>Embelecemento e automatización</translation>
    </message>
    <message>
        <source>The name of a program in ~/.local/share/Orvane/Shortcuts, run with the capture as its input: to rename it, for example, or add its text to a notes file.</source>
        <translation>O nome dun programa de ~/.local/share/Orvane/Shortcuts, que se executa coa captura como entrada: para renomeala, por exemplo, ou engadir o seu texto a un ficheiro de notas.</translation>
    </message>
</context>
<context>
    <name>orvane::LanguageModelSection</name>
    <message>
        <source>Server address</source>
        <translation>Enderezo do servidor</translation>
    </message>
    <message>
        <source>Model name</source>
        <translation>Nome do modelo</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>Does the server answer?</source>
        <translation>Responde o servidor?</translation>
    </message>
    <message>
        <source>Not checked yet.</source>
        <translation>Aínda non se comprobou.</translation>
    </message>
    <message>
        <source>Language model</source>
        <translation>Modelo de linguaxe</translation>
    </message>
    <message>
        <source>An OpenAI-compatible server, such as llama.cpp or Ollama.</source>
        <translation>Un servidor compatíbel con OpenAI, como llama.cpp ou Ollama.</translation>
    </message>
    <message>
        <source>The name the server knows the model by.</source>
        <translation>O nome co que o servidor coñece o modelo.</translation>
    </message>
    <message>
        <source>Orvane takes an https address, or an http one on this computer.</source>
        <translation>Orvane acepta un enderezo https, ou un http neste computador.</translation>
    </message>
    <message>
        <source>No address: answers come from the text in your images alone.</source>
        <translation>Sen enderezo: as respostas saen só do texto das súas imaxes.</translation>
    </message>
    <message>
        <source>Nothing answers at this address.</source>
        <translation>Non responde nada neste enderezo.</translation>
    </message>
    <message>
        <source>The server could not be reached in time.</source>
        <translation>Non foi posíbel contactar co servidor a tempo.</translation>
    </message>
    <message>
        <source>The server answered with error %1.</source>
        <translation>O servidor respondeu co erro %1.</translation>
    </message>
    <message>
        <source>Something answers there, but not as an OpenAI-compatible server.</source>
        <translation>Algo responde aí, pero non como un servidor compatíbel con OpenAI.</translation>
    </message>
    <message>
        <source>The server answers but serves no model named “%1”.</source>
        <translation>O servidor responde, pero non ofrece ningún modelo chamado “%1”.</translation>
    </message>
    <message>
        <source>The server answers but does not serve “%1”. It serves %2.</source>
        <translation>O servidor responde, pero non ofrece “%1”. Ofrece %2.</translation>
    </message>
    <message>
        <source>The server answers and serves “%1”.</source>
        <translation>O servidor responde e ofrece “%1”.</translation>
    </message>
    <message>
        <source>The server answers.</source>
        <translation>O servidor responde.</translation>
    </message>
    <message>
        <source>The server answers. It serves %1.</source>
        <translation>O servidor responde. Ofrece %1.</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Comprobando…</translation>
    </message>
    <message>
        <source>This build cannot check the server.</source>
        <translation>Esta versión non pode comprobar o servidor.</translation>
    </message>
</context>
<context>
    <name>orvane::LanguageRow</name>
    <message>
        <source>Same as the computer</source>
        <translation>O mesmo que o computador</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Reiniciar agora</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Not translated yet: Orvane shows its texts in English.</source>
        <translation>Aínda sen traducir: Orvane mostra os seus textos en inglés.</translation>
    </message>
    <message>
        <source>Orvane switches when it opens again.</source>
        <translation>Orvane cambiará cando volva abrirse.</translation>
    </message>
    <message>
        <source>Restart Orvane to switch the language?</source>
        <translation>Reiniciar Orvane para cambiar o idioma?</translation>
    </message>
    <message>
        <source>Orvane quits and opens again in a moment. Your strip and pins stay.</source>
        <translation>Orvane péchase e volve abrirse nun momento. A súa tira e os faroliños fixados mantéñense.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Máis tarde</translation>
    </message>
</context>
<context>
    <name>orvane::LockSection</name>
    <message>
        <source>Lock Orvane with your fingerprint</source>
        <translation>Bloquear Orvane coa súa pegada dixital</translation>
    </message>
    <message>
        <source>Lock Orvane with your password</source>
        <translation>Bloquear Orvane co seu contrasinal</translation>
    </message>
    <message>
        <source>Locks when the screen locks, the computer sleeps, the screen saver starts, and when Orvane opens. Locked, every capture and copied text is veiled.</source>
        <translation>Bloquéase cando se bloquea a pantalla, o computador entra en suspensión, se inicia o protector de pantalla e cando Orvane se abre. Mentres está bloqueado, todas as capturas e os textos copiados quedan cubertos cun veo.</translation>
    </message>
    <message>
        <source>This computer has no login password, so there is nothing to unlock with.</source>
        <translation>Este computador non ten contrasinal de inicio de sesión, así que non hai nada co que desbloquear.</translation>
    </message>
    <message>
        <source>Also lock after the computer is idle for</source>
        <translation>Bloquear tamén tras un tempo de inactividade do computador de</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>Unlock Orvane…</source>
        <translation>Desbloquear Orvane…</translation>
    </message>
    <message>
        <source>Orvane is locked</source>
        <translation>Orvane está bloqueado</translation>
    </message>
    <message>
        <source>Lock Orvane Now</source>
        <translation>Bloquear Orvane agora</translation>
    </message>
</context>
<context>
    <name>orvane::MacExtrasSection</name>
    <message>
        <source>With the language model you set up. Titles name exported files; search understands “yesterday” or “last week”.</source>
        <translation>Co modelo de linguaxe que configurou. Os títulos dan nome aos ficheiros exportados; a busca entende “onte” ou “a semana pasada”.</translation>
    </message>
    <message>
        <source>From the first line of text in the image. With a language model set up, captures also get a one-sentence description.</source>
        <translation>A partir da primeira liña de texto da imaxe. Cun modelo de linguaxe configurado, as capturas tamén reciben unha descrición dunha frase.</translation>
    </message>
    <message>
        <source>Name and describe captures</source>
        <translation>Poñer nome e descrición ás capturas</translation>
    </message>
    <message>
        <source>Find captures in desktop search</source>
        <translation>Atopar as capturas na busca do escritorio</translation>
    </message>
    <message>
        <source>Text in images, titles and apps, in the index on this computer. Turning it off removes them.</source>
        <translation>O texto das imaxes, os títulos e as aplicacións, no índice deste computador. Ao desactivalo elimínanse.</translation>
    </message>
    <message>
        <source>Drag out the right copy for each app</source>
        <translation>Arrastrar a copia axeitada para cada aplicación</translation>
    </message>
    <message>
        <source>Smaller files without metadata for chat and e-mail, sized for AI assistants. The file manager and design apps get the original.</source>
        <translation>Ficheiros máis pequenos e sen metadatos para conversas e correo, co tamaño axeitado para asistentes de IA. O xestor de ficheiros e as aplicacións de deseño reciben o orixinal.</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>Neste computador</translation>
    </message>
</context>
<context>
    <name>orvane::MagnifierWindow</name>
    <message>
        <source>Magnifier</source>
        <translation>Lupa</translation>
    </message>
    <message>
        <source>%1-click a second color to compare</source>
        <translation>%1+clic nunha segunda cor para comparar</translation>
    </message>
    <message>
        <source>Contrast %1</source>
        <translation>Contraste %1</translation>
    </message>
    <message>
        <source>Text: AA %1  AAA %2</source>
        <translation>Texto: AA %1  AAA %2</translation>
    </message>
    <message>
        <source>Large text: AA %1  AAA %2</source>
        <translation>Texto grande: AA %1  AAA %2</translation>
    </message>
</context>
<context>
    <name>orvane::NoteEditorWindow</name>
    <message>
        <source>Edit Text</source>
        <translation>Editar texto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gardar</translation>
    </message>
</context>
<context>
    <name>orvane::OnboardingView</name>
    <message>
        <source>Let Orvane keep your screenshots in a folder of its own?</source>
        <translation>Deixar que Orvane garde as súas capturas de pantalla nun cartafol propio?</translation>
    </message>
    <message>
        <source>Captures appear on the strip the moment you take them, with no pile of files in your screenshots folder. To keep one, just drag it to a folder.</source>
        <translation>As capturas aparecen na tira en canto as fai, sen moreas de ficheiros no seu cartafol de capturas de pantalla. Para conservar unha, abonda con arrastrala a un cartafol.</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Agora</translation>
    </message>
    <message>
        <source>It lands as one more file in a folder</source>
        <translation>Acaba como un ficheiro máis nun cartafol</translation>
    </message>
    <message>
        <source>With Orvane</source>
        <translation>Con Orvane</translation>
    </message>
    <message>
        <source>Hangs right at the top of the screen</source>
        <translation>Pendúrase xusto na parte superior da pantalla</translation>
    </message>
    <message>
        <source>Orvane changes where your screenshot tool saves. Its old folder comes back when you turn this off or quit the app.</source>
        <translation>Orvane cambia onde garda a súa ferramenta de capturas. O seu cartafol anterior volve cando desactiva isto ou sae da aplicación.</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Abrir ao iniciar a sesión</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Máis tarde</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Activar</translation>
    </message>
</context>
<context>
    <name>orvane::OpenWithFeature</name>
    <message>
        <source>Orvane could not read that text file.</source>
        <translation>Orvane non puido ler ese ficheiro de texto.</translation>
    </message>
</context>
<context>
    <name>orvane::PasswordDialog</name>
    <message>
        <source>Authentication is needed to %1</source>
        <extracomment>The owner dialog&apos;s headline; %1 is what waits for the owner (&quot;unlock Orvane&quot;, &quot;show private captures&quot;)</extracomment>
        <translation>Requírese autenticación para %1</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contrasinal:</translation>
    </message>
    <message>
        <source>Authenticate</source>
        <translation>Autenticar</translation>
    </message>
</context>
<context>
    <name>orvane::PasteQueueFeature</name>
    <message numerus="yes">
        <source>A paste queue holds up to %n items.</source>
        <extracomment>The paste queue&apos;s limit.</extracomment>
        <translation>
            <numerusform>Unha cola de pegado admite ata %n elemento.</numerusform>
            <numerusform>Unha cola de pegado admite ata %n elementos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Paste in Sequence</source>
        <extracomment>Lantern menu: each Ctrl+V pastes the next selected lantern.</extracomment>
        <translation>Pegar en secuencia</translation>
    </message>
    <message>
        <source>Add to Paste Queue</source>
        <extracomment>Lantern menu.
----------
Clipboard menu: paste the text in sequence with others.</extracomment>
        <translation>Engadir á cola de pegado</translation>
    </message>
    <message>
        <source>Add %1 to Paste Queue</source>
        <extracomment>Lantern menu: adds the selected lanterns to the running paste queue.</extracomment>
        <translation>Engadir %1 á cola de pegado</translation>
    </message>
    <message>
        <source>Stop Paste Queue (%1 of %2)</source>
        <extracomment>Status menu: stop the paste queue, with the item on the clipboard of how many.</extracomment>
        <translation>Deter a cola de pegado (%1 de %2)</translation>
    </message>
</context>
<context>
    <name>orvane::PrivacyPane</name>
    <message>
        <source>Remove location and device details</source>
        <translation>Quitar a localización e os datos do dispositivo</translation>
    </message>
    <message>
        <source>Copies, shares and drags into other apps leave without GPS, camera model or serial numbers. The file manager, the Desktop and the Trash get the original file.</source>
        <translation>As copias, o que comparte e o que arrastra a outras aplicacións saen sen GPS, modelo de cámara nin números de serie. O xestor de ficheiros, o Escritorio e o Lixo reciben o ficheiro orixinal.</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Compartir</translation>
    </message>
</context>
<context>
    <name>orvane::PrivacyReportSection</name>
    <message>
        <source>Report</source>
        <extracomment>Settings section</extracomment>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Copy Report</source>
        <translation>Copiar informe</translation>
    </message>
</context>
<context>
    <name>orvane::PrivateCapturesSection</name>
    <message>
        <source>Captures with passwords, keys or card numbers are private</source>
        <translation>As capturas con contrasinais, chaves ou números de tarxeta son privadas</translation>
    </message>
    <message>
        <source>Found by the text recognition on this computer. Private captures stay veiled, open only with your password or fingerprint, and never reach desktop search, the cloud folder or the assistants.</source>
        <translation>Detéctaos o recoñecemento de texto deste computador. As capturas privadas permanecen cubertas cun veo, só se abren co seu contrasinal ou a súa pegada dixital e nunca chegan á busca do escritorio, ao cartafol na nube nin aos asistentes.</translation>
    </message>
    <message>
        <source>Captures taken in these apps are private</source>
        <translation>As capturas feitas nestas aplicacións son privadas</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>Engadir aplicación…</translation>
    </message>
    <message>
        <source>Mark any capture with L on the strip or Mark as Private in its menu.</source>
        <translation>Marque calquera captura con L na tira ou con Marcar como privado no seu menú.</translation>
    </message>
    <message>
        <source>Private captures</source>
        <translation>Capturas privadas</translation>
    </message>
</context>
<context>
    <name>orvane::QuickPasteKeystroke</name>
    <message numerus="yes">
        <source>Pasted with %n secrets hidden</source>
        <translation>
            <numerusform>Pegado con %n segredo oculto</numerusform>
            <numerusform>Pegado con %n segredos ocultos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied with %n secrets hidden</source>
        <translation>
            <numerusform>Copiado con %n segredo oculto</numerusform>
            <numerusform>Copiado con %n segredos ocultos</numerusform>
        </translation>
    </message>
    <message>
        <source>Pasted</source>
        <translation>Pegado</translation>
    </message>
    <message>
        <source>Copied · %1 to paste</source>
        <translation>Copiado · %1 para pegar</translation>
    </message>
</context>
<context>
    <name>orvane::RiverGrid</name>
    <message>
        <source>Today</source>
        <translation>Hoxe</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Onte</translation>
    </message>
</context>
<context>
    <name>orvane::RiverSettingsSection</name>
    <message>
        <source>Let expired captures drift down to the river</source>
        <translation>Deixar que as capturas caducadas baixen ao río</translation>
    </message>
    <message>
        <source>Instead of the Trash, images leaving the basket are kept in Orvane&apos;s Archive folder, where you can still search them.</source>
        <translation>En lugar de ir ao Lixo, as imaxes que saen da cesta gárdanse no cartafol Archive de Orvane, onde aínda pode buscalas.</translation>
    </message>
    <message>
        <source>River</source>
        <translation>Río</translation>
    </message>
    <message>
        <source>3 months</source>
        <translation>3 meses</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 ano</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>Para sempre</translation>
    </message>
    <message>
        <source>Keep on the river</source>
        <translation>Conservar no río</translation>
    </message>
    <message>
        <source>Older captures go to the Trash.</source>
        <translation>As capturas máis antigas van ao Lixo.</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir cartafol</translation>
    </message>
    <message>
        <source>View River</source>
        <translation>Ver o río</translation>
    </message>
    <message>
        <source>On the river now: …</source>
        <translation>No río agora: …</translation>
    </message>
    <message numerus="yes">
        <source>On the river now: %Ln capture(s) · %1</source>
        <translation>
            <numerusform>No río agora: %Ln captura · %1</numerusform>
            <numerusform>No río agora: %Ln capturas · %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::RiverView</name>
    <message numerus="yes">
        <source>%Ln images</source>
        <translation>
            <numerusform>%Ln imaxe</numerusform>
            <numerusform>%Ln imaxes</numerusform>
        </translation>
    </message>
    <message>
        <source>each goes to the Trash after a year</source>
        <translation>cada unha vai ao Lixo ao cabo dun ano</translation>
    </message>
    <message>
        <source>each goes to the Trash after 3 months</source>
        <translation>cada unha vai ao Lixo ao cabo de 3 meses</translation>
    </message>
    <message>
        <source>kept for ever</source>
        <translation>consérvanse para sempre</translation>
    </message>
    <message numerus="yes">
        <source>each goes to the Trash after %n days</source>
        <translation>
            <numerusform>cada unha vai ao Lixo despois de %n día</numerusform>
            <numerusform>cada unha vai ao Lixo despois de %n días</numerusform>
        </translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Chats</source>
        <translation>Conversas</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>River</source>
        <translation>Río</translation>
    </message>
    <message>
        <source>Search the river, or ask a question?</source>
        <translation>Buscar no río ou facer unha pregunta?</translation>
    </message>
    <message>
        <source>Images leaving the basket go to the Trash. Turn on the river to keep them here.</source>
        <translation>As imaxes que saen da cesta van ao Lixo. Active o río para conservalas aquí.</translation>
    </message>
    <message>
        <source>The river is quiet</source>
        <translation>O río está en calma</translation>
    </message>
    <message>
        <source>Images leaving the basket drift down here instead of the Trash. Search them, drag them out or light them again on the strip.</source>
        <translation>As imaxes que saen da cesta baixan ata aquí en lugar de ir ao Lixo. Búsqueas, arrástreas fóra ou volva acendelas na tira.</translation>
    </message>
    <message>
        <source>Nothing matches.</source>
        <translation>Non hai coincidencias.</translation>
    </message>
</context>
<context>
    <name>orvane::RiverWindowController</name>
    <message>
        <source>River</source>
        <translation>Río</translation>
    </message>
</context>
<context>
    <name>orvane::RoadmapFeatureRow</name>
    <message>
        <source>Voted</source>
        <translation>Votado</translation>
    </message>
    <message>
        <source>Vote</source>
        <translation>Votar</translation>
    </message>
    <message>
        <source>Take back your vote</source>
        <translation>Retirar o seu voto</translation>
    </message>
    <message>
        <source>Vote for this feature</source>
        <translation>Votar por esta función</translation>
    </message>
    <message>
        <source>Shipped in %1</source>
        <translation>Publicado en %1</translation>
    </message>
    <message>
        <source>Planned for %1</source>
        <translation>Previsto para %1</translation>
    </message>
</context>
<context>
    <name>orvane::RoadmapHeat</name>
    <message>
        <source>Much requested</source>
        <translation>Moi solicitado</translation>
    </message>
    <message>
        <source>Some interest</source>
        <translation>Certo interese</translation>
    </message>
    <message>
        <source>Interest: %1 of 3</source>
        <translation>Interese: %1 de 3</translation>
    </message>
</context>
<context>
    <name>orvane::RoadmapPane</name>
    <message>
        <source>No roadmap service is set up. Its address goes in %1, as the line roadmapServer=https://… under [General] (plain http only on this computer); the roadmap shows once Orvane opens again.</source>
        <translation>Non hai ningún servizo de folla de ruta configurado. O seu enderezo vai en %1, como a liña roadmapServer=https://… baixo [General] (http sen cifrar só neste computador); a folla de ruta móstrase cando Orvane volve abrirse.</translation>
    </message>
    <message>
        <source>The roadmap address %1 is refused: only https, or plain http on this computer, may carry this computer’s identity key. It is set in %2.</source>
        <translation>Rexeitouse o enderezo da folla de ruta %1: só https, ou http sen cifrar neste computador, pode levar a chave de identidade deste computador. Configúrase en %2.</translation>
    </message>
    <message>
        <source>The roadmap needs a keyring to keep this computer’s identity key, and none answers here.</source>
        <translation>A folla de ruta necesita un chaveiro para gardar a chave de identidade deste computador, e aquí non responde ningún.</translation>
    </message>
    <message>
        <source>Waiting for the keyring to give this computer’s identity key…</source>
        <translation>Agardando a que o chaveiro entregue a chave de identidade deste computador…</translation>
    </message>
    <message>
        <source>The keyring gave no identity key for this computer, so the roadmap can’t be shown. Its prompt was closed or left unanswered, or the keyring stayed locked.</source>
        <translation>O chaveiro non entregou ningunha chave de identidade para este computador, así que non se pode mostrar a folla de ruta. A súa solicitude pechouse ou quedou sen resposta, ou o chaveiro seguiu bloqueado.</translation>
    </message>
</context>
<context>
    <name>orvane::RoadmapSuggestView</name>
    <message>
        <source>Received</source>
        <translation>Recibida</translation>
    </message>
    <message>
        <source>On the roadmap: %1</source>
        <translation>Na folla de ruta: %1</translation>
    </message>
    <message>
        <source>On the roadmap</source>
        <translation>Na folla de ruta</translation>
    </message>
    <message>
        <source>Not planned for now</source>
        <translation>Non prevista polo momento</translation>
    </message>
    <message>
        <source>What would make Orvane better for you?</source>
        <translation>Que faría que Orvane fose mellor para vostede?</translation>
    </message>
    <message>
        <source>A feature, a change, something that gets in your way…</source>
        <translation>Unha función, un cambio, algo que lle estorba…</translation>
    </message>
    <message>
        <source>Include the app and system versions</source>
        <translation>Incluír as versións da aplicación e do sistema</translation>
    </message>
    <message>
        <source>Thanks! Your suggestion was sent.</source>
        <translation>Grazas! Enviouse a súa suxestión.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Suggestions left today: %1</source>
        <translation>Suxestións que quedan hoxe: %1</translation>
    </message>
    <message>
        <source>Your Suggestions</source>
        <translation>As súas suxestións</translation>
    </message>
    <message>
        <source>You haven’t suggested anything yet.</source>
        <translation>Aínda non suxeriu nada.</translation>
    </message>
</context>
<context>
    <name>orvane::RoadmapView</name>
    <message>
        <source>Section</source>
        <translation>Sección</translation>
    </message>
    <message>
        <source>Roadmap</source>
        <translation>Folla de ruta</translation>
    </message>
    <message>
        <source>Dev Log</source>
        <translation>Diario de desenvolvemento</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>Suxerir</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recargar</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Tentar de novo</translation>
    </message>
    <message>
        <source>Vote for what you’d like Orvane to do next. A vote is kept with a scrambled form of this computer’s identity key, never the key itself.</source>
        <translation>Vote o que lle gustaría que Orvane fixese a continuación. Un voto gárdase cunha forma codificada da chave de identidade deste computador, nunca coa propia chave.</translation>
    </message>
    <message>
        <source>Nothing on the roadmap yet.</source>
        <translation>Aínda non hai nada na folla de ruta.</translation>
    </message>
    <message>
        <source>No posts yet.</source>
        <translation>Aínda non hai entradas.</translation>
    </message>
</context>
<context>
    <name>orvane::ScreenshotAppsSection</name>
    <message>
        <source>Orvane cannot tell where it saves.</source>
        <translation>Orvane non sabe onde garda.</translation>
    </message>
    <message>
        <source>Choose Its Folder…</source>
        <translation>Elixir o seu cartafol…</translation>
    </message>
    <message>
        <source>Watched</source>
        <translation>Vixiada</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Vixiar</translation>
    </message>
    <message>
        <source>Screenshot apps on this computer</source>
        <translation>Aplicacións de captura de pantalla deste computador</translation>
    </message>
</context>
<context>
    <name>orvane::ScrollingCaptureSession</name>
    <message>
        <source>Scrolling capture</source>
        <translation>Captura con desprazamento</translation>
    </message>
    <message>
        <source>Capturing while scrolling… %1 to finish, %2 to cancel</source>
        <translation>Capturando mentres se despraza… %1 para rematar, %2 para cancelar</translation>
    </message>
    <message>
        <source>Scroll the page now… %1 to finish, %2 to cancel</source>
        <translation>Desprace a páxina agora… %1 para rematar, %2 para cancelar</translation>
    </message>
    <message numerus="yes">
        <source>%n frames · %1 px · %2 to finish, %3 to cancel</source>
        <translation>
            <numerusform>%n fotograma · %1 px · %2 para rematar, %3 para cancelar</numerusform>
            <numerusform>%n fotogramas · %1 px · %2 para rematar, %3 para cancelar</numerusform>
        </translation>
    </message>
    <message>
        <source>Scroll a little slower so each step overlaps the last</source>
        <translation>Desprácese un pouco máis amodo para que cada paso se solape co anterior</translation>
    </message>
    <message>
        <source>Nothing in the region moved as you scrolled</source>
        <translation>Nada da zona se moveu mentres se desprazaba</translation>
    </message>
    <message>
        <source>Scrolling capture preview</source>
        <translation>Vista previa da captura con desprazamento</translation>
    </message>
    <message>
        <source>Orvane couldn’t read this part of the screen, so the scrolling capture ended.</source>
        <translation>Orvane non puido ler esta parte da pantalla, así que a captura con desprazamento rematou.</translation>
    </message>
</context>
<context>
    <name>orvane::SensitivePill</name>
    <message>
        <source>Hide</source>
        <comment>Sensitive pill: pixelate what was found</comment>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <comment>Sensitive pill</comment>
        <translation>Descartar</translation>
    </message>
    <message numerus="yes">
        <source>Found %n emails</source>
        <comment>Sensitive pill</comment>
        <translation>
            <numerusform>Atopouse %n enderezo de correo</numerusform>
            <numerusform>Atopáronse %n enderezos de correo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n sensitive items</source>
        <comment>Sensitive pill</comment>
        <translation>
            <numerusform>Atopouse %n elemento sensíbel</numerusform>
            <numerusform>Atopáronse %n elementos sensíbeis</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hid %n emails</source>
        <comment>Sensitive pill</comment>
        <translation>
            <numerusform>Ocultouse %n enderezo de correo</numerusform>
            <numerusform>Ocultáronse %n enderezos de correo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hid %n sensitive items</source>
        <comment>Sensitive pill</comment>
        <translation>
            <numerusform>Ocultouse %n elemento sensíbel</numerusform>
            <numerusform>Ocultáronse %n elementos sensíbeis</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::SettingsView</name>
    <message>
        <source>Orvane Settings</source>
        <translation>Configuración de Orvane</translation>
    </message>
    <message>
        <source>No Results</source>
        <translation>Non hai resultados</translation>
    </message>
</context>
<context>
    <name>orvane::ShieldSettingsSection</name>
    <message>
        <source>Hide secrets when sharing to chat and AI</source>
        <extracomment>Settings.</extracomment>
        <translation>Ocultar os segredos ao compartir con conversas e IA</translation>
    </message>
    <message>
        <source>Passwords, private keys, API keys and tokens are hidden on the copy that goes to a chat, e-mail or AI assistant, by dragging or quick paste.</source>
        <translation>Os contrasinais, as chaves privadas, as chaves de API e os tokens ocúltanse na copia que vai a unha conversa, un correo ou un asistente de IA, ao arrastrar ou co pegado rápido.</translation>
    </message>
    <message>
        <source>Secret shield</source>
        <extracomment>Settings section.</extracomment>
        <translation>Escudo de segredos</translation>
    </message>
    <message>
        <source>Hold %1 while dragging to send the original. The file manager, the Desktop and design apps always get the original; e-mail addresses and phone numbers are never hidden.</source>
        <extracomment>Settings footnote.</extracomment>
        <translation>Manteña premido %1 ao arrastrar para enviar o orixinal. O xestor de ficheiros, o Escritorio e as aplicacións de deseño reciben sempre o orixinal; os enderezos de correo e os números de teléfono nunca se ocultan.</translation>
    </message>
</context>
<context>
    <name>orvane::ShortcutRecorder</name>
    <message>
        <source>Remove Shortcut</source>
        <translation>Quitar o atallo</translation>
    </message>
    <message>
        <source>Type a shortcut</source>
        <translation>Escriba un atallo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Cambiar…</translation>
    </message>
    <message>
        <source>Change shortcut</source>
        <translation>Cambiar o atallo</translation>
    </message>
</context>
<context>
    <name>orvane::ShortcutsPane</name>
    <message>
        <source>Press Esc to cancel, Delete to remove a shortcut. Shortcuts work everywhere without any permission.</source>
        <translation>Prema Esc para cancelar e Supr para quitar un atallo. Os atallos funcionan en todas partes sen ningún permiso.</translation>
    </message>
    <message>
        <source>Paste for me</source>
        <translation>Pegar por min</translation>
    </message>
    <message>
        <source>Sends %1 after you choose. Without the X server&apos;s XTest extension, the capture is only copied.</source>
        <translation>Envía %1 despois de que elixa. Sen a extensión XTest do servidor X, a captura só se copia.</translation>
    </message>
    <message>
        <source>On the strip</source>
        <translation>Na tira</translation>
    </message>
</context>
<context>
    <name>orvane::SidebarSearchField</name>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
</context>
<context>
    <name>orvane::SmartDrop</name>
    <message>
        <source>up to %1 px</source>
        <extracomment>Smart drop: the copy is shrunk to this longest edge.</extracomment>
        <translation>ata %1 px</translation>
    </message>
    <message>
        <source>no metadata</source>
        <extracomment>Smart drop: the copy carries no metadata.</extracomment>
        <translation>sen metadatos</translation>
    </message>
    <message numerus="yes">
        <source>hides %n secrets</source>
        <extracomment>Smart drop: secrets hidden on the copy.</extracomment>
        <translation>
            <numerusform>oculta %n segredo</numerusform>
            <numerusform>oculta %n segredos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · no location or device</source>
        <extracomment>Smart drop: the copy loses its location and device metadata.</extracomment>
        <translation>%1 · sen localización nin dispositivo</translation>
    </message>
    <message>
        <source>%1 · original file</source>
        <extracomment>Smart drop: the application gets the original file.</extracomment>
        <translation>%1 · ficheiro orixinal</translation>
    </message>
</context>
<context>
    <name>orvane::SnoozedSection</name>
    <message>
        <source>Light Now</source>
        <translation>Acender agora</translation>
    </message>
</context>
<context>
    <name>orvane::StatusItemController</name>
    <message>
        <source>Strip</source>
        <translation>Tira</translation>
    </message>
    <message>
        <source>Hide Strip</source>
        <translation>Ocultar a tira</translation>
    </message>
    <message>
        <source>Show Strip</source>
        <translation>Mostrar a tira</translation>
    </message>
    <message>
        <source>Search the Strip…</source>
        <translation>Buscar na tira…</translation>
    </message>
    <message>
        <source>Put Back</source>
        <translation>Devolver</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Quitar todo</translation>
    </message>
    <message>
        <source>Basket…</source>
        <translation>Cesta…</translation>
    </message>
    <message>
        <source>How the Strip Behaves</source>
        <translation>Comportamento da tira</translation>
    </message>
    <message>
        <source>Drop Strip When</source>
        <translation>Despregar a tira</translation>
    </message>
    <message>
        <source>Pointing at the Top of the Screen</source>
        <translation>Ao apuntar á parte superior da pantalla</translation>
    </message>
    <message>
        <source>A Capture Arrives</source>
        <translation>Ao chegar unha captura</translation>
    </message>
    <message>
        <source>Even Over Full-Screen Apps</source>
        <translation>Mesmo sobre aplicacións a pantalla completa</translation>
    </message>
    <message>
        <source>Swiping Down From the Top of the Screen</source>
        <translation>Ao desprazar cara abaixo desde a parte superior da pantalla</translation>
    </message>
    <message>
        <source>Fit Screen</source>
        <translation>Axustar á pantalla</translation>
    </message>
    <message>
        <source>Keep on Strip</source>
        <translation>Conservar na tira</translation>
    </message>
    <message>
        <source>Lantern Size</source>
        <translation>Tamaño dos faroliños</translation>
    </message>
    <message>
        <source>Main Strip</source>
        <translation>Tira principal</translation>
    </message>
    <message>
        <source>New Strip…</source>
        <translation>Nova tira…</translation>
    </message>
    <message>
        <source>Manage Strips…</source>
        <translation>Xestionar tiras…</translation>
    </message>
    <message>
        <source>Strips</source>
        <translation>Tiras</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Atallo</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Cambiar…</translation>
    </message>
    <message>
        <source>Remove Shortcut</source>
        <translation>Quitar o atallo</translation>
    </message>
    <message>
        <source>Zoom on Hover</source>
        <translation>Ampliar ao pasar o punteiro</translation>
    </message>
    <message>
        <source>Take Off After Dragging Into an App</source>
        <translation>Quitar despois de arrastrar a unha aplicación</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Capturas de pantalla</translation>
    </message>
    <message>
        <source>Keep Screenshots</source>
        <translation>Conservar as capturas de pantalla</translation>
    </message>
    <message>
        <source>Captures appear at once and stay in Orvane&apos;s own folder, not the screenshots folder</source>
        <translation>As capturas aparecen ao momento e quedan no cartafol propio de Orvane, non no cartafol de capturas de pantalla</translation>
    </message>
    <message>
        <source>Open Captures Folder</source>
        <translation>Abrir o cartafol de capturas</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Engadir cartafol…</translation>
    </message>
    <message>
        <source>Watch More Folders</source>
        <translation>Vixiar máis cartafoles</translation>
    </message>
    <message>
        <source>Copy Each New Screenshot</source>
        <translation>Copiar cada captura de pantalla nova</translation>
    </message>
    <message>
        <source>Scrolling Capture…</source>
        <translation>Captura con desprazamento…</translation>
    </message>
    <message>
        <source>Stop Watching “%1”</source>
        <translation>Deixar de vixiar “%1”</translation>
    </message>
    <message>
        <source>Hang What You Copy</source>
        <translation>Pendurar o que copie</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imaxes</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Ligazóns</translation>
    </message>
    <message>
        <source>Clipboard History</source>
        <translation>Historial do portapapeis</translation>
    </message>
    <message>
        <source>Veil Captures</source>
        <translation>Cubrir as capturas cun veo</translation>
    </message>
    <message>
        <source>Unlock Orvane…</source>
        <translation>Desbloquear Orvane…</translation>
    </message>
    <message>
        <source>Lock Orvane Now</source>
        <translation>Bloquear Orvane agora</translation>
    </message>
    <message>
        <source>Wipe Everything</source>
        <translation>Borralo todo</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>Abrir ao iniciar a sesión</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Buscar actualizacións…</translation>
    </message>
    <message>
        <source>Roadmap &amp; Ideas…</source>
        <translation>Folla de ruta e ideas…</translation>
    </message>
    <message>
        <source>Report a Problem…</source>
        <translation>Informar dun problema…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configuración…</translation>
    </message>
    <message>
        <source>About Orvane</source>
        <translation>Acerca de Orvane</translation>
    </message>
    <message numerus="yes">
        <source>%Ln images on the strip</source>
        <translation>
            <numerusform>%Ln imaxe na tira</numerusform>
            <numerusform>%Ln imaxes na tira</numerusform>
        </translation>
    </message>
    <message>
        <source>The strip is empty</source>
        <translation>A tira está baleira</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacidade</translation>
    </message>
    <message>
        <source>Quit Orvane</source>
        <translation>Saír de Orvane</translation>
    </message>
</context>
<context>
    <name>orvane::StripActionsSection</name>
    <message>
        <source>Search…</source>
        <translation>Buscar…</translation>
    </message>
    <message>
        <source>On the strip now</source>
        <translation>Na tira agora</translation>
    </message>
    <message>
        <source>Search in Images…</source>
        <translation>Buscar nas imaxes…</translation>
    </message>
</context>
<context>
    <name>orvane::StripControlsView</name>
    <message>
        <source>Search in Images…</source>
        <translation>Buscar nas imaxes…</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Chats</source>
        <translation>Conversas</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Include basket</source>
        <translation>Incluír a cesta</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Ligazóns</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Cores</translation>
    </message>
    <message>
        <source>Plain text</source>
        <translation>Texto sen formato</translation>
    </message>
    <message>
        <source>Search images and copied text</source>
        <translation>Buscar nas imaxes e no texto copiado</translation>
    </message>
    <message>
        <source>Search text in images</source>
        <translation>Buscar texto nas imaxes</translation>
    </message>
    <message numerus="yes">
        <source>%Ln matches</source>
        <translation>
            <numerusform>%Ln coincidencia</numerusform>
            <numerusform>%Ln coincidencias</numerusform>
        </translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imaxes</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>seleccionado</translation>
    </message>
</context>
<context>
    <name>orvane::StripPane</name>
    <message>
        <source>With animations off in the desktop&apos;s settings, captures appear at their hook and nothing swings. With the power saver profile on, the strip stays still unless you touch it.</source>
        <translation>Coas animacións desactivadas na configuración do escritorio, as capturas aparecen no seu gancho e nada abanea. Co perfil de aforro de enerxía activado, a tira queda quieta a menos que a toque.</translation>
    </message>
    <message>
        <source>Drop the strip when pointing at the top of the screen</source>
        <translation>Despregar a tira ao apuntar á parte superior da pantalla</translation>
    </message>
    <message>
        <source>Drop the strip briefly when a capture arrives</source>
        <translation>Despregar a tira un momento ao chegar unha captura</translation>
    </message>
    <message>
        <source>Announce new captures at the notch</source>
        <translation>Anunciar as capturas novas no entalle</translation>
    </message>
    <message>
        <source>The capture flies into the notch, which shows it for a moment, instead of the strip dropping.</source>
        <translation>A captura voa ata o entalle, que a mostra un momento, en lugar de despregarse a tira.</translation>
    </message>
    <message>
        <source>Show even over full-screen apps</source>
        <translation>Mostrar mesmo sobre aplicacións a pantalla completa</translation>
    </message>
    <message>
        <source>Swipe down from the top of the screen to drop the strip</source>
        <translation>Desprazar cara abaixo desde a parte superior da pantalla para despregar a tira</translation>
    </message>
    <message>
        <source>Two fingers on the touchpad, with the pointer at the top of the screen; swipe up to raise it.</source>
        <translation>Dous dedos no panel táctil, co punteiro na parte superior da pantalla; desprace cara arriba para recollela.</translation>
    </message>
    <message>
        <source>Take a lantern off the strip after dragging it into an app</source>
        <translation>Quitar un faroliño da tira despois de arrastralo a unha aplicación</translation>
    </message>
    <message>
        <source>It waits in the basket; %1 hangs it back. Pinned lanterns stay.</source>
        <translation>Agarda na cesta; %1 vólveo pendurar. Os faroliños fixados quedan.</translation>
    </message>
    <message>
        <source>Shortcut to show or hide the strip</source>
        <translation>Atallo para mostrar ou ocultar a tira</translation>
    </message>
    <message>
        <source>Showing the strip</source>
        <translation>Mostrar a tira</translation>
    </message>
    <message>
        <source>Lantern size</source>
        <translation>Tamaño dos faroliños</translation>
    </message>
    <message>
        <source>Lanterns to keep</source>
        <translation>Faroliños que conservar</translation>
    </message>
    <message>
        <source>Fit the screen</source>
        <translation>Axustar á pantalla</translation>
    </message>
    <message numerus="yes">
        <source>%Ln images</source>
        <translation>
            <numerusform>%Ln imaxe</numerusform>
            <numerusform>%Ln imaxes</numerusform>
        </translation>
    </message>
    <message>
        <source>Effect when capturing</source>
        <translation>Efecto ao capturar</translation>
    </message>
    <message>
        <source>Fly up</source>
        <translation>Voo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Sound when a capture arrives</source>
        <translation>Son ao chegar unha captura</translation>
    </message>
    <message>
        <source>Zoom on hover</source>
        <translation>Ampliar ao pasar o punteiro</translation>
    </message>
    <message>
        <source>Rest the pointer on a lantern or a text card to see it large in the middle of the screen.</source>
        <translation>Deixe o punteiro sobre un faroliño ou unha tarxeta de texto para velo en grande no centro da pantalla.</translation>
    </message>
    <message>
        <source>Group captures taken in a burst</source>
        <translation>Agrupar as capturas feitas en ráfaga</translation>
    </message>
    <message>
        <source>Captures from one app less than 90 seconds apart hang as one; point at it to fan them out.</source>
        <translation>As capturas dunha mesma aplicación con menos de 90 segundos de diferenza pendúran xuntas; apunte a elas para despregalas.</translation>
    </message>
    <message>
        <source>Seasonal light</source>
        <translation>Luz de tempada</translation>
    </message>
    <message>
        <source>A warmer red at Tết, moon yellow at Mid-Autumn</source>
        <translation>Un vermello máis cálido no Tết, amarelo lúa no Festival de Mediados do Outono</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aparencia</translation>
    </message>
</context>
<context>
    <name>orvane::StripPicker</name>
    <message>
        <source>New Strip…</source>
        <translation>Nova tira…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <extracomment>Context menu of a strip tab</extracomment>
        <translation>Renomear…</translation>
    </message>
    <message>
        <source>Delete Strip…</source>
        <extracomment>Context menu of a strip tab</extracomment>
        <translation>Eliminar a tira…</translation>
    </message>
    <message>
        <source>Sharing…</source>
        <extracomment>Context menu of a strip tab: share it, or manage how it is shared</extracomment>
        <translation>Compartir…</translation>
    </message>
    <message>
        <source>Share Strip…</source>
        <translation>Compartir a tira…</translation>
    </message>
</context>
<context>
    <name>orvane::StripPreview</name>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
</context>
<context>
    <name>orvane::StripShareWindow</name>
    <message>
        <source>Share “%1”</source>
        <extracomment>Title of the window that shares a strip; %1 is the strip&apos;s name</extracomment>
        <translation>Compartir “%1”</translation>
    </message>
    <message>
        <source>People who open this invitation in Orvane join the strip and see what is hung on it. The cloud folder holds the strip sealed: only those who have the link can read it, so send it only to the people you invite.</source>
        <translation>Quen abra este convite en Orvane únese á tira e ve o que pendura dela. O cartafol na nube garda a tira selada: só quen teña a ligazón pode lela, así que envíea só ás persoas que convide.</translation>
    </message>
    <message>
        <source>E-mail Invitation… copies the link and opens a new mail without it: paste the link into the mail. The link is never handed to the mail program, whose command line other accounts on this computer can read.</source>
        <translation>Convidar por correo… copia a ligazón e abre un correo novo sen ela: pegue a ligazón no correo. A ligazón nunca se lle entrega ao programa de correo, cuxa liña de ordes poden ler outras contas deste computador.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>E-mail Invitation…</source>
        <translation>Convidar por correo…</translation>
    </message>
    <message>
        <source>Copy Invitation Link</source>
        <translation>Copiar a ligazón do convite</translation>
    </message>
    <message>
        <source>The strip could not be shared: %1</source>
        <extracomment>Shown in the share window when the share could not be made; %1 says why</extracomment>
        <translation>Non foi posíbel compartir a tira: %1</translation>
    </message>
</context>
<context>
    <name>orvane::StripTab</name>
    <message numerus="yes">
        <source>%1, %Ln images</source>
        <extracomment>Accessibility label of a strip tab: its name and image count</extracomment>
        <translation>
            <numerusform>%1, %Ln imaxe</numerusform>
            <numerusform>%1, %Ln imaxes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::StripsSection</name>
    <message>
        <source>New Strip…</source>
        <translation>Nova tira…</translation>
    </message>
    <message>
        <source>Captures taken in an assigned app go to its strip. Switch with %1.</source>
        <translation>As capturas feitas nunha aplicación asignada van á súa tira. Cambie con %1.</translation>
    </message>
    <message>
        <source>Strips</source>
        <translation>Tiras</translation>
    </message>
    <message>
        <source>Main Strip</source>
        <translation>Tira principal</translation>
    </message>
    <message numerus="yes">
        <source>%1, %Ln images</source>
        <translation>
            <numerusform>%1, %Ln imaxe</numerusform>
            <numerusform>%1, %Ln imaxes</numerusform>
        </translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Visíbel</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>Engadir aplicación…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Renomear…</translation>
    </message>
    <message>
        <source>Delete Strip…</source>
        <translation>Eliminar a tira…</translation>
    </message>
    <message>
        <source>Lanterns from a deleted strip move here.</source>
        <translation>Os faroliños dunha tira eliminada veñen aquí.</translation>
    </message>
    <message>
        <source>No apps assigned</source>
        <translation>Non hai aplicacións asignadas</translation>
    </message>
</context>
<context>
    <name>orvane::StudioBackgroundTab</name>
    <message>
        <source>From Image</source>
        <comment>Studio background swatch</comment>
        <translation>A partir da imaxe</translation>
    </message>
    <message>
        <source>Gradient %1</source>
        <comment>Studio background swatch</comment>
        <translation>Degradado %1</translation>
    </message>
    <message>
        <source>Mesh</source>
        <comment>Studio background swatch</comment>
        <translation>Malla</translation>
    </message>
    <message>
        <source>Main color</source>
        <comment>Studio color well</comment>
        <translation>Cor principal</translation>
    </message>
    <message>
        <source>End color</source>
        <comment>Studio color well</comment>
        <translation>Cor final</translation>
    </message>
    <message>
        <source>Accent color</source>
        <comment>Studio color well</comment>
        <translation>Cor de acento</translation>
    </message>
    <message>
        <source>Colors</source>
        <comment>Studio background colors row</comment>
        <translation>Cores</translation>
    </message>
    <message>
        <source>Direction</source>
        <comment>Studio gradient</comment>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <comment>Studio painted landscape</comment>
        <translation>Mesturar</translation>
    </message>
    <message>
        <source>Paint the landscape with another placement</source>
        <comment>Studio painted landscape</comment>
        <translation>Pintar a paisaxe con outra disposición</translation>
    </message>
    <message>
        <source>Custom color</source>
        <comment>Studio color well</comment>
        <translation>Cor personalizada</translation>
    </message>
    <message>
        <source>Custom</source>
        <comment>Studio plain color well</comment>
        <translation>Personalizada</translation>
    </message>
</context>
<context>
    <name>orvane::StudioCanvasTab</name>
    <message>
        <source>Social</source>
        <comment>Studio canvas</comment>
        <translation>Redes sociais</translation>
    </message>
    <message>
        <source>Placement</source>
        <comment>Studio canvas</comment>
        <translation>Posición</translation>
    </message>
    <message>
        <source>When the size is wider or taller than the image.</source>
        <translation>Cando o tamaño é máis ancho ou máis alto ca a imaxe.</translation>
    </message>
    <message>
        <source>Balance margins</source>
        <comment>Studio canvas</comment>
        <translation>Equilibrar marxes</translation>
    </message>
    <message>
        <source>Trims empty space so opposite sides match.</source>
        <translation>Recorta o espazo baleiro para que os lados opostos coincidan.</translation>
    </message>
    <message>
        <source>Inner margin</source>
        <comment>Studio canvas</comment>
        <translation>Marxe interior</translation>
    </message>
</context>
<context>
    <name>orvane::StudioFrameTab</name>
    <message>
        <source>Margin</source>
        <comment>Studio frame</comment>
        <translation>Marxe</translation>
    </message>
    <message>
        <source>Corner radius</source>
        <comment>Studio frame</comment>
        <translation>Raio das esquinas</translation>
    </message>
    <message>
        <source>Shadow</source>
        <comment>Studio frame</comment>
        <translation>Sombra</translation>
    </message>
    <message>
        <source>Strength</source>
        <comment>Studio shadow</comment>
        <translation>Intensidade</translation>
    </message>
    <message>
        <source>Softness</source>
        <comment>Studio shadow</comment>
        <translation>Suavidade</translation>
    </message>
    <message>
        <source>Light from</source>
        <comment>Studio shadow</comment>
        <translation>Luz desde</translation>
    </message>
    <message>
        <source>Window</source>
        <comment>Studio frame</comment>
        <translation>Xanela</translation>
    </message>
    <message>
        <source>Hairline border</source>
        <comment>Studio frame</comment>
        <translation>Bordo fino</translation>
    </message>
    <message>
        <source>Texture</source>
        <comment>Studio frame</comment>
        <translation>Textura</translation>
    </message>
</context>
<context>
    <name>orvane::StudioLooksRow</name>
    <message>
        <source>Default</source>
        <comment>Studio look</comment>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Looks</source>
        <comment>Studio heading</comment>
        <translation>Estilos</translation>
    </message>
    <message>
        <source>Update</source>
        <comment>Studio looks</comment>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>Studio looks</comment>
        <translation>Gardar</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Studio look</comment>
        <translation>Ningún</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>Studio looks</comment>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>You can keep up to 6 looks. Delete one in the editor or in Settings › Tools first.</source>
        <translation>Pode conservar ata 6 estilos. Elimine antes un no editor ou en Configuración › Ferramentas.</translation>
    </message>
    <message>
        <source>My Look</source>
        <comment>Name of a saved studio look</comment>
        <translation>O meu estilo</translation>
    </message>
</context>
<context>
    <name>orvane::StudioPicturesPane</name>
    <message>
        <source>Choose Picture…</source>
        <comment>Studio pictures pane</comment>
        <translation>Elixir imaxe…</translation>
    </message>
    <message>
        <source>Describe a scene</source>
        <comment>Studio pictures pane</comment>
        <translation>Describa unha escena</translation>
    </message>
    <message>
        <source>Grand Canyon at sunrise</source>
        <comment>Studio pictures pane: scene example</comment>
        <translation>O Gran Canón ao amencer</translation>
    </message>
    <message>
        <source>Create</source>
        <comment>Studio pictures pane</comment>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Image Playground could not paint this scene. Try other words.</source>
        <translation>Image Playground non puido pintar esta escena. Probe con outras palabras.</translation>
    </message>
    <message>
        <source>Painted on this computer by Image Playground. Nothing is uploaded.</source>
        <translation>Pintado neste computador por Image Playground. Non se sobe nada.</translation>
    </message>
    <message>
        <source>Scene %1</source>
        <comment>Studio pictures pane</comment>
        <translation>Escena %1</translation>
    </message>
</context>
<context>
    <name>orvane::StudioSidebar</name>
    <message>
        <source>Background</source>
        <comment>Studio tab</comment>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Frame</source>
        <comment>Studio tab</comment>
        <translation>Marco</translation>
    </message>
    <message>
        <source>Canvas</source>
        <comment>Studio tab</comment>
        <translation>Lenzo</translation>
    </message>
    <message>
        <source>Gradients</source>
        <comment>Studio background pane</comment>
        <translation>Degradados</translation>
    </message>
    <message>
        <source>Paintings</source>
        <comment>Studio background pane</comment>
        <translation>Pinturas</translation>
    </message>
    <message>
        <source>Colors</source>
        <comment>Studio background pane</comment>
        <translation>Cores</translation>
    </message>
    <message>
        <source>Pictures</source>
        <comment>Studio background pane</comment>
        <translation>Imaxes</translation>
    </message>
    <message>
        <source>Use for Shift-drag</source>
        <comment>Studio footer switch</comment>
        <translation>Usar para Maiús+arrastrar</translation>
    </message>
    <message>
        <source>Shift-drag a lantern, or choose “Beautify &amp; Copy”, to use the look you set here.</source>
        <translation>Arrastre un faroliño con Maiús, ou elixa “Embelecer e copiar”, para usar o estilo que configure aquí.</translation>
    </message>
</context>
<context>
    <name>orvane::TranslateFeature</name>
    <message>
        <source>Translate Image</source>
        <comment>Image translation</comment>
        <translation>Traducir imaxe</translation>
    </message>
    <message>
        <source>The text is already in %1</source>
        <comment>Image translation</comment>
        <translation>O texto xa está en %1</translation>
    </message>
    <message>
        <source>Translation into %1 isn’t available for this text</source>
        <comment>Image translation</comment>
        <translation>A tradución ao %1 non está dispoñíbel para este texto</translation>
    </message>
    <message>
        <source>Couldn’t translate this image</source>
        <comment>Image translation</comment>
        <translation>Non foi posíbel traducir esta imaxe</translation>
    </message>
    <message>
        <source>Show Original</source>
        <comment>Image translation</comment>
        <translation>Mostrar o orixinal</translation>
    </message>
    <message>
        <source>Copy Translation</source>
        <comment>Image translation</comment>
        <translation>Copiar tradución</translation>
    </message>
    <message>
        <source>Hang Translated Image</source>
        <comment>Image translation</comment>
        <translation>Pendurar a imaxe traducida</translation>
    </message>
    <message>
        <source>Translate Into</source>
        <comment>Image translation</comment>
        <translation>Traducir ao</translation>
    </message>
    <message>
        <source>Automatic</source>
        <comment>Image translation</comment>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Loading Languages…</source>
        <comment>Image translation</comment>
        <translation>Cargando idiomas…</translation>
    </message>
    <message>
        <source>Translated to %1</source>
        <comment>Image translation</comment>
        <translation>Traducido ao %1</translation>
    </message>
    <message>
        <source>Couldn’t read the original image.</source>
        <comment>Image translation</comment>
        <translation>Non foi posíbel ler a imaxe orixinal.</translation>
    </message>
</context>
<context>
    <name>orvane::TranslateSettingsSection</name>
    <message>
        <source>Translate images into</source>
        <translation>Traducir as imaxes ao</translation>
    </message>
    <message>
        <source>T on the strip, or Translate on a floating lantern. Automatic uses Orvane’s language, and English for text already in it. Apertium translates on this computer.</source>
        <translation>T na tira, ou Traducir nun faroliño flotante. Automático usa o idioma de Orvane, e o inglés para o texto que xa está nese idioma. Apertium traduce neste computador.</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Tradución</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
</context>
<context>
    <name>orvane::TrimTimeline</name>
    <message>
        <source>Trim range</source>
        <translation>Intervalo que conservar</translation>
    </message>
</context>
<context>
    <name>orvane::TrimWindowController</name>
    <message>
        <source>Trim “%1”</source>
        <translation>Recortar “%1”</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>(trimmed)</source>
        <extracomment>The suffix of a trimmed recording&apos;s file name, as in “Clip (trimmed).mov”.</extracomment>
        <translation>(recortada)</translation>
    </message>
    <message>
        <source>This recording cannot be played, so it cannot be trimmed.</source>
        <translation>Esta gravación non se pode reproducir, así que non se pode recortar.</translation>
    </message>
    <message>
        <source>This recording cannot be played, so it cannot be trimmed: %1</source>
        <translation>Esta gravación non se pode reproducir, así que non se pode recortar: %1</translation>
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
        <translation>Esta configuración non está dispoñíbel nesta versión.</translation>
    </message>
</context>
<context>
    <name>orvane::VariationCard</name>
    <message>
        <source>Iterate</source>
        <comment>Variations card</comment>
        <translation>Iterar</translation>
    </message>
    <message>
        <source>Iterate</source>
        <comment>Variations card: accessibility action</comment>
        <translation>Iterar</translation>
    </message>
</context>
<context>
    <name>orvane::VariationsTray</name>
    <message>
        <source>Variations</source>
        <comment>Variations tray</comment>
        <translation>Variacións</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <comment>Variations tray</comment>
        <translation>Mesturar</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>Variations tray</comment>
        <translation>Pechar</translation>
    </message>
    <message>
        <source>Hover to preview · Click to use · Iterate to explore around one</source>
        <comment>Variations tray</comment>
        <translation>Pase o punteiro para previsualizar · Faga clic para usar · Itere para explorar arredor dunha</translation>
    </message>
</context>
<context>
    <name>orvane::VeilSection</name>
    <message>
        <source>Shortcut %1, or Veil Captures in the Orvane icon’s menu.</source>
        <translation>Atallo %1, ou Cubrir as capturas cun veo no menú da icona de Orvane.</translation>
    </message>
    <message>
        <source>Veil captures until pointed at</source>
        <translation>Cubrir as capturas cun veo ata apuntalas</translation>
    </message>
    <message>
        <source>Every lantern and copied text shows blurred. Rest the pointer on one to see it; the others stay veiled.</source>
        <translation>Cada faroliño e cada texto copiado vense desenfocados. Deixe o punteiro sobre un para velo; os demais seguen cubertos.</translation>
    </message>
    <message>
        <source>Veil while the screen is shared or mirrored</source>
        <translation>Cubrir cun veo mentres se comparte ou se duplica a pantalla</translation>
    </message>
    <message>
        <source>This desktop cannot tell when a call shares your screen or a recording runs, so only a display mirroring this one turns the veil on by itself.</source>
        <translation>Este escritorio non pode saber cando unha chamada comparte a súa pantalla ou hai unha gravación en curso, así que só unha pantalla que duplique esta activa o veo por si soa.</translation>
    </message>
    <message>
        <source>Veil</source>
        <translation>Veo</translation>
    </message>
</context>
<context>
    <name>orvane::VoiceNotesFeature</name>
    <message>
        <source>Orvane can&apos;t use the microphone</source>
        <translation>Orvane non pode usar o micrófono</translation>
    </message>
    <message>
        <source>No sound server or microphone answers. Check that the sound server is running and a microphone is connected to record voice notes.</source>
        <translation>Non responde ningún servidor de son nin micrófono. Para gravar notas de voz, comprobe que o servidor de son estea en marcha e que haxa un micrófono conectado.</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Agora non</translation>
    </message>
    <message>
        <source>The voice note could not be played.</source>
        <translation>Non foi posíbel reproducir a nota de voz.</translation>
    </message>
    <message>
        <source>Record Note (hold V)</source>
        <translation>Gravar nota (manteña premida a V)</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation>Deter a reprodución</translation>
    </message>
    <message>
        <source>Play Note</source>
        <translation>Reproducir nota</translation>
    </message>
    <message>
        <source>Copy Note</source>
        <translation>Copiar nota</translation>
    </message>
    <message>
        <source>Delete Note</source>
        <translation>Eliminar nota</translation>
    </message>
</context>
<context>
    <name>orvane::WatchFeature</name>
    <message>
        <source>Watch a Screen Region…</source>
        <translation>Vixiar unha zona da pantalla…</translation>
    </message>
    <message numerus="yes">
        <source>Watching %n Regions</source>
        <translation>
            <numerusform>Vixiando %n zona</numerusform>
            <numerusform>Vixiando %n zonas</numerusform>
        </translation>
    </message>
    <message>
        <source>Watch Another Region…</source>
        <translation>Vixiar outra zona…</translation>
    </message>
    <message>
        <source>Stop Watching All</source>
        <translation>Deixar de vixiar todas</translation>
    </message>
    <message numerus="yes">
        <source>Orvane watches up to %n regions at once.</source>
        <translation>
            <numerusform>Orvane vixía ata %n zona á vez.</numerusform>
            <numerusform>Orvane vixía ata %n zonas á vez.</numerusform>
        </translation>
    </message>
    <message>
        <source>Close a watched region first.</source>
        <translation>Peche antes unha zona vixiada.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Orvane couldn’t watch this region: its screen could not be read. Check that the screen is still connected, then try again.</source>
        <translation>Orvane non puido vixiar esta zona: non foi posíbel ler a súa pantalla. Comprobe que a pantalla segue conectada e ténteo de novo.</translation>
    </message>
    <message>
        <source>Watching · one frame every 2 seconds in power saver mode</source>
        <translation>Vixiando · un fotograma cada 2 segundos no modo de aforro de enerxía</translation>
    </message>
    <message numerus="yes">
        <source>Watching · %n frames a second · Esc to stop</source>
        <translation>
            <numerusform>Vixiando · %n fotograma por segundo · Esc para deter</numerusform>
            <numerusform>Vixiando · %n fotogramas por segundo · Esc para deter</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” appeared</source>
        <translation>Apareceu “%1”</translation>
    </message>
    <message>
        <source>The watched region changed</source>
        <translation>A zona vixiada cambiou</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>en %1</translation>
    </message>
    <message>
        <source>Watched Region</source>
        <translation type="vanished">Zona vixiada</translation>
    </message>
    <message>
        <source>Watched Region %1</source>
        <translation>Zona vixiada %1</translation>
    </message>
</context>
<context>
    <name>orvane::WatchPanel</name>
    <message>
        <source>Watched screen region</source>
        <translation>Zona da pantalla vixiada</translation>
    </message>
</context>
<context>
    <name>orvane::WatchSession</name>
    <message>
        <source>Stopped: the screen can no longer be read. Close and watch again.</source>
        <translation>Detido: xa non se pode ler a pantalla. Peche e volva vixiar.</translation>
    </message>
</context>
<context>
    <name>orvane::WatchSettingsSection</name>
    <message>
        <source>Frames per second</source>
        <translation>Fotogramas por segundo</translation>
    </message>
    <message>
        <source>Watch a Screen Region… in the Orvane icon’s menu mirrors part of the screen and tells you when text appears or it changes. In power saver mode it reads one frame every 2 seconds.</source>
        <translation>Vixiar unha zona da pantalla… no menú da icona de Orvane reflicte unha parte da pantalla e avísao cando aparece texto ou cando cambia. No modo de aforro de enerxía le un fotograma cada 2 segundos.</translation>
    </message>
    <message>
        <source>Watched regions</source>
        <translation>Zonas vixiadas</translation>
    </message>
</context>
<context>
    <name>orvane::WatchView</name>
    <message>
        <source>Notify when this text appears…</source>
        <translation>Avisar cando apareza este texto…</translation>
    </message>
    <message>
        <source>Notify when the region changes</source>
        <translation>Avisar cando cambie a zona</translation>
    </message>
    <message>
        <source>Capture when notifying</source>
        <translation>Capturar ao avisar</translation>
    </message>
</context>
<context>
    <name>orvane::WipeSection</name>
    <message>
        <source>Wipe</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Wipe Now</source>
        <extracomment>Wipes at once, with 5 seconds to undo</extracomment>
        <translation>Borrar agora</translation>
    </message>
    <message>
        <source>Sends the strips, the basket and snoozed captures to the Trash and clears the copied text. Pinned captures and the river stay. %1 does it from anywhere, with 5 seconds to undo.</source>
        <translation>Envía as tiras, a cesta e as capturas adiadas ao Lixo e borra o texto copiado. As capturas fixadas e o río quedan. %1 faino desde calquera sitio, con 5 segundos para desfacer.</translation>
    </message>
    <message>
        <source>Wipe everything</source>
        <translation>Borralo todo</translation>
    </message>
    <message>
        <source>Private captures go to the Trash after</source>
        <translation>As capturas privadas van ao Lixo despois de</translation>
    </message>
    <message>
        <source>Counted from when a capture becomes private. Pinned ones stay.</source>
        <translation>Cóntase desde que unha captura pasa a ser privada. As fixadas quedan.</translation>
    </message>
    <message>
        <source>Keep Orvane out of backups</source>
        <translation>Excluír Orvane das copias de seguranza</translation>
    </message>
    <message>
        <source>Captures, pins, the river and the database are not backed up. The system screenshot folder is not affected.</source>
        <translation>Non se fan copias de seguranza das capturas, dos elementos fixados, do río nin da base de datos. O cartafol de capturas de pantalla do sistema non se ve afectado.</translation>
    </message>
</context>
</TS>
