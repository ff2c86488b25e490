<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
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
        <translation>Abrir enlace</translation>
    </message>
    <message>
        <source>Open link</source>
        <comment>Lantern pill</comment>
        <translation>Abrir enlace</translation>
    </message>
    <message>
        <source>Write e-mail</source>
        <comment>Lantern pill</comment>
        <translation>Escribir correo</translation>
    </message>
    <message>
        <source>Call</source>
        <comment>Lantern pill</comment>
        <translation>Llamar</translation>
    </message>
    <message>
        <source>Hide &amp; copy</source>
        <comment>Lantern pill: copy with sensitive info hidden</comment>
        <translation>Ocultar y copiar</translation>
    </message>
    <message>
        <source>The image could not be saved to the Desktop.</source>
        <comment>Error</comment>
        <translation>No se pudo guardar la imagen en el Escritorio.</translation>
    </message>
    <message numerus="yes">
        <source>You can pin up to %n lanterns. Unpin one first.</source>
        <comment>Pin limit error</comment>
        <translation>
            <numerusform>Puedes fijar hasta %n farolillo. Desfíjalo primero.</numerusform>
            <numerusform>Puedes fijar hasta %n farolillos. Desfija uno primero.</numerusform>
        </translation>
    </message>
    <message>
        <source>The system refused to move the file to the Trash.</source>
        <comment>Trash error</comment>
        <translation>El sistema se negó a mover el archivo a la Papelera.</translation>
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
        <translation>No instalada aquí</translation>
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
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Rounded with shadow</source>
        <translation>Redondeada con sombra</translation>
    </message>
</context>
<context>
    <name>BrandKit</name>
    <message>
        <source>“%1” was beautified at %2 × %3 pixels, the largest picture a look makes: at most %4 pixels on its longer side and %5 megapixels.</source>
        <translation>“%1” se embelleció a %2 × %3 píxeles, la imagen más grande que crea un estilo: como máximo %4 píxeles en su lado más largo y %5 megapíxeles.</translation>
    </message>
    <message>
        <source>Untitled Preset</source>
        <translation>Ajuste sin nombre</translation>
    </message>
    <message>
        <source>Beautify With</source>
        <translation>Embellecer con</translation>
    </message>
    <message>
        <source>Edit Brand Kit…</source>
        <translation>Editar kit de marca…</translation>
    </message>
    <message>
        <source>PNG pictures</source>
        <translation>Imágenes PNG</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Choose a PNG logo</source>
        <translation>Elige un logotipo PNG</translation>
    </message>
    <message>
        <source>Choose a picture for the background</source>
        <translation>Elige una imagen para el fondo</translation>
    </message>
    <message>
        <source>Orvane could not read this picture.</source>
        <translation>Orvane no pudo leer esta imagen.</translation>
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
        <translation>Color</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Degradado</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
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
        <translation>A partir de la imagen</translation>
    </message>
    <message>
        <source>Natural</source>
        <translation>Natural</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Navegador</translation>
    </message>
    <message>
        <source>Grain</source>
        <translation>Grano</translation>
    </message>
    <message>
        <source>Halftone</source>
        <translation>Semitono</translation>
    </message>
    <message>
        <source>Fluted Glass</source>
        <translation>Vidrio acanalado</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>Arriba a la izquierda</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>Arriba a la derecha</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>Abajo a la izquierda</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>Abajo a la derecha</translation>
    </message>
    <message>
        <source>Dunes</source>
        <translation>Dunas</translation>
    </message>
    <message>
        <source>Hills</source>
        <translation>Colinas</translation>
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
        <translation>Atardecer</translation>
    </message>
    <message>
        <source>Meadow</source>
        <translation>Pradera</translation>
    </message>
    <message>
        <source>Mist</source>
        <translation>Neblina</translation>
    </message>
    <message>
        <source>Painted</source>
        <translation>Pintado</translation>
    </message>
    <message>
        <source>Matching</source>
        <translation>A juego</translation>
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
        <translation>Informe de error %1</translation>
    </message>
    <message>
        <source>Markdown copied</source>
        <translation>Markdown copiado</translation>
    </message>
    <message>
        <source>The bug report could not be saved.</source>
        <translation>No se pudo guardar el informe de error.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Guardado</translation>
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
        <translation>Guardar aquí</translation>
    </message>
    <message>
        <source>Orvane writes a folder with bug-report.md and the numbered images.</source>
        <translation>Orvane escribe una carpeta con bug-report.md y las imágenes numeradas.</translation>
    </message>
    <message>
        <source>Create Bug Report…</source>
        <translation>Crear informe de error…</translation>
    </message>
</context>
<context>
    <name>ClipCardLayer</name>
    <message>
        <source>just now</source>
        <extracomment>A copied text&apos;s age, under a minute.</extracomment>
        <translation>ahora mismo</translation>
    </message>
</context>
<context>
    <name>ClipboardPane</name>
    <message>
        <source>Copied texts are kept only until Orvane quits: no keyring was made or unlocked for the key that seals them. Orvane asks again at its next start.</source>
        <translation>Los textos copiados solo se conservan hasta que Orvane se cierra: no se creó ni se desbloqueó ningún depósito de claves para la clave que los sella. Orvane volverá a preguntar en su próximo inicio.</translation>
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
        <translation>Cuadrícula</translation>
    </message>
</context>
<context>
    <name>CompareMode</name>
    <message>
        <source>Slider</source>
        <comment>Compare mode</comment>
        <translation>Deslizador</translation>
    </message>
    <message>
        <source>Onion skin</source>
        <comment>Compare mode</comment>
        <translation>Papel cebolla</translation>
    </message>
    <message>
        <source>Difference</source>
        <comment>Compare mode</comment>
        <translation>Diferencia</translation>
    </message>
</context>
<context>
    <name>EditorColors</name>
    <message>
        <source>Red</source>
        <comment>Editor color</comment>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Orange</source>
        <comment>Editor color</comment>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Yellow</source>
        <comment>Editor color</comment>
        <translation>Amarillo</translation>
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
        <translation>Blanco</translation>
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
        <translation>“%1” mide %2 × %3 píxeles, más de lo que abre el editor: como máximo %4 megapíxeles.</translation>
    </message>
    <message>
        <source>The editor could not read “%1”.</source>
        <translation>El editor no pudo leer “%1”.</translation>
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
        <translation>Resaltador</translation>
    </message>
    <message>
        <source>Arrow</source>
        <comment>Editor tool</comment>
        <translation>Flecha</translation>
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
        <translation>Marcador numerado</translation>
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
        <translation>Cortar franja</translation>
    </message>
</context>
<context>
    <name>EmptyStripView</name>
    <message>
        <source>Take a screenshot, a lantern lights up here</source>
        <extracomment>The empty strip&apos;s message.</extracomment>
        <translation>Haz una captura de pantalla y aquí se encenderá un farolillo</translation>
    </message>
    <message>
        <source>Capture an area</source>
        <extracomment>The empty strip&apos;s hint for the area screenshot shortcut.</extracomment>
        <translation>Capturar un área</translation>
    </message>
    <message>
        <source>Whole screen</source>
        <extracomment>The empty strip&apos;s hint for the full-screen screenshot shortcut.</extracomment>
        <translation>Toda la pantalla</translation>
    </message>
    <message>
        <source>Record the screen</source>
        <extracomment>The empty strip&apos;s hint for the screen recording shortcut.</extracomment>
        <translation>Grabar la pantalla</translation>
    </message>
    <message>
        <source>No screenshot tool is set up here · Orvane hangs what is saved in %1</source>
        <extracomment>The empty strip&apos;s line where no screenshot tool of the desktop answers a key; %1 is the folder Orvane watches, as in “~/Pictures/Screenshots”.</extracomment>
        <translation>No hay ninguna herramienta de captura configurada aquí · Orvane cuelga lo que se guarda en %1</translation>
    </message>
</context>
<context>
    <name>FinderService</name>
    <message>
        <source>Orvane can only hang images, recordings and text files.</source>
        <translation>Orvane solo puede colgar imágenes, grabaciones y archivos de texto.</translation>
    </message>
</context>
<context>
    <name>FirstRunOffers</name>
    <message>
        <source>Install Orvane for this user?</source>
        <translation>¿Instalar Orvane para este usuario?</translation>
    </message>
    <message>
        <source>Orvane copies itself into ~/.local/bin, where opening at login works reliably. This build folder stays as it is.</source>
        <translation>Orvane se copia en ~/.local/bin, desde donde abrirse al iniciar sesión funciona de forma fiable. Esta carpeta de compilación se queda como está.</translation>
    </message>
    <message>
        <source>Orvane moves itself into ~/.local/bin, where opening at login works reliably.</source>
        <translation>Orvane se mueve a ~/.local/bin, desde donde abrirse al iniciar sesión funciona de forma fiable.</translation>
    </message>
    <message>
        <source>Install for This User</source>
        <translation>Instalar para este usuario</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>Images you copy</source>
        <translation>Las imágenes que copias</translation>
    </message>
    <message>
        <source>Text you copy, with its style</source>
        <translation>El texto que copias, con su estilo</translation>
    </message>
    <message>
        <source>Links you copy</source>
        <translation>Los enlaces que copias</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <source>Hang what you copy too?</source>
        <translation>¿Colgar también lo que copias?</translation>
    </message>
    <message>
        <source>Copied images hang next to your screenshots; text and links wait on the Text line, ready to copy again. Password fields, password managers and apps you exclude are always skipped.</source>
        <translation>Las imágenes copiadas se cuelgan junto a tus capturas de pantalla; el texto y los enlaces esperan en la línea de texto, listos para volver a copiarse. Los campos de contraseña, los gestores de contraseñas y las aplicaciones que excluyas siempre se omiten.</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Open Orvane at login?</source>
        <translation>¿Abrir Orvane al iniciar sesión?</translation>
    </message>
    <message>
        <source>Orvane doesn&apos;t open when you log in, so after a restart your strip is gone until you open it again.</source>
        <translation>Orvane no se abre al iniciar sesión, así que después de reiniciar tu tira desaparece hasta que vuelvas a abrirlo.</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <source>Install Orvane for this user first</source>
        <translation>Instala primero Orvane para este usuario</translation>
    </message>
    <message>
        <source>Opening at login works reliably only from ~/.local/bin.</source>
        <translation>Abrirse al iniciar sesión solo funciona de forma fiable desde ~/.local/bin.</translation>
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
        <translation>No se pudo devolver la imagen.</translation>
    </message>
</context>
<context>
    <name>ImageFiles</name>
    <message>
        <source>(beautified)</source>
        <extracomment>File name suffix</extracomment>
        <translation>(embellecida)</translation>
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
        <translation>Desfijar</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Fijar</translation>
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
        <translation>Pequeño</translation>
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
        <translation>Salir de Orvane</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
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
        <translation>Cerrar</translation>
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
        <translation>Colgado en la tira</translation>
    </message>
    <message numerus="yes">
        <source>%Ln lanterns</source>
        <translation>
            <numerusform>%Ln farolillo</numerusform>
            <numerusform>%Ln farolillos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OrvaneFocusFilter</name>
    <message>
        <source>Strip stays up</source>
        <translation>La tira sigue desplegada</translation>
    </message>
    <message>
        <source>Clipboard paused</source>
        <translation>Portapapeles en pausa</translation>
    </message>
    <message>
        <source>No change</source>
        <translation>Sin cambios</translation>
    </message>
</context>
<context>
    <name>PasteQueuePanel</name>
    <message>
        <source>Stop Paste Queue</source>
        <extracomment>The × button of the paste queue pill.</extracomment>
        <translation>Detener la cola de pegado</translation>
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
        <translation>solo en memoria</translation>
    </message>
    <message>
        <source>encrypted on this computer</source>
        <translation>cifrados en este equipo</translation>
    </message>
    <message>
        <source>Captures on strips</source>
        <translation>Capturas en las tiras</translation>
    </message>
    <message>
        <source>In the basket</source>
        <translation>En la cesta</translation>
    </message>
    <message>
        <source>Snoozed</source>
        <translation>Pospuestas</translation>
    </message>
    <message>
        <source>On the river</source>
        <translation>En el río</translation>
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
        <translation>Fijadas</translation>
    </message>
    <message>
        <source>Edits and combined images</source>
        <translation>Ediciones e imágenes combinadas</translation>
    </message>
    <message>
        <source>Shelf</source>
        <translation>Estante</translation>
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
        <translation>Base de datos (texto de las imágenes, historial)</translation>
    </message>
    <message>
        <source>Thumbnails and temporary copies</source>
        <translation>Miniaturas y copias temporales</translation>
    </message>
    <message>
        <source>Text recognition (on this computer)</source>
        <translation>Reconocimiento de texto (en este equipo)</translation>
    </message>
    <message>
        <source>Desktop search</source>
        <translation>Búsqueda del escritorio</translation>
    </message>
    <message>
        <source>Cloud folder sync</source>
        <translation>Sincronización de la carpeta en la nube</translation>
    </message>
    <message>
        <source>Shared strips</source>
        <translation>Tiras compartidas</translation>
    </message>
    <message>
        <source>Where captures were taken</source>
        <translation>Dónde se hicieron las capturas</translation>
    </message>
    <message>
        <source>Update checks</source>
        <translation>Búsqueda de actualizaciones</translation>
    </message>
    <message>
        <source>Update check</source>
        <translation>Búsqueda de actualizaciones</translation>
    </message>
    <message>
        <source>Roadmap</source>
        <extracomment>The roadmap and ideas window</extracomment>
        <translation>Hoja de ruta</translation>
    </message>
    <message>
        <source>Language model</source>
        <extracomment>Titles and answers asked of the language model&apos;s server</extracomment>
        <translation>Modelo de lenguaje</translation>
    </message>
    <message>
        <source>Kept on this computer</source>
        <translation>Guardado en este equipo</translation>
    </message>
    <message>
        <source>Space used</source>
        <translation>Espacio usado</translation>
    </message>
    <message>
        <source>Turned on</source>
        <translation>Funciones activadas</translation>
    </message>
    <message>
        <source>Connections in the last 30 days</source>
        <translation>Conexiones en los últimos 30 días</translation>
    </message>
    <message>
        <source>Orvane made no connections in the last 30 days.</source>
        <translation>Orvane no estableció ninguna conexión en los últimos 30 días.</translation>
    </message>
    <message>
        <source>Only the date, purpose and server are noted, never what was sent. Text recognition and translation run on this computer; titles and questions go to the language model at %1.</source>
        <translation>Solo se anotan la fecha, el motivo y el servidor, nunca lo que se envió. El reconocimiento de texto y la traducción se ejecutan en este equipo; los títulos y las preguntas van al modelo de lenguaje en %1.</translation>
    </message>
    <message>
        <source>Only the date, purpose and server are noted, never what was sent. Text recognition, titles, translation and questions all run on this computer.</source>
        <translation>Solo se anotan la fecha, el motivo y el servidor, nunca lo que se envió. El reconocimiento de texto, los títulos, la traducción y las preguntas se ejecutan en este equipo.</translation>
    </message>
    <message>
        <source>Orvane privacy report</source>
        <translation>Informe de privacidad de Orvane</translation>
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
        <translation>Aplicaciones (*.desktop)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Orvane could not start.</source>
        <translation>Orvane no pudo iniciarse.</translation>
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
        <translation>Pegado rápido: pulsa de 1 a %1</translation>
    </message>
