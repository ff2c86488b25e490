<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Key names as a Hindi desktop writes them. Qt has no Hindi translation of its own, so every name left
     out here stays in Latin letters, as Hindi desktops keep them: Ctrl, Shift, Alt, Meta, Backspace, Esc,
     Space, Tab, Del, Ins, Home, End, PgUp, PgDown, Print. The arrows take their Hindi words, and the return
     key is named Enter, as the keyboards sold in India print it. -->
<TS version="2.1" language="hi" sourcelanguage="en">
<context>
    <name>QShortcut</name>
    <message>
        <source>Return</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>बायाँ</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>दायाँ</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>ऊपर</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>नीचे</translation>
    </message>
</context>
</TS>
