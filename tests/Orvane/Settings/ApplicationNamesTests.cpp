/*
 * Checks how application ids turn into names, icons and list rows, and how a chosen desktop entry
 * turns into an id. Applications writes a few entries into a scratch folder and Locale sets the
 * message language. Most calls get the entries passed in; where the code looks them up through the
 * environment, the test points XDG_DATA_HOME at the scratch folder. Environment variables belong
 * to the whole process, so what a test changes it also puts back.
 */
#include "Orvane/Settings/ApplicationNames.h"
#include "Orvane/Settings/AppSettings.h"
#include "OrvaneCore/Privacy/PrivacyRules.h"
#include "Orvane/WidgetApplication.h"
#include "OrvaneSystem/Desktop/DesktopEntries.h"
#include "Support/ScratchFolder.h"

#include <QApplication>
#include <QFileDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>

using namespace orvane;
using namespace orvane::testing;
namespace fs = std::filesystem;

namespace {

// Creates the parent folders first, so entries can be placed in sub-folders. The stream is closed
// at the end of the statement, and the file is complete for the next reader.
void write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// The messages locale for one test, given back afterwards.
class Locale {
public:
    // LC_ALL overrides LC_MESSAGES, which overrides LANG, so the first two have to go or LANG
    // would have no effect on a machine that sets them.
    explicit Locale(const char* lang) {
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
            if (const char* value = std::getenv(name)) saved_.emplace_back(name, value);
        ::unsetenv("LC_ALL");
        ::unsetenv("LC_MESSAGES");
        ::setenv("LANG", lang, 1);
    }
    // LANG is removed first because it may not have been set before; then only the variables that
    // had a value get it back.
    ~Locale() {
        ::unsetenv("LANG");
        for (const auto& [name, value] : saved_) ::setenv(name.c_str(), value.c_str(), 1);
    }

private:
    // Copies, since the pointers getenv returns may no longer hold after setenv or unsetenv.
    std::vector<std::pair<std::string, std::string>> saved_;
};

// An application folder of its own, standing in for $XDG_DATA_HOME/applications, with an entry
// whose Exec would leave a file behind if anything ever ran it.
struct Applications {
    ScratchFolder home;
    fs::path folder = home / "applications";
    fs::path ran = home / "ran";
    // Built before the constructor body writes any file, so the entries have to be read from the
    // folder after this point, not while this object is constructed.
    DesktopEntries entries{{folder}};

    Applications() {
        // Three names for one application, to tell the full locale, the bare language and the
        // plain name apart.
        write(folder / "org.example.Notes.desktop",
              "[Desktop Entry]\nType=Application\nName=Notes\nName[vi]=Ghi chú\nName[vi_VN]=Ghi chú Việt Nam\n"
              "Exec=sh -c 'touch " + ran.string() + "'\n");
        // The name differs from the built-in one and the icon differs from the id in letter case,
        // so a test can see which source an answer came from.
        write(folder / "org.keepassxc.keepassxc.desktop",
              "[Desktop Entry]\nType=Application\nName=KeePassXC Beta\nIcon=org.keepassxc.KeePassXC\n");
        write(folder / "kde" / "org.example.Viewer.desktop",
              "[Desktop Entry]\nType=Application\nName=Viewer.app Pro.app\n");
        // A valid entry that is not an application, for the case that has to be refused.
        write(folder / "web.desktop", "[Desktop Entry]\nType=Link\nName=A web page\nURL=https://example.org\n");
    }
};

} // namespace

TEST(ApplicationNames, InstalledEntriesGiveTheirNameInTheMessagesLanguageThenTheTableThenTheID) {
    Applications apps;
    struct Case {
        const char* lang;
        const char* id;
        const char* name;
    };
    // The encoding after the dot plays no part in the match. vi_US has no name of its own and
    // falls back to vi; German and C find neither and take the plain Name.
    const std::vector<Case> cases{
        {"vi_VN.UTF-8", "org.example.Notes", "Ghi chú Việt Nam"},
        {"vi.UTF-8", "org.example.Notes", "Ghi chú"},
        {"vi_US", "org.example.Notes", "Ghi chú"},
        {"C.UTF-8", "org.example.Notes", "Notes"},
        {"de_DE.UTF-8", "org.example.Notes", "Notes"},
        // An installed application wins over the built-in table; one that is not takes the table's name.
        {"C", "org.keepassxc.keepassxc", "KeePassXC Beta"},
        {"C", "com.agilebits.onepassword7", "1Password 7"},
        {"C", "com.example.unknown", "com.example.unknown"},
        // Every ".app" goes, wherever it stands; a sub-folder makes part of the id.
        {"C", "kde-org.example.Viewer", "Viewer Pro"},
    };
    // The Locale lives for one pass, so each case starts from the environment the test was started
    // with.
    for (const auto& c : cases) {
        Locale locale(c.lang);
        EXPECT_EQ(appDisplayName(c.id, apps.entries), c.name) << c.lang << " " << c.id;
    }
    EXPECT_EQ(knownPasswordManagers().size(), 19u);
}

// A list of applications shows each by its name and icon; only an application not installed here
// is marked so, since its name could stand for any of its builds.
TEST(ApplicationNames, AnApplicationIsPresentedByItsEntrysNameAndIconOrAsNotInstalled) {
    Applications apps;
    Locale locale("C");
    struct Case {
        const char* id;
        AppPresentation shown;
    };
    // Name and installed state are separate: signal-desktop gets a proper name from the built-in
    // table and is still not installed, while Notes is installed and merely has no icon.
    const std::vector<Case> cases{
        {"org.keepassxc.keepassxc", {"KeePassXC Beta", "org.keepassxc.KeePassXC", true}},
        {"org.example.Notes", {"Notes", "", true}},
        {"signal-desktop", {"Signal", "", false}},
        {"org.example.Missing", {"org.example.Missing", "", false}},
    };
    for (const auto& [id, shown] : cases) {
        const AppPresentation got = appPresentation(id, apps.entries);
        EXPECT_EQ(got.name, shown.name) << id;
        EXPECT_EQ(got.icon, shown.icon) << id;
        EXPECT_EQ(got.installed, shown.installed) << id;
    }
}

