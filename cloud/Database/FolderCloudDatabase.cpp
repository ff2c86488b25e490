#include "cloud/Database/FolderCloudDatabase.h"

#include "cloud/Database/CloudFolderPath.h"
#include "cloud/Database/FolderZone.h"
#include "OrvaneCore/Support/Json.h"
#include "OrvaneCore/Support/UnicodeText.h"
#include "OrvaneCore/Support/Uuid.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace orvane {

namespace fs = std::filesystem;
using json::Json;

namespace {

constexpr const char* shareType = "cloudkit.share";
constexpr const char* participantType = "cloudkit.participant";
constexpr std::string_view reservedPrefix = "cloudkit.";

std::string participantRecord(const std::string& user) { return std::string("cloudkit.participant:") + user; }

[[noreturn]] void failWriting(const fs::path& path, int error) {
    throw CloudError(CloudError::internalError,
                     "Could not write to the cloud folder (" + path.filename().string() + "): " + std::strerror(error));
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.release()) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

void writeAll(int fd, const char* data, std::size_t size, const fs::path& path) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            failWriting(path, errno);
        }
        data += written;
        size -= std::size_t(written);
    }
}

// A new hidden file beside the final one: no reader takes it for an entry, and no other
// installation ever writes that name.
std::pair<fs::path, FileDescriptor> createAside(const fs::path& folder) {
    const fs::path temp = folder / (".orvane." + Uuid::random().text() + ".tmp");
    FileDescriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (fd.get() < 0) failWriting(temp, errno);
    return {temp, std::move(fd)};
}

void finish(FileDescriptor& fd, const fs::path& path) {
    if (::fsync(fd.get()) != 0) failWriting(path, errno);
    if (::close(fd.release()) != 0) failWriting(path, errno);
}

fs::path writeAside(const fs::path& folder, const std::string& bytes) {
    auto [temp, fd] = createAside(folder);
    try {
        writeAll(fd.get(), bytes.data(), bytes.size(), temp);
        finish(fd, temp);
    } catch (...) {
        ::unlink(temp.c_str());
        throw;
    }
    return temp;
}

std::string hex(const unsigned char* bytes, unsigned size) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    for (unsigned i = 0; i < size; ++i) {
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 0xF];
    }
    return text;
}

struct Digest {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context{EVP_MD_CTX_new(), &EVP_MD_CTX_free};
    Digest() { EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr); }
    void add(const char* data, std::size_t size) { EVP_DigestUpdate(context.get(), data, size); }
    std::string text() {
        unsigned char bytes[EVP_MAX_MD_SIZE];
        unsigned size = 0;
        EVP_DigestFinal_ex(context.get(), bytes, &size);
        return hex(bytes, size);
    }
};

std::optional<std::string> sha256Of(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    Digest digest;
    std::vector<char> buffer(1 << 20);
    while (in) {
        in.read(buffer.data(), std::streamsize(buffer.size()));
        digest.add(buffer.data(), std::size_t(in.gcount()));
    }
    if (in.bad()) return std::nullopt;
    return digest.text();
}

// The source copied beside its final place, with its size and SHA-256 as copied.
struct CopiedAsset {
    fs::path temp;
    std::uint64_t size = 0;
    std::string sha256;
};

CopiedAsset copyAside(const fs::path& source, const fs::path& folder) {
    FileDescriptor in(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
    if (in.get() < 0)
        throw CloudError(CloudError::internalError, "Could not read " + source.filename().string() + ": " + std::strerror(errno));
    auto [temp, out] = createAside(folder);
    CopiedAsset copied{temp, 0, {}};
    try {
        Digest digest;
        std::vector<char> buffer(1 << 20);
        while (true) {
            const ssize_t got = ::read(in.get(), buffer.data(), buffer.size());
            if (got < 0) {
                if (errno == EINTR) continue;
                throw CloudError(CloudError::internalError,
                                 "Could not read " + source.filename().string() + ": " + std::strerror(errno));
            }
            if (got == 0) break;
            digest.add(buffer.data(), std::size_t(got));
            writeAll(out.get(), buffer.data(), std::size_t(got), temp);
            copied.size += std::uint64_t(got);
        }
        finish(out, temp);
        copied.sha256 = digest.text();
    } catch (...) {
        ::unlink(temp.c_str());
        throw;
    }
    return copied;
}

// Puts the file in place under a name no one took; false when the name is taken.
bool placeAt(const fs::path& temp, const fs::path& final) {
    if (::link(temp.c_str(), final.c_str()) == 0) return true;
    if (errno == EEXIST) return false;
    failWriting(final, errno);
}

void replaceOwnFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    const fs::path temp = writeAside(path.parent_path(), bytes);
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        failWriting(path, error);
    }
}

