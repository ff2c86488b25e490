#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace orvane {

// The folder copies of one capture a rule asked for, off the main thread: each folder is made with
// its parents, the file copied in under a free name (never over another file), and the original
// left where it is. A folder that fails is skipped and the next tried.
struct RuleFolderCopy {
    // What the folders count from: "~" and a leading "~/" are this folder, and a path still
    // relative after that lies inside it.
    std::filesystem::path home;
    // Moves a file to the desktop's Trash; true when it went.
    std::function<bool(const std::filesystem::path&)> moveToTrash;

    // The folder a path as typed names.
    std::filesystem::path folder(const std::string& typed) const;

    // The lines for the log, one per folder that failed. With `trashAfterwards` the file goes to
    // the Trash once every copy has been made, and only then: when one failed, the file is the only
    // copy left.
    std::vector<std::string> copy(const std::filesystem::path& file, const std::vector<std::string>& folders,
                                  bool trashAfterwards) const;
};

} // namespace orvane
