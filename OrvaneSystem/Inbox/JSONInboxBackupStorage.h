#pragma once
#include "OrvaneCore/Inbox/InboxBackupStorage.h"

#include <filesystem>

namespace orvane {

// Keeps the Inbox backup as a JSON file ("screencapture-backup.json" in the data folder).
// File errors are thrown as std::filesystem::filesystem_error, damaged content as InboxBackupDecodingError.
class JSONInboxBackupStorage final : public InboxBackupStorage {
public:
    explicit JSONInboxBackupStorage(std::filesystem::path fileURL) : fileURL_(std::move(fileURL)) {}

    std::optional<InboxBackup> load() override;
    void save(const InboxBackup& backup) override;
    void remove() override;
    // Renames a damaged backup to the same name with ".damaged" added, replacing an older one.
    void setAside() override;

    const std::filesystem::path& fileURL() const { return fileURL_; }

private:
    std::filesystem::path fileURL_;
};

} // namespace orvane
