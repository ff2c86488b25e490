#pragma once
#include "cloud/Database/CloudDatabase.h"
#include "cloud/Database/FolderCloudDatabase.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

namespace orvane {

// This installation's way into the cloud: the store of the cloud folder that is set now, or none
// while none is set (the build then cannot sync or share, as one without the cloud entitlement).
class CloudAccount {
public:
    // The container every record of the application lives in, and the one invitations must name.
    static constexpr const char* containerIdentifier = "iCloud.mellix.mac";

    explicit CloudAccount(std::function<std::shared_ptr<CloudDatabase>()> database) : database_(std::move(database)) {}
    // The cloud folder the function names at each call (empty: none), one store per folder, so what
    // a store has read of its folder is kept while the folder stays. `log` hears of refused files.
    static CloudAccount folder(std::function<std::filesystem::path()> root, FolderCloudDatabase::Identity identity,
                               FolderZone::Log log = {});

    bool isAvailable() const { return database() != nullptr; }
    // This installation goes on as `user`, in the stores made so far and in those made later; an
    // account not made of folders has no user of its own to change.
    void changeUser(const std::string& user) const {
        if (changeUser_) changeUser_(user);
    }
    std::shared_ptr<CloudDatabase> database() const { return database_ ? database_() : nullptr; }

private:
    std::function<std::shared_ptr<CloudDatabase>()> database_;
    std::function<void(const std::string&)> changeUser_;
};

} // namespace orvane
