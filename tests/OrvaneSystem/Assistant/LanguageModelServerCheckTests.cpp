/*
 * Tests the probe that tells whether a language-model server is usable. Each case starts a fake
 * server on the loopback address, runs checkLanguageModelServer against it, and compares the
 * outcome, the paths asked for and the hosts reported to the callback. Further cases cover a
 * server that has stopped and a redirect to another host.
 */
#include "OrvaneSystem/Assistant/LanguageModelServerCheck.h"
#include "OrvaneSystem/FakeModelServer.h"
#include "OrvaneSystem/GuiApplication.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace orvane {
namespace {

using Outcome = LanguageModelServerCheck::Outcome;

// The check asks the server beside the chat address for its model list, and names what it found
// for each kind of answer.
TEST(LanguageModelServerCheck, NamesWhatTheServerAnswered) {
    test::ensureGuiApplication();
    const std::string list = R"({"object":"list","data":[{"id":"tiny"},{"id":"qwen2.5:7b"}]})";
    const struct {
        const char* what;
        int status;
        std::string body;
        std::string model;
        Outcome outcome;
    } cases[] = {
        {"serves the model named", 200, list, "qwen2.5:7b", Outcome::ready},
        {"serves a model, none named", 200, list, "", Outcome::ready},
        {"lacks the model named", 200, list, "llama3", Outcome::modelMissing},
        {"answers with something else", 200, R"({"models":["tiny"]})", "tiny", Outcome::notCompatible},
        {"answers with an error", 503, R"({"error":"loading"})", "tiny", Outcome::error},
    };
    for (const auto& c : cases) {
        // A fresh server for each case keeps its recorded paths down to this one check.
        test::FakeModelServer server;
        server.answer(c.status, c.body);
        std::vector<std::string> contacts;
        // The address already ends in /v1 and the request must go to /v1/models, so that segment
        // may not be doubled.
        const auto check = checkLanguageModelServer({server.address() + "/v1", c.model}, std::chrono::seconds(20),
                                                    [&](const std::string& host) { contacts.push_back(host); });
        EXPECT_EQ(check.outcome, c.outcome) << c.what;
        EXPECT_EQ(server.paths(), std::vector<std::string>{"/v1/models"}) << c.what;
        // The callback hears of the host once, without its port.
        EXPECT_EQ(contacts, std::vector<std::string>{"127.0.0.1"}) << c.what;
        // The list is handed over in the server's order even when the named model is not in it.
        if (c.outcome == Outcome::ready || c.outcome == Outcome::modelMissing)
            EXPECT_EQ(check.models, (std::vector<std::string>{"tiny", "qwen2.5:7b"})) << c.what;
        if (c.outcome == Outcome::error) EXPECT_EQ(check.status, 503);
    }
}

// Nothing listening is told apart from a server that does not answer; a redirect to another host
// is not followed.
TEST(LanguageModelServerCheck, NoServerAndARedirectElsewhereAreNotAnswers) {
    test::ensureGuiApplication();
    // The temporary server is destroyed at the end of the statement below, which leaves an address
    // where nothing listens any more.
    std::string stopped;
    { stopped = test::FakeModelServer().address(); }
    EXPECT_EQ(checkLanguageModelServer({stopped, "tiny"}, std::chrono::seconds(20), {}).outcome, Outcome::noServer);

    test::FakeModelServer server, elsewhere;
    elsewhere.answer(200, R"({"data":[{"id":"tiny"}]})");
    server.redirect("http://localhost" + elsewhere.address().substr(elsewhere.address().rfind(':')) + "/v1/models");
    EXPECT_NE(checkLanguageModelServer({server.address(), "tiny"}, std::chrono::seconds(20), {}).outcome, Outcome::ready);
    // That server would have listed "tiny" and made the check ready, so it must not even be asked.
    EXPECT_TRUE(elsewhere.requests().empty());
}

} // namespace
} // namespace orvane
