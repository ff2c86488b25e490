#pragma once
#include "cloud/Database/CloudDatabase.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

namespace orvane {

// The cloud of several users in memory, for tests: every user reaches it through a
// MemoryCloudDatabase of their own, and a test scripts the errors the next calls meet and reads
// which calls were made. Assets are copied into a folder the server owns.
class MemoryCloudServer {
public:
    explicit MemoryCloudServer(std::filesystem::path assetFolder) : assetFolder_(std::move(assetFolder)) {}

    // The calls made so far, as "<user> <operation> <detail>" lines, and a way to forget them.
    std::vector<std::string> calls() const;
    void clearCalls();
    // The next call of that operation ("saveRecord", "zoneChanges", …), by any user, throws the error.
    void failNext(const std::string& operation, CloudError error);
    // Every call of that operation fails until it is allowed again.
    void failAlways(const std::string& operation, std::optional<CloudError> error);
    // Zone changes come in pages of at most this many records.
    void setPageSize(std::size_t size);
    // Makes every token of the zone expire, as a server that dropped its history.
    void expireTokens(const CloudZoneID& zone);
    void setName(const std::string& user, const std::string& givenName, const std::string& familyName);

private:
    friend class MemoryCloudDatabase;
    struct Entry {
        std::uint64_t sequence = 0;
        std::optional<CloudRecord> record; // none: deleted
        std::string recordType;
    };
    struct Zone {
        bool exists = true;
        std::uint64_t generation = 0;
        std::uint64_t expiredBefore = 0;
        std::map<std::string, Entry> records;
        std::optional<CloudShare> share;
        std::vector<std::string> members;
    };
    void enter(const std::string& user, const std::string& operation, const std::string& detail);

    mutable std::mutex mutex_;
    std::filesystem::path assetFolder_;
    std::map<CloudZoneID, Zone> zones_;
    std::uint64_t sequence_ = 0;
    std::uint64_t assets_ = 0;
    std::vector<std::string> calls_;
    std::map<std::string, std::deque<CloudError>> failures_;
    std::map<std::string, CloudError> always_;
    std::size_t pageSize_ = 0;
    std::map<std::string, std::pair<std::string, std::string>> names_;
    std::map<CloudZoneID, CloudShareAccess> accesses_;
};

class MemoryCloudDatabase final : public CloudDatabase {
public:
    MemoryCloudDatabase(std::shared_ptr<MemoryCloudServer> server, std::string userRecordName);

    std::string currentUserRecordName() const override { return user_; }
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
    CloudShareAccess shareAccess(const CloudZoneID& zone) override;
    CloudShareMetadata fetchShareMetadata(const CloudShareMetadata& invitation) override;
    void acceptShare(const CloudShareMetadata& metadata) override;

private:
    using Zone = MemoryCloudServer::Zone;
    CloudZoneID resolve(CloudScope scope, const CloudZoneID& zone) const;
    Zone& open(CloudScope scope, const CloudZoneID& zone);
    CloudShareParticipant person(const std::string& user, CloudShareParticipant::Role role) const;

    std::shared_ptr<MemoryCloudServer> server_;
    std::string user_;
};

} // namespace orvane
