<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en">
<context>
    <name>Rules</name>
    <message numerus="yes">
        <source>%n stored rule(s) after the first %1 were set aside: they stay stored, but only the first %1 run.</source>
        <comment>Rules list: rules past the most were read from storage</comment>
        <translation>
            <numerusform>%n stored rule after the first %1 was set aside: it stays stored, but only the first %1 run.</numerusform>
            <numerusform>%n stored rules after the first %1 were set aside: they stay stored, but only the first %1 run.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::AppController</name>
    <message numerus="yes">
        <source>Combine %n Images…</source>
        <comment>Lantern menu</comment>
        <translation>
            <numerusform>Combine %n Image…</numerusform>
            <numerusform>Combine %n Images…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Combine %n Images</source>
        <comment>Window title</comment>
        <translation>
            <numerusform>Combine %n Image</numerusform>
            <numerusform>Combine %n Images</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Open %n Links</source>
        <comment>Copied-text menu</comment>
        <translation>
            <numerusform>Open %n Link</numerusform>
            <numerusform>Open %n Links</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n from History</source>
        <comment>Copied-text menu</comment>
        <translation>
            <numerusform>Delete %n from History</numerusform>
            <numerusform>Delete %n from History</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::CompareView</name>
    <message numerus="yes">
        <source>%n pixels differ</source>
        <comment>Compare: changed pixel count</comment>
        <translation>
            <numerusform>%n pixel differs</numerusform>
            <numerusform>%n pixels differ</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MinuteChoice</name>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::CaptureToolsSection</name>
    <message numerus="yes">
        <source>Watching %n Region(s)</source>
        <translation>
            <numerusform>Watching %n Region</numerusform>
            <numerusform>Watching %n Regions</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::RiverSettingsSection</name>
    <message numerus="yes">
        <source>On the river now: %n capture(s) · %1</source>
        <translation>
            <numerusform>On the river now: %n capture · %1</numerusform>
            <numerusform>On the river now: %n captures · %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::StatusItemController</name>
    <message numerus="yes">
        <source>%n images on the strip</source>
        <translation>
            <numerusform>%n image on the strip</numerusform>
            <numerusform>%n images on the strip</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::SensitivePill</name>
    <message numerus="yes">
        <source>Found %n emails</source>
        <comment>Sensitive pill</comment>
        <translation>
            <numerusform>Found %n email</numerusform>
            <numerusform>Found %n emails</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n sensitive items</source>
        <comment>Sensitive pill</comment>
        <translation>
            <numerusform>Found %n sensitive item</numerusform>
            <numerusform>Found %n sensitive items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hid %n emails</source>
        <comment>Sensitive pill</comment>
        <translation>
            <numerusform>Hid %n email</numerusform>
            <numerusform>Hid %n emails</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hid %n sensitive items</source>
        <comment>Sensitive pill</comment>
        <translation>
            <numerusform>Hid %n sensitive item</numerusform>
            <numerusform>Hid %n sensitive items</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::ScrollingCaptureSession</name>
    <message numerus="yes">
        <source>%n frames · %1 px · Return to finish, Esc to cancel</source>
        <translation>
            <numerusform>%n frame · %1 px · Return to finish, Esc to cancel</numerusform>
            <numerusform>%n frames · %1 px · Return to finish, Esc to cancel</numerusform>
        </translation>
    </message>
</context>
</TS>
