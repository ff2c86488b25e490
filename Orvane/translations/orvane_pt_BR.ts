<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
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
        <translation>Abrir link</translation>
    </message>
    <message>
        <source>Open link</source>
        <comment>Lantern pill</comment>
        <translation>Abrir link</translation>
    </message>
    <message>
        <source>Write e-mail</source>
        <comment>Lantern pill</comment>
        <translation>Escrever e-mail</translation>
    </message>
    <message>
        <source>Call</source>
        <comment>Lantern pill</comment>
        <translation>Ligar</translation>
    </message>
    <message>
        <source>Hide &amp; copy</source>
        <comment>Lantern pill: copy with sensitive info hidden</comment>
        <translation>Ocultar e copiar</translation>
    </message>
    <message>
        <source>The image could not be saved to the Desktop.</source>
        <comment>Error</comment>
        <translation>Não foi possível salvar a imagem na Área de trabalho.</translation>
    </message>
    <message numerus="yes">
        <source>You can pin up to %n lanterns. Unpin one first.</source>
        <comment>Pin limit error</comment>
        <translation>
            <numerusform>Você pode fixar até %n lanterna. Desafixe uma primeiro.</numerusform>
            <numerusform>Você pode fixar até %n lanternas. Desafixe uma primeiro.</numerusform>
        </translation>
    </message>
    <message>
        <source>The system refused to move the file to the Trash.</source>
        <comment>Trash error</comment>
        <translation>O sistema recusou mover o arquivo para a Lixeira.</translation>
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
        <translation>Não instalado aqui</translation>
    </message>
</context>
<context>
    <name>BasketTagLayer</name>
    <message>
        <source>Basket · %1</source>
        <extracomment>The tag at the old end of the strip with the number of images put out to the basket.</extracomment>
        <translation>Cesto · %1</translation>
    </message>
</context>
<context>
    <name>BeautifyPreset</name>
    <message>
        <source>Gradient background</source>
        <extracomment>Beautify preset</extracomment>
        <translation>Fundo em degradê</translation>
    </message>
    <message>
        <source>Plain background</source>
        <translation>Fundo liso</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Janela</translation>
    </message>
    <message>
        <source>Rounded with shadow</source>
        <translation>Arredondado com sombra</translation>
    </message>
</context>
<context>
    <name>BrandKit</name>
    <message>
        <source>“%1” was beautified at %2 × %3 pixels, the largest picture a look makes: at most %4 pixels on its longer side and %5 megapixels.</source>
        <translation>“%1” foi embelezada em %2 × %3 pixels, a maior imagem que um visual gera: no máximo %4 pixels no lado maior e %5 megapixels.</translation>
    </message>
    <message>
        <source>Untitled Preset</source>
        <translation>Predefinição sem título</translation>
    </message>
    <message>
        <source>Beautify With</source>
        <translation>Embelezar com</translation>
    </message>
    <message>
        <source>Edit Brand Kit…</source>
        <translation>Editar kit de marca…</translation>
    </message>
    <message>
        <source>PNG pictures</source>
        <translation>Imagens PNG</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Choose a PNG logo</source>
        <translation>Escolha um logotipo PNG</translation>
    </message>
    <message>
        <source>Choose a picture for the background</source>
        <translation>Escolha uma imagem para o fundo</translation>
    </message>
    <message>
        <source>Orvane could not read this picture.</source>
        <translation>O Orvane não conseguiu ler esta imagem.</translation>
    </message>
</context>
<context>
    <name>BrandPresetEditor</name>
    <message>
        <source>Preview</source>
        <translation>Pré-visualização</translation>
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
        <translation>Degradê</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>Malha</translation>
    </message>
    <message>
        <source>Painting</source>
        <translation>Pintura</translation>
    </message>
    <message>
        <source>From Image</source>
        <translation>Da imagem</translation>
    </message>
    <message>
        <source>Natural</source>
        <translation>Natural</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Janela</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Navegador</translation>
    </message>
    <message>
        <source>Grain</source>
        <translation>Granulado</translation>
    </message>
    <message>
        <source>Halftone</source>
        <translation>Meio-tom</translation>
    </message>
    <message>
        <source>Fluted Glass</source>
        <translation>Vidro canelado</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>Superior esquerdo</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Superior</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>Superior direito</translation>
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
        <translation>Direita</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>Inferior esquerdo</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Inferior</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>Inferior direito</translation>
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
        <translation>Montanhas</translation>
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
        <translation>Pôr do sol</translation>
    </message>
    <message>
        <source>Meadow</source>
        <translation>Prado</translation>
    </message>
    <message>
        <source>Mist</source>
        <translation>Névoa</translation>
    </message>
    <message>
        <source>Painted</source>
        <translation>Pintado</translation>
    </message>
    <message>
        <source>Matching</source>
        <translation>Combinando</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Marcante</translation>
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
        <translation>Relatório de bug %1</translation>
    </message>
    <message>
        <source>Markdown copied</source>
        <translation>Markdown copiado</translation>
    </message>
    <message>
        <source>The bug report could not be saved.</source>
        <translation>Não foi possível salvar o relatório de bug.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Salvo</translation>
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
        <translation>Salvar aqui</translation>
    </message>
    <message>
        <source>Orvane writes a folder with bug-report.md and the numbered images.</source>
        <translation>O Orvane grava uma pasta com bug-report.md e as imagens numeradas.</translation>
    </message>
    <message>
        <source>Create Bug Report…</source>
        <translation>Criar relatório de bug…</translation>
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
        <translation>Os textos copiados ficam guardados só até o Orvane fechar: nenhum chaveiro foi criado ou desbloqueado para a chave que os protege. O Orvane pergunta de novo na próxima vez que iniciar.</translation>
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
        <translation>Controle deslizante</translation>
    </message>
    <message>
        <source>Onion skin</source>
        <comment>Compare mode</comment>
        <translation>Casca de cebola</translation>
    </message>
    <message>
        <source>Difference</source>
        <comment>Compare mode</comment>
        <translation>Diferença</translation>
    </message>
</context>
<context>
    <name>EditorColors</name>
    <message>
        <source>Red</source>
        <comment>Editor color</comment>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Orange</source>
        <comment>Editor color</comment>
        <translation>Laranja</translation>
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
        <translation>Roxo</translation>
    </message>
    <message>
        <source>Black</source>
        <comment>Editor color</comment>
        <translation>Preto</translation>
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
        <translation>(editado)</translation>
    </message>
</context>
<context>
    <name>EditorPicture</name>
    <message>
        <source>“%1” is %2 × %3 pixels, larger than the editor opens: at most %4 megapixels.</source>
        <translation>“%1” tem %2 × %3 pixels, mais do que o editor abre: no máximo %4 megapixels.</translation>
    </message>
    <message>
        <source>The editor could not read “%1”.</source>
        <translation>O editor não conseguiu ler “%1”.</translation>
    </message>
</context>
<context>
    <name>EditorTool</name>
    <message>
        <source>Select</source>
        <comment>Editor tool</comment>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>Pen</source>
        <comment>Editor tool</comment>
        <translation>Caneta</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <comment>Editor tool</comment>
        <translation>Marca-texto</translation>
    </message>
    <message>
        <source>Arrow</source>
        <comment>Editor tool</comment>
        <translation>Seta</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <comment>Editor tool</comment>
        <translation>Retângulo</translation>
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
        <translation>Legenda numerada</translation>
    </message>
    <message>
        <source>Blur</source>
        <comment>Editor tool</comment>
        <translation>Desfocar</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <comment>Editor tool</comment>
        <translation>Pixelizar</translation>
    </message>
    <message>
        <source>Black out</source>
        <comment>Editor tool</comment>
        <translation>Tarja preta</translation>
    </message>
    <message>
        <source>Crop</source>
        <comment>Editor tool</comment>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Cut Out</source>
        <comment>Editor tool that removes a band of rows or columns and joins the rest</comment>
        <translation>Remover faixa</translation>
    </message>
</context>
<context>
    <name>EmptyStripView</name>
    <message>
        <source>Take a screenshot, a lantern lights up here</source>
        <extracomment>The empty strip&apos;s message.</extracomment>
        <translation>Tire uma captura de tela e uma lanterna se acende aqui</translation>
    </message>
    <message>
        <source>Capture an area</source>
        <extracomment>The empty strip&apos;s hint for the area screenshot shortcut.</extracomment>
        <translation>Capturar uma área</translation>
    </message>
    <message>
        <source>Whole screen</source>
        <extracomment>The empty strip&apos;s hint for the full-screen screenshot shortcut.</extracomment>
        <translation>Tela inteira</translation>
    </message>
    <message>
        <source>Record the screen</source>
        <extracomment>The empty strip&apos;s hint for the screen recording shortcut.</extracomment>
        <translation>Gravar a tela</translation>
    </message>
    <message>
        <source>No screenshot tool is set up here · Orvane hangs what is saved in %1</source>
        <extracomment>The empty strip&apos;s line where no screenshot tool of the desktop answers a key; %1 is the folder Orvane watches, as in “~/Pictures/Screenshots”.</extracomment>
        <translation>Nenhuma ferramenta de captura de tela está configurada aqui · O Orvane pendura o que for salvo em %1</translation>
    </message>
</context>
<context>
    <name>FinderService</name>
    <message>
        <source>Orvane can only hang images, recordings and text files.</source>
        <translation>O Orvane só pode pendurar imagens, gravações e arquivos de texto.</translation>
    </message>
</context>
<context>
    <name>FirstRunOffers</name>
    <message>
        <source>Install Orvane for this user?</source>
        <translation>Instalar o Orvane para este usuário?</translation>
    </message>
    <message>
        <source>Orvane copies itself into ~/.local/bin, where opening at login works reliably. This build folder stays as it is.</source>
        <translation>O Orvane se copia para ~/.local/bin, onde abrir ao iniciar a sessão funciona de forma confiável. Esta pasta de compilação continua como está.</translation>
    </message>
    <message>
        <source>Orvane moves itself into ~/.local/bin, where opening at login works reliably.</source>
        <translation>O Orvane se move para ~/.local/bin, onde abrir ao iniciar a sessão funciona de forma confiável.</translation>
    </message>
    <message>
        <source>Install for This User</source>
        <translation>Instalar para este usuário</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Agora não</translation>
    </message>
    <message>
        <source>Images you copy</source>
        <translation>Imagens que você copia</translation>
    </message>
    <message>
        <source>Text you copy, with its style</source>
        <translation>Texto que você copia, com sua formatação</translation>
    </message>
    <message>
        <source>Links you copy</source>
        <translation>Links que você copia</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Abrir ao iniciar a sessão</translation>
    </message>
    <message>
        <source>Hang what you copy too?</source>
        <translation>Pendurar também o que você copia?</translation>
    </message>
    <message>
        <source>Copied images hang next to your screenshots; text and links wait on the Text line, ready to copy again. Password fields, password managers and apps you exclude are always skipped.</source>
        <translation>As imagens copiadas ficam penduradas ao lado das suas capturas de tela; textos e links esperam na Linha de texto, prontos para copiar de novo. Campos de senha, gerenciadores de senhas e aplicativos que você excluir são sempre ignorados.</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Open Orvane at login?</source>
        <translation>Abrir o Orvane ao iniciar a sessão?</translation>
    </message>
    <message>
        <source>Orvane doesn&apos;t open when you log in, so after a restart your strip is gone until you open it again.</source>
        <translation>O Orvane não abre quando você inicia a sessão, então depois de reiniciar seu fio some até você abri-lo de novo.</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>Abrir ao iniciar a sessão</translation>
    </message>
    <message>
        <source>Install Orvane for this user first</source>
        <translation>Instale o Orvane para este usuário primeiro</translation>
    </message>
    <message>
        <source>Opening at login works reliably only from ~/.local/bin.</source>
        <translation>Abrir ao iniciar a sessão só funciona de forma confiável a partir de ~/.local/bin.</translation>
    </message>
</context>
<context>
    <name>FloatingLoupe</name>
    <message>
        <source>Copied %1</source>
        <translation>%1 copiado</translation>
    </message>
</context>
<context>
    <name>HubStatusMenu</name>
    <message>
        <source>The image could not be put back.</source>
        <translation>Não foi possível recolocar a imagem.</translation>
    </message>
</context>
<context>
    <name>ImageFiles</name>
    <message>
        <source>(beautified)</source>
        <extracomment>File name suffix</extracomment>
        <translation>(embelezada)</translation>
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
        <translation>Desafixar</translation>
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
        <translation>Compartilhar</translation>
    </message>
    <message>
        <source>E-mail…</source>
        <translation>E-mail…</translation>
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
        <translation>Médio</translation>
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
        <translation>Sair do Orvane</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation>1 dia</translation>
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
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>NotchAnnouncement</name>
    <message>
        <source>Hung on the strip</source>
        <translation>Pendurada no fio</translation>
    </message>
    <message numerus="yes">
        <source>%Ln lanterns</source>
        <translation>
            <numerusform>%Ln lanterna</numerusform>
            <numerusform>%Ln lanternas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OrvaneFocusFilter</name>
    <message>
        <source>Strip stays up</source>
        <translation>O fio fica recolhido</translation>
    </message>
    <message>
        <source>Clipboard paused</source>
        <translation>Área de transferência pausada</translation>
    </message>
    <message>
        <source>No change</source>
        <translation>Sem alteração</translation>
    </message>
</context>
<context>
    <name>PasteQueuePanel</name>
    <message>
        <source>Stop Paste Queue</source>
        <extracomment>The × button of the paste queue pill.</extracomment>
        <translation>Parar a fila de colagem</translation>
    </message>
    <message>
        <source>Paste queue %1/%2</source>
        <extracomment>The paste queue pill: the item on the clipboard of how many.</extracomment>
        <translation>Fila de colagem %1/%2</translation>
    </message>
    <message>
        <source>%1 pastes %2</source>
        <extracomment>The paste queue pill: what the next Ctrl+V pastes.</extracomment>
        <translation>%1 cola %2</translation>
    </message>
</context>
<context>
    <name>PrivacyReport</name>
    <message>
        <source>On</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>in memory only</source>
        <translation>só na memória</translation>
    </message>
    <message>
        <source>encrypted on this computer</source>
        <translation>criptografado neste computador</translation>
    </message>
    <message>
        <source>Captures on strips</source>
        <translation>Capturas nos fios</translation>
    </message>
    <message>
        <source>In the basket</source>
        <translation>No cesto</translation>
    </message>
    <message>
        <source>Snoozed</source>
        <translation>Adiadas</translation>
    </message>
    <message>
        <source>On the river</source>
        <translation>No rio</translation>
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
        <translation>Edições e imagens combinadas</translation>
    </message>
    <message>
        <source>Shelf</source>
        <translation>Prateleira</translation>
    </message>
    <message>
        <source>River</source>
        <translation>Rio</translation>
    </message>
    <message>
        <source>Voice notes</source>
        <translation>Notas de voz</translation>
    </message>
    <message>
        <source>Database (text in images, history)</source>
        <translation>Banco de dados (texto nas imagens, histórico)</translation>
    </message>
    <message>
        <source>Thumbnails and temporary copies</source>
        <translation>Miniaturas e cópias temporárias</translation>
    </message>
    <message>
        <source>Text recognition (on this computer)</source>
        <translation>Reconhecimento de texto (neste computador)</translation>
    </message>
    <message>
        <source>Desktop search</source>
        <translation>Pesquisa da área de trabalho</translation>
    </message>
    <message>
        <source>Cloud folder sync</source>
        <translation>Sincronização da pasta na nuvem</translation>
    </message>
    <message>
        <source>Shared strips</source>
        <translation>Fios compartilhados</translation>
    </message>
    <message>
        <source>Where captures were taken</source>
        <translation>Onde as capturas foram feitas</translation>
    </message>
    <message>
        <source>Update checks</source>
        <translation>Verificações de atualização</translation>
    </message>
    <message>
        <source>Update check</source>
        <translation>Verificação de atualização</translation>
    </message>
    <message>
        <source>Roadmap</source>
        <extracomment>The roadmap and ideas window</extracomment>
        <translation>Roteiro</translation>
    </message>
    <message>
        <source>Language model</source>
        <extracomment>Titles and answers asked of the language model&apos;s server</extracomment>
        <translation>Modelo de linguagem</translation>
    </message>
    <message>
        <source>Kept on this computer</source>
        <translation>Mantido neste computador</translation>
    </message>
    <message>
        <source>Space used</source>
        <translation>Espaço usado</translation>
    </message>
    <message>
        <source>Turned on</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>Connections in the last 30 days</source>
        <translation>Conexões nos últimos 30 dias</translation>
    </message>
    <message>
        <source>Orvane made no connections in the last 30 days.</source>
        <translation>O Orvane não fez nenhuma conexão nos últimos 30 dias.</translation>
    </message>
    <message>
        <source>Only the date, purpose and server are noted, never what was sent. Text recognition and translation run on this computer; titles and questions go to the language model at %1.</source>
        <translation>Só a data, a finalidade e o servidor são registrados, nunca o que foi enviado. O reconhecimento de texto e a tradução rodam neste computador; títulos e perguntas vão para o modelo de linguagem em %1.</translation>
    </message>
    <message>
        <source>Only the date, purpose and server are noted, never what was sent. Text recognition, titles, translation and questions all run on this computer.</source>
        <translation>Só a data, a finalidade e o servidor são registrados, nunca o que foi enviado. Reconhecimento de texto, títulos, tradução e perguntas rodam todos neste computador.</translation>
    </message>
    <message>
        <source>Orvane privacy report</source>
        <translation>Relatório de privacidade do Orvane</translation>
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
        <translation>Aplicativos (*.desktop)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Orvane could not start.</source>
        <translation>Não foi possível iniciar o Orvane.</translation>
    </message>
    <message>
        <source>Remove </source>
        <translation type="vanished">Remover </translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Remover %1</translation>
    </message>
</context>
<context>
    <name>QuickPasteView</name>
    <message>
        <source>Quick paste: press 1 to %1</source>
        <translation>Colagem rápida: pressione de 1 a %1</translation>
    </message>
