#pragma once
#include <filesystem>
#include <stdexcept>

namespace orvane {

// The bug report's PDF could not be made at its destination (the folder is missing or closed to
// us, the disk is full). Nothing was left under that name.
class BugReportPDFError final : public std::runtime_error {
public:
    enum class Kind { fileWriteUnknown };
    explicit BugReportPDFError(const std::filesystem::path& file)
        : std::runtime_error("The PDF could not be written."), file_(file) {}
    Kind kind() const { return Kind::fileWriteUnknown; }
    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
};

} // namespace orvane
