#pragma once
#include "cloud/Database/CloudShare.h"
#include "OrvaneCore/Shared/SharedStripKey.h"

#include <functional>
#include <optional>
#include <string>

namespace orvane {

// What the share window offers for a strip: the invitation link, and the step that makes the
// share the moment the link is copied or sent. The link is "orvane://join?" with the container,
// the owner's name, the zone, the title and the share's access (the zone's key, the owner's
// installation and its signing key): the link is what lets a person in, so it is handed only to
// those invited. A desktop hands it to `orvane`, which joins.
class SharedStripInvitation {
public:
    SharedStripInvitation(std::string link, SharedStripKey key, std::function<CloudShare()> prepare)
        : link_(std::move(link)), key_(std::move(key)), prepare_(std::move(prepare)) {}

    const std::string& link() const { return link_; }
    // The key the share goes under, which the strip keeps once the link is handed out: a strip whose
    // earlier share ended is shared in a zone of its own, not the one its earlier key asked for.
    const SharedStripKey& key() const { return key_; }
    // Makes the share (or finds the one there is) and hands it over; blocks, so off the main thread.
    CloudShare prepare() const { return prepare_(); }

    static std::string linkFor(const std::string& containerIdentifier, const CloudZoneID& zone,
                               const std::optional<std::string>& title, const CloudShareAccess& access);
    // The share a link names; none for another command or a link without its owner, its zone or a
    // whole access. The role is the owner's when the link names this user.
    static std::optional<CloudShareMetadata> metadata(const std::string& link, const std::string& currentUser);

private:
    std::string link_;
    SharedStripKey key_;
    std::function<CloudShare()> prepare_;
};

} // namespace orvane
