/*
 * Stores cloud records as files under zones/<owner>/<zone>, where each installation writes
 * numbered entries under its own device name. Calls on a zone take the mutex, check the folder,
 * and get a freshly read zone from zoneAt, mostly by way of open. Reads turn a record's winning
 * entry into a CloudRecord; writes make a draft and append it. The zones, file hashes and opened
 * copies kept in memory are shared by these calls, so the private helpers expect the mutex to be
 * held already.
 */
#include "cloud/Database/FolderCloudDatabase.h"

#include "cloud/Database/CloudFolderPath.h"
#include "cloud/Database/FolderZone.h"
#include "cloud/Support/AsideFile.h"
#include "OrvaneCore/Support/Json.h"
#include "OrvaneCore/Support/Uuid.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace orvane {

namespace fs = std::filesystem;
using json::Json;

namespace {

constexpr std::string_view reservedPrefix = "cloudkit.";

// saveRecord refuses these types, fetchRecords and deleteRecords answer as if the record were not
// there, and zoneChanges leaves them out.
bool isReserved(const std::string& recordType) { return recordType.starts_with(reservedPrefix); }

// A folder for opened copies: the owner's alone from the moment it exists, never widened afterwards.
void makePrivateFolder(const fs::path& folder) {
    if (::mkdir(folder.c_str(), 0700) == 0) return;
    // A folder that exists already is accepted, and then narrowed to its owner.
    if (errno != EEXIST) AsideFile::failWriting(folder, errno);
    ::chmod(folder.c_str(), 0700);
}

// The name a folder component stands for, when it is one that `CloudFolderPath::component` makes.
std::optional<std::string> componentName(const std::string& component) {
    std::string name;
    for (std::size_t i = 0; i < component.size(); ++i) {
        if (component[i] != '%') {
            name += component[i];
            continue;
        }
        // Two digits must follow the percent sign: in "a%4" it stands at 1, and 1 + 2 reaches the
        // size 3, so the name is refused.
        if (i + 2 >= component.size()) return std::nullopt;
        const auto hex = [](char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'A' && c <= 'F') return c - 'A' + 10;
            return -1;
        };
        const int high = hex(component[i + 1]), low = hex(component[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        name += char(high * 16 + low);
        i += 2;
    }
    // Encoding the result again must give the same component, which refuses other spellings: "%41"
    // reads as "A", but "A" is written plainly.
    if (name.empty() || CloudFolderPath::component(name) != component) return std::nullopt;
    return name;
}

// The installation that wrote an entry file of a zone folder: "<device>.<n>.json".
std::optional<std::string> entryWriter(const fs::path& file) {
    const std::string name = file.filename().string();
    const auto dot = name.find('.');
    // Compaction marks end in .json too, so they are ruled out by their longer ending.
    if (dot == std::string::npos || !name.ends_with(".json") || name.ends_with(".compacted.json")) return std::nullopt;
    const auto device = Uuid::parse(name.substr(0, dot));
    // The text must be the UUID's own normal spelling, so one device is not counted twice under
    // two spellings.
    if (!device || device->text() != name.substr(0, dot)) return std::nullopt;
    return device->text();
}

} // namespace

// Opened copies live for one run at most: what a run that ended without its own clean-up (a crash,
// a kill) left would otherwise stay in clear for good. Once per run, so a later call never takes
// what this run opened.
void FolderCloudDatabase::clearEarlierRuns(const fs::path& opened) {
    // Static, because several stores in one process may use the same folder: a second store
    // clearing it would take the copies the first has open.
    static std::mutex mutex;
    static std::set<fs::path> cleared;
    std::lock_guard lock(mutex);
    // insert reports whether the path is new, and the normal form makes a/./b and a/b one folder.
    if (opened.empty() || !cleared.insert(opened.lexically_normal()).second) return;
    std::error_code error;
    for (fs::directory_iterator it(opened, error), end; !error && it != end; it.increment(error)) {
        std::error_code ignored;
        fs::remove_all(it->path(), ignored);
    }
}

// Finds users by their default zones: an owner folder counts when that zone holds at least one
// entry file, and the writers of those files become the user's devices. Without a zones folder the
// list is empty.
std::vector<FolderCloudDatabase::FolderUser> FolderCloudDatabase::usersIn(const fs::path& root) {
    std::vector<FolderUser> users;
    if (root.empty()) return users;
    std::error_code error;
    const fs::path zones = root / "zones";
    for (fs::directory_iterator owner(zones, error), end; !error && owner != end; owner.increment(error)) {
        std::error_code ignored;
        // Links are passed over, so the listing does not wander out of the cloud folder.
        if (!owner->is_directory(ignored) || owner->is_symlink(ignored)) continue;
        const auto name = componentName(owner->path().filename().string());
        if (!name) continue;
        FolderUser user{*name, {}};
        const fs::path own = owner->path() / CloudFolderPath::component(defaultZoneName);
        if (fs::is_symlink(own, ignored)) continue;
        // Its own error, so that a default zone that is missing or cannot be read costs one user
        // and does not end the outer loop.
        std::error_code listing;
        for (fs::directory_iterator file(own, listing); !listing && file != end; file.increment(listing))
            if (const auto device = entryWriter(file->path())) user.devices.insert(*device);
        if (!user.devices.empty()) users.push_back(std::move(user));
    }
    // Directories are listed in no set order; sorting makes the result repeatable.
    std::sort(users.begin(), users.end());
    return users;
}

std::string FolderCloudDatabase::currentUserRecordName() const {
    std::lock_guard lock(mutex_);
    return identity_.userRecordName;
}

// Goes on under another user name and removes what this device wrote in the earlier user's default
// zone. Other zones of that user keep their files.
void FolderCloudDatabase::changeUser(const std::string& user) {
    std::lock_guard lock(mutex_);
    // The same name must end here, since the clean-up below would otherwise delete files still in
    // use.
    if (user.empty() || user == identity_.userRecordName) return;
    const std::string earlier = identity_.userRecordName;
    identity_.userRecordName = user;
    // Every zone read so far was read as the earlier user's.
    zones_.clear();
    if (root_.empty() || earlier.empty()) return;
    std::error_code error;
    const fs::path ownerFolder = root_ / "zones" / CloudFolderPath::component(earlier);
    const fs::path own = ownerFolder / CloudFolderPath::component(defaultZoneName);
    if (fs::is_symlink(ownerFolder, error) || fs::is_symlink(own, error)) return;
    const std::string mine = identity_.deviceID + ".";
    // Gathered first and removed afterwards, so the folder does not change while it is being
    // listed.
    std::vector<fs::path> written;
    for (fs::directory_iterator file(own, error), end; !error && file != end; file.increment(error))
        if (file->path().filename().string().starts_with(mine)) written.push_back(file->path());
    // The entries first, then the files they name, so a reader never meets an entry without its file.
    std::stable_partition(written.begin(), written.end(), [](const fs::path& file) { return file.extension() == ".json"; });
    for (const fs::path& file : written) fs::remove(file, error);
    // Empty folders go too; a folder another installation still writes in stays.
    fs::remove(own, error);
    // remove takes a folder only when it is empty, and its error is ignored, which is how folders
    // still in use stay.
    fs::remove(ownerFolder, error);
}

FolderCloudDatabase::FolderCloudDatabase(fs::path root, Identity identity, std::shared_ptr<const Clock> clock,
                                         std::size_t compactAfter, FolderZone::Log log)
    : root_(std::move(root)), identity_(std::move(identity)),
      clock_(clock ? std::move(clock) : std::make_shared<SystemClock>()), compactAfter_(compactAfter), log_(std::move(log)) {}

FolderCloudDatabase::~FolderCloudDatabase() {
    std::error_code ignored;
    // Takes whatever opened copies letGo has not removed. Paths handed out for files of sealed
    // zones are dead once the store is gone.
    if (!openedFolder_.empty()) fs::remove_all(openedFolder_, ignored);
}

fs::path FolderCloudDatabase::usableRoot() {
    const auto unusable = [this](const std::string& why) {
        return CloudError(CloudError::notAuthenticated, "The cloud folder " + root_.string() + " cannot be used: " + why);
    };
    if (root_.empty()) throw CloudError(CloudError::notAuthenticated, "No cloud folder is set");
    std::error_code error;
    if (!fs::is_directory(root_, error)) {
        // symlink_status also sees a link whose target is gone, so that is reported as not a
        // folder and not as missing.
        if (fs::exists(fs::symlink_status(root_, error))) throw unusable("it is not a folder");
        // Missing is "not available now": a disk not mounted, a sync folder not made yet. Made
        // anew here, it would take what belongs in the real one, and the sync service would
        // meet two folders: nothing is written until it is back.
        throw CloudError(CloudError::notAuthenticated,
                         "The cloud folder " + root_.string() + " is not available now: it is not there");
    }
    // Making a file in a folder takes both the right to write and the right to search it.
    if (::access(root_.c_str(), W_OK | X_OK) != 0) throw unusable(std::strerror(errno));
    return root_;
}

CloudKeyring& FolderCloudDatabase::keyring() const {
    // A store without a keyring still works for unsealed zones; zoneAt checks for one itself
    // before asking for a key.
    if (!identity_.keyring) throw CloudError(CloudError::internalError, "This installation keeps no keys for shared strips");
    return *identity_.keyring;
}

// Resolves the default name to the real user and checks that zone and scope belong together. For
// the user "u", a private zone of "u" or of the default name gives "u", while the same zone asked
// for as shared is not found.
std::string FolderCloudDatabase::ownerOf(CloudScope scope, const CloudZoneID& zone) const {
    const std::string& me = identity_.userRecordName;
    const bool mine = zone.ownerName == currentUserDefaultName || zone.ownerName == me;
    // The private database holds only one's own zones, the shared one only other people's.
    if ((scope == CloudScope::privateDatabase) != mine || zone.ownerName.empty() || zone.zoneName.empty()) throw CloudError::zoneMissing();
    return mine ? me : zone.ownerName;
}

// Every path to a zone ends here: it resolves the folder, picks the key, reuses or builds the
// zone, and brings it up to date. A missing or deleted zone is returned as well; callers must look
// at its state.
FolderZone& FolderCloudDatabase::zoneAt(const fs::path& root, const std::string& owner, const std::string& zoneName,
                                        const std::optional<CloudShareAccess>& given) {
    const fs::path folder = CloudFolderPath::inside(
        root, fs::path("zones") / CloudFolderPath::component(owner) / CloudFolderPath::component(zoneName));
    // An invitation's access comes before the kept one. With neither, the zone is read unsealed.
    const auto access = given ? given : identity_.keyring ? identity_.keyring->access({zoneName, owner}) : std::nullopt;
    auto& zone = zones_[folder];
    // Both sides are optional, so two unsealed views count as alike. A new slot holds no zone and
    // so is never alike; a changed key builds the zone again, because what was read under the
    // other key cannot stand.
    const bool sealedAlike = zone && (zone->seal() ? std::optional(zone->seal()->access()) : std::nullopt) == access;
    if (!sealedAlike) {
        const bool isDefault = owner == identity_.userRecordName && zoneName == defaultZoneName;
        auto seal = access ? std::make_shared<const ZoneSeal>(*access, owner, zoneName, identity_.deviceID,
                                                              keyring().installationKey())
                           : nullptr;
        zone = std::make_unique<FolderZone>(folder, isDefault, std::move(seal), log_);
    }
    // Refreshed before admitting, so that joins that have just arrived are seen.
    refresh(*zone);
    admitJoins(*zone);
    return *zone;
}

void FolderCloudDatabase::refresh(FolderZone& zone) {
    // The zone asks back here about files, so their hashes stay in this store even when the zone
    // object is replaced.
    zone.refresh([this](const fs::path& file, std::uint64_t size, const std::string& sha) { return assetMatches(file, size, sha); });
}

// True while the user's join record is saved; leaving writes a removal over it, and that ends it.
bool FolderCloudDatabase::takesPart(const FolderZone& zone) const {
    const auto* entry = zone.winner(FolderZone::participantRecord(identity_.userRecordName));
    return entry && entry->op == FolderZone::Op::save;
}

// The entry for calls that need a live zone: what it returns exists and, in the shared database,
// was joined by this user.
FolderZone& FolderCloudDatabase::open(CloudScope scope, const CloudZoneID& zoneID) {
    const std::string owner = ownerOf(scope, zoneID);
    FolderZone& zone = zoneAt(usableRoot(), owner, zoneID.zoneName);
    switch (zone.state()) {
    case FolderZone::State::missing: throw CloudError::zoneMissing();
    case FolderZone::State::deleted:
        // Each installation clears its own files when it first meets the deletion.
        forgetOwnFiles(zone);
        throw CloudError::zoneDeleted();
    case FolderZone::State::exists: break;
    }
    // A zone that can be read but was not joined is reported as not found, just like one that is
    // absent.
    if (scope == CloudScope::sharedDatabase && !takesPart(zone)) throw CloudError::zoneMissing();
    return zone;
}

// Tells whether a file has the size and hash its entry names. The cheap size check comes first,
// and the hash is computed again only when the size or the modification time has changed.
bool FolderCloudDatabase::assetMatches(const fs::path& file, std::uint64_t size, const std::string& sha256) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || std::uint64_t(info.st_size) != size) return false;
    const std::int64_t modified = std::int64_t(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
    auto& known = hashes_[file];
    // A new or cleared slot has an empty hash. That must be tested too, or an empty file with
    // modification time 0 would match the zeros in the slot and not be hashed.
    if (std::get<0>(known) != size || std::get<1>(known) != modified || std::get<2>(known).empty()) {
        const auto digest = AsideFile::sha256(file);
        if (!digest) return false;
        known = {size, modified, *digest};
    }
    return std::get<2>(known) == sha256;
}

