#pragma once
#include <filesystem>

namespace orvane {

// "Show in Finder" on this desktop: the file manager selects the file
// (org.freedesktop.FileManager1.ShowItems); where none answers, the folder opens instead.
struct FileReveal {
    static void show(const std::filesystem::path& file);
};

} // namespace orvane
