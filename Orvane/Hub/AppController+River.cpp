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
#include <QPointer>

#include <exception>

namespace orvane {

namespace {

// The largest side of a river card's picture, in pixels.
constexpr int riverPicturePixels = 300;

} // namespace

void AppController::installRiver() {
    QPointer<AppController> self(this);
    RiverFeature::Context context;
    context.reload = [self] {
        if (self) self->readRiver();
    };
    context.readAtStart = [self] {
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
    feature->lanterns = riverLanterns();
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
    window->showAndActivate();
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
    pools_->start(WorkPools::Kind::riverPictures, [self, store = services_.store, read] {
        std::vector<Lantern> lanterns;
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
                // A read made since is newer than this one.
                if (feature && self->riverReads_ == read) {
                    std::swap(feature->lanterns, lanterns);
                    self->refreshRiver();
                }
                // The list let go of is freed on a worker: a year of river freed here, beside the
                // workers that made it, held the main thread for a fifth of a second.
                self->pools_->start(WorkPools::Kind::housekeeping, [gone = std::move(lanterns)] {});
            },
            Qt::QueuedConnection);
    });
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
    auto matches = searchMatches(river()->lanterns, text, range, smartTitles, model.tagFilter());
    // Whether a guessed word finds a sealed private capture would tell what it holds; its file
    // name is the user's own and still counts.
    if (matches && !text.empty()) {
        const auto found = *matches;
        for (const auto& lantern : river()->lanterns)
            if (lantern.isPrivate() && veilLevel(lantern) == VeilLevel::sealed && found.contains(lantern.id) &&
                !containsIgnoringCase(lantern.fileURL.filename().string(), text))
                matches->erase(lantern.id);
    }
    model.setMatches(std::move(matches));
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
    auto make = services_.thumbnail;
    QPointer<AppController> self(this);
    pools_->start(WorkPools::Kind::riverPictures, [self, make, lantern, level, ready = std::move(ready)] {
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
        QMetaObject::invokeMethod(
            self.data(), [ready, picture = std::move(picture)] { ready(picture); }, Qt::QueuedConnection);
    });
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
