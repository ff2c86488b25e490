/*
 * Makes the choices of a sync pass by filtering its lists against the ledger. Uploads and remote
 * deletions compare the local lanterns with what is known and posted, while downloads compare
 * fetched captures with what was seen or posted. Names come from SharedParticipant::shortName, for
 * a capture's sender as for this user. The ledger is only read here, so the caller has to enter
 * what it carried out, or the next pass chooses the same items again.
 */
#include "OrvaneCore/Shared/SharedStripPlan.h"

#include "OrvaneCore/Support/TextFolding.h"
#include "OrvaneCore/Support/UnicodeText.h"

#include <algorithm>
#include <unordered_set>

namespace orvane {

namespace {

// Used for uploads and downloads. Being stable, it also settles which of several captures with
// equal times survive the first-fetch cut.
template <class T> void oldestFirst(std::vector<T>& items) {
    std::stable_sort(items.begin(), items.end(), [](const T& a, const T& b) { return a.createdAt < b.createdAt; });
}

} // namespace

std::vector<Lantern> SharedStripPlan::uploads(const std::vector<Lantern>& lanterns, const SharedStripLedger& ledger) {
    std::unordered_set<LanternID> known;
    // The ledger maps names to ids, but the filter below asks by id. Received lanterns are in the
    // map too, so a capture that came from the strip is not posted back to it.
    for (const auto& [name, id] : ledger.known) known.insert(id);
    std::vector<Lantern> kept;
    for (const Lantern& lantern : lanterns)
        if (lantern.state == LanternState::lit && lantern.kind != LanternKind::file && !known.contains(lantern.id) &&
            !lantern.sharedBy)
            kept.push_back(lantern);
    oldestFirst(kept);
    return kept;
}

std::vector<std::string> SharedStripPlan::remoteDeletions(const std::vector<Lantern>& lanterns,
                                                          const SharedStripLedger& ledger) {
    std::unordered_set<LanternID> lit;
    for (const Lantern& lantern : lanterns)
        if (lantern.state == LanternState::lit) lit.insert(lantern.id);
    std::vector<std::string> chosen;
    for (const std::string& name : ledger.uploaded) {
        const auto entry = ledger.known.find(name);
        // A posted name without a mapping leads to no lantern, so its record is withdrawn as well.
        if (entry == ledger.known.end() || !lit.contains(entry->second)) chosen.push_back(name);
    }
    // The set is ordered already; sorting keeps the promise whatever the set type becomes.
    std::sort(chosen.begin(), chosen.end());
    return chosen;
}

std::vector<SharedCapture> SharedStripPlan::downloads(const std::vector<SharedCapture>& captures,
                                                      const SharedStripLedger& ledger, const std::string& deviceID,
                                                      bool firstFetch) {
    std::vector<SharedCapture> wanted;
    for (const SharedCapture& capture : captures) {
        if (ledger.seen.contains(capture.recordName) || ledger.uploaded.contains(capture.recordName)) continue;
        // Catches this installation's own posts even when the ledger does not list them, as after
        // a ledger file that decoded to nothing. A capture without a device id goes on.
        if (capture.deviceID && *capture.deviceID == deviceID) continue;
        wanted.push_back(capture);
    }
    oldestFirst(wanted);
    // This relies on the sort above: of 15 wanted captures the 3 oldest go and the 12 newest stay.
    // The size check keeps the end of the erased range from falling before the beginning.
    if (firstFetch && wanted.size() > firstFetchLimit)
        wanted.erase(wanted.begin(), wanted.end() - std::ptrdiff_t(firstFetchLimit));
    return wanted;
}

namespace {

// Expects a capture with a creator, which senderName checks first: two empty optionals compare
// equal, so without one a participant lacking a record name would pass as the creator.
std::optional<std::string> givenSenderName(const SharedCapture& capture, const std::vector<SharedParticipant>& participants) {
    const auto isCreator = [&](const SharedParticipant& p) { return p.userRecordName == capture.creator; };
    for (const SharedParticipant& participant : participants) {
        // This user's own entry is passed over, so a capture they made themselves takes its name
        // from the record's sender text.
        if (!isCreator(participant) || participant.isCurrentUser) continue;
        if (auto name = participant.shortName()) return name;
        // The creator was found but has no short name, so the search ends and the sender text is
        // tried.
        break;
    }
    if (std::none_of(participants.begin(), participants.end(), isCreator)) return std::nullopt;
    if (!capture.senderName) return std::nullopt;
    std::string trimmed = trimmingBlanks(*capture.senderName);
    if (trimmed.empty()) return std::nullopt;
    return trimmed;
}

} // namespace

std::optional<std::string> SharedStripPlan::senderName(const SharedCapture& capture,
                                                       const std::vector<SharedParticipant>& participants) {
    if (!capture.creator) return std::nullopt;
    auto name = givenSenderName(capture, participants);
    if (!name) return std::nullopt;
    // Only the owner's key vouches for who they are: any other participant names themselves, so
    // a name someone else on the strip goes by (the owner's, or this user's) is never theirs.
    const auto byOwner = std::any_of(participants.begin(), participants.end(), [&](const SharedParticipant& p) {
        return p.isOwner && p.userRecordName == capture.creator;
    });
    if (byOwner) return name;
    const std::string folded = foldText(*name);
    for (const SharedParticipant& other : participants) {
        // Without this skip, a name taken from the creator's own entry would clash with itself.
        if (other.userRecordName == capture.creator) continue;
        // A clash gives no name at all; the record's sender text is not tried in its place.
        if (const auto taken = other.shortName(); taken && foldText(*taken) == folded) return std::nullopt;
    }
    return name;
}

std::optional<std::string> SharedStripPlan::ownName(const std::vector<SharedParticipant>& participants) {
    const auto me = std::find_if(participants.begin(), participants.end(),
                                 [](const SharedParticipant& p) { return p.isCurrentUser; });
    if (me == participants.end()) return std::nullopt;
    // The name is not compared with the other participants' here; senderName does that when a
    // capture is read.
    return me->shortName();
}

std::vector<StripID> SharedStripPlan::staleStrips(const std::map<StripID, SharedStripLedger>& ledgers,
                                                  const std::vector<Strip>& strips) {
    std::unordered_set<StripID> shared;
    for (const Strip& strip : strips)
        if (strip.shareID) shared.insert(strip.id);
    std::vector<StripID> stale;
    // The map is ordered by the ids' raw values already.
    for (const auto& [id, ledger] : ledgers)
        if (!shared.contains(id)) stale.push_back(id);
    return stale;
}

} // namespace orvane
