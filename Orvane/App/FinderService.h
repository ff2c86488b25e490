#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

// The file manager's "Open With Orvane": keeps those of the files given that can hang (images,
// recordings, plain text and RTF) and hands them to the handler, or to `onUnavailable` while
// there is none yet. Main thread only.
class FinderService {
public:
    using Handler = std::function<void(const std::vector<std::filesystem::path>&)>;

    std::optional<Handler> handler;
    std::function<void()> onUnavailable = [] {};

    // The text to show the person when none of the files can hang; the files go nowhere then.
    std::optional<std::string> hangOnOrvane(const std::vector<std::filesystem::path>& files) const;

    // Images and recordings as the strip names them, or text files.
    static bool canHang(const std::filesystem::path& file);
};

} // namespace orvane
