#pragma once
#include <QByteArray>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

// The clipboard as the watcher reads it: a change count that grows with every change, the formats
// on offer (MIME types) and their data. Read on the GUI thread.
class Pasteboard {
public:
    virtual ~Pasteboard() = default;
    virtual std::int64_t changeCount() const = 0;
    virtual std::vector<std::string> types() const = 0;
    virtual std::optional<QByteArray> data(const std::string& type) const = 0;
    virtual std::optional<std::string> string() const = 0;
    // The local files on offer, in their order.
    virtual std::vector<std::filesystem::path> fileURLs() const = 0;
};

} // namespace orvane
