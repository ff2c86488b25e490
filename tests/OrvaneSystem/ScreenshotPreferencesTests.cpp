/*
 * Follows screenshot preferences through a JSON domain file: reading and writing values, taking
 * the save location over for an inbox folder, and giving it back. A controller changes the
 * preferences and records the earlier values in a backup, which the restore reads and then
 * deletes. Where a tool mirror is attached to the preferences, the settings files of installed
 * screenshot tools follow the same cycle with a backup of their own. Separate preferences objects
 * over the same file stand for separate runs of the program.
 */
#include "CaptureTesting.h"

#include "OrvaneCore/Inbox/InboxController.h"
#include "OrvaneCore/Support/Json.h"
#include "OrvaneSystem/Inbox/FileScreenshotPreferences.h"
#include "OrvaneSystem/Inbox/JSONInboxBackupStorage.h"
#include "OrvaneSystem/Inbox/ScreenshotLocation.h"
#include "OrvaneSystem/Inbox/ScreenshotToolMirror.h"

#include <gtest/gtest.h>

using namespace orvane;
namespace fs = std::filesystem;

namespace {

// GoogleTest builds a new fixture for each test, so no files carry over between tests. The folder
// has to stay the first member, since the paths below are initialised from it in order of
// declaration.
struct ScreenshotPreferencesTest : ::testing::Test {
    capturetest::Folder folder;
    fs::path domains = folder / "config/Orvane/Domains";
    fs::path domainFile = domains / "com.apple.screencapture.json";
    fs::path support = folder / "data/Orvane";
    fs::path inbox = support / "Captures";

    // A file that does not parse gives a null value, so a comparison with the expected content
    // fails instead of the test crashing.
    json::Json parsed(const fs::path& file) { return json::parse(capturetest::Folder::read(file)).value_or(json::Json()); }
};

} // namespace

TEST_F(ScreenshotPreferencesTest, ValuesRoundTripThroughTheDomainFileAndOtherKeysSurvive) {
    folder.write("config/Orvane/Domains/com.apple.screencapture.json",
                 R"({"type":"png","show-thumbnail":0,"disable-shadow":true,"scale":1.5,"list":[1],"location":"/x"})");
    FileScreenshotPreferences preferences("com.apple.screencapture", domains);
    // The number 0 stays an integer and is not read as false; the next line shows a JSON boolean
    // keeping its own type.
    EXPECT_EQ(preferences.value("show-thumbnail"), PreferenceValue::integer(0));
    EXPECT_EQ(preferences.value("disable-shadow"), PreferenceValue::boolean(true));
    EXPECT_EQ(preferences.value("scale"), PreferenceValue::real(1.5));
    // An array has no preference value and reads as absent, yet it must still be in the file after
    // the write below.
    EXPECT_EQ(preferences.value("list"), std::nullopt);

    preferences.set(PreferenceValue::boolean(false), "show-thumbnail");
    preferences.set(std::nullopt, "location");
    // Removing a key that does not exist is accepted and must leave no trace in the file.
    preferences.set(std::nullopt, "never-there");
    EXPECT_EQ(preferences.value("show-thumbnail"), PreferenceValue::boolean(false)); // pending writes are seen at once
    // Another process changes the file before the changes are written out: its change is kept.
    auto outside = parsed(domainFile);
    // The outside process edits a key that has no pending change here. Synchronizing must
    // therefore merge just the changed keys into the file's present content; writing back what was
    // read earlier would undo "jpg".
    outside["type"] = "jpg";
    folder.write("config/Orvane/Domains/com.apple.screencapture.json", outside.dump());
    preferences.synchronize();
    // The result combines both sides: "type" from outside, the new "show-thumbnail", no
    // "location", and the untouched keys. Parsed values are compared, so spacing does not matter.
    EXPECT_EQ(parsed(domainFile), json::parse(R"({"type":"jpg","show-thumbnail":false,"disable-shadow":true,"scale":1.5,"list":[1]})"));
    EXPECT_EQ(preferences.value("type"), PreferenceValue::string("jpg"));
}

