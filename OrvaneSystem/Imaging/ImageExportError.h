#pragma once
#include <exception>

namespace orvane::ImageExporter {

// Why an image copy could not be made. It carries no message: callers word it for the user.
class ExportError : public std::exception {
public:
    enum class Kind {
        unreadable, // the source is not a readable image, or covering its regions gave nothing
        unwritable, // the destination could not be created or finished
    };

    explicit ExportError(Kind kind) : kind_(kind) {}
    static ExportError unreadable() { return ExportError(Kind::unreadable); }
    static ExportError unwritable() { return ExportError(Kind::unwritable); }

    Kind kind() const { return kind_; }
    const char* what() const noexcept override {
        return kind_ == Kind::unreadable ? "the image cannot be read" : "the image cannot be written";
    }

private:
    Kind kind_;
};

} // namespace orvane::ImageExporter
