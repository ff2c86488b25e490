/*
 * Gives the image form of a request its default: a refusal that ignores all arguments.
 */
#include "OrvaneCore/Assistant/LanguageModel.h"

namespace orvane {

std::string LanguageModelSession::respond(const std::string&, const ImageAttachment&, const GenerationOptions&) {
    throw LanguageModelError(LanguageModelError::Kind::unavailable);
}

} // namespace orvane
