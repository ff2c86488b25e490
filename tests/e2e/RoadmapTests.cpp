// The roadmap pane of the running application against a roadmap service of the tests' own on
// 127.0.0.1: its content is read off grabs with the text engine, its buttons are pressed where
// their labels are read, and the service keeps every request the pane made.
#include "e2e/DesktopWindows.h"
#include "e2e/HubWorld.h"
#include "e2e/IntentRoundTrips.h"
#include "e2e/ScreenWords.h"
#include "Support/FakeRoadmapService.h"

#include "OrvaneCore/Support/Json.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

using namespace orvane::e2e;
using namespace std::chrono_literals;
using orvane::test::FakeRoadmapService;

namespace {

// The settings window's detail column starts after its sidebar.
constexpr int sidebarWidth = 214;

struct Pane {
    std::string window;
    std::vector<Word> found;

    // Grabs the window and reads the words of its detail column, in window coordinates.
    void read(const std::string& name) {
        const QImage shot = grab(window, fs::path(ORVANE_E2E_GRABS) / (name + ".png"));
        found = words(shot.copy(sidebarWidth, 0, shot.width() - sidebarWidth, shot.height()), name + "-words");
        for (Word& word : found) word.box.translate(sidebarWidth, 0);
    }
    bool shows(const std::string& text) const { return !boxesOf(found, text).empty(); }
    // Reads until the word shows, or the time is up.
    bool waitFor(const std::string& text, const std::string& name) {
        return waitUntil([&] { return read(name), shows(text); }, 15s);
    }
    // The topmost place where the word was read, right of `from` (the buttons end the rows).
    std::optional<QRect> topmost(const std::string& text, int from = 0) const {
        std::optional<QRect> best;
        for (const Word& word : found)
            if (word.text == text && word.box.left() >= from && (!best || word.box.top() < best->top())) best = word.box;
        return best;
    }
    // Where the word was read on the same row as another place.
    std::optional<QRect> onRowOf(const std::string& text, const QRect& other) const {
        for (const Word& word : found)
            if (word.text == text && std::abs(word.box.center().y() - other.center().y()) < 8) return word.box;
        return std::nullopt;
    }
    void click(QPoint at) const {
        Process({"xdotool", "mousemove", "--window", window, std::to_string(at.x()), std::to_string(at.y()), "click", "1"})
            .wait();
    }
};

std::size_t requestsTo(const FakeRoadmapService& service, const std::string& path) {
    std::size_t n = 0;
    for (const auto& request : service.requests()) n += request.path == path;
    return n;
}

std::optional<Pane> openRoadmap() {
    if (!run("orvane://roadmap")) return std::nullopt;
    std::vector<std::string> windows;
    if (!waitUntil([&] { return !(windows = windowsTitled("Orvane Settings")).empty(); })) return std::nullopt;
    return Pane{windows.front(), {}};
}

} // namespace