</context>
<context>
    <name>RoadmapView</name>
    <message>
        <source>Couldn’t reach Orvane’s server. Check your connection and try again.</source>
        <translation>Não foi possível alcançar o servidor do Orvane. Verifique sua conexão e tente de novo.</translation>
    </message>
    <message>
        <source>Orvane’s server turned this computer away, so the roadmap can’t be shown.</source>
        <translation>O servidor do Orvane recusou este computador, então o roteiro não pode ser mostrado.</translation>
    </message>
    <message>
        <source>That’s all the suggestions for today. You can send more tomorrow.</source>
        <translation>Por hoje é só de sugestões. Você pode enviar mais amanhã.</translation>
    </message>
    <message>
        <source>Voting has closed for this feature.</source>
        <translation>A votação foi encerrada para este recurso.</translation>
    </message>
    <message>
        <source>This feature is no longer on the roadmap.</source>
        <translation>Este recurso não está mais no roteiro.</translation>
    </message>
    <message>
        <source>Something went wrong on the server. Try again in a moment.</source>
        <translation>Algo deu errado no servidor. Tente de novo daqui a pouco.</translation>
    </message>
    <message>
        <source>The server’s answer is larger than %1, more than any roadmap takes, so it was not read.</source>
        <translation>A resposta do servidor é maior que %1, mais do que qualquer roteiro ocupa, então não foi lida.</translation>
    </message>
    <message>
        <source>Shipped, as You Asked</source>
        <translation>Entregue, como você pediu</translation>
    </message>
    <message>
        <source>In Progress</source>
        <translation>Em andamento</translation>
    </message>
    <message>
        <source>In Beta</source>
        <translation>Em beta</translation>
    </message>
    <message>
        <source>Planned</source>
        <translation>Planejado</translation>
    </message>
    <message>
        <source>Under Consideration</source>
        <translation>Em análise</translation>
    </message>
    <message>
        <source>Recently Shipped</source>
        <translation>Entregue recentemente</translation>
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
        <translation>Roda quando a captura chega, antes de ser pendurada.</translation>
    </message>
    <message>
        <source>Runs once the text in the image is read, a few seconds after it arrives; until then the capture hangs on the current strip. Images only.</source>
        <comment>Rule editor: when the rule runs</comment>
        <translation>Roda assim que o texto da imagem é lido, alguns segundos depois de ela chegar; até lá a captura fica pendurada no fio atual. Só imagens.</translation>
    </message>
    <message>
        <source>Runs once the text in the image is read, a few seconds after it arrives. Images only.</source>
        <comment>Rule editor: when the rule runs</comment>
        <translation>Roda assim que o texto da imagem é lido, alguns segundos depois de ela chegar. Só imagens.</translation>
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
        <translation>Quando todas estas condições forem atendidas</translation>
    </message>
    <message>
        <source>Add Condition</source>
        <comment>Rule editor: menu</comment>
        <translation>Adicionar condição</translation>
    </message>
    <message>
        <source>Then</source>
        <comment>Rule editor: actions header</comment>
        <translation>Então</translation>
    </message>
    <message>
        <source>Add Action</source>
        <comment>Rule editor: menu</comment>
        <translation>Adicionar ação</translation>
    </message>
    <message>
        <source>Delete Rule</source>
        <comment>Rule editor button</comment>
        <translation>Excluir regra</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Rule editor button</comment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Add Rule</source>
        <comment>Rule editor button: adds the new rule</comment>
        <translation>Adicionar regra</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>Rule editor button</comment>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Remove</source>
        <comment>Rule editor: remove this line</comment>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <comment>Rule editor: remove a condition or action</comment>
        <translation>Remover “%1”</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <comment>Rule editor: remove an app from the condition</comment>
        <translation>Remover %1</translation>
    </message>
    <message>
        <source>Add App…</source>
        <comment>Button</comment>
        <translation>Adicionar aplicativo…</translation>
    </message>
    <message>
        <source>invoice, receipt</source>
        <comment>Rule editor: example words for “text contains”</comment>
        <translation>fatura, recibo</translation>
    </message>
    <message>
        <source>Any of these, separated by commas. Accents and capitals do not matter.</source>
        <comment>Rule editor: text contains hint</comment>
        <translation>Qualquer uma destas, separadas por vírgulas. Acentos e maiúsculas não importam.</translation>
    </message>
    <message>
        <source>A password, private key or access token in the text.</source>
        <comment>Rule editor: the has-a-secret condition</comment>
        <translation>Uma senha, chave privada ou token de acesso no texto.</translation>
    </message>
    <message>
        <source>Deleted strip</source>
        <comment>Rule editor: the rule&apos;s strip no longer exists</comment>
        <translation>Fio excluído</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <comment>Rule editor: no folder chosen yet</comment>
        <translation>Escolha uma pasta</translation>
    </message>
    <message>
        <source>Choose…</source>
        <comment>Button</comment>
        <translation>Escolher…</translation>
    </message>
    <message>
        <source>When I Open an App…</source>
        <comment>Rule editor: light again when an app becomes active</comment>
        <translation>Quando eu abrir um aplicativo…</translation>
    </message>
    <message>
        <source>Shortcut name</source>
        <comment>Rule editor: run shortcut field</comment>
        <translation>Nome do atalho</translation>
    </message>
    <message>
        <source>Your Shortcuts</source>
        <comment>Rule editor: menu of the user&apos;s Shortcuts</comment>
        <translation>Seus atalhos</translation>
    </message>
    <message>
        <source>Up to %1 pinned lanterns.</source>
        <comment>Rule editor: pin</comment>
        <translation>Até %1 lanternas fixadas.</translation>
    </message>
    <message>
        <source>Then it goes to the basket.</source>
        <comment>Rule editor: put out after</comment>
        <translation>Depois ela vai para o cesto.</translation>
    </message>
    <message>
        <source>The file stays where it is. Copies and Shortcuts in this rule still run.</source>
        <comment>Rule editor: don’t hang</comment>
        <translation>O arquivo fica onde está. As cópias e os atalhos desta regra ainda rodam.</translation>
    </message>
    <message>
        <source>Edit…</source>
        <comment>Rules list: edit this rule</comment>
        <translation>Editar…</translation>
    </message>
    <message>
        <source>Rule on</source>
        <comment>Rules list: the switch of a rule</comment>
        <translation>Regra ativa</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <comment>Rules list: copy this rule</comment>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>Rules list: delete this rule</comment>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Copy Here</source>
        <comment>Open panel button: the rule copies captures into this folder</comment>
        <translation>Copiar aqui</translation>
    </message>
    <message>
        <source>Design</source>
        <comment>Name of the strip the Figma rule template makes</comment>
        <translation>Design</translation>
    </message>
    <message>
        <source>Empty Rule</source>
        <comment>Rules list: add a rule without conditions</comment>
        <translation>Regra vazia</translation>
    </message>
    <message>
        <source>Templates</source>
        <comment>Rules list: the starter rules</comment>
        <translation>Modelos</translation>
    </message>
    <message>
        <source>A capture matching every condition of a rule gets its actions. Rules run from the top; for the strip, put-out time and snooze, the first match wins.</source>
        <comment>Rules list: explanation</comment>
        <translation>Uma captura que atende a todas as condições de uma regra recebe as ações dela. As regras rodam de cima para baixo; para o fio, o tempo até apagar e o adiamento, vale a primeira que combinar.</translation>
    </message>
    <message>
        <source>No rules yet</source>
        <comment>Rules list: empty state</comment>
        <translation>Nenhuma regra ainda</translation>
    </message>
    <message>
        <source>Start from a template: OTP codes that go out on their own, invoices copied to a folder, Figma captures on their own strip.</source>
        <comment>Rules list: empty state</comment>
        <translation>Comece por um modelo: códigos OTP que se apagam sozinhos, faturas copiadas para uma pasta, capturas do Figma no próprio fio.</translation>
    </message>
    <message>
        <source>Add Rule</source>
        <comment>Rules list: menu button</comment>
        <translation>Adicionar regra</translation>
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
            <numerusform>%n regra guardada depois das %1 primeiras foi deixada de lado: continua guardada, mas só as %1 primeiras rodam.</numerusform>
            <numerusform>%n regras guardadas depois das %1 primeiras foram deixadas de lado: continuam guardadas, mas só as %1 primeiras rodam.</numerusform>
        </translation>
    </message>
    <message>
        <source>The words of “%1” were cut to their first %2 when the rules were read.</source>
        <comment>Rules list: a stored rule&apos;s word list was too long</comment>
        <translation>As palavras de “%1” foram cortadas para as %2 primeiras quando as regras foram lidas.</translation>
    </message>
    <message>
        <source>Recognize text on this computer</source>
        <comment>Rules list: switch that turns text recognition on</comment>
        <translation>Reconhecer texto neste computador</translation>
    </message>
    <message>
        <source>Rules on the text, labels or secrets in an image run only when Orvane reads the text.</source>
        <comment>Rules list: why text recognition matters</comment>
        <translation>Regras sobre o texto, os rótulos ou segredos de uma imagem só rodam quando o Orvane lê o texto.</translation>
    </message>
    <message>
        <source>App</source>
        <comment>Rule condition: the app in front when the capture was taken</comment>
        <translation>Aplicativo</translation>
    </message>
    <message>
        <source>Text Contains</source>
        <comment>Rule condition: words in the image&apos;s recognized text</comment>
        <translation>Texto contém</translation>
    </message>
    <message>
        <source>Label</source>
        <comment>Rule condition: the automatic content label (code, chat…)</comment>
        <translation>Rótulo</translation>
    </message>
    <message>
        <source>Source</source>
        <comment>Rule condition: screenshot, clipboard, watched folder or shelf</comment>
        <translation>Origem</translation>
    </message>
    <message>
        <source>Kind</source>
        <comment>Rule condition: image, video or file</comment>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Has a Secret</source>
        <comment>Rule condition: the text holds a password, private key or access token</comment>
        <translation>Tem um segredo</translation>
    </message>
    <message>
        <source>Move to Strip</source>
        <comment>Rule action</comment>
        <translation>Mover para o fio</translation>
    </message>
    <message>
        <source>Pin</source>
        <comment>Rule action</comment>
        <translation>Fixar</translation>
    </message>
    <message>
        <source>Copy to Folder</source>
        <comment>Rule action</comment>
        <translation>Copiar para a pasta</translation>
    </message>
    <message>
        <source>Put Out After</source>
        <comment>Rule action: the lantern goes to the basket after a while</comment>
        <translation>Apagar depois de</translation>
    </message>
    <message>
        <source>Light Again Later</source>
        <comment>Rule action: the lantern is snoozed until later</comment>
        <translation>Reacender mais tarde</translation>
    </message>
    <message>
        <source>Run Shortcut</source>
        <comment>Rule action</comment>
        <translation>Executar atalho</translation>
    </message>
    <message>
        <source>Don’t Hang</source>
        <comment>Rule action: keep the capture off the strip</comment>
        <translation>Não pendurar</translation>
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
        <translation>Captura de tela</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <comment>Rule source</comment>
        <translation>Área de transferência</translation>
    </message>
    <message>
        <source>Watched Folder</source>
        <comment>Rule source</comment>
        <translation>Pasta monitorada</translation>
    </message>
    <message>
        <source>Shelf</source>
        <comment>Rule source: files dropped on the shelf</comment>
        <translation>Prateleira</translation>
    </message>
    <message>
        <source>Image</source>
        <comment>Rule kind</comment>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Video</source>
        <comment>Rule kind</comment>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>File</source>
        <comment>Rule kind: any other file on the shelf</comment>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>1 hour</source>
        <comment>Rule: put out after</comment>
        <translation>1 hora</translation>
    </message>
    <message>
        <source>1 day</source>
        <comment>Rule: put out after</comment>
        <translation>1 dia</translation>
    </message>
    <message>
        <source>7 days</source>
        <comment>Rule: put out after</comment>
        <translation>7 dias</translation>
    </message>
    <message>
        <source>When I open %1</source>
        <comment>Rule: light again when an app becomes active</comment>
        <translation>Quando eu abrir %1</translation>
    </message>
    <message>
        <source>In an hour</source>
        <comment>Rule: light again later</comment>
        <translation>Daqui a uma hora</translation>
    </message>
    <message>
        <source>This evening</source>
        <comment>Rule: light again at 17:00 or 20:00</comment>
        <translation>Hoje à noite</translation>
    </message>
    <message>
        <source>Tomorrow morning</source>
        <comment>Rule: light again later</comment>
        <translation>Amanhã de manhã</translation>
    </message>
    <message>
        <source>Next Monday</source>
        <comment>Rule: light again later</comment>
        <translation>Próxima segunda-feira</translation>
    </message>
    <message>
        <source>OTP codes go out after 1 hour</source>
        <comment>Rule template</comment>
        <translation>Códigos OTP se apagam depois de 1 hora</translation>
    </message>
    <message>
        <source>Invoices are copied to a folder</source>
        <comment>Rule template</comment>
        <translation>Faturas são copiadas para uma pasta</translation>
    </message>
    <message>
        <source>Figma captures go to the Design strip</source>
        <comment>Rule template</comment>
        <translation>Capturas do Figma vão para o fio Design</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>Rule summary: one of several alternatives</comment>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>text has %1</source>
        <comment>Rule summary: text contains these words</comment>
        <translation>o texto tem %1</translation>
    </message>
    <message>
        <source>labeled %1</source>
        <comment>Rule summary: content label</comment>
        <translation>com o rótulo %1</translation>
    </message>
    <message>
        <source>has a secret</source>
        <comment>Rule summary</comment>
        <translation>tem um segredo</translation>
    </message>
    <message>
        <source>a deleted strip</source>
        <comment>Rule summary: its strip was deleted</comment>
        <translation>um fio excluído</translation>
    </message>
    <message>
        <source>move to %1</source>
        <comment>Rule summary</comment>
        <translation>mover para %1</translation>
    </message>
    <message>
        <source>copy to %1</source>
        <comment>Rule summary: copy to a folder</comment>
        <translation>copiar para %1</translation>
    </message>
    <message>
        <source>put out after %1</source>
        <comment>Rule summary</comment>
        <translation>apagar depois de %1</translation>
    </message>
    <message>
        <source>light again: %1</source>
        <comment>Rule summary: snooze</comment>
        <translation>reacender: %1</translation>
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
        <translation>não pendurar</translation>
    </message>
    <message>
        <source>Main Strip</source>
        <comment>Name of the default strip</comment>
        <translation>Fio principal</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>Nothing matches.</source>
        <translation>Nada corresponde.</translation>
    </message>
</context>
<context>
    <name>SettingsPane</name>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Abrir ao iniciar a sessão</translation>
    </message>
    <message>
        <source>Sound when a capture arrives</source>
        <translation>Som quando uma captura chega</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Verificar atualizações automaticamente</translation>
    </message>
    <message>
        <source>Place pinned lanterns</source>
        <translation>Posicionar lanternas fixadas</translation>
    </message>
    <message>
        <source>Hide Orvane from screen sharing and screenshots</source>
        <translation>Ocultar o Orvane do compartilhamento de tela e das capturas de tela</translation>
    </message>
    <message>
        <source>Quiet mode</source>
        <translation>Modo silencioso</translation>
    </message>
    <message>
        <source>Sync pinned lanterns through the cloud folder</source>
        <translation>Sincronizar lanternas fixadas pela pasta na nuvem</translation>
    </message>
    <message>
        <source>Cloud folder</source>
        <translation>Pasta na nuvem</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Verificar atualizações…</translation>
    </message>
    <message>
        <source>Quit Orvane</source>
        <translation>Sair do Orvane</translation>
    </message>
    <message>
        <source>Strip</source>
        <translation>Fio</translation>
    </message>
    <message>
        <source>Drop the strip when pointing at the top of the screen</source>
        <translation>Baixar o fio ao apontar para o topo da tela</translation>
    </message>
    <message>
        <source>Drop the strip briefly when a capture arrives</source>
        <translation>Baixar o fio por um instante quando uma captura chega</translation>
    </message>
    <message>
        <source>Announce new captures at the notch</source>
        <translation>Anunciar novas capturas no entalhe</translation>
    </message>
    <message>
        <source>Show even over full-screen apps</source>
        <translation>Mostrar até sobre aplicativos em tela cheia</translation>
    </message>
    <message>
        <source>Shortcut to show or hide the strip</source>
        <translation>Atalho para mostrar ou ocultar o fio</translation>
    </message>
    <message>
        <source>Lantern size</source>
        <translation>Tamanho das lanternas</translation>
    </message>
    <message>
        <source>Lanterns to keep</source>
        <translation>Lanternas a manter</translation>
    </message>
    <message>
        <source>Effect when capturing</source>
        <translation>Efeito ao capturar</translation>
    </message>
    <message>
        <source>Group captures taken in a burst</source>
        <translation>Agrupar capturas feitas em sequência</translation>
    </message>
    <message>
        <source>Seasonal light</source>
        <translation>Luz da estação</translation>
    </message>
    <message>
        <source>Strips</source>
        <translation>Fios</translation>
    </message>
    <message>
        <source>Show Strip</source>
        <translation>Mostrar fio</translation>
    </message>
    <message>
        <source>Hide Strip</source>
        <translation>Ocultar fio</translation>
    </message>
    <message>
        <source>Put Back</source>
        <translation>Recolocar</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Remover tudo</translation>
    </message>
    <message>
        <source>Search in Images…</source>
        <translation>Pesquisar nas imagens…</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Capturas de tela</translation>
    </message>
    <message>
        <source>Let Orvane keep captures instead of the screenshots folder</source>
        <translation>Deixar o Orvane guardar as capturas em vez da pasta de capturas de tela</translation>
    </message>
    <message>
        <source>Save folder</source>
        <translation>Pasta para salvar</translation>
    </message>
    <message>
        <source>Screen recordings hang on the strip too</source>
        <translation>Gravações de tela também ficam penduradas no fio</translation>
    </message>
    <message>
        <source>Keep in the basket</source>
        <translation>Manter no cesto</translation>
    </message>
    <message>
        <source>River</source>
        <translation>Rio</translation>
    </message>
    <message>
        <source>Give back the original screenshot settings</source>
        <translation>Restaurar as configurações originais de captura de tela</translation>
    </message>
    <message>
        <source>Scrolling Capture…</source>
        <translation>Captura com rolagem…</translation>
    </message>
    <message>
        <source>Watch a Screen Region…</source>
        <translation>Monitorar uma região da tela…</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Área de transferência</translation>
    </message>
    <message>
        <source>Hang copied images</source>
        <translation>Pendurar imagens copiadas</translation>
    </message>
    <message>
        <source>Keep a history of copied text</source>
        <translation>Manter um histórico do texto copiado</translation>
    </message>
    <message>
        <source>Items to keep</source>
        <translation>Itens a manter</translation>
    </message>
    <message>
        <source>Pause for 15 minutes</source>
        <translation>Pausar por 15 minutos</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Limpar histórico</translation>
    </message>
    <message>
        <source>Never record from</source>
        <translation>Nunca registrar de</translation>
    </message>
    <message>
        <source>Clipboard History</source>
        <translation>Histórico da área de transferência</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacidade</translation>
    </message>
    <message>
        <source>Remove location and device details</source>
        <translation>Remover localização e detalhes do dispositivo</translation>
    </message>
    <message>
        <source>Veil captures until pointed at</source>
        <translation>Cobrir as capturas com um véu até apontar para elas</translation>
    </message>
    <message>
        <source>Private captures</source>
        <translation>Capturas privadas</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloqueio</translation>
    </message>
    <message>
        <source>Wipe everything</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>Keep Orvane out of backups</source>
        <translation>Manter o Orvane fora dos backups</translation>
    </message>
    <message>
        <source>Lock Orvane Now</source>
        <translation>Bloquear o Orvane agora</translation>
    </message>
    <message>
        <source>Watched Folders</source>
        <translation>Pastas monitoradas</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Atalhos</translation>
    </message>
    <message>
        <source>Show or hide the strip</source>
        <translation>Mostrar ou ocultar o fio</translation>
    </message>
    <message>
        <source>Open the clipboard tab</source>
        <translation>Abrir a aba da área de transferência</translation>
    </message>
    <message>
        <source>Paste a capture at the cursor</source>
        <translation>Colar uma captura no cursor</translation>
    </message>
    <message>
        <source>Veil captures</source>
        <translation>Cobrir capturas com véu</translation>
    </message>
    <message>
        <source>Remove Shortcut</source>
        <translation>Remover atalho</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>Recognize text on this computer</source>
        <translation>Reconhecer texto neste computador</translation>
    </message>
    <message>
        <source>Hide sensitive information</source>
        <translation>Ocultar informações sensíveis</translation>
    </message>
    <message>
        <source>Beautify and automation</source>
        <translation>Embelezamento e automação</translation>
    </message>
    <message>
        <source>Run a shortcut for every new capture</source>
        <translation>Executar um atalho para cada nova captura</translation>
    </message>
    <message>
        <source>Find captures in desktop search</source>
        <translation>Encontrar capturas na pesquisa da área de trabalho</translation>
    </message>
    <message>
        <source>Name and describe captures</source>
        <translation>Nomear e descrever capturas</translation>
    </message>
    <message>
        <source>Ask your captures</source>
        <translation>Perguntar às suas capturas</translation>
    </message>
    <message>
        <source>Secret shield</source>
        <translation>Escudo de segredos</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Tradução</translation>
    </message>
    <message>
        <source>Where captures were taken</source>
        <translation>Onde as capturas foram feitas</translation>
    </message>
    <message>
        <source>Watched regions</source>
        <translation>Regiões monitoradas</translation>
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
        <translation>Roteiro</translation>
    </message>
    <message>
        <source>Roadmap &amp; Ideas</source>
        <translation>Roteiro e ideias</translation>
    </message>
    <message>
        <source>Dev Log</source>
        <translation>Diário de desenvolvimento</translation>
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
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Report a problem</source>
        <translation>Relatar um problema</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Agradecimentos</translation>
    </message>
