// Questions asked of the captures through the hub: the strip's and the river's search, the
// retrieval behind them, the language model's answer or the likely images, and what a question
// never reaches (snoozed and private captures).
#include "Orvane/Hub/HubFixture.h"

#include "Orvane/River/RiverFeature.h"
#include "Orvane/River/RiverModel.h"
#include "Orvane/River/RiverWindowController.h"
#include "Orvane/Strip/StripOverlayModel.h"
#include "OrvaneCore/Assistant/LanguageModel.h"
#include "OrvaneCore/Database/SQLiteAnalysisIndex.h"
#include "OrvaneCore/Database/SQLiteEmbeddingIndex.h"
#include "OrvaneSystem/FakeModelServer.h"

#include <condition_variable>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::testing;

namespace {

// Wednesday 2025-03-12, 12:00 UTC.
constexpr double askNoon = 1741780800;

// A model that answers every question alike and keeps the prompts; while `held`, it waits.
class AnsweringModel final : public LanguageModel {
public:
    // Shared by the test, the model and its sessions, so the prompts outlast a model the hub
    // drops. The mutex is needed because respond() waits on another thread while the test reads
    // the count.
    struct State {
        std::mutex mutex;
        std::condition_variable released;
        bool held = false;
        std::vector<std::string> prompts;
        bool found = true;
        std::string answer = "The taxi fare was 45 dollars (1).";
        std::vector<std::int64_t> sources{1};
        int asked() {
            std::lock_guard lock(mutex);
            return int(prompts.size());
        }
        // held is cleared under the lock, so a waiter cannot miss the change between its check and
        // its sleep. All waiters are woken, as more than one run may be in the model.
        void release() {
            {
                std::lock_guard lock(mutex);
                held = false;
            }
            released.notify_all();
        }
    };
    explicit AnsweringModel(std::shared_ptr<State> state) : state_(std::move(state)) {}
    bool isAvailable() const override { return true; }
    std::unique_ptr<LanguageModelSession> makeSession(const std::string&) override {
        return std::make_unique<Session>(state_);
    }

private:
    class Session final : public LanguageModelSession {
    public:
        explicit Session(std::shared_ptr<State> state) : state_(std::move(state)) {}
        GeneratedContent respond(const std::string& prompt, const GenerationSchema&, const GenerationOptions&) override {
            std::unique_lock lock(state_->mutex);
            // The prompt is recorded before the wait, so asked() rises while the model is still
            // held and a test can tell that a run has reached it. The wait gives up the lock
            // meanwhile, which lets asked() and release() take it.
            state_->prompts.push_back(prompt);
            state_->released.wait(lock, [&] { return !state_->held; });
            return GeneratedContent{{{"found", state_->found}, {"answer", state_->answer}, {"sources", state_->sources}}};
        }
        std::string respond(const std::string&, const GenerationOptions&) override { return ""; }

    private:
        std::shared_ptr<State> state_;
    };
    std::shared_ptr<State> state_;
};

// A hub with a store and indexes of its own for questions. Text recognition is off, so the text a
// capture is found by is what hangWith() saves. The caller's ini lines come after the defaults,
// and the clock starts at askNoon.
struct AskHub : Hub {
    explicit AskHub(const std::string& ini = "") : Hub("capacity=12\ntextRecognitionEnabled=false\n" + ini) {
        clock->time = Date{askNoon};
    }
    // A held model would keep a job waiting for ever, and the hub's end waits for its jobs, so the
    // model is released first. The hub goes here and not with the base class, because its services
    // use members of this struct that would be gone by then.
    ~AskHub() {
        model->release();
        hub.reset();
    }

