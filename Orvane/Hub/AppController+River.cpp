// The river's side of the hub: the feature in the river slot, the window it opens, the model kept
// in step with the store, the search and the questions, and the hooks the window reaches the hub by.
#include "Orvane/Hub/AppController.h"

#include "Orvane/App/WindowRegistry.h"
#include "Orvane/Hub/HubText.h"
#include "Orvane/Hub/PremiumState.h"
#include "Orvane/Hub/PrivacyState.h"
#include "Orvane/Preview/PreviewPanel.h"
#include "Orvane/River/RiverFeature.h"
#include "Orvane/River/RiverModel.h"
#include "Orvane/River/RiverView.h"
#include "Orvane/River/RiverWindow.h"
#include "Orvane/River/RiverWindowController.h"
#include "Orvane/Settings/AppSettings.h"
#include "OrvaneCore/Analysis/QueryParser.h"
#include "OrvaneCore/Assistant/AskQuery.h"
#include "OrvaneCore/Support/UnicodeText.h"
#include "OrvaneSystem/Desktop/MotionPreferences.h"
#include "OrvaneSystem/Imaging/VeilRenderer.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QPointer>

#include <exception>

#include <algorithm>

namespace orvane {

namespace {

// The largest side of a river card's picture, in pixels.
constexpr int riverPicturePixels = 300;

// Fewer matches than this foretold in the rest of the river: it is asked of the indexes at once.
constexpr std::size_t riverSparseMatches = 5'000;

// The time each key of the river's search takes to show what it found, for the benchmarks.
Q_LOGGING_CATEGORY(riverSearchKeys, "orvane.search.river", QtWarningMsg)

} // namespace

void AppController::installRiver() {
    QPointer<AppController> self(this);
    RiverFeature::Context context;
    context.reload = [self] {
        if (self) self->readRiver();
    };
    context.statusItem = [self](QObject* parent) { return self ? self->riverMenuItem(parent) : nullptr; };
    premium_->install(PremiumState::Slot::river, std::make_unique<RiverFeature>(std::move(context)));
}

RiverFeature* AppController::river() const { return dynamic_cast<RiverFeature*>(premium_->feature(PremiumState::Slot::river)); }

RiverWindowController* AppController::riverWindow() const {
    const RiverFeature* feature = river();
    return feature ? feature->window() : nullptr;
}

std::int64_t AppController::riverCount() const {
    try {
        return services_.store->counts().archived;
    } catch (const std::exception&) {
        return 0;
    }
}

std::vector<Lantern> AppController::riverLanterns() const {
    try {
        return services_.store->river();
    } catch (const std::exception&) {
        return {};
    }
}

void AppController::showRiver(const std::optional<LanternID>& id) {
    if (isLocked()) {
        QPointer<AppController> self(this);
        authenticate([self, id] {
            if (self) self->showRiver(id);
        });
        return;
    }
    RiverFeature* feature = river();
    if (!feature) return;
    RiverWindowController* window = feature->window();
    if (!window) window = &makeRiverWindow();
    // The hub's list follows the river, read on a worker once it came in and after every change.
    // Read now only for what it may not hold yet: a list not read yet, or a lantern to show that
    // has just come down the river before the store's update reached the hub. Ten thousand
    // lanterns copied here took a third of the window's opening. A read still on its way brings
    // nothing newer.
    const auto listed = [&] {
        return std::any_of(feature->lanterns.begin(), feature->lanterns.end(),
                           [&](const Lantern& lantern) { return lantern.id == *id; });
    };
    if (feature->lanterns.empty() || (id && !listed())) {
        ++riverReads_;
        setRiverLanterns(*feature, riverLanterns());
    }
    // Shown before it is filled: the grid then lays out its ten thousand places once, at the
    // window's width, and not first at the width of a window not yet laid out.
    window->showAndActivate();
    refreshRiver();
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

QAction* AppController::riverMenuItem(QObject* parent) {
    const RiverFeature* feature = river();
    if (!feature || (feature->lanterns.empty() && !settings_.riverEnabled())) return nullptr;
    auto* item = new QAction(hubText("River…", "Status menu item: opens the river window"), parent);
    QPointer<AppController> self(this);
    connect(item, &QAction::triggered, this, [self] {
        if (self) self->showRiver(std::nullopt);
    });
    return item;
}

void AppController::readRiver() {
    if (!river()) return;
    const std::uint64_t read = ++riverReads_;
    QPointer<AppController> self(this);
    // Read on a worker: a river of ten thousand copied on the main thread at every change of the
    // store would hold each capture up.
    pools_->start(WorkPools::Kind::riverList, [self, store = services_.store, read] {
        LanternList lanterns;
        try {
            lanterns = store->river();
        } catch (const std::exception&) {
            return;
        }
        QMetaObject::invokeMethod(
            self.data(),
            [self, read, lanterns = std::move(lanterns)]() mutable {
                if (!self) return;
                RiverFeature* feature = self->river();
                // A read made since is newer than this one, and this one is let go of as an old list is.
                if (!feature || self->riverReads_ != read) return self->letGoOfRiverList(std::move(lanterns));
                self->setRiverLanterns(*feature, std::move(lanterns));
                self->refreshRiver();
            },
            Qt::QueuedConnection);
    });
}

void AppController::setRiverLanterns(RiverFeature& feature, LanternList lanterns) {
    std::swap(feature.lanterns, lanterns);
    riverCandidates_.reset();
    letGoOfRiverList(std::move(lanterns));
}

void AppController::letGoOfRiverList(LanternList lanterns) {
    // Freed on a worker (unless the window's model still holds it, which lets go of it the same
    // way): a year of river freed here, beside the workers that made it, held the main thread for
    // a fifth of a second.
    if (!lanterns.empty()) pools_->start(WorkPools::Kind::housekeeping, [gone = std::move(lanterns)] {});
}

void AppController::refreshRiver() {
    RiverWindowController* window = riverWindow();
    if (!window) return;
    RiverModel& model = window->model();
    model.setLanterns(river()->lanterns);
    model.setDrifting(settings_.riverEnabled());
    model.setKeepDays(settings_.riverDays());
    if (!model.query().empty() || model.tagFilter()) searchRiver();
}

void AppController::searchRiver() {
    RiverWindowController* window = riverWindow();
    if (!window) return;
    RiverModel& model = window->model();
    const std::string trimmed = trimmingBlanks(model.query());
    auto [text, range, smartTitles] = searchTerms(trimmed);
    LanternFinder::Query query{std::move(text), range, smartTitles, model.tagFilter()};
    const std::uint64_t ticket = ++*newestRiverSearch_;
    if (query.text.empty() && !query.tag && !query.range) {
        // Nothing to look for: every capture is shown.
        showWholeRiver(ticket);
        return;
    }
    // Folded once for each list the river reads, not at every key, and on a worker: so are ten
    // thousand file names.
    if (!riverCandidates_) riverCandidates_ = std::make_shared<LanternFinder::FoldedList>(river()->lanterns);
    QElapsedTimer clock;
    clock.start();
    walkRiver(ticket, std::move(query), riverCandidates_, 0, riverMatchesPage, std::chrono::steady_clock::now());
    qCDebug(riverSearchKeys, "river search key %.1f ms", clock.nsecsElapsed() / 1e6);
}

void AppController::walkRiver(std::uint64_t ticket, LanternFinder::Query query,
                              std::shared_ptr<LanternFinder::FoldedList> candidates, std::size_t from,
                              std::size_t wanted, std::chrono::steady_clock::time_point askedAt) {
    // A year of captures holding the word typed made every key ask the indexes for all of them and
    // compare a year of ids on the main thread. The river is walked newest first instead, as it is
    // shown: the indexes are asked about a stretch of it at a time (each read only over its rows),
    // a longer one each time, until a page is found; what a stretch finds is shown as it comes. A
    // key typed since makes the rest of the walk useless.
    QPointer<AppController> self(this);
    pools_->start(WorkPools::Kind::search, [self, finder = lanternFinder(), newest = newestRiverSearch_, ticket,
                                             query = std::move(query), candidates = std::move(candidates), from,
                                             wanted, askedAt] {
        const auto& all = candidates->candidates();
        std::size_t at = std::min(from, all.size()), found = 0, stretch = 500;
        do {
            if (newest->load() != ticket) return;
            const std::size_t begun = at;
            const std::size_t end = std::min(all.size(), at + stretch);
            auto matches = finder.find(query, std::span(all).subspan(at, end - at), LanternFinder::Scope::candidates)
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
                    [self, ticket, query, candidates, begun, at, stopped, matches = std::move(matches), askedAt]() mutable {
                        if (self)
                            self->applyRiverStretch(ticket, query, candidates, begun, at, stopped, std::move(matches), askedAt);
                    },
                    Qt::QueuedConnection);
            if (stopped) return;
        } while (true);
    });
}

void AppController::applyRiverStretch(std::uint64_t ticket, const LanternFinder::Query& query,
                                      const std::shared_ptr<LanternFinder::FoldedList>& candidates, std::size_t from,
                                      std::size_t next, bool stopped, std::unordered_set<LanternID> matches,
                                      std::chrono::steady_clock::time_point askedAt) {
    RiverWindowController* window = riverWindow();
    // An answer older than the one shown is dropped; one a newer key overtook is shown until the
    // newer key's answer is in.
    if (!window || ticket < riverWalk_.ticket || ticket > newestRiverSearch_->load()) return;
    QElapsedTimer clock;
    clock.start();
    RiverModel& model = window->model();
    const bool sameWalk = ticket == riverWalk_.ticket && model.matches();
    if (!sameWalk) riverWalk_ = RiverWalk{ticket, query, candidates, 0, false};
    riverWalk_.next = next;
    riverWalk_.walking = !stopped;
    if (stopped && ticket == newestRiverSearch_->load()) answeredRiverSearch_ = ticket;
    // Whether a guessed word finds a sealed private capture would tell what it holds; its file
    // name is the user's own and still counts. Only the stretch walked holds these matches, while
    // the list walked is still the river's.
    const auto& lanterns = river()->lanterns;
    const bool listed = candidates == riverCandidates_ && next <= lanterns.size();
    if (!matches.empty() && !query.text.empty())
        for (std::size_t i = listed ? from : 0, end = listed ? next : lanterns.size(); i < end; ++i) {
            const Lantern& lantern = lanterns[i];
            if (lantern.isPrivate() && matches.contains(lantern.id) && veilLevel(lantern) == VeilLevel::sealed &&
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
    qCDebug(riverSearchKeys, "river search answer %.1f ms, %.1f ms after its key%s", clock.nsecsElapsed() / 1e6,
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - askedAt).count(),
            ticket == newestRiverSearch_->load() ? "" : " (keys behind)");
}

void AppController::moreRiverMatches() {
    if (!riverWindow() || riverWalk_.walking || riverWalk_.ticket != newestRiverSearch_->load() ||
        !riverWalk_.candidates || riverWalk_.next >= riverWalk_.candidates->size())
        return;
    riverWalk_.walking = true;
    walkRiver(riverWalk_.ticket, riverWalk_.query, riverWalk_.candidates, riverWalk_.next, riverMatchesPage,
              std::chrono::steady_clock::now());
}

void AppController::showWholeRiver(std::uint64_t ticket) {
    RiverWindowController* window = riverWindow();
    if (!window) return;
    answeredRiverSearch_ = ticket;
    riverWalk_ = RiverWalk{};
    riverWalk_.ticket = ticket;
    RiverModel& model = window->model();
    model.setMoreMatches(false);
    model.setMatches(std::nullopt);
    model.apply();
}

RiverWindowController& AppController::makeRiverWindow() {
    RiverFeature& feature = *river();
    auto made = std::make_unique<RiverWindowController>(windows_->quickLook(), settings_.defaults(),
                                                        MotionPreferences::shared().reduceMotion());
    RiverWindowController& window = *made;
    feature.setWindow(std::move(made));
    windows_->addCaptureWindow(&window.window(), WindowRegistry::AfterUnlock::staysHidden);
    QPointer<AppController> self(this);
    window.onClose = [self] {
        if (!self) return;
        // The preview shows the river's files while the river controls it.
        if (self->preview_ && self->preview_->isVisible() && self->preview_->source() == &self->windows_->quickLook())
            self->preview_->close();
        if (RiverFeature* river = self->river()) river->closeWindow();
        // Nothing is made for cards that are gone.
        if (self->riverPictureQueue_) self->riverPictureQueue_->keepOnly({});
        self->riverPictureWaiters_.clear();
    };
    window.window().keyHandler = [self](const QKeyEvent& event) { return self && self->handleRiverKey(event); };
    if (services_.appDisplayName) window.view().setAppName(services_.appDisplayName);
    connectRiverHooks(window.model());
    return window;
}

void AppController::connectRiverHooks(RiverModel& model) {
    QPointer<AppController> self(this);
    QPointer<RiverModel> weakModel(&model);
    model.thumbnail = [self](const Lantern& lantern, RiverModel::PictureReady ready) {
        if (self) self->riverPicture(lantern, std::move(ready));
        else ready(std::nullopt);
    };
    model.dropThumbnail = [self](const LanternID& id) {
        if (self) self->dropRiverPicture(id);
    };
    model.onQueryChange = [self, weakModel] {
        if (!self || !weakModel) return;
        RiverFeature* feature = self->river();
        if (feature->askedQuery && *feature->askedQuery != weakModel->query()) {
            feature->askedQuery.reset();
            if (feature->askCancelled) feature->askCancelled->store(true);
            weakModel->setAskCard(std::nullopt);
        }
        self->searchRiver();
    };
    model.onWantsMoreMatches = [self] {
        if (self) self->moreRiverMatches();
    };
    model.onSubmit = [self](const std::string& text) {
        if (self) self->askRiver(text);
    };
    model.onClick = [self](const LanternID& id, Qt::KeyboardModifiers modifiers) {
        if (self) self->riverClick(id, modifiers);
    };
    model.onDoubleClick = [self, weakModel](const LanternID& id) {
        if (!self || !weakModel) return;
        weakModel->setSelection({id});
        self->quickLookRiver(weakModel->targets(id));
    };
    model.menu = [self](const LanternID& id) { return self ? self->riverMenu(id) : nullptr; };
    model.dragWriters = [self](const LanternID& id, bool beautified) {
        return self ? self->riverDragWriters(id, beautified) : std::vector<LanternDragData::Producer>{};
    };
    model.dragMoved = [self](QPoint point) {
        if (self && self->hasSmartDrop()) self->smartDrop().dragMoved(point);
    };
    model.dragEnded = [self](Qt::DropAction action, QPoint point) {
        if (self) self->finishRiverDrag(action, point);
    };
    model.onAskSource = [self, weakModel](const LanternID& id) {
        if (!self) return;
        if (weakModel && weakModel->lantern(id)) {
            weakModel->setSelection({id});
            weakModel->setScrollTarget(id);
            return;
        }
        QMetaObject::invokeMethod(self.data(), [self, id] { if (self) self->revealLantern(id); }, Qt::QueuedConnection);
    };
    model.onTurnOn = [self] {
        if (!self) return;
        self->settings_.setRiverEnabled(true);
        self->refreshRiver();
    };
}

void AppController::riverPicture(const Lantern& lantern, RiverModel::PictureReady ready) {
    if (!services_.thumbnail) return ready(std::nullopt);
    // Decided now, on the main thread; the picture and its veil are made on a worker.
    const VeilLevel level = veilLevel(lantern);
    const std::string key = riverPictureKey(lantern.id, level);
    // A card made again for the lantern while its picture is being made takes that answer.
    riverPictureWaiters_.insert_or_assign(key, std::move(ready));
    QPointer<AppController> self(this);
    riverPictureQueue_->ask(key, [self, make = services_.thumbnail, lantern, level, key]() -> std::function<void()> {
        std::optional<RiverPicture> picture;
        try {
            if (auto thumbnail = make(lantern.fileURL, lantern.kind, riverPicturePixels)) {
                if (level == VeilLevel::clear) {
                    picture = RiverPicture{std::move(*thumbnail), std::nullopt};
                } else if (auto veil = VeilRenderer::render(thumbnail->image)) {
                    const QImage clear = thumbnail->image;
                    thumbnail->image = std::move(*veil);
                    picture = RiverPicture{std::move(*thumbnail), level == VeilLevel::veiled ? std::optional<QImage>(clear) : std::nullopt};
                }
            }
        } catch (const std::exception&) {
            // No picture: the card shows its empty frame.
        }
        return [self, key, picture = std::move(picture)] {
            if (!self) return;
            auto waiter = self->riverPictureWaiters_.extract(key);
            if (!waiter.empty()) waiter.mapped()(picture);
        };
    });
}

void AppController::dropRiverPicture(const LanternID& id) {
    // The hub's end lets the queue go before the window's cards.
    if (!riverPictureQueue_) return;
    for (const VeilLevel level : {VeilLevel::clear, VeilLevel::veiled, VeilLevel::sealed}) {
        const std::string key = riverPictureKey(id, level);
        riverPictureWaiters_.erase(key);
        riverPictureQueue_->drop(key);
    }
}

std::string AppController::riverPictureKey(const LanternID& id, VeilLevel level) {
    return id.description() + "|" + std::to_string(static_cast<int>(level));
}

void AppController::askRiver(const std::string& text) {
    RiverFeature* feature = river();
    RiverWindowController* window = riverWindow();
    if (!feature || !window || !AskQuestion::isQuestion(text)) return;
    feature->askedQuery = text;
    if (feature->askCancelled) feature->askCancelled->store(true);
    QPointer<AppController> self(this);
    QPointer<RiverModel> model(&window->model());
    feature->askCancelled = runAsk(text, [self, model, text](const AskCard& card) {
        if (self && model) self->applyRiverAnswer(card, text, *model);
    });
}

void AppController::applyRiverAnswer(const AskCard& card, const std::string& question, RiverModel& model) {
    const RiverFeature* feature = river();
    // An answer to a question that was replaced or abandoned is dropped.
    if (!feature || !feature->askedQuery || *feature->askedQuery != question) return;
    model.setAskCard(card);
}

} // namespace orvane