</context>
<context>
    <name>ShortcutsPane</name>
    <message>
        <source>Show or hide the strip</source>
        <translation>Mostrar ou ocultar o fio</translation>
    </message>
    <message>
        <source>Open the clipboard tab</source>
        <translation>Abrir a aba da área de transferência</translation>
    </message>
    <message>
        <source>Search the strip</source>
        <translation>Pesquisar no fio</translation>
    </message>
    <message>
        <source>Words in screenshots, copied text and links. Return copies the newest match.</source>
        <translation>Palavras em capturas de tela, texto copiado e links. Enter copia a correspondência mais recente.</translation>
    </message>
    <message>
        <source>Paste a capture at the cursor</source>
        <translation>Colar uma captura no cursor</translation>
    </message>
    <message>
        <source>The five newest fan out by the pointer; press 1 to 5.</source>
        <translation>As cinco mais recentes se abrem em leque junto ao ponteiro; pressione de 1 a 5.</translation>
    </message>
    <message>
        <source>Veil captures</source>
        <translation>Cobrir capturas com véu</translation>
    </message>
    <message>
        <source>Blurs every lantern until you rest the pointer on it.</source>
        <translation>Desfoca cada lanterna até você pousar o ponteiro sobre ela.</translation>
    </message>
    <message>
        <source>Wipe everything</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>Strips, basket and copied text to the Trash, with 5 seconds to undo.</source>
        <translation>Fios, cesto e texto copiado vão para a Lixeira, com 5 segundos para desfazer.</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Clique</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Alt+Click</source>
        <translation>Alt+Clique</translation>
    </message>
    <message>
        <source>Copy the text in the image</source>
        <translation>Copiar o texto da imagem</translation>
    </message>
    <message>
        <source>Shift or Ctrl+Click</source>
        <translation>Shift ou Ctrl+Clique</translation>
    </message>
    <message>
        <source>Select several</source>
        <translation>Selecionar várias</translation>
    </message>
    <message>
        <source>Double click</source>
        <translation>Clique duplo</translation>
    </message>
    <message>
        <source>Open in Preview</source>
        <translation>Abrir na pré-visualização</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Manter pressionado</translation>
    </message>
    <message>
        <source>Edit or trim</source>
        <translation>Editar ou aparar</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espaço</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pré-visualização</translation>
    </message>
    <message>
        <source>Shift+Drag</source>
        <translation>Shift+Arrastar</translation>
    </message>
    <message>
        <source>Drag a beautified copy</source>
        <translation>Arrastar uma cópia embelezada</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Fixar</translation>
    </message>
    <message>
        <source>Float on screen</source>
        <translation>Flutuar na tela</translation>
    </message>
    <message>
        <source>Mark as private</source>
        <translation>Marcar como privada</translation>
    </message>
    <message>
        <source>Search text in images</source>
        <translation>Pesquisar texto nas imagens</translation>
    </message>
    <message>
        <source>Return while searching</source>
        <translation>Enter durante a pesquisa</translation>
    </message>
    <message>
        <source>Copy the newest match</source>
        <translation>Copiar a correspondência mais recente</translation>
    </message>
    <message>
        <source>Double click a link</source>
        <translation>Clique duplo em um link</translation>
    </message>
    <message>
        <source>Open it in the browser</source>
        <translation>Abri-lo no navegador</translation>
    </message>
    <message>
        <source>Hold a text card</source>
        <translation>Manter pressionado um cartão de texto</translation>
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
        <translation>As atualizações ainda não estão configuradas nesta compilação.</translation>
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
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Screenshots hung like lanterns from the top of the screen.</source>
        <translation>Capturas de tela penduradas como lanternas no topo da tela.</translation>
    </message>
    <message>
        <source>No account, no analytics, no crash reporter. Text recognition runs on this computer.</source>
        <translation type="vanished">Sem conta, sem análises, sem relatório de falhas. O reconhecimento de texto roda neste computador.</translation>
    </message>
    <message>
        <source>The network is used only to check for updates</source>
        <translation type="vanished">A rede é usada só para verificar atualizações</translation>
    </message>
    <message>
        <source>. Cloud folder sync goes through a sync service of yours, if you turn it on.</source>
        <translation type="vanished">. A sincronização da pasta na nuvem passa por um serviço de sincronização seu, se você ativá-la.</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacidade</translation>
    </message>
    <message>
        <source>Send Report…</source>
        <translation>Enviar relatório…</translation>
    </message>
    <message>
        <source>Report a problem</source>
        <translation>Relatar um problema</translation>
    </message>
    <message>
        <source>Nothing is sent automatically. The report opens in your mail app with the app and system versions, a summary of your settings and recent errors, so you can read and edit it first.</source>
        <translation>Nada é enviado automaticamente. O relatório abre no seu aplicativo de e-mail com as versões do aplicativo e do sistema, um resumo das suas configurações e erros recentes, para você ler e editar antes.</translation>
    </message>
    <message>
        <source>The strip of lanterns follows the screenshot shelves that came before it, hanging what you capture from the top of the screen. Orvane is written from scratch and uses none of their code, names or artwork.</source>
        <translation>O fio de lanternas segue as prateleiras de capturas de tela que vieram antes dele, pendurando o que você captura no topo da tela. O Orvane foi escrito do zero e não usa nenhum código, nome ou arte delas.</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Agradecimentos</translation>
    </message>
    <message>
        <source>No account, no analytics, no crash reporter. Text recognition runs on this computer. The network is used only to check for updates. Cloud folder sync goes through a sync service of yours, if you turn it on.</source>
        <translation>Sem conta, sem análises, sem relatório de falhas. O reconhecimento de texto roda neste computador. A rede é usada só para verificar atualizações. A sincronização da pasta na nuvem passa por um serviço de sincronização seu, se você ativá-la.</translation>
    </message>
</context>
<context>
    <name>orvane::AppActionsSection</name>
    <message>
        <source>Check Now</source>
        <translation>Verificar agora</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>While Orvane is closed, new screenshots are saved the way the desktop saved them before.</source>
        <translation>Enquanto o Orvane está fechado, novas capturas de tela são salvas do jeito que a área de trabalho salvava antes.</translation>
    </message>
