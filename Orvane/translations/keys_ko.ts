<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Key names where a Korean desktop's own word differs from Qt's translation of it: Korean keyboards
     print Enter on the return key. Qt's other Korean key names (Ctrl, Shift, Alt, Backspace, Esc, Del,
     PgUp, 왼쪽, 위…) are the ones Korean desktops show. -->
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>QShortcut</name>
    <message>
        <source>Return</source>
        <translation>Enter</translation>
    </message>
</context>
</TS>
