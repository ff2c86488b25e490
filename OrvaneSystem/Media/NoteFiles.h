#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The recordings of voice notes inside the Notes folder.
namespace orvane::NoteFiles {

// A kept recording's name: a UUID's upper-case text and ".m4a", nothing more.
bool isRecordingName(std::string_view name);

// Deletes the named recordings. The names come from the database, so each is taken only when it is
// a bare recording name and its resolved path lies in `folder`; anything else, and every failure,
// is passed over.
void remove(const std::filesystem::path& folder, const std::vector<std::string>& names);

} // namespace orvane::NoteFiles
