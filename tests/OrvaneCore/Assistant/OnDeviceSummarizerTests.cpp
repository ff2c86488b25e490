/*
 * Checks how a capture's recognised text becomes a title and description through a language model,
 * and how a raw answer is decoded against a schema. The summarizer tests pass in a RecordingModel,
 * whose sessions write each request back into the model and then answer or throw. A test can
 * therefore check both the result and what was asked, or that nothing was asked. The schema test
 * at the end needs no model and feeds texts straight to decodeGenerated.
 */
#include "OrvaneCore/Assistant/LanguageModel.h"
#include "OrvaneCore/Assistant/OnDeviceSummarizer.h"

#include <gtest/gtest.h>

#include <functional>

namespace orvane {
namespace {

// Holds copies of what one structured respond call received, so a test can read them after the
// session is gone.
struct Request {
    std::string instructions;
    std::string prompt;
    GenerationSchema schema;
    GenerationOptions options;
};

// A model that records what it is asked and answers with a fixed title and description, or throws.
class RecordingModel : public LanguageModel {
public:
    bool available = true;
    std::optional<LanguageModelError::Kind> failure;
    std::string title = "Invoice";
    std::string description = "An invoice.";
    std::vector<Request> requests;

    bool isAvailable() const override { return available; }
    std::unique_ptr<LanguageModelSession> makeSession(const std::string& instructions) override {
        return std::make_unique<Session>(*this, instructions);
    }

private:
    struct Session : LanguageModelSession {
        Session(RecordingModel& m, std::string i) : model(m), instructions(std::move(i)) {}
        GeneratedContent respond(const std::string& prompt, const GenerationSchema& schema, const GenerationOptions& options) override {
            // Recorded before the throw below, so a failed request counts as well;
            // FailuresGiveNothing relies on this when it expects two requests.
            model.requests.push_back({instructions, prompt, schema, options});
            if (model.failure) throw LanguageModelError(*model.failure);
            // The schema is not consulted: the answer has these two fields in this order whatever
            // was asked for.
            return GeneratedContent{{{"title", model.title}, {"description", model.description}}};
        }
        std::string respond(const std::string&, const GenerationOptions&) override { return {}; }
        // A reference, so tests see the requests afterwards; the model must outlive each session
        // it makes.
        RecordingModel& model;
        std::string instructions;
    };
};

TEST(OnDeviceSummarizer, AsksWithTheInstructionsSchemaAndGreedyOptions) {
    RecordingModel model;
    // The outer spaces go while the inner line break stays, and the app line comes before the
    // labels although the labels are passed first.
    auto summary = OnDeviceSummarizer::summarize(model, "  Quarterly invoice 2024\nTotal 12 EUR  ", {"code", "chat"},
                                                 std::string("Mail"));
    ASSERT_EQ(summary, (CaptureSummary{"Invoice", "An invoice."}));
    ASSERT_EQ(model.requests.size(), 1u);
    const Request& r = model.requests[0];
    EXPECT_EQ(r.instructions,
              "You name screenshots for a personal screenshot shelf. You receive the text recognised in one screenshot, "
              "and sometimes the app it was taken in and rough labels. Answer in the same language as the screenshot's text.");
    EXPECT_EQ(r.prompt, "Text in the screenshot:\nQuarterly invoice 2024\nTotal 12 EUR\nApp: Mail\nLabels: code, chat");
    EXPECT_EQ(r.options, GenerationOptions{SamplingMode::greedy});
    ASSERT_EQ(r.schema.fields.size(), 2u);
    EXPECT_EQ(r.schema.fields[0].name, "title");
    EXPECT_EQ(r.schema.fields[0].description,
              "A title of at most 8 words naming what the screenshot shows, in the language of its text. "
              "No quotes, no trailing period.");
    EXPECT_EQ(r.schema.fields[1].name, "description");
    EXPECT_EQ(r.schema.fields[1].description,
              "One plain sentence describing the screenshot for someone who cannot see it, in the language of its text.");
}

TEST(OnDeviceSummarizer, OptionalPromptLines) {
    // A missing app drops its line, but an empty app name still prints "App: " with nothing after
    // it. An empty label list drops its line.
    struct Case {
        std::vector<std::string> labels;
        std::optional<std::string> app;
        std::string prompt;
    } cases[] = {
        {{}, std::nullopt, "Text in the screenshot:\nHello there world"},
        {{}, std::string(), "Text in the screenshot:\nHello there world\nApp: "},
        {{"photo"}, std::nullopt, "Text in the screenshot:\nHello there world\nLabels: photo"},
    };
    for (const Case& c : cases) {
        RecordingModel model;
        OnDeviceSummarizer::summarize(model, "Hello there world", c.labels, c.app);
        ASSERT_EQ(model.requests.size(), 1u);
        EXPECT_EQ(model.requests[0].prompt, c.prompt);
    }
}

TEST(OnDeviceSummarizer, TextIsCutThenTrimmedAndMustHoldTwelveCharacters) {
    // The order matters: 1500 spaces followed by words are cut to spaces alone and trimmed to
    // nothing, so the model is not asked. The second case has 11 characters once trimmed, one too
    // few. Eleven accented letters are 22 code points and 33 bytes, so counting either of those
    // would let them through.
    struct Case {
        std::string text;
        bool asked;
    } cases[] = {
        {"123456789012", true},
        {"  12345678901  \n", false},
        {std::string(1500, ' ') + "plenty of words here", false},
        // Characters are user-perceived: an accented letter made of two code points counts once.
        {"e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301", true},
        {"e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301", false},
        {"", false},
    };
    for (const Case& c : cases) {
        RecordingModel model;
        auto summary = OnDeviceSummarizer::summarize(model, c.text, {}, std::nullopt);
        EXPECT_EQ(model.requests.size(), c.asked ? 1u : 0u) << c.text.size();
        EXPECT_EQ(summary.has_value(), c.asked);
    }
    RecordingModel model;
    OnDeviceSummarizer::summarize(model, std::string(1600, 'a'), {}, std::nullopt);
    EXPECT_EQ(model.requests.at(0).prompt, "Text in the screenshot:\n" + std::string(1500, 'a'));
}

TEST(OnDeviceSummarizer, CleansTheTitleAndDescription) {
    // Quotes, white space and periods come off the end of a title however they are mixed, while
    // the period inside v2.1 stays. A title with nothing left rejects the whole summary even when
    // the description is good; a blank description merely becomes empty.
    struct Case {
        std::string title, description;
        std::optional<CaptureSummary> expected;
    } cases[] = {
        {"\u201CQuarterly invoice v2.1.\u201D", "  A bill.\n", CaptureSummary{"Quarterly invoice v2.1", "A bill."}},
        {"\"Login page\".", "", CaptureSummary{"Login page", ""}},
        {" \n\"\u201D.. \"", "A good description.", std::nullopt},
        {"Plain", "   ", CaptureSummary{"Plain", ""}},
    };
    for (const Case& c : cases) {
        RecordingModel model;
        model.title = c.title;
        model.description = c.description;
        EXPECT_EQ(OnDeviceSummarizer::summarize(model, "Some recognised text", {}, std::nullopt), c.expected) << c.title;
    }
}

TEST(OnDeviceSummarizer, FailuresGiveNothing) {
    RecordingModel unavailable;
    unavailable.available = false;
    EXPECT_FALSE(OnDeviceSummarizer::summarize(unavailable, "Some recognised text", {}, std::nullopt));
    EXPECT_TRUE(unavailable.requests.empty());

    RecordingModel failing;
    failing.failure = LanguageModelError::Kind::schemaMismatch;
    EXPECT_FALSE(OnDeviceSummarizer::summarize(failing, "Some recognised text", {}, std::nullopt));
    // The same model answers once the failure is cleared, so one error does not shut out later
    // calls.
    failing.failure.reset();
    EXPECT_TRUE(OnDeviceSummarizer::summarize(failing, "Some recognised text", {}, std::nullopt));
    EXPECT_EQ(failing.requests.size(), 2u);
}

TEST(GenerationSchema, DecodesOnlyAnswersThatFit) {
    // A field gives its name, type, description, allowed values and a limit on list length. Here
    // kind accepts only bug or idea, and lines holds at most 2 numbers.
    GenerationSchema schema{"Pick",
                            {{"title", SchemaFieldType::text, "t", {}, std::nullopt},
                             {"kind", SchemaFieldType::text, "k", {"bug", "idea"}, std::nullopt},
                             {"ok", SchemaFieldType::boolean, "o", {}, std::nullopt},
                             {"lines", SchemaFieldType::integerList, "l", {}, 2},
                             {"tags", SchemaFieldType::textList, "g", {}, std::nullopt}}};
    // The JSON sits inside a Markdown code fence, which the decoder has to look past.
    auto decoded = decodeGenerated(schema, "```json\n{\"title\":\"A\",\"kind\":\"bug\",\"ok\":true,\"lines\":[1,2],\"tags\":[\"x\"]}\n```");
    EXPECT_EQ(decoded, (GeneratedContent{{{"title", std::string("A")},
                                          {"kind", std::string("bug")},
                                          {"ok", true},
                                          {"lines", std::vector<std::int64_t>{1, 2}},
                                          {"tags", std::vector<std::string>{"x"}}}}));
    // Past the first two, which are not JSON objects, each text breaks one rule: tags missing, a
    // kind outside its choices, a number as title, a string as ok, three lines where 2 are
    // allowed, a fraction among integers, and an unknown extra member.
    for (std::string bad : {
             std::string("not json"),
             std::string("[1]"),
             std::string(R"({"title":"A","kind":"bug","ok":true,"lines":[1,2]})"),
             std::string(R"({"title":"A","kind":"other","ok":true,"lines":[],"tags":[]})"),
             std::string(R"({"title":1,"kind":"bug","ok":true,"lines":[],"tags":[]})"),
             std::string(R"({"title":"A","kind":"bug","ok":"yes","lines":[],"tags":[]})"),
             std::string(R"({"title":"A","kind":"bug","ok":true,"lines":[1,2,3],"tags":[]})"),
             std::string(R"({"title":"A","kind":"bug","ok":true,"lines":[1.5],"tags":[]})"),
             std::string(R"({"title":"A","kind":"bug","ok":true,"lines":[],"tags":[],"extra":1})"),
         }) {
        try {
            decodeGenerated(schema, bad);
            ADD_FAILURE() << bad;
        } catch (const LanguageModelError& e) {
            EXPECT_EQ(e.kind(), LanguageModelError::Kind::schemaMismatch) << bad;
        }
    }
}

} // namespace
} // namespace orvane
