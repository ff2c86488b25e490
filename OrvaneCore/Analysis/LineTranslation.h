#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// Translating the recognised lines of a capture one by one, whatever engine does the work.
namespace orvane::LineTranslation {

enum class Error {
    unsupportedPair, // the engine cannot translate from the source into the target language
    incomplete,      // a translation ran but no line got a translation back
    cancelled,       // a newer translation replaced it, or its owner cancelled it
    failed,          // the engine stopped without an answer
};

class LineTranslationError : public std::runtime_error {
public:
    explicit LineTranslationError(Error kind);
    Error kind() const { return kind_; }

private:
    Error kind_;
};

// One answer of an engine: the line it belongs to by its identifier (the line's index written
// in decimal), and its translation.
struct Response {
    std::optional<std::string> clientIdentifier;
    std::string targetText;

    friend bool operator==(const Response&, const Response&) = default;
};

// The lines with each answered line replaced by its translation; lines without a response keep
// their own text. Responses whose identifier is missing, not a whole number or out of range are
// ignored. Throws `incomplete` when no response matched a line.
std::vector<std::string> merge(const std::vector<std::string>& lines, const std::vector<Response>& responses);

// The target languages to offer, in the engine's order, each language once (regional variants of
// one language are one language; Chinese scripts are two).
std::vector<std::string> distinctLanguages(const std::vector<std::string>& codes);

} // namespace orvane::LineTranslation