double FolderCloudDatabase::nextTime(const FolderZone& zone, const std::optional<std::string>& recordName) const {
    // A millisecond past what this writer saw: a delete made after a save wins over it, whatever
    // the clocks of the two machines say.
    const double latest = recordName ? zone.latestTime(*recordName) : zone.latestTime();
    // With a latest time of 1000 and a clock at 990 the result is 1000.001; with the clock at 1005
    // it is 1005.
    return std::max(clock_->now().secondsSince1970, latest + 0.001);
}

FolderZone::Entry FolderCloudDatabase::draft(const FolderZone& zone, FolderZone::Op op, const std::string& recordType,
                                              const std::string& recordName) const {
    FolderZone::Entry entry;
    entry.device = identity_.deviceID;
    entry.user = identity_.userRecordName;
    entry.op = op;
    entry.recordType = recordType;
    entry.recordName = recordName;
    // A record's entry has to be later than what is known of that record alone, but an entry about
    // the zone must be later than everything in it.
    const bool isRecord = op == FolderZone::Op::save || op == FolderZone::Op::remove;
    entry.time = nextTime(zone, isRecord ? std::optional<std::string>(recordName) : std::nullopt);
    return entry;
}

// Writes one entry, with its file if it has one, under the device's next free number, then adds it
// to the zone in memory. Whatever the caller left out, here the counter, file size and hash, is
// filled in. If it throws before the entry is placed, it takes back the file it placed for that
// number.
void FolderCloudDatabase::append(FolderZone& zone, FolderZone::Entry entry, const std::optional<fs::path>& assetSource) {
    const fs::path& folder = zone.folder();
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) AsideFile::failWriting(folder, error.value());
    std::optional<AsideFile::Copied> asset;
    if (assetSource) {
        // Copied into the zone's own folder under a temporary name, and sealed on the way if the
        // zone has a seal, so the source file is left alone.
        asset = AsideFile::copy(*assetSource, folder,
                                zone.seal() ? zone.seal()->assetSealer(entry.device) : AsideFile::Transform());
        entry.assetSize = asset->size;
        entry.assetSHA256 = asset->sha256;
    }
    // Removes the temporary copy however the method ends, by return or by exception. It holds a
    // reference, so the copy must be declared before it.
    struct Cleanup {
        std::optional<AsideFile::Copied>& asset;
        ~Cleanup() {
            if (asset) ::unlink(asset->temp.c_str());
        }
    } cleanup{asset};
    // Starts after the last number known and moves on when a name is taken: with 7 as the last and
    // a file for 8 already there, 9 is tried.
    for (std::uint64_t counter = zone.lastCounter(entry.device) + 1;; ++counter) {
        // A writer never names an entry its readers would refuse.
        if (counter > FolderZone::maxCounter)
            throw CloudError(CloudError::internalError, "The cloud folder's zone " + folder.filename().string() +
                                                            " holds no free entry name for this installation");
        const fs::path assetFile = folder / FolderZone::assetName(entry.device, counter);
        // The file is placed before its entry, so whoever sees the entry can find the file. A
        // taken name costs only this number.
        if (asset && !AsideFile::place(asset->temp, assetFile)) continue;
        // The number must be set before encoding, so the entry is encoded again for each number
        // tried.
        entry.counter = counter;
        const fs::path temp = AsideFile::write(folder, zone.encode(entry));
        bool placed = false;
        try {
            placed = AsideFile::place(temp, folder / FolderZone::entryName(entry.device, counter));
        } catch (...) {
            ::unlink(temp.c_str());
            if (asset) ::unlink(assetFile.c_str());
            throw;
        }
        ::unlink(temp.c_str());
        if (!placed) {
            // The entry's name was taken after the file had been placed; the file goes, since the
            // entry that holds this number is not ours.
            if (asset) ::unlink(assetFile.c_str());
            continue;
        }
        // Until now the field held the caller's source path; from here on readers get the copy in
        // the zone.
        if (entry.assetField) entry.fields[*entry.assetField] = CloudAsset{assetFile};
        // Forgets any hash remembered under this path, so the next check reads the new file.
        if (asset) hashes_[assetFile] = {};
        break;
    }
    zone.add(std::move(entry));
    tidy(zone);
}

