/*
 * Recognises recording names and deletes such files, checking first the name and then the folder
 * the resolved path lies in.
 */
#include "OrvaneSystem/Media/NoteFiles.h"

#include "OrvaneCore/Support/Uuid.h"

#include <algorithm>
#include <cctype>

namespace orvane::NoteFiles {

bool isRecordingName(std::string_view name) {
    constexpr std::string_view suffix = ".m4a";
    // 36 characters of UUID text plus 4 of suffix make exactly 40.
    if (name.size() != 36 + suffix.size() || !name.ends_with(suffix)) return false;
    const std::string_view uuid = name.substr(0, 36);
    // The cast is needed because islower() is undefined for negative char values.
    return std::ranges::none_of(uuid, [](char c) { return std::islower(static_cast<unsigned char>(c)); }) &&
           Uuid::parse(uuid).has_value();
}

void remove(const std::filesystem::path& folder, const std::vector<std::string>& names) {
    std::error_code error;
    // Resolved like each file below, so the comparison also holds when the folder itself is
    // reached through a link.
    const auto home = std::filesystem::weakly_canonical(folder, error);
    if (error) return;
    for (const auto& name : names) {
        if (!isRecordingName(name)) continue;
        // A link planted under a recording's name resolves elsewhere and is left alone.
        const auto file = std::filesystem::weakly_canonical(home / name, error);
        if (error || file.parent_path() != home) continue;
        std::filesystem::remove(file, error);
    }
}

} // namespace orvane::NoteFiles
