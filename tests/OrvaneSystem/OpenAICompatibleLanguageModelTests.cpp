/*
 * Drives the language model client against a local HTTP server and checks both ends: what the
 * caller gets back, and what the server recorded. A test sets an answer first, which stays in
 * force for later requests until replaced, then asks through a session or through
 * OnDeviceSummarizer, then reads the recorded paths and bodies. A session reports failure by
 * throwing LanguageModelError with a kind, while the summarizer turns the same failures into an
 * empty optional. Other tests settle which addresses are accepted and who hears of a request
 * before it leaves.
 */
#include "FakeModelServer.h"
#include "GuiApplication.h"

#include "OrvaneCore/Assistant/OnDeviceSummarizer.h"
#include "OrvaneCore/Support/Json.h"
#include "OrvaneSystem/Assistant/OpenAICompatibleLanguageModel.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

using json::Json;

struct OpenAICompatibleLanguageModelTest : ::testing::Test {
    void SetUp() override { test::ensureGuiApplication(); }
    // Must stay above `model`: members are initialised in order of declaration, and the model's
    // initialiser reads this server's address.
    test::FakeModelServer server;
    OpenAICompatibleLanguageModel model{{server.address(), "tiny"}, std::chrono::seconds(20)};

    // Needs at least one recorded request whose body is valid JSON, because neither back() nor the
    // dereference checks. It returns a value of its own, so requests made later do not change it.
    Json lastRequest() { return *json::parse(server.requests().back()); }
};

TEST_F(OpenAICompatibleLanguageModelTest, SummaryComesFromTheModelWithTheRequestItAsksFor) {
    // The title arrives in curly quotes with a full stop at its end, and the summary expected
    // below has neither, so the clean-up of titles is tested along with the transport.
    server.answerContent(R"({"title":"“Quarterly invoice 2024.”","description":"An invoice for the last quarter."})");
    auto summary = OnDeviceSummarizer::summarize(model, "Quarterly invoice 2024", {"document"}, std::string("Mail"));
    ASSERT_EQ(summary, (CaptureSummary{"Quarterly invoice 2024", "An invoice for the last quarter."}));

    ASSERT_EQ(server.paths(), std::vector<std::string>{"/v1/chat/completions"});
    Json request = lastRequest();
    EXPECT_EQ(request["model"], "tiny");
    // The summarizer's request carries a temperature; a session asked with default options leaves
    // the field out, as the transcript test shows.
    EXPECT_EQ(request["temperature"], 0);
    EXPECT_FALSE(request.contains("max_tokens"));
    ASSERT_EQ(request["messages"].size(), 2u);
    EXPECT_EQ(request["messages"][0]["role"], "system");
    EXPECT_EQ(request["messages"][0]["content"], OnDeviceSummarizer::instructions);
    std::string prompt = request["messages"][1]["content"];
    // rfind with position 0 can only match at the very start, so a result of 0 means "begins
    // with".
    EXPECT_EQ(prompt.rfind("Text in the screenshot:\nQuarterly invoice 2024\nApp: Mail\nLabels: document\n\n", 0), 0u) << prompt;
    // The schema travels twice, as text inside the prompt and as a structure in response_format,
    // and both copies are checked.
    EXPECT_NE(prompt.find(jsonSchemaText(OnDeviceSummarizer::schema())), std::string::npos);
    Json schema = request["response_format"]["json_schema"]["schema"];
    EXPECT_EQ(schema["required"], Json::array({"title", "description"}));
    EXPECT_EQ(schema["properties"]["title"]["description"], OnDeviceSummarizer::schema().fields[0].description);
}

