#pragma once
#include <span>
#include <string_view>

namespace orvane {

// Every action that hands captures out, removes them or destroys them, by name. Whatever the place
// it is reached from (a lantern's menu, a strip's tab, the status menu, the settings, a key, a URL
// command, an intent), it passes the owner gate under its name first, so the lock holds for the
// action and not for one of its windows. A new action of the kind is added here and to the walk
// of the whole list under the lock, which fails for a name it cannot reach.
enum class GuardedAction {
    // Hands out: the capture itself, a copy of it, its text, or a link that opens it elsewhere.
    copyCaptures,
    openCaptures,
    shareCaptures,
    saveCaptures,
    showInFolder,
    moveToStrip,
    shareStrip,
    actOnLatest,
    pasteInSequence,
    joinCloudPins,
    chooseCloudFolder,
    turnOnCloudSync,
    // Removes: to the basket, to the Trash, or out of other people's strips.
    removeFromStrip,
    moveToTrash,
    removeAllBeside,
    removeAllFromStrip,
    emptyBasket,
    clearCopiedTexts,
    stopSharing,
    // Destroys, now or later: the wipe and every setting that keeps captures for less time.
    wipe,
    protectLess,
    keepLess,
};

struct GuardedActionFacts {
    enum class Kind { handsOut, removes, destroys };
    GuardedAction action;
    std::string_view name;
    Kind kind;
};

// The whole list, in the enumeration's order.
std::span<const GuardedActionFacts> guardedActions();
const GuardedActionFacts& factsOf(GuardedAction action);

// Whether the owner must confirm before the action runs: always while the application is
// locked; otherwise only to hand out a capture that is sealed now. Removing a private capture
// while unlocked is the person's own doing at their own screen.
bool ownerMustConfirm(GuardedAction action, bool locked, bool concernsSealed);

} // namespace orvane
