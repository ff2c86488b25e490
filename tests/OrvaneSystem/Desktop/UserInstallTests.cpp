/*
 * Checks how an install puts a program under a home folder's .local, and what becomes of the
 * source and of an older copy at the target. Each test lays out small files whose text names their
 * origin, so reading one back shows which file landed there. XDG_DATA_HOME is pointed at a scratch
 * folder before the install runs, so that trashed files can be counted there and the user's own
 * Trash is left alone. Sources go to the Trash after a normal install but stay when they sit in a
 * build folder.
 */
#include "OrvaneSystem/Desktop/UserInstall.h"

#include "Support/ScratchFolder.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <vector>

using namespace orvane;
namespace fs = std::filesystem;

namespace {

// The freedesktop Trash of a scratch data folder, for the test's length.
struct ScratchTrash {
    // A string cannot hold a null pointer, so an unset variable is saved as empty text and the
    // flag keeps the two cases apart.
    explicit ScratchTrash(const fs::path& data) : saved(std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "") {
        had = std::getenv("XDG_DATA_HOME") != nullptr;
        fs::create_directories(data);
        ::setenv("XDG_DATA_HOME", data.c_str(), 1);
    }
    // A variable that was unset is removed again rather than set to empty, so later tests in this
    // process see the environment they would have had.
    ~ScratchTrash() { had ? (void)::setenv("XDG_DATA_HOME", saved.c_str(), 1) : (void)::unsetenv("XDG_DATA_HOME"); }
    std::string saved;
    bool had = false;
};

} // namespace

TEST(UserInstall, TheCopyIsWholeBeforeTheRunningOneGoesAndAFailedCopyLeavesItWhereItWas) {
    orvane::testing::ScratchFolder home;
    ScratchTrash trash(home / "data");
    const fs::path executable = home / "build" / "orvane";
    fs::create_directories(executable.parent_path());
    // The unnamed stream closes at the end of the statement, so the text is in the file before the
    // install reads it.
    std::ofstream(executable) << "new";
    const fs::path destination = UserInstall::destination(executable, home.path());
    EXPECT_EQ(destination, home / ".local" / "bin" / "orvane");

    // Something stands where the folder should be: nothing is copied, nothing goes.
    fs::create_directories(home / ".local");
    // A plain file named bin makes it impossible to create the folder of that name, which forces
    // the failure before anything can be copied.
    std::ofstream(home / ".local" / "bin") << "a file";
    EXPECT_THROW(UserInstall::install(executable, destination), fs::filesystem_error);
    EXPECT_TRUE(fs::exists(executable));

    // The obstacle has to go first, as create_directories would throw on it just as the install
    // did.
    fs::remove(home / ".local" / "bin");
    fs::create_directories(destination.parent_path());
    std::ofstream(destination) << "old";
    UserInstall::install(executable, destination);
    std::ifstream installed(destination);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(installed), {}), "new");
    EXPECT_FALSE(fs::exists(executable));
    EXPECT_FALSE(fs::exists(destination.parent_path() / ".orvane.partial"));
    // Two entries: the copy holding "old" that was replaced, and the executable the install was
    // run from.
    EXPECT_EQ(std::distance(fs::directory_iterator(home / "data" / "Trash" / "files"), fs::directory_iterator()), 2)
        << "the old install and the old copy are in the Trash";
}

