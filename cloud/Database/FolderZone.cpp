/*
 * Reads one zone's folder into memory and answers which of its entries count. A refresh lists the
 * folder's names, takes in the compaction marks, then walks each device's entries in counter
 * order; in a sealed zone an entry is also unwrapped and matched to its signer before it is taken.
 * What passes goes through add into entries_, with byRecord_ and zoneKeys_ holding keys into that
 * map, so add and dropped have to keep the three in step. Owner's share entries feed roster_ on
 * the way, and the roster in turn decides whose entries can be read. Questions such as winner,
 * state and superseded are worked out from these maps on each call and are as fresh as the last
 * refresh.
 */
#include "cloud/Database/FolderZone.h"

#include "cloud/Security/Sodium.h"
#include "cloud/Support/AsideFile.h"
#include "OrvaneCore/Support/Json.h"

#include <algorithm>
#include <cmath>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <charconv>
#include <system_error>

namespace orvane {

namespace fs = std::filesystem;
using json::Json;

namespace {

constexpr std::string_view entrySuffix = ".json", assetSuffix = ".asset", compactedSuffix = ".compacted.json";

// Device ids are upper-case UUIDs; anything else in the folder is not ours. Checked by hand: a
// zone's folder holds two names per record, and each refresh reads them all.
bool isDevice(std::string_view text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != '-') return false;
        } else if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) {
            return false;
        }
    }
    return true;
}

