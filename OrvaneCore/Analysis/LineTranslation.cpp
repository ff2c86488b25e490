/*
 * Matches an engine's answers to lines by the index written in their identifiers, and narrows its
 * language codes to one per language. merge starts from a copy of the lines and overwrites those
 * answered, so order and count stay the same whatever order the answers arrive in. Its failure is
 * thrown as a LineTranslationError, whose text comes from the error kind.
 */
#include "OrvaneCore/Analysis/LineTranslation.h"

#include "OrvaneCore/Analysis/TranslationTarget.h"

#include <charconv>
#include <set>

namespace orvane::LineTranslation {

namespace {

std::string message(Error kind) {
    switch (kind) {
    case Error::unsupportedPair: return "This language pair is not available.";
    case Error::incomplete: return "The translation came back empty.";
    case Error::cancelled: return "The translation was cancelled.";
    case Error::failed: return "The translation could not be made.";
    }
    return {};
}

// A whole decimal number with an optional sign, nothing around it.
std::optional<long long> lineIndex(const std::optional<std::string>& identifier) {
    if (!identifier || identifier->empty()) return std::nullopt;
    std::string_view digits(*identifier);
    const bool negative = digits.front() == '-';
    if (digits.front() == '+' || negative) digits.remove_prefix(1);
    long long value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars stops at the first character that is no digit, so the end check is what refuses
    // "3a"; a lone sign leaves nothing and is refused too.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return negative ? -value : value;
}

} // namespace

LineTranslationError::LineTranslationError(Error kind) : std::runtime_error(message(kind)), kind_(kind) {}

std::vector<std::string> merge(const std::vector<std::string>& lines, const std::vector<Response>& responses) {
    std::vector<std::string> result = lines;
    bool matched = false;
    for (const Response& response : responses) {
        const auto index = lineIndex(response.clientIdentifier);
        if (!index || *index < 0 || *index >= static_cast<long long>(lines.size())) continue;
        // When two responses name one line, the later one stays.
        result[std::size_t(*index)] = response.targetText;
        matched = true;
    }
    if (!matched) throw LineTranslationError(Error::incomplete);
    return result;
}

std::vector<std::string> distinctLanguages(const std::vector<std::string>& codes) {
    std::vector<std::string> result;
    std::set<std::string> seen;
    for (const auto& code : codes) {
        if (code.empty()) continue;
        // The set holds the reduced code, while the result keeps the first full code as given.
        if (seen.insert(TranslationTarget::languageCode(code)).second) result.push_back(code);
    }
    return result;
}

} // namespace orvane::LineTranslation
