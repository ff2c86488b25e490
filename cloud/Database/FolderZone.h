#pragma once
#include "cloud/Database/CloudRecord.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace orvane {

// What one zone folder of the cloud folder holds, as one reader knows it. Every installation writes
// only files named by its own device id: "<device>.<counter>.json" entries (a record saved or
// deleted, the zone made or deleted), each saved record's file beside it as
// "<device>.<counter>.asset", and "<device>.compacted.json" once it removed entries it had
// superseded. Any other name (a sync service's temporary or conflict file) is never read.
//
// Per record the newest entry wins (its time, then its device id, then its counter). A device's
// entries are read in counter order and only as far as they are complete: an entry whose file has
// not arrived with the size and SHA-256 it names holds back that device's later ones, unless a
// newer entry already superseded it. So a reader never sees a record before its file.
class FolderZone {
public:
    enum class Op { save, remove, saveZone, deleteZone };

    struct Entry {
        std::string device;
        std::uint64_t counter = 0;
        double time = 0;
        // The user of the writing installation: the record's creator.
        std::string user;
        Op op = Op::save;
        std::string recordType;
        std::string recordName;
        // An asset field holds the path of its file beside the entry.
        std::map<std::string, CloudValue> fields;
        std::optional<std::string> assetField;
        std::uint64_t assetSize = 0;
        std::string assetSHA256;

        std::tuple<double, const std::string&, std::uint64_t> order() const { return {time, device, counter}; }
    };

    enum class State { missing, exists, deleted };

    // Checks an asset file against the size and SHA-256 its entry names (the reader's cache).
    using AssetCheck = std::function<bool(const std::filesystem::path&, std::uint64_t size, const std::string& sha256)>;

    FolderZone(std::filesystem::path folder, bool alwaysExists);

    const std::filesystem::path& folder() const { return folder_; }
    // Reads the entries that arrived since the last refresh, as far as each device's are complete.
    void refresh(const AssetCheck& check);

    State state() const;
    // The entry that made the current zone; none for a zone that always exists.
    std::optional<std::string> generation() const;
    // The winning entry of a record of the current zone, save or delete.
    const Entry* winner(const std::string& recordName) const;
    // When the record was first saved in the current zone.
    std::optional<double> firstSaved(const std::string& recordName) const;
    std::vector<std::string> recordNames() const;
    // Names of records with entries read past these counters.
    std::set<std::string> changedSince(const std::map<std::string, std::uint64_t>& counters) const;

    // The latest time of the zone's entries, or of the record's and the current zone entry's: a
    // writer dates its entry after them, so what it saw is never newer than what it writes.
    double latestTime() const;
    double latestTime(const std::string& recordName) const;

    // How far each device's entries have been read, and how far each device compacted its own.
    const std::map<std::string, std::uint64_t>& readThrough() const { return readThrough_; }
    std::uint64_t compactedThrough(const std::string& device) const;
    // The highest counter a device used in this folder, present or compacted.
    std::uint64_t lastCounter(const std::string& device) const;

    // The device's own entries that no longer count: superseded, or of a zone made anew since.
    std::vector<const Entry*> superseded(const std::string& device) const;
    // Forgets entries the device removed itself.
    void dropped(const std::string& device, const std::vector<std::uint64_t>& counters, std::uint64_t compactedThrough);
    // An entry this reader wrote, known without reading it back.
    void add(Entry entry);

    static std::string entryName(const std::string& device, std::uint64_t counter);
    static std::string assetName(const std::string& device, std::uint64_t counter);
    static std::string compactedName(const std::string& device);
    // The entry's file form; its asset path is not written (it follows from the entry's name).
    static std::string encode(const Entry& entry);

private:
    struct Listing {
        std::map<std::string, std::set<std::uint64_t>, std::less<>> entries;
        std::map<std::string, std::set<std::uint64_t>, std::less<>> assets;
        std::set<std::string, std::less<>> compacted;
    };
    Listing list() const;
    std::optional<Entry> read(const std::string& device, std::uint64_t counter) const;
    void readCompacted(const std::string& device);
    bool isCurrent(const Entry& entry) const;
    bool supersededByLoaded(const Entry& entry) const;
    bool supersededLater(const Entry& entry, const std::set<std::uint64_t>& counters) const;
    const Entry* zoneEntry() const;

    std::filesystem::path folder_;
    bool alwaysExists_;
    std::map<std::pair<std::string, std::uint64_t>, Entry> entries_;
    std::map<std::string, std::vector<std::pair<std::string, std::uint64_t>>> byRecord_;
    // The few entries that make or delete the zone, apart: every record's winner asks for the newest.
    std::set<std::pair<std::string, std::uint64_t>> zoneKeys_;
    std::map<std::string, std::uint64_t> readThrough_;
    std::map<std::string, std::uint64_t> compacted_;
    std::map<std::string, std::uint64_t> highest_;
};

} // namespace orvane