</context>
<context>
    <name>orvane::AppController</name>
    <message>
        <source>%1 · Basket</source>
        <comment>Answer card: when a source image was taken, in the basket</comment>
        <translation>%1 · Cesto</translation>
    </message>
    <message>
        <source>%1 · River</source>
        <comment>Answer card: when a source image was taken, on the river</comment>
        <translation>%1 · Rio</translation>
    </message>
    <message>
        <source>The file of this image is gone.</source>
        <translation>O arquivo desta imagem sumiu.</translation>
    </message>
    <message>
        <source>This image could not be moved to the river.</source>
        <translation>Não foi possível mover esta imagem para o rio.</translation>
    </message>
    <message>
        <source>Sync needs a cloud folder. Choose one under Settings › General › Cloud folder, then turn sync on again.</source>
        <translation type="vanished">A sincronização precisa de uma pasta na nuvem. Escolha uma em Configurações › Geral › Pasta na nuvem e ative a sincronização de novo.</translation>
    </message>
    <message>
        <source>Allow Orvane to read the page open in %1?</source>
        <comment>Alert: %1 is a web browser</comment>
        <translation>Permitir que o Orvane leia a página aberta no %1?</translation>
    </message>
    <message>
        <source>Orvane keeps the address and title of the page with each capture you take in it, so you can go back there and find the capture by page or site. If you say no, only the app is kept.</source>
        <comment>Alert</comment>
        <translation>O Orvane guarda o endereço e o título da página com cada captura que você faz nela, para você poder voltar lá e encontrar a captura pela página ou pelo site. Se você disser não, só o aplicativo é guardado.</translation>
    </message>
    <message>
        <source>Allow</source>
        <comment>Alert button</comment>
        <translation>Permitir</translation>
    </message>
    <message>
        <source>Don’t Allow</source>
        <comment>Alert button</comment>
        <translation>Não permitir</translation>
    </message>
    <message>
        <source>Return to Where It Was Taken</source>
        <comment>Lantern menu</comment>
        <translation>Voltar para onde foi feita</translation>
    </message>
    <message>
        <source>Copy as Table</source>
        <comment>Lantern menu</comment>
        <translation>Copiar como tabela</translation>
    </message>
    <message>
        <source>Save as CSV…</source>
        <comment>Lantern menu</comment>
        <translation>Salvar como CSV…</translation>
    </message>
    <message>
        <source>Copy as Code</source>
        <comment>Lantern menu</comment>
        <translation>Copiar como código</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <comment>Save panel title</comment>
        <translation>Salvar como CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <comment>Save panel filter</comment>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>The table could not be saved.</source>
        <comment>Alert</comment>
        <translation>Não foi possível salvar a tabela.</translation>
    </message>
    <message>
        <source>The edited image was saved as “%1”, but it could not take the capture’s place on the strip.</source>
        <comment>Alert when a saved edit cannot replace its capture</comment>
        <translation>A imagem editada foi salva como “%1”, mas não pôde tomar o lugar da captura no fio.</translation>
    </message>
    <message>
        <source>Clear the clipboard history?</source>
        <comment>Alert title</comment>
        <translation>Limpar o histórico da área de transferência?</translation>
    </message>
    <message>
        <source>Every copied text is removed from Orvane. This cannot be undone.</source>
        <comment>Alert text</comment>
        <translation>Todos os textos copiados são removidos do Orvane. Isso não pode ser desfeito.</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>Alert button</comment>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Orvane could not read that text file.</source>
        <translation type="vanished">O Orvane não conseguiu ler esse arquivo de texto.</translation>
    </message>
    <message>
        <source>The disk is full</source>
        <comment>Notification</comment>
        <translation>O disco está cheio</translation>
    </message>
    <message>
        <source>New captures and copied texts wait for space on the disk. They are kept as soon as there is room again.</source>
        <comment>Notification</comment>
        <translation>Novas capturas e textos copiados esperam por espaço no disco. Eles são guardados assim que houver espaço de novo.</translation>
    </message>
    <message>
        <source>Captures and copied texts are kept</source>
        <comment>Notification</comment>
        <translation>Capturas e textos copiados foram guardados</translation>
    </message>
    <message>
        <source>There is room on the disk again: what waited for it is kept.</source>
        <comment>Notification</comment>
        <translation>Há espaço no disco de novo: o que estava esperando foi guardado.</translation>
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
        <translation>Pré-visualização</translation>
    </message>
    <message>
        <source>Stop Floating</source>
        <translation>Parar de flutuar</translation>
    </message>
    <message>
        <source>Float on Screen</source>
        <translation>Flutuar na tela</translation>
    </message>
    <message>
        <source>Edit Image…</source>
        <translation>Editar imagem…</translation>
    </message>
    <message>
        <source>Trim…</source>
        <translation>Aparar…</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <source>Save to Desktop</source>
        <translation>Salvar na Área de trabalho</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Desafixar</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Fixar</translation>
    </message>
    <message numerus="yes">
        <source>Combine %n Images…</source>
        <comment>Lantern menu</comment>
        <translation>
            <numerusform>Combinar %n imagem…</numerusform>
            <numerusform>Combinar %n imagens…</numerusform>
        </translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Export as Report…</source>
        <translation>Exportar como relatório…</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Desagrupar</translation>
    </message>
    <message>
        <source>Remove from Strip</source>
        <translation>Remover do fio</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mover para a Lixeira</translation>
    </message>
    <message>
        <source>Remove All on the Left</source>
        <translation>Remover todas à esquerda</translation>
    </message>
    <message>
        <source>Remove All on the Right</source>
        <translation>Remover todas à direita</translation>
    </message>
    <message>
        <source>Move to Strip</source>
        <translation>Mover para o fio</translation>
    </message>
    <message>
        <source>Main Strip</source>
        <translation>Fio principal</translation>
    </message>
    <message>
        <source>Open with Fingerprint</source>
        <translation>Abrir com impressão digital</translation>
    </message>
    <message>
        <source>Open with Password…</source>
        <translation>Abrir com senha…</translation>
    </message>
    <message>
        <source>Copy as Image</source>
        <translation>Copiar como imagem</translation>
    </message>
    <message>
        <source>Copy as File</source>
        <translation>Copiar como arquivo</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Copiar texto</translation>
    </message>
    <message>
        <source>Copy Description</source>
        <translation>Copiar descrição</translation>
    </message>
    <message>
        <source>Hide &amp; Copy</source>
        <translation>Ocultar e copiar</translation>
    </message>
    <message>
        <source>Beautify…</source>
        <translation>Embelezar…</translation>
    </message>
    <message>
        <source>Beautify &amp; Copy</source>
        <translation>Embelezar e copiar</translation>
    </message>
    <message>
        <source>Unmark Private</source>
        <translation>Desmarcar como privada</translation>
    </message>
    <message>
        <source>Mark as Private</source>
        <translation>Marcar como privada</translation>
    </message>
    <message>
        <source>The file “%1” could not be saved.</source>
        <comment>Alert when a made image cannot be written</comment>
        <translation>Não foi possível salvar o arquivo “%1”.</translation>
    </message>
    <message>
        <source>The text could not be saved.</source>
        <comment>Edit Text</comment>
        <translation>Não foi possível salvar o texto.</translation>
    </message>
    <message>
        <source>An empty text cannot be saved.</source>
        <comment>Edit Text</comment>
        <translation>Um texto vazio não pode ser salvo.</translation>
    </message>
    <message>
        <source>This text is no longer in the clipboard history.</source>
        <comment>Edit Text</comment>
        <translation>Este texto não está mais no histórico da área de transferência.</translation>
    </message>
    <message>
        <source>unlock Orvane</source>
        <translation>desbloquear o Orvane</translation>
    </message>
    <message>
        <source>show private captures</source>
        <translation>mostrar capturas privadas</translation>
    </message>
    <message>
        <source>Export Here</source>
        <comment>Open panel button: write the report into this folder</comment>
        <translation>Exportar aqui</translation>
    </message>
    <message>
        <source>Orvane writes a folder with report.md and the numbered images.</source>
        <comment>Open panel message</comment>
        <translation>O Orvane grava uma pasta com report.md e as imagens numeradas.</translation>
    </message>
    <message>
        <source>Orvane Report </source>
        <comment>Folder name for an exported report</comment>
        <translation type="vanished">Relatório Orvane </translation>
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
        <translation>Texto na imagem</translation>
    </message>
    <message>
        <source>The report could not be written.</source>
        <comment>Report export error</comment>
        <translation>Não foi possível gravar o relatório.</translation>
    </message>
    <message>
        <source>River…</source>
        <comment>Status menu item: opens the river window</comment>
        <translation>Rio…</translation>
    </message>
    <message>
        <source>Light Again on Strip</source>
        <comment>River card menu</comment>
        <extracomment>The river card menu: hangs the capture on the strip again.</extracomment>
        <translation>Reacender no fio</translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>Lantern menu</comment>
        <translation>Pré-visualização</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>Lantern menu</comment>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <comment>Lantern menu</comment>
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <comment>Lantern menu</comment>
        <translation>Mover para a Lixeira</translation>
    </message>
    <message>
        <source>Scrolling Capture</source>
        <comment>The start of a scrolling capture&apos;s file name</comment>
        <translation>Captura com rolagem</translation>
    </message>
    <message>
        <source>“%1” was not handed out: a copy without its location and camera details could not be made.</source>
        <comment>Alert</comment>
        <translation>“%1” não foi entregue: não foi possível fazer uma cópia sem os detalhes de localização e da câmera.</translation>
    </message>
    <message>
        <source>“%1” is no longer shared with you</source>
        <translation>“%1” não está mais compartilhado com você</translation>
    </message>
    <message>
        <source>Its captures are in the basket. No file was deleted.</source>
        <translation>As capturas dele estão no cesto. Nenhum arquivo foi excluído.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Shared strips need a cloud folder. Choose one under Settings › General › Cloud folder and let a sync service share it to keep them in step.</source>
        <translation>Fios compartilhados precisam de uma pasta na nuvem. Escolha uma em Configurações › Geral › Pasta na nuvem e deixe um serviço de sincronização compartilhá-la para mantê-los em dia.</translation>
    </message>
    <message>
        <source>From someone on this strip</source>
        <translation>De alguém neste fio</translation>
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
        <translation>Copiar número da conta</translation>
    </message>
    <message>
        <source>Copy Code </source>
        <comment>Smart action: followed by the one-time code</comment>
        <translation type="vanished">Copiar código </translation>
    </message>
    <message>
        <source>Copy Account Number</source>
        <comment>Smart action</comment>
        <translation>Copiar número da conta</translation>
    </message>
    <message>
        <source>Copy Transfer Note</source>
        <comment>Smart action</comment>
        <translation>Copiar descrição da transferência</translation>
    </message>
    <message>
        <source>Add to Calendar…</source>
        <comment>Smart action</comment>
        <translation>Adicionar à agenda…</translation>
    </message>
    <message>
        <source>Light Again at </source>
        <comment>Smart action: followed by the date and time</comment>
        <translation type="vanished">Reacender em </translation>
    </message>
    <message>
        <source>Open in Maps</source>
        <comment>Smart action</comment>
        <translation>Abrir no Mapas</translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>Lantern menu: the smart actions&apos; section</comment>
        <translation>Ações</translation>
    </message>
    <message>
        <source>The event could not be prepared for Calendar.</source>
        <comment>Alert</comment>
        <translation>Não foi possível preparar o evento para a agenda.</translation>
    </message>
    <message>
        <source>Today at %1</source>
        <comment>Wake time of a snoozed lantern</comment>
        <translation>Hoje às %1</translation>
    </message>
    <message>
        <source>Tomorrow at %1</source>
        <comment>Wake time of a snoozed lantern</comment>
        <translation>Amanhã às %1</translation>
    </message>
    <message>
        <source>In an Hour</source>
        <comment>Snooze choice</comment>
        <translation>Daqui a uma hora</translation>
    </message>
    <message>
        <source>Tonight, </source>
        <comment>Snooze choice</comment>
        <translation type="vanished">Hoje à noite, </translation>
    </message>
    <message>
        <source>This Afternoon, </source>
        <comment>Snooze choice</comment>
        <translation type="vanished">Esta tarde, </translation>
    </message>
    <message>
        <source>Tomorrow Morning, </source>
        <comment>Snooze choice</comment>
        <translation type="vanished">Amanhã de manhã, </translation>
    </message>
    <message>
        <source>Next Monday, </source>
        <comment>Snooze choice</comment>
        <translation type="vanished">Próxima segunda-feira, </translation>
    </message>
    <message>
        <source>Light Again…</source>
        <comment>Lantern menu</comment>
        <translation>Reacender…</translation>
    </message>
    <message>
        <source>When I Open</source>
        <comment>Snooze menu header</comment>
        <translation>Quando eu abrir</translation>
    </message>
    <message>
        <source>Pinned lanterns stay lit. Unpin it first.</source>
        <comment>Snooze error</comment>
        <translation>Lanternas fixadas continuam acesas. Desafixe-a primeiro.</translation>
    </message>
    <message>
        <source>This lantern is no longer on the strip.</source>
        <comment>Snooze error</comment>
        <translation>Esta lanterna não está mais no fio.</translation>
    </message>
    <message>
        <source>Lanterns to Light Again (</source>
        <comment>Status menu item, before the count</comment>
        <translation type="vanished">Lanternas para reacender (</translation>
    </message>
    <message>
        <source>Private capture</source>
        <comment>A sealed snoozed lantern&apos;s row</comment>
        <translation>Captura privada</translation>
    </message>
    <message>
        <source>When </source>
        <comment>Wake of a snoozed lantern</comment>
        <translation type="vanished">Quando </translation>
    </message>
    <message>
        <source> opens</source>
        <comment>Wake of a snoozed lantern</comment>
        <translation type="vanished"> abrir</translation>
    </message>
    <message>
        <source>New Strip</source>
        <translation>Novo fio</translation>
    </message>
    <message>
        <source>For example “Work”, “Personal”, or a project name.</source>
        <translation>Por exemplo “Trabalho”, “Pessoal” ou o nome de um projeto.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Criar</translation>
    </message>
    <message>
        <source>Rename Strip</source>
        <translation>Renomear fio</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Delete the strip “%1”?</source>
        <translation>Excluir o fio “%1”?</translation>
    </message>
    <message>
        <source>Its lanterns move to the Main Strip. No image is deleted.</source>
        <translation>As lanternas dele vão para o Fio principal. Nenhuma imagem é excluída.</translation>
    </message>
    <message>
        <source>Delete Strip</source>
        <translation>Excluir fio</translation>
    </message>
    <message>
        <source>The strip could not be shared: %1</source>
        <extracomment>Alert when a strip could not be shared; %1 says why</extracomment>
        <translation>Não foi possível compartilhar o fio: %1</translation>
    </message>
    <message>
        <source>No e-mail application could be opened.</source>
        <extracomment>Shown in the share window when no mail application could be started</extracomment>
        <translation>Não foi possível abrir nenhum aplicativo de e-mail.</translation>
    </message>
    <message>
        <source>Join my strip “%1” in Orvane</source>
        <extracomment>Subject of the e-mail that invites someone to a shared strip; %1 is the strip&apos;s name</extracomment>
        <translation>Entre no meu fio “%1” no Orvane</translation>
    </message>
    <message>
        <source>Open the link below to join the strip “%1” in Orvane:

</source>
        <extracomment>Body of the e-mail that invites someone to a shared strip, before the link the sender pastes; %1 is the strip&apos;s name</extracomment>
        <translation>Abra o link abaixo para entrar no fio “%1” no Orvane:

</translation>
    </message>
    <message>
        <source>Orvane could not share this strip. </source>
        <translation type="vanished">O Orvane não conseguiu compartilhar este fio. </translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>Alguém</translation>
    </message>
    <message>
        <source>%1 (invited)</source>
        <extracomment>A person in the list of a shared strip who has not joined yet</extracomment>
        <translation>%1 (convidado)</translation>
    </message>
    <message>
        <source>Nobody has joined yet.</source>
        <extracomment>%1 is the list of people, as &quot;A, B, and C&quot;</extracomment>
        <translation>Ninguém entrou ainda.</translation>
    </message>
    <message>
        <source>Shared with %1.</source>
        <translation>Compartilhado com %1.</translation>
    </message>
    <message>
        <source>Some files of this strip in the cloud folder were refused: nobody on the strip wrote them, or they were changed since. Orvane&apos;s log names each one.</source>
        <extracomment>Added to who shares a strip when files of its share in the cloud folder were refused</extracomment>
        <translation>Alguns arquivos deste fio na pasta na nuvem foram recusados: ninguém no fio os gravou, ou foram alterados desde então. O registro do Orvane cita cada um.</translation>
    </message>
    <message>
        <source>“%1” is shared</source>
        <translation>“%1” está compartilhado</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Manage People…</source>
        <translation>Gerenciar pessoas…</translation>
    </message>
    <message>
        <source>Stop Sharing…</source>
        <translation>Parar de compartilhar…</translation>
    </message>
    <message>
        <source>Leave Strip…</source>
        <translation>Sair do fio…</translation>
    </message>
    <message>
        <source>Stop sharing “%1”?</source>
        <translation>Parar de compartilhar “%1”?</translation>
    </message>
    <message>
        <source>The strip stays on this computer with its captures. For everyone else it goes away, and its captures go to their basket.</source>
        <translation>O fio continua neste computador com suas capturas. Para todos os outros ele some, e as capturas dele vão para o cesto de cada um.</translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation>Parar de compartilhar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Leave “%1”?</source>
        <translation>Sair de “%1”?</translation>
    </message>
    <message>
        <source>Its captures go to the basket. No file is deleted.</source>
        <translation>As capturas dele vão para o cesto. Nenhum arquivo é excluído.</translation>
    </message>
    <message>
        <source>Leave Strip</source>
        <translation>Sair do fio</translation>
    </message>
    <message>
        <source>Orvane could not join this shared strip. </source>
        <translation type="vanished">O Orvane não conseguiu entrar neste fio compartilhado. </translation>
    </message>
    <message>
        <source>Shared Strip</source>
        <translation>Fio compartilhado</translation>
    </message>
    <message>
        <source>Join “%1” shared by %2?</source>
        <extracomment>Asked before joining a strip from an invitation; %1 is the strip, %2 the person who shares it</extracomment>
        <translation>Entrar em “%1”, compartilhado por %2?</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Entrar</translation>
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
            <numerusform>Combinar %n imagem</numerusform>
            <numerusform>Combinar %n imagens</numerusform>
        </translation>
    </message>
    <message>
        <source>Translate Image</source>
        <comment>Image translation</comment>
        <translation type="vanished">Traduzir imagem</translation>
    </message>
    <message>
        <source>The text is already in %1</source>
        <comment>Image translation</comment>
        <translation type="vanished">O texto já está em %1</translation>
    </message>
    <message>
        <source>Translation into %1 isn’t available for this text</source>
        <comment>Image translation</comment>
        <translation type="vanished">A tradução para %1 não está disponível para este texto</translation>
    </message>
    <message>
        <source>Couldn’t translate this image</source>
        <comment>Image translation</comment>
        <translation type="vanished">Não foi possível traduzir esta imagem</translation>
    </message>
    <message>
        <source>Show Original</source>
        <comment>Image translation</comment>
        <translation type="vanished">Mostrar original</translation>
    </message>
    <message>
        <source>Copy Translation</source>
        <comment>Image translation</comment>
        <translation type="vanished">Copiar tradução</translation>
    </message>
    <message>
        <source>Hang Translated Image</source>
        <comment>Image translation</comment>
        <translation type="vanished">Pendurar imagem traduzida</translation>
    </message>
    <message>
        <source>Translate Into</source>
        <comment>Image translation</comment>
        <translation type="vanished">Traduzir para</translation>
    </message>
    <message>
        <source>Automatic</source>
        <comment>Image translation</comment>
        <translation type="vanished">Automático</translation>
    </message>
    <message>
        <source>Loading Languages…</source>
        <comment>Image translation</comment>
        <translation type="vanished">Carregando idiomas…</translation>
    </message>
    <message>
        <source>Translated to %1</source>
        <comment>Image translation</comment>
        <translation type="vanished">Traduzido para %1</translation>
    </message>
    <message>
        <source>Couldn’t read the original image.</source>
        <comment>Image translation</comment>
        <translation type="vanished">Não foi possível ler a imagem original.</translation>
    </message>
    <message>
        <source>The recording could not be trimmed.</source>
        <comment>Alert when a trimmed copy cannot be written</comment>
        <translation>Não foi possível aparar a gravação.</translation>
    </message>
    <message>
        <source>Orvane can&apos;t use the microphone</source>
        <translation type="vanished">O Orvane não consegue usar o microfone</translation>
    </message>
    <message>
        <source>No sound server or microphone answers. Check that the sound server is running and a microphone is connected to record voice notes.</source>
        <translation type="vanished">Nenhum servidor de som ou microfone responde. Verifique se o servidor de som está rodando e se há um microfone conectado para gravar notas de voz.</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation type="vanished">Agora não</translation>
    </message>
    <message>
        <source>The voice note could not be played.</source>
        <translation type="vanished">Não foi possível reproduzir a nota de voz.</translation>
    </message>
    <message>
        <source>Record Note (hold V)</source>
        <translation type="vanished">Gravar nota (segure V)</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation type="vanished">Parar a reprodução</translation>
    </message>
    <message>
        <source>Play Note</source>
        <translation type="vanished">Reproduzir nota</translation>
    </message>
    <message>
        <source>Copy Note</source>
        <translation type="vanished">Copiar nota</translation>
    </message>
    <message>
        <source>Delete Note</source>
        <translation type="vanished">Excluir nota</translation>
    </message>
    <message>
        <source>Wiped</source>
        <translation>Tudo limpo</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Wiping…</source>
        <translation>Limpando…</translation>
    </message>
    <message>
        <source>Orvane Report %1</source>
        <comment>Folder name for an exported report: %1 is the date and time</comment>
        <translation>Relatório Orvane %1</translation>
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
        <translation>Reacender em %1</translation>
    </message>
    <message>
        <source>Lanterns to Light Again (%1)</source>
        <comment>Status menu item: %1 is the count</comment>
        <translation>Lanternas para reacender (%1)</translation>
    </message>
    <message>
        <source>When %1 opens</source>
        <comment>Wake of a snoozed lantern: %1 is the app</comment>
        <translation>Quando %1 abrir</translation>
    </message>
    <message>
        <source>Orvane could not share this strip. %1</source>
        <translation>O Orvane não conseguiu compartilhar este fio. %1</translation>
    </message>
    <message>
        <source>Orvane could not join this shared strip. The invitation link is incomplete.</source>
        <translation>O Orvane não conseguiu entrar neste fio compartilhado. O link do convite está incompleto.</translation>
    </message>
    <message>
        <source>Orvane could not join this shared strip. %1</source>
        <translation>O Orvane não conseguiu entrar neste fio compartilhado. %1</translation>
    </message>
    <message>
        <source>Tonight, %1</source>
        <comment>Snooze choice: %1 is the time</comment>
        <translation>Hoje à noite, %1</translation>
    </message>
    <message>
        <source>This Afternoon, %1</source>
        <comment>Snooze choice: %1 is the time</comment>
        <translation>Esta tarde, %1</translation>
    </message>
    <message>
        <source>Tomorrow Morning, %1</source>
        <comment>Snooze choice: %1 is the time</comment>
        <translation>Amanhã de manhã, %1</translation>
    </message>
    <message>
        <source>Next Monday, %1</source>
        <comment>Snooze choice: %1 is the time</comment>
        <translation>Próxima segunda-feira, %1</translation>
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
        <translation>O modelo de linguagem não respondeu: nada responde no endereço dele.</translation>
    </message>
    <message>
        <source>The language model did not answer: its server reported an error.</source>
        <translation>O modelo de linguagem não respondeu: o servidor dele informou um erro.</translation>
    </message>
    <message>
        <source>The language model did not answer: its reply could not be read.</source>
        <translation>O modelo de linguagem não respondeu: a resposta dele não pôde ser lida.</translation>
    </message>
    <message>
        <source>The language model did not answer: its reply was empty.</source>
        <translation>O modelo de linguagem não respondeu: a resposta dele veio vazia.</translation>
    </message>
    <message>
        <source>The language model was not asked: these images hold private text.</source>
        <translation>O modelo de linguagem não foi consultado: estas imagens contêm texto privado.</translation>
    </message>
    <message>
        <source>Answer</source>
        <comment>Answer card under the search: its name for assistive technology</comment>
        <translation>Resposta</translation>
    </message>
    <message>
        <source>Image %1, %2</source>
        <comment>Answer card: a numbered source image and its caption</comment>
        <translation>Imagem %1, %2</translation>
    </message>
    <message>
        <source>Looking through your captures…</source>
        <translation>Procurando nas suas capturas…</translation>
    </message>
    <message>
        <source>Images that may hold the answer</source>
        <translation>Imagens que podem conter a resposta</translation>
    </message>
    <message>
        <source>Nothing in your captures answers this.</source>
        <translation>Nada nas suas capturas responde a isso.</translation>
    </message>
    <message>
        <source>Closest images</source>
        <translation>Imagens mais próximas</translation>
    </message>
    <message>
        <source>Ask about something in your captures, like “wifi password yesterday?”</source>
        <translation>Pergunte sobre algo nas suas capturas, como “senha do wifi ontem?”</translation>
    </message>
</context>
<context>
    <name>orvane::AskSettingsSection</name>
    <message>
        <source>End a search with “?” and press Return</source>
        <translation>Termine uma pesquisa com “?” e pressione Enter</translation>
    </message>
    <message>
        <source>Ask your captures</source>
        <translation>Perguntar às suas capturas</translation>
    </message>
    <message>
        <source>Turn on text recognition first: answers come from the text in your images.</source>
        <translation>Ative primeiro o reconhecimento de texto: as respostas vêm do texto nas suas imagens.</translation>
    </message>
    <message>
        <source>The language model at %1 answers from up to six images, which are shown. Your question and the text of those images are sent there.</source>
        <translation>O modelo de linguagem em %1 responde a partir de até seis imagens, que são mostradas. Sua pergunta e o texto dessas imagens são enviados para lá.</translation>
    </message>
    <message>
        <source>The language model on this computer answers from up to six images and shows them. Nothing leaves this computer.</source>
        <translation>O modelo de linguagem neste computador responde a partir de até seis imagens e as mostra. Nada sai deste computador.</translation>
    </message>
    <message>
        <source>Shows the images most likely to hold the answer, with the matching line. With a language model set up, it also answers in a sentence.</source>
        <translation>Mostra as imagens com mais chance de conter a resposta, com a linha correspondente. Com um modelo de linguagem configurado, também responde em uma frase.</translation>
    </message>
</context>
<context>
    <name>orvane::BasketCard</name>
    <message>
        <source>The oldest image on the strip goes to the basket to make room.</source>
        <translation>A imagem mais antiga do fio vai para o cesto para abrir espaço.</translation>
    </message>
    <message>
        <source>Hang it back on the strip</source>
        <translation>Pendurá-la de volta no fio</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Let it drift down to the river now</source>
        <translation>Deixá-la descer para o rio agora</translation>
    </message>
    <message>
        <source>Drift Down to the River</source>
        <extracomment>The drift button of a basket card and its context menu item.</extracomment>
        <translation>Descer para o rio</translation>
    </message>
</context>
<context>
    <name>orvane::BasketView</name>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ontem</translation>
    </message>
    <message>
        <source>Put out %1</source>
        <extracomment>A basket card&apos;s caption: &quot;Put out&quot; and how long ago, as &quot;5 minutes ago&quot;.</extracomment>
        <translation>Apagada %1</translation>
    </message>
    <message numerus="yes">
        <source>%n days left</source>
        <translation>
            <numerusform>falta %n dia</numerusform>
            <numerusform>faltam %n dias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>each drifts down to the river after %n days</source>
        <translation>
            <numerusform>cada uma desce para o rio depois de %n dia</numerusform>
            <numerusform>cada uma desce para o rio depois de %n dias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>each goes to the Trash after %n days</source>
        <translation>
            <numerusform>cada uma vai para a Lixeira depois de %n dia</numerusform>
            <numerusform>cada uma vai para a Lixeira depois de %n dias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln images</source>
        <translation>
            <numerusform>%Ln imagem</numerusform>
            <numerusform>%Ln imagens</numerusform>
        </translation>
    </message>
    <message>
        <source>Put-out images</source>
        <translation>Imagens apagadas</translation>
    </message>
    <message>
        <source>View River</source>
        <translation>Ver o rio</translation>
    </message>
    <message>
        <source>Empty Basket…</source>
        <translation>Esvaziar cesto…</translation>
    </message>
    <message>
        <source>Search the basket</source>
        <translation>Pesquisar no cesto</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>The strip is full: restoring an image puts out the oldest one.</source>
        <translation>O fio está cheio: restaurar uma imagem apaga a mais antiga.</translation>
    </message>
    <message>
        <source>The basket is empty.</source>
        <translation>O cesto está vazio.</translation>
    </message>
    <message>
        <source>Nothing matches.</source>
        <translation>Nada corresponde.</translation>
    </message>
    <message>
        <source>Orvane</source>
        <translation>Orvane</translation>
    </message>
    <message>
        <source>Empty the basket?</source>
        <translation>Esvaziar o cesto?</translation>
    </message>
    <message>
        <source>Images in Orvane&apos;s folders go to the Trash, where you can still get them back. Images elsewhere stay where they are.</source>
        <translation>As imagens nas pastas do Orvane vão para a Lixeira, onde você ainda pode recuperá-las. As imagens em outros lugares ficam onde estão.</translation>
    </message>
    <message>
        <source>Empty Basket</source>
        <translation>Esvaziar cesto</translation>
    </message>
    <message>
        <source>Delete Orvane&apos;s images permanently, skipping the Trash</source>
        <translation>Excluir as imagens do Orvane permanentemente, sem passar pela Lixeira</translation>
    </message>
    <message>
        <source>Delete these images permanently?</source>
        <translation>Excluir estas imagens permanentemente?</translation>
    </message>
    <message>
        <source>They will not be in the Trash and cannot be brought back.</source>
        <translation>Elas não vão para a Lixeira e não podem ser recuperadas.</translation>
    </message>
    <message>
        <source>Delete Permanently</source>
        <translation>Excluir permanentemente</translation>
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
        <translation>Usar para Shift+arrastar e “Embelezar e copiar”</translation>
    </message>
    <message>
        <source>Built-in: %1</source>
        <translation>Incluída: %1</translation>
    </message>
    <message>
        <source>Chosen in Settings › Tools.</source>
        <translation>Escolhida em Configurações › Ferramentas.</translation>
    </message>
    <message numerus="yes">
        <source>Kept, not used: only the first %n presets are used.</source>
        <translation>
            <numerusform>Mantida, não usada: só a primeira predefinição é usada.</numerusform>
            <numerusform>Mantida, não usada: só as %n primeiras predefinições são usadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation>Excluir…</translation>
    </message>
    <message>
        <source>New Preset</source>
        <translation>Nova predefinição</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 presets</source>
        <translation>
            <numerusform>%n de %1 predefinições</numerusform>
            <numerusform>%n de %1 predefinições</numerusform>
        </translation>
    </message>
    <message>
        <source>Shift-drag a lantern, or choose “Beautify &amp; Copy”, to use the chosen preset.</source>
        <translation>Arraste uma lanterna com Shift, ou escolha “Embelezar e copiar”, para usar a predefinição escolhida.</translation>
    </message>
    <message>
        <source>My Preset</source>
        <translation>Minha predefinição</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>Cópia de %1</translation>
    </message>
    <message>
        <source>Delete Preset</source>
        <translation>Excluir predefinição</translation>
    </message>
    <message>
        <source>Delete the preset “%1”?</source>
        <translation>Excluir a predefinição “%1”?</translation>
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
        <translation>Fundo</translation>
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
        <translation>Direção</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Embaralhar</translation>
    </message>
    <message>
        <source>Painting</source>
        <translation>Pintura</translation>
    </message>
    <message>
        <source>Taken from each image when it is beautified.</source>
        <translation>Tirada de cada imagem quando ela é embelezada.</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Margem</translation>
    </message>
    <message>
        <source>Corner radius</source>
        <translation>Raio dos cantos</translation>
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
        <translation>Tamanho do logotipo</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>Marca-d’água</translation>
    </message>
    <message>
        <source>Your name or site</source>
        <translation>Seu nome ou site</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Janela</translation>
    </message>
    <message>
        <source>Corner</source>
        <translation>Canto</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Escolher…</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logotipo</translation>
    </message>
    <message>
        <source>A PNG, ideally with a transparent background.</source>
        <translation>Um PNG, de preferência com fundo transparente.</translation>
    </message>
</context>
<context>
    <name>orvane::BugReportModel</name>
    <message>
        <source>Bug report</source>
        <translation>Relatório de bug</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Passos</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Esperado</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Obtido</translation>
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
        <translation>Computador</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Tela</translation>
    </message>
    <message>
        <source>App</source>
        <translation>Aplicativo</translation>
    </message>
    <message>
        <source>Captured at</source>
        <translation>Capturado em</translation>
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
        <translation>Relatório de bug</translation>
    </message>
    <message>
        <source>What goes wrong?</source>
        <translation>O que dá errado?</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Passos</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Esperado</translation>
    </message>
    <message>
        <source>What should happen (optional)</source>
        <translation>O que deveria acontecer (opcional)</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Obtido</translation>
    </message>
    <message>
        <source>What happens instead (optional)</source>
        <translation>O que acontece em vez disso (opcional)</translation>
    </message>
    <message>
        <source>Include the computer, screens, apps and where each capture was taken</source>
        <translation>Incluir o computador, as telas, os aplicativos e onde cada captura foi feita</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Copy Markdown</source>
        <translation>Copiar Markdown</translation>
    </message>
    <message>
        <source>Save Folder…</source>
        <translation>Salvar pasta…</translation>
    </message>
    <message>
        <source>Save HTML…</source>
        <translation>Salvar HTML…</translation>
    </message>
    <message>
        <source>Save PDF…</source>
        <translation>Salvar PDF…</translation>
    </message>
</context>
<context>
    <name>orvane::BugStepRow</name>
    <message>
        <source>Step %1</source>
        <translation>Passo %1</translation>
    </message>
    <message>
        <source>Mark what changed</source>
        <translation>Marcar o que mudou</translation>
    </message>
    <message>
        <source>Writing a caption…</source>
        <translation>Escrevendo uma legenda…</translation>
    </message>
    <message>
        <source>What happens in this step?</source>
        <translation>O que acontece neste passo?</translation>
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
        <translation>Restaurar as configurações originais de captura de tela?</translation>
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
        <translation>O Orvane está guardando suas capturas de tela: sua ferramenta de captura as salva na pasta do Orvane.</translation>
    </message>
    <message>
        <source>Let Orvane keep captures instead of the screenshots folder</source>
        <translation>Deixar o Orvane guardar as capturas em vez da pasta de capturas de tela</translation>
    </message>
    <message>
        <source>Captures appear instantly on the strip</source>
        <translation>As capturas aparecem na hora no fio</translation>
    </message>
    <message>
        <source>Use Orvane&apos;s Folder</source>
        <translation>Usar a pasta do Orvane</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Escolher…</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <source>Save folder</source>
        <translation>Pasta para salvar</translation>
    </message>
    <message>
        <source>Copy each new screenshot</source>
        <translation>Copiar cada nova captura de tela</translation>
    </message>
    <message>
        <source>Every screenshot goes to the clipboard as it hangs, ready to paste. Private captures are never copied.</source>
        <translation>Cada captura de tela vai para a área de transferência quando é pendurada, pronta para colar. Capturas privadas nunca são copiadas.</translation>
    </message>
    <message>
        <source>Screen recordings hang on the strip too</source>
        <translation>Gravações de tela também ficam penduradas no fio</translation>
    </message>
    <message>
        <source>Keep screenshots</source>
        <translation>Manter capturas de tela</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 dia</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 dias</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 dias</translation>
    </message>
    <message>
        <source>Keep in the basket</source>
        <translation>Manter no cesto</translation>
    </message>
    <message>
        <source>Open Basket</source>
        <translation>Abrir cesto</translation>
    </message>
    <message>
        <source>Put-out images</source>
        <translation>Imagens apagadas</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Restaurar…</translation>
    </message>
    <message>
        <source>Give back the original screenshot settings</source>
        <translation>Restaurar as configurações originais de captura de tela</translation>
    </message>
    <message>
        <source>Your screenshot tool saves to the folder it used before Orvane again.</source>
        <translation>Sua ferramenta de captura de tela volta a salvar na pasta que usava antes do Orvane.</translation>
    </message>
    <message numerus="yes">
        <source>In the basket now: %Ln images</source>
        <translation>
            <numerusform>No cesto agora: %Ln imagem</numerusform>
            <numerusform>No cesto agora: %Ln imagens</numerusform>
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
        <translation>Parar de monitorar todas</translation>
    </message>
    <message>
        <source>Mirrors part of the screen and tells you when text appears or it changes.</source>
        <translation>Espelha parte da tela e avisa quando aparece texto ou quando ela muda.</translation>
    </message>
    <message>
        <source>Capture tools</source>
        <translation>Ferramentas de captura</translation>
    </message>
    <message>
        <source>Scrolling Capture…</source>
        <translation>Captura com rolagem…</translation>
    </message>
    <message>
        <source>Capture a long page by scrolling through it.</source>
        <translation>Capture uma página longa rolando por ela.</translation>
    </message>
    <message numerus="yes">
        <source>Watching %n Region(s)</source>
        <translation>
            <numerusform>Monitorando %n região</numerusform>
            <numerusform>Monitorando %n regiões</numerusform>
        </translation>
    </message>
    <message>
        <source>Watch a Screen Region…</source>
        <translation>Monitorar uma região da tela…</translation>
    </message>
    <message>
        <source>Watch Another Region…</source>
        <translation>Monitorar outra região…</translation>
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
        <translation>Parar</translation>
    </message>
</context>
<context>
    <name>orvane::ClipboardPane</name>
    <message>
        <source>Hang copied images</source>
        <translation>Pendurar imagens copiadas</translation>
    </message>
    <message>
        <source>A capture copied to the clipboard, or an image copied in another application, lights up on the strip.</source>
        <translation>Uma captura copiada para a área de transferência, ou uma imagem copiada em outro aplicativo, se acende no fio.</translation>
    </message>
    <message>
        <source>Keep a history of copied text</source>
        <translation>Manter um histórico do texto copiado</translation>
    </message>
    <message>
        <source>Text and hex colors, on the Text line (%1). Styled text keeps its style.</source>
        <translation>Texto e cores hexadecimais, na Linha de texto (%1). Texto formatado mantém sua formatação.</translation>
    </message>
    <message>
        <source>Keep copied links</source>
        <translation>Manter links copiados</translation>
    </message>
    <message>
        <source>Each web address with its site, on the Text line. Double-click opens it.</source>
        <translation>Cada endereço web com seu site, na Linha de texto. Clique duplo o abre.</translation>
    </message>
    <message>
        <source>Encrypted on this computer</source>
        <translation>Criptografado neste computador</translation>
    </message>
    <message>
        <source>Only in memory</source>
        <translation>Só na memória</translation>
    </message>
    <message>
        <source>Store history</source>
        <translation>Armazenar histórico</translation>
    </message>
    <message>
        <source>Items to keep</source>
        <translation>Itens a manter</translation>
    </message>
    <message>
        <source>Clear…</source>
        <translation>Limpar…</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Pause for 15 minutes</source>
        <translation>Pausar por 15 minutos</translation>
    </message>
    <message>
        <source>While sharing your screen.</source>
        <translation>Enquanto você compartilha a tela.</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Limpar histórico</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>Adicionar aplicativo…</translation>
    </message>
    <message>
        <source>Password managers marking items as secret are always skipped.</source>
        <translation>Gerenciadores de senhas que marcam itens como secretos são sempre ignorados.</translation>
    </message>
    <message>
        <source>Never record from</source>
        <translation>Nunca registrar de</translation>
    </message>
</context>
<context>
    <name>orvane::ClipboardTab</name>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Pause 15 minutes</source>
        <translation>Pausar 15 minutos</translation>
    </message>
    <message>
        <source>Copy some text, a link or a color, and it hangs here</source>
        <translation>Copie um texto, um link ou uma cor, e ele fica pendurado aqui</translation>
    </message>
    <message>
        <source>history stays on this computer</source>
        <translation>o histórico fica neste computador</translation>
    </message>
    <message numerus="yes">
        <source>Skipped %Ln items from password managers</source>
        <translation>
            <numerusform>%Ln item de gerenciadores de senhas ignorado</numerusform>
            <numerusform>%Ln itens de gerenciadores de senhas ignorados</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::CloudSyncFeature</name>
    <message>
        <source>Sync needs a cloud folder. Choose one under Settings › General › Cloud folder, then turn sync on again.</source>
        <translation>A sincronização precisa de uma pasta na nuvem. Escolha uma em Configurações › Geral › Pasta na nuvem e ative a sincronização de novo.</translation>
    </message>
</context>
<context>
    <name>orvane::CombineView</name>
    <message>
        <source>Spacing</source>
        <comment>Combine option</comment>
        <translation>Espaçamento</translation>
    </message>
    <message>
        <source>Background</source>
        <comment>Combine option</comment>
        <translation>Fundo</translation>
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
        <translation>Pendurar no fio</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <comment>Save dialog file type</comment>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>GIF image (*.gif)</source>
        <comment>Save dialog file type</comment>
        <translation>Imagem GIF (*.gif)</translation>
    </message>
</context>
<context>
    <name>orvane::CompareView</name>
    <message>
        <source>Divider</source>
        <comment>Compare control</comment>
        <translation>Divisor</translation>
    </message>
    <message>
        <source>After</source>
        <comment>Compare control: opacity of the second image</comment>
        <translation>Depois</translation>
    </message>
    <message numerus="yes">
        <source>%Ln pixels differ</source>
        <comment>Compare: changed pixel count</comment>
        <translation>
            <numerusform>%Ln pixel diferente</numerusform>
            <numerusform>%Ln pixels diferentes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::ContextSettingsSection</name>
    <message>
        <source>Remember where captures were taken</source>
        <translation>Lembrar onde as capturas foram feitas</translation>
    </message>
    <message>
        <source>The page open in your browser, or the window and document of the app in front. “Return to Where It Was Taken” goes back there, and search finds captures by page, site or file.</source>
        <translation>A página aberta no seu navegador, ou a janela e o documento do aplicativo em primeiro plano. “Voltar para onde foi feita” volta lá, e a pesquisa encontra capturas por página, site ou arquivo.</translation>
    </message>
    <message>
        <source>Privacy Settings…</source>
        <translation>Configurações de privacidade…</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Permissões</translation>
    </message>
    <message>
        <source>The first capture in each browser makes Orvane ask whether it may read its current page; if you say no, only the app is kept. Window titles and documents of other apps are read only once you allow auto-paste, which Orvane never asks for here.</source>
        <translation>A primeira captura em cada navegador faz o Orvane perguntar se pode ler a página atual; se você disser não, só o aplicativo é guardado. Títulos de janela e documentos de outros aplicativos só são lidos depois que você permitir a colagem automática, que o Orvane nunca pede aqui.</translation>
    </message>
    <message>
        <source>Where captures were taken</source>
        <translation>Onde as capturas foram feitas</translation>
    </message>
    <message>
        <source>Browsers</source>
        <translation>Navegadores</translation>
    </message>
    <message>
        <source>Orvane reads the current page only of the browsers you allowed.</source>
        <translation>O Orvane só lê a página atual dos navegadores que você permitiu.</translation>
    </message>
    <message>
        <source>No browser has been asked yet.</source>
        <translation>Nenhum navegador foi consultado ainda.</translation>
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
        <translation>Abrir link</translation>
    </message>
    <message numerus="yes">
        <source>Open %n Links</source>
        <comment>Copied-text menu</comment>
        <translation>
            <numerusform>Abrir %n link</numerusform>
            <numerusform>Abrir %n links</numerusform>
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
        <translation>Parar de flutuar</translation>
    </message>
    <message>
        <source>Float on Screen</source>
        <comment>Copied-text menu</comment>
        <translation>Flutuar na tela</translation>
    </message>
    <message>
        <source>Pin</source>
        <comment>Copied-text menu</comment>
        <translation>Fixar</translation>
    </message>
    <message>
        <source>Unpin</source>
        <comment>Copied-text menu</comment>
        <translation>Desafixar</translation>
    </message>
    <message>
        <source>Delete from History</source>
        <comment>Copied-text menu</comment>
        <translation>Excluir do histórico</translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln from History</source>
        <comment>Copied-text menu</comment>
        <translation>
            <numerusform>Excluir %Ln do histórico</numerusform>
            <numerusform>Excluir %Ln do histórico</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear History…</source>
        <comment>Copied-text menu</comment>
        <translation>Limpar histórico…</translation>
    </message>
</context>
<context>
    <name>orvane::DescribeLookField</name>
    <message>
        <source>Try words like “dark”, “square”, “soft shadow”, “browser”, “aurora”.</source>
        <translation>Experimente palavras como “escuro”, “quadrado”, “sombra suave”, “navegador”, “aurora”.</translation>
    </message>
    <message>
        <source>Describe a look…</source>
        <comment>Describe-a-look field</comment>
        <translation>Descreva um visual…</translation>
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
        <translation>Compartilhar</translation>
    </message>
    <message>
        <source>The file “%1” could not be saved.</source>
        <comment>Alert when the edited image cannot be written</comment>
        <translation>Não foi possível salvar o arquivo “%1”.</translation>
    </message>
    <message>
        <source>Open With…</source>
        <comment>Editor share menu</comment>
        <translation>Abrir com…</translation>
    </message>
    <message>
        <source>E-mail…</source>
        <comment>Editor share menu</comment>
        <translation>E-mail…</translation>
    </message>
    <message>
        <source>No mail application could be started.</source>
        <comment>Editor share menu</comment>
        <translation>Não foi possível iniciar nenhum aplicativo de e-mail.</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <comment>Editor share menu</comment>
        <translation>Mostrar na pasta</translation>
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
        <translation>Neste visual a imagem fica menor: um visual gera imagens de no máximo %1 pixels no lado maior e %2 megapixels.</translation>
    </message>
    <message>
        <source>A copy of %1 × %2 pixels is edited here; Save, Copy and Share make the picture from its full %3 × %4 pixels.</source>
        <comment>Editor footer</comment>
        <translation>Uma cópia de %1 × %2 pixels é editada aqui; Salvar, Copiar e Compartilhar geram a imagem com todos os seus %3 × %4 pixels.</translation>
    </message>
    <message>
        <source>Show or hide Beautify</source>
        <comment>Editor toolbar</comment>
        <translation>Mostrar ou ocultar Embelezar</translation>
    </message>
    <message>
        <source>Variations</source>
        <comment>Editor toolbar</comment>
        <translation>Variações</translation>
    </message>
    <message>
        <source>See four looks to choose from</source>
        <comment>Editor toolbar</comment>
        <translation>Ver quatro visuais para escolher</translation>
    </message>
    <message>
        <source>Undo</source>
        <comment>Editor toolbar</comment>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <comment>Editor toolbar</comment>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <comment>Editor toolbar</comment>
        <translation>Girar para a esquerda</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <comment>Editor toolbar</comment>
        <translation>Girar para a direita</translation>
    </message>
    <message>
        <source>Flip horizontally</source>
        <comment>Editor toolbar</comment>
        <translation>Inverter horizontalmente</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <comment>Editor toolbar</comment>
        <translation>Inverter verticalmente</translation>
    </message>
    <message>
        <source>Ratio</source>
        <comment>Editor crop bar</comment>
        <translation>Proporção</translation>
    </message>
    <message>
        <source>Free</source>
        <comment>Editor crop ratio</comment>
        <translation>Livre</translation>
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
        <translation>A</translation>
    </message>
    <message>
        <source>Apply</source>
        <comment>Editor crop bar</comment>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>Editor crop bar</comment>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>The original stays untouched. Saving makes a new file next to it.</source>
        <comment>Editor footer</comment>
        <translation>O original continua intacto. Salvar cria um novo arquivo ao lado dele.</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>Editor button</comment>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Preparing to share…</source>
        <comment>Editor footer</comment>
        <translation>Preparando para compartilhar…</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>Editor button</comment>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Saving…</source>
        <comment>Editor footer</comment>
        <translation>Salvando…</translation>
    </message>
    <message>
        <source>The file “%1” could not be saved.</source>
        <comment>Alert when the edited image cannot be written</comment>
        <translation>Não foi possível salvar o arquivo “%1”.</translation>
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
        <translation>Captura flutuante</translation>
    </message>
</context>
<context>
    <name>orvane::FloatingLanternView</name>
    <message>
        <source>Floating capture</source>
        <translation>Captura flutuante</translation>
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
        <translation>Traduzir</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Traduzindo…</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>orvane::FloatingNotePanel</name>
    <message>
        <source>Floating Note</source>
        <translation>Nota flutuante</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>orvane::FoldersPane</name>
    <message>
        <source>Stop Watching</source>
        <translation>Parar de monitorar</translation>
    </message>
    <message>
        <source>%1 — missing; watched again once it is back</source>
        <comment>Watched folder whose path holds no folder now</comment>
        <translation>%1 — não encontrada; volta a ser monitorada quando reaparecer</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Adicionar pasta…</translation>
    </message>
    <message>
        <source>Up to 3 folders, such as Flameshot&apos;s or an export folder. Removing a lantern never deletes the file there.</source>
        <translation>Até 3 pastas, como a do Flameshot ou uma pasta de exportação. Remover uma lanterna nunca exclui o arquivo de lá.</translation>
    </message>
</context>
<context>
    <name>orvane::GeneralPane</name>
    <message>
        <source>Open at login</source>
        <translation>Abrir ao iniciar a sessão</translation>
    </message>
    <message>
        <source>Sound when a capture arrives</source>
        <translation>Som quando uma captura chega</translation>
    </message>
    <message>
        <source>Once a day Orvane asks its update feed whether a newer version is out. Nothing about you is sent.</source>
        <translation>Uma vez por dia o Orvane pergunta ao seu canal de atualizações se saiu uma versão mais nova. Nada sobre você é enviado.</translation>
    </message>
    <message>
        <source>No update feed is configured in this build, so nothing is asked yet. Nothing about you is sent.</source>
        <translation>Nenhum canal de atualizações está configurado nesta compilação, então nada é perguntado ainda. Nada sobre você é enviado.</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Verificar atualizações automaticamente</translation>
    </message>
    <message>
        <source>At the start</source>
        <translation>No início</translation>
    </message>
    <message>
        <source>Where they were</source>
        <translation>Onde estavam</translation>
    </message>
    <message>
        <source>Place pinned lanterns</source>
        <translation>Posicionar lanternas fixadas</translation>
    </message>
    <message>
        <source>Pinned lanterns</source>
        <translation>Lanternas fixadas</translation>
    </message>
    <message>
        <source>Hide Orvane from screen sharing and screenshots</source>
        <translation>Ocultar o Orvane do compartilhamento de tela e das capturas de tela</translation>
    </message>
    <message>
        <source>Not available on this desktop: any program can read the whole screen, so no window can keep out of a shared screen or a screenshot. Before you share your screen, turn on “Veil captures until pointed at” in Privacy; a display mirroring this one veils them by itself.</source>
        <translation>Não disponível nesta área de trabalho: qualquer programa pode ler a tela inteira, então nenhuma janela consegue ficar fora de uma tela compartilhada ou de uma captura de tela. Antes de compartilhar sua tela, ative “Cobrir as capturas com um véu até apontar para elas” em Privacidade; uma tela que espelha esta cobre as capturas com o véu sozinha.</translation>
    </message>
    <message>
        <source>Copy Command</source>
        <translation>Copiar comando</translation>
    </message>
    <message>
        <source>Quiet mode</source>
        <translation>Modo silencioso</translation>
    </message>
    <message>
        <source>Nothing here follows the desktop’s do-not-disturb switch by itself: a script or a keyboard shortcut of yours turns Orvane’s quiet mode on with the command this button copies, and ends it with the same command ending in false false. While it lasts, the strip stays up and the clipboard history pauses.</source>
        <translation>Nada aqui segue sozinho o botão “não perturbe” da área de trabalho: um script ou um atalho de teclado seu ativa o modo silencioso do Orvane com o comando que este botão copia, e o encerra com o mesmo comando terminado em false false. Enquanto ele dura, o fio fica recolhido e o histórico da área de transferência fica pausado.</translation>
    </message>
    <message>
        <source>Presenting</source>
        <translation>Apresentações</translation>
    </message>
    <message>
        <source>Sync pinned lanterns through the cloud folder</source>
        <translation>Sincronizar lanternas fixadas pela pasta na nuvem</translation>
    </message>
    <message>
        <source>Kept in your cloud folder, which a sync service such as Syncthing shares. Off by default.</source>
        <translation>Guardadas na sua pasta na nuvem, que um serviço de sincronização como o Syncthing compartilha. Desativado por padrão.</translation>
    </message>
    <message>
        <source>None chosen: sync and shared strips are off.</source>
        <translation>Nenhuma escolhida: a sincronização e os fios compartilhados estão desativados.</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Escolher…</translation>
    </message>
    <message>
        <source>Cloud folder</source>
        <translation>Pasta na nuvem</translation>
    </message>
    <message>
        <source>Join Pins in Folder</source>
        <translation>Juntar-se às fixadas da pasta</translation>
    </message>
    <message>
        <source>Pins of your other computers</source>
        <translation>Fixadas dos seus outros computadores</translation>
    </message>
    <message>
        <source>Join the pinned lanterns your other computers already keep in this folder, so that every one of them keeps the same pins.</source>
        <translation>Junte-se às lanternas fixadas que seus outros computadores já guardam nesta pasta, para que todos guardem as mesmas.</translation>
    </message>
    <message>
        <source>Joined: this computer now keeps the same pinned lanterns as your other computers in the folder (other computers: %1).</source>
        <translation>Juntado: este computador agora guarda as mesmas lanternas fixadas que seus outros computadores na pasta (outros computadores: %1).</translation>
    </message>
    <message>
        <source>Already joined: this computer keeps the same pinned lanterns as your other computers in the folder (other computers: %1).</source>
        <translation>Já juntado: este computador guarda as mesmas lanternas fixadas que seus outros computadores na pasta (outros computadores: %1).</translation>
    </message>
    <message>
        <source>No other computer keeps pinned lanterns in this folder yet. Once this one has synced, join it from the others.</source>
        <translation>Nenhum outro computador guarda lanternas fixadas nesta pasta ainda. Depois que este sincronizar, junte-se a partir dos outros.</translation>
    </message>
    <message>
        <source>Not joined: this computer&apos;s shared strips go by its own name in the folder, and joining would leave them behind. Stop sharing them first.</source>
        <translation>Não juntado: os fios compartilhados deste computador usam o nome dele na pasta, e juntar-se os deixaria para trás. Pare de compartilhá-los primeiro.</translation>
    </message>
    <message>
        <source>Not joined: the cloud folder is not chosen or not there now.</source>
        <translation>Não juntado: a pasta na nuvem não foi escolhida ou não está disponível agora.</translation>
    </message>
    <message>
        <source>Several people keep pinned lanterns in this folder: choose the one that is you.</source>
        <translation>Várias pessoas guardam lanternas fixadas nesta pasta: escolha a que é você.</translation>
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
        <translation>Endereços de e-mail</translation>
    </message>
    <message>
        <source>Card numbers</source>
        <translation>Números de cartão</translation>
    </message>
    <message>
        <source>Phone numbers</source>
        <translation>Números de telefone</translation>
    </message>
    <message>
        <source>API keys and tokens (sk-…, ghp_…)</source>
        <translation>Chaves de API e tokens (sk-…, ghp_…)</translation>
    </message>
    <message>
        <source>Passwords and private keys</source>
        <translation>Senhas e chaves privadas</translation>
    </message>
    <message>
        <source>Faces</source>
        <translation>Rostos</translation>
    </message>
    <message>
        <source>Gradient background</source>
        <translation>Fundo em degradê</translation>
    </message>
    <message>
        <source>Plain background</source>
        <translation>Fundo liso</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Janela</translation>
    </message>
    <message>
        <source>Rounded with shadow</source>
        <translation>Arredondado com sombra</translation>
    </message>
    <message>
        <source>Recognize text on this computer</source>
        <translation>Reconhecer texto neste computador</translation>
    </message>
    <message>
        <source>Vietnamese and English, in the background. Needed for search and copying text.</source>
        <translation>Vietnamita e inglês, em segundo plano. Necessário para a pesquisa e para copiar texto.</translation>
    </message>
    <message>
        <source>Join lines into one paragraph when copying text</source>
        <translation>Juntar as linhas em um parágrafo ao copiar texto</translation>
    </message>
    <message>
        <source>Text in images</source>
        <translation>Texto nas imagens</translation>
    </message>
    <message>
        <source>Suggest hiding</source>
        <translation>Sugerir ocultar</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Desfoque</translation>
    </message>
    <message>
        <source>Black bars</source>
        <translation>Tarjas pretas</translation>
    </message>
    <message>
        <source>Hide with</source>
        <translation>Ocultar com</translation>
    </message>
    <message>
        <source>Hide sensitive information</source>
        <translation>Ocultar informações sensíveis</translation>
    </message>
    <message>
        <source>Orvane only suggests: nothing is hidden until you choose “Hide &amp; Copy”. The original file never changes.</source>
        <translation>O Orvane só sugere: nada é ocultado até você escolher “Ocultar e copiar”. O arquivo original nunca muda.</translation>
    </message>
    <message>
        <source>Preset for Shift-drag and “Beautify &amp; Copy”</source>
        <translation>Predefinição para Shift+arrastar e “Embelezar e copiar”</translation>
    </message>
    <message>
        <source>Shortcut name</source>
        <translation>Nome do atalho</translation>
    </message>
    <message>
        <source>Run a shortcut for every new capture</source>
        <translation>Executar um atalho para cada nova captura</translation>
    </message>
    <message>
        <source>Beautify and automation</source>
        <translation>Embelezamento e automação</translation>
    </message>
    <message>
        <source>The name of a program in ~/.local/share/Orvane/Shortcuts, run with the capture as its input: to rename it, for example, or add its text to a notes file.</source>
        <translation>O nome de um programa em ~/.local/share/Orvane/Shortcuts, executado com a captura como entrada: para renomeá-la, por exemplo, ou adicionar o texto dela a um arquivo de notas.</translation>
    </message>
</context>
<context>
    <name>orvane::LanguageModelSection</name>
    <message>
        <source>Server address</source>
        <translation>Endereço do servidor</translation>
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
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Does the server answer?</source>
        <translation>O servidor responde?</translation>
    </message>
    <message>
        <source>Not checked yet.</source>
        <translation>Ainda não verificado.</translation>
    </message>
    <message>
        <source>Language model</source>
        <translation>Modelo de linguagem</translation>
    </message>
    <message>
        <source>An OpenAI-compatible server, such as llama.cpp or Ollama.</source>
        <translation>Um servidor compatível com OpenAI, como llama.cpp ou Ollama.</translation>
    </message>
    <message>
        <source>The name the server knows the model by.</source>
        <translation>O nome pelo qual o servidor conhece o modelo.</translation>
    </message>
    <message>
        <source>Orvane takes an https address, or an http one on this computer.</source>
        <translation>O Orvane aceita um endereço https, ou http neste computador.</translation>
    </message>
    <message>
        <source>No address: answers come from the text in your images alone.</source>
        <translation>Sem endereço: as respostas vêm só do texto nas suas imagens.</translation>
    </message>
    <message>
        <source>Nothing answers at this address.</source>
        <translation>Nada responde neste endereço.</translation>
    </message>
    <message>
        <source>The server could not be reached in time.</source>
        <translation>Não foi possível alcançar o servidor a tempo.</translation>
    </message>
    <message>
        <source>The server answered with error %1.</source>
        <translation>O servidor respondeu com o erro %1.</translation>
    </message>
    <message>
        <source>Something answers there, but not as an OpenAI-compatible server.</source>
        <translation>Algo responde lá, mas não como um servidor compatível com OpenAI.</translation>
    </message>
    <message>
        <source>The server answers but serves no model named “%1”.</source>
        <translation>O servidor responde, mas não oferece nenhum modelo chamado “%1”.</translation>
    </message>
    <message>
        <source>The server answers but does not serve “%1”. It serves %2.</source>
        <translation>O servidor responde, mas não oferece “%1”. Ele oferece %2.</translation>
    </message>
    <message>
        <source>The server answers and serves “%1”.</source>
        <translation>O servidor responde e oferece “%1”.</translation>
    </message>
    <message>
        <source>The server answers.</source>
        <translation>O servidor responde.</translation>
    </message>
    <message>
        <source>The server answers. It serves %1.</source>
        <translation>O servidor responde. Ele oferece %1.</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Verificando…</translation>
    </message>
    <message>
        <source>This build cannot check the server.</source>
        <translation>Esta compilação não consegue verificar o servidor.</translation>
    </message>
</context>
<context>
    <name>orvane::LanguageRow</name>
    <message>
        <source>Same as the computer</source>
        <translation>Igual ao do computador</translation>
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
        <translation>Ainda não traduzido: o Orvane mostra seus textos em inglês.</translation>
    </message>
    <message>
        <source>Orvane switches when it opens again.</source>
        <translation>O Orvane muda quando abrir de novo.</translation>
    </message>
    <message>
        <source>Restart Orvane to switch the language?</source>
        <translation>Reiniciar o Orvane para mudar o idioma?</translation>
    </message>
    <message>
        <source>Orvane quits and opens again in a moment. Your strip and pins stay.</source>
        <translation>O Orvane fecha e abre de novo em instantes. Seu fio e suas lanternas fixadas continuam.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
</context>
<context>
    <name>orvane::LockSection</name>
    <message>
        <source>Lock Orvane with your fingerprint</source>
        <translation>Bloquear o Orvane com sua impressão digital</translation>
    </message>
    <message>
        <source>Lock Orvane with your password</source>
        <translation>Bloquear o Orvane com sua senha</translation>
    </message>
    <message>
        <source>Locks when the screen locks, the computer sleeps, the screen saver starts, and when Orvane opens. Locked, every capture and copied text is veiled.</source>
        <translation>Bloqueia quando a tela é bloqueada, o computador entra em suspensão, a proteção de tela começa e quando o Orvane abre. Bloqueado, cada captura e texto copiado fica coberto pelo véu.</translation>
    </message>
    <message>
        <source>This computer has no login password, so there is nothing to unlock with.</source>
        <translation>Este computador não tem senha de login, então não há com o que desbloquear.</translation>
    </message>
    <message>
        <source>Also lock after the computer is idle for</source>
        <translation>Bloquear também depois de o computador ficar ocioso por</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>Unlock Orvane…</source>
        <translation>Desbloquear o Orvane…</translation>
    </message>
    <message>
        <source>Orvane is locked</source>
        <translation>O Orvane está bloqueado</translation>
    </message>
    <message>
        <source>Lock Orvane Now</source>
        <translation>Bloquear o Orvane agora</translation>
    </message>
</context>
<context>
    <name>orvane::MacExtrasSection</name>
    <message>
        <source>With the language model you set up. Titles name exported files; search understands “yesterday” or “last week”.</source>
        <translation>Com o modelo de linguagem que você configurou. Os títulos nomeiam os arquivos exportados; a pesquisa entende “ontem” ou “semana passada”.</translation>
    </message>
    <message>
        <source>From the first line of text in the image. With a language model set up, captures also get a one-sentence description.</source>
        <translation>A partir da primeira linha de texto da imagem. Com um modelo de linguagem configurado, as capturas também ganham uma descrição de uma frase.</translation>
    </message>
    <message>
        <source>Name and describe captures</source>
        <translation>Nomear e descrever capturas</translation>
    </message>
    <message>
        <source>Find captures in desktop search</source>
        <translation>Encontrar capturas na pesquisa da área de trabalho</translation>
    </message>
    <message>
        <source>Text in images, titles and apps, in the index on this computer. Turning it off removes them.</source>
        <translation>Texto nas imagens, títulos e aplicativos, no índice deste computador. Desativar remove esses dados.</translation>
    </message>
    <message>
        <source>Drag out the right copy for each app</source>
        <translation>Arrastar a cópia certa para cada aplicativo</translation>
    </message>
    <message>
        <source>Smaller files without metadata for chat and e-mail, sized for AI assistants. The file manager and design apps get the original.</source>
        <translation>Arquivos menores sem metadados para conversas e e-mail, no tamanho certo para assistentes de IA. O gerenciador de arquivos e os aplicativos de design recebem o original.</translation>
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
        <translation>%1+clique em uma segunda cor para comparar</translation>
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
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>orvane::OnboardingView</name>
    <message>
        <source>Let Orvane keep your screenshots in a folder of its own?</source>
        <translation>Deixar o Orvane guardar suas capturas de tela em uma pasta só dele?</translation>
    </message>
    <message>
        <source>Captures appear on the strip the moment you take them, with no pile of files in your screenshots folder. To keep one, just drag it to a folder.</source>
        <translation>As capturas aparecem no fio no momento em que você as faz, sem pilhas de arquivos na sua pasta de capturas de tela. Para guardar uma, é só arrastá-la para uma pasta.</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Agora</translation>
    </message>
    <message>
        <source>It lands as one more file in a folder</source>
        <translation>Ela vira mais um arquivo em uma pasta</translation>
    </message>
    <message>
        <source>With Orvane</source>
        <translation>Com o Orvane</translation>
    </message>
    <message>
        <source>Hangs right at the top of the screen</source>
        <translation>Fica pendurada bem no topo da tela</translation>
    </message>
    <message>
        <source>Orvane changes where your screenshot tool saves. Its old folder comes back when you turn this off or quit the app.</source>
        <translation>O Orvane muda onde sua ferramenta de captura de tela salva. A pasta antiga volta quando você desativa isto ou fecha o aplicativo.</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Abrir ao iniciar a sessão</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Ativar</translation>
    </message>
</context>
<context>
    <name>orvane::OpenWithFeature</name>
    <message>
        <source>Orvane could not read that text file.</source>
        <translation>O Orvane não conseguiu ler esse arquivo de texto.</translation>
    </message>
</context>
<context>
    <name>orvane::PasswordDialog</name>
    <message>
        <source>Authentication is needed to %1</source>
        <extracomment>The owner dialog&apos;s headline; %1 is what waits for the owner (&quot;unlock Orvane&quot;, &quot;show private captures&quot;)</extracomment>
        <translation>É necessário autenticar para %1</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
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
            <numerusform>Uma fila de colagem comporta até %n item.</numerusform>
            <numerusform>Uma fila de colagem comporta até %n itens.</numerusform>
        </translation>
    </message>
    <message>
        <source>Paste in Sequence</source>
        <extracomment>Lantern menu: each Ctrl+V pastes the next selected lantern.</extracomment>
        <translation>Colar em sequência</translation>
    </message>
    <message>
        <source>Add to Paste Queue</source>
        <extracomment>Lantern menu.
----------
Clipboard menu: paste the text in sequence with others.</extracomment>
        <translation>Adicionar à fila de colagem</translation>
    </message>
    <message>
        <source>Add %1 to Paste Queue</source>
        <extracomment>Lantern menu: adds the selected lanterns to the running paste queue.</extracomment>
        <translation>Adicionar %1 à fila de colagem</translation>
    </message>
    <message>
        <source>Stop Paste Queue (%1 of %2)</source>
        <extracomment>Status menu: stop the paste queue, with the item on the clipboard of how many.</extracomment>
        <translation>Parar a fila de colagem (%1 de %2)</translation>
    </message>
</context>
<context>
    <name>orvane::PrivacyPane</name>
    <message>
        <source>Remove location and device details</source>
        <translation>Remover localização e detalhes do dispositivo</translation>
    </message>
    <message>
        <source>Copies, shares and drags into other apps leave without GPS, camera model or serial numbers. The file manager, the Desktop and the Trash get the original file.</source>
        <translation>Cópias, compartilhamentos e arrastos para outros aplicativos saem sem GPS, modelo da câmera nem números de série. O gerenciador de arquivos, a Área de trabalho e a Lixeira recebem o arquivo original.</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Compartilhamento</translation>
    </message>
</context>
<context>
    <name>orvane::PrivacyReportSection</name>
    <message>
        <source>Report</source>
        <extracomment>Settings section</extracomment>
        <translation>Relatório</translation>
    </message>
    <message>
        <source>Copy Report</source>
        <translation>Copiar relatório</translation>
    </message>
</context>
<context>
    <name>orvane::PrivateCapturesSection</name>
    <message>
        <source>Captures with passwords, keys or card numbers are private</source>
        <translation>Capturas com senhas, chaves ou números de cartão são privadas</translation>
    </message>
    <message>
        <source>Found by the text recognition on this computer. Private captures stay veiled, open only with your password or fingerprint, and never reach desktop search, the cloud folder or the assistants.</source>
        <translation>Encontradas pelo reconhecimento de texto neste computador. Capturas privadas ficam cobertas pelo véu, só abrem com sua senha ou impressão digital e nunca chegam à pesquisa da área de trabalho, à pasta na nuvem nem aos assistentes.</translation>
    </message>
    <message>
        <source>Captures taken in these apps are private</source>
        <translation>Capturas feitas nestes aplicativos são privadas</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>Adicionar aplicativo…</translation>
    </message>
    <message>
        <source>Mark any capture with L on the strip or Mark as Private in its menu.</source>
        <translation>Marque qualquer captura com L no fio ou com Marcar como privada no menu dela.</translation>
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
            <numerusform>Colado com %n segredo ocultado</numerusform>
            <numerusform>Colado com %n segredos ocultados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied with %n secrets hidden</source>
        <translation>
            <numerusform>Copiado com %n segredo ocultado</numerusform>
            <numerusform>Copiado com %n segredos ocultados</numerusform>
        </translation>
    </message>
    <message>
        <source>Pasted</source>
        <translation>Colado</translation>
    </message>
    <message>
        <source>Copied · %1 to paste</source>
        <translation>Copiado · %1 para colar</translation>
    </message>
</context>
<context>
    <name>orvane::RiverGrid</name>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ontem</translation>
    </message>
</context>
<context>
    <name>orvane::RiverSettingsSection</name>
    <message>
        <source>Let expired captures drift down to the river</source>
        <translation>Deixar as capturas vencidas descerem para o rio</translation>
    </message>
    <message>
        <source>Instead of the Trash, images leaving the basket are kept in Orvane&apos;s Archive folder, where you can still search them.</source>
        <translation>Em vez de irem para a Lixeira, as imagens que saem do cesto são guardadas na pasta Archive do Orvane, onde você ainda pode pesquisá-las.</translation>
    </message>
    <message>
        <source>River</source>
        <translation>Rio</translation>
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
        <translation>Manter no rio</translation>
    </message>
    <message>
        <source>Older captures go to the Trash.</source>
        <translation>As capturas mais antigas vão para a Lixeira.</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>View River</source>
        <translation>Ver o rio</translation>
    </message>
    <message>
        <source>On the river now: …</source>
        <translation>No rio agora: …</translation>
    </message>
    <message numerus="yes">
        <source>On the river now: %Ln capture(s) · %1</source>
        <translation>
            <numerusform>No rio agora: %Ln captura · %1</numerusform>
            <numerusform>No rio agora: %Ln capturas · %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::RiverView</name>
    <message numerus="yes">
        <source>%Ln images</source>
        <translation>
            <numerusform>%Ln imagem</numerusform>
            <numerusform>%Ln imagens</numerusform>
        </translation>
    </message>
    <message>
        <source>each goes to the Trash after a year</source>
        <translation>cada uma vai para a Lixeira depois de um ano</translation>
    </message>
    <message>
        <source>each goes to the Trash after 3 months</source>
        <translation>cada uma vai para a Lixeira depois de 3 meses</translation>
    </message>
    <message>
        <source>kept for ever</source>
        <translation>guardadas para sempre</translation>
    </message>
    <message numerus="yes">
        <source>each goes to the Trash after %n days</source>
        <translation>
            <numerusform>cada uma vai para a Lixeira depois de %n dia</numerusform>
            <numerusform>cada uma vai para a Lixeira depois de %n dias</numerusform>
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
        <translation>Ativar</translation>
    </message>
    <message>
        <source>River</source>
        <translation>Rio</translation>
    </message>
    <message>
        <source>Search the river, or ask a question?</source>
        <translation>Pesquisar no rio ou fazer uma pergunta?</translation>
    </message>
    <message>
        <source>Images leaving the basket go to the Trash. Turn on the river to keep them here.</source>
        <translation>As imagens que saem do cesto vão para a Lixeira. Ative o rio para guardá-las aqui.</translation>
    </message>
    <message>
        <source>The river is quiet</source>
        <translation>O rio está calmo</translation>
    </message>
    <message>
        <source>Images leaving the basket drift down here instead of the Trash. Search them, drag them out or light them again on the strip.</source>
        <translation>As imagens que saem do cesto descem para cá em vez de ir para a Lixeira. Pesquise-as, arraste-as para fora ou reacenda-as no fio.</translation>
    </message>
    <message>
        <source>Nothing matches.</source>
        <translation>Nada corresponde.</translation>
    </message>
</context>
<context>
    <name>orvane::RiverWindowController</name>
    <message>
        <source>River</source>
        <translation>Rio</translation>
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
        <translation>Retirar seu voto</translation>
    </message>
    <message>
        <source>Vote for this feature</source>
        <translation>Votar neste recurso</translation>
    </message>
    <message>
        <source>Shipped in %1</source>
        <translation>Entregue na versão %1</translation>
    </message>
    <message>
        <source>Planned for %1</source>
        <translation>Planejado para a versão %1</translation>
    </message>
</context>
<context>
    <name>orvane::RoadmapHeat</name>
    <message>
        <source>Much requested</source>
        <translation>Muito pedido</translation>
    </message>
    <message>
        <source>Some interest</source>
        <translation>Algum interesse</translation>
    </message>
    <message>
        <source>Interest: %1 of 3</source>
        <translation>Interesse: %1 de 3</translation>
    </message>
</context>
<context>
    <name>orvane::RoadmapPane</name>
    <message>
        <source>No roadmap service is set up. Its address goes in %1, as the line roadmapServer=https://… under [General] (plain http only on this computer); the roadmap shows once Orvane opens again.</source>
        <translation>Nenhum serviço de roteiro está configurado. O endereço dele vai em %1, como a linha roadmapServer=https://… em [General] (http simples só neste computador); o roteiro aparece quando o Orvane abrir de novo.</translation>
    </message>
    <message>
        <source>The roadmap address %1 is refused: only https, or plain http on this computer, may carry this computer’s identity key. It is set in %2.</source>
        <translation>O endereço de roteiro %1 foi recusado: só https, ou http simples neste computador, pode levar a chave de identidade deste computador. Ele está definido em %2.</translation>
    </message>
    <message>
        <source>The roadmap needs a keyring to keep this computer’s identity key, and none answers here.</source>
        <translation>O roteiro precisa de um chaveiro para guardar a chave de identidade deste computador, e nenhum responde aqui.</translation>
    </message>
    <message>
        <source>Waiting for the keyring to give this computer’s identity key…</source>
        <translation>Esperando o chaveiro entregar a chave de identidade deste computador…</translation>
    </message>
    <message>
        <source>The keyring gave no identity key for this computer, so the roadmap can’t be shown. Its prompt was closed or left unanswered, or the keyring stayed locked.</source>
        <translation>O chaveiro não entregou nenhuma chave de identidade para este computador, então o roteiro não pode ser mostrado. O pedido dele foi fechado ou ficou sem resposta, ou o chaveiro continuou bloqueado.</translation>
    </message>
</context>
<context>
    <name>orvane::RoadmapSuggestView</name>
    <message>
        <source>Received</source>
        <translation>Recebida</translation>
    </message>
    <message>
        <source>On the roadmap: %1</source>
        <translation>No roteiro: %1</translation>
    </message>
    <message>
        <source>On the roadmap</source>
        <translation>No roteiro</translation>
    </message>
    <message>
        <source>Not planned for now</source>
        <translation>Não planejada por enquanto</translation>
    </message>
    <message>
        <source>What would make Orvane better for you?</source>
        <translation>O que deixaria o Orvane melhor para você?</translation>
    </message>
    <message>
        <source>A feature, a change, something that gets in your way…</source>
        <translation>Um recurso, uma mudança, algo que atrapalha você…</translation>
    </message>
    <message>
        <source>Include the app and system versions</source>
        <translation>Incluir as versões do aplicativo e do sistema</translation>
    </message>
    <message>
        <source>Thanks! Your suggestion was sent.</source>
        <translation>Obrigado! Sua sugestão foi enviada.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Suggestions left today: %1</source>
        <translation>Sugestões restantes hoje: %1</translation>
    </message>
    <message>
        <source>Your Suggestions</source>
        <translation>Suas sugestões</translation>
    </message>
    <message>
        <source>You haven’t suggested anything yet.</source>
        <translation>Você ainda não sugeriu nada.</translation>
    </message>
</context>
<context>
    <name>orvane::RoadmapView</name>
    <message>
        <source>Section</source>
        <translation>Seção</translation>
    </message>
    <message>
        <source>Roadmap</source>
        <translation>Roteiro</translation>
    </message>
    <message>
        <source>Dev Log</source>
        <translation>Diário de desenvolvimento</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>Sugerir</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recarregar</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Tentar de novo</translation>
    </message>
    <message>
        <source>Vote for what you’d like Orvane to do next. A vote is kept with a scrambled form of this computer’s identity key, never the key itself.</source>
        <translation>Vote no que você gostaria que o Orvane fizesse a seguir. Um voto é guardado com uma forma embaralhada da chave de identidade deste computador, nunca com a própria chave.</translation>
    </message>
    <message>
        <source>Nothing on the roadmap yet.</source>
        <translation>Nada no roteiro ainda.</translation>
    </message>
    <message>
        <source>No posts yet.</source>
        <translation>Nenhuma publicação ainda.</translation>
    </message>
</context>
<context>
    <name>orvane::ScreenshotAppsSection</name>
    <message>
        <source>Orvane cannot tell where it saves.</source>
        <translation>O Orvane não sabe onde este aplicativo salva.</translation>
    </message>
    <message>
        <source>Choose Its Folder…</source>
        <translation>Escolher a pasta dele…</translation>
    </message>
    <message>
        <source>Watched</source>
        <translation>Monitorado</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Monitorar</translation>
    </message>
    <message>
        <source>Screenshot apps on this computer</source>
        <translation>Aplicativos de captura de tela neste computador</translation>
    </message>
</context>
<context>
    <name>orvane::ScrollingCaptureSession</name>
    <message>
        <source>Scrolling capture</source>
        <translation>Captura com rolagem</translation>
    </message>
    <message>
        <source>Capturing while scrolling… %1 to finish, %2 to cancel</source>
        <translation>Capturando enquanto rola… %1 para terminar, %2 para cancelar</translation>
    </message>
    <message>
        <source>Scroll the page now… %1 to finish, %2 to cancel</source>
        <translation>Role a página agora… %1 para terminar, %2 para cancelar</translation>
    </message>
    <message numerus="yes">
        <source>%n frames · %1 px · %2 to finish, %3 to cancel</source>
        <translation>
            <numerusform>%n quadro · %1 px · %2 para terminar, %3 para cancelar</numerusform>
            <numerusform>%n quadros · %1 px · %2 para terminar, %3 para cancelar</numerusform>
        </translation>
    </message>
    <message>
        <source>Scroll a little slower so each step overlaps the last</source>
        <translation>Role um pouco mais devagar para que cada passo se sobreponha ao anterior</translation>
    </message>
    <message>
        <source>Nothing in the region moved as you scrolled</source>
        <translation>Nada na região se moveu enquanto você rolava</translation>
    </message>
    <message>
        <source>Scrolling capture preview</source>
        <translation>Pré-visualização da captura com rolagem</translation>
    </message>
    <message>
        <source>Orvane couldn’t read this part of the screen, so the scrolling capture ended.</source>
        <translation>O Orvane não conseguiu ler esta parte da tela, então a captura com rolagem terminou.</translation>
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
        <translation>Dispensar</translation>
    </message>
    <message numerus="yes">
        <source>Found %n emails</source>
        <comment>Sensitive pill</comment>
        <translation>
            <numerusform>%n e-mail encontrado</numerusform>
            <numerusform>%n e-mails encontrados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n sensitive items</source>
        <comment>Sensitive pill</comment>
        <translation>
            <numerusform>%n item sensível encontrado</numerusform>
            <numerusform>%n itens sensíveis encontrados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hid %n emails</source>
        <comment>Sensitive pill</comment>
        <translation>
            <numerusform>%n e-mail ocultado</numerusform>
            <numerusform>%n e-mails ocultados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hid %n sensitive items</source>
        <comment>Sensitive pill</comment>
        <translation>
            <numerusform>%n item sensível ocultado</numerusform>
            <numerusform>%n itens sensíveis ocultados</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::SettingsView</name>
    <message>
        <source>Orvane Settings</source>
        <translation>Configurações do Orvane</translation>
    </message>
    <message>
        <source>No Results</source>
        <translation>Nenhum resultado</translation>
    </message>
</context>
<context>
    <name>orvane::ShieldSettingsSection</name>
    <message>
        <source>Hide secrets when sharing to chat and AI</source>
        <extracomment>Settings.</extracomment>
        <translation>Ocultar segredos ao compartilhar com conversas e IA</translation>
    </message>
    <message>
        <source>Passwords, private keys, API keys and tokens are hidden on the copy that goes to a chat, e-mail or AI assistant, by dragging or quick paste.</source>
        <translation>Senhas, chaves privadas, chaves de API e tokens são ocultados na cópia que vai para uma conversa, um e-mail ou um assistente de IA, ao arrastar ou na colagem rápida.</translation>
    </message>
    <message>
        <source>Secret shield</source>
        <extracomment>Settings section.</extracomment>
        <translation>Escudo de segredos</translation>
    </message>
    <message>
        <source>Hold %1 while dragging to send the original. The file manager, the Desktop and design apps always get the original; e-mail addresses and phone numbers are never hidden.</source>
        <extracomment>Settings footnote.</extracomment>
        <translation>Segure %1 enquanto arrasta para enviar o original. O gerenciador de arquivos, a Área de trabalho e os aplicativos de design sempre recebem o original; endereços de e-mail e números de telefone nunca são ocultados.</translation>
    </message>
</context>
<context>
    <name>orvane::ShortcutRecorder</name>
    <message>
        <source>Remove Shortcut</source>
        <translation>Remover atalho</translation>
    </message>
    <message>
        <source>Type a shortcut</source>
        <translation>Digite um atalho</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Alterar…</translation>
    </message>
    <message>
        <source>Change shortcut</source>
        <translation>Alterar atalho</translation>
    </message>
</context>
<context>
    <name>orvane::ShortcutsPane</name>
    <message>
        <source>Press Esc to cancel, Delete to remove a shortcut. Shortcuts work everywhere without any permission.</source>
        <translation>Pressione Esc para cancelar, Delete para remover um atalho. Os atalhos funcionam em qualquer lugar sem nenhuma permissão.</translation>
    </message>
    <message>
        <source>Paste for me</source>
        <translation>Colar para mim</translation>
    </message>
    <message>
        <source>Sends %1 after you choose. Without the X server&apos;s XTest extension, the capture is only copied.</source>
        <translation>Envia %1 depois que você escolhe. Sem a extensão XTest do servidor X, a captura é só copiada.</translation>
    </message>
    <message>
        <source>On the strip</source>
        <translation>No fio</translation>
    </message>
</context>
<context>
    <name>orvane::SidebarSearchField</name>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
</context>
<context>
    <name>orvane::SmartDrop</name>
    <message>
        <source>up to %1 px</source>
        <extracomment>Smart drop: the copy is shrunk to this longest edge.</extracomment>
        <translation>até %1 px</translation>
    </message>
    <message>
        <source>no metadata</source>
        <extracomment>Smart drop: the copy carries no metadata.</extracomment>
        <translation>sem metadados</translation>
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
        <translation>%1 · sem localização nem dispositivo</translation>
    </message>
    <message>
        <source>%1 · original file</source>
        <extracomment>Smart drop: the application gets the original file.</extracomment>
        <translation>%1 · arquivo original</translation>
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
        <translation>Fio</translation>
    </message>
    <message>
        <source>Hide Strip</source>
        <translation>Ocultar fio</translation>
    </message>
    <message>
        <source>Show Strip</source>
        <translation>Mostrar fio</translation>
    </message>
    <message>
        <source>Search the Strip…</source>
        <translation>Pesquisar no fio…</translation>
    </message>
    <message>
        <source>Put Back</source>
        <translation>Recolocar</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Remover tudo</translation>
    </message>
    <message>
        <source>Basket…</source>
        <translation>Cesto…</translation>
    </message>
    <message>
        <source>How the Strip Behaves</source>
        <translation>Como o fio se comporta</translation>
    </message>
    <message>
        <source>Drop Strip When</source>
        <translation>Baixar o fio ao</translation>
    </message>
    <message>
        <source>Pointing at the Top of the Screen</source>
        <translation>Apontar para o topo da tela</translation>
    </message>
    <message>
        <source>A Capture Arrives</source>
        <translation>Chegar uma captura</translation>
    </message>
    <message>
        <source>Even Over Full-Screen Apps</source>
        <translation>Até sobre aplicativos em tela cheia</translation>
    </message>
    <message>
        <source>Swiping Down From the Top of the Screen</source>
        <translation>Deslizar para baixo a partir do topo da tela</translation>
    </message>
    <message>
        <source>Fit Screen</source>
        <translation>Ajustar à tela</translation>
    </message>
    <message>
        <source>Keep on Strip</source>
        <translation>Manter no fio</translation>
    </message>
    <message>
        <source>Lantern Size</source>
        <translation>Tamanho das lanternas</translation>
    </message>
    <message>
        <source>Main Strip</source>
        <translation>Fio principal</translation>
    </message>
    <message>
        <source>New Strip…</source>
        <translation>Novo fio…</translation>
    </message>
    <message>
        <source>Manage Strips…</source>
        <translation>Gerenciar fios…</translation>
    </message>
    <message>
        <source>Strips</source>
        <translation>Fios</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Atalho</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Alterar…</translation>
    </message>
    <message>
        <source>Remove Shortcut</source>
        <translation>Remover atalho</translation>
    </message>
    <message>
        <source>Zoom on Hover</source>
        <translation>Ampliar ao passar o ponteiro</translation>
    </message>
    <message>
        <source>Take Off After Dragging Into an App</source>
        <translation>Retirar depois de arrastar para um aplicativo</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Capturas de tela</translation>
    </message>
    <message>
        <source>Keep Screenshots</source>
        <translation>Manter capturas de tela</translation>
    </message>
    <message>
        <source>Captures appear at once and stay in Orvane&apos;s own folder, not the screenshots folder</source>
        <translation>As capturas aparecem na hora e ficam na pasta do próprio Orvane, não na pasta de capturas de tela</translation>
    </message>
    <message>
        <source>Open Captures Folder</source>
        <translation>Abrir pasta de capturas</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Adicionar pasta…</translation>
    </message>
    <message>
        <source>Watch More Folders</source>
        <translation>Monitorar mais pastas</translation>
    </message>
    <message>
        <source>Copy Each New Screenshot</source>
        <translation>Copiar cada nova captura de tela</translation>
    </message>
    <message>
        <source>Scrolling Capture…</source>
        <translation>Captura com rolagem…</translation>
    </message>
    <message>
        <source>Stop Watching “%1”</source>
        <translation>Parar de monitorar “%1”</translation>
    </message>
    <message>
        <source>Hang What You Copy</source>
        <translation>Pendurar o que você copia</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Clipboard History</source>
        <translation>Histórico da área de transferência</translation>
    </message>
    <message>
        <source>Veil Captures</source>
        <translation>Cobrir capturas com véu</translation>
    </message>
    <message>
        <source>Unlock Orvane…</source>
        <translation>Desbloquear o Orvane…</translation>
    </message>
    <message>
        <source>Lock Orvane Now</source>
        <translation>Bloquear o Orvane agora</translation>
    </message>
    <message>
        <source>Wipe Everything</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>Abrir ao iniciar a sessão</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Verificar atualizações…</translation>
    </message>
    <message>
        <source>Roadmap &amp; Ideas…</source>
        <translation>Roteiro e ideias…</translation>
    </message>
    <message>
        <source>Report a Problem…</source>
        <translation>Relatar um problema…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configurações…</translation>
    </message>
    <message>
        <source>About Orvane</source>
        <translation>Sobre o Orvane</translation>
    </message>
    <message numerus="yes">
        <source>%Ln images on the strip</source>
        <translation>
            <numerusform>%Ln imagem no fio</numerusform>
            <numerusform>%Ln imagens no fio</numerusform>
        </translation>
    </message>
    <message>
        <source>The strip is empty</source>
        <translation>O fio está vazio</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacidade</translation>
    </message>
    <message>
        <source>Quit Orvane</source>
        <translation>Sair do Orvane</translation>
    </message>
</context>
<context>
    <name>orvane::StripActionsSection</name>
    <message>
        <source>Search…</source>
        <translation>Pesquisar…</translation>
    </message>
    <message>
        <source>On the strip now</source>
        <translation>No fio agora</translation>
    </message>
    <message>
        <source>Search in Images…</source>
        <translation>Pesquisar nas imagens…</translation>
    </message>
</context>
<context>
    <name>orvane::StripControlsView</name>
    <message>
        <source>Search in Images…</source>
        <translation>Pesquisar nas imagens…</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tudo</translation>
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
        <translation>Incluir o cesto</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Cores</translation>
    </message>
    <message>
        <source>Plain text</source>
        <translation>Texto simples</translation>
    </message>
    <message>
        <source>Search images and copied text</source>
        <translation>Pesquisar imagens e texto copiado</translation>
    </message>
    <message>
        <source>Search text in images</source>
        <translation>Pesquisar texto nas imagens</translation>
    </message>
    <message numerus="yes">
        <source>%Ln matches</source>
        <translation>
            <numerusform>%Ln correspondência</numerusform>
            <numerusform>%Ln correspondências</numerusform>
        </translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>selecionado</translation>
    </message>
</context>
<context>
    <name>orvane::StripPane</name>
    <message>
        <source>With animations off in the desktop&apos;s settings, captures appear at their hook and nothing swings. With the power saver profile on, the strip stays still unless you touch it.</source>
        <translation>Com as animações desativadas nas configurações da área de trabalho, as capturas aparecem no gancho e nada balança. Com o perfil de economia de energia ativado, o fio fica parado a menos que você toque nele.</translation>
    </message>
    <message>
        <source>Drop the strip when pointing at the top of the screen</source>
        <translation>Baixar o fio ao apontar para o topo da tela</translation>
    </message>
    <message>
        <source>Drop the strip briefly when a capture arrives</source>
        <translation>Baixar o fio por um instante quando uma captura chega</translation>
    </message>
    <message>
        <source>Announce new captures at the notch</source>
        <translation>Anunciar novas capturas no entalhe</translation>
    </message>
    <message>
        <source>The capture flies into the notch, which shows it for a moment, instead of the strip dropping.</source>
        <translation>A captura voa para o entalhe, que a mostra por um instante, em vez de o fio baixar.</translation>
    </message>
    <message>
        <source>Show even over full-screen apps</source>
        <translation>Mostrar até sobre aplicativos em tela cheia</translation>
    </message>
    <message>
        <source>Swipe down from the top of the screen to drop the strip</source>
        <translation>Deslize para baixo a partir do topo da tela para baixar o fio</translation>
    </message>
    <message>
        <source>Two fingers on the touchpad, with the pointer at the top of the screen; swipe up to raise it.</source>
        <translation>Dois dedos no touchpad, com o ponteiro no topo da tela; deslize para cima para recolhê-lo.</translation>
    </message>
    <message>
        <source>Take a lantern off the strip after dragging it into an app</source>
        <translation>Tirar uma lanterna do fio depois de arrastá-la para um aplicativo</translation>
    </message>
    <message>
        <source>It waits in the basket; %1 hangs it back. Pinned lanterns stay.</source>
        <translation>Ela espera no cesto; %1 a pendura de volta. Lanternas fixadas ficam.</translation>
    </message>
    <message>
        <source>Shortcut to show or hide the strip</source>
        <translation>Atalho para mostrar ou ocultar o fio</translation>
    </message>
    <message>
        <source>Showing the strip</source>
        <translation>Exibição do fio</translation>
    </message>
    <message>
        <source>Lantern size</source>
        <translation>Tamanho das lanternas</translation>
    </message>
    <message>
        <source>Lanterns to keep</source>
        <translation>Lanternas a manter</translation>
    </message>
    <message>
        <source>Fit the screen</source>
        <translation>Ajustar à tela</translation>
    </message>
    <message numerus="yes">
        <source>%Ln images</source>
        <translation>
            <numerusform>%Ln imagem</numerusform>
            <numerusform>%Ln imagens</numerusform>
        </translation>
    </message>
    <message>
        <source>Effect when capturing</source>
        <translation>Efeito ao capturar</translation>
    </message>
    <message>
        <source>Fly up</source>
        <translation>Voar para cima</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Sound when a capture arrives</source>
        <translation>Som quando uma captura chega</translation>
    </message>
    <message>
        <source>Zoom on hover</source>
        <translation>Ampliar ao passar o ponteiro</translation>
    </message>
    <message>
        <source>Rest the pointer on a lantern or a text card to see it large in the middle of the screen.</source>
        <translation>Pouse o ponteiro em uma lanterna ou em um cartão de texto para vê-lo grande no meio da tela.</translation>
    </message>
    <message>
        <source>Group captures taken in a burst</source>
        <translation>Agrupar capturas feitas em sequência</translation>
    </message>
    <message>
        <source>Captures from one app less than 90 seconds apart hang as one; point at it to fan them out.</source>
        <translation>Capturas de um mesmo aplicativo feitas com menos de 90 segundos de intervalo ficam penduradas como uma só; aponte para ela para abri-las em leque.</translation>
    </message>
    <message>
        <source>Seasonal light</source>
        <translation>Luz da estação</translation>
    </message>
    <message>
        <source>A warmer red at Tết, moon yellow at Mid-Autumn</source>
        <translation>Um vermelho mais quente no Tết, amarelo-lua no Festival do Meio do Outono</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aparência</translation>
    </message>
</context>
<context>
    <name>orvane::StripPicker</name>
    <message>
        <source>New Strip…</source>
        <translation>Novo fio…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <extracomment>Context menu of a strip tab</extracomment>
        <translation>Renomear…</translation>
    </message>
    <message>
        <source>Delete Strip…</source>
        <extracomment>Context menu of a strip tab</extracomment>
        <translation>Excluir fio…</translation>
    </message>
    <message>
        <source>Sharing…</source>
        <extracomment>Context menu of a strip tab: share it, or manage how it is shared</extracomment>
        <translation>Compartilhamento…</translation>
    </message>
    <message>
        <source>Share Strip…</source>
        <translation>Compartilhar fio…</translation>
    </message>
</context>
<context>
    <name>orvane::StripPreview</name>
    <message>
        <source>Preview</source>
        <translation>Pré-visualização</translation>
    </message>
</context>
<context>
    <name>orvane::StripShareWindow</name>
    <message>
        <source>Share “%1”</source>
        <extracomment>Title of the window that shares a strip; %1 is the strip&apos;s name</extracomment>
        <translation>Compartilhar “%1”</translation>
    </message>
    <message>
        <source>People who open this invitation in Orvane join the strip and see what is hung on it. The cloud folder holds the strip sealed: only those who have the link can read it, so send it only to the people you invite.</source>
        <translation>Quem abrir este convite no Orvane entra no fio e vê o que está pendurado nele. A pasta na nuvem guarda o fio selado: só quem tem o link pode lê-lo, então envie-o apenas às pessoas que você convidar.</translation>
    </message>
    <message>
        <source>E-mail Invitation… copies the link and opens a new mail without it: paste the link into the mail. The link is never handed to the mail program, whose command line other accounts on this computer can read.</source>
        <translation>Convite por e-mail… copia o link e abre um novo e-mail sem ele: cole o link no e-mail. O link nunca é entregue ao programa de e-mail, cuja linha de comando outras contas deste computador podem ler.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>E-mail Invitation…</source>
        <translation>Convite por e-mail…</translation>
    </message>
    <message>
        <source>Copy Invitation Link</source>
        <translation>Copiar link do convite</translation>
    </message>
    <message>
        <source>The strip could not be shared: %1</source>
        <extracomment>Shown in the share window when the share could not be made; %1 says why</extracomment>
        <translation>Não foi possível compartilhar o fio: %1</translation>
    </message>
</context>
<context>
    <name>orvane::StripTab</name>
    <message numerus="yes">
        <source>%1, %Ln images</source>
        <extracomment>Accessibility label of a strip tab: its name and image count</extracomment>
        <translation>
            <numerusform>%1, %Ln imagem</numerusform>
            <numerusform>%1, %Ln imagens</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::StripsSection</name>
    <message>
        <source>New Strip…</source>
        <translation>Novo fio…</translation>
    </message>
    <message>
        <source>Captures taken in an assigned app go to its strip. Switch with %1.</source>
        <translation>Capturas feitas em um aplicativo atribuído vão para o fio dele. Alterne com %1.</translation>
    </message>
    <message>
        <source>Strips</source>
        <translation>Fios</translation>
    </message>
    <message>
        <source>Main Strip</source>
        <translation>Fio principal</translation>
    </message>
    <message numerus="yes">
        <source>%1, %Ln images</source>
        <translation>
            <numerusform>%1, %Ln imagem</numerusform>
            <numerusform>%1, %Ln imagens</numerusform>
        </translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Mostrado</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>Adicionar aplicativo…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Renomear…</translation>
    </message>
    <message>
        <source>Delete Strip…</source>
        <translation>Excluir fio…</translation>
    </message>
    <message>
        <source>Lanterns from a deleted strip move here.</source>
        <translation>As lanternas de um fio excluído vêm para cá.</translation>
    </message>
    <message>
        <source>No apps assigned</source>
        <translation>Nenhum aplicativo atribuído</translation>
    </message>
</context>
<context>
    <name>orvane::StudioBackgroundTab</name>
    <message>
        <source>From Image</source>
        <comment>Studio background swatch</comment>
        <translation>Da imagem</translation>
    </message>
    <message>
        <source>Gradient %1</source>
        <comment>Studio background swatch</comment>
        <translation>Degradê %1</translation>
    </message>
    <message>
        <source>Mesh</source>
        <comment>Studio background swatch</comment>
        <translation>Malha</translation>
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
        <translation>Cor de destaque</translation>
    </message>
    <message>
        <source>Colors</source>
        <comment>Studio background colors row</comment>
        <translation>Cores</translation>
    </message>
    <message>
        <source>Direction</source>
        <comment>Studio gradient</comment>
        <translation>Direção</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <comment>Studio painted landscape</comment>
        <translation>Embaralhar</translation>
    </message>
    <message>
        <source>Paint the landscape with another placement</source>
        <comment>Studio painted landscape</comment>
        <translation>Pintar a paisagem com outra disposição</translation>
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
        <translation>Posição</translation>
    </message>
    <message>
        <source>When the size is wider or taller than the image.</source>
        <translation>Quando o tamanho é mais largo ou mais alto que a imagem.</translation>
    </message>
    <message>
        <source>Balance margins</source>
        <comment>Studio canvas</comment>
        <translation>Equilibrar margens</translation>
    </message>
    <message>
        <source>Trims empty space so opposite sides match.</source>
        <translation>Apara o espaço vazio para que os lados opostos fiquem iguais.</translation>
    </message>
    <message>
        <source>Inner margin</source>
        <comment>Studio canvas</comment>
        <translation>Margem interna</translation>
    </message>
</context>
<context>
    <name>orvane::StudioFrameTab</name>
    <message>
        <source>Margin</source>
        <comment>Studio frame</comment>
        <translation>Margem</translation>
    </message>
    <message>
        <source>Corner radius</source>
        <comment>Studio frame</comment>
        <translation>Raio dos cantos</translation>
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
        <translation>Luz vinda de</translation>
    </message>
    <message>
        <source>Window</source>
        <comment>Studio frame</comment>
        <translation>Janela</translation>
    </message>
    <message>
        <source>Hairline border</source>
        <comment>Studio frame</comment>
        <translation>Borda fina</translation>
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
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Looks</source>
        <comment>Studio heading</comment>
        <translation>Visuais</translation>
    </message>
    <message>
        <source>Update</source>
        <comment>Studio looks</comment>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>Studio looks</comment>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Studio look</comment>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>Studio looks</comment>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>You can keep up to 6 looks. Delete one in the editor or in Settings › Tools first.</source>
        <translation>Você pode manter até 6 visuais. Exclua um no editor ou em Configurações › Ferramentas primeiro.</translation>
    </message>
    <message>
        <source>My Look</source>
        <comment>Name of a saved studio look</comment>
        <translation>Meu visual</translation>
    </message>
</context>
<context>
    <name>orvane::StudioPicturesPane</name>
    <message>
        <source>Choose Picture…</source>
        <comment>Studio pictures pane</comment>
        <translation>Escolher imagem…</translation>
    </message>
    <message>
        <source>Describe a scene</source>
        <comment>Studio pictures pane</comment>
        <translation>Descreva uma cena</translation>
    </message>
    <message>
        <source>Grand Canyon at sunrise</source>
        <comment>Studio pictures pane: scene example</comment>
        <translation>Grand Canyon ao nascer do sol</translation>
    </message>
    <message>
        <source>Create</source>
        <comment>Studio pictures pane</comment>
        <translation>Criar</translation>
    </message>
    <message>
        <source>Image Playground could not paint this scene. Try other words.</source>
        <translation>O Image Playground não conseguiu pintar esta cena. Tente outras palavras.</translation>
    </message>
    <message>
        <source>Painted on this computer by Image Playground. Nothing is uploaded.</source>
        <translation>Pintado neste computador pelo Image Playground. Nada é enviado.</translation>
    </message>
    <message>
        <source>Scene %1</source>
        <comment>Studio pictures pane</comment>
        <translation>Cena %1</translation>
    </message>
</context>
<context>
    <name>orvane::StudioSidebar</name>
    <message>
        <source>Background</source>
        <comment>Studio tab</comment>
        <translation>Fundo</translation>
    </message>
    <message>
        <source>Frame</source>
        <comment>Studio tab</comment>
        <translation>Moldura</translation>
    </message>
    <message>
        <source>Canvas</source>
        <comment>Studio tab</comment>
        <translation>Tela de pintura</translation>
    </message>
    <message>
        <source>Gradients</source>
        <comment>Studio background pane</comment>
        <translation>Degradês</translation>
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
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Use for Shift-drag</source>
        <comment>Studio footer switch</comment>
        <translation>Usar para Shift+arrastar</translation>
    </message>
    <message>
        <source>Shift-drag a lantern, or choose “Beautify &amp; Copy”, to use the look you set here.</source>
        <translation>Arraste uma lanterna com Shift, ou escolha “Embelezar e copiar”, para usar o visual definido aqui.</translation>
    </message>
</context>
<context>
    <name>orvane::TranslateFeature</name>
    <message>
        <source>Translate Image</source>
        <comment>Image translation</comment>
        <translation>Traduzir imagem</translation>
    </message>
    <message>
        <source>The text is already in %1</source>
        <comment>Image translation</comment>
        <translation>O texto já está em %1</translation>
    </message>
    <message>
        <source>Translation into %1 isn’t available for this text</source>
        <comment>Image translation</comment>
        <translation>A tradução para %1 não está disponível para este texto</translation>
    </message>
    <message>
        <source>Couldn’t translate this image</source>
        <comment>Image translation</comment>
        <translation>Não foi possível traduzir esta imagem</translation>
    </message>
    <message>
        <source>Show Original</source>
        <comment>Image translation</comment>
        <translation>Mostrar original</translation>
    </message>
    <message>
        <source>Copy Translation</source>
        <comment>Image translation</comment>
        <translation>Copiar tradução</translation>
    </message>
    <message>
        <source>Hang Translated Image</source>
        <comment>Image translation</comment>
        <translation>Pendurar imagem traduzida</translation>
    </message>
    <message>
        <source>Translate Into</source>
        <comment>Image translation</comment>
        <translation>Traduzir para</translation>
    </message>
    <message>
        <source>Automatic</source>
        <comment>Image translation</comment>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Loading Languages…</source>
        <comment>Image translation</comment>
        <translation>Carregando idiomas…</translation>
    </message>
    <message>
        <source>Translated to %1</source>
        <comment>Image translation</comment>
        <translation>Traduzido para %1</translation>
    </message>
    <message>
        <source>Couldn’t read the original image.</source>
        <comment>Image translation</comment>
        <translation>Não foi possível ler a imagem original.</translation>
    </message>
</context>
<context>
    <name>orvane::TranslateSettingsSection</name>
    <message>
        <source>Translate images into</source>
        <translation>Traduzir imagens para</translation>
    </message>
    <message>
        <source>T on the strip, or Translate on a floating lantern. Automatic uses Orvane’s language, and English for text already in it. Apertium translates on this computer.</source>
        <translation>T no fio, ou Traduzir em uma lanterna flutuante. Automático usa o idioma do Orvane, e inglês para texto que já está nele. O Apertium traduz neste computador.</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Tradução</translation>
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
        <translation>Trecho a manter</translation>
    </message>
</context>
<context>
    <name>orvane::TrimWindowController</name>
    <message>
        <source>Trim “%1”</source>
        <translation>Aparar “%1”</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Aparar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>(trimmed)</source>
        <extracomment>The suffix of a trimmed recording&apos;s file name, as in “Clip (trimmed).mov”.</extracomment>
        <translation>(aparado)</translation>
    </message>
    <message>
        <source>This recording cannot be played, so it cannot be trimmed.</source>
        <translation>Esta gravação não pode ser reproduzida, então não pode ser aparada.</translation>
    </message>
    <message>
        <source>This recording cannot be played, so it cannot be trimmed: %1</source>
        <translation>Esta gravação não pode ser reproduzida, então não pode ser aparada: %1</translation>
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
        <translation>Estas configurações não estão disponíveis nesta compilação.</translation>
    </message>
</context>
<context>
    <name>orvane::VariationCard</name>
    <message>
        <source>Iterate</source>
        <comment>Variations card</comment>
        <translation>Explorar</translation>
    </message>
    <message>
        <source>Iterate</source>
        <comment>Variations card: accessibility action</comment>
        <translation>Explorar</translation>
    </message>
</context>
<context>
    <name>orvane::VariationsTray</name>
    <message>
        <source>Variations</source>
        <comment>Variations tray</comment>
        <translation>Variações</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <comment>Variations tray</comment>
        <translation>Embaralhar</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>Variations tray</comment>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Hover to preview · Click to use · Iterate to explore around one</source>
        <comment>Variations tray</comment>
        <translation>Passe o ponteiro para pré-visualizar · Clique para usar · Explorar varia em torno de uma</translation>
    </message>
</context>
<context>
    <name>orvane::VeilSection</name>
    <message>
        <source>Shortcut %1, or Veil Captures in the Orvane icon’s menu.</source>
        <translation>Atalho %1, ou Cobrir capturas com véu no menu do ícone do Orvane.</translation>
    </message>
    <message>
        <source>Veil captures until pointed at</source>
        <translation>Cobrir as capturas com um véu até apontar para elas</translation>
    </message>
    <message>
        <source>Every lantern and copied text shows blurred. Rest the pointer on one to see it; the others stay veiled.</source>
        <translation>Cada lanterna e texto copiado aparece desfocado. Pouse o ponteiro em um para vê-lo; os outros continuam cobertos.</translation>
    </message>
    <message>
        <source>Veil while the screen is shared or mirrored</source>
        <translation>Cobrir com o véu enquanto a tela é compartilhada ou espelhada</translation>
    </message>
    <message>
        <source>This desktop cannot tell when a call shares your screen or a recording runs, so only a display mirroring this one turns the veil on by itself.</source>
        <translation>Esta área de trabalho não consegue saber quando uma chamada compartilha sua tela ou uma gravação está rodando, então só uma tela que espelha esta ativa o véu sozinha.</translation>
    </message>
    <message>
        <source>Veil</source>
        <translation>Véu</translation>
    </message>
</context>
<context>
    <name>orvane::VoiceNotesFeature</name>
    <message>
        <source>Orvane can&apos;t use the microphone</source>
        <translation>O Orvane não consegue usar o microfone</translation>
    </message>
    <message>
        <source>No sound server or microphone answers. Check that the sound server is running and a microphone is connected to record voice notes.</source>
        <translation>Nenhum servidor de som ou microfone responde. Verifique se o servidor de som está rodando e se há um microfone conectado para gravar notas de voz.</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Agora não</translation>
    </message>
    <message>
        <source>The voice note could not be played.</source>
        <translation>Não foi possível reproduzir a nota de voz.</translation>
    </message>
    <message>
        <source>Record Note (hold V)</source>
        <translation>Gravar nota (segure V)</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation>Parar a reprodução</translation>
    </message>
    <message>
        <source>Play Note</source>
        <translation>Reproduzir nota</translation>
    </message>
    <message>
        <source>Copy Note</source>
        <translation>Copiar nota</translation>
    </message>
    <message>
        <source>Delete Note</source>
        <translation>Excluir nota</translation>
    </message>
</context>
<context>
    <name>orvane::WatchFeature</name>
    <message>
        <source>Watch a Screen Region…</source>
        <translation>Monitorar uma região da tela…</translation>
    </message>
    <message numerus="yes">
        <source>Watching %n Regions</source>
        <translation>
            <numerusform>Monitorando %n região</numerusform>
            <numerusform>Monitorando %n regiões</numerusform>
        </translation>
    </message>
    <message>
        <source>Watch Another Region…</source>
        <translation>Monitorar outra região…</translation>
    </message>
    <message>
        <source>Stop Watching All</source>
        <translation>Parar de monitorar todas</translation>
    </message>
    <message numerus="yes">
        <source>Orvane watches up to %n regions at once.</source>
        <translation>
            <numerusform>O Orvane monitora até %n região de cada vez.</numerusform>
            <numerusform>O Orvane monitora até %n regiões de cada vez.</numerusform>
        </translation>
    </message>
    <message>
        <source>Close a watched region first.</source>
        <translation>Feche primeiro uma região monitorada.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Orvane couldn’t watch this region: its screen could not be read. Check that the screen is still connected, then try again.</source>
        <translation>O Orvane não conseguiu monitorar esta região: a tela dela não pôde ser lida. Verifique se a tela ainda está conectada e tente de novo.</translation>
    </message>
    <message>
        <source>Watching · one frame every 2 seconds in power saver mode</source>
        <translation>Monitorando · um quadro a cada 2 segundos no modo de economia de energia</translation>
    </message>
    <message numerus="yes">
        <source>Watching · %n frames a second · Esc to stop</source>
        <translation>
            <numerusform>Monitorando · %n quadro por segundo · Esc para parar</numerusform>
            <numerusform>Monitorando · %n quadros por segundo · Esc para parar</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” appeared</source>
        <translation>“%1” apareceu</translation>
    </message>
    <message>
        <source>The watched region changed</source>
        <translation>A região monitorada mudou</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>em %1</translation>
    </message>
    <message>
        <source>Watched Region</source>
        <translation type="vanished">Região monitorada</translation>
    </message>
    <message>
        <source>Watched Region %1</source>
        <translation>Região monitorada %1</translation>
    </message>
</context>
<context>
    <name>orvane::WatchPanel</name>
    <message>
        <source>Watched screen region</source>
        <translation>Região da tela monitorada</translation>
    </message>
</context>
<context>
    <name>orvane::WatchSession</name>
    <message>
        <source>Stopped: the screen can no longer be read. Close and watch again.</source>
        <translation>Parado: a tela não pode mais ser lida. Feche e monitore de novo.</translation>
    </message>
</context>
<context>
    <name>orvane::WatchSettingsSection</name>
    <message>
        <source>Frames per second</source>
        <translation>Quadros por segundo</translation>
    </message>
    <message>
        <source>Watch a Screen Region… in the Orvane icon’s menu mirrors part of the screen and tells you when text appears or it changes. In power saver mode it reads one frame every 2 seconds.</source>
        <translation>Monitorar uma região da tela… no menu do ícone do Orvane espelha parte da tela e avisa quando aparece texto ou quando ela muda. No modo de economia de energia, lê um quadro a cada 2 segundos.</translation>
    </message>
    <message>
        <source>Watched regions</source>
        <translation>Regiões monitoradas</translation>
    </message>
</context>
<context>
    <name>orvane::WatchView</name>
    <message>
        <source>Notify when this text appears…</source>
        <translation>Notificar quando este texto aparecer…</translation>
    </message>
    <message>
        <source>Notify when the region changes</source>
        <translation>Notificar quando a região mudar</translation>
    </message>
    <message>
        <source>Capture when notifying</source>
        <translation>Capturar ao notificar</translation>
    </message>
</context>
<context>
    <name>orvane::WipeSection</name>
    <message>
        <source>Wipe</source>
        <translation>Limpeza</translation>
    </message>
    <message>
        <source>Wipe Now</source>
        <extracomment>Wipes at once, with 5 seconds to undo</extracomment>
        <translation>Limpar agora</translation>
    </message>
    <message>
        <source>Sends the strips, the basket and snoozed captures to the Trash and clears the copied text. Pinned captures and the river stay. %1 does it from anywhere, with 5 seconds to undo.</source>
        <translation>Envia os fios, o cesto e as capturas adiadas para a Lixeira e limpa o texto copiado. As capturas fixadas e o rio ficam. %1 faz isso de qualquer lugar, com 5 segundos para desfazer.</translation>
    </message>
    <message>
        <source>Wipe everything</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>Private captures go to the Trash after</source>
        <translation>As capturas privadas vão para a Lixeira depois de</translation>
    </message>
    <message>
        <source>Counted from when a capture becomes private. Pinned ones stay.</source>
        <translation>Contado a partir do momento em que uma captura se torna privada. As fixadas ficam.</translation>
    </message>
    <message>
        <source>Keep Orvane out of backups</source>
        <translation>Manter o Orvane fora dos backups</translation>
    </message>
    <message>
        <source>Captures, pins, the river and the database are not backed up. The system screenshot folder is not affected.</source>
        <translation>Capturas, lanternas fixadas, o rio e o banco de dados não entram nos backups. A pasta de capturas de tela do sistema não é afetada.</translation>
    </message>
</context>
</TS>