    // Makes the hub and returns once its first update is applied, so that later waits do not take
    // that update for their own. realModel must be set before this call, and it wins over
    // withModel.
    AppController& start(bool withModel) {
        store = std::make_shared<LanternStore>(
            repository, std::make_shared<FolderFileSystem>(folder / "Trash"),
            LanternStore::Configuration({folder / "Incoming"}, folder / "support" / "Pinned", PinnedPlacement::front,
                                        folder / "support" / "Archive"),
            clock);
        HubServices s = services();
        s.analysis = analysis;
        s.embeddings = embeddings;
        // The matches come from the index that hangWith() saves into; the ids passed along are
        // ignored.
        s.searchRecognizedText = [this](const std::string& text, const std::vector<LanternID>&) {
            const auto found = analysis->search(text);
            return std::unordered_set<LanternID>(found.begin(), found.end());
        };
        s.writePasteboard = [this](const PasteboardContent& content) {
            copied.push_back(content.items.front().fileURL->filename().string());
        };
        // The answering model ignores the endpoint, so no address in the settings is contacted.
        if (withModel)
            s.languageModel = [this](const LanguageModelEndpoint&) { return std::make_shared<AnsweringModel>(model); };
        if (realModel)
            s.languageModel = [](const LanguageModelEndpoint& endpoint) {
                return std::make_shared<OpenAICompatibleLanguageModel>(endpoint, std::chrono::seconds(10));
            };
        // Asked on the ask workers: every picture is a small red square.
        s.thumbnail = [this](const fs::path&, LanternKind, int size) -> std::optional<Thumbnail> {
            pictureSize = size;
            QImage image(8, 8, QImage::Format_ARGB32);
            image.fill(Qt::red);
            return Thumbnail{image, QSize(8, 8), std::nullopt};
        };
        hub = std::make_unique<AppController>(*settings, std::move(s));
        hub->start();
        serveUntil([&] { return hub->appliedUpdates() > 0; });
        return *hub;
    }

    // Hangs an image whose recognised text is `lines`, made `minutesAgo` before askNoon.
    Lantern hangWith(const std::string& name, std::vector<std::string> lines, double minutesAgo = 0) {
        const std::size_t applied = hub->appliedUpdates();
        // The clock is set back only for the capture, so that its age comes from minutesAgo: 30
        // minutes gives 1741780800 - 1800 = 1741779000. It is at askNoon again before a question
        // is asked.
        clock->time = Date{askNoon - minutesAgo * 60};
        auto lantern = hub->hangCapture(capture(name));
        clock->time = Date{askNoon};
        // Waits until the hub has applied the new lantern, and only then makes its text searchable
        // below.
        EXPECT_TRUE(serveUntil([&] { return hub->appliedUpdates() > applied; }));
        LanternAnalysis stored{lantern->id, {}, {}, {}, Date{askNoon}};
        for (auto& line : lines) stored.lines.push_back(TextLine{std::move(line), {}});
        analysis->save(stored);
        return *lantern;
    }

    void waitForUpdate(const std::function<void()>& change) {
        // The count is read before the change, so an update that is applied at once is not missed.
        const std::size_t applied = hub->appliedUpdates();
        change();
        EXPECT_TRUE(serveUntil([&] { return hub->appliedUpdates() > applied; }));
    }

    // Types the question into the open strip search and presses Return.
    void ask(const std::string& text) {
        auto& overlay = hub->stripOverlay();
        // A new text is set and then announced by hand, as an edit. The same text again is Return
        // alone, because an edit would drop the card that a repeated question is meant to replace.
        if (overlay.query() != text) {
            overlay.setQuery(text);
            overlay.onQueryChange(text);
        }
        overlay.onSubmitQuery(text);
    }
    bool answered() const {
        const auto& card = hub->stripOverlay().askCard();
        // Any phase but working counts, so an empty or not found card is an answer too. This
        // relies on a new question setting its card to working at once; otherwise the card before
        // it would pass.
        return card && card->phase != AskCard::Phase::working;
    }
    std::vector<int> numbers(const AskCard& card) const {
        std::vector<int> out;
        for (const auto& source : card.sources) out.push_back(source.number);
        return out;
    }

