/*
 * Tests how the hub names screenshots, feeds the desktop-search index and forgets lanterns that
 * are gone. Most tests hang lanterns with stored analyses, start the hub, queue the lanterns for a
 * summary, then compare the hub's copies, the SQLite tables and the search items. The hub works
 * partly off the main thread, so the tests serve the event loop until a condition holds rather
 * than reading results straight away. What the hub takes over at start, such as the model factory,
 * the recognised lines and a replaced store, has to be set before `start()`. The hub's database
 * goes through a counting wrapper, while tests that must not disturb the counts read through the
 * plain writer.
 */
#include "Orvane/Hub/HubFixture.h"
#include "Orvane/VoiceNotes/VoiceNotesFeature.h"
#include "Orvane/App/WindowRegistry.h"
#include "Orvane/Basket/BasketPanelController.h"
#include "Orvane/River/RiverFeature.h"
#include "Orvane/Summaries/SummariesFeature.h"
#include "Orvane/River/RiverModel.h"
#include "Orvane/River/RiverWindowController.h"
#include "OrvaneSystem/FakeModelServer.h"

#include "OrvaneCore/Assistant/OnDeviceSummarizer.h"
#include "OrvaneCore/Database/OrvaneDatabase.h"
#include "OrvaneCore/Database/SQLiteAnalysisIndex.h"
#include "OrvaneCore/Database/SQLiteContextIndex.h"
#include "OrvaneCore/Database/SQLiteNoteIndex.h"
#include "OrvaneCore/Database/SQLiteSummaryIndex.h"
#include "OrvaneCore/Support/Json.h"

#include <QThread>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <regex>

using namespace orvane;
using namespace orvane::testing;

namespace {

// A language model that names every screenshot alike and counts what it is asked. While `held`,
// an answer waits until the test lets it go.
class FakeModel final : public LanguageModel {
public:
    // Shared by the test and by the models and sessions made from it, so the counts carry on when
    // the hub makes a new model. `mutex` guards what `respond` touches while an answer is on its
    // way.
    struct State {
        std::mutex mutex;
        std::condition_variable released;
        bool available = true;
        bool held = false;
        int asked = 0;
        int inFlight = 0;
        // The highest value `inFlight` has reached. It stays at 1 if requests come one after
        // another and becomes 2 as soon as a second one arrives while the first is waiting.
        int mostAtOnce = 0;
        std::vector<std::string> prompts;
    };

    explicit FakeModel(std::shared_ptr<State> state) : state_(std::move(state)) {}
    bool isAvailable() const override { return state_->available; }
    std::unique_ptr<LanguageModelSession> makeSession(const std::string&) override {
        return std::make_unique<Session>(state_);
    }

private:
    class Session final : public LanguageModelSession {
    public:
        explicit Session(std::shared_ptr<State> state) : state_(std::move(state)) {}
        // The request is counted and its prompt stored before the wait, so a test can see `asked
        // == 1` while the answer is still held back.
        GeneratedContent respond(const std::string& prompt, const GenerationSchema&, const GenerationOptions&) override {
            std::unique_lock lock(state_->mutex);
            ++state_->asked;
            state_->mostAtOnce = std::max(state_->mostAtOnce, ++state_->inFlight);
            state_->prompts.push_back(prompt);
            // Waiting gives up the mutex, which lets the test lock it to read `asked` or clear
            // `held`. When `held` is false the call goes straight through.
            state_->released.wait(lock, [&] { return !state_->held; });
            --state_->inFlight;
            return GeneratedContent{{{"title", std::string("Invoice from Acme")},
                                     {"description", std::string("An invoice from Acme for the last quarter.")}}};
        }
        // Answers without touching the state, so `asked` and `prompts` tell of schema requests
        // alone.
        std::string respond(const std::string&, const GenerationOptions&) override { return ""; }

    private:
        std::shared_ptr<State> state_;
    };
    std::shared_ptr<State> state_;
};

// The database of the indexes, counting the reads and writes it serves and those asked of it on the
// main thread, where a year of captures must never be read or written.
class WatchedWriter final : public DatabaseWriter {
public:
    // The base class gets the inner writer's configuration, so both report the same one. The
    // bodies themselves run on the inner writer.
    explicit WatchedWriter(std::shared_ptr<DatabaseWriter> inner)
        : DatabaseWriter(inner->configuration()), inner_(std::move(inner)) {}
    void close() override { inner_->close(); }
    // Called just before the step under test, so the counts cover that step and not the start or
    // the setup.
    void reset() { reads = writes = onMain = 0; }

    // Atomic because the hub's database work runs on a worker while the test reads and resets the
    // counts on the main thread.
    std::atomic<int> reads = 0, writes = 0, onMain = 0;

private:
    void count(std::atomic<int>& kind) {
        ++kind;
        // The application object lives on the main thread, so its thread is the one to compare
        // with. Such a call is counted twice: under its kind and in `onMain`.
        if (QThread::currentThread() == QCoreApplication::instance()->thread()) ++onMain;
    }
    // Counted before the body runs, so a read that throws is counted as well.
    void runRead(const Body& body) override {
        count(reads);
        inner_->read(body);
    }
    void runWrite(const Body& body) override {
        count(writes);
        inner_->write(body);
    }
    // Passed on without counting: `writes` and `onMain` leave these calls out.
    void runWriteWithoutTransaction(const Body& body) override { inner_->writeWithoutTransaction(body); }

    std::shared_ptr<DatabaseWriter> inner_;
};

// The first line is what a title made from the text looks like, so tests expect "Quarterly invoice
// 2024" wherever the model had no say.
const std::vector<std::string> invoiceLines{"Quarterly invoice 2024", "Acme Corporation", "Total due 1,250.00"};

// The hub with real summary and analysis tables beside the store's, a real desktop-search index
// and a language model chosen per test. The analysis queue stays off: the tests store analyses.
struct SummaryHub : Hub {
    // Text recognition is off by default here, and the test's own settings follow on the next
    // lines. A test that needs recognition turns it on before `start()`.
    explicit SummaryHub(const std::string& ini = "") : Hub("textRecognitionEnabled=false\n" + ini) {}

