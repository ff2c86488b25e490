/*
 * Checks RoadmapClient against a fake HTTP service: the paths and JSON bodies it posts, and how
 * statuses, unreadable bodies, timeouts and oversized replies turn into a value or a Failure. A
 * test sets the fake's answer for a path, calls a fixture helper, then reads the result and the
 * requests the fake recorded. The helpers make the callback interface blocking: they start an
 * operation, then serve events until the callback has filled a local slot.
 */
#include "Orvane/Roadmap/RoadmapClient.h"

#include "Orvane/WidgetApplication.h"
#include "OrvaneCore/Support/Json.h"
#include "Support/FakeRoadmapService.h"
#include "Support/ServeUntil.h"

#include <gtest/gtest.h>

using namespace orvane;
using Failure = RoadmapClient::Failure;
using orvane::test::FakeRoadmapService;
using orvane::test::serveUntil;

namespace {

struct RoadmapClientTest : ::testing::Test {
    RoadmapClientTest() { orvane::testing::ensureWidgetApplication(); }

    // The default timeout of 15 seconds ends before the 20000 that wait gives serveUntil, so a
    // silent service shows up as a Failure from the client and not as a wait that ran out.
    RoadmapClient client(std::chrono::milliseconds timeout = std::chrono::seconds(15)) const {
        return RoadmapClient(QUrl(QString::fromStdString(service.address())), "the-key", "en", timeout);
    }

    // Uses EXPECT because ASSERT macros cannot leave a function that returns a value. If the
    // callback never came, the failure is recorded and the test goes on with T{}, which for a vote
    // is nullopt and reads as success.
    template <class T> T wait(std::optional<T>& slot) {
        EXPECT_TRUE(serveUntil([&] { return slot.has_value(); }, 20000));
        return slot.value_or(T{});
    }

    RoadmapClient::Result<RoadmapPayload> fetch(const RoadmapClient& c) {
        std::optional<RoadmapClient::Result<RoadmapPayload>> out;
        c.fetchRoadmap([&](auto result) { out = std::move(result); });
        return wait(out);
    }
    std::optional<Failure> vote(const RoadmapClient& c, std::int64_t id, bool v) {
        // The outer optional is empty until the callback has run, the inner one is empty when the
        // vote succeeded. A single optional could not tell a pending vote from an accepted one.
        std::optional<std::optional<Failure>> out;
        c.vote(id, v, [&](auto result) { out = result; });
        return wait(out);
    }
    RoadmapClient::Result<std::int64_t> suggest(const RoadmapClient& c, const std::optional<std::string>& app = {},
                                                const std::optional<std::string>& os = {}) {
        std::optional<RoadmapClient::Result<std::int64_t>> out;
        c.suggest("Please add dark mode", app, os, [&](auto result) { out = result; });
        return wait(out);
    }

    // Needs at least one recorded request. A body that is not JSON becomes a null value, which
    // fails the comparison with the expected object instead of throwing.
    json::Json lastBody() const { return json::parse(service.requests().back().body).value_or(json::Json()); }

    FakeRoadmapService service;
};

} // namespace

TEST_F(RoadmapClientTest, EachOperationPostsItsFieldsWithTheKeyAndLanguageToItsPath) {
    const auto payload = fetch(client());
    ASSERT_TRUE(std::holds_alternative<RoadmapPayload>(payload));
    EXPECT_EQ(std::get<RoadmapPayload>(payload).features.at(0).id, 42);
    EXPECT_EQ(service.requests().back().path, "/roadmap");
    EXPECT_EQ(lastBody(), (json::Json{{"key", "the-key"}, {"language", "en"}}));

    EXPECT_EQ(vote(client(), 42, true), std::nullopt);
    EXPECT_EQ(service.requests().back().path, "/roadmap/vote");
    EXPECT_EQ(lastBody(), (json::Json{{"feature", 42}, {"vote", true}, {"key", "the-key"}, {"language", "en"}}));

    EXPECT_EQ(std::get<std::int64_t>(suggest(client(), "2.1 (340)", "Debian GNU/Linux 13")), 2);
    EXPECT_EQ(service.requests().back().path, "/roadmap/suggest");
    EXPECT_EQ(lastBody(), (json::Json{{"text", "Please add dark mode"}, {"appVersion", "2.1 (340)"},
                                      {"os", "Debian GNU/Linux 13"}, {"key", "the-key"}, {"language", "en"}}));
    suggest(client());
    EXPECT_EQ(lastBody(), (json::Json{{"text", "Please add dark mode"}, {"key", "the-key"}, {"language", "en"}}))
        << "versions not given are left out, not sent as null";
}

