#pragma once
#include "OrvaneCore/Rules/RuleAction.h"
#include "OrvaneCore/Rules/RuleCondition.h"
#include "OrvaneCore/Support/RawEnum.h"
#include "OrvaneCore/Support/Uuid.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvane {

// When a rule can be tested: as the capture arrives, or once its image's text has been read.
enum class RulePhase { beforeHanging, afterAnalysis };

template <> struct RawCases<RulePhase> {
    static constexpr std::array<std::pair<RulePhase, std::string_view>, 2> cases{{
        {RulePhase::beforeHanging, "beforeHanging"}, {RulePhase::afterAnalysis, "afterAnalysis"}}};
};

// A capture rule: when a new capture meets all the conditions, the actions happen.
struct CaptureRule {
    // The most rules a user keeps, and the most the engine runs.
    static constexpr int limit = 20;

    Uuid id;
    // May be empty.
    std::string name;
    bool enabled = true;
    std::vector<RuleCondition> conditions;
    std::vector<RuleAction> actions;

    // After analysis as soon as one condition needs the text, a label or the secret test.
    RulePhase phase() const;
    // At least one condition and one action, each of them complete; the name does not count.
    bool isComplete() const;

    friend bool operator==(const CaptureRule& a, const CaptureRule& b);
};

} // namespace orvane