    // Builds the services from the fixture's, adds the real indexes and starts the hub. The
    // reference returned is to the object owned by `hub`, so it ends when `hub` is reset.
    AppController& start() {
        HubServices s = services();
        s.summaries = summaryIndex;
        s.analysis = analysisIndex;
        s.spotlight = spotlight;
        s.notes = noteIndex;
        s.contexts = contextIndex;
        // Looks up `modelFor` when the hub asks for a model rather than copying it here, so the
        // test's replacement is the one used.
        s.languageModel = [this](const LanguageModelEndpoint& endpoint) { return modelFor(endpoint); };
        // One id has a display name and the others come back unchanged, which lets a test tell the
        // name from the id in prompts and entries.
        s.appDisplayName = [](const std::string& id) { return id == "org.gnome.Evince" ? "Document Viewer" : id; };
        // With `recognised` empty the analysis services stay as the fixture made them, and the
        // analyses come from `hang` instead.
        if (!recognised.empty()) {
            s.analysisWorkers = 1;
            s.analyzeImage = [this](const fs::path& file, const LanternID& id) {
                LanternAnalysis analysis{id, {}, {}, {}, Date{0}};
                // `at` throws for a file name the test did not list, so an unexpected capture
                // doesn't pass as one without text.
                for (const auto& line : recognised.at(file.filename().string())) analysis.lines.push_back(TextLine{line, {}});
                return analysis;
            };
            // The callback holds its own share of the index, so it doesn't depend on this struct
            // when a worker calls it.
            s.saveAnalysis = [index = analysisIndex](const LanternAnalysis& analysis) { index->save(analysis); };
        }
        hub = std::make_unique<AppController>(*settings, std::move(s));
        hub->start();
        // The first applied update brings the hub the store's state. Without this wait a test
        // could look at a hub that knows no lanterns yet.
        serveUntil([&] { return hub->appliedUpdates() > 0; });
        return *hub;
    }

    // A lantern on the strip with a stored analysis of these lines.
    Lantern hang(const std::string& name, const std::vector<std::string>& lines, std::set<ContentTag> tags = {},
                 std::optional<std::string> sourceApp = std::nullopt) {
        CaptureEvent event = capture(name);
        event.sourceApp = std::move(sourceApp);
        auto lantern = store->ingest(event, capacity);
        // A store that hangs nothing ends the test here with the file's name, rather than later on
        // an empty value.
        if (!lantern) throw std::runtime_error("not hung: " + name);
        // Made after the ingest because the analysis is stored under the id the store has just
        // given the lantern.
        LanternAnalysis analysis{lantern->id, {}, {}, std::move(tags), Date{0}};
        for (const auto& line : lines) analysis.lines.push_back(TextLine{line, {}});
        analysisIndex->save(analysis);
        return *lantern;
    }

    // Queues the lanterns and serves the event loop until the queue is done with them.
    bool summarize(const std::vector<LanternID>& ids) {
        // If the hub has nothing to do for these lanterns the queue is idle at once and the wait
        // ends. The result is the one of `serveUntil`, so callers assert it.
        hub->summarizer().queue(ids);
        return serveUntil([&] { return !hub->summarizer().summarizing(); });
    }

    // Keeps the order in which the index returns its items. A test that doesn't care about that
    // order sorts the titles first.
    std::vector<std::string> itemTitles() {
        std::vector<std::string> titles;
        for (const auto& item : spotlight->items()) titles.push_back(item.title);
        return titles;
    }

    // A store whose basket drifts to the river; before start.
    void useRiver() {
        // The new store works on the same repository and clock as the one it replaces. The last
        // folder in the configuration is the river's.
        store = std::make_shared<LanternStore>(
            repository, std::make_shared<FolderFileSystem>(folder / "Trash"),
            LanternStore::Configuration({folder / "support" / "Captures"}, folder / "support" / "Pinned",
                                        PinnedPlacement::front, folder / "support" / "River"),
            clock);
    }

    // Passed to the store with each `hang`. With 3, the fourth lantern hung pushes one off the
    // strip into the basket.
    std::int64_t capacity = 25;
    // Set: the analysis queue runs and reads these lines from the image of that file name.
    std::map<std::string, std::vector<std::string>> recognised;
    // The test reads through `plain`, which the hub does not see.
    std::shared_ptr<DatabaseWriter> plain = OrvaneDatabase::open(folder / "orvane.sqlite").writer();
    // Members are made in the order they are declared: this needs `plain`, the database below
    // needs this, and the indexes need the database. Moving one up would hand it an empty pointer.
    std::shared_ptr<WatchedWriter> watched = std::make_shared<WatchedWriter>(plain);
    OrvaneDatabase database{watched};
    std::shared_ptr<SQLiteSummaryIndex> summaryIndex = std::make_shared<SQLiteSummaryIndex>(database);
    std::shared_ptr<SQLiteAnalysisIndex> analysisIndex = std::make_shared<SQLiteAnalysisIndex>(database);
    std::shared_ptr<SpotlightIndexer> spotlight = std::make_shared<SpotlightIndexer>(folder / "Search");
    std::shared_ptr<SQLiteNoteIndex> noteIndex = std::make_shared<SQLiteNoteIndex>(database);
    std::shared_ptr<SQLiteContextIndex> contextIndex = std::make_shared<SQLiteContextIndex>(database);
    // One state for every fake `modelFor` makes, so `asked` counts over all of them.
    std::shared_ptr<FakeModel::State> model = std::make_shared<FakeModel::State>();
    // Unset: the model at the configured address is the fake; set: the real client is made.
    std::function<std::shared_ptr<LanguageModel>(const LanguageModelEndpoint&)> modelFor =
        [this](const LanguageModelEndpoint& endpoint) -> std::shared_ptr<LanguageModel> {
        // With no address set the real client is made, and the tests then expect titles from the
        // text and an `asked` of 0.
        if (endpoint.address.empty()) return std::make_shared<OpenAICompatibleLanguageModel>(endpoint);
        return std::make_shared<FakeModel>(model);
    };
};

} // namespace