TEST(ApplicationNames, TheEntryInXdgDataHomeIsNamedInVietnameseUnderAVietnameseLang) {
    Applications apps;
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // Copied before setenv replaces the variable. Afterwards `dataHome` serves only to tell "was
    // not set" from "was set", and the text comes from `saved`.
    const std::string saved = dataHome ? dataHome : "";
    ::setenv("XDG_DATA_HOME", apps.home.path().c_str(), 1);
    {
        Locale locale("vi_VN.UTF-8");
        EXPECT_EQ(appDisplayName("org.example.Notes", DesktopEntries::fromEnvironment()), "Ghi chú Việt Nam");
    }
    dataHome ? (void)::setenv("XDG_DATA_HOME", saved.c_str(), 1) : (void)::unsetenv("XDG_DATA_HOME");
}

TEST(ApplicationNames, AChosenEntryGivesItsIDAndNothingInItRuns) {
    ensureWidgetApplication();
    Applications apps;
    write(apps.home / "Downloads" / "org.example.Notes.desktop", "[Desktop Entry]\nType=Application\nName=Notes\n");
    write(apps.home / "notes.txt", "not an entry");
    // Inside an application folder the id is the relative path with "/" turned into "-" and the
    // ending dropped.
    EXPECT_EQ(applicationID((apps.folder / "kde" / "org.example.Viewer.desktop").string(), apps.entries),
              "kde-org.example.Viewer");
    EXPECT_EQ(applicationID((apps.home / "Downloads" / "org.example.Notes.desktop").string(), apps.entries),
              "org.example.Notes") << "outside the application folders the file name is the id";
    EXPECT_FALSE(applicationID((apps.folder / "web.desktop").string(), apps.entries)) << "a link is no application";
    EXPECT_FALSE(applicationID((apps.home / "notes.txt").string(), apps.entries));
    EXPECT_FALSE(applicationID((apps.home / "missing.desktop").string(), apps.entries));

    // The dialog: only existing files, starting in an application folder; cancelling gives nothing.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const std::string saved = dataHome ? dataHome : "";
    ::setenv("XDG_DATA_HOME", apps.home.path().c_str(), 1);
    // Has to be called before chooseApplication(), which blocks in the dialog's own event loop;
    // the timer fires inside that loop and answers. The path is captured by copy because the
    // lambda runs after this call has returned. An empty path stands for cancelling.
    auto answer = [&](const fs::path& file) {
        QTimer::singleShot(0, [file] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
            if (file.empty()) return dialog->reject();
            dialog->selectFile(QString::fromStdString(file.string()));
            // QFileDialog makes accept() protected, while it is public in QDialog. The call is
            // virtual, so the file dialog's own version still runs.
            static_cast<QDialog*>(dialog)->accept();
        });
    };
    answer(apps.folder / "org.example.Notes.desktop");
    EXPECT_EQ(chooseApplication(), "org.example.Notes");
    answer({});
    EXPECT_FALSE(chooseApplication());
    {
        Locale locale("vi_VN.UTF-8");
        EXPECT_EQ(appDisplayName("org.example.Notes", DesktopEntries::fromEnvironment()), "Ghi chú Việt Nam");
    }
    dataHome ? (void)::setenv("XDG_DATA_HOME", saved.c_str(), 1) : (void)::unsetenv("XDG_DATA_HOME");
    // Delivers what the dialog left queued, so that a late effect would still show in the next
    // check.
    QCoreApplication::processEvents();
    EXPECT_FALSE(fs::exists(apps.ran)) << "an entry's Exec is never run";
}

// The lists as they ship name each application once, by its Linux builds alone.
TEST(ApplicationNames, TheDefaultListsShowEachApplicationOnceAndNoMacBuild) {
    Applications apps;
    Locale locale("C");
    // Takes the addresses of the lists, so both functions have to return references.
    for (const auto* list : {&AppSettings::defaultExcludedApps(), &PrivacyRules::defaultPrivateApps()}) {
        const auto listed = listedApplications(*list, apps.entries);
        // With an empty result the loop below would pass without checking anything.
        ASSERT_FALSE(listed.empty());
        std::set<std::string> names;
        for (const auto& app : listed) {
            EXPECT_TRUE(names.insert(app.shown.name).second) << app.shown.name << " twice";
            // rfind with position 0 can match only at the start, so npos means the id does not
            // begin with that prefix. defaultExcludedApps does contain such ids,
            // com.apple.Passwords among them, so listedApplications has to leave them out.
            for (const auto& id : app.ids) EXPECT_EQ(id.rfind("com.apple.", 0), std::string::npos) << id;
        }
        for (const char* mac : {"Keychain Access", "Passwords", "1Password 7"}) EXPECT_EQ(names.count(mac), 0u) << mac;
    }
    // Installed under a name of its own, an application's builds are still one row, shown as installed.
    const auto keepass = listedApplications({"keepassxc", "org.keepassxc.keepassxc", "org.keepassxc.KeePassXC"}, apps.entries);
    ASSERT_EQ(keepass.size(), 1u);
    EXPECT_EQ(keepass[0].shown.name, "KeePassXC Beta");
    EXPECT_TRUE(keepass[0].shown.installed);
    EXPECT_EQ(keepass[0].ids.size(), 3u);
}
