<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Key names where a Japanese desktop's own word differs from Qt's translation of it: Qt's file misspells Backspace, and GNOME names the space bar スペース. -->
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>QShortcut</name>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>スペース</translation>
    </message>
</context>
</TS>