TEST(Summaries, WithoutAModelTheTitleComesFromTheTextAndTheItemCarriesIt) {
    SummaryHub h;
    auto& hub = h.start();
    const Lantern invoice = h.hang("invoice.png", invoiceLines, {ContentTag::document, ContentTag::code},
                                   "org.gnome.Evince");
    const Lantern blank = h.hang("blank.png", {});
    h.noteIndex->save({invoice.id, "Pay before Friday", LanternNote::audioFileName(invoice.id), 2, Date{0}});
    // A note with a recording but no words. It must be missing from the transcripts below rather
    // than appear there as an empty string.
    h.noteIndex->save({blank.id, "", LanternNote::audioFileName(blank.id), 1, Date{0}});
    ASSERT_TRUE(h.summarize({invoice.id, blank.id}));

    // The title is the first line, and the description stays empty because no model wrote one. The
    // blank lantern has no line to take a title from, so it gets no summary at all.
    const LanternSummary expected{invoice.id, "Quarterly invoice 2024", "", LanternSummary::Origin::text};
    EXPECT_EQ(hub.summaries(), (std::unordered_map<LanternID, LanternSummary>{{invoice.id, expected}}));
    EXPECT_EQ(h.summaryIndex->all(), hub.summaries());
    EXPECT_EQ(h.model->asked, 0);

    // The screenshot without text still gets an item, under its file's name.
    ASSERT_TRUE(serveUntil([&] { return h.spotlight->items().size() == 2; }));
    const auto items = h.spotlight->items();
    EXPECT_EQ(h.itemTitles(), (std::vector<std::string>{"Quarterly invoice 2024", "blank"}));
    EXPECT_NE(items[0].textContent.find("Quarterly invoice 2024\nAcme Corporation\nTotal due 1,250.00"),
              std::string::npos);
    EXPECT_NE(items[0].textContent.find("Pay before Friday"), std::string::npos);
    EXPECT_EQ(hub.voiceFeature()->transcripts({invoice.id, blank.id}),
              (std::unordered_map<LanternID, std::string>{{invoice.id, "Pay before Friday"}}));
    EXPECT_EQ(items[0].contentURL, invoice.fileURL);
    // The transcripts are passed in. "Spoken note" differs from the stored "Pay before Friday",
    // which shows that the entry takes its note from the argument.
    const auto entry = hub.spotlightEntry(invoice, {{invoice.id, "Spoken note"}});
    ASSERT_TRUE(entry);
    // The labels come out as "code", "document" although they were given the other way round, and
    // the app's own name follows them.
    EXPECT_EQ(entry->keywords, (std::vector<std::string>{"code", "document", "Orvane"}));
    EXPECT_EQ(entry->appName, "Document Viewer");
    // The description is empty, and the entry carries that as no summary rather than as an empty
    // one.
    EXPECT_EQ(entry->summary, std::nullopt);
    EXPECT_EQ(entry->note, "Spoken note");
    EXPECT_EQ(entry->createdAt, invoice.createdAt);

    // Each lantern is tried at most once a run.
    h.spotlight->remove({blank.id});
    ASSERT_TRUE(h.summarize({blank.id}));
    EXPECT_EQ(h.itemTitles(), std::vector<std::string>{"Quarterly invoice 2024"});
}

TEST(Summaries, TheModelNamesScreenshotsOneAtATimeWithWhatTheScreenshotHolds) {
    SummaryHub h("languageModelAddress=http://127.0.0.1:9\nlanguageModelName=tiny");
    auto& hub = h.start();
    const Lantern first = h.hang("first.png", invoiceLines, {ContentTag::document, ContentTag::chart}, "org.gnome.Evince");
    const Lantern second = h.hang("second.png", invoiceLines);
    // Set before anything is queued, so the first answer is sure to wait.
    h.model->held = true;
    hub.summarizer().queue({first.id, second.id});
    // The model answers on another thread, so its count is read under the mutex. From here the
    // first request is known to be waiting.
    ASSERT_TRUE(serveUntil([&] { std::lock_guard lock(h.model->mutex); return h.model->asked == 1; }));
    // Gives the hub a turn in which it could start on the second lantern. If it did, `mostAtOnce`
    // would reach 2.
    QCoreApplication::processEvents();
    EXPECT_TRUE(hub.summarizer().summarizing());
    {
        std::lock_guard lock(h.model->mutex);
        h.model->held = false;
    }
    h.model->released.notify_all();
    // Waits for the queue to be idle as well as for both summaries, so the model's state can then
    // be read without the lock.
    ASSERT_TRUE(serveUntil([&] { return hub.summaries().size() == 2 && !hub.summarizer().summarizing(); }));

    EXPECT_EQ(h.model->mostAtOnce, 1);
    // `rfind` with position 0 looks for the text at the very start, so a result of 0 means the
    // prompt begins with it. The lines come first, then the app's display name, then the labels in
    // sorted order.
    EXPECT_EQ(h.model->prompts[0].rfind("Text in the screenshot:\nQuarterly invoice 2024\nAcme Corporation\n"
                                        "Total due 1,250.00\nApp: Document Viewer\nLabels: chart, document",
                                        0),
              0u)
        << h.model->prompts[0];
    const LanternSummary expected{first.id, "Invoice from Acme", "An invoice from Acme for the last quarter.",
                                  LanternSummary::Origin::model};
    EXPECT_EQ(hub.summaries().at(first.id), expected);
    EXPECT_EQ(h.summaryIndex->summary(first.id), expected);
    ASSERT_TRUE(serveUntil([&] { return h.spotlight->items().size() == 2; }));
    EXPECT_EQ(h.spotlight->items()[0].contentDescription, "An invoice from Acme for the last quarter.");
}

