/*
 * Runs ShortcutRunner and DesktopIntegration on scratch folders and judges them by the files they
 * leave. The runner tests plant small shell scripts and check which names are listed or started,
 * and with what arguments. The integration tests call install() and read back the desktop entry,
 * the type index, the defaults list and the icons. They often install twice and compare
 * modification times, since a second run with nothing new must not write again.
 */
#include "OrvaneSystem/Desktop/DesktopIntegration.h"
#include "OrvaneSystem/Desktop/ShortcutRunner.h"
#include "OrvaneSystem/GuiApplication.h"
#include "Support/ScratchFolder.h"

#include <QColor>
#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

using namespace orvane;
namespace fs = std::filesystem;

namespace {

// A file that is missing or can't be opened reads as an empty string, so it shows up as a failed
// comparison in the caller.
std::string contents(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

TEST(ShortcutRunner, RunsOnlyPlainNamesInsideItsFolderWithAnArgumentVector) {
    orvane::testing::ScratchFolder folder;
    auto shortcuts = folder / "Shortcuts";
    fs::create_directories(shortcuts);
    auto out = folder / "out.txt";
    auto script = shortcuts / "Save it";
    // The script prints each argument followed by a bar. It writes to a temporary name and then
    // renames it within the same folder, so out.txt is complete from the moment it exists and the
    // wait below needs to look only for that.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s|' \"$@\" > '" << out.string() << ".tmp' && mv '" << out.string()
                          << ".tmp' '" << out.string() << "'\n";
    fs::permissions(script, fs::perms::owner_all);
    auto outside = folder / "outside";
    // A real executable one level above the shortcuts folder. If "../outside" were run, it would
    // leave the file "escaped" behind.
    std::ofstream(outside) << "#!/bin/sh\ntouch " << (folder / "escaped").string() << "\n";
    fs::permissions(outside, fs::perms::owner_all);
    std::ofstream(shortcuts / "not-executable") << "#!/bin/sh\n";

    ShortcutRunner runner(shortcuts);
    // Both "../outside" and "/bin/true" lead to programs that could run, so they must be refused
    // for their form and not because nothing is there.
    for (std::string name : {"", ".", "..", "../outside", "/bin/true", "not-executable", "missing"})
        EXPECT_FALSE(runner.run(name, "/tmp/x.png")) << name;

    // The path holds a space, a semicolon and a command substitution. Passed through a shell it
    // would be split or executed; as an argument vector it arrives whole.
    ASSERT_TRUE(runner.run("Save it", "/tmp/a b;$(rm -rf x).png"));
    // The shortcut is another process: give it time to write, without timing anything.
    for (int i = 0; i < 500 && !fs::exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Two bars mean exactly two arguments, the option and the untouched path. If the script hasn't
    // finished after about five seconds, contents is empty and this fails.
    EXPECT_EQ(contents(out), "--input-path|/tmp/a b;$(rm -rf x).png|");
    EXPECT_FALSE(fs::exists(folder / "escaped"));
}

TEST(ShortcutRunner, ListsTheExecutablesOfItsFolderAndNothingWithoutOne) {
    orvane::testing::ScratchFolder folder;
    const auto shortcuts = folder / "Shortcuts";
    EXPECT_TRUE(ShortcutRunner(shortcuts).names().empty());
    // Directories usually carry the execute bit as well, so that bit alone can't decide what
    // counts as a shortcut.
    fs::create_directories(shortcuts / "A folder");
    EXPECT_TRUE(ShortcutRunner(shortcuts).names().empty());
    for (const char* name : {"Resize", "Shortcut 2"}) {
        std::ofstream(shortcuts / name) << "#!/bin/sh\n";
        fs::permissions(shortcuts / name, fs::perms::owner_all);
    }
    std::ofstream(shortcuts / "notes.txt") << "not a program";
    auto names = ShortcutRunner(shortcuts).names();
    // Sorted first, so the test doesn't depend on the order in which the folder is read.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Resize", "Shortcut 2"}));
}

TEST(DesktopIntegration, InstallsTheSchemeHandlerOnceAndKeepsTheUsersHandlers) {
    orvane::testing::ScratchFolder folder;
    fs::create_directories(folder / "config");
    // A defaults list the user already has: install() must add its line and keep this one.
    std::ofstream(folder / "config" / "mimeapps.list") << "[Default Applications]\ntext/plain=editor.desktop\n";
    DesktopIntegration integration(folder / "data", folder / "config", "/opt/My Apps/orvane");
    integration.install();
    auto entry = contents(integration.desktopEntry());
    // The program's path contains a space, so it must be quoted in Exec, with %U left outside the
    // quotes.
    EXPECT_NE(entry.find("Exec=\"/opt/My Apps/orvane\" %U\n"), std::string::npos);
    EXPECT_NE(entry.find("MimeType=x-scheme-handler/orvane;image/png;image/jpeg;image/heif;image/heic;image/tiff;image/gif;"
                         "image/webp;video/quicktime;video/mp4;video/webm;video/x-matroska;text/plain;text/rtf;application/rtf;\n"),
              std::string::npos) << entry;
    // The folder's index of types names the entry, so file managers find it.
    EXPECT_NE(contents(integration.mimeIndex()).find("x-scheme-handler/orvane=orvane.desktop;\n"), std::string::npos)
        << contents(integration.mimeIndex());
    // The new line goes directly under the section header, ahead of the user's entry, which stays
    // as it was.
    EXPECT_EQ(contents(integration.mimeApps()),
              "[Default Applications]\nx-scheme-handler/orvane=orvane.desktop\ntext/plain=editor.desktop\n");
    EXPECT_NE(contents(integration.searchProvider()).find("BusName=app.orvane.Orvane.SearchProvider"), std::string::npos);

    auto written = fs::last_write_time(integration.desktopEntry());
    integration.install();
    EXPECT_EQ(fs::last_write_time(integration.desktopEntry()), written);
    EXPECT_EQ(contents(integration.mimeApps()),
              "[Default Applications]\nx-scheme-handler/orvane=orvane.desktop\ntext/plain=editor.desktop\n");

    // A handler the user chose stays theirs.
    std::ofstream(integration.mimeApps()) << "[Default Applications]\nx-scheme-handler/orvane=other.desktop\n";
    // The scheme already has a handler here, so install() must leave the line alone, neither
    // replacing it nor adding a second.
    integration.install();
    EXPECT_EQ(contents(integration.mimeApps()), "[Default Applications]\nx-scheme-handler/orvane=other.desktop\n");
}

// GIO opens a file, when no defaults list names an application, with the first one the indexes
// name, the user's folder before the system's: Orvane comes after the system's applications of each
// type, and where the system has none it is left out, so a double-click never pins a file.
TEST(DesktopIntegration, TheIndexOffersOrvaneAfterTheSystemsApplicationsAndNeverFirst) {
    orvane::testing::ScratchFolder folder;
    for (const char* dir : {"local", "usr"}) fs::create_directories(folder / dir / "applications");
    std::ofstream(folder / "local" / "applications" / "mimeinfo.cache")
        << "[MIME Cache]\nimage/png=viewer.desktop;\n";
    // This index already names orvane.desktop and repeats viewer.desktop from the local one, so
    // the merge has to drop duplicates as well as keep order.
    std::ofstream(folder / "usr" / "applications" / "mimeinfo.cache")
        << "[MIME Cache]\nimage/png=viewer.desktop;browser.desktop;orvane.desktop;\ntext/plain=editor.desktop;\n"
           "image/jpeg=browser.desktop;\n";
    DesktopIntegration integration(folder / "data", folder / "config", "/opt/orvane", "2.0",
                                   {folder / "local", folder / "usr"});
    // The user's own entries keep their place before the system's, as update-desktop-database lists them;
    // an index written before (Orvane first everywhere) is replaced.
    const fs::path applications = integration.desktopEntry().parent_path();
    // An entry in a subfolder is known by its path with the slash turned into a dash:
    // wine/paint.desktop becomes wine-paint.desktop.
    fs::create_directories(applications / "wine");
    std::ofstream(applications / "wine" / "paint.desktop") << "[Desktop Entry]\nName=Paint\nMimeType=image/png;image/bmp;\n";
    // An entry without a MimeType line must add nothing to the index.
    std::ofstream(applications / "notes.desktop") << "[Desktop Entry]\nName=Notes\n";
    std::ofstream(integration.mimeIndex()) << "[MIME Cache]\nimage/png=orvane.desktop;\ntext/plain=orvane.desktop;\n";
    integration.install();
    // For image/png the user's wine-paint comes first, then viewer from local, then browser from
    // usr, with viewer listed once and Orvane moved to the end. image/bmp is not a type Orvane
    // handles, so it isn't added there. image/gif is one, but no other application offers it, so
    // it gets no line at all.
    EXPECT_EQ(contents(integration.mimeIndex()), "[MIME Cache]\n"
                                                 "image/bmp=wine-paint.desktop;\n"
                                                 "image/jpeg=browser.desktop;orvane.desktop;\n"
                                                 "image/png=wine-paint.desktop;viewer.desktop;browser.desktop;orvane.desktop;\n"
                                                 "text/plain=editor.desktop;orvane.desktop;\n"
                                                 "x-scheme-handler/orvane=orvane.desktop;\n");
    // No default for a file's type, only for the links.
    EXPECT_EQ(contents(integration.mimeApps()), "[Default Applications]\nx-scheme-handler/orvane=orvane.desktop\n");
    const auto written = fs::last_write_time(integration.mimeIndex());
    integration.install();
    EXPECT_EQ(fs::last_write_time(integration.mimeIndex()), written);
}

TEST(DesktopIntegration, TheEntryShowsOrvanesOwnIconDrawnAtEveryThemeSize) {
    orvane::test::ensureGuiApplication();
    orvane::testing::ScratchFolder folder;
    DesktopIntegration integration(folder / "data", folder / "config", "/opt/orvane", "2.0");
    // One flat colour covers the whole drawing, so the middle pixel has the same value at any size
    // and proves that the picture was really rendered.
    const std::string drawing = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"128\" height=\"128\">"
                                "<rect width=\"128\" height=\"128\" fill=\"#e8893a\"/></svg>";
    integration.install(drawing);
    const std::string entry = contents(integration.desktopEntry());
    EXPECT_NE(entry.find("\nIcon=orvane\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nX-Orvane-Version=2.0\n"), std::string::npos) << entry;
    // Without a size, iconFile names the scalable icon, which holds the drawing's text unchanged.
    EXPECT_EQ(contents(integration.iconFile(std::nullopt)), drawing);
    for (int size : DesktopIntegration::iconSizes) {
        const QImage picture(QString::fromStdString(integration.iconFile(size).string()));
        EXPECT_EQ(picture.size(), QSize(size, size)) << size;
        EXPECT_EQ(picture.pixelColor(size / 2, size / 2), QColor("#e8893a")) << size;
    }
    // Nothing is drawn again while the drawing stays the same.
    const auto drawn = fs::last_write_time(integration.iconFile(48));
    // The same drawing is passed again, so the 48 pixel picture must keep its modification time.
    integration.install(drawing);
    EXPECT_EQ(fs::last_write_time(integration.iconFile(48)), drawn);
}

// An existing entry is kept when its Exec program can be found and it names either no version or
// this app's own, 2.0. If the program is gone, or the entry names another version such as 1.9,
// install() writes its own.
TEST(DesktopIntegration, AnEntryThatStartsAnotherInstalledCopyStaysUnlessThisAppWroteItForAnotherVersion) {
    orvane::testing::ScratchFolder folder;
    const fs::path other = folder / "installed" / "orvane";
    fs::create_directories(other.parent_path());
    std::ofstream(other) << "#!/bin/sh\n";
    // The file has to be executable to pass for an installed copy; the "gone" path used in one
    // case is never created.
    fs::permissions(other, fs::perms::owner_all);
    const std::string ours = "\"/opt/build/orvane\"";
    struct Case {
        std::string existing;
        bool kept;
    };
    const std::string start = "[Desktop Entry]\nType=Application\nName=Orvane\nExec=";
    const std::vector<Case> cases{
        {start + "\"" + other.string() + "\" %U\nX-Orvane-Version=2.0\n", true},  // another copy, this version
        {start + "\"" + other.string() + "\" %U\n", true},                        // installed: no version named
        {start + other.string() + " %U\n", true},                                 // a bare path
        {start + "\"" + other.string() + "\" %U\nX-Orvane-Version=1.9\n", false}, // ours, of another version
        {start + "\"" + (folder / "gone" / "orvane").string() + "\" %U\nX-Orvane-Version=2.0\n", false}, // gone
        {start + "orvane-nowhere-on-the-path %U\n", false},
        {"[Desktop Entry]\nName=Orvane\n", false}, // no Exec line
    };
    for (const Case& c : cases) {
        DesktopIntegration integration(folder / "data", folder / "config", "/opt/build/orvane", "2.0");
        fs::create_directories(integration.desktopEntry().parent_path());
        // Each case overwrites the entry left by the one before, so install() starts from exactly
        // this text.
        std::ofstream(integration.desktopEntry()) << c.existing;
        integration.install();
        const std::string now = contents(integration.desktopEntry());
        EXPECT_EQ(now == c.existing, c.kept) << c.existing;
        if (!c.kept) {
            // A replaced entry must start this copy, whose path is quoted even though it has no
            // spaces.
            EXPECT_NE(now.find("Exec=" + ours + " %U\n"), std::string::npos) << now;
        }
    }
    // The program of an Exec line with quotes, escapes and a doubled percent sign.
    EXPECT_EQ(DesktopIntegration::program(start + "\"/opt/My \\\\\"Apps\\\\\"/100%%/orvane\" %U\n"),
              fs::path("/opt/My \"Apps\"/100%/orvane"));
}