// Deletes entries with their files and leaves a compaction mark in their place, so that readers
// can tell removed numbers from ones still to arrive. All entries must be this device's own,
// because the mark and the dropped counters go under its name.
void FolderCloudDatabase::removeEntries(FolderZone& zone, const std::vector<const FolderZone::Entry*>& entries) {
    if (entries.empty()) return;
    std::vector<std::uint64_t> counters;
    for (const auto* entry : entries) {
        ::unlink((zone.folder() / FolderZone::assetName(entry->device, entry->counter)).c_str());
        ::unlink((zone.folder() / FolderZone::entryName(entry->device, entry->counter)).c_str());
        counters.push_back(entry->counter);
    }
    // Counters are never used twice, and a reader whose token lies below the removed ones starts over.
    const std::uint64_t through = zone.lastCounter(identity_.deviceID);
    // A failure to write the mark is swallowed: the call that led here has already done its own
    // write.
    try {
        AsideFile::replace(zone.folder() / FolderZone::compactedName(identity_.deviceID),
                           zone.encodeCompacted(identity_.deviceID, through));
    } catch (const std::exception&) {
        // The entries are gone either way; readers then wait at the gap until a later write tells them.
    }
    zone.dropped(identity_.deviceID, counters, through);
}

void FolderCloudDatabase::tidy(FolderZone& zone) {
    // Asked of this device alone, since no installation removes another's entries.
    const auto old = zone.superseded(identity_.deviceID);
    // A superseded save's file is never read again: the space comes back at once.
    for (const auto* entry : old)
        if (entry->assetField) {
            const fs::path file = zone.folder() / FolderZone::assetName(entry->device, entry->counter);
            std::error_code error;
            if (fs::exists(file, error)) fs::remove(file, error);
        }
    // Removing entries makes every reader behind them fetch the zone anew, so only now and then.
    if (old.size() >= compactAfter_) removeEntries(zone, old);
}