TEST(Summaries, SettingsDecideWhetherAndHowSummariesAreMade) {
    // Both off: nothing is queued at all.
    {
        // An address is set, so a model could be asked. That nothing is made is then down to the
        // two switches.
        SummaryHub h("smartTitlesEnabled=false\nspotlightEnabled=false\nlanguageModelAddress=http://127.0.0.1:9");
        auto& hub = h.start();
        const Lantern lantern = h.hang("a.png", invoiceLines);
        ASSERT_TRUE(h.summarize({lantern.id}));
        EXPECT_TRUE(hub.summaries().empty());
        EXPECT_TRUE(h.spotlight->items().empty());
    }
    // Smart titles off, the desktop search on: titles from the text, never the model.
    {
        SummaryHub h("smartTitlesEnabled=false\nlanguageModelAddress=http://127.0.0.1:9");
        auto& hub = h.start();
        const Lantern lantern = h.hang("a.png", invoiceLines);
        ASSERT_TRUE(h.summarize({lantern.id}));
        EXPECT_EQ(hub.summaries().at(lantern.id).origin, LanternSummary::Origin::text);
        EXPECT_EQ(h.model->asked, 0);
        EXPECT_TRUE(serveUntil([&] { return h.spotlight->items().size() == 1; }));
    }
    // A title taken from the text in an earlier run is made again, once, when the model can be asked.
    {
        SummaryHub h("languageModelAddress=http://127.0.0.1:9");
        // The lantern and its old title are stored before the start, so the hub loads them as if
        // left by an earlier run.
        const Lantern lantern = h.hang("a.png", invoiceLines);
        h.summaryIndex->save({lantern.id, "Quarterly invoice 2024", "", LanternSummary::Origin::text});
        auto& hub = h.start();
        EXPECT_EQ(hub.summaries().at(lantern.id).origin, LanternSummary::Origin::text);
        ASSERT_TRUE(h.summarize({lantern.id}));
        // The second round must not ask again, which keeps `asked` at 1.
        ASSERT_TRUE(h.summarize({lantern.id}));
        EXPECT_EQ(h.model->asked, 1);
        EXPECT_EQ(h.summaryIndex->summary(lantern.id)->origin, LanternSummary::Origin::model);
    }
    // Without a model that title stays as it is.
    {
        SummaryHub h;
        const Lantern lantern = h.hang("a.png", invoiceLines);
        // This title differs from the first line of the text, so making it again from the text
        // would be noticed.
        h.summaryIndex->save({lantern.id, "Kept title", "", LanternSummary::Origin::text});
        auto& hub = h.start();
        ASSERT_TRUE(h.summarize({lantern.id}));
        EXPECT_EQ(hub.summaries().at(lantern.id).title, "Kept title");
    }
}

TEST(Summaries, ThroughTheModelServerAnAnswerThatBreaksTheSchemaFallsBackToTheText) {
    test::FakeModelServer server;
    SummaryHub h("languageModelAddress=" + server.address() + "\nlanguageModelName=tiny");
    // Replaces the fake with the real client, so the request and the answer pass through the
    // server and are really written and parsed.
    h.modelFor = [](const LanguageModelEndpoint& endpoint) {
        return std::make_shared<OpenAICompatibleLanguageModel>(endpoint, std::chrono::seconds(20));
    };
    auto& hub = h.start();
    const Lantern good = h.hang("good.png", invoiceLines, {ContentTag::document});
    const Lantern broken = h.hang("broken.png", invoiceLines);

    // The title ends in a full stop, which is gone from the summary expected below.
    server.answerContent(R"({"title":"Acme invoice.","description":"An invoice from Acme."})");
    ASSERT_TRUE(h.summarize({good.id}));
    EXPECT_EQ(hub.summaries().at(good.id),
              (LanternSummary{good.id, "Acme invoice", "An invoice from Acme.", LanternSummary::Origin::model}));
    ASSERT_EQ(server.requests().size(), 1u);
    const auto request = *json::parse(server.requests()[0]);
    EXPECT_EQ(request["model"], "tiny");
    EXPECT_EQ(request["messages"][0]["content"], OnDeviceSummarizer::instructions);
    // This lantern was hung without a source app, so the labels follow the text directly with no
    // "App:" line between.
    EXPECT_EQ(std::string(request["messages"][1]["content"])
                  .rfind("Text in the screenshot:\nQuarterly invoice 2024\nAcme Corporation\nTotal due 1,250.00\n"
                         "Labels: document",
                         0),
              0u);

    // The description is missing, so the whole answer is dropped. Even its usable title gives way
    // to the first line of the text.
    server.answerContent(R"({"title":"Acme invoice"})");
    ASSERT_TRUE(h.summarize({broken.id}));
    EXPECT_EQ(hub.summaries().at(broken.id),
              (LanternSummary{broken.id, "Quarterly invoice 2024", "", LanternSummary::Origin::text}));
    // Two lanterns, two requests: the broken answer was not asked for a second time.
    EXPECT_EQ(server.requests().size(), 2u);
}

TEST(Summaries, APrivateLanternGetsNeitherSummaryNorItem) {
    SummaryHub h("languageModelAddress=http://127.0.0.1:9");
    auto& hub = h.start();
    const Lantern hidden = h.hang("hidden.png", invoiceLines);
    const Lantern later = h.hang("later.png", invoiceLines);
    const Lantern shown = h.hang("shown.png", invoiceLines);
    h.store->markPrivate({hidden.id}, true);

    // Made private while the model was naming it.
    h.model->held = true;
    // The hidden lantern is passed over without a request, so the one waiting at `asked == 1` is
    // `later`. `shown` follows once the answer is let go, which makes 2 in the end.
    hub.summarizer().queue({hidden.id, later.id, shown.id});
    ASSERT_TRUE(serveUntil([&] { std::lock_guard lock(h.model->mutex); return h.model->asked == 1; }));
    // The answer for this lantern is already on its way. Privacy has to be checked again when it
    // arrives, or the title would be stored after all.
    h.store->markPrivate({later.id}, true);
    {
        std::lock_guard lock(h.model->mutex);
        h.model->held = false;
    }
    h.model->released.notify_all();
    ASSERT_TRUE(serveUntil([&] { return hub.summaries().contains(shown.id) && !hub.summarizer().summarizing(); }));

    EXPECT_EQ(hub.summaries().size(), 1u);
    EXPECT_EQ(h.summaryIndex->all().size(), 1u);
    EXPECT_EQ(h.model->asked, 2);
    ASSERT_TRUE(serveUntil([&] { return !h.spotlight->items().empty(); }));
    EXPECT_EQ(h.itemTitles(), std::vector<std::string>{"Invoice from Acme"});
    // Fetched again from the store, because `hidden` is a copy taken before the lantern was made
    // private.
    EXPECT_FALSE(hub.spotlightEntry(*h.store->lantern(hidden.id), {}));
}

