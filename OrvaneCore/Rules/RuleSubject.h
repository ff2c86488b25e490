#pragma once
#include "OrvaneCore/Analysis/ContentTag.h"
#include "OrvaneCore/Model/LanternKind.h"
#include "OrvaneCore/Model/LanternSource.h"

#include <optional>
#include <set>
#include <string>

namespace orvane {

// What rules are tested on: before hanging only the capture's facts, after analysis its text,
// labels and secret test as well.
struct RuleSubject {
    std::optional<std::string> sourceApp;
    LanternSource source = LanternSource::screenshotFolder;
    LanternKind kind = LanternKind::image;
    // None before analysis.
    std::optional<std::string> text;
    std::set<ContentTag> tags;
    bool hasSecret = false;

    friend bool operator==(const RuleSubject&, const RuleSubject&) = default;
};

} // namespace orvane
