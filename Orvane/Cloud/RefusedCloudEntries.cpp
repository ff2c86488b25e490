#include "Orvane/Cloud/RefusedCloudEntries.h"

#include "cloud/Database/CloudFolderPath.h"

#include <algorithm>

namespace orvane {

void RefusedCloudEntries::note(const std::string& line) {
    if (!line.starts_with("Refused ")) return;
    std::lock_guard lock(mutex_);
    lines_.push_back(line);
    if (lines_.size() > kept) lines_.pop_front();
}

bool RefusedCloudEntries::concerns(const std::string& zoneName) const {
    // A refusal names its file as owner/zone/file, each one component of the folder.
    const std::string zone = "/" + CloudFolderPath::component(zoneName) + "/";
    std::lock_guard lock(mutex_);
    return std::ranges::any_of(lines_, [&](const std::string& line) { return line.find(zone) != std::string::npos; });
}

} // namespace orvane
