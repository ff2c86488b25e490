/*
 * Checks how a bug report model prepares its steps and how its setters and status behave. Calling
 * start() compares neighbouring shots, makes thumbnails, gathers environment lines and, when a
 * language model is supplied, drafts captions; the tests wait on isPrepared() before reading the
 * results. A local fake server stands in for the language model and keeps the requests, so a test
 * can tell which steps were asked about. Waits land in HeldTimers and end when a test runs their
 * callbacks, so no test sleeps through the three seconds of a status.
 */
#include "BugReportTestSupport.h"

#include "OrvaneSystem/Assistant/OpenAICompatibleLanguageModel.h"
#include "OrvaneSystem/FakeModelServer.h"
#include "Support/TemporaryFolder.h"

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::testing;
namespace fs = std::filesystem;

namespace {

struct BugReportModelTest : ::testing::Test {
    void SetUp() override { test::ensureGuiApplication(); }
    TemporaryFolder folder;
    HeldTimers timers;
};

// Counts requests, not occurrences: a request that holds the text twice still counts once.
std::size_t requestsHolding(const std::vector<std::string>& requests, const std::string& part) {
    return std::size_t(std::ranges::count_if(requests, [&](const std::string& r) { return r.find(part) != std::string::npos; }));
}

} // namespace

TEST_F(BugReportModelTest, PreparesEnvironmentChangesAndPicturesInTurnWithoutAModel) {
    // Two same-sized shots that differ in one block, then one of another size.
    const fs::path a = writeShot(folder / "a.png", {400, 300}, Qt::white);
    // The block starts at 300 of 400 pixels across and 20 of 300 down, which gives the expected
    // box corner of 0.75 and about 0.067. The tolerance of 0.02 allows 8 pixels across and 6 down.
    const fs::path b = writeShot(folder / "b.png", {400, 300}, Qt::white, QRect(300, 20, 60, 40));
    const fs::path c = writeShot(folder / "c.png", {200, 300}, Qt::white);
    BugReportStep::Facts noted;
    noted.note = "I pressed Save";
    noted.title = "Export dialog";
    noted.context = CaptureContext(LanternID::make(), "Issue 4", "https://example.org/4", "");
    noted.lantern.sourceApp = "org.example.Missing";
    BugReportModel model({stepFor(a, 100), stepFor(b, 110, noted), stepFor(c, 120)}, heldPreparation(timers));
    EXPECT_EQ(model.steps()[1]->caption(), "I pressed Save") << "the note first, else the summary's title";
    model.start();
    ASSERT_TRUE(serveUntil([&] { return model.isPrepared(); }));

    EXPECT_TRUE(model.steps()[0]->changes().empty());
    // Must stop the test on failure, because the next line indexes the list.
    ASSERT_EQ(model.steps()[1]->changes().size(), 1u);
    const Rect box = model.steps()[1]->changes()[0];
    EXPECT_NEAR(box.x, 0.75, 0.02);
    EXPECT_NEAR(box.y, 20.0 / 300, 0.02);
    EXPECT_TRUE(model.steps()[2]->changes().empty()) << "pictures of different sizes are not compared";
    for (const BugReportStep* step : model.steps()) {
        ASSERT_TRUE(step->thumbnail());
        EXPECT_FALSE(step->isDrafting());
    }
    // A shot this small keeps its full size as a thumbnail.
    EXPECT_EQ(model.steps()[0]->thumbnail()->size(), QSize(400, 300));

    const auto& lines = model.environment();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.front().label, "System");
    // Ties this test to a Linux host.
    EXPECT_NE(lines.front().value.find("Linux"), std::string::npos);
    // Exactly one match is wanted, so a line listed twice fails as well as a missing one.
    const auto has = [&](const std::string& label, const std::string& value) {
        return std::ranges::count(lines, EnvironmentLine{label, value}) == 1;
    };
    EXPECT_TRUE(has("App", "org.example.Missing")) << "an app that is not installed is named by its id";
    EXPECT_TRUE(has("Captured at", "Issue 4 \u2014 https://example.org/4"));

    // Leaving the environment out affects the report that is made; the model keeps its lines, so
    // the choice can be turned back.
    model.setIncludeEnvironment(false);
    EXPECT_TRUE(model.makeReport().environment.empty());
    EXPECT_FALSE(model.environment().empty());
    // Image names count from one with two digits, so index 2 gives 03.
    EXPECT_EQ(model.makeReport().steps[2].imageName, "03.png");
}

