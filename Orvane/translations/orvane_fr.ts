<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>AppController</name>
    <message>
        <source>Copy code</source>
        <comment>Lantern pill: copy the barcode value</comment>
        <translation>Copier le code</translation>
    </message>
    <message>
        <source>Open link</source>
        <comment>Lantern pill: open the QR code&apos;s link</comment>
        <translation>Ouvrir le lien</translation>
    </message>
    <message>
        <source>Open link</source>
        <comment>Lantern pill</comment>
        <translation>Ouvrir le lien</translation>
    </message>
    <message>
        <source>Write e-mail</source>
        <comment>Lantern pill</comment>
        <translation>Écrire un e-mail</translation>
    </message>
    <message>
        <source>Call</source>
        <comment>Lantern pill</comment>
        <translation>Appeler</translation>
    </message>
    <message>
        <source>Hide &amp; copy</source>
        <comment>Lantern pill: copy with sensitive info hidden</comment>
        <translation>Masquer et copier</translation>
    </message>
    <message>
        <source>The image could not be saved to the Desktop.</source>
        <comment>Error</comment>
        <translation>L’image n’a pas pu être enregistrée sur le Bureau.</translation>
    </message>
    <message>
        <source>You can pin up to </source>
        <comment>Pin limit error</comment>
        <translation type="vanished">Vous pouvez épingler jusqu’à </translation>
    </message>
    <message>
        <source> lanterns. Unpin one first.</source>
        <comment>Pin limit error</comment>
        <translation type="vanished"> lanternes. Désépinglez-en une d’abord.</translation>
    </message>
    <message>
        <source>The system refused to move the file to the Trash.</source>
        <comment>Trash error</comment>
        <translation>Le système a refusé de mettre le fichier à la corbeille.</translation>
    </message>
    <message>
        <source>Copied</source>
        <comment>HUD under a lantern after click-to-copy</comment>
        <translation>Copié</translation>
    </message>
    <message numerus="yes">
        <source>You can pin up to %n lanterns. Unpin one first.</source>
        <comment>Pin limit error</comment>
        <translation>
            <numerusform>Vous pouvez épingler jusqu’à %n lanterne. Désépinglez-la d’abord.</numerusform>
            <numerusform>Vous pouvez épingler jusqu’à %n lanternes. Désépinglez-en une d’abord.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ApplicationRow</name>
    <message>
        <source>Not installed here</source>
        <translation>Pas installée ici</translation>
    </message>
</context>
<context>
    <name>BasketTagLayer</name>
    <message>
        <source>Basket · %1</source>
        <extracomment>The tag at the old end of the strip with the number of images put out to the basket.</extracomment>
        <translation>Panier · %1</translation>
    </message>
</context>
<context>
    <name>BeautifyPreset</name>
    <message>
        <source>Gradient background</source>
        <extracomment>Beautify preset</extracomment>
        <translation>Fond dégradé</translation>
    </message>
    <message>
        <source>Plain background</source>
        <translation>Fond uni</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>Rounded with shadow</source>
        <translation>Arrondi avec ombre</translation>
    </message>
</context>
<context>
    <name>BrandKit</name>
    <message>
        <source>“%1” was beautified at %2 × %3 pixels, the largest picture a look makes: at most %4 pixels on its longer side and %5 megapixels.</source>
        <translation>« %1 » a été embelli en %2 × %3 pixels, la plus grande image que fait un style : %4 pixels au plus sur son grand côté et %5 mégapixels.</translation>
    </message>
    <message>
        <source>Untitled Preset</source>
        <translation>Préréglage sans nom</translation>
    </message>
    <message>
        <source>Beautify With</source>
        <translation>Embellir avec</translation>
    </message>
    <message>
        <source>Edit Brand Kit…</source>
        <translation>Modifier le kit de marque…</translation>
    </message>
    <message>
        <source>PNG pictures</source>
        <translation>Images PNG</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Choose a PNG logo</source>
        <translation>Choisissez un logo PNG</translation>
    </message>
    <message>
        <source>Choose a picture for the background</source>
        <translation>Choisissez une image pour le fond</translation>
    </message>
    <message>
        <source>Orvane could not read this picture.</source>
        <translation>Orvane n’a pas pu lire cette image.</translation>
    </message>
</context>
<context>
    <name>BrandPresetEditor</name>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
</context>
<context>
    <name>BrandTitles</name>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Dégradé</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>Maillage</translation>
    </message>
    <message>
        <source>Painting</source>
        <translation>Peinture</translation>
    </message>
    <message>
        <source>From Image</source>
        <translation>D’après l’image</translation>
    </message>
    <message>
        <source>Natural</source>
        <translation>Naturel</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Navigateur</translation>
    </message>
    <message>
        <source>Grain</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>Halftone</source>
        <translation>Trame</translation>
    </message>
    <message>
        <source>Fluted Glass</source>
        <translation>Verre cannelé</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>En haut à gauche</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>En haut</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>En haut à droite</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>À gauche</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Au centre</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>À droite</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>En bas à gauche</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>En bas</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>En bas à droite</translation>
    </message>
    <message>
        <source>Dunes</source>
        <translation>Dunes</translation>
    </message>
    <message>
        <source>Hills</source>
        <translation>Collines</translation>
    </message>
    <message>
        <source>Mountains</source>
        <translation>Montagnes</translation>
    </message>
    <message>
        <source>Sea</source>
        <translation>Mer</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Aurore</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Coucher de soleil</translation>
    </message>
    <message>
        <source>Meadow</source>
        <translation>Prairie</translation>
    </message>
    <message>
        <source>Mist</source>
        <translation>Brume</translation>
    </message>
    <message>
        <source>Painted</source>
        <translation>Peint</translation>
    </message>
    <message>
        <source>Matching</source>
        <translation>Assorti</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Vif</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
</context>
<context>
    <name>BugReportExporter</name>
    <message>
        <source>Bug Report %1</source>
        <extracomment>The name of a saved bug report&apos;s folder; %1 is its date, as 2026-12-15 09h05</extracomment>
        <translation>Rapport de bogue %1</translation>
    </message>
    <message>
        <source>Markdown copied</source>
        <translation>Markdown copié</translation>
    </message>
    <message>
        <source>The bug report could not be saved.</source>
        <translation>Le rapport de bogue n’a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Enregistré</translation>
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
        <translation>Enregistrer ici</translation>
    </message>
    <message>
        <source>Orvane writes a folder with bug-report.md and the numbered images.</source>
        <translation>Orvane écrit un dossier contenant bug-report.md et les images numérotées.</translation>
    </message>
    <message>
        <source>Create Bug Report…</source>
        <translation>Créer un rapport de bogue…</translation>
    </message>
</context>
<context>
    <name>ClipCardLayer</name>
    <message>
        <source>just now</source>
        <extracomment>A copied text&apos;s age, under a minute.</extracomment>
        <translation>à l’instant</translation>
    </message>
</context>
<context>
    <name>ClipboardPane</name>
    <message>
        <source>Copied texts are kept only until Orvane quits: no keyring was made or unlocked for the key that seals them. Orvane asks again at its next start.</source>
        <translation>Les textes copiés ne sont gardés que jusqu’à ce qu’Orvane quitte : aucun trousseau n’a été créé ni déverrouillé pour la clé qui les scelle. Orvane redemandera à son prochain démarrage.</translation>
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
        <translation>Grille</translation>
    </message>
</context>
<context>
    <name>CompareMode</name>
    <message>
        <source>Slider</source>
        <comment>Compare mode</comment>
        <translation>Curseur</translation>
    </message>
    <message>
        <source>Onion skin</source>
        <comment>Compare mode</comment>
        <translation>Pelure d’oignon</translation>
    </message>
    <message>
        <source>Difference</source>
        <comment>Compare mode</comment>
        <translation>Différence</translation>
    </message>
</context>
<context>
    <name>EditorColors</name>
    <message>
        <source>Red</source>
        <comment>Editor color</comment>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Orange</source>
        <comment>Editor color</comment>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Yellow</source>
        <comment>Editor color</comment>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Green</source>
        <comment>Editor color</comment>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>Editor color</comment>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Purple</source>
        <comment>Editor color</comment>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Black</source>
        <comment>Editor color</comment>
        <translation>Noir</translation>
    </message>
    <message>
        <source>White</source>
        <comment>Editor color</comment>
        <translation>Blanc</translation>
    </message>
</context>
<context>
    <name>EditorOutput</name>
    <message>
        <source>(edited)</source>
        <comment>Edited file suffix</comment>
        <translation>(modifiée)</translation>
    </message>
</context>
<context>
    <name>EditorPicture</name>
    <message>
        <source>“%1” is %2 × %3 pixels, larger than the editor opens: at most %4 megapixels.</source>
        <translation>« %1 » fait %2 × %3 pixels, plus que l’éditeur n’en ouvre : %4 mégapixels au plus.</translation>
    </message>
    <message>
        <source>The editor could not read “%1”.</source>
        <translation>L’éditeur n’a pas pu lire « %1 ».</translation>
    </message>
</context>
<context>
    <name>EditorTool</name>
    <message>
        <source>Select</source>
        <comment>Editor tool</comment>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Pen</source>
        <comment>Editor tool</comment>
        <translation>Stylo</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <comment>Editor tool</comment>
        <translation>Surligneur</translation>
    </message>
    <message>
        <source>Arrow</source>
        <comment>Editor tool</comment>
        <translation>Flèche</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <comment>Editor tool</comment>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <comment>Editor tool</comment>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Text</source>
        <comment>Editor tool</comment>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Numbered callout</source>
        <comment>Editor tool</comment>
        <translation>Repère numéroté</translation>
    </message>
    <message>
        <source>Blur</source>
        <comment>Editor tool</comment>
        <translation>Flou</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <comment>Editor tool</comment>
        <translation>Pixelliser</translation>
    </message>
    <message>
        <source>Black out</source>
        <comment>Editor tool</comment>
        <translation>Masquer en noir</translation>
    </message>
    <message>
        <source>Crop</source>
        <comment>Editor tool</comment>
        <translation>Recadrer</translation>
    </message>
    <message>
        <source>Cut Out</source>
        <comment>Editor tool that removes a band of rows or columns and joins the rest</comment>
        <translation>Découper</translation>
    </message>
</context>
<context>
    <name>EmptyStripView</name>
    <message>
        <source>No screenshot tool is set up here · Orvane hangs what is saved in %1</source>
        <extracomment>The empty strip&apos;s line where no screenshot tool of the desktop answers a key; %1 is the folder Orvane watches, as in “~/Pictures/Screenshots”.</extracomment>
        <translation>Aucun outil de capture d’écran n’est configuré ici · Orvane accroche ce qui est enregistré dans %1</translation>
    </message>
    <message>
        <source>Take a screenshot, a lantern lights up here</source>
        <extracomment>The empty strip&apos;s message.</extracomment>
        <translation>Prenez une capture, une lanterne s’allume ici</translation>
    </message>
    <message>
        <source>Capture an area</source>
        <extracomment>The empty strip&apos;s hint for the area screenshot shortcut.</extracomment>
        <translation>Capturer une zone</translation>
    </message>
    <message>
        <source>Whole screen</source>
        <extracomment>The empty strip&apos;s hint for the full-screen screenshot shortcut.</extracomment>
        <translation>Tout l’écran</translation>
    </message>
    <message>
        <source>Record the screen</source>
        <extracomment>The empty strip&apos;s hint for the screen recording shortcut.</extracomment>
        <translation>Enregistrer l’écran</translation>
    </message>
</context>
<context>
    <name>FinderService</name>
    <message>
        <source>Orvane can only hang images, recordings and text files.</source>
        <translation>Orvane ne peut accrocher que des images, des enregistrements et des fichiers texte.</translation>
    </message>
</context>
<context>
    <name>FirstRunOffers</name>
    <message>
        <source>Orvane moves itself into ~/.local/bin, where opening at login and updates work reliably.</source>
        <translation type="vanished">Orvane se déplace dans ~/.local/bin, d’où l’ouverture à la connexion et les mises à jour sont fiables.</translation>
    </message>
    <message>
        <source>Orvane copies itself into ~/.local/bin, where opening at login works reliably. This build folder stays as it is.</source>
        <translation>Orvane se copie dans ~/.local/bin, d’où l’ouverture à la connexion est fiable. Ce dossier de compilation reste tel quel.</translation>
    </message>
    <message>
        <source>Install for This User</source>
        <translation>Installer pour cet utilisateur</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Pas maintenant</translation>
    </message>
    <message>
        <source>Images you copy</source>
        <translation>Les images que vous copiez</translation>
    </message>
    <message>
        <source>Text you copy, with its style</source>
        <translation>Le texte que vous copiez, avec son style</translation>
    </message>
    <message>
        <source>Links you copy</source>
        <translation>Les liens que vous copiez</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Ouvrir à la connexion</translation>
    </message>
    <message>
        <source>Hang what you copy too?</source>
        <translation>Suspendre aussi ce que vous copiez ?</translation>
    </message>
    <message>
        <source>Copied images hang next to your screenshots; text and links wait on the Text line, ready to copy again. Password fields, password managers and apps you exclude are always skipped.</source>
        <translation>Les images copiées se suspendent à côté de vos captures ; textes et liens attendent sur la ligne Texte, prêts à être recopiés. Les champs de mot de passe, les gestionnaires de mots de passe et les apps exclues sont toujours ignorés.</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Open Orvane at login?</source>
        <translation>Ouvrir Orvane à la connexion ?</translation>
    </message>
    <message>
        <source>Orvane doesn&apos;t open when you log in, so after a restart your strip is gone until you open it again.</source>
        <translation>Orvane ne s’ouvre pas à la connexion : après un redémarrage, votre fil a disparu jusqu’à ce que vous le rouvriez.</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>Ouvrir à la connexion</translation>
    </message>
    <message>
        <source>Install Orvane for this user first</source>
        <translation>Installez d’abord Orvane pour cet utilisateur</translation>
    </message>
    <message>
        <source>Install Orvane for this user?</source>
        <translation>Installer Orvane pour cet utilisateur ?</translation>
    </message>
    <message>
        <source>Opening at login works reliably only from ~/.local/bin.</source>
        <translation>L’ouverture à la connexion n’est fiable que depuis ~/.local/bin.</translation>
    </message>
    <message>
        <source>Orvane moves itself into ~/.local/bin, where opening at login works reliably.</source>
        <translation>Orvane se déplace dans ~/.local/bin, d’où l’ouverture à la connexion est fiable.</translation>
    </message>
</context>
<context>
    <name>FloatingLoupe</name>
    <message>
        <source>Copied %1</source>
        <translation>Copié : %1</translation>
    </message>
</context>
<context>
    <name>HubStatusMenu</name>
    <message>
        <source>%1 is not available in this build yet.</source>
        <translation type="vanished">%1 n’est pas encore disponible dans cette version.</translation>
    </message>
    <message>
        <source>The image could not be put back.</source>
        <translation>L’image n’a pas pu être remise.</translation>
    </message>
    <message>
        <source>Making a new strip</source>
        <translation type="vanished">Création d’un fil</translation>
    </message>
    <message>
        <source>Scrolling capture</source>
        <translation type="vanished">Capture défilante</translation>
    </message>
    <message>
        <source>Wiping everything</source>
        <translation type="vanished">Tout effacer</translation>
    </message>
    <message>
        <source>The problem report</source>
        <translation type="vanished">Le signalement de problème</translation>
    </message>
    <message>
        <source>Watching a screen region</source>
        <translation type="vanished">La surveillance d’une zone de l’écran</translation>
    </message>
</context>
<context>
    <name>ImageFiles</name>
    <message>
        <source>(beautified)</source>
        <extracomment>File name suffix</extracomment>
        <translation>(embelli)</translation>
    </message>
</context>
<context>
    <name>LanternLayer</name>
    <message>
        <source>Copied</source>
        <extracomment>The confirmation under a lantern after click-to-copy.</extracomment>
        <translation>Copié</translation>
    </message>
    <message>
        <source>Put out</source>
        <extracomment>The hover button that sends a lantern to the basket.</extracomment>
        <translation>Éteindre</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Désépingler</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Épingler</translation>
    </message>
</context>
<context>
    <name>LanternSharing</name>
    <message>
        <source>Share</source>
        <translation>Partager</translation>
    </message>
    <message>
        <source>E-mail…</source>
        <translation>E-mail…</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
</context>
<context>
    <name>LanternSize</name>
    <message>
        <source>Small</source>
        <translation>Petite</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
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
        <translation>Quitter Orvane</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
</context>
<context>
    <name>MinuteChoice</name>
    <message>
        <source>Never</source>
        <extracomment>A settings choice meaning no time limit</extracomment>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>1 hour</source>
        <extracomment>Settings choice</extracomment>
        <translation>1 heure</translation>
    </message>
    <message>
        <source>1 day</source>
        <extracomment>Settings choice</extracomment>
        <translation>1 jour</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <extracomment>Settings choice</extracomment>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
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
        <translation>Suspendu au fil</translation>
    </message>
    <message>
        <source>%1 lanterns</source>
        <translation type="vanished">%1 lanternes</translation>
    </message>
    <message numerus="yes">
        <source>%Ln lanterns</source>
        <translation>
            <numerusform>%Ln lanterne</numerusform>
            <numerusform>%Ln lanternes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OrvaneFocusFilter</name>
    <message>
        <source>Strip stays up</source>
        <translation>Le fil reste levé</translation>
    </message>
    <message>
        <source>Clipboard paused</source>
        <translation>Presse-papiers en pause</translation>
    </message>
    <message>
        <source>No change</source>
        <translation>Aucun changement</translation>
    </message>
</context>
<context>
    <name>PasteQueuePanel</name>
    <message>
        <source>Stop Paste Queue</source>
        <extracomment>The × button of the paste queue pill.</extracomment>
        <translation>Arrêter la file de collage</translation>
    </message>
    <message>
        <source>Paste queue %1/%2</source>
        <extracomment>The paste queue pill: the item on the clipboard of how many.</extracomment>
        <translation>File de collage %1/%2</translation>
    </message>
    <message>
        <source>%1 pastes %2</source>
        <extracomment>The paste queue pill: what the next Ctrl+V pastes.</extracomment>
        <translation>%1 colle %2</translation>
    </message>
</context>
<context>
    <name>PrivacyReport</name>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>in memory only</source>
        <translation>en mémoire seulement</translation>
    </message>
    <message>
        <source>encrypted on this computer</source>
        <translation>chiffrés sur cet ordinateur</translation>
    </message>
    <message>
        <source>Captures on strips</source>
        <translation>Captures sur les fils</translation>
    </message>
    <message>
        <source>In the basket</source>
        <translation>Dans le panier</translation>
    </message>
    <message>
        <source>Snoozed</source>
        <translation>En sommeil</translation>
    </message>
    <message>
        <source>On the river</source>
        <translation>Sur la rivière</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privées</translation>
    </message>
    <message>
        <source>Copied texts</source>
        <translation>Textes copiés</translation>
    </message>
    <message>
        <source>Captures</source>
        <translation>Captures</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Épinglées</translation>
    </message>
    <message>
        <source>Edits and combined images</source>
        <translation>Retouches et images combinées</translation>
    </message>
    <message>
        <source>Shelf</source>
        <translation>Étagère</translation>
    </message>
    <message>
        <source>River</source>
        <translation>Rivière</translation>
    </message>
    <message>
        <source>Voice notes</source>
        <translation>Notes vocales</translation>
    </message>
    <message>
        <source>Database (text in images, history)</source>
        <translation>Base de données (texte des images, historique)</translation>
    </message>
    <message>
        <source>Thumbnails and temporary copies</source>
        <translation>Vignettes et copies temporaires</translation>
    </message>
    <message>
        <source>Text recognition (on this computer)</source>
        <translation>Reconnaissance de texte (sur cet ordinateur)</translation>
    </message>
    <message>
        <source>Desktop search</source>
        <translation>Recherche du bureau</translation>
    </message>
    <message>
        <source>Cloud folder sync</source>
        <translation>Synchronisation du dossier cloud</translation>
    </message>
    <message>
        <source>Shared strips</source>
        <translation>Fils partagés</translation>
    </message>
    <message>
        <source>Where captures were taken</source>
        <translation>Lieu des captures</translation>
    </message>
    <message>
        <source>Update checks</source>
        <translation>Recherche de mises à jour</translation>
    </message>
    <message>
        <source>Update check</source>
        <translation>Recherche de mises à jour</translation>
    </message>
    <message>
        <source>Roadmap</source>
        <extracomment>The roadmap and ideas window</extracomment>
        <translation>Feuille de route</translation>
    </message>
    <message>
        <source>Kept on this computer</source>
        <translation>Gardé sur cet ordinateur</translation>
    </message>
    <message>
        <source>Space used</source>
        <translation>Espace utilisé</translation>
    </message>
    <message>
        <source>Turned on</source>
        <translation>Fonctions activées</translation>
    </message>
    <message>
        <source>Connections in the last 30 days</source>
        <translation>Connexions des 30 derniers jours</translation>
    </message>
    <message>
        <source>Orvane made no connections in the last 30 days.</source>
        <translation>Orvane n’a établi aucune connexion ces 30 derniers jours.</translation>
    </message>
    <message>
        <source>Orvane privacy report</source>
        <translation>Rapport de confidentialité d’Orvane</translation>
    </message>
    <message>
        <source>Language model</source>
        <extracomment>Titles and answers asked of the language model&apos;s server</extracomment>
        <translation>Modèle de langage</translation>
    </message>
    <message>
        <source>Only the date, purpose and server are noted, never what was sent. Text recognition and translation run on this computer; titles and questions go to the language model at %1.</source>
        <translation>Seuls la date, le motif et le serveur sont notés, jamais ce qui a été envoyé. La reconnaissance de texte et la traduction s’exécutent sur cet ordinateur ; les titres et les questions vont au modèle de langage sur %1.</translation>
    </message>
    <message>
        <source>Only the date, purpose and server are noted, never what was sent. Text recognition, titles, translation and questions all run on this computer.</source>
        <translation>Seuls la date, le motif et le serveur sont notés, jamais ce qui a été envoyé. La reconnaissance de texte, les titres, la traduction et les questions s’exécutent tous sur cet ordinateur.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>A line of the report: what, then its value</comment>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Applications (*.desktop)</source>
        <translation>Applications (*.desktop)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Orvane could not start.</source>
        <translation>Orvane n’a pas pu démarrer.</translation>
    </message>
    <message>
        <source>Remove </source>
        <translation type="vanished">Retirer </translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Retirer %1</translation>
    </message>
</context>
<context>
    <name>QuickPasteView</name>
    <message>
        <source>Quick paste: press 1 to %1</source>
        <translation>Collage rapide : appuyez sur 1 à %1</translation>
    </message>