std::optional<std::string> readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

bool isReserved(const std::string& recordType) { return recordType.starts_with(reservedPrefix); }

CloudError zoneMissing() { return CloudError(CloudError::zoneNotFound, "The shared zone was not found"); }
CloudError zoneDeleted() { return CloudError(CloudError::userDeletedZone, "The shared zone was deleted"); }
CloudError recordMissing() { return CloudError(CloudError::unknownItem, "The record was not found"); }

} // namespace

FolderCloudDatabase::FolderCloudDatabase(fs::path root, Identity identity, std::shared_ptr<const Clock> clock,
                                         std::size_t compactAfter)
    : root_(std::move(root)), identity_(std::move(identity)),
      clock_(clock ? std::move(clock) : std::make_shared<SystemClock>()), compactAfter_(compactAfter) {}

FolderCloudDatabase::~FolderCloudDatabase() = default;

fs::path FolderCloudDatabase::usableRoot() {
    const auto unusable = [this](const std::string& why) {
        return CloudError(CloudError::notAuthenticated, "The cloud folder " + root_.string() + " cannot be used: " + why);
    };
    if (root_.empty()) throw CloudError(CloudError::notAuthenticated, "No cloud folder is set");
    std::error_code error;
    if (!fs::is_directory(root_, error)) {
        if (fs::exists(fs::symlink_status(root_, error))) throw unusable("it is not a folder");
        if (!fs::create_directories(root_, error) || error) throw unusable(error.message());
        // Only its owner reads what the folder holds on this machine.
        fs::permissions(root_, fs::perms::owner_all, fs::perm_options::replace, error);
    }
    if (::access(root_.c_str(), W_OK | X_OK) != 0) throw unusable(std::strerror(errno));
    if (!identityWritten_) writeIdentity(root_);
    return root_;
}

void FolderCloudDatabase::writeIdentity(const fs::path& root) {
    const fs::path file = CloudFolderPath::inside(root, fs::path("users") / CloudFolderPath::component(identity_.userRecordName) /
                                                            (identity_.deviceID + ".json"));
    const auto stored = readText(file);
    const auto parsed = stored ? json::parse(*stored) : std::nullopt;
    if (!parsed || !parsed->is_object() || parsed->value("name", std::string()) != identity_.fullName) {
        const Json identity{{"name", identity_.fullName}, {"time", clock_->now().secondsSince1970}};
        try {
            replaceOwnFile(file, identity.dump());
        } catch (const fs::filesystem_error& error) {
            failWriting(file, error.code().value());
        }
    }
    identityWritten_ = true;
}

std::string FolderCloudDatabase::ownerOf(CloudScope scope, const CloudZoneID& zone) const {
    const std::string& me = identity_.userRecordName;
    const bool mine = zone.ownerName == currentUserDefaultName || zone.ownerName == me;
    // The private database holds only one's own zones, the shared one only other people's.
    if ((scope == CloudScope::privateDatabase) != mine || zone.ownerName.empty() || zone.zoneName.empty()) throw zoneMissing();
    return mine ? me : zone.ownerName;
}

FolderZone& FolderCloudDatabase::zoneAt(const fs::path& root, const std::string& owner, const std::string& zoneName) {
    const fs::path folder = CloudFolderPath::inside(
        root, fs::path("zones") / CloudFolderPath::component(owner) / CloudFolderPath::component(zoneName));
    auto& zone = zones_[folder];
    const bool isDefault = owner == identity_.userRecordName && zoneName == defaultZoneName;
    if (!zone) zone = std::make_unique<FolderZone>(folder, isDefault);
    zone->refresh([this](const fs::path& file, std::uint64_t size, const std::string& sha) {
        return assetMatches(file, size, sha);
    });
    return *zone;
}

