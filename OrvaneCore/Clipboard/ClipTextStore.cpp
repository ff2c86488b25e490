/*
 * Keeps an in-memory list of copied texts in step with a repository and passes new lists to
 * subscribers. Operations that change the list hold operation_ for their whole length, so they run
 * one after another, while state_ is held only briefly around the fields that readers such as
 * items() see. A typical change works out which ids must go, writes to the repository, clears the
 * waiting marks, swaps the list through setList and then publishes. Texts recorded without a write
 * are tracked in unsaved_ and unsavedRemovals_ until a later write covers them. The free functions
 * at the end search a list by folded words.
 */
#include "OrvaneCore/Clipboard/ClipTextStore.h"

#include "OrvaneCore/Support/TextFolding.h"
#include "OrvaneCore/Support/UnicodeText.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>

namespace orvane {
namespace {

bool isBlank(const std::string& text) { return trimmingWhiteSpaceAndNewlines(text).empty(); }

bool containsID(const std::vector<Uuid>& ids, const Uuid& id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

std::vector<ClipText> without(std::vector<ClipText> list, const std::vector<Uuid>& ids) {
    std::erase_if(list, [&](const ClipText& c) { return containsID(ids, c.id); });
    return list;
}

// Splits by code point, not by byte, so white space beyond ASCII separates words too. Runs of
// white space yield no empty words: "  red  car " gives "red" and "car".
std::vector<std::string> queryWords(std::string_view query) {
    const icu::UnicodeString s = icu::UnicodeString::fromUTF8(icu::StringPiece(query.data(), static_cast<int32_t>(query.size())));
    std::vector<std::string> out;
    icu::UnicodeString word;
    auto flush = [&] {
        if (word.isEmpty()) return;
        std::string utf8;
        word.toUTF8String(utf8);
        out.push_back(std::move(utf8));
        word.remove();
    };
    // moveIndex32 steps over a whole surrogate pair, so char32At never starts in the middle of a
    // character.
    for (int32_t i = 0; i < s.length(); i = s.moveIndex32(i, 1)) {
        const UChar32 c = s.char32At(i);
        if (u_isUWhiteSpace(c)) flush();
        else word.append(c);
    }
    // The last word usually has no white space after it to trigger its flush.
    flush();
    return out;
}

} // namespace

ClipTextStore::ClipTextStore(std::shared_ptr<ClipTextRepository> repository, int limit,
                             std::shared_ptr<const Clock> clock)
    : repository_(std::move(repository)), limit_(limit), clock_(std::move(clock)) {}

std::vector<ClipText> ClipTextStore::items() const {
    std::lock_guard guard(state_);
    return items_;
}

int ClipTextStore::limit() const {
    std::lock_guard guard(state_);
    return limit_;
}

AsyncStream<std::vector<ClipText>> ClipTextStore::updates() {
    // Holding operation_ keeps a publish from slipping between taking the snapshot and
    // subscribing, so the new subscriber neither misses a list nor gets an older one after a newer
    // one.
    std::lock_guard op(operation_);
    return subscribers_.subscribe(items());
}

// Pinned texts are skipped without being counted. With limit 2 and the list a, P (pinned), b, c,
// the count reaches 3 at c, so only c is returned.
std::vector<Uuid> ClipTextStore::overflow(const std::vector<ClipText>& list, int limit) {
    std::vector<Uuid> ids;
    int unpinned = 0;
    for (const ClipText& c : list) {
        if (c.isPinned) continue;
        if (++unpinned > limit) ids.push_back(c.id);
    }
    return ids;
}

// Needs operation_ held and state_ free. Operations read items_ without state_ because the list
// changes only here, under operation_. Keys of texts that left the list are dropped, so keys_
// cannot outgrow it for long.
void ClipTextStore::setList(std::vector<ClipText> list) {
    std::lock_guard guard(state_);
    items_ = std::move(list);
    std::erase_if(keys_, [&](const auto& entry) {
        return std::none_of(items_.begin(), items_.end(), [&](const ClipText& c) { return c.id == entry.first; });
    });
}

// Needs operation_ held. The key is cached by id, not by text, so whoever changes a text under the
// same id must replace its key too, as updateText does.
const ClipTextKey& ClipTextStore::keyOf(const ClipText& clip) {
    auto found = keys_.find(clip.id);
    if (found == keys_.end()) found = keys_.emplace(clip.id, ClipTextKey::of(clip.text)).first;
    return found->second;
}

// items() locks state_, which is not recursive, so the caller must have released it.
void ClipTextStore::publish() { subscribers_.publish(items()); }

// Leaves unsavedRemovals_ alone: those ids were not part of this write and still wait for
// saveUnsaved.
void ClipTextStore::saved(const std::vector<ClipText>& texts, const std::vector<Uuid>& deleted) {
    std::lock_guard guard(state_);
    for (const ClipText& c : texts) unsaved_.erase(c.id);
    for (const Uuid& id : deleted) unsaved_.erase(id);
}

void ClipTextStore::savedAll() {
    std::lock_guard guard(state_);
    unsaved_.clear();
    unsavedRemovals_.clear();
}

bool ClipTextStore::hasUnsaved() const {
    std::lock_guard guard(state_);
    return !unsaved_.empty() || !unsavedRemovals_.empty();
}

void ClipTextStore::saveUnsaved() {
    std::lock_guard op(operation_);
    std::vector<ClipText> waiting;
    std::vector<Uuid> removals;
    {
        // Copies what is waiting, so state_ is free again during the repository write and readers
        // are not held up by it.
        std::lock_guard guard(state_);
        for (const ClipText& c : items_)
            if (unsaved_.contains(c.id)) waiting.push_back(c);
        removals = unsavedRemovals_;
    }
    // Texts no longer listed (reloaded away) have nothing left to write.
    if (!waiting.empty() || !removals.empty()) repository_->save(waiting, removals);
    // Reached only when the write did not throw; otherwise the marks stay and a later call tries
    // again.
    savedAll();
}

void ClipTextStore::reload() {
    std::lock_guard op(operation_);
    setList(repository_->all());
    publish();
}

void ClipTextStore::moveToRepository(std::shared_ptr<ClipTextRepository> repository) {
    std::lock_guard op(operation_);
    if (repository == repository_) return;
    // The whole list is written, waiting texts included, which is why every mark can be cleared
    // next. If this throws, repository_ and the marks are unchanged.
    repository->save(items_, {});
    savedAll();
    const auto old = std::exchange(repository_, std::move(repository));
    // A new object over the same table: emptying the old one would empty the new one too.
    if (old->storage() != repository_->storage()) old->removeAll();
}

void ClipTextStore::adoptRepository(std::shared_ptr<ClipTextRepository> repository) {
    std::lock_guard op(operation_);
    repository->save(items_, {});
    savedAll();
    repository_ = std::move(repository);
    std::vector<ClipText> stored = repository_->all();
    // The limit is applied after the merge, so texts recorded meanwhile count against it together
    // with the stored ones, in the order all() returns them.
    const std::vector<Uuid> cut = overflow(stored, limit_);
    if (!cut.empty()) repository_->save({}, cut);
    setList(without(std::move(stored), cut));
    publish();
}

void ClipTextStore::replaceRepository(std::shared_ptr<ClipTextRepository> repository) {
    std::lock_guard op(operation_);
    repository_ = std::move(repository);
    // Trimmed before the write, so the new repository receives only texts that fit the limit.
    setList(without(items_, overflow(items_, limit_)));
    repository_->save(items_, {});
    savedAll();
    publish();
}

std::optional<ClipText> ClipTextStore::add(const std::string& text, std::optional<Bytes> rich,
                                           std::optional<std::string> sourceApp, bool pinned) {
    return record(text, std::move(rich), std::move(sourceApp), pinned, true);
}

std::optional<ClipText> ClipTextStore::addUnsaved(const std::string& text, std::optional<Bytes> rich,
                                                  std::optional<std::string> sourceApp, bool pinned) {
    return record(text, std::move(rich), std::move(sourceApp), pinned, false);
}

// Shared by add and addUnsaved, which differ only in `save`. An equal earlier text is not edited:
// a new entry with a fresh id and time replaces it, and the old ids go to insertLocked as
// removals.
std::optional<ClipText> ClipTextStore::record(const std::string& text, std::optional<Bytes> rich,
                                              std::optional<std::string> sourceApp, bool pinned, bool save) {
    std::lock_guard op(operation_);
    const std::string kept(ClipText::kept(text));
    // Tested after the cut to the kept part, so a text whose kept part is only white space is
    // dropped even if more followed it.
    if (isBlank(kept)) return std::nullopt;
    const ClipTextKey key = ClipTextKey::of(kept);
    // These pointers into items_ hold because the list is not replaced until insertLocked calls
    // setList, after their last use.
    std::vector<const ClipText*> earlier;
    for (const ClipText& c : items_)
        if (keyOf(c) == key) earlier.push_back(&c);
    std::vector<Uuid> removing;
    for (const ClipText* c : earlier) removing.push_back(c->id);
    // The list is newest first, so front() is the most recent equal text; older ones do not lend
    // their rich flavour.
    if (!rich && !earlier.empty()) rich = earlier.front()->rich;
    const bool keepsPin = pinned || std::any_of(earlier.begin(), earlier.end(), [](const ClipText* c) { return c->isPinned; });
    const ClipText entry = ClipText::make(Uuid::random(), kept, std::nullopt, clock_->now(), std::move(sourceApp),
                                          std::move(rich), keepsPin);
    // Stores the key already computed, so the next comparison need not derive it from the text
    // again. If the write below throws, the leftover key goes at the next setList.
    keys_.insert_or_assign(entry.id, key);
    insertLocked(entry, removing, save);
    return entry;
}

void ClipTextStore::insert(const ClipText& entry, const std::vector<Uuid>& removing) {
    std::lock_guard op(operation_);
    insertLocked(entry, removing);
}

// Needs operation_ held; it exists apart from insert because record already holds that
// non-recursive mutex. The new list is built aside and installed only after the write, so a
// throwing repository leaves items_ untouched.
void ClipTextStore::insertLocked(const ClipText& entry, const std::vector<Uuid>& removing, bool save) {
    std::vector<ClipText> list{entry};
    for (const ClipText& c : items_)
        if (!containsID(removing, c.id)) list.push_back(c);
    // Computed on the list without the replaced texts, so re-copying a listed text at a full limit
    // pushes nothing else out.
    const std::vector<Uuid> cut = overflow(list, limit_);
    std::vector<Uuid> deleting = removing;
    deleting.insert(deleting.end(), cut.begin(), cut.end());
    if (save) {
        repository_->save({entry}, deleting);
        saved({entry}, deleting);
    } else {
        std::lock_guard guard(state_);
        unsaved_.insert(entry.id);
        // An id found in unsaved_ never had its current text written, so dropping the mark is
        // enough. Any other id is still in the repository and is queued for deletion.
        for (const Uuid& id : deleting)
            if (unsaved_.erase(id) == 0) unsavedRemovals_.push_back(id);
    }
    setList(without(std::move(list), cut));
    publish();
}

// The entry keeps its id, place and time. Other entries that now equal the new text are deleted,
// and a pin on one of them passes to this entry.
std::optional<ClipText> ClipTextStore::updateText(const Uuid& id, const std::string& text, std::optional<Bytes> rich) {
    std::lock_guard op(operation_);
    const auto it = std::find_if(items_.begin(), items_.end(), [&](const ClipText& c) { return c.id == id; });
    if (it == items_.end() || isBlank(text)) return std::nullopt;
    ClipText updated = *it;
    updated.text = text;
    updated.kind = ClipTextClassifier::classify(text);
    updated.rich = std::move(rich);
    const ClipTextKey key = ClipTextKey::of(text);
    std::vector<Uuid> others;
    for (const ClipText& c : items_) {
        if (c.id == id || keyOf(c) != key) continue;
        others.push_back(c.id);
        updated.isPinned = updated.isPinned || c.isPinned;
    }
    repository_->save({updated}, others);
    saved({updated}, others);
    // Replaced only after the write succeeded, so a failure leaves the old key with the old text.
    keys_.insert_or_assign(id, key);
    std::vector<ClipText> list;
    for (const ClipText& c : items_) {
        if (c.id == id) list.push_back(updated);
        else if (!containsID(others, c.id)) list.push_back(c);
    }
    setList(std::move(list));
    publish();
    return updated;
}

// Only entries whose pin really changes are written; when there are none, nothing is written or
// published.
void ClipTextStore::setPinned(const std::unordered_set<Uuid>& ids, bool pinned) {
    std::lock_guard op(operation_);
    std::vector<ClipText> changed;
    for (const ClipText& c : items_)
        if (ids.contains(c.id) && c.isPinned != pinned) {
            changed.push_back(c);
            changed.back().isPinned = pinned;
        }
    if (changed.empty()) return;
    repository_->save(changed, {});
    saved(changed);
    std::vector<ClipText> list = items_;
    for (ClipText& c : list)
        if (ids.contains(c.id)) c.isPinned = pinned;
    setList(list);
    // Unpinning can push the unpinned count past the limit. With limit 2 and a, b, P, unpinning P
    // makes it the third unpinned text, so it is deleted. Both steps are published as one list.
    const std::vector<Uuid> cut = overflow(list, limit_);
    if (!cut.empty()) {
        repository_->save({}, cut);
        saved({}, cut);
        setList(without(std::move(list), cut));
    }
    publish();
}

// Takes no lock itself, because the overload locks operation_ and a second lock would deadlock.
void ClipTextStore::remove(const Uuid& id) { remove(std::vector<Uuid>{id}); }

void ClipTextStore::remove(const std::vector<Uuid>& ids) {
    std::lock_guard op(operation_);
    repository_->save({}, ids);
    saved({}, ids);
    setList(without(items_, ids));
    publish();
}

void ClipTextStore::removeAll() {
    std::lock_guard op(operation_);
    repository_->removeAll();
    savedAll();
    setList({});
    publish();
}

void ClipTextStore::setLimit(int limit) {
    std::lock_guard op(operation_);
    {
        // limit() reads under state_ alone, so the write needs state_ as well as operation_.
        std::lock_guard guard(state_);
        limit_ = std::max(limit, 1);
    }
    const std::vector<Uuid> cut = overflow(items_, limit_);
    // Raising the limit, or lowering it without overflow, changes no text, so nothing is
    // published.
    if (cut.empty()) return;
    repository_->save({}, cut);
    saved({}, cut);
    setList(without(items_, cut));
    publish();
}

std::vector<std::string> foldedClipQuery(std::string_view query) {
    std::vector<std::string> folded;
    for (const std::string& word : queryWords(query)) folded.push_back(foldText(word));
    return folded;
}

// Words match as substrings, in any order: "car" is found in "scarf". Both sides must have been
// folded by foldText, and an empty word list matches everything.
bool foldedClipTextHolds(std::string_view foldedText, const std::vector<std::string>& foldedWords) {
    return std::all_of(foldedWords.begin(), foldedWords.end(),
                       [&](const std::string& w) { return foldedText.find(w) != std::string_view::npos; });
}

// The query is folded once, each text once per call.
std::vector<ClipText> clipTextsMatching(const std::vector<ClipText>& texts, std::string_view query) {
    const std::vector<std::string> folded = foldedClipQuery(query);
    if (folded.empty()) return texts;
    std::vector<ClipText> matches;
    for (const ClipText& c : texts)
        if (foldedClipTextHolds(foldText(c.text), folded)) matches.push_back(c);
    return matches;
}

} // namespace orvane