TEST(Summaries, ADamagedSearchIndexIsSetAsideAtStartAndMadeAgainFromTheAnalyses) {
    SummaryHub h;
    const Lantern lit = h.hang("invoice.png", invoiceLines);
    const Lantern out = h.hang("receipt.png", {"Receipt", "Total 12.00"});
    // A lantern in the basket keeps its place in the search, so the index made again must hold it
    // beside the one on the strip.
    h.store->takeDown({out.id}, RemovalDisposition::basket, false);
    fs::create_directories(h.spotlight->fileURL().parent_path());
    // JSON cut off in the middle of an item. The stream is a temporary and closes at the end of
    // this statement, so the file is complete on disk before the hub starts.
    std::ofstream(h.spotlight->fileURL()) << "{\"items\": [{\"uniqueIdentifier\": ";

    h.start();
    // Reading the items can throw as long as the damaged file is there. That counts as not ready
    // yet, and the wait goes on.
    ASSERT_TRUE(serveUntil([&] {
        try {
            return h.spotlight->items().size() == 2;
        } catch (const std::exception&) {
            return false;
        }
    }));
    std::set<std::string> ids;
    for (const auto& item : h.spotlight->items()) ids.insert(item.uniqueIdentifier);
    EXPECT_EQ(ids, (std::set<std::string>{lit.id.description(), out.id.description()}));
    // `+=` adds to the file name without a separator, so the old file lies beside the new one
    // under its full name plus ".damaged".
    EXPECT_TRUE(fs::exists(fs::path(h.spotlight->fileURL()) += ".damaged"));
}

TEST(Summaries, ADamagedSearchIndexOfMoreLanternsThanASliceIsMadeAgainWhole) {
    // Made again a thousand lanterns a turn of the main thread: every slice, the last one short.
    SummaryHub h;
    std::set<std::string> hung;
    // 2101 makes slices of 1000, 1000 and 101. The strip takes 25, so 2076 of these lie in the
    // basket and are indexed from there.
    for (int i = 0; i < 2101; ++i) hung.insert(h.hang("capture-" + std::to_string(i) + ".png", invoiceLines).id.description());
    fs::create_directories(h.spotlight->fileURL().parent_path());
    std::ofstream(h.spotlight->fileURL()) << "{";

    h.start();
    ASSERT_TRUE(serveUntil([&] {
        try {
            return h.spotlight->items().size() == hung.size();
        } catch (const std::exception&) {
            return false;
        }
    }));
    std::set<std::string> ids;
    for (const auto& item : h.spotlight->items()) ids.insert(item.uniqueIdentifier);
    EXPECT_EQ(ids, hung);
}

TEST(Summaries, StartUpForgetsEverythingKeptAboutLanternsTheStoreNoLongerKnows) {
    SummaryHub h;
    const Lantern kept = h.hang("kept.png", invoiceLines);
    // The kept lantern has a summary, an item, a note and a context like the gone ones, so a sweep
    // that takes too much fails here too.
    h.summaryIndex->save({kept.id, "Kept", "", LanternSummary::Origin::text});
    h.spotlight->index({{kept.id, "Kept", "text", std::nullopt, {"Orvane"}, std::nullopt, Date{0}, kept.fileURL, std::nullopt}});
    // Gone lanterns: one with everything, one never summarised (private or textless), one with an item only.
    const LanternID summarised = LanternID::make(), unsummarised = LanternID::make(), itemOnly = LanternID::make();
    for (const LanternID& id : {summarised, unsummarised}) h.analysisIndex->save({id, {{"Secret text", {}}}, {}, {}, Date{0}});
    h.summaryIndex->save({summarised, "Gone", "", LanternSummary::Origin::text});
    // `itemOnly` has no row in any table. It can be found only by going through the search items
    // themselves.
    for (const LanternID& id : {summarised, unsummarised, itemOnly})
        h.spotlight->index({{id, "Gone", "Secret text", std::nullopt, {"Orvane"}, std::nullopt, Date{0}, "/gone.png", std::nullopt}});

    // Voice notes with their recordings, and capture contexts, of the kept and a gone lantern.
    fs::create_directories(h.directories.notes());
    for (const LanternID& id : {kept.id, summarised}) {
        h.noteIndex->save({id, "Spoken", LanternNote::audioFileName(id), 1, Date{0}});
        std::ofstream(h.directories.notes() / LanternNote::audioFileName(id)) << "audio";
        h.contextIndex->save(CaptureContext(id, "Secret window", "https://example.com", ""));
    }

    auto& hub = h.start();
    ASSERT_TRUE(serveUntil([&] { return h.spotlight->items().size() == 1; }));
    EXPECT_EQ(h.itemTitles(), std::vector<std::string>{"Kept"});
    ASSERT_TRUE(serveUntil([&] { return h.noteIndex->allLanternIDs().size() == 1; }));
    EXPECT_EQ(h.noteIndex->allLanternIDs(), std::unordered_set<LanternID>{kept.id});
    EXPECT_TRUE(fs::exists(h.directories.notes() / LanternNote::audioFileName(kept.id)));
    EXPECT_TRUE(serveUntil([&] { return !fs::exists(h.directories.notes() / LanternNote::audioFileName(summarised)); }));
    EXPECT_TRUE(serveUntil([&] { return h.contextIndex->allLanternIDs().size() == 1; }));
    EXPECT_TRUE(h.contextIndex->context(kept.id));
    // Checked without waiting: by the time the contexts are gone, the analyses and summaries must
    // be gone too.
    EXPECT_EQ(h.analysisIndex->allLanternIDs(), std::unordered_set<LanternID>{kept.id});
    // The full-text search has to lose the words as well, not just the list of ids.
    EXPECT_TRUE(h.analysisIndex->search("Secret").empty());
    EXPECT_EQ(h.summaryIndex->all().size(), 1u);
    // The hub lets go of its copies when the worker's word reaches the main thread.
    EXPECT_TRUE(serveUntil([&] { return hub.summaries().size() == 1; }));
    EXPECT_TRUE(hub.summaries().contains(kept.id));
}