TEST_F(OpenAICompatibleLanguageModelTest, AnswersThatBreakTheSchemaOrFailAreRejected) {
    struct Case {
        int status;
        std::string body;
        // The kind tells where an answer broke. Content that arrived but does not fit the schema,
        // such as a missing description or a numeric title, is schemaMismatch; a body without a
        // usable choice is malformedAnswer; a refusal or an HTTP error status is requestFailed.
        LanguageModelError::Kind kind;
    } cases[] = {
        {200, R"({"choices":[{"message":{"role":"assistant","content":"{\"title\":\"A title\"}"}}]})", LanguageModelError::Kind::schemaMismatch},
        {200, R"({"choices":[{"message":{"role":"assistant","content":"Sure! Here is a title: Invoice"}}]})", LanguageModelError::Kind::schemaMismatch},
        {200, R"({"choices":[{"message":{"role":"assistant","content":"{\"title\":7,\"description\":\"d\"}"}}]})", LanguageModelError::Kind::schemaMismatch},
        {200, R"({"choices":[]})", LanguageModelError::Kind::malformedAnswer},
        {200, "<html>", LanguageModelError::Kind::malformedAnswer},
        {200, R"({"choices":[{"message":{"role":"assistant","content":null,"refusal":"no"}}]})", LanguageModelError::Kind::requestFailed},
        {500, R"({"error":"model crashed"})", LanguageModelError::Kind::requestFailed},
    };
    for (const Case& c : cases) {
        server.answer(c.status, c.body);
        auto session = model.makeSession("Be brief.");
        try {
            session->respond("Name it", OnDeviceSummarizer::schema(), {SamplingMode::greedy});
            // Reached only if respond returned instead of throwing; the body is printed to tell
            // which case it was.
            ADD_FAILURE() << c.body;
        } catch (const LanguageModelError& e) {
            EXPECT_EQ(e.kind(), c.kind) << c.body;
        }
        // The same answer is served a second time here. The error must end inside the summarizer,
        // since an exception escaping it would fail the test.
        EXPECT_FALSE(OnDeviceSummarizer::summarize(model, "Quarterly invoice 2024", {}, std::nullopt)) << c.body;
    }
}

TEST_F(OpenAICompatibleLanguageModelTest, SessionKeepsItsTranscriptAndSkipsFailedQuestions) {
    auto session = model.makeSession("Be brief.");
    server.answerContent("Paris");
    EXPECT_EQ(session->respond("Capital of France?", {}), "Paris");
    EXPECT_FALSE(lastRequest().contains("temperature"));
    server.answer(503, "{}");
    EXPECT_THROW(session->respond("Lost question", {}), LanguageModelError);
    server.answerContent("Berlin");
    EXPECT_EQ(session->respond("And Germany?", {}), "Berlin");
    std::vector<std::string> contents;
    Json request = lastRequest();
    for (const Json& m : request["messages"]) contents.push_back(m["content"]);
    // "Lost question" is absent: a question enters the transcript only once it has been answered.
    // Otherwise this request would hold two user messages in a row after "Paris".
    EXPECT_EQ(contents, (std::vector<std::string>{"Be brief.", "Capital of France?", "Paris", "And Germany?"}));
    // A new session starts afresh.
    model.makeSession("Again.")->respond("Hi", {});
    // The system text "Again." and "Hi" make two; anything carried over from the first session
    // would raise the count.
    EXPECT_EQ(lastRequest()["messages"].size(), 2u);
}

TEST(OpenAICompatibleLanguageModel, NoAddressMeansUnavailable) {
    test::ensureGuiApplication();
    for (std::string address : {"", "   ", "ftp://127.0.0.1:21", "127.0.0.1:8080", "not a url"}) {
        OpenAICompatibleLanguageModel model({address, "m"});
        EXPECT_FALSE(model.isAvailable()) << address;
        EXPECT_FALSE(OnDeviceSummarizer::summarize(model, "Quarterly invoice 2024", {}, std::nullopt));
    }
    // The text of captures travels in the clear only on this machine: plain http is taken for
    // loopback addresses alone, any other host needs https.
    for (std::string address : {"http://example.com:8080", "http://192.168.1.20:8080", "http://10.0.0.1/v1",
                                "http://[fe80::1]:8080", "http://127.0.0.1.example.com", "http://localhost.example.com"})
        EXPECT_FALSE(OpenAICompatibleLanguageModel({address, "m"}).isAvailable()) << address;
    for (std::string address : {"https://models.example.com", "HTTPS://192.168.1.20:8443", "http://localhost:11434",
                                "http://LOCALHOST:8080", "http://127.0.0.1:8080", "http://127.1.2.3:8080",
                                "http://[::1]:8080"})
        EXPECT_TRUE(OpenAICompatibleLanguageModel({address, "m"}).isAvailable()) << address;
    // A trailing slash is absorbed and "/v1" is added only where the address lacks it, so neither
    // "//v1" nor "/v1/v1" can result.
    EXPECT_EQ(chatCompletionsAddress("http://127.0.0.1:8080/"), "http://127.0.0.1:8080/v1/chat/completions");
    EXPECT_EQ(chatCompletionsAddress("http://localhost:11434/v1"), "http://localhost:11434/v1/chat/completions");
}

