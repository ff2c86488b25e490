<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Key names where a French desktop's own word differs from Qt's translation of it. -->
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>QShortcut</name>
    <message>
        <source>Backspace</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Entrée</translation>
    </message>
</context>
</TS>
