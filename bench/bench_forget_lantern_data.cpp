// What taking a capture to the trash costs the main thread in forgetting what was kept about it
// (summary, recognised text, note, context), with 30 analysed captures stored and with 100,000 (a
// year of them, on the river): the hub over a real database file, its store holding every lantern.
// For each, ten captures are trashed one by one; the figures are the main thread's time in the
// hub's forgetting, and the time until the capture's analysis is gone from the database.
#include "Orvane/Hub/WholeHub.h"
#include "OrvaneCore/Database/SQLiteAnalysisIndex.h"
#include "OrvaneCore/Database/SQLiteContextIndex.h"
#include "OrvaneCore/Database/SQLiteLanternRepository.h"
#include "OrvaneCore/Database/SQLiteNoteIndex.h"
#include "OrvaneCore/Database/SQLiteSummaryIndex.h"
#include "bench/tools/SeededCaptures.h"
#include "bench/tools/StillFiles.h"
#include "tests/Support/ServeUntil.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace orvane;
using orvane::test::serveUntil;

namespace {

constexpr int trashed = 10;

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void measure(long stored) {
    QTemporaryDir folder;
    const OrvaneDirectories directories(folder.filePath("support").toStdString(), folder.filePath("caches").toStdString());
    directories.create();
    auto database = OrvaneDatabase::open(directories.database());
    const auto lanterns = bench::seededLanterns(directories, stored);
    SQLiteLanternRepository(database).save(lanterns, {});
    bench::storeAnalyses(database, lanterns, 0);

    HubServices s;
    s.store = std::make_shared<LanternStore>(
        std::make_shared<SQLiteLanternRepository>(database), std::make_shared<bench::StillFiles>(),
        LanternStore::Configuration(directories.lanternFolders(), directories.pinned(), PinnedPlacement::front,
                                    directories.archive()),
        std::make_shared<SystemClock>());
    s.directories = directories;
    auto analysis = std::make_shared<SQLiteAnalysisIndex>(database);
    s.analysis = analysis;
    s.summaries = std::make_shared<SQLiteSummaryIndex>(database);
    s.notes = std::make_shared<SQLiteNoteIndex>(database);
    s.contexts = std::make_shared<SQLiteContextIndex>(database);
    s.loadAnalyzedIDs = [analysis] { return analysis->allLanternIDs(); };
    auto store = s.store;
    QSettings defaults(folder.filePath("Orvane.conf"), QSettings::IniFormat);
    defaults.setValue("textRecognitionEnabled", false);
    AppSettings settings(defaults);
    AppController hub(settings, std::move(s));
    hub.start();
    serveUntil([&] { return hub.appliedUpdates() > 0; }, 60'000);
    // Past the start and its housekeeping.
    serveUntil([] { return false; }, 3'000);

    std::vector<double> mainMs, goneMs;
    for (int i = 0; i < trashed; ++i) {
        const LanternID id = lanterns[static_cast<std::size_t>(i)].id;
        const std::size_t applied = hub.appliedUpdates();
        store->takeDown({id}, RemovalDisposition::trash, false);
        QElapsedTimer timer;
        timer.start();
        hub.forgetLanternData();
        mainMs.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        serveUntil([&] { return !analysis->analysis(id); }, 60'000);
        goneMs.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        serveUntil([&] { return hub.appliedUpdates() > applied; }, 60'000);
    }
    std::printf("  %6ld analysed captures stored: the main thread forgets a trashed one in median %7.2f ms "
                "(slowest %7.2f ms); its analysis is gone after median %7.2f ms\n",
                stored, median(mainMs), *std::max_element(mainMs.begin(), mainMs.end()), median(goneMs));
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    double load[3] = {0, 0, 0};
    if (std::FILE* file = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(file, "%lf %lf %lf", &load[0], &load[1], &load[2]) != 3) load[0] = load[1] = load[2] = 0;
        std::fclose(file);
    }
    std::printf("bench_forget_lantern_data: %d captures trashed one by one; load before: %.2f %.2f %.2f\n", trashed,
                load[0], load[1], load[2]);
    for (long stored : {30L, 100'000L}) measure(stored);
    return 0;
}