void FolderCloudDatabase::forgetOwnFiles(FolderZone& zone) {
    // No record of a deleted zone counts any more, so all of this device's are superseded.
    removeEntries(zone, zone.superseded(identity_.deviceID));
}

// Gives the readable copy of a sealed file, made at the first request and shared by later ones
// until letGo. An empty path means that the file could not be opened with the zone's key.
fs::path FolderCloudDatabase::opened(const FolderZone& zone, const FolderZone::Entry& entry) {
    const fs::path sealed = zone.folder() / FolderZone::assetName(entry.device, entry.counter);
    if (const auto known = opened_.find(sealed); known != opened_.end()) return known->second;
    if (openedFolder_.empty()) {
        const fs::path all = keyring().openedFolder();
        std::error_code error;
        fs::create_directories(all.parent_path().parent_path(), error);
        makePrivateFolder(all.parent_path());
        makePrivateFolder(all);
        // Must come before this store's own subfolder is made, as it empties the folder they
        // share.
        clearEarlierRuns(all);
        // A random subfolder for each store lets the destructor remove its own copies without
        // touching those of another store.
        openedFolder_ = all / Uuid::random().text();
        makePrivateFolder(openedFolder_);
    }
    // Numbered and not named after the sealed file, so a copy opened again after letGo gets a new
    // path.
    const fs::path plain = openedFolder_ / (std::to_string(++openings_) + ".file");
    try {
        // The failure is not remembered, so a later read tries again.
        if (!zone.seal()->openAsset(sealed, entry.device, plain)) return {};
    } catch (const std::system_error& failure) {
        throw CloudError(CloudError::internalError, "Could not open " + sealed.filename().string() + ": " + failure.what());
    }
    return opened_[sealed] = plain;
}

