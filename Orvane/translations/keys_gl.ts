<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Key names as Galician desktops write them (Qt has no Galician translation of its own): Ctrl, Maiús, Alt, Supr, Intro, Retroceso, RePáx/AvPáx. -->
<TS version="2.1" language="gl" sourcelanguage="en">
<context>
    <name>QShortcut</name>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maiús</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>Super</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espazo</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Backtab</source>
        <translation>Tab atrás</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Supr</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supr</translation>
    </message>
    <message>
        <source>Ins</source>
        <translation>Inser</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inser</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>PgUp</source>
        <translation>RePáx</translation>
    </message>
    <message>
        <source>PgDown</source>
        <translation>AvPáx</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>RePáx</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>AvPáx</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Impr Pant</translation>
    </message>
    <message>
        <source>Print Screen</source>
        <translation>Impr Pant</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Dereita</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abaixo</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>SysReq</source>
        <translation>PetSis</translation>
    </message>
    <message>
        <source>System Request</source>
        <translation>Petición do sistema</translation>
    </message>
    <message>
        <source>CapsLock</source>
        <translation>Bloq Maiús</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Bloq Maiús</translation>
    </message>
    <message>
        <source>NumLock</source>
        <translation>Bloq Núm</translation>
    </message>
    <message>
        <source>Num Lock</source>
        <translation>Bloq Núm</translation>
    </message>
    <message>
        <source>Number Lock</source>
        <translation>Bloq Núm</translation>
    </message>
    <message>
        <source>ScrollLock</source>
        <translation>Bloq Despr</translation>
    </message>
    <message>
        <source>Scroll Lock</source>
        <translation>Bloq Despr</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Axuda</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Num</source>
        <translation>Núm</translation>
    </message>
    <message>
        <source>F%1</source>
        <translation>F%1</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adiante</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Deter</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recargar</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Páxina de inicio</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Baixar o volume</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Subir o volume</translation>
    </message>
    <message>
        <source>Volume Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Media Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Media Stop</source>
        <translation>Deter a reprodución</translation>
    </message>
    <message>
        <source>Media Pause</source>
        <translation>Pausar a reprodución</translation>
    </message>
    <message>
        <source>Toggle Media Play/Pause</source>
        <translation>Reproducir/pausar</translation>
    </message>
    <message>
        <source>Media Previous</source>
        <translation>Pista anterior</translation>
    </message>
    <message>
        <source>Media Next</source>
        <translation>Pista seguinte</translation>
    </message>
    <message>
        <source>Media Record</source>
        <translation>Gravar</translation>
    </message>
    <message>
        <source>Monitor Brightness Up</source>
        <translation>Subir o brillo da pantalla</translation>
    </message>
    <message>
        <source>Monitor Brightness Down</source>
        <translation>Baixar o brillo da pantalla</translation>
    </message>
    <message>
        <source>Keyboard Brightness Up</source>
        <translation>Subir o brillo do teclado</translation>
    </message>
    <message>
        <source>Keyboard Brightness Down</source>
        <translation>Baixar o brillo do teclado</translation>
    </message>
    <message>
        <source>Microphone Mute</source>
        <translation>Silenciar o micrófono</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Durmir</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Suspender</translation>
    </message>
    <message>
        <source>Hibernate</source>
        <translation>Hibernar</translation>
    </message>
    <message>
        <source>Screensaver</source>
        <translation>Protector de pantalla</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Launch Mail</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Navegador</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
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
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Pechar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gardar</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>Expulsar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Si</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Touchpad Toggle</source>
        <translation>Activar/desactivar o panel táctil</translation>
    </message>
    <message>
        <source>Touchpad On</source>
        <translation>Activar o panel táctil</translation>
    </message>
    <message>
        <source>Touchpad Off</source>
        <translation>Desactivar o panel táctil</translation>
    </message>
</context>
</TS>
