/*
 * Plays a cloud server in memory: several users' database objects share one server, whose maps
 * hold the zones, records, shares and scripted errors. A typical operation takes the server's
 * mutex, passes through enter, which logs the call and may throw a scripted error, and then finds
 * its zone through open. One sequence counter numbers the writes in all zones, and zoneChanges
 * turns it into tokens that say how far a reader has come. Deleted records and zones stay behind
 * as markers, so that readers can learn of the deletion. The mutex is not recursive, so the
 * private helpers expect it to be held already and must not lock it.
 */
#include "cloud/Database/MemoryCloudDatabase.h"

#include "cloud/Security/Sodium.h"
#include "OrvaneCore/Support/Uuid.h"

#include <algorithm>
#include <charconv>

namespace orvane {

namespace fs = std::filesystem;

namespace {

// The zone is logged as the caller named it, so a placeholder owner shows up in the calls as the
// placeholder and not as the resolved user.
std::string describe(const CloudZoneID& zone) { return zone.ownerName + "/" + zone.zoneName; }

} // namespace

std::vector<std::string> MemoryCloudServer::calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

void MemoryCloudServer::clearCalls() {
    std::lock_guard lock(mutex_);
    calls_.clear();
}

// Errors queue up per operation: two calls of failNext make the next two calls of that operation
// fail, in that order.
void MemoryCloudServer::failNext(const std::string& operation, CloudError error) {
    std::lock_guard lock(mutex_);
    failures_[operation].push_back(std::move(error));
}

// A new error replaces the earlier one, and nullopt lifts it. Errors queued by failNext wait
// untouched in the meantime.
void MemoryCloudServer::failAlways(const std::string& operation, std::optional<CloudError> error) {
    std::lock_guard lock(mutex_);
    if (error) always_.insert_or_assign(operation, *error);
    else always_.erase(operation);
}

void MemoryCloudServer::setPageSize(std::size_t size) {
    std::lock_guard lock(mutex_);
    pageSize_ = size;
}

// The zone is looked up as given, without resolve, so it has to name the owner's real record name
// and not the current-user placeholder.
void MemoryCloudServer::expireTokens(const CloudZoneID& zone) {
    std::lock_guard lock(mutex_);
    // Tokens carry at most the current sequence, so one more than that refuses them all. With the
    // sequence at 7 the bound becomes 8, and a token ending in 7 is refused because 7 < 8.
    zones_[zone].expiredBefore = sequence_ + 1;
}

void MemoryCloudServer::setName(const std::string& user, const std::string& givenName, const std::string& familyName) {
    std::lock_guard lock(mutex_);
    names_[user] = {givenName, familyName};
}

// Under the lock.
void MemoryCloudServer::enter(const std::string& user, const std::string& operation, const std::string& detail) {
    // Logged before any error is thrown, so failed calls appear in the list as well.
    calls_.push_back(user + " " + operation + (detail.empty() ? "" : " " + detail));
    // The lasting error wins and leaves the queue as it is.
    if (const auto always = always_.find(operation); always != always_.end()) throw always->second;
    auto& queued = failures_[operation];
    if (queued.empty()) return;
    // Copied out first, because pop_front destroys the element that front refers to.
    CloudError error = queued.front();
    queued.pop_front();
    throw error;
}

MemoryCloudDatabase::MemoryCloudDatabase(std::shared_ptr<MemoryCloudServer> server, std::string userRecordName)
    : server_(std::move(server)), user_(std::move(userRecordName)) {}

// Turns the caller's zone into the key used in the server's maps. The private scope takes only the
// user's own zones and the shared scope only those of others. For user "u1", a zone "Z" with the
// placeholder owner becomes {"Z", "u1"} in the private scope and throws zoneNotFound in the shared
// one.
CloudZoneID MemoryCloudDatabase::resolve(CloudScope scope, const CloudZoneID& zone) const {
    const bool mine = zone.ownerName == currentUserDefaultName || zone.ownerName == user_;
    if ((scope == CloudScope::privateDatabase) != mine)
        throw CloudError(CloudError::zoneNotFound, "Zone not found");
    return CloudZoneID{zone.zoneName, mine ? user_ : zone.ownerName};
}

// Finds the zone for an operation or throws the error that fits its state. The result refers into
// the server's map, so use it only while the lock is held.
MemoryCloudDatabase::Zone& MemoryCloudDatabase::open(CloudScope scope, const CloudZoneID& zoneID) {
    const CloudZoneID id = resolve(scope, zoneID);
    auto found = server_->zones_.find(id);
    if (found == server_->zones_.end()) {
        // Only the default zone comes into being on first use; any other has to be made by
        // saveZone.
        if (zoneID.zoneName != defaultZoneName) throw CloudError(CloudError::zoneNotFound, "Zone not found");
        found = server_->zones_.emplace(id, Zone{}).first;
    }
    // A deleted zone keeps its map entry, which is how this error can be told from zoneNotFound.
    if (!found->second.exists) throw CloudError(CloudError::userDeletedZone, "Zone was deleted");
    const auto& members = found->second.members;
    // Someone who has not accepted the share gets the same error as for a zone that does not
    // exist.
    if (scope == CloudScope::sharedDatabase && std::find(members.begin(), members.end(), user_) == members.end())
        throw CloudError(CloudError::zoneNotFound, "Zone not found");
    return found->second;
}

// Needs the lock, since it reads the server's names. A user without a set name keeps the default
// name fields.
CloudShareParticipant MemoryCloudDatabase::person(const std::string& user, CloudShareParticipant::Role role) const {
    CloudShareParticipant p;
    p.userRecordName = user;
    p.role = role;
    p.acceptance = CloudShareParticipant::Acceptance::accepted;
    if (const auto name = server_->names_.find(user); name != server_->names_.end()) {
        p.givenName = name->second.first;
        p.familyName = name->second.second;
    }
    return p;
}

void MemoryCloudDatabase::saveZone(CloudScope scope, const CloudZoneID& zoneID) {
    std::lock_guard lock(server_->mutex_);
    server_->enter(user_, "saveZone", describe(zoneID));
    if (scope != CloudScope::privateDatabase) throw CloudError(CloudError::zoneNotFound, "Zone not found");
    Zone& zone = server_->zones_[resolve(scope, zoneID)];
    // The lookup above makes a missing zone with generation 0, so a generation above 0 marks one
    // that was saved before. Saving it again changes nothing.
    if (zone.exists && zone.generation > 0) return;
    // Clears whatever a deleted zone's marker held, then gives the zone a new generation so that
    // tokens of its former life are refused. If the old generation was 4 and the sequence is 9,
    // the new one is 10, and a token "4:8" no longer matches.
    zone = Zone{};
    zone.generation = ++server_->sequence_;
}

void MemoryCloudDatabase::deleteZone(CloudScope scope, const CloudZoneID& zoneID) {
    std::lock_guard lock(server_->mutex_);
    server_->enter(user_, "deleteZone", describe(zoneID));
    Zone& zone = open(scope, zoneID);
    // In the shared scope the user only leaves the zone; the owner and the other members keep it.
    // The owner's deletion drops records, share and members and leaves a marker with exists false.
    if (scope == CloudScope::sharedDatabase) std::erase(zone.members, user_);
    else zone = Zone{false};
}

void MemoryCloudDatabase::saveRecord(CloudScope scope, const CloudRecord& record) {
    std::lock_guard lock(server_->mutex_);
    server_->enter(user_, "saveRecord", record.recordID.recordName);
    Zone& zone = open(scope, record.recordID.zoneID);
    CloudRecord stored = record;
    stored.creatorUserRecordName = user_;
    // This makes an empty entry for a new name. Should an asset copy below throw, that entry stays
    // with sequence 0 and no record, which readers treat as not there.
    const auto& before = zone.records[record.recordID.recordName];
    // Overwriting keeps the first creation date, while a new or deleted record gets the current
    // sequence as its date. Dates therefore follow the order of writes and do not depend on a
    // clock.
    stored.creationDate = before.record && before.record->creationDate ? before.record->creationDate : Date{double(server_->sequence_)};
    for (auto& [key, value] : stored.fields)
        if (auto* asset = std::get_if<CloudAsset>(&value)) {
            // The stored record points to the server's own copy, so the caller may change or
            // remove its file afterwards. The running number keeps copies apart; copy_file throws
            // if the target exists, so the folder must not already hold files with these names.
            fs::create_directories(server_->assetFolder_);
            const fs::path copy = server_->assetFolder_ / ("asset-" + std::to_string(++server_->assets_));
            fs::copy_file(asset->fileURL, copy);
            asset->fileURL = copy;
        }
    zone.records[record.recordID.recordName] = {++server_->sequence_, std::move(stored), record.recordType};
}

// Missing records are reported one by one and do not stop the rest, but a zone that cannot be
// opened throws for the whole call, and deletions made before it stay. An id listed twice succeeds
// first and then yields unknownItem.
std::vector<std::pair<CloudRecordID, std::optional<CloudError>>>
MemoryCloudDatabase::deleteRecords(CloudScope scope, const std::vector<CloudRecordID>& ids) {
    std::lock_guard lock(server_->mutex_);
    server_->enter(user_, "deleteRecords", std::to_string(ids.size()));
    std::vector<std::pair<CloudRecordID, std::optional<CloudError>>> results;
    for (const CloudRecordID& id : ids) {
        Zone& zone = open(scope, id.zoneID);
        auto found = zone.records.find(id.recordName);
        if (found == zone.records.end() || !found->second.record) {
            results.emplace_back(id, CloudError(CloudError::unknownItem, "Record not found"));
            continue;
        }
        // The entry stays as a marker with a new sequence, so zoneChanges can report the deletion.
        // It keeps the record type, which that report needs.
        found->second = {++server_->sequence_, std::nullopt, found->second.recordType};
        results.emplace_back(id, std::nullopt);
    }
    return results;
}

std::vector<std::pair<CloudRecordID, CloudRecordResult>>
MemoryCloudDatabase::fetchRecords(CloudScope scope, const std::vector<CloudRecordID>& ids,
                                  const std::optional<std::set<std::string>>& desiredKeys) {
    std::lock_guard lock(server_->mutex_);
    server_->enter(user_, "fetchRecords", std::to_string(ids.size()));
    std::vector<std::pair<CloudRecordID, CloudRecordResult>> results;
    for (const CloudRecordID& id : ids) {
        Zone& zone = open(scope, id.zoneID);
        const auto found = zone.records.find(id.recordName);
        if (found == zone.records.end() || !found->second.record) {
            results.emplace_back(id, CloudError(CloudError::unknownItem, "Record not found"));
            continue;
        }
        CloudRecord record = *found->second.record;
        // Answers with the zone as the caller wrote it, so a placeholder owner comes back as the
        // placeholder.
        record.recordID.zoneID = id.zoneID;
        // No set means all fields; an empty set strips every field.
        if (desiredKeys) std::erase_if(record.fields, [&](const auto& field) { return !desiredKeys->contains(field.first); });
        results.emplace_back(id, std::move(record));
    }
    return results;
}

// Lists what changed after the token, oldest write first, one page at a time. A token is the text
// "generation:sequence", so "4:9" means everything up to write 9 in the zone's generation 4 has
// been read.
CloudZoneChanges MemoryCloudDatabase::zoneChanges(CloudScope scope, const CloudZoneID& zoneID,
                                                  const std::optional<std::vector<std::uint8_t>>& token,
                                                  const std::optional<std::set<std::string>>& desiredKeys) {
    std::lock_guard lock(server_->mutex_);
    server_->enter(user_, "zoneChanges", describe(zoneID) + (token ? " since" : " all"));
    Zone& zone = open(scope, zoneID);
    std::uint64_t since = 0;
    if (token) {
        if (!isToken(*token)) throw CloudError(CloudError::changeTokenExpired, "Change token expired");
        const std::string text(token->begin(), token->end());
        const auto colon = text.find(':');
        std::uint64_t generation = 0;
        std::from_chars(text.data(), text.data() + colon, generation);
        std::from_chars(text.data() + colon + 1, text.data() + text.size(), since);
        // Another generation means that the zone was deleted and made again, so its sequence
        // numbers say nothing about what the reader holds.
        if (generation != zone.generation || since < zone.expiredBefore)
            throw CloudError(CloudError::changeTokenExpired, "Change token expired");
    }
    std::vector<std::pair<std::uint64_t, std::string>> order;
    for (const auto& [name, entry] : zone.records)
        if (entry.sequence > since) order.emplace_back(entry.sequence, name);
    // The map runs by name, but a page must end at a sequence number for the next one to resume
    // there. With a page size of 2 and writes 3, 5 and 8, the first page sends 3 and 5 and its
    // token ends in 5; the next one sends 8.
    std::sort(order.begin(), order.end());
    CloudZoneChanges changes;
    std::uint64_t reached = since;
    for (const auto& [sequence, name] : order) {
        // A page size of 0 turns paging off. The check comes before reached moves on, so the first
        // entry left out is still after the token.
        if (server_->pageSize_ > 0 && changes.changed.size() + changes.deleted.size() >= server_->pageSize_) {
            changes.moreComing = true;
            break;
        }
        const auto& entry = zone.records.at(name);
        reached = sequence;
        if (entry.record) {
            CloudRecord record = *entry.record;
            record.recordID.zoneID = zoneID;
            if (desiredKeys) std::erase_if(record.fields, [&](const auto& f) { return !desiredKeys->contains(f.first); });
            changes.changed.push_back(std::move(record));
        } else if (token) {
            // A fetch without a token leaves deletions out, as its reader has nothing to remove.
            // Later pages of that fetch do carry a token and may name records the reader never
            // had.
            changes.deleted.push_back({CloudRecordID{name, zoneID}, entry.recordType});
        }
    }
    // The last page moves the token up to the server's newest write, even if that was in another
    // zone.
    if (!changes.moreComing) reached = std::max(reached, server_->sequence_);
    const std::string text = std::to_string(zone.generation) + ":" + std::to_string(reached);
    changes.token.assign(text.begin(), text.end());
    return changes;
}

// Checks the form only, not whether the token is still valid: "3:7" passes, "3:" and ":7" do not.
// It runs while zoneChanges holds the lock, so it must not take it.
bool MemoryCloudDatabase::isToken(const std::vector<std::uint8_t>& bytes) const {
    const std::string text(bytes.begin(), bytes.end());
    const auto colon = text.find(':');
    return colon != std::string::npos && colon > 0 && colon + 1 < text.size() &&
           std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || c == ':'; });
}

