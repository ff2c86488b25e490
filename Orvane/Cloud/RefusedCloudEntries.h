#pragma once
#include <deque>
#include <mutex>
#include <string>

namespace orvane {

// What the cloud folder's readers refused this run (forged, changed, swapped or planted files),
// as their log lines say it, so a strip's sharing window can tell that its share has some. The
// readers note from the cloud worker; the window asks on the main thread. The newest lines only.
class RefusedCloudEntries final {
public:
    void note(const std::string& line);
    // Whether any refusal lies in the zone of this name.
    bool concerns(const std::string& zoneName) const;

private:
    static constexpr std::size_t kept = 500;
    mutable std::mutex mutex_;
    std::deque<std::string> lines_;
};

} // namespace orvane
