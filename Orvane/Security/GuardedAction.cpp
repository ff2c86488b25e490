/*
 * Tells whether the owner must confirm an action, using a table that gives each action a name and
 * a kind. The table is indexed by the action's numeric value, and checks at compile time keep the
 * two in step, so a lookup needs no search.
 */
#include "Orvane/Security/GuardedAction.h"

#include <array>

namespace orvane {

namespace {

using Kind = GuardedActionFacts::Kind;
using A = GuardedAction;

constexpr std::array facts{
    GuardedActionFacts{A::copyCaptures, "copyCaptures", Kind::handsOut},
    GuardedActionFacts{A::openCaptures, "openCaptures", Kind::handsOut},
    GuardedActionFacts{A::shareCaptures, "shareCaptures", Kind::handsOut},
    GuardedActionFacts{A::saveCaptures, "saveCaptures", Kind::handsOut},
    GuardedActionFacts{A::showInFolder, "showInFolder", Kind::handsOut},
    GuardedActionFacts{A::moveToStrip, "moveToStrip", Kind::handsOut},
    GuardedActionFacts{A::shareStrip, "shareStrip", Kind::handsOut},
    GuardedActionFacts{A::actOnLatest, "actOnLatest", Kind::handsOut},
    GuardedActionFacts{A::pasteInSequence, "pasteInSequence", Kind::handsOut},
    GuardedActionFacts{A::joinCloudPins, "joinCloudPins", Kind::handsOut},
    GuardedActionFacts{A::chooseCloudFolder, "chooseCloudFolder", Kind::handsOut},
    GuardedActionFacts{A::turnOnCloudSync, "turnOnCloudSync", Kind::handsOut},
    GuardedActionFacts{A::removeFromStrip, "removeFromStrip", Kind::removes},
    GuardedActionFacts{A::moveToTrash, "moveToTrash", Kind::removes},
    GuardedActionFacts{A::removeAllBeside, "removeAllBeside", Kind::removes},
    GuardedActionFacts{A::removeAllFromStrip, "removeAllFromStrip", Kind::removes},
    GuardedActionFacts{A::emptyBasket, "emptyBasket", Kind::removes},
    GuardedActionFacts{A::clearCopiedTexts, "clearCopiedTexts", Kind::removes},
    GuardedActionFacts{A::stopSharing, "stopSharing", Kind::removes},
    GuardedActionFacts{A::wipe, "wipe", Kind::destroys},
    GuardedActionFacts{A::protectLess, "protectLess", Kind::destroys},
    GuardedActionFacts{A::keepLess, "keepLess", Kind::destroys},
};

// Compares each entry's place with its action's value, so two swapped entries stop the build.
constexpr bool inOrder() {
    for (std::size_t i = 0; i < facts.size(); ++i)
        if (static_cast<std::size_t>(facts[i].action) != i) return false;
    return true;
}
static_assert(inOrder(), "every guarded action has its facts, in the enumeration's order");
// inOrder() would also accept a table cut short at its end; this catches that as long as keepLess
// is the last enumerator.
static_assert(facts.back().action == A::keepLess, "the last guarded action closes the list");

} // namespace

std::span<const GuardedActionFacts> guardedActions() { return facts; }

const GuardedActionFacts& factsOf(GuardedAction action) { return facts[static_cast<std::size_t>(action)]; }

// While locked, every action needs the owner. Otherwise only handing out sealed content does:
// shareStrip with concernsSealed gives true, moveToTrash gives false either way.
bool ownerMustConfirm(GuardedAction action, bool locked, bool concernsSealed) {
    if (locked) return true;
    return factsOf(action).kind == Kind::handsOut && concernsSealed;
}

} // namespace orvane
