// Sentence vectors for asking by meaning. First the catch-up of a year of captures: 10,000 analysed
// images without a vector (ORVANE_BENCH_CAPTURES overrides the count), with the hub over a real
// database file and Orvane's own trigram model; the figures are the time until every one has its
// vector, the vectors made a second, and the longest the main thread went without serving its
// events meanwhile (a frame is 16 ms). Then the ranking of 500 candidates of a question against a
// pool of 10,000 similarities, as retrieval hands them over: the 95th percentile of 300 rankings.
#include "Orvane/Ask/AskFeature.h"
#include "Orvane/Hub/WholeHub.h"
#include "OrvaneCore/Assistant/AskQuery.h"
#include "OrvaneCore/Assistant/AskRanker.h"
#include "OrvaneCore/Database/SQLiteAnalysisIndex.h"
#include "OrvaneCore/Database/SQLiteEmbeddingIndex.h"
#include "OrvaneCore/Database/SQLiteLanternRepository.h"
#include "OrvaneSystem/Assistant/SentenceEmbedder.h"
#include "bench/tools/LoadAverage.h"
#include "bench/tools/SeededCaptures.h"
#include "bench/tools/StillFiles.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>
#include <vector>

using namespace orvane;

namespace {

void catchUp(long count) {
    QTemporaryDir folder;
    const OrvaneDirectories directories(folder.filePath("support").toStdString(), folder.filePath("caches").toStdString());
    directories.create();
    auto database = OrvaneDatabase::open(directories.database());
    const auto lanterns = bench::seededLanterns(directories, count);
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
    s.loadAnalyzedIDs = [analysis] { return analysis->allLanternIDs(); };
    auto vectors = std::make_shared<SQLiteEmbeddingIndex>(database);
    s.embeddings = vectors;
    s.embedder = std::shared_ptr<SentenceEmbedder>(std::shared_ptr<void>(), &SentenceEmbedder::shared());
    QSettings defaults(folder.filePath("Orvane.conf"), QSettings::IniFormat);
    defaults.setValue("textRecognitionEnabled", true);
    AppSettings settings(defaults);

    QElapsedTimer clock;
    clock.start();
    AppController hub(settings, std::move(s));
    hub.start();
    // A tick each millisecond: the gap between two ticks is how long the main thread was held. On a
    // busy machine a gap may be the scheduler's rather than ours: the main thread's own processor
    // time in the longest gap tells the two apart.
    const auto threadTime = [] {
        timespec t{};
        ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<qint64>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
    };
    qint64 last = clock.nsecsElapsed(), longest = 0, lastWork = threadTime(), longestWork = 0, mostWork = 0;
    QEventLoop loop;
    QTimer tick;
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed(), work = threadTime();
        if (now - last > longest) {
            longest = now - last;
            longestWork = work - lastWork;
        }
        mostWork = std::max(mostWork, work - lastWork);
        last = now;
        lastWork = work;
        const AskFeature* ask = hub.askFeature();
        if (ask && ask->embedderReady() && ask->queued().size() >= static_cast<std::size_t>(count) && ask->pending().empty() &&
            !ask->isEmbedding())
            loop.quit();
    });
    tick.start();
    loop.exec();
    const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    const auto stored = vectors->lanternIDs(*SentenceEmbedder::shared().modelVersion()).size();
    std::printf("  catch-up of %ld analysed images: %zu vectors in %.2f s (%.0f vectors a second); the main thread "
                "was held at most %.2f ms (%.2f ms of it on the processor); its most work between two ticks %.2f ms\n",
                count, stored, seconds, static_cast<double>(stored) / seconds, static_cast<double>(longest) / 1e6,
                static_cast<double>(longestWork) / 1e6, static_cast<double>(mostWork) / 1e6);
}

void ranking() {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> similarity(-0.1f, 0.7f);
    std::vector<float> pool(10'000);
    for (auto& value : pool) value = similarity(random);
    const Date now{1.75e9};
    std::vector<AskCandidate> candidates;
    for (long n = 0; n < 500; ++n) {
        AskCandidate candidate;
        candidate.id = LanternID::make();
        candidate.createdAt = now.adding(-static_cast<double>(n) * 3600);
        for (const auto& line : bench::readText(candidate.id, n).lines) candidate.lines.push_back(line.text);
        candidate.textHit = n % 3 == 0;
        candidate.similarity = similarity(random);
        candidates.push_back(std::move(candidate));
    }
    const AskQuery query = AskQuery::fromText("how much was the quarterly invoice payment?", now, Calendar{});
    std::vector<double> ms;
    std::size_t kept = 0;
    for (int run = 0; run < 300; ++run) {
        QElapsedTimer timer;
        timer.start();
        kept += AskRanker::rank(candidates, query, now, 6, pool).size();
        ms.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("  ranking 500 candidates (keywords %zu) against a pool of 10,000: p50 %.2f ms, p95 %.2f ms (%zu kept)\n",
                query.keywords.size(), ms[ms.size() / 2], ms[ms.size() * 95 / 100], kept / 300);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const char* override = std::getenv("ORVANE_BENCH_CAPTURES");
    const long count = override && *override ? std::atol(override) : 10'000;
    std::printf("bench_embedding: load before: %s\n", bench::loadAverage().c_str());
    catchUp(count);
    ranking();
    std::printf("load after: %s\n", bench::loadAverage().c_str());
    return 0;
}
