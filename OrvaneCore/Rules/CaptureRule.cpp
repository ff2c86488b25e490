/*
 * Works out a rule's phase and completeness from its conditions and actions on each call, so
 * neither is stored or can go stale after an edit.
 */
#include "OrvaneCore/Rules/CaptureRule.h"

#include "OrvaneCore/Rules/RuleText.h"

#include <algorithm>

namespace orvane {

RulePhase CaptureRule::phase() const {
    // With no conditions any_of is false, which gives beforeHanging.
    const bool needsText = std::any_of(conditions.begin(), conditions.end(), [](const RuleCondition& c) {
        const auto f = c.field();
        return f == RuleCondition::Field::text || f == RuleCondition::Field::tag || f == RuleCondition::Field::secret;
    });
    return needsText ? RulePhase::afterAnalysis : RulePhase::beforeHanging;
}

bool CaptureRule::isComplete() const {
    return !conditions.empty() && !actions.empty() &&
           std::all_of(conditions.begin(), conditions.end(), [](const RuleCondition& c) { return c.isComplete(); }) &&
           std::all_of(actions.begin(), actions.end(), [](const RuleAction& a) { return a.isComplete(); });
}

bool operator==(const CaptureRule& a, const CaptureRule& b) {
    // Conditions and actions compare in order, so the same ones rearranged make an unequal rule.
    return a.id == b.id && RuleText::same(a.name, b.name) && a.enabled == b.enabled && a.conditions == b.conditions &&
           a.actions == b.actions;
}

} // namespace orvane