TEST(Roadmap, ThePaneShowsTheServicesRoadmapVotesSuggestsAndKeepsItsContentWhenTheServiceGoes) {
    FakeRoadmapService service;
    HubWorld w("roadmapServer=" + service.address() + "\n");
    std::unique_ptr<Process> manager;
    ASSERT_TRUE(openWindowManager(manager)) << "openbox did not start";
    // The identity key is kept in the Secret Service: an unlocked keyring of the test's own.
    Process keyring({"sh", "-c", "printf test | exec gnome-keyring-daemon --foreground --unlock --components=secrets"});
    Process secrets({"gdbus", "wait", "--session", "--timeout", "20", "org.freedesktop.secrets"});
    ASSERT_EQ(secrets.wait(25s), 0);
    auto app = std::make_unique<Process>(orvaneCommand());
    ASSERT_TRUE(waitForEnvironment());

    auto pane = openRoadmap();
    ASSERT_TRUE(pane);
    ASSERT_TRUE(pane->waitFor("Planned", "roadmap-loaded")) << "no roadmap read in the pane";
    EXPECT_TRUE(pane->shows("Sticky")) << "the service's feature title";

    // "Vote" on the first planned feature, the most requested one; the introduction line begins
    // with the word too, at the column's left.
    const int half = windowSize(pane->window).first / 2;
    const auto vote = pane->topmost("Vote", half);
    ASSERT_TRUE(vote);
    pane->click(vote->center());
    ASSERT_TRUE(waitUntil([&] { return requestsTo(service, "/roadmap/vote") == 1; }));
    const auto voted = orvane::json::parse(service.requests().back().body);
    ASSERT_TRUE(voted);
    ASSERT_TRUE(voted->contains("key") && (*voted)["key"].is_string());
    const std::string key = (*voted)["key"].get<std::string>();
    EXPECT_EQ(key.size(), 64u) << "256 random bits";
    EXPECT_EQ(*voted, (orvane::json::Json{{"feature", 42}, {"vote", true}, {"key", key}, {"language", "en"}}));
    // The voted capsule is amber, its dark label hard for the text engine: its colour is read instead.
    const auto amberAt = [&](QPoint at, const std::string& name) {
        const QRgb pixel = grab(pane->window, fs::path(ORVANE_E2E_GRABS) / (name + ".png")).pixel(at + QPoint(0, 8));
        return qRed(pixel) > 230 && qGreen(pixel) > 150 && qGreen(pixel) < 200 && qBlue(pixel) < 130;
    };
    EXPECT_TRUE(waitUntil([&] { return amberAt(vote->center(), "roadmap-voted"); }, 10s)) << "no Voted capsule";
    EXPECT_EQ(orvane::json::parse(service.requests().front().body)->at("key"), key) << "one identity for every request";

    // Voting closed meanwhile: the vote comes back, the notice says why and the roadmap reloads.
    service.answer("/roadmap/vote", 409, "{}");
    const auto second = pane->topmost("Vote", half);
    ASSERT_TRUE(second);
    pane->click(second->center());
    EXPECT_TRUE(pane->waitFor("Voting", "roadmap-closed")) << "no notice read";
    EXPECT_TRUE(waitUntil([&] { return requestsTo(service, "/roadmap") == 2; }));
    EXPECT_TRUE(pane->waitFor("Vote", "roadmap-closed-reloaded"));

    // Several requests, one entry of the network log an hour.
    const auto log = orvane::json::parse(readFile(w.home() / "data" / "Orvane" / "network-log.json"));
    ASSERT_TRUE(log);
    std::size_t entries = 0;
    for (const auto& entry : (*log)["entries"])
        entries += entry["purpose"] == "roadmap" && entry["host"] == "127.0.0.1";
    EXPECT_EQ(entries, 1u) << log->dump();

    // A suggestion without the versions carries neither.
    const auto suggestTab = pane->topmost("Suggest");
    ASSERT_TRUE(suggestTab);
    pane->click(suggestTab->center());
    ASSERT_TRUE(pane->waitFor("Include", "roadmap-suggest"));
    pane->click(pane->topmost("Include")->center());
    pane->click(pane->topmost("Include")->center() - QPoint(0, 60));
    Process({"xdotool", "type", "--delay", "20", "Please let captures carry a note"}).wait();
    Process({"xdotool", "key", "--clearmodifiers", "ctrl+Return"}).wait();
    ASSERT_TRUE(waitUntil([&] { return requestsTo(service, "/roadmap/suggest") == 1; })) << "Ctrl+Return sent nothing";
    for (const auto& request : service.requests())
        if (request.path == "/roadmap/suggest") {
            const auto body = orvane::json::parse(request.body);
            ASSERT_TRUE(body);
            EXPECT_EQ(*body, (orvane::json::Json{{"text", "Please let captures carry a note"}, {"key", key}, {"language", "en"}}));
        }
    EXPECT_TRUE(pane->waitFor("Thanks!", "roadmap-sent"));

    // The service goes: Reload keeps the roadmap and adds the notice.
    service.stop();
    pane->read("roadmap-before-reload");
    // The tab, not the pane's title above it.
    const auto roadmapTab = pane->onRowOf("Roadmap", *suggestTab);
    ASSERT_TRUE(roadmapTab);
    pane->click(roadmapTab->center());
    ASSERT_TRUE(pane->waitFor("Planned", "roadmap-again"));
    // The reload button ends the header row, at the column's right margin.
    const int width = windowSize(pane->window).first;
    pane->click(QPoint(width - 26 - 12, roadmapTab->center().y()));
    EXPECT_TRUE(pane->waitFor("reach", "roadmap-offline-notice")) << "no notice after the failed reload";
    EXPECT_TRUE(pane->shows("Planned")) << "the content stays";

    // With nothing loaded, the failure view offers to try again.
    app->signal(SIGTERM);
    ASSERT_EQ(app->wait(), 0);
    app = std::make_unique<Process>(orvaneCommand());
    ASSERT_TRUE(waitForEnvironment());
    auto fresh = openRoadmap();
    ASSERT_TRUE(fresh);
    EXPECT_TRUE(fresh->waitFor("Again", "roadmap-offline")) << "no Try Again with nothing loaded";
}

