// Shares of the folder's zones: the share record with its roster, the invitation's access, joining
// and admitting. Only sealed zones are shared; see FolderZone for what each reader believes.
#include "cloud/Database/FolderCloudDatabase.h"

#include "cloud/Security/Sodium.h"
#include "cloud/Support/AsideFile.h"
#include "cloud/Security/ZoneCipher.h"
#include "OrvaneCore/Support/UnicodeText.h"

#include <unistd.h>

namespace orvane {

namespace {


// Null both when the field is absent and when it holds another kind of value. The pointer leads
// into the entry, so it must not outlive it.
const std::string* textField(const FolderZone::Entry& entry, const std::string& key) {
    const auto found = entry.fields.find(key);
    return found == entry.fields.end() ? nullptr : std::get_if<std::string>(&found->second);
}

// The share's winning record, which only the owner's installation writes.
const FolderZone::Entry* shareEntry(const FolderZone& zone) {
    const auto* entry = zone.winner(CloudShare::zoneWideShareName);
    // In a zone without a seal, a record under the share's name does not count as a share; nor
    // does one whose winning entry removes it.
    return zone.seal() && entry && entry->op == FolderZone::Op::save ? entry : nullptr;
}

CloudShareParticipant person(const std::string& user, const std::string* fullName, CloudShareParticipant::Role role,
                             bool accepted) {
    CloudShareParticipant person;
    person.userRecordName = user;
    person.role = role;
    person.acceptance = accepted ? CloudShareParticipant::Acceptance::accepted : CloudShareParticipant::Acceptance::pending;
    // The account's full name as its installation signed it: the first word is the given name.
    const auto words = fullName ? splitAtWhiteSpace(*fullName) : std::vector<std::string>{};
    // No name, an empty one or one of white space alone leaves all name parts unset.
    if (words.empty()) return person;
    person.givenName = words.front();
    std::string family;
    // "One Two Three" gives the given name "One" and the family name "Two Three"; a single word
    // leaves the family name unset.
    for (std::size_t i = 1; i < words.size(); ++i) family += (i > 1 ? " " : "") + words[i];
    if (!family.empty()) person.familyName = family;
    return person;
}

} // namespace

// Runs each time zoneAt has refreshed a zone, so the owner's installation admits people simply by
// using the zone. Admitting means writing the share record again with a larger roster; on other
// installations, or with no join waiting, it returns without writing.
void FolderCloudDatabase::admitJoins(FolderZone& zone) {
    if (!zone.seal() || !zone.seal()->ownsZone() || zone.state() != FolderZone::State::exists) return;
    const auto* share = shareEntry(zone);
    const auto joins = zone.pendingJoins();
    if (!share || joins.empty()) return;
    auto roster = zone.roster();
    // emplace leaves a device that is already in the roster as it is, so a further join cannot
    // replace the user or signing key it was admitted with.
    for (const auto* join : joins)
        roster.emplace(join->device, FolderZone::Member{join->user, *Sodium::bytes(*textField(*join, "signingKey"))});
    FolderZone::Entry entry = draft(zone, FolderZone::Op::save, FolderZone::shareType, CloudShare::zoneWideShareName);
    // The new entry replaces the whole share record, so the title and the permission are carried
    // over before the owner's name and the roster are set anew.
    entry.fields = share->fields;
    entry.fields["owner"] = identity_.fullName;
    entry.fields["roster"] = FolderZone::rosterText(roster);
    append(zone, std::move(entry), std::nullopt);
    // What the newly admitted wrote after joining is read now.
    refresh(zone);
}

CloudShare FolderCloudDatabase::fetchShare(CloudScope scope, const CloudZoneID& zoneID) {
    std::lock_guard lock(mutex_);
    FolderZone& zone = open(scope, zoneID);
    const auto* entry = shareEntry(zone);
    if (!entry) throw CloudError::recordMissing();
    CloudShare share;
    // The ID keeps the owner name the caller used, perhaps the default one, while the participants
    // below show the resolved name.
    share.recordID = CloudRecordID{CloudShare::zoneWideShareName, zoneID};
    if (const auto* title = textField(*entry, "title")) share.title = *title;
    const std::string owner = ownerOf(scope, zoneID);
    share.participants.push_back(person(owner, textField(*entry, "owner"), CloudShareParticipant::Role::owner, true));
    // Participants are found from their own join records, not from the roster, so that those still
    // waiting to be admitted are listed too. The owner already stands first and is skipped here.
    for (const std::string& name : zone.recordNames()) {
        const auto* member = zone.winner(name);
        if (!member || member->op != FolderZone::Op::save || member->recordType != FolderZone::participantType ||
            member->user == owner)
            continue;
        // Accepted takes both the device in the roster and the same user there; a join from an
        // admitted device under another user name shows as pending.
        const auto admitted = zone.roster().find(member->device);
        const bool accepted = admitted != zone.roster().end() && admitted->second.user == member->user;
        share.participants.push_back(
            person(member->user, textField(*member, "name"), CloudShareParticipant::Role::privateUser, accepted));
    }
    share.currentUserRecordName = identity_.userRecordName;
    // Only the owner hands out invitations.
    if (scope == CloudScope::privateDatabase) share.access = zone.seal()->access();
    return share;
}

void FolderCloudDatabase::saveShare(CloudScope scope, const CloudZoneID& zoneID, const std::optional<std::string>& title,
                                    CloudShare::Permission publicPermission) {
    std::lock_guard lock(mutex_);
    FolderZone& zone = open(scope, zoneID);
    // Sharing needs the key first: shareAccess puts it in the keyring, and zoneAt then seals the
    // zone with it.
    if (!zone.seal() || !zone.seal()->ownsZone())
        throw CloudError(CloudError::internalError, "Only a zone sealed with its share's key is shared");
    FolderZone::Entry entry = draft(zone, FolderZone::Op::save, FolderZone::shareType, CloudShare::zoneWideShareName);
    // Without a title the new record has none, even if the earlier share had one, because nothing
    // is merged from the old entry.
    if (title) entry.fields["title"] = *title;
    entry.fields["publicPermission"] = std::string(publicPermission == CloudShare::Permission::none ? "none" : "some");
    entry.fields["owner"] = identity_.fullName;
    // Saving the share again must not lose the people admitted so far, so the present roster goes
    // into the new record.
    entry.fields["roster"] = FolderZone::rosterText(zone.roster());
    append(zone, std::move(entry), std::nullopt);
}

// An access already kept is returned unchanged unless its zone was deleted, so invitations handed
// out earlier go on working. It is also returned for a zone that does not exist yet, so the key
// can be made before the zone.
CloudShareAccess FolderCloudDatabase::shareAccess(const CloudZoneID& zoneID) {
    std::lock_guard lock(mutex_);
    const CloudZoneID own{zoneID.zoneName, ownerOf(CloudScope::privateDatabase, zoneID)};
    const auto kept = keyring().access(own);
    std::optional<std::uint64_t> ended;
    if (kept) {
        const FolderZone& zone = zoneAt(usableRoot(), own.ownerName, own.zoneName);
        if (zone.state() != FolderZone::State::deleted) return *kept;
        // Read while the zone is still open under the old key; after the new key is kept, zoneAt
        // builds the zone anew.
        ended = zone.lastCounter(identity_.deviceID);
    }
    // A zone deleted when its sharing stopped is shared anew under another key.
    const CloudShareAccess made{ZoneCipher::newKey(), identity_.deviceID, keyring().installationKey().publicKey};
    // Kept before the restart, because zoneAt takes the access from the keyring and the new
    // compaction mark must be encoded under the new key.
    keyring().keep(own, made);
    if (ended) restartOwnEntries(own, *ended);
    return made;
}

void FolderCloudDatabase::restartOwnEntries(const CloudZoneID& own, std::uint64_t through) {
    // What this installation wrote under the ended share's key (its entries, their files and its
    // compaction mark) no reader with the new key could open, and the first of them would hold
    // that reader back for good: the new share starts clean, its counters past the old ones.
    FolderZone& old = zoneAt(usableRoot(), own.ownerName, own.zoneName);
    // A copy, because the zone is destroyed further down while its folder is still needed.
    const std::filesystem::path folder = old.folder();
    // The dot ends the device's name, so files of a device whose name merely begins alike are
    // left.
    const std::string prefix = identity_.deviceID + ".";
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->path().filename().string().starts_with(prefix)) ::unlink(it->path().c_str());
    // Dropped so that the next zoneAt reads the emptied folder from the start; `old` must not be
    // used after this.
    zones_.erase(folder);
    FolderZone& zone = zoneAt(usableRoot(), own.ownerName, own.zoneName);
    AsideFile::replace(folder / FolderZone::compactedName(identity_.deviceID), zone.encodeCompacted(identity_.deviceID, through));
    zone.dropped(identity_.deviceID, {}, through);
}