TEST_F(ScreenshotPreferencesTest, TakeOverThenRestoreGivesBackTheDomainFileAsItWas) {
    std::string original = R"({"location":"~/Pictures","show-thumbnail":true,"target":"clipboard","type":"png"})";
    folder.write("config/Orvane/Domains/com.apple.screencapture.json", original);
    JSONInboxBackupStorage storage(support / "screencapture-backup.json");
    {
        FileScreenshotPreferences preferences("com.apple.screencapture", domains);
        InboxController(preferences, storage, inbox).takeOver();
    }
    // The original has no "location-screenshot", so the restore must remove this key altogether
    // and not just reset it.
    EXPECT_EQ(parsed(domainFile)["location-screenshot"], inbox.string());
    EXPECT_EQ(parsed(domainFile)["show-thumbnail"], false);
    auto firstBackup = capturetest::Folder::read(storage.fileURL());
    // Each value is stored under the name of its type, which lets a boolean come back as a
    // boolean.
    EXPECT_EQ(parsed(storage.fileURL())["values"]["show-thumbnail"], json::parse(R"({"bool":{"_0":true}})"));
    {
        FileScreenshotPreferences preferences("com.apple.screencapture", domains);
        // By now the preferences hold the takeover's own values. Backing them up again would
        // replace the user's settings, and a later restore would bring back the inbox.
        InboxController(preferences, storage, inbox).takeOver(); // the next start keeps the first backup
    }
    EXPECT_EQ(capturetest::Folder::read(storage.fileURL()), firstBackup);
    {
        FileScreenshotPreferences preferences("com.apple.screencapture", domains);
        InboxController(preferences, storage, inbox).restore();
    }
    EXPECT_EQ(parsed(domainFile), json::parse(original));
    EXPECT_FALSE(fs::exists(storage.fileURL()));
}

TEST_F(ScreenshotPreferencesTest, BackupStorageLoadsSavesRemovesAndSetsAside) {
    JSONInboxBackupStorage storage(support / "nested/screencapture-backup.json");
    EXPECT_EQ(storage.load(), std::nullopt);
    EXPECT_NO_THROW(storage.remove());
    // The parent folder "nested" does not exist yet, so saving has to create it. The second save
    // replaces the first whole: only "target" is loaded afterwards.
    storage.save(InboxBackup{{{"location", PreferenceValue::string("/a")}}});
    storage.save(InboxBackup{{{"target", PreferenceValue::string("file")}}});
    EXPECT_EQ(storage.load(), (InboxBackup{{{"target", PreferenceValue::string("file")}}}));

    // One value carries two types at once. It is valid JSON but no valid backup, so loading must
    // throw and not choose one of them.
    folder.write("data/Orvane/nested/screencapture-backup.json",
                 R"({"values":{"location":{"string":{"_0":"/x"},"int":{"_0":1}}}})");
    try {
        storage.load();
        ADD_FAILURE() << "a damaged backup loaded";
    } catch (const InboxBackupDecodingError& error) {
        EXPECT_STREQ(error.what(), "Invalid number of keys found, expected one.");
    }
    storage.setAside();
    // Once set aside, the damaged file no longer counts as a backup, and loading reports none
    // instead of throwing again.
    EXPECT_EQ(storage.load(), std::nullopt);
    EXPECT_TRUE(fs::exists(support / "nested/screencapture-backup.json.damaged"));
    storage.remove();

    // A folder in the file's place makes reading fail. That must surface as a filesystem error,
    // distinct from a missing backup, which gives no value.
    fs::create_directories(storage.fileURL());
    EXPECT_THROW(storage.load(), fs::filesystem_error);
}

TEST_F(ScreenshotPreferencesTest, ADamagedDomainFileIsKeptAsideWhenTheDomainIsWritten) {
    folder.write("config/Orvane/Domains/com.apple.screencapture.json", "{broken");
    FileScreenshotPreferences preferences("com.apple.screencapture", domains);
    // Unparsable content reads as an empty domain; the damaged text is still preserved once a
    // write replaces the file.
    EXPECT_EQ(preferences.value("location"), std::nullopt);
    preferences.set(PreferenceValue::string("/x"), "location");
    preferences.synchronize();
    // The path is copied before the suffix is appended, because += would otherwise change the
    // fixture's member.
    EXPECT_EQ(capturetest::Folder::read(fs::path(domainFile) += ".damaged"), "{broken");
    EXPECT_EQ(preferences.value("location"), PreferenceValue::string("/x"));
}

TEST_F(ScreenshotPreferencesTest, LocationUsesTheFirstExistingFolderElseAFallback) {
    fs::create_directories(folder / "home/Shots");
    fs::create_directories(folder / "home/Movies");
    ::setenv("HOME", (folder / "home").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (folder / "home/.config").c_str(), 1);
    FileScreenshotPreferences preferences("com.apple.screencapture", domains);
    preferences.set(PreferenceValue::string("~/Shots"), "location");
    preferences.set(PreferenceValue::string((folder / "home/Movies").string()), "location-screenrecording");
    // The specific key names a folder that does not exist, so the screenshot lookup moves on to
    // "location", where "~" stands for the HOME set above. The recording key names an existing
    // folder and is used directly.
    preferences.set(PreferenceValue::string((folder / "home/Gone").string()), "location-screenshot");
    preferences.synchronize();
    EXPECT_EQ(ScreenshotLocation::screenshotFolder(preferences), folder / "home/Shots");
    EXPECT_EQ(ScreenshotLocation::recordingFolder(preferences), folder / "home/Movies");

    // An empty string counts as no folder. The desktop is then the answer until the system
    // screenshot folder is created, which takes precedence from that moment although the
    // preferences have not changed.
    preferences.set(PreferenceValue::string(""), "location");
    preferences.synchronize();
    EXPECT_EQ(ScreenshotLocation::screenshotFolder(preferences), ScreenshotLocation::desktopFolder());
    fs::create_directories(ScreenshotLocation::systemScreenshotFolder());
    EXPECT_EQ(ScreenshotLocation::screenshotFolder(preferences), ScreenshotLocation::systemScreenshotFolder());
}

