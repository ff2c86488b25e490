#pragma once
#include "OrvaneCore/Rules/CaptureRule.h"
#include "OrvaneCore/Rules/RuleOutcome.h"
#include "OrvaneCore/Rules/RuleSubject.h"

#include <unordered_set>
#include <vector>

// What the user's rules do to one capture: the rules of one phase are tested in the user's order
// and the actions of every match merged. Pure; reads no settings and cannot fail.
namespace orvane::RuleEngine {

// The enabled, complete rules in order, cut to the first `limit` (none below 1). The limit
// counts the rules of both phases.
std::vector<CaptureRule> activeRules(const std::vector<CaptureRule>& rules, int limit);

// Every condition holds; a rule without conditions never matches.
bool ruleMatches(const CaptureRule& rule, const RuleSubject& subject);
bool conditionMatches(const RuleCondition& condition, const RuleSubject& subject);

// `leaveOut`: rules that already ran for this capture in its other phase.
RuleOutcome evaluate(const std::vector<CaptureRule>& rules, RulePhase phase, const RuleSubject& subject, int limit,
                     const std::unordered_set<Uuid>& leaveOut = {});

} // namespace orvane::RuleEngine
