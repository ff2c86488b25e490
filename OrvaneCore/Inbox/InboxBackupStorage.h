#pragma once
#include "OrvaneCore/Inbox/InboxBackup.h"

#include <optional>

namespace orvane {

// Where the settings replaced by the Inbox takeover are kept. Every operation throws on failure;
// `load` throws InboxBackupDecodingError when the stored backup is damaged.
class InboxBackupStorage {
public:
    virtual ~InboxBackupStorage() = default;
    // None when nothing is stored.
    virtual std::optional<InboxBackup> load() = 0;
    // Replaces any earlier backup.
    virtual void save(const InboxBackup& backup) = 0;
    // Nothing to do when none is stored.
    virtual void remove() = 0;
    // Moves a damaged backup out of the way, kept for inspection, so it no longer blocks giving back.
    virtual void setAside() = 0;
};

} // namespace orvane
