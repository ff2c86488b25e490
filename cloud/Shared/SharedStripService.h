#pragma once
#include "cloud/Database/CloudShare.h"
#include "cloud/Shared/AcceptedSharedStrip.h"
#include "cloud/Shared/SharedStripError.h"
#include "cloud/Shared/SharedStripInvitation.h"
#include "cloud/Shared/SharedZoneChanges.h"
#include "OrvaneCore/Shared/SharedCapture.h"
#include "OrvaneCore/Shared/SharedParticipant.h"
#include "OrvaneCore/Shared/SharedStripKey.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

// The one way the rest of the application reaches the cloud about shared strips. Every operation
// blocks on the cloud (`itemProvider` too: it reads or makes the share's key), so callers run them
// off the main thread; they throw
// SharedStripError (no cloud, no account, a share that ended), the cloud's own CloudError, or a
// file-system error of a download. The service keeps no state: tokens and bookkeeping are the callers'.
class SharedStripService {
public:
    virtual ~SharedStripService() = default;

    // The zone's share, made (with its zone) when there is none; a share already there keeps its title.
    virtual CloudShare createShare(const SharedStripKey& key, const std::string& title) = 0;
    virtual std::optional<CloudShare> existingShare(const SharedStripKey& key) = 0;
    virtual std::vector<SharedParticipant> participants(const SharedStripKey& key) = 0;
    // Saves the capture's record with the file, over any record of the same name.
    virtual void post(const SharedCapture& capture, const std::filesystem::path& fileURL, const SharedStripKey& key) = 0;
    virtual void deleteCapture(const std::vector<std::string>& recordNames, const SharedStripKey& key) = 0;
    // What changed since the token (from the beginning without one); a token the cloud no longer
    // follows is dropped and the zone fetched anew, once.
    virtual SharedZoneChanges changes(const SharedStripKey& key, const std::optional<std::vector<std::uint8_t>>& token) = 0;
    // The records' files, copied into the folder under free names, by record name.
    virtual std::map<std::string, std::filesystem::path> download(const std::vector<std::string>& recordNames,
                                                                  const SharedStripKey& key,
                                                                  const std::filesystem::path& folder) = 0;
    // The share an invitation names, as the cloud holds it (its title, its owner, this user's
    // role), read before anything is joined; an invitation for another container is refused.
    virtual CloudShareMetadata lookUp(const CloudShareMetadata& invitation) = 0;
    virtual AcceptedSharedStrip accept(const CloudShareMetadata& metadata) = 0;
    // A member's side ends; an owner's key stops sharing for everybody.
    virtual void leave(const SharedStripKey& key) = 0;
    virtual void stopSharing(const SharedStripKey& key) = 0;
    // The invitation the share window offers: with no share yet, its preparation makes one and calls
    // `onShare` with it. None where strips cannot be shared, or for a share this user does not own.
    // A zone whose share was stopped is never shared again: the invitation names the next zone of
    // the strip that is not spent (its key says which), so nobody of the ended share, nor anything
    // they left in it, stands in the new share's way, and they are told theirs ended.
    virtual std::optional<SharedStripInvitation> itemProvider(const SharedStripKey& key, const std::string& title,
                                                              const std::optional<CloudShare>& existing,
                                                              std::function<void(const CloudShare&)> onShare) = 0;
};

} // namespace orvane