</context>
<context>
    <name>RoadmapView</name>
    <message>
        <source>Couldn’t reach Orvane’s server. Check your connection and try again.</source>
        <translation>No se pudo contactar con el servidor de Orvane. Comprueba tu conexión e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Orvane’s server turned this computer away, so the roadmap can’t be shown.</source>
        <translation>El servidor de Orvane rechazó este equipo, así que no se puede mostrar la hoja de ruta.</translation>
    </message>
    <message>
        <source>That’s all the suggestions for today. You can send more tomorrow.</source>
        <translation>Ya has enviado todas las sugerencias de hoy. Podrás enviar más mañana.</translation>
    </message>
    <message>
        <source>Voting has closed for this feature.</source>
        <translation>La votación de esta función ha terminado.</translation>
    </message>
    <message>
        <source>This feature is no longer on the roadmap.</source>
        <translation>Esta función ya no está en la hoja de ruta.</translation>
    </message>
    <message>
        <source>Something went wrong on the server. Try again in a moment.</source>
        <translation>Algo falló en el servidor. Inténtalo de nuevo dentro de un momento.</translation>
    </message>
    <message>
        <source>The server’s answer is larger than %1, more than any roadmap takes, so it was not read.</source>
        <translation>La respuesta del servidor ocupa más de %1, más de lo que ocupa cualquier hoja de ruta, así que no se leyó.</translation>
    </message>
    <message>
        <source>Shipped, as You Asked</source>
        <translation>Publicado, como pediste</translation>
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
        <translation>En estudio</translation>
    </message>
    <message>
        <source>Recently Shipped</source>
        <translation>Publicado recientemente</translation>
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
        <translation>Se aplica en cuanto llega la captura, antes de que se cuelgue.</translation>
    </message>
    <message>
        <source>Runs once the text in the image is read, a few seconds after it arrives; until then the capture hangs on the current strip. Images only.</source>
        <comment>Rule editor: when the rule runs</comment>
        <translation>Se aplica una vez leído el texto de la imagen, unos segundos después de que llegue; hasta entonces la captura cuelga en la tira actual. Solo imágenes.</translation>
    </message>
    <message>
        <source>Runs once the text in the image is read, a few seconds after it arrives. Images only.</source>
        <comment>Rule editor: when the rule runs</comment>
        <translation>Se aplica una vez leído el texto de la imagen, unos segundos después de que llegue. Solo imágenes.</translation>
    </message>
    <message>
        <source>New Rule</source>
        <comment>Rule editor title</comment>
        <translation>Nueva regla</translation>
    </message>
    <message>
        <source>Edit Rule</source>
        <comment>Rule editor title</comment>
        <translation>Editar regla</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>Rule editor: the rule&apos;s name</comment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>When all of these match</source>
        <comment>Rule editor: conditions header</comment>
        <translation>Cuando se cumplan todas estas condiciones</translation>
    </message>
    <message>
        <source>Add Condition</source>
        <comment>Rule editor: menu</comment>
        <translation>Añadir condición</translation>
    </message>
    <message>
        <source>Then</source>
        <comment>Rule editor: actions header</comment>
        <translation>Entonces</translation>
    </message>
    <message>
        <source>Add Action</source>
        <comment>Rule editor: menu</comment>
        <translation>Añadir acción</translation>
    </message>
    <message>
        <source>Delete Rule</source>
        <comment>Rule editor button</comment>
        <translation>Eliminar regla</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Rule editor button</comment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Add Rule</source>
        <comment>Rule editor button: adds the new rule</comment>
        <translation>Añadir regla</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>Rule editor button</comment>
        <translation>Guardar</translation>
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
        <translation>Añadir aplicación…</translation>
    </message>
    <message>
        <source>invoice, receipt</source>
        <comment>Rule editor: example words for “text contains”</comment>
        <translation>factura, recibo</translation>
    </message>
    <message>
        <source>Any of these, separated by commas. Accents and capitals do not matter.</source>
        <comment>Rule editor: text contains hint</comment>
        <translation>Cualquiera de estas, separadas por comas. Las tildes y las mayúsculas no importan.</translation>
    </message>
    <message>
        <source>A password, private key or access token in the text.</source>
        <comment>Rule editor: the has-a-secret condition</comment>
        <translation>Una contraseña, una clave privada o un token de acceso en el texto.</translation>
    </message>
    <message>
        <source>Deleted strip</source>
        <comment>Rule editor: the rule&apos;s strip no longer exists</comment>
        <translation>Tira eliminada</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <comment>Rule editor: no folder chosen yet</comment>
        <translation>Elige una carpeta</translation>
    </message>
    <message>
        <source>Choose…</source>
        <comment>Button</comment>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>When I Open an App…</source>
        <comment>Rule editor: light again when an app becomes active</comment>
        <translation>Cuando abra una aplicación…</translation>
    </message>
    <message>
        <source>Shortcut name</source>
        <comment>Rule editor: run shortcut field</comment>
        <translation>Nombre del atajo</translation>
    </message>
    <message>
        <source>Your Shortcuts</source>
        <comment>Rule editor: menu of the user&apos;s Shortcuts</comment>
        <translation>Tus atajos</translation>
    </message>
    <message>
        <source>Up to %1 pinned lanterns.</source>
        <comment>Rule editor: pin</comment>
        <translation>Hasta %1 farolillos fijados.</translation>
    </message>
    <message>
        <source>Then it goes to the basket.</source>
        <comment>Rule editor: put out after</comment>
        <translation>Después va a la cesta.</translation>
    </message>
    <message>
        <source>The file stays where it is. Copies and Shortcuts in this rule still run.</source>
        <comment>Rule editor: don’t hang</comment>
        <translation>El archivo se queda donde está. Las copias y los atajos de esta regla se ejecutan igualmente.</translation>
    </message>
    <message>
        <source>Edit…</source>
        <comment>Rules list: edit this rule</comment>
        <translation>Editar…</translation>
    </message>
    <message>
        <source>Rule on</source>
        <comment>Rules list: the switch of a rule</comment>
        <translation>Regla activa</translation>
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
        <translation>Diseño</translation>
    </message>
    <message>
        <source>Empty Rule</source>
        <comment>Rules list: add a rule without conditions</comment>
        <translation>Regla vacía</translation>
    </message>
    <message>
        <source>Templates</source>
        <comment>Rules list: the starter rules</comment>
        <translation>Plantillas</translation>
    </message>
    <message>
        <source>A capture matching every condition of a rule gets its actions. Rules run from the top; for the strip, put-out time and snooze, the first match wins.</source>
        <comment>Rules list: explanation</comment>
        <translation>Una captura que cumple todas las condiciones de una regla recibe sus acciones. Las reglas se aplican de arriba abajo; para la tira, la hora de apagado y el aplazamiento, gana la primera que coincida.</translation>
    </message>
    <message>
        <source>No rules yet</source>
        <comment>Rules list: empty state</comment>
        <translation>Aún no hay reglas</translation>
    </message>
    <message>
        <source>Start from a template: OTP codes that go out on their own, invoices copied to a folder, Figma captures on their own strip.</source>
        <comment>Rules list: empty state</comment>
        <translation>Empieza con una plantilla: códigos de un solo uso que se apagan solos, facturas copiadas en una carpeta, capturas de Figma en su propia tira.</translation>
    </message>
    <message>
        <source>Add Rule</source>
        <comment>Rules list: menu button</comment>
        <translation>Añadir regla</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 rules</source>
        <comment>Rules list: how many rules of the most there may be</comment>
        <translation>
            <numerusform>%n de %1 reglas</numerusform>
            <numerusform>%n de %1 reglas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n stored rule(s) after the first %1 were set aside: they stay stored, but only the first %1 run.</source>
        <comment>Rules list: rules past the most were read from storage</comment>
        <translation>
            <numerusform>%n regla guardada después de las %1 primeras se dejó aparte: sigue guardada, pero solo se aplican las %1 primeras.</numerusform>
            <numerusform>%n reglas guardadas después de las %1 primeras se dejaron aparte: siguen guardadas, pero solo se aplican las %1 primeras.</numerusform>
        </translation>
    </message>
    <message>
        <source>The words of “%1” were cut to their first %2 when the rules were read.</source>
        <comment>Rules list: a stored rule&apos;s word list was too long</comment>
        <translation>Las palabras de “%1” se recortaron a las %2 primeras al leer las reglas.</translation>
    </message>
    <message>
        <source>Recognize text on this computer</source>
        <comment>Rules list: switch that turns text recognition on</comment>
        <translation>Reconocer texto en este equipo</translation>
    </message>
    <message>
        <source>Rules on the text, labels or secrets in an image run only when Orvane reads the text.</source>
        <comment>Rules list: why text recognition matters</comment>
        <translation>Las reglas sobre el texto, las etiquetas o los secretos de una imagen solo se aplican cuando Orvane lee el texto.</translation>
    </message>
    <message>
        <source>App</source>
        <comment>Rule condition: the app in front when the capture was taken</comment>
        <translation>Aplicación</translation>
    </message>
    <message>
        <source>Text Contains</source>
        <comment>Rule condition: words in the image&apos;s recognized text</comment>
        <translation>El texto contiene</translation>
    </message>
    <message>
        <source>Label</source>
        <comment>Rule condition: the automatic content label (code, chat…)</comment>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Source</source>
        <comment>Rule condition: screenshot, clipboard, watched folder or shelf</comment>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Kind</source>
        <comment>Rule condition: image, video or file</comment>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Has a Secret</source>
        <comment>Rule condition: the text holds a password, private key or access token</comment>
        <translation>Contiene un secreto</translation>
    </message>
    <message>
        <source>Move to Strip</source>
        <comment>Rule action</comment>
        <translation>Mover a la tira</translation>
    </message>
    <message>
        <source>Pin</source>
        <comment>Rule action</comment>
        <translation>Fijar</translation>
    </message>
    <message>
        <source>Copy to Folder</source>
        <comment>Rule action</comment>
        <translation>Copiar en una carpeta</translation>
    </message>
    <message>
        <source>Put Out After</source>
        <comment>Rule action: the lantern goes to the basket after a while</comment>
        <translation>Apagar después de</translation>
    </message>
    <message>
        <source>Light Again Later</source>
        <comment>Rule action: the lantern is snoozed until later</comment>
        <translation>Volver a encender más tarde</translation>
    </message>
    <message>
        <source>Run Shortcut</source>
        <comment>Rule action</comment>
        <translation>Ejecutar atajo</translation>
    </message>
    <message>
        <source>Don’t Hang</source>
        <comment>Rule action: keep the capture off the strip</comment>
        <translation>No colgar</translation>
    </message>
    <message>
        <source>Code</source>
        <comment>Content label</comment>
        <translation>Código</translation>
    </message>
    <message>
        <source>Chat</source>
        <comment>Content label</comment>
        <translation>Chat</translation>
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
        <translation>Portapapeles</translation>
    </message>
    <message>
        <source>Watched Folder</source>
        <comment>Rule source</comment>
        <translation>Carpeta vigilada</translation>
    </message>
    <message>
        <source>Shelf</source>
        <comment>Rule source: files dropped on the shelf</comment>
        <translation>Estante</translation>
    </message>
    <message>
        <source>Image</source>
        <comment>Rule kind</comment>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Video</source>
        <comment>Rule kind</comment>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>File</source>
        <comment>Rule kind: any other file on the shelf</comment>
        <translation>Archivo</translation>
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
        <translation>Cuando abra %1</translation>
    </message>
    <message>
        <source>In an hour</source>
        <comment>Rule: light again later</comment>
        <translation>Dentro de una hora</translation>
    </message>
    <message>
        <source>This evening</source>
        <comment>Rule: light again at 17:00 or 20:00</comment>
        <translation>Esta tarde</translation>
    </message>
    <message>
        <source>Tomorrow morning</source>
        <comment>Rule: light again later</comment>
        <translation>Mañana por la mañana</translation>
    </message>
    <message>
        <source>Next Monday</source>
        <comment>Rule: light again later</comment>
        <translation>El próximo lunes</translation>
    </message>
    <message>
        <source>OTP codes go out after 1 hour</source>
        <comment>Rule template</comment>
        <translation>Los códigos de un solo uso se apagan después de 1 hora</translation>
    </message>
    <message>
        <source>Invoices are copied to a folder</source>
        <comment>Rule template</comment>
        <translation>Las facturas se copian en una carpeta</translation>
    </message>
    <message>
        <source>Figma captures go to the Design strip</source>
        <comment>Rule template</comment>
        <translation>Las capturas de Figma van a la tira Diseño</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>Rule summary: one of several alternatives</comment>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>text has %1</source>
        <comment>Rule summary: text contains these words</comment>
        <translation>el texto contiene %1</translation>
    </message>
    <message>
        <source>labeled %1</source>
        <comment>Rule summary: content label</comment>
        <translation>con la etiqueta %1</translation>
    </message>
    <message>
        <source>has a secret</source>
        <comment>Rule summary</comment>
        <translation>contiene un secreto</translation>
    </message>
    <message>
        <source>a deleted strip</source>
        <comment>Rule summary: its strip was deleted</comment>
        <translation>una tira eliminada</translation>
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
        <translation>apagar después de %1</translation>
    </message>
    <message>
        <source>light again: %1</source>
        <comment>Rule summary: snooze</comment>
        <translation>volver a encender: %1</translation>
    </message>
    <message>
        <source>run “%1”</source>
        <comment>Rule summary: run a Shortcut</comment>
        <translation>ejecutar “%1”</translation>
    </message>
    <message>
        <source>pin</source>
        <comment>Rule summary</comment>
        <translation>fijar</translation>
    </message>
    <message>
        <source>don’t hang</source>
        <comment>Rule summary</comment>
        <translation>no colgar</translation>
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
        <translation>No hay coincidencias.</translation>
    </message>
</context>
<context>
    <name>SettingsPane</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <source>Sound when a capture arrives</source>
        <translation>Sonido al llegar una captura</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Buscar actualizaciones automáticamente</translation>
    </message>
    <message>
        <source>Place pinned lanterns</source>
        <translation>Colocar los farolillos fijados</translation>
    </message>
    <message>
        <source>Hide Orvane from screen sharing and screenshots</source>
        <translation>Ocultar Orvane al compartir pantalla y en las capturas</translation>
    </message>
    <message>
        <source>Quiet mode</source>
        <translation>Modo silencioso</translation>
    </message>
    <message>
        <source>Sync pinned lanterns through the cloud folder</source>
        <translation>Sincronizar los farolillos fijados mediante la carpeta en la nube</translation>
    </message>
    <message>
        <source>Cloud folder</source>
        <translation>Carpeta en la nube</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>Quit Orvane</source>
        <translation>Salir de Orvane</translation>
    </message>
    <message>
        <source>Strip</source>
        <translation>Tira</translation>
    </message>
    <message>
        <source>Drop the strip when pointing at the top of the screen</source>
        <translation>Desplegar la tira al apuntar a la parte superior de la pantalla</translation>
    </message>
    <message>
        <source>Drop the strip briefly when a capture arrives</source>
        <translation>Desplegar la tira un momento al llegar una captura</translation>
    </message>
    <message>
        <source>Announce new captures at the notch</source>
        <translation>Anunciar las capturas nuevas en la muesca</translation>
    </message>
    <message>
        <source>Show even over full-screen apps</source>
        <translation>Mostrar incluso sobre aplicaciones a pantalla completa</translation>
    </message>
    <message>
        <source>Shortcut to show or hide the strip</source>
        <translation>Atajo para mostrar u ocultar la tira</translation>
    </message>
    <message>
        <source>Lantern size</source>
        <translation>Tamaño de los farolillos</translation>
    </message>
    <message>
        <source>Lanterns to keep</source>
        <translation>Farolillos que conservar</translation>
    </message>
    <message>
        <source>Effect when capturing</source>
        <translation>Efecto al capturar</translation>
    </message>
    <message>
        <source>Group captures taken in a burst</source>
        <translation>Agrupar las capturas hechas en ráfaga</translation>
    </message>
    <message>
        <source>Seasonal light</source>
        <translation>Luz de temporada</translation>
    </message>
    <message>
        <source>Strips</source>
        <translation>Tiras</translation>
    </message>
    <message>
        <source>Show Strip</source>
        <translation>Mostrar la tira</translation>
    </message>
    <message>
        <source>Hide Strip</source>
        <translation>Ocultar la tira</translation>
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
        <translation>Buscar en las imágenes…</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Capturas de pantalla</translation>
    </message>
    <message>
        <source>Let Orvane keep captures instead of the screenshots folder</source>
        <translation>Dejar que Orvane guarde las capturas en lugar de la carpeta de capturas de pantalla</translation>
    </message>
    <message>
        <source>Save folder</source>
        <translation>Carpeta de guardado</translation>
    </message>
    <message>
        <source>Screen recordings hang on the strip too</source>
        <translation>Las grabaciones de pantalla también se cuelgan en la tira</translation>
    </message>
    <message>
        <source>Keep in the basket</source>
        <translation>Conservar en la cesta</translation>
    </message>
    <message>
        <source>River</source>
        <translation>Río</translation>
    </message>
    <message>
        <source>Give back the original screenshot settings</source>
        <translation>Restaurar la configuración original de las capturas de pantalla</translation>
    </message>
    <message>
        <source>Scrolling Capture…</source>
        <translation>Captura con desplazamiento…</translation>
    </message>
    <message>
        <source>Watch a Screen Region…</source>
        <translation>Vigilar una zona de la pantalla…</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Portapapeles</translation>
    </message>
    <message>
        <source>Hang copied images</source>
        <translation>Colgar las imágenes copiadas</translation>
    </message>
    <message>
        <source>Keep a history of copied text</source>
        <translation>Guardar un historial del texto copiado</translation>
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
        <translation>Borrar el historial</translation>
    </message>
    <message>
        <source>Never record from</source>
        <translation>No registrar nunca desde</translation>
    </message>
    <message>
        <source>Clipboard History</source>
        <translation>Historial del portapapeles</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacidad</translation>
    </message>
    <message>
        <source>Remove location and device details</source>
        <translation>Quitar la ubicación y los datos del dispositivo</translation>
    </message>
    <message>
        <source>Veil captures until pointed at</source>
        <translation>Cubrir las capturas con un velo hasta apuntarlas</translation>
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
        <translation>Borrarlo todo</translation>
    </message>
    <message>
        <source>Keep Orvane out of backups</source>
        <translation>Excluir Orvane de las copias de seguridad</translation>
    </message>
    <message>
        <source>Lock Orvane Now</source>
        <translation>Bloquear Orvane ahora</translation>
    </message>
    <message>
        <source>Watched Folders</source>
        <translation>Carpetas vigiladas</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Atajos</translation>
    </message>
    <message>
        <source>Show or hide the strip</source>
        <translation>Mostrar u ocultar la tira</translation>
    </message>
    <message>
        <source>Open the clipboard tab</source>
        <translation>Abrir la pestaña del portapapeles</translation>
    </message>
    <message>
        <source>Paste a capture at the cursor</source>
        <translation>Pegar una captura en el cursor</translation>
    </message>
    <message>
        <source>Veil captures</source>
        <translation>Cubrir las capturas con un velo</translation>
    </message>
    <message>
        <source>Remove Shortcut</source>
        <translation>Quitar el atajo</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Recognize text on this computer</source>
        <translation>Reconocer texto en este equipo</translation>
    </message>
    <message>
        <source>Hide sensitive information</source>
        <translation>Ocultar la información sensible</translation>
    </message>
    <message>
        <source>Beautify and automation</source>
        <translation>Embellecimiento y automatización</translation>
    </message>
    <message>
        <source>Run a shortcut for every new capture</source>
        <translation>Ejecutar un atajo con cada captura nueva</translation>
    </message>
    <message>
        <source>Find captures in desktop search</source>
        <translation>Encontrar las capturas en la búsqueda del escritorio</translation>
    </message>
    <message>
        <source>Name and describe captures</source>
        <translation>Poner nombre y descripción a las capturas</translation>
    </message>
    <message>
        <source>Ask your captures</source>
        <translation>Pregunta a tus capturas</translation>
    </message>
    <message>
        <source>Secret shield</source>
        <translation>Escudo de secretos</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traducción</translation>
    </message>
    <message>
        <source>Where captures were taken</source>
        <translation>Dónde se hicieron las capturas</translation>
    </message>
    <message>
        <source>Watched regions</source>
        <translation>Zonas vigiladas</translation>
    </message>
    <message>
        <source>Brand kit</source>
        <translation>Kit de marca</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Reglas</translation>
    </message>
    <message>
        <source>Roadmap</source>
        <translation>Hoja de ruta</translation>
    </message>
    <message>
        <source>Roadmap &amp; Ideas</source>
        <translation>Hoja de ruta e ideas</translation>
    </message>
    <message>
        <source>Dev Log</source>
        <translation>Diario de desarrollo</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>Sugerir</translation>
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
        <translation>Informar de un problema</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Agradecimientos</translation>
    </message>
