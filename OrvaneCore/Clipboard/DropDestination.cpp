/*
 * Sorts an application identifier into the kind of destination it is, by looking it up in sets
 * built from the known applications' table.
 */
#include "OrvaneCore/Clipboard/DropDestination.h"

#include "OrvaneCore/Support/KnownApplications.h"

#include <unordered_set>
#include <vector>

namespace orvane {

namespace {

// The result is held in a local so that begin() and end() come from the same container.
std::unordered_set<std::string> identifiersOf(const std::vector<KnownApplications::Kind>& kinds) {
    const auto ids = KnownApplications::identifiers(kinds);
    return {ids.begin(), ids.end()};
}

} // namespace

DropDestination dropDestination(const std::optional<std::string>& appIdentifier) {
    using enum KnownApplications::Kind;
    // Messengers, the other chat applications and mail all send a picture on to other people.
    static const auto chatApps = identifiersOf({messenger, chat, mail});
    // Function-local statics are built once, on the first call, and that initialization is
    // thread-safe in C++.
    static const auto assistantApps = identifiersOf({assistant});
    static const auto designApps = identifiersOf({design});
    if (!appIdentifier) return DropDestination::original;
    // The order decides ties: an identifier listed under both chat and design counts as chat.
    if (chatApps.contains(*appIdentifier)) return DropDestination::chat;
    if (assistantApps.contains(*appIdentifier)) return DropDestination::assistant;
    if (designApps.contains(*appIdentifier)) return DropDestination::design;
    return DropDestination::original;
}

} // namespace orvane
