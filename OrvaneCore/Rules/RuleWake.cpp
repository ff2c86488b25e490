/*
 * Turns a rule's wake into the condition a lantern waits for, and compares two wakes. An
 * application wake ignores the base date and calendar; a preset needs both.
 */
#include "OrvaneCore/Rules/RuleWake.h"

#include "OrvaneCore/Rules/RuleText.h"

namespace orvane {

std::optional<WakeCondition> RuleWake::wakeCondition(Date base, const Calendar& calendar) const {
    if (const std::string* id = appID()) return WakeCondition::app(*id);
    if (const auto date = wakeDate(*choice(), base, calendar)) return WakeCondition::date(*date);
    return std::nullopt;
}

bool operator==(const RuleWake& a, const RuleWake& b) {
    // Must come first: below, b is read as the alternative a holds, and its pointer would be null
    // if they differed.
    if (a.value.index() != b.value.index()) return false;
    if (const SnoozeChoice* choice = a.choice()) return *choice == *b.choice();
    return RuleText::same(*a.appID(), *b.appID());
}

} // namespace orvane
