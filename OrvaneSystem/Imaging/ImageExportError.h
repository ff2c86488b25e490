#pragma once
#include <stdexcept>

namespace orvane {

// Why an image could not be exported or scrubbed: the source is no image this build can read, or
// the destination could not be written (or no clean copy could be made).
class ImageExportError final : public std::runtime_error {
public:
    enum class Kind { unreadable, unwritable };
    explicit ImageExportError(Kind kind)
        : std::runtime_error(kind == Kind::unreadable ? "The image cannot be read" : "The image cannot be written"),
          kind_(kind) {}
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

} // namespace orvane
