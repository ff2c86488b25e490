#pragma once
#include "Orvane/Hub/Feature.h"
#include "OrvaneCore/Model/LanternList.h"

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

class RiverWindowController;

// The river's side of the hub, kept in the river slot for the whole run: the river's lanterns as
// last read, the open window, the ids of a drag begun on a river card and the question the window
// waits an answer for. It reads the river at start and again after every change of the river.
// Main thread only.
class RiverFeature final : public Feature {
public:
    struct Context {
        // Reads the river and brings an open window up to date; the list may come on a later turn.
        std::function<void()> reload;
        // "River…" for the status menu, owned by the parent; none when there is nothing to show.
        std::function<QAction*(QObject*)> statusItem;
    };

    explicit RiverFeature(Context context);
    ~RiverFeature() override;

    void start() override;
    void stripUpdated(const StripUpdate& update) override;
    QAction* statusItem(QObject* parent) override;

    // Newest first, as the store lists them; the open window's model shares it.
    LanternList lanterns;
    std::vector<LanternID> dragging;
    std::optional<std::string> askedQuery;
    // Raised to cancel the answer on its way; a new question gets a new flag.
    std::shared_ptr<std::atomic<bool>> askCancelled;

    RiverWindowController* window() const { return window_.get(); }
    void setWindow(std::unique_ptr<RiverWindowController> window);
    // Forgets the window once its close has run its course, and abandons the question.
    void closeWindow();

private:
    Context context_;
    std::unique_ptr<RiverWindowController> window_;
};

} // namespace orvane
