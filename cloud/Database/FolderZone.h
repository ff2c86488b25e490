#pragma once
#include "cloud/Database/CloudRecord.h"
#include "cloud/Database/ZoneSeal.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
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
//
// Every number a file holds is bounded (counters, times, sizes); an entry out of bounds, of a
// foreign form, or (in a sealed zone) one that does not open or whose signature fails is refused,
// logged once with its file name, and holds nothing back.
//
// A sealed zone (one a share carries, see ZoneSeal) believes each installation's entries only under
// the key pinned for it: the owner's comes with the invitation, a member's with the owner's roster
// (the share record, which only the owner writes) once the owner admitted the member's own signed
// participant record. Until then that installation's later entries wait. Only the owner's
// installation makes or deletes the zone, writes the share, or speaks for the owner.
class FolderZone {
public:
    enum class Op { save, remove, saveZone, deleteZone };

    // The bounds of what a folder may say: a counter of a year's writes every millisecond for a
    // thousand years stays far inside, as do dates up to the year 5000 and files up to a terabyte.
    static constexpr std::uint64_t maxCounter = std::uint64_t(1) << 45;
    static constexpr double maxTime = 1e11;
    static constexpr std::uint64_t maxAssetSize = std::uint64_t(1) << 40;
    // Record names, field names and texts; a shared capture's whole record is a few hundred bytes.
    static constexpr std::size_t maxEntryBytes = 1 << 20;

    static constexpr const char* shareType = "cloudkit.share";
    static constexpr const char* participantType = "cloudkit.participant";
    static std::string participantRecord(const std::string& user) { return std::string(participantType) + ":" + user; }

    // One installation the owner admitted to a sealed zone, by device id.
    struct Member {
        std::string user;
        std::string signingKey;
        friend bool operator==(const Member&, const Member&) = default;
    };
    using Log = std::function<void(const std::string&)>;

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

    FolderZone(std::filesystem::path folder, bool alwaysExists, std::shared_ptr<const ZoneSeal> seal = nullptr,
               Log log = {});

    // How long an entry waits for a file still on its way before the reader goes on without it.
    static constexpr double missingAssetWait = 600;
    // The clock of that wait, in seconds; tests set their own.
    void setClock(std::function<double()> now) { now_ = std::move(now); }

    const std::filesystem::path& folder() const { return folder_; }
    // None for a zone in the clear.
    const ZoneSeal* seal() const { return seal_.get(); }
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
    // Sealed and signed in a sealed zone.
    std::string encode(const Entry& entry) const;
    std::string encodeCompacted(const std::string& device, std::uint64_t through) const;

    // The admitted installations of a sealed zone, and the roster's text form for the share record.
    const std::map<std::string, Member>& roster() const { return roster_; }
    static std::string rosterText(const std::map<std::string, Member>& roster);
    // Participant records of installations the owner has not admitted yet, each user's first.
    std::vector<const Entry*> pendingJoins() const;
    // Whether a file of the folder was refused this run (a sealed zone whose key opens nothing).
    bool refusedAny() const { return !refused_.empty(); }

private:
    struct Listing {
        std::map<std::string, std::set<std::uint64_t>, std::less<>> entries;
        std::map<std::string, std::set<std::uint64_t>, std::less<>> assets;
        std::set<std::string, std::less<>> compacted;
    };
    // What a file gave: an entry, nothing that counts (refused), or an entry of an installation
    // not admitted yet, which waits.
    struct Reading {
        std::optional<Entry> entry;
        bool waits = false;
    };
    Listing list();
    Reading read(const std::string& device, std::uint64_t counter);
    std::optional<Entry> parse(const std::string& device, std::uint64_t counter, std::string_view text) const;
    // The pinned key of the entry's writer, or none when it waits; refuses what the writer may not say.
    std::optional<std::string> signerOf(const Entry& entry, std::string& refusal) const;
    void refuse(const std::string& file, const std::string& why);
    // Reads the device's entries as far as they go; true when one waits for admission.
    bool readDevice(const std::string& device, const std::set<std::uint64_t>& counters,
                    const std::set<std::uint64_t>* assets, const AssetCheck& check);
    void readCompacted(const std::string& device);
    void noteRoster(const Entry& entry);
    bool isCurrent(const Entry& entry) const;
    bool supersededByLoaded(const Entry& entry) const;
    bool supersededLater(const Entry& entry, const std::set<std::uint64_t>& counters);
    const Entry* zoneEntry() const;

    std::filesystem::path folder_;
    bool alwaysExists_;
    std::shared_ptr<const ZoneSeal> seal_;
    Log log_;
    std::set<std::string> refused_;
    std::map<std::string, Member> roster_;
    std::map<std::pair<std::string, std::uint64_t>, Entry> entries_;
    std::map<std::string, std::vector<std::pair<std::string, std::uint64_t>>> byRecord_;
    // The few entries that make or delete the zone, apart: every record's winner asks for the newest.
    std::set<std::pair<std::string, std::uint64_t>> zoneKeys_;
    std::map<std::string, std::uint64_t> readThrough_;
    std::map<std::string, std::uint64_t> compacted_;
    std::map<std::string, std::uint64_t> highest_;
    // When each entry's missing file was first looked for, and the clock (seconds) that says so.
    std::map<std::string, double> missingSince_;
    std::function<double()> now_ = [] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    };
};

} // namespace orvane
