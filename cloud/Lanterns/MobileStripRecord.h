#pragma once
#include "OrvaneCore/Support/Date.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

// One capture of the mobile strip, a "MobileLantern" record of the private zone "MobileStrip".
struct MobileStripRecord {
    std::string id;
    std::string name;
    Date createdAt;
    bool isPinned = false;
    std::string device;
    std::optional<std::filesystem::path> fileURL;
    friend bool operator==(const MobileStripRecord&, const MobileStripRecord&) = default;
};

// The mobile strip's records: every one, one saved, some deleted. Calls block on the cloud.
class MobileStripCloud {
public:
    virtual ~MobileStripCloud() = default;
    virtual std::vector<MobileStripRecord> fetchAll() = 0;
    virtual void save(const std::string& id, const std::filesystem::path& fileURL, const std::string& name, Date createdAt,
                      bool pinned, const std::string& device) = 0;
    virtual void remove(const std::vector<std::string>& ids) = 0;
};

} // namespace orvane

template <> struct std::hash<orvane::MobileStripRecord> {
    std::size_t operator()(const orvane::MobileStripRecord& record) const noexcept;
};
