/*
 * Makes an account whose two closures share one locked set of stores: one closure finds or makes
 * the database of the folder named at that moment, the other changes the user in all of them.
 */
#include "cloud/Account/CloudAccount.h"

namespace orvane {

CloudAccount CloudAccount::folder(std::function<std::filesystem::path()> root, FolderCloudDatabase::Identity identity,
                                  FolderZone::Log log) {
    struct Stores {
        std::mutex mutex;
        FolderCloudDatabase::Identity identity;
        std::map<std::filesystem::path, std::shared_ptr<FolderCloudDatabase>> byRoot;
    };
    auto stores = std::make_shared<Stores>();
    stores->identity = std::move(identity);
    CloudAccount account([stores, root = std::move(root), log = std::move(log)]() -> std::shared_ptr<CloudDatabase> {
        const std::filesystem::path folder = root();
        if (folder.empty()) return nullptr;
        std::lock_guard lock(stores->mutex);
        // A folder that was set earlier and is set again gets its earlier store back, with what
        // that has read.
        auto& store = stores->byRoot[folder];
        if (!store) store = std::make_shared<FolderCloudDatabase>(folder, stores->identity, nullptr, 500, log);
        return store;
    });
    account.changeUser_ = [stores](const std::string& user) {
        std::lock_guard lock(stores->mutex);
        // Set under the same lock that guards making stores, so a later one starts as the new
        // user.
        stores->identity.userRecordName = user;
        for (const auto& [folder, store] : stores->byRoot) store->changeUser(user);
    };
    return account;
}

} // namespace orvane
