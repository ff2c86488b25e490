#include "Orvane/Hub/HubFixture.h"

#include "Orvane/Ask/AskFeature.h"
#include "OrvaneCore/Assistant/CharacterNGramModel.h"
#include "OrvaneCore/Database/OrvaneDatabase.h"
#include "OrvaneCore/Database/SQLiteAnalysisIndex.h"
#include "OrvaneCore/Database/SQLiteEmbeddingIndex.h"
#include "OrvaneCore/Database/SQLiteSummaryIndex.h"
#include "OrvaneSystem/Assistant/SentenceEmbedder.h"
#include "OrvaneSystem/Vision/VisionAnalyzer.h"

#include <mutex>
#include <sstream>
#include <utility>
#include <thread>

using namespace orvane;
using namespace orvane::testing;

namespace {

const std::string unavailable = "Sentence embedding unavailable: questions use full-text search only";
// Titles made from the text would race the vectors for the same lanterns; these tests hand titles
// over themselves.
const std::string noTitles = "smartTitlesEnabled=false\nspotlightEnabled=false\n";

// The real trigram model, with a record of every text it embedded (on the worker) and assets that
// are either there from the start or asked for and handed over when the test says.
class WatchedModel final : public SentenceModel {
public:
    std::string identifier() const override { return real_.identifier(); }
    int revision() const override { return real_.revision(); }
    int maximumSequenceLength() const override { return real_.maximumSequenceLength(); }
    std::vector<std::string> languages() const override { return real_.languages(); }
    bool hasAssets() const override {
        std::lock_guard guard(lock_);
        return assets_;
    }
    void requestAssets(std::function<void(bool)> done) override {
        std::lock_guard guard(lock_);
        ++requests_;
        answer_ = std::move(done);
    }
    bool load() override { return true; }
    std::optional<TokenVectors> embed(const std::string& text, const std::optional<std::string>& language) override {
        {
            std::lock_guard guard(lock_);
            embedded_.push_back(text);
        }
        return real_.embed(text, language);
    }

    void setAssets(bool assets) {
        std::lock_guard guard(lock_);
        assets_ = assets;
    }
    // Answers the outstanding request, from a thread of its own as a download would.
    void answer(bool available) {
        std::function<void(bool)> done;
        {
            std::lock_guard guard(lock_);
            assets_ = available;
            done = std::exchange(answer_, nullptr);
        }
        ASSERT_TRUE(done);
        std::thread([done, available] { done(available); }).join();
    }
    int requests() const {
        std::lock_guard guard(lock_);
        return requests_;
    }
    std::vector<std::string> embedded() const {
        std::lock_guard guard(lock_);
        return embedded_;
    }

private:
    CharacterNGramModel real_;
    mutable std::mutex lock_;
    bool assets_ = true;
    int requests_ = 0;
    std::function<void(bool)> answer_;
    std::vector<std::string> embedded_;
};

// The database the hub keeps its text and vectors in, shared by the runs of one test, and what
// each image "says": the lines the test wrote for its file name.
struct Library {
    explicit Library(Hub& h) : database(OrvaneDatabase::open(h.folder / "index.sqlite")) {}
    OrvaneDatabase database;
    std::shared_ptr<SQLiteAnalysisIndex> analysis = std::make_shared<SQLiteAnalysisIndex>(database);
    std::shared_ptr<SQLiteEmbeddingIndex> vectors = std::make_shared<SQLiteEmbeddingIndex>(database);
    std::shared_ptr<SQLiteSummaryIndex> summaries = std::make_shared<SQLiteSummaryIndex>(database);
    std::shared_ptr<WatchedModel> model = std::make_shared<WatchedModel>();
    std::shared_ptr<SentenceEmbedder> embedder = std::make_shared<SentenceEmbedder>(model, nullptr);
    std::map<std::string, std::string> texts;

    std::string version() const { return *embedder->modelVersion(); }
    std::vector<float> vectorOf(const std::string& text) const {
        return *SentenceEmbedder(std::make_shared<CharacterNGramModel>(), nullptr).vector(text);
    }
};

HubServices withLibrary(Hub& h, Library& library) {
    HubServices s = h.services();
    s.analysisWorkers = 1;
    s.analyzeImage = [texts = library.texts](const fs::path& file, const LanternID& id) {
        const auto text = texts.find(file.filename().string());
        if (text == texts.end()) throw VisionAnalyzerError(VisionAnalyzerErrorKind::fileReadCorruptFile);
        LanternAnalysis analysis;
        analysis.lanternID = id;
        std::istringstream lines(text->second);
        for (std::string line; std::getline(lines, line);) analysis.lines.push_back({line, Rect{0.1, 0.5, 0.8, 0.05}});
        return analysis;
    };
    s.analysis = library.analysis;
    s.loadAnalyzedIDs = [index = library.analysis] { return index->allLanternIDs(); };
    s.saveAnalysis = [index = library.analysis](const LanternAnalysis& analysis) { index->save(analysis); };
    s.summaries = library.summaries;
    s.embeddings = library.vectors;
    s.embedder = library.embedder;
    return s;
}

AppController& startHub(Hub& h, Library& library) {
    h.hub = std::make_unique<AppController>(*h.settings, withLibrary(h, library));
    h.hub->start();
    serveUntil([&] { return h.hub->appliedUpdates() > 0; });
    return *h.hub;
}

// The queue has nothing left to do: no preparation, no job and nothing waiting.
bool settled(AppController& hub) {
    const AskFeature* ask = hub.askFeature();
    return ask && !hub.isAnalyzing() && !ask->preparingEmbedder() && !ask->isEmbedding() && ask->pending().empty() &&
           !ask->backfillWaiting();
}

std::vector<LanternID> hangAll(Hub& h, const std::vector<std::string>& names) {
    std::vector<LanternID> ids;
    for (const auto& name : names) {
        ids.push_back(h.hang(name).id);
        h.clock->advance(60);
    }
    return ids;
}

} // namespace

