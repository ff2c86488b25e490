/*
 * Checks that a settings file and its folder end up open to their owner alone, both when neither
 * exists yet and when they were left readable by others. Each path is secured, saved to through
 * QSettings and looked at again, and the older file must keep its contents.
 */
#include "Orvane/Security/PrivateSettingsFile.h"
#include "../Hub/HubFixture.h"

#include <QSettings>

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

using namespace orvane;
using namespace orvane::testing;

namespace {

unsigned modeOf(const fs::path& path) {
    // Zeroed first, so a path that is not there reads as 0 and matches neither expected mode.
    struct stat facts {};
    ::stat(path.c_str(), &facts);
    return facts.st_mode & 0777;
}

} // namespace

TEST(PrivateSettingsFile, TheFolderAndTheFileAreTheOwnersAloneWhetherNewOrLeftOpenAndStaySoThroughASave) {
    TemporaryFolder home;
    const fs::path fresh = home / "config" / "Orvane" / "Orvane.conf";
    const fs::path open = home / "old" / "Orvane" / "Orvane.conf";
    fs::create_directories(open.parent_path());
    std::ofstream(open) << "[General]\ncloudFolder=/home/someone/Sync\n";
    fs::permissions(open.parent_path(), fs::perms(0755));
    fs::permissions(open, fs::perms(0644));
    for (const fs::path& file : {fresh, open}) {
        SCOPED_TRACE(file.string());
        keepSettingsPrivate(file);
        EXPECT_EQ(modeOf(file.parent_path()), 0700u);
        EXPECT_EQ(modeOf(file), 0600u);
        {
            // The inner scope makes QSettings write the file as it is destroyed, before the mode
            // is read again.
            QSettings settings(QString::fromStdString(file.string()), QSettings::IniFormat);
            settings.setValue("privateApps", "org.keepassxc.KeePassXC");
        }
        EXPECT_EQ(modeOf(file), 0600u) << "a save keeps the mode";
    }
    std::ifstream kept(open);
    EXPECT_NE(std::string(std::istreambuf_iterator<char>(kept), {}).find("cloudFolder=/home/someone/Sync"), std::string::npos)
        << "what the file held stays";
}