// Opens the zone an invitation names and throws unless it exists, can be read and is shared.
// Metadata lookup and joining both pass through here, so neither goes on with a zone that fails
// one of these checks.
FolderZone& FolderCloudDatabase::invitedZone(const CloudShareMetadata& invitation, bool mine) {
    const std::string owner = mine ? identity_.userRecordName : invitation.zoneID.ownerName;
    if (owner.empty() || invitation.zoneID.zoneName.empty()) throw CloudError::zoneMissing();
    if (!invitation.access) throw CloudError(CloudError::internalError, "The invitation link holds no key to the strip.");
    if (mine && invitation.access->ownerDevice != identity_.deviceID)
        throw CloudError(CloudError::internalError,
                         "This strip is shared from another installation of yours; it can be used there.");
    // The invitation's access is passed along, since the keyring may not hold it yet; looking at
    // an invitation thus stores no key.
    FolderZone& zone = zoneAt(usableRoot(), owner, invitation.zoneID.zoneName, invitation.access);
    if (zone.state() == FolderZone::State::missing) {
        // Files that were there but were refused point to a key that does not fit, which is told
        // apart from a folder with nothing in it.
        if (zone.refusedAny()) throw CloudError(CloudError::internalError, "The invitation link does not open this strip.");
        throw CloudError::zoneMissing();
    }
    if (zone.state() == FolderZone::State::deleted) throw CloudError::zoneDeleted();
    if (!shareEntry(zone)) throw CloudError::recordMissing();
    return zone;
}

