/*
 * Picks the service by whether the account has a database at the time of the call; a service
 * already handed out stays as it was.
 */
#include "cloud/Shared/SharedStripsCloud.h"

#include "cloud/Shared/FolderSharedStrips.h"
#include "cloud/Shared/UnavailableSharedStrips.h"

namespace orvane {

std::shared_ptr<SharedStripService> SharedStripsCloud::service(const CloudAccount& account) {
    if (auto database = account.database()) return std::make_shared<FolderSharedStrips>(std::move(database));
    return std::make_shared<UnavailableSharedStrips>();
}

} // namespace orvane
