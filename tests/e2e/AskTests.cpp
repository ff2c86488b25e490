// A question typed into the strip's search and sent with Return is answered from the captures:
// the likely images with their matching line while no model is set up, the model's sentence with
// its numbered picture once one is.
#include "e2e/StripWorld.h"
#include "FakeModelServer.h"

using namespace orvane::e2e;

namespace {

bool analysed(const HubWorld& w, const fs::path& file) {
    const auto id = w.lantern(file, "id");
    return !id.empty() && !rows(w.database(), "SELECT rowid FROM analysis WHERE lantern_id = '" + id.front() + "'").empty();
}

// Opens the strip's search, types the question and presses Return, as a person would.
void ask(StripScreen& screen) {
    ASSERT_TRUE(waitUntil([&] { return !screen.panelShown(); }));
    ASSERT_TRUE(tell({"orvane://search"}));
    ASSERT_TRUE(waitUntil([&] {
        const auto bar = screen.controls();
        return bar.size() == 1 && bar.front().width() == 440;
    }));
    // Typed only once the strip's window has the keyboard: keys sent earlier go elsewhere.
    const auto panel = screen.panel();
    ASSERT_TRUE(panel);
    ASSERT_TRUE(waitUntil([&] {
        return outputOf({"xdotool", "getwindowfocus"}).value_or("").find(std::to_string(*panel)) != std::string::npos;
    })) << outputOf({"xdotool", "getwindowfocus"}).value_or("");
    Process({"xdotool", "type", "--delay", "40", "how much was the taxi fare?"}).wait();
    Process({"xdotool", "key", "Return"}).wait();
}

// What the screen reads under the search field once `wanted` shows there.
std::string answerText(StripScreen& screen, const std::string& name, const std::string& wanted) {
    std::string text;
    waitUntil([&] {
        const auto bar = screen.controls();
        if (bar.size() != 1) return false;
        text = textIn(screen.grab(name), bar.front(), name + "-card");
        return text.find(wanted) != std::string::npos;
    }, std::chrono::seconds(40));
    return text;
}

} // namespace

TEST(Ask, AQuestionShowsTheLikelyImagesWithoutAModelAndTheModelsAnswerWithOne) {
    orvane::test::FakeModelServer model;
    model.answerContent(R"({"found":true,"answer":"The taxi fare was 45 dollars (1).","sources":[1]})");
    HubWorld w;
    auto app = w.start();
    ASSERT_TRUE(app);
    const auto taxi = w.screenshots() / "Taxi.png";
    writeTextImage(taxi, {"Taxi fare to the airport", "45 dollars"});
    ASSERT_TRUE(w.hangs(taxi));
    ASSERT_TRUE(waitUntil([&] { return analysed(w, taxi); }, std::chrono::seconds(40)));

    StripScreen screen;
    ask(screen);
    const std::string possible = answerText(screen, "ask-possible", "Images that may hold the answer");
    EXPECT_NE(possible.find("Images that may hold the answer"), std::string::npos) << possible;
    EXPECT_NE(possible.find("Taxi fare to the airport 45 dollars"), std::string::npos) << possible;
    EXPECT_TRUE(model.requests().empty()) << "no address, no call";

    app->signal(SIGTERM);
    ASSERT_EQ(app->wait(), 0);
    writeBytes(w.config(), "languageModelAddress=" + model.address() + "\nlanguageModelName=test-model\n", std::ios::app);
    auto again = w.start();
    ASSERT_TRUE(again);
    ask(screen);
    const std::string answered = answerText(screen, "ask-answered", "45 dollars (1)");
    EXPECT_NE(answered.find("The taxi fare was 45 dollars (1)."), std::string::npos) << answered;
    std::string asked;
    for (const auto& request : model.requests())
        if (request.find("Question: how much was the taxi fare") != std::string::npos) asked = request;
    ASSERT_FALSE(asked.empty());
    const auto screenshots = asked.find("Screenshots:");
    ASSERT_NE(screenshots, std::string::npos) << asked;
    EXPECT_NE(asked.find("Taxi fare to the airport", screenshots), std::string::npos) << asked;
}