    OrvaneDatabase database = OrvaneDatabase::open(folder / "orvane.sqlite");
    std::shared_ptr<SQLiteAnalysisIndex> analysis = std::make_shared<SQLiteAnalysisIndex>(database);
    std::shared_ptr<SQLiteEmbeddingIndex> embeddings = std::make_shared<SQLiteEmbeddingIndex>(database);
    std::shared_ptr<AnsweringModel::State> model = std::make_shared<AnsweringModel::State>();
    // Written on a worker and read by the test, hence the atomic. It holds the size asked for
    // last.
    std::atomic<int> pictureSize = 0;
    std::vector<std::string> copied;
    // The real client to the address in the settings, in place of the answering model.
    bool realModel = false;
};

const std::vector<std::string> askTaxiLines{"Taxi fare to the airport", "45 dollars"};

} // namespace

TEST(Ask, WithoutAModelTheStripListsTheLikelyImagesWithTheirLineAndQuestionsThatNameNothingAskNothing) {
    AskHub h;
    auto& hub = h.start(false);
    const Lantern taxi = h.hangWith("taxi.png", askTaxiLines, 5);
    h.hangWith("notes.png", {"Meeting notes"});
    auto& overlay = hub.stripOverlay();
    hub.beginSearch(std::nullopt);

    h.ask("how much was the taxi fare?");
    ASSERT_TRUE(overlay.askCard());
    // The card is there before the search has answered, as nothing is waited for between the
    // question and this check.
    EXPECT_EQ(overlay.askCard()->phase, AskCard::Phase::working);
    EXPECT_EQ(overlay.askCard()->question, "how much was the taxi fare");
    ASSERT_TRUE(serveUntil([&] { return h.answered(); }));
    AskCard card = *overlay.askCard();
    EXPECT_EQ(card.phase, AskCard::Phase::possible);
    // notes.png shares no word with the question and is left out.
    ASSERT_EQ(card.sources.size(), 1u);
    EXPECT_EQ(card.sources[0].id, taxi.id);
    EXPECT_EQ(card.sources[0].number, 1);
    EXPECT_EQ(card.sources[0].line, "Taxi fare to the airport 45 dollars");
    EXPECT_FALSE(card.sources[0].caption.empty());
    EXPECT_TRUE(card.sources[0].picture);
    EXPECT_EQ(card.sources[0].veil, VeilLevel::clear);
    EXPECT_EQ(h.pictureSize.load(), 240);

    // "?" alone is no question: nothing is asked, and the card goes with the edit.
    h.ask("?");
    EXPECT_FALSE(overlay.askCard());
    EXPECT_FALSE(hub.askedQuery());
    // Return on a plain search copies its top result instead, once the key's search has answered.
    h.ask("taxi");
    ASSERT_TRUE(serveUntil([&] { return !h.copied.empty(); }));
    EXPECT_EQ(h.copied, std::vector<std::string>{"taxi.png"});
    // Question words alone: the hint at once, with no search behind it.
    h.ask("what is this?");
    ASSERT_TRUE(overlay.askCard());
    EXPECT_EQ(overlay.askCard()->phase, AskCard::Phase::empty);
    // Nothing was made yesterday.
    h.ask("taxi fare yesterday?");
    ASSERT_TRUE(serveUntil([&] { return h.answered(); }));
    // The words still match taxi.png, but its date does not, so the outcome is notFound and not
    // the hint for a question without words to search for.
    EXPECT_EQ(overlay.askCard()->phase, AskCard::Phase::notFound);
    EXPECT_TRUE(overlay.askCard()->sources.empty());
    // Closing the search drops the card.
    hub.endSearch();
    EXPECT_FALSE(overlay.askCard());
    EXPECT_FALSE(hub.askedQuery());
}

