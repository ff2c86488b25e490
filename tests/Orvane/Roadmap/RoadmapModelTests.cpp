/*
 * Runs RoadmapModel with a real RoadmapClient against a fake service and checks the state a view
 * would read: phase, payload, notice, pending votes and draft. Operations finish through a
 * callback, which the fixture's run turns into a blocking call by serving events until it fires.
 * Tests then look at the model, at the signals it sent and at the requests the fake recorded. Many
 * cases start with load(), since votes need features and a failure is treated differently once
 * content is there.
 */
#include "Orvane/Roadmap/RoadmapModel.h"

#include "Orvane/WidgetApplication.h"
#include "OrvaneCore/Support/Json.h"
#include "Support/FakeRoadmapService.h"
#include "Support/ServeUntil.h"

#include <gtest/gtest.h>

using namespace orvane;
using Failure = RoadmapClient::Failure;
using Phase = RoadmapModel::Phase;
using orvane::test::FakeRoadmapService;
using orvane::test::serveUntil;

namespace {

struct RoadmapModelTest : ::testing::Test {
    RoadmapModelTest() {
        orvane::testing::ensureWidgetApplication();
        model = std::make_unique<RoadmapModel>(
            RoadmapClient(QUrl(QString::fromStdString(service.address())), "k", "en"),
            [this](const QUrl& url) { contacts.push_back(url); });
    }

    // Runs an operation of the model to its end.
    void run(const std::function<void(std::function<void()>)>& operation) {
        // ASSERT returns from run alone, so a test whose operation never ended still goes on after
        // the failure is recorded.
        bool ended = false;
        operation([&] { ended = true; });
        ASSERT_TRUE(serveUntil([&] { return ended; }, 20000));
    }
    void load() { run([this](auto done) { model->load(done); }); }
    void vote(std::int64_t id) {
        // The model takes the vote's direction from the feature it is handed: one not voted for
        // sends true, one voted for sends false.
        const RoadmapFeature feature = featureWithId(id);
        run([&](auto done) { model->vote(feature, done); });
    }
    void suggest() { run([this](auto done) { model->suggest(done); }); }

    RoadmapFeature featureWithId(std::int64_t id) const {
        for (const auto& f : model->payload().features)
            if (f.id == id) return f;
        ADD_FAILURE() << "no feature " << id;
        return {};
    }
    std::size_t requestsTo(const std::string& path) const {
        std::size_t n = 0;
        // Matches the whole path, so requests to /roadmap/vote are not counted for /roadmap.
        for (const auto& r : service.requests()) n += r.path == path;
        return n;
    }

    // Members are destroyed in reverse order, so the model goes first, while the service and the
    // contacts its callback writes to still exist.
    FakeRoadmapService service;
    std::vector<QUrl> contacts;
    std::unique_ptr<RoadmapModel> model;
};

} // namespace

TEST_F(RoadmapModelTest, ANewModelLoadsAndKeepsItsContentThroughFailedReloadsUnlessRefused) {
    EXPECT_EQ(model->phase(), Phase::loading());
    EXPECT_EQ(model->payload().suggestionsLeft, 5);
    load();
    EXPECT_EQ(model->phase(), Phase::loaded());
    EXPECT_EQ(model->payload().features.size(), 3u);
    ASSERT_EQ(contacts.size(), 1u) << "each request is noted before it goes out";
    EXPECT_EQ(contacts[0].host(), "127.0.0.1");

    // An equal reply changes nothing a view would redraw.
    int payloadChanges = 0, phaseChanges = 0;
    QObject::connect(model.get(), &RoadmapModel::payloadChanged, [&] { ++payloadChanges; });
    QObject::connect(model.get(), &RoadmapModel::phaseChanged, [&] { ++phaseChanges; });
    load();
    EXPECT_EQ(payloadChanges + phaseChanges, 0);

    // With content shown, a failed reload goes to the notice and leaves the phase alone; the 403
    // further down is the exception that replaces the phase.
    service.answer("/roadmap", 500, "{}");
    load();
    EXPECT_EQ(model->phase(), Phase::loaded());
    EXPECT_EQ(model->notice(), Failure::server);
    EXPECT_EQ(model->payload().features.size(), 3u) << "the content stays under the notice";

    service.answer("/roadmap", 200, FakeRoadmapService::samplePayload);
    load();
    EXPECT_EQ(model->notice(), Failure::server) << "a notice outlives later loads";

    service.answer("/roadmap", 403, "{}");
    load();
    EXPECT_EQ(model->phase(), Phase::failed(Failure::refused)) << "a refusal withdraws the content";
}

