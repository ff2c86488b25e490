#pragma once
#include "OrvaneCore/Model/Lantern.h"
#include "OrvaneCore/Model/Strip.h"
#include "OrvaneCore/Shared/SharedCapture.h"
#include "OrvaneCore/Shared/SharedParticipant.h"
#include "OrvaneCore/Shared/SharedStripLedger.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

// The decisions of a shared strip's sync, as pure functions: what to post, withdraw and download,
// who sent a capture, which name to send, and which ledgers outlived their share.
struct SharedStripPlan {
    // The most captures a strip's first fetch brings in: joining a busy strip brings its newest.
    static constexpr std::size_t firstFetchLimit = 12;

    // Lit images and recordings neither posted nor received before and not from another person,
    // oldest first (equal times keep their order).
    static std::vector<Lantern> uploads(const std::vector<Lantern>& lanterns, const SharedStripLedger& ledger);
    // Posted records whose lantern is no longer a lit lantern of the list, in text order.
    static std::vector<std::string> remoteDeletions(const std::vector<Lantern>& lanterns, const SharedStripLedger& ledger);
    // Captures not seen, not posted from here and not from this installation, oldest first; on a
    // first fetch only the newest `firstFetchLimit` of them.
    static std::vector<SharedCapture> downloads(const std::vector<SharedCapture>& captures, const SharedStripLedger& ledger,
                                                const std::string& deviceID, bool firstFetch);
    // The creator's short name among the other participants; else the sender text the record
    // carries, but only when its creator takes part in the share (anyone else's text could claim
    // any name); else none. A participant other than the owner never goes by a name (folded)
    // that another participant of the share holds: the owner's, this user's or anyone's.
    static std::optional<std::string> senderName(const SharedCapture& capture,
                                                 const std::vector<SharedParticipant>& participants);
    // The current user's short name, sent with every post.
    static std::optional<std::string> ownName(const std::vector<SharedParticipant>& participants);
    // Ledgers without a strip that has a share id (of any form), in ascending id order.
    static std::vector<StripID> staleStrips(const std::map<StripID, SharedStripLedger>& ledgers,
                                            const std::vector<Strip>& strips);
};

} // namespace orvane
