#pragma once
#include "OrvaneCore/Model/StripID.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// A shared strip's record zone and whether this user owns its share. A strip remembers that it is
// shared only through its share id, the key written as one line: "owner|<owner name>|<zone>" or
// "member|<owner name>|<zone>".
struct SharedStripKey {
    std::string zoneName;
    std::string ownerName;
    bool isOwner = false;

    SharedStripKey() = default;
    SharedStripKey(std::string zoneName, std::string ownerName, bool isOwner)
        : zoneName(std::move(zoneName)), ownerName(std::move(ownerName)), isOwner(isOwner) {}
    // The key of a strip this user shares: its zone is "Strip-" and the strip's id.
    SharedStripKey(const StripID& stripID, std::string ownerName)
        : zoneName("Strip-" + stripID.rawValue), ownerName(std::move(ownerName)), isOwner(true) {}

    // No escaping: only the first two bars separate, so a zone name may hold bars.
    std::string shareID() const;
    // None unless the text is three pieces with the role word exactly "owner" or "member" and both
    // names non-empty; nothing is trimmed.
    static std::optional<SharedStripKey> fromShareID(std::string_view text);

    friend bool operator==(const SharedStripKey&, const SharedStripKey&) = default;
};

} // namespace orvane

template <> struct std::hash<orvane::SharedStripKey> {
    std::size_t operator()(const orvane::SharedStripKey& key) const noexcept;
};
