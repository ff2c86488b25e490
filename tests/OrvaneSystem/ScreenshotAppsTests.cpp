/*
 * Checks the listing of installed screenshot tools, each with the save folder read from its own
 * settings, and the property list reader. The first test builds its desktop entries and settings
 * in a temporary folder, while the second looks for the installed Flameshot through the real
 * application folders but with settings written by the test. The reader is fed one XML list, one
 * binary list and plain garbage.
 */
#include "CaptureTesting.h"

#include "OrvaneSystem/Capture/PropertyListReader.h"
#include "OrvaneSystem/Capture/ScreenshotApps.h"
#include "OrvaneSystem/Inbox/ScreenshotLocation.h"
#include "OrvaneSystem/Desktop/DesktopEntries.h"

#include <QProcess>
#include <QUrl>

#include <algorithm>

#include <gtest/gtest.h>

using namespace orvane;
namespace fs = std::filesystem;

namespace {

// Wraps the body in a single top-level dictionary, so callers pass only its keys and values.
std::string plist(const std::string& body) {
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><dict>)" + body + "</dict></plist>";
}

} // namespace

TEST(ScreenshotApps, ListsTheInstalledToolsByTheirEntriesWithTheFolderTheirOwnSettingsName) {
    capturetest::Folder folder("/dev/shm");
    const fs::path config = folder / "config";
    fs::create_directories(folder / "Pictures/Shots here");
    // The same entry name exists in both application folders. The local folder is passed first and
    // its entry must win, so the name expected below is "Spectacle" and not "Older Spectacle".
    folder.write("local/applications/org.kde.spectacle.desktop", "[Desktop Entry]\nType=Application\nName=Spectacle\nExec=spectacle\n");
    folder.write("share/applications/org.kde.spectacle.desktop", "[Desktop Entry]\nName=Older Spectacle\n");
    folder.write("share/applications/ksnip.desktop", "[Desktop Entry]\nType=Application\nName=ksnip\nExec=ksnip\n");
    // This entry has neither Type nor Exec and is still expected in the list.
    folder.write("share/applications/org.gnome.Screenshot.desktop", "[Desktop Entry]\nName=Screenshot\n");
    // Spectacle's save folder is an address with a trailing slash, in its own group of spectaclerc.
    folder.write("config/spectaclerc", "[General]\nimageSaveLocation=file:///elsewhere/\n\n[ImageSave]\nimageSaveLocation=file://" +
                                           QUrl::toPercentEncoding(QString::fromStdString((folder / "Pictures/Shots here").string()), "/")
                                               .toStdString() + "/\n");
    // A tool that is not installed is not listed, whatever its settings say.
    folder.write("config/flameshot/flameshot.ini", "[General]\nsavePath=" + (folder / "Pictures").string() + "\n");

    const auto apps = ScreenshotApps::installed(config, {folder / "local/applications", folder / "share/applications"});
    ASSERT_EQ(apps.size(), 3u);
    // The identifier is the entry's file name without ".desktop".
    EXPECT_EQ(apps[0], (ScreenshotApp{"org.kde.spectacle", "Spectacle", folder / "local/applications/org.kde.spectacle.desktop",
                                      folder / "Pictures/Shots here"}));
    // GNOME Screenshot's folder lives in GSettings, which this test's world leaves at its default:
    // then it saves to the pictures folder, or to the home folder where there is none.
    EXPECT_EQ(apps[1].bundleID, "org.gnome.Screenshot");
    // The expected folder is computed from the machine running the test, because a pictures folder
    // may or may not exist there.
    const fs::path pictures = ScreenshotLocation::picturesFolder();
    EXPECT_EQ(apps[1].folder, fs::is_directory(pictures) ? pictures : fs::path(std::getenv("HOME")));
    // ksnip was given no settings file, so it is listed without a folder.
    EXPECT_EQ(apps[2], (ScreenshotApp{"ksnip", "ksnip", folder / "share/applications/ksnip.desktop", std::nullopt}));

    // A folder that is not there is none.
    fs::remove_all(folder / "Pictures/Shots here");
    // The settings still name the deleted folder, so the result depends on what exists on disk at
    // the time of the call. Only the local folder is searched here, which makes Spectacle the
    // first entry.
    EXPECT_EQ(ScreenshotApps::installed(config, {folder / "local/applications"}).at(0).folder, std::nullopt);
}

TEST(ScreenshotApps, FindsTheRealFlameshotAndTheFolderItsSettingsFileNames) {
    capturetest::Folder folder("/dev/shm");
    const fs::path config = folder / "config";
    fs::create_directories(folder / "Flameshot shots");
    folder.write("config/flameshot/flameshot.ini", "[General]\nsavePath=" + (folder / "Flameshot shots").string() +
                                                       "\nsavePathFixed=true\ncontrastOpacity=188\n");
    // Flameshot itself takes the file as its own.
    QProcess check;
    // Starting from the system environment keeps PATH, which is needed to find the program.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", QString::fromStdString(config.string()));
    // The offscreen platform lets the check run without a display.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    check.setProcessEnvironment(environment);
    check.start("flameshot", {"config", "--check"});
    // False here means that the program did not start or did not end within 20 seconds.
    ASSERT_TRUE(check.waitForFinished(20000)) << "flameshot is installed (scripts/deps.d/capture.txt)";
    ASSERT_EQ(check.exitCode(), 0) << check.readAllStandardError().toStdString();

    const auto apps = ScreenshotApps::installed(config, DesktopEntries::applicationFolders());
    const auto flameshot = std::find_if(apps.begin(), apps.end(), [](const ScreenshotApp& app) { return app.bundleID == "org.flameshot.Flameshot"; });
    ASSERT_NE(flameshot, apps.end());
    EXPECT_EQ(flameshot->name, "Flameshot");
    EXPECT_TRUE(fs::exists(flameshot->appURL)) << flameshot->appURL;
    EXPECT_EQ(flameshot->folder, folder / "Flameshot shots");
}

TEST(PropertyListReader, ReadsXmlAndBinaryListsInFileOrder) {
    // The key "b" comes before "a", so a reader that sorted its keys would fail the checks on the
    // order of members.
    auto xml = PropertyListReader::parse(plist("<key>b</key><true/><key>a</key><array><integer>-2</integer><real>0.5</real></array>"));
    ASSERT_TRUE(xml && xml->dictionaryValue());
    const auto& members = *xml->dictionaryValue();
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0].first, "b");
    EXPECT_EQ(members[0].second, PropertyListValue{true});
    EXPECT_EQ(members[1].second, (PropertyListValue{PropertyListValue::Array{PropertyListValue{std::int64_t(-2)}, PropertyListValue{0.5}}}));
    // bplist00 holding the single Boolean true.
    const unsigned char binary[] = {'b', 'p', 'l', 'i', 's', 't', '0', '0', 0x09, 0x08, 0, 0, 0, 0, 0, 0, 1, 1,
                                    0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x09};
    // The length is passed explicitly because the data contains zero bytes, at which a string
    // built from the pointer alone would end.
    EXPECT_EQ(PropertyListReader::parse(std::string(reinterpret_cast<const char*>(binary), sizeof binary)), PropertyListValue{true});
    EXPECT_EQ(PropertyListReader::parse("garbage"), std::nullopt);
}