// A redirect may not carry the request, and the text in it, to another host.
TEST_F(OpenAICompatibleLanguageModelTest, ARedirectToAnotherHostIsNotFollowed) {
    // This server would give a perfectly good summary, so following the redirect would show as a
    // result as well as in its recorded requests.
    test::FakeModelServer elsewhere;
    elsewhere.answerContent(R"({"title":"Leaked","description":"The text went elsewhere."})");
    // The last colon is the one before the port; the first belongs to "http:". An address ending
    // in ":4000" yields ":4000".
    const std::string port = elsewhere.address().substr(elsewhere.address().rfind(':'));
    server.redirect("http://localhost" + port + "/v1/chat/completions");
    EXPECT_FALSE(OnDeviceSummarizer::summarize(model, "Quarterly invoice 2024", {}, std::nullopt));
    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_TRUE(elsewhere.requests().empty());
}

// The record of the application's contacts hears of every request before it goes, the question
// whether the model sees images included; only a server elsewhere is one that requests leave for.
TEST_F(OpenAICompatibleLanguageModelTest, EveryRequestIsToldToTheRecordOfContactsFirst) {
    std::vector<std::string> contacts;
    OpenAICompatibleLanguageModel counted({server.address(), "tiny"}, std::chrono::seconds(20), {},
                                          [&](const std::string& host) {
                                              // Told before the server hears of it.
                                              EXPECT_EQ(server.requests().size(), contacts.size());
                                              // Added after the check, so the size is the number
                                              // of earlier requests: 0 against 0 on the first
                                              // call, 1 against 1 on the second. A callback run
                                              // after sending would find the server one ahead.
                                              contacts.push_back(host);
                                          });
    server.answerContent("OK");
    EXPECT_TRUE(counted.canSeeImages());
    EXPECT_EQ(counted.makeSession("Be brief.")->respond("Capital of France?", {}), "OK");
    // One entry for the image question and one for the chat, each the bare host without its port.
    EXPECT_EQ(contacts, (std::vector<std::string>{"127.0.0.1", "127.0.0.1"}));

    // Nothing comes back for loopback hosts, for plain http to another host, which is refused
    // anyway, or for an empty address. A host with non-ASCII letters is given in its ASCII form.
    for (const auto& [address, host] : std::vector<std::pair<std::string, std::optional<std::string>>>{
             {"https://models.example.net/v1", "models.example.net"},
             {"https://römodels.example.net", "xn--rmodels-90a.example.net"},
             {"http://127.0.0.1:8080", std::nullopt},
             {"https://localhost:8443", std::nullopt},
             {"http://[::1]:8080", std::nullopt},
             {"http://models.example.net", std::nullopt},
             {"", std::nullopt}})
        EXPECT_EQ(remoteModelHost(address), host) << address;
}

TEST(OpenAICompatibleLanguageModel, StoppedServerGivesNoSummary) {
    test::ensureGuiApplication();
    // Filled from a temporary server that is gone by the end of that statement, which leaves a
    // well-formed address with no server behind it.
    std::string address;
    { address = test::FakeModelServer().address(); }
    OpenAICompatibleLanguageModel model({address, "m"}, std::chrono::seconds(20));
    // Availability is judged from the address alone, so a stopped server still counts as available
    // and the failure shows only when asked.
    EXPECT_TRUE(model.isAvailable());
    EXPECT_FALSE(OnDeviceSummarizer::summarize(model, "Quarterly invoice 2024", {}, std::nullopt));
}

} // namespace
} // namespace orvane
