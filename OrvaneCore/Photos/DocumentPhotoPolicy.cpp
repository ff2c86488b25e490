/*
 * Judges a photo a document in two steps: first by the summed confidence of its document labels
 * and, if that fails, by how much text was recognised in it. In both steps a confident people
 * label can overrule the evidence, though the text step tolerates more of it.
 */
#include "OrvaneCore/Photos/DocumentPhotoPolicy.h"

#include "OrvaneCore/Support/UnicodeText.h"

#include <algorithm>
#include <optional>

namespace orvane {
namespace {

constexpr float minimumDocumentScore = 0.35f;
constexpr float peopleLimitForLabels = 0.5f;
constexpr std::size_t minimumLines = 5;
constexpr std::size_t minimumCharacters = 60;
constexpr float peopleLimitForText = 0.8f;

// The highest confidence among the people labels; none when the photo carries no such label, which
// callers read as no objection.
std::optional<float> peopleConfidence(const DocumentPhotoPolicy::Labels& labels) {
    std::optional<float> best;
    for (const auto& [id, confidence] : labels)
        if (DocumentPhotoPolicy::peopleLabels().contains(id)) best = best ? std::max(*best, confidence) : confidence;
    return best;
}

} // namespace

const std::unordered_set<std::string>& DocumentPhotoPolicy::documentLabels() {
    static const std::unordered_set<std::string> labels{
        "document", "receipt",  "handwriting", "whiteboard", "chalkboard",  "flipchart",   "sticky_note", "newspaper",
        "computer_monitor",     "screenshot",  "chart",      "diagram",     "calendar",    "ticket",      "credit_card",
        "gift_card", "passport", "checkbook",  "map",        "envelope",    "sign",        "printed_page"};
    return labels;
}

const std::unordered_set<std::string>& DocumentPhotoPolicy::peopleLabels() {
    static const std::unordered_set<std::string> labels{"people", "adult", "child", "bride", "bridesmaid"};
    return labels;
}

bool DocumentPhotoPolicy::isDocumentByLabels(const Labels& labels) {
    float score = 0;
    for (const auto& [id, confidence] : labels)
        if (documentLabels().contains(id)) score += confidence;
    // Labels add up, so "document" at 0.2 and "receipt" at 0.2 give 0.4 and pass the 0.35 minimum.
    // The cap keeps the sum on the scale of the single people confidence it is compared with.
    score = std::min(score, 1.0f);
    if (score < minimumDocumentScore) return false;
    const auto people = peopleConfidence(labels);
    // With people at 0.6 a score of 0.5 fails and 0.7 passes; with people below 0.5 the score
    // alone decides.
    return !people || *people < peopleLimitForLabels || score > *people;
}

bool DocumentPhotoPolicy::isDocument(const Labels& labels, const std::vector<std::string>& lines) {
    if (isDocumentByLabels(labels)) return true;
    std::string joined;
    std::size_t kept = 0;
    for (const auto& line : lines) {
        std::string trimmed = trimmingBlanks(line);
        // Lines of one or two characters count neither as lines nor towards the character total.
        if (characterCount(trimmed) <= 2) continue;
        joined += trimmed;
        ++kept;
    }
    // Both minimums must hold: five lines of 10 characters fail with 50, five of 12 pass with 60.
    if (kept < minimumLines || characterCount(joined) < minimumCharacters) return false;
    const auto people = peopleConfidence(labels);
    return !people || *people < peopleLimitForText;
}

} // namespace orvane
