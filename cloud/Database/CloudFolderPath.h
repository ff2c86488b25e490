#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace orvane {

// Names that come from other people (owner and zone names of a share) become folder names in the
// cloud folder, and folders there get emptied: each name is one percent-encoded component, and
// every path is checked to stay inside the folder and to pass through no link.
struct CloudFolderPath {
    // Every byte but A-Za-z0-9 . _ - as %XX, and a leading dot too, so no name reads as "." or "..",
    // a hidden file or a path. The empty name stays empty: callers refuse it.
    static std::string component(std::string_view name);
    // The path inside `root`; CloudError internalError when it would lead outside or through a link.
    static std::filesystem::path inside(const std::filesystem::path& root, const std::filesystem::path& relative);
};

} // namespace orvane
