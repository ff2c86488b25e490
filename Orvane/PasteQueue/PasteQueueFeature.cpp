/*
 * Drives a queue of items across the clipboard one at a time, moving on once the current one has
 * been read. start makes the queue and place asks for a payload, which comes back through a
 * callback and goes to write. A read of the clipboard reaches didRead, which sets the advance
 * timer, and carryOut acts on the step the queue then decides. A poll ends the queue when the
 * clipboard's change count differs from the one kept after the last write. Separate counters for
 * placings and writes let late callbacks be recognised and ignored.
 */
#include "Orvane/PasteQueue/PasteQueueFeature.h"

#include "Orvane/Hub/MacKeyPress.h"
#include "Orvane/PasteQueue/PasteQueueHUD.h"
#include "Orvane/PasteQueue/PasteQueueProvider.h"
#include "OrvaneCore/Input/MacKeyCodes.h"
#include "OrvaneCore/Model/Lantern.h"
#include "OrvaneSystem/Clipboard/SystemPasteboard.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace orvane {

namespace {

int roundedMilliseconds(double seconds) { return int(std::lround(seconds * 1000)); }

// A count of -1 leaves the text without a number; any other fills %n and picks the plural form.
QString queueText(const char* text, const char* comment = nullptr, int n = -1) {
    return QCoreApplication::translate("orvane::PasteQueueFeature", text, comment, n);
}

std::vector<PasteQueueItem> lanternItems(std::vector<Lantern> chosen) {
    // Oldest first; equal dates keep the selection's order.
    std::stable_sort(chosen.begin(), chosen.end(),
                     [](const Lantern& a, const Lantern& b) { return a.createdAt < b.createdAt; });
    std::vector<PasteQueueItem> items;
    for (const Lantern& lantern : chosen) items.push_back(PasteQueueItem::lantern(lantern.id));
    return items;
}

} // namespace

PasteQueueFeature::PasteQueueFeature(Context context, QObject* parent)
    : QObject(parent), context_(std::move(context)), pollTimer_(new QTimer(this)), advanceTimer_(new QTimer(this)),
      clipboard_(std::make_unique<SystemPasteboard>()), hud_(std::make_unique<PasteQueueHUD>()) {
    // The queue, the provider and scheduleAdvance compare times with each other, so all three must
    // use this one clock.
    if (!context_.uptime) context_.uptime = systemUptime;
    pollTimer_->setInterval(roundedMilliseconds(pollInterval));
    connect(pollTimer_, &QTimer::timeout, this, &PasteQueueFeature::pollTick);
    advanceTimer_->setSingleShot(true);
    // Qt's default coarse timer may be off by about 5 percent, which would blur the short settling
    // delays.
    advanceTimer_->setTimerType(Qt::PreciseTimer);
    connect(advanceTimer_, &QTimer::timeout, this, &PasteQueueFeature::advanceTick);
    hud_->onStop = [this] { stop(PasteQueueStop::stopped); };
}

// Defined here, where the types held by unique_ptr are complete.
PasteQueueFeature::~PasteQueueFeature() = default;

std::int64_t PasteQueueFeature::changeCount() const { return clipboard_->changeCount(); }

void PasteQueueFeature::start(std::vector<PasteQueueItem> items) {
    if (items.empty()) return;
    // Checked before the stop below, so a list that is too long leaves a running queue as it was.
    if (items.size() > std::size_t(PasteQueue::maxItems)) {
        //: The paste queue's limit.
        if (context_.showAlert)
            context_.showAlert(queueText("A paste queue holds up to %n items.", nullptr, PasteQueue::maxItems)
                                   .toStdString());
        return;
    }
    stop(PasteQueueStop::stopped);
    queue_.emplace(std::move(items), PasteQueue::maxItems, context_.uptime);
    replacedEarlyRead_ = false;
    pollTimer_->start();
    if (auto first = queue_->current()) place(*first);
}

void PasteQueueFeature::pasteInSequence(const std::vector<Lantern>& chosen) { start(lanternItems(chosen)); }

