/*
 * Tests rules against one capture and folds the actions of those that match into a single
 * RuleOutcome. evaluate walks the active rules in order, skips those of the other phase or already
 * run, and matches the rest through one PreparedSubject, so the text is folded at most once.
 * Conflicts between not hanging, pinning and snoozing are settled after the last merge, because a
 * later rule can still change any of them.
 */
#include "OrvaneCore/Rules/RuleEngine.h"

#include "OrvaneCore/Rules/RuleText.h"
#include "OrvaneCore/Support/UnicodeText.h"

#include <algorithm>
#include <optional>

namespace orvane::RuleEngine {

namespace {

// The subject's text folded once per evaluation, however many text conditions ask for it.
class PreparedSubject {
public:
    explicit PreparedSubject(const RuleSubject& subject) : subject_(subject) {}
    const RuleSubject& subject() const { return subject_; }
    const std::string& text() {
        // Dereferences the subject's text, so callers must first check that there is one, as
        // matchesCondition does.
        if (!text_) text_ = RuleText::preparedText(*subject_.text);
        return *text_;
    }

private:
    // Held by reference: the subject must outlive this object.
    const RuleSubject& subject_;
    std::optional<std::string> text_;
};

template <class T> bool holds(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

bool matchesCondition(const RuleCondition& condition, PreparedSubject& prepared) {
    using C = RuleCondition;
    const RuleSubject& subject = prepared.subject();
    if (const auto* c = condition.as<C::App>()) return subject.sourceApp && holds(c->bundleIDs, *subject.sourceApp);
    if (const auto* c = condition.as<C::TextContains>()) {
        if (!subject.text) return false;
        const auto terms = RuleText::terms(c->text);
        // Terms are tested first, so a condition without words does not cause the text to be
        // folded.
        return !terms.empty() && RuleText::containsAny(prepared.text(), terms);
    }
    if (const auto* c = condition.as<C::Tag>()) return subject.tags.contains(c->tag);
    if (const auto* c = condition.as<C::Source>()) {
        const auto source = ruleSource(subject.source);
        // A capture source with no rule counterpart fails the condition whatever the list holds.
        return source && holds(c->sources, *source);
    }
    if (const auto* c = condition.as<C::Kind>()) return holds(c->kinds, ruleKind(subject.kind));
    return subject.hasSecret;
}

bool matchesRule(const CaptureRule& rule, PreparedSubject& prepared) {
    // The test for emptiness is needed because all_of is true for an empty list, which would match
    // every capture. all_of also stops at the first failure, so a later text condition may cost
    // nothing.
    return !rule.conditions.empty() && std::all_of(rule.conditions.begin(), rule.conditions.end(),
                                                   [&](const RuleCondition& c) { return matchesCondition(c, prepared); });
}

void appendOnce(std::vector<std::string>& list, std::string value) {
    // Of two values that RuleText::same treats as equal, the first one's spelling stays.
    const bool present = std::any_of(list.begin(), list.end(), [&](const std::string& s) { return RuleText::same(s, value); });
    if (!present) list.push_back(std::move(value));
}

void merge(const RuleAction& action, RuleOutcome& outcome) {
    using A = RuleAction;
    if (const auto* a = action.as<A::MoveToStrip>()) {
        if (!outcome.strip) outcome.strip = a->strip;
    } else if (const auto* a = action.as<A::CopyToFolder>()) {
        appendOnce(outcome.folders, a->path);
    } else if (const auto* a = action.as<A::Expire>()) {
        if (!outcome.expiry) outcome.expiry = a->expiry;
    } else if (const auto* a = action.as<A::Snooze>()) {
        if (!outcome.wake) outcome.wake = a->wake;
    } else if (const auto* a = action.as<A::RunShortcut>()) {
        // Trimmed before the comparison, so " Resize " and "Resize" run once; a folder path is
        // kept as typed.
        appendOnce(outcome.shortcuts, trimmingBlanks(a->name));
    } else if (action.as<A::Pin>()) {
        outcome.pin = true;
    } else {
        outcome.hang = false;
    }
}

} // namespace

std::vector<CaptureRule> activeRules(const std::vector<CaptureRule>& rules, int limit) {
    std::vector<CaptureRule> active;
    for (const CaptureRule& rule : rules) {
        // Skipped rules do not use up the limit: with a limit of 2 and a disabled rule ahead of
        // three usable ones, the first two usable ones are taken.
        if (static_cast<int>(active.size()) >= limit) break;
        if (rule.enabled && rule.isComplete()) active.push_back(rule);
    }
    return active;
}

bool ruleMatches(const CaptureRule& rule, const RuleSubject& subject) {
    PreparedSubject prepared(subject);
    return matchesRule(rule, prepared);
}

bool conditionMatches(const RuleCondition& condition, const RuleSubject& subject) {
    PreparedSubject prepared(subject);
    return matchesCondition(condition, prepared);
}

RuleOutcome evaluate(const std::vector<CaptureRule>& rules, RulePhase phase, const RuleSubject& subject, int limit,
                     const std::unordered_set<Uuid>& leaveOut) {
    RuleOutcome outcome;
    PreparedSubject prepared(subject);
    for (const CaptureRule& rule : activeRules(rules, limit)) {
        // The cheap tests come first, so conditions are tried only for rules that may run now.
        if (rule.phase() != phase || leaveOut.contains(rule.id) || !matchesRule(rule, prepared)) continue;
        // Recorded even if all its actions lose to earlier ones, so that the caller can pass the
        // id as `leaveOut` in the other phase.
        outcome.ran.push_back(rule.id);
        for (const RuleAction& action : rule.actions) merge(action, outcome);
    }
    // If one rule pins and another says dontHang, the pin is dropped whichever came first.
    // Folders, shortcuts and `ran` are kept.
    if (!outcome.hang) {
        // A capture that does not hang is not moved, pinned, put out or snoozed.
        outcome.strip.reset();
        outcome.pin = false;
        outcome.expiry.reset();
        outcome.wake.reset();
    } else if (outcome.pin) {
        // A pinned capture stays lit.
        outcome.wake.reset();
    }
    return outcome;
}

} // namespace orvane::RuleEngine
