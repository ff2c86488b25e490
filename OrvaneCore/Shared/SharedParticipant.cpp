/*
 * Chooses what to call a participant of a share and hashes participants. Both name methods skip
 * missing and blank parts, and the long form falls back to the short one, so they give nothing
 * under the same conditions.
 */
#include "OrvaneCore/Shared/SharedParticipant.h"

#include "OrvaneCore/Support/HashCombine.h"
#include "OrvaneCore/Support/UnicodeText.h"

#include <string_view>

namespace orvane {

std::optional<std::string> SharedParticipant::shortName() const {
    // The order is the preference: nickname, then given name, then family name. A nickname of
    // blanks trims to nothing and the next part is tried.
    for (const auto* part : {&nickname, &givenName, &familyName})
        if (*part)
            if (std::string trimmed = trimmingBlanks(**part); !trimmed.empty()) return trimmed;
    if (!email) return std::nullopt;
    std::string_view rest(*email);
    while (!rest.empty()) {
        const auto at = rest.find('@');
        // Takes the first non-empty piece between "@" signs, normally the part before the sign;
        // "@ann" gives "ann". With no sign left, the piece is the whole rest, and an address of
        // nothing but signs gives no name.
        const std::string_view piece = rest.substr(0, at);
        if (!piece.empty()) return std::string(piece);
        if (at == std::string_view::npos) break;
        rest.remove_prefix(at + 1);
    }
    return std::nullopt;
}

// Given and family name are joined by one space, and either may stand alone. A nickname is used
// only when both are missing or blank.
std::optional<std::string> SharedParticipant::displayName() const {
    std::string joined;
    for (const auto* part : {&givenName, &familyName}) {
        if (!*part) continue;
        const std::string trimmed = trimmingBlanks(**part);
        if (trimmed.empty()) continue;
        if (!joined.empty()) joined += ' ';
        joined += trimmed;
    }
    if (!joined.empty()) return joined;
    return shortName();
}

} // namespace orvane

// Equal participants must hash alike, so a field belongs here only if the type's equality compares
// it too.
std::size_t std::hash<orvane::SharedParticipant>::operator()(const orvane::SharedParticipant& p) const noexcept {
    std::size_t seed = 0;
    orvane::hashCombine(seed, p.userRecordName);
    orvane::hashCombine(seed, p.givenName);
    orvane::hashCombine(seed, p.familyName);
    orvane::hashCombine(seed, p.nickname);
    orvane::hashCombine(seed, p.email);
    orvane::hashCombine(seed, p.isOwner);
    orvane::hashCombine(seed, p.isCurrentUser);
    orvane::hashCombine(seed, p.hasAccepted);
    return seed;
}
