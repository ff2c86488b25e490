#pragma once
#include <QByteArray>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

// A flavour as read: at most the bytes asked for, and how many the owner offered.
struct PasteboardBytes {
    QByteArray bytes;
    std::uint64_t offeredSize = 0;
};

// The text of a copy as UTF-8, cut at a character's end to at most the bytes asked for, and how
// many bytes the owner offered.
struct PasteboardText {
    std::string text;
    std::uint64_t offeredSize = 0;
    bool cut = false;
};

// The clipboard as the watcher reads it: a change count that grows with every change (read on
// the GUI thread), the formats on offer (MIME types) and their data. Everything else is read on
// the watcher's reading thread, one call at a time: another application answers these, and each
// call returns within a bounded time, with nothing when it did not answer.
class Pasteboard {
public:
    virtual ~Pasteboard() = default;
    virtual std::int64_t changeCount() const = 0;
    virtual std::vector<std::string> types() = 0;
    virtual std::optional<PasteboardBytes> data(const std::string& type, std::size_t limit) = 0;
    virtual std::optional<PasteboardText> string(std::size_t limit) = 0;
    // The local files on offer, in their order.
    virtual std::vector<std::filesystem::path> fileURLs() = 0;
};

} // namespace orvane
