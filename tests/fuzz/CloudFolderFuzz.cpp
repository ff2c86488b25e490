// Everything the cloud folder reader takes from a folder that others write: entries in the clear
// and sealed, their files, compaction files, names of any kind, the share with its roster and the
// participants' records, read as a zone and through the database, and the small texts that come
// back from outside (shared-strip ledgers, change tokens, invitation links). No input may hang or
// crash the reader.
//
// The input is a list of files: a kind byte, then what the kind needs. Sealed kinds are sealed and
// signed here with fixed keys (the owner's, a member's, a stranger's), so the fuzzer reaches what
// lies behind the seal too.
#include "cloud/Database/FolderCloudDatabase.h"
#include "cloud/Database/FolderZone.h"
#include "cloud/Database/ZoneSeal.h"
#include "cloud/Security/CloudKeyring.h"
#include "cloud/Security/Sodium.h"
#include "cloud/Shared/SharedStripInvitation.h"
#include "OrvaneCore/Shared/SharedStripLedgerFile.h"

#include <sodium.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace orvane;
namespace fs = std::filesystem;

namespace {

// Indexes into devices, users and World::signers line up: place draws one number from 0 to 2, and
// that number picks the writer's device, user and signing key together. Index 0 is the owner,
// whose files the reader's keyring is built for.
const std::string owner = "A0000000-0000-4000-8000-00000000000A";
const std::string zoneName = "Strip-F";
const std::string devices[] = {"DA000000-0000-4000-8000-0000000000DA", "DB000000-0000-4000-8000-0000000000DB",
                               "DC000000-0000-4000-8000-0000000000DC"};
const std::string users[] = {owner, "B0000000-0000-4000-8000-00000000000B", "C0000000-0000-4000-8000-00000000000C"};

// The temporary stream is flushed and closed when the statement ends, so a reader called next
// finds the whole content. A second write to the same name replaces the first.
void write(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// The same seed yields the same key pair in every run, so a saved input meets the same keys again.
// libsodium writes straight into the two strings, which therefore need their full length
// beforehand.
InstallationKey seeded(unsigned char seed) {
    unsigned char bytes[crypto_sign_SEEDBYTES];
    std::fill(std::begin(bytes), std::end(bytes), seed);
    InstallationKey key{std::string(crypto_sign_PUBLICKEYBYTES, '\0'), std::string(crypto_sign_SECRETKEYBYTES, '\0')};
    crypto_sign_seed_keypair(reinterpret_cast<unsigned char*>(key.publicKey.data()),
                             reinterpret_cast<unsigned char*>(key.secretKey.data()), bytes);
    return key;
}

struct World {
    // keys lies beside root, not inside it: root is emptied before every input, while the keyring
    // is written once and has to last for the whole process.
    fs::path base;
    fs::path root, zone, keys;
    // Must stay declared before access, whose initializer reads the first signer's public key.
    InstallationKey signers[3] = {seeded(1), seeded(2), seeded(3)};
    CloudShareAccess access{std::string(32, 'k'), devices[0], signers[0].publicKey};

    World() {
        Sodium::ready();
        const fs::path shm = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (shm / "orvane-fuzz-XXXXXX").string();
        // mkdtemp replaces the X's in the string itself, hence the writable pattern.
        base = ::mkdtemp(pattern.data());
        root = base / "cloud";
        zone = root / "zones" / owner / zoneName;
        keys = base / "keys";
        // The reader's keyring: the owner's installation, with its signing key and the zone's.
        fs::create_directories(keys);
        write(keys / "keys.json", R"({"installation":{"public":")" + Sodium::text(signers[0].publicKey) + R"(","secret":")" +
                                      Sodium::text(signers[0].secretKey) + R"("},"zones":[{"owner":")" + owner +
                                      R"(","zone":")" + zoneName + R"(","key":")" + Sodium::text(access.zoneKey) +
                                      R"(","device":")" + devices[0] + R"(","signer":")" + Sodium::text(access.ownerSigningKey) +
                                      R"("}]})");
    }
    ~World() {
        std::error_code ignored;
        fs::remove_all(base, ignored);
    }
    // Every writer shares the zone key and differs only in device and signing key. With writer 1
    // or 2 the content is sealed with the right key but signed by someone other than the owner.
    ZoneSeal sealFor(int writer) const { return ZoneSeal(access, owner, zoneName, devices[writer], signers[writer]); }
};

// Built on first use and kept for all later inputs; its destructor removes the folder when the
// process exits normally.
World& world() {
    static World instance;
    return instance;
}

struct Input {
    const std::uint8_t* data;
    std::size_t size;
    // Exhausted input reads as zeros, so callers need no end check and every short input still has
    // a meaning.
    std::uint8_t byte() {
        if (size == 0) return 0;
        --size;
        return *data++;
    }
    std::string bytes() {
        // Two bytes give a 12-bit length, at most 4095: 0x11 and 0x11 make 0x110 | 0x1 = 273.
        // std::min holds size by reference, so it compares with what is left after those two
        // bytes, and a length past the end is cut to the rest.
        const std::size_t wanted = std::min<std::size_t>(size, std::size_t(byte()) << 4 | byte() >> 4);
        std::string taken(reinterpret_cast<const char*>(data), wanted);
        data += wanted;
        size -= wanted;
        return taken;
    }
    // Without the high bit the counter is small, 0x0A giving 10 % 8 = 2, so that files of one
    // device often collide or follow each other. With it, eight more bytes reach the whole 64-bit
    // range, including the values next to overflow.
    std::uint64_t counter() {
        const std::uint8_t first = byte();
        if (!(first & 0x80)) return first % 8;
        std::uint64_t value = 0;
        for (int i = 0; i < 8; ++i) value = value << 8 | byte();
        return value;
    }
};

