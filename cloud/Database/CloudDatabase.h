#pragma once
#include "cloud/Database/CloudError.h"
#include "cloud/Database/CloudRecord.h"
#include "cloud/Database/CloudShare.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace orvane {

enum class CloudScope {
    // The user's own zones.
    privateDatabase,
    // Zones of other users whose shares this user accepted.
    sharedDatabase,
};

struct CloudRecordDeletion {
    CloudRecordID recordID;
    std::string recordType;
    friend bool operator==(const CloudRecordDeletion&, const CloudRecordDeletion&) = default;
};

// What changed in a zone since a token.
struct CloudZoneChanges {
    std::vector<CloudRecord> changed;
    std::vector<CloudRecordDeletion> deleted;
    // Opaque bytes to hand back to the next fetch.
    std::vector<std::uint8_t> token;
    // Fetch again from `token` for the rest.
    bool moreComing = false;
};

// One record's answer inside a call for several: the record, or its own error.
using CloudRecordResult = std::variant<CloudRecord, CloudError>;

// The cloud store of one installation: zones of records with assets, the changes of a zone since a
// token, queries, zone-wide shares and their acceptance. Every call blocks until it is done and
// throws CloudError; call it off the main thread. Thread-safe.
class CloudDatabase {
public:
    // The owner name that stands for the current user, whatever their real name.
    static constexpr const char* currentUserDefaultName = "__defaultOwner__";
    // The zone every user has without making it.
    static constexpr const char* defaultZoneName = "_defaultZone";

    virtual ~CloudDatabase() = default;

    // This user's own record name: what others see as owner and creator.
    virtual std::string currentUserRecordName() const = 0;

    // Saving a zone that exists changes nothing.
    virtual void saveZone(CloudScope scope, const CloudZoneID& zone) = 0;
    virtual void deleteZone(CloudScope scope, const CloudZoneID& zone) = 0;

    // Writes every field (the record replaces what the store held under its name).
    virtual void saveRecord(CloudScope scope, const CloudRecord& record) = 0;
    // Per record: none, or its own error (unknownItem when it was not there).
    virtual std::vector<std::pair<CloudRecordID, std::optional<CloudError>>>
    deleteRecords(CloudScope scope, const std::vector<CloudRecordID>& ids) = 0;
    // Only the fields named in `desiredKeys` when given.
    virtual std::vector<std::pair<CloudRecordID, CloudRecordResult>>
    fetchRecords(CloudScope scope, const std::vector<CloudRecordID>& ids,
                 const std::optional<std::set<std::string>>& desiredKeys) = 0;
    // The caller is done with these files of fetched records (it copied them, or gave up): a store
    // that made them only to be read lets them go now. One that keeps its files keeps them.
    virtual void letGo(const std::vector<std::filesystem::path>& files) { (void)files; }
    // From the beginning without a token; changeTokenExpired when the token can no longer be followed.
    virtual CloudZoneChanges zoneChanges(CloudScope scope, const CloudZoneID& zone,
                                         const std::optional<std::vector<std::uint8_t>>& token,
                                         const std::optional<std::set<std::string>>& desiredKeys) = 0;
    // Whether bytes are a token of this store at all.
    virtual bool isToken(const std::vector<std::uint8_t>& bytes) const = 0;
    // Records of one type, newest first by a date field, at most `limit`.
    virtual std::vector<CloudRecord> query(CloudScope scope, const CloudZoneID& zone, const std::string& recordType,
                                           const std::string& sortDescendingBy, std::size_t limit) = 0;

    // The zone's share; unknownItem when it has none.
    virtual CloudShare fetchShare(CloudScope scope, const CloudZoneID& zone) = 0;
    // Makes or replaces the zone's share.
    virtual void saveShare(CloudScope scope, const CloudZoneID& zone, const std::optional<std::string>& title,
                           CloudShare::Permission publicPermission) = 0;
    // What an invitation to one of this user's zones carries, made the first time (and anew for a
    // zone shared again after it was deleted, so those who held the old one read nothing new).
    virtual CloudShareAccess shareAccess(const CloudZoneID& zone) = 0;
    // What the cloud holds of the share an invitation names, without joining it: the share's own
    // title, its owner and this user's role (owner when the zone is this user's), and the access
    // the invitation carried. An invitation tells where to look and how to read; what it says of
    // the share itself is not believed.
    virtual CloudShareMetadata fetchShareMetadata(const CloudShareMetadata& invitation) = 0;
    // Joins the share the invitation names: its zone appears in this user's shared database.
    virtual void acceptShare(const CloudShareMetadata& metadata) = 0;
};

} // namespace orvane