TEST_F(RoadmapClientTest, OnlyA200SucceedsAndEveryOtherStatusIsItsFailure) {
    // nullopt stands for success. A check for just any 2xx status would let 201 and 204 through.
    const std::pair<int, std::optional<Failure>> cases[] = {
        {200, std::nullopt},       {201, Failure::server}, {204, Failure::server}, {500, Failure::server},
        {403, Failure::refused},   {404, Failure::missing}, {409, Failure::closed}, {429, Failure::limit},
        {302, Failure::server},
    };
    for (const auto& [status, failure] : cases) {
        const std::size_t before = service.requests().size();
        // The redirect points back at the same fake, so following it would show as a second
        // request: with 8 recorded before the 302 case, the count must be 9, not 10.
        service.answer("/roadmap/vote", status, "{}", status == 302 ? service.address() + "/elsewhere" : "");
        EXPECT_EQ(vote(client(), 1, false), failure) << status;
        EXPECT_EQ(service.requests().size(), before + 1) << status << ": a redirect is never followed";
    }
}

TEST_F(RoadmapClientTest, RepliesThatDoNotDecodeAreServerFailuresButASuggestionReplyIsNever) {
    service.answer("/roadmap", 200, R"({"posts":[],"suggestions":[],"suggestionsLeft":1})");
    EXPECT_EQ(std::get<Failure>(fetch(client())), Failure::server);
    service.answer("/roadmap", 204, "");
    EXPECT_EQ(std::get<Failure>(fetch(client())), Failure::server);

    // A 200 already counts as an accepted suggestion, so an unusable body costs just the count: it
    // becomes 0, even when the number comes as the string "3".
    const std::pair<const char*, std::int64_t> replies[] = {
        {"{}", 0}, {"[]", 0}, {"<html>busy</html>", 0}, {R"({"suggestionsLeft":"3"})", 0}, {R"({"suggestionsLeft":3})", 3}};
    for (const auto& [body, left] : replies) {
        service.answer("/roadmap/suggest", 200, body);
        const auto result = suggest(client());
        ASSERT_TRUE(std::holds_alternative<std::int64_t>(result)) << body;
        EXPECT_EQ(std::get<std::int64_t>(result), left) << body;
    }
}

TEST_F(RoadmapClientTest, NoAnswerATimeoutAndACancelledRequestAreAllOffline) {
    service.hang();
    EXPECT_EQ(std::get<Failure>(fetch(client(std::chrono::milliseconds(300)))), Failure::offline);

    std::optional<RoadmapClient::Result<RoadmapPayload>> cancelled;
    // The client is a temporary that is gone after this statement while the request runs on; the
    // returned handle is what cancels it.
    auto request = client().fetchRoadmap([&](auto result) { cancelled = std::move(result); });
    // The first request was the one that timed out, so a count of 2 means this one is in flight.
    // After cancel() its callback must still run, or wait below would run out.
    ASSERT_TRUE(serveUntil([&] { return service.requests().size() == 2; }));
    request.cancel();
    EXPECT_EQ(std::get<Failure>(wait(cancelled)), Failure::offline);

    service.stop();
    EXPECT_EQ(vote(client(), 1, true), Failure::offline) << "nothing listens";
}