TEST(Summaries, AStoreThatFailedToLoadForgetsNothing) {
    SummaryHub h;
    const LanternID unknown = LanternID::make();
    h.analysisIndex->save({unknown, {{"Some text", {}}}, {}, {}, Date{0}});
    h.summaryIndex->save({unknown, "Some text", "", LanternSummary::Origin::text});
    // With the load failing, the store knows no lantern at all, and each stored id looks like one
    // that is gone. A sweep would empty the tables.
    h.repository->failLoads = true;
    auto& hub = h.start();
    // Asked for directly as well, so that both the start and a later sweep are seen to hold back.
    hub.forgetLanternData();
    EXPECT_EQ(hub.summaries().size(), 1u);
    // Ends the hub before the tables are read. The reference `hub` must not be used after this
    // line.
    h.hub.reset();
    EXPECT_EQ(h.analysisIndex->allLanternIDs(), std::unordered_set<LanternID>{unknown});
    EXPECT_EQ(h.summaryIndex->all().size(), 1u);
}

TEST(Summaries, TurningTheDesktopSearchOffEmptiesItAndOnIndexesStripAndBasket) {
    SummaryHub h;
    h.capacity = 3;
    auto& hub = h.start();
    std::vector<Lantern> hung;
    for (const char* name : {"a.png", "b.png", "c.png", "d.png"}) {
        hung.push_back(h.hang(name, invoiceLines));
        // Gives each capture a time of its own, so their order doesn't hang on a tie.
        h.clock->advance(1);
    }
    ASSERT_TRUE(serveUntil([&] { return hub.lanterns().size() == 3 && hub.basket().size() == 1; }));
    h.settings->setSpotlightEnabled(false);
    ASSERT_TRUE(h.summarize({hung[0].id}));
    // Smart titles are still on, so the summary is made although no item may be.
    EXPECT_EQ(hub.summaries().size(), 1u);
    EXPECT_TRUE(h.spotlight->items().empty());

    // Nothing is in the index at this point. An item is put in by hand so that applying the
    // setting has something to remove.
    h.spotlight->index({*hub.spotlightEntry(hung[1], {})});
    hub.applySpotlightSetting();
    ASSERT_TRUE(serveUntil([&] { return h.spotlight->items().empty(); }));

    h.settings->setSpotlightEnabled(true);
    hub.applySpotlightSetting();
    // Three from the strip and one from the basket.
    ASSERT_TRUE(serveUntil([&] { return h.spotlight->items().size() == 4; }));
    auto titles = h.itemTitles();
    std::sort(titles.begin(), titles.end());
    // Only the first lantern was summarised, so the others go under their file names although
    // their text is stored. In byte order the capital Q sorts before the small letters.
    EXPECT_EQ(titles, (std::vector<std::string>{"Quarterly invoice 2024", "b", "c", "d"}));
}

TEST(Summaries, SuggestedFileNamesUseTheSmartTitleWhenItMakesOne) {
    SummaryHub h;
    const Lantern titled = h.hang("Screenshot 1.png", invoiceLines);
    // A title too short to make a name of. The lantern then falls back to its file's name, like
    // the one with no summary.
    const Lantern short_ = h.hang("Screenshot 2.png", {"Ab"});
    const Lantern untitled = h.hang("Screenshot 3.png", {});
    h.summaryIndex->save({titled.id, "Quarterly invoice 2024", "", LanternSummary::Origin::text});
    h.summaryIndex->save({short_.id, "Ab", "", LanternSummary::Origin::text});
    auto& hub = h.start();

    // The title is put in small letters and joined with hyphens, then come the date and the
    // extension, here also in small letters. The fallback names below keep the extension as it was
    // asked for: "PNG" stays "PNG".
    EXPECT_TRUE(std::regex_match(hub.suggestedFileName(titled, "PNG"),
                                 std::regex(R"(quarterly-invoice-2024-\d{4}-\d{2}-\d{2}\.png)")))
        << hub.suggestedFileName(titled, "PNG");
    EXPECT_EQ(hub.suggestedFileName(short_, "PNG"), "Screenshot 2.PNG");
    EXPECT_EQ(hub.suggestedFileName(untitled, "png"), "Screenshot 3.png");
    // The setting is read when the name is asked for, so the stored title is passed over from the
    // next call on.
    h.settings->setSmartTitlesEnabled(false);
    EXPECT_EQ(hub.suggestedFileName(titled, "png"), "Screenshot 1.png");
}

