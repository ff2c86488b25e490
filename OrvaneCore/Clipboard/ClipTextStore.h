#pragma once
#include "OrvaneCore/Clipboard/ClipText.h"
#include "OrvaneCore/Clipboard/ClipTextRepository.h"
#include "OrvaneCore/Support/AsyncStream.h"
#include "OrvaneCore/Support/Date.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace orvane {

// Owns the copied-text history: newest first, at most `limit` unpinned texts, persisted through a
// repository. Every change is written to the repository first, then made to the list, then the
// whole new list is published to every subscriber; a failed write leaves the list as it was.
// An actor: operations run one at a time, and publishing happens outside the state lock.
class ClipTextStore {
public:
    using Bytes = std::vector<std::uint8_t>;
    static constexpr int defaultLimit = 100;

    ClipTextStore(std::shared_ptr<ClipTextRepository> repository, int limit, std::shared_ptr<const Clock> clock);
    ClipTextStore(const ClipTextStore&) = delete;
    ClipTextStore& operator=(const ClipTextStore&) = delete;

    std::vector<ClipText> items() const;
    int limit() const;

    // A new subscription: the current list at once, then every published list in order.
    AsyncStream<std::vector<ClipText>> updates();

    // The list becomes the repository's content (not trimmed); publishes.
    void reload();
    // The user changed where the history is kept: the list is written into the new repository first,
    // and only then is the old one emptied (unless both keep their texts in the same storage), so a
    // failed write loses nothing. Publishes nothing.
    void moveToRepository(std::shared_ptr<ClipTextRepository> repository);
    // At start with a stored history: texts recorded meanwhile join it, the list becomes the whole stored
    // history cut to the limit, and what was cut goes from the repository too.
    void adoptRepository(std::shared_ptr<ClipTextRepository> repository);
    // At start with the history in memory: the texts recorded meanwhile move into the new repository.
    void replaceRepository(std::shared_ptr<ClipTextRepository> repository);

    // Records a copied text, at most its first ClipText::maximumBytes. A blank text records nothing.
    // An equal earlier text moves to the top as a new entry that keeps its pin, and its rich
    // flavour unless this copy brings one. Texts are compared by their keys, so a copy costs one
    // pass over its own text, however long the texts already kept.
    std::optional<ClipText> add(const std::string& text, std::optional<Bytes> rich,
                                std::optional<std::string> sourceApp, bool pinned);
    // Records it as `add` does, in the list only: for a copy the repository refused, which the run
    // still offers until `saveUnsaved` writes it. Nothing is written now.
    std::optional<ClipText> addUnsaved(const std::string& text, std::optional<Bytes> rich,
                                       std::optional<std::string> sourceApp, bool pinned);
    // Whether texts recorded with addUnsaved still wait to be written.
    bool hasUnsaved() const;
    // Writes the texts still unsaved, and deletes what they pushed out of the list; throws as the
    // repository does, and then they still wait. Publishes nothing: the list stays as it is.
    void saveUnsaved();
    // Replaces one entry's text in place; none when there is no such entry or the text is blank.
    std::optional<ClipText> updateText(const Uuid& id, const std::string& text, std::optional<Bytes> rich);
    void setPinned(const std::unordered_set<Uuid>& ids, bool pinned);
    void remove(const Uuid& id);
    void remove(const std::vector<Uuid>& ids);
    // Puts the entry first, deleting the given ids and whatever no longer fits.
    void insert(const ClipText& entry, const std::vector<Uuid>& removing);
    void removeAll();
    // The limit is at least 1; texts beyond it are deleted.
    void setLimit(int limit);

    // The ids of the unpinned texts past the first `limit` of them, in list order.
    static std::vector<Uuid> overflow(const std::vector<ClipText>& list, int limit);

private:
    std::optional<ClipText> record(const std::string& text, std::optional<Bytes> rich,
                                   std::optional<std::string> sourceApp, bool pinned, bool save);
    void insertLocked(const ClipText& entry, const std::vector<Uuid>& removing, bool save = true);
    void setList(std::vector<ClipText> list);
    // These texts were written (or deleted): they no longer wait.
    void saved(const std::vector<ClipText>& texts, const std::vector<Uuid>& deleted = {});
    void savedAll();
    void publish();
    // The key of a listed text, made at its first comparison.
    const ClipTextKey& keyOf(const ClipText& clip);

    mutable std::mutex operation_; // one operation at a time, publishing included
    mutable std::mutex state_;     // the fields below, never held while publishing
    std::vector<ClipText> items_;
    // The listed texts the repository has not taken yet, and the ids it still holds that they
    // pushed out of the list.
    std::unordered_set<Uuid> unsaved_;
    std::vector<Uuid> unsavedRemovals_;
    // Guarded by `operation_`: the keys of listed texts compared so far.
    std::unordered_map<Uuid, ClipTextKey> keys_;
    std::shared_ptr<ClipTextRepository> repository_;
    int limit_;
    std::shared_ptr<const Clock> clock_;
    AsyncStreamPublisher<std::vector<ClipText>> subscribers_;
};

// The texts holding every word of the query (split at white space) under case- and diacritic-insensitive
// comparison, in their order; a query without words keeps every text.
std::vector<ClipText> clipTextsMatching(const std::vector<ClipText>& texts, std::string_view query);
// The same match in two halves, for a caller that keeps the folded texts from one query to the
// next: the query's words folded (none for a query without words), and whether a text folded with
// foldText holds every one of them.
std::vector<std::string> foldedClipQuery(std::string_view query);
bool foldedClipTextHolds(std::string_view foldedText, const std::vector<std::string>& foldedWords);

} // namespace orvane
