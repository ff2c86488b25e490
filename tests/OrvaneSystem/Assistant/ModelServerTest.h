#pragma once
#include "OrvaneSystem/FakeModelServer.h"

#include "OrvaneSystem/Assistant/OpenAICompatibleLanguageModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvane::test {

// The language-model services against the real client and a stand-in server on 127.0.0.1, with
// a second client that has no server configured.
struct ModelServerTest : ::testing::Test {
    ModelServerTest();

    FakeModelServer server;
    std::vector<std::string> notices;
    std::shared_ptr<OpenAICompatibleLanguageModel> model;
    OpenAICompatibleLanguageModel unconfigured{{"", ""}};

    // The request as a person reads it: the request line, the other fields as indented JSON, then
    // every message's text as it stands.
    std::string transcript(std::size_t request) const;
    // The request's transcript equals the golden file of that name; ORVANE_UPDATE_GOLDENS=1
    // writes it afresh.
    void expectGolden(std::size_t request, const std::string& name) const;
    // The text of the last message of the last request, as the model read it.
    std::string lastPrompt() const;
};

} // namespace orvane::test