TEST(Summaries, OpeningAnItemShowsItsLanternWhereItLives) {
    SummaryHub h;
    auto& hub = h.start();
    const Lantern elsewhere = *h.store->ingest(h.capture("work.png"), 25, StripID("work"));
    const Lantern putOut = h.hang("out.png", {});
    const Lantern asleep = h.hang("asleep.png", {});
    const Lantern here = h.hang("here.png", {});
    h.store->takeDown({putOut.id}, RemovalDisposition::basket, false);
    // Nothing in this test moves the clock on, so it is the reveal that wakes the lantern.
    h.store->snooze(asleep.id, WakeCondition::date(Date{4e9}));
    // One on the current strip and one in the basket: the sleeping lantern and the one on the work
    // strip count in neither.
    ASSERT_TRUE(serveUntil([&] { return hub.lanterns().size() == 1 && hub.basket().size() == 1; }));

    // An id the store doesn't know opens nothing.
    hub.revealLantern(LanternID::make());
    EXPECT_FALSE(hub.windows().basket());
    hub.revealLantern(putOut.id);
    ASSERT_TRUE(hub.windows().basket()) << "the basket opens";
    EXPECT_EQ(hub.windows().basket()->model().query(), "");
    hub.revealLantern(asleep.id);
    EXPECT_TRUE(serveUntil([&] { return h.store->lantern(asleep.id)->state == LanternState::lit; }));

    // The strip shows the clipboard, where no lantern can be seen, so the reveal has to switch it
    // back to images first.
    h.surface->mode = StripMode::clipboard;
    h.surface->calls.clear();
    hub.revealLantern(elsewhere.id);
    // The lantern can be lit only after the strip switch has reached the hub, so the reveal
    // finishes later. Its "ignite" must be the last call, or a redraw could undo it.
    ASSERT_TRUE(serveUntil([&] { return hub.currentStrip() == StripID("work") && !h.surface->calls.empty() &&
                                        h.surface->calls.back() == "ignite " + elsewhere.id.description(); }));
    EXPECT_NE(std::find(h.surface->calls.begin(), h.surface->calls.end(), "mode images"), h.surface->calls.end());
    EXPECT_EQ(h.store->currentStrip(), StripID("work"));
    EXPECT_EQ(h.surface->lastVisuals.size(), 1u);
    EXPECT_FALSE(hub.river()->window());
}

TEST(Summaries, ARiverItemOpensTheRiverOnItAndARevealEndsWithTheUpdatesOnTheirWay) {
    SummaryHub h;
    h.useRiver();
    // Opened before the hub's own, so both streams carry the same updates.
    AsyncStream<StripUpdate> published = h.store->updates();
    std::size_t publishedCount = 0;
    // Takes what the store has published so far and compares the count with what the hub has
    // applied. When they are equal no update is on its way.
    auto allApplied = [&] {
        while (published.tryNext()) ++publishedCount;
        return h.hub->appliedUpdates() == publishedCount;
    };
    auto& hub = h.start();
    const Lantern drifted = h.hang("drifted.png", {});
    h.store->takeDown({drifted.id}, RemovalDisposition::basket, false);
    ASSERT_EQ(h.store->sendToRiver({drifted.id}), 1);
    hub.revealLantern(drifted.id);
    ASSERT_TRUE(hub.river()->window());
    EXPECT_EQ(hub.river()->window()->model().selection(), std::unordered_set<LanternID>{drifted.id});

    const Lantern here = h.hang("here.png", {});
    ASSERT_TRUE(serveUntil(allApplied));
    // The hub's copy behind the store: it holds the work strip while the store stays on the main one,
    // so the reveal's switch brings no update.
    hub.enqueue(StripUpdate{StripChange::reloaded(), {}, {}, StripID("work")});
    ASSERT_EQ(hub.currentStrip(), StripID("work"));
    // The starting point for counting: the two switches below bring one update each, so the wait
    // ends at `applied + 2`.
    const std::size_t applied = hub.appliedUpdates();
    h.surface->calls.clear();
    hub.revealLantern(here.id);
    // Away and back again. The second switch lands on the revealed lantern's strip, where a reveal
    // still pending would light it.
    h.store->switchStrip(StripID("work"));
    h.store->switchStrip(StripID::main());
    ASSERT_TRUE(serveUntil([&] { return hub.appliedUpdates() == applied + 2; }));
    EXPECT_EQ(hub.currentStrip(), StripID::main());
    EXPECT_EQ(std::count(h.surface->calls.begin(), h.surface->calls.end(), "ignite " + here.id.description()), 0)
        << "a later switch back revealed the lantern unasked";
}

TEST(Summaries, ALanternTrashedWhileRunningLosesItsTextTitleAndItem) {
    SummaryHub h;
    const Lantern trashed = h.hang("trashed.png", invoiceLines);
    const Lantern kept = h.hang("kept.png", {"Delivery note 17"});
    auto& hub = h.start();
    ASSERT_TRUE(h.summarize({trashed.id, kept.id}));
    ASSERT_EQ(h.spotlight->items().size(), 2u);

    h.store->takeDown({trashed.id}, RemovalDisposition::trash, false);
    ASSERT_TRUE(serveUntil([&] { return h.spotlight->items().size() == 1; }));
    ASSERT_TRUE(serveUntil([&] { return h.analysisIndex->allLanternIDs() == std::unordered_set<LanternID>{kept.id}; }));
    // The summary and the hub's copy are checked without waiting, so they must have gone by the
    // time the analysis has.
    EXPECT_EQ(h.summaryIndex->all().size(), 1u);
    EXPECT_FALSE(hub.summaries().contains(trashed.id));
}

