#include "CaptureTesting.h"

#include "OrvaneSystem/Capture/PropertyListReader.h"
#include "OrvaneSystem/Capture/ScreenshotApps.h"

#include <gtest/gtest.h>

using namespace orvane;
namespace fs = std::filesystem;

namespace {

std::string plist(const std::string& body) {
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><dict>)" + body + "</dict></plist>";
}

} // namespace

TEST(ScreenshotApps, FindsInstalledAppsAndTheirSaveFoldersInAFixtureHome) {
    // Folders under /tmp or /var are never chosen as save folders, and the checkout (with its build
    // folder) may live under either; the shared-memory file system is neither.
    capturetest::Folder folder("/dev/shm");
    auto home = folder / "home";
    fs::create_directories(home / "Pictures/CleanShot");
    fs::create_directories(home / "Exports");
    fs::create_directories(home / "Shottr Shots");
    folder.write("share/applications/pl.maketheweb.cleanshotx.desktop", "[Desktop Entry]\nName=CleanShot X.app\nExec=cleanshot\n");
    folder.write("local/applications/cc.ffitch.shottr.desktop", "[Desktop Entry]\nType=Application\n");
    folder.write("share/applications/com.monosnap.monosnap.desktop", "[Desktop Entry]\nName=Monosnap\n");
    folder.write("share/applications/com.xnapper.xnapper.desktop", "[Desktop Entry]\nName=Xnapper\n");
    folder.write("home/Library/Preferences/pl.maketheweb.cleanshotx.plist",
                 plist("<key>exportPath</key><string>~/Exports</string>"
                       "<key>settings</key><dict><key>screenshotLocation</key><string>file://" + home.string() +
                       "/Pictures/CleanShot/</string></dict><key>count</key><integer>4</integer>"));
    folder.write("home/Library/Preferences/cc.ffitch.shottr.plist",
                 plist("<key>saveFolder</key><string>" + home.string() + "/Shottr%20Shots</string>"
                       "<key>defaultFolder</key><string>file://" + home.string() + "/Shottr%20Shots/</string>"));
    // Sandboxed: the container is never read, even with a preference file beside it.
    fs::create_directories(home / "Library/Containers/com.monosnap.monosnap");
    folder.write("home/Library/Preferences/com.monosnap.monosnap.plist", plist("<key>savePath</key><string>~/Exports</string>"));
    folder.write("home/Library/Preferences/com.xnapper.xnapper.plist", "not a property list");

    auto apps = ScreenshotApps::installed(home, {folder / "local/applications", folder / "share/applications"});
    ASSERT_EQ(apps.size(), 4u);
    EXPECT_EQ(apps[0].bundleID, "pl.maketheweb.cleanshotx");
    EXPECT_EQ(apps[0].name, "CleanShot X");
    EXPECT_EQ(apps[0].appURL, folder / "share/applications/pl.maketheweb.cleanshotx.desktop");
    EXPECT_EQ(apps[0].folder, home / "Pictures/CleanShot");
    EXPECT_EQ(apps[1].name, "cc.ffitch.shottr");
    EXPECT_EQ(apps[1].folder, home / "Shottr Shots");
    EXPECT_EQ(apps[2].bundleID, "com.monosnap.monosnap");
    EXPECT_EQ(apps[2].folder, std::nullopt);
    EXPECT_EQ(apps[3].folder, std::nullopt);
}

TEST(PropertyListReader, ReadsXmlAndBinaryListsInFileOrder) {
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
    EXPECT_EQ(PropertyListReader::parse(std::string(reinterpret_cast<const char*>(binary), sizeof binary)), PropertyListValue{true});
    EXPECT_EQ(PropertyListReader::parse("garbage"), std::nullopt);
}
