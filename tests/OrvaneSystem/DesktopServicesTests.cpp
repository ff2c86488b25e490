/*
 * Exercises the desktop helpers on small files the tests write: the autostart entry, the system
 * and version texts, and the lookup of application entries. Paths are passed in, so results do not
 * depend on the machine, except for the live system text and the xterm package. Entry lookups take
 * their folders in order of precedence, the user's before the system's. Several tests change files
 * between two questions to the same object, so the order of their steps is part of what they
 * check.
 */
#include "OrvaneSystem/Desktop/BrowserContextReader.h"
#include "OrvaneSystem/Desktop/DesktopEntries.h"
#include "OrvaneSystem/Desktop/LoginItem.h"
#include "OrvaneSystem/Desktop/MacInfo.h"
#include "OrvaneSystem/Desktop/SystemMarkupLauncher.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <tuple>

using namespace orvane;
namespace fs = std::filesystem;

namespace {

struct DesktopTestFolder {
    fs::path path;
    DesktopTestFolder() {
        // mkdtemp replaces the X's inside this string's own buffer, so it has to be a writable
        // string that lives through the call.
        std::string pattern = (fs::temp_directory_path() / "orvane-desktop-test-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~DesktopTestFolder() {
        std::error_code ignored;
        // The error_code forms are used because a destructor must not throw; a folder that cannot
        // be removed is left behind.
        fs::permissions(path, fs::perms::owner_all, ignored);
        fs::remove_all(path, ignored);
    }
};

// An existing file is emptied first, so a second call for the same path replaces its text.
void write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

} // namespace

TEST(LoginItem, AutostartEntryAppearsAndDisappears) {
    DesktopTestFolder temp;
    // The name carries what an Exec value has to escape. One backslash goes before the dollar and
    // the quotes, the entry file's string rules double that backslash, and the percent is doubled
    // because a single one would begin a field code: or$vane becomes or\\$vane and 100% becomes
    // 100%%.
    const fs::path executable = temp.path / "my apps" / "or$vane \"x\" 100%";
    LoginItem item(temp.path / "autostart", executable);
    // Neither the folder nor the entry exists yet, and that has to read as switched off, not as an
    // error.
    EXPECT_FALSE(item.isEnabled());
    EXPECT_FALSE(item.needsApproval());

    item.setEnabled(true);
    ASSERT_TRUE(fs::exists(temp.path / "autostart" / "orvane.desktop"));
    EXPECT_TRUE(item.isEnabled());
    // The group is read back as it stands in the file, so the expected Exec text below still has
    // its doubled backslashes.
    auto keys = DesktopEntries::readGroup(item.entryPath());
    ASSERT_TRUE(keys);
    EXPECT_EQ((*keys)["Type"], "Application");
    // One quoted argument; the path's quote, dollar and percent cannot escape it.
    EXPECT_EQ((*keys)["Exec"], R"("/)" + temp.path.relative_path().string() +
                                   R"(/my apps/or\\$vane \\"x\\" 100%%")");
    item.setEnabled(true);
    EXPECT_EQ(fs::directory_iterator(temp.path / "autostart")->path().filename(), "orvane.desktop");

    item.setEnabled(false);
    EXPECT_FALSE(fs::exists(item.entryPath()));
    EXPECT_FALSE(item.isEnabled());
    // Switching off what is already off must not throw, although there is no file left to remove.
    item.setEnabled(false);

    // A user who switched the entry off in their session settings has it off.
    write(item.entryPath(), "[Desktop Entry]\nType=Application\nExec=orvane\nHidden=true\n");
    EXPECT_FALSE(item.isEnabled());