bool FolderCloudDatabase::takesPart(const FolderZone& zone) const {
    const auto* entry = zone.winner(participantRecord(identity_.userRecordName));
    return entry && entry->op == FolderZone::Op::save;
}

FolderZone& FolderCloudDatabase::open(CloudScope scope, const CloudZoneID& zoneID) {
    const std::string owner = ownerOf(scope, zoneID);
    FolderZone& zone = zoneAt(usableRoot(), owner, zoneID.zoneName);
    switch (zone.state()) {
    case FolderZone::State::missing: throw zoneMissing();
    case FolderZone::State::deleted:
        forgetOwnFiles(zone);
        throw zoneDeleted();
    case FolderZone::State::exists: break;
    }
    if (scope == CloudScope::sharedDatabase && !takesPart(zone)) throw zoneMissing();
    return zone;
}

bool FolderCloudDatabase::assetMatches(const fs::path& file, std::uint64_t size, const std::string& sha256) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || std::uint64_t(info.st_size) != size) return false;
    const std::int64_t modified = std::int64_t(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
    auto& known = hashes_[file];
    if (std::get<0>(known) != size || std::get<1>(known) != modified || std::get<2>(known).empty()) {
        const auto digest = sha256Of(file);
        if (!digest) return false;
        known = {size, modified, *digest};
    }
    return std::get<2>(known) == sha256;
}

double FolderCloudDatabase::nextTime(const FolderZone& zone, const std::optional<std::string>& recordName) const {
    // A millisecond past what this writer saw: a delete made after a save wins over it, whatever
    // the clocks of the two machines say.
    const double latest = recordName ? zone.latestTime(*recordName) : zone.latestTime();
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
    const bool isRecord = op == FolderZone::Op::save || op == FolderZone::Op::remove;
    entry.time = nextTime(zone, isRecord ? std::optional<std::string>(recordName) : std::nullopt);
    return entry;
}

void FolderCloudDatabase::append(FolderZone& zone, FolderZone::Entry entry, const std::optional<fs::path>& assetSource) {
    const fs::path& folder = zone.folder();
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) failWriting(folder, error.value());
    std::optional<CopiedAsset> asset;
    if (assetSource) {
        asset = copyAside(*assetSource, folder);
        entry.assetSize = asset->size;
        entry.assetSHA256 = asset->sha256;
    }
    struct Cleanup {
        std::optional<CopiedAsset>& asset;
        ~Cleanup() {
            if (asset) ::unlink(asset->temp.c_str());
        }
    } cleanup{asset};
    for (std::uint64_t counter = zone.lastCounter(entry.device) + 1;; ++counter) {
        const fs::path assetFile = folder / FolderZone::assetName(entry.device, counter);
        if (asset && !placeAt(asset->temp, assetFile)) continue;
        entry.counter = counter;
        const fs::path temp = writeAside(folder, FolderZone::encode(entry));
        bool placed = false;
        try {
            placed = placeAt(temp, folder / FolderZone::entryName(entry.device, counter));
        } catch (...) {
            ::unlink(temp.c_str());
            if (asset) ::unlink(assetFile.c_str());
            throw;
        }
        ::unlink(temp.c_str());
        if (!placed) {
            if (asset) ::unlink(assetFile.c_str());
            continue;
        }
        if (entry.assetField) entry.fields[*entry.assetField] = CloudAsset{assetFile};
        if (asset) hashes_[assetFile] = {};
        break;
    }
    zone.add(std::move(entry));
    tidy(zone);
}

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
    try {
        replaceOwnFile(zone.folder() / FolderZone::compactedName(identity_.deviceID),
                       Json{{"through", through}}.dump());
    } catch (const std::exception&) {
        // The entries are gone either way; readers then wait at the gap until a later write tells them.
    }
    zone.dropped(identity_.deviceID, counters, through);
}

