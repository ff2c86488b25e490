#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>

namespace orvane {

// An image file could not be written (its folder is missing or closed to us, the disk is full, the
// encoder refused): the one failure of writing an image, with the file it was meant for. Nothing
// was left behind under that name.
class ImageWriteError final : public std::runtime_error {
public:
    enum class Kind { fileWriteUnknown };
    explicit ImageWriteError(const std::filesystem::path& file)
        : std::runtime_error("The file “" + file.filename().string() + "” could not be saved."), file_(file) {}
    Kind kind() const { return Kind::fileWriteUnknown; }
    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
};

} // namespace orvane