// However many captures are stored, forgetting one costs the strip nothing: it goes by its keys,
// without reading the others, and off the main thread. Lanterns leaving by any road count: the
// trash, a basket emptied for good, a file gone.
TEST(Summaries, ALanternThatLeavesIsForgottenByItsKeysOffTheMainThread) {
    SummaryHub h;
    const Lantern trashed = h.hang("trashed.png", invoiceLines);
    const Lantern emptied = h.hang("emptied.png", invoiceLines);
    const Lantern vanished = h.hang("vanished.png", invoiceLines);
    const Lantern kept = h.hang("kept.png", {"Delivery note 17"});
    for (const auto& l : {trashed, emptied, vanished, kept}) h.summaryIndex->save({l.id, "Title", "", LanternSummary::Origin::text});
    // An analysis the store has no lantern for. Once it disappears the start's sweep is known to
    // have done its work, and the counting can begin.
    const LanternID leftover = LanternID::make();
    h.analysisIndex->save({leftover, {{"Left by an earlier run", {}}}, {}, {}, Date{0}});
    auto& hub = h.start();
    // The test's own indexes go to the plain writer, so polling them adds nothing to the counts.
    SQLiteAnalysisIndex analyses(OrvaneDatabase{h.plain});
    SQLiteSummaryIndex summaries(OrvaneDatabase{h.plain});
    // The start's sweep reads every stored id once; from then on nothing is read.
    ASSERT_TRUE(serveUntil([&] { return !analyses.allLanternIDs().contains(leftover); }));

    struct Road {
        const char* name;
        Lantern lantern;
        std::function<void()> take;
    };
    const std::vector<Road> roads{
        {"trash", trashed, [&] { h.store->takeDown({trashed.id}, RemovalDisposition::trash, false); }},
        {"emptied basket", emptied, [&] {
             // Emptying takes what is in the basket, so the lantern has to go there first.
             h.store->takeDown({emptied.id}, RemovalDisposition::basket, false);
             h.store->emptyBasket(true);
         }},
        {"file gone", vanished, [&] {
             // The file goes without the store being told. The store finds out when it looks for
             // missing files.
             fs::remove(vanished.fileURL);
             h.store->pruneMissingFiles();
         }},
    };
    for (const auto& road : roads) {
        // Starts from zero for each road, so a failure points to the road named in its message.
        h.watched->reset();
        road.take();
        ASSERT_TRUE(serveUntil([&] {
            return !analyses.allLanternIDs().contains(road.lantern.id) && !summaries.summary(road.lantern.id);
        })) << road.name;
        EXPECT_EQ(h.watched->reads, 0) << road.name << ": nothing else is read to find what went";
        EXPECT_EQ(h.watched->onMain, 0) << road.name << ": no database work on the main thread";
        // The hub's copies must already be gone when the rows are, since there is no further wait.
        EXPECT_FALSE(hub.summaries().contains(road.lantern.id)) << road.name;
        EXPECT_FALSE(hub.analyzed().contains(road.lantern.id)) << road.name;
    }
    EXPECT_EQ(h.analysisIndex->allLanternIDs(), std::unordered_set<LanternID>{kept.id});
}

TEST(Summaries, ACaptureMadePrivateByItsTextLosesTheTitleAndItemMadeJustBefore) {
    SummaryHub h;
    const Lantern card = h.hang("card.png", {"Card 4111 1111 1111 1111", "Expires 12/29"});
    const Lantern plain = h.hang("plain.png", invoiceLines);
    auto& hub = h.start();
    // Summarised while still open, so there are a title and an item for the later decision to take
    // away.
    ASSERT_TRUE(h.summarize({card.id, plain.id}));
    ASSERT_EQ(h.spotlight->items().size(), 2u);

    // Called directly because the analysis queue, which would otherwise come to this decision, is
    // off in this test.
    hub.markPrivateFromContent(card.id);
    EXPECT_TRUE(h.store->lantern(card.id)->isPrivate());
    ASSERT_TRUE(serveUntil([&] { return h.spotlight->items().size() == 1; }));
    EXPECT_EQ(h.summaryIndex->all().size(), 1u);
    EXPECT_FALSE(hub.summaries().contains(card.id));
    // Its text stays, for the owner's own search.
    EXPECT_TRUE(h.analysisIndex->allLanternIDs().contains(card.id));
}

// Whether the capture becomes private from its text or not, text holding a card number is never
// sent to the model: privacy is decided before the summary is made, and the title then comes from
// the text on this machine.
TEST(Summaries, TextWithASecretNeverReachesTheModel) {
    for (const bool privateFromContent : {true, false}) {
        test::FakeModelServer server;
        // The server would answer for the card as well, so a missing model title cannot come from
        // a missing answer.
        server.answerContent(R"({"title":"Shop receipt","description":"A receipt from the shop."})");
        SummaryHub h("languageModelAddress=" + server.address() + "\nlanguageModelName=tiny\nprivateFromContent=" +
                     (privateFromContent ? "true" : "false"));
        h.modelFor = [](const LanguageModelEndpoint& endpoint) {
            return std::make_shared<OpenAICompatibleLanguageModel>(endpoint, std::chrono::seconds(20));
        };
        h.recognised = {{"card.png", {"Payment details", "Card 4111 1111 1111 1111", "Expires 12/29"}}, {"plain.png", invoiceLines}};
        // Overrides the fixture's setting before the start. The lines then come from the analysis
        // queue, and the real order of analysis, privacy and summary is put to the test.
        h.settings->setTextRecognitionEnabled(true);
        auto& hub = h.start();
        hub.hangCapture(h.capture("card.png"));
        h.clock->advance(1);
        hub.hangCapture(h.capture("plain.png"));
        // Waits for both analyses first: by then the privacy of the card is decided.
        ASSERT_TRUE(serveUntil([&] { return hub.analyzed().size() == 2 && !hub.isAnalyzing(); }));
        const Lantern plain = named(hub.lanterns(), "plain.png");
        ASSERT_TRUE(serveUntil([&] { return hub.summaries().contains(plain.id) && !hub.summarizer().summarizing(); }));

        for (const auto& request : server.requests()) EXPECT_EQ(request.find("4111"), std::string::npos);
        // One request for two captures, and it is the invoice's. The card's text was held back
        // whole, not sent with the number cut out.
        ASSERT_EQ(server.requests().size(), 1u);
        EXPECT_NE(server.requests()[0].find("Quarterly invoice 2024"), std::string::npos);
        const Lantern card = named(hub.lanterns(), "card.png");
        EXPECT_EQ(card.isPrivate(), privateFromContent);
        // Private, it has no summary at all. Otherwise its title is "Payment details", the first
        // line of its text, with no description.
        if (privateFromContent)
            EXPECT_FALSE(hub.summaries().contains(card.id));
        else
            EXPECT_EQ(hub.summaries().at(card.id),
                      (LanternSummary{card.id, "Payment details", "", LanternSummary::Origin::text}));
    }
}