void FolderCloudDatabase::tidy(FolderZone& zone) {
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

CloudRecord FolderCloudDatabase::recordOf(const FolderZone& zone, const CloudZoneID& zoneID, const FolderZone::Entry& entry,
                                          const std::optional<std::set<std::string>>& desiredKeys) const {
    CloudRecord record;
    record.recordType = entry.recordType;
    record.recordID = CloudRecordID{entry.recordName, zoneID};
    for (const auto& [key, value] : entry.fields)
        if (!desiredKeys || desiredKeys->contains(key)) record.fields[key] = value;
    record.creatorUserRecordName = entry.user;
    if (const auto first = zone.firstSaved(entry.recordName)) record.creationDate = Date{*first};
    return record;
}

CloudShareParticipant FolderCloudDatabase::participant(const std::string& user, CloudShareParticipant::Role role) const {
    CloudShareParticipant person;
    person.userRecordName = user;
    person.role = role;
    person.acceptance = CloudShareParticipant::Acceptance::accepted;
    // The newest name any of the user's installations wrote.
    std::optional<std::pair<double, std::string>> newest;
    std::error_code error;
    const fs::path folder = root_ / "users" / CloudFolderPath::component(user);
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        const auto uuid = Uuid::parse(name.substr(0, name.size() > 5 ? name.size() - 5 : 0));
        std::error_code linkError;
        if (!name.ends_with(".json") || !uuid || it->is_symlink(linkError)) continue;
        const auto text = readText(it->path());
        const auto parsed = text ? json::parse(*text) : std::nullopt;
        if (!parsed || !parsed->is_object() || !(*parsed)["name"].is_string()) continue;
        const double time = (*parsed)["time"].is_number() ? (*parsed)["time"].get<double>() : 0;
        if (!newest || time > newest->first) newest = {time, (*parsed)["name"].get<std::string>()};
    }
    if (!newest) return person;
    // The account's full name: its first word is the given name, the rest the family name.
    const auto words = splitAtWhiteSpace(newest->second);
    if (words.empty()) return person;
    person.givenName = words.front();
    std::string family;
    for (std::size_t i = 1; i < words.size(); ++i) family += (i > 1 ? " " : "") + words[i];
    if (!family.empty()) person.familyName = family;
    return person;
}

void FolderCloudDatabase::saveZone(CloudScope scope, const CloudZoneID& zoneID) {
    std::lock_guard lock(mutex_);
    if (scope != CloudScope::privateDatabase) throw zoneMissing();
    FolderZone& zone = zoneAt(usableRoot(), ownerOf(scope, zoneID), zoneID.zoneName);
    if (zone.state() == FolderZone::State::exists) return;
    append(zone, draft(zone, FolderZone::Op::saveZone, {}, {}), std::nullopt);
}

void FolderCloudDatabase::deleteZone(CloudScope scope, const CloudZoneID& zoneID) {
    std::lock_guard lock(mutex_);
    FolderZone& zone = open(scope, zoneID);
    if (scope == CloudScope::sharedDatabase) {
        // Leaving: the zone stays for the others, only this user's part in it ends.
        const std::string name = participantRecord(identity_.userRecordName);
        append(zone, draft(zone, FolderZone::Op::remove, participantType, name), std::nullopt);
        return;
    }
    append(zone, draft(zone, FolderZone::Op::deleteZone, {}, {}), std::nullopt);
    forgetOwnFiles(zone);
}

void FolderCloudDatabase::saveRecord(CloudScope scope, const CloudRecord& record) {
    std::lock_guard lock(mutex_);
    if (isReserved(record.recordType) || record.recordID.recordName.empty())
        throw CloudError(CloudError::internalError, "Records of type " + record.recordType + " cannot be saved");
    FolderZone& zone = open(scope, record.recordID.zoneID);
    FolderZone::Entry entry = draft(zone, FolderZone::Op::save, record.recordType, record.recordID.recordName);
    std::optional<fs::path> source;
    for (const auto& [key, value] : record.fields) {
        if (const auto* asset = std::get_if<CloudAsset>(&value)) {
            if (source) throw CloudError(CloudError::internalError, "A record carries one file at most");
            source = asset->fileURL;
            entry.assetField = key;
        }
        entry.fields[key] = value;
    }
    append(zone, std::move(entry), source);
}

