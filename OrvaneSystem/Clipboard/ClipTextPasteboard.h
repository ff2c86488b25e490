#pragma once
#include "OrvaneCore/Clipboard/ClipText.h"

#include <vector>

class QMimeData;

namespace orvane {

// Copied texts going back onto the desktop's clipboard: the texts joined by one blank line as plain
// text; a single text with its styles also as RTF, unchanged (styles of several are never joined);
// always with the marker the clipboard watcher skips, since the history holds them already.
struct ClipTextPasteboard {
    // None for no texts.
    static QMimeData* mimeData(const std::vector<ClipText>& clips);
    static void write(const std::vector<ClipText>& clips);
};

} // namespace orvane
