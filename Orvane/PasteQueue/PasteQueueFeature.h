#pragma once
#include "Orvane/Hub/Feature.h"
#include "Orvane/PasteQueue/PastePayload.h"
#include "OrvaneCore/Clipboard/PasteQueue.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QTimer;

namespace orvane {

class PasteQueueHUD;
class PasteQueueProvider;
class SystemPasteboard;

// The paste queue on the desktop's clipboard: each item goes on the clipboard as a lazily given
// item, a data request by another application counts as its paste, and once the requests have
// settled the next item follows, until the last one was pasted, the user stops the queue or
// something else is copied. X keeps no change count, so the queue counts the clipboard's changes
// itself and compares after each of its own writes. Main thread only.
class PasteQueueFeature final : public QObject, public Feature {
    Q_OBJECT

public:
    struct Context {
        // Builds an item's payload and hands it to `done` on the main thread; none when the item
        // cannot be made (its lantern or file is gone, or it is sealed).
        std::function<void(const PasteQueueItem&, std::function<void(std::optional<PastePayload>)>)> payload;
        // Whether an item's data is held back now (its lantern became sealed).
        std::function<bool(const PasteQueueItem&)> withheld;
        std::function<void(const std::string&)> showAlert;
        std::function<void(const std::string&)> logInfo;
        std::function<double()> uptime;
    };

    static constexpr double pollInterval = 0.25;
    static constexpr double putBackDelay = 0.15;
    static constexpr double shortestAdvance = 0.02;

    explicit PasteQueueFeature(Context context, QObject* parent = nullptr);
    ~PasteQueueFeature() override;

    void start(std::vector<PasteQueueItem> items);
    // Each Ctrl+V in another application pastes the next of these lanterns, oldest first.
    void pasteInSequence(const std::vector<Lantern>& chosen);
    void add(std::vector<PasteQueueItem> items);
    void stop(PasteQueueStop reason);

    const std::optional<PasteQueue>& queue() const { return queue_; }
    // An item's clipboard flavours, pill picture and line, as the queue would place them.
    void payload(const PasteQueueItem& item, std::function<void(std::optional<PastePayload>)> done) const {
        context_.payload(item, std::move(done));
    }
    PasteQueueHUD& hud() const { return *hud_; }
    // "Add to Paste Queue" of a copied text's menu.
    // `through` runs the adding (the hub asks for the owner first while the texts are sealed).
    void addClipMenuItem(QMenu& menu, const std::string& text,
                         std::function<void(std::function<void()>)> through = [](std::function<void()> add) { add(); });

    // Feature hooks: Escape stops a running queue; the lantern menu starts or feeds one; the status
    // menu stops it.
    bool handleKey(const QKeyEvent& event, const std::optional<LanternID>& target) override;
    void addMenuItems(QMenu& menu, const Lantern& lantern, const std::vector<Lantern>& chosen) override;
    QAction* statusItem(QObject* parent) override;

private:
    void place(const PasteQueueItem& item);
    void write(const PasteQueueItem& item, PastePayload payload);
    void carryOut(const PasteQueueStep& step);
    void didRead(long generation, double at);
    void scheduleAdvance(double deadline);
    void advanceTick();
    void pollTick();
    void showHUD();
    std::int64_t changeCount() const;

    Context context_;
    std::optional<PasteQueue> queue_;
    // The clipboard owns the items; these only watch them.
    QPointer<PasteQueueProvider> provider_;
    std::optional<std::int64_t> ownChangeCount_;
    QTimer* pollTimer_;
    QTimer* advanceTimer_;
    // A payload being built belongs to the placing with this number; any later placing or stop
    // moves it on, so a late payload is dropped.
    long placing_ = 0;
    long generation_ = 0;
    bool replacedEarlyRead_ = false;
    std::unique_ptr<SystemPasteboard> clipboard_;
    std::unique_ptr<PasteQueueHUD> hud_;
};

} // namespace orvane
