#pragma once
#include "OrvaneCore/Model/LanternSource.h"
#include "OrvaneCore/Support/RawEnum.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace orvane {

// Where a capture came from, as a rule names it. Edited and synced captures have no rule source:
// rules never look at them.
enum class RuleSource { screenshot, clipboard, watchedFolder, shelf };

// The stored texts. The watched folder is "watchedFolder" here, not the lantern's "folder".
template <> struct RawCases<RuleSource> {
    static constexpr std::array<std::pair<RuleSource, std::string_view>, 4> cases{{
        {RuleSource::screenshot, "screenshot"},
        {RuleSource::clipboard, "clipboard"},
        {RuleSource::watchedFolder, "watchedFolder"},
        {RuleSource::shelf, "shelf"},
    }};
};

inline constexpr std::array<RuleSource, 4> allRuleSources{RuleSource::screenshot, RuleSource::clipboard,
                                                          RuleSource::watchedFolder, RuleSource::shelf};

inline LanternSource lanternSource(RuleSource source) {
    switch (source) {
    case RuleSource::screenshot: return LanternSource::screenshotFolder;
    case RuleSource::clipboard: return LanternSource::clipboard;
    case RuleSource::watchedFolder: return LanternSource::watchedFolder;
    case RuleSource::shelf: return LanternSource::shelf;
    }
    return LanternSource::screenshotFolder;
}

// None for `derived` and `sync`.
inline std::optional<RuleSource> ruleSource(LanternSource source) {
    switch (source) {
    case LanternSource::screenshotFolder: return RuleSource::screenshot;
    case LanternSource::clipboard: return RuleSource::clipboard;
    case LanternSource::watchedFolder: return RuleSource::watchedFolder;
    case LanternSource::shelf: return RuleSource::shelf;
    case LanternSource::derived:
    case LanternSource::sync: return std::nullopt;
    }
    return std::nullopt;
}

} // namespace orvane
