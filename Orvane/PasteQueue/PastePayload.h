#pragma once
#include "OrvaneCore/Model/LanternKind.h"

#include <QByteArray>
#include <QImage>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

// What one paste-queue item offers on the clipboard, in order, and what the pill shows for it.
struct PastePayload {
    struct Entry {
        std::string type; // a MIME type
        QByteArray data;
    };
    std::vector<Entry> entries;
    std::string detail;
    std::optional<QImage> image;
};

// The flavours of a lantern's file: an image offers its own type, a PNG form when that type is
// another, then its file's address; recordings and files their address only. None when the file
// is gone. Reads the file: call it off the main thread.
std::optional<std::vector<PastePayload::Entry>> pasteEntries(const std::filesystem::path& file, LanternKind kind);
// The pill's line for a text: its first non-empty line, trimmed of blanks, quoted when it holds at
// most 40 characters, else its first 40 and an ellipsis.
std::string pasteDetail(const std::string& text);
// A text item's payload.
PastePayload textPayload(const std::string& text);

} // namespace orvane
