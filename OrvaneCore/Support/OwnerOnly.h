#pragma once
#include <cstddef>
#include <filesystem>

namespace orvane {

// The application's folders hold every capture and its recognised text: nobody but their owner may
// read them. Folders and files lose every permission of the group and of others; links are never
// followed, and what they point to is left as it is.
namespace OwnerOnly {

// The folder (made when missing) mode 0700, everything inside it without the group's and others'
// permissions (a file 0644 becomes 0600, a user's executable 0755 becomes 0700). Entries that
// cannot be changed are skipped; their number is answered.
std::size_t restrict(const std::filesystem::path& folder);
// The folder alone (made when missing) mode 0700: nobody else reaches anything inside it from now
// on, whatever the modes inside say. 1 when it cannot be changed, else 0.
std::size_t restrictFolder(const std::filesystem::path& folder);
// A file that is there loses the group's and others' permissions; true when it is not there or
// was changed.
bool restrictFile(const std::filesystem::path& file);

// Makes the folder and every missing folder above it, each mode 0700; folders already there keep
// their modes. True when the folder is there afterwards.
bool makeFolders(const std::filesystem::path& folder);

// Makes the file, empty and mode 0600, unless something is already there; so a database made in it
// afterwards is born unreadable to others, and takes its journals along.
void makeFile(const std::filesystem::path& file);

} // namespace OwnerOnly
} // namespace orvane
