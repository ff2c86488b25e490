/*
 * Supplies the starting value, the completeness and hanging tests and the equality of an action,
 * each decided by which alternative its variant holds.
 */
#include "OrvaneCore/Rules/RuleAction.h"

#include "OrvaneCore/Rules/RuleText.h"
#include "OrvaneCore/Support/UnicodeText.h"

namespace orvane {

RuleAction RuleAction::defaultAction(Field field) {
    switch (field) {
    case Field::strip: return moveToStrip(StripID::main());
    case Field::pin: return pin();
    // The empty path, like the empty shortcut name below, makes the action incomplete, so its rule
    // does not run until the user fills it in.
    case Field::folder: return copyToFolder("");
    case Field::expire: return expire(RuleExpiry::hour);
    case Field::snooze: return snooze(RuleWake::preset(SnoozeChoice::tomorrowMorning));
    case Field::shortcut: return runShortcut("");
    case Field::dontHang: return dontHang();
    }
    // Reached only by a value outside the enumeration, since each enumerator returns above.
    return pin();
}

bool RuleAction::isComplete() const {
    if (const CopyToFolder* f = as<CopyToFolder>()) return !trimmingBlanks(f->path).empty();
    if (const RunShortcut* s = as<RunShortcut>()) return !trimmingBlanks(s->name).empty();
    return true;
}

bool RuleAction::needsHanging() const {
    const Field f = field();
    return f == Field::strip || f == Field::pin || f == Field::expire || f == Field::snooze;
}

bool operator==(const RuleAction& a, const RuleAction& b) {
    // Once the indexes agree, as<>() on `b` cannot be null for the type found in `a`, so the lines
    // below dereference it directly.
    if (a.value.index() != b.value.index()) return false;
    if (const auto* x = a.as<RuleAction::MoveToStrip>()) return RuleText::same(x->strip.rawValue, b.as<RuleAction::MoveToStrip>()->strip.rawValue);
    if (const auto* x = a.as<RuleAction::CopyToFolder>()) return RuleText::same(x->path, b.as<RuleAction::CopyToFolder>()->path);
    if (const auto* x = a.as<RuleAction::Expire>()) return x->expiry == b.as<RuleAction::Expire>()->expiry;
    if (const auto* x = a.as<RuleAction::Snooze>()) return x->wake == b.as<RuleAction::Snooze>()->wake;
    if (const auto* x = a.as<RuleAction::RunShortcut>()) return RuleText::same(x->name, b.as<RuleAction::RunShortcut>()->name);
    // Pin and DontHang carry no data, so the same kind is enough.
    return true;
}

} // namespace orvane
