#pragma once
#include <string>

namespace orvane {

// The answer card under the strip's search: the question and how far answering it got.
struct AskCard {
    enum class Phase {
        working,
        answered, // `answer` holds the text
        possible,
        notFound,
        empty,       // the question names nothing to look for
        unavailable, // this system has no way to answer questions
    };

    std::string question;
    Phase phase = Phase::working;
    std::string answer;

    friend bool operator==(const AskCard&, const AskCard&) = default;
};

} // namespace orvane
