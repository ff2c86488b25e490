#pragma once
#include "OrvaneCore/Clipboard/ClipText.h"

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace orvane {

// The copied texts as the strip's search matches them, folded once for each text and kept from one
// key to the next: the history holds up to hundreds of texts of up to a megabyte, and folding them
// all again for every key's answer held the main thread for a tenth of a second. The history's
// texts are folded on a worker as they arrive (fold), so the main thread's match finds them ready.
// Any thread may call either operation.
class FoldedClipTexts final {
public:
    // Forgets the texts no longer among these and answers those of them not folded yet (or changed
    // since): cheap, for the main thread to hand them to a worker.
    std::vector<ClipText> unfolded(const std::vector<ClipText>& clips);
    // Folds these texts, which may take long: on a worker.
    void fold(const std::vector<ClipText>& clips);
    // The texts holding every word of the query, in their order, as clipTextsMatching finds them; a
    // text not folded yet (or changed since) is folded here.
    std::vector<ClipText> matching(const std::vector<ClipText>& clips, std::string_view query);

private:
    struct Folded {
        std::size_t size = 0;
        std::size_t hash = 0;
        std::string text;
    };
    static Folded folded(const ClipText& clip);
    static bool isOf(const Folded& folded, const ClipText& clip);

    std::mutex lock_;
    std::unordered_map<Uuid, Folded> folded_;
};

} // namespace orvane
