#pragma once
#include "cloud/Database/CloudDatabase.h"
#include "cloud/Shared/SharedStripService.h"

#include <memory>
#include <set>

namespace orvane {

// The shared-strip service over a cloud database: one zone per shared strip with a zone-wide share,
// the owner's in its private database, the members' in their shared one.
class FolderSharedStrips final : public SharedStripService {
public:
    // The keys the change fetch asks for: never the file.
    static const std::set<std::string>& changeKeys();
    // Records downloaded per request.
    static constexpr std::size_t downloadBatch = 8;

    explicit FolderSharedStrips(std::shared_ptr<CloudDatabase> container);

    CloudShare createShare(const SharedStripKey& key, const std::string& title) override;
    std::optional<CloudShare> existingShare(const SharedStripKey& key) override;
    std::vector<SharedParticipant> participants(const SharedStripKey& key) override;
    void post(const SharedCapture& capture, const std::filesystem::path& fileURL, const SharedStripKey& key) override;
    void deleteCapture(const std::vector<std::string>& recordNames, const SharedStripKey& key) override;
    SharedZoneChanges changes(const SharedStripKey& key, const std::optional<std::vector<std::uint8_t>>& token) override;
    std::map<std::string, std::filesystem::path> download(const std::vector<std::string>& recordNames,
                                                          const SharedStripKey& key,
                                                          const std::filesystem::path& folder) override;
    CloudShareMetadata lookUp(const CloudShareMetadata& invitation) override;
    AcceptedSharedStrip accept(const CloudShareMetadata& metadata) override;
    void leave(const SharedStripKey& key) override;
    void stopSharing(const SharedStripKey& key) override;
    std::optional<SharedStripInvitation> itemProvider(const SharedStripKey& key, const std::string& title,
                                                      const std::optional<CloudShare>& existing,
                                                      std::function<void(const CloudShare&)> onShare) override;

    // Where a key points: the private database and this user's zone for an owner, the shared
    // database and the owner's zone for a member.
    static CloudScope scope(const SharedStripKey& key);
    static CloudZoneID zone(const SharedStripKey& key);

    // How many shares one strip can have had, one zone each.
    static constexpr std::size_t maxZonesPerStrip = 1000;

private:
    // The key's zone, or the first after it whose share was never stopped.
    SharedStripKey unspent(const SharedStripKey& key);
    SharedZoneChanges fetchZone(const SharedStripKey& key, const std::optional<std::vector<std::uint8_t>>& token);

    std::shared_ptr<CloudDatabase> container_;
};

// The cloud's answers that mean something to the shared strips: no account, and a zone that is gone.
[[noreturn]] void rethrowMapped();

} // namespace orvane
