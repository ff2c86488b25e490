#pragma once
#include "cloud/Database/CloudShare.h"
#include "cloud/Security/InstallationKey.h"
#include "cloud/Security/ZoneCipher.h"
#include "cloud/Support/AsideFile.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// How the files of one shared zone are sealed and signed, as this installation reads and writes
// them. An entry's file is {"sealed": …, "signature": …}: the entry's text sealed with the zone's
// key, and this installation's Ed25519 signature over the sealed bytes and their place (the zone,
// the writer, the counter, the kind of file), so a file moved elsewhere neither opens nor verifies.
// An asset is sealed as a stream bound to its writer (it is sealed before its counter is taken),
// and the entry names the sealed file's size and SHA-256, so the entry's signature covers it.
class ZoneSeal {
public:
    enum class Kind { entry, asset, compacted };

    ZoneSeal(CloudShareAccess access, std::string owner, std::string zoneName, std::string device, InstallationKey key);

    const CloudShareAccess& access() const { return access_; }
    // The owner's real name.
    const std::string& owner() const { return owner_; }
    const std::string& device() const { return device_; }
    const std::string& publicKey() const { return key_.publicKey; }
    bool isOwnerDevice(std::string_view device) const { return device == access_.ownerDevice; }
    bool ownsZone() const { return isOwnerDevice(device_); }

    // A file of this installation's.
    std::string wrap(Kind kind, std::string_view device, std::uint64_t counter, std::string_view text) const;

    struct Opened {
        std::string text;
        std::string sealed;
        std::string signature;
    };
    // The file's text when it opens with the zone's key at its place; its signer is not known yet.
    std::optional<Opened> unwrap(Kind kind, std::string_view device, std::uint64_t counter, std::string_view file) const;
    bool signedBy(std::string_view publicKey, Kind kind, std::string_view device, std::uint64_t counter,
                  const Opened& opened) const;

    AsideFile::Transform assetSealer(std::string_view device) const;
    bool openAsset(const std::filesystem::path& sealed, std::string_view device, const std::filesystem::path& destination) const;

private:
    std::string place(Kind kind, std::string_view device, std::uint64_t counter) const;

    CloudShareAccess access_;
    std::string owner_;
    std::string zoneName_;
    std::string device_;
    InstallationKey key_;
    ZoneCipher cipher_;
};

} // namespace orvane
