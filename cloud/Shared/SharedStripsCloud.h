#pragma once
#include "cloud/Account/CloudAccount.h"
#include "cloud/Shared/SharedStripService.h"

#include <memory>

namespace orvane {

struct SharedStripsCloud {
    // The owner name a strip this user is about to share gets in its key.
    static constexpr const char* currentUserName = CloudDatabase::currentUserDefaultName;
    // The folder's service while a cloud folder is set, else the one that is unavailable.
    static std::shared_ptr<SharedStripService> service(const CloudAccount& account);
};

} // namespace orvane