</context>
<context>
    <name>RoadmapView</name>
    <message>
        <source>Couldn’t reach Orvane’s server. Check your connection and try again.</source>
        <translation>Impossible de joindre le serveur d’Orvane. Vérifiez votre connexion et réessayez.</translation>
    </message>
    <message>
        <source>Orvane’s server turned this computer away, so the roadmap can’t be shown.</source>
        <translation>Le serveur d’Orvane a refusé cet ordinateur : la feuille de route ne peut pas s’afficher.</translation>
    </message>
    <message>
        <source>That’s all the suggestions for today. You can send more tomorrow.</source>
        <translation>Vous avez envoyé toutes les suggestions possibles aujourd’hui. Vous pourrez en envoyer d’autres demain.</translation>
    </message>
    <message>
        <source>Voting has closed for this feature.</source>
        <translation>Le vote est clos pour cette fonctionnalité.</translation>
    </message>
    <message>
        <source>This feature is no longer on the roadmap.</source>
        <translation>Cette fonctionnalité ne figure plus sur la feuille de route.</translation>
    </message>
    <message>
        <source>Something went wrong on the server. Try again in a moment.</source>
        <translation>Un problème est survenu sur le serveur. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>The server’s answer is larger than %1, more than any roadmap takes, so it was not read.</source>
        <translation>La réponse du serveur dépasse %1, plus que n’en demande une feuille de route : elle n’a pas été lue.</translation>
    </message>
    <message>
        <source>Shipped, as You Asked</source>
        <translation>Livré, comme vous l’avez demandé</translation>
    </message>
    <message>
        <source>In Progress</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>In Beta</source>
        <translation>En bêta</translation>
    </message>
    <message>
        <source>Planned</source>
        <translation>Prévu</translation>
    </message>
    <message>
        <source>Under Consideration</source>
        <translation>À l’étude</translation>
    </message>
    <message>
        <source>Recently Shipped</source>
        <translation>Livré récemment</translation>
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
        <translation>S’applique à l’arrivée de la capture, avant qu’elle soit suspendue.</translation>
    </message>
    <message>
        <source>Runs once the text in the image is read, a few seconds after it arrives; until then the capture hangs on the current strip. Images only.</source>
        <comment>Rule editor: when the rule runs</comment>
        <translation>S’applique une fois le texte de l’image lu, quelques secondes après son arrivée ; d’ici là, la capture est suspendue au fil actuel. Images uniquement.</translation>
    </message>
    <message>
        <source>Runs once the text in the image is read, a few seconds after it arrives. Images only.</source>
        <comment>Rule editor: when the rule runs</comment>
        <translation>S’applique une fois le texte de l’image lu, quelques secondes après son arrivée. Images uniquement.</translation>
    </message>
    <message>
        <source>New Rule</source>
        <comment>Rule editor title</comment>
        <translation>Nouvelle règle</translation>
    </message>
    <message>
        <source>Edit Rule</source>
        <comment>Rule editor title</comment>
        <translation>Modifier la règle</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>Rule editor: the rule&apos;s name</comment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>When all of these match</source>
        <comment>Rule editor: conditions header</comment>
        <translation>Quand toutes ces conditions sont remplies</translation>
    </message>
    <message>
        <source>Add Condition</source>
        <comment>Rule editor: menu</comment>
        <translation>Ajouter une condition</translation>
    </message>
    <message>
        <source>Then</source>
        <comment>Rule editor: actions header</comment>
        <translation>Alors</translation>
    </message>
    <message>
        <source>Add Action</source>
        <comment>Rule editor: menu</comment>
        <translation>Ajouter une action</translation>
    </message>
    <message>
        <source>Delete Rule</source>
        <comment>Rule editor button</comment>
        <translation>Supprimer la règle</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Rule editor button</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Add Rule</source>
        <comment>Rule editor button: adds the new rule</comment>
        <translation>Ajouter la règle</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>Rule editor button</comment>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Remove</source>
        <comment>Rule editor: remove this line</comment>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <comment>Rule editor: remove a condition or action</comment>
        <translation>Retirer « %1 »</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <comment>Rule editor: remove an app from the condition</comment>
        <translation>Retirer %1</translation>
    </message>
    <message>
        <source>Add App…</source>
        <comment>Button</comment>
        <translation>Ajouter une app…</translation>
    </message>
    <message>
        <source>invoice, receipt</source>
        <comment>Rule editor: example words for “text contains”</comment>
        <translation>facture, reçu</translation>
    </message>
    <message>
        <source>Any of these, separated by commas. Accents and capitals do not matter.</source>
        <comment>Rule editor: text contains hint</comment>
        <translation>L’un de ces mots, séparés par des virgules. Accents et majuscules n’y changent rien.</translation>
    </message>
    <message>
        <source>A password, private key or access token in the text.</source>
        <comment>Rule editor: the has-a-secret condition</comment>
        <translation>Un mot de passe, une clé privée ou un jeton d’accès dans le texte.</translation>
    </message>
    <message>
        <source>Deleted strip</source>
        <comment>Rule editor: the rule&apos;s strip no longer exists</comment>
        <translation>Fil supprimé</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <comment>Rule editor: no folder chosen yet</comment>
        <translation>Choisissez un dossier</translation>
    </message>
    <message>
        <source>Choose…</source>
        <comment>Button</comment>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>When I Open an App…</source>
        <comment>Rule editor: light again when an app becomes active</comment>
        <translation>Quand j’ouvre une app…</translation>
    </message>
    <message>
        <source>Shortcut name</source>
        <comment>Rule editor: run shortcut field</comment>
        <translation>Nom du raccourci</translation>
    </message>
    <message>
        <source>Your Shortcuts</source>
        <comment>Rule editor: menu of the user&apos;s Shortcuts</comment>
        <translation>Vos raccourcis</translation>
    </message>
    <message>
        <source>Up to %1 pinned lanterns.</source>
        <comment>Rule editor: pin</comment>
        <translation>Jusqu’à %1 lanternes épinglées.</translation>
    </message>
    <message>
        <source>Then it goes to the basket.</source>
        <comment>Rule editor: put out after</comment>
        <translation>Puis elle va au panier.</translation>
    </message>
    <message>
        <source>The file stays where it is. Copies and Shortcuts in this rule still run.</source>
        <comment>Rule editor: don’t hang</comment>
        <translation>Le fichier reste où il est. Les copies et raccourcis de cette règle s’exécutent quand même.</translation>
    </message>
    <message>
        <source>Edit…</source>
        <comment>Rules list: edit this rule</comment>
        <translation>Modifier…</translation>
    </message>
    <message>
        <source>Rule on</source>
        <comment>Rules list: the switch of a rule</comment>
        <translation>Règle active</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <comment>Rules list: copy this rule</comment>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>Rules list: delete this rule</comment>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Copy Here</source>
        <comment>Open panel button: the rule copies captures into this folder</comment>
        <translation>Copier ici</translation>
    </message>
    <message>
        <source>Design</source>
        <comment>Name of the strip the Figma rule template makes</comment>
        <translation>Design</translation>
    </message>
    <message>
        <source>Empty Rule</source>
        <comment>Rules list: add a rule without conditions</comment>
        <translation>Règle vide</translation>
    </message>
    <message>
        <source>Templates</source>
        <comment>Rules list: the starter rules</comment>
        <translation>Modèles</translation>
    </message>
    <message>
        <source>A capture matching every condition of a rule gets its actions. Rules run from the top; for the strip, put-out time and snooze, the first match wins.</source>
        <comment>Rules list: explanation</comment>
        <translation>Une capture qui remplit toutes les conditions d’une règle reçoit ses actions. Les règles s’appliquent de haut en bas ; pour le fil, l’heure d’extinction et le rallumage, la première qui correspond l’emporte.</translation>
    </message>
    <message>
        <source>No rules yet</source>
        <comment>Rules list: empty state</comment>
        <translation>Aucune règle pour l’instant</translation>
    </message>
    <message>
        <source>Start from a template: OTP codes that go out on their own, invoices copied to a folder, Figma captures on their own strip.</source>
        <comment>Rules list: empty state</comment>
        <translation>Partez d’un modèle : des codes à usage unique qui s’éteignent seuls, des factures copiées dans un dossier, les captures Figma sur leur propre fil.</translation>
    </message>
    <message>
        <source>Add Rule</source>
        <comment>Rules list: menu button</comment>
        <translation>Ajouter une règle</translation>
    </message>
    <message>
        <source>%1 of %2 rules</source>
        <comment>Rules list: how many rules of the most there may be</comment>
        <translation type="vanished">%1 règles sur %2</translation>
    </message>
    <message numerus="yes">
        <source>%n stored rule(s) after the first %1 were set aside: they stay stored, but only the first %1 run.</source>
        <comment>Rules list: rules past the most were read from storage</comment>
        <translation>
            <numerusform>%n règle enregistrée après les %1 premières a été mise de côté : elle reste enregistrée, mais seules les %1 premières s’appliquent.</numerusform>
            <numerusform>%n règles enregistrées après les %1 premières ont été mises de côté : elles restent enregistrées, mais seules les %1 premières s’appliquent.</numerusform>
        </translation>
    </message>
    <message>
        <source>The words of “%1” were cut to their first %2 when the rules were read.</source>
        <comment>Rules list: a stored rule&apos;s word list was too long</comment>
        <translation>Les mots de « %1 » ont été réduits à leurs premiers %2 à la lecture des règles.</translation>
    </message>
    <message>
        <source>Recognize text on this computer</source>
        <comment>Rules list: switch that turns text recognition on</comment>
        <translation>Reconnaître le texte sur cet ordinateur</translation>
    </message>
    <message>
        <source>Rules on the text, labels or secrets in an image run only when Orvane reads the text.</source>
        <comment>Rules list: why text recognition matters</comment>
        <translation>Les règles portant sur le texte, les étiquettes ou les secrets d’une image ne s’appliquent que si Orvane lit le texte.</translation>
    </message>
    <message>
        <source>App</source>
        <comment>Rule condition: the app in front when the capture was taken</comment>
        <translation>App</translation>
    </message>
    <message>
        <source>Text Contains</source>
        <comment>Rule condition: words in the image&apos;s recognized text</comment>
        <translation>Le texte contient</translation>
    </message>
    <message>
        <source>Label</source>
        <comment>Rule condition: the automatic content label (code, chat…)</comment>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Source</source>
        <comment>Rule condition: screenshot, clipboard, watched folder or shelf</comment>
        <translation>Source</translation>
    </message>
    <message>
        <source>Kind</source>
        <comment>Rule condition: image, video or file</comment>
        <translation>Type</translation>
    </message>
    <message>
        <source>Has a Secret</source>
        <comment>Rule condition: the text holds a password, private key or access token</comment>
        <translation>Contient un secret</translation>
    </message>
    <message>
        <source>Move to Strip</source>
        <comment>Rule action</comment>
        <translation>Déplacer vers le fil</translation>
    </message>
    <message>
        <source>Pin</source>
        <comment>Rule action</comment>
        <translation>Épingler</translation>
    </message>
    <message>
        <source>Copy to Folder</source>
        <comment>Rule action</comment>
        <translation>Copier dans un dossier</translation>
    </message>
    <message>
        <source>Put Out After</source>
        <comment>Rule action: the lantern goes to the basket after a while</comment>
        <translation>Éteindre après</translation>
    </message>
    <message>
        <source>Light Again Later</source>
        <comment>Rule action: the lantern is snoozed until later</comment>
        <translation>Rallumer plus tard</translation>
    </message>
    <message>
        <source>Run Shortcut</source>
        <comment>Rule action</comment>
        <translation>Lancer un raccourci</translation>
    </message>
    <message>
        <source>Don’t Hang</source>
        <comment>Rule action: keep the capture off the strip</comment>
        <translation>Ne pas suspendre</translation>
    </message>
    <message>
        <source>Code</source>
        <comment>Content label</comment>
        <translation>Code</translation>
    </message>
    <message>
        <source>Chat</source>
        <comment>Content label</comment>
        <translation>Discussion</translation>
    </message>
    <message>
        <source>Chart</source>
        <comment>Content label</comment>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Document</source>
        <comment>Content label</comment>
        <translation>Document</translation>
    </message>
    <message>
        <source>Photo</source>
        <comment>Content label</comment>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <comment>Rule source: the screenshot folder</comment>
        <translation>Capture d’écran</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <comment>Rule source</comment>
        <translation>Presse-papiers</translation>
    </message>
    <message>
        <source>Watched Folder</source>
        <comment>Rule source</comment>
        <translation>Dossier surveillé</translation>
    </message>
    <message>
        <source>Shelf</source>
        <comment>Rule source: files dropped on the shelf</comment>
        <translation>Étagère</translation>
    </message>
    <message>
        <source>Image</source>
        <comment>Rule kind</comment>
        <translation>Image</translation>
    </message>
    <message>
        <source>Video</source>
        <comment>Rule kind</comment>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>File</source>
        <comment>Rule kind: any other file on the shelf</comment>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>1 hour</source>
        <comment>Rule: put out after</comment>
        <translation>1 heure</translation>
    </message>
    <message>
        <source>1 day</source>
        <comment>Rule: put out after</comment>
        <translation>1 jour</translation>
    </message>
    <message>
        <source>7 days</source>
        <comment>Rule: put out after</comment>
        <translation>7 jours</translation>
    </message>
    <message>
        <source>When I open %1</source>
        <comment>Rule: light again when an app becomes active</comment>
        <translation>Quand j’ouvre %1</translation>
    </message>
    <message>
        <source>In an hour</source>
        <comment>Rule: light again later</comment>
        <translation>Dans une heure</translation>
    </message>
    <message>
        <source>This evening</source>
        <comment>Rule: light again at 17:00 or 20:00</comment>
        <translation>Ce soir</translation>
    </message>
    <message>
        <source>Tomorrow morning</source>
        <comment>Rule: light again later</comment>
        <translation>Demain matin</translation>
    </message>
    <message>
        <source>Next Monday</source>
        <comment>Rule: light again later</comment>
        <translation>Lundi prochain</translation>
    </message>
    <message>
        <source>OTP codes go out after 1 hour</source>
        <comment>Rule template</comment>
        <translation>Les codes à usage unique s’éteignent après 1 heure</translation>
    </message>
    <message>
        <source>Invoices are copied to a folder</source>
        <comment>Rule template</comment>
        <translation>Les factures sont copiées dans un dossier</translation>
    </message>
    <message>
        <source>Figma captures go to the Design strip</source>
        <comment>Rule template</comment>
        <translation>Les captures Figma vont sur le fil Design</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>Rule summary: one of several alternatives</comment>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>text has %1</source>
        <comment>Rule summary: text contains these words</comment>
        <translation>le texte contient %1</translation>
    </message>
    <message>
        <source>labeled %1</source>
        <comment>Rule summary: content label</comment>
        <translation>étiqueté %1</translation>
    </message>
    <message>
        <source>has a secret</source>
        <comment>Rule summary</comment>
        <translation>contient un secret</translation>
    </message>
    <message>
        <source>a deleted strip</source>
        <comment>Rule summary: its strip was deleted</comment>
        <translation>un fil supprimé</translation>
    </message>
    <message>
        <source>move to %1</source>
        <comment>Rule summary</comment>
        <translation>déplacer vers %1</translation>
    </message>
    <message>
        <source>copy to %1</source>
        <comment>Rule summary: copy to a folder</comment>
        <translation>copier dans %1</translation>
    </message>
    <message>
        <source>put out after %1</source>
        <comment>Rule summary</comment>
        <translation>éteindre après %1</translation>
    </message>
    <message>
        <source>light again: %1</source>
        <comment>Rule summary: snooze</comment>
        <translation>rallumer : %1</translation>
    </message>
    <message>
        <source>run “%1”</source>
        <comment>Rule summary: run a Shortcut</comment>
        <translation>lancer « %1 »</translation>
    </message>
    <message>
        <source>pin</source>
        <comment>Rule summary</comment>
        <translation>épingler</translation>
    </message>
    <message>
        <source>don’t hang</source>
        <comment>Rule summary</comment>
        <translation>ne pas suspendre</translation>
    </message>
    <message>
        <source>Main Strip</source>
        <comment>Name of the default strip</comment>
        <translation>Fil principal</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 rules</source>
        <comment>Rules list: how many rules of the most there may be</comment>
        <translation>
            <numerusform>%n règle sur %1</numerusform>
            <numerusform>%n règles sur %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>Nothing matches.</source>
        <translation>Aucun résultat.</translation>
    </message>
</context>
<context>
    <name>SettingsPane</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Ouvrir à la connexion</translation>
    </message>
    <message>
        <source>Sound when a capture arrives</source>
        <translation>Son à l’arrivée d’une capture</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Rechercher les mises à jour automatiquement</translation>
    </message>
    <message>
        <source>Place pinned lanterns</source>
        <translation>Placer les lanternes épinglées</translation>
    </message>
    <message>
        <source>Hide Orvane from screen sharing and screenshots</source>
        <translation>Cacher Orvane du partage d’écran et des captures</translation>
    </message>
    <message>
        <source>Quiet mode</source>
        <translation>Mode silencieux</translation>
    </message>
    <message>
        <source>Sync pinned lanterns through the cloud folder</source>
        <translation>Synchroniser les lanternes épinglées par le dossier cloud</translation>
    </message>
    <message>
        <source>Cloud folder</source>
        <translation>Dossier cloud</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Rechercher les mises à jour…</translation>
    </message>
    <message>
        <source>Quit Orvane</source>
        <translation>Quitter Orvane</translation>
    </message>
    <message>
        <source>Strip</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Drop the strip when pointing at the top of the screen</source>
        <translation>Faire descendre le fil en pointant le haut de l’écran</translation>
    </message>
    <message>
        <source>Drop the strip briefly when a capture arrives</source>
        <translation>Faire descendre le fil un instant à l’arrivée d’une capture</translation>
    </message>
    <message>
        <source>Announce new captures at the notch</source>
        <translation>Annoncer les nouvelles captures à l’encoche</translation>
    </message>
    <message>
        <source>Show even over full-screen apps</source>
        <translation>Afficher même par-dessus les apps en plein écran</translation>
    </message>
    <message>
        <source>Shortcut to show or hide the strip</source>
        <translation>Raccourci pour afficher ou masquer le fil</translation>
    </message>
    <message>
        <source>Lantern size</source>
        <translation>Taille des lanternes</translation>
    </message>
    <message>
        <source>Lanterns to keep</source>
        <translation>Lanternes à garder</translation>
    </message>
    <message>
        <source>Effect when capturing</source>
        <translation>Effet à la capture</translation>
    </message>
    <message>
        <source>Group captures taken in a burst</source>
        <translation>Grouper les captures prises en rafale</translation>
    </message>
    <message>
        <source>Seasonal light</source>
        <translation>Lumière de saison</translation>
    </message>
    <message>
        <source>Strips</source>
        <translation>Fils</translation>
    </message>
    <message>
        <source>Show Strip</source>
        <translation>Afficher le fil</translation>
    </message>
    <message>
        <source>Hide Strip</source>
        <translation>Masquer le fil</translation>
    </message>
    <message>
        <source>Put Back</source>
        <translation>Remettre</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Tout retirer</translation>
    </message>
    <message>
        <source>Search in Images…</source>
        <translation>Rechercher dans les images…</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Captures d’écran</translation>
    </message>
    <message>
        <source>Let Orvane keep captures instead of the Desktop</source>
        <translation type="vanished">Laisser Orvane garder les captures plutôt que le Bureau</translation>
    </message>
    <message>
        <source>Save folder</source>
        <translation>Dossier d’enregistrement</translation>
    </message>
    <message>
        <source>Screen recordings hang on the strip too</source>
        <translation>Les enregistrements d’écran se suspendent aussi au fil</translation>
    </message>
    <message>
        <source>Keep in the basket</source>
        <translation>Garder dans le panier</translation>
    </message>
    <message>
        <source>River</source>
        <translation>Rivière</translation>
    </message>
    <message>
        <source>Give back the original screenshot settings</source>
        <translation>Rendre les réglages de capture d’origine</translation>
    </message>
    <message>
        <source>Scrolling Capture…</source>
        <translation>Capture défilante…</translation>
    </message>
    <message>
        <source>Watch a Screen Region…</source>
        <translation>Surveiller une zone de l’écran…</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Presse-papiers</translation>
    </message>
    <message>
        <source>Hang copied images</source>
        <translation>Suspendre les images copiées</translation>
    </message>
    <message>
        <source>Keep a history of copied text</source>
        <translation>Garder un historique du texte copié</translation>
    </message>
    <message>
        <source>Items to keep</source>
        <translation>Éléments à garder</translation>
    </message>
    <message>
        <source>Pause for 15 minutes</source>
        <translation>Pause de 15 minutes</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Effacer l’historique</translation>
    </message>
    <message>
        <source>Never record from</source>
        <translation>Ne jamais enregistrer depuis</translation>
    </message>
    <message>
        <source>Clipboard History</source>
        <translation>Historique du presse-papiers</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Confidentialité</translation>
    </message>
    <message>
        <source>Remove location and device details</source>
        <translation>Retirer le lieu et les détails de l’appareil</translation>
    </message>
    <message>
        <source>Veil captures until pointed at</source>
        <translation>Voiler les captures jusqu’à ce qu’on les pointe</translation>
    </message>
    <message>
        <source>Private captures</source>
        <translation>Captures privées</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrouiller</translation>
    </message>
    <message>
        <source>Wipe everything</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Keep Orvane out of backups</source>
        <translation>Exclure Orvane des sauvegardes</translation>
    </message>
    <message>
        <source>Lock Orvane Now</source>
        <translation>Verrouiller Orvane maintenant</translation>
    </message>
    <message>
        <source>Watched Folders</source>
        <translation>Dossiers surveillés</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>Show or hide the strip</source>
        <translation>Afficher ou masquer le fil</translation>
    </message>
    <message>
        <source>Open the clipboard tab</source>
        <translation>Ouvrir l’onglet du presse-papiers</translation>
    </message>
    <message>
        <source>Paste a capture at the cursor</source>
        <translation>Coller une capture au curseur</translation>
    </message>
    <message>
        <source>Veil captures</source>
        <translation>Voiler les captures</translation>
    </message>
    <message>
        <source>Remove Shortcut</source>
        <translation>Retirer le raccourci</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Recognize text on this computer</source>
        <translation>Reconnaître le texte sur cet ordinateur</translation>
    </message>
    <message>
        <source>Hide sensitive information</source>
        <translation>Masquer les informations sensibles</translation>
    </message>
    <message>
        <source>Beautify and automation</source>
        <translation>Embellissement et automatisation</translation>
    </message>
    <message>
        <source>Run a shortcut for every new capture</source>
        <translation>Lancer un raccourci à chaque nouvelle capture</translation>
    </message>
    <message>
        <source>Find captures in desktop search</source>
        <translation>Trouver les captures dans la recherche du bureau</translation>
    </message>
    <message>
        <source>Name and describe captures</source>
        <translation>Nommer et décrire les captures</translation>
    </message>
    <message>
        <source>Ask your captures</source>
        <translation>Interroger vos captures</translation>
    </message>
    <message>
        <source>Secret shield</source>
        <translation>Bouclier à secrets</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traduction</translation>
    </message>
    <message>
        <source>Where captures were taken</source>
        <translation>Où les captures ont été prises</translation>
    </message>
    <message>
        <source>Watched regions</source>
        <translation>Zones surveillées</translation>
    </message>
    <message>
        <source>Brand kit</source>
        <translation>Kit de marque</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Règles</translation>
    </message>
    <message>
        <source>Roadmap</source>
        <translation>Feuille de route</translation>
    </message>
    <message>
        <source>Roadmap &amp; Ideas</source>
        <translation>Feuille de route et idées</translation>
    </message>
    <message>
        <source>Dev Log</source>
        <translation>Journal de développement</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>Suggérer</translation>
    </message>
    <message>
        <source>Vote</source>
        <translation>Voter</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Report a problem</source>
        <translation>Signaler un problème</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Remerciements</translation>
    </message>
    <message>
        <source>Let Orvane keep captures instead of the screenshots folder</source>
        <translation>Laisser Orvane garder les captures plutôt que le dossier des captures d’écran</translation>
    </message>
