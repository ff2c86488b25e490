/*
 * Seals copied texts on their way into the table and opens them on their way out, using the cipher
 * it was given. Saving does its cipher work before the write starts, while loading opens payloads
 * row by row and tolerates those that fail. The static functions touch no payload, so they work
 * before any cipher exists.
 */
#include "OrvaneCore/Database/SQLiteClipTextRepository.h"

#include "OrvaneCore/Support/UnicodeText.h"

#include <stdexcept>

namespace orvane {
namespace {

// Accepts a text value as well as a blob and takes its characters as raw bytes; NULL and numbers
// give nothing.
std::optional<Blob> bytesOf(const DatabaseValue& value) {
    if (auto blob = value.blob()) return *blob;
    if (auto text = value.text()) return Blob(text->begin(), text->end());
    return std::nullopt;
}

// Pairs a copied text with its sealed bytes. The copy inside still holds the readable text, so the
// insert must bind payload and rich, not text.text or text.rich.
struct SealedRow {
    ClipText text;
    Blob payload;
    std::optional<Blob> rich;
};

} // namespace

SQLiteClipTextRepository::SQLiteClipTextRepository(const OrvaneDatabase& database,
                                                   std::shared_ptr<const TextCipher> cipher)
    : writer_(database.writer()), cipher_(std::move(cipher)) {
    if (!cipher_) throw std::invalid_argument("the copied-text table needs a cipher: it never stores text unsealed");
}

bool SQLiteClipTextRepository::holdsTexts(const OrvaneDatabase& database) {
    // EXISTS yields 1 or 0, so an empty table still returns a value to compare.
    return database.writer()->read(
        [](Database& db) { return db.fetchValue<int>("SELECT EXISTS (SELECT 1 FROM clip_text)") != 0; });
}

void SQLiteClipTextRepository::deleteAll(const OrvaneDatabase& database) {
    database.writer()->write([](Database& db) { db.execute("DELETE FROM clip_text"); });
}

std::vector<ClipText> SQLiteClipTextRepository::all() {
    return writer_->read([&](Database& db) {
        std::vector<ClipText> texts;
        // The values below are read by position, so this column list and the indexes 0 to 6 must
        // change together.
        for (const Row& row : db.fetchAll("SELECT id, payload, kind, created_at, source_app, rich, pinned FROM "
                                          "clip_text ORDER BY created_at DESC")) {
            const auto idText = row[0].text();
            const auto id = idText ? Uuid::parse(*idText) : std::nullopt;
            const auto payload = bytesOf(row[1]);
            const auto createdAt = DatabaseValueConvertible<Date>::decode(row[3]);
            // Checked before the cipher is used, so a row without a usable id, payload or date is
            // skipped without an attempt to open it.
            if (!id || !payload || !createdAt) continue;
            std::string text;
            try {
                text = cipher_->openText(*payload);
            } catch (const TextCipherError&) {
                continue;
            }
            if (!isValidUTF8(text)) continue;
            const auto kindText = row[2].text();
            // A missing or unknown kind falls back to plain text, so the copied text itself is
            // still returned.
            const ClipTextKind kind =
                (kindText ? fromRaw<ClipTextKind>(*kindText) : std::nullopt).value_or(ClipTextKind::text);
            std::optional<Blob> rich;
            // A NULL rich column skips this step; a failed open leaves rich empty and the text is
            // still listed.
            if (auto sealed = bytesOf(row[5])) {
                try {
                    rich = cipher_->open(*sealed);
                } catch (const TextCipherError&) {
                }
            }
            // NULL or a value that is not an integer counts as not pinned.
            const auto pinned = row[6].integer();
            texts.push_back(ClipText{*id, std::move(text), kind, *createdAt, row[4].text() ? std::optional(*row[4].text()) : std::nullopt,
                                     std::move(rich), pinned && *pinned != 0});
        }
        return texts;
    });
}

void SQLiteClipTextRepository::save(const std::vector<ClipText>& texts, const std::vector<Uuid>& removing) {
    // Sealing can throw, so the sealed rows are gathered here before the first delete runs.
    std::vector<SealedRow> rows;
    rows.reserve(texts.size());
    for (const ClipText& c : texts) {
        SealedRow row{c, cipher_->sealText(c.text), std::nullopt};
        if (c.rich) row.rich = cipher_->seal(*c.rich);
        rows.push_back(std::move(row));
    }
    writer_->write([&](Database& db) {
        // Deleting first means that an id present in both lists ends up stored with its new text.
        for (const Uuid& id : removing) db.execute("DELETE FROM clip_text WHERE id = ?", {id});
        for (const SealedRow& r : rows)
            db.execute("INSERT OR REPLACE INTO clip_text (id, payload, kind, created_at, source_app, rich, pinned) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?)",
                       {r.text.id, r.payload, toRaw(r.text.kind), r.text.createdAt, r.text.sourceApp, r.rich,
                        r.text.isPinned});
    });
}

void SQLiteClipTextRepository::removeAll() {
    writer_->write([](Database& db) { db.execute("DELETE FROM clip_text"); });
}

} // namespace orvane
