#include "cloud/Account/CloudAccount.h"

namespace orvane {

CloudAccount CloudAccount::folder(std::function<std::filesystem::path()> root, FolderCloudDatabase::Identity identity,
                                  FolderZone::Log log) {
    struct Stores {
        std::mutex mutex;
        std::map<std::filesystem::path, std::shared_ptr<CloudDatabase>> byRoot;
    };
    auto stores = std::make_shared<Stores>();
    return CloudAccount([stores, root = std::move(root), identity = std::move(identity),
                         log = std::move(log)]() -> std::shared_ptr<CloudDatabase> {
        const std::filesystem::path folder = root();
        if (folder.empty()) return nullptr;
        std::lock_guard lock(stores->mutex);
        auto& store = stores->byRoot[folder];
        if (!store) store = std::make_shared<FolderCloudDatabase>(folder, identity, nullptr, 500, log);
        return store;
    });
}

} // namespace orvane
