#pragma once
#include <filesystem>
#include <vector>

namespace orvane {

// "Show in Folder" on this desktop: the file manager selects the file
// (org.freedesktop.FileManager1.ShowItems); where none answers, the folder opens instead.
struct FileReveal {
    static void show(const std::filesystem::path& file);
    // Several files selected at once; without a file manager to ask, the first one's folder opens.
    static void show(const std::vector<std::filesystem::path>& files);
};

} // namespace orvane
