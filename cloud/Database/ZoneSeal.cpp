/*
 * Seals and signs the files of a shared zone, binding each to a place string built from zone,
 * writer, counter and kind. On reading, unwrap comes first and shows that the file opens with the
 * zone's key; signedBy then checks what it returned against a given writer's public key. Assets
 * take a streaming path through the same cipher and carry no signature of their own.
 */
#include "cloud/Database/ZoneSeal.h"

#include "cloud/Security/Sodium.h"
#include "OrvaneCore/Support/Json.h"

namespace orvane {

using json::Json;

namespace {

// Each part with its length, so no two places read alike whatever the names hold.
void add(std::string& place, std::string_view part) {
    // The parts "ab" and "c" give "2:ab1:c", while "a" and "bc" give "1:a2:bc".
    place += std::to_string(part.size());
    place += ':';
    place += part;
}

// Indexed by the value of Kind, so the order must match the enum. The names are part of the place:
// changing one makes existing files of that kind impossible to open.
constexpr const char* kindNames[] = {"entry", "asset", "compacted"};

} // namespace

// cipher_ reads the key from access_, as the parameter has been moved from by then. This relies on
// access_ being declared before cipher_.
ZoneSeal::ZoneSeal(CloudShareAccess access, std::string owner, std::string zoneName, std::string device, InstallationKey key)
    : access_(std::move(access)), owner_(std::move(owner)), zoneName_(std::move(zoneName)), device_(std::move(device)),
      key_(std::move(key)), cipher_(access_.zoneKey) {}

// Owner "u1", zone "Z", device "d", counter 12 and kind entry give
// "orvane.zone.12:u11:Z1:d2:125:entry".
std::string ZoneSeal::place(Kind kind, std::string_view device, std::uint64_t counter) const {
    std::string place = "orvane.zone.1";
    add(place, owner_);
    add(place, zoneName_);
    add(place, device);
    add(place, std::to_string(counter));
    add(place, kindNames[int(kind)]);
    return place;
}

std::string ZoneSeal::wrap(Kind kind, std::string_view device, std::uint64_t counter, std::string_view text) const {
    const std::string where = place(kind, device, counter);
    const std::string sealed = cipher_.seal(where, text);
    // The signature covers the place and the sealed bytes, not the plain text; signedBy must join
    // them in the same order.
    const Json file{{"sealed", Sodium::text(sealed)}, {"signature", Sodium::text(key_.sign(where + sealed))}};
    return file.dump();
}

std::optional<ZoneSeal::Opened> ZoneSeal::unwrap(Kind kind, std::string_view device, std::uint64_t counter,
                                                 std::string_view file) const {
    const auto parsed = json::parse(file);
    // Exactly the two known keys are accepted; an extra one makes the file invalid.
    if (!parsed || !parsed->is_object() || parsed->size() != 2) return std::nullopt;
    const auto sealed = parsed->find("sealed"), signature = parsed->find("signature");
    if (sealed == parsed->end() || signature == parsed->end() || !sealed->is_string() || !signature->is_string())
        return std::nullopt;
    auto box = Sodium::bytes(sealed->get<std::string>());
    auto mark = Sodium::bytes(signature->get<std::string>(), InstallationKey::signatureSize);
    if (!box || !mark) return std::nullopt;
    auto text = cipher_.open(place(kind, device, counter), *box);
    if (!text) return std::nullopt;
    // The sealed bytes and signature go along with the text so that signedBy need not parse the
    // file again.
    return Opened{std::move(*text), std::move(*box), std::move(*mark)};
}

// Kind, device and counter must be those given to unwrap, or the signed text differs and the check
// fails.
bool ZoneSeal::signedBy(std::string_view publicKey, Kind kind, std::string_view device, std::uint64_t counter,
                        const Opened& opened) const {
    return InstallationKey::verifies(publicKey, place(kind, device, counter) + opened.sealed, opened.signature);
}

AsideFile::Transform ZoneSeal::assetSealer(std::string_view device) const {
    // The place is worked out now, but the cipher is reached through this, so the ZoneSeal must
    // outlive the returned function. The counter is fixed at 0, and openAsset has to use the same.
    return [this, where = place(Kind::asset, device, 0)](int in, const std::function<void(const char*, std::size_t)>& write) {
        cipher_.sealFile(in, where, write);
    };
}

bool ZoneSeal::openAsset(const std::filesystem::path& sealed, std::string_view device,
                         const std::filesystem::path& destination) const {
    return cipher_.openFile(sealed, place(Kind::asset, device, 0), destination);
}

} // namespace orvane
