<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Key names an Azerbaijani desktop writes otherwise than Qt's English: the others (Ctrl, Shift, Alt, Esc, Tab, Home, End, PgUp…) stay as the keys show them. -->
<TS version="2.1" language="az" sourcelanguage="en">
<context>
    <name>QShortcut</name>
    <message>
        <source>Return</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Boşluq</translation>
    </message>
</context>
</TS>
