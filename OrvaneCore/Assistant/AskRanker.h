#pragma once
#include "OrvaneCore/Model/LanternID.h"
#include "OrvaneCore/Support/Date.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

struct AskQuery;

// One capture that may answer a question, as retrieval found it.
struct AskCandidate {
    LanternID id;
    Date createdAt;
    // The generated title first when there is one, then the recognised lines.
    std::vector<std::string> lines;
    // A text search (recognised text, title, file name, note or context) found it.
    bool textHit = false;
    // Cosine similarity of the question's sentence vector and the capture's; none when either has none.
    std::optional<float> similarity;

    friend bool operator==(const AskCandidate&, const AskCandidate&) = default;
};

struct AskRanked {
    AskCandidate candidate;
    double score = 0;    // 0 … 2.05, higher is better
    double coverage = 0; // the share of the question's keywords the candidate's text holds

    friend bool operator==(const AskRanked&, const AskRanked&) = default;
};

// Orders the captures that may answer a question: how many of its words a capture holds, how far
// its meaning stands above the rest of the library, whether a text search found it, and how recent
// it is. Pure; any thread.
namespace AskRanker {

struct Coverage {
    std::size_t matched = 0; // keywords found in the lines, each occurrence in the list counted
    double fraction = 0;     // matched over the number of keywords; 0 without keywords
};

// At most `limit` (not negative) candidates, best first. Those that neither hold a keyword, nor were
// found by text, nor mean enough are left out. `pool` is every similarity computed for the
// question; without one the candidates' own similarities make it.
std::vector<AskRanked> rank(const std::vector<AskCandidate>& candidates, const AskQuery& query, Date now,
                            std::size_t limit, const std::optional<std::vector<float>>& pool = std::nullopt);

Coverage coverage(const std::vector<std::string>& foldedKeywords, const std::vector<std::string>& lines);

// Each similarity as standard deviations above the pool's mean, a third of one per point and
// clamped to 0 … 1, so a capture three deviations above the library's average counts fully. With
// fewer than two values in the pool the raw similarity (not below 0) stands.
std::vector<double> normalizedSimilarities(const std::vector<std::optional<float>>& similarities,
                                           const std::optional<std::vector<float>>& pool);

} // namespace AskRanker
} // namespace orvane
