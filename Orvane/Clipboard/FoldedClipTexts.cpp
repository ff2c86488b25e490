#include "Orvane/Clipboard/FoldedClipTexts.h"

#include "OrvaneCore/Clipboard/ClipTextStore.h"
#include "OrvaneCore/Support/TextFolding.h"

#include <functional>
#include <unordered_set>

namespace orvane {

FoldedClipTexts::Folded FoldedClipTexts::folded(const ClipText& clip) {
    return {clip.text.size(), std::hash<std::string>{}(clip.text), foldText(clip.text)};
}

// A text edited in place keeps its id: the folded one is still its own while its length and hash are.
bool FoldedClipTexts::isOf(const Folded& folded, const ClipText& clip) {
    return folded.size == clip.text.size() && folded.hash == std::hash<std::string>{}(clip.text);
}

std::vector<ClipText> FoldedClipTexts::unfolded(const std::vector<ClipText>& clips) {
    std::vector<ClipText> missing;
    std::lock_guard guard(lock_);
    std::unordered_set<Uuid> listed;
    for (const auto& clip : clips) {
        listed.insert(clip.id);
        const auto found = folded_.find(clip.id);
        if (found == folded_.end() || !isOf(found->second, clip)) missing.push_back(clip);
    }
    std::erase_if(folded_, [&](const auto& entry) { return !listed.contains(entry.first); });
    return missing;
}

void FoldedClipTexts::fold(const std::vector<ClipText>& clips) {
    // Each folded outside the lock: a match on the main thread never waits for a long text.
    for (const auto& clip : clips) {
        Folded made = folded(clip);
        std::lock_guard guard(lock_);
        folded_.insert_or_assign(clip.id, std::move(made));
    }
}

std::vector<ClipText> FoldedClipTexts::matching(const std::vector<ClipText>& clips, std::string_view query) {
    const std::vector<std::string> words = foldedClipQuery(query);
    if (words.empty()) return clips;
    std::vector<ClipText> matches;
    std::unique_lock guard(lock_);
    for (const auto& clip : clips) {
        auto found = folded_.find(clip.id);
        if (found == folded_.end() || !isOf(found->second, clip)) {
            guard.unlock();
            Folded made = folded(clip);
            guard.lock();
            found = folded_.insert_or_assign(clip.id, std::move(made)).first;
        }
        if (foldedClipTextHolds(found->second.text, words)) matches.push_back(clip);
    }
    return matches;
}

} // namespace orvane