void PasteQueueFeature::add(std::vector<PasteQueueItem> items) {
    // With no queue running, adding starts one, even for a single item.
    if (!queue_) return start(std::move(items));
    // The addition is refused as a whole rather than filled up to the limit.
    if (queue_->count() + int(items.size()) > PasteQueue::maxItems) {
        if (context_.showAlert)
            context_.showAlert(queueText("A paste queue holds up to %n items.", nullptr, PasteQueue::maxItems)
                                   .toStdString());
        return;
    }
    queue_->append(items);
    showHUD();
}

void PasteQueueFeature::stop(PasteQueueStop reason) {
    if (!queue_) return;
    queue_->stop(reason);
    const int position = queue_->position(), count = queue_->count();
    queue_.reset();
    // A payload still being built carries the old number and is dropped when it arrives: one asked
    // for as 5 no longer matches 6.
    ++placing_;
    pollTimer_->stop();
    advanceTimer_->stop();
    // Without this, a copy made between two queues would look like a foreign change and end the
    // next queue at its first write.
    ownChangeCount_.reset();
    // The last item stays on the clipboard and the clipboard keeps it: a later paste still gets it.
    provider_.clear();
    hud_->hide();
    if (context_.logInfo)
        context_.logInfo("Paste queue ended after " + std::to_string(position) + " of " + std::to_string(count) + " items");
}

void PasteQueueFeature::place(const PasteQueueItem& item) {
    const long placing = ++placing_;
    QPointer<PasteQueueFeature> self(this);
    context_.payload(item, [self, placing, item](std::optional<PastePayload> payload) {
        if (!self || self->placing_ != placing || !self->queue_ || !self->queue_->isRunning()) return;
        if (payload) self->write(item, std::move(*payload));
        else self->carryOut(self->queue_->skip());
    });
}

void PasteQueueFeature::write(const PasteQueueItem& item, PastePayload payload) {
    // Something copied since the last write, before the poll saw it, must not be written over.
    if (ownChangeCount_ && *ownChangeCount_ != changeCount()) return stop(PasteQueueStop::copiedElsewhere);
    // Numbers this write, so a read reported by an earlier provider is not counted for this item.
    const long generation = ++generation_;
    QPointer<PasteQueueFeature> self(this);
    std::function<bool()> withheld;
    if (context_.withheld) withheld = [check = context_.withheld, item] { return check(item); };
    auto* provider = new PasteQueueProvider(
        std::move(payload),
        [self, generation](double at) {
            if (self) self->didRead(generation, at);
        },
        std::move(withheld), context_.uptime);
    provider_ = provider;
    // The clipboard takes ownership of the provider, which is why provider_ only watches it.
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setMimeData(provider, QClipboard::Clipboard);
    // Taken after the write, so the queue's own change is not mistaken for a copy made elsewhere.
    ownChangeCount_ = changeCount();
    queue_->markPlaced();
    showHUD();
}

void PasteQueueFeature::carryOut(const PasteQueueStep& step) {
    switch (step.kind) {
    case PasteQueueStep::Kind::place:
        // Cleared only when the queue moves to another item. Putting the same item back calls
        // place directly, so the flag stays set and each item is put back at most once.
        replacedEarlyRead_ = false;
        place(*step.item);
        break;
    case PasteQueueStep::Kind::finished: stop(PasteQueueStop::finished); break;
    case PasteQueueStep::Kind::wait: scheduleAdvance(step.until); break;
    case PasteQueueStep::Kind::idle: break;
    }
}

void PasteQueueFeature::didRead(long generation, double at) {
    if (generation != generation_ || !queue_) return;
    if (queue_->recordRead(at)) {
        // Every counted read restarts the timer, so a paste that asks for several flavours delays
        // the advance until its last request has settled.
        scheduleAdvance(at + PasteQueue::settleDelay);
        return;
    }
    if (replacedEarlyRead_) return;
    replacedEarlyRead_ = true;
    const auto item = queue_->current();
    if (!item) return;
    // A read this early is the clipboard's own business (a manager taking a copy), not a paste:
    // the item goes on again, so the paste that follows is the one that counts.
    QPointer<PasteQueueFeature> self(this);
    QTimer::singleShot(roundedMilliseconds(putBackDelay), this, [self, generation, item = *item] {
        // A newer write or an ended queue makes putting the item back pointless, and it would
        // overwrite what came after.
        if (self && self->generation_ == generation && self->queue_ && self->queue_->isRunning()) self->place(item);
    });
}