TEST(RoadmapClient, TheKeyGoesOnlyToHttpsOrToThisComputerAndPathsJoinWithOneSeparator) {
    const std::pair<const char*, bool> servers[] = {
        {"https://roadmap.example.com", true}, {"http://127.0.0.1:8080", true}, {"http://localhost:1", true},
        {"http://[::1]:1/", true},             {"http://roadmap.example.com", false}, {"ftp://127.0.0.1", false},
        {"http://10.0.0.1", false},            {"not a url", false},                  {"", false},
    };
    for (const auto& [server, trusted] : servers)
        EXPECT_EQ(RoadmapClient::isTrustedServer(QUrl(server)), trusted) << server;

    // Plain URL resolution would replace a last segment that has no trailing slash and turn /api
    // plus roadmap into /roadmap. The client must append instead, giving /api/roadmap with or
    // without that slash.
    EXPECT_EQ(RoadmapClient(QUrl("https://h.example/api"), "", "").url("roadmap/vote").toString(),
              "https://h.example/api/roadmap/vote");
    EXPECT_EQ(RoadmapClient(QUrl("https://h.example/api/"), "", "").url("roadmap").toString(),
              "https://h.example/api/roadmap");
    EXPECT_EQ(RoadmapClient(QUrl("https://h.example"), "", "").url("roadmap").toString(), "https://h.example/roadmap");
}

// A reply larger than any roadmap is not read: the body, valid or not, ends as too large, the
// biggest one without ever being held whole; one within the bound still decodes.
TEST_F(RoadmapClientTest, AReplyPastTheBoundIsTooLargeAndOneWithinItDecodes) {
    // Spaces after a JSON value are legal, so size alone decides. The JSON has 63 bytes: with full
    // padding the reply is 63 over the bound, and with 100 spaces fewer it is 37 under it.
    const std::string padding(static_cast<std::size_t>(RoadmapClient::maximumReplyBytes), ' ');
    service.answer("/roadmap", 200, std::string(R"({"features":[],"posts":[],"suggestions":[],"suggestionsLeft":1})") + padding);
    const auto tooLarge = fetch(client());
    ASSERT_TRUE(std::holds_alternative<Failure>(tooLarge));
    EXPECT_EQ(std::get<Failure>(tooLarge), Failure::tooLarge);

    service.answer("/roadmap", 200, std::string(R"({"features":[],"posts":[],"suggestions":[],"suggestionsLeft":1})") +
                                        padding.substr(0, padding.size() - 100));
    const auto within = fetch(client());
    ASSERT_TRUE(std::holds_alternative<RoadmapPayload>(within));
    EXPECT_EQ(std::get<RoadmapPayload>(within).suggestionsLeft, 1);
}

// Within the bound, texts of megabytes still reach the pane cut to what a row can lay out
// (a 10 MB title held the window 24 s, a 10 MB description opened 105 s), ending where a
// character ends and marked as cut.
TEST_F(RoadmapClientTest, TheServicesTextsArriveCutToWhatARowShows) {
    // Each round adds 3 bytes, two for é and one for the space. The reply carries the text four
    // times, about 12 million bytes, and must stay under maximumReplyBytes or the fetch would end
    // as tooLarge.
    std::string huge;
    while (huge.size() < 3'000'000) huge += "é ";
    service.answer("/roadmap", 200,
                   R"({"features":[{"id":1,"title":")" + huge + R"(","body":")" + huge +
                       R"(","status":"planned","heat":1,"voted":false}],"posts":[{"id":2,"text":")" + huge +
                       R"(","at":0,"feature":{"id":1,"title":")" + huge + R"("}}],"suggestions":[],"suggestionsLeft":3})");
    const auto fetched = fetch(client());
    ASSERT_TRUE(std::holds_alternative<RoadmapPayload>(fetched));
    const RoadmapPayload& payload = std::get<RoadmapPayload>(fetched);
    const std::string ellipsis = "\u2026";
    for (const auto& [text, bound] : std::vector<std::pair<std::string, std::size_t>>{
             {payload.features[0].title, RoadmapPayload::maximumTitleBytes},
             {payload.features[0].body, RoadmapPayload::maximumTextBytes},
             {payload.posts[0].text, RoadmapPayload::maximumTextBytes},
             {payload.posts[0].feature->title, RoadmapPayload::maximumTitleBytes}}) {
        // The 3 bytes of the ellipsis may go past the bound, while stopping at a character's end
        // may lose a few. For a bound of 200, sizes from 197 to 203 pass.
        EXPECT_LE(text.size(), bound + ellipsis.size());
        EXPECT_GT(text.size(), bound - 4);
        EXPECT_TRUE(text.ends_with(ellipsis));
        EXPECT_TRUE(huge.starts_with(text.substr(0, text.size() - ellipsis.size()))) << "cut inside a character";
    }
}
