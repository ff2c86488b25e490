// What reading a shared zone of the cloud folder costs another installation: a zone of 10,000
// capture records, each with its small file, written by one installation; then the first full
// fetch of a second installation that has read nothing yet (every entry read, every file's SHA-256
// checked), and its fetch of the changes since its token when nothing is new, which every sync
// pass makes for every shared strip.
#include "cloud/Database/FolderCloudDatabase.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdlib.h>

using namespace orvane;
namespace fs = std::filesystem;

namespace {

constexpr int records = 10'000;
const std::string owner = "A0000000-0000-4000-8000-00000000000A";
const std::string member = "B0000000-0000-4000-8000-00000000000B";
const CloudZoneID ownZone{"Strip-bench", CloudDatabase::currentUserDefaultName};
const CloudZoneID zoneOfOwner{"Strip-bench", owner};

// ORVANE_BENCH_CLOUD_ROOT names a folder to keep the zone in between runs: writing it takes minutes.
std::optional<fs::path> keptRoot() {
    const char* kept = std::getenv("ORVANE_BENCH_CLOUD_ROOT");
    if (!kept || !*kept) return std::nullopt;
    return fs::path(kept);
}

fs::path root() {
    static const fs::path folder = [] {
        const auto kept = keptRoot();
        if (kept && fs::exists(*kept / "cloud")) return *kept;
        std::string pattern = (fs::temp_directory_path() / "orvane-cloud-bench-XXXXXX").string();
        const fs::path made = kept ? fs::path(*kept) : fs::path(::mkdtemp(pattern.data()));
        fs::create_directories(made);
        FolderCloudDatabase writer(made / "cloud", {owner, "DA000000-0000-4000-8000-0000000000DA", "Anna Berg"});
        writer.saveZone(CloudScope::privateDatabase, ownZone);
        writer.saveShare(CloudScope::privateDatabase, ownZone, "Bench", CloudShare::Permission::none);
        FolderCloudDatabase(made / "cloud", {member, "DB000000-0000-4000-8000-0000000000DB", "Bo"})
            .acceptShare({"iCloud.mellix.mac", zoneOfOwner, "Bench", CloudShareParticipant::Role::privateUser});
        const fs::path file = made / "Shot.png";
        for (int i = 0; i < records; ++i) {
            // A screenshot's worth of bytes would only measure the disk: the entries are what is read.
            std::ofstream(file, std::ios::binary | std::ios::trunc) << "capture " << i << std::string(2000, 'x');
            CloudRecord record;
            record.recordType = "SharedCapture";
            record.recordID = {"R" + std::to_string(i), ownZone};
            record.fields["file"] = CloudAsset{file};
            record.fields["name"] = std::string("Shot.png");
            record.fields["createdAt"] = Date{1'700'000'000.0 + i};
            writer.saveRecord(CloudScope::privateDatabase, record);
        }
        return made;
    }();
    return folder;
}

FolderCloudDatabase reader() { return FolderCloudDatabase(root() / "cloud", {member, "DB000000-0000-4000-8000-0000000000DB", "Bo"}); }

void firstFullFetch(benchmark::State& state) {
    root();
    for (auto _ : state) {
        FolderCloudDatabase fresh = reader();
        const auto changes = fresh.zoneChanges(CloudScope::sharedDatabase, zoneOfOwner, std::nullopt, std::nullopt);
        if (changes.changed.size() != records) state.SkipWithError("not every record was read");
    }
}

void changesSinceTokenNoneNew(benchmark::State& state) {
    FolderCloudDatabase known = reader();
    const auto first = known.zoneChanges(CloudScope::sharedDatabase, zoneOfOwner, std::nullopt, std::nullopt);
    for (auto _ : state) {
        const auto changes = known.zoneChanges(CloudScope::sharedDatabase, zoneOfOwner, first.token, std::nullopt);
        if (!changes.changed.empty()) state.SkipWithError("a record came back as new");
    }
}

} // namespace

BENCHMARK(firstFullFetch)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(changesSinceTokenNoneNew)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    std::printf("A zone of %d records, each with its file; target for the changes since a token: under 50 ms\n", records);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    if (!keptRoot()) fs::remove_all(root(), ignored);
}