TEST(EmbeddingQueue, EachAnalysedImageGetsOneVectorOfItsTitleAndLinesOnceARun) {
    Hub h(noTitles);
    Library library(h);
    library.texts = {{"receipt.png", "Taxi receipt\nTotal $45.00"}, {"wifi.png", "Wifi network\nCafe Guest"},
                     {"tokyo.png", "東京駅"}, {"blank.png", "   "}};
    auto& hub = startHub(h, library);
    const auto ids = hangAll(h, {"receipt.png", "wifi.png", "tokyo.png", "blank.png"});
    ASSERT_TRUE(serveUntil([&] { return hub.analyzed().size() == 4 && settled(hub); }));

    // Text without a Latin word, and a blank text, get none; the others theirs, tagged with the model.
    const auto stored = library.vectors->vectors(library.version());
    EXPECT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored.at(ids[0]), library.vectorOf("Taxi receipt\nTotal $45.00"));
    EXPECT_EQ(stored.at(ids[1]), library.vectorOf("Wifi network\nCafe Guest"));
    EXPECT_EQ(library.vectors->lanternIDs(std::nullopt).size(), 2u);
    EXPECT_EQ(library.version(), "OrvaneCharacterNGrams#1");

    // Asked again in this run (a second analysis), nothing is embedded twice.
    const auto before = library.model->embedded().size();
    for (const auto& id : ids) hub.askFeature()->queue(id);
    ASSERT_TRUE(serveUntil([&] { return settled(hub); }));
    EXPECT_EQ(library.model->embedded().size(), before);
    EXPECT_TRUE(std::find(h.notices.begin(), h.notices.end(), unavailable) == h.notices.end());
}

TEST(EmbeddingQueue, APrivateLanternIsNeverEmbeddedWhereverItIs) {
    Hub h(noTitles);
    Library library(h);
    library.texts = {{"secret.png", "Bank statement"}, {"away.png", "Boarding pass"}};
    auto& hub = startHub(h, library);
    ASSERT_TRUE(serveUntil([&] { return hub.askFeature()->embedderReady() && settled(hub); }));
    // Made private in the store alone while unread, one of them snoozed, as lanterns on another
    // strip or snoozed are: the hub's own lists do not show them, the store does.
    h.settings->setTextRecognitionEnabled(false);
    const auto ids = hangAll(h, {"secret.png", "away.png"});
    h.store->snooze(ids[1], WakeCondition::date(h.clock->now().adding(86400)));
    h.store->markPrivate(ids, true);
    h.settings->setTextRecognitionEnabled(true);
    ASSERT_TRUE(serveUntil([&] { return hub.analyzed().size() == 2 && settled(hub); }));
    for (const auto& id : ids) hub.askFeature()->queue(id);
    ASSERT_TRUE(serveUntil([&] { return settled(hub); }));
    EXPECT_TRUE(library.vectors->lanternIDs(std::nullopt).empty());
    EXPECT_TRUE(library.model->embedded().empty());
}