CloudRecord FolderCloudDatabase::recordOf(const FolderZone& zone, const CloudZoneID& zoneID, const FolderZone::Entry& entry,
                                          const std::optional<std::set<std::string>>& desiredKeys) {
    CloudRecord record;
    record.recordType = entry.recordType;
    record.recordID = CloudRecordID{entry.recordName, zoneID};
    for (const auto& [key, value] : entry.fields) {
        // Checked before the file is opened, so a caller who did not ask for the file's field does
        // not cause a copy in clear.
        if (desiredKeys && !desiredKeys->contains(key)) continue;
        // What a sealed zone's file holds is read from its opened copy, never from the folder.
        if (std::holds_alternative<CloudAsset>(value) && zone.seal()) record.fields[key] = CloudAsset{opened(zone, entry)};
        else record.fields[key] = value;
    }
    record.creatorUserRecordName = entry.user;
    // The date comes from the record's first save, while the creator comes from the entry that
    // wins now.
    if (const auto first = zone.firstSaved(entry.recordName)) record.creationDate = Date{*first};
    return record;
}

void FolderCloudDatabase::saveZone(CloudScope scope, const CloudZoneID& zoneID) {
    std::lock_guard lock(mutex_);
    if (scope != CloudScope::privateDatabase) throw CloudError::zoneMissing();
    // zoneAt and not open, because open throws for the very zones that are to be made here.
    FolderZone& zone = zoneAt(usableRoot(), ownerOf(scope, zoneID), zoneID.zoneName);
    // A deleted zone passes this test and gets a new saveZone entry, just as a missing one does.
    if (zone.state() == FolderZone::State::exists) return;
    append(zone, draft(zone, FolderZone::Op::saveZone, {}, {}), std::nullopt);
}