void PasteQueueFeature::scheduleAdvance(double deadline) {
    // A deadline of 12.5 at uptime 12.3 waits 200 ms; at 12.6 it has passed, and the lower bound
    // gives 20 ms.
    const double delay = std::max(deadline - context_.uptime(), shortestAdvance);
    advanceTimer_->start(roundedMilliseconds(delay));
}

void PasteQueueFeature::advanceTick() {
    if (!queue_) return;
    // The queue decides again when the timer fires; if it answers wait, carryOut sets the timer
    // anew.
    carryOut(queue_->step());
}

void PasteQueueFeature::pollTick() {
    // Until the first write there is no count to compare, so a copy made while the first payload
    // is being built does not end the queue.
    if (ownChangeCount_ && *ownChangeCount_ != changeCount()) stop(PasteQueueStop::copiedElsewhere);
}

void PasteQueueFeature::showHUD() {
    // The provider holds the picture and the line, so nothing is shown before the first write.
    if (!queue_ || !queue_->isRunning() || !provider_) return;
    const PastePayload& payload = provider_->payload();
    hud_->show(queue_->position(), queue_->count(), payload.image, payload.detail);
}

bool PasteQueueFeature::handleKey(const QKeyEvent& event, const std::optional<LanternID>&) {
    // Escape is claimed only while a queue exists; otherwise the key is left to others.
    if (!queue_ || macKeyCodeForKeysym(event.nativeVirtualKey()) != macEscapeKey) return false;
    stop(PasteQueueStop::stopped);
    return true;
}

void PasteQueueFeature::addMenuItems(QMenu& menu, const Lantern& lantern, const std::vector<Lantern>& selection) {
    const std::vector<Lantern> chosen = selection.empty() ? std::vector<Lantern>{lantern} : selection;
    const int selected = int(chosen.size());
    // One lantern alone makes no sequence, so it gets an entry only when there is a queue to join.
    if (!queue_ && selected < 2) return;
    QString title;
    //: Lantern menu: each Ctrl+V pastes the next selected lantern.
    if (!queue_) title = queueText("Paste in Sequence");
    //: Lantern menu.
    else if (selected < 2) title = queueText("Add to Paste Queue");
    //: Lantern menu: adds the selected lanterns to the running paste queue.
    else title = queueText("Add %1 to Paste Queue").arg(selected);
    QPointer<PasteQueueFeature> self(this);
    // Fixed while the menu is built, to match the title. If the queue ends before the click, add
    // starts a new one with these items.
    const bool running = queue_.has_value();
    menu.addAction(title, this, [self, running, items = lanternItems(chosen)] {
        if (!self) return;
        if (running) self->add(items);
        else self->start(items);
    });
}

void PasteQueueFeature::addClipMenuItem(QMenu& menu, const std::string& text,
                                        std::function<void(std::function<void()>)> through) {
    QPointer<PasteQueueFeature> self(this);
    //: Clipboard menu: paste the text in sequence with others.
    menu.addAction(queueText("Add to Paste Queue"), this, [self, text, through] {
        through([self, text] {
            // Checked again because through may run this long after the click.
            if (self) self->add({PasteQueueItem::text(text)});
        });
    });
}

QAction* PasteQueueFeature::statusItem(QObject* parent) {
    if (!queue_) return nullptr;
    //: Status menu: stop the paste queue, with the item on the clipboard of how many.
    auto* item = new QAction(queueText("Stop Paste Queue (%1 of %2)").arg(queue_->position()).arg(queue_->count()), parent);
    QPointer<PasteQueueFeature> self(this);
    connect(item, &QAction::triggered, this, [self] {
        if (self) self->stop(PasteQueueStop::stopped);
    });
    return item;
}

} // namespace orvane
