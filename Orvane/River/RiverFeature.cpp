// The river: the list kept in step with the store, the window it opens, its search walked on
// workers, its questions, its cards' pictures, and what the user does in the window.
#include "Orvane/River/RiverFeature.h"

#include "Orvane/Hub/AskCard.h"
#include "Orvane/Hub/MacKeyPress.h"
#include "Orvane/Hub/PictureQueue.h"
#include "Orvane/Preview/PreviewPanel.h"
#include "Orvane/Preview/QuickLookSource.h"
#include "Orvane/River/RiverModel.h"
#include "Orvane/River/RiverPicture.h"
#include "Orvane/River/RiverView.h"
#include "Orvane/River/RiverWindow.h"
#include "Orvane/River/RiverWindowController.h"
#include "OrvaneCore/Assistant/AskQuery.h"
#include "OrvaneCore/Input/KeyCombo.h"
#include "OrvaneCore/Support/UnicodeText.h"
#include "OrvaneSystem/Imaging/VeilRenderer.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QMenu>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <exception>
#include <span>

namespace orvane {

namespace {

// The largest side of a river card's picture, in pixels.
constexpr int riverPicturePixels = 300;

// Fewer matches than this foretold in the rest of the river: it is asked of the indexes at once.
constexpr std::size_t riverSparseMatches = 5'000;

// Mac key codes of the river's keys.
constexpr std::uint32_t keyLeft = 123, keyRight = 124, keyDown = 125, keyUp = 126, keySpace = 49,
                        keyReturn = 36, keyEnter = 76, keyDelete = 51, keyC = 8, keyF = 3, keyEscape = 53;

// Cards in a row of the grid: the width holds a column of 156 and a gap of 18 for each.
int riverColumns(double gridWidth) {
    return std::max(1, static_cast<int>(std::floor((gridWidth + 18) / 174)));
}

// The time each key of the river's search takes to show what it found, for the benchmarks.
Q_LOGGING_CATEGORY(riverSearchKeys, "orvane.search.river", QtWarningMsg)

} // namespace

RiverFeature::RiverFeature(Context context)
    : context_(std::move(context)), pictureQueue_(std::make_unique<PictureQueue>(2)) {}

RiverFeature::~RiverFeature() = default;

void RiverFeature::start() {
    reload();
}

void RiverFeature::stripUpdated(const StripUpdate&) {
    reload();
}

QAction* RiverFeature::statusItem(QObject* parent) {
    if (lanterns.empty() && !context_.drifting()) return nullptr;
    auto* item = new QAction(QCoreApplication::translate("orvane::AppController", "River…",
                                                         "Status menu item: opens the river window"),
                             parent);
    QPointer<RiverFeature> self(this);
    connect(item, &QAction::triggered, this, [self] {
        if (self) self->show(std::nullopt);
    });
    return item;
}

void RiverFeature::show(const std::optional<LanternID>& id) {
    if (context_.locked()) {
        QPointer<RiverFeature> self(this);
        context_.authenticate([self, id] {
            if (self) self->show(id);
        });
        return;
    }
    RiverWindowController* window = window_.get();
    if (!window) window = &makeWindow();
    // The list follows the river, read on a worker once it came in and after every change. Read
    // now only for what it may not hold yet: a list not read yet, or a lantern to show that has
    // just come down the river before the store's update reached the hub. Ten thousand lanterns
    // copied here took a third of the window's opening. A read still on its way brings nothing
    // newer.
    const auto listed = [&] {
        return std::any_of(lanterns.begin(), lanterns.end(),
                           [&](const Lantern& lantern) { return lantern.id == *id; });
    };
    if (lanterns.empty() || (id && !listed())) {
        ++reads_;
        LanternList now;
        try {
            now = context_.list();
        } catch (const std::exception&) {
        }
        setLanterns(std::move(now));
    }
    // Shown before it is filled: the grid then lays out its ten thousand places once, at the
    // window's width, and not first at the width of a window not yet laid out.
    window->showAndActivate();
    refresh();
    RiverModel& model = window->model();
    if (id && model.lantern(*id)) {
        // A lantern the search hides is shown by dropping the search.
        if (model.matches() && !model.matches()->contains(*id)) {
            model.setQuery("");
            model.setTagFilter(std::nullopt);
            model.setMatches(std::nullopt);
            model.apply();
        }
        model.setSelection({*id});
        model.setScrollTarget(*id);
    }
}

void RiverFeature::closeWindow() {
    askedQuery.reset();
    if (askCancelled) askCancelled->store(true);
    // Called from inside the window's own close: it goes once that has returned.
    if (window_) window_.release()->deleteLater();
}

void RiverFeature::reload() {
    const std::uint64_t read = ++reads_;
    QPointer<RiverFeature> self(this);
    // Read on a worker: a river of ten thousand copied on the main thread at every change of the
    // store would hold each capture up.
    context_.work(WorkPools::Kind::riverList, [self, list = context_.list, read] {
        LanternList lanterns;
        try {
            lanterns = list();
        } catch (const std::exception&) {
            return;
        }
        QMetaObject::invokeMethod(
            self.data(),
            [self, read, lanterns = std::move(lanterns)]() mutable {
                if (!self) return;
                // A read made since is newer than this one, and this one is let go of as an old list is.
                if (self->reads_ != read) return self->letGoOf(std::move(lanterns));
                self->setLanterns(std::move(lanterns));
                self->refresh();
            },
            Qt::QueuedConnection);
    });
}

void RiverFeature::setLanterns(LanternList list) {
    std::swap(lanterns, list);
    candidates_.reset();
    letGoOf(std::move(list));
}

void RiverFeature::letGoOf(LanternList list) {
    // Freed on a worker (unless the window's model still holds it, which lets go of it the same
    // way): a year of river freed here, beside the workers that made it, held the main thread for
    // a fifth of a second.
    if (!list.empty()) context_.work(WorkPools::Kind::housekeeping, [gone = std::move(list)] {});
}

void RiverFeature::refresh() {
    if (!window_) return;
    RiverModel& model = window_->model();
    model.setLanterns(lanterns);
    model.setDrifting(context_.drifting());
    model.setKeepDays(context_.keepDays());
    if (!model.query().empty() || model.tagFilter()) search();
}

void RiverFeature::search() {
    if (!window_) return;
    RiverModel& model = window_->model();
    LanternFinder::Query query = context_.query(trimmingBlanks(model.query()));
    query.tag = model.tagFilter();
    const std::uint64_t ticket = ++*newestSearch_;
    if (query.text.empty() && !query.tag && !query.range) {
        // Nothing to look for: every capture is shown.
        showWhole(ticket);
        return;
    }
    // Folded once for each list the river reads, not at every key, and on a worker: so are ten
    // thousand file names.
    if (!candidates_) candidates_ = std::make_shared<LanternFinder::FoldedList>(lanterns);
    QElapsedTimer clock;
    clock.start();
    walk(ticket, std::move(query), candidates_, 0, matchesPage, std::chrono::steady_clock::now());
    qCDebug(riverSearchKeys, "river search key %.1f ms", clock.nsecsElapsed() / 1e6);
}

void RiverFeature::walk(std::uint64_t ticket, LanternFinder::Query query,
                        std::shared_ptr<LanternFinder::FoldedList> candidates, std::size_t from,
                        std::size_t wanted, std::chrono::steady_clock::time_point askedAt) {
    // A year of captures holding the word typed made every key ask the indexes for all of them and
    // compare a year of ids on the main thread. The river is walked newest first instead, as it is
    // shown: the indexes are asked about a stretch of it at a time (each read only over its rows),
    // a longer one each time, until a page is found; what a stretch finds is shown as it comes. A
    // key typed since makes the rest of the walk useless.
    QPointer<RiverFeature> self(this);
    context_.work(WorkPools::Kind::search, [self, finder = context_.finder(), newest = newestSearch_, ticket,
                                            query = std::move(query), candidates = std::move(candidates),
                                            from, wanted, askedAt] {
        const auto& all = candidates->candidates();
        std::size_t at = std::min(from, all.size()), found = 0, stretch = 500;
        do {
            if (newest->load() != ticket) return;
            const std::size_t begun = at;
            const std::size_t end = std::min(all.size(), at + stretch);
            auto matches =
                finder.find(query, std::span(all).subspan(at, end - at), LanternFinder::Scope::candidates)
                    .value_or(std::unordered_set<LanternID>{});
            at = end;
            stretch = std::min<std::size_t>(stretch * 2, 16'000);
            found += matches.size();
            bool stopped = at == all.size() || found >= wanted;
            // Few matches so far foretell few in the rest of the year: one ask of the indexes for
            // every lantern then costs less than walking it, and its answer is small.
            if (!stopped && found * (all.size() - at) < riverSparseMatches * (at - from)) {
                const auto rest = std::span(all).subspan(at);
                const auto everywhere = finder.find(query, rest, LanternFinder::Scope::everyLantern)
                                            .value_or(std::unordered_set<LanternID>{});
                // Those of the rest of the river only: the indexes answer for the strip too.
                for (const auto& candidate : rest)
                    if (everywhere.contains(candidate.id)) matches.insert(candidate.id);
                at = all.size();
                stopped = true;
            }
            if (!matches.empty() || stopped)
                QMetaObject::invokeMethod(
                    self.data(),
                    [self, ticket, query, candidates, begun, at, stopped, matches = std::move(matches),
                     askedAt]() mutable {
                        if (self)
                            self->applyStretch(ticket, query, candidates, begun, at, stopped,
                                               std::move(matches), askedAt);
                    },
                    Qt::QueuedConnection);
            if (stopped) return;
        } while (true);
    });
}

void RiverFeature::applyStretch(std::uint64_t ticket, const LanternFinder::Query& query,
                                const std::shared_ptr<LanternFinder::FoldedList>& candidates,
                                std::size_t from, std::size_t next, bool stopped,
                                std::unordered_set<LanternID> matches,
                                std::chrono::steady_clock::time_point askedAt) {
    // An answer older than the one shown is dropped; one a newer key overtook is shown until the
    // newer key's answer is in.
    if (!window_ || ticket < walk_.ticket || ticket > newestSearch_->load()) return;
    QElapsedTimer clock;
    clock.start();
    RiverModel& model = window_->model();
    const bool sameWalk = ticket == walk_.ticket && model.matches();
    if (!sameWalk) walk_ = Walk{ticket, query, candidates, 0, false};
    walk_.next = next;
    walk_.walking = !stopped;
    if (stopped && ticket == newestSearch_->load()) answeredSearch_ = ticket;
    // Whether a guessed word finds a sealed private capture would tell what it holds; its file
    // name is the user's own and still counts. Only the stretch walked holds these matches, while
    // the list walked is still the river's.
    const bool listed = candidates == candidates_ && next <= lanterns.size();
    if (!matches.empty() && !query.text.empty())
        for (std::size_t i = listed ? from : 0, end = listed ? next : lanterns.size(); i < end; ++i) {
            const Lantern& lantern = lanterns[i];
            if (lantern.isPrivate() && matches.contains(lantern.id) &&
                context_.veilLevel(lantern) == VeilLevel::sealed &&
                !containsIgnoringCase(lantern.fileURL.filename().string(), query.text))
                matches.erase(lantern.id);
        }
    const bool more = stopped && next < candidates->size();
    if (sameWalk) {
        if (matches.empty()) return model.setMoreMatches(more);
        auto merged = *model.matches();
        merged.merge(matches);
        matches = std::move(merged);
    }
    model.setMatches(std::move(matches));
    model.apply();
    // Told once the cards are laid out: the window asks for more when they end near its bottom.
    model.setMoreMatches(more);
    qCDebug(riverSearchKeys, "river search answer %.1f ms, %.1f ms after its key%s",
            clock.nsecsElapsed() / 1e6,
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - askedAt).count(),
            ticket == newestSearch_->load() ? "" : " (keys behind)");
}

void RiverFeature::moreMatches() {
    if (!window_ || walk_.walking || walk_.ticket != newestSearch_->load() || !walk_.candidates ||
        walk_.next >= walk_.candidates->size())
        return;
    walk_.walking = true;
    walk(walk_.ticket, walk_.query, walk_.candidates, walk_.next, matchesPage,
         std::chrono::steady_clock::now());
}

void RiverFeature::showWhole(std::uint64_t ticket) {
    if (!window_) return;
    answeredSearch_ = ticket;
    walk_ = Walk{};
    walk_.ticket = ticket;
    RiverModel& model = window_->model();
    model.setMoreMatches(false);
    model.setMatches(std::nullopt);
    model.apply();
}

RiverWindowController& RiverFeature::makeWindow() {
    window_ = context_.makeWindow();
    RiverWindowController& window = *window_;
    QPointer<RiverFeature> self(this);
    window.onClose = [self] {
        if (!self) return;
        // The preview shows the river's files while the river controls it.
        PreviewPanel* preview = self->context_.preview();
        if (preview && preview->isVisible() && preview->source() == self->context_.quickLook)
            preview->close();
        self->closeWindow();
        // Nothing is made for cards that are gone.
        if (self->pictureQueue_) self->pictureQueue_->keepOnly({});
        self->pictureWaiters_.clear();
    };
    window.window().keyHandler = [self](const QKeyEvent& event) { return self && self->windowKey(event); };
    connectHooks(window.model());
    return window;
}

void RiverFeature::connectHooks(RiverModel& model) {
    QPointer<RiverFeature> self(this);
    QPointer<RiverModel> weakModel(&model);
    model.thumbnail = [self](const Lantern& lantern, RiverModel::PictureReady ready) {
        if (self)
            self->picture(lantern, std::move(ready));
        else
            ready(std::nullopt);
    };
    model.dropThumbnail = [self](const LanternID& id) {
        if (self) self->dropPicture(id);
    };
    model.onQueryChange = [self, weakModel] {
        if (!self || !weakModel) return;
        if (self->askedQuery && *self->askedQuery != weakModel->query()) {
            self->askedQuery.reset();
            if (self->askCancelled) self->askCancelled->store(true);
            weakModel->setAskCard(std::nullopt);
        }
        self->search();
    };
    model.onWantsMoreMatches = [self] {
        if (self) self->moreMatches();
    };
    model.onSubmit = [self](const std::string& text) {
        if (self) self->ask(text);
    };
    model.onClick = [self](const LanternID& id, Qt::KeyboardModifiers modifiers) {
        if (self) self->click(id, modifiers);
    };
    model.onDoubleClick = [self, weakModel](const LanternID& id) {
        if (!self || !weakModel) return;
        weakModel->setSelection({id});
        self->preview(weakModel->targets(id));
    };
    model.menu = [self](const LanternID& id) { return self ? self->menu(id) : nullptr; };
    model.dragWriters = [self](const LanternID& id, bool beautified) {
        return self ? self->dragWriters(id, beautified) : std::vector<LanternDragData::Producer>{};
    };
    model.dragMoved = [self](QPoint point) {
        if (self) self->context_.dragMoved(point);
    };
    model.dragEnded = [self](Qt::DropAction action, QPoint point) {
        if (self) self->finishDrag(action, point);
    };
    model.onAskSource = [self, weakModel](const LanternID& id) {
        if (!self) return;
        if (weakModel && weakModel->lantern(id)) {
            weakModel->setSelection({id});
            weakModel->setScrollTarget(id);
            return;
        }
        QMetaObject::invokeMethod(
            self.data(),
            [self, id] {
                if (self) self->context_.reveal(id);
            },
            Qt::QueuedConnection);
    };
    model.onTurnOn = [self] {
        if (!self) return;
        self->context_.turnOn();
        self->refresh();
    };
}

void RiverFeature::picture(const Lantern& lantern, RiverModel::PictureReady ready) {
    if (!context_.thumbnail || !pictureQueue_) return ready(std::nullopt);
    // Decided now, on the main thread; the picture and its veil are made on a worker.
    const VeilLevel level = context_.veilLevel(lantern);
    const std::string key = pictureKey(lantern.id, level);
    // A card made again for the lantern while its picture is being made takes that answer.
    pictureWaiters_.insert_or_assign(key, std::move(ready));
    QPointer<RiverFeature> self(this);
    pictureQueue_->ask(
        key, [self, make = context_.thumbnail, lantern, level, key]() -> std::function<void()> {
            std::optional<RiverPicture> picture;
            try {
                if (auto thumbnail = make(lantern.fileURL, lantern.kind, riverPicturePixels)) {
                    if (level == VeilLevel::clear) {
                        picture = RiverPicture{std::move(*thumbnail), std::nullopt};
                    } else if (auto veil = VeilRenderer::render(thumbnail->image)) {
                        const QImage clear = thumbnail->image;
                        thumbnail->image = std::move(*veil);
                        picture = RiverPicture{std::move(*thumbnail), level == VeilLevel::veiled
                                                                          ? std::optional<QImage>(clear)
                                                                          : std::nullopt};
                    }
                }
            } catch (const std::exception&) {
                // No picture: the card shows its empty frame.
            }
            return [self, key, picture = std::move(picture)] {
                if (!self) return;
                auto waiter = self->pictureWaiters_.extract(key);
                if (!waiter.empty()) waiter.mapped()(picture);
            };
        });
}

void RiverFeature::dropPicture(const LanternID& id) {
    // The application's end lets the queue go before the window's cards.
    if (!pictureQueue_) return;
    for (const VeilLevel level : {VeilLevel::clear, VeilLevel::veiled, VeilLevel::sealed}) {
        const std::string key = pictureKey(id, level);
        pictureWaiters_.erase(key);
        pictureQueue_->drop(key);
    }
}

void RiverFeature::stopPictures() {
    pictureQueue_.reset();
}

std::string RiverFeature::pictureKey(const LanternID& id, VeilLevel level) {
    return id.description() + "|" + std::to_string(static_cast<int>(level));
}

void RiverFeature::ask(const std::string& text) {
    if (!window_ || !AskQuestion::isQuestion(text)) return;
    askedQuery = text;
    if (askCancelled) askCancelled->store(true);
    QPointer<RiverFeature> self(this);
    QPointer<RiverModel> model(&window_->model());
    askCancelled = context_.ask(text, [self, model, text](const AskCard& card) {
        if (self && model) self->applyAnswer(card, text, *model);
    });
}

void RiverFeature::applyAnswer(const AskCard& card, const std::string& question, RiverModel& model) {
    // An answer to a question that was replaced or abandoned is dropped.
    if (!askedQuery || *askedQuery != question) return;
    model.setAskCard(card);
}

std::vector<Lantern> RiverFeature::lookup(const std::vector<LanternID>& ids) const {
    std::vector<Lantern> found;
    if (!window_) return found;
    for (const auto& id : ids)
        if (auto lantern = window_->model().lantern(id)) found.push_back(std::move(*lantern));
    return found;
}

std::vector<LanternID> RiverFeature::selectedIDs() const {
    std::vector<LanternID> selected;
    if (!window_) return selected;
    for (const auto& id : window_->model().order())
        if (window_->model().selection().contains(id)) selected.push_back(id);
    return selected;
}

bool RiverFeature::authenticateIfSealed(const std::vector<Lantern>& found, std::function<void()> then) {
    const bool sealed = std::ranges::any_of(
        found, [&](const Lantern& l) { return context_.veilLevel(l) == VeilLevel::sealed; });
    if (sealed) context_.authenticate(std::move(then));
    return sealed;
}

void RiverFeature::click(const LanternID& id, Qt::KeyboardModifiers modifiers) {
    if (!window_) return;
    RiverModel& model = window_->model();
    auto selection = model.selection();
    if (modifiers & Qt::ControlModifier) {
        if (!selection.erase(id)) selection.insert(id);
    } else if (modifiers & Qt::ShiftModifier) {
        const auto& order = model.order();
        // The range runs from the first selected card in display order.
        const auto anchor =
            std::ranges::find_if(order, [&](const LanternID& shown) { return selection.contains(shown); });
        const auto clicked = std::ranges::find(order, id);
        if (anchor == order.end() || clicked == order.end()) {
            selection = {id};
        } else {
            const auto [from, to] = std::minmax(anchor, clicked);
            selection = std::unordered_set<LanternID>(from, to + 1);
        }
    } else {
        selection = {id};
    }
    model.setSelection(std::move(selection));
    syncPreview();
}

void RiverFeature::syncPreview() {
    PreviewPanel* panel = context_.preview();
    if (!panel || !panel->isVisible() || !window_) return;
    const auto selected = lookup(selectedIDs());
    if (selected.empty()) return;
    std::vector<std::filesystem::path> urls;
    for (const auto& lantern : selected)
        urls.push_back(lantern.fileURL);
    context_.quickLook->setUrls(std::move(urls));
    panel->reloadData();
}

std::shared_ptr<QMenu> RiverFeature::menu(const LanternID& id) {
    if (!window_) return nullptr;
    RiverModel& model = window_->model();
    if (!model.selection().contains(id)) model.setSelection({id});
    const std::vector<LanternID> targets = model.targets(id);
    auto made = std::make_shared<QMenu>();
    QPointer<RiverFeature> self(this);
    const auto add = [&](const QString& title, std::function<void(RiverFeature&)> handler,
                         const QKeySequence& keys = {}) {
        QAction* item = made->addAction(title);
        item->setShortcut(keys);
        connect(item, &QAction::triggered, this, [self, handler] {
            if (self) handler(*self);
        });
    };
    // Filed under the hub's texts, beside the lantern menu's, whose translations they share.
    //: The river card menu: hangs the capture on the strip again.
    add(QCoreApplication::translate("orvane::AppController", "Light Again on Strip", "River card menu"),
        [targets](RiverFeature& river) {
            QPointer<RiverFeature> later(&river);
            QMetaObject::invokeMethod(
                &river,
                [later, targets] {
                    if (later) later->context_.lightAgain(targets);
                },
                Qt::QueuedConnection);
        });
    add(QCoreApplication::translate("orvane::AppController", "Preview", "Lantern menu"),
        [targets](RiverFeature& river) { river.preview(targets); });
    made->addSeparator();
    add(
        QCoreApplication::translate("orvane::AppController", "Copy", "Lantern menu"),
        [targets](RiverFeature& river) { river.copy(targets); }, QKeySequence::Copy);
    add(QCoreApplication::translate("orvane::AppController", "Show in Folder", "Lantern menu"),
        [targets](RiverFeature& river) { river.showInFolder(targets); });
    made->addSeparator();
    add(
        QCoreApplication::translate("orvane::AppController", "Move to Trash", "Lantern menu"),
        [targets](RiverFeature& river) { river.trash(targets); }, QKeySequence(Qt::CTRL | Qt::Key_Backspace));
    return made;
}

bool RiverFeature::windowKey(const QKeyEvent& event) {
    if (!window_) return false;
    const auto press = MacKeyPress::of(event);
    if (!press) return false;
    RiverModel& model = window_->model();
    const std::uint32_t flags = press->modifiers;
    const auto selected = selectedIDs();
    const int columns = riverColumns(model.gridWidth());
    const auto move = [&](int offset) {
        model.moveSelection(offset);
        syncPreview();
        return true;
    };
    QPointer<RiverFeature> self(this);
    switch (press->keyCode) {
    case keyLeft:
        return flags == 0 && move(-1);
    case keyRight:
        return flags == 0 && move(1);
    case keyDown:
        return flags == 0 && move(columns);
    case keyUp:
        return flags == 0 && move(-columns);
    case keySpace:
        if (flags != 0) return false;
        if (PreviewPanel* panel = context_.preview(); panel && panel->isVisible())
            panel->close();
        else if (!selected.empty())
            preview(selected);
        return true;
    case keyReturn:
    case keyEnter:
        if (flags != 0 || selected.empty()) return false;
        QMetaObject::invokeMethod(
            this,
            [self, selected] {
                if (self) self->context_.lightAgain(selected);
            },
            Qt::QueuedConnection);
        return true;
    case keyDelete:
        if (flags != KeyCombo::command || selected.empty()) return false;
        trash(selected);
        return true;
    case keyC:
        if (flags != KeyCombo::command || selected.empty()) return false;
        copy(selected);
        return true;
    case keyF:
        if (flags != KeyCombo::command) return false;
        model.setFocusSearch(model.focusSearch() + 1);
        return true;
    case keyEscape:
        // A selection the search hides is cleared as well.
        if (flags != 0 || model.selection().empty()) return false;
        model.setSelection({});
        return true;
    default:
        return false;
    }
}

void RiverFeature::preview(const std::vector<LanternID>& ids) {
    if (!window_) return;
    const auto found = lookup(ids);
    QPointer<RiverFeature> self(this);
    if (authenticateIfSealed(found, [self, ids] {
            if (self) self->preview(ids);
        }))
        return;
    std::vector<std::filesystem::path> urls;
    for (const auto& lantern : found)
        urls.push_back(lantern.fileURL);
    if (urls.empty()) return;
    context_.quickLook->setUrls(std::move(urls));
    window_->showAndActivate();
    PreviewPanel& panel = context_.openPreview();
    panel.setSource(window_->window().quickLook());
    panel.reloadData();
}

void RiverFeature::copy(const std::vector<LanternID>& ids) {
    const auto found = lookup(ids);
    QPointer<RiverFeature> self(this);
    if (authenticateIfSealed(found, [self, ids] {
            if (self) self->copy(ids);
        }))
        return;
    if (!found.empty()) context_.copy(found);
}

void RiverFeature::showInFolder(const std::vector<LanternID>& ids) {
    const auto found = lookup(ids);
    QPointer<RiverFeature> self(this);
    // A locked or private capture is not handed to the file manager without its owner.
    if (authenticateIfSealed(found, [self, ids] {
            if (self) self->showInFolder(ids);
        }))
        return;
    std::vector<std::filesystem::path> files;
    for (const auto& lantern : found)
        files.push_back(lantern.fileURL);
    if (!files.empty() && context_.revealFiles) context_.revealFiles(files);
}

void RiverFeature::trash(const std::vector<LanternID>& ids) {
    if (ids.empty()) return;
    QPointer<RiverFeature> self(this);
    QMetaObject::invokeMethod(
        this,
        [self, ids] {
            if (self) self->context_.trash(ids);
        },
        Qt::QueuedConnection);
}

std::vector<LanternDragData::Producer> RiverFeature::dragWriters(const LanternID& id, bool beautified) {
    if (!window_) return {};
    RiverModel& model = window_->model();
    if (!model.selection().contains(id)) model.setSelection({id});
    const auto ids = model.targets(id);
    const auto found = lookup(ids);
    if (std::ranges::any_of(found,
                            [&](const Lantern& l) { return context_.veilLevel(l) == VeilLevel::sealed; })) {
        // Nothing leaves; once the owner is confirmed the user drags again.
        context_.authenticate({});
        return {};
    }
    dragging = ids;
    return context_.dragWriters(found, beautified);
}

void RiverFeature::finishDrag(Qt::DropAction action, QPoint point) {
    const std::vector<LanternID> ids = std::exchange(dragging, {});
    auto outcome = StripViewDelegate::DragOutcome::dropped;
    if (action == Qt::IgnoreAction) outcome = StripViewDelegate::DragOutcome::cancelled;
    // X11 drops know no "delete": a Trash takes the file as a move.
    else if (action == Qt::MoveAction || action == Qt::TargetMoveAction)
        outcome = StripViewDelegate::DragOutcome::moved;
    context_.finishDrag(ids, outcome, point);
}

} // namespace orvane
