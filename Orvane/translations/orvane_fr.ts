<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>orvane::StatusItemController</name>
    <message numerus="yes">
        <source>%n images on the strip</source>
        <translation><numerusform>%n image sur le fil</numerusform><numerusform>%n images sur le fil</numerusform></translation>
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
        <translation>Les captures apparaissent aussitôt, jamais sur le Bureau</translation>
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
        <source>Pointing at the Menu Bar</source>
        <translation>En pointant la barre des menus</translation>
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
        <source>Swiping Down From the Menu Bar</source>
        <translation>En balayant vers le bas depuis la barre des menus</translation>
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
    <name>orvane::LanguageRow</name>
    <message>
        <source>Same as the Mac</source>
        <translation>Comme le Mac</translation>
    </message>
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
    <name>orvane::OnboardingView</name>
    <message>
        <source>Keep screenshots off the Desktop</source>
        <translation>Gardez les captures hors du Bureau</translation>
    </message>
    <message>
        <source>With Keep Screenshots on, every screenshot hangs on the strip the moment you take it and is saved in Orvane's own folder, never on the Desktop.</source>
        <translation>Avec « Garder les captures », chaque capture se suspend au fil dès que vous la prenez et s’enregistre dans le dossier d’Orvane, jamais sur le Bureau.</translation>
    </message>
    <message>
        <source>Point at the top of the screen to drop the strip; drag a capture from it into any app. You can change this at any time in the Orvane menu.</source>
        <translation>Pointez le haut de l’écran pour faire descendre le fil ; glissez-en une capture vers n’importe quelle app. Vous pouvez changer cela à tout moment dans le menu d’Orvane.</translation>
    </message>
    <message>
        <source>Open Orvane at login</source>
        <translation>Ouvrir Orvane à la connexion</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Activer</translation>
    </message>
</context>
<context>
    <name>FirstRunOffers</name>
    <message>
        <source>Move Orvane to the Applications folder?</source>
        <translation>Déplacer Orvane dans le dossier Applications ?</translation>
    </message>
    <message>
        <source>Opening at login and updates work reliably only from there.</source>
        <translation>L’ouverture à la connexion et les mises à jour ne sont fiables que depuis cet endroit.</translation>
    </message>
    <message>
        <source>Move to Applications</source>
        <translation>Déplacer dans Applications</translation>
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
        <source>Orvane doesn't open when you log in, so after a restart your strip is gone until you open it again.</source>
        <translation>Orvane ne s’ouvre pas à la connexion : après un redémarrage, votre fil a disparu jusqu’à ce que vous le rouvriez.</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>Ouvrir à la connexion</translation>
    </message>
    <message>
        <source>Move Orvane to Applications first</source>
        <translation>Déplacez d’abord Orvane dans Applications</translation>
    </message>
    <message>
        <source>Opening at login works reliably only from the Applications folder.</source>
        <translation>L’ouverture à la connexion n’est fiable que depuis le dossier Applications.</translation>
    </message>
</context>
<context>
    <name>HubStatusMenu</name>
    <message>
        <source>%1 is not available in this build yet.</source>
        <translation>%1 n’est pas encore disponible dans cette version.</translation>
    </message>
    <message>
        <source>The image could not be put back.</source>
        <translation>L’image n’a pas pu être remise.</translation>
    </message>
</context>
</TS>
