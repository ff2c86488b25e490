/*
 * Asks a model one question in a new session with greedy sampling, and turns a standard exception
 * into no value plus, if the caller wants it, an error kind.
 */
#include "OrvaneCore/Assistant/GuidedRequest.h"

#include "OrvaneCore/Assistant/LanguageModel.h"
#include "OrvaneCore/Privacy/PrivacyRules.h"

namespace orvane {

std::optional<GeneratedContent> askGuided(LanguageModel& model, const std::string& instructions,
                                          const std::string& prompt, const GenerationSchema& schema,
                                          std::optional<LanguageModelError::Kind>* error) {
    // Tested before a session is made, so a prompt found private is not sent. `error` is left
    // untouched on this path.
    if (PrivacyRules::hasPrivateText(prompt)) return std::nullopt;
    try {
        auto session = model.makeSession(instructions);
        return session->respond(prompt, schema, GenerationOptions{SamplingMode::greedy});
    } catch (const LanguageModelError& failure) {
        if (error) *error = failure.kind();
        return std::nullopt;
    } catch (const std::exception&) {
        // This handler must come second: LanguageModelError is itself a std::exception, and its
        // own kind would be lost here.
        if (error) *error = LanguageModelError::Kind::requestFailed;
        return std::nullopt;
    }
}

} // namespace orvane