std::vector<CloudRecord> MemoryCloudDatabase::query(CloudScope scope, const CloudZoneID& zoneID, const std::string& recordType,
                                                    const std::string& sortDescendingBy, std::size_t limit) {
    std::lock_guard lock(server_->mutex_);
    server_->enter(user_, "query", recordType);
    Zone& zone = open(scope, zoneID);
    std::vector<CloudRecord> records;
    for (const auto& [name, entry] : zone.records)
        if (entry.record && entry.recordType == recordType) records.push_back(*entry.record);
    // Records without the sort field are placed by their creation date.
    const auto date = [&](const CloudRecord& r) {
        if (const Date* d = r.date(sortDescendingBy)) return *d;
        return r.creationDate.value_or(Date{});
    };
    // Records with equal dates stay in order of their names, as the map gave them. The limit is
    // applied after sorting, so the newest ones remain.
    std::stable_sort(records.begin(), records.end(), [&](const auto& a, const auto& b) { return date(a) > date(b); });
    if (records.size() > limit) records.resize(limit);
    return records;
}

CloudShare MemoryCloudDatabase::fetchShare(CloudScope scope, const CloudZoneID& zoneID) {
    std::lock_guard lock(server_->mutex_);
    server_->enter(user_, "fetchShare", describe(zoneID));
    Zone& zone = open(scope, zoneID);
    if (!zone.share) throw CloudError(CloudError::unknownItem, "Record not found");
    CloudShare share = *zone.share;
    share.recordID.zoneID = zoneID;
    const std::string owner = resolve(scope, zoneID).ownerName;
    // Participants are built on each fetch from the zone's members, the owner first, so the list
    // follows joins and leaves without the share being saved again.
    share.participants = {person(owner, CloudShareParticipant::Role::owner)};
    for (const std::string& member : zone.members)
        share.participants.push_back(person(member, CloudShareParticipant::Role::privateUser));
    share.currentUserRecordName = user_;
    // Only the private scope looks up the keys; in the shared scope the access stays as saveShare
    // stored it. Using find means that reading a share never makes keys.
    if (scope == CloudScope::privateDatabase)
        if (const auto access = server_->accesses_.find(resolve(scope, zoneID)); access != server_->accesses_.end())
            share.access = access->second;
    return share;
}