</context>
<context>
    <name>ShortcutsPane</name>
    <message>
        <source>Show or hide the strip</source>
        <translation>Mostrar u ocultar la tira</translation>
    </message>
    <message>
        <source>Open the clipboard tab</source>
        <translation>Abrir la pestaña del portapapeles</translation>
    </message>
    <message>
        <source>Search the strip</source>
        <translation>Buscar en la tira</translation>
    </message>
    <message>
        <source>Words in screenshots, copied text and links. Return copies the newest match.</source>
        <translation>Palabras en capturas de pantalla, textos copiados y enlaces. Intro copia la coincidencia más reciente.</translation>
    </message>
    <message>
        <source>Paste a capture at the cursor</source>
        <translation>Pegar una captura en el cursor</translation>
    </message>
    <message>
        <source>The five newest fan out by the pointer; press 1 to 5.</source>
        <translation>Las cinco más recientes se despliegan junto al puntero; pulsa de 1 a 5.</translation>
    </message>
    <message>
        <source>Veil captures</source>
        <translation>Cubrir las capturas con un velo</translation>
    </message>
    <message>
        <source>Blurs every lantern until you rest the pointer on it.</source>
        <translation>Desenfoca cada farolillo hasta que apoyes el puntero sobre él.</translation>
    </message>
    <message>
        <source>Wipe everything</source>
        <translation>Borrarlo todo</translation>
    </message>
    <message>
        <source>Strips, basket and copied text to the Trash, with 5 seconds to undo.</source>
        <translation>Las tiras, la cesta y el texto copiado van a la Papelera, con 5 segundos para deshacer.</translation>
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
        <translation>Copiar el texto de la imagen</translation>
    </message>
    <message>
        <source>Shift or Ctrl+Click</source>
        <translation>Mayús o Ctrl+Clic</translation>
    </message>
    <message>
        <source>Select several</source>
        <translation>Seleccionar varios</translation>
    </message>
    <message>
        <source>Double click</source>
        <translation>Doble clic</translation>
    </message>
    <message>
        <source>Open in Preview</source>
        <translation>Abrir en la vista previa</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Mantener pulsado</translation>
    </message>
    <message>
        <source>Edit or trim</source>
        <translation>Editar o recortar</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Shift+Drag</source>
        <translation>Mayús+Arrastrar</translation>
    </message>
    <message>
        <source>Drag a beautified copy</source>
        <translation>Arrastrar una copia embellecida</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Fijar</translation>
    </message>
    <message>
        <source>Float on screen</source>
        <translation>Hacer flotar en la pantalla</translation>
    </message>
    <message>
        <source>Mark as private</source>
        <translation>Marcar como privado</translation>
    </message>
    <message>
        <source>Search text in images</source>
        <translation>Buscar texto en las imágenes</translation>
    </message>
    <message>
        <source>Return while searching</source>
        <translation>Intro durante una búsqueda</translation>
    </message>
    <message>
        <source>Copy the newest match</source>
        <translation>Copiar la coincidencia más reciente</translation>
    </message>
    <message>
        <source>Double click a link</source>
        <translation>Doble clic en un enlace</translation>
    </message>
    <message>
        <source>Open it in the browser</source>
        <translation>Abrirlo en el navegador</translation>
    </message>
    <message>
        <source>Hold a text card</source>
        <translation>Mantener pulsada una tarjeta de texto</translation>
    </message>
    <message>
        <source>Edit the text</source>
        <translation>Editar el texto</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Updates are not set up in this build yet.</source>
        <translation>Las actualizaciones aún no están configuradas en esta versión.</translation>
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
        <translation>Capturas de pantalla colgadas como farolillos desde la parte superior de la pantalla.</translation>
    </message>
    <message>
        <source>No account, no analytics, no crash reporter. Text recognition runs on this computer.</source>
        <translation type="vanished">Sin cuenta, sin estadísticas, sin informes de fallos. El reconocimiento de texto se ejecuta en este equipo.</translation>
    </message>
    <message>
        <source>The network is used only to check for updates</source>
        <translation type="vanished">La red solo se usa para buscar actualizaciones</translation>
    </message>
    <message>
        <source>. Cloud folder sync goes through a sync service of yours, if you turn it on.</source>
        <translation type="vanished">. La sincronización de la carpeta en la nube pasa por un servicio de sincronización tuyo, si la activas.</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacidad</translation>
    </message>
    <message>
        <source>Send Report…</source>
        <translation>Enviar informe…</translation>
    </message>
    <message>
        <source>Report a problem</source>
        <translation>Informar de un problema</translation>
    </message>
    <message>
        <source>Nothing is sent automatically. The report opens in your mail app with the app and system versions, a summary of your settings and recent errors, so you can read and edit it first.</source>
        <translation>No se envía nada automáticamente. El informe se abre en tu aplicación de correo con las versiones de la aplicación y del sistema, un resumen de tu configuración y los errores recientes, para que puedas leerlo y editarlo antes.</translation>
    </message>
    <message>
        <source>The strip of lanterns follows the screenshot shelves that came before it, hanging what you capture from the top of the screen. Orvane is written from scratch and uses none of their code, names or artwork.</source>
        <translation>La tira de farolillos sigue a los estantes de capturas que la precedieron y cuelga lo que capturas desde la parte superior de la pantalla. Orvane está escrito desde cero y no usa nada de su código, sus nombres ni sus imágenes.</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Agradecimientos</translation>
    </message>
    <message>
        <source>No account, no analytics, no crash reporter. Text recognition runs on this computer. The network is used only to check for updates. Cloud folder sync goes through a sync service of yours, if you turn it on.</source>
        <translation>Sin cuenta, sin estadísticas, sin informes de fallos. El reconocimiento de texto se ejecuta en este equipo. La red solo se usa para buscar actualizaciones. La sincronización de la carpeta en la nube pasa por un servicio de sincronización tuyo, si la activas.</translation>
    </message>
