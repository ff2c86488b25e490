#pragma once
#include "OrvaneCore/Analysis/LanternAnalysis.h"
#include "OrvaneCore/Database/DatabaseWriter.h"
#include "OrvaneCore/Database/OrvaneDatabase.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace orvane {

// Why an analysis could not be stored.
class AnalysisIndexError : public std::runtime_error {
public:
    enum class Kind {
        invalidNumber, // a box holds a number JSON cannot write (infinite or not a number)
    };
    explicit AnalysisIndexError(Kind kind) : std::runtime_error("analysis box is not a finite number"), kind_(kind) {}
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

// Keeps each lantern's analysis in `analysis` (lines and codes as JSON, tags as words), with the
// recognised text and the tag words searchable through `analysis_fts`. Every operation is one
// read or one write and passes DatabaseError on.
class SQLiteAnalysisIndex final {
public:
    explicit SQLiteAnalysisIndex(const OrvaneDatabase& database);

    // Inserts, or replaces the lantern's analysis in place (its full-text entry follows). Throws
    // AnalysisIndexError before writing anything when a box cannot be written as JSON numbers.
    void save(const LanternAnalysis& analysis);
    // Unreadable JSON columns read as empty lists and unknown tag words are dropped.
    std::optional<LanternAnalysis> analysis(const LanternID& lanternID);
    std::unordered_set<LanternID> allLanternIDs();
    // Lanterns whose recognised text or tags match every typed word, best match first.
    std::vector<LanternID> search(std::string_view text);
    std::unordered_set<LanternID> lanternIDs(ContentTag taggedWith);
    void remove(const std::vector<LanternID>& lanternIDs);

    // The stored form of a tag set: raw texts in ascending order, joined by single spaces.
    static std::string tagsText(const std::set<ContentTag>& tags);

private:
    std::shared_ptr<DatabaseWriter> writer_;
};

} // namespace orvane
