/*
 * Stores sentence vectors as blobs and answers two kinds of question: how close stored vectors are
 * to a given one, and which lanterns match typed words. Vector reads filter by model, since
 * vectors from different models are not comparable. Keyword search does not use the vectors at
 * all; it queries the full-text tables of the analyses and the summaries and merges the two ranked
 * lists.
 */
#include "OrvaneCore/Database/SQLiteEmbeddingIndex.h"

#include "OrvaneCore/Assistant/SentenceVector.h"
#include "OrvaneCore/Database/FullTextQuery.h"
#include "OrvaneCore/Database/IndexRows.h"

#include <algorithm>

namespace orvane {
namespace {

// There is one row per lantern, not one per lantern and model. Saving under model B replaces the
// vector of model A, and a query for A no longer finds that lantern.
constexpr const char* upsertEmbeddingSQL = "INSERT INTO lantern_embedding (lantern_id, model, vector) VALUES (?, ?, ?)\n"
                               "ON CONFLICT(lantern_id) DO UPDATE SET model = excluded.model, vector = excluded.vector";

// The limit applies after ordering by rank, so it keeps the best matches and not just the first
// ones found.
constexpr const char* analysisHits = "SELECT analysis.lantern_id FROM analysis\n"
                                     "JOIN analysis_fts ON analysis_fts.rowid = analysis.rowid\n"
                                     "WHERE analysis_fts MATCH ? ORDER BY rank LIMIT ?";

constexpr const char* summaryHits = "SELECT lantern_summary.lantern_id FROM lantern_summary\n"
                                    "JOIN lantern_summary_fts ON lantern_summary_fts.rowid = lantern_summary.rowid\n"
                                    "WHERE lantern_summary_fts MATCH ? ORDER BY rank LIMIT ?";

} // namespace

SQLiteEmbeddingIndex::SQLiteEmbeddingIndex(const OrvaneDatabase& database) : writer_(database.writer()) {}

void SQLiteEmbeddingIndex::save(const std::vector<float>& vector, const LanternID& lanternID,
                                const std::string& model) {
    writer_->write([&](Database& db) {
        db.execute(upsertEmbeddingSQL, {lanternID.rawValue, model, Blob(SentenceVector::data(vector))});
    });
}

std::unordered_map<LanternID, std::vector<float>> SQLiteEmbeddingIndex::vectors(const std::string& model) {
    auto rows = writer_->read([&](Database& db) {
        return db.fetchAll("SELECT lantern_id, vector FROM lantern_embedding WHERE model = ?", {model});
    });
    std::unordered_map<LanternID, std::vector<float>> out;
    for (const Row& row : rows) {
        auto id = indexrows::lanternID(row[0]);
        const Blob* blob = row[1].blob();
        // A row with an unreadable id or a vector column that is not a blob is left out; the rest
        // are still returned.
        if (!id || !blob) continue;
        out.insert_or_assign(*id, SentenceVector::vector(*blob));
    }
    return out;
}

std::unordered_map<LanternID, float> SQLiteEmbeddingIndex::similarities(const std::string& model,
                                                                       const std::vector<float>& question) {
    // The fetched rows stay alive until the loop ends, because the blob pointers used there point
    // into them.
    auto rows = writer_->read([&](Database& db) {
        return db.fetchAll("SELECT lantern_id, vector FROM lantern_embedding WHERE model = ?", {model});
    });
    std::unordered_map<LanternID, float> out;
    out.reserve(rows.size());
    for (const Row& row : rows) {
        auto id = indexrows::lanternID(row[0]);
        const Blob* blob = row[1].blob();
        if (!id || !blob) continue;
        // The cosine is computed straight from the stored bytes, so the length passed is in bytes,
        // not in floats.
        out.insert_or_assign(*id, SentenceVector::cosine(question, blob->data(), blob->size()));
    }
    return out;
}

std::unordered_set<LanternID> SQLiteEmbeddingIndex::lanternIDs(const std::optional<std::string>& model) {
    return writer_->read([&](Database& db) {
        // An empty optional means no filter, whereas an optional holding an empty string still
        // filters by that exact name.
        if (model)
            return indexrows::lanternIDSet(
                db.fetchAll("SELECT lantern_id FROM lantern_embedding WHERE model = ?", {*model}));
        return indexrows::lanternIDSet(db.fetchAll("SELECT lantern_id FROM lantern_embedding"));
    });
}

void SQLiteEmbeddingIndex::remove(const std::vector<LanternID>& lanternIDs) {
    if (lanternIDs.empty()) return;
    // The loop sits inside one write, so the deletes for the whole list belong together.
    writer_->write([&](Database& db) {
        for (const auto& id : lanternIDs)
            db.execute("DELETE FROM lantern_embedding WHERE lantern_id = ?", {id.rawValue});
    });
}

std::vector<LanternID> SQLiteEmbeddingIndex::keywordSearch(const std::vector<std::string>& terms, int limit) {
    // Gives no query when the terms hold no word, which is tested before anything is read.
    auto query = keywordQuery(terms);
    // SQLite reads a negative LIMIT as no limit at all; a caller's negative count means none.
    if (!query || limit <= 0) return {};
    // Each query gets the full limit, so the merged result can hold up to twice that many ids.
    auto [text, summaries] = writer_->read([&](Database& db) {
        return std::pair{db.fetchAll(analysisHits, {*query, limit}), db.fetchAll(summaryHits, {*query, limit})};
    });
    // Text matches keep their places and summaries add what is new. With a limit of 2, text hits
    // A, B and summary hits B, C give A, B, C. Ranks from the two tables are not compared with
    // each other.
    std::vector<LanternID> merged = indexrows::lanternIDs(text);
    for (const auto& id : indexrows::lanternIDs(summaries))
        if (std::find(merged.begin(), merged.end(), id) == merged.end()) merged.push_back(id);
    return merged;
}

} // namespace orvane
