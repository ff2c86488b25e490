/*
 * Holds the history in a map by id, guarded by one mutex, and sorts it newest first when it is
 * read.
 */
#include "OrvaneCore/Clipboard/InMemoryClipTextRepository.h"

#include <algorithm>

namespace orvane {

std::vector<ClipText> InMemoryClipTextRepository::all() {
    std::vector<ClipText> texts;
    {
        std::lock_guard guard(lock_);
        texts.reserve(items_.size());
        for (const auto& [id, text] : items_) texts.push_back(text);
    }
    // The map has no useful order, so this sort alone gives newest first. It works on the copy,
    // after the lock is released.
    std::stable_sort(texts.begin(), texts.end(),
                     [](const ClipText& a, const ClipText& b) { return a.createdAt > b.createdAt; });
    return texts;
}

void InMemoryClipTextRepository::save(const std::vector<ClipText>& texts, const std::vector<Uuid>& removing) {
    std::lock_guard guard(lock_);
    // Removals come first, so an id given in both lists ends up stored.
    for (const Uuid& id : removing) items_.erase(id);
    for (const ClipText& text : texts) items_.insert_or_assign(text.id, text);
}

void InMemoryClipTextRepository::removeAll() {
    std::lock_guard guard(lock_);
    items_.clear();
}

} // namespace orvane
