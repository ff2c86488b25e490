#pragma once
#include <QByteArray>

#include <chrono>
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

// A change of the clipboard as the desktop announced it: its place in the change count, and the
// application whose window took the clipboard then, when it can be named.
struct PasteboardChange {
    std::int64_t count = 0;
    std::optional<std::string> owner;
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

    // Where the desktop announces each change (X11 with XFixes), the watcher reads every one as it
    // comes instead of looking for the newest now and then. Both on the reading thread: the next
    // change, waiting at most `patience` (none when none came or `wake` was called; with none, a
    // change made before the call is never left for later); the reads
    // that follow read the clipboard as that change left it, and `stillHolds` says afterwards
    // whether what they read was that change's (no later owner answered for it).
    virtual bool announcesChanges() { return false; }
    virtual std::optional<PasteboardChange> awaitChange(std::chrono::milliseconds) { return std::nullopt; }
    virtual bool stillHolds(const PasteboardChange&) { return true; }
    // From any thread: an awaitChange under way returns at once.
    virtual void wake() {}
};

} // namespace orvane
