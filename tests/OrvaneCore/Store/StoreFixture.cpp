/*
 * Bodies for the store fixture: a repository that can be told to fail, a file system working on
 * real files, and the helpers the tests call. A test hangs a lantern by writing a file and
 * ingesting it, then reads the resulting updates from the stream. Injected failures throw before
 * the table or the disk is touched, so a failed call leaves both as they were.
 */
#include "OrvaneCore/Store/StoreFixture.h"

namespace orvane::testing {

TestLanternRepository::TestLanternRepository(const fs::path& databaseFile)
    : database_(OrvaneDatabase::open(databaseFile)), table_(database_) {}

std::vector<Lantern> TestLanternRepository::loadAll() {
    if (failLoads) throw std::runtime_error("load failed");
    return table_.loadAll();
}

void TestLanternRepository::save(const std::vector<Lantern>& lanterns, const std::vector<LanternID>& deleting) {
    // Counted before the failure check, so failed attempts are included.
    ++saves;
    if (failSaves > 0) {
        // Each failure uses one up: with failSaves = 1 the next save throws and the one after it
        // writes.
        --failSaves;
        throw std::runtime_error("disk full");
    }
    table_.save(lanterns, deleting);
}

// Reads the table directly, so a test can see what is stored even while failLoads is set.
std::vector<Lantern> TestLanternRepository::rows() { return table_.loadAll(); }

std::optional<Lantern> TestLanternRepository::row(const LanternID& id) {
    for (auto& l : table_.loadAll())
        if (l.id == id) return l;
    return std::nullopt;
}

bool FolderFileSystem::fileExists(const fs::path& url) const { return fs::exists(url); }

std::optional<fs::path> FolderFileSystem::trash(const fs::path& url) {
    // Refused and missing files fail alike, before anything is moved.
    if (refuseTrash.contains(url) || !fs::exists(url)) throw std::runtime_error("cannot trash");
    fs::create_directories(trashFolder_);
    auto place = freeName(url.filename().string(), trashFolder_);
    fs::rename(url, place);
    ++trashed;
    // The file has been moved by now; just its new place is kept from the caller.
    if (!reportTrashPlace) return std::nullopt;
    return place;
}

void FolderFileSystem::move(const fs::path& url, const fs::path& destination) {
    // Checked first because a POSIX rename silently replaces an existing file.
    if (fs::exists(destination)) throw std::runtime_error("destination taken");
    fs::create_directories(destination.parent_path());
    fs::rename(url, destination);
}

fs::path FolderFileSystem::copyInto(const fs::path& url, const fs::path& folder) {
    if (failCopies) throw std::runtime_error("cannot copy");
    fs::create_directories(folder);
    auto target = freeName(url.filename().string(), folder);
    fs::copy_file(url, target);
    return target;
}

fs::path FolderFileSystem::moveInto(const fs::path& url, const fs::path& folder) {
    fs::create_directories(folder);
    auto target = freeName(url.filename().string(), folder);
    fs::rename(url, target);
    return target;
}

void FolderFileSystem::remove(const fs::path& url) {
    // fs::remove returns false for a missing path, which is turned into a failure here.
    if (!fs::remove(url)) throw std::runtime_error("nothing to remove");
    ++removed;
}

fs::path FolderFileSystem::freeName(const std::string& name, const fs::path& folder) {
    fs::path candidate = folder / name;
    // Numbering starts at 2: with "shot.png" taken the next tries are "shot 2.png" and "shot
    // 3.png".
    for (int n = 2; fs::exists(candidate); ++n)
        candidate = folder / (fs::path(name).stem().string() + " " + std::to_string(n) + fs::path(name).extension().string());
    return candidate;
}

StoreTest::StoreTest() { makeStore(); }

void StoreTest::makeStore(PinnedPlacement placement, bool withArchive) {
    config = LanternStore::Configuration({captures}, pinned, placement,
                                         withArchive ? std::optional<fs::path>(archive) : std::nullopt);
    store = std::make_unique<LanternStore>(repository, files, config, clock);
    stream = store->updates();
    drain();
}

fs::path StoreTest::file(const std::string& name, const std::string& folderName) {
    return folder.write(folderName + "/" + name);
}

Lantern StoreTest::hang(const std::string& name, std::int64_t capacity, std::optional<StripID> strip, LanternSource source) {
    // One second per lantern gives each its own time, in hanging order.
    clock->advance(1);
    auto l = store->ingest(CaptureEvent{file(name), source, CaptureOrigin::unknown(), std::nullopt, std::nullopt},
                           capacity, strip, false);
    // A capture the store declines stops the test here, with the file's name, before the empty
    // optional is read.
    if (!l) throw std::runtime_error("not hung: " + name);
    return *l;
}

std::vector<StripUpdate> StoreTest::drain() {
    std::vector<StripUpdate> out;
    while (auto u = stream.tryNext()) out.push_back(std::move(*u));
    return out;
}

std::vector<StripChange> StoreTest::changes() {
    std::vector<StripChange> out;
    // Draining empties the stream, so a test gets either the full updates or these bare changes,
    // not both.
    for (auto& u : drain()) out.push_back(u.change);
    return out;
}

std::optional<LanternStoreError::Kind> StoreTest::errorKind(const std::function<void()>& operation) {
    try {
        operation();
    } catch (const LanternStoreError& e) {
        return e.kind();
    }
    // Empty means that no LanternStoreError was thrown; other exceptions pass through to the test.
    return std::nullopt;
}

} // namespace orvane::testing
