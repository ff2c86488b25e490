#pragma once
#include "OrvaneCore/Database/Database.h"

#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// An FTS5 external-content table over an ordinary table: it keeps no copy of the text, takes the
// content table's `contentRowID` column as its rowid, and is kept in step by three triggers on the
// content table, "__<name>_ai", "__<name>_ad" and "__<name>_au".
struct FullTextTable {
    std::string name;
    std::string contentTable;
    std::vector<std::string> columns;
    // The FTS5 tokenize option, e.g. "unicode61 remove_diacritics 2".
    std::string tokenizer = "unicode61";
    std::string contentRowID = "rowid";
    // The FTS5 prefix option, e.g. "1 2 3": a prefix of one of these lengths is one term of the
    // index instead of a merge of every term it begins; empty for none.
    std::string prefixes;

    // Creates the table and its triggers, then rebuilds it so rows already in the content table are
    // indexed. Names must be plain identifiers (letters, digits, "_").
    void create(Database& db) const;
    // Drops the table and its triggers, then creates it anew from the content table: how a table's
    // options change, since FTS5 cannot alter them in place.
    void recreate(Database& db) const;
};

// Re-reads the whole content table into the full-text table `name`.
void rebuildFullTextTable(Database& db, std::string_view name);

// Whether SQLite's FTS5 parser accepts `expression` as the right side of a MATCH.
bool isValidFullTextQuery(std::string_view expression);

} // namespace orvane
