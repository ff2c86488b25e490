#pragma once
#include "OrvaneSystem/Clipboard/PasteboardContent.h"

class QMimeData;

namespace orvane {

// Orvane's own copies on the desktop's clipboard. X11 offers one item: several lanterns become one
// text/uri-list carrying the picture of the first; the picture goes out under its file's own type
// at once, and as image/png as well when that type is another, from the moment a worker has made
// it (the calling thread never decodes nor encodes). Every copy carries the marker type the
// clipboard watcher skips, so Orvane never takes its own copies back in.
struct LanternPasteboard {
    static QMimeData* mimeData(const PasteboardContent& content);
    static void write(const PasteboardContent& content);
    // Empties the clipboard when it still holds the copy this process last wrote and that copy was
    // of this content; a clipboard another application has taken since is left alone. True when
    // the copy was taken back.
    static bool withdraw(const PasteboardContent& content);
};

} // namespace orvane