    // A line break in the path would end the Exec line and start another key, so such a path is
    // refused.
    EXPECT_THROW(LoginItem(temp.path, temp.path / "bad\nname").setEnabled(true), std::invalid_argument);
    // Root is not held back by permission bits, so the write would succeed and the expected throw
    // would not come.
    if (geteuid() != 0) {
        fs::create_directories(temp.path / "locked");
        // Without write permission no entry can be created inside. The folder stays empty, so the
        // cleanup can still remove it through its parent.
        fs::permissions(temp.path / "locked", fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_THROW(LoginItem(temp.path / "locked", executable).setEnabled(true), fs::filesystem_error);
    }
}

TEST(LoginItem, InstalledLocations) {
    const fs::path home = "/home/ana";
    struct Case {
        const char* path;
        bool installed;
    };
    // Locations match by whole path components, not by leading text: /optimal is not inside /opt,
    // nor is .localstuff inside .local. Being somewhere in the home folder is not enough either,
    // as Downloads shows.
    for (const auto& c : {Case{"/usr/bin/orvane", true}, Case{"/opt/Orvane/bin/orvane", true},
                          Case{"/home/ana/.local/bin/orvane", true}, Case{"/home/ana/Applications/Orvane.AppImage", true},
                          Case{"/home/ana/Downloads/orvane", false}, Case{"/optimal/orvane", false},
                          Case{"/usrlocal/orvane", false}, Case{"/home/anabel/.local/bin/orvane", false},
                          Case{"/home/ana/.localstuff/orvane", false}})
        EXPECT_EQ(LoginItem::isInApplicationsFolder(c.path, home), c.installed) << c.path;
}

TEST(MacInfo, SystemAndMachineTexts) {
    DesktopTestFolder temp;
    write(temp.path / "os-release", "NAME=\"Debian GNU/Linux\"\nVERSION_ID=\"12\"\n"
                                    "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n");
    EXPECT_EQ(MacInfo::osVersion(temp.path / "os-release", "6.1.0-18-amd64"),
              "Debian GNU/Linux 12 (bookworm), Linux 6.1.0-18-amd64");
    // Without PRETTY_NAME the name and version id are joined, and without a kernel release the
    // part after the comma is left out.
    write(temp.path / "plain", "NAME=Fedora\nVERSION_ID=40\n");
    EXPECT_EQ(MacInfo::osVersion(temp.path / "plain", std::nullopt), "Fedora 40");
    // A missing file falls back to the name Linux; the second Linux belongs to the kernel part.
    EXPECT_EQ(MacInfo::osVersion(temp.path / "missing", "6.8.0"), "Linux, Linux 6.8.0");
    // The live system names itself, never another one.
    EXPECT_NE(MacInfo::osVersion().find(", Linux "), std::string::npos);

    write(temp.path / "product_name", "ThinkPad X1 Carbon Gen 11\n");
    // The line break that ends the file is not part of the model text.
    EXPECT_EQ(MacInfo::hardwareModel(temp.path / "product_name"), "ThinkPad X1 Carbon Gen 11");
    EXPECT_EQ(MacInfo::hardwareModel(temp.path / "missing"), "");
}

TEST(MacInfo, VersionTexts) {
    EXPECT_EQ(MacInfo::versionText("2.3.1", "417"), "2.3.1 (417)");
    EXPECT_EQ(MacInfo::versionText("2.3.1", "2.3.1"), "2.3.1");
    // Length decides whether a build number is shown: thirteen characters are dropped, the twelve
    // on the next line are kept.
    EXPECT_EQ(MacInfo::versionText("2.3.1", "1234567890123"), "2.3.1");
    EXPECT_EQ(MacInfo::versionText("2.3.1", "123456789012"), "2.3.1 (123456789012)");
    EXPECT_EQ(MacInfo::versionText(std::nullopt, "417"), "417");
    EXPECT_EQ(MacInfo::versionText(std::nullopt, std::nullopt), std::nullopt);

    EXPECT_EQ(MacInfo::packageVersionText("379-1"), "379 (1)");
    // The epoch before the colon is dropped and the rest splits at the hyphen: 2.46.0 is the
    // version, 5+deb12u1 the revision in parentheses.
    EXPECT_EQ(MacInfo::packageVersionText("1:2.46.0-5+deb12u1"), "2.46.0 (5+deb12u1)");
    EXPECT_EQ(MacInfo::packageVersionText("3.3.5"), "3.3.5");
    EXPECT_EQ(MacInfo::packageVersionText(""), std::nullopt);
}

TEST(MacInfo, InstalledApplicationVersion) {
    DesktopTestFolder temp;
    write(temp.path / "applications" / "made-up.desktop", "[Desktop Entry]\nType=Application\nExec=x\n");
    // The real system folder is needed as well, since only an entry that a package installed can
    // lead to a package version.
    const DesktopEntries entries({temp.path / "applications", "/usr/share/applications"});
    // An entry no package installed, and an id no entry has.
    EXPECT_EQ(MacInfo::appVersion("made-up", entries), std::nullopt);
    EXPECT_EQ(MacInfo::appVersion("no.such.app", entries), std::nullopt);
    // xterm comes from a package, as the desktop tests need it.
    const auto xterm = MacInfo::appVersion("debian-xterm", entries);
    ASSERT_TRUE(xterm.has_value());
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(xterm->front()))) << *xterm;
}

