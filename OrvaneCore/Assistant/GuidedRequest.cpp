#include "OrvaneCore/Assistant/GuidedRequest.h"

#include "OrvaneCore/Assistant/LanguageModel.h"
#include "OrvaneCore/Privacy/PrivacyRules.h"

namespace orvane {

std::optional<GeneratedContent> askGuided(LanguageModel& model, const std::string& instructions,
                                          const std::string& prompt, const GenerationSchema& schema) {
    if (PrivacyRules::hasPrivateText(prompt)) return std::nullopt;
    try {
        auto session = model.makeSession(instructions);
        return session->respond(prompt, schema, GenerationOptions{SamplingMode::greedy});
    } catch (const std::exception&) {
        // Whatever went wrong, the caller only learns that there is no answer.
        return std::nullopt;
    }
}

} // namespace orvane
