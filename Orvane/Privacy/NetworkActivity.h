#pragma once
#include "OrvaneCore/Privacy/NetworkLog.h"
#include "OrvaneCore/Support/Date.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QUrl;

namespace orvane {

// The application's record of its own network contacts, kept for the privacy report: loaded from
// "network-log.json" on first use (anything unreadable is an empty log) and written whole, atomically,
// after every contact recorded. Main thread only.
class NetworkActivity {
public:
    NetworkActivity(std::filesystem::path file, std::shared_ptr<const Clock> clock,
                    std::function<void(const std::string&)> logError);

    // The process's log in the application's support folder.
    static NetworkActivity& shared();
    static std::filesystem::path fileIn(const std::filesystem::path& supportFolder);

    // A contact with the URL's host, as the URL holds it (percent-encoded); a URL without a host
    // records nothing and leaves the file alone.
    void record(NetworkLog::Purpose purpose, const std::optional<QUrl>& url);
    // A contact with a fixed host name (a service reached without a URL of its own).
    void record(NetworkLog::Purpose purpose, const std::string& host);
    const NetworkLog& log();

private:
    void save();

    std::filesystem::path file_;
    std::shared_ptr<const Clock> clock_;
    std::function<void(const std::string&)> logError_;
    std::optional<NetworkLog> cache_;
};

} // namespace orvane
