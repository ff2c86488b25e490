#pragma once
#include "cloud/Database/CloudDatabase.h"
#include "cloud/Database/FolderZone.h"
#include "OrvaneCore/Support/Date.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>

namespace orvane {

// The cloud database kept in a folder that a file-sync service mirrors between machines and
// people (Syncthing, say). Every installation writes only files named by its own device id, each
// written aside and renamed into place, a record's file before the record, so the sync service
// never has two writers of one file to reconcile:
//   users/<user>/<device>.json                  the name of the installation's user
//   zones/<owner>/<zone>/<device>.<n>.json      one save or delete (of a record or of the zone)
//   zones/<owner>/<zone>/<device>.<n>.asset     the file of the save <n>
//   zones/<owner>/<zone>/<device>.compacted.json  how far the device removed its superseded entries
// Owner and zone names are percent-encoded; a share's participants are records of the zone, and
// the share itself is the record "cloudkit.zoneshare". The folder has no access control: whoever
// can read it reads every zone in it. Orvane starts no sync service and contacts no host.
class FolderCloudDatabase final : public CloudDatabase {
public:
    struct Identity {
        // This user's owner name (made once, copied to the user's other machines).
        std::string userRecordName;
        // This installation's own id: an upper-case UUID.
        std::string deviceID;
        // The account's full name, shown to the others.
        std::string fullName;
    };

    // An empty root is no cloud at all: every call fails as without an account.
    FolderCloudDatabase(std::filesystem::path root, Identity identity, std::shared_ptr<const Clock> clock = nullptr,
                        std::size_t compactAfter = 500);
    ~FolderCloudDatabase() override;

    const std::filesystem::path& root() const { return root_; }

    std::string currentUserRecordName() const override { return identity_.userRecordName; }
    void saveZone(CloudScope scope, const CloudZoneID& zone) override;
    void deleteZone(CloudScope scope, const CloudZoneID& zone) override;
    void saveRecord(CloudScope scope, const CloudRecord& record) override;
    std::vector<std::pair<CloudRecordID, std::optional<CloudError>>>
    deleteRecords(CloudScope scope, const std::vector<CloudRecordID>& ids) override;
    std::vector<std::pair<CloudRecordID, CloudRecordResult>>
    fetchRecords(CloudScope scope, const std::vector<CloudRecordID>& ids,
                 const std::optional<std::set<std::string>>& desiredKeys) override;
    CloudZoneChanges zoneChanges(CloudScope scope, const CloudZoneID& zone,
                                 const std::optional<std::vector<std::uint8_t>>& token,
                                 const std::optional<std::set<std::string>>& desiredKeys) override;
    bool isToken(const std::vector<std::uint8_t>& bytes) const override;
    std::vector<CloudRecord> query(CloudScope scope, const CloudZoneID& zone, const std::string& recordType,
                                   const std::string& sortDescendingBy, std::size_t limit) override;
    CloudShare fetchShare(CloudScope scope, const CloudZoneID& zone) override;
    void saveShare(CloudScope scope, const CloudZoneID& zone, const std::optional<std::string>& title,
                   CloudShare::Permission publicPermission) override;
    CloudShareMetadata fetchShareMetadata(const CloudZoneID& zone) override;
    void acceptShare(const CloudShareMetadata& metadata) override;

private:
    std::filesystem::path usableRoot();
    void writeIdentity(const std::filesystem::path& root);
    std::string ownerOf(CloudScope scope, const CloudZoneID& zone) const;
    // The zone's folder, read up to what has arrived.
    FolderZone& zoneAt(const std::filesystem::path& root, const std::string& owner, const std::string& zoneName);
    // The zone, readable by this user in that scope (else the cloud's errors).
    FolderZone& open(CloudScope scope, const CloudZoneID& zone);
    bool takesPart(const FolderZone& zone) const;
    // Writes the entry under this device's next free counter, the file it carries first.
    void append(FolderZone& zone, FolderZone::Entry entry, const std::optional<std::filesystem::path>& assetSource);
    FolderZone::Entry draft(const FolderZone& zone, FolderZone::Op op, const std::string& recordType,
                            const std::string& recordName) const;
    // Removes this device's files that no longer count; past `compactAfter` their entries too.
    void tidy(FolderZone& zone);
    // In a deleted zone every file of this device goes.
    void forgetOwnFiles(FolderZone& zone);
    void removeEntries(FolderZone& zone, const std::vector<const FolderZone::Entry*>& entries);
    bool assetMatches(const std::filesystem::path& file, std::uint64_t size, const std::string& sha256);
    CloudRecord recordOf(const FolderZone& zone, const CloudZoneID& zoneID, const FolderZone::Entry& entry,
                         const std::optional<std::set<std::string>>& desiredKeys) const;
    CloudShareParticipant participant(const std::string& user, CloudShareParticipant::Role role) const;
    double nextTime(const FolderZone& zone, const std::optional<std::string>& recordName) const;

    std::filesystem::path root_;
    Identity identity_;
    std::shared_ptr<const Clock> clock_;
    std::size_t compactAfter_;
    std::mutex mutex_;
    bool identityWritten_ = false;
    std::map<std::filesystem::path, std::unique_ptr<FolderZone>> zones_;
    // Files already checked: their size, modification time and SHA-256.
    std::map<std::filesystem::path, std::tuple<std::uint64_t, std::int64_t, std::string>> hashes_;
};

} // namespace orvane
