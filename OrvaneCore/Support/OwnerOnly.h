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

// Makes the file, empty and mode 0600, unless something is already there; so a database made in it
// afterwards is born unreadable to others, and takes its journals along.
void makeFile(const std::filesystem::path& file);

} // namespace OwnerOnly
} // namespace orvane