// The sealer reads from a descriptor and hands its output over in pieces, so the plain bytes pass
// through a scratch file. That file sits in base, outside the zone, where the reader doesn't list
// it.
std::string sealedStream(const ZoneSeal& seal, const std::string& device, const std::string& plain) {
    const fs::path source = world().base / "plain";
    write(source, plain);
    std::string out;
    const int fd = ::open(source.c_str(), O_RDONLY);
    seal.assetSealer(device)(fd, [&](const char* data, std::size_t size) { out.append(data, size); });
    ::close(fd);
    return out;
}

// Takes writer, counter and kind in that order, then the content. Kinds that don't use the counter
// still consume it, so the layout of the input is the same for all.
void place(Input& in) {
    World& w = world();
    const int writer = in.byte() % 3;
    const std::string& device = devices[writer];
    const std::uint64_t counter = in.counter();
    const std::string number = std::to_string(counter);
    switch (in.byte() % 9) {
    case 0: return write(w.zone / (device + "." + number + ".json"), in.bytes());
    case 1: {
        const std::string text = in.bytes();
        return write(w.zone / (device + "." + number + ".json"), w.sealFor(writer).wrap(ZoneSeal::Kind::entry, device, counter, text));
    }
    case 2: return write(w.zone / (device + "." + number + ".asset"), in.bytes());
    case 3: return write(w.zone / (device + "." + number + ".asset"), sealedStream(w.sealFor(writer), device, in.bytes()));
    case 4: return write(w.zone / (device + ".compacted.json"), in.bytes());
    case 5: {
        const std::string text = in.bytes();
        // A compaction file has no counter in its name, so it is wrapped with 0.
        return write(w.zone / (device + ".compacted.json"), w.sealFor(writer).wrap(ZoneSeal::Kind::compacted, device, 0, text));
    }
    case 6: {
        // Any name a folder may hold, one component.
        std::string name = in.bytes();
        // Without this a slash would lead out of the zone folder, and a leading one would replace
        // the path altogether; a zero byte would cut the name short.
        std::replace(name.begin(), name.end(), '/', '_');
        std::replace(name.begin(), name.end(), '\0', '_');
        if (name.empty() || name == "." || name == ".." || name.size() > 200) return;
        return write(w.zone / name, in.bytes());
    }
    // The last two kinds leave no file: their text goes straight to its parser.
    case 7: SharedStripLedgerFile::decode(in.bytes()); return;
    default: SharedStripInvitation::metadata(in.bytes(), users[writer]); return;
    }
}

void readZone(const std::shared_ptr<const ZoneSeal>& seal) {
    FolderZone zone(world().zone, false, seal, [](const std::string&) {});
    const auto check = [](const fs::path& file, std::uint64_t size, const std::string&) {
        std::error_code error;
        // On failure file_size returns the largest value, which a fuzzed size could equal, so the
        // error is tested as well.
        return fs::file_size(file, error) == size && !error;
    };
    zone.refresh(check);
    // The second pass meets a zone that already holds what the first one read, with the folder
    // unchanged.
    zone.refresh(check);
    zone.state();
    zone.generation();
    zone.latestTime();
    for (const std::string& name : zone.recordNames()) {
        zone.winner(name);
        zone.firstSaved(name);
        zone.latestTime(name);
    }
    // Small counters run from 0 to 7, so entries of this device can fall on either side of 2.
    zone.changedSince({{devices[1], 2}});
    zone.pendingJoins();
    FolderZone::rosterText(zone.roster());
    for (const std::string& device : devices) zone.superseded(device);
}

void readDatabase(const std::vector<std::uint8_t>& token) {
    World& w = world();
    auto keyring = std::make_shared<CloudKeyring>(w.keys);
    FolderCloudDatabase database(w.root, {owner, devices[0], "Anna", keyring}, nullptr, 3);
    const CloudZoneID zone{zoneName, CloudDatabase::currentUserDefaultName};
    // A CloudError is an accepted answer to bad content, and the next call still runs. Any other
    // exception escapes and ends the run as a finding.
    const auto attempt = [](const auto& call) {
        try {
            call();
        } catch (const CloudError&) {
        }
    };
    attempt([&] { database.zoneChanges(CloudScope::privateDatabase, zone, std::nullopt, std::nullopt); });
    attempt([&] { database.zoneChanges(CloudScope::privateDatabase, zone, token, std::nullopt); });
    attempt([&] { database.fetchShare(CloudScope::privateDatabase, zone); });
    attempt([&] { database.query(CloudScope::privateDatabase, zone, "SharedCapture", "createdAt", 10); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    World& w = world();
    std::error_code ignored;
    // Nothing of the previous input may remain, or a crash could not be reproduced from its own
    // input alone.
    fs::remove_all(w.root, ignored);
    fs::create_directories(w.zone);
    Input in{data, size};
    const std::string tokenText = in.bytes();
    // Each place takes at least one byte while input remains, so the loop ends; the limit of 16
    // keeps a long input from filling the folder.
    for (int files = 0; files < 16 && in.size > 0; ++files) place(in);
    // The same folder is read first without a seal and then with the owner's, so both ways of
    // reading meet clear and sealed files.
    readZone(nullptr);
    readZone(std::make_shared<const ZoneSeal>(w.sealFor(0)));
    readDatabase(std::vector<std::uint8_t>(tokenText.begin(), tokenText.end()));
    return 0;
}