</context>
<context>
    <name>orvane::AppActionsSection</name>
    <message>
        <source>Check Now</source>
        <translation>Comprobar ahora</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>While Orvane is closed, new screenshots are saved the way the desktop saved them before.</source>
        <translation>Mientras Orvane está cerrado, las capturas de pantalla nuevas se guardan como lo hacía el escritorio antes.</translation>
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
        <translation>El archivo de esta imagen ya no existe.</translation>
    </message>
    <message>
        <source>This image could not be moved to the river.</source>
        <translation>No se pudo mover esta imagen al río.</translation>
    </message>
    <message>
        <source>Sync needs a cloud folder. Choose one under Settings › General › Cloud folder, then turn sync on again.</source>
        <translation type="vanished">La sincronización necesita una carpeta en la nube. Elige una en Configuración › General › Carpeta en la nube y vuelve a activar la sincronización.</translation>
    </message>
    <message>
        <source>Allow Orvane to read the page open in %1?</source>
        <comment>Alert: %1 is a web browser</comment>
        <translation>¿Permitir que Orvane lea la página abierta en %1?</translation>
    </message>
    <message>
        <source>Orvane keeps the address and title of the page with each capture you take in it, so you can go back there and find the capture by page or site. If you say no, only the app is kept.</source>
        <comment>Alert</comment>
        <translation>Orvane guarda la dirección y el título de la página con cada captura que hagas en ella, para que puedas volver allí y encontrar la captura por página o por sitio. Si dices que no, solo se guarda la aplicación.</translation>
    </message>
    <message>
        <source>Allow</source>
        <comment>Alert button</comment>
        <translation>Permitir</translation>
    </message>
    <message>
        <source>Don’t Allow</source>
        <comment>Alert button</comment>
        <translation>No permitir</translation>
    </message>
    <message>
        <source>Return to Where It Was Taken</source>
        <comment>Lantern menu</comment>
        <translation>Volver a donde se hizo</translation>
    </message>
    <message>
        <source>Copy as Table</source>
        <comment>Lantern menu</comment>
        <translation>Copiar como tabla</translation>
    </message>
    <message>
        <source>Save as CSV…</source>
        <comment>Lantern menu</comment>
        <translation>Guardar como CSV…</translation>
    </message>
    <message>
        <source>Copy as Code</source>
        <comment>Lantern menu</comment>
        <translation>Copiar como código</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <comment>Save panel title</comment>
        <translation>Guardar como CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <comment>Save panel filter</comment>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>The table could not be saved.</source>
        <comment>Alert</comment>
        <translation>No se pudo guardar la tabla.</translation>
    </message>
    <message>
        <source>The edited image was saved as “%1”, but it could not take the capture’s place on the strip.</source>
        <comment>Alert when a saved edit cannot replace its capture</comment>
        <translation>La imagen editada se guardó como “%1”, pero no pudo ocupar el lugar de la captura en la tira.</translation>
    </message>
    <message>
        <source>Clear the clipboard history?</source>
        <comment>Alert title</comment>
        <translation>¿Borrar el historial del portapapeles?</translation>
    </message>
    <message>
        <source>Every copied text is removed from Orvane. This cannot be undone.</source>
        <comment>Alert text</comment>
        <translation>Todos los textos copiados se quitan de Orvane. Esto no se puede deshacer.</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>Alert button</comment>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Orvane could not read that text file.</source>
        <translation type="vanished">Orvane no pudo leer ese archivo de texto.</translation>
    </message>
    <message>
        <source>The disk is full</source>
        <comment>Notification</comment>
        <translation>El disco está lleno</translation>
    </message>
    <message>
        <source>New captures and copied texts wait for space on the disk. They are kept as soon as there is room again.</source>
        <comment>Notification</comment>
        <translation>Las capturas nuevas y los textos copiados esperan a que haya espacio en el disco. Se guardarán en cuanto vuelva a haber sitio.</translation>
    </message>
    <message>
        <source>Captures and copied texts are kept</source>
        <comment>Notification</comment>
        <translation>Las capturas y los textos copiados se han guardado</translation>
    </message>
    <message>
        <source>There is room on the disk again: what waited for it is kept.</source>
        <comment>Notification</comment>
        <translation>Vuelve a haber espacio en el disco: lo que esperaba se ha guardado.</translation>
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
        <translation>Dejar de flotar</translation>
    </message>
    <message>
        <source>Float on Screen</source>
        <translation>Hacer flotar en la pantalla</translation>
    </message>
    <message>
        <source>Edit Image…</source>
        <translation>Editar imagen…</translation>
    </message>
    <message>
        <source>Trim…</source>
        <translation>Recortar…</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>Save to Desktop</source>
        <translation>Guardar en el Escritorio</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Desfijar</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Fijar</translation>
    </message>
    <message numerus="yes">
        <source>Combine %n Images…</source>
        <comment>Lantern menu</comment>
        <translation>
            <numerusform>Combinar %n imagen…</numerusform>
            <numerusform>Combinar %n imágenes…</numerusform>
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
        <translation>Quitar de la tira</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mover a la Papelera</translation>
    </message>
    <message>
        <source>Remove All on the Left</source>
        <translation>Quitar todos los de la izquierda</translation>
    </message>
    <message>
        <source>Remove All on the Right</source>
        <translation>Quitar todos los de la derecha</translation>
    </message>
    <message>
        <source>Move to Strip</source>
        <translation>Mover a la tira</translation>
    </message>
    <message>
        <source>Main Strip</source>
        <translation>Tira principal</translation>
    </message>
    <message>
        <source>Open with Fingerprint</source>
        <translation>Abrir con la huella dactilar</translation>
    </message>
    <message>
        <source>Open with Password…</source>
        <translation>Abrir con contraseña…</translation>
    </message>
    <message>
        <source>Copy as Image</source>
        <translation>Copiar como imagen</translation>
    </message>
    <message>
        <source>Copy as File</source>
        <translation>Copiar como archivo</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Copiar texto</translation>
    </message>
    <message>
        <source>Copy Description</source>
        <translation>Copiar descripción</translation>
    </message>
    <message>
        <source>Hide &amp; Copy</source>
        <translation>Ocultar y copiar</translation>
    </message>
    <message>
        <source>Beautify…</source>
        <translation>Embellecer…</translation>
    </message>
    <message>
        <source>Beautify &amp; Copy</source>
        <translation>Embellecer y copiar</translation>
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
        <translation>No se pudo guardar el archivo “%1”.</translation>
    </message>
    <message>
        <source>The text could not be saved.</source>
        <comment>Edit Text</comment>
        <translation>No se pudo guardar el texto.</translation>
    </message>
    <message>
        <source>An empty text cannot be saved.</source>
        <comment>Edit Text</comment>
        <translation>No se puede guardar un texto vacío.</translation>
    </message>
    <message>
        <source>This text is no longer in the clipboard history.</source>
        <comment>Edit Text</comment>
        <translation>Este texto ya no está en el historial del portapapeles.</translation>
    </message>
    <message>
        <source>unlock Orvane</source>
        <translation>desbloquear Orvane</translation>
    </message>
    <message>
        <source>show private captures</source>
        <translation>mostrar las capturas privadas</translation>
    </message>
    <message>
        <source>Export Here</source>
        <comment>Open panel button: write the report into this folder</comment>
        <translation>Exportar aquí</translation>
    </message>
    <message>
        <source>Orvane writes a folder with report.md and the numbered images.</source>
        <comment>Open panel message</comment>
        <translation>Orvane escribe una carpeta con report.md y las imágenes numeradas.</translation>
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
        <translation>Texto de la imagen</translation>
    </message>
    <message>
        <source>The report could not be written.</source>
        <comment>Report export error</comment>
        <translation>No se pudo escribir el informe.</translation>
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
        <translation>Volver a encender en la tira</translation>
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
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <comment>Lantern menu</comment>
        <translation>Mover a la Papelera</translation>
    </message>
    <message>
        <source>Scrolling Capture</source>
        <comment>The start of a scrolling capture&apos;s file name</comment>
        <translation>Captura con desplazamiento</translation>
    </message>
    <message>
        <source>“%1” was not handed out: a copy without its location and camera details could not be made.</source>
        <comment>Alert</comment>
        <translation>No se entregó “%1”: no se pudo hacer una copia sin su ubicación ni los datos de la cámara.</translation>
    </message>
    <message>
        <source>“%1” is no longer shared with you</source>
        <translation>“%1” ya no se comparte contigo</translation>
    </message>
    <message>
        <source>Its captures are in the basket. No file was deleted.</source>
        <translation>Sus capturas están en la cesta. No se eliminó ningún archivo.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Shared strips need a cloud folder. Choose one under Settings › General › Cloud folder and let a sync service share it to keep them in step.</source>
        <translation>Las tiras compartidas necesitan una carpeta en la nube. Elige una en Configuración › General › Carpeta en la nube y deja que un servicio de sincronización la comparta para mantenerlas al día.</translation>
    </message>
    <message>
        <source>From someone on this strip</source>
        <translation>De alguien de esta tira</translation>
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
        <translation>Copiar número de cuenta</translation>
    </message>
    <message>
        <source>Copy Code </source>
        <comment>Smart action: followed by the one-time code</comment>
        <translation type="vanished">Copiar código </translation>
    </message>
    <message>
        <source>Copy Account Number</source>
        <comment>Smart action</comment>
        <translation>Copiar número de cuenta</translation>
    </message>
    <message>
        <source>Copy Transfer Note</source>
        <comment>Smart action</comment>
        <translation>Copiar concepto de la transferencia</translation>
    </message>
    <message>
        <source>Add to Calendar…</source>
        <comment>Smart action</comment>
        <translation>Añadir al calendario…</translation>
    </message>
    <message>
        <source>Light Again at </source>
        <comment>Smart action: followed by the date and time</comment>
        <translation type="vanished">Volver a encender el </translation>
    </message>
    <message>
        <source>Open in Maps</source>
        <comment>Smart action</comment>
        <translation>Abrir en Mapas</translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>Lantern menu: the smart actions&apos; section</comment>
        <translation>Acciones</translation>
    </message>
    <message>
        <source>The event could not be prepared for Calendar.</source>
        <comment>Alert</comment>
        <translation>No se pudo preparar el evento para el calendario.</translation>
    </message>
    <message>
        <source>Today at %1</source>
        <comment>Wake time of a snoozed lantern</comment>
        <translation>Hoy a las %1</translation>
    </message>
    <message>
        <source>Tomorrow at %1</source>
        <comment>Wake time of a snoozed lantern</comment>
        <translation>Mañana a las %1</translation>
    </message>
    <message>
        <source>In an Hour</source>
        <comment>Snooze choice</comment>
        <translation>Dentro de una hora</translation>
    </message>
    <message>
        <source>Tonight, </source>
        <comment>Snooze choice</comment>
        <translation type="vanished">Esta noche, </translation>
    </message>
    <message>
        <source>This Afternoon, </source>
        <comment>Snooze choice</comment>
        <translation type="vanished">Esta tarde, </translation>
    </message>
    <message>
        <source>Tomorrow Morning, </source>
        <comment>Snooze choice</comment>
        <translation type="vanished">Mañana por la mañana, </translation>
    </message>
    <message>
        <source>Next Monday, </source>
        <comment>Snooze choice</comment>
        <translation type="vanished">El próximo lunes, </translation>
    </message>
    <message>
        <source>Light Again…</source>
        <comment>Lantern menu</comment>
        <translation>Volver a encender…</translation>
    </message>
    <message>
        <source>When I Open</source>
        <comment>Snooze menu header</comment>
        <translation>Cuando abra</translation>
    </message>
    <message>
        <source>Pinned lanterns stay lit. Unpin it first.</source>
        <comment>Snooze error</comment>
        <translation>Los farolillos fijados siguen encendidos. Desfíjalo primero.</translation>
    </message>
    <message>
        <source>This lantern is no longer on the strip.</source>
        <comment>Snooze error</comment>
        <translation>Este farolillo ya no está en la tira.</translation>
    </message>
    <message>
        <source>Lanterns to Light Again (</source>
        <comment>Status menu item, before the count</comment>
        <translation type="vanished">Farolillos por volver a encender (</translation>
    </message>
    <message>
        <source>Private capture</source>
        <comment>A sealed snoozed lantern&apos;s row</comment>
        <translation>Captura privada</translation>
    </message>
    <message>
        <source>When </source>
        <comment>Wake of a snoozed lantern</comment>
        <translation type="vanished">Cuando </translation>
    </message>
    <message>
        <source> opens</source>
        <comment>Wake of a snoozed lantern</comment>
        <translation type="vanished"> se abra</translation>
    </message>
    <message>
        <source>New Strip</source>
        <translation>Nueva tira</translation>
    </message>
    <message>
        <source>For example “Work”, “Personal”, or a project name.</source>
        <translation>Por ejemplo, “Trabajo”, “Personal” o el nombre de un proyecto.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Rename Strip</source>
        <translation>Renombrar tira</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Delete the strip “%1”?</source>
        <translation>¿Eliminar la tira “%1”?</translation>
    </message>
    <message>
        <source>Its lanterns move to the Main Strip. No image is deleted.</source>
        <translation>Sus farolillos pasan a la tira principal. No se elimina ninguna imagen.</translation>
    </message>
    <message>
        <source>Delete Strip</source>
        <translation>Eliminar tira</translation>
    </message>
    <message>
        <source>The strip could not be shared: %1</source>
        <extracomment>Alert when a strip could not be shared; %1 says why</extracomment>
        <translation>No se pudo compartir la tira: %1</translation>
    </message>
    <message>
        <source>No e-mail application could be opened.</source>
        <extracomment>Shown in the share window when no mail application could be started</extracomment>
        <translation>No se pudo abrir ninguna aplicación de correo.</translation>
    </message>
    <message>
        <source>Join my strip “%1” in Orvane</source>
        <extracomment>Subject of the e-mail that invites someone to a shared strip; %1 is the strip&apos;s name</extracomment>
        <translation>Únete a mi tira “%1” en Orvane</translation>
    </message>
    <message>
        <source>Open the link below to join the strip “%1” in Orvane:

</source>
        <extracomment>Body of the e-mail that invites someone to a shared strip, before the link the sender pastes; %1 is the strip&apos;s name</extracomment>
        <translation>Abre el enlace de abajo para unirte a la tira “%1” en Orvane:

</translation>
    </message>
    <message>
        <source>Orvane could not share this strip. </source>
        <translation type="vanished">Orvane no pudo compartir esta tira. </translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>Alguien</translation>
    </message>
    <message>
        <source>%1 (invited)</source>
        <extracomment>A person in the list of a shared strip who has not joined yet</extracomment>
        <translation>%1 (invitado)</translation>
    </message>
    <message>
        <source>Nobody has joined yet.</source>
        <extracomment>%1 is the list of people, as &quot;A, B, and C&quot;</extracomment>
        <translation>Aún no se ha unido nadie.</translation>
    </message>
    <message>
        <source>Shared with %1.</source>
        <translation>Compartida con %1.</translation>
    </message>
    <message>
        <source>Some files of this strip in the cloud folder were refused: nobody on the strip wrote them, or they were changed since. Orvane&apos;s log names each one.</source>
        <extracomment>Added to who shares a strip when files of its share in the cloud folder were refused</extracomment>
        <translation>Se rechazaron algunos archivos de esta tira en la carpeta en la nube: nadie de la tira los escribió, o se han modificado desde entonces. El registro de Orvane los nombra uno por uno.</translation>
    </message>
    <message>
        <source>“%1” is shared</source>
        <translation>“%1” está compartida</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Manage People…</source>
        <translation>Gestionar personas…</translation>
    </message>
    <message>
        <source>Stop Sharing…</source>
        <translation>Dejar de compartir…</translation>
    </message>
    <message>
        <source>Leave Strip…</source>
        <translation>Salir de la tira…</translation>
    </message>
    <message>
        <source>Stop sharing “%1”?</source>
        <translation>¿Dejar de compartir “%1”?</translation>
    </message>
    <message>
        <source>The strip stays on this computer with its captures. For everyone else it goes away, and its captures go to their basket.</source>
        <translation>La tira se queda en este equipo con sus capturas. Para todos los demás desaparece, y sus capturas van a su cesta.</translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation>Dejar de compartir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Leave “%1”?</source>
        <translation>¿Salir de “%1”?</translation>
    </message>
    <message>
        <source>Its captures go to the basket. No file is deleted.</source>
        <translation>Sus capturas van a la cesta. No se elimina ningún archivo.</translation>
    </message>
    <message>
        <source>Leave Strip</source>
        <translation>Salir de la tira</translation>
    </message>
    <message>
        <source>Orvane could not join this shared strip. </source>
        <translation type="vanished">Orvane no pudo unirse a esta tira compartida. </translation>
    </message>
    <message>
        <source>Shared Strip</source>
        <translation>Tira compartida</translation>
    </message>
    <message>
        <source>Join “%1” shared by %2?</source>
        <extracomment>Asked before joining a strip from an invitation; %1 is the strip, %2 the person who shares it</extracomment>
        <translation>¿Unirte a “%1”, compartida por %2?</translation>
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
            <numerusform>Combinar %n imagen</numerusform>
            <numerusform>Combinar %n imágenes</numerusform>
        </translation>
    </message>
    <message>
        <source>Translate Image</source>
        <comment>Image translation</comment>
        <translation type="vanished">Traducir imagen</translation>
    </message>
    <message>
        <source>The text is already in %1</source>
        <comment>Image translation</comment>
        <translation type="vanished">El texto ya está en %1</translation>
    </message>
    <message>
        <source>Translation into %1 isn’t available for this text</source>
        <comment>Image translation</comment>
        <translation type="vanished">La traducción al %1 no está disponible para este texto</translation>
    </message>
    <message>
        <source>Couldn’t translate this image</source>
        <comment>Image translation</comment>
        <translation type="vanished">No se pudo traducir esta imagen</translation>
    </message>
    <message>
        <source>Show Original</source>
        <comment>Image translation</comment>
        <translation type="vanished">Mostrar el original</translation>
    </message>
    <message>
        <source>Copy Translation</source>
        <comment>Image translation</comment>
        <translation type="vanished">Copiar traducción</translation>
    </message>
    <message>
        <source>Hang Translated Image</source>
        <comment>Image translation</comment>
        <translation type="vanished">Colgar la imagen traducida</translation>
    </message>
    <message>
        <source>Translate Into</source>
        <comment>Image translation</comment>
        <translation type="vanished">Traducir al</translation>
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
        <translation type="vanished">Traducido al %1</translation>
    </message>
    <message>
        <source>Couldn’t read the original image.</source>
        <comment>Image translation</comment>
        <translation type="vanished">No se pudo leer la imagen original.</translation>
    </message>
    <message>
        <source>The recording could not be trimmed.</source>
        <comment>Alert when a trimmed copy cannot be written</comment>
        <translation>No se pudo recortar la grabación.</translation>
    </message>
    <message>
        <source>Orvane can&apos;t use the microphone</source>
        <translation type="vanished">Orvane no puede usar el micrófono</translation>
    </message>
    <message>
        <source>No sound server or microphone answers. Check that the sound server is running and a microphone is connected to record voice notes.</source>
        <translation type="vanished">No responde ningún servidor de sonido ni micrófono. Para grabar notas de voz, comprueba que el servidor de sonido esté en marcha y que haya un micrófono conectado.</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation type="vanished">Ahora no</translation>
    </message>
    <message>
        <source>The voice note could not be played.</source>
        <translation type="vanished">No se pudo reproducir la nota de voz.</translation>
    </message>
    <message>
        <source>Record Note (hold V)</source>
        <translation type="vanished">Grabar nota (mantén pulsada la V)</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation type="vanished">Detener la reproducción</translation>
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
        <translation>Deshacer</translation>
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
        <translation>Volver a encender el %1</translation>
    </message>
    <message>
        <source>Lanterns to Light Again (%1)</source>
        <comment>Status menu item: %1 is the count</comment>
        <translation>Farolillos por volver a encender (%1)</translation>
    </message>
    <message>
        <source>When %1 opens</source>
        <comment>Wake of a snoozed lantern: %1 is the app</comment>
        <translation>Cuando se abra %1</translation>
    </message>
    <message>
        <source>Orvane could not share this strip. %1</source>
        <translation>Orvane no pudo compartir esta tira. %1</translation>
    </message>
    <message>
        <source>Orvane could not join this shared strip. The invitation link is incomplete.</source>
        <translation>Orvane no pudo unirse a esta tira compartida. El enlace de la invitación está incompleto.</translation>
    </message>
    <message>
        <source>Orvane could not join this shared strip. %1</source>
        <translation>Orvane no pudo unirse a esta tira compartida. %1</translation>
    </message>
    <message>
        <source>Tonight, %1</source>
        <comment>Snooze choice: %1 is the time</comment>
        <translation>Esta noche, %1</translation>
    </message>
    <message>
        <source>This Afternoon, %1</source>
        <comment>Snooze choice: %1 is the time</comment>
        <translation>Esta tarde, %1</translation>
    </message>
    <message>
        <source>Tomorrow Morning, %1</source>
        <comment>Snooze choice: %1 is the time</comment>
        <translation>Mañana por la mañana, %1</translation>
    </message>
    <message>
        <source>Next Monday, %1</source>
        <comment>Snooze choice: %1 is the time</comment>
        <translation>El próximo lunes, %1</translation>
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
        <translation>El modelo de lenguaje no respondió: no hay nada que responda en su dirección.</translation>
    </message>
    <message>
        <source>The language model did not answer: its server reported an error.</source>
        <translation>El modelo de lenguaje no respondió: su servidor informó de un error.</translation>
    </message>
    <message>
        <source>The language model did not answer: its reply could not be read.</source>
        <translation>El modelo de lenguaje no respondió: no se pudo leer su respuesta.</translation>
    </message>
    <message>
        <source>The language model did not answer: its reply was empty.</source>
        <translation>El modelo de lenguaje no respondió: su respuesta estaba vacía.</translation>
    </message>
    <message>
        <source>The language model was not asked: these images hold private text.</source>
        <translation>No se preguntó al modelo de lenguaje: estas imágenes contienen texto privado.</translation>
    </message>
    <message>
        <source>Answer</source>
        <comment>Answer card under the search: its name for assistive technology</comment>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Image %1, %2</source>
        <comment>Answer card: a numbered source image and its caption</comment>
        <translation>Imagen %1, %2</translation>
    </message>
    <message>
        <source>Looking through your captures…</source>
        <translation>Buscando en tus capturas…</translation>
    </message>
    <message>
        <source>Images that may hold the answer</source>
        <translation>Imágenes que pueden contener la respuesta</translation>
    </message>
    <message>
        <source>Nothing in your captures answers this.</source>
        <translation>Nada en tus capturas responde a esto.</translation>
    </message>
    <message>
        <source>Closest images</source>
        <translation>Imágenes más parecidas</translation>
    </message>
    <message>
        <source>Ask about something in your captures, like “wifi password yesterday?”</source>
        <translation>Pregunta por algo de tus capturas, como “¿contraseña del wifi ayer?”</translation>
    </message>
</context>
<context>
    <name>orvane::AskSettingsSection</name>
    <message>
        <source>End a search with “?” and press Return</source>
        <translation>Termina una búsqueda con “?” y pulsa Intro</translation>
    </message>
    <message>
        <source>Ask your captures</source>
        <translation>Pregunta a tus capturas</translation>
    </message>
    <message>
        <source>Turn on text recognition first: answers come from the text in your images.</source>
        <translation>Activa primero el reconocimiento de texto: las respuestas salen del texto de tus imágenes.</translation>
    </message>
    <message>
        <source>The language model at %1 answers from up to six images, which are shown. Your question and the text of those images are sent there.</source>
        <translation>El modelo de lenguaje en %1 responde a partir de hasta seis imágenes, que se muestran. Tu pregunta y el texto de esas imágenes se envían allí.</translation>
    </message>
    <message>
        <source>The language model on this computer answers from up to six images and shows them. Nothing leaves this computer.</source>
        <translation>El modelo de lenguaje de este equipo responde a partir de hasta seis imágenes y las muestra. Nada sale de este equipo.</translation>
    </message>
    <message>
        <source>Shows the images most likely to hold the answer, with the matching line. With a language model set up, it also answers in a sentence.</source>
        <translation>Muestra las imágenes con más probabilidades de contener la respuesta, con la línea que coincide. Con un modelo de lenguaje configurado, también responde con una frase.</translation>
    </message>
</context>
<context>
    <name>orvane::BasketCard</name>
    <message>
        <source>The oldest image on the strip goes to the basket to make room.</source>
        <translation>La imagen más antigua de la tira pasa a la cesta para hacer sitio.</translation>
    </message>
    <message>
        <source>Hang it back on the strip</source>
        <translation>Volver a colgarla en la tira</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Let it drift down to the river now</source>
        <translation>Dejar que baje al río ahora</translation>
    </message>
    <message>
        <source>Drift Down to the River</source>
        <extracomment>The drift button of a basket card and its context menu item.</extracomment>
        <translation>Bajar al río</translation>
    </message>
</context>
<context>
    <name>orvane::BasketView</name>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ayer</translation>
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
            <numerusform>cada una baja al río después de %n día</numerusform>
            <numerusform>cada una baja al río después de %n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>each goes to the Trash after %n days</source>
        <translation>
            <numerusform>cada una va a la Papelera después de %n día</numerusform>
            <numerusform>cada una va a la Papelera después de %n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln images</source>
        <translation>
            <numerusform>%Ln imagen</numerusform>
            <numerusform>%Ln imágenes</numerusform>
        </translation>
    </message>
    <message>
        <source>Put-out images</source>
        <translation>Imágenes apagadas</translation>
    </message>
    <message>
        <source>View River</source>
        <translation>Ver el río</translation>
    </message>
    <message>
        <source>Empty Basket…</source>
        <translation>Vaciar la cesta…</translation>
    </message>
    <message>
        <source>Search the basket</source>
        <translation>Buscar en la cesta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The strip is full: restoring an image puts out the oldest one.</source>
        <translation>La tira está llena: restaurar una imagen apaga la más antigua.</translation>
    </message>
    <message>
        <source>The basket is empty.</source>
        <translation>La cesta está vacía.</translation>
    </message>
    <message>
        <source>Nothing matches.</source>
        <translation>No hay coincidencias.</translation>
    </message>
    <message>
        <source>Orvane</source>
        <translation>Orvane</translation>
    </message>
    <message>
        <source>Empty the basket?</source>
        <translation>¿Vaciar la cesta?</translation>
    </message>
    <message>
        <source>Images in Orvane&apos;s folders go to the Trash, where you can still get them back. Images elsewhere stay where they are.</source>
        <translation>Las imágenes de las carpetas de Orvane van a la Papelera, donde aún puedes recuperarlas. Las imágenes de otros sitios se quedan donde están.</translation>
    </message>
    <message>
        <source>Empty Basket</source>
        <translation>Vaciar la cesta</translation>
    </message>
    <message>
        <source>Delete Orvane&apos;s images permanently, skipping the Trash</source>
        <translation>Eliminar las imágenes de Orvane para siempre, sin pasar por la Papelera</translation>
    </message>
    <message>
        <source>Delete these images permanently?</source>
        <translation>¿Eliminar estas imágenes para siempre?</translation>
    </message>
    <message>
        <source>They will not be in the Trash and cannot be brought back.</source>
        <translation>No estarán en la Papelera y no se podrán recuperar.</translation>
    </message>
    <message>
        <source>Delete Permanently</source>
        <translation>Eliminar para siempre</translation>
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
        <translation>Usar para Mayús+arrastrar y “Embellecer y copiar”</translation>
    </message>
    <message>
        <source>Built-in: %1</source>
        <translation>Integrado: %1</translation>
    </message>
    <message>
        <source>Chosen in Settings › Tools.</source>
        <translation>Se elige en Configuración › Herramientas.</translation>
    </message>
    <message numerus="yes">
        <source>Kept, not used: only the first %n presets are used.</source>
        <translation>
            <numerusform>Conservado, sin usar: solo se usa el primer ajuste.</numerusform>
            <numerusform>Conservado, sin usar: solo se usan los %n primeros ajustes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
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
        <translation>Nuevo ajuste</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 presets</source>
        <translation>
            <numerusform>%n de %1 ajustes</numerusform>
            <numerusform>%n de %1 ajustes</numerusform>
        </translation>
    </message>
    <message>
        <source>Shift-drag a lantern, or choose “Beautify &amp; Copy”, to use the chosen preset.</source>
        <translation>Arrastra un farolillo con Mayús, o elige “Embellecer y copiar”, para usar el ajuste elegido.</translation>
    </message>
    <message>
        <source>My Preset</source>
        <translation>Mi ajuste</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>Copia de %1</translation>
    </message>
    <message>
        <source>Delete Preset</source>
        <translation>Eliminar ajuste</translation>
    </message>
    <message>
        <source>Delete the preset “%1”?</source>
        <translation>¿Eliminar el ajuste “%1”?</translation>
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
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Mezclar</translation>
    </message>
    <message>
        <source>Painting</source>
        <translation>Pintura</translation>
    </message>
    <message>
        <source>Taken from each image when it is beautified.</source>
        <translation>Se toman de cada imagen al embellecerla.</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Margen</translation>
    </message>
    <message>
        <source>Corner radius</source>
        <translation>Radio de las esquinas</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Sombra</translation>
    </message>
    <message>
        <source>Logo opacity</source>
        <translation>Opacidad del logotipo</translation>
    </message>
    <message>
        <source>Logo size</source>
        <translation>Tamaño del logotipo</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>Marca de agua</translation>
    </message>
    <message>
        <source>Your name or site</source>
        <translation>Tu nombre o sitio web</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Corner</source>
        <translation>Esquina</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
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
        <translation>Un PNG, preferiblemente con fondo transparente.</translation>
    </message>
</context>
<context>
    <name>orvane::BugReportModel</name>
    <message>
        <source>Bug report</source>
        <translation>Informe de error</translation>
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
        <translation>Entorno</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Equipo</translation>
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
        <translation>Informe de error</translation>
    </message>
    <message>
        <source>What goes wrong?</source>
        <translation>¿Qué falla?</translation>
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
        <translation>Lo que debería pasar (opcional)</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Resultado real</translation>
    </message>
    <message>
        <source>What happens instead (optional)</source>
        <translation>Lo que pasa en su lugar (opcional)</translation>
    </message>
    <message>
        <source>Include the computer, screens, apps and where each capture was taken</source>
        <translation>Incluir el equipo, las pantallas, las aplicaciones y dónde se hizo cada captura</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Entorno</translation>
    </message>
    <message>
        <source>Copy Markdown</source>
        <translation>Copiar Markdown</translation>
    </message>
    <message>
        <source>Save Folder…</source>
        <translation>Guardar carpeta…</translation>
    </message>
    <message>
        <source>Save HTML…</source>
        <translation>Guardar HTML…</translation>
    </message>
    <message>
        <source>Save PDF…</source>
        <translation>Guardar PDF…</translation>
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
        <translation>Marcar lo que cambió</translation>
    </message>
    <message>
        <source>Writing a caption…</source>
        <translation>Escribiendo un pie de foto…</translation>
    </message>
    <message>
        <source>What happens in this step?</source>
        <translation>¿Qué pasa en este paso?</translation>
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
        <translation>¿Restaurar la configuración original de las capturas de pantalla?</translation>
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
        <translation>Orvane guarda tus capturas de pantalla: tu herramienta de capturas las guarda en la carpeta de Orvane.</translation>
    </message>
    <message>
        <source>Let Orvane keep captures instead of the screenshots folder</source>
        <translation>Dejar que Orvane guarde las capturas en lugar de la carpeta de capturas de pantalla</translation>
    </message>
    <message>
        <source>Captures appear instantly on the strip</source>
        <translation>Las capturas aparecen al instante en la tira</translation>
    </message>
    <message>
        <source>Use Orvane&apos;s Folder</source>
        <translation>Usar la carpeta de Orvane</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>Save folder</source>
        <translation>Carpeta de guardado</translation>
    </message>
    <message>
        <source>Copy each new screenshot</source>
        <translation>Copiar cada captura de pantalla nueva</translation>
    </message>
    <message>
        <source>Every screenshot goes to the clipboard as it hangs, ready to paste. Private captures are never copied.</source>
        <translation>Cada captura de pantalla va al portapapeles en cuanto se cuelga, lista para pegar. Las capturas privadas nunca se copian.</translation>
    </message>
    <message>
        <source>Screen recordings hang on the strip too</source>
        <translation>Las grabaciones de pantalla también se cuelgan en la tira</translation>
    </message>
    <message>
        <source>Keep screenshots</source>
        <translation>Conservar las capturas de pantalla</translation>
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
        <translation>Conservar en la cesta</translation>
    </message>
    <message>
        <source>Open Basket</source>
        <translation>Abrir la cesta</translation>
    </message>
    <message>
        <source>Put-out images</source>
        <translation>Imágenes apagadas</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Restaurar…</translation>
    </message>
    <message>
        <source>Give back the original screenshot settings</source>
        <translation>Restaurar la configuración original de las capturas de pantalla</translation>
    </message>
    <message>
        <source>Your screenshot tool saves to the folder it used before Orvane again.</source>
        <translation>Tu herramienta de capturas vuelve a guardar en la carpeta que usaba antes de Orvane.</translation>
    </message>
    <message numerus="yes">
        <source>In the basket now: %Ln images</source>
        <translation>
            <numerusform>En la cesta ahora: %Ln imagen</numerusform>
            <numerusform>En la cesta ahora: %Ln imágenes</numerusform>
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
        <translation>Dejar de vigilar todas</translation>
    </message>
    <message>
        <source>Mirrors part of the screen and tells you when text appears or it changes.</source>
        <translation>Refleja una parte de la pantalla y te avisa cuando aparece texto o cuando cambia.</translation>
    </message>
    <message>
        <source>Capture tools</source>
        <translation>Herramientas de captura</translation>
    </message>
    <message>
        <source>Scrolling Capture…</source>
        <translation>Captura con desplazamiento…</translation>
    </message>
    <message>
        <source>Capture a long page by scrolling through it.</source>
        <translation>Captura una página larga desplazándote por ella.</translation>
    </message>
    <message numerus="yes">
        <source>Watching %n Region(s)</source>
        <translation>
            <numerusform>Vigilando %n zona</numerusform>
            <numerusform>Vigilando %n zonas</numerusform>
        </translation>
    </message>
    <message>
        <source>Watch a Screen Region…</source>
        <translation>Vigilar una zona de la pantalla…</translation>
    </message>
    <message>
        <source>Watch Another Region…</source>
        <translation>Vigilar otra zona…</translation>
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
        <translation>Detener</translation>
    </message>
</context>
<context>
    <name>orvane::ClipboardPane</name>
    <message>
        <source>Hang copied images</source>
        <translation>Colgar las imágenes copiadas</translation>
    </message>
    <message>
        <source>A capture copied to the clipboard, or an image copied in another application, lights up on the strip.</source>
        <translation>Una captura copiada al portapapeles, o una imagen copiada en otra aplicación, se enciende en la tira.</translation>
    </message>
    <message>
        <source>Keep a history of copied text</source>
        <translation>Guardar un historial del texto copiado</translation>
    </message>
    <message>
        <source>Text and hex colors, on the Text line (%1). Styled text keeps its style.</source>
        <translation>Texto y colores hexadecimales, en la línea de texto (%1). El texto con formato conserva su formato.</translation>
    </message>
    <message>
        <source>Keep copied links</source>
        <translation>Guardar los enlaces copiados</translation>
    </message>
    <message>
        <source>Each web address with its site, on the Text line. Double-click opens it.</source>
        <translation>Cada dirección web con su sitio, en la línea de texto. Con doble clic se abre.</translation>
    </message>
    <message>
        <source>Encrypted on this computer</source>
        <translation>Cifrado en este equipo</translation>
    </message>
    <message>
        <source>Only in memory</source>
        <translation>Solo en memoria</translation>
    </message>
    <message>
        <source>Store history</source>
        <translation>Guardar el historial</translation>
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
        <translation>Mientras compartes la pantalla.</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Borrar el historial</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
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
        <translation>Añadir aplicación…</translation>
    </message>
    <message>
        <source>Password managers marking items as secret are always skipped.</source>
        <translation>Los gestores de contraseñas que marcan elementos como secretos siempre se omiten.</translation>
    </message>
    <message>
        <source>Never record from</source>
        <translation>No registrar nunca desde</translation>
    </message>
</context>
<context>
    <name>orvane::ClipboardTab</name>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Pause 15 minutes</source>
        <translation>Pausar 15 minutos</translation>
    </message>
    <message>
        <source>Copy some text, a link or a color, and it hangs here</source>
        <translation>Copia un texto, un enlace o un color y quedará colgado aquí</translation>
    </message>
    <message>
        <source>history stays on this computer</source>
        <translation>el historial se queda en este equipo</translation>
    </message>
    <message numerus="yes">
        <source>Skipped %Ln items from password managers</source>
        <translation>
            <numerusform>Se omitió %Ln elemento de gestores de contraseñas</numerusform>
            <numerusform>Se omitieron %Ln elementos de gestores de contraseñas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::CloudSyncFeature</name>
    <message>
        <source>Sync needs a cloud folder. Choose one under Settings › General › Cloud folder, then turn sync on again.</source>
        <translation>La sincronización necesita una carpeta en la nube. Elige una en Configuración › General › Carpeta en la nube y vuelve a activar la sincronización.</translation>
    </message>
</context>
<context>
    <name>orvane::CombineView</name>
    <message>
        <source>Spacing</source>
        <comment>Combine option</comment>
        <translation>Espaciado</translation>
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
        <translation>Colgar en la tira</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <comment>Save dialog file type</comment>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>GIF image (*.gif)</source>
        <comment>Save dialog file type</comment>
        <translation>Imagen GIF (*.gif)</translation>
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
        <translation>Después</translation>
    </message>
    <message numerus="yes">
        <source>%Ln pixels differ</source>
        <comment>Compare: changed pixel count</comment>
        <translation>
            <numerusform>%Ln píxel es distinto</numerusform>
            <numerusform>%Ln píxeles son distintos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::ContextSettingsSection</name>
    <message>
        <source>Remember where captures were taken</source>
        <translation>Recordar dónde se hicieron las capturas</translation>
    </message>
    <message>
        <source>The page open in your browser, or the window and document of the app in front. “Return to Where It Was Taken” goes back there, and search finds captures by page, site or file.</source>
        <translation>La página abierta en tu navegador, o la ventana y el documento de la aplicación en primer plano. “Volver a donde se hizo” te lleva allí, y la búsqueda encuentra las capturas por página, sitio o archivo.</translation>
    </message>
    <message>
        <source>Privacy Settings…</source>
        <translation>Configuración de privacidad…</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Permisos</translation>
    </message>
    <message>
        <source>The first capture in each browser makes Orvane ask whether it may read its current page; if you say no, only the app is kept. Window titles and documents of other apps are read only once you allow auto-paste, which Orvane never asks for here.</source>
        <translation>Con la primera captura en cada navegador, Orvane pregunta si puede leer su página actual; si dices que no, solo se guarda la aplicación. Los títulos de ventana y los documentos de otras aplicaciones solo se leen cuando permites el pegado automático, algo que Orvane nunca pide aquí.</translation>
    </message>
    <message>
        <source>Where captures were taken</source>
        <translation>Dónde se hicieron las capturas</translation>
    </message>
    <message>
        <source>Browsers</source>
        <translation>Navegadores</translation>
    </message>
    <message>
        <source>Orvane reads the current page only of the browsers you allowed.</source>
        <translation>Orvane solo lee la página actual de los navegadores que has permitido.</translation>
    </message>
    <message>
        <source>No browser has been asked yet.</source>
        <translation>Todavía no se ha preguntado por ningún navegador.</translation>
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
        <translation>Abrir enlace</translation>
    </message>
    <message numerus="yes">
        <source>Open %n Links</source>
        <comment>Copied-text menu</comment>
        <translation>
            <numerusform>Abrir %n enlace</numerusform>
            <numerusform>Abrir %n enlaces</numerusform>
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
        <translation>Dejar de flotar</translation>
    </message>
    <message>
        <source>Float on Screen</source>
        <comment>Copied-text menu</comment>
        <translation>Hacer flotar en la pantalla</translation>
    </message>
    <message>
        <source>Pin</source>
        <comment>Copied-text menu</comment>
        <translation>Fijar</translation>
    </message>
    <message>
        <source>Unpin</source>
        <comment>Copied-text menu</comment>
        <translation>Desfijar</translation>
    </message>
    <message>
        <source>Delete from History</source>
        <comment>Copied-text menu</comment>
        <translation>Eliminar del historial</translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln from History</source>
        <comment>Copied-text menu</comment>
        <translation>
            <numerusform>Eliminar %Ln del historial</numerusform>
            <numerusform>Eliminar %Ln del historial</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear History…</source>
        <comment>Copied-text menu</comment>
        <translation>Borrar el historial…</translation>
    </message>
</context>
<context>
    <name>orvane::DescribeLookField</name>
    <message>
        <source>Try words like “dark”, “square”, “soft shadow”, “browser”, “aurora”.</source>
        <translation>Prueba con palabras como “oscuro”, “cuadrado”, “sombra suave”, “navegador”, “aurora”.</translation>
    </message>
    <message>
        <source>Describe a look…</source>
        <comment>Describe-a-look field</comment>
        <translation>Describe un estilo…</translation>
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
        <translation>No se pudo guardar el archivo “%1”.</translation>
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
        <translation>No se pudo iniciar ninguna aplicación de correo.</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <comment>Editor share menu</comment>
        <translation>Mostrar en la carpeta</translation>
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
        <translation>En este estilo la imagen se reduce: un estilo crea imágenes de como máximo %1 píxeles en el lado más largo y %2 megapíxeles.</translation>
    </message>
    <message>
        <source>A copy of %1 × %2 pixels is edited here; Save, Copy and Share make the picture from its full %3 × %4 pixels.</source>
        <comment>Editor footer</comment>
        <translation>Aquí se edita una copia de %1 × %2 píxeles; Guardar, Copiar y Compartir crean la imagen a partir de sus %3 × %4 píxeles completos.</translation>
    </message>
    <message>
        <source>Show or hide Beautify</source>
        <comment>Editor toolbar</comment>
        <translation>Mostrar u ocultar Embellecer</translation>
    </message>
    <message>
        <source>Variations</source>
        <comment>Editor toolbar</comment>
        <translation>Variaciones</translation>
    </message>
    <message>
        <source>See four looks to choose from</source>
        <comment>Editor toolbar</comment>
        <translation>Ver cuatro estilos entre los que elegir</translation>
    </message>
    <message>
        <source>Undo</source>
        <comment>Editor toolbar</comment>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <comment>Editor toolbar</comment>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <comment>Editor toolbar</comment>
        <translation>Girar a la izquierda</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <comment>Editor toolbar</comment>
        <translation>Girar a la derecha</translation>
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
        <translation>An</translation>
    </message>
    <message>
        <source>H</source>
        <comment>Editor crop height</comment>
        <translation>Al</translation>
    </message>
    <message>
        <source>Apply</source>
        <comment>Editor crop bar</comment>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>Editor crop bar</comment>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>The original stays untouched. Saving makes a new file next to it.</source>
        <comment>Editor footer</comment>
        <translation>El original queda intacto. Al guardar se crea un archivo nuevo a su lado.</translation>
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
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Saving…</source>
        <comment>Editor footer</comment>
        <translation>Guardando…</translation>
    </message>
    <message>
        <source>The file “%1” could not be saved.</source>
        <comment>Alert when the edited image cannot be written</comment>
        <translation>No se pudo guardar el archivo “%1”.</translation>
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
        <translation>Traduciendo…</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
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
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>orvane::FoldersPane</name>
    <message>
        <source>Stop Watching</source>
        <translation>Dejar de vigilar</translation>
    </message>
    <message>
        <source>%1 — missing; watched again once it is back</source>
        <comment>Watched folder whose path holds no folder now</comment>
        <translation>%1 — no encontrada; se volverá a vigilar cuando vuelva</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Añadir carpeta…</translation>
    </message>
    <message>
        <source>Up to 3 folders, such as Flameshot&apos;s or an export folder. Removing a lantern never deletes the file there.</source>
        <translation>Hasta 3 carpetas, como la de Flameshot o una carpeta de exportación. Quitar un farolillo nunca elimina el archivo de allí.</translation>
    </message>
</context>
<context>
    <name>orvane::GeneralPane</name>
    <message>
        <source>Open at login</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <source>Sound when a capture arrives</source>
        <translation>Sonido al llegar una captura</translation>
    </message>
    <message>
        <source>Once a day Orvane asks its update feed whether a newer version is out. Nothing about you is sent.</source>
        <translation>Una vez al día, Orvane pregunta a su canal de actualizaciones si hay una versión más nueva. No se envía nada sobre ti.</translation>
    </message>
    <message>
        <source>No update feed is configured in this build, so nothing is asked yet. Nothing about you is sent.</source>
        <translation>Esta versión no tiene configurado ningún canal de actualizaciones, así que todavía no se pregunta nada. No se envía nada sobre ti.</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Buscar actualizaciones automáticamente</translation>
    </message>
    <message>
        <source>At the start</source>
        <translation>Al principio</translation>
    </message>
    <message>
        <source>Where they were</source>
        <translation>Donde estaban</translation>
    </message>
    <message>
        <source>Place pinned lanterns</source>
        <translation>Colocar los farolillos fijados</translation>
    </message>
    <message>
        <source>Pinned lanterns</source>
        <translation>Farolillos fijados</translation>
    </message>
    <message>
        <source>Hide Orvane from screen sharing and screenshots</source>
        <translation>Ocultar Orvane al compartir pantalla y en las capturas</translation>
    </message>
    <message>
        <source>Not available on this desktop: any program can read the whole screen, so no window can keep out of a shared screen or a screenshot. Before you share your screen, turn on “Veil captures until pointed at” in Privacy; a display mirroring this one veils them by itself.</source>
        <translation>No disponible en este escritorio: cualquier programa puede leer la pantalla entera, así que ninguna ventana puede quedar fuera de una pantalla compartida ni de una captura de pantalla. Antes de compartir la pantalla, activa “Cubrir las capturas con un velo hasta apuntarlas” en Privacidad; una pantalla que refleje esta las cubre por sí sola.</translation>
    </message>
    <message>
        <source>Copy Command</source>
        <translation>Copiar orden</translation>
    </message>
    <message>
        <source>Quiet mode</source>
        <translation>Modo silencioso</translation>
    </message>
    <message>
        <source>Nothing here follows the desktop’s do-not-disturb switch by itself: a script or a keyboard shortcut of yours turns Orvane’s quiet mode on with the command this button copies, and ends it with the same command ending in false false. While it lasts, the strip stays up and the clipboard history pauses.</source>
        <translation>Aquí nada sigue por sí solo el interruptor de “No molestar” del escritorio: un script o un atajo de teclado tuyo activa el modo silencioso de Orvane con la orden que copia este botón, y lo termina con la misma orden acabada en false false. Mientras dura, la tira sigue desplegada y el historial del portapapeles se pausa.</translation>
    </message>
    <message>
        <source>Presenting</source>
        <translation>Presentación</translation>
    </message>
    <message>
        <source>Sync pinned lanterns through the cloud folder</source>
        <translation>Sincronizar los farolillos fijados mediante la carpeta en la nube</translation>
    </message>
    <message>
        <source>Kept in your cloud folder, which a sync service such as Syncthing shares. Off by default.</source>
        <translation>Se guardan en tu carpeta en la nube, que comparte un servicio de sincronización como Syncthing. Desactivado de forma predeterminada.</translation>
    </message>
    <message>
        <source>None chosen: sync and shared strips are off.</source>
        <translation>No se ha elegido ninguna: la sincronización y las tiras compartidas están desactivadas.</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>Cloud folder</source>
        <translation>Carpeta en la nube</translation>
    </message>
    <message>
        <source>Join Pins in Folder</source>
        <translation>Unirse a los fijados de la carpeta</translation>
    </message>
    <message>
        <source>Pins of your other computers</source>
        <translation>Fijados de tus otros equipos</translation>
    </message>
    <message>
        <source>Join the pinned lanterns your other computers already keep in this folder, so that every one of them keeps the same pins.</source>
        <translation>Únete a los farolillos fijados que tus otros equipos ya guardan en esta carpeta, para que todos guarden los mismos.</translation>
    </message>
    <message>
        <source>Joined: this computer now keeps the same pinned lanterns as your other computers in the folder (other computers: %1).</source>
        <translation>Unido: este equipo guarda ahora los mismos farolillos fijados que tus otros equipos de la carpeta (otros equipos: %1).</translation>
    </message>
    <message>
        <source>Already joined: this computer keeps the same pinned lanterns as your other computers in the folder (other computers: %1).</source>
        <translation>Ya unido: este equipo guarda los mismos farolillos fijados que tus otros equipos de la carpeta (otros equipos: %1).</translation>
    </message>
    <message>
        <source>No other computer keeps pinned lanterns in this folder yet. Once this one has synced, join it from the others.</source>
        <translation>Ningún otro equipo guarda aún farolillos fijados en esta carpeta. Cuando este se haya sincronizado, únete desde los demás.</translation>
    </message>
    <message>
        <source>Not joined: this computer&apos;s shared strips go by its own name in the folder, and joining would leave them behind. Stop sharing them first.</source>
        <translation>Sin unir: las tiras compartidas de este equipo van con su propio nombre en la carpeta, y al unirte se quedarían atrás. Deja de compartirlas primero.</translation>
    </message>
    <message>
        <source>Not joined: the cloud folder is not chosen or not there now.</source>
        <translation>Sin unir: la carpeta en la nube no está elegida o no está disponible ahora.</translation>
    </message>
    <message>
        <source>Several people keep pinned lanterns in this folder: choose the one that is you.</source>
        <translation>Varias personas guardan farolillos fijados en esta carpeta: elige la que eres tú.</translation>
    </message>
    <message>
        <source>%1 (computers: %2)</source>
        <translation>%1 (equipos: %2)</translation>
    </message>
</context>
<context>
    <name>orvane::IntelligenceSettings</name>
    <message>
        <source>E-mail addresses</source>
        <translation>Direcciones de correo electrónico</translation>
    </message>
    <message>
        <source>Card numbers</source>
        <translation>Números de tarjeta</translation>
    </message>
    <message>
        <source>Phone numbers</source>
        <translation>Números de teléfono</translation>
    </message>
    <message>
        <source>API keys and tokens (sk-…, ghp_…)</source>
        <translation>Claves de API y tokens (sk-…, ghp_…)</translation>
    </message>
    <message>
        <source>Passwords and private keys</source>
        <translation>Contraseñas y claves privadas</translation>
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
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Rounded with shadow</source>
        <translation>Redondeada con sombra</translation>
    </message>
    <message>
        <source>Recognize text on this computer</source>
        <translation>Reconocer texto en este equipo</translation>
    </message>
    <message>
        <source>Vietnamese and English, in the background. Needed for search and copying text.</source>
        <translation>Vietnamita e inglés, en segundo plano. Necesario para buscar y copiar texto.</translation>
    </message>
    <message>
        <source>Join lines into one paragraph when copying text</source>
        <translation>Unir las líneas en un párrafo al copiar texto</translation>
    </message>
    <message>
        <source>Text in images</source>
        <translation>Texto en las imágenes</translation>
    </message>
    <message>
        <source>Suggest hiding</source>
        <translation>Sugerir ocultar</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Desenfoque</translation>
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
        <translation>Ocultar la información sensible</translation>
    </message>
    <message>
        <source>Orvane only suggests: nothing is hidden until you choose “Hide &amp; Copy”. The original file never changes.</source>
        <translation>Orvane solo sugiere: no se oculta nada hasta que eliges “Ocultar y copiar”. El archivo original nunca cambia.</translation>
    </message>
    <message>
        <source>Preset for Shift-drag and “Beautify &amp; Copy”</source>
        <translation>Ajuste para Mayús+arrastrar y “Embellecer y copiar”</translation>
    </message>
    <message>
        <source>Shortcut name</source>
        <translation>Nombre del atajo</translation>
    </message>
    <message>
        <source>Run a shortcut for every new capture</source>
        <translation>Ejecutar un atajo con cada captura nueva</translation>
    </message>
    <message>
        <source>Beautify and automation</source>
        <translation>Embellecimiento y automatización</translation>
    </message>
    <message>
        <source>The name of a program in ~/.local/share/Orvane/Shortcuts, run with the capture as its input: to rename it, for example, or add its text to a notes file.</source>
        <translation>El nombre de un programa de ~/.local/share/Orvane/Shortcuts, que se ejecuta con la captura como entrada: para renombrarla, por ejemplo, o añadir su texto a un archivo de notas.</translation>
    </message>
</context>
<context>
    <name>orvane::LanguageModelSection</name>
    <message>
        <source>Server address</source>
        <translation>Dirección del servidor</translation>
    </message>
    <message>
        <source>Model name</source>
        <translation>Nombre del modelo</translation>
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
        <translation>¿Responde el servidor?</translation>
    </message>
    <message>
        <source>Not checked yet.</source>
        <translation>Aún no se ha comprobado.</translation>
    </message>
    <message>
        <source>Language model</source>
        <translation>Modelo de lenguaje</translation>
    </message>
    <message>
        <source>An OpenAI-compatible server, such as llama.cpp or Ollama.</source>
        <translation>Un servidor compatible con OpenAI, como llama.cpp u Ollama.</translation>
    </message>
    <message>
        <source>The name the server knows the model by.</source>
        <translation>El nombre con el que el servidor conoce el modelo.</translation>
    </message>
    <message>
        <source>Orvane takes an https address, or an http one on this computer.</source>
        <translation>Orvane acepta una dirección https, o una http en este equipo.</translation>
    </message>
    <message>
        <source>No address: answers come from the text in your images alone.</source>
        <translation>Sin dirección: las respuestas salen solo del texto de tus imágenes.</translation>
    </message>
    <message>
        <source>Nothing answers at this address.</source>
        <translation>No responde nada en esta dirección.</translation>
    </message>
    <message>
        <source>The server could not be reached in time.</source>
        <translation>No se pudo contactar con el servidor a tiempo.</translation>
    </message>
    <message>
        <source>The server answered with error %1.</source>
        <translation>El servidor respondió con el error %1.</translation>
    </message>
    <message>
        <source>Something answers there, but not as an OpenAI-compatible server.</source>
        <translation>Algo responde ahí, pero no como un servidor compatible con OpenAI.</translation>
    </message>
    <message>
        <source>The server answers but serves no model named “%1”.</source>
        <translation>El servidor responde, pero no ofrece ningún modelo llamado “%1”.</translation>
    </message>
    <message>
        <source>The server answers but does not serve “%1”. It serves %2.</source>
        <translation>El servidor responde, pero no ofrece “%1”. Ofrece %2.</translation>
    </message>
    <message>
        <source>The server answers and serves “%1”.</source>
        <translation>El servidor responde y ofrece “%1”.</translation>
    </message>
    <message>
        <source>The server answers.</source>
        <translation>El servidor responde.</translation>
    </message>
    <message>
        <source>The server answers. It serves %1.</source>
        <translation>El servidor responde. Ofrece %1.</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Comprobando…</translation>
    </message>
    <message>
        <source>This build cannot check the server.</source>
        <translation>Esta versión no puede comprobar el servidor.</translation>
    </message>
</context>
<context>
    <name>orvane::LanguageRow</name>
    <message>
        <source>Same as the computer</source>
        <translation>El mismo que el equipo</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Reiniciar ahora</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Not translated yet: Orvane shows its texts in English.</source>
        <translation>Aún sin traducir: Orvane muestra sus textos en inglés.</translation>
    </message>
    <message>
        <source>Orvane switches when it opens again.</source>
        <translation>Orvane cambiará cuando vuelva a abrirse.</translation>
    </message>
    <message>
        <source>Restart Orvane to switch the language?</source>
        <translation>¿Reiniciar Orvane para cambiar el idioma?</translation>
    </message>
    <message>
        <source>Orvane quits and opens again in a moment. Your strip and pins stay.</source>
        <translation>Orvane se cierra y vuelve a abrirse en un momento. Tu tira y los farolillos fijados se mantienen.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
</context>
<context>
    <name>orvane::LockSection</name>
    <message>
        <source>Lock Orvane with your fingerprint</source>
        <translation>Bloquear Orvane con tu huella dactilar</translation>
    </message>
    <message>
        <source>Lock Orvane with your password</source>
        <translation>Bloquear Orvane con tu contraseña</translation>
    </message>
    <message>
        <source>Locks when the screen locks, the computer sleeps, the screen saver starts, and when Orvane opens. Locked, every capture and copied text is veiled.</source>
        <translation>Se bloquea cuando se bloquea la pantalla, el equipo entra en suspensión, se inicia el salvapantallas y cuando Orvane se abre. Mientras está bloqueado, todas las capturas y los textos copiados quedan cubiertos con un velo.</translation>
    </message>
    <message>
        <source>This computer has no login password, so there is nothing to unlock with.</source>
        <translation>Este equipo no tiene contraseña de inicio de sesión, así que no hay nada con lo que desbloquear.</translation>
    </message>
    <message>
        <source>Also lock after the computer is idle for</source>
        <translation>Bloquear también tras un tiempo de inactividad del equipo de</translation>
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
        <translation>Bloquear Orvane ahora</translation>
    </message>
</context>
<context>
    <name>orvane::MacExtrasSection</name>
    <message>
        <source>With the language model you set up. Titles name exported files; search understands “yesterday” or “last week”.</source>
        <translation>Con el modelo de lenguaje que configuraste. Los títulos dan nombre a los archivos exportados; la búsqueda entiende “ayer” o “la semana pasada”.</translation>
    </message>
    <message>
        <source>From the first line of text in the image. With a language model set up, captures also get a one-sentence description.</source>
        <translation>A partir de la primera línea de texto de la imagen. Con un modelo de lenguaje configurado, las capturas también reciben una descripción de una frase.</translation>
    </message>
    <message>
        <source>Name and describe captures</source>
        <translation>Poner nombre y descripción a las capturas</translation>
    </message>
    <message>
        <source>Find captures in desktop search</source>
        <translation>Encontrar las capturas en la búsqueda del escritorio</translation>
    </message>
    <message>
        <source>Text in images, titles and apps, in the index on this computer. Turning it off removes them.</source>
        <translation>El texto de las imágenes, los títulos y las aplicaciones, en el índice de este equipo. Al desactivarlo se eliminan.</translation>
    </message>
    <message>
        <source>Drag out the right copy for each app</source>
        <translation>Arrastrar la copia adecuada para cada aplicación</translation>
    </message>
    <message>
        <source>Smaller files without metadata for chat and e-mail, sized for AI assistants. The file manager and design apps get the original.</source>
        <translation>Archivos más pequeños y sin metadatos para chats y correo, con el tamaño adecuado para asistentes de IA. El gestor de archivos y las aplicaciones de diseño reciben el original.</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>En este equipo</translation>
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
        <translation>%1+clic en un segundo color para comparar</translation>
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
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>orvane::OnboardingView</name>
    <message>
        <source>Let Orvane keep your screenshots in a folder of its own?</source>
        <translation>¿Dejar que Orvane guarde tus capturas de pantalla en una carpeta propia?</translation>
    </message>
    <message>
        <source>Captures appear on the strip the moment you take them, with no pile of files in your screenshots folder. To keep one, just drag it to a folder.</source>
        <translation>Las capturas aparecen en la tira en cuanto las haces, sin montones de archivos en tu carpeta de capturas de pantalla. Para conservar una, basta con arrastrarla a una carpeta.</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>It lands as one more file in a folder</source>
        <translation>Acaba como un archivo más en una carpeta</translation>
    </message>
    <message>
        <source>With Orvane</source>
        <translation>Con Orvane</translation>
    </message>
    <message>
        <source>Hangs right at the top of the screen</source>
        <translation>Se cuelga justo en la parte superior de la pantalla</translation>
    </message>
    <message>
        <source>Orvane changes where your screenshot tool saves. Its old folder comes back when you turn this off or quit the app.</source>
        <translation>Orvane cambia dónde guarda tu herramienta de capturas. Su carpeta anterior vuelve cuando desactivas esto o sales de la aplicación.</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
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
        <translation>Orvane no pudo leer ese archivo de texto.</translation>
    </message>
</context>
<context>
    <name>orvane::PasswordDialog</name>
    <message>
        <source>Authentication is needed to %1</source>
        <extracomment>The owner dialog&apos;s headline; %1 is what waits for the owner (&quot;unlock Orvane&quot;, &quot;show private captures&quot;)</extracomment>
        <translation>Se necesita autenticación para %1</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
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
            <numerusform>Una cola de pegado admite hasta %n elemento.</numerusform>
            <numerusform>Una cola de pegado admite hasta %n elementos.</numerusform>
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
        <translation>Añadir a la cola de pegado</translation>
    </message>
    <message>
        <source>Add %1 to Paste Queue</source>
        <extracomment>Lantern menu: adds the selected lanterns to the running paste queue.</extracomment>
        <translation>Añadir %1 a la cola de pegado</translation>
    </message>
    <message>
        <source>Stop Paste Queue (%1 of %2)</source>
        <extracomment>Status menu: stop the paste queue, with the item on the clipboard of how many.</extracomment>
        <translation>Detener la cola de pegado (%1 de %2)</translation>
    </message>
</context>
<context>
    <name>orvane::PrivacyPane</name>
    <message>
        <source>Remove location and device details</source>
        <translation>Quitar la ubicación y los datos del dispositivo</translation>
    </message>
    <message>
        <source>Copies, shares and drags into other apps leave without GPS, camera model or serial numbers. The file manager, the Desktop and the Trash get the original file.</source>
        <translation>Las copias, lo que compartes y lo que arrastras a otras aplicaciones salen sin GPS, modelo de cámara ni números de serie. El gestor de archivos, el Escritorio y la Papelera reciben el archivo original.</translation>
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
        <translation>Las capturas con contraseñas, claves o números de tarjeta son privadas</translation>
    </message>
    <message>
        <source>Found by the text recognition on this computer. Private captures stay veiled, open only with your password or fingerprint, and never reach desktop search, the cloud folder or the assistants.</source>
        <translation>Los detecta el reconocimiento de texto de este equipo. Las capturas privadas permanecen cubiertas con un velo, solo se abren con tu contraseña o tu huella dactilar y nunca llegan a la búsqueda del escritorio, a la carpeta en la nube ni a los asistentes.</translation>
    </message>
    <message>
        <source>Captures taken in these apps are private</source>
        <translation>Las capturas hechas en estas aplicaciones son privadas</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>Añadir aplicación…</translation>
    </message>
    <message>
        <source>Mark any capture with L on the strip or Mark as Private in its menu.</source>
        <translation>Marca cualquier captura con L en la tira o con Marcar como privado en su menú.</translation>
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
            <numerusform>Pegado con %n secreto oculto</numerusform>
            <numerusform>Pegado con %n secretos ocultos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied with %n secrets hidden</source>
        <translation>
            <numerusform>Copiado con %n secreto oculto</numerusform>
            <numerusform>Copiado con %n secretos ocultos</numerusform>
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
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ayer</translation>
    </message>
</context>
<context>
    <name>orvane::RiverSettingsSection</name>
    <message>
        <source>Let expired captures drift down to the river</source>
        <translation>Dejar que las capturas caducadas bajen al río</translation>
    </message>
    <message>
        <source>Instead of the Trash, images leaving the basket are kept in Orvane&apos;s Archive folder, where you can still search them.</source>
        <translation>En lugar de ir a la Papelera, las imágenes que salen de la cesta se guardan en la carpeta Archive de Orvane, donde aún puedes buscarlas.</translation>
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
        <translation>1 año</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>Para siempre</translation>
    </message>
    <message>
        <source>Keep on the river</source>
        <translation>Conservar en el río</translation>
    </message>
    <message>
        <source>Older captures go to the Trash.</source>
        <translation>Las capturas más antiguas van a la Papelera.</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>View River</source>
        <translation>Ver el río</translation>
    </message>
    <message>
        <source>On the river now: …</source>
        <translation>En el río ahora: …</translation>
    </message>
    <message numerus="yes">
        <source>On the river now: %Ln capture(s) · %1</source>
        <translation>
            <numerusform>En el río ahora: %Ln captura · %1</numerusform>
            <numerusform>En el río ahora: %Ln capturas · %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::RiverView</name>
    <message numerus="yes">
        <source>%Ln images</source>
        <translation>
            <numerusform>%Ln imagen</numerusform>
            <numerusform>%Ln imágenes</numerusform>
        </translation>
    </message>
    <message>
        <source>each goes to the Trash after a year</source>
        <translation>cada una va a la Papelera al cabo de un año</translation>
    </message>
    <message>
        <source>each goes to the Trash after 3 months</source>
        <translation>cada una va a la Papelera al cabo de 3 meses</translation>
    </message>
    <message>
        <source>kept for ever</source>
        <translation>se conservan para siempre</translation>
    </message>
    <message numerus="yes">
        <source>each goes to the Trash after %n days</source>
        <translation>
            <numerusform>cada una va a la Papelera después de %n día</numerusform>
            <numerusform>cada una va a la Papelera después de %n días</numerusform>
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
        <translation>Chats</translation>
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
        <translation>¿Buscar en el río o hacer una pregunta?</translation>
    </message>
    <message>
        <source>Images leaving the basket go to the Trash. Turn on the river to keep them here.</source>
        <translation>Las imágenes que salen de la cesta van a la Papelera. Activa el río para conservarlas aquí.</translation>
    </message>
    <message>
        <source>The river is quiet</source>
        <translation>El río está en calma</translation>
    </message>
    <message>
        <source>Images leaving the basket drift down here instead of the Trash. Search them, drag them out or light them again on the strip.</source>
        <translation>Las imágenes que salen de la cesta bajan hasta aquí en lugar de ir a la Papelera. Búscalas, arrástralas fuera o vuelve a encenderlas en la tira.</translation>
    </message>
    <message>
        <source>Nothing matches.</source>
        <translation>No hay coincidencias.</translation>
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
        <translation>Retirar tu voto</translation>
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
        <translation>Muy solicitado</translation>
    </message>
    <message>
        <source>Some interest</source>
        <translation>Cierto interés</translation>
    </message>
    <message>
        <source>Interest: %1 of 3</source>
        <translation>Interés: %1 de 3</translation>
    </message>
</context>
<context>
    <name>orvane::RoadmapPane</name>
    <message>
        <source>No roadmap service is set up. Its address goes in %1, as the line roadmapServer=https://… under [General] (plain http only on this computer); the roadmap shows once Orvane opens again.</source>
        <translation>No hay ningún servicio de hoja de ruta configurado. Su dirección va en %1, como la línea roadmapServer=https://… bajo [General] (http sin cifrar solo en este equipo); la hoja de ruta se muestra cuando Orvane vuelve a abrirse.</translation>
    </message>
    <message>
        <source>The roadmap address %1 is refused: only https, or plain http on this computer, may carry this computer’s identity key. It is set in %2.</source>
        <translation>Se rechaza la dirección de la hoja de ruta %1: solo https, o http sin cifrar en este equipo, puede llevar la clave de identidad de este equipo. Se configura en %2.</translation>
    </message>
    <message>
        <source>The roadmap needs a keyring to keep this computer’s identity key, and none answers here.</source>
        <translation>La hoja de ruta necesita un depósito de claves para guardar la clave de identidad de este equipo, y aquí no responde ninguno.</translation>
    </message>
    <message>
        <source>Waiting for the keyring to give this computer’s identity key…</source>
        <translation>Esperando a que el depósito de claves entregue la clave de identidad de este equipo…</translation>
    </message>
    <message>
        <source>The keyring gave no identity key for this computer, so the roadmap can’t be shown. Its prompt was closed or left unanswered, or the keyring stayed locked.</source>
        <translation>El depósito de claves no entregó ninguna clave de identidad para este equipo, así que no se puede mostrar la hoja de ruta. Su petición se cerró o quedó sin respuesta, o el depósito siguió bloqueado.</translation>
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
        <translation>En la hoja de ruta: %1</translation>
    </message>
    <message>
        <source>On the roadmap</source>
        <translation>En la hoja de ruta</translation>
    </message>
    <message>
        <source>Not planned for now</source>
        <translation>No prevista por ahora</translation>
    </message>
    <message>
        <source>What would make Orvane better for you?</source>
        <translation>¿Qué haría que Orvane fuera mejor para ti?</translation>
    </message>
    <message>
        <source>A feature, a change, something that gets in your way…</source>
        <translation>Una función, un cambio, algo que te estorba…</translation>
    </message>
    <message>
        <source>Include the app and system versions</source>
        <translation>Incluir las versiones de la aplicación y del sistema</translation>
    </message>
    <message>
        <source>Thanks! Your suggestion was sent.</source>
        <translation>¡Gracias! Se envió tu sugerencia.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Suggestions left today: %1</source>
        <translation>Sugerencias que quedan hoy: %1</translation>
    </message>
    <message>
        <source>Your Suggestions</source>
        <translation>Tus sugerencias</translation>
    </message>
    <message>
        <source>You haven’t suggested anything yet.</source>
        <translation>Aún no has sugerido nada.</translation>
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
        <translation>Hoja de ruta</translation>
    </message>
    <message>
        <source>Dev Log</source>
        <translation>Diario de desarrollo</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>Sugerir</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recargar</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Vote for what you’d like Orvane to do next. A vote is kept with a scrambled form of this computer’s identity key, never the key itself.</source>
        <translation>Vota lo que te gustaría que Orvane hiciera a continuación. Un voto se guarda con una forma codificada de la clave de identidad de este equipo, nunca con la propia clave.</translation>
    </message>
    <message>
        <source>Nothing on the roadmap yet.</source>
        <translation>Aún no hay nada en la hoja de ruta.</translation>
    </message>
    <message>
        <source>No posts yet.</source>
        <translation>Aún no hay entradas.</translation>
    </message>
</context>
<context>
    <name>orvane::ScreenshotAppsSection</name>
    <message>
        <source>Orvane cannot tell where it saves.</source>
        <translation>Orvane no sabe dónde guarda.</translation>
    </message>
    <message>
        <source>Choose Its Folder…</source>
        <translation>Elegir su carpeta…</translation>
    </message>
    <message>
        <source>Watched</source>
        <translation>Vigilada</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Vigilar</translation>
    </message>
    <message>
        <source>Screenshot apps on this computer</source>
        <translation>Aplicaciones de captura de pantalla de este equipo</translation>
    </message>
</context>
<context>
    <name>orvane::ScrollingCaptureSession</name>
    <message>
        <source>Scrolling capture</source>
        <translation>Captura con desplazamiento</translation>
    </message>
    <message>
        <source>Capturing while scrolling… %1 to finish, %2 to cancel</source>
        <translation>Capturando mientras te desplazas… %1 para terminar, %2 para cancelar</translation>
    </message>
    <message>
        <source>Scroll the page now… %1 to finish, %2 to cancel</source>
        <translation>Desplaza la página ahora… %1 para terminar, %2 para cancelar</translation>
    </message>
    <message numerus="yes">
        <source>%n frames · %1 px · %2 to finish, %3 to cancel</source>
        <translation>
            <numerusform>%n fotograma · %1 px · %2 para terminar, %3 para cancelar</numerusform>
            <numerusform>%n fotogramas · %1 px · %2 para terminar, %3 para cancelar</numerusform>
        </translation>
    </message>
    <message>
        <source>Scroll a little slower so each step overlaps the last</source>
        <translation>Desplázate un poco más despacio para que cada paso se solape con el anterior</translation>
    </message>
    <message>
        <source>Nothing in the region moved as you scrolled</source>
        <translation>Nada de la zona se movió mientras te desplazabas</translation>
    </message>
    <message>
        <source>Scrolling capture preview</source>
        <translation>Vista previa de la captura con desplazamiento</translation>
    </message>
    <message>
        <source>Orvane couldn’t read this part of the screen, so the scrolling capture ended.</source>
        <translation>Orvane no pudo leer esta parte de la pantalla, así que la captura con desplazamiento terminó.</translation>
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
            <numerusform>Se encontró %n dirección de correo</numerusform>
            <numerusform>Se encontraron %n direcciones de correo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n sensitive items</source>
        <comment>Sensitive pill</comment>
        <translation>
            <numerusform>Se encontró %n elemento sensible</numerusform>
            <numerusform>Se encontraron %n elementos sensibles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hid %n emails</source>
        <comment>Sensitive pill</comment>
        <translation>
            <numerusform>Se ocultó %n dirección de correo</numerusform>
            <numerusform>Se ocultaron %n direcciones de correo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hid %n sensitive items</source>
        <comment>Sensitive pill</comment>
        <translation>
            <numerusform>Se ocultó %n elemento sensible</numerusform>
            <numerusform>Se ocultaron %n elementos sensibles</numerusform>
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
        <translation>No hay resultados</translation>
    </message>
</context>
<context>
    <name>orvane::ShieldSettingsSection</name>
    <message>
        <source>Hide secrets when sharing to chat and AI</source>
        <extracomment>Settings.</extracomment>
        <translation>Ocultar los secretos al compartir con chats e IA</translation>
    </message>
    <message>
        <source>Passwords, private keys, API keys and tokens are hidden on the copy that goes to a chat, e-mail or AI assistant, by dragging or quick paste.</source>
        <translation>Las contraseñas, las claves privadas, las claves de API y los tokens se ocultan en la copia que va a un chat, un correo o un asistente de IA, al arrastrar o con el pegado rápido.</translation>
    </message>
    <message>
        <source>Secret shield</source>
        <extracomment>Settings section.</extracomment>
        <translation>Escudo de secretos</translation>
    </message>
    <message>
        <source>Hold %1 while dragging to send the original. The file manager, the Desktop and design apps always get the original; e-mail addresses and phone numbers are never hidden.</source>
        <extracomment>Settings footnote.</extracomment>
        <translation>Mantén pulsado %1 al arrastrar para enviar el original. El gestor de archivos, el Escritorio y las aplicaciones de diseño siempre reciben el original; las direcciones de correo y los números de teléfono nunca se ocultan.</translation>
    </message>
</context>
<context>
    <name>orvane::ShortcutRecorder</name>
    <message>
        <source>Remove Shortcut</source>
        <translation>Quitar el atajo</translation>
    </message>
    <message>
        <source>Type a shortcut</source>
        <translation>Escribe un atajo</translation>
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
        <translation>Cambiar el atajo</translation>
    </message>
</context>
<context>
    <name>orvane::ShortcutsPane</name>
    <message>
        <source>Press Esc to cancel, Delete to remove a shortcut. Shortcuts work everywhere without any permission.</source>
        <translation>Pulsa Esc para cancelar y Supr para quitar un atajo. Los atajos funcionan en todas partes sin ningún permiso.</translation>
    </message>
    <message>
        <source>Paste for me</source>
        <translation>Pegar por mí</translation>
    </message>
    <message>
        <source>Sends %1 after you choose. Without the X server&apos;s XTest extension, the capture is only copied.</source>
        <translation>Envía %1 después de que elijas. Sin la extensión XTest del servidor X, la captura solo se copia.</translation>
    </message>
    <message>
        <source>On the strip</source>
        <translation>En la tira</translation>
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
        <translation>hasta %1 px</translation>
    </message>
    <message>
        <source>no metadata</source>
        <extracomment>Smart drop: the copy carries no metadata.</extracomment>
        <translation>sin metadatos</translation>
    </message>
    <message numerus="yes">
        <source>hides %n secrets</source>
        <extracomment>Smart drop: secrets hidden on the copy.</extracomment>
        <translation>
            <numerusform>oculta %n secreto</numerusform>
            <numerusform>oculta %n secretos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · no location or device</source>
        <extracomment>Smart drop: the copy loses its location and device metadata.</extracomment>
        <translation>%1 · sin ubicación ni dispositivo</translation>
    </message>
    <message>
        <source>%1 · original file</source>
        <extracomment>Smart drop: the application gets the original file.</extracomment>
        <translation>%1 · archivo original</translation>
    </message>
</context>
<context>
    <name>orvane::SnoozedSection</name>
    <message>
        <source>Light Now</source>
        <translation>Encender ahora</translation>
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
        <translation>Ocultar la tira</translation>
    </message>
    <message>
        <source>Show Strip</source>
        <translation>Mostrar la tira</translation>
    </message>
    <message>
        <source>Search the Strip…</source>
        <translation>Buscar en la tira…</translation>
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
        <translation>Comportamiento de la tira</translation>
    </message>
    <message>
        <source>Drop Strip When</source>
        <translation>Desplegar la tira</translation>
    </message>
    <message>
        <source>Pointing at the Top of the Screen</source>
        <translation>Al apuntar a la parte superior de la pantalla</translation>
    </message>
    <message>
        <source>A Capture Arrives</source>
        <translation>Al llegar una captura</translation>
    </message>
    <message>
        <source>Even Over Full-Screen Apps</source>
        <translation>Incluso sobre aplicaciones a pantalla completa</translation>
    </message>
    <message>
        <source>Swiping Down From the Top of the Screen</source>
        <translation>Al deslizar hacia abajo desde la parte superior de la pantalla</translation>
    </message>
    <message>
        <source>Fit Screen</source>
        <translation>Ajustar a la pantalla</translation>
    </message>
    <message>
        <source>Keep on Strip</source>
        <translation>Conservar en la tira</translation>
    </message>
    <message>
        <source>Lantern Size</source>
        <translation>Tamaño de los farolillos</translation>
    </message>
    <message>
        <source>Main Strip</source>
        <translation>Tira principal</translation>
    </message>
    <message>
        <source>New Strip…</source>
        <translation>Nueva tira…</translation>
    </message>
    <message>
        <source>Manage Strips…</source>
        <translation>Gestionar tiras…</translation>
    </message>
    <message>
        <source>Strips</source>
        <translation>Tiras</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Atajo</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Cambiar…</translation>
    </message>
    <message>
        <source>Remove Shortcut</source>
        <translation>Quitar el atajo</translation>
    </message>
    <message>
        <source>Zoom on Hover</source>
        <translation>Ampliar al pasar el puntero</translation>
    </message>
    <message>
        <source>Take Off After Dragging Into an App</source>
        <translation>Quitar después de arrastrar a una aplicación</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Capturas de pantalla</translation>
    </message>
    <message>
        <source>Keep Screenshots</source>
        <translation>Conservar las capturas de pantalla</translation>
    </message>
    <message>
        <source>Captures appear at once and stay in Orvane&apos;s own folder, not the screenshots folder</source>
        <translation>Las capturas aparecen al momento y se quedan en la carpeta propia de Orvane, no en la carpeta de capturas de pantalla</translation>
    </message>
    <message>
        <source>Open Captures Folder</source>
        <translation>Abrir la carpeta de capturas</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Añadir carpeta…</translation>
    </message>
    <message>
        <source>Watch More Folders</source>
        <translation>Vigilar más carpetas</translation>
    </message>
    <message>
        <source>Copy Each New Screenshot</source>
        <translation>Copiar cada captura de pantalla nueva</translation>
    </message>
    <message>
        <source>Scrolling Capture…</source>
        <translation>Captura con desplazamiento…</translation>
    </message>
    <message>
        <source>Stop Watching “%1”</source>
        <translation>Dejar de vigilar “%1”</translation>
    </message>
    <message>
        <source>Hang What You Copy</source>
        <translation>Colgar lo que copias</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Enlaces</translation>
    </message>
    <message>
        <source>Clipboard History</source>
        <translation>Historial del portapapeles</translation>
    </message>
    <message>
        <source>Veil Captures</source>
        <translation>Cubrir las capturas con un velo</translation>
    </message>
    <message>
        <source>Unlock Orvane…</source>
        <translation>Desbloquear Orvane…</translation>
    </message>
    <message>
        <source>Lock Orvane Now</source>
        <translation>Bloquear Orvane ahora</translation>
    </message>
    <message>
        <source>Wipe Everything</source>
        <translation>Borrarlo todo</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>Roadmap &amp; Ideas…</source>
        <translation>Hoja de ruta e ideas…</translation>
    </message>
    <message>
        <source>Report a Problem…</source>
        <translation>Informar de un problema…</translation>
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
            <numerusform>%Ln imagen en la tira</numerusform>
            <numerusform>%Ln imágenes en la tira</numerusform>
        </translation>
    </message>
    <message>
        <source>The strip is empty</source>
        <translation>La tira está vacía</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacidad</translation>
    </message>
    <message>
        <source>Quit Orvane</source>
        <translation>Salir de Orvane</translation>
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
        <translation>En la tira ahora</translation>
    </message>
    <message>
        <source>Search in Images…</source>
        <translation>Buscar en las imágenes…</translation>
    </message>
</context>
<context>
    <name>orvane::StripControlsView</name>
    <message>
        <source>Search in Images…</source>
        <translation>Buscar en las imágenes…</translation>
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
        <translation>Chats</translation>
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
        <translation>Incluir la cesta</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Enlaces</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Plain text</source>
        <translation>Texto sin formato</translation>
    </message>
    <message>
        <source>Search images and copied text</source>
        <translation>Buscar en las imágenes y el texto copiado</translation>
    </message>
    <message>
        <source>Search text in images</source>
        <translation>Buscar texto en las imágenes</translation>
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
        <translation>Imágenes</translation>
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
        <translation>Con las animaciones desactivadas en la configuración del escritorio, las capturas aparecen en su gancho y nada se balancea. Con el perfil de ahorro de energía activado, la tira se queda quieta a menos que la toques.</translation>
    </message>
    <message>
        <source>Drop the strip when pointing at the top of the screen</source>
        <translation>Desplegar la tira al apuntar a la parte superior de la pantalla</translation>
    </message>
    <message>
        <source>Drop the strip briefly when a capture arrives</source>
        <translation>Desplegar la tira un momento al llegar una captura</translation>
    </message>
    <message>
        <source>Announce new captures at the notch</source>
        <translation>Anunciar las capturas nuevas en la muesca</translation>
    </message>
    <message>
        <source>The capture flies into the notch, which shows it for a moment, instead of the strip dropping.</source>
        <translation>La captura vuela hasta la muesca, que la muestra un momento, en lugar de desplegarse la tira.</translation>
    </message>
    <message>
        <source>Show even over full-screen apps</source>
        <translation>Mostrar incluso sobre aplicaciones a pantalla completa</translation>
    </message>
    <message>
        <source>Swipe down from the top of the screen to drop the strip</source>
        <translation>Deslizar hacia abajo desde la parte superior de la pantalla para desplegar la tira</translation>
    </message>
    <message>
        <source>Two fingers on the touchpad, with the pointer at the top of the screen; swipe up to raise it.</source>
        <translation>Dos dedos en el panel táctil, con el puntero en la parte superior de la pantalla; desliza hacia arriba para recogerla.</translation>
    </message>
    <message>
        <source>Take a lantern off the strip after dragging it into an app</source>
        <translation>Quitar un farolillo de la tira después de arrastrarlo a una aplicación</translation>
    </message>
    <message>
        <source>It waits in the basket; %1 hangs it back. Pinned lanterns stay.</source>
        <translation>Espera en la cesta; %1 lo vuelve a colgar. Los farolillos fijados se quedan.</translation>
    </message>
    <message>
        <source>Shortcut to show or hide the strip</source>
        <translation>Atajo para mostrar u ocultar la tira</translation>
    </message>
    <message>
        <source>Showing the strip</source>
        <translation>Mostrar la tira</translation>
    </message>
    <message>
        <source>Lantern size</source>
        <translation>Tamaño de los farolillos</translation>
    </message>
    <message>
        <source>Lanterns to keep</source>
        <translation>Farolillos que conservar</translation>
    </message>
    <message>
        <source>Fit the screen</source>
        <translation>Ajustar a la pantalla</translation>
    </message>
    <message numerus="yes">
        <source>%Ln images</source>
        <translation>
            <numerusform>%Ln imagen</numerusform>
            <numerusform>%Ln imágenes</numerusform>
        </translation>
    </message>
    <message>
        <source>Effect when capturing</source>
        <translation>Efecto al capturar</translation>
    </message>
    <message>
        <source>Fly up</source>
        <translation>Vuelo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Sound when a capture arrives</source>
        <translation>Sonido al llegar una captura</translation>
    </message>
    <message>
        <source>Zoom on hover</source>
        <translation>Ampliar al pasar el puntero</translation>
    </message>
    <message>
        <source>Rest the pointer on a lantern or a text card to see it large in the middle of the screen.</source>
        <translation>Deja el puntero sobre un farolillo o una tarjeta de texto para verlo en grande en el centro de la pantalla.</translation>
    </message>
    <message>
        <source>Group captures taken in a burst</source>
        <translation>Agrupar las capturas hechas en ráfaga</translation>
    </message>
    <message>
        <source>Captures from one app less than 90 seconds apart hang as one; point at it to fan them out.</source>
        <translation>Las capturas de una misma aplicación con menos de 90 segundos de diferencia cuelgan juntas; apunta a ellas para desplegarlas.</translation>
    </message>
    <message>
        <source>Seasonal light</source>
        <translation>Luz de temporada</translation>
    </message>
    <message>
        <source>A warmer red at Tết, moon yellow at Mid-Autumn</source>
        <translation>Un rojo más cálido en el Tết, amarillo luna en el Festival del Medio Otoño</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
</context>
<context>
    <name>orvane::StripPicker</name>
    <message>
        <source>New Strip…</source>
        <translation>Nueva tira…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <extracomment>Context menu of a strip tab</extracomment>
        <translation>Renombrar…</translation>
    </message>
    <message>
        <source>Delete Strip…</source>
        <extracomment>Context menu of a strip tab</extracomment>
        <translation>Eliminar la tira…</translation>
    </message>
    <message>
        <source>Sharing…</source>
        <extracomment>Context menu of a strip tab: share it, or manage how it is shared</extracomment>
        <translation>Compartir…</translation>
    </message>
    <message>
        <source>Share Strip…</source>
        <translation>Compartir la tira…</translation>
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
        <translation>Quienes abran esta invitación en Orvane se unen a la tira y ven lo que cuelga de ella. La carpeta en la nube guarda la tira sellada: solo quien tenga el enlace puede leerla, así que envíalo solo a las personas que invites.</translation>
    </message>
    <message>
        <source>E-mail Invitation… copies the link and opens a new mail without it: paste the link into the mail. The link is never handed to the mail program, whose command line other accounts on this computer can read.</source>
        <translation>Invitar por correo… copia el enlace y abre un correo nuevo sin él: pega el enlace en el correo. El enlace nunca se entrega al programa de correo, cuya línea de órdenes pueden leer otras cuentas de este equipo.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>E-mail Invitation…</source>
        <translation>Invitar por correo…</translation>
    </message>
    <message>
        <source>Copy Invitation Link</source>
        <translation>Copiar el enlace de invitación</translation>
    </message>
    <message>
        <source>The strip could not be shared: %1</source>
        <extracomment>Shown in the share window when the share could not be made; %1 says why</extracomment>
        <translation>No se pudo compartir la tira: %1</translation>
    </message>
</context>
<context>
    <name>orvane::StripTab</name>
    <message numerus="yes">
        <source>%1, %Ln images</source>
        <extracomment>Accessibility label of a strip tab: its name and image count</extracomment>
        <translation>
            <numerusform>%1, %Ln imagen</numerusform>
            <numerusform>%1, %Ln imágenes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::StripsSection</name>
    <message>
        <source>New Strip…</source>
        <translation>Nueva tira…</translation>
    </message>
    <message>
        <source>Captures taken in an assigned app go to its strip. Switch with %1.</source>
        <translation>Las capturas hechas en una aplicación asignada van a su tira. Cambia con %1.</translation>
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
            <numerusform>%1, %Ln imagen</numerusform>
            <numerusform>%1, %Ln imágenes</numerusform>
        </translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>Añadir aplicación…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Renombrar…</translation>
    </message>
    <message>
        <source>Delete Strip…</source>
        <translation>Eliminar la tira…</translation>
    </message>
    <message>
        <source>Lanterns from a deleted strip move here.</source>
        <translation>Los farolillos de una tira eliminada vienen aquí.</translation>
    </message>
    <message>
        <source>No apps assigned</source>
        <translation>No hay aplicaciones asignadas</translation>
    </message>
</context>
<context>
    <name>orvane::StudioBackgroundTab</name>
    <message>
        <source>From Image</source>
        <comment>Studio background swatch</comment>
        <translation>A partir de la imagen</translation>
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
        <translation>Color principal</translation>
    </message>
    <message>
        <source>End color</source>
        <comment>Studio color well</comment>
        <translation>Color final</translation>
    </message>
    <message>
        <source>Accent color</source>
        <comment>Studio color well</comment>
        <translation>Color de acento</translation>
    </message>
    <message>
        <source>Colors</source>
        <comment>Studio background colors row</comment>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Direction</source>
        <comment>Studio gradient</comment>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <comment>Studio painted landscape</comment>
        <translation>Mezclar</translation>
    </message>
    <message>
        <source>Paint the landscape with another placement</source>
        <comment>Studio painted landscape</comment>
        <translation>Pintar el paisaje con otra disposición</translation>
    </message>
    <message>
        <source>Custom color</source>
        <comment>Studio color well</comment>
        <translation>Color personalizado</translation>
    </message>
    <message>
        <source>Custom</source>
        <comment>Studio plain color well</comment>
        <translation>Personalizado</translation>
    </message>
</context>
<context>
    <name>orvane::StudioCanvasTab</name>
    <message>
        <source>Social</source>
        <comment>Studio canvas</comment>
        <translation>Redes sociales</translation>
    </message>
    <message>
        <source>Placement</source>
        <comment>Studio canvas</comment>
        <translation>Posición</translation>
    </message>
    <message>
        <source>When the size is wider or taller than the image.</source>
        <translation>Cuando el tamaño es más ancho o más alto que la imagen.</translation>
    </message>
    <message>
        <source>Balance margins</source>
        <comment>Studio canvas</comment>
        <translation>Equilibrar márgenes</translation>
    </message>
    <message>
        <source>Trims empty space so opposite sides match.</source>
        <translation>Recorta el espacio vacío para que los lados opuestos coincidan.</translation>
    </message>
    <message>
        <source>Inner margin</source>
        <comment>Studio canvas</comment>
        <translation>Margen interior</translation>
    </message>
</context>
<context>
    <name>orvane::StudioFrameTab</name>
    <message>
        <source>Margin</source>
        <comment>Studio frame</comment>
        <translation>Margen</translation>
    </message>
    <message>
        <source>Corner radius</source>
        <comment>Studio frame</comment>
        <translation>Radio de las esquinas</translation>
    </message>
    <message>
        <source>Shadow</source>
        <comment>Studio frame</comment>
        <translation>Sombra</translation>
    </message>
    <message>
        <source>Strength</source>
        <comment>Studio shadow</comment>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>Softness</source>
        <comment>Studio shadow</comment>
        <translation>Suavidad</translation>
    </message>
    <message>
        <source>Light from</source>
        <comment>Studio shadow</comment>
        <translation>Luz desde</translation>
    </message>
    <message>
        <source>Window</source>
        <comment>Studio frame</comment>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Hairline border</source>
        <comment>Studio frame</comment>
        <translation>Borde fino</translation>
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
        <translation>Guardar</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Studio look</comment>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>Studio looks</comment>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>You can keep up to 6 looks. Delete one in the editor or in Settings › Tools first.</source>
        <translation>Puedes conservar hasta 6 estilos. Elimina antes uno en el editor o en Configuración › Herramientas.</translation>
    </message>
    <message>
        <source>My Look</source>
        <comment>Name of a saved studio look</comment>
        <translation>Mi estilo</translation>
    </message>
</context>
<context>
    <name>orvane::StudioPicturesPane</name>
    <message>
        <source>Choose Picture…</source>
        <comment>Studio pictures pane</comment>
        <translation>Elegir imagen…</translation>
    </message>
    <message>
        <source>Describe a scene</source>
        <comment>Studio pictures pane</comment>
        <translation>Describe una escena</translation>
    </message>
    <message>
        <source>Grand Canyon at sunrise</source>
        <comment>Studio pictures pane: scene example</comment>
        <translation>El Gran Cañón al amanecer</translation>
    </message>
    <message>
        <source>Create</source>
        <comment>Studio pictures pane</comment>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Image Playground could not paint this scene. Try other words.</source>
        <translation>Image Playground no pudo pintar esta escena. Prueba con otras palabras.</translation>
    </message>
    <message>
        <source>Painted on this computer by Image Playground. Nothing is uploaded.</source>
        <translation>Pintado en este equipo por Image Playground. No se sube nada.</translation>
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
        <translation>Lienzo</translation>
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
        <translation>Colores</translation>
    </message>
    <message>
        <source>Pictures</source>
        <comment>Studio background pane</comment>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Use for Shift-drag</source>
        <comment>Studio footer switch</comment>
        <translation>Usar para Mayús+arrastrar</translation>
    </message>
    <message>
        <source>Shift-drag a lantern, or choose “Beautify &amp; Copy”, to use the look you set here.</source>
        <translation>Arrastra un farolillo con Mayús, o elige “Embellecer y copiar”, para usar el estilo que configures aquí.</translation>
    </message>
</context>
<context>
    <name>orvane::TranslateFeature</name>
    <message>
        <source>Translate Image</source>
        <comment>Image translation</comment>
        <translation>Traducir imagen</translation>
    </message>
    <message>
        <source>The text is already in %1</source>
        <comment>Image translation</comment>
        <translation>El texto ya está en %1</translation>
    </message>
    <message>
        <source>Translation into %1 isn’t available for this text</source>
        <comment>Image translation</comment>
        <translation>La traducción al %1 no está disponible para este texto</translation>
    </message>
    <message>
        <source>Couldn’t translate this image</source>
        <comment>Image translation</comment>
        <translation>No se pudo traducir esta imagen</translation>
    </message>
    <message>
        <source>Show Original</source>
        <comment>Image translation</comment>
        <translation>Mostrar el original</translation>
    </message>
    <message>
        <source>Copy Translation</source>
        <comment>Image translation</comment>
        <translation>Copiar traducción</translation>
    </message>
    <message>
        <source>Hang Translated Image</source>
        <comment>Image translation</comment>
        <translation>Colgar la imagen traducida</translation>
    </message>
    <message>
        <source>Translate Into</source>
        <comment>Image translation</comment>
        <translation>Traducir al</translation>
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
        <translation>Traducido al %1</translation>
    </message>
    <message>
        <source>Couldn’t read the original image.</source>
        <comment>Image translation</comment>
        <translation>No se pudo leer la imagen original.</translation>
    </message>
</context>
<context>
    <name>orvane::TranslateSettingsSection</name>
    <message>
        <source>Translate images into</source>
        <translation>Traducir las imágenes al</translation>
    </message>
    <message>
        <source>T on the strip, or Translate on a floating lantern. Automatic uses Orvane’s language, and English for text already in it. Apertium translates on this computer.</source>
        <translation>T en la tira, o Traducir en un farolillo flotante. Automático usa el idioma de Orvane, y el inglés para el texto que ya está en ese idioma. Apertium traduce en este equipo.</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traducción</translation>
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
        <translation>Esta grabación no se puede reproducir, así que no se puede recortar.</translation>
    </message>
    <message>
        <source>This recording cannot be played, so it cannot be trimmed: %1</source>
        <translation>Esta grabación no se puede reproducir, así que no se puede recortar: %1</translation>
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
        <translation>Esta configuración no está disponible en esta versión.</translation>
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
        <translation>Variaciones</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <comment>Variations tray</comment>
        <translation>Mezclar</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>Variations tray</comment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Hover to preview · Click to use · Iterate to explore around one</source>
        <comment>Variations tray</comment>
        <translation>Pasa el puntero para previsualizar · Haz clic para usar · Itera para explorar alrededor de una</translation>
    </message>
</context>
<context>
    <name>orvane::VeilSection</name>
    <message>
        <source>Shortcut %1, or Veil Captures in the Orvane icon’s menu.</source>
        <translation>Atajo %1, o Cubrir las capturas con un velo en el menú del icono de Orvane.</translation>
    </message>
    <message>
        <source>Veil captures until pointed at</source>
        <translation>Cubrir las capturas con un velo hasta apuntarlas</translation>
    </message>
    <message>
        <source>Every lantern and copied text shows blurred. Rest the pointer on one to see it; the others stay veiled.</source>
        <translation>Cada farolillo y cada texto copiado se ven desenfocados. Deja el puntero sobre uno para verlo; los demás siguen cubiertos.</translation>
    </message>
    <message>
        <source>Veil while the screen is shared or mirrored</source>
        <translation>Cubrir con un velo mientras se comparte o se duplica la pantalla</translation>
    </message>
    <message>
        <source>This desktop cannot tell when a call shares your screen or a recording runs, so only a display mirroring this one turns the veil on by itself.</source>
        <translation>Este escritorio no puede saber cuándo una llamada comparte tu pantalla o hay una grabación en curso, así que solo una pantalla que duplique esta activa el velo por sí sola.</translation>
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
        <translation>Orvane no puede usar el micrófono</translation>
    </message>
    <message>
        <source>No sound server or microphone answers. Check that the sound server is running and a microphone is connected to record voice notes.</source>
        <translation>No responde ningún servidor de sonido ni micrófono. Para grabar notas de voz, comprueba que el servidor de sonido esté en marcha y que haya un micrófono conectado.</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>The voice note could not be played.</source>
        <translation>No se pudo reproducir la nota de voz.</translation>
    </message>
    <message>
        <source>Record Note (hold V)</source>
        <translation>Grabar nota (mantén pulsada la V)</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation>Detener la reproducción</translation>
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
        <translation>Vigilar una zona de la pantalla…</translation>
    </message>
    <message numerus="yes">
        <source>Watching %n Regions</source>
        <translation>
            <numerusform>Vigilando %n zona</numerusform>
            <numerusform>Vigilando %n zonas</numerusform>
        </translation>
    </message>
    <message>
        <source>Watch Another Region…</source>
        <translation>Vigilar otra zona…</translation>
    </message>
    <message>
        <source>Stop Watching All</source>
        <translation>Dejar de vigilar todas</translation>
    </message>
    <message numerus="yes">
        <source>Orvane watches up to %n regions at once.</source>
        <translation>
            <numerusform>Orvane vigila hasta %n zona a la vez.</numerusform>
            <numerusform>Orvane vigila hasta %n zonas a la vez.</numerusform>
        </translation>
    </message>
    <message>
        <source>Close a watched region first.</source>
        <translation>Cierra antes una zona vigilada.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Orvane couldn’t watch this region: its screen could not be read. Check that the screen is still connected, then try again.</source>
        <translation>Orvane no pudo vigilar esta zona: no se pudo leer su pantalla. Comprueba que la pantalla sigue conectada e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Watching · one frame every 2 seconds in power saver mode</source>
        <translation>Vigilando · un fotograma cada 2 segundos en modo de ahorro de energía</translation>
    </message>
    <message numerus="yes">
        <source>Watching · %n frames a second · Esc to stop</source>
        <translation>
            <numerusform>Vigilando · %n fotograma por segundo · Esc para detener</numerusform>
            <numerusform>Vigilando · %n fotogramas por segundo · Esc para detener</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” appeared</source>
        <translation>Ha aparecido “%1”</translation>
    </message>
    <message>
        <source>The watched region changed</source>
        <translation>La zona vigilada ha cambiado</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>en %1</translation>
    </message>
    <message>
        <source>Watched Region</source>
        <translation type="vanished">Zona vigilada</translation>
    </message>
    <message>
        <source>Watched Region %1</source>
        <translation>Zona vigilada %1</translation>
    </message>
</context>
<context>
    <name>orvane::WatchPanel</name>
    <message>
        <source>Watched screen region</source>
        <translation>Zona de la pantalla vigilada</translation>
    </message>
</context>
<context>
    <name>orvane::WatchSession</name>
    <message>
        <source>Stopped: the screen can no longer be read. Close and watch again.</source>
        <translation>Detenido: ya no se puede leer la pantalla. Cierra y vuelve a vigilar.</translation>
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
        <translation>Vigilar una zona de la pantalla… en el menú del icono de Orvane refleja una parte de la pantalla y te avisa cuando aparece texto o cuando cambia. En modo de ahorro de energía lee un fotograma cada 2 segundos.</translation>
    </message>
    <message>
        <source>Watched regions</source>
        <translation>Zonas vigiladas</translation>
    </message>
</context>
<context>
    <name>orvane::WatchView</name>
    <message>
        <source>Notify when this text appears…</source>
        <translation>Avisar cuando aparezca este texto…</translation>
    </message>
    <message>
        <source>Notify when the region changes</source>
        <translation>Avisar cuando cambie la zona</translation>
    </message>
    <message>
        <source>Capture when notifying</source>
        <translation>Capturar al avisar</translation>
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
        <translation>Borrar ahora</translation>
    </message>
    <message>
        <source>Sends the strips, the basket and snoozed captures to the Trash and clears the copied text. Pinned captures and the river stay. %1 does it from anywhere, with 5 seconds to undo.</source>
        <translation>Envía las tiras, la cesta y las capturas pospuestas a la Papelera y borra el texto copiado. Las capturas fijadas y el río se quedan. %1 lo hace desde cualquier sitio, con 5 segundos para deshacer.</translation>
    </message>
    <message>
        <source>Wipe everything</source>
        <translation>Borrarlo todo</translation>
    </message>
    <message>
        <source>Private captures go to the Trash after</source>
        <translation>Las capturas privadas van a la Papelera después de</translation>
    </message>
    <message>
        <source>Counted from when a capture becomes private. Pinned ones stay.</source>
        <translation>Se cuenta desde que una captura pasa a ser privada. Las fijadas se quedan.</translation>
    </message>
    <message>
        <source>Keep Orvane out of backups</source>
        <translation>Excluir Orvane de las copias de seguridad</translation>
    </message>
    <message>
        <source>Captures, pins, the river and the database are not backed up. The system screenshot folder is not affected.</source>
        <translation>No se hacen copias de seguridad de las capturas, los elementos fijados, el río ni la base de datos. La carpeta de capturas de pantalla del sistema no se ve afectada.</translation>
    </message>
</context>
</TS>
