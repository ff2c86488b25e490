#include "cloud/Database/FolderZone.h"

#include "OrvaneCore/Support/Json.h"

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <charconv>
#include <fstream>
#include <sstream>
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

std::optional<std::uint64_t> counterText(std::string_view text) {
    if (text.empty() || text.size() > 19 || text.front() == '0') return std::nullopt;
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "<device>.<counter><suffix>", nothing else.
std::optional<std::pair<std::string_view, std::uint64_t>> numbered(std::string_view name, std::string_view suffix) {
    if (name.size() < 38 + suffix.size() || !name.ends_with(suffix) || name[36] != '.') return std::nullopt;
    const std::string_view device = name.substr(0, 36);
    if (!isDevice(device)) return std::nullopt;
    const auto counter = counterText(name.substr(37, name.size() - 37 - suffix.size()));
    if (!counter) return std::nullopt;
    return std::pair{device, *counter};
}

std::optional<std::string> fileText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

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

} // namespace

FolderZone::FolderZone(fs::path folder, bool alwaysExists) : folder_(std::move(folder)), alwaysExists_(alwaysExists) {}

std::string FolderZone::entryName(const std::string& device, std::uint64_t counter) {
    return device + "." + std::to_string(counter) + std::string(entrySuffix);
}

std::string FolderZone::assetName(const std::string& device, std::uint64_t counter) {
    return device + "." + std::to_string(counter) + std::string(assetSuffix);
}

std::string FolderZone::compactedName(const std::string& device) { return device + std::string(compactedSuffix); }

FolderZone::Listing FolderZone::list() const {
    Listing listing;
    // readdir rather than directory_iterator: no path is made for the thousands of names skipped.
    DIR* dir = ::opendir(folder_.c_str());
    if (!dir) return listing;
    const int dirFD = ::dirfd(dir);
    while (const dirent* item = ::readdir(dir)) {
        const std::string_view name = item->d_name;
        bool regular = item->d_type == DT_REG;
        if (item->d_type == DT_UNKNOWN) {
            // Only links are refused, never followed: a link's name is not ours to read.
            struct stat info {};
            regular = ::fstatat(dirFD, item->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode);
        }
        if (!regular) continue;
        if (name.ends_with(compactedSuffix)) {
            const std::string_view device = name.substr(0, name.size() - compactedSuffix.size());
            if (isDevice(device)) listing.compacted.emplace(device);
        } else if (const auto entry = numbered(name, entrySuffix)) {
            counters(listing.entries, entry->first).insert(entry->second);
        } else if (const auto asset = numbered(name, assetSuffix)) {
            counters(listing.assets, asset->first).insert(asset->second);
        }
    }
    ::closedir(dir);
    return listing;
}

