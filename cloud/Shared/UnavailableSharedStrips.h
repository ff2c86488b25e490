/*
 * Stands in for the shared-strip service when there is no database, so callers hold a working
 * object and need no null check. Operations that would reach the cloud throw through one helper,
 * while asking for an invitation quietly gives none.
 */
#pragma once
#include "cloud/Shared/SharedStripService.h"

namespace orvane {

// The service where no cloud is set: every operation fails with `unavailable`, nothing else happens.
class UnavailableSharedStrips final : public SharedStripService {
public:
    CloudShare createShare(const SharedStripKey&, const std::string&) override { fail(); }
    std::optional<CloudShare> existingShare(const SharedStripKey&) override { fail(); }
    std::vector<SharedParticipant> participants(const SharedStripKey&) override { fail(); }
    void post(const SharedCapture&, const std::filesystem::path&, const SharedStripKey&) override { fail(); }
    void deleteCapture(const std::vector<std::string>&, const SharedStripKey&) override { fail(); }
    SharedZoneChanges changes(const SharedStripKey&, const std::optional<std::vector<std::uint8_t>>&) override { fail(); }
    std::map<std::string, std::filesystem::path> download(const std::vector<std::string>&, const SharedStripKey&,
                                                          const std::filesystem::path&) override {
        fail();
    }
    CloudShareMetadata lookUp(const CloudShareMetadata&) override { fail(); }
    AcceptedSharedStrip accept(const CloudShareMetadata&) override { fail(); }
    void leave(const SharedStripKey&) override { fail(); }
    void stopSharing(const SharedStripKey&) override { fail(); }
    std::optional<SharedStripInvitation> itemProvider(const SharedStripKey&, const std::string&,
                                                      const std::optional<CloudShare>&,
                                                      std::function<void(const CloudShare&)>) override {
        // No invitation is an ordinary answer here, so a caller can ask without catching an error;
        // the callback is dropped uncalled.
        return std::nullopt;
    }

private:
    // The noreturn mark is what lets the overrides with a result end in this call without a return
    // statement.
    [[noreturn]] static void fail() { throw SharedStripError(SharedStripError::Kind::unavailable); }
};

} // namespace orvane