TEST(UserInstall, TheLauncherTakesTheApplicationItsReaderAndTheEnginesBesideItAlong) {
    orvane::testing::ScratchFolder home;
    ScratchTrash trash(home / "data");
    // The layout has bin and lib side by side, because the install keeps that relation:
    // build/lib/orvane ends up as .local/lib/orvane next to .local/bin.
    const fs::path launcher = home / "build" / "bin" / "orvane";
    fs::create_directories(launcher.parent_path());
    std::ofstream(launcher) << "launcher";
    std::ofstream(launcher.parent_path() / "orvane-app") << "application";
    std::ofstream(launcher.parent_path() / "orvane-reader") << "reader";
    fs::create_directories(home / "build" / "lib" / "orvane");
    std::ofstream(home / "build" / "lib" / "orvane" / "liborvane-engines.so") << "engines";
    const fs::path destination = UserInstall::destination(launcher, home.path());
    fs::create_directories(destination.parent_path());
    // Only the application has an older copy at the target, so just one replaced file is added to
    // the Trash count.
    std::ofstream(destination.parent_path() / "orvane-app") << "old application";

    UserInstall::install(launcher, destination);
    const auto read = [](const fs::path& file) {
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_EQ(read(destination), "launcher");
    EXPECT_EQ(read(destination.parent_path() / "orvane-app"), "application");
    EXPECT_EQ(read(destination.parent_path() / "orvane-reader"), "reader")
        << "the installed application finds its screenshot reader beside it";
    EXPECT_EQ(read(home / ".local" / "lib" / "orvane" / "liborvane-engines.so"), "engines")
        << "the installed application finds its engines where it looks for them";
    EXPECT_FALSE(fs::exists(launcher));
    EXPECT_FALSE(fs::exists(launcher.parent_path() / "orvane-app"));
    EXPECT_FALSE(fs::exists(launcher.parent_path() / "orvane-reader"));
    EXPECT_FALSE(fs::exists(home / "build" / "lib" / "orvane" / "liborvane-engines.so"));
    // Launcher, application, reader and engines make four, and the replaced application makes
    // five.
    EXPECT_EQ(std::distance(fs::directory_iterator(home / "data" / "Trash" / "files"), fs::directory_iterator()), 5)
        << "the old application, the build's three programs and its engines are in the Trash";
}

// From a build folder (`make run`) the install copies and the build stays whole: the checkout's
// programs are the developer's, never the Trash's.
TEST(UserInstall, ACopyRunFromABuildFolderIsCopiedAndStays) {
    orvane::testing::ScratchFolder home;
    ScratchTrash trash(home / "data");
    const fs::path build = home / "checkout" / "build";
    const fs::path launcher = build / "bin" / "orvane";
    fs::create_directories(launcher.parent_path());
    fs::create_directories(build / "lib" / "orvane");
    // The layout of the test before has no such file, and there the sources were expected to go.
    std::ofstream(build / "CMakeCache.txt") << "CMAKE_BUILD_TYPE:STRING=Release\n";
    const std::vector<std::pair<fs::path, std::string>> programs{{launcher, "launcher"},
                                                                {build / "bin" / "orvane-app", "application"},
                                                                {build / "bin" / "orvane-reader", "reader"},
                                                                {build / "lib" / "orvane" / "liborvane-engines.so", "engines"}};
    // The same list writes the files and later proves each one unchanged, so a program added to it
    // is covered by both.
    for (const auto& [file, text] : programs) std::ofstream(file) << text;
    EXPECT_TRUE(UserInstall::runsFromBuildFolder(launcher));
    // The cache file may lie in the program's own folder, as here, or one level up, as for the
    // launcher in bin.
    EXPECT_TRUE(UserInstall::runsFromBuildFolder(build / "orvane"));
    EXPECT_FALSE(UserInstall::runsFromBuildFolder(home / "Downloads" / "orvane"));

    const fs::path destination = UserInstall::destination(launcher, home.path());
    UserInstall::install(launcher, destination);
    const auto read = [](const fs::path& file) {
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    for (const auto& [file, text] : programs) EXPECT_EQ(read(file), text) << file;
    EXPECT_EQ(read(destination), "launcher");
    EXPECT_EQ(read(destination.parent_path() / "orvane-app"), "application");
    EXPECT_EQ(read(destination.parent_path() / "orvane-reader"), "reader");
    EXPECT_EQ(read(home / ".local" / "lib" / "orvane" / "liborvane-engines.so"), "engines");
    // Nothing stood at the target either, so there was no old copy to trash; even an empty files
    // folder would fail this.
    EXPECT_FALSE(fs::exists(home / "data" / "Trash" / "files")) << "nothing of the build went to the Trash";
}
