/*
 * Runs shared strips on a CloudDatabase, one zone per strip. A SharedStripKey is turned into a
 * database scope and a zone, the container is called, and its errors pass through rethrowMapped,
 * which gives missing accounts and ended shares their own error type. An owner gets a link from
 * itemProvider, and the share itself is made when the invitation's callback runs createShare;
 * another user goes through lookUp and accept and receives a key. With a key, captures are posted,
 * listed by changes, fetched by download and deleted, until leave or stopSharing removes the zone.
 * The container is the only state kept here.
 */
#include "cloud/Shared/FolderSharedStrips.h"

#include "cloud/Account/CloudAccount.h"
#include "cloud/Shared/SharedCaptureRecord.h"
#include "cloud/Support/CloudFileName.h"

namespace orvane {

namespace fs = std::filesystem;

namespace {

// The flag tells whether an unknown item also counts as absent: it does when a share is looked for
// or a joined zone is left, but not when the owner deletes the zone.
bool isAbsence(const CloudError& error, bool orUnknownItem) {
    return error.code() == CloudError::zoneNotFound || error.code() == CloudError::userDeletedZone ||
           (orUnknownItem && error.code() == CloudError::unknownItem);
}

// The owner's zone under the name that stands for the current user; a member's under its owner's name.
CloudZoneID zoneOf(const SharedStripKey& key) {
    return CloudZoneID{key.zoneName, key.isOwner ? CloudDatabase::currentUserDefaultName : key.ownerName};
}

} // namespace

// Call it only inside a catch block: it throws the current exception again to inspect it, and
// without one the program would terminate. It never returns, which is why callers can end on it
// without a return value. CloudErrors of other codes, and other exceptions, leave unchanged.
void rethrowMapped() {
    try {
        throw;
    } catch (const CloudError& error) {
        if (error.code() == CloudError::notAuthenticated)
            throw SharedStripError(SharedStripError::Kind::noAccount, error.what());
        if (error.code() == CloudError::zoneNotFound || error.code() == CloudError::userDeletedZone)
            throw SharedStripError(SharedStripError::Kind::shareEnded);
        throw;
    }
}

const std::set<std::string>& FolderSharedStrips::changeKeys() {
    // "file" is not among these: a listing reads the descriptions, and download asks for the
    // files.
    static const std::set<std::string> keys{"name", "kind", "createdAt", "sender", "device"};
    return keys;
}

FolderSharedStrips::FolderSharedStrips(std::shared_ptr<CloudDatabase> container) : container_(std::move(container)) {}

CloudScope FolderSharedStrips::scope(const SharedStripKey& key) {
    return key.isOwner ? CloudScope::privateDatabase : CloudScope::sharedDatabase;
}

CloudZoneID FolderSharedStrips::zone(const SharedStripKey& key) { return zoneOf(key); }

// Nothing is returned both when the zone is missing and when it has no share.
std::optional<CloudShare> FolderSharedStrips::existingShare(const SharedStripKey& key) {
    try {
        return container_->fetchShare(scope(key), zone(key));
    } catch (const CloudError& error) {
        if (isAbsence(error, true)) return std::nullopt;
        rethrowMapped();
    }
}

CloudShare FolderSharedStrips::createShare(const SharedStripKey& key, const std::string& title) {
    // A share that exists is returned as it is; the given title is not applied to it.
    if (auto existing = existingShare(key)) return *existing;
    try {
        // The zone's key first: a zone with a share is sealed from its first entry on.
        container_->shareAccess(zoneOf(key));
        // Both go to the private database whatever the key says.
        container_->saveZone(CloudScope::privateDatabase, zoneOf(key));
        // Only people who were handed the invitation join.
        container_->saveShare(CloudScope::privateDatabase, zoneOf(key), title, CloudShare::Permission::none);
    } catch (const CloudError&) {
        rethrowMapped();
    }
    // Read back, so the caller gets the share as the cloud holds it. If it is gone again by now,
    // it counts as ended.
    if (auto saved = existingShare(key)) return *saved;
    throw SharedStripError(SharedStripError::Kind::shareEnded);
}

std::vector<SharedParticipant> FolderSharedStrips::participants(const SharedStripKey& key) {
    const auto share = existingShare(key);
    if (!share) throw SharedStripError(SharedStripError::Kind::shareEnded);
    std::vector<SharedParticipant> people;
    for (const CloudShareParticipant& p : share->participants) {
        SharedParticipant person;
        person.userRecordName = p.userRecordName;
        person.givenName = p.givenName;
        person.familyName = p.familyName;
        person.nickname = p.nickname;
        person.email = p.email;
        person.isOwner = p.role == CloudShareParticipant::Role::owner;
        // The current user may appear under the real record name or under the default one. A
        // participant without a record name is not taken for the current user, and the leading
        // check also guards the dereference.
        person.isCurrentUser = p.userRecordName && (p.userRecordName == share->currentUserRecordName ||
                                                    *p.userRecordName == CloudDatabase::currentUserDefaultName);
        person.hasAccepted = p.acceptance == CloudShareParticipant::Acceptance::accepted;
        people.push_back(std::move(person));
    }
    return people;
}

void FolderSharedStrips::post(const SharedCapture& capture, const fs::path& fileURL, const SharedStripKey& key) {
    try {
        container_->saveRecord(scope(key), SharedCaptureRecord::make(capture, fileURL, zone(key)));
    } catch (const CloudError&) {
        rethrowMapped();
    }
}

void FolderSharedStrips::deleteCapture(const std::vector<std::string>& recordNames, const SharedStripKey& key) {
    if (recordNames.empty()) return;
    std::vector<CloudRecordID> ids;
    for (const std::string& name : recordNames) ids.push_back({name, zone(key)});
    try {
        // Errors come per record, so others of the list may be deleted already when one is thrown.
        // It is thrown inside the try and is mapped like a failure of the whole call.
        for (const auto& [id, error] : container_->deleteRecords(scope(key), ids))
            // Gone either way.
            if (error && error->code() != CloudError::unknownItem) throw *error;
    } catch (const CloudError&) {
        rethrowMapped();
    }
}

// Reads page after page, each from the token of the one before; no token means from the beginning.
// Records that SharedCaptureRecord cannot read, and deletions of other record types, are left out.
// A failure on a later page discards the earlier ones, so the caller still holds its old token and
// can ask for the same changes again.
SharedZoneChanges FolderSharedStrips::fetchZone(const SharedStripKey& key, const std::optional<std::vector<std::uint8_t>>& token) {
    SharedZoneChanges result;
    std::optional<std::vector<std::uint8_t>> since = token;
    try {
        while (true) {
            CloudZoneChanges page = container_->zoneChanges(scope(key), zone(key), since, changeKeys());
            const Date now = SystemClock().now();
            for (const CloudRecord& record : page.changed)
                if (auto capture = SharedCaptureRecord::read(record, now)) result.captures.push_back(std::move(*capture));
            for (const CloudRecordDeletion& deletion : page.deleted)
                if (deletion.recordType == SharedCaptureRecord::recordType) result.deleted.push_back(deletion.recordID.recordName);
            since = page.token;
            if (!page.moreComing) break;
        }
    } catch (const CloudError& error) {
        // The caller fetches anew on this one.
        if (error.code() == CloudError::changeTokenExpired) throw;
        rethrowMapped();
    }
    // The token of the last page: passing it to changes continues after everything gathered here.
    result.token = since;
    return result;
}

SharedZoneChanges FolderSharedStrips::changes(const SharedStripKey& key, const std::optional<std::vector<std::uint8_t>>& token) {
    std::optional<std::vector<std::uint8_t>> since = token;
    // A token the container does not recognise is dropped, which makes this a full fetch.
    if (since && !container_->isToken(*since)) since.reset();
    try {
        return fetchZone(key, since);
    } catch (const CloudError& error) {
        // Only an expired token leads to the second attempt; anything else goes to the caller,
        // mapped already in fetchZone.
        if (error.code() != CloudError::changeTokenExpired) throw;
    }
    try {
        // Starts over without a token, once. Should this attempt report an expired token as well,
        // that error passes through unchanged.
        return fetchZone(key, std::nullopt);
    } catch (const CloudError&) {
        rethrowMapped();
    }
}

// Returns the copies by record name. A record that could not be fetched or has no file is simply
// absent from the map, while a failed request or copy throws.
std::map<std::string, fs::path> FolderSharedStrips::download(const std::vector<std::string>& recordNames,
                                                             const SharedStripKey& key, const fs::path& folder) {
    std::map<std::string, fs::path> downloaded;
    if (recordNames.empty()) return downloaded;
    fs::create_directories(folder);
    // Asks for at most downloadBatch records at a time; std::min cuts the last batch to what is
    // left.
    for (std::size_t start = 0; start < recordNames.size(); start += downloadBatch) {
        std::vector<CloudRecordID> ids;
        for (std::size_t i = start; i < std::min(recordNames.size(), start + downloadBatch); ++i)
            ids.push_back({recordNames[i], zone(key)});
        std::vector<std::pair<CloudRecordID, CloudRecordResult>> results;
        try {
            results = container_->fetchRecords(scope(key), ids, std::set<std::string>{"file", "name"});
        } catch (const CloudError&) {
            rethrowMapped();
        }
        // The files the cloud opened for this batch are needed only until they are copied, and go
        // then (or when a copy fails): a shared strip's capture is shown from its own copy.
        struct Opened {
            CloudDatabase& container;
            std::vector<fs::path> files;
            // Runs while a copy's exception may be on its way, and an exception leaving a
            // destructor would end the program, so errors of letGo are swallowed.
            ~Opened() {
                try {
                    container.letGo(files);
                } catch (...) {
                }
            }
        } opened{*container_, {}};
        // All files of the batch are noted before the first is copied; if a copy fails halfway,
        // those not reached are let go too.
        for (const auto& [id, result] : results)
            if (const auto* record = std::get_if<CloudRecord>(&result); record && record->asset("file"))
                opened.files.push_back(record->asset("file")->fileURL);
        for (const auto& [id, result] : results) {
            const auto* record = std::get_if<CloudRecord>(&result);
            const CloudAsset* asset = record ? record->asset("file") : nullptr;
            if (!asset || asset->fileURL.empty()) continue;
            const fs::path destination = CloudFileName::createFree(folder, record->text("name") ? *record->text("name") : "Capture.png");
            try {
                // createFree has already made the destination as an empty file to hold the name,
                // so the copy must be allowed to overwrite it.
                fs::copy_file(asset->fileURL, destination, fs::copy_options::overwrite_existing);
            } catch (...) {
                // The empty file made for it would only stand in the way of the next try.
                std::error_code ignored;
                fs::remove(destination, ignored);
                throw;
            }
            downloaded[id.recordName] = destination;
        }
    }
    return downloaded;
}

namespace {

// An invitation names its container; only this application's is ever joined.
void refuseOtherContainers(const CloudShareMetadata& metadata) {
    if (metadata.containerIdentifier != CloudAccount::containerIdentifier)
        throw CloudError(CloudError::internalError, "The invitation is not for Orvane's shared strips.");
}

} // namespace

CloudShareMetadata FolderSharedStrips::lookUp(const CloudShareMetadata& invitation) {
    refuseOtherContainers(invitation);
    try {
        CloudShareMetadata found = container_->fetchShareMetadata(invitation);
        // Carried over from the invitation, which passed the check above, so that accept finds the
        // same container in the result.
        found.containerIdentifier = invitation.containerIdentifier;
        return found;
    } catch (const CloudError&) {
        rethrowMapped();
    }
}

AcceptedSharedStrip FolderSharedStrips::accept(const CloudShareMetadata& metadata) {
    const CloudZoneID& zoneID = metadata.zoneID;
    refuseOtherContainers(metadata);
    // Owners opening their own invitation have nothing to accept: they get the owner's key, which
    // leads to the private database.
    if (metadata.participantRole == CloudShareParticipant::Role::owner)
        return {SharedStripKey(zoneID.zoneName, CloudDatabase::currentUserDefaultName, true), metadata.title};
    try {
        container_->acceptShare(metadata);
    } catch (const CloudError&) {
        rethrowMapped();
    }
    // A member's key keeps the owner's name, since the zone is reached under it in the shared
    // database.
    return {SharedStripKey(zoneID.zoneName, zoneID.ownerName, false), metadata.title};
}

// For the owner, leaving ends the share for everyone. A member removes the zone from their shared
// database, and one that is already gone counts as left.
void FolderSharedStrips::leave(const SharedStripKey& key) {
    if (key.isOwner) return stopSharing(key);
    try {
        container_->deleteZone(CloudScope::sharedDatabase, CloudZoneID{key.zoneName, key.ownerName});
    } catch (const CloudError& error) {
        if (isAbsence(error, true)) return;
        rethrowMapped();
    }
}

void FolderSharedStrips::stopSharing(const SharedStripKey& key) {
    try {
        container_->deleteZone(CloudScope::privateDatabase, zoneOf(key));
    } catch (const CloudError& error) {
        // A zone already gone is a stop that succeeded, so stopping twice raises no error for it.
        if (isAbsence(error, false)) return;
        rethrowMapped();
    }
}

SharedStripKey FolderSharedStrips::unspent(const SharedStripKey& key) {
    // A stopped share's zone stays deleted for good: its people learn from it that the share ended,
    // and what they wrote under its key stays out of every later share.
    for (std::size_t turn = 1; turn <= maxZonesPerStrip; ++turn) {
        // The first turn tries the key's own name, later ones add a number: if "Strip" and
        // "Strip.2" were stopped, "Strip.3" comes next.
        SharedStripKey candidate = key;
        if (turn > 1) candidate.zoneName += "." + std::to_string(turn);
        try {
            // The share itself is not used, only how the fetch ends. A deleted zone moves on to
            // the next name; a live share, a zone without one or a name not used yet makes the
            // candidate the answer. Other errors end the search.
            container_->fetchShare(CloudScope::privateDatabase, zoneOf(candidate));
        } catch (const CloudError& error) {
            if (error.code() == CloudError::userDeletedZone) continue;
            if (!isAbsence(error, true)) rethrowMapped();
        }
        return candidate;
    }
    throw CloudError(CloudError::internalError, "This strip was shared and stopped too often to be shared again.");
}

std::optional<SharedStripInvitation> FolderSharedStrips::itemProvider(const SharedStripKey& key, const std::string& title,
                                                                      const std::optional<CloudShare>& existing,
                                                                      std::function<void(const CloudShare&)> onShare) {
    // The link is read by other users, for whom the default name would stand for themselves, so
    // the owner's real record name goes in.
    const std::string owner = key.isOwner ? container_->currentUserRecordName() : key.ownerName;
    std::optional<CloudShareAccess> access;
    // Only an owner's new share looks for an unspent zone; an existing share and a member's key
    // stay with the zone they name.
    const SharedStripKey shared = existing || !key.isOwner ? key : unspent(key);
    try {
        access = existing ? existing->access : container_->shareAccess(zoneOf(shared));
    } catch (const CloudError&) {
        rethrowMapped();
    }
    // Only the owner invites.
    if (!access) return std::nullopt;
    // The link carries the access, so it can be complete before the share exists; the zone name in
    // it must be the one the callback below shares.
    std::string link = SharedStripInvitation::linkFor(CloudAccount::containerIdentifier, {shared.zoneName, owner}, title, *access);
    if (existing) return SharedStripInvitation(std::move(link), shared, [share = *existing] { return share; });
    // The callback owns a service of its own, so it can run after this object is gone.
    auto service = std::make_shared<FolderSharedStrips>(container_);
    return SharedStripInvitation(std::move(link), shared, [service, key = shared, title, onShare = std::move(onShare)] {
        CloudShare share = service->createShare(key, title);
        // Told only once the share is made; an invitation to an existing share does not call it.
        if (onShare) onShare(share);
        return share;
    });
}

} // namespace orvane