TEST_F(BugReportModelTest, DraftsEachCaptionOnceAndKeepsWhatTheUserTyped) {
    test::FakeModelServer server;
    // The caption is taken from the sentence field of this JSON, which is why the second step ends
    // up as "Click Export" whatever its own text says.
    server.answerContent(R"({"sentence":"Click Export"})");
    auto languageModel = std::make_shared<OpenAICompatibleLanguageModel>(LanguageModelEndpoint{server.address(), "tiny"},
                                                                         std::chrono::seconds(20));
    const fs::path shot = writeShot(folder / "a.png", {40, 30}, Qt::white);
    const auto facts = [](const std::string& text) {
        BugReportStep::Facts f;
        f.text = text;
        return f;
    };
    // The four steps cover the cases in order: edited while drafting, drafted normally, edited
    // before the start, and too little text to ask about.
    BugReportModel model({stepFor(shot, 1, facts("Export the layers now")), stepFor(shot, 2, facts("Overwrite the file")),
                          stepFor(shot, 3, facts("Edited before the drafting came")), stepFor(shot, 4, facts("tiny"))},
                         heldPreparation(timers, languageModel));
    // The user types into the first caption while it is being drafted, and into the third before.
    BugReportStep& first = *model.steps()[0];
    // The signal fires when drafting starts and again when it ends. Returning early on the second
    // keeps the typing inside the drafting, so the answer arrives at a step already marked as
    // edited and must be dropped.
    QObject::connect(&first, &BugReportStep::isDraftingChanged, &model, [&] {
        if (!first.isDrafting()) return;
        first.setCaption("My own words");
        first.setEdited(true);
    });
    model.steps()[2]->setCaption("Typed early");
    model.steps()[2]->setEdited(true);
    int drafting = 0;
    // Connected after the early edit and counting both directions of the flag, so even a brief
    // start of drafting would show.
    QObject::connect(model.steps()[2], &BugReportStep::isDraftingChanged, &model, [&] { ++drafting; });

    model.start();
    ASSERT_TRUE(serveUntil([&] { return model.isPrepared(); }, 30000));
    EXPECT_EQ(first.caption(), "My own words");
    EXPECT_EQ(model.steps()[1]->caption(), "Click Export");
    EXPECT_EQ(model.steps()[2]->caption(), "Typed early");
    EXPECT_EQ(drafting, 0) << "an edited step is never drafted";
    EXPECT_EQ(model.steps()[3]->caption(), "") << "too little text and no note: nothing is asked";
    for (const BugReportStep* step : model.steps()) EXPECT_FALSE(step->isDrafting());
    const auto requests = server.requests();
    // Only the first two steps send a request. The first one's answer is discarded, but its
    // request had already gone out.
    EXPECT_EQ(requests.size(), 2u);
    EXPECT_EQ(requestsHolding(requests, "Export the layers now"), 1u);
    EXPECT_EQ(requestsHolding(requests, "Overwrite the file"), 1u);
}

TEST_F(BugReportModelTest, SettersSignalOnlyRealChanges) {
    // The shot is never written, which does no harm here as the model isn't started.
    BugReportModel model({stepFor(folder / "none.png", 1)}, heldPreparation(timers));
    int title = 0, changes = 0;
    QObject::connect(&model, &BugReportModel::titleChanged, &model, [&] { ++title; });
    QObject::connect(model.steps()[0], &BugReportStep::changesChanged, &model, [&] { ++changes; });
    model.setTitle("Crash");
    model.setTitle("Crash");
    model.steps()[0]->setChanges({{0.1, 0.1, 0.2, 0.2}});
    // Builds a new list with equal values, so the signal has to depend on comparing contents.
    model.steps()[0]->setChanges({{0.1, 0.1, 0.2, 0.2}});
    EXPECT_EQ(title, 1);
    EXPECT_EQ(changes, 1);
}

TEST_F(BugReportModelTest, AStatusGoesThreeSecondsLaterUnlessAnotherReplacedIt) {
    BugReportModel model({}, heldPreparation(timers));
    model.setStatus("Saved");
    // Clearing only queues a wait that remembers the text; the status stays until that wait ends.
    model.clearStatus("Saved");
    model.setStatus("Markdown copied");
    model.clearStatus("Markdown copied");
    ASSERT_EQ(timers.waiting.size(), 2u);
    EXPECT_EQ(timers.waiting[0].first, 3);
    // The first wait ends: "Saved" is no longer shown, so the newer status stays.
    auto first = std::move(timers.waiting[0].second);
    first();
    EXPECT_EQ(model.status(), "Markdown copied");
    // The text of this wait still matches the status shown, so now it is cleared.
    timers.waiting[1].second();
    EXPECT_EQ(model.status(), std::nullopt);
}
