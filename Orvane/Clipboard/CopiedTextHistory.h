#pragma once
#include "OrvaneCore/Clipboard/ClipText.h"
#include "OrvaneCore/Support/AsyncStream.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace orvane {

class ClipTextStore;
class FoldedClipTexts;

// The copied-text history as the strip shows it: the history store's latest snapshot, newest
// first, and its texts folded for the strip's search on a worker as they arrive, so the main
// thread's match finds them ready. Main thread only.
class CopiedTextHistory final {
public:
    struct Context {
        // None: a hub without a history holds no texts.
        std::shared_ptr<ClipTextStore> clips;
        // Runs a fold off the main thread.
        std::function<void(std::function<void()>)> runSearchWork;
        // After each snapshot the history took.
        std::function<void()> changed;
    };

    explicit CopiedTextHistory(Context context);
    ~CopiedTextHistory();
    CopiedTextHistory(const CopiedTextHistory&) = delete;
    CopiedTextHistory& operator=(const CopiedTextHistory&) = delete;

    // Subscribes to the store's snapshots; the latest one waiting is taken, the others skipped.
    void follow();
    // Nothing calls back any more.
    void stop();
    void apply(std::vector<ClipText> texts);

    const std::vector<ClipText>& texts() const { return texts_; }
    bool hasPinned() const;
    // The texts holding every word of the query, in their order.
    std::vector<ClipText> matching(std::string_view query) const;

private:
    Context context_;
    std::vector<ClipText> texts_;
    std::optional<AsyncStream<std::vector<ClipText>>> snapshots_;
    std::shared_ptr<FoldedClipTexts> folded_;
    // Lets a notice already posted to the main thread know whether the history is still there.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace orvane
