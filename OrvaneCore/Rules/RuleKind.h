#pragma once
#include "OrvaneCore/Model/LanternKind.h"
#include "OrvaneCore/Support/RawEnum.h"

#include <array>
#include <string_view>
#include <utility>

namespace orvane {

// What a capture is, as a rule names it: one case per lantern kind, in the same order.
enum class RuleKind { image, video, file };

template <> struct RawCases<RuleKind> {
    static constexpr std::array<std::pair<RuleKind, std::string_view>, 3> cases{{
        {RuleKind::image, "image"}, {RuleKind::video, "video"}, {RuleKind::file, "file"}}};
};

inline constexpr std::array<RuleKind, 3> allRuleKinds{RuleKind::image, RuleKind::video, RuleKind::file};

inline RuleKind ruleKind(LanternKind kind) {
    switch (kind) {
    case LanternKind::image: return RuleKind::image;
    case LanternKind::video: return RuleKind::video;
    case LanternKind::file: return RuleKind::file;
    }
    return RuleKind::file;
}

} // namespace orvane