void FolderCloudDatabase::deleteZone(CloudScope scope, const CloudZoneID& zoneID) {
    std::lock_guard lock(mutex_);
    FolderZone& zone = open(scope, zoneID);
    if (scope == CloudScope::sharedDatabase) {
        // Leaving: the zone stays for the others, only this user's part in it ends, and its key here.
        const std::string name = FolderZone::participantRecord(identity_.userRecordName);
        append(zone, draft(zone, FolderZone::Op::remove, FolderZone::participantType, name), std::nullopt);
        // The key goes after the removal is written, since that entry still has to be sealed with
        // it. Were the order reversed and the write to fail, the user would still be listed but
        // could no longer read the zone.
        if (zone.seal()) keyring().forget({zoneID.zoneName, zoneID.ownerName});
        return;
    }
    append(zone, draft(zone, FolderZone::Op::deleteZone, {}, {}), std::nullopt);
    // The deletion is written first; it is what makes this device's older entries superseded.
    forgetOwnFiles(zone);
}

void FolderCloudDatabase::saveRecord(CloudScope scope, const CloudRecord& record) {
    std::lock_guard lock(mutex_);
    // Refused before the zone is opened, so that no caller can write a share or participant record
    // by hand.
    if (isReserved(record.recordType) || record.recordID.recordName.empty())
        throw CloudError(CloudError::internalError, "Records of type " + record.recordType + " cannot be saved");
    FolderZone& zone = open(scope, record.recordID.zoneID);
    FolderZone::Entry entry = draft(zone, FolderZone::Op::save, record.recordType, record.recordID.recordName);
    std::optional<fs::path> source;
    for (const auto& [key, value] : record.fields) {
        if (const auto* asset = std::get_if<CloudAsset>(&value)) {
            // An entry has room for one file field, its size and its hash, so a second file is
            // refused before anything is written.
            if (source) throw CloudError(CloudError::internalError, "A record carries one file at most");
            source = asset->fileURL;
            entry.assetField = key;
        }
        entry.fields[key] = value;
    }
    append(zone, std::move(entry), source);
}

