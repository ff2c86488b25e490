/*
 * Holds the signing key and the zones' access in memory, backed by one JSON file that is rewritten
 * whole on a change. The public methods that touch them take the mutex, call load, and work on the
 * members; those that change something then call save and put the old state back if it throws, so
 * memory and file keep agreeing. load and save take no lock themselves: their caller must hold it,
 * and save must follow a load, or it would write a file without the keys already there.
 */
#include "cloud/Security/CloudKeyring.h"

#include "cloud/Database/CloudError.h"
#include "cloud/Security/Sodium.h"
#include "cloud/Support/AsideFile.h"
#include "OrvaneCore/Support/Json.h"

#include <sys/stat.h>

namespace orvane {

namespace fs = std::filesystem;
using json::Json;

namespace {

CloudError unreadable(const fs::path& file) {
    return CloudError(CloudError::internalError, "The keys of the shared strips in " + file.string() +
                                                     " cannot be read; the file is left as it is");
}

// A missing member, one that is not a string and text that does not decode all end in the same
// error. No size is asked here; InstallationKey::sign, for one, checks the secret key's length
// itself.
std::string bytesAt(const Json& object, const char* key, const fs::path& file) {
    const auto found = object.find(key);
    const auto bytes = found != object.end() && found->is_string() ? Sodium::bytes(found->get<std::string>()) : std::nullopt;
    if (!bytes) throw unreadable(file);
    return *bytes;
}

} // namespace

CloudKeyring::CloudKeyring(fs::path folder) : folder_(std::move(folder)) {}

void CloudKeyring::load() {
    if (loaded_) return;
    const fs::path file = folder_ / "keys.json";
    std::error_code error;
    // The link itself is looked at, so a dangling link counts as a file that cannot be read rather
    // than as an empty keyring.
    if (fs::exists(fs::symlink_status(file, error))) {
        const auto text = AsideFile::read(file);
        const auto parsed = text ? json::parse(*text) : std::nullopt;
        if (!parsed || !parsed->is_object()) throw unreadable(file);
        try {
            if (const auto own = parsed->find("installation"); own != parsed->end())
                installation_ = InstallationKey{bytesAt(*own, "public", file), bytesAt(*own, "secret", file)};
            // A file without "zones" holds none, but an entry lacking one of its members fails the
            // whole load instead of being dropped, since the next save would erase it.
            for (const Json& zone : parsed->value("zones", Json::array()))
                zones_[CloudZoneID{zone.at("zone").get<std::string>(), zone.at("owner").get<std::string>()}] =
                    CloudShareAccess{bytesAt(zone, "key", file), zone.at("device").get<std::string>(),
                                     bytesAt(zone, "signer", file)};
        } catch (const Json::exception&) {
            throw unreadable(file);
        }
    }
    // Set last: after a failed read the next call reads the file again, and save is not reached in
    // between.
    loaded_ = true;
}

void CloudKeyring::save() {
    Json zones = Json::array();
    for (const auto& [zone, access] : zones_)
        zones.push_back({{"owner", zone.ownerName},
                         {"zone", zone.zoneName},
                         {"key", Sodium::text(access.zoneKey)},
                         {"device", access.ownerDevice},
                         {"signer", Sodium::text(access.ownerSigningKey)}});
    Json all{{"zones", zones}};
    if (installation_)
        all["installation"] = {{"public", Sodium::text(installation_->publicKey)},
                               {"secret", Sodium::text(installation_->secretKey)}};
    std::error_code error;
    fs::create_directories(folder_, error);
    // Nobody but the owner reaches the keys, nor the files opened with them.
    ::chmod(folder_.c_str(), 0700);
    AsideFile::replace(folder_ / "keys.json", all.dump());
}

InstallationKey CloudKeyring::installationKey() {
    std::lock_guard lock(mutex_);
    load();
    if (!installation_) {
        // Kept only once it is on disk: a key lost with the run would leave its entries unverifiable.
        installation_ = InstallationKey::make();
        try {
            save();
        } catch (...) {
            installation_.reset();
            throw;
        }
    }
    return *installation_;
}

// Returns a copy, which stays valid once the lock is released and the map changes.
std::optional<CloudShareAccess> CloudKeyring::access(const CloudZoneID& zone) {
    std::lock_guard lock(mutex_);
    load();
    const auto found = zones_.find(zone);
    if (found == zones_.end()) return std::nullopt;
    return found->second;
}

void CloudKeyring::keep(const CloudZoneID& zone, const CloudShareAccess& access) {
    std::lock_guard lock(mutex_);
    load();
    const auto before = zones_;
    // Keeping the same access again costs no write.
    if (const auto found = zones_.find(zone); found != zones_.end() && found->second == access) return;
    zones_[zone] = access;
    try {
        save();
    } catch (...) {
        // An access that was replaced comes back too, not just the lack of a new one.
        zones_ = before;
        throw;
    }
}

void CloudKeyring::forget(const CloudZoneID& zone) {
    std::lock_guard lock(mutex_);
    load();
    const auto before = zones_;
    if (zones_.erase(zone) == 0) return;
    try {
        save();
    } catch (...) {
        zones_ = before;
        throw;
    }
}

} // namespace orvane
