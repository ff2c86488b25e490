<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en">
<context>
    <name>AppController</name>
    <message numerus="yes">
        <source>You can pin up to %n lanterns. Unpin one first.</source>
        <comment>Pin limit error</comment>
        <translation>
            <numerusform>You can pin up to %n lantern. Unpin it first.</numerusform>
            <numerusform>You can pin up to %n lanterns. Unpin one first.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MinuteChoice</name>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <extracomment>Settings choice</extracomment>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NotchAnnouncement</name>
    <message numerus="yes">
        <source>%Ln lanterns</source>
        <translation>
            <numerusform>%Ln lantern</numerusform>
            <numerusform>%Ln lanterns</numerusform>
        </translation>
    </message>
</context>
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
    <message numerus="yes">
        <source>%n of %1 rules</source>
        <comment>Rules list: how many rules of the most there may be</comment>
        <translation>
            <numerusform>%n of %1 rules</numerusform>
            <numerusform>%n of %1 rules</numerusform>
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
</context>
<context>
    <name>orvane::BasketView</name>
    <message numerus="yes">
        <source>%n days left</source>
        <translation>
            <numerusform>%n day left</numerusform>
            <numerusform>%n days left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>each drifts down to the river after %n days</source>
        <translation>
            <numerusform>each drifts down to the river after %n day</numerusform>
            <numerusform>each drifts down to the river after %n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>each goes to the Trash after %n days</source>
        <translation>
            <numerusform>each goes to the Trash after %n day</numerusform>
            <numerusform>each goes to the Trash after %n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln images</source>
        <translation>
            <numerusform>%Ln image</numerusform>
            <numerusform>%Ln images</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::BrandKitSection</name>
    <message numerus="yes">
        <source>Kept, not used: only the first %n presets are used.</source>
        <translation>
            <numerusform>Kept, not used: only the first preset is used.</numerusform>
            <numerusform>Kept, not used: only the first %n presets are used.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 presets</source>
        <translation>
            <numerusform>%n of %1 presets</numerusform>
            <numerusform>%n of %1 presets</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::ByteCountText</name>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <comment>A size under a kilobyte</comment>
        <translation>
            <numerusform>%Ln byte</numerusform>
            <numerusform>%Ln bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::CapturePane</name>
    <message numerus="yes">
        <source>In the basket now: %Ln images</source>
        <translation>
            <numerusform>In the basket now: %Ln image</numerusform>
            <numerusform>In the basket now: %Ln images</numerusform>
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
    <name>orvane::ClipboardTab</name>
    <message numerus="yes">
        <source>Skipped %Ln items from password managers</source>
        <translation>
            <numerusform>Skipped %Ln item from password managers</numerusform>
            <numerusform>Skipped %Ln items from password managers</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::CompareView</name>
    <message numerus="yes">
        <source>%Ln pixels differ</source>
        <comment>Compare: changed pixel count</comment>
        <translation>
            <numerusform>%Ln pixel differs</numerusform>
            <numerusform>%Ln pixels differ</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::CopiedTextActions</name>
    <message numerus="yes">
        <source>Open %n Links</source>
        <comment>Copied-text menu</comment>
        <translation>
            <numerusform>Open %n Link</numerusform>
            <numerusform>Open %n Links</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln from History</source>
        <comment>Copied-text menu</comment>
        <translation>
            <numerusform>Delete %Ln from History</numerusform>
            <numerusform>Delete %Ln from History</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::PasteQueueFeature</name>
    <message numerus="yes">
        <source>A paste queue holds up to %n items.</source>
        <extracomment>The paste queue&apos;s limit.</extracomment>
        <translation>
            <numerusform>A paste queue holds up to %n item.</numerusform>
            <numerusform>A paste queue holds up to %n items.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::QuickPasteKeystroke</name>
    <message numerus="yes">
        <source>Pasted with %n secrets hidden</source>
        <translation>
            <numerusform>Pasted with %n secret hidden</numerusform>
            <numerusform>Pasted with %n secrets hidden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied with %n secrets hidden</source>
        <translation>
            <numerusform>Copied with %n secret hidden</numerusform>
            <numerusform>Copied with %n secrets hidden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::RiverSettingsSection</name>
    <message numerus="yes">
        <source>On the river now: %Ln capture(s) · %1</source>
        <translation>
            <numerusform>On the river now: %Ln capture · %1</numerusform>
            <numerusform>On the river now: %Ln captures · %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::RiverView</name>
    <message numerus="yes">
        <source>%Ln images</source>
        <translation>
            <numerusform>%Ln image</numerusform>
            <numerusform>%Ln images</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>each goes to the Trash after %n days</source>
        <translation>
            <numerusform>each goes to the Trash after %n day</numerusform>
            <numerusform>each goes to the Trash after %n days</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::ScrollingCaptureSession</name>
    <message numerus="yes">
        <source>%n frames · %1 px · Return to finish, Esc to cancel</source>
        <translation type="vanished">
            <numerusform>%n frame · %1 px · Return to finish, Esc to cancel</numerusform>
            <numerusform>%n frames · %1 px · Return to finish, Esc to cancel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n frames · %1 px · %2 to finish, %3 to cancel</source>
        <translation>
            <numerusform>%n frame · %1 px · %2 to finish, %3 to cancel</numerusform>
            <numerusform>%n frames · %1 px · %2 to finish, %3 to cancel</numerusform>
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
    <name>orvane::SmartDrop</name>
    <message numerus="yes">
        <source>hides %n secrets</source>
        <extracomment>Smart drop: secrets hidden on the copy.</extracomment>
        <translation>
            <numerusform>hides %n secret</numerusform>
            <numerusform>hides %n secrets</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::StatusItemController</name>
    <message numerus="yes">
        <source>%Ln images on the strip</source>
        <translation>
            <numerusform>%Ln image on the strip</numerusform>
            <numerusform>%Ln images on the strip</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::StripControlsView</name>
    <message numerus="yes">
        <source>%Ln matches</source>
        <translation>
            <numerusform>%Ln match</numerusform>
            <numerusform>%Ln matches</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::StripPane</name>
    <message numerus="yes">
        <source>%Ln images</source>
        <translation>
            <numerusform>%Ln image</numerusform>
            <numerusform>%Ln images</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::StripTab</name>
    <message numerus="yes">
        <source>%1, %Ln images</source>
        <extracomment>Accessibility label of a strip tab: its name and image count</extracomment>
        <translation>
            <numerusform>%1, %Ln image</numerusform>
            <numerusform>%1, %Ln images</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::StripsSection</name>
    <message numerus="yes">
        <source>%1, %Ln images</source>
        <translation>
            <numerusform>%1, %Ln image</numerusform>
            <numerusform>%1, %Ln images</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvane::WatchFeature</name>
    <message numerus="yes">
        <source>Watching %n Regions</source>
        <translation>
            <numerusform>Watching %n Region</numerusform>
            <numerusform>Watching %n Regions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Orvane watches up to %n regions at once.</source>
        <translation>
            <numerusform>Orvane watches up to %n region at once.</numerusform>
            <numerusform>Orvane watches up to %n regions at once.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Watching · %n frames a second · Esc to stop</source>
        <translation>
            <numerusform>Watching · %n frame a second · Esc to stop</numerusform>
            <numerusform>Watching · %n frames a second · Esc to stop</numerusform>
        </translation>
    </message>
</context>
</TS>
