<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en">
<context>
    <name>orvane::StatusItemController</name>
    <message numerus="yes">
        <source>%n images on the strip</source>
        <translation><numerusform>%n image on the strip</numerusform><numerusform>%n images on the strip</numerusform></translation>
    </message>
</context>
</TS>