TEST_F(ScreenshotPreferencesTest, InstalledToolsFollowTheTakeoverAndGetTheirFoldersBack) {
    auto config = folder / "config";
    auto apps = folder / "applications";
    folder.write("applications/org.kde.spectacle.desktop", "[Desktop Entry]\nName=Spectacle\n");
    folder.write("applications/org.flameshot.Flameshot.desktop", "[Desktop Entry]\nName=Flameshot\n");
    std::string spectacle = "[General]\nlaunchAction=UseLastUsedCapturemode\n\n[ImageSave]\nimageSaveLocation=file:///home/ann/Shots/\n";
    folder.write("config/spectaclerc", spectacle);
    // The mirror is shared by the preferences objects below and is the only link to the tools: the
    // controller is never given it. Its backup lies in the domains folder, apart from the
    // controller's own.
    auto mirror = std::make_shared<ScreenshotToolMirror>(domains / "screenshot-tools-backup.json",
                                                         ScreenshotToolMirror::knownTools(config, {apps}),
                                                         std::vector<fs::path>{inbox});
    JSONInboxBackupStorage storage(support / "screencapture-backup.json");
    {
        FileScreenshotPreferences preferences("com.apple.screencapture", domains, mirror);
        InboxController(preferences, storage, inbox).takeOver();
    }
    auto spectacleNow = capturetest::Folder::read(config / "spectaclerc");
    // Spectacle needs a file address with a closing slash, while Flameshot below takes the plain
    // path. Other settings, such as the launch action, must survive the edit.
    EXPECT_NE(spectacleNow.find("imageSaveLocation=file://" + inbox.string() + "/\n"), std::string::npos) << spectacleNow;
    EXPECT_NE(spectacleNow.find("launchAction=UseLastUsedCapturemode"), std::string::npos);
    // No Flameshot settings file was written by this test, so the takeover has to create it.
    EXPECT_NE(capturetest::Folder::read(config / "flameshot/flameshot.ini").find("savePath=" + inbox.string()), std::string::npos);
    {
        FileScreenshotPreferences preferences("com.apple.screencapture", domains, mirror);
        InboxController(preferences, storage, inbox).restore();
    }
    // Compared as text, so the order, blank lines and groups must come back exactly.
    EXPECT_EQ(capturetest::Folder::read(config / "spectaclerc"), spectacle);
    EXPECT_EQ(capturetest::Folder::read(config / "flameshot/flameshot.ini").find("savePath"), std::string::npos);
    EXPECT_FALSE(fs::exists(domains / "screenshot-tools-backup.json"));

    // A takeover whose backup was lost: the restore can only clear "location", which then names no
    // folder of ours, and not what it named before; the tools get their own folders back all the same.
    {
        // Without the mirror, this write changes the domain file alone and leaves the tools'
        // settings as they are.
        FileScreenshotPreferences byTheUser("com.apple.screencapture", domains);
        byTheUser.set(PreferenceValue::string("/home/ann/Pictures"), "location");
        byTheUser.synchronize();
        FileScreenshotPreferences preferences("com.apple.screencapture", domains, mirror);
        InboxController(preferences, storage, inbox).takeOver();
    }
    // Proves that the second takeover did reach Spectacle; otherwise the final comparison would
    // pass without anything having been restored.
    ASSERT_NE(capturetest::Folder::read(config / "spectaclerc"), spectacle);
    // Only the controller's backup is deleted. The mirror's is still there, and the tools' folders
    // are recovered from it.
    fs::remove(support / "screencapture-backup.json");
    {
        FileScreenshotPreferences preferences("com.apple.screencapture", domains, mirror);
        InboxController(preferences, storage, inbox).restore();
        EXPECT_EQ(preferences.value("location"), std::nullopt);
    }
    EXPECT_EQ(capturetest::Folder::read(config / "spectaclerc"), spectacle);
    EXPECT_FALSE(fs::exists(domains / "screenshot-tools-backup.json"));
}
