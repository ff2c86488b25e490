#pragma once
#include <filesystem>

namespace orvane {

// Puts the running executable where installed applications live for this user, ~/.local/bin,
// as the move offer asks: what already stands there goes to the Trash, the executable is copied
// whole (beside its destination, then renamed over it, so a failed copy never leaves half a
// program), and only then does the running copy go to the Trash. A launcher takes the application
// beside it along, and either takes the engines' module (lib/orvane/ beside their folder). A copy
// that runs from a build folder is copied and stays: the checkout's build is the developer's, and
// the next build would write it again anyway. Each step throws std::filesystem::filesystem_error;
// what was done before a failure stays done.
class UserInstall {
public:
    // ~/.local/bin/ joined with the executable's file name.
    static std::filesystem::path destination(const std::filesystem::path& executable, const std::filesystem::path& home);

    // Whether the executable is a build's output: a CMake cache stands in its folder or the one above.
    static bool runsFromBuildFolder(const std::filesystem::path& executable);

    static void install(const std::filesystem::path& executable, const std::filesystem::path& destination);
};

} // namespace orvane