std::optional<FolderZone::Entry> FolderZone::read(const std::string& device, std::uint64_t counter) const {
    const auto text = fileText(folder_ / entryName(device, counter));
    if (!text) return std::nullopt;
    const auto parsed = json::parse(*text);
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
        entry.user = j.at("user").get<std::string>();
        if (!isRecordOp(entry.op)) return entry;
        entry.recordType = j.at("type").get<std::string>();
        entry.recordName = j.at("record").get<std::string>();
        if (entry.recordName.empty()) return std::nullopt;
        if (entry.op == Op::remove) return entry;
        for (const auto& [key, value] : j.at("fields").items()) {
            if (value.contains("text")) {
                entry.fields[key] = value.at("text").get<std::string>();
            } else if (value.contains("date")) {
                entry.fields[key] = Date{value.at("date").get<double>()};
            } else if (value.contains("bool")) {
                entry.fields[key] = value.at("bool").get<bool>();
            } else if (value.contains("asset") && !entry.assetField) {
                const Json& asset = value.at("asset");
                entry.assetField = key;
                entry.assetSize = asset.at("size").get<std::uint64_t>();
                entry.assetSHA256 = asset.at("sha256").get<std::string>();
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

std::string FolderZone::encode(const Entry& entry) {
    nlohmann::ordered_json j;
    j["op"] = nameOf(entry.op);
    j["time"] = entry.time;
    j["user"] = entry.user;
    if (isRecordOp(entry.op)) {
        j["type"] = entry.recordType;
        j["record"] = entry.recordName;
    }
    if (entry.op == Op::save) {
        nlohmann::ordered_json fields = nlohmann::ordered_json::object();
        for (const auto& [key, value] : entry.fields) {
            if (const auto* text = std::get_if<std::string>(&value)) fields[key] = {{"text", *text}};
            else if (const auto* date = std::get_if<Date>(&value)) fields[key] = {{"date", date->secondsSince1970}};
            else if (const auto* flag = std::get_if<bool>(&value)) fields[key] = {{"bool", *flag}};
            else fields[key] = {{"asset", {{"size", entry.assetSize}, {"sha256", entry.assetSHA256}}}};
        }
        j["fields"] = std::move(fields);
    }
    return j.dump(-1, ' ', false, nlohmann::detail::error_handler_t::replace);
}

void FolderZone::readCompacted(const std::string& device) {
    const auto text = fileText(folder_ / compactedName(device));
    const auto parsed = text ? json::parse(*text) : std::nullopt;
    if (!parsed || !parsed->is_object() || !parsed->contains("through") || !(*parsed)["through"].is_number_unsigned())
        return;
    auto& through = compacted_[device];
    through = std::max(through, (*parsed)["through"].get<std::uint64_t>());
}

void FolderZone::refresh(const AssetCheck& check) {
    const Listing listing = list();
    for (const std::string& device : listing.compacted) readCompacted(device);
    for (const auto& [device, counters] : listing.entries) {
        auto& highest = highest_[device];
        highest = std::max(highest, *counters.rbegin());
        std::uint64_t done = readThrough_[device];
        const std::uint64_t compacted = compactedThrough(device);
        while (true) {
            const std::uint64_t next = done + 1;
            if (!counters.contains(next)) {
                if (next > compacted) break;
                // Removed by its writer when it compacted: skip to the next entry still there.
                const auto present = counters.upper_bound(done);
                done = present == counters.end() ? compacted : std::min(compacted, *present - 1);
                continue;
            }
            if (entries_.contains({device, next})) {
                done = next;
                continue;
            }
            auto entry = read(device, next);
            if (entry && entry->assetField) {
                const auto assets = listing.assets.find(device);
                const bool arrived = assets != listing.assets.end() && assets->second.contains(next) &&
                                     check(folder_ / assetName(device, next), entry->assetSize, entry->assetSHA256);
                if (!arrived) {
                    // Its file went with a newer entry, or is still on its way: then wait for it.
                    if (supersededByLoaded(*entry) || next <= compacted || supersededLater(*entry, counters)) {
                        done = next;
                        continue;
                    }
                    break;
                }
            }
            // A file that does not read as an entry never will: it holds nothing back.
            if (entry) add(std::move(*entry));
            done = next;
        }
        readThrough_[device] = done;
    }
}

void FolderZone::add(Entry entry) {
    auto& highest = highest_[entry.device];
    highest = std::max(highest, entry.counter);
    const std::pair<std::string, std::uint64_t> key{entry.device, entry.counter};
    if (isRecordOp(entry.op)) byRecord_[entry.recordName].push_back(key);
    else zoneKeys_.insert(key);
    entries_[key] = std::move(entry);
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

std::optional<std::string> FolderZone::generation() const {
    if (alwaysExists_) return std::nullopt;
    const Entry* zone = zoneEntry();
    if (!zone) return std::nullopt;
    return entryName(zone->device, zone->counter);
}

bool FolderZone::isCurrent(const Entry& entry) const {
    if (alwaysExists_) return true;
    const Entry* zone = zoneEntry();
    return zone && zone->op == Op::saveZone && entry.order() > zone->order();
}

bool FolderZone::supersededByLoaded(const Entry& entry) const {
    if (!isCurrent(entry)) return true;
    const auto found = byRecord_.find(entry.recordName);
    if (found == byRecord_.end()) return false;
    return std::any_of(found->second.begin(), found->second.end(),
                       [&](const auto& key) { return entries_.at(key).order() > entry.order(); });
}

bool FolderZone::supersededLater(const Entry& entry, const std::set<std::uint64_t>& counters) const {
    // Its writer removes a file once a later entry of its own replaced it, and that entry may
    // stand further on in the same writer's entries.
    for (auto later = counters.upper_bound(entry.counter); later != counters.end(); ++later) {
        const auto next = read(entry.device, *later);
        if (next && next->recordName == entry.recordName && next->order() > entry.order()) return true;
    }
    return false;
}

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

std::vector<std::string> FolderZone::recordNames() const {
    std::vector<std::string> names;
    for (const auto& [name, keys] : byRecord_) names.push_back(name);
    return names;
}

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

std::uint64_t FolderZone::lastCounter(const std::string& device) const {
    const auto found = highest_.find(device);
    return std::max(found == highest_.end() ? 0 : found->second, compactedThrough(device));
}

std::vector<const FolderZone::Entry*> FolderZone::superseded(const std::string& device) const {
    std::vector<const Entry*> result;
    for (const auto& [key, entry] : entries_)
        if (entry.device == device && isRecordOp(entry.op) && winner(entry.recordName) != &entry) result.push_back(&entry);
    return result;
}

void FolderZone::dropped(const std::string& device, const std::vector<std::uint64_t>& counters,
                         std::uint64_t compactedThrough) {
    for (const std::uint64_t counter : counters) {
        const auto found = entries_.find({device, counter});
        if (found == entries_.end()) continue;
        if (isRecordOp(found->second.op)) {
            auto& keys = byRecord_[found->second.recordName];
            std::erase(keys, found->first);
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
