#pragma once
#include "OrvaneCore/Model/LanternID.h"
#include "OrvaneCore/Model/LanternKind.h"
#include "OrvaneCore/Model/LanternSource.h"
#include "OrvaneCore/Model/LanternState.h"
#include "OrvaneCore/Model/StripID.h"
#include "OrvaneCore/Model/WakeCondition.h"
#include "OrvaneCore/Support/Date.h"

#include <filesystem>
#include <optional>
#include <string>

namespace orvane {

// One capture on a strip. Flags are derived from the presence of a date, never stored apart.
struct Lantern {
    LanternID id;
    std::filesystem::path fileURL;
    LanternKind kind = LanternKind::image;
    LanternSource source = LanternSource::screenshotFolder;
    Date createdAt;
    LanternState state = LanternState::lit;
    std::optional<Date> pinnedAt;
    std::optional<Date> extinguishedAt;
    StripID stripID = StripID::main();
    std::optional<std::string> sourceApp;
    std::optional<WakeCondition> wake;
    std::optional<Date> expiresAt;
    std::optional<std::string> sharedBy;
    std::optional<Date> privateAt;

    // Deliberately ignores `state`: a basket lantern can still carry its pin date.
    bool isPinned() const { return pinnedAt.has_value(); }
    bool isPrivate() const { return privateAt.has_value(); }

    friend bool operator==(const Lantern&, const Lantern&) = default;
};

} // namespace orvane

template <> struct std::hash<orvane::Lantern> {
    std::size_t operator()(const orvane::Lantern& l) const noexcept;
};
