#include "OrvaneCore/Model/LanternKind.h"

#include <algorithm>
#include <string>
#include <unordered_set>

namespace orvane {

std::optional<LanternKind> lanternKindFromPathExtension(std::string_view extension) {
    // Function-local statics: built once, safely, on first use from any thread.
    static const std::unordered_set<std::string> images{"png", "jpg", "jpeg", "heic", "heif",
                                                        "tiff", "tif", "gif", "webp"};
    // The recordings desktops write: GNOME's recorder WebM, OBS Matroska, most others MPEG-4.
    static const std::unordered_set<std::string> videos{"mov", "mp4", "webm", "mkv"};
    std::string lower(extension);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (images.contains(lower)) return LanternKind::image;
    if (videos.contains(lower)) return LanternKind::video;
    return std::nullopt;
}

std::optional<LanternKind> lanternKindOfFile(const std::filesystem::path& file) {
    const std::string extension = file.extension().string();
    return lanternKindFromPathExtension(extension.empty() ? extension : extension.substr(1));
}

} // namespace orvane