std::vector<std::pair<CloudRecordID, std::optional<CloudError>>>
FolderCloudDatabase::deleteRecords(CloudScope scope, const std::vector<CloudRecordID>& ids) {
    std::lock_guard lock(mutex_);
    std::vector<std::pair<CloudRecordID, std::optional<CloudError>>> results;
    for (const CloudRecordID& id : ids) {
        FolderZone& zone = open(scope, id.zoneID);
        const auto* current = zone.winner(id.recordName);
        if (!current || current->op != FolderZone::Op::save || isReserved(current->recordType)) {
            results.emplace_back(id, recordMissing());
            continue;
        }
        append(zone, draft(zone, FolderZone::Op::remove, current->recordType, id.recordName), std::nullopt);
        results.emplace_back(id, std::nullopt);
    }
    return results;
}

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
            results.emplace_back(id, recordMissing());
    }
    return results;
}

namespace {

// A token: which zone it belongs to and, per device, the last entry read.
struct FolderToken {
    std::optional<std::string> generation;
    std::map<std::string, std::uint64_t> counters;

    static std::optional<FolderToken> read(const std::vector<std::uint8_t>& bytes) {
        const auto parsed = json::parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        if (!parsed || !parsed->is_object() || !parsed->contains("d") || !(*parsed)["d"].is_object()) return std::nullopt;
        FolderToken token;
        const Json& generation = (*parsed)["g"];
        if (generation.is_string()) token.generation = generation.get<std::string>();
        else if (!generation.is_null()) return std::nullopt;
        for (const auto& [device, counter] : (*parsed)["d"].items()) {
            if (!counter.is_number_unsigned()) return std::nullopt;
            token.counters[device] = counter.get<std::uint64_t>();
        }
        return token;
    }
    std::vector<std::uint8_t> bytes() const {
        Json j{{"g", generation ? Json(*generation) : Json()}, {"d", counters}};
        const std::string text = j.dump();
        return {text.begin(), text.end()};
    }
};

CloudError tokenExpired() {
    return CloudError(CloudError::changeTokenExpired, "The change token expired; the zone is fetched anew");
}

} // namespace

bool FolderCloudDatabase::isToken(const std::vector<std::uint8_t>& bytes) const { return FolderToken::read(bytes).has_value(); }

CloudZoneChanges FolderCloudDatabase::zoneChanges(CloudScope scope, const CloudZoneID& zoneID,
                                                  const std::optional<std::vector<std::uint8_t>>& tokenBytes,
                                                  const std::optional<std::set<std::string>>& desiredKeys) {
    std::lock_guard lock(mutex_);
    FolderZone& zone = open(scope, zoneID);
    std::optional<FolderToken> since;
    if (tokenBytes) {
        since = FolderToken::read(*tokenBytes);
        if (!since || since->generation != zone.generation()) throw tokenExpired();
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
        if (entry->op == FolderZone::Op::save) changes.changed.push_back(recordOf(zone, zoneID, *entry, desiredKeys));
        else if (since) changes.deleted.push_back({CloudRecordID{name, zoneID}, entry->recordType});
    }
    FolderToken next{zone.generation(), since ? since->counters : std::map<std::string, std::uint64_t>{}};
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
        if (const Date* date = record.date(sortDescendingBy)) return *date;
        return record.creationDate.value_or(Date{});
    };
    std::stable_sort(records.begin(), records.end(),
                     [&](const CloudRecord& a, const CloudRecord& b) { return sortDate(a) > sortDate(b); });
    if (records.size() > limit) records.resize(limit);
    return records;
}