TEST_F(RoadmapModelTest, WithNothingLoadedAFailureIsThePhaseAndTheNextLoadStartsOverFromLoading) {
    service.stop();
    load();
    EXPECT_EQ(model->phase(), Phase::failed(Failure::offline));
    EXPECT_EQ(model->notice(), std::nullopt);

    FakeRoadmapService again;
    // A second model is needed because the fixture's service has stopped listening. Its contact
    // callback is left empty, which the model must allow.
    RoadmapModel other(RoadmapClient(QUrl(QString::fromStdString(again.address())), "k", "en"), {});
    again.answer("/roadmap", 429, "{}");
    run([&](auto done) { other.load(done); });
    EXPECT_EQ(other.phase(), Phase::failed(Failure::limit));
    again.answer("/roadmap", 200, FakeRoadmapService::samplePayload);
    std::vector<Phase> seen;
    // Connected after the first failure, so the list holds the second load alone: failed gives way
    // to loading before the reply brings loaded.
    QObject::connect(&other, &RoadmapModel::phaseChanged, [&] { seen.push_back(other.phase()); });
    run([&](auto done) { other.load(done); });
    EXPECT_EQ(seen, (std::vector{Phase::loading(), Phase::loaded()}));

    // The pane left during a load: the cancelled request ends as offline, over the content.
    again.hang();
    bool ended = false;
    auto request = other.load([&] { ended = true; });
    // The two finished loads were the first two requests, so the third is the one hanging now.
    ASSERT_TRUE(serveUntil([&] { return again.requests().size() == 3; }));
    request.cancel();
    ASSERT_TRUE(serveUntil([&] { return ended; }));
    EXPECT_EQ(other.phase(), Phase::loaded());
    EXPECT_EQ(other.notice(), Failure::offline);
}

TEST_F(RoadmapModelTest, AVoteShowsAtOnceAndIsUndoneWithAReloadWhenVotingHasClosed) {
    load();
    std::vector<bool> shownWhilePending;
    // Exactly one entry shows two things: 42 is already pending when payloadChanged announces the
    // vote, and the accepted reply does not change the payload again while it is pending.
    QObject::connect(model.get(), &RoadmapModel::payloadChanged, [&] {
        if (model->pendingVotes().contains(42)) shownWhilePending.push_back(featureWithId(42).voted);
    });
    vote(42);
    EXPECT_EQ(shownWhilePending, std::vector{true});
    EXPECT_TRUE(featureWithId(42).voted);
    EXPECT_EQ(featureWithId(42).heat, 2) << "interest waits for the service's next count";
    EXPECT_TRUE(model->pendingVotes().empty());
    EXPECT_EQ(requestsTo("/roadmap"), 1u) << "a vote that succeeds reloads nothing";

    service.answer("/roadmap/vote", 409, "{}");
    service.answer("/roadmap", 200, FakeRoadmapService::samplePayload);
    std::size_t loadsWhilePending = 0;
    // The signal also comes when the vote starts, with 7 pending, and is skipped then. Once the
    // set is empty, the count is the first load plus the reload, 2; clearing the vote before
    // reloading would give 1.
    QObject::connect(model.get(), &RoadmapModel::pendingVotesChanged, [&] {
        if (model->pendingVotes().empty()) loadsWhilePending = requestsTo("/roadmap");
    });
    vote(7);
    EXPECT_FALSE(featureWithId(7).voted);
    EXPECT_EQ(model->notice(), Failure::closed);
    EXPECT_EQ(loadsWhilePending, 2u) << "the button comes back only after the reload";

    // Unlike 409, a 500 brings no reload, so the count of loads stays at 2.
    service.answer("/roadmap/vote", 500, "{}");
    vote(7);
    EXPECT_EQ(model->notice(), Failure::server);
    EXPECT_EQ(requestsTo("/roadmap"), 2u);
}