</context>
<context>
    <name>ShortcutsPane</name>
    <message>
        <source>Show or hide the strip</source>
        <translation>Afficher ou masquer le fil</translation>
    </message>
    <message>
        <source>Open the clipboard tab</source>
        <translation>Ouvrir l’onglet du presse-papiers</translation>
    </message>
    <message>
        <source>Search the strip</source>
        <translation>Rechercher dans le fil</translation>
    </message>
    <message>
        <source>Words in screenshots, copied text and links. Return copies the newest match.</source>
        <translation>Les mots des captures, des textes copiés et des liens. Entrée copie le résultat le plus récent.</translation>
    </message>
    <message>
        <source>Paste a capture at the cursor</source>
        <translation>Coller une capture au curseur</translation>
    </message>
    <message>
        <source>The five newest fan out by the pointer; press 1 to 5.</source>
        <translation>Les cinq plus récentes s’étalent près du pointeur ; appuyez sur 1 à 5.</translation>
    </message>
    <message>
        <source>Veil captures</source>
        <translation>Voiler les captures</translation>
    </message>
    <message>
        <source>Blurs every lantern until you rest the pointer on it.</source>
        <translation>Floute chaque lanterne jusqu’à ce que vous posiez le pointeur dessus.</translation>
    </message>
    <message>
        <source>Wipe everything</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Strips, basket and copied text to the Trash, with 5 seconds to undo.</source>
        <translation>Les fils, le panier et les textes copiés à la corbeille, avec 5 secondes pour annuler.</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Clic</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Alt+Click</source>
        <translation>Alt+Clic</translation>
    </message>
    <message>
        <source>Copy the text in the image</source>
        <translation>Copier le texte de l’image</translation>
    </message>
    <message>
        <source>Shift or Ctrl+Click</source>
        <translation>Maj ou Ctrl+Clic</translation>
    </message>
    <message>
        <source>Select several</source>
        <translation>En sélectionner plusieurs</translation>
    </message>
    <message>
        <source>Double click</source>
        <translation>Double-clic</translation>
    </message>
    <message>
        <source>Open in Preview</source>
        <translation>Ouvrir dans l’aperçu</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Maintenir</translation>
    </message>
    <message>
        <source>Edit or trim</source>
        <translation>Modifier ou découper</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Shift+Drag</source>
        <translation>Maj+Glisser</translation>
    </message>
    <message>
        <source>Drag a beautified copy</source>
        <translation>Glisser une copie embellie</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Épingler</translation>
    </message>
    <message>
        <source>Float on screen</source>
        <translation>Faire flotter à l’écran</translation>
    </message>
    <message>
        <source>Mark as private</source>
        <translation>Marquer comme privée</translation>
    </message>
    <message>
        <source>Search text in images</source>
        <translation>Rechercher le texte des images</translation>
    </message>
    <message>
        <source>Return while searching</source>
        <translation>Entrée pendant une recherche</translation>
    </message>
    <message>
        <source>Copy the newest match</source>
        <translation>Copier le résultat le plus récent</translation>
    </message>
    <message>
        <source>Double click a link</source>
        <translation>Double-clic sur un lien</translation>
    </message>
    <message>
        <source>Open it in the browser</source>
        <translation>L’ouvrir dans le navigateur</translation>
    </message>
    <message>
        <source>Hold a text card</source>
        <translation>Maintenir une carte de texte</translation>
    </message>
    <message>
        <source>Edit the text</source>
        <translation>Modifier le texte</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Updates are not set up in this build yet.</source>
        <translation>Les mises à jour ne sont pas encore prévues dans cette version.</translation>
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
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Screenshots hung like lanterns from the top of the screen.</source>
        <translation>Des captures suspendues comme des lanternes en haut de l’écran.</translation>
    </message>
    <message>
        <source>No account, no analytics, no crash reporter. Text recognition runs on this computer.</source>
        <translation type="vanished">Ni compte, ni statistiques, ni rapport de plantage. La reconnaissance du texte se fait sur cet ordinateur.</translation>
    </message>
    <message>
        <source>The network is used only to check for updates</source>
        <translation type="vanished">Le réseau ne sert qu’à rechercher les mises à jour</translation>
    </message>
    <message>
        <source>. Cloud folder sync goes through a sync service of yours, if you turn it on.</source>
        <translation type="vanished">. La synchronisation du dossier cloud passe par un service de synchronisation à vous, si vous l’activez.</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Confidentialité</translation>
    </message>
    <message>
        <source>Not available in this build</source>
        <translation type="vanished">Indisponible dans cette version</translation>
    </message>
    <message>
        <source>Report a problem</source>
        <translation>Signaler un problème</translation>
    </message>
    <message>
        <source>Nothing is sent automatically. The report opens in your mail app with the app and system versions, a summary of your settings and recent errors, so you can read and edit it first.</source>
        <translation>Rien n’est envoyé automatiquement. Le signalement s’ouvre dans votre app de messagerie avec les versions de l’app et du système, un résumé de vos réglages et les erreurs récentes, pour que vous puissiez d’abord le lire et le modifier.</translation>
    </message>
    <message>
        <source>The strip of lanterns follows the screenshot shelves that came before it, hanging what you capture from the top of the screen. Orvane is written from scratch and uses none of their code, names or artwork.</source>
        <translation>Le fil de lanternes suit les étagères à captures qui l’ont précédé et suspend ce que vous capturez en haut de l’écran. Orvane est écrit de zéro et n’utilise ni leur code, ni leurs noms, ni leurs images.</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Remerciements</translation>
    </message>
    <message>
        <source>Send Report…</source>
        <translation>Envoyer le rapport…</translation>
    </message>
    <message>
        <source>No account, no analytics, no crash reporter. Text recognition runs on this computer. The network is used only to check for updates. Cloud folder sync goes through a sync service of yours, if you turn it on.</source>
        <translation>Ni compte, ni statistiques, ni rapport de plantage. La reconnaissance du texte se fait sur cet ordinateur. Le réseau ne sert qu’à rechercher les mises à jour. La synchronisation du dossier cloud passe par un service de synchronisation à vous, si vous l’activez.</translation>
    </message>
</context>
<context>
    <name>orvane::AppActionsSection</name>
    <message>
        <source>Check Now</source>
        <translation>Vérifier maintenant</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>While Orvane is closed, new screenshots are saved the way the desktop saved them before.</source>
        <translation>Tant qu’Orvane est fermé, les nouvelles captures sont enregistrées comme le bureau le faisait avant.</translation>
    </message>
