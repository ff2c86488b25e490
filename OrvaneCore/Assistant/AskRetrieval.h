#pragma once
#include "OrvaneCore/Analysis/LanternAnalysis.h"
#include "OrvaneCore/Assistant/AskQuery.h"
#include "OrvaneCore/Model/Lantern.h"
#include "OrvaneCore/Support/Date.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace orvane {

class SQLiteAnalysisIndex;
class SQLiteEmbeddingIndex;

// The first half of answering a question asked of the captures: the few images most likely to
// hold the answer, found by their words, their meaning, their age and the question's dates, and
// ordered by the ask ranking. Reads the indexes and the embedder, changes nothing, keeps nothing
// between calls. Slow (database reads, one cosine per image): never on the main thread.
namespace AskRetrieval {

// What retrieval reads. Each may throw; a road that fails contributes nothing.
struct Readers {
    // A lantern's stored analysis; none when it has none.
    std::function<std::optional<LanternAnalysis>(const LanternID&)> analysis;
    // The full-text matches of the keywords in the recognised text and the summaries.
    std::function<std::vector<LanternID>(const std::vector<std::string>& terms, int limit)> keywordSearch;
    // The similarity of every stored sentence vector of that model to the question's.
    std::function<std::unordered_map<LanternID, float>(const std::string& model, const std::vector<float>& question)>
        similarities;
    // The sentence embedder: its loaded model's version (none without a model) and a text's vector.
    std::function<std::optional<std::string>()> modelVersion;
    std::function<std::optional<std::vector<float>>(const std::string&)> embed;

    // The database's own indexes; the embedder is the caller's to add.
    static Readers over(std::shared_ptr<SQLiteAnalysisIndex> analysis, std::shared_ptr<SQLiteEmbeddingIndex> embeddings);
};

struct Inputs {
    AskQuery query;
    // Lanterns the caller found through their voice note or capture context: they count as text hits.
    std::unordered_set<LanternID> extra;
    // Generated titles; a lantern without an entry has none.
    std::unordered_map<LanternID, std::string> titles;
    Readers readers;
    // Whether images are also found by meaning (the embedder is ready).
    bool useMeaning = false;
};

struct Hit {
    Lantern lantern;
    std::optional<std::string> title;
    // Every recognised line in the analysis's order, without the title; empty without an analysis.
    std::vector<std::string> lines;
    friend bool operator==(const Hit&, const Hit&) = default;
};

constexpr int keywordLimit = 80;
constexpr std::size_t similarLimit = 30;
constexpr std::size_t recentLimit = 60;
constexpr std::size_t hitLimit = 6;

// At most six hits, best first, each a lantern of `lanterns` (the caller's choice of captures
// that may answer). Never throws.
std::vector<Hit> hits(const Inputs& inputs, const std::vector<Lantern>& lanterns, Date now);

} // namespace AskRetrieval
} // namespace orvane
