/*
 * Resolves typed folder paths against the home folder and copies one file into each, gathering a
 * message for each folder that fails. The error code starts afresh for each folder, so a failure
 * does not stop the next one. One failure is enough to keep the original out of the Trash.
 */
#include "Orvane/Rules/RuleFolderCopy.h"

#include "OrvaneSystem/ExclusiveCopy.h"
#include "OrvaneSystem/UniqueFileName.h"

#include <cerrno>
#include <system_error>

namespace orvane {

namespace fs = std::filesystem;

namespace {

// Another writer may take a free name between the look and the copy; a few looks settle it.
constexpr int freeNameTries = 8;

} // namespace

fs::path RuleFolderCopy::folder(const std::string& typed) const {
    fs::path path(typed);
    // With home /home/u, "~/a/../b" gives /home/u/b and "pics" gives /home/u/pics. "~bob" is not
    // expanded and becomes /home/u/~bob.
    if (typed == "~")
        path = home;
    else if (typed.starts_with("~/"))
        path = home / typed.substr(2);
    if (path.is_relative()) path = home / path;
    return path.lexically_normal();
}

std::vector<std::string> RuleFolderCopy::copy(const fs::path& file, const std::vector<std::string>& folders,
                                              bool trashAfterwards) const {
    std::vector<std::string> failures;
    const std::string name = file.filename().string();
    for (const std::string& typed : folders) {
        const fs::path into = folder(typed);
        std::error_code error;
        fs::create_directories(into, error);
        if (!error && !fs::is_directory(into)) error = std::make_error_code(std::errc::not_a_directory);
        // Starting at EEXIST lets the first try run; later tries follow only while the name turns
        // out taken.
        int copied = EEXIST;
        for (int attempt = 0; !error && copied == EEXIST && attempt < freeNameTries; ++attempt)
            copied = copyExclusively(file, UniqueFileName::url(name, into));
        if (!error && copied != 0) error = std::error_code(copied, std::generic_category());
        if (error) failures.push_back("A rule could not copy " + name + ": " + error.message());
    }
    if (trashAfterwards && failures.empty() && moveToTrash) moveToTrash(file);
    return failures;
}

} // namespace orvane