</context>
<context>
    <name>orvane::AppController</name>
    <message>
        <source>Clear the clipboard history?</source>
        <comment>Alert title</comment>
        <translation>Effacer l’historique du presse-papiers ?</translation>
    </message>
    <message>
        <source>Every copied text is removed from Orvane. This cannot be undone.</source>
        <comment>Alert text</comment>
        <translation>Tous les textes copiés sont retirés d’Orvane. C’est irréversible.</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>Alert button</comment>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Stop Floating</source>
        <translation>Ne plus flotter</translation>
    </message>
    <message>
        <source>Float on Screen</source>
        <translation>Faire flotter à l’écran</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Save to Desktop</source>
        <translation>Enregistrer sur le Bureau</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Désépingler</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Épingler</translation>
    </message>
    <message>
        <source>Export as Report…</source>
        <translation>Exporter en rapport…</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Dégrouper</translation>
    </message>
    <message>
        <source>Remove from Strip</source>
        <translation>Retirer du fil</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mettre à la corbeille</translation>
    </message>
    <message>
        <source>Remove All on the Left</source>
        <translation>Tout retirer à gauche</translation>
    </message>
    <message>
        <source>Remove All on the Right</source>
        <translation>Tout retirer à droite</translation>
    </message>
    <message>
        <source>Move to Strip</source>
        <translation>Déplacer vers le fil</translation>
    </message>
    <message>
        <source>Main Strip</source>
        <translation>Fil principal</translation>
    </message>
    <message>
        <source>Open with Fingerprint</source>
        <translation>Ouvrir avec l’empreinte digitale</translation>
    </message>
    <message>
        <source>Open with Password…</source>
        <translation>Ouvrir avec le mot de passe…</translation>
    </message>
    <message>
        <source>Copy as Image</source>
        <translation>Copier comme image</translation>
    </message>
    <message>
        <source>Copy as File</source>
        <translation>Copier comme fichier</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Copier le texte</translation>
    </message>
    <message>
        <source>Copy Description</source>
        <translation>Copier la description</translation>
    </message>
    <message>
        <source>Hide &amp; Copy</source>
        <translation>Masquer et copier</translation>
    </message>
    <message>
        <source>Unmark Private</source>
        <translation>Ne plus marquer comme privée</translation>
    </message>
    <message>
        <source>Mark as Private</source>
        <translation>Marquer comme privée</translation>
    </message>
    <message>
        <source>unlock Orvane</source>
        <translation>déverrouiller Orvane</translation>
    </message>
    <message>
        <source>show private captures</source>
        <translation>afficher les captures privées</translation>
    </message>
    <message>
        <source>Export Here</source>
        <comment>Open panel button: write the report into this folder</comment>
        <translation>Exporter ici</translation>
    </message>
    <message>
        <source>Orvane writes a folder with report.md and the numbered images.</source>
        <comment>Open panel message</comment>
        <translation>Orvane écrit un dossier avec report.md et les images numérotées.</translation>
    </message>
    <message>
        <source>Orvane Report </source>
        <comment>Folder name for an exported report</comment>
        <translation type="vanished">Rapport Orvane </translation>
    </message>
    <message>
        <source>The report could not be written.</source>
        <comment>Report export error</comment>
        <translation>Le rapport n’a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Today at %1</source>
        <comment>Wake time of a snoozed lantern</comment>
        <translation>Aujourd’hui à %1</translation>
    </message>
    <message>
        <source>Tomorrow at %1</source>
        <comment>Wake time of a snoozed lantern</comment>
        <translation>Demain à %1</translation>
    </message>
    <message>
        <source>In an Hour</source>
        <comment>Snooze choice</comment>
        <translation>Dans une heure</translation>
    </message>
    <message>
        <source>Tonight, </source>
        <comment>Snooze choice</comment>
        <translation type="vanished">Ce soir, </translation>
    </message>
    <message>
        <source>This Afternoon, </source>
        <comment>Snooze choice</comment>
        <translation type="vanished">Cet après-midi, </translation>
    </message>
    <message>
        <source>Tomorrow Morning, </source>
        <comment>Snooze choice</comment>
        <translation type="vanished">Demain matin, </translation>
    </message>
    <message>
        <source>Next Monday, </source>
        <comment>Snooze choice</comment>
        <translation type="vanished">Lundi prochain, </translation>
    </message>
    <message>
        <source>Light Again…</source>
        <comment>Lantern menu</comment>
        <translation>Rallumer…</translation>
    </message>
    <message>
        <source>When I Open</source>
        <comment>Snooze menu header</comment>
        <translation>Quand j’ouvre</translation>
    </message>
    <message>
        <source>Pinned lanterns stay lit. Unpin it first.</source>
        <comment>Snooze error</comment>
        <translation>Les lanternes épinglées restent allumées. Désépinglez-la d’abord.</translation>
    </message>
    <message>
        <source>This lantern is no longer on the strip.</source>
        <comment>Snooze error</comment>
        <translation>Cette lanterne n’est plus sur le fil.</translation>
    </message>
    <message>
        <source>Lanterns to Light Again (</source>
        <comment>Status menu item, before the count</comment>
        <translation type="vanished">Lanternes à rallumer (</translation>
    </message>
    <message>
        <source>Private capture</source>
        <comment>A sealed snoozed lantern&apos;s row</comment>
        <translation>Capture privée</translation>
    </message>
    <message>
        <source>When </source>
        <comment>Wake of a snoozed lantern</comment>
        <translation type="vanished">Quand </translation>
    </message>
    <message>
        <source> opens</source>
        <comment>Wake of a snoozed lantern</comment>
        <translation type="vanished"> s’ouvre</translation>
    </message>
    <message>
        <source>Wiped</source>
        <translation>Effacé</translation>
    </message>
    <message>
        <source>Wiping…</source>
        <translation>Effacement…</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The file “%1” could not be saved.</source>
        <comment>Alert when a made image cannot be written</comment>
        <translation>Le fichier « %1 » n’a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>The file of this image is gone.</source>
        <translation>Le fichier de cette image a disparu.</translation>
    </message>
    <message>
        <source>This image could not be moved to the river.</source>
        <translation>Cette image n’a pas pu descendre dans la rivière.</translation>
    </message>
    <message>
        <source>River…</source>
        <comment>Status menu item: opens the river window</comment>
        <translation>Rivière…</translation>
    </message>
    <message>
        <source>Light Again on Strip</source>
        <comment>River card menu</comment>
        <extracomment>The river card menu: hangs the capture on the strip again.</extracomment>
        <translation>Rallumer sur le fil</translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>Lantern menu</comment>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>Lantern menu</comment>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <comment>Lantern menu</comment>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <comment>Lantern menu</comment>
        <translation>Mettre à la corbeille</translation>
    </message>
    <message>
        <source>Sync needs a cloud folder. Choose one under Settings › General › Cloud folder, then turn sync on again.</source>
        <translation type="vanished">La synchronisation a besoin d’un dossier cloud. Choisissez-en un dans Réglages › Général › Dossier cloud, puis réactivez la synchronisation.</translation>
    </message>
    <message>
        <source>“%1” is no longer shared with you</source>
        <translation>« %1 » n’est plus partagé avec vous</translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>De %1</translation>
    </message>
    <message>
        <source>Its captures are in the basket. No file was deleted.</source>
        <translation>Ses captures sont dans le panier. Aucun fichier n’a été supprimé.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Shared strips need a cloud folder. Choose one under Settings › General › Cloud folder and let a sync service share it to keep them in step.</source>
        <translation>Les fils partagés ont besoin d’un dossier cloud. Choisissez-en un dans Réglages › Général › Dossier cloud et laissez un service de synchronisation le partager pour les garder à jour.</translation>
    </message>
    <message>
        <source>From someone on this strip</source>
        <translation>De quelqu’un sur ce fil</translation>
    </message>
    <message>
        <source>“%1” was not handed out: a copy without its location and camera details could not be made.</source>
        <comment>Alert</comment>
        <translation>« %1 » n’a pas été transmis : impossible d’en faire une copie sans sa position ni les détails de l’appareil photo.</translation>
    </message>
    <message>
        <source>No e-mail application could be opened.</source>
        <extracomment>Shown in the share window when no mail application could be started</extracomment>
        <translation>Aucune application de messagerie n’a pu être ouverte.</translation>
    </message>
    <message>
        <source>Join my strip “%1” in Orvane</source>
        <extracomment>Subject of the e-mail that invites someone to a shared strip; %1 is the strip&apos;s name</extracomment>
        <translation>Rejoignez mon fil « %1 » dans Orvane</translation>
    </message>
    <message>
        <source>Open the link below to join the strip “%1” in Orvane:

</source>
        <extracomment>Body of the e-mail that invites someone to a shared strip, before the link the sender pastes; %1 is the strip&apos;s name</extracomment>
        <translation>Ouvrez le lien ci-dessous pour rejoindre le fil « %1 » dans Orvane :

</translation>
    </message>
    <message>
        <source>Orvane could not share this strip. </source>
        <translation type="vanished">Orvane n’a pas pu partager ce fil. </translation>
    </message>
    <message>
        <source>The strip could not be shared: %1</source>
        <extracomment>Alert when a strip could not be shared; %1 says why</extracomment>
        <translation>Le fil n’a pas pu être partagé : %1</translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>Quelqu’un</translation>
    </message>
    <message>
        <source>%1 (invited)</source>
        <extracomment>A person in the list of a shared strip who has not joined yet</extracomment>
        <translation>%1 (invité)</translation>
    </message>
    <message>
        <source>Nobody has joined yet.</source>
        <extracomment>%1 is the list of people, as &quot;A, B, and C&quot;</extracomment>
        <translation>Personne ne l’a encore rejoint.</translation>
    </message>
    <message>
        <source>Some files of this strip in the cloud folder were refused: nobody on the strip wrote them, or they were changed since. Orvane&apos;s log names each one.</source>
        <extracomment>Added to who shares a strip when files of its share in the cloud folder were refused</extracomment>
        <translation>Certains fichiers de ce fil dans le dossier cloud ont été refusés : personne sur le fil ne les a écrits, ou ils ont été modifiés depuis. Le journal d’Orvane les nomme un par un.</translation>
    </message>
    <message>
        <source>Shared with %1.</source>
        <translation>Partagé avec %1.</translation>
    </message>
    <message>
        <source>“%1” is shared</source>
        <translation>« %1 » est partagé</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Manage People…</source>
        <translation>Gérer les personnes…</translation>
    </message>
    <message>
        <source>Stop Sharing…</source>
        <translation>Arrêter le partage…</translation>
    </message>
    <message>
        <source>Leave Strip…</source>
        <translation>Quitter le fil…</translation>
    </message>
    <message>
        <source>Stop sharing “%1”?</source>
        <translation>Arrêter le partage de « %1 » ?</translation>
    </message>
    <message>
        <source>The strip stays on this computer with its captures. For everyone else it goes away, and its captures go to their basket.</source>
        <translation>Le fil reste sur cet ordinateur avec ses captures. Pour tous les autres, il disparaît et ses captures vont dans leur panier.</translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation>Arrêter le partage</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Leave “%1”?</source>
        <translation>Quitter « %1 » ?</translation>
    </message>
    <message>
        <source>Its captures go to the basket. No file is deleted.</source>
        <translation>Ses captures vont dans le panier. Aucun fichier n’est supprimé.</translation>
    </message>
    <message>
        <source>Leave Strip</source>
        <translation>Quitter le fil</translation>
    </message>
    <message>
        <source>Orvane could not join this shared strip. </source>
        <translation type="vanished">Orvane n’a pas pu rejoindre ce fil partagé. </translation>
    </message>
    <message>
        <source>Shared Strip</source>
        <translation>Fil partagé</translation>
    </message>
    <message>
        <source>Join “%1” shared by %2?</source>
        <extracomment>Asked before joining a strip from an invitation; %1 is the strip, %2 the person who shares it</extracomment>
        <translation>Rejoindre « %1 », partagé par %2 ?</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Rejoindre</translation>
    </message>
    <message>
        <source>%1 · Basket</source>
        <comment>Answer card: when a source image was taken, in the basket</comment>
        <translation>%1 · Panier</translation>
    </message>
    <message>
        <source>%1 · River</source>
        <comment>Answer card: when a source image was taken, on the river</comment>
        <translation>%1 · Rivière</translation>
    </message>
    <message numerus="yes">
        <source>Combine %n Images…</source>
        <comment>Lantern menu</comment>
        <translation>
            <numerusform>Combiner %n image…</numerusform>
            <numerusform>Combiner %n images…</numerusform>
        </translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>Compare</source>
        <comment>Window title</comment>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>Combined</source>
        <comment>File name for combined images</comment>
        <translation>Combinaison</translation>
    </message>
    <message numerus="yes">
        <source>Combine %n Images</source>
        <comment>Window title</comment>
        <translation>
            <numerusform>Combiner %n image</numerusform>
            <numerusform>Combiner %n images</numerusform>
        </translation>
    </message>
    <message>
        <source>The edited image was saved as “%1”, but it could not take the capture’s place on the strip.</source>
        <comment>Alert when a saved edit cannot replace its capture</comment>
        <translation>L’image modifiée a été enregistrée sous « %1 », mais elle n’a pas pu prendre la place de la capture sur le fil.</translation>
    </message>
    <message>
        <source>Edit Image…</source>
        <translation>Modifier l’image…</translation>
    </message>
    <message>
        <source>Beautify…</source>
        <translation>Embellir…</translation>
    </message>
    <message>
        <source>Beautify &amp; Copy</source>
        <translation>Embellir et copier</translation>
    </message>
    <message>
        <source>Orvane can&apos;t use the microphone</source>
        <translation type="vanished">Orvane ne peut pas utiliser le micro</translation>
    </message>
    <message>
        <source>No sound server or microphone answers. Check that the sound server is running and a microphone is connected to record voice notes.</source>
        <translation type="vanished">Aucun serveur de son ni micro ne répond. Vérifiez que le serveur de son fonctionne et qu&apos;un micro est branché pour enregistrer des notes vocales.</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation type="vanished">Pas maintenant</translation>
    </message>
    <message>
        <source>The voice note could not be played.</source>
        <translation type="vanished">La note vocale n’a pas pu être lue.</translation>
    </message>
    <message>
        <source>Record Note (hold V)</source>
        <translation type="vanished">Enregistrer une note (maintenir V)</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation type="vanished">Arrêter la lecture</translation>
    </message>
    <message>
        <source>Play Note</source>
        <translation type="vanished">Lire la note</translation>
    </message>
    <message>
        <source>Copy Note</source>
        <translation type="vanished">Copier la note</translation>
    </message>
    <message>
        <source>Delete Note</source>
        <translation type="vanished">Supprimer la note</translation>
    </message>
    <message>
        <source>Allow Orvane to read the page open in %1?</source>
        <comment>Alert: %1 is a web browser</comment>
        <translation>Autoriser Orvane à lire la page ouverte dans %1 ?</translation>
    </message>
    <message>
        <source>Orvane keeps the address and title of the page with each capture you take in it, so you can go back there and find the capture by page or site. If you say no, only the app is kept.</source>
        <comment>Alert</comment>
        <translation>Orvane garde l’adresse et le titre de la page avec chaque capture que vous y faites, pour que vous puissiez y revenir et retrouver la capture par page ou par site. Si vous refusez, seule l’app est gardée.</translation>
    </message>
    <message>
        <source>Allow</source>
        <comment>Alert button</comment>
        <translation>Autoriser</translation>
    </message>
    <message>
        <source>Don’t Allow</source>
        <comment>Alert button</comment>
        <translation>Ne pas autoriser</translation>
    </message>
    <message>
        <source>Return to Where It Was Taken</source>
        <comment>Lantern menu</comment>
        <translation>Revenir là où elle a été prise</translation>
    </message>
    <message>
        <source>Copy as Table</source>
        <comment>Lantern menu</comment>
        <translation>Copier comme tableau</translation>
    </message>
    <message>
        <source>Save as CSV…</source>
        <comment>Lantern menu</comment>
        <translation>Enregistrer en CSV…</translation>
    </message>
    <message>
        <source>Copy as Code</source>
        <comment>Lantern menu</comment>
        <translation>Copier comme code</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <comment>Save panel title</comment>
        <translation>Enregistrer en CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <comment>Save panel filter</comment>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>The table could not be saved.</source>
        <comment>Alert</comment>
        <translation>Le tableau n’a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Copy code </source>
        <comment>Lantern pill: followed by the one-time code</comment>
        <translation type="vanished">Copier le code </translation>
    </message>
    <message>
        <source>Copy account number</source>
        <comment>Lantern pill</comment>
        <translation>Copier le numéro de compte</translation>
    </message>
    <message>
        <source>Copy Code </source>
        <comment>Smart action: followed by the one-time code</comment>
        <translation type="vanished">Copier le code </translation>
    </message>
    <message>
        <source>Copy Account Number</source>
        <comment>Smart action</comment>
        <translation>Copier le numéro de compte</translation>
    </message>
    <message>
        <source>Copy Transfer Note</source>
        <comment>Smart action</comment>
        <translation>Copier le motif du virement</translation>
    </message>
    <message>
        <source>Add to Calendar…</source>
        <comment>Smart action</comment>
        <translation>Ajouter au calendrier…</translation>
    </message>
    <message>
        <source>Light Again at </source>
        <comment>Smart action: followed by the date and time</comment>
        <translation type="vanished">Rallumer le </translation>
    </message>
    <message>
        <source>Open in Maps</source>
        <comment>Smart action</comment>
        <translation>Ouvrir dans Cartes</translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>Lantern menu: the smart actions&apos; section</comment>
        <translation>Actions</translation>
    </message>
    <message>
        <source>The event could not be prepared for Calendar.</source>
        <comment>Alert</comment>
        <translation>L’événement n’a pas pu être préparé pour le calendrier.</translation>
    </message>
    <message>
        <source>The text could not be saved.</source>
        <comment>Edit Text</comment>
        <translation>Le texte n’a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>An empty text cannot be saved.</source>
        <comment>Edit Text</comment>
        <translation>Un texte vide ne peut pas être enregistré.</translation>
    </message>
    <message>
        <source>This text is no longer in the clipboard history.</source>
        <comment>Edit Text</comment>
        <translation>Ce texte ne figure plus dans l’historique du presse-papiers.</translation>
    </message>
    <message>
        <source>Trim…</source>
        <translation>Couper…</translation>
    </message>
    <message>
        <source>Scrolling Capture</source>
        <comment>The start of a scrolling capture&apos;s file name</comment>
        <translation>Capture défilante</translation>
    </message>
    <message>
        <source>The recording could not be trimmed.</source>
        <comment>Alert when a trimmed copy cannot be written</comment>
        <translation>L’enregistrement n’a pas pu être coupé.</translation>
    </message>
    <message>
        <source>Orvane could not read that text file.</source>
        <translation type="vanished">Orvane n’a pas pu lire ce fichier texte.</translation>
    </message>
    <message>
        <source>Translate Image</source>
        <comment>Image translation</comment>
        <translation type="vanished">Traduire l’image</translation>
    </message>
    <message>
        <source>The text is already in %1</source>
        <comment>Image translation</comment>
        <translation type="vanished">Le texte est déjà en %1</translation>
    </message>
    <message>
        <source>Translation into %1 isn’t available for this text</source>
        <comment>Image translation</comment>
        <translation type="vanished">La traduction en %1 n’est pas disponible pour ce texte</translation>
    </message>
    <message>
        <source>Couldn’t translate this image</source>
        <comment>Image translation</comment>
        <translation type="vanished">Impossible de traduire cette image</translation>
    </message>
    <message>
        <source>Show Original</source>
        <comment>Image translation</comment>
        <translation type="vanished">Afficher l’original</translation>
    </message>
    <message>
        <source>Copy Translation</source>
        <comment>Image translation</comment>
        <translation type="vanished">Copier la traduction</translation>
    </message>
    <message>
        <source>Hang Translated Image</source>
        <comment>Image translation</comment>
        <translation type="vanished">Accrocher l’image traduite</translation>
    </message>
    <message>
        <source>Translate Into</source>
        <comment>Image translation</comment>
        <translation type="vanished">Traduire en</translation>
    </message>
    <message>
        <source>Automatic</source>
        <comment>Image translation</comment>
        <translation type="vanished">Automatique</translation>
    </message>
    <message>
        <source>Loading Languages…</source>
        <comment>Image translation</comment>
        <translation type="vanished">Chargement des langues…</translation>
    </message>
    <message>
        <source>Translated to %1</source>
        <comment>Image translation</comment>
        <translation type="vanished">Traduit en %1</translation>
    </message>
    <message>
        <source>Couldn’t read the original image.</source>
        <comment>Image translation</comment>
        <translation type="vanished">Impossible de lire l’image originale.</translation>
    </message>
    <message>
        <source>Captures</source>
        <comment>Report heading</comment>
        <translation>Captures</translation>
    </message>
    <message>
        <source>Voice note</source>
        <comment>Report: voice note heading</comment>
        <translation>Note vocale</translation>
    </message>
    <message>
        <source>Text in the image</source>
        <comment>Report: OCR text heading</comment>
        <translation>Texte dans l’image</translation>
    </message>
    <message>
        <source>New Strip</source>
        <translation>Nouveau fil</translation>
    </message>
    <message>
        <source>For example “Work”, “Personal”, or a project name.</source>
        <translation>Par exemple « Travail », « Personnel » ou le nom d’un projet.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Rename Strip</source>
        <translation>Renommer le fil</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Delete the strip “%1”?</source>
        <translation>Supprimer le fil « %1 » ?</translation>
    </message>
    <message>
        <source>Its lanterns move to the Main Strip. No image is deleted.</source>
        <translation>Ses lanternes vont sur le fil principal. Aucune image n’est supprimée.</translation>
    </message>
    <message>
        <source>Delete Strip</source>
        <translation>Supprimer le fil</translation>
    </message>
    <message>
        <source>The disk is full</source>
        <comment>Notification</comment>
        <translation>Le disque est plein</translation>
    </message>
    <message>
        <source>New captures and copied texts wait for space on the disk. They are kept as soon as there is room again.</source>
        <comment>Notification</comment>
        <translation>Les nouvelles captures et les textes copiés attendent de la place sur le disque. Ils seront gardés dès qu’il y aura de nouveau de la place.</translation>
    </message>
    <message>
        <source>Captures and copied texts are kept</source>
        <comment>Notification</comment>
        <translation>Les captures et les textes copiés sont gardés</translation>
    </message>
    <message>
        <source>There is room on the disk again: what waited for it is kept.</source>
        <comment>Notification</comment>
        <translation>Il y a de nouveau de la place sur le disque : ce qui l’attendait est gardé.</translation>
    </message>
    <message>
        <source>Orvane Report %1</source>
        <comment>Folder name for an exported report: %1 is the date and time</comment>
        <translation>Rapport Orvane %1</translation>
    </message>
    <message>
        <source>Copy code %1</source>
        <comment>Lantern pill: %1 is the one-time code</comment>
        <translation>Copier le code %1</translation>
    </message>
    <message>
        <source>Copy Code %1</source>
        <comment>Smart action: %1 is the one-time code</comment>
        <translation>Copier le code %1</translation>
    </message>
    <message>
        <source>Light Again at %1</source>
        <comment>Smart action: %1 is the date and time</comment>
        <translation>Rallumer le %1</translation>
    </message>
    <message>
        <source>Lanterns to Light Again (%1)</source>
        <comment>Status menu item: %1 is the count</comment>
        <translation>Lanternes à rallumer (%1)</translation>
    </message>
    <message>
        <source>When %1 opens</source>
        <comment>Wake of a snoozed lantern: %1 is the app</comment>
        <translation>Quand %1 s’ouvre</translation>
    </message>
    <message>
        <source>Orvane could not share this strip. %1</source>
        <translation>Orvane n’a pas pu partager ce fil. %1</translation>
    </message>
    <message>
        <source>Orvane could not join this shared strip. The invitation link is incomplete.</source>
        <translation>Orvane n’a pas pu rejoindre ce fil partagé. Le lien d’invitation est incomplet.</translation>
    </message>
    <message>
        <source>Orvane could not join this shared strip. %1</source>
        <translation>Orvane n’a pas pu rejoindre ce fil partagé. %1</translation>
    </message>
    <message>
        <source>Tonight, %1</source>
        <comment>Snooze choice: %1 is the time</comment>
        <translation>Ce soir, %1</translation>
    </message>
    <message>
        <source>This Afternoon, %1</source>
        <comment>Snooze choice: %1 is the time</comment>
        <translation>Cet après-midi, %1</translation>
    </message>
    <message>
        <source>Tomorrow Morning, %1</source>
        <comment>Snooze choice: %1 is the time</comment>
        <translation>Demain matin, %1</translation>
    </message>
    <message>
        <source>Next Monday, %1</source>
        <comment>Snooze choice: %1 is the time</comment>
        <translation>Lundi prochain, %1</translation>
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
        <translation>Le modèle de langage n’a pas répondu : rien ne répond à son adresse.</translation>
    </message>
    <message>
        <source>The language model did not answer: its server reported an error.</source>
        <translation>Le modèle de langage n’a pas répondu : son serveur a signalé une erreur.</translation>
    </message>
    <message>
        <source>The language model did not answer: its reply could not be read.</source>
        <translation>Le modèle de langage n’a pas répondu : sa réponse est illisible.</translation>
    </message>
    <message>
        <source>The language model did not answer: its reply was empty.</source>
        <translation>Le modèle de langage n’a pas répondu : sa réponse était vide.</translation>
    </message>
    <message>
        <source>The language model was not asked: these images hold private text.</source>
        <translation>Le modèle de langage n’a pas été interrogé : ces images contiennent du texte privé.</translation>
    </message>
    <message>
        <source>Answer</source>
        <comment>Answer card under the search: its name for assistive technology</comment>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Image %1, %2</source>
        <comment>Answer card: a numbered source image and its caption</comment>
        <translation>Image %1, %2</translation>
    </message>
    <message>
        <source>Looking through your captures…</source>
        <translation>Recherche dans vos captures…</translation>
    </message>
    <message>
        <source>Images that may hold the answer</source>
        <translation>Images qui contiennent peut-être la réponse</translation>
    </message>
    <message>
        <source>Nothing in your captures answers this.</source>
        <translation>Rien dans vos captures ne répond à cette question.</translation>
    </message>
    <message>
        <source>Closest images</source>
        <translation>Images les plus proches</translation>
    </message>
    <message>
        <source>Ask about something in your captures, like “wifi password yesterday?”</source>
        <translation>Posez une question sur le contenu de vos captures, par exemple « mot de passe wifi hier ? »</translation>
    </message>
</context>
<context>
    <name>orvane::AskSettingsSection</name>
    <message>
        <source>End a search with “?” and press Return</source>
        <translation>Terminez une recherche par « ? » et appuyez sur Entrée</translation>
    </message>
    <message>
        <source>Ask your captures</source>
        <translation>Interroger vos captures</translation>
    </message>
    <message>
        <source>Turn on text recognition first: answers come from the text in your images.</source>
        <translation>Activez d’abord la reconnaissance de texte : les réponses viennent du texte de vos images.</translation>
    </message>
    <message>
        <source>The language model on this computer answers from up to six images and shows them. Nothing leaves this computer.</source>
        <translation>Le modèle de langage de cet ordinateur répond à partir de six images au plus et les affiche. Rien ne quitte cet ordinateur.</translation>
    </message>
    <message>
        <source>Shows the images most likely to hold the answer, with the matching line. With a language model set up, it also answers in a sentence.</source>
        <translation>Affiche les images les plus susceptibles de contenir la réponse, avec la ligne correspondante. Avec un modèle de langage configuré, une réponse en une phrase s’y ajoute.</translation>
    </message>
    <message>
        <source>The language model at %1 answers from up to six images, which are shown. Your question and the text of those images are sent there.</source>
        <translation>Le modèle de langage sur %1 répond à partir de six images au plus, qui sont affichées. Votre question et le texte de ces images lui sont envoyés.</translation>
    </message>
</context>
<context>
    <name>orvane::BasketCard</name>
    <message>
        <source>The oldest image on the strip goes to the basket to make room.</source>
        <translation>La plus ancienne image du fil passe dans le panier pour faire de la place.</translation>
    </message>
    <message>
        <source>Hang it back on the strip</source>
        <translation>La raccrocher au fil</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Let it drift down to the river now</source>
        <translation>La laisser descendre dans la rivière dès maintenant</translation>
    </message>
    <message>
        <source>Drift Down to the River</source>
        <extracomment>The drift button of a basket card and its context menu item.</extracomment>
        <translation>Descendre dans la rivière</translation>
    </message>
</context>
<context>
    <name>orvane::BasketView</name>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Hier</translation>
    </message>
    <message>
        <source>Put out %1</source>
        <extracomment>A basket card&apos;s caption: &quot;Put out&quot; and how long ago, as &quot;5 minutes ago&quot;.</extracomment>
        <translation>Éteinte %1</translation>
    </message>
    <message>
        <source>%1 days left</source>
        <translation type="vanished">%1 jours restants</translation>
    </message>
    <message>
        <source>%1 images · each drifts down to the river after %2 days</source>
        <translation type="vanished">%1 images · chacune descend dans la rivière après %2 jours</translation>
    </message>
    <message>
        <source>%1 images · each goes to the Trash after %2 days</source>
        <translation type="vanished">%1 images · chacune part à la corbeille après %2 jours</translation>
    </message>
    <message>
        <source>Put-out images</source>
        <translation>Images éteintes</translation>
    </message>
    <message>
        <source>View River</source>
        <translation>Voir la rivière</translation>
    </message>
    <message>
        <source>Empty Basket…</source>
        <translation>Vider le panier…</translation>
    </message>
    <message>
        <source>Search the basket</source>
        <translation>Rechercher dans le panier</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The strip is full: restoring an image puts out the oldest one.</source>
        <translation>Le fil est plein : restaurer une image éteint la plus ancienne.</translation>
    </message>
    <message>
        <source>The basket is empty.</source>
        <translation>Le panier est vide.</translation>
    </message>
    <message>
        <source>Nothing matches.</source>
        <translation>Aucun résultat.</translation>
    </message>
    <message>
        <source>Orvane</source>
        <translation>Orvane</translation>
    </message>
    <message>
        <source>Empty the basket?</source>
        <translation>Vider le panier ?</translation>
    </message>
    <message>
        <source>Images in Orvane&apos;s folders go to the Trash, where you can still get them back. Images elsewhere stay where they are.</source>
        <translation>Les images des dossiers d’Orvane partent à la corbeille, où vous pouvez encore les récupérer. Les autres images restent où elles sont.</translation>
    </message>
    <message>
        <source>Empty Basket</source>
        <translation>Vider le panier</translation>
    </message>
    <message>
        <source>Delete Orvane&apos;s images permanently, skipping the Trash</source>
        <translation>Supprimer définitivement les images d’Orvane, sans passer par la corbeille</translation>
    </message>
    <message>
        <source>Delete these images permanently?</source>
        <translation>Supprimer définitivement ces images ?</translation>
    </message>
    <message>
        <source>They will not be in the Trash and cannot be brought back.</source>
        <translation>Elles ne seront pas dans la corbeille et ne pourront pas être récupérées.</translation>
    </message>
    <message>
        <source>Delete Permanently</source>
        <translation>Supprimer définitivement</translation>
    </message>
    <message numerus="yes">
        <source>%n days left</source>
        <translation>
            <numerusform>%n jour restant</numerusform>
            <numerusform>%n jours restants</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>each drifts down to the river after %n days</source>
        <translation>
            <numerusform>chacune descend dans la rivière après %n jour</numerusform>
            <numerusform>chacune descend dans la rivière après %n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>each goes to the Trash after %n days</source>
        <translation>
            <numerusform>chacune part à la corbeille après %n jour</numerusform>
            <numerusform>chacune part à la corbeille après %n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln images</source>
        <translation>
            <numerusform>%Ln image</numerusform>
            <numerusform>%Ln images</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::BrandKitSection</name>
    <message>
        <source>Brand kit</source>
        <translation>Kit de marque</translation>
    </message>
    <message>
        <source>Use for Shift-drag and “Beautify &amp; Copy”</source>
        <translation>Utiliser pour Maj-glisser et « Embellir et copier »</translation>
    </message>
    <message>
        <source>Built-in: %1</source>
        <translation>Intégré : %1</translation>
    </message>
    <message>
        <source>Chosen in Settings › Tools.</source>
        <translation>Choisi dans Réglages › Outils.</translation>
    </message>
    <message>
        <source>Kept, not used: only the first %1 presets are used.</source>
        <translation type="vanished">Conservé, non utilisé : seuls les %1 premiers préréglages sont utilisés.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Supprimer…</translation>
    </message>
    <message>
        <source>New Preset</source>
        <translation>Nouveau préréglage</translation>
    </message>
    <message>
        <source>%1 of %2 presets</source>
        <translation type="vanished">%1 préréglages sur %2</translation>
    </message>
    <message>
        <source>Shift-drag a lantern, or choose “Beautify &amp; Copy”, to use the chosen preset.</source>
        <translation>Glissez une lanterne avec Maj, ou choisissez « Embellir et copier », pour utiliser le préréglage choisi.</translation>
    </message>
    <message>
        <source>My Preset</source>
        <translation>Mon préréglage</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>%1 copie</translation>
    </message>
    <message>
        <source>Delete Preset</source>
        <translation>Supprimer le préréglage</translation>
    </message>
    <message>
        <source>Delete the preset “%1”?</source>
        <translation>Supprimer le préréglage « %1 » ?</translation>
    </message>
    <message numerus="yes">
        <source>Kept, not used: only the first %n presets are used.</source>
        <translation>
            <numerusform>Conservé, non utilisé : seul le premier préréglage est utilisé.</numerusform>
            <numerusform>Conservé, non utilisé : seuls les %n premiers préréglages sont utilisés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 presets</source>
        <translation>
            <numerusform>%n préréglage sur %1</numerusform>
            <numerusform>%n préréglages sur %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::BrandPresetEditor</name>
    <message>
        <source>Edit “%1”</source>
        <translation>Modifier « %1 »</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Mélanger</translation>
    </message>
    <message>
        <source>Painting</source>
        <translation>Peinture</translation>
    </message>
    <message>
        <source>Taken from each image when it is beautified.</source>
        <translation>Prises dans chaque image quand elle est embellie.</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Marge</translation>
    </message>
    <message>
        <source>Corner radius</source>
        <translation>Arrondi des coins</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Ombre</translation>
    </message>
    <message>
        <source>Logo opacity</source>
        <translation>Opacité du logo</translation>
    </message>
    <message>
        <source>Logo size</source>
        <translation>Taille du logo</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>Filigrane</translation>
    </message>
    <message>
        <source>Your name or site</source>
        <translation>Votre nom ou site</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>Corner</source>
        <translation>Coin</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>A PNG, ideally with a transparent background.</source>
        <translation>Un PNG, idéalement sur fond transparent.</translation>
    </message>
</context>
<context>
    <name>orvane::BugReportModel</name>
    <message>
        <source>Bug report</source>
        <translation>Rapport de bogue</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Étapes</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Attendu</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Constaté</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Environnement</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>App</source>
        <translation>App</translation>
    </message>
    <message>
        <source>Captured at</source>
        <translation>Capturé dans</translation>
    </message>
    <message>
        <source>Voice note</source>
        <translation>Note vocale</translation>
    </message>
</context>
<context>
    <name>orvane::BugReportView</name>
    <message>
        <source>Bug Report</source>
        <translation>Rapport de bogue</translation>
    </message>
    <message>
        <source>What goes wrong?</source>
        <translation>Qu’est-ce qui ne va pas ?</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Étapes</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Attendu</translation>
    </message>
    <message>
        <source>What should happen (optional)</source>
        <translation>Ce qui devrait se passer (facultatif)</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Constaté</translation>
    </message>
    <message>
        <source>What happens instead (optional)</source>
        <translation>Ce qui se passe à la place (facultatif)</translation>
    </message>
    <message>
        <source>Include the computer, screens, apps and where each capture was taken</source>
        <translation>Inclure l’ordinateur, les écrans, les apps et l’endroit de chaque capture</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Environnement</translation>
    </message>
    <message>
        <source>Copy Markdown</source>
        <translation>Copier le Markdown</translation>
    </message>
    <message>
        <source>Save Folder…</source>
        <translation>Enregistrer un dossier…</translation>
    </message>
    <message>
        <source>Save HTML…</source>
        <translation>Enregistrer en HTML…</translation>
    </message>
    <message>
        <source>Save PDF…</source>
        <translation>Enregistrer en PDF…</translation>
    </message>
</context>
<context>
    <name>orvane::BugStepRow</name>
    <message>
        <source>Step %1</source>
        <translation>Étape %1</translation>
    </message>
    <message>
        <source>Mark what changed</source>
        <translation>Marquer ce qui a changé</translation>
    </message>
    <message>
        <source>Writing a caption…</source>
        <translation>Rédaction d’une légende…</translation>
    </message>
    <message>
        <source>What happens in this step?</source>
        <translation>Que se passe-t-il à cette étape ?</translation>
    </message>
</context>
<context>
    <name>orvane::ByteCountText</name>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <comment>A size under a kilobyte</comment>
        <translation>
            <numerusform>%Ln octet</numerusform>
            <numerusform>%Ln octets</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::CapturePane</name>
    <message>
        <source>Restore the original screenshot settings?</source>
        <translation>Rétablir les réglages de capture d’origine ?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Orvane is keeping your screenshots: your screenshot tool saves them in Orvane&apos;s folder.</source>
        <translation>Orvane garde vos captures d’écran : votre outil de capture d’écran les enregistre dans le dossier d’Orvane.</translation>
    </message>
    <message>
        <source>Let Orvane keep captures instead of the Desktop</source>
        <translation type="vanished">Laisser Orvane garder les captures plutôt que le Bureau</translation>
    </message>
    <message>
        <source>Captures appear instantly on the strip</source>
        <translation>Les captures apparaissent aussitôt sur le fil</translation>
    </message>
    <message>
        <source>Use Orvane&apos;s Folder</source>
        <translation>Utiliser le dossier d’Orvane</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Save folder</source>
        <translation>Dossier d’enregistrement</translation>
    </message>
    <message>
        <source>Copy each new screenshot</source>
        <translation>Copier chaque nouvelle capture</translation>
    </message>
    <message>
        <source>Every screenshot goes to the clipboard as it hangs, ready to paste. Private captures are never copied.</source>
        <translation>Chaque capture part dans le presse-papiers dès qu’elle se suspend, prête à coller. Les captures privées ne sont jamais copiées.</translation>
    </message>
    <message>
        <source>Screen recordings hang on the strip too</source>
        <translation>Les enregistrements d’écran se suspendent aussi au fil</translation>
    </message>
    <message>
        <source>Keep screenshots</source>
        <translation>Garder les captures</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 jour</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 jours</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 jours</translation>
    </message>
    <message>
        <source>Keep in the basket</source>
        <translation>Garder dans le panier</translation>
    </message>
    <message>
        <source>Open Basket</source>
        <translation>Ouvrir le panier</translation>
    </message>
    <message>
        <source>Put-out images</source>
        <translation>Images éteintes</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Rétablir…</translation>
    </message>
    <message>
        <source>Give back the original screenshot settings</source>
        <translation>Rendre les réglages de capture d’origine</translation>
    </message>
    <message>
        <source>Your screenshot tool saves to the folder it used before Orvane again.</source>
        <translation>Votre outil de capture d’écran enregistre de nouveau dans le dossier qu’il utilisait avant Orvane.</translation>
    </message>
    <message>
        <source>In the basket now: %1 images</source>
        <translation type="vanished">Dans le panier en ce moment : %1 images</translation>
    </message>
    <message numerus="yes">
        <source>In the basket now: %Ln images</source>
        <translation>
            <numerusform>Dans le panier en ce moment : %Ln image</numerusform>
            <numerusform>Dans le panier en ce moment : %Ln images</numerusform>
        </translation>
    </message>
    <message>
        <source>Let Orvane keep captures instead of the screenshots folder</source>
        <translation>Laisser Orvane garder les captures plutôt que le dossier des captures d’écran</translation>
    </message>
</context>
<context>
    <name>orvane::CaptureToolsSection</name>
    <message>
        <source>Start…</source>
        <translation>Démarrer…</translation>
    </message>
    <message>
        <source>Stop Watching All</source>
        <translation>Arrêter toutes les surveillances</translation>
    </message>
    <message>
        <source>Mirrors part of the screen and tells you when text appears or it changes.</source>
        <translation>Reflète une partie de l’écran et vous prévient quand un texte y apparaît ou qu’elle change.</translation>
    </message>
    <message>
        <source>Capture tools</source>
        <translation>Outils de capture</translation>
    </message>
    <message>
        <source>Scrolling Capture…</source>
        <translation>Capture défilante…</translation>
    </message>
    <message>
        <source>Capture a long page by scrolling through it.</source>
        <translation>Capturez une longue page en la faisant défiler.</translation>
    </message>
    <message numerus="yes">
        <source>Watching %n Region(s)</source>
        <translation>
            <numerusform>%n zone surveillée</numerusform>
            <numerusform>%n zones surveillées</numerusform>
        </translation>
    </message>
    <message>
        <source>Watch a Screen Region…</source>
        <translation>Surveiller une zone de l’écran…</translation>
    </message>
    <message>
        <source>Watch Another Region…</source>
        <translation>Surveiller une autre zone…</translation>
    </message>
</context>
<context>
    <name>orvane::ClipboardActionsSection</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
</context>
<context>
    <name>orvane::ClipboardPane</name>
    <message>
        <source>Hang copied images</source>
        <translation>Suspendre les images copiées</translation>
    </message>
    <message>
        <source>A capture copied to the clipboard, or an image copied in another application, lights up on the strip.</source>
        <translation>Une capture copiée dans le presse-papiers, ou une image copiée dans une autre application, s’allume sur le fil.</translation>
    </message>
    <message>
        <source>Keep a history of copied text</source>
        <translation>Garder un historique du texte copié</translation>
    </message>
    <message>
        <source>Text and hex colors, on the Text line (%1). Styled text keeps its style.</source>
        <translation>Textes et couleurs hexadécimales, sur la ligne Texte (%1). Un texte mis en forme garde sa forme.</translation>
    </message>
    <message>
        <source>Keep copied links</source>
        <translation>Garder les liens copiés</translation>
    </message>
    <message>
        <source>Each web address with its site, on the Text line. Double-click opens it.</source>
        <translation>Chaque adresse web avec son site, sur la ligne Texte. Un double-clic l’ouvre.</translation>
    </message>
    <message>
        <source>Encrypted on this computer</source>
        <translation>Chiffré sur cet ordinateur</translation>
    </message>
    <message>
        <source>Only in memory</source>
        <translation>Seulement en mémoire</translation>
    </message>
    <message>
        <source>Store history</source>
        <translation>Conserver l’historique</translation>
    </message>
    <message>
        <source>Items to keep</source>
        <translation>Éléments à garder</translation>
    </message>
    <message>
        <source>Clear…</source>
        <translation>Effacer…</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Pause for 15 minutes</source>
        <translation>Pause de 15 minutes</translation>
    </message>
    <message>
        <source>While sharing your screen.</source>
        <translation>Pendant que vous partagez votre écran.</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Effacer l’historique</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>Ajouter une app…</translation>
    </message>
    <message>
        <source>Password managers marking items as secret are always skipped.</source>
        <translation>Les gestionnaires de mots de passe qui marquent leurs éléments comme secrets sont toujours ignorés.</translation>
    </message>
    <message>
        <source>Never record from</source>
        <translation>Ne jamais enregistrer depuis</translation>
    </message>
</context>
<context>
    <name>orvane::ClipboardTab</name>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Pause 15 minutes</source>
        <translation>Pause de 15 minutes</translation>
    </message>
    <message>
        <source>Copy some text, a link or a color, and it hangs here</source>
        <translation>Copiez un texte, un lien ou une couleur, et il se suspend ici</translation>
    </message>
    <message>
        <source>history stays on this computer</source>
        <translation>l’historique reste sur cet ordinateur</translation>
    </message>
    <message>
        <source>Skipped %1 items from password managers</source>
        <translation type="vanished">%1 éléments de gestionnaires de mots de passe ignorés</translation>
    </message>
    <message numerus="yes">
        <source>Skipped %Ln items from password managers</source>
        <translation>
            <numerusform>%Ln élément de gestionnaire de mots de passe ignoré</numerusform>
            <numerusform>%Ln éléments de gestionnaires de mots de passe ignorés</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::CloudSyncFeature</name>
    <message>
        <source>Sync needs a cloud folder. Choose one under Settings › General › Cloud folder, then turn sync on again.</source>
        <translation>La synchronisation a besoin d’un dossier cloud. Choisissez-en un dans Réglages › Général › Dossier cloud, puis réactivez la synchronisation.</translation>
    </message>
</context>
<context>
    <name>orvane::ClusterReport</name>
    <message>
        <source>Captures</source>
        <comment>Report heading</comment>
        <translation type="vanished">Captures</translation>
    </message>
    <message>
        <source>Voice note</source>
        <comment>Report: voice note heading</comment>
        <translation type="vanished">Note vocale</translation>
    </message>
    <message>
        <source>Text in the image</source>
        <comment>Report: OCR text heading</comment>
        <translation type="vanished">Texte dans l’image</translation>
    </message>
</context>
<context>
    <name>orvane::CombineView</name>
    <message>
        <source>Spacing</source>
        <comment>Combine option</comment>
        <translation>Espacement</translation>
    </message>
    <message>
        <source>Background</source>
        <comment>Combine option</comment>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <comment>Combine button</comment>
        <translation>Exporter en PDF…</translation>
    </message>
    <message>
        <source>Export GIF…</source>
        <comment>Combine button</comment>
        <translation>Exporter en GIF…</translation>
    </message>
    <message>
        <source>Hang on the Strip</source>
        <comment>Combine button</comment>
        <translation>Accrocher au fil</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <comment>Save dialog file type</comment>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>GIF image (*.gif)</source>
        <comment>Save dialog file type</comment>
        <translation>Image GIF (*.gif)</translation>
    </message>
</context>
<context>
    <name>orvane::CompareView</name>
    <message>
        <source>Divider</source>
        <comment>Compare control</comment>
        <translation>Séparation</translation>
    </message>
    <message>
        <source>After</source>
        <comment>Compare control: opacity of the second image</comment>
        <translation>Après</translation>
    </message>
    <message numerus="yes">
        <source>%Ln pixels differ</source>
        <comment>Compare: changed pixel count</comment>
        <translation>
            <numerusform>%Ln pixel diffère</numerusform>
            <numerusform>%Ln pixels diffèrent</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::ContextSettingsSection</name>
    <message>
        <source>Remember where captures were taken</source>
        <translation>Se souvenir de l’endroit où les captures ont été prises</translation>
    </message>
    <message>
        <source>The page open in your browser, or the window and document of the app in front. “Return to Where It Was Taken” goes back there, and search finds captures by page, site or file.</source>
        <translation>La page ouverte dans votre navigateur, ou la fenêtre et le document de l’app au premier plan. « Revenir là où elle a été prise » y ramène, et la recherche retrouve les captures par page, site ou fichier.</translation>
    </message>
    <message>
        <source>Privacy Settings…</source>
        <translation>Réglages de confidentialité…</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Autorisations</translation>
    </message>
    <message>
        <source>The first capture in each browser makes Orvane ask whether it may read its current page; if you say no, only the app is kept. Window titles and documents of other apps are read only once you allow auto-paste, which Orvane never asks for here.</source>
        <translation>La première capture dans chaque navigateur fait demander à Orvane s’il peut lire sa page actuelle ; si vous refusez, seule l’app est gardée. Les titres de fenêtre et les documents des autres apps ne sont lus qu’une fois le collage automatique autorisé, ce qu’Orvane ne demande jamais ici.</translation>
    </message>
    <message>
        <source>Where captures were taken</source>
        <translation>Où les captures ont été prises</translation>
    </message>
    <message>
        <source>Browsers</source>
        <translation>Navigateurs</translation>
    </message>
    <message>
        <source>Orvane reads the current page only of the browsers you allowed.</source>
        <translation>Orvane ne lit la page actuelle que des navigateurs que vous avez autorisés.</translation>
    </message>
    <message>
        <source>No browser has been asked yet.</source>
        <translation>Aucun navigateur n’a encore été demandé.</translation>
    </message>
</context>
<context>
    <name>orvane::CopiedTextActions</name>
    <message>
        <source>Copy</source>
        <comment>Copied-text menu</comment>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Open Link</source>
        <comment>Copied-text menu</comment>
        <translation>Ouvrir le lien</translation>
    </message>
    <message numerus="yes">
        <source>Open %n Links</source>
        <comment>Copied-text menu</comment>
        <translation>
            <numerusform>Ouvrir %n lien</numerusform>
            <numerusform>Ouvrir %n liens</numerusform>
        </translation>
    </message>
    <message>
        <source>Pin</source>
        <comment>Copied-text menu</comment>
        <translation>Épingler</translation>
    </message>
    <message>
        <source>Unpin</source>
        <comment>Copied-text menu</comment>
        <translation>Désépingler</translation>
    </message>
    <message>
        <source>Delete from History</source>
        <comment>Copied-text menu</comment>
        <translation>Supprimer de l’historique</translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln from History</source>
        <comment>Copied-text menu</comment>
        <translation>
            <numerusform>Supprimer %Ln de l’historique</numerusform>
            <numerusform>Supprimer %Ln de l’historique</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear History…</source>
        <comment>Copied-text menu</comment>
        <translation>Effacer l’historique…</translation>
    </message>
    <message>
        <source>Edit…</source>
        <comment>Copied-text menu</comment>
        <translation>Modifier…</translation>
    </message>
    <message>
        <source>Stop Floating</source>
        <comment>Copied-text menu</comment>
        <translation>Ne plus faire flotter</translation>
    </message>
    <message>
        <source>Float on Screen</source>
        <comment>Copied-text menu</comment>
        <translation>Faire flotter à l’écran</translation>
    </message>
</context>
<context>
    <name>orvane::DescribeLookField</name>
    <message>
        <source>Try words like “dark”, “square”, “soft shadow”, “browser”, “aurora”.</source>
        <translation>Essayez des mots comme « sombre », « carré », « ombre douce », « navigateur », « aurore ».</translation>
    </message>
    <message>
        <source>Describe a look…</source>
        <comment>Describe-a-look field</comment>
        <translation>Décrivez un style…</translation>
    </message>
</context>
<context>
    <name>orvane::EditorCanvasView</name>
    <message>
        <source>Text</source>
        <comment>Editor text placeholder</comment>
        <translation>Texte</translation>
    </message>
</context>
<context>
    <name>orvane::EditorShareButton</name>
    <message>
        <source>Share</source>
        <comment>Editor button</comment>
        <translation>Partager</translation>
    </message>
    <message>
        <source>Open With…</source>
        <comment>Editor share menu</comment>
        <translation>Ouvrir avec…</translation>
    </message>
    <message>
        <source>E-mail…</source>
        <comment>Editor share menu</comment>
        <translation>E-mail…</translation>
    </message>
    <message>
        <source>No mail application could be started.</source>
        <comment>Editor share menu</comment>
        <translation>Aucune application de messagerie n’a pu être lancée.</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <comment>Editor share menu</comment>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>Editor share menu</comment>
        <translation>Copier</translation>
    </message>
    <message>
        <source>The file “%1” could not be saved.</source>
        <comment>Alert when the edited image cannot be written</comment>
        <translation>Le fichier « %1 » n’a pas pu être enregistré.</translation>
    </message>
</context>
<context>
    <name>orvane::EditorView</name>
    <message>
        <source>Saving…</source>
        <comment>Editor footer</comment>
        <translation>Enregistrement…</translation>
    </message>
    <message>
        <source>Preparing to share…</source>
        <comment>Editor footer</comment>
        <translation>Préparation du partage…</translation>
    </message>
    <message>
        <source>In this look the picture is made smaller: a look makes pictures of at most %1 pixels on the longer side and %2 megapixels.</source>
        <comment>Editor footer</comment>
        <translation>Dans ce style, l’image est réduite : un style fait des images de %1 pixels au plus sur le grand côté et de %2 mégapixels.</translation>
    </message>
    <message>
        <source>Copying…</source>
        <comment>Editor footer</comment>
        <translation>Copie…</translation>
    </message>
    <message>
        <source>A copy of %1 × %2 pixels is edited here; Save, Copy and Share make the picture from its full %3 × %4 pixels.</source>
        <comment>Editor footer</comment>
        <translation>Une copie de %1 × %2 pixels est modifiée ici ; Enregistrer, Copier et Partager font l’image à partir de ses %3 × %4 pixels complets.</translation>
    </message>
    <message>
        <source>Show or hide Beautify</source>
        <comment>Editor toolbar</comment>
        <translation>Afficher ou masquer Embellir</translation>
    </message>
    <message>
        <source>Variations</source>
        <comment>Editor toolbar</comment>
        <translation>Variantes</translation>
    </message>
    <message>
        <source>See four looks to choose from</source>
        <comment>Editor toolbar</comment>
        <translation>Voir quatre styles parmi lesquels choisir</translation>
    </message>
    <message>
        <source>Undo</source>
        <comment>Editor toolbar</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <comment>Editor toolbar</comment>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <comment>Editor toolbar</comment>
        <translation>Faire pivoter à gauche</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <comment>Editor toolbar</comment>
        <translation>Faire pivoter à droite</translation>
    </message>
    <message>
        <source>Flip horizontally</source>
        <comment>Editor toolbar</comment>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <comment>Editor toolbar</comment>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <source>Ratio</source>
        <comment>Editor crop bar</comment>
        <translation>Format</translation>
    </message>
    <message>
        <source>Free</source>
        <comment>Editor crop ratio</comment>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Pixels</source>
        <comment>Editor crop bar</comment>
        <translation>Pixels</translation>
    </message>
    <message>
        <source>W</source>
        <comment>Editor crop width</comment>
        <translation>L</translation>
    </message>
    <message>
        <source>H</source>
        <comment>Editor crop height</comment>
        <translation>H</translation>
    </message>
    <message>
        <source>Apply</source>
        <comment>Editor crop bar</comment>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>Editor crop bar</comment>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>The original stays untouched. Saving makes a new file next to it.</source>
        <comment>Editor footer</comment>
        <translation>L’original reste intact. L’enregistrement crée un nouveau fichier à côté.</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>Editor button</comment>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>Editor button</comment>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>The file “%1” could not be saved.</source>
        <comment>Alert when the edited image cannot be written</comment>
        <translation>Le fichier « %1 » n’a pas pu être enregistré.</translation>
    </message>
</context>
<context>
    <name>orvane::FloatingLanternPanel</name>
    <message>
        <source>Floating Lantern</source>
        <translation type="vanished">Lanterne flottante</translation>
    </message>
    <message>
        <source>Floating capture</source>
        <translation>Capture flottante</translation>
    </message>
</context>
<context>
    <name>orvane::FloatingLanternView</name>
    <message>
        <source>Floating capture</source>
        <translation>Capture flottante</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traduire</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Traduction…</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
</context>
<context>
    <name>orvane::FloatingNotePanel</name>
    <message>
        <source>Floating Note</source>
        <translation>Note flottante</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>orvane::FoldersPane</name>
    <message>
        <source>Stop Watching</source>
        <translation>Arrêter de surveiller</translation>
    </message>
    <message>
        <source>%1 — missing; watched again once it is back</source>
        <comment>Watched folder whose path holds no folder now</comment>
        <translation>%1 — introuvable ; de nouveau surveillé dès son retour</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Ajouter un dossier…</translation>
    </message>
    <message>
        <source>Up to 3 folders, such as CleanShot&apos;s or an export folder. Removing a lantern never deletes the file there.</source>
        <translation type="vanished">Jusqu’à 3 dossiers, comme celui de CleanShot ou un dossier d’export. Retirer une lanterne ne supprime jamais le fichier qui s’y trouve.</translation>
    </message>
    <message>
        <source>Up to 3 folders, such as Flameshot&apos;s or an export folder. Removing a lantern never deletes the file there.</source>
        <translation>Jusqu’à 3 dossiers, comme celui de Flameshot ou un dossier d’export. Retirer une lanterne ne supprime jamais le fichier qui s’y trouve.</translation>
    </message>
</context>
<context>
    <name>orvane::GeneralPane</name>
    <message>
        <source>None chosen: sync and shared strips are off.</source>
        <translation>Aucun dossier choisi : la synchronisation et les fils partagés sont désactivés.</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Ouvrir à la connexion</translation>
    </message>
    <message>
        <source>Sound when a capture arrives</source>
        <translation>Son à l’arrivée d’une capture</translation>
    </message>
    <message>
        <source>Once a day Orvane asks its update feed whether a newer version is out. Nothing about you is sent.</source>
        <translation>Une fois par jour, Orvane demande à son flux de mises à jour si une version plus récente existe. Rien ne vous concernant n’est envoyé.</translation>
    </message>
    <message>
        <source>No update feed is configured in this build, so nothing is asked yet. Nothing about you is sent.</source>
        <translation>Aucun flux de mises à jour n’est configuré dans cette version : rien n’est encore demandé. Rien ne vous concernant n’est envoyé.</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Rechercher les mises à jour automatiquement</translation>
    </message>
    <message>
        <source>At the start</source>
        <translation>Au début</translation>
    </message>
    <message>
        <source>Where they were</source>
        <translation>Là où elles étaient</translation>
    </message>
    <message>
        <source>Place pinned lanterns</source>
        <translation>Placer les lanternes épinglées</translation>
    </message>
    <message>
        <source>Pinned lanterns</source>
        <translation>Lanternes épinglées</translation>
    </message>
    <message>
        <source>Hide Orvane from screen sharing and screenshots</source>
        <translation>Cacher Orvane du partage d’écran et des captures</translation>
    </message>
    <message>
        <source>The strip and floating lanterns stay out of shared screens. macOS 15 and later may still record them in some kinds of recordings.</source>
        <translation type="vanished">Le fil et les lanternes flottantes restent hors des écrans partagés. macOS 15 et ultérieur peut encore les enregistrer dans certains types d’enregistrements.</translation>
    </message>
    <message>
        <source>Open Quiet Mode Settings</source>
        <translation type="vanished">Ouvrir les réglages du mode silencieux</translation>
    </message>
    <message>
        <source>Not available on this computer</source>
        <translation type="vanished">Indisponible sur cet ordinateur</translation>
    </message>
    <message>
        <source>Quiet mode</source>
        <translation>Mode silencieux</translation>
    </message>
    <message>
        <source>When your desktop’s do-not-disturb switch or a script of yours turns on Orvane’s quiet mode, the strip stays up and the clipboard history pauses until it ends.</source>
        <translation type="vanished">Quand l’interrupteur « Ne pas déranger » de votre bureau ou l’un de vos scripts active le mode silencieux d’Orvane, le fil reste levé et l’historique du presse-papiers est en pause jusqu’à sa fin.</translation>
    </message>
    <message>
        <source>Presenting</source>
        <translation>Présentation</translation>
    </message>
    <message>
        <source>Sync pinned lanterns through the cloud folder</source>
        <translation>Synchroniser les lanternes épinglées par le dossier cloud</translation>
    </message>
    <message>
        <source>Kept in your cloud folder, which a sync service such as Syncthing shares. Off by default.</source>
        <translation>Conservées dans votre dossier cloud, qu’un service de synchronisation comme Syncthing partage. Désactivé par défaut.</translation>
    </message>
    <message>
        <source>Cloud folder</source>
        <translation>Dossier cloud</translation>
    </message>
    <message>
        <source>Not available on this desktop: any program can read the whole screen, so no window can keep out of a shared screen or a screenshot. Before you share your screen, turn on “Veil captures until pointed at” in Privacy; a display mirroring this one veils them by itself.</source>
        <translation>Indisponible sur ce bureau : tout programme peut lire l’écran entier, aucune fenêtre ne peut donc échapper à un écran partagé ni à une capture d’écran. Avant de partager votre écran, activez « Voiler les captures jusqu’à ce qu’on les pointe » dans Confidentialité ; un écran qui reflète celui-ci les voile de lui-même.</translation>
    </message>
    <message>
        <source>Copy Command</source>
        <translation>Copier la commande</translation>
    </message>
    <message>
        <source>Nothing here follows the desktop’s do-not-disturb switch by itself: a script or a keyboard shortcut of yours turns Orvane’s quiet mode on with the command this button copies, and ends it with the same command ending in false false. While it lasts, the strip stays up and the clipboard history pauses.</source>
        <translation>Rien ici ne suit de lui-même l’interrupteur « Ne pas déranger » du bureau : un script ou un raccourci clavier à vous active le mode silencieux d’Orvane avec la commande que ce bouton copie, et le termine avec la même commande finissant par false false. Tant qu’il dure, le fil reste levé et l’historique du presse-papiers est en pause.</translation>
    </message>
    <message>
        <source>Join Pins in Folder</source>
        <translation>Rejoindre les épingles du dossier</translation>
    </message>
    <message>
        <source>Pins of your other computers</source>
        <translation>Épingles de vos autres ordinateurs</translation>
    </message>
    <message>
        <source>Join the pinned lanterns your other computers already keep in this folder, so that every one of them keeps the same pins.</source>
        <translation>Rejoignez les lanternes épinglées que vos autres ordinateurs gardent déjà dans ce dossier, pour que tous gardent les mêmes épingles.</translation>
    </message>
    <message>
        <source>Joined: this computer now keeps the same pinned lanterns as your other computers in the folder (other computers: %1).</source>
        <translation>Rejoint : cet ordinateur garde désormais les mêmes lanternes épinglées que vos autres ordinateurs du dossier (autres ordinateurs : %1).</translation>
    </message>
    <message>
        <source>Already joined: this computer keeps the same pinned lanterns as your other computers in the folder (other computers: %1).</source>
        <translation>Déjà rejoint : cet ordinateur garde les mêmes lanternes épinglées que vos autres ordinateurs du dossier (autres ordinateurs : %1).</translation>
    </message>
    <message>
        <source>No other computer keeps pinned lanterns in this folder yet. Once this one has synced, join it from the others.</source>
        <translation>Aucun autre ordinateur ne garde encore de lanternes épinglées dans ce dossier. Une fois celui-ci synchronisé, rejoignez-le depuis les autres.</translation>
    </message>
    <message>
        <source>Not joined: this computer&apos;s shared strips go by its own name in the folder, and joining would leave them behind. Stop sharing them first.</source>
        <translation>Non rejoint : les fils partagés de cet ordinateur portent son propre nom dans le dossier, et rejoindre les laisserait de côté. Arrêtez d’abord de les partager.</translation>
    </message>
    <message>
        <source>Not joined: the cloud folder is not chosen or not there now.</source>
        <translation>Non rejoint : le dossier cloud n’est pas choisi ou n’est pas là pour le moment.</translation>
    </message>
    <message>
        <source>Several people keep pinned lanterns in this folder: choose the one that is you.</source>
        <translation>Plusieurs personnes gardent des lanternes épinglées dans ce dossier : choisissez celle qui est vous.</translation>
    </message>
    <message>
        <source>%1 (computers: %2)</source>
        <translation>%1 (ordinateurs : %2)</translation>
    </message>
</context>
<context>
    <name>orvane::IntelligenceSettings</name>
    <message>
        <source>E-mail addresses</source>
        <translation>Adresses e-mail</translation>
    </message>
    <message>
        <source>Card numbers</source>
        <translation>Numéros de carte</translation>
    </message>
    <message>
        <source>Phone numbers</source>
        <translation>Numéros de téléphone</translation>
    </message>
    <message>
        <source>API keys and tokens (sk-…, ghp_…)</source>
        <translation>Clés d’API et jetons (sk-…, ghp_…)</translation>
    </message>
    <message>
        <source>Passwords and private keys</source>
        <translation>Mots de passe et clés privées</translation>
    </message>
    <message>
        <source>Faces</source>
        <translation>Visages</translation>
    </message>
    <message>
        <source>Gradient background</source>
        <translation>Fond dégradé</translation>
    </message>
    <message>
        <source>Plain background</source>
        <translation>Fond uni</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>Rounded with shadow</source>
        <translation>Arrondi avec ombre</translation>
    </message>
    <message>
        <source>Recognize text on this computer</source>
        <translation>Reconnaître le texte sur cet ordinateur</translation>
    </message>
    <message>
        <source>Vietnamese and English, in the background. Needed for search and copying text.</source>
        <translation>Vietnamien et anglais, en arrière-plan. Nécessaire pour la recherche et la copie du texte.</translation>
    </message>
    <message>
        <source>Join lines into one paragraph when copying text</source>
        <translation>Joindre les lignes en un paragraphe lors de la copie du texte</translation>
    </message>
    <message>
        <source>Text in images</source>
        <translation>Texte dans les images</translation>
    </message>
    <message>
        <source>Suggest hiding</source>
        <translation>Proposer de masquer</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Flou</translation>
    </message>
    <message>
        <source>Black bars</source>
        <translation>Barres noires</translation>
    </message>
    <message>
        <source>Hide with</source>
        <translation>Masquer avec</translation>
    </message>
    <message>
        <source>Hide sensitive information</source>
        <translation>Masquer les informations sensibles</translation>
    </message>
    <message>
        <source>Orvane only suggests: nothing is hidden until you choose “Hide &amp; Copy”. The original file never changes.</source>
        <translation>Orvane ne fait que proposer : rien n’est masqué tant que vous ne choisissez pas « Masquer et copier ». Le fichier original ne change jamais.</translation>
    </message>
    <message>
        <source>Preset for Shift-drag and “Beautify &amp; Copy”</source>
        <translation>Préréglage pour Maj-glisser et « Embellir et copier »</translation>
    </message>
    <message>
        <source>Shortcut name</source>
        <translation>Nom du raccourci</translation>
    </message>
    <message>
        <source>Run a shortcut for every new capture</source>
        <translation>Lancer un raccourci à chaque nouvelle capture</translation>
    </message>
    <message>
        <source>Beautify and automation</source>
        <translation>Embellissement et automatisation</translation>
    </message>
    <message>
        <source>The capture is passed as input, for example to rename it or send its text to Notes.</source>
        <translation type="vanished">La capture est transmise en entrée, par exemple pour la renommer ou envoyer son texte vers Notes.</translation>
    </message>
    <message>
        <source>The name of a program in ~/.local/share/Orvane/Shortcuts, run with the capture as its input: to rename it, for example, or add its text to a notes file.</source>
        <translation>Le nom d’un programme de ~/.local/share/Orvane/Shortcuts, lancé avec la capture en entrée : pour la renommer, par exemple, ou ajouter son texte à un fichier de notes.</translation>
    </message>
</context>
<context>
    <name>orvane::LanguageModelSection</name>
    <message>
        <source>Server address</source>
        <translation>Adresse du serveur</translation>
    </message>
    <message>
        <source>Model name</source>
        <translation>Nom du modèle</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Does the server answer?</source>
        <translation>Le serveur répond-il ?</translation>
    </message>
    <message>
        <source>Not checked yet.</source>
        <translation>Pas encore vérifié.</translation>
    </message>
    <message>
        <source>Language model</source>
        <translation>Modèle de langage</translation>
    </message>
    <message>
        <source>An OpenAI-compatible server, such as llama.cpp or Ollama.</source>
        <translation>Un serveur compatible OpenAI, comme llama.cpp ou Ollama.</translation>
    </message>
    <message>
        <source>The name the server knows the model by.</source>
        <translation>Le nom sous lequel le serveur connaît le modèle.</translation>
    </message>
    <message>
        <source>Orvane takes an https address, or an http one on this computer.</source>
        <translation>Orvane accepte une adresse https, ou http sur cet ordinateur.</translation>
    </message>
    <message>
        <source>No address: answers come from the text in your images alone.</source>
        <translation>Aucune adresse : les réponses viennent du seul texte de vos images.</translation>
    </message>
    <message>
        <source>Nothing answers at this address.</source>
        <translation>Rien ne répond à cette adresse.</translation>
    </message>
    <message>
        <source>The server could not be reached in time.</source>
        <translation>Le serveur n’a pas pu être joint à temps.</translation>
    </message>
    <message>
        <source>The server answered with error %1.</source>
        <translation>Le serveur a répondu par l’erreur %1.</translation>
    </message>
    <message>
        <source>Something answers there, but not as an OpenAI-compatible server.</source>
        <translation>Quelque chose répond à cette adresse, mais pas comme un serveur compatible OpenAI.</translation>
    </message>
    <message>
        <source>The server answers but serves no model named “%1”.</source>
        <translation>Le serveur répond mais ne sert aucun modèle nommé « %1 ».</translation>
    </message>
    <message>
        <source>The server answers but does not serve “%1”. It serves %2.</source>
        <translation>Le serveur répond mais ne sert pas « %1 ». Il sert %2.</translation>
    </message>
    <message>
        <source>The server answers and serves “%1”.</source>
        <translation>Le serveur répond et sert « %1 ».</translation>
    </message>
    <message>
        <source>The server answers.</source>
        <translation>Le serveur répond.</translation>
    </message>
    <message>
        <source>The server answers. It serves %1.</source>
        <translation>Le serveur répond. Il sert %1.</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Vérification…</translation>
    </message>
    <message>
        <source>This build cannot check the server.</source>
        <translation>Cette version ne peut pas vérifier le serveur.</translation>
    </message>
</context>
<context>
    <name>orvane::LanguageRow</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Orvane switches when it opens again.</source>
        <translation>Orvane change de langue à sa prochaine ouverture.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Redémarrer maintenant</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Restart Orvane to switch the language?</source>
        <translation>Redémarrer Orvane pour changer de langue ?</translation>
    </message>
    <message>
        <source>Orvane quits and opens again in a moment. Your strip and pins stay.</source>
        <translation>Orvane se ferme et se rouvre dans un instant. Votre fil et vos épingles restent.</translation>
    </message>
    <message>
        <source>Same as the computer</source>
        <translation>Comme l’ordinateur</translation>
    </message>
    <message>
        <source>Not translated yet: Orvane shows its texts in English.</source>
        <translation>Pas encore traduite : Orvane affiche ses textes en anglais.</translation>
    </message>
</context>
<context>
    <name>orvane::LockSection</name>
    <message>
        <source>Never</source>
        <translation type="vanished">Jamais</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation type="vanished">
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation type="vanished">
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>Lock Orvane with your fingerprint</source>
        <translation>Verrouiller Orvane avec votre empreinte digitale</translation>
    </message>
    <message>
        <source>Lock Orvane with your password</source>
        <translation>Verrouiller Orvane avec votre mot de passe</translation>
    </message>
    <message>
        <source>Locks when the screen locks, the computer sleeps, the screen saver starts, and when Orvane opens. Locked, every capture and copied text is veiled.</source>
        <translation>Se verrouille quand l’écran se verrouille, que l’ordinateur se met en veille, que l’économiseur d’écran démarre et à l’ouverture d’Orvane. Verrouillé, chaque capture et chaque texte copié est voilé.</translation>
    </message>
    <message>
        <source>This computer has no login password, so there is nothing to unlock with.</source>
        <translation>Cet ordinateur n’a pas de mot de passe de session : il n’y a rien pour déverrouiller.</translation>
    </message>
    <message>
        <source>Also lock after the computer is idle for</source>
        <translation>Verrouiller aussi après une inactivité de</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrouiller</translation>
    </message>
    <message>
        <source>Unlock Orvane…</source>
        <translation>Déverrouiller Orvane…</translation>
    </message>
    <message>
        <source>Orvane is locked</source>
        <translation>Orvane est verrouillé</translation>
    </message>
    <message>
        <source>Lock Orvane Now</source>
        <translation>Verrouiller Orvane maintenant</translation>
    </message>
</context>
<context>
    <name>orvane::MacExtrasSection</name>
    <message>
        <source>With the language model you set up. Titles name exported files; search understands “yesterday” or “last week”.</source>
        <translation>Avec le modèle de langage que vous avez configuré. Les titres nomment les fichiers exportés ; la recherche comprend « hier » ou « la semaine dernière ».</translation>
    </message>
    <message>
        <source>From the first line of text in the image. With a language model set up, captures also get a one-sentence description.</source>
        <translation>D’après la première ligne de texte de l’image. Avec un modèle de langage configuré, les captures reçoivent aussi une description d’une phrase.</translation>
    </message>
    <message>
        <source>Name and describe captures</source>
        <translation>Nommer et décrire les captures</translation>
    </message>
    <message>
        <source>Find captures in desktop search</source>
        <translation>Trouver les captures dans la recherche du bureau</translation>
    </message>
    <message>
        <source>Text in images, titles and apps, in the index on this computer. Turning it off removes them.</source>
        <translation>Texte des images, titres et apps, dans l’index de cet ordinateur. Le désactiver les supprime.</translation>
    </message>
    <message>
        <source>Drag out the right copy for each app</source>
        <translation>Glisser la bonne copie pour chaque app</translation>
    </message>
    <message>
        <source>Smaller files without metadata for chat and e-mail, sized for AI assistants. The file manager and design apps get the original.</source>
        <translation>Des fichiers plus légers sans métadonnées pour la messagerie et l’e-mail, dimensionnés pour les assistants IA. Le gestionnaire de fichiers et les apps de design reçoivent l’original.</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>Sur cet ordinateur</translation>
    </message>
</context>
<context>
    <name>orvane::MagnifierWindow</name>
    <message>
        <source>%1-click a second color to compare</source>
        <translation>%1-clic sur une deuxième couleur pour comparer</translation>
    </message>
    <message>
        <source>Contrast %1</source>
        <translation>Contraste %1</translation>
    </message>
    <message>
        <source>Text: AA %1  AAA %2</source>
        <translation>Texte : AA %1  AAA %2</translation>
    </message>
    <message>
        <source>Large text: AA %1  AAA %2</source>
        <translation>Grand texte : AA %1  AAA %2</translation>
    </message>
    <message>
        <source>Magnifier</source>
        <translation>Loupe</translation>
    </message>
</context>
<context>
    <name>orvane::NoteEditorWindow</name>
    <message>
        <source>Edit Text</source>
        <translation>Modifier le texte</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>orvane::OnboardingView</name>
    <message>
        <source>Keep screenshots off the Desktop</source>
        <translation type="vanished">Gardez les captures hors du Bureau</translation>
    </message>
    <message>
        <source>With Keep Screenshots on, every screenshot hangs on the strip the moment you take it and is saved in Orvane&apos;s own folder, never on the Desktop.</source>
        <translation type="vanished">Avec « Garder les captures », chaque capture se suspend au fil dès que vous la prenez et s’enregistre dans le dossier d’Orvane, jamais sur le Bureau.</translation>
    </message>
    <message>
        <source>Point at the top of the screen to drop the strip; drag a capture from it into any app. You can change this at any time in the Orvane menu.</source>
        <translation type="vanished">Pointez le haut de l’écran pour faire descendre le fil ; glissez-en une capture vers n’importe quelle app. Vous pouvez changer cela à tout moment dans le menu d’Orvane.</translation>
    </message>
    <message>
        <source>Open Orvane at login</source>
        <translation type="vanished">Ouvrir Orvane à la connexion</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Let Orvane keep your screenshots instead of the Desktop?</source>
        <translation type="vanished">Laisser Orvane garder vos captures d’écran plutôt que le Bureau ?</translation>
    </message>
    <message>
        <source>Captures appear on the strip the moment you take them, with no pile of files on the Desktop. To keep one, just drag it to a folder.</source>
        <translation type="vanished">Les captures apparaissent sur le fil dès que vous les prenez, sans pile de fichiers sur le Bureau. Pour en garder une, glissez-la simplement vers un dossier.</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Actuellement</translation>
    </message>
    <message>
        <source>It lands as one more file in a folder</source>
        <translation>Elle atterrit comme un fichier de plus dans un dossier</translation>
    </message>
    <message>
        <source>With Orvane</source>
        <translation>Avec Orvane</translation>
    </message>
    <message>
        <source>Hangs right at the top of the screen</source>
        <translation>Se suspend tout en haut de l’écran</translation>
    </message>
    <message>
        <source>Orvane changes where your screenshot tool saves. Its old folder comes back when you turn this off or quit the app.</source>
        <translation>Orvane change l’endroit où votre outil de capture d’écran enregistre. Son ancien dossier revient quand vous désactivez ceci ou quittez l’app.</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Ouvrir à la connexion</translation>
    </message>
    <message>
        <source>Let Orvane keep your screenshots in a folder of its own?</source>
        <translation>Laisser Orvane garder vos captures d’écran dans un dossier à lui ?</translation>
    </message>
    <message>
        <source>Captures appear on the strip the moment you take them, with no pile of files in your screenshots folder. To keep one, just drag it to a folder.</source>
        <translation>Les captures apparaissent sur le fil dès que vous les prenez, sans pile de fichiers dans votre dossier des captures d’écran. Pour en garder une, glissez-la simplement vers un dossier.</translation>
    </message>
</context>
<context>
    <name>orvane::OpenWithFeature</name>
    <message>
        <source>Orvane could not read that text file.</source>
        <translation>Orvane n’a pas pu lire ce fichier texte.</translation>
    </message>
</context>
<context>
    <name>orvane::PasswordDialog</name>
    <message>
        <source>Authentication is needed to %1</source>
        <extracomment>The owner dialog&apos;s headline; %1 is what waits for the owner (&quot;unlock Orvane&quot;, &quot;show private captures&quot;)</extracomment>
        <translation>Une authentification est nécessaire pour %1</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Authenticate</source>
        <translation>S’authentifier</translation>
    </message>
</context>
<context>
    <name>orvane::PasteQueueFeature</name>
    <message>
        <source>A paste queue holds up to %1 items.</source>
        <extracomment>The paste queue&apos;s limit.</extracomment>
        <translation type="vanished">Une file de collage contient au plus %1 éléments.</translation>
    </message>
    <message>
        <source>Paste in Sequence</source>
        <extracomment>Lantern menu: each Ctrl+V pastes the next selected lantern.</extracomment>
        <translation>Coller à la suite</translation>
    </message>
    <message>
        <source>Add to Paste Queue</source>
        <extracomment>Lantern menu.
----------
Clipboard menu: paste the text in sequence with others.</extracomment>
        <translation>Ajouter à la file de collage</translation>
    </message>
    <message>
        <source>Add %1 to Paste Queue</source>
        <extracomment>Lantern menu: adds the selected lanterns to the running paste queue.</extracomment>
        <translation>Ajouter %1 à la file de collage</translation>
    </message>
    <message>
        <source>Stop Paste Queue (%1 of %2)</source>
        <extracomment>Status menu: stop the paste queue, with the item on the clipboard of how many.</extracomment>
        <translation>Arrêter la file de collage (%1 sur %2)</translation>
    </message>
    <message numerus="yes">
        <source>A paste queue holds up to %n items.</source>
        <extracomment>The paste queue&apos;s limit.</extracomment>
        <translation>
            <numerusform>Une file de collage contient au plus %n élément.</numerusform>
            <numerusform>Une file de collage contient au plus %n éléments.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::PrivacyPane</name>
    <message>
        <source>Remove location and device details</source>
        <translation>Retirer la position et les détails de l’appareil</translation>
    </message>
    <message>
        <source>Copies, shares and drags into other apps leave without GPS, camera model or serial numbers. The file manager, the Desktop and the Trash get the original file.</source>
        <translation>Les copies, partages et glisser-déposer vers d’autres apps partent sans GPS, modèle d’appareil photo ni numéros de série. Le gestionnaire de fichiers, le Bureau et la corbeille reçoivent le fichier original.</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Partage</translation>
    </message>
</context>
<context>
    <name>orvane::PrivacyReportSection</name>
    <message>
        <source>Report</source>
        <extracomment>Settings section</extracomment>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Copy Report</source>
        <translation>Copier le rapport</translation>
    </message>
    <message>
        <source>Only the date, purpose and server are noted, never what was sent. Text recognition, titles, translation and questions all run on this computer.</source>
        <translation type="vanished">Seuls la date, le motif et le serveur sont notés, jamais ce qui a été envoyé. La reconnaissance de texte, les titres, la traduction et les questions s’exécutent tous sur cet ordinateur.</translation>
    </message>
</context>
<context>
    <name>orvane::PrivateCapturesSection</name>
    <message>
        <source>Not installed here · %1</source>
        <translation type="vanished">Pas installée ici · %1</translation>
    </message>
    <message>
        <source>Captures with passwords, keys or card numbers are private</source>
        <translation>Les captures contenant des mots de passe, des clés ou des numéros de carte sont privées</translation>
    </message>
    <message>
        <source>Found by the text recognition on this computer. Private captures stay veiled, open only with your password or fingerprint, and never reach desktop search, the cloud folder or the assistants.</source>
        <translation>Trouvés par la reconnaissance de texte sur cet ordinateur. Les captures privées restent voilées, ne s’ouvrent qu’avec votre mot de passe ou votre empreinte digitale et n’atteignent jamais la recherche du bureau, le dossier cloud ni les assistants.</translation>
    </message>
    <message>
        <source>Captures taken in these apps are private</source>
        <translation>Les captures prises dans ces apps sont privées</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>Ajouter une app…</translation>
    </message>
    <message>
        <source>Mark any capture with L on the strip or Mark as Private in its menu.</source>
        <translation>Marquez n’importe quelle capture avec L sur le fil ou avec Marquer comme privée dans son menu.</translation>
    </message>
    <message>
        <source>Private captures</source>
        <translation>Captures privées</translation>
    </message>
</context>
<context>
    <name>orvane::QuickPasteKeystroke</name>
    <message>
        <source>Pasted</source>
        <translation>Collé</translation>
    </message>
    <message>
        <source>Copied · %1 to paste</source>
        <translation>Copié · %1 pour coller</translation>
    </message>
    <message>
        <source>Pasted with %1 secrets hidden</source>
        <translation type="vanished">Collé avec %1 secrets masqués</translation>
    </message>
    <message>
        <source>Copied with %1 secrets hidden</source>
        <translation type="vanished">Copié avec %1 secrets masqués</translation>
    </message>
    <message numerus="yes">
        <source>Pasted with %n secrets hidden</source>
        <translation>
            <numerusform>Collé avec %n secret masqué</numerusform>
            <numerusform>Collé avec %n secrets masqués</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied with %n secrets hidden</source>
        <translation>
            <numerusform>Copié avec %n secret masqué</numerusform>
            <numerusform>Copié avec %n secrets masqués</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::RiverGrid</name>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Hier</translation>
    </message>
</context>
<context>
    <name>orvane::RiverSettingsSection</name>
    <message>
        <source>Let expired captures drift down to the river</source>
        <translation>Laisser les captures expirées descendre dans la rivière</translation>
    </message>
    <message>
        <source>Instead of the Trash, images leaving the basket are kept in Orvane&apos;s Archive folder, where you can still search them.</source>
        <translation>Au lieu de partir à la corbeille, les images qui quittent le panier sont gardées dans le dossier Archive d’Orvane, où vous pouvez encore les rechercher.</translation>
    </message>
    <message>
        <source>River</source>
        <translation>Rivière</translation>
    </message>
    <message>
        <source>3 months</source>
        <translation>3 mois</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 an</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>Pour toujours</translation>
    </message>
    <message>
        <source>Keep on the river</source>
        <translation>Garder sur la rivière</translation>
    </message>
    <message>
        <source>Older captures go to the Trash.</source>
        <translation>Les captures plus anciennes partent à la corbeille.</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>View River</source>
        <translation>Voir la rivière</translation>
    </message>
    <message>
        <source>On the river now: …</source>
        <translation>Sur la rivière en ce moment : …</translation>
    </message>
    <message numerus="yes">
        <source>On the river now: %Ln capture(s) · %1</source>
        <translation>
            <numerusform>Sur la rivière en ce moment : %Ln capture · %1</numerusform>
            <numerusform>Sur la rivière en ce moment : %Ln captures · %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::RiverView</name>
    <message>
        <source>%1 images</source>
        <translation type="vanished">%1 images</translation>
    </message>
    <message>
        <source>%1 images · each goes to the Trash after a year</source>
        <translation type="vanished">%1 images · chacune part à la corbeille au bout d’un an</translation>
    </message>
    <message>
        <source>%1 images · each goes to the Trash after 3 months</source>
        <translation type="vanished">%1 images · chacune part à la corbeille au bout de 3 mois</translation>
    </message>
    <message>
        <source>%1 images · kept for ever</source>
        <translation type="vanished">%1 images · gardées pour toujours</translation>
    </message>
    <message>
        <source>%1 images · each goes to the Trash after %2 days</source>
        <translation type="vanished">%1 images · chacune part à la corbeille après %2 jours</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Chats</source>
        <translation>Discussions</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Graphiques</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>River</source>
        <translation>Rivière</translation>
    </message>
    <message>
        <source>Search the river, or ask a question?</source>
        <translation>Rechercher dans la rivière, ou poser une question ?</translation>
    </message>
    <message>
        <source>Images leaving the basket go to the Trash. Turn on the river to keep them here.</source>
        <translation>Les images qui quittent le panier partent à la corbeille. Activez la rivière pour les garder ici.</translation>
    </message>
    <message>
        <source>The river is quiet</source>
        <translation>La rivière est calme</translation>
    </message>
    <message>
        <source>Images leaving the basket drift down here instead of the Trash. Search them, drag them out or light them again on the strip.</source>
        <translation>Les images qui quittent le panier descendent ici au lieu de partir à la corbeille. Recherchez-les, faites-les glisser ailleurs ou rallumez-les sur le fil.</translation>
    </message>
    <message>
        <source>Nothing matches.</source>
        <translation>Aucun résultat.</translation>
    </message>
    <message>
        <source>Looking through your captures…</source>
        <translation type="vanished">Recherche dans vos captures…</translation>
    </message>
    <message>
        <source>No capture answers this.</source>
        <translation type="vanished">Aucune capture ne répond à cette question.</translation>
    </message>
    <message>
        <source>The question names nothing to look for.</source>
        <translation type="vanished">La question ne nomme rien à chercher.</translation>
    </message>
    <message>
        <source>Questions cannot be answered on this computer.</source>
        <translation type="vanished">Les questions ne peuvent pas recevoir de réponse sur cet ordinateur.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln images</source>
        <translation>
            <numerusform>%Ln image</numerusform>
            <numerusform>%Ln images</numerusform>
        </translation>
    </message>
    <message>
        <source>each goes to the Trash after a year</source>
        <translation>chacune part à la corbeille au bout d’un an</translation>
    </message>
    <message>
        <source>each goes to the Trash after 3 months</source>
        <translation>chacune part à la corbeille au bout de 3 mois</translation>
    </message>
    <message>
        <source>kept for ever</source>
        <translation>gardées pour toujours</translation>
    </message>
    <message numerus="yes">
        <source>each goes to the Trash after %n days</source>
        <translation>
            <numerusform>chacune part à la corbeille après %n jour</numerusform>
            <numerusform>chacune part à la corbeille après %n jours</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::RiverWindowController</name>
    <message>
        <source>River</source>
        <translation>Rivière</translation>
    </message>
</context>
<context>
    <name>orvane::RoadmapFeatureRow</name>
    <message>
        <source>Voted</source>
        <translation>Voté</translation>
    </message>
    <message>
        <source>Vote</source>
        <translation>Voter</translation>
    </message>
    <message>
        <source>Take back your vote</source>
        <translation>Retirer votre vote</translation>
    </message>
    <message>
        <source>Vote for this feature</source>
        <translation>Voter pour cette fonctionnalité</translation>
    </message>
    <message>
        <source>Shipped in %1</source>
        <translation>Livré dans la version %1</translation>
    </message>
    <message>
        <source>Planned for %1</source>
        <translation>Prévu pour la version %1</translation>
    </message>
</context>
<context>
    <name>orvane::RoadmapHeat</name>
    <message>
        <source>Much requested</source>
        <translation>Très demandé</translation>
    </message>
    <message>
        <source>Some interest</source>
        <translation>Un certain intérêt</translation>
    </message>
    <message>
        <source>Interest: %1 of 3</source>
        <translation>Intérêt : %1 sur 3</translation>
    </message>
</context>
<context>
    <name>orvane::RoadmapPane</name>
    <message>
        <source>Waiting for the keyring to give this computer’s identity key…</source>
        <translation>En attente du trousseau, qui doit donner la clé d’identité de cet ordinateur…</translation>
    </message>
    <message>
        <source>The keyring gave no identity key for this computer, so the roadmap can’t be shown. Its prompt was closed or left unanswered, or the keyring stayed locked.</source>
        <translation>Le trousseau n’a donné aucune clé d’identité pour cet ordinateur : la feuille de route ne peut pas s’afficher. Sa demande a été fermée ou laissée sans réponse, ou le trousseau est resté verrouillé.</translation>
    </message>
    <message>
        <source>No roadmap service is set up. Its address goes in %1, as the line roadmapServer=https://… under [General] (plain http only on this computer); the roadmap shows once Orvane opens again.</source>
        <translation>Aucun service de feuille de route n’est configuré. Son adresse se met dans %1, sur la ligne roadmapServer=https://… sous [General] (http simple seulement sur cet ordinateur) ; la feuille de route s’affiche quand Orvane s’ouvre de nouveau.</translation>
    </message>
    <message>
        <source>The roadmap address %1 is refused: only https, or plain http on this computer, may carry this computer’s identity key. It is set in %2.</source>
        <translation>L’adresse de feuille de route %1 est refusée : seul https, ou http simple sur cet ordinateur, peut porter la clé d’identité de cet ordinateur. Elle se règle dans %2.</translation>
    </message>
    <message>
        <source>The roadmap needs a keyring to keep this computer’s identity key, and none answers here.</source>
        <translation>La feuille de route a besoin d’un trousseau de clés pour garder la clé d’identité de cet ordinateur, et aucun ne répond ici.</translation>
    </message>
</context>
<context>
    <name>orvane::RoadmapSuggestView</name>
    <message>
        <source>Received</source>
        <translation>Reçue</translation>
    </message>
    <message>
        <source>On the roadmap: %1</source>
        <translation>Sur la feuille de route : %1</translation>
    </message>
    <message>
        <source>On the roadmap</source>
        <translation>Sur la feuille de route</translation>
    </message>
    <message>
        <source>Not planned for now</source>
        <translation>Pas prévue pour l’instant</translation>
    </message>
    <message>
        <source>What would make Orvane better for you?</source>
        <translation>Qu’est-ce qui rendrait Orvane meilleur pour vous ?</translation>
    </message>
    <message>
        <source>A feature, a change, something that gets in your way…</source>
        <translation>Une fonctionnalité, un changement, quelque chose qui vous gêne…</translation>
    </message>
    <message>
        <source>Include the app and system versions</source>
        <translation>Inclure les versions de l’app et du système</translation>
    </message>
    <message>
        <source>Thanks! Your suggestion was sent.</source>
        <translation>Merci ! Votre suggestion a été envoyée.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Suggestions left today: %1</source>
        <translation>Suggestions restantes aujourd’hui : %1</translation>
    </message>
    <message>
        <source>Your Suggestions</source>
        <translation>Vos suggestions</translation>
    </message>
    <message>
        <source>You haven’t suggested anything yet.</source>
        <translation>Vous n’avez encore rien suggéré.</translation>
    </message>
</context>
<context>
    <name>orvane::RoadmapView</name>
    <message>
        <source>Section</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>Roadmap</source>
        <translation>Feuille de route</translation>
    </message>
    <message>
        <source>Dev Log</source>
        <translation>Journal de développement</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>Suggérer</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Vote for what you’d like Orvane to do next. A vote is kept with a scrambled form of this computer’s identity key, never the key itself.</source>
        <translation>Votez pour ce que vous aimeriez voir arriver dans Orvane. Un vote est conservé avec une forme brouillée de la clé d’identité de cet ordinateur, jamais avec la clé elle-même.</translation>
    </message>
    <message>
        <source>Nothing on the roadmap yet.</source>
        <translation>Rien sur la feuille de route pour l’instant.</translation>
    </message>
    <message>
        <source>No posts yet.</source>
        <translation>Aucun billet pour l’instant.</translation>
    </message>
</context>
<context>
    <name>orvane::ScreenshotAppsSection</name>
    <message>
        <source>Orvane cannot tell where it saves.</source>
        <translation>Orvane ne sait pas où elle enregistre.</translation>
    </message>
    <message>
        <source>Choose Its Folder…</source>
        <translation>Choisir son dossier…</translation>
    </message>
    <message>
        <source>Watched</source>
        <translation>Surveillé</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Surveiller</translation>
    </message>
    <message>
        <source>Screenshot apps on this computer</source>
        <translation>Apps de capture sur cet ordinateur</translation>
    </message>
</context>
<context>
    <name>orvane::ScrollingCaptureSession</name>
    <message>
        <source>Nothing in the region moved as you scrolled</source>
        <translation>Rien n’a bougé dans la zone pendant le défilement</translation>
    </message>
    <message>
        <source>Scrolling capture</source>
        <translation>Capture défilante</translation>
    </message>
    <message>
        <source>Capturing while scrolling… Return to finish, Esc to cancel</source>
        <translation type="vanished">Capture pendant le défilement… Retour pour terminer, Échap pour annuler</translation>
    </message>
    <message>
        <source>Scroll the page now… Return to finish, Esc to cancel</source>
        <translation type="vanished">Faites défiler la page maintenant… Retour pour terminer, Échap pour annuler</translation>
    </message>
    <message>
        <source>Scrolling capture preview</source>
        <translation>Aperçu de la capture défilante</translation>
    </message>
    <message>
        <source>Scroll a little slower so each step overlaps the last</source>
        <translation>Faites défiler un peu plus lentement pour que chaque pas recouvre le précédent</translation>
    </message>
    <message numerus="yes">
        <source>%n frames · %1 px · Return to finish, Esc to cancel</source>
        <translation type="vanished">
            <numerusform>%n image · %1 px · Retour pour terminer, Échap pour annuler</numerusform>
            <numerusform>%n images · %1 px · Retour pour terminer, Échap pour annuler</numerusform>
        </translation>
    </message>
    <message>
        <source>Orvane couldn’t read this part of the screen, so the scrolling capture ended.</source>
        <translation>Orvane n’a pas pu lire cette partie de l’écran ; la capture défilante s’est arrêtée.</translation>
    </message>
    <message>
        <source>Capturing while scrolling… %1 to finish, %2 to cancel</source>
        <translation>Capture pendant le défilement… %1 pour terminer, %2 pour annuler</translation>
    </message>
    <message>
        <source>Scroll the page now… %1 to finish, %2 to cancel</source>
        <translation>Faites défiler la page maintenant… %1 pour terminer, %2 pour annuler</translation>
    </message>
    <message numerus="yes">
        <source>%n frames · %1 px · %2 to finish, %3 to cancel</source>
        <translation>
            <numerusform>%n image · %1 px · %2 pour terminer, %3 pour annuler</numerusform>
            <numerusform>%n images · %1 px · %2 pour terminer, %3 pour annuler</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::SensitivePill</name>
    <message>
        <source>Hide</source>
        <comment>Sensitive pill: pixelate what was found</comment>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <comment>Sensitive pill</comment>
        <translation>Ignorer</translation>
    </message>
    <message numerus="yes">
        <source>Found %n emails</source>
        <comment>Sensitive pill</comment>
        <translation>
            <numerusform>%n adresse e-mail trouvée</numerusform>
            <numerusform>%n adresses e-mail trouvées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n sensitive items</source>
        <comment>Sensitive pill</comment>
        <translation>
            <numerusform>%n élément sensible trouvé</numerusform>
            <numerusform>%n éléments sensibles trouvés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hid %n emails</source>
        <comment>Sensitive pill</comment>
        <translation>
            <numerusform>%n adresse e-mail masquée</numerusform>
            <numerusform>%n adresses e-mail masquées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hid %n sensitive items</source>
        <comment>Sensitive pill</comment>
        <translation>
            <numerusform>%n élément sensible masqué</numerusform>
            <numerusform>%n éléments sensibles masqués</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::SettingsView</name>
    <message>
        <source>Orvane Settings</source>
        <translation>Réglages d’Orvane</translation>
    </message>
    <message>
        <source>No Results</source>
        <translation>Aucun résultat</translation>
    </message>
</context>
<context>
    <name>orvane::ShieldSettingsSection</name>
    <message>
        <source>Hide secrets when sharing to chat and AI</source>
        <extracomment>Settings.</extracomment>
        <translation>Masquer les secrets partagés vers les messageries et l’IA</translation>
    </message>
    <message>
        <source>Passwords, private keys, API keys and tokens are hidden on the copy that goes to a chat, e-mail or AI assistant, by dragging or quick paste.</source>
        <translation>Mots de passe, clés privées, clés d’API et jetons sont masqués sur la copie qui part vers une messagerie, un e-mail ou un assistant IA, par glisser ou collage rapide.</translation>
    </message>
    <message>
        <source>Secret shield</source>
        <extracomment>Settings section.</extracomment>
        <translation>Bouclier à secrets</translation>
    </message>
    <message>
        <source>Hold %1 while dragging to send the original. The file manager, the Desktop and design apps always get the original; e-mail addresses and phone numbers are never hidden.</source>
        <extracomment>Settings footnote.</extracomment>
        <translation>Maintenez %1 en glissant pour envoyer l’original. Le gestionnaire de fichiers, le Bureau et les apps de design reçoivent toujours l’original ; les adresses e-mail et les numéros de téléphone ne sont jamais masqués.</translation>
    </message>
</context>
<context>
    <name>orvane::ShortcutRecorder</name>
    <message>
        <source>Remove Shortcut</source>
        <translation>Supprimer le raccourci</translation>
    </message>
    <message>
        <source>Type a shortcut</source>
        <translation>Tapez un raccourci</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Modifier…</translation>
    </message>
    <message>
        <source>Change shortcut</source>
        <translation>Modifier le raccourci</translation>
    </message>
</context>
<context>
    <name>orvane::ShortcutsPane</name>
    <message>
        <source>Press Esc to cancel, Delete to remove a shortcut. Shortcuts work everywhere without any permission.</source>
        <translation>Appuyez sur Échap pour annuler, sur Suppr pour retirer un raccourci. Les raccourcis fonctionnent partout sans aucune autorisation.</translation>
    </message>
    <message>
        <source>Paste for me</source>
        <translation>Coller pour moi</translation>
    </message>
    <message>
        <source>Sends %1 after you choose. Without the X server&apos;s XTest extension, the capture is only copied.</source>
        <translation>Envoie %1 après votre choix. Sans l’extension XTest du serveur X, la capture est seulement copiée.</translation>
    </message>
    <message>
        <source>On the strip</source>
        <translation>Sur le fil</translation>
    </message>
</context>
<context>
    <name>orvane::SidebarSearchField</name>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
</context>
<context>
    <name>orvane::SmartDrop</name>
    <message>
        <source>up to %1 px</source>
        <extracomment>Smart drop: the copy is shrunk to this longest edge.</extracomment>
        <translation>jusqu’à %1 px</translation>
    </message>
    <message>
        <source>no metadata</source>
        <extracomment>Smart drop: the copy carries no metadata.</extracomment>
        <translation>sans métadonnées</translation>
    </message>
    <message>
        <source>hides %1 secrets</source>
        <extracomment>Smart drop: secrets hidden on the copy.</extracomment>
        <translation type="vanished">masque %1 secrets</translation>
    </message>
    <message>
        <source>%1 · no location or device</source>
        <extracomment>Smart drop: the copy loses its location and device metadata.</extracomment>
        <translation>%1 · sans lieu ni appareil</translation>
    </message>
    <message>
        <source>%1 · original file</source>
        <extracomment>Smart drop: the application gets the original file.</extracomment>
        <translation>%1 · fichier d’origine</translation>
    </message>
    <message numerus="yes">
        <source>hides %n secrets</source>
        <extracomment>Smart drop: secrets hidden on the copy.</extracomment>
        <translation>
            <numerusform>masque %n secret</numerusform>
            <numerusform>masque %n secrets</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::SnoozedSection</name>
    <message>
        <source>Light Now</source>
        <translation>Rallumer maintenant</translation>
    </message>
    <message>
        <source>Lanterns to Light Again (</source>
        <comment>Status menu item, before the count</comment>
        <translation type="obsolete">Lanternes à rallumer (</translation>
    </message>
</context>
<context>
    <name>orvane::StatusItemController</name>
    <message numerus="yes">
        <source>%Ln images on the strip</source>
        <translation>
            <numerusform>%Ln image sur le fil</numerusform>
            <numerusform>%Ln images sur le fil</numerusform>
        </translation>
    </message>
    <message>
        <source>The strip is empty</source>
        <translation>Le fil est vide</translation>
    </message>
    <message>
        <source>Strip</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Show Strip</source>
        <translation>Afficher le fil</translation>
    </message>
    <message>
        <source>Hide Strip</source>
        <translation>Masquer le fil</translation>
    </message>
    <message>
        <source>Search the Strip…</source>
        <translation>Rechercher dans le fil…</translation>
    </message>
    <message>
        <source>Put Back</source>
        <translation>Remettre</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Tout retirer</translation>
    </message>
    <message>
        <source>Basket…</source>
        <translation>Panier…</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Captures d’écran</translation>
    </message>
    <message>
        <source>Keep Screenshots</source>
        <translation>Garder les captures</translation>
    </message>
    <message>
        <source>Captures appear at once, never on the Desktop</source>
        <translation type="vanished">Les captures apparaissent aussitôt, jamais sur le Bureau</translation>
    </message>
    <message>
        <source>Open Captures Folder</source>
        <translation>Ouvrir le dossier des captures</translation>
    </message>
    <message>
        <source>Watch More Folders</source>
        <translation>Surveiller d’autres dossiers</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Ajouter un dossier…</translation>
    </message>
    <message>
        <source>Stop Watching “%1”</source>
        <translation>Ne plus surveiller « %1 »</translation>
    </message>
    <message>
        <source>Copy Each New Screenshot</source>
        <translation>Copier chaque nouvelle capture</translation>
    </message>
    <message>
        <source>Scrolling Capture…</source>
        <translation>Capture défilante…</translation>
    </message>
    <message>
        <source>Hang What You Copy</source>
        <translation>Suspendre ce que vous copiez</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Liens</translation>
    </message>
    <message>
        <source>Clipboard History</source>
        <translation>Historique du presse-papiers</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Confidentialité</translation>
    </message>
    <message>
        <source>Veil Captures</source>
        <translation>Voiler les captures</translation>
    </message>
    <message>
        <source>Unlock Orvane…</source>
        <translation>Déverrouiller Orvane…</translation>
    </message>
    <message>
        <source>Lock Orvane Now</source>
        <translation>Verrouiller Orvane maintenant</translation>
    </message>
    <message>
        <source>Wipe Everything</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>How the Strip Behaves</source>
        <translation>Comportement du fil</translation>
    </message>
    <message>
        <source>Drop Strip When</source>
        <translation>Faire descendre le fil</translation>
    </message>
    <message>
        <source>Pointing at the Top of the Screen</source>
        <translation>En pointant le haut de l’écran</translation>
    </message>
    <message>
        <source>A Capture Arrives</source>
        <translation>À l’arrivée d’une capture</translation>
    </message>
    <message>
        <source>Even Over Full-Screen Apps</source>
        <translation>Même sur les apps en plein écran</translation>
    </message>
    <message>
        <source>Swiping Down From the Top of the Screen</source>
        <translation>En balayant vers le bas depuis le haut de l’écran</translation>
    </message>
    <message>
        <source>Keep on Strip</source>
        <translation>Garder sur le fil</translation>
    </message>
    <message>
        <source>Fit Screen</source>
        <translation>Selon l’écran</translation>
    </message>
    <message>
        <source>Lantern Size</source>
        <translation>Taille des lanternes</translation>
    </message>
    <message>
        <source>Strips</source>
        <translation>Fils</translation>
    </message>
    <message>
        <source>Main Strip</source>
        <translation>Fil principal</translation>
    </message>
    <message>
        <source>New Strip…</source>
        <translation>Nouveau fil…</translation>
    </message>
    <message>
        <source>Manage Strips…</source>
        <translation>Gérer les fils…</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Raccourci</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Modifier…</translation>
    </message>
    <message>
        <source>Remove Shortcut</source>
        <translation>Supprimer le raccourci</translation>
    </message>
    <message>
        <source>Zoom on Hover</source>
        <translation>Agrandir au survol</translation>
    </message>
    <message>
        <source>Take Off After Dragging Into an App</source>
        <translation>Retirer après un glisser vers une app</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>Ouvrir à la connexion</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>Roadmap &amp; Ideas…</source>
        <translation>Feuille de route et idées…</translation>
    </message>
    <message>
        <source>Report a Problem…</source>
        <translation>Signaler un problème…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Réglages…</translation>
    </message>
    <message>
        <source>About Orvane</source>
        <translation>À propos d’Orvane</translation>
    </message>
    <message>
        <source>Quit Orvane</source>
        <translation>Quitter Orvane</translation>
    </message>
    <message>
        <source>Captures appear at once and stay in Orvane&apos;s own folder, not the screenshots folder</source>
        <translation>Les captures apparaissent aussitôt et restent dans le dossier d’Orvane, pas dans le dossier des captures d’écran</translation>
    </message>
</context>
<context>
    <name>orvane::StripActionsSection</name>
    <message>
        <source>Search…</source>
        <translation>Rechercher…</translation>
    </message>
    <message>
        <source>On the strip now</source>
        <translation>Sur le fil en ce moment</translation>
    </message>
    <message>
        <source>Search in Images…</source>
        <translation>Rechercher dans les images…</translation>
    </message>
</context>
<context>
    <name>orvane::StripControlsView</name>
    <message>
        <source>Search in Images…</source>
        <translation>Rechercher dans les images…</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Chats</source>
        <translation>Discussions</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Graphiques</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Include basket</source>
        <translation>Inclure le panier</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Liens</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Plain text</source>
        <translation>Texte brut</translation>
    </message>
    <message>
        <source>Search images and copied text</source>
        <translation>Rechercher dans les images et le texte copié</translation>
    </message>
    <message>
        <source>Search text in images</source>
        <translation>Rechercher le texte des images</translation>
    </message>
    <message>
        <source>%1 matches</source>
        <translation type="vanished">%1 résultats</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>sélectionné</translation>
    </message>
    <message numerus="yes">
        <source>%Ln matches</source>
        <translation>
            <numerusform>%Ln résultat</numerusform>
            <numerusform>%Ln résultats</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::StripPane</name>
    <message>
        <source>Shortcut to show or hide the strip</source>
        <translation>Raccourci pour afficher ou masquer le fil</translation>
    </message>
    <message>
        <source>With animations off in the desktop&apos;s settings, captures appear at their hook and nothing swings. With the power saver profile on, the strip stays still unless you touch it.</source>
        <translation>Avec les animations désactivées dans les réglages du bureau, les captures apparaissent à leur crochet et rien ne se balance. Avec le profil d’économie d’énergie, le fil reste immobile tant que vous n’y touchez pas.</translation>
    </message>
    <message>
        <source>Drop the strip when pointing at the top of the screen</source>
        <translation>Faire descendre le fil en pointant le haut de l’écran</translation>
    </message>
    <message>
        <source>Drop the strip briefly when a capture arrives</source>
        <translation>Faire descendre le fil un instant à l’arrivée d’une capture</translation>
    </message>
    <message>
        <source>Announce new captures at the notch</source>
        <translation>Annoncer les nouvelles captures à l’encoche</translation>
    </message>
    <message>
        <source>The capture flies into the notch, which shows it for a moment, instead of the strip dropping.</source>
        <translation>La capture s’envole vers l’encoche, qui la montre un instant, au lieu de faire descendre le fil.</translation>
    </message>
    <message>
        <source>Show even over full-screen apps</source>
        <translation>Afficher même par-dessus les apps en plein écran</translation>
    </message>
    <message>
        <source>Swipe down from the top of the screen to drop the strip</source>
        <translation>Balayer vers le bas depuis le haut de l’écran pour faire descendre le fil</translation>
    </message>
    <message>
        <source>Two fingers on the touchpad, with the pointer at the top of the screen; swipe up to raise it.</source>
        <translation>Deux doigts sur le pavé tactile, le pointeur en haut de l’écran ; balayez vers le haut pour le remonter.</translation>
    </message>
    <message>
        <source>Take a lantern off the strip after dragging it into an app</source>
        <translation>Retirer une lanterne du fil après l’avoir glissée dans une app</translation>
    </message>
    <message>
        <source>It waits in the basket; %1 hangs it back. Pinned lanterns stay.</source>
        <translation>Elle attend dans le panier ; %1 la raccroche. Les lanternes épinglées restent.</translation>
    </message>
    <message>
        <source>Showing the strip</source>
        <translation>Affichage du fil</translation>
    </message>
    <message>
        <source>Lantern size</source>
        <translation>Taille des lanternes</translation>
    </message>
    <message>
        <source>Lanterns to keep</source>
        <translation>Lanternes à garder</translation>
    </message>
    <message>
        <source>Fit the screen</source>
        <translation>Selon l’écran</translation>
    </message>
    <message>
        <source>%1 images</source>
        <translation type="vanished">%1 images</translation>
    </message>
    <message>
        <source>Effect when capturing</source>
        <translation>Effet à la capture</translation>
    </message>
    <message>
        <source>Fly up</source>
        <translation>Envol</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Sound when a capture arrives</source>
        <translation>Son à l’arrivée d’une capture</translation>
    </message>
    <message>
        <source>Zoom on hover</source>
        <translation>Agrandir au survol</translation>
    </message>
    <message>
        <source>Rest the pointer on a lantern or a text card to see it large in the middle of the screen.</source>
        <translation>Laissez le pointeur sur une lanterne ou une carte de texte pour la voir en grand au milieu de l’écran.</translation>
    </message>
    <message>
        <source>Group captures taken in a burst</source>
        <translation>Regrouper les captures prises en rafale</translation>
    </message>
    <message>
        <source>Captures from one app less than 90 seconds apart hang as one; point at it to fan them out.</source>
        <translation>Les captures d’une même app à moins de 90 secondes d’intervalle se suspendent ensemble ; pointez-les pour les déployer.</translation>
    </message>
    <message>
        <source>Seasonal light</source>
        <translation>Lumière de saison</translation>
    </message>
    <message>
        <source>A warmer red at Tết, moon yellow at Mid-Autumn</source>
        <translation>Un rouge plus chaud au Tết, un jaune lunaire à la mi-automne</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message numerus="yes">
        <source>%Ln images</source>
        <translation>
            <numerusform>%Ln image</numerusform>
            <numerusform>%Ln images</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::StripPicker</name>
    <message>
        <source>New Strip…</source>
        <translation>Nouveau fil…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <extracomment>Context menu of a strip tab</extracomment>
        <translation>Renommer…</translation>
    </message>
    <message>
        <source>Delete Strip…</source>
        <extracomment>Context menu of a strip tab</extracomment>
        <translation>Supprimer le fil…</translation>
    </message>
    <message>
        <source>Sharing…</source>
        <extracomment>Context menu of a strip tab: share it, or manage how it is shared</extracomment>
        <translation>Partage…</translation>
    </message>
    <message>
        <source>Share Strip…</source>
        <translation>Partager le fil…</translation>
    </message>
</context>
<context>
    <name>orvane::StripPreview</name>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
</context>
<context>
    <name>orvane::StripShareWindow</name>
    <message>
        <source>Share “%1”</source>
        <extracomment>Title of the window that shares a strip; %1 is the strip&apos;s name</extracomment>
        <translation>Partager « %1 »</translation>
    </message>
    <message>
        <source>People who open this invitation in Orvane join the strip and see what is hung on it. The cloud folder holds the strip sealed: only those who have the link can read it, so send it only to the people you invite.</source>
        <translation>Les personnes qui ouvrent cette invitation dans Orvane rejoignent le fil et voient ce qui y est accroché. Le dossier cloud garde le fil scellé : seuls ceux qui ont le lien peuvent le lire, alors ne l’envoyez qu’aux personnes que vous invitez.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>E-mail Invitation… copies the link and opens a new mail without it: paste the link into the mail. The link is never handed to the mail program, whose command line other accounts on this computer can read.</source>
        <translation>« Envoyer l’invitation par e-mail… » copie le lien et ouvre un nouveau message sans lui : collez le lien dans le message. Le lien n’est jamais remis au programme de messagerie, dont la ligne de commande est lisible par les autres comptes de cet ordinateur.</translation>
    </message>
    <message>
        <source>E-mail Invitation…</source>
        <translation>Envoyer l’invitation par e-mail…</translation>
    </message>
    <message>
        <source>Copy Invitation Link</source>
        <translation>Copier le lien d’invitation</translation>
    </message>
    <message>
        <source>The strip could not be shared: %1</source>
        <extracomment>Shown in the share window when the share could not be made; %1 says why</extracomment>
        <translation>Le fil n’a pas pu être partagé : %1</translation>
    </message>
</context>
<context>
    <name>orvane::StripTab</name>
    <message>
        <source>%1, %2 images</source>
        <extracomment>Accessibility label of a strip tab: its name and image count</extracomment>
        <translation type="vanished">%1, %2 images</translation>
    </message>
    <message numerus="yes">
        <source>%1, %Ln images</source>
        <extracomment>Accessibility label of a strip tab: its name and image count</extracomment>
        <translation>
            <numerusform>%1, %Ln image</numerusform>
            <numerusform>%1, %Ln images</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::StripsSection</name>
    <message>
        <source>New Strip…</source>
        <translation>Nouveau fil…</translation>
    </message>
    <message>
        <source>Captures taken in an assigned app go to its strip. Switch with %1.</source>
        <translation>Les captures prises dans une app attribuée vont sur son fil. Changez avec %1.</translation>
    </message>
    <message>
        <source>Strips</source>
        <translation>Fils</translation>
    </message>
    <message>
        <source>Main Strip</source>
        <translation>Fil principal</translation>
    </message>
    <message>
        <source>%1, %2 images</source>
        <translation type="vanished">%1, %2 images</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Affiché</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>Ajouter une app…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Renommer…</translation>
    </message>
    <message>
        <source>Delete Strip…</source>
        <translation>Supprimer le fil…</translation>
    </message>
    <message>
        <source>Lanterns from a deleted strip move here.</source>
        <translation>Les lanternes d’un fil supprimé viennent ici.</translation>
    </message>
    <message>
        <source>No apps assigned</source>
        <translation>Aucune app attribuée</translation>
    </message>
    <message numerus="yes">
        <source>%1, %Ln images</source>
        <translation>
            <numerusform>%1, %Ln image</numerusform>
            <numerusform>%1, %Ln images</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::StudioBackgroundTab</name>
    <message>
        <source>From Image</source>
        <comment>Studio background swatch</comment>
        <translation>D’après l’image</translation>
    </message>
    <message>
        <source>Gradient %1</source>
        <comment>Studio background swatch</comment>
        <translation>Dégradé %1</translation>
    </message>
    <message>
        <source>Mesh</source>
        <comment>Studio background swatch</comment>
        <translation>Maillage</translation>
    </message>
    <message>
        <source>Main color</source>
        <comment>Studio color well</comment>
        <translation>Couleur principale</translation>
    </message>
    <message>
        <source>End color</source>
        <comment>Studio color well</comment>
        <translation>Couleur de fin</translation>
    </message>
    <message>
        <source>Accent color</source>
        <comment>Studio color well</comment>
        <translation>Couleur d’accent</translation>
    </message>
    <message>
        <source>Colors</source>
        <comment>Studio background colors row</comment>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Direction</source>
        <comment>Studio gradient</comment>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <comment>Studio painted landscape</comment>
        <translation>Mélanger</translation>
    </message>
    <message>
        <source>Paint the landscape with another placement</source>
        <comment>Studio painted landscape</comment>
        <translation>Peindre le paysage avec une autre disposition</translation>
    </message>
    <message>
        <source>Custom color</source>
        <comment>Studio color well</comment>
        <translation>Couleur personnalisée</translation>
    </message>
    <message>
        <source>Custom</source>
        <comment>Studio plain color well</comment>
        <translation>Personnalisée</translation>
    </message>
</context>
<context>
    <name>orvane::StudioCanvasTab</name>
    <message>
        <source>Social</source>
        <comment>Studio canvas</comment>
        <translation>Réseaux sociaux</translation>
    </message>
    <message>
        <source>Placement</source>
        <comment>Studio canvas</comment>
        <translation>Position</translation>
    </message>
    <message>
        <source>When the size is wider or taller than the image.</source>
        <translation>Quand le format est plus large ou plus haut que l’image.</translation>
    </message>
    <message>
        <source>Balance margins</source>
        <comment>Studio canvas</comment>
        <translation>Équilibrer les marges</translation>
    </message>
    <message>
        <source>Trims empty space so opposite sides match.</source>
        <translation>Rogne l’espace vide pour que les côtés opposés s’accordent.</translation>
    </message>
    <message>
        <source>Inner margin</source>
        <comment>Studio canvas</comment>
        <translation>Marge intérieure</translation>
    </message>
</context>
<context>
    <name>orvane::StudioFrameTab</name>
    <message>
        <source>Margin</source>
        <comment>Studio frame</comment>
        <translation>Marge</translation>
    </message>
    <message>
        <source>Corner radius</source>
        <comment>Studio frame</comment>
        <translation>Rayon des coins</translation>
    </message>
    <message>
        <source>Shadow</source>
        <comment>Studio frame</comment>
        <translation>Ombre</translation>
    </message>
    <message>
        <source>Strength</source>
        <comment>Studio shadow</comment>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Softness</source>
        <comment>Studio shadow</comment>
        <translation>Douceur</translation>
    </message>
    <message>
        <source>Light from</source>
        <comment>Studio shadow</comment>
        <translation>Lumière depuis</translation>
    </message>
    <message>
        <source>Window</source>
        <comment>Studio frame</comment>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>Hairline border</source>
        <comment>Studio frame</comment>
        <translation>Filet de bordure</translation>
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
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Looks</source>
        <comment>Studio heading</comment>
        <translation>Styles</translation>
    </message>
    <message>
        <source>Update</source>
        <comment>Studio looks</comment>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>Studio looks</comment>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Studio look</comment>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>Studio looks</comment>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>You can keep up to 6 looks. Delete one in the editor or in Settings › Tools first.</source>
        <translation>Vous pouvez garder jusqu’à 6 styles. Supprimez-en d’abord un dans l’éditeur ou dans Réglages › Outils.</translation>
    </message>
    <message>
        <source>My Look</source>
        <comment>Name of a saved studio look</comment>
        <translation>Mon style</translation>
    </message>
</context>
<context>
    <name>orvane::StudioPicturesPane</name>
    <message>
        <source>Choose Picture…</source>
        <comment>Studio pictures pane</comment>
        <translation>Choisir une image…</translation>
    </message>
    <message>
        <source>Describe a scene</source>
        <comment>Studio pictures pane</comment>
        <translation>Décrivez une scène</translation>
    </message>
    <message>
        <source>Grand Canyon at sunrise</source>
        <comment>Studio pictures pane: scene example</comment>
        <translation>Grand Canyon au lever du soleil</translation>
    </message>
    <message>
        <source>Create</source>
        <comment>Studio pictures pane</comment>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Image Playground could not paint this scene. Try other words.</source>
        <translation>Image Playground n’a pas pu peindre cette scène. Essayez d’autres mots.</translation>
    </message>
    <message>
        <source>Painted on this computer by Image Playground. Nothing is uploaded.</source>
        <translation>Peint sur cet ordinateur par Image Playground. Rien n’est envoyé.</translation>
    </message>
    <message>
        <source>Scene %1</source>
        <comment>Studio pictures pane</comment>
        <translation>Scène %1</translation>
    </message>
</context>
<context>
    <name>orvane::StudioSidebar</name>
    <message>
        <source>Background</source>
        <comment>Studio tab</comment>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Frame</source>
        <comment>Studio tab</comment>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>Canvas</source>
        <comment>Studio tab</comment>
        <translation>Toile</translation>
    </message>
    <message>
        <source>Gradients</source>
        <comment>Studio background pane</comment>
        <translation>Dégradés</translation>
    </message>
    <message>
        <source>Paintings</source>
        <comment>Studio background pane</comment>
        <translation>Peintures</translation>
    </message>
    <message>
        <source>Colors</source>
        <comment>Studio background pane</comment>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Pictures</source>
        <comment>Studio background pane</comment>
        <translation>Images</translation>
    </message>
    <message>
        <source>Use for Shift-drag</source>
        <comment>Studio footer switch</comment>
        <translation>Utiliser pour Maj-glisser</translation>
    </message>
    <message>
        <source>Shift-drag a lantern, or choose “Beautify &amp; Copy”, to use the look you set here.</source>
        <translation>Glissez une lanterne avec Maj, ou choisissez « Embellir et copier », pour utiliser le style réglé ici.</translation>
    </message>
</context>
<context>
    <name>orvane::ToolsPane</name>
    <message>
        <source>Not available in this build</source>
        <translation type="vanished">Indisponible dans cette version</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation type="vanished">Traduction</translation>
    </message>
    <message>
        <source>Where captures were taken</source>
        <translation type="vanished">Où les captures ont été prises</translation>
    </message>
    <message>
        <source>Watched regions</source>
        <translation type="vanished">Zones surveillées</translation>
    </message>
</context>
<context>
    <name>orvane::TranslateFeature</name>
    <message>
        <source>Translate Image</source>
        <comment>Image translation</comment>
        <translation>Traduire l’image</translation>
    </message>
    <message>
        <source>The text is already in %1</source>
        <comment>Image translation</comment>
        <translation>Le texte est déjà en %1</translation>
    </message>
    <message>
        <source>Translation into %1 isn’t available for this text</source>
        <comment>Image translation</comment>
        <translation>La traduction en %1 n’est pas disponible pour ce texte</translation>
    </message>
    <message>
        <source>Couldn’t translate this image</source>
        <comment>Image translation</comment>
        <translation>Impossible de traduire cette image</translation>
    </message>
    <message>
        <source>Show Original</source>
        <comment>Image translation</comment>
        <translation>Afficher l’original</translation>
    </message>
    <message>
        <source>Copy Translation</source>
        <comment>Image translation</comment>
        <translation>Copier la traduction</translation>
    </message>
    <message>
        <source>Hang Translated Image</source>
        <comment>Image translation</comment>
        <translation>Accrocher l’image traduite</translation>
    </message>
    <message>
        <source>Translate Into</source>
        <comment>Image translation</comment>
        <translation>Traduire en</translation>
    </message>
    <message>
        <source>Automatic</source>
        <comment>Image translation</comment>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Loading Languages…</source>
        <comment>Image translation</comment>
        <translation>Chargement des langues…</translation>
    </message>
    <message>
        <source>Translated to %1</source>
        <comment>Image translation</comment>
        <translation>Traduit en %1</translation>
    </message>
    <message>
        <source>Couldn’t read the original image.</source>
        <comment>Image translation</comment>
        <translation>Impossible de lire l’image originale.</translation>
    </message>
</context>
<context>
    <name>orvane::TranslateSettingsSection</name>
    <message>
        <source>Translate images into</source>
        <translation>Traduire les images en</translation>
    </message>
    <message>
        <source>T on the strip, or Translate on a floating lantern. Automatic uses Orvane’s language, and English for text already in it. Apertium translates on this computer.</source>
        <translation>T sur la bande, ou Traduire sur une lanterne flottante. Automatique utilise la langue d’Orvane, et l’anglais pour un texte déjà dans cette langue. Apertium traduit sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traduction</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
</context>
<context>
    <name>orvane::TrimTimeline</name>
    <message>
        <source>Trim range</source>
        <translation>Plage à conserver</translation>
    </message>
</context>
<context>
    <name>orvane::TrimWindowController</name>
    <message>
        <source>This recording cannot be played, so it cannot be trimmed.</source>
        <translation>Cet enregistrement ne peut pas être lu : il ne peut donc pas être coupé.</translation>
    </message>
    <message>
        <source>This recording cannot be played, so it cannot be trimmed: %1</source>
        <translation>Cet enregistrement ne peut pas être lu : il ne peut donc pas être coupé. %1</translation>
    </message>
    <message>
        <source>Trim “%1”</source>
        <translation>Couper « %1 »</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>(trimmed)</source>
        <extracomment>The suffix of a trimmed recording&apos;s file name, as in “Clip (trimmed).mov”.</extracomment>
        <translation>(coupé)</translation>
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
        <translation>Ces réglages ne sont pas disponibles dans cette version.</translation>
    </message>
</context>
<context>
    <name>orvane::VariationCard</name>
    <message>
        <source>Iterate</source>
        <comment>Variations card</comment>
        <translation>Explorer</translation>
    </message>
    <message>
        <source>Iterate</source>
        <comment>Variations card: accessibility action</comment>
        <translation>Explorer</translation>
    </message>
</context>
<context>
    <name>orvane::VariationsTray</name>
    <message>
        <source>Variations</source>
        <comment>Variations tray</comment>
        <translation>Variantes</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <comment>Variations tray</comment>
        <translation>Mélanger</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>Variations tray</comment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Hover to preview · Click to use · Iterate to explore around one</source>
        <comment>Variations tray</comment>
        <translation>Survolez pour prévisualiser · Cliquez pour utiliser · Explorez autour d’une variante</translation>
    </message>
</context>
<context>
    <name>orvane::VeilSection</name>
    <message>
        <source>Shortcut %1, or Veil Captures in the Orvane icon’s menu.</source>
        <translation>Raccourci %1, ou Voiler les captures dans le menu de l’icône Orvane.</translation>
    </message>
    <message>
        <source>Veil captures until pointed at</source>
        <translation>Voiler les captures jusqu’à ce qu’on les pointe</translation>
    </message>
    <message>
        <source>Every lantern and copied text shows blurred. Rest the pointer on one to see it; the others stay veiled.</source>
        <translation>Chaque lanterne et chaque texte copié s’affichent flous. Laissez le pointeur sur l’un pour le voir ; les autres restent voilés.</translation>
    </message>
    <message>
        <source>Veil while the screen is shared or mirrored</source>
        <translation>Voiler pendant le partage ou la recopie de l’écran</translation>
    </message>
    <message>
        <source>This desktop cannot tell when a call shares your screen or a recording runs, so only a display mirroring this one turns the veil on by itself.</source>
        <translation>Ce bureau ne peut pas savoir quand un appel partage votre écran ou qu’un enregistrement tourne : seul un écran qui recopie celui-ci active le voile tout seul.</translation>
    </message>
    <message>
        <source>Veil</source>
        <translation>Voile</translation>
    </message>
    <message>
        <source>Wipe Now</source>
        <translation type="vanished">Effacer maintenant</translation>
    </message>
    <message>
        <source>Sends the strips, the basket and snoozed captures to the Trash and clears the copied text. Pinned captures and the river stay. %1 does it from anywhere, with 5 seconds to undo.</source>
        <translation type="vanished">Envoie les fils, le panier et les captures en sommeil à la corbeille et efface le texte copié. Les captures épinglées et la rivière restent. %1 le fait de partout, avec 5 secondes pour annuler.</translation>
    </message>
    <message>
        <source>Wipe everything</source>
        <translation type="vanished">Tout effacer</translation>
    </message>
    <message>
        <source>Wipe</source>
        <translation type="vanished">Effacer</translation>
    </message>
</context>
<context>
    <name>orvane::VoiceNotesFeature</name>
    <message>
        <source>Orvane can&apos;t use the microphone</source>
        <translation>Orvane ne peut pas utiliser le micro</translation>
    </message>
    <message>
        <source>No sound server or microphone answers. Check that the sound server is running and a microphone is connected to record voice notes.</source>
        <translation>Aucun serveur de son ni micro ne répond. Vérifiez que le serveur de son fonctionne et qu&apos;un micro est branché pour enregistrer des notes vocales.</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Pas maintenant</translation>
    </message>
    <message>
        <source>The voice note could not be played.</source>
        <translation>La note vocale n’a pas pu être lue.</translation>
    </message>
    <message>
        <source>Record Note (hold V)</source>
        <translation>Enregistrer une note (maintenir V)</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation>Arrêter la lecture</translation>
    </message>
    <message>
        <source>Play Note</source>
        <translation>Lire la note</translation>
    </message>
    <message>
        <source>Copy Note</source>
        <translation>Copier la note</translation>
    </message>
    <message>
        <source>Delete Note</source>
        <translation>Supprimer la note</translation>
    </message>
</context>
<context>
    <name>orvane::WatchFeature</name>
    <message>
        <source>Watch a Screen Region…</source>
        <translation>Surveiller une zone de l’écran…</translation>
    </message>
    <message>
        <source>Watching %1 Regions</source>
        <translation type="vanished">%1 zones surveillées</translation>
    </message>
    <message>
        <source>Watch Another Region…</source>
        <translation>Surveiller une autre zone…</translation>
    </message>
    <message>
        <source>Stop Watching All</source>
        <translation>Arrêter toutes les surveillances</translation>
    </message>
    <message>
        <source>Orvane watches up to %1 regions at once.</source>
        <translation type="vanished">Orvane surveille au plus %1 zones à la fois.</translation>
    </message>
    <message>
        <source>Close a watched region first.</source>
        <translation>Fermez d’abord une zone surveillée.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Orvane couldn’t watch this region: its screen could not be read. Check that the screen is still connected, then try again.</source>
        <translation>Orvane n’a pas pu surveiller cette zone : son écran n’a pas pu être lu. Vérifiez que l’écran est toujours branché, puis réessayez.</translation>
    </message>
    <message>
        <source>Watching · one frame every 2 seconds in power saver mode</source>
        <translation>Surveillance · une image toutes les 2 secondes en mode économie d’énergie</translation>
    </message>
    <message>
        <source>Watching · %1 frames a second · Esc to stop</source>
        <translation type="vanished">Surveillance · %1 images par seconde · Échap pour arrêter</translation>
    </message>
    <message>
        <source>“%1” appeared</source>
        <translation>« %1 » est apparu</translation>
    </message>
    <message>
        <source>The watched region changed</source>
        <translation>La zone surveillée a changé</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>dans %1</translation>
    </message>
    <message>
        <source>Watched Region</source>
        <translation type="vanished">Zone surveillée</translation>
    </message>
    <message numerus="yes">
        <source>Watching %n Regions</source>
        <translation>
            <numerusform>%n zone surveillée</numerusform>
            <numerusform>%n zones surveillées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Orvane watches up to %n regions at once.</source>
        <translation>
            <numerusform>Orvane surveille au plus %n zone à la fois.</numerusform>
            <numerusform>Orvane surveille au plus %n zones à la fois.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Watching · %n frames a second · Esc to stop</source>
        <translation>
            <numerusform>Surveillance · %n image par seconde · Échap pour arrêter</numerusform>
            <numerusform>Surveillance · %n images par seconde · Échap pour arrêter</numerusform>
        </translation>
    </message>
    <message>
        <source>Watched Region %1</source>
        <translation>Zone surveillée %1</translation>
    </message>
</context>
<context>
    <name>orvane::WatchPanel</name>
    <message>
        <source>Watched screen region</source>
        <translation>Zone d’écran surveillée</translation>
    </message>
</context>
<context>
    <name>orvane::WatchSession</name>
    <message>
        <source>Stopped: the screen can no longer be read. Close and watch again.</source>
        <translation>Arrêtée : l’écran ne peut plus être lu. Fermez et surveillez de nouveau.</translation>
    </message>
</context>
<context>
    <name>orvane::WatchSettingsSection</name>
    <message>
        <source>Frames per second</source>
        <translation>Images par seconde</translation>
    </message>
    <message>
        <source>Watch a Screen Region… in the Orvane icon’s menu mirrors part of the screen and tells you when text appears or it changes. In power saver mode it reads one frame every 2 seconds.</source>
        <translation>Surveiller une zone de l’écran… dans le menu de l’icône Orvane reflète une partie de l’écran et vous prévient quand du texte apparaît ou qu’elle change. En mode économie d’énergie, une image est lue toutes les 2 secondes.</translation>
    </message>
    <message>
        <source>Watched regions</source>
        <translation>Zones surveillées</translation>
    </message>
</context>
<context>
    <name>orvane::WatchView</name>
    <message>
        <source>Notify when this text appears…</source>
        <translation>Prévenir quand ce texte apparaît…</translation>
    </message>
    <message>
        <source>Notify when the region changes</source>
        <translation>Prévenir quand la zone change</translation>
    </message>
    <message>
        <source>Capture when notifying</source>
        <translation>Capturer en prévenant</translation>
    </message>
</context>
<context>
    <name>orvane::WipeSection</name>
    <message>
        <source>Wipe</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Wipe Now</source>
        <extracomment>Wipes at once, with 5 seconds to undo</extracomment>
        <translation>Effacer maintenant</translation>
    </message>
    <message>
        <source>Sends the strips, the basket and snoozed captures to the Trash and clears the copied text. Pinned captures and the river stay. %1 does it from anywhere, with 5 seconds to undo.</source>
        <translation>Envoie les fils, le panier et les captures en sommeil à la corbeille et efface le texte copié. Les captures épinglées et la rivière restent. %1 le fait de partout, avec 5 secondes pour annuler.</translation>
    </message>
    <message>
        <source>Wipe everything</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Private captures go to the Trash after</source>
        <translation>Les captures privées partent à la corbeille après</translation>
    </message>
    <message>
        <source>Counted from when a capture becomes private. Pinned ones stay.</source>
        <translation>Compté à partir du moment où une capture devient privée. Les épinglées restent.</translation>
    </message>
    <message>
        <source>Keep Orvane out of backups</source>
        <translation>Exclure Orvane des sauvegardes</translation>
    </message>
    <message>
        <source>Captures, pins, the river and the database are not backed up. The system screenshot folder is not affected.</source>
        <translation>Les captures, les épingles, la rivière et la base de données ne sont pas sauvegardées. Le dossier de captures d’écran du système n’est pas concerné.</translation>
    </message>
</context>
</TS>