// Accepts one spelling per number, so two file names can't mean the same counter: "7" passes,
// while "07", "0", "+7" and "7a" do not. At 19 digits the largest value is 9999999999999999999,
// which still fits 64 unsigned bits.
std::optional<std::uint64_t> counterText(std::string_view text) {
    if (text.empty() || text.size() > 19 || text.front() == '0') return std::nullopt;
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "<device>.<counter><suffix>", nothing else; the counter may be out of bounds.
std::optional<std::pair<std::string_view, std::uint64_t>> numbered(std::string_view name, std::string_view suffix) {
    // 38 is the 36 characters of the device id, the dot and at least one digit. The device in the
    // result is a view into `name`, so it lasts no longer than the directory entry that name came
    // from.
    if (name.size() < 38 + suffix.size() || !name.ends_with(suffix) || name[36] != '.') return std::nullopt;
    const std::string_view device = name.substr(0, 36);
    if (!isDevice(device)) return std::nullopt;
    const auto counter = counterText(name.substr(37, name.size() - 37 - suffix.size()));
    if (!counter) return std::nullopt;
    return std::pair{device, *counter};
}

// These words are the file format, used both for writing and for reading. Note that Op::remove is
// written as "delete"; an entry with a word not in this table is refused by parse, so changing one
// makes the entries already in folders unreadable.
constexpr std::pair<FolderZone::Op, std::string_view> opNames[] = {
    {FolderZone::Op::save, "save"},
    {FolderZone::Op::remove, "delete"},
    {FolderZone::Op::saveZone, "saveZone"},
    {FolderZone::Op::deleteZone, "deleteZone"},
};

std::optional<FolderZone::Op> opNamed(const std::string& name) {
    for (const auto& [op, text] : opNames)
        if (text == name) return op;
    return std::nullopt;
}

std::string_view nameOf(FolderZone::Op op) {
    for (const auto& [value, text] : opNames)
        if (value == op) return text;
    return {};
}

// A device's counters, found without making a string of its name each time.
template <typename Map> std::set<std::uint64_t>& counters(Map& byDevice, std::string_view device) {
    const auto found = byDevice.find(device);
    return found != byDevice.end() ? found->second : byDevice[std::string(device)];
}

bool isRecordOp(FolderZone::Op op) { return op == FolderZone::Op::save || op == FolderZone::Op::remove; }

// Entry times start at zero, while a date field may be negative, for days before 1970. Both shut
// out NaN and infinity, which would upset comparisons.
bool isTime(double time) { return std::isfinite(time) && time >= 0 && time <= FolderZone::maxTime; }
bool isDate(double date) { return std::isfinite(date) && std::abs(date) <= FolderZone::maxTime; }

bool isSHA256(const std::string& text) {
    return text.size() == 64 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// Each field becomes an object with a single key naming its kind, for example {"date": 12.5}, and
// parse rejects an object with more or fewer keys. An asset is written as its size and digest
// without its path, since the reader derives the path from the entry's own file name.
std::string encodeText(const FolderZone::Entry& entry) {
    nlohmann::ordered_json j;
    j["op"] = nameOf(entry.op);
    j["time"] = entry.time;
    j["user"] = entry.user;
    if (isRecordOp(entry.op)) {
        j["type"] = entry.recordType;
        j["record"] = entry.recordName;
    }
    if (entry.op == FolderZone::Op::save) {
        nlohmann::ordered_json fields = nlohmann::ordered_json::object();
        for (const auto& [key, value] : entry.fields) {
            if (const auto* text = std::get_if<std::string>(&value)) fields[key] = {{"text", *text}};
            else if (const auto* date = std::get_if<Date>(&value)) fields[key] = {{"date", date->secondsSince1970}};
            else if (const auto* flag = std::get_if<bool>(&value)) fields[key] = {{"bool", *flag}};
            else fields[key] = {{"asset", {{"size", entry.assetSize}, {"sha256", entry.assetSHA256}}}};
        }
        j["fields"] = std::move(fields);
    }
    // With the replace handler, bytes that are not valid UTF-8 come out as the replacement
    // character; the default handler would throw and the entry could not be written at all.
    return j.dump(-1, ' ', false, nlohmann::detail::error_handler_t::replace);
}

// A participant's own record, carrying the public key it signs with from now on.
std::optional<std::string> joiningKey(const FolderZone::Entry& entry) {
    if (entry.op != FolderZone::Op::save || entry.recordType != FolderZone::participantType ||
        entry.recordName != FolderZone::participantRecord(entry.user))
        return std::nullopt;
    const auto field = entry.fields.find("signingKey");
    const auto* text = field != entry.fields.end() ? std::get_if<std::string>(&field->second) : nullptr;
    return text ? Sodium::bytes(*text, InstallationKey::publicSize) : std::nullopt;
}

} // namespace

// Nothing is read until the first refresh. A null seal means a zone in the clear, and each use of
// seal_ below depends on that test having been made first.
FolderZone::FolderZone(fs::path folder, bool alwaysExists, std::shared_ptr<const ZoneSeal> seal, Log log)
    : folder_(std::move(folder)), alwaysExists_(alwaysExists), seal_(std::move(seal)), log_(std::move(log)) {}

// The name is remembered before the log is looked at, so a file met again at each refresh is
// reported once. This only reports: the caller has to skip the file itself.
void FolderZone::refuse(const std::string& file, const std::string& why) {
    if (!refused_.insert(file).second || !log_) return;
    log_("Refused " + folder_.parent_path().filename().string() + "/" + folder_.filename().string() + "/" + file +
         " in the cloud folder: " + why);
}

std::string FolderZone::entryName(const std::string& device, std::uint64_t counter) {
    return device + "." + std::to_string(counter) + std::string(entrySuffix);
}

std::string FolderZone::assetName(const std::string& device, std::uint64_t counter) {
    return device + "." + std::to_string(counter) + std::string(assetSuffix);
}

std::string FolderZone::compactedName(const std::string& device) { return device + std::string(compactedSuffix); }

// Sorts the folder's names by kind and device without opening a file. A folder that can't be
// opened gives an empty listing, the same as one with nothing in it.
FolderZone::Listing FolderZone::list() {
    Listing listing;
    // readdir rather than directory_iterator: no path is made for the thousands of names skipped.
    DIR* dir = ::opendir(folder_.c_str());
    if (!dir) return listing;
    const int dirFD = ::dirfd(dir);
    while (const dirent* item = ::readdir(dir)) {
        const std::string_view name = item->d_name;
        bool regular = item->d_type == DT_REG;
        // Some file systems leave the type out of the directory entry, and then the file has to be
        // asked.
        if (item->d_type == DT_UNKNOWN) {
            // Only links are refused, never followed: a link's name is not ours to read.
            struct stat info {};
            regular = ::fstatat(dirFD, item->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode);
        }
        if (!regular) continue;
        // This test has to come first, because a compaction mark also ends in ".json". Further
        // down it would fail as a numbered entry, "compacted" being no counter, and be refused by
        // the last branch.
        if (name.ends_with(compactedSuffix)) {
            const std::string_view device = name.substr(0, name.size() - compactedSuffix.size());
            if (isDevice(device)) listing.compacted.emplace(device);
        } else if (const auto entry = numbered(name, entrySuffix)) {
            if (entry->second <= maxCounter) counters(listing.entries, entry->first).insert(entry->second);
            else refuse(std::string(name), "its counter is out of range");
        } else if (const auto asset = numbered(name, assetSuffix)) {
            if (asset->second <= maxCounter) counters(listing.assets, asset->first).insert(asset->second);
        } else if (name.size() > 37 && name[36] == '.' && isDevice(name.substr(0, 36)) &&
                   (name.ends_with(entrySuffix) || name.ends_with(assetSuffix))) {
            // An installation's name with a counter no writer makes: said once, never read.
            refuse(std::string(name), "its counter is not one Orvane writes");
        }
    }
    ::closedir(dir);
    return listing;
}

// Gives one of three answers: an entry; nothing, which lets readDevice step past the file for
// good; or `waits`, which makes it stop there and try again later. Handing back the wrong one of
// the last two either loses an entry or holds up its writer's later ones.
FolderZone::Reading FolderZone::read(const std::string& device, std::uint64_t counter) {
    const std::string name = entryName(device, counter);
    const auto text = AsideFile::read(folder_ / name);
    // Gone since the listing: its writer removed it, and nothing waits on it.
    if (!text) return {};
    if (text->size() > maxEntryBytes) {
        refuse(name, "it is too large for an entry");
        return {};
    }
    if (!seal_) {
        auto entry = parse(device, counter, *text);
        if (!entry) refuse(name, "it is not an entry Orvane reads");
        return {std::move(entry)};
    }
    const auto opened = seal_->unwrap(ZoneSeal::Kind::entry, device, counter, *text);
    if (!opened) {
        refuse(name, "it does not open with the share's key");
        return {};
    }
    // The text is parsed before its signature is checked because signerOf needs the user, type and
    // record name to tell whose key applies. The entry is not handed out until signedBy has
    // agreed.
    auto entry = parse(device, counter, opened->text);
    if (!entry) {
        refuse(name, "it is not an entry Orvane reads");
        return {};
    }
    std::string refusal;
    const auto signer = signerOf(*entry, refusal);
    if (!refusal.empty()) {
        refuse(name, refusal);
        return {};
    }
    // No key and no refusal: the device is not in the roster and this is not its joining record. A
    // share entry read later may still admit it.
    if (!signer) return {std::nullopt, true};
    if (!seal_->signedBy(*signer, ZoneSeal::Kind::entry, device, counter, *opened)) {
        refuse(name, "its signature is not its writer's");
        return {};
    }
    return {std::move(entry)};
}

// Has three outcomes: a key to check against, a filled `refusal`, or neither, which read turns
// into waiting. It needs seal_ to be set. The rules about who may write what come first, so an
// entry that breaks one is refused even if its device is in the roster.
std::optional<std::string> FolderZone::signerOf(const Entry& entry, std::string& refusal) const {
    const bool byOwner = seal_->isOwnerDevice(entry.device);
    // The two sides must agree: an owner's device writes as the owner, and another device never
    // does. Either mismatch is refused, with the words chosen by which side is wrong.
    if (byOwner != (entry.user == seal_->owner()))
        refusal = byOwner ? "the owner's installation writes as someone else" : "it speaks for the share's owner";
    else if (!byOwner && !isRecordOp(entry.op))
        refusal = "only the owner makes or deletes a shared zone";
    else if (!byOwner && entry.recordType == shareType)
        refusal = "only the owner writes the share";
    else if (entry.recordType == participantType && entry.recordName != participantRecord(entry.user))
        refusal = "a participant record speaks only for its writer";
    if (!refusal.empty()) return std::nullopt;
    if (byOwner) return seal_->access().ownerSigningKey;
    if (const auto member = roster_.find(entry.device); member != roster_.end()) {
        if (member->second.user == entry.user) return member->second.signingKey;
        refusal = "its installation joined as someone else";
        return std::nullopt;
    }
    // This installation's own entries can be checked before the owner has admitted it, since its
    // public key is at hand.
    if (entry.device == seal_->device()) return seal_->publicKey();
    // A newcomer's joining record is checked with the key it carries itself, which shows that the
    // writer holds that key. Its other entries wait until the roster has the device. A user
    // already in the roster can't be joined again from a second device.
    const auto key = joiningKey(entry);
    if (!key) return std::nullopt;
    for (const auto& [device, member] : roster_)
        if (member.user == entry.user) {
            refusal = "it speaks for someone already in the share";
            return std::nullopt;
        }
    return key;
}

// Turns an entry's text into an Entry, or gives nothing if any part is off; there is no partial
// result. Device and counter come from the file name, not from the text. A missing key or a wrong
// type makes the JSON library throw, which the catch at the end turns into nothing.
std::optional<FolderZone::Entry> FolderZone::parse(const std::string& device, std::uint64_t counter,
                                                   std::string_view text) const {
    const auto parsed = json::parse(text);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    try {
        const Json& j = *parsed;
        Entry entry;
        entry.device = device;
        entry.counter = counter;
        const auto op = opNamed(j.at("op").get<std::string>());
        if (!op) return std::nullopt;
        entry.op = *op;
        entry.time = j.at("time").get<double>();
        if (!j.at("time").is_number() || !isTime(entry.time)) return std::nullopt;
        entry.user = j.at("user").get<std::string>();
        if (entry.user.empty()) return std::nullopt;
        // Entries about the zone itself end here and deletes end a little further on; whatever
        // else their text holds is ignored.
        if (!isRecordOp(entry.op)) return entry;
        entry.recordType = j.at("type").get<std::string>();
        entry.recordName = j.at("record").get<std::string>();
        if (entry.recordName.empty()) return std::nullopt;
        if (entry.op == Op::remove) return entry;
        if (!j.at("fields").is_object()) return std::nullopt;
        for (const auto& [key, value] : j.at("fields").items()) {
            if (!value.is_object() || value.size() != 1) return std::nullopt;
            if (value.contains("text")) {
                entry.fields[key] = value.at("text").get<std::string>();
            } else if (value.contains("date")) {
                const double date = value.at("date").get<double>();
                if (!value.at("date").is_number() || !isDate(date)) return std::nullopt;
                entry.fields[key] = Date{date};
            } else if (value.contains("bool")) {
                // One asset per entry, because Entry has room for one size and digest and the file
                // name is made from the entry's counter. A second asset field falls through to the
                // last branch and the whole entry is rejected.
                entry.fields[key] = value.at("bool").get<bool>();
            } else if (value.contains("asset") && !entry.assetField) {
                const Json& asset = value.at("asset");
                if (!asset.at("size").is_number_unsigned()) return std::nullopt;
                entry.assetField = key;
                entry.assetSize = asset.at("size").get<std::uint64_t>();
                entry.assetSHA256 = asset.at("sha256").get<std::string>();
                if (entry.assetSize > maxAssetSize || !isSHA256(entry.assetSHA256)) return std::nullopt;
                entry.fields[key] = CloudAsset{folder_ / assetName(device, counter)};
            } else {
                return std::nullopt;
            }
        }
        return entry;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string FolderZone::encode(const Entry& entry) const {
    const std::string text = encodeText(entry);
    return seal_ ? seal_->wrap(ZoneSeal::Kind::entry, entry.device, entry.counter, text) : text;
}

// The mark is sealed under counter 0, which no entry can have since counterText turns it down.
// readCompacted has to unwrap with the same 0.
std::string FolderZone::encodeCompacted(const std::string& device, std::uint64_t through) const {
    const std::string text = Json{{"through", through}}.dump();
    return seal_ ? seal_->wrap(ZoneSeal::Kind::compacted, device, 0, text) : text;
}

void FolderZone::readCompacted(const std::string& device) {
    const std::string name = compactedName(device);
    auto text = AsideFile::read(folder_ / name);
    if (!text) return;
    if (seal_) {
        const auto opened = seal_->unwrap(ZoneSeal::Kind::compacted, device, 0, *text);
        const auto member = roster_.find(device);
        const std::optional<std::string> signer = seal_->isOwnerDevice(device) ? seal_->access().ownerSigningKey
                                                  : member != roster_.end()      ? member->second.signingKey
                                                  : device == seal_->device()    ? std::optional(seal_->publicKey())
                                                                                 : std::nullopt;
        // An installation not admitted yet is read once it is.
        if (!signer) return;
        if (!opened || !seal_->signedBy(*signer, ZoneSeal::Kind::compacted, device, 0, *opened))
            return refuse(name, "it is not sealed and signed by its writer");
        text = opened->text;
    }
    const auto parsed = json::parse(*text);
    if (!parsed || !parsed->is_object() || !parsed->contains("through") || !(*parsed)["through"].is_number_unsigned() ||
        (*parsed)["through"].get<std::uint64_t>() > maxCounter)
        return refuse(name, "it does not say how far its writer compacted within range");
    // A mark only ever rises: with 40 known, a file that says 25 leaves it at 40. Going back would
    // turn gaps that were explained into ones readDevice stops at.
    auto& through = compacted_[device];
    through = std::max(through, (*parsed)["through"].get<std::uint64_t>());
}

// The listing is taken once, so files that arrive meanwhile are left for the next refresh. A
// device that sorts before the owner's may wait in the first pass; the owner's share entry then
// admits it, and the second pass goes on from where it stopped. The loop ends because a repeat
// needs a larger roster.
void FolderZone::refresh(const AssetCheck& check) {
    const Listing listing = list();
    for (const std::string& device : listing.compacted) readCompacted(device);
    // An installation whose entries wait for the owner's roster is read again once the roster grew.
    while (true) {
        const std::size_t admitted = roster_.size();
        bool waited = false;
        for (const auto& [device, counters] : listing.entries) {
            const auto assets = listing.assets.find(device);
            // The |= runs readDevice for each device even after one has waited; a short-circuiting
            // || would skip the rest.
            waited |= readDevice(device, counters, assets != listing.assets.end() ? &assets->second : nullptr, check);
        }
        if (!waited || roster_.size() == admitted) break;
    }
}

bool FolderZone::readDevice(const std::string& device, const std::set<std::uint64_t>& counters,
                            const std::set<std::uint64_t>* assets, const AssetCheck& check) {
    // A name alone never moves a writer's counter: only entries that read (add) do, so a file
    // planted under a high counter can neither open a gap for readers nor use up the names.
    std::uint64_t done = readThrough_[device];
    const std::uint64_t compacted = compactedThrough(device);
    bool waits = false;
    // Every step reads an entry that is there or jumps over a gap, and nothing passes maxCounter.
    while (done < maxCounter) {
        const std::uint64_t next = done + 1;
        if (!counters.contains(next)) {
            // An unexplained gap is taken for a file still on its way, and later entries stay
            // unread so that a writer's entries are taken in order. With counters 1, 2, 7 and a
            // mark of 5, the walk goes from 2 to min(5, 6) = 5, then finds 6 missing past the mark
            // and stops before 7.
            if (next > compacted) break;
            // Removed by its writer when it compacted: skip to the next entry still there.
            const auto present = counters.upper_bound(done);
            done = present == counters.end() ? compacted : std::min(compacted, *present - 1);
            continue;
        }
        // Reading it again would make add put its key into byRecord_ a second time.
        if (entries_.contains({device, next})) {
            done = next;
            continue;
        }
        auto reading = read(device, next);
        if (reading.waits) {
            waits = true;
            break;
        }
        auto& entry = reading.entry;
        if (entry && entry->assetField) {
            const bool present = assets && assets->contains(next);
            const bool arrived = present && check(folder_ / assetName(device, next), entry->assetSize, entry->assetSHA256);
            if (!arrived) {
                // Its file went with a newer entry: nothing to wait for.
                if (supersededByLoaded(*entry) || next <= compacted || supersededLater(*entry, counters)) {
                    done = next;
                    continue;
                }
                // A file that is there and not the one signed for never becomes it; one still on its
                // way gets its time. Either way the writer's later entries are not held back for good.
                const std::string file = assetName(device, next);
                if (present) {
                    refuse(file, "its file is not the one its entry was signed for");
                    done = next;
                    continue;
                }
                // The clock starts at the first refresh that misses the file, and try_emplace
                // keeps that first time. It lives in this object, so a new FolderZone starts the
                // wait over. Breaking off leaves `done` before this entry, and the next refresh
                // tries it again.
                const double since = missingSince_.try_emplace(file, now_()).first->second;
                if (now_() - since < missingAssetWait) break;
                refuse(file, "its file did not arrive");
                done = next;
                continue;
            }
        }
        // A file that does not read as an entry never will: it holds nothing back.
        if (entry) add(std::move(*entry));
        done = next;
    }
    readThrough_[device] = done;
    return waits;
}

// Expects a key that is not in entries_ yet, since the list in byRecord_ does not check for
// duplicates. The roster is read before the entry is moved into the map, as the move empties it.
void FolderZone::add(Entry entry) {
    auto& highest = highest_[entry.device];
    highest = std::max(highest, entry.counter);
    const std::pair<std::string, std::uint64_t> key{entry.device, entry.counter};
    if (isRecordOp(entry.op)) byRecord_[entry.recordName].push_back(key);
    else zoneKeys_.insert(key);
    noteRoster(entry);
    entries_[key] = std::move(entry);
}

void FolderZone::noteRoster(const Entry& entry) {
    if (!seal_ || entry.op != Op::save || entry.recordType != shareType || !seal_->isOwnerDevice(entry.device)) return;
    const auto field = entry.fields.find("roster");
    const auto* text = field != entry.fields.end() ? std::get_if<std::string>(&field->second) : nullptr;
    const auto parsed = text ? json::parse(*text) : std::nullopt;
    if (!parsed || !parsed->is_array()) return;
    // The owner only ever adds to its roster: what any of its share entries admitted stays admitted.
    for (const Json& item : *parsed) {
        if (!item.is_object() || !item.value("device", Json()).is_string() || !item.value("user", Json()).is_string() ||
            !item.value("key", Json()).is_string())
            continue;
        const std::string device = item["device"], user = item["user"];
        const auto key = Sodium::bytes(item["key"].get<std::string>(), InstallationKey::publicSize);
        // Each user gets one device, and the first one loaded stays. A later roster that repeats A
        // for user u1 and adds B for u1 and C for u2 brings in only C; A's key is not replaced.
        const bool taken = std::any_of(roster_.begin(), roster_.end(), [&](const auto& m) { return m.second.user == user; });
        if (!key || !isDevice(device) || user.empty() || user == seal_->owner() || seal_->isOwnerDevice(device) || taken)
            continue;
        roster_.emplace(device, Member{user, *key});
    }
}

std::string FolderZone::rosterText(const std::map<std::string, Member>& roster) {
    Json members = Json::array();
    for (const auto& [device, member] : roster)
        members.push_back({{"device", device}, {"user", member.user}, {"key", Sodium::text(member.signingKey)}});
    return members.dump();
}

// Lists participants the owner has yet to admit, at most one join per user and the earliest if
// there are several. byRecord_ is sorted, so the scan can stop at the first name without the
// prefix. A join whose record was since deleted drops out, because its winner is no longer a save.
// The pointers lead into entries_ and end with their entry.
std::vector<const FolderZone::Entry*> FolderZone::pendingJoins() const {
    std::map<std::string, const Entry*> byUser;
    if (!seal_) return {};
    const std::string prefix = std::string(participantType) + ":";
    for (auto it = byRecord_.lower_bound(prefix); it != byRecord_.end() && it->first.starts_with(prefix); ++it) {
        const Entry* join = winner(it->first);
        if (!join || !joiningKey(*join) || roster_.contains(join->device) || seal_->isOwnerDevice(join->device)) continue;
        const bool taken = std::any_of(roster_.begin(), roster_.end(), [&](const auto& m) { return m.second.user == join->user; });
        // Looking up a user makes an empty slot even when the join is then turned down, so the
        // loop below skips nulls.
        auto& first = byUser[join->user];
        if (!taken && (!first || join->order() < first->order())) first = join;
    }
    std::vector<const Entry*> joins;
    for (const auto& [user, join] : byUser)
        if (join) joins.push_back(join);
    return joins;
}

const FolderZone::Entry* FolderZone::zoneEntry() const {
    const Entry* newest = nullptr;
    for (const auto& key : zoneKeys_) {
        const Entry& entry = entries_.at(key);
        if (!newest || entry.order() > newest->order()) newest = &entry;
    }
    return newest;
}

FolderZone::State FolderZone::state() const {
    if (alwaysExists_) return State::exists;
    const Entry* zone = zoneEntry();
    if (!zone) return State::missing;
    return zone->op == Op::deleteZone ? State::deleted : State::exists;
}

// Names the zone's newest save or delete, so the value changes whenever a newer one is read. It is
// empty for a zone that always exists and for one with no zone entry.
std::optional<std::string> FolderZone::generation() const {
    if (alwaysExists_) return std::nullopt;
    const Entry* zone = zoneEntry();
    if (!zone) return std::nullopt;
    return entryName(zone->device, zone->counter);
}

// An entry counts only if it comes after the newest saveZone. With a save of the zone, record X, a
// delete, a second save and record Y, in that order, only Y is current. While the newest zone
// entry is a delete, nothing is.
bool FolderZone::isCurrent(const Entry& entry) const {
    if (alwaysExists_) return true;
    const Entry* zone = zoneEntry();
    return zone && zone->op == Op::saveZone && entry.order() > zone->order();
}

bool FolderZone::supersededByLoaded(const Entry& entry) const {
    if (!isCurrent(entry)) return true;
    const auto found = byRecord_.find(entry.recordName);
    if (found == byRecord_.end()) return false;
    // These need no isCurrent test of their own: whatever comes after a current entry is after the
    // zone's save too.
    return std::any_of(found->second.begin(), found->second.end(),
                       [&](const auto& key) { return entries_.at(key).order() > entry.order(); });
}

// Looks ahead without adding anything or moving the walk, so the files it opens are read again
// when their turn comes.
bool FolderZone::supersededLater(const Entry& entry, const std::set<std::uint64_t>& counters) {
    // Its writer removes a file once a later entry of its own replaced it, and that entry may
    // stand further on in the same writer's entries.
    for (auto later = counters.upper_bound(entry.counter); later != counters.end(); ++later) {
        const auto next = read(entry.device, *later).entry;
        if (next && next->recordName == entry.recordName && next->order() > entry.order()) return true;
    }
    return false;
}

// The result may be a delete, so a caller that wants a live record has to look at its op. Null
// means no current entry.
const FolderZone::Entry* FolderZone::winner(const std::string& recordName) const {
    const auto found = byRecord_.find(recordName);
    if (found == byRecord_.end()) return nullptr;
    const Entry* newest = nullptr;
    for (const auto& key : found->second) {
        const Entry& entry = entries_.at(key);
        if (isCurrent(entry) && (!newest || entry.order() > newest->order())) newest = &entry;
    }
    return newest;
}

// Counts the saves still held in entries_: with saves at 10 and 20 it gives 10, and once the first
// is dropped it gives 20.
std::optional<double> FolderZone::firstSaved(const std::string& recordName) const {
    const auto found = byRecord_.find(recordName);
    if (found == byRecord_.end()) return std::nullopt;
    std::optional<double> first;
    for (const auto& key : found->second) {
        const Entry& entry = entries_.at(key);
        if (entry.op == Op::save && isCurrent(entry) && (!first || entry.time < *first)) first = entry.time;
    }
    return first;
}

// Includes names whose record is deleted or no longer current; winner tells them apart.
std::vector<std::string> FolderZone::recordNames() const {
    std::vector<std::string> names;
    for (const auto& [name, keys] : byRecord_) names.push_back(name);
    return names;
}

// With A at 5 given, entries A5, A6 and B1 yield the records of A6 and B1: a device missing from
// the map counts as not seen at all. Superseded entries are included, so a name here means the
// record should be looked at again.
std::set<std::string> FolderZone::changedSince(const std::map<std::string, std::uint64_t>& counters) const {
    std::set<std::string> names;
    for (const auto& [key, entry] : entries_) {
        if (!isRecordOp(entry.op)) continue;
        const auto since = counters.find(entry.device);
        if (since == counters.end() || entry.counter > since->second) names.insert(entry.recordName);
    }
    return names;
}

double FolderZone::latestTime() const {
    double latest = 0;
    for (const auto& [key, entry] : entries_) latest = std::max(latest, entry.time);
    return latest;
}

// Takes the zone's newest entry into account, so a time chosen past this one is later than both
// the record's history and the zone's last save or delete.
double FolderZone::latestTime(const std::string& recordName) const {
    const Entry* zone = zoneEntry();
    double latest = zone ? zone->time : 0;
    if (const auto found = byRecord_.find(recordName); found != byRecord_.end())
        for (const auto& key : found->second) latest = std::max(latest, entries_.at(key).time);
    return latest;
}

std::uint64_t FolderZone::compactedThrough(const std::string& device) const {
    const auto found = compacted_.find(device);
    return found == compacted_.end() ? 0 : found->second;
}

// The compaction mark counts as well, because a device may have removed its highest entries: with
// 12 held and a mark of 15 this is 15. A lower answer would let a number be used again that
// readers have already passed.
std::uint64_t FolderZone::lastCounter(const std::string& device) const {
    const auto found = highest_.find(device);
    return std::max(found == highest_.end() ? 0 : found->second, compactedThrough(device));
}

// Compares addresses, so exactly the entry that winner picks is spared. A winning delete therefore
// stays, and entries from before the zone's newest save are listed. Zone entries never are.
std::vector<const FolderZone::Entry*> FolderZone::superseded(const std::string& device) const {
    std::vector<const Entry*> result;
    for (const auto& [key, entry] : entries_)
        if (entry.device == device && isRecordOp(entry.op) && winner(entry.recordName) != &entry) result.push_back(&entry);
    return result;
}

// Forgets entries in all the maps at once; a counter that isn't held is skipped. highest_ and
// readThrough_ stay as they are, so dropped numbers are not handed out or read again.
void FolderZone::dropped(const std::string& device, const std::vector<std::uint64_t>& counters,
                         std::uint64_t compactedThrough) {
    for (const std::uint64_t counter : counters) {
        const auto found = entries_.find({device, counter});
        if (found == entries_.end()) continue;
        if (isRecordOp(found->second.op)) {
            auto& keys = byRecord_[found->second.recordName];
            std::erase(keys, found->first);
            // An empty list left behind would keep the name in recordNames.
            if (keys.empty()) byRecord_.erase(found->second.recordName);
        } else {
            zoneKeys_.erase(found->first);
        }
        entries_.erase(found);
    }
    auto& through = compacted_[device];
    through = std::max(through, compactedThrough);
}

} // namespace orvane