CloudShareMetadata FolderCloudDatabase::fetchShareMetadata(const CloudShareMetadata& invitation) {
    std::lock_guard lock(mutex_);
    const std::string& me = identity_.userRecordName;
    const bool mine = invitation.zoneID.ownerName == me || invitation.zoneID.ownerName == currentUserDefaultName;
    FolderZone& zone = invitedZone(invitation, mine);
    const auto* share = shareEntry(zone);
    CloudShareMetadata metadata;
    // The default owner name is replaced by the real one, so that the ID means the same zone to
    // other users.
    metadata.zoneID = CloudZoneID{invitation.zoneID.zoneName, mine ? me : invitation.zoneID.ownerName};
    if (const auto* title = textField(*share, "title")) metadata.title = *title;
    metadata.participantRole = mine ? CloudShareParticipant::Role::owner : CloudShareParticipant::Role::privateUser;
    metadata.ownerIdentity = person(metadata.zoneID.ownerName, textField(*share, "owner"), CloudShareParticipant::Role::owner, true);
    metadata.access = invitation.access;
    return metadata;
}

void FolderCloudDatabase::acceptShare(const CloudShareMetadata& metadata) {
    std::lock_guard lock(mutex_);
    const std::string& me = identity_.userRecordName;
    // One's own zone is in the private database already, so there is nothing to join.
    if (metadata.zoneID.ownerName == me || metadata.zoneID.ownerName == currentUserDefaultName) return;
    FolderZone& zone = invitedZone(metadata, false);
    // The participant record is named after the user and not the device, so a join from a second
    // installation would land on the same record as the first.
    for (const auto& [device, member] : zone.roster())
        if (member.user == me && device != identity_.deviceID)
            throw CloudError(CloudError::internalError,
                             "This strip was joined from another installation of yours; it takes part from there.");
    // Kept after the checks, so a refused invitation leaves no key behind. The access is present
    // here, since invitedZone throws without one.
    keyring().keep(metadata.zoneID, *metadata.access);
    // Accepting again refreshes the kept key but writes no second join.
    if (takesPart(zone)) return;
    FolderZone::Entry join =
        draft(zone, FolderZone::Op::save, FolderZone::participantType, FolderZone::participantRecord(me));
    // admitJoins on the owner's side copies this public key into the roster.
    join.fields["signingKey"] = Sodium::text(keyring().installationKey().publicKey);
    join.fields["name"] = identity_.fullName;
    append(zone, std::move(join), std::nullopt);
}

} // namespace orvane
