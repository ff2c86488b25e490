#pragma once
#include "cloud/Database/CloudRecord.h"
#include "cloud/Database/CloudShare.h"
#include "cloud/Security/InstallationKey.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>

namespace orvane {

// This installation's secrets for shared zones: its signing key, made once, and the access of every
// share it made or joined. They stay in "keys.json" (0600) of a folder only the owner reaches,
// beside the data they protect; files opened from sealed zones wait in its "Opened" folder until
// they are copied. Read on first use; a file that cannot be read is never written over, since
// that would lose every key in it. Thread-safe; throws CloudError internalError.
class CloudKeyring {
public:
    explicit CloudKeyring(std::filesystem::path folder);

    InstallationKey installationKey();
    // Zones by their owner's real name.
    std::optional<CloudShareAccess> access(const CloudZoneID& zone);
    void keep(const CloudZoneID& zone, const CloudShareAccess& access);
    void forget(const CloudZoneID& zone);
    std::filesystem::path openedFolder() const { return folder_ / "Opened"; }

private:
    void load();
    void save();

    std::filesystem::path folder_;
    std::mutex mutex_;
    bool loaded_ = false;
    std::optional<InstallationKey> installation_;
    std::map<CloudZoneID, CloudShareAccess> zones_;
};

} // namespace orvane
