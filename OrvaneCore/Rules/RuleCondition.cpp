/*
 * Supplies the starting value, completeness test and equality of a condition, each decided by
 * which alternative its variant holds.
 */
#include "OrvaneCore/Rules/RuleCondition.h"

#include "OrvaneCore/Rules/RuleText.h"

namespace orvane {

RuleCondition RuleCondition::defaultCondition(Field field) {
    switch (field) {
    // Starts with no ids and so is incomplete, while source and kind start with one entry each and
    // pass isComplete at once.
    case Field::app: return app({});
    case Field::text: return textContains("");
    case Field::tag: return tag(ContentTag::document);
    case Field::source: return source({RuleSource::screenshot});
    case Field::kind: return kind({RuleKind::image});
    case Field::secret: return hasSecret();
    }
    return hasSecret();
}

bool RuleCondition::isComplete() const {
    if (const App* a = as<App>()) return !a->bundleIDs.empty();
    // Uses the same splitting as the engine, so a text that passes here has words to search for.
    if (const TextContains* t = as<TextContains>()) return !RuleText::terms(t->text).empty();
    if (const Source* s = as<Source>()) return !s->sources.empty();
    if (const Kind* k = as<Kind>()) return !k->kinds.empty();
    return true;
}

bool operator==(const RuleCondition& a, const RuleCondition& b) {
    if (a.value.index() != b.value.index()) return false;
    if (const auto* x = a.as<RuleCondition::App>()) return RuleText::same(x->bundleIDs, b.as<RuleCondition::App>()->bundleIDs);
    if (const auto* x = a.as<RuleCondition::TextContains>())
        return RuleText::same(x->text, b.as<RuleCondition::TextContains>()->text);
    if (const auto* x = a.as<RuleCondition::Tag>()) return x->tag == b.as<RuleCondition::Tag>()->tag;
    // Lists compare in order: the same sources in another order are unequal.
    if (const auto* x = a.as<RuleCondition::Source>()) return x->sources == b.as<RuleCondition::Source>()->sources;
    if (const auto* x = a.as<RuleCondition::Kind>()) return x->kinds == b.as<RuleCondition::Kind>()->kinds;
    // Only HasSecret gets here, and it holds no data.
    return true;
}

} // namespace orvane
