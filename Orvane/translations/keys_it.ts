<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Key names where an Italian desktop's own word differs from Qt's translation of it. -->
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>QShortcut</name>
    <message>
        <source>Shift</source>
        <translation>Maiusc</translation>
    </message>
</context>
</TS>
