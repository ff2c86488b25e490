#pragma once
#include "cloud/Database/FolderCloudDatabase.h"
#include "Support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace orvane::testing {

namespace fs = std::filesystem;

// Time moves only when a test moves it.
class CloudClock final : public Clock {
public:
    explicit CloudClock(double start = 1'700'000'000) : time(start) {}
    Date now() const override { return Date{time}; }
    double time;
};

inline const std::string userA = "A0000000-0000-4000-8000-00000000000A";
inline const std::string userB = "B0000000-0000-4000-8000-00000000000B";
inline const std::string deviceA = "DA000000-0000-4000-8000-0000000000DA";
inline const std::string deviceB = "DB000000-0000-4000-8000-0000000000DB";

// One installation over a cloud folder, with its own clock, and its keys beside the folder: two
// made with one device id are one installation (its folder mirrored elsewhere, or started again).
struct Installation {
    Installation(const fs::path& root, const std::string& user, const std::string& device, const std::string& name,
                 double time = 1'700'000'000, std::size_t compactAfter = 500)
        : clock((made(root), std::make_shared<CloudClock>(time))),
          keys(root.empty() ? fs::path() : root.parent_path() / ("Keys " + device)),
          database(std::make_shared<FolderCloudDatabase>(
              root, FolderCloudDatabase::Identity{user, device, name, std::make_shared<CloudKeyring>(keys)}, clock,
              compactAfter, [this](const std::string& line) { refused.push_back(line); })) {}
    // The person's cloud folder is there, unless a file stands in its place.
    static void made(const fs::path& root) {
        std::error_code error;
        if (root.empty() || fs::exists(fs::symlink_status(root, error))) return;
        // As turning sync on makes it: only its owner reads it.
        fs::create_directories(root, error);
        fs::permissions(root, fs::perms::owner_all, fs::perm_options::replace, error);
    }
    std::shared_ptr<CloudClock> clock;
    fs::path keys;
    std::vector<std::string> refused;
    std::shared_ptr<FolderCloudDatabase> database;
};

// The invitation to one's own zone, as its link carries it.
inline CloudShareMetadata invitationTo(Installation& owner, const std::string& zoneName, const std::string& ownerName) {
    CloudShareMetadata invitation{"iCloud.mellix.mac", {zoneName, ownerName}, {}, CloudShareParticipant::Role::privateUser};
    invitation.access = owner.database->shareAccess({zoneName, CloudDatabase::currentUserDefaultName});
    return invitation;
}

inline CloudRecord captureRecord(const std::string& name, const CloudZoneID& zone, const std::optional<fs::path>& file,
                                 const std::string& title = "Shot.png") {
    CloudRecord record;
    record.recordType = "SharedCapture";
    record.recordID = {name, zone};
    record.fields["name"] = title;
    record.fields["createdAt"] = Date{100};
    if (file) record.fields["file"] = CloudAsset{*file};
    return record;
}

} // namespace orvane::testing
