#pragma once
#include "OrvaneCore/Clipboard/ClipTextRepository.h"
#include "OrvaneCore/Database/DatabaseWriter.h"
#include "OrvaneCore/Database/OrvaneDatabase.h"
#include "OrvaneCore/Security/TextCipher.h"

#include <memory>

namespace orvane {

// Keeps the copied-text history in the table clip_text, the text and its rich flavour always sealed
// by the cipher: there is no way to build it without one, so nothing copied is ever stored readable
// on disk (the in-memory repository is the only unsealed store). Kind, date, source application and
// pin are stored plain. Safe from any thread.
class SQLiteClipTextRepository final : public ClipTextRepository {
public:
    // Throws std::invalid_argument when no cipher is given.
    SQLiteClipTextRepository(const OrvaneDatabase& database, std::shared_ptr<const TextCipher> cipher);
    // Whether the table holds any row, sealed under whatever key: the key those rows need must not
    // be replaced by a new one. Needs no cipher.
    static bool holdsTexts(const OrvaneDatabase& database);
    // Deletes every row, sealed under whatever key. Needs no cipher.
    static void deleteAll(const OrvaneDatabase& database);

    // Rows that do not open (another key, changed bytes, not UTF-8, no UUID) are left out and left in
    // place; a rich flavour that does not open is dropped from its text only.
    std::vector<ClipText> all() override;
    // Seals everything before touching the table; then deletes, then inserts or replaces, in one
    // transaction. A seal or database error changes nothing.
    void save(const std::vector<ClipText>& texts, const std::vector<Uuid>& removing) override;
    void removeAll() override;
    // The table of the database: every repository over the same database keeps the same texts,
    // whatever its cipher.
    const void* storage() const override { return writer_.get(); }

private:
    std::shared_ptr<DatabaseWriter> writer_;
    std::shared_ptr<const TextCipher> cipher_;
};

} // namespace orvane
