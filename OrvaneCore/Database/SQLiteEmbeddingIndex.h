#pragma once
#include "OrvaneCore/Database/DatabaseWriter.h"
#include "OrvaneCore/Database/OrvaneDatabase.h"
#include "OrvaneCore/Model/LanternID.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace orvane {

// Keeps one sentence vector per lantern in `lantern_embedding`, tagged with the model that made
// it, and runs the keyword half of asking over the recognised text and the summaries.
class SQLiteEmbeddingIndex final {
public:
    explicit SQLiteEmbeddingIndex(const OrvaneDatabase& database);

    // Replaces the lantern's vector whichever model made the old one.
    void save(const std::vector<float>& vector, const LanternID& lanternID, const std::string& model);
    // A stored blob that is not whole floats comes back as an empty vector under its lantern.
    std::unordered_map<LanternID, std::vector<float>> vectors(const std::string& model);
    // The cosine of each stored vector of that model with `question`, read without copying the vectors.
    std::unordered_map<LanternID, float> similarities(const std::string& model, const std::vector<float>& question);
    // Without a model: the lanterns of every model.
    std::unordered_set<LanternID> lanternIDs(const std::optional<std::string>& model);
    void remove(const std::vector<LanternID>& lanternIDs);

    // Up to `limit` best matches in the recognised text, then up to `limit` in the summaries that
    // the first list does not hold; no terms with a word, or a limit below 1, reads nothing.
    std::vector<LanternID> keywordSearch(const std::vector<std::string>& terms, int limit);

private:
    std::shared_ptr<DatabaseWriter> writer_;
};

} // namespace orvane
