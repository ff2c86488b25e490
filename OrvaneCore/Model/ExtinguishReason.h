#pragma once

namespace orvane {

// Why lanterns left the current strip.
enum class ExtinguishReason {
    capacity, // pushed off a full strip by another lantern that came to count on it
    removed,  // taken down into the basket
    trashed,  // taken down with its file moved to the system trash
    fileGone, // its record was deleted (its file is gone, or it was forgotten on purpose)
    moved,    // moved to another strip
    snoozed,
    expired,
};

} // namespace orvane