TEST_F(RoadmapModelTest, AShippedFeatureTakesNoNewVoteButGivesOneBack) {
    load();
    const std::size_t before = service.requests().size();
    // The model must call done even though it sends nothing, or run would wait in vain.
    vote(3);
    EXPECT_EQ(service.requests().size(), before) << "nothing sent for a shipped feature not voted for";
    EXPECT_FALSE(featureWithId(3).voted);

    // Only this copy says voted while the model's own payload does not, so the model has to go by
    // the feature it is handed.
    RoadmapFeature voted = featureWithId(3);
    voted.voted = true;
    run([&](auto done) { model->vote(voted, done); });
    EXPECT_EQ(json::parse(service.requests().back().body)->at("vote"), false);
}

TEST_F(RoadmapModelTest, ADraftIsSentWhenItsTrimmedLengthFitsAndSuggestionsAreLeft) {
    load();
    // The first draft is 12 bytes long but 9 once trimmed, so it is refused. Both limits, 10 and
    // 1000, are themselves allowed.
    const std::pair<std::string, bool> drafts[] = {
        {"  " + std::string(9, 'x') + "\n", false}, {std::string(10, 'x'), true},
        {std::string(1000, 'x'), true},             {std::string(1001, 'x'), false},
    };
    for (const auto& [draft, sendable] : drafts) {
        model->setDraft(draft);
        EXPECT_EQ(model->canSend(), sendable) << draft.size();
    }

    model->setDraft("\n  Please add a dark strip  \n");
    model->setIncludeVersion(false);
    suggest();
    // The reload that follows an accepted suggestion is the last request, so the suggestion is the
    // one before it.
    EXPECT_EQ(*json::parse(service.requests().at(service.requests().size() - 2).body),
              (json::Json{{"text", "Please add a dark strip"}, {"key", "k"}, {"language", "en"}}))
        << "trimmed, without versions when they are not to be included";
    EXPECT_EQ(service.requests().back().path, "/roadmap") << "an accepted suggestion reloads";
    EXPECT_EQ(model->draft(), "");
    EXPECT_TRUE(model->sent());
    EXPECT_FALSE(model->sending());

    model->setDraft("Another idea for the strip");
    model->setIncludeVersion(true);
    service.answer("/roadmap/suggest", 429, "{}");
    suggest();
    EXPECT_EQ(model->notice(), Failure::limit);
    // The limit status sets the count to 0 without a reload: the last request is still the
    // suggestion. That zero blocks canSend, though the draft's length fits.
    EXPECT_EQ(model->payload().suggestionsLeft, 0);
    EXPECT_EQ(model->draft(), "Another idea for the strip") << "a refused draft is kept";
    EXPECT_FALSE(model->sent());
    EXPECT_FALSE(model->canSend());
    const auto sent = *json::parse(service.requests().back().body);
    EXPECT_TRUE(sent.contains("appVersion") && sent.contains("os"));
}

TEST(RoadmapModel, TheAppVersionLineNamesAnUnknownPartWithAQuestionMark) {
    orvane::testing::ensureWidgetApplication();
    // The version and build number belong to the one application object of the process, so both
    // are saved here and put back at the end for other tests.
    const QString version = QCoreApplication::applicationVersion();
    const QVariant build = qApp->property("buildNumber");
    QCoreApplication::setApplicationVersion("2.1");
    qApp->setProperty("buildNumber", "340");
    EXPECT_EQ(RoadmapModel::appVersionLine(), "2.1 (340)");
    qApp->setProperty("buildNumber", QVariant());
    EXPECT_EQ(RoadmapModel::appVersionLine(), "2.1 (?)");
    QCoreApplication::setApplicationVersion(version);
    qApp->setProperty("buildNumber", build);
}
