#pragma once
#include "OrvaneCore/Assistant/OnDeviceAnswerer.h"
#include "OrvaneCore/Model/LanternID.h"
#include "OrvaneCore/Privacy/VeilLevel.h"

#include <QImage>

#include <optional>
#include <string>
#include <vector>

namespace orvane {

// The answer card under the strip's and the river's search: the question, how far answering it
// got and the images it comes from. A plain value the ask flow replaces as it goes; the card's
// view only shows it.
struct AskCard {
    enum class Phase {
        working,
        answered, // `answer` holds the model's sentence
        possible, // images found, but no language model to answer from them
        notFound,
        empty, // the question names nothing to look for
    };

    struct Source {
        LanternID id;
        // Printed on the picture's badge: the place among retrieval's hits, kept when the model reorders.
        int number = 0;
        std::optional<QImage> picture;
        std::optional<QImage> veiled;
        bool isPrivate = false;
        VeilLevel veil = VeilLevel::clear;
        std::optional<std::string> line;
        std::string caption;
        friend bool operator==(const Source&, const Source&) = default;
    };

    std::string question;
    Phase phase = Phase::working;
    std::string answer;
    std::vector<Source> sources;
    // With `possible` after a language model was asked: why it gave no answer.
    std::optional<OnDeviceAnswerer::Failure> modelFailure = std::nullopt;

    friend bool operator==(const AskCard&, const AskCard&) = default;
};

} // namespace orvane
