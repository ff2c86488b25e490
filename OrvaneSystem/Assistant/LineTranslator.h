#pragma once
#include "OrvaneCore/Analysis/LineTranslation.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

// Translates the recognised lines of a capture on this machine with Apertium's installed language
// pairs. Apertium runs as a program with an argument vector (never through a shell), the lines
// going in on its standard input. One translation at a time: a new one, or `cancel`, ends the
// one in progress, whose caller hears `cancelled` and never a translation. Lives on the main
// thread; answers come there.
class LineTranslator {
public:
    // Either the translated lines (one per line, in order) or why there are none.
    using Completion = std::function<void(std::vector<std::string> lines, std::optional<LineTranslation::Error> error)>;

    // Apertium's data folder (its "modes" folder lists the installed pairs) and its program.
    explicit LineTranslator(std::filesystem::path dataFolder = "/usr/share/apertium",
                            std::filesystem::path program = "apertium");
    ~LineTranslator();
    LineTranslator(const LineTranslator&) = delete;
    LineTranslator& operator=(const LineTranslator&) = delete;

    // The languages some installed pair translates into, each once.
    std::vector<std::string> supportedLanguageCodes() const;

    // Without a source language the lines' own language is detected; when it cannot be told for
    // certain, the only language that has a pair into the target is taken, if there is one. A pair that is not installed
    // answers `unsupportedPair` at once, leaving a translation in progress alone; no lines answer
    // an empty list at once.
    void translate(const std::vector<std::string>& lines, const std::optional<std::string>& source,
                   const std::string& target, Completion done);
    void cancel();

private:
    struct Pending;
    void finish(std::vector<std::string> lines, std::optional<LineTranslation::Error> error);

    std::filesystem::path dataFolder_;
    std::filesystem::path program_;
    std::unique_ptr<Pending> pending_;
};

} // namespace orvane