// Answers in the order of the IDs. A zone that cannot be opened throws for the whole call, and
// deletions written before that stay.
std::vector<std::pair<CloudRecordID, std::optional<CloudError>>>
FolderCloudDatabase::deleteRecords(CloudScope scope, const std::vector<CloudRecordID>& ids) {
    std::lock_guard lock(mutex_);
    std::vector<std::pair<CloudRecordID, std::optional<CloudError>>> results;
    for (const CloudRecordID& id : ids) {
        FolderZone& zone = open(scope, id.zoneID);
        const auto* current = zone.winner(id.recordName);
        // An ID given twice is deleted once: the second time the winner is the removal just
        // written, so the answer is unknownItem.
        if (!current || current->op != FolderZone::Op::save || isReserved(current->recordType)) {
            results.emplace_back(id, CloudError::recordMissing());
            continue;
        }
        append(zone, draft(zone, FolderZone::Op::remove, current->recordType, id.recordName), std::nullopt);
        results.emplace_back(id, std::nullopt);
    }
    return results;
}

// Unlinks just the paths found among the opened copies. Files of unsealed zones are handed out
// straight from the cloud folder, so they match nothing here and stay.
void FolderCloudDatabase::letGo(const std::vector<fs::path>& files) {
    std::lock_guard lock(mutex_);
    if (openedFolder_.empty()) return;
    for (const fs::path& file : files)
        for (auto it = opened_.begin(); it != opened_.end(); ++it)
            if (it->second == file) {
                ::unlink(file.c_str());
                opened_.erase(it);
                break;
            }
}

// A missing record becomes an answer of its own, while a missing zone throws for the whole call.
std::vector<std::pair<CloudRecordID, CloudRecordResult>>
FolderCloudDatabase::fetchRecords(CloudScope scope, const std::vector<CloudRecordID>& ids,
                                  const std::optional<std::set<std::string>>& desiredKeys) {
    std::lock_guard lock(mutex_);
    std::vector<std::pair<CloudRecordID, CloudRecordResult>> results;
    for (const CloudRecordID& id : ids) {
        FolderZone& zone = open(scope, id.zoneID);
        const auto* current = zone.winner(id.recordName);
        if (current && current->op == FolderZone::Op::save && !isReserved(current->recordType))
            results.emplace_back(id, recordOf(zone, id.zoneID, *current, desiredKeys));
        else
            results.emplace_back(id, CloudError::recordMissing());
    }
    return results;
}

namespace {

// A token: which zone it belongs to and, per device, the last entry read.
struct FolderToken {
    // None is a value too: it matches only a zone that has no generation.
    std::optional<std::string> generation;
    std::map<std::string, std::uint64_t> counters;

    // Accepts a JSON object whose "d" maps devices to unsigned counters up to maxCounter and whose
    // "g" is text, null or absent; anything else gives none, without throwing.
    static std::optional<FolderToken> read(const std::vector<std::uint8_t>& bytes) {
        const auto parsed = json::parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        if (!parsed || !parsed->is_object() || !parsed->contains("d") || !(*parsed)["d"].is_object()) return std::nullopt;
        FolderToken token;
        // Tokens come back from the ledger's file: a member that is not there is looked for, never read.
        if (const auto generation = parsed->find("g"); generation != parsed->end() && generation->is_string())
            token.generation = generation->get<std::string>();
        else if (generation != parsed->end() && !generation->is_null())
            return std::nullopt;
        for (const auto& [device, counter] : (*parsed)["d"].items()) {
            if (!counter.is_number_unsigned() || counter.get<std::uint64_t>() > FolderZone::maxCounter) return std::nullopt;
            token.counters[device] = counter.get<std::uint64_t>();
        }
        return token;
    }
    std::vector<std::uint8_t> bytes() const {
        // A missing generation is written as null, which read turns back into none, so a token
        // survives the round trip.
        Json j{{"g", generation ? Json(*generation) : Json()}, {"d", counters}};
        const std::string text = j.dump();
        return {text.begin(), text.end()};
    }
};

CloudError tokenExpired() {
    return CloudError(CloudError::changeTokenExpired, "The change token expired; the zone is fetched anew");
}

} // namespace

