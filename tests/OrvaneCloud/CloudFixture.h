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

// One installation over a cloud folder, with its own clock.
struct Installation {
    Installation(const fs::path& root, const std::string& user, const std::string& device, const std::string& name,
                 double time = 1'700'000'000, std::size_t compactAfter = 500)
        : clock(std::make_shared<CloudClock>(time)),
          database(std::make_shared<FolderCloudDatabase>(root, FolderCloudDatabase::Identity{user, device, name}, clock,
                                                         compactAfter)) {}
    std::shared_ptr<CloudClock> clock;
    std::shared_ptr<FolderCloudDatabase> database;
};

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
