#pragma once
#include <stdexcept>
#include <string>

namespace orvane {

// A failure of the cloud database, numbered as the platform's cloud service numbers its errors,
// so the rules above the port ("zone not found counts as absence") read the same everywhere.
class CloudError : public std::runtime_error {
public:
    enum Code : int {
        // A fault of the store itself: an entry that cannot be written, a file that cannot be copied.
        internalError = 1,
        // No usable account: here, no cloud folder that can be written.
        notAuthenticated = 9,
        unknownItem = 11,
        changeTokenExpired = 21,
        zoneNotFound = 26,
        userDeletedZone = 28,
    };

    CloudError(int code, const std::string& description) : std::runtime_error(description), code_(code) {}
    int code() const { return code_; }

    static CloudError zoneMissing() { return CloudError(zoneNotFound, "The shared zone was not found"); }
    static CloudError zoneDeleted() { return CloudError(userDeletedZone, "The shared zone was deleted"); }
    static CloudError recordMissing() { return CloudError(unknownItem, "The record was not found"); }

private:
    int code_;
};

} // namespace orvane