// A fresh account: the keyring service runs with no keyring yet, and the identity key's first ask
// brings up its prompter's "Choose password for new keyring", which nobody answers for a while and
// then closes. The application keeps answering and shows the pane at once, then says there is no key.
TEST(Roadmap, AKeyringPromptNobodyAnswersHoldsNothingAndOnceClosedThePaneSaysThereIsNoKey) {
    if (!fs::exists("/usr/libexec/gcr-prompter")) GTEST_SKIP() << "gcr's prompter is not installed";
    FakeRoadmapService service;
    HubWorld w("roadmapServer=" + service.address() + "\n");
    std::unique_ptr<Process> manager;
    ASSERT_TRUE(openWindowManager(manager)) << "openbox did not start";
    Process keyring({"gnome-keyring-daemon", "--foreground", "--components=secrets"});
    Process secrets({"gdbus", "wait", "--session", "--timeout", "20", "org.freedesktop.secrets"});
    ASSERT_EQ(secrets.wait(25s), 0);
    // A capture on the strip, so the intent the stalls are measured by has one to answer with.
    auto app = w.start();
    ASSERT_TRUE(app);
    IntentRoundTrips trips;
    ASSERT_TRUE(trips.settle());

    auto pane = openRoadmap();
    ASSERT_TRUE(pane) << "no settings window while the keyring asks";
    std::vector<std::string> prompts;
    ASSERT_TRUE(waitUntil([&] { return !(prompts = lines(outputOf({"xdotool", "search", "--onlyvisible", "--class", "gcr-prompter"}).value_or(""))).empty(); }, 20s))
        << "the keyring showed no prompt";
    EXPECT_TRUE(pane->waitFor("Waiting", "roadmap-key-wait")) << "the pane does not say it waits for the keyring";
    std::this_thread::sleep_for(3s);
    trips.stop();
    std::cout << "Longest intent round trip while the keyring's prompt waits: " << trips.longest().count() << " ms of "
              << trips.answered() << " answered" << std::endl;
    // 100 ms on a quiet machine; twice that leaves room for a loaded one.
    EXPECT_LT(trips.longest(), 200ms) << trips.slowTrips();
    EXPECT_GT(trips.answered(), 20);

    Process({"xdotool", "windowfocus", "--sync", prompts.front()}).wait();
    Process({"xdotool", "key", "Escape"}).wait();
    // "Try Again" belongs to the message that the keyring gave no key, not to the wait.
    EXPECT_TRUE(pane->waitFor("Again", "roadmap-no-key")) << "the pane does not say the keyring gave no key";
    EXPECT_TRUE(service.requests().empty()) << "a request went out without the key";
    EXPECT_TRUE(waitUntil([&] { return w.logHas("No roadmap identity key"); }));
}

namespace {

// Six thousand planned features, each described in some 1,300 characters of prose and markup, as
// a service that has kept every idea for years sends them (8 MB).
std::string yearsOfIdeas() {
    const std::string paragraph =
        "Captures of a **long** session would group by the window they came from, so that a person who "
        "took forty screenshots of one report finds them side by side, in the order they were taken. "
        "The group keeps its own name and its `first` and last capture's dates.\n"
        "• grouping happens as captures hang, never as a sweep over everything kept\n"
        "• a group can be renamed, pinned or put out whole\n"
        "• groups follow the strip's order and the river's\n";
    std::string body;
    while (body.size() < 1300) body += paragraph;
    body.resize(1300);
    std::string escaped;
    for (const char c : body) escaped += c == '\n' ? std::string("\\n") : std::string(1, c);
    std::string json = R"({"features":[)";
    for (int id = 1; id <= 6000; ++id)
        json += (id > 1 ? "," : "") + std::string(R"({"id":)") + std::to_string(id) + R"(,"title":"Idea )" +
                std::to_string(id) + R"( for the strip and the river, at some length","body":")" + escaped +
                R"(","status":"planned","heat":)" + std::to_string(id % 5) + R"(,"voted":false})";
    return json + R"(],"posts":[],"suggestions":[],"suggestionsLeft":3})";
}

} // namespace

// The pane over a roadmap of six thousand described features, opened, scrolled and one row
// opened, never holds the main thread: what the service sent is read and grouped off it, and the
// rows are made and laid out as they come into view.
TEST(Roadmap, SixThousandDescribedFeaturesOpenScrollAndOpenARowWithoutHoldingTheMainThread) {
    FakeRoadmapService service;
    service.answer("/roadmap", 200, yearsOfIdeas());
    HubWorld w("roadmapServer=" + service.address() + "\n");
    std::unique_ptr<Process> manager;
    ASSERT_TRUE(openWindowManager(manager)) << "openbox did not start";
    Process keyring({"sh", "-c", "printf test | exec gnome-keyring-daemon --foreground --unlock --components=secrets"});
    Process secrets({"gdbus", "wait", "--session", "--timeout", "20", "org.freedesktop.secrets"});
    ASSERT_EQ(secrets.wait(25s), 0);
    auto app = w.start();
    ASSERT_TRUE(app);
    IntentRoundTrips trips;
    ASSERT_TRUE(trips.settle());

    auto pane = openRoadmap();
    ASSERT_TRUE(pane);
    ASSERT_TRUE(pane->waitFor("Planned", "roadmap-6000")) << "no roadmap read in the pane";
    const long shown = trips.sinceCounting();
    std::this_thread::sleep_for(2s);
    // Down the list with the wheel, a screen at a time, then a row opened where the pointer is.
    Process({"xdotool", "mousemove", "--window", pane->window, "500", "400"}).wait();
    for (int i = 0; i < 6; ++i) Process({"xdotool", "click", "--repeat", "10", "--delay", "40", "5"}).wait();
    const long scrolled = trips.sinceCounting();
    pane->click(QPoint(400, 300));
    std::this_thread::sleep_for(2s);
    trips.stop();
    std::cout << "Longest intent round trip with 6,000 described features: " << trips.longest().count()
              << " ms (shown at " << shown << " ms, scrolled by " << scrolled << " ms); load "
              << readFile("/proc/loadavg") << std::endl;
    pane->read("roadmap-6000-scrolled");
    EXPECT_LT(trips.longest(), 100ms) << "opening, scrolling and opening a row; " << trips.slowTrips();
}