TEST(Ask, TheModelAnswersFromTheCapturesItMayReadAndItsNamedSourcesOrderTheCard) {
    AskHub h("languageModelAddress=http://127.0.0.1:9\n");
    auto& hub = h.start(true);
    const Lantern basket = h.hangWith("basket.png", {"Taxi fare home", "30 dollars"}, 30);
    const Lantern older = h.hangWith("older.png", {"Taxi fare to the hotel", "20 dollars"}, 20);
    const Lantern newest = h.hangWith("taxi.png", askTaxiLines, 10);
    // This capture and the private one are the newest, 1 and 2 minutes old, so they would lead the
    // list if they were let in.
    const Lantern snoozed = h.hangWith("snoozed.png", {"Taxi fare snoozed", "99 dollars"}, 1);
    const Lantern secret = h.hangWith("secret.png", {"Taxi fare secret", "77 dollars"}, 2);
    h.waitForUpdate([&] { h.store->takeDown({basket.id}, RemovalDisposition::basket, false); });
    h.waitForUpdate([&] { h.store->snooze(snoozed.id, WakeCondition::date(Date{askNoon + 86400})); });
    h.waitForUpdate([&] { h.store->markPrivate({secret.id}, true); });
    // 3 and 1 are numbers from the prompt, in an order of the model's own, and 7 is beyond the
    // three captures sent. The card must follow the first two and drop the last.
    h.model->sources = {3, 1, 7};
    auto& overlay = hub.stripOverlay();
    hub.beginSearch(std::nullopt);

    h.ask("how much was the taxi fare?");
    ASSERT_TRUE(serveUntil([&] { return h.answered(); }));
    const AskCard card = *overlay.askCard();
    EXPECT_EQ(card.phase, AskCard::Phase::answered);
    EXPECT_EQ(card.answer, "The taxi fare was 45 dollars (1).");
    // Newest first among equals: 1 the taxi, 2 the older, 3 the basket's; the named 7 is nobody.
    EXPECT_EQ(h.numbers(card), (std::vector<int>{3, 1}));
    ASSERT_EQ(card.sources.size(), 2u);
    EXPECT_EQ(card.sources[0].id, basket.id);
    EXPECT_TRUE(card.sources[0].caption.ends_with(" · Basket")) << card.sources[0].caption;
    EXPECT_EQ(card.sources[1].id, newest.id);
    EXPECT_FALSE(card.sources[1].caption.ends_with(" · Basket"));

    ASSERT_EQ(h.model->asked(), 1);
    const std::string prompt = h.model->prompts[0];
    EXPECT_NE(prompt.find("Question: how much was the taxi fare\n\nScreenshots:\n[1] "), std::string::npos) << prompt;
    // The prompt keeps the recognised lines apart with a line break, while a card joins them with
    // a space.
    EXPECT_NE(prompt.find("Taxi fare to the airport\n45 dollars"), std::string::npos) << prompt;
    // These words and amounts belong only to the two captures that must stay out.
    for (const char* never : {"snoozed", "secret", "99", "77"}) EXPECT_EQ(prompt.find(never), std::string::npos) << never;
    (void)older;

    // Nothing found by the model: the sources stay, in their own order.
    h.model->found = false;
    h.ask("taxi fare?");
    ASSERT_TRUE(serveUntil([&] { return h.answered(); }));
    EXPECT_EQ(overlay.askCard()->phase, AskCard::Phase::notFound);
    // The model still names 3, 1 and 7, but its sources do not count when it found nothing.
    EXPECT_EQ(h.numbers(*overlay.askCard()), (std::vector<int>{1, 2, 3}));
    // A question whose dates hold nothing never reaches the model.
    h.ask("taxi fare yesterday?");
    ASSERT_TRUE(serveUntil([&] { return h.answered(); }));
    EXPECT_EQ(h.model->asked(), 2);
}

