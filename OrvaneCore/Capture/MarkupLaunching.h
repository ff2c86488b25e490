#pragma once
#include <filesystem>

namespace orvane {

// Opens an image in the desktop's own markup tool; false when no tool could take it.
class MarkupLaunching {
public:
    virtual ~MarkupLaunching() = default;
    virtual bool open(const std::filesystem::path& file) = 0;
};

} // namespace orvane