// Judges the form alone; whether the token fits a zone is decided in zoneChanges.
bool FolderCloudDatabase::isToken(const std::vector<std::uint8_t>& bytes) const { return FolderToken::read(bytes).has_value(); }

// Lists each changed record once, in its winning state, however many entries touched it. The whole
// answer comes in one call, so moreComing stays false.
CloudZoneChanges FolderCloudDatabase::zoneChanges(CloudScope scope, const CloudZoneID& zoneID,
                                                  const std::optional<std::vector<std::uint8_t>>& tokenBytes,
                                                  const std::optional<std::set<std::string>>& desiredKeys) {
    std::lock_guard lock(mutex_);
    FolderZone& zone = open(scope, zoneID);
    std::optional<FolderToken> since;
    if (tokenBytes) {
        since = FolderToken::read(*tokenBytes);
        // A token that cannot be read and one from another generation of the zone end alike: the
        // caller fetches from the beginning.
        if (!since || since->generation != zone.generation()) throw tokenExpired();
        // Entries up to the compaction mark may be gone. With a mark at 9, a token at 5 could have
        // missed some and expires, while one at 9 has read them all and goes on.
        for (const auto& [device, counter] : since->counters)
            if (counter < zone.compactedThrough(device)) throw tokenExpired();
    }
    CloudZoneChanges changes;
    const auto names = since ? zone.changedSince(since->counters) : [&] {
        const auto all = zone.recordNames();
        return std::set<std::string>(all.begin(), all.end());
    }();
    for (const std::string& name : names) {
        const auto* entry = zone.winner(name);
        if (!entry || isReserved(entry->recordType)) continue;
        // Removals are told only to a reader with a token; one that starts from nothing holds no
        // record to delete.
        if (entry->op == FolderZone::Op::save) changes.changed.push_back(recordOf(zone, zoneID, *entry, desiredKeys));
        else if (since) changes.deleted.push_back({CloudRecordID{name, zoneID}, entry->recordType});
    }
    FolderToken next{zone.generation(), since ? since->counters : std::map<std::string, std::uint64_t>{}};
    // The larger counter wins, so a token does not step back when the zone has read less than it
    // says: 8 in the token and 6 read give 8. A device new to the token starts from 0.
    for (const auto& [device, counter] : zone.readThrough()) next.counters[device] = std::max(next.counters[device], counter);
    changes.token = next.bytes();
    return changes;
}

std::vector<CloudRecord> FolderCloudDatabase::query(CloudScope scope, const CloudZoneID& zoneID, const std::string& recordType,
                                                    const std::string& sortDescendingBy, std::size_t limit) {
    std::lock_guard lock(mutex_);
    FolderZone& zone = open(scope, zoneID);
    std::vector<CloudRecord> records;
    for (const std::string& name : zone.recordNames()) {
        const auto* entry = zone.winner(name);
        if (entry && entry->op == FolderZone::Op::save && entry->recordType == recordType)
            records.push_back(recordOf(zone, zoneID, *entry, std::nullopt));
    }
    const auto sortDate = [&](const CloudRecord& record) {
        // A record without this date field is placed by its creation date, and one without either
        // by the default Date.
        if (const Date* date = record.date(sortDescendingBy)) return *date;
        return record.creationDate.value_or(Date{});
    };
    // A stable sort leaves records of equal date in the order in which the zone names them.
    std::stable_sort(records.begin(), records.end(),
                     [&](const CloudRecord& a, const CloudRecord& b) { return sortDate(a) > sortDate(b); });
    // Cut after sorting, so the newest records remain and not merely the first ones named.
    if (records.size() > limit) records.resize(limit);
    return records;
}

} // namespace orvane