// The real client and a small server on this computer: a model that does not answer leaves the
// likely images, with one line that says it did not answer and why.
TEST(Ask, AModelThatDoesNotAnswerLeavesTheLikelyImagesAndSaysWhy) {
    // Declared before the hub, so it outlives the hub and any request still under way.
    test::FakeModelServer server;
    AskHub h;
    h.realModel = true;
    auto& hub = h.start(false);
    const Lantern taxi = h.hangWith("taxi.png", askTaxiLines, 5);
    hub.beginSearch(std::nullopt);
    using Failure = OnDeviceAnswerer::Failure;
    const struct {
        const char* name;
        std::function<void()> serve;
        std::string address;
        AskCard::Phase phase;
        std::optional<Failure> failure;
    } cases[] = {
        {"nothing listens", [] {}, "http://127.0.0.1:9", AskCard::Phase::possible, Failure::unreachable},
        {"HTTP 500", [&] { server.answer(500, R"({"error":"the model crashed"})"); }, server.address(),
         AskCard::Phase::possible, Failure::failed},
        {"garbage", [&] { server.answer(200, "<html>not an answer</html>"); }, server.address(),
         AskCard::Phase::possible, Failure::unreadable},
        {"JSON of another shape", [&] { server.answerContent(R"({"reply":"45 dollars"})"); }, server.address(),
         AskCard::Phase::possible, Failure::unreadable},
        {"an empty answer", [&] { server.answerContent(R"({"found":true,"answer":"  ","sources":[1]})"); },
         server.address(), AskCard::Phase::possible, Failure::empty},
        {"a good answer",
         [&] { server.answerContent(R"({"found":true,"answer":"The taxi fare was 45 dollars.","sources":[1]})"); },
         server.address(), AskCard::Phase::answered, std::nullopt},
    };
    for (const auto& c : cases) {
        // The server's answer and the address are in place before the question. The text is the
        // same in each case, so from the second one on ask() only presses Return, and that alone
        // starts a new run.
        c.serve();
        h.settings->setLanguageModelAddress(c.address);
        h.ask("how much was the taxi fare?");
        // The limit is longer than the client's own 10 seconds, so a request that times out still
        // reaches its outcome within it.
        ASSERT_TRUE(serveUntil([&] { return h.answered(); }, 15000)) << c.name;
        const AskCard card = *hub.stripOverlay().askCard();
        EXPECT_EQ(card.phase, c.phase) << c.name;
        EXPECT_EQ(card.modelFailure, c.failure) << c.name;
        ASSERT_EQ(card.sources.size(), 1u) << c.name;
        EXPECT_EQ(card.sources[0].id, taxi.id) << c.name;
        if (!c.failure) EXPECT_EQ(card.answer, "The taxi fare was 45 dollars.");
    }
    EXPECT_EQ(server.paths().back(), "/v1/chat/completions");

    // A card number among the lines to send: nothing leaves, and the card says why.
    h.hangWith("receipt.png", {"Taxi fare paid with 4111 1111 1111 1111"});
    // Taken before the question, so an equal count afterwards shows that no request was made.
    const std::size_t sent = server.paths().size();
    h.ask("how much was the taxi fare?");
    ASSERT_TRUE(serveUntil([&] { return h.answered(); }, 15000));
    EXPECT_EQ(hub.stripOverlay().askCard()->modelFailure, Failure::privateText);
    EXPECT_EQ(server.paths().size(), sent);
}

