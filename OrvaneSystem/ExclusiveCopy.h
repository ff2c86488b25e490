#pragma once
#include <filesystem>

namespace orvane {

// Copies an item (a folder with everything in it, links as links) to a destination that must not
// exist yet, the way a file manager copies: the modification and access times and the user's
// extended attributes (the "user." ones, where capture marks live) come along, so the copy is the
// same capture. Answers 0 or an errno value: EEXIST when the destination is taken. A failure
// removes whatever part of the copy was made. A destination that cannot hold extended
// attributes at all still gets the rest.
int copyExclusively(const std::filesystem::path& from, const std::filesystem::path& to);

} // namespace orvane
