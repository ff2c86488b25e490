#pragma once
#include "cloud/Account/CloudAccount.h"
#include "cloud/Lanterns/CloudItem.h"
#include "cloud/Lanterns/MobileStripRecord.h"
#include "OrvaneCore/Model/Lantern.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace orvane {

// The private database of the application's container: pinned lanterns mirrored as "PinnedLantern"
// records, captures waiting for this user as "IncomingCapture" records (whichever installation
// downloads one first deletes it), and the mobile strip. Every call blocks on the cloud and throws
// its error unchanged.
class CloudLanterns final : public MobileStripCloud {
public:
    static constexpr const char* containerID = CloudAccount::containerIdentifier;
    // The most records one listing reads.
    static constexpr std::size_t queryLimit = 400;

    // Whether pinned lanterns can sync: a cloud folder is set. Asked afresh by every caller.
    static bool isAvailable(const CloudAccount& account) { return account.isAvailable(); }

    explicit CloudLanterns(std::shared_ptr<CloudDatabase> database, std::shared_ptr<const Clock> clock = nullptr);

    void savePinned(const Lantern& lantern);
    void removePinned(const LanternID& id);
    // Newest first.
    std::vector<CloudItem> items(const std::string& recordType);
    std::vector<CloudItem> pinnedItems() { return items(CloudRecordType::pinnedLantern); }
    void sendIncoming(const std::filesystem::path& file);
    // Copies every incoming capture with a file into the folder and deletes their records; the paths
    // of the copies in the listed order. On a failure the copies this call made are removed again,
    // so the next pass brings each record once.
    std::vector<std::filesystem::path> downloadIncoming(const std::filesystem::path& folder);
    // A new empty file in the folder named after what the record says, made exclusively.
    static std::filesystem::path uniqueDestination(const std::filesystem::path& folder, const std::string& name);

    std::vector<MobileStripRecord> fetchAll() override;
    void save(const std::string& id, const std::filesystem::path& fileURL, const std::string& name, Date createdAt,
              bool pinned, const std::string& device) override;
    void remove(const std::vector<std::string>& ids) override;

private:
    CloudItem item(const CloudRecord& record) const;

    std::shared_ptr<CloudDatabase> database_;
    std::shared_ptr<const Clock> clock_;
};

} // namespace orvane