TEST(DesktopEntries, IdsClassesAndBrowsers) {
    DesktopTestFolder temp;
    const fs::path user = temp.path / "user", system = temp.path / "system";
    write(system / "org.example.Editor.desktop", "[Desktop Entry]\nName=Editor\nStartupWMClass=Edit-Main\n");
    // An entry in a sub-folder gets an id with the folder name and a hyphen in front:
    // kde/viewer.desktop is kde-viewer.
    write(system / "kde" / "viewer.desktop", "[Desktop Entry]\nName=Viewer\n");
    write(system / "web.desktop", "[Desktop Entry]\nName=Web\nCategories=Network;WebBrowser;\n");
    write(system / "gone.desktop", "[Desktop Entry]\nName=Gone\n");
    // A hidden entry in the earlier folder also takes away the system's entry of the same id, so
    // "gone" is not found at all.
    write(user / "gone.desktop", "[Desktop Entry]\nName=Gone\nHidden=true\n");
    write(user / "web.desktop", "[Desktop Entry]\n[Other]\nCategories=WebBrowser;\n");
    const DesktopEntries entries({user, system});

    // One fitting name in the list is enough: "edit" matches nothing here, "Edit-Main" matches the
    // StartupWMClass.
    EXPECT_EQ(entries.idForWindowClass({"edit", "Edit-Main"}), "org.example.Editor");
    EXPECT_EQ(entries.idForWindowClass({"ORG.EXAMPLE.EDITOR"}), "org.example.Editor");
    EXPECT_EQ(entries.idForWindowClass({"kde-viewer"}), "kde-viewer");
    EXPECT_EQ(entries.idForWindowClass({"gone"}), std::nullopt);
    EXPECT_EQ(entries.idForWindowClass({"nothing"}), std::nullopt);
    // The user's own entry hides the system's; its browser category sits in another group.
    EXPECT_FALSE(entries.isWebBrowser("web"));

    // With the user's folder left out, the system's own web entry is no longer covered and its
    // category counts.
    const DesktopEntries systemOnly({system});
    EXPECT_TRUE(systemOnly.isWebBrowser("web"));
    EXPECT_FALSE(systemOnly.isWebBrowser("org.example.Editor"));

    SystemMarkupLauncher markup;
    EXPECT_FALSE(markup.open(temp.path / "shot.png"));
}

// What was read is kept until the folders change: an entry whose file lies elsewhere (a link)
// can change unseen, and the next change in a folder brings it in along with everything else.
TEST(DesktopEntries, AreReadAgainOnlyAfterTheirFoldersChange) {
    DesktopTestFolder temp;
    // The user's folder is deliberately not created yet; its later appearance has to be noticed
    // too.
    const fs::path user = temp.path / "data" / "applications", system = temp.path / "system";
    write(temp.path / "elsewhere" / "paint.desktop", "[Desktop Entry]\nName=Paint\nStartupWMClass=Paint\n");
    fs::create_directories(system);
    // Rewriting the file behind the link changes nothing in the folder that is listed.
    fs::create_symlink(temp.path / "elsewhere" / "paint.desktop", system / "org.example.Paint.desktop");
    const DesktopEntries entries({user, system});
    const DesktopEntries copy = entries;
    EXPECT_EQ(entries.idForWindowClass({"Paint"}), "org.example.Paint");

    write(temp.path / "elsewhere" / "paint.desktop", "[Desktop Entry]\nName=Paint\nStartupWMClass=Brush\n");
    EXPECT_EQ(entries.idForWindowClass({"Brush"}), std::nullopt);
    // The copy is first asked after the rewrite and still knows the old class, so it works from
    // what was read before and not from a reading of its own.
    EXPECT_EQ(copy.idForWindowClass({"Paint"}), "org.example.Paint");

    // A new sub-folder with an entry, then the user's folder that did not exist yet.
    write(system / "kde" / "viewer.desktop", "[Desktop Entry]\nName=Viewer\n");
    // The new sub-folder causes a full reading, which also picks up the class changed behind the
    // link.
    EXPECT_EQ(entries.idForWindowClass({"Brush"}), "org.example.Paint");
    EXPECT_EQ(copy.idForWindowClass({"kde-viewer"}), "kde-viewer");
    // Rewritten in place: no file name comes or goes, yet this has to count as a change.
    write(system / "kde" / "viewer.desktop", "[Desktop Entry]\nName=Viewer\nStartupWMClass=Look\n");
    EXPECT_EQ(entries.idForWindowClass({"Look"}), "kde-viewer");
    write(user / "viewer.desktop", "[Desktop Entry]\nName=My viewer\nStartupWMClass=Look\n");
    // Both entries now claim the class Look, and the one from the earlier folder wins.
    EXPECT_EQ(entries.idForWindowClass({"Look"}), "viewer");
    fs::remove(system / "org.example.Paint.desktop");
    EXPECT_EQ(entries.idForWindowClass({"Brush"}), std::nullopt);
    EXPECT_FALSE(entries.entry("org.example.Paint").has_value());
}