TEST(EmbeddingQueue, TheCatchUpAtStartEmbedsWhatIsMissingNewestFirstAndDropsGoneAndPrivateVectors) {
    Hub h(noTitles);
    Library library(h);
    library.texts = {{"old.png", "Electricity bill"}, {"mid.png", "Flight to Hanoi"}, {"new.png", "Dentist at nine"},
                     {"gone.png", "Parking ticket"}, {"private.png", "Salary slip"}};
    auto& first = startHub(h, library);
    const auto ids = hangAll(h, {"old.png", "mid.png", "new.png", "gone.png", "private.png"});
    ASSERT_TRUE(serveUntil([&] { return first.analyzed().size() == 5 && settled(first); }));
    ASSERT_EQ(library.vectors->lanternIDs(library.version()).size(), 5u);
    h.hub.reset();

    // Between runs: one lantern leaves the store, one becomes private, an older model's vector
    // stands for "mid", "new" lost its vector, a stranger's vector is left over, and "new" got a title.
    h.store->forget({*h.store->lantern(ids[3])});
    h.store->markPrivate({ids[4]}, true);
    library.vectors->save({1, 0}, ids[1], "OlderModel#3");
    library.vectors->remove({ids[2]});
    const LanternID stranger = LanternID::make();
    library.vectors->save({0, 1}, stranger, library.version());
    library.summaries->save(LanternSummary{ids[2], "Dentist appointment", "", LanternSummary::Origin::model});
    const auto embeddedBefore = library.model->embedded().size();

    auto& second = startHub(h, library);
    const std::unordered_set<LanternID> kept{ids[0], ids[1], ids[2]};
    ASSERT_TRUE(serveUntil([&] { return settled(second) && library.vectors->lanternIDs(library.version()) == kept; }));
    const auto all = library.vectors->lanternIDs(std::nullopt);
    EXPECT_EQ(all, kept);
    // One row a lantern: the current model's replaced the older one's.
    EXPECT_EQ(library.vectors->lanternIDs(library.version()), all);
    EXPECT_EQ(library.vectors->vectors(library.version()).at(ids[2]),
              library.vectorOf("Dentist appointment\nDentist at nine"));
    // Only the two without a current vector were embedded, the newer first; "old" was left alone.
    const auto embedded = library.model->embedded();
    ASSERT_EQ(embedded.size(), embeddedBefore + 2);
    EXPECT_EQ(embedded[embeddedBefore], "Dentist appointment\nDentist at nine");
    EXPECT_EQ(embedded[embeddedBefore + 1], "Flight to Hanoi");
}

TEST(EmbeddingQueue, AnEmbedderThatIsNotReadyIsAskedOnceAtATimeAndItsCatchUpQueuesWhatWasAnalysedMeanwhile) {
    // Text recognition off at start: the embedder is not asked until an analysis finishes.
    Hub h(noTitles + "textRecognitionEnabled=false");
    Library library(h);
    library.texts = {{"a.png", "Alpha invoice"}, {"b.png", "Beta invoice"}, {"c.png", "Gamma invoice"}};
    library.model->setAssets(false);
    auto& hub = startHub(h, library);
    hangAll(h, {"a.png", "b.png"});
    ASSERT_TRUE(serveUntil([&] { return settled(hub); }));
    EXPECT_EQ(library.model->requests(), 0);

    h.settings->setTextRecognitionEnabled(true);
    ASSERT_TRUE(serveUntil([&] { return hub.analyzed().size() == 2 && !hub.isAnalyzing(); }));
    // Both analyses came while the first request was outstanding: one request, nothing embedded yet.
    EXPECT_EQ(library.model->requests(), 1);
    EXPECT_TRUE(hub.askFeature()->preparingEmbedder());
    EXPECT_TRUE(library.model->embedded().empty());

    // Refused: said in the log, and the next analysed lantern asks again.
    library.model->answer(false);
    ASSERT_TRUE(serveUntil([&] { return !hub.askFeature()->preparingEmbedder(); }));
    EXPECT_EQ(std::count(h.notices.begin(), h.notices.end(), unavailable), 1);
    EXPECT_FALSE(hub.askFeature()->embedderReady());
    EXPECT_TRUE(library.vectors->lanternIDs(std::nullopt).empty());
    hangAll(h, {"c.png"});
    ASSERT_TRUE(serveUntil([&] { return hub.analyzed().size() == 3 && settled(hub); }));
    EXPECT_EQ(std::count(h.notices.begin(), h.notices.end(), unavailable), 2);
    EXPECT_TRUE(library.vectors->lanternIDs(std::nullopt).empty());
}

TEST(EmbeddingQueue, AnEmbedderThatBecomesReadyCatchesUpWithEveryAnalysedImage) {
    Hub h(noTitles);
    Library library(h);
    library.texts = {{"a.png", "Alpha invoice"}, {"b.png", "Beta invoice"}};
    library.model->setAssets(false);
    auto& hub = startHub(h, library);
    const auto ids = hangAll(h, {"a.png", "b.png"});
    ASSERT_TRUE(serveUntil([&] { return hub.analyzed().size() == 2 && !hub.isAnalyzing(); }));
    EXPECT_EQ(library.model->requests(), 1);

    library.model->answer(true);
    // The catch-up reads the store on the worker before it queues anything: wait for its vectors.
    ASSERT_TRUE(serveUntil([&] {
        return hub.askFeature()->embedderReady() && settled(hub) && library.vectors->lanternIDs(std::nullopt).size() == 2;
    }));
    EXPECT_EQ(library.vectors->lanternIDs(library.version()), (std::unordered_set<LanternID>{ids[0], ids[1]}));
    EXPECT_EQ(library.model->embedded(), (std::vector<std::string>{"Beta invoice", "Alpha invoice"}));
    EXPECT_TRUE(std::find(h.notices.begin(), h.notices.end(), unavailable) == h.notices.end());
}
