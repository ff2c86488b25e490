<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Key names where a Chinese desktop's own word differs from Qt's translation of it: the arrow keys read as one character, as GTK writes them. -->
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>QShortcut</name>
    <message>
        <source>Up</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
</context>
</TS>