// Localised names are matched as the desktop-entry rules say: the most specific form the entry
// has, the encoding never part of it, and the plain Name when none fits.
TEST(DesktopEntries, NamesFollowTheMessagesLocale) {
    const DesktopEntries::Entry full{"org.example.Maps", "/x", {{"Name", "Maps"}, {"Name[sr_RS@latin]", "Mape RS latinica"},
                                                             {"Name[sr_RS]", "Мапе RS"}, {"Name[sr@latin]", "Mape latinica"},
                                                             {"Name[sr]", "Мапе"}, {"Name[pt_BR]", ""}}};
    const DesktopEntries::Entry bare{"org.example.Bare", "/x", {}};
    // For sr_ME@latin there is no form with that country, so sr@latin is taken before plain sr.
    // The empty pt_BR name is passed over in favour of Name, and an entry without any name shows
    // its id.
    const std::vector<std::tuple<const DesktopEntries::Entry*, std::string, std::string>> cases{
        {&full, "sr_RS.UTF-8@latin", "Mape RS latinica"},
        {&full, "sr_RS.UTF-8", "Мапе RS"},
        {&full, "sr_ME@latin", "Mape latinica"},
        {&full, "sr_ME.UTF-8", "Мапе"},
        {&full, "sr", "Мапе"},
        {&full, "pt_BR.UTF-8", "Maps"},
        {&full, "C.UTF-8", "Maps"},
        {&full, "", "Maps"},
        {&bare, "sr_RS", "org.example.Bare"},
    };
    for (const auto& [entry, locale, name] : cases) EXPECT_EQ(DesktopEntries::displayName(*entry, locale), name) << locale;
}

TEST(DesktopEntries, AFileAnywhereReadsAsAnEntryWithItsID) {
    DesktopTestFolder temp;
    const fs::path user = temp.path / "user", system = temp.path / "system";
    write(system / "kde" / "org.example.Viewer.desktop", "[Desktop Entry]\nType=Application\nName=Viewer\n");
    write(temp.path / "Downloads" / "tool.desktop", "[Desktop Entry]\nType=Application\nName=Tool\n");
    write(temp.path / "Downloads" / "empty.desktop", "# nothing here\n");
    const DesktopEntries entries({user, system});
    EXPECT_EQ(entries.entryAt(system / "kde" / "org.example.Viewer.desktop")->id, "kde-org.example.Viewer");
    // The detour through the parent folder has to be resolved before the id is worked out, or it
    // would end up in the id.
    EXPECT_EQ(entries.entryAt(system / "kde" / ".." / "kde" / "org.example.Viewer.desktop")->id, "kde-org.example.Viewer");
    const auto tool = entries.entryAt(temp.path / "Downloads" / "tool.desktop");
    ASSERT_TRUE(tool);
    // Outside the entry folders there is no relative path to build an id from, so the file name
    // without its extension serves.
    EXPECT_EQ(tool->id, "tool");
    EXPECT_EQ(tool->keys.at("Name"), "Tool");
    // A file without a Desktop Entry group gives no entry, the same answer as for a file that does
    // not exist.
    EXPECT_FALSE(entries.entryAt(temp.path / "Downloads" / "empty.desktop"));
    EXPECT_FALSE(entries.entryAt(temp.path / "missing.desktop"));
}