TEST(Ask, AnEditWhileTheModelThinksDropsTheCardForGoodAndAskingAgainReplacesTheFirstRun) {
    AskHub h("languageModelAddress=http://127.0.0.1:9\n");
    auto& hub = h.start(true);
    h.hangWith("taxi.png", askTaxiLines);
    auto& overlay = hub.stripOverlay();
    hub.beginSearch(std::nullopt);
    // Counts the card signals whose phase is past working, which is how a late delivery from a
    // dropped run would show.
    int finals = 0;
    QObject::connect(&overlay, &StripOverlayModel::askCardChanged, [&] {
        if (overlay.askCard() && overlay.askCard()->phase != AskCard::Phase::working) ++finals;
    });

    h.model->held = true;
    h.ask("taxi fare?");
    // Only now is the run inside the model. An edit made earlier could stop it at the search and
    // would not test a late answer.
    ASSERT_TRUE(serveUntil([&] { return h.model->asked() == 1; }));
    // The text differs, so ask() makes an edit, which drops the card. Without its question mark it
    // is a plain search and brings no new card.
    h.ask("taxi fare");
    EXPECT_FALSE(overlay.askCard());
    h.model->release();
    // The condition never holds, so this serves events for the whole limit and gives a late result
    // time to arrive.
    serveUntil([] { return false; }, 300);
    EXPECT_FALSE(overlay.askCard());
    EXPECT_EQ(finals, 0);

    h.model->held = true;
    h.ask("taxi fare?");
    ASSERT_TRUE(serveUntil([&] { return h.model->asked() == 2; }));
    h.ask("taxi fare?");
    EXPECT_EQ(overlay.askCard()->phase, AskCard::Phase::working) << "asking again starts over";
    // The second run reaches the model while the first still waits there. The release below lets
    // both finish, and only the later one may deliver.
    ASSERT_TRUE(serveUntil([&] { return h.model->asked() == 3; }));
    h.model->release();
    ASSERT_TRUE(serveUntil([&] { return h.answered(); }));
    serveUntil([] { return false; }, 300);
    EXPECT_EQ(finals, 1) << "the first run delivers nothing";
}

TEST(Ask, TheRiverAnswersInItsOwnCardAndTheVeilFollowsTheScreenButNeverReachesAReplacedCard) {
    AskHub h;
    auto& hub = h.start(false);
    const Lantern taxi = h.hangWith("taxi.png", askTaxiLines);
    h.waitForUpdate([&] { h.store->takeDown({taxi.id}, RemovalDisposition::basket, false); });
    // The capture was taken down to the basket first and goes to the river from there; the result
    // is the number sent.
    ASSERT_EQ(h.store->sendToRiver({taxi.id}), 1);
    ASSERT_TRUE(serveUntil([&] { return hub.river()->lanterns.size() == 1; }));
    hub.showRiver(std::nullopt);
    ASSERT_TRUE(hub.river()->window());
    RiverModel& river = hub.river()->window()->model();

    river.setQuery("how much was the taxi fare?");
    river.onSubmit(river.query());
    ASSERT_TRUE(river.askCard());
    ASSERT_TRUE(serveUntil([&] { return river.askCard()->phase != AskCard::Phase::working; }));
    EXPECT_EQ(river.askCard()->phase, AskCard::Phase::possible);
    ASSERT_EQ(river.askCard()->sources.size(), 1u);
    EXPECT_TRUE(river.askCard()->sources[0].caption.ends_with(" · River")) << river.askCard()->sources[0].caption;
    EXPECT_FALSE(hub.stripOverlay().askCard()) << "the strip keeps its own question";

    // The veil turned on: veiled at once, the veiled picture follows.
    h.settings->setVeilOn(true);
    EXPECT_EQ(river.askCard()->sources[0].veil, VeilLevel::veiled);
    ASSERT_TRUE(serveUntil([&] { return river.askCard()->sources[0].veiled.has_value(); }));

    // Turned off, the card shown without its veiled picture, and on again: the card replaced
    // before the veiled picture is made gets none of it.
    h.settings->setVeilOn(false);
    AskCard bare = *river.askCard();
    // With the veiled picture removed, turning the veil on has to make it again, which gives the
    // test a run to overtake.
    bare.sources[0].veiled.reset();
    river.setAskCard(bare);
    h.settings->setVeilOn(true);
    AskCard replaced = *river.askCard();
    // Only the question differs and the source is the same capture, so matching the source alone
    // would not tell the two cards apart.
    replaced.question = "another question";
    river.setAskCard(replaced);
    // Gives a picture made for the earlier card time to arrive before the check that it did not.
    serveUntil([] { return false; }, 300);
    EXPECT_FALSE(river.askCard()->sources[0].veiled);
}
