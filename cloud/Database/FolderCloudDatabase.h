#pragma once
#include "cloud/Database/CloudDatabase.h"
#include "cloud/Database/FolderZone.h"
#include "cloud/Security/CloudKeyring.h"
#include "OrvaneCore/Support/Date.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>
#include <tuple>

namespace orvane {

// The cloud database kept in a folder that a file-sync service mirrors between machines and
// people (Syncthing, say). Every installation writes only files named by its own device id, each
// written aside and renamed into place, a record's file before the record, so the sync service
// never has two writers of one file to reconcile:
//   zones/<owner>/<zone>/<device>.<n>.json      one save or delete (of a record or of the zone)
//   zones/<owner>/<zone>/<device>.<n>.asset     the file of the save <n>
//   zones/<owner>/<zone>/<device>.compacted.json  how far the device removed its superseded entries
// Owner and zone names are percent-encoded. The folder itself has no access control, so a zone
// that is shared is sealed (FolderZone, ZoneSeal): its files hold only what the share's key opens,
// each signed by its writer. The share is the record "cloudkit.zoneshare" with the owner's roster
// of admitted installations; a participant is the record each one writes for itself on joining,
// which the owner's installation admits when it next reads the zone. The invitation carries the
// key and the owner's signing key, and nothing in the folder stands in for it. Zones that are not
// shared (one's own pinned lanterns) stay in the clear. Orvane starts no sync service and contacts
// no host.
class FolderCloudDatabase final : public CloudDatabase {
public:
    struct Identity {
        // This user's owner name (made once, copied to the user's other machines).
        std::string userRecordName;
        // This installation's own id: an upper-case UUID.
        std::string deviceID;
        // The account's full name, shown to the others.
        std::string fullName;
        // The installation's signing key and the keys of its shares; none: nothing can be shared.
        std::shared_ptr<CloudKeyring> keyring;
    };

    // An empty root is no cloud at all: every call fails as without an account. `log` hears of the
    // files of the folder that are refused, once each.
    FolderCloudDatabase(std::filesystem::path root, Identity identity, std::shared_ptr<const Clock> clock = nullptr,
                        std::size_t compactAfter = 500, FolderZone::Log log = {});
    ~FolderCloudDatabase() override;

    const std::filesystem::path& root() const { return root_; }

    // A user whose own records (pinned lanterns, captures waiting for them) are in the folder, and
    // the installations that wrote them.
    struct FolderUser {
        std::string user;
        std::set<std::string> devices;
        auto operator<=>(const FolderUser&) const = default;
    };
    // Every such user of the folder, by their names; read from the folder's file names alone.
    static std::vector<FolderUser> usersIn(const std::filesystem::path& root);

    // This installation goes on as `user` (another of the person's installations), so their pinned
    // lanterns are one list. What it wrote as its earlier user's own records leaves the folder: only
    // this installation ever writes those files, and they would read as a second person.
    void changeUser(const std::string& user);

    std::string currentUserRecordName() const override;
    void saveZone(CloudScope scope, const CloudZoneID& zone) override;
    void deleteZone(CloudScope scope, const CloudZoneID& zone) override;
    void saveRecord(CloudScope scope, const CloudRecord& record) override;
    std::vector<std::pair<CloudRecordID, std::optional<CloudError>>>
    deleteRecords(CloudScope scope, const std::vector<CloudRecordID>& ids) override;
    std::vector<std::pair<CloudRecordID, CloudRecordResult>>
    fetchRecords(CloudScope scope, const std::vector<CloudRecordID>& ids,
                 const std::optional<std::set<std::string>>& desiredKeys) override;
    // Opened copies of sealed files go from this machine as soon as they are let go.
    void letGo(const std::vector<std::filesystem::path>& files) override;
    // What earlier runs left in the folder of opened copies (`CloudKeyring::openedFolder`) goes: at
    // a start, and at the first opening of a run, whichever comes first, once per run.
    static void clearEarlierRuns(const std::filesystem::path& openedFolder);
    CloudZoneChanges zoneChanges(CloudScope scope, const CloudZoneID& zone,
                                 const std::optional<std::vector<std::uint8_t>>& token,
                                 const std::optional<std::set<std::string>>& desiredKeys) override;
    bool isToken(const std::vector<std::uint8_t>& bytes) const override;
    std::vector<CloudRecord> query(CloudScope scope, const CloudZoneID& zone, const std::string& recordType,
                                   const std::string& sortDescendingBy, std::size_t limit) override;
    CloudShare fetchShare(CloudScope scope, const CloudZoneID& zone) override;
    void saveShare(CloudScope scope, const CloudZoneID& zone, const std::optional<std::string>& title,
                   CloudShare::Permission publicPermission) override;
    CloudShareAccess shareAccess(const CloudZoneID& zone) override;
    CloudShareMetadata fetchShareMetadata(const CloudShareMetadata& invitation) override;
    void acceptShare(const CloudShareMetadata& metadata) override;

private:
    std::filesystem::path usableRoot();
    std::string ownerOf(CloudScope scope, const CloudZoneID& zone) const;
    CloudKeyring& keyring() const;
    // The zone's folder, read up to what has arrived; sealed with `access` (else the keyring's).
    FolderZone& zoneAt(const std::filesystem::path& root, const std::string& owner, const std::string& zoneName,
                       const std::optional<CloudShareAccess>& access = std::nullopt);
    void refresh(FolderZone& zone);
    // The owner's installation takes new participants into its roster.
    void admitJoins(FolderZone& zone);
    // The zone an invitation names, read with its key (the cloud's errors when there is none to join).
    // Starts this installation's entries of an ended share of its own anew, past `through`.
    void restartOwnEntries(const CloudZoneID& own, std::uint64_t through);
    FolderZone& invitedZone(const CloudShareMetadata& invitation, bool mine);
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
                         const std::optional<std::set<std::string>>& desiredKeys);
    // The local, opened copy of a sealed zone's asset; empty when it does not open.
    std::filesystem::path opened(const FolderZone& zone, const FolderZone::Entry& entry);
    double nextTime(const FolderZone& zone, const std::optional<std::string>& recordName) const;

    std::filesystem::path root_;
    Identity identity_;
    std::shared_ptr<const Clock> clock_;
    std::size_t compactAfter_;
    FolderZone::Log log_;
    mutable std::mutex mutex_;
    std::map<std::filesystem::path, std::unique_ptr<FolderZone>> zones_;
    // Opened copies of sealed assets by the asset's file, in a folder of this instance's, gone with it
    // or as soon as their reader lets them go.
    std::filesystem::path openedFolder_;
    std::map<std::filesystem::path, std::filesystem::path> opened_;
    std::uint64_t openings_ = 0;
    // Files already checked: their size, modification time and SHA-256.
    std::map<std::filesystem::path, std::tuple<std::uint64_t, std::int64_t, std::string>> hashes_;
};

} // namespace orvane
