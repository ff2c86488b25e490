#include "OrvaneSystem/Desktop/DesktopIntegration.h"
#include "OrvaneSystem/Desktop/ShortcutRunner.h"
#include "Support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

using namespace orvane;
namespace fs = std::filesystem;

namespace {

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
    std::ofstream(script) << "#!/bin/sh\nprintf '%s|' \"$@\" > '" << out.string() << ".tmp' && mv '" << out.string()
                          << ".tmp' '" << out.string() << "'\n";
    fs::permissions(script, fs::perms::owner_all);
    auto outside = folder / "outside";
    std::ofstream(outside) << "#!/bin/sh\ntouch " << (folder / "escaped").string() << "\n";
    fs::permissions(outside, fs::perms::owner_all);
    std::ofstream(shortcuts / "not-executable") << "#!/bin/sh\n";

    ShortcutRunner runner(shortcuts);
    for (std::string name : {"", ".", "..", "../outside", "/bin/true", "not-executable", "missing"})
        EXPECT_FALSE(runner.run(name, "/tmp/x.png")) << name;

    ASSERT_TRUE(runner.run("Save it", "/tmp/a b;$(rm -rf x).png"));
    // The shortcut is another process: give it time to write, without timing anything.
    for (int i = 0; i < 500 && !fs::exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(contents(out), "--input-path|/tmp/a b;$(rm -rf x).png|");
    EXPECT_FALSE(fs::exists(folder / "escaped"));
}

TEST(ShortcutRunner, ListsTheExecutablesOfItsFolderAndNothingWithoutOne) {
    orvane::testing::ScratchFolder folder;
    const auto shortcuts = folder / "Shortcuts";
    EXPECT_TRUE(ShortcutRunner(shortcuts).names().empty());
    fs::create_directories(shortcuts / "A folder");
    EXPECT_TRUE(ShortcutRunner(shortcuts).names().empty());
    for (const char* name : {"Resize", "Shortcut 2"}) {
        std::ofstream(shortcuts / name) << "#!/bin/sh\n";
        fs::permissions(shortcuts / name, fs::perms::owner_all);
    }
    std::ofstream(shortcuts / "notes.txt") << "not a program";
    auto names = ShortcutRunner(shortcuts).names();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Resize", "Shortcut 2"}));
}

TEST(DesktopIntegration, InstallsTheSchemeHandlerOnceAndKeepsTheUsersHandlers) {
    orvane::testing::ScratchFolder folder;
    fs::create_directories(folder / "config");
    std::ofstream(folder / "config" / "mimeapps.list") << "[Default Applications]\ntext/plain=editor.desktop\n";
    DesktopIntegration integration(folder / "data", folder / "config", "/opt/My Apps/orvane");
    integration.install();
    auto entry = contents(integration.desktopEntry());
    EXPECT_NE(entry.find("Exec=\"/opt/My Apps/orvane\" %U\n"), std::string::npos);
    EXPECT_NE(entry.find("MimeType=x-scheme-handler/orvane;\n"), std::string::npos);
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
    integration.install();
    EXPECT_EQ(contents(integration.mimeApps()), "[Default Applications]\nx-scheme-handler/orvane=other.desktop\n");
}
