/*
 * Stores lantern analyses as table rows and rebuilds them, turning lists into JSON and tag sets
 * into space-separated words on the way in and back again on the way out. Saving checks the
 * numbers and prepares every column before the write begins. Reading is lenient: a damaged list or
 * tag costs that part, while a bad id or date costs the whole analysis. Text search goes through
 * the full-text table, and tag lookup matches the stored words directly.
 */
#include "OrvaneCore/Database/SQLiteAnalysisIndex.h"

#include "OrvaneCore/Database/IndexRows.h"
#include "OrvaneCore/Support/UnicodeText.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace orvane {
namespace {

// Updating on conflict keeps the row's rowid, which the search joins on; replacing the row could
// give it a new one.
constexpr const char* upsertAnalysisSQL =
    "INSERT INTO analysis (lantern_id, text, lines_json, codes_json, tags, analyzed_at) VALUES (?, ?, ?, ?, ?, ?)\n"
    "ON CONFLICT(lantern_id) DO UPDATE SET text = excluded.text, lines_json = excluded.lines_json,\n"
    "    codes_json = excluded.codes_json, tags = excluded.tags, analyzed_at = excluded.analyzed_at";

// SQLite's full-text rank is smaller for better matches, so ascending order puts the best first.
constexpr const char* searchAnalysisSQL = "SELECT analysis.lantern_id FROM analysis\n"
                                  "JOIN analysis_fts ON analysis_fts.rowid = analysis.rowid\n"
                                  "WHERE analysis_fts MATCH ? ORDER BY rank";

// Text that is not valid UTF-8 is swapped for an empty list, so the column stays readable at the
// cost of its items.
std::string storedJSON(std::string json) { return isValidUTF8(json) ? json : "[]"; }

// A box JSON cannot hold would be written as null and make every line unreadable later.
void requireFiniteBox(const Rect& box) {
    for (double v : {box.x, box.y, box.width, box.height})
        if (!std::isfinite(v)) throw AnalysisIndexError(AnalysisIndexError::Kind::invalidNumber);
}

std::set<ContentTag> tagsFrom(const std::string& text) {
    std::set<ContentTag> tags;
    std::istringstream words(text);
    // Extraction skips any run of white space, and the set absorbs repeated words.
    for (std::string word; words >> word;)
        if (auto tag = fromRaw<ContentTag>(word)) tags.insert(*tag);
    return tags;
}

std::optional<LanternAnalysis> analysisFromRow(const Row& row) {
    auto id = indexrows::lanternID(row["lantern_id"]);
    auto analyzedAt = indexrows::value<Date>(row, "analyzed_at");
    // The id and the date have no sensible default, so without either there is no analysis; the
    // other columns fall back to empty.
    if (!id || !analyzedAt) return std::nullopt;
    auto linesJSON = indexrows::value<std::string>(row, "lines_json");
    auto codesJSON = indexrows::value<std::string>(row, "codes_json");
    auto lines = linesJSON ? textLinesFromJson(*linesJSON) : std::nullopt;
    auto codes = codesJSON ? detectedCodesFromJson(*codesJSON) : std::nullopt;
    return LanternAnalysis{*id, lines.value_or(std::vector<TextLine>{}), codes.value_or(std::vector<DetectedCode>{}),
                           tagsFrom(indexrows::value<std::string>(row, "tags").value_or("")), *analyzedAt};
}

} // namespace

SQLiteAnalysisIndex::SQLiteAnalysisIndex(const OrvaneDatabase& database) : writer_(database.writer()) {}

std::string SQLiteAnalysisIndex::tagsText(const std::set<ContentTag>& tags) {
    std::vector<std::string_view> raws;
    for (auto tag : tags) raws.push_back(toRaw(tag));
    // The set is ordered by tag value, so the raw texts need their own sort to give the ascending
    // form.
    std::sort(raws.begin(), raws.end());
    std::string out;
    for (auto raw : raws) {
        if (!out.empty()) out += ' ';
        out += raw;
    }
    return out;
}

void SQLiteAnalysisIndex::save(const LanternAnalysis& a) {
    // These checks come before the write, so a rejected box leaves the lantern's earlier analysis
    // as it was.
    for (const auto& line : a.lines) requireFiniteBox(line.box);
    for (const auto& code : a.codes) requireFiniteBox(code.box);
    StatementArguments args{a.lanternID.rawValue, a.text(), storedJSON(toJson(a.lines)), storedJSON(toJson(a.codes)),
                            tagsText(a.tags), a.analyzedAt};
    writer_->write([&](Database& db) { db.execute(upsertAnalysisSQL, args); });
}

std::optional<LanternAnalysis> SQLiteAnalysisIndex::analysis(const LanternID& lanternID) {
    auto row = writer_->read([&](Database& db) {
        return db.fetchOne("SELECT * FROM analysis WHERE lantern_id = ?", {lanternID.rawValue});
    });
    return row ? analysisFromRow(*row) : std::nullopt;
}

std::unordered_set<LanternID> SQLiteAnalysisIndex::allLanternIDs() {
    return writer_->read(
        [](Database& db) { return indexrows::lanternIDSet(db.fetchAll("SELECT lantern_id FROM analysis")); });
}

std::vector<LanternID> SQLiteAnalysisIndex::search(std::string_view text) {
    return indexrows::search(*writer_, searchAnalysisSQL, text);
}

std::unordered_set<LanternID> SQLiteAnalysisIndex::lanternIDs(ContentTag taggedWith) {
    // The spaces around the word and around the column make this match whole words, at the ends
    // too. With the raw text "ab", stored "ab cd" is compared as " ab cd " and matches "% ab %",
    // while "abc" becomes " abc " and does not.
    std::string pattern = "% ";
    pattern += toRaw(taggedWith);
    pattern += " %";
    return writer_->read([&](Database& db) {
        return indexrows::lanternIDSet(
            db.fetchAll("SELECT lantern_id FROM analysis WHERE (' ' || tags || ' ') LIKE ?", {pattern}));
    });
}

void SQLiteAnalysisIndex::remove(const std::vector<LanternID>& lanternIDs) {
    if (lanternIDs.empty()) return;
    writer_->write([&](Database& db) {
        // The ids travel as one JSON array in a single parameter, so the statement stays the same
        // for any number of them.
        db.execute("DELETE FROM analysis WHERE lantern_id IN (SELECT value FROM json_each(?))",
                   {indexrows::idArray(lanternIDs)});
    });
}

} // namespace orvane