void MemoryCloudDatabase::saveShare(CloudScope scope, const CloudZoneID& zoneID, const std::optional<std::string>& title,
                                    CloudShare::Permission publicPermission) {
    std::lock_guard lock(server_->mutex_);
    server_->enter(user_, "saveShare", describe(zoneID));
    Zone& zone = open(scope, zoneID);
    // Replaces the whole share. The members are kept in the zone, so a new title or permission
    // does not remove anyone.
    zone.share = CloudShare{CloudRecordID{CloudShare::zoneWideShareName, zoneID}, title, publicPermission, {}, {}};
}

// Does not go through enter, so the call is neither logged nor open to scripted errors. The zone
// need not exist yet.
CloudShareAccess MemoryCloudDatabase::shareAccess(const CloudZoneID& zoneID) {
    std::lock_guard lock(server_->mutex_);
    // The server itself decides who reads a zone, so the access is only what links carry.
    auto& access = server_->accesses_[resolve(CloudScope::privateDatabase, zoneID)];
    // An empty zone key marks an access not made yet. Later calls return the same values, so
    // whatever was sealed with the key can still be opened.
    if (access.zoneKey.empty()) access = {Sodium::random(32), Uuid::random().text(), Sodium::random(32)};
    return access;
}

// Looks the zone up without open, which would refuse a user who is not yet a member.
CloudShareMetadata MemoryCloudDatabase::fetchShareMetadata(const CloudShareMetadata& invitation) {
    const CloudZoneID& zoneID = invitation.zoneID;
    std::lock_guard lock(server_->mutex_);
    server_->enter(user_, "fetchShareMetadata", describe(zoneID));
    const bool mine = zoneID.ownerName == user_ || zoneID.ownerName == currentUserDefaultName;
    const CloudZoneID stored{zoneID.zoneName, mine ? user_ : zoneID.ownerName};
    const auto found = server_->zones_.find(stored);
    if (found == server_->zones_.end()) throw CloudError(CloudError::zoneNotFound, "Zone not found");
    if (!found->second.exists) throw CloudError(CloudError::userDeletedZone, "Zone was deleted");
    if (!found->second.share) throw CloudError(CloudError::unknownItem, "Record not found");
    CloudShareMetadata metadata;
    // Carries the real owner name, which acceptShare needs because it looks the zone up without
    // resolving it.
    metadata.zoneID = stored;
    metadata.title = found->second.share->title;
    metadata.participantRole = mine ? CloudShareParticipant::Role::owner : CloudShareParticipant::Role::privateUser;
    metadata.ownerIdentity = person(stored.ownerName, CloudShareParticipant::Role::owner);
    metadata.access = invitation.access;
    return metadata;
}

void MemoryCloudDatabase::acceptShare(const CloudShareMetadata& metadata) {
    std::lock_guard lock(server_->mutex_);
    server_->enter(user_, "acceptShare", describe(metadata.zoneID));
    const auto found = server_->zones_.find(metadata.zoneID);
    if (found == server_->zones_.end()) throw CloudError(CloudError::zoneNotFound, "Zone not found");
    if (!found->second.exists) throw CloudError(CloudError::userDeletedZone, "Zone was deleted");
    if (!found->second.share) throw CloudError(CloudError::unknownItem, "Record not found");
    auto& members = found->second.members;
    // The owner is never listed as a member, and accepting twice adds nobody twice.
    if (metadata.zoneID.ownerName != user_ && std::find(members.begin(), members.end(), user_) == members.end())
        members.push_back(user_);
}

} // namespace orvane
