/*
 * Keeps lantern images as records in the user's private database. Pinned lanterns and incoming
 * captures live in the default zone and are listed by query, while the mobile records have a zone
 * of their own that is read in full through its change pages. That zone is made only when a save
 * finds it missing, so reading and removing treat a missing zone as an empty one. Incoming
 * captures are handed over once: downloadIncoming copies the files and then deletes their records.
 */
#include "cloud/Lanterns/CloudLanterns.h"

#include "cloud/Support/CloudFileName.h"
#include "OrvaneCore/Support/HashCombine.h"
#include "OrvaneCore/Support/Uuid.h"

namespace orvane {

namespace fs = std::filesystem;

namespace {

constexpr const char* mobileZoneName = "MobileStrip";
constexpr const char* mobileType = "MobileLantern";

CloudZoneID defaultZone() { return {CloudDatabase::defaultZoneName, CloudDatabase::currentUserDefaultName}; }
CloudZoneID mobileZone() { return {mobileZoneName, CloudDatabase::currentUserDefaultName}; }

// A zone never made and one the user deleted count alike: fetchAll returns nothing, save makes the
// zone, and remove has nothing left to do.
bool zoneIsGone(const CloudError& error) {
    return error.code() == CloudError::zoneNotFound || error.code() == CloudError::userDeletedZone;
}

void removeAll(const std::vector<fs::path>& files) {
    // Errors are swallowed because this runs while another exception is being handled, and that
    // one should reach the caller.
    std::error_code ignored;
    for (const fs::path& file : files) fs::remove(file, ignored);
}

} // namespace

// Without a clock the system's is used, so clock_ is never null.
CloudLanterns::CloudLanterns(std::shared_ptr<CloudDatabase> database, std::shared_ptr<const Clock> clock)
    : database_(std::move(database)), clock_(clock ? std::move(clock) : std::make_shared<SystemClock>()) {}

void CloudLanterns::savePinned(const Lantern& lantern) {
    CloudRecord record;
    record.recordType = CloudRecordType::pinnedLantern;
    // The lantern's id is the record name, so saving it again addresses the same record, and
    // removePinned can find it by id alone.
    record.recordID = {lantern.id.description(), defaultZone()};
    record.fields["file"] = CloudAsset{lantern.fileURL};
    record.fields["name"] = lantern.fileURL.filename().string();
    record.fields["createdAt"] = lantern.createdAt;
    database_->saveRecord(CloudScope::privateDatabase, record);
}

// The results for single records are dropped, but an error that concerns the whole call is still
// thrown.
void CloudLanterns::removePinned(const LanternID& id) {
    // A record that is not there is no failure here.
    database_->deleteRecords(CloudScope::privateDatabase, {{id.description(), defaultZone()}});
}

CloudItem CloudLanterns::item(const CloudRecord& record) const {
    CloudItem item;
    item.id = record.recordID.recordName;
    item.name = record.text("name") ? *record.text("name") : "Capture.png";
    // The date comes from the record's own field, else from the server's creation date, else from
    // the clock.
    item.createdAt = record.date("createdAt") ? *record.date("createdAt") : record.creationDate.value_or(clock_->now());
    // An asset with an empty path counts as no file, so callers need to test only fileURL.
    if (const CloudAsset* asset = record.asset("file"); asset && !asset->fileURL.empty()) item.fileURL = asset->fileURL;
    return item;
}

// Returns the newest records first and at most queryLimit of them; any beyond that are left out.
std::vector<CloudItem> CloudLanterns::items(const std::string& recordType) {
    std::vector<CloudItem> found;
    for (const CloudRecord& record :
         database_->query(CloudScope::privateDatabase, defaultZone(), recordType, "createdAt", queryLimit))
        found.push_back(item(record));
    return found;
}

void CloudLanterns::sendIncoming(const fs::path& file) {
    CloudRecord record;
    record.recordType = CloudRecordType::incomingCapture;
    // A random name makes each sending a record of its own, even for the same file.
    record.recordID = {Uuid::random().text(), defaultZone()};
    record.fields["file"] = CloudAsset{file};
    record.fields["name"] = file.filename().string();
    record.fields["createdAt"] = clock_->now();
    database_->saveRecord(CloudScope::privateDatabase, record);
}

fs::path CloudLanterns::uniqueDestination(const fs::path& folder, const std::string& name) {
    return CloudFileName::createFree(folder, name);
}

// Works as all or nothing. If the second of three copies fails, the first file and the partial
// second are removed, no record is deleted, and all three wait for the next call.
std::vector<fs::path> CloudLanterns::downloadIncoming(const fs::path& folder) {
    const auto waiting = items(CloudRecordType::incomingCapture);
    fs::create_directories(folder);
    std::vector<fs::path> copies;
    std::vector<CloudRecordID> done;
    try {
        for (const CloudItem& item : waiting) {
            // A record without its file stays for a later pass.
            if (!item.fileURL) continue;
            const fs::path destination = uniqueDestination(folder, item.name);
            // Noted before copying, so that a copy that breaks off halfway is cleaned up too.
            copies.push_back(destination);
            fs::copy_file(*item.fileURL, destination, fs::copy_options::overwrite_existing);
            done.push_back({item.id, defaultZone()});
        }
        // Records go only after every copy has succeeded. If this call throws, the copies are
        // removed as well, or the next pass would bring the same captures a second time.
        if (!done.empty()) database_->deleteRecords(CloudScope::privateDatabase, done);
    } catch (...) {
        removeAll(copies);
        throw;
    }
    return copies;
}

std::vector<MobileStripRecord> CloudLanterns::fetchAll() {
    std::vector<MobileStripRecord> records;
    // Starts empty on each call, so the whole zone is read every time; the token only leads from
    // one page to the next.
    std::optional<std::vector<std::uint8_t>> token;
    try {
        while (true) {
            const CloudZoneChanges page = database_->zoneChanges(CloudScope::privateDatabase, mobileZone(), token, std::nullopt);
            for (const CloudRecord& record : page.changed) {
                if (record.recordType != mobileType) continue;
                MobileStripRecord mobile;
                mobile.id = record.recordID.recordName;
                mobile.name = record.text("name") ? *record.text("name") : "Capture.png";
                mobile.createdAt = record.date("createdAt") ? *record.date("createdAt") : record.creationDate.value_or(clock_->now());
                // A record without the flag counts as not pinned.
                mobile.isPinned = record.flag("pinned") && *record.flag("pinned");
                mobile.device = record.text("device") ? *record.text("device") : "";
                if (const CloudAsset* asset = record.asset("file"); asset && !asset->fileURL.empty()) mobile.fileURL = asset->fileURL;
                records.push_back(std::move(mobile));
            }
            if (!page.moreComing) break;
            token = page.token;
        }
    } catch (const CloudError& error) {
        // This also drops records gathered from earlier pages if the zone disappears between two
        // of them.
        if (zoneIsGone(error)) return {};
        throw;
    }
    return records;
}

// Tries the save first and makes the zone only when that fails, so the usual save takes a single
// call.
void CloudLanterns::save(const std::string& id, const fs::path& fileURL, const std::string& name, Date createdAt, bool pinned,
                         const std::string& device) {
    CloudRecord record;
    record.recordType = mobileType;
    record.recordID = {id, mobileZone()};
    record.fields["file"] = CloudAsset{fileURL};
    record.fields["name"] = name;
    record.fields["createdAt"] = createdAt;
    record.fields["pinned"] = pinned;
    record.fields["device"] = device;
    try {
        database_->saveRecord(CloudScope::privateDatabase, record);
    } catch (const CloudError& error) {
        if (!zoneIsGone(error)) throw;
        // The zone is made on the first save.
        database_->saveZone(CloudScope::privateDatabase, mobileZone());
        // The second attempt is outside the try block, so an error here reaches the caller and
        // there is no further retry.
        database_->saveRecord(CloudScope::privateDatabase, record);
    }
}

void CloudLanterns::remove(const std::vector<std::string>& ids) {
    // Nothing to remove, so the database is not called.
    if (ids.empty()) return;
    std::vector<CloudRecordID> records;
    for (const std::string& id : ids) records.push_back({id, mobileZone()});
    try {
        database_->deleteRecords(CloudScope::privateDatabase, records);
    } catch (const CloudError& error) {
        // With the zone gone its records are gone too, which is the result asked for.
        if (!zoneIsGone(error)) throw;
    }
}

} // namespace orvane

std::size_t std::hash<orvane::CloudItem>::operator()(const orvane::CloudItem& item) const noexcept {
    std::size_t seed = 0;
    orvane::hashCombine(seed, item.id);
    orvane::hashCombine(seed, item.name);
    orvane::hashCombine(seed, item.createdAt);
    // Whether there is a file is mixed in by itself, so an item without one feeds the hash
    // differently from one with an empty path.
    orvane::hashCombine(seed, item.fileURL.has_value());
    if (item.fileURL) orvane::hashCombine(seed, item.fileURL->string());
    return seed;
}

std::size_t std::hash<orvane::MobileStripRecord>::operator()(const orvane::MobileStripRecord& record) const noexcept {
    std::size_t seed = 0;
    orvane::hashCombine(seed, record.id);
    orvane::hashCombine(seed, record.name);
    orvane::hashCombine(seed, record.createdAt);
    orvane::hashCombine(seed, record.isPinned);
    orvane::hashCombine(seed, record.device);
    orvane::hashCombine(seed, record.fileURL.has_value());
    // The path is read only when there is one, since dereferencing an empty optional is undefined.
    if (record.fileURL) orvane::hashCombine(seed, record.fileURL->string());
    return seed;
}