CloudShare FolderCloudDatabase::fetchShare(CloudScope scope, const CloudZoneID& zoneID) {
    std::lock_guard lock(mutex_);
    FolderZone& zone = open(scope, zoneID);
    const auto* entry = zone.winner(CloudShare::zoneWideShareName);
    if (!entry || entry->op != FolderZone::Op::save) throw recordMissing();
    CloudShare share;
    share.recordID = CloudRecordID{CloudShare::zoneWideShareName, zoneID};
    if (const auto title = entry->fields.find("title"); title != entry->fields.end())
        if (const auto* text = std::get_if<std::string>(&title->second)) share.title = *text;
    const std::string owner = ownerOf(scope, zoneID);
    share.participants.push_back(participant(owner, CloudShareParticipant::Role::owner));
    for (const std::string& name : zone.recordNames()) {
        const auto* member = zone.winner(name);
        if (!member || member->op != FolderZone::Op::save || member->recordType != participantType) continue;
        // A participant is whoever wrote their own record, never what a record says of someone.
        if (name != participantRecord(member->user) || member->user == owner) continue;
        share.participants.push_back(participant(member->user, CloudShareParticipant::Role::privateUser));
    }
    share.currentUserRecordName = identity_.userRecordName;
    return share;
}

void FolderCloudDatabase::saveShare(CloudScope scope, const CloudZoneID& zoneID, const std::optional<std::string>& title,
                                    CloudShare::Permission publicPermission) {
    std::lock_guard lock(mutex_);
    FolderZone& zone = open(scope, zoneID);
    FolderZone::Entry entry = draft(zone, FolderZone::Op::save, shareType, CloudShare::zoneWideShareName);
    if (title) entry.fields["title"] = *title;
    entry.fields["publicPermission"] = std::string(publicPermission == CloudShare::Permission::none ? "none" : "some");
    append(zone, std::move(entry), std::nullopt);
}

CloudShareMetadata FolderCloudDatabase::fetchShareMetadata(const CloudZoneID& zoneID) {
    std::lock_guard lock(mutex_);
    const std::string& me = identity_.userRecordName;
    const bool mine = zoneID.ownerName == me || zoneID.ownerName == currentUserDefaultName;
    const std::string owner = mine ? me : zoneID.ownerName;
    if (owner.empty() || zoneID.zoneName.empty()) throw zoneMissing();
    FolderZone& zone = zoneAt(usableRoot(), owner, zoneID.zoneName);
    if (zone.state() == FolderZone::State::missing) throw zoneMissing();
    if (zone.state() == FolderZone::State::deleted) throw zoneDeleted();
    const auto* share = zone.winner(CloudShare::zoneWideShareName);
    if (!share || share->op != FolderZone::Op::save) throw recordMissing();
    CloudShareMetadata metadata;
    metadata.zoneID = CloudZoneID{zoneID.zoneName, owner};
    if (const auto title = share->fields.find("title"); title != share->fields.end())
        if (const auto* text = std::get_if<std::string>(&title->second)) metadata.title = *text;
    metadata.participantRole = mine ? CloudShareParticipant::Role::owner : CloudShareParticipant::Role::privateUser;
    metadata.ownerIdentity = participant(owner, CloudShareParticipant::Role::owner);
    return metadata;
}

void FolderCloudDatabase::acceptShare(const CloudShareMetadata& metadata) {
    std::lock_guard lock(mutex_);
    const std::string& me = identity_.userRecordName;
    if (metadata.zoneID.ownerName == me || metadata.zoneID.ownerName == currentUserDefaultName) return;
    if (metadata.zoneID.ownerName.empty() || metadata.zoneID.zoneName.empty()) throw zoneMissing();
    FolderZone& zone = zoneAt(usableRoot(), metadata.zoneID.ownerName, metadata.zoneID.zoneName);
    if (zone.state() == FolderZone::State::missing) throw zoneMissing();
    if (zone.state() == FolderZone::State::deleted) throw zoneDeleted();
    const auto* share = zone.winner(CloudShare::zoneWideShareName);
    if (!share || share->op != FolderZone::Op::save) throw recordMissing();
    if (takesPart(zone)) return;
    append(zone, draft(zone, FolderZone::Op::save, participantType, participantRecord(me)), std::nullopt);
}

} // namespace orvane
