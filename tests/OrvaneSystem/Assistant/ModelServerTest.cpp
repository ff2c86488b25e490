/*
 * Supplies the shared fixture for the language-model tests: a client wired to a fake server, and
 * readable views of what that client sent. transcript turns a recorded request into text,
 * expectGolden compares that text with a stored file or rewrites the file, and lastPrompt gives
 * just the final message.
 */
#include "OrvaneSystem/Assistant/ModelServerTest.h"
#include "OrvaneSystem/GuiApplication.h"

#include "OrvaneCore/Support/Json.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace orvane::test {
namespace {

using json::Json;

std::filesystem::path goldenFile(const std::string& name) {
    return std::filesystem::path(ORVANE_MODEL_GOLDEN_DIR) / (name + ".txt");
}

// Content is either a plain string or a list of parts. Parts are joined by line breaks, and one
// that is not text appears as its type in brackets followed by its URL.
std::string textOf(const Json& content) {
    if (content.is_string()) return content.get<std::string>();
    std::string out;
    for (const Json& part : content) {
        if (!out.empty()) out += "\n";
        if (part["type"] == "text") out += part["text"].get<std::string>();
        else out += "[" + part["type"].get<std::string>() + "] " + part["image_url"]["url"].get<std::string>();
    }
    return out;
}

} // namespace

ModelServerTest::ModelServerTest() {
    ensureGuiApplication();
    model = std::make_shared<OpenAICompatibleLanguageModel>(
        LanguageModelEndpoint{server.address(), "tiny"}, std::chrono::seconds(20),
        [this](const std::string& line) { notices.push_back(line); });
}

std::string ModelServerTest::transcript(std::size_t request) const {
    // The index must belong to a recorded request, as at() throws otherwise, and the body must be
    // JSON because the parse result is dereferenced unchecked.
    Json body = *json::parse(server.requests().at(request));
    // Copied before the erase below, which keeps the messages out of the indented dump so that
    // they can be written unescaped.
    Json messages = body["messages"];
    body.erase("messages");
    std::string out = "POST " + server.paths().at(request) + "\n" + body.dump(2) + "\n";
    for (const Json& message : messages) out += "--- " + message["role"].get<std::string>() + "\n" + textOf(message["content"]) + "\n";
    return out;
}

void ModelServerTest::expectGolden(std::size_t request, const std::string& name) const {
    const std::string actual = transcript(request);
    // Update mode writes the file and returns without comparing, so it cannot fail on a
    // difference.
    if (qEnvironmentVariableIntValue("ORVANE_UPDATE_GOLDENS") == 1) {
        std::ofstream(goldenFile(name), std::ios::binary) << actual;
        return;
    }
    // A missing file reads as empty text and fails the comparison. Binary mode keeps line ends
    // exact.
    std::ifstream in(goldenFile(name), std::ios::binary);
    std::stringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(actual, expected.str()) << "golden " << name;
}

std::string ModelServerTest::lastPrompt() const {
    // Needs at least one recorded request, since back() on an empty list is undefined.
    Json body = *json::parse(server.requests().back());
    return textOf(body["messages"].back()["content"]);
}

} // namespace orvane::test
