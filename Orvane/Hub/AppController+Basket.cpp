#include "Orvane/Hub/AppController.h"

#include "Orvane/App/WindowRegistry.h"
#include "Orvane/Basket/BasketPanel.h"
#include "Orvane/Basket/BasketPanelController.h"
#include "Orvane/Hub/PrivacyState.h"
#include "Orvane/Privacy/PrivacyLock.h"
#include "Orvane/Veil/VeilPictures.h"
#include "Orvane/River/RiverFeature.h"
#include "Orvane/Settings/AppSettings.h"
#include "OrvaneSystem/Desktop/ScreenUtilities.h"

#include <QScreen>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <unordered_set>

namespace orvane {

namespace {

// The basket keeps a lantern at most this many days, whatever the setting says.
constexpr std::int64_t longestBasketDays = 30;

} // namespace

void AppController::showBasket(const std::string& searchText) {
    if (privacyLock_->isLocked()) {
        QPointer<AppController> self(this);
        authenticate([self, searchText] {
            if (self) self->showBasket(searchText);
        });
        return;
    }
    BasketPanelController* basket = windows_->basket();
    if (!basket) {
        auto made = std::make_unique<BasketPanelController>([clock = services_.clock] { return clock->now(); });
        basket = made.get();
        BasketModel& model = basket->model();
        QPointer<AppController> self(this);
        model.setOnRestore([self](const LanternID& id) {
            if (self) self->restoreFromBasket(id);
        });
        model.setOnDrift([self](const LanternID& id) {
            if (self) self->driftToRiver(id);
        });
        model.setOnEmpty([self](bool permanently) {
            if (self) self->emptyBasket(permanently);
        });
        model.setOnQuery([self](const std::string& text) {
            if (self) self->searchBasket(text);
        });
        model.setOnCardsInReach([self](const std::vector<LanternID>& ids) {
            if (self) self->makeBasketPictures(ids);
        });
        windows_->setBasket(std::move(made));
        // While it is open, the strip under the pointer stays out.
        setBasketWindow(&basket->panel());
        windows_->addCaptureWindow(&basket->panel(), WindowRegistry::AfterUnlock::staysHidden);
    }
    BasketModel& model = basket->model();
    const RiverFeature* feature = river();
    model.setOffersRiver((feature && !feature->lanterns.empty()) || settings_.riverEnabled());
    model.setLeadsToRiver(settings_.riverEnabled());
    QPointer<AppController> self(this);
    model.setOnShowRiver([self] {
        if (!self) return;
        if (BasketPanelController* open = self->windows_->basket()) open->hide();
        self->showRiver(std::nullopt);
    });
    model.setQuery(searchText);
    model.onQuery()(searchText);
    // On screen at once: the cards show their files' icons until their pictures come from a worker.
    updateBasketPanel();
    if (QScreen* screen = ScreenUtilities::underMouse()) basket->show(*screen);
}

bool AppController::stripIsFull() const {
    const auto unpinned = std::count_if(lanterns_.begin(), lanterns_.end(), [](const Lantern& l) { return !l.isPinned(); });
    return unpinned >= stripCapacity();
}

void AppController::updateBasketPanel() {
    BasketPanelController* basket = windows_->basket();
    if (!basket) return;
    basket->update(basket_, basketPictures(), basketReveals(),
                   static_cast<int>(std::min(settings_.basketDays(), longestBasketDays)), stripIsFull());
    // A capture put out while the basket's search is open is asked about too.
    const std::string query = basket->model().query();
    if (!query.empty() &&
        std::ranges::any_of(basketArrivals_, [&](const Lantern& l) { return !basketSearchedAmong_.contains(l.id); }))
        searchBasket(query);
}

void AppController::makeBasketPictures(const std::vector<LanternID>& inReach) {
    // None at the hub's end, which lets the queue go before the panel.
    if (!services_.thumbnail || !basketPictureQueue_) return;
    basketInReach_ = std::unordered_set<LanternID>(inReach.begin(), inReach.end());
    std::vector<Lantern> wanted;
    std::unordered_set<std::string> keys;
    for (const auto& id : inReach) {
        if (thumbnails_.contains(id) || basketPictureFailures_.contains(id)) continue;
        const Lantern* lantern = basketLantern(id);
        if (!lantern) continue;
        wanted.push_back(*lantern);
        keys.insert(id.description());
    }
    // What scrolled out of reach is not made at all.
    basketPictureQueue_->keepOnly(keys);
    auto make = services_.thumbnail;
    const int size = metrics_.thumbnailPixelSize();
    QPointer<AppController> self(this);
    // The queue makes the one asked last first: the nearest is asked last.
    for (auto lantern = wanted.rbegin(); lantern != wanted.rend(); ++lantern)
        basketPictureQueue_->ask(lantern->id.description(), [self, make, size, lantern = *lantern]() -> std::function<void()> {
            std::optional<Thumbnail> made;
            try {
                made = make(lantern.fileURL, lantern.kind, size);
            } catch (const std::exception&) {
                // No picture: the card keeps the file's icon.
            }
            return [self, id = lantern.id, made = std::move(made)] {
                if (self) self->keepBasketPicture(id, made);
            };
        });
    letGoOfBasketPictures();
}

void AppController::keepBasketPicture(const LanternID& id, const std::optional<Thumbnail>& made) {
    if (!made) {
        basketPictureFailures_.insert(id);
        return;
    }
    const Lantern* lantern = basketLantern(id);
    if (!lantern) return;
    thumbnails_.insert_or_assign(id, *made);
    // A private one is drawn veiled once its veil is rendered.
    veilPictures_->render({id});
    if (BasketPanelController* basket = windows_->basket())
        basket->model().setPictures(id, displayPicture(*lantern), revealPicture(*lantern), made->duration);
    letGoOfBasketPictures();
}

void AppController::letGoOfBasketPictures() {
    // The basket's pictures beside those in reach, the oldest put out let go first: the top of the
    // basket is what the panel opens on.
    BasketPanelController* basket = windows_->basket();
    const bool open = basket && basket->isShown();
    const std::size_t most = open ? basketPicturesKeptAtMost : basketPicturesKeptClosed;
    const auto inReach = [&](const LanternID& id) { return open && basketInReach_.contains(id); };
    // Found from the pictures, never by walking the basket: they are a few, the basket thousands.
    std::vector<std::pair<std::uint64_t, LanternID>> kept;
    for (const auto& [id, thumbnail] : thumbnails_)
        if (const auto place = basketPlaces_.find(id); place != basketPlaces_.end() && !inReach(id))
            kept.emplace_back(place->second, id);
    if (kept.size() <= most) return;
    const auto past = kept.begin() + static_cast<std::ptrdiff_t>(kept.size() - most);
    std::ranges::nth_element(kept, past);
    for (auto entry = kept.begin(); entry != past; ++entry) {
        const LanternID& id = entry->second;
        thumbnails_.erase(id);
        veilPictures_->forget(id);
        if (basket) basket->model().setPictures(id, std::nullopt, std::nullopt, std::nullopt);
    }
}

void AppController::followBasket(const LanternList& before) {
    basketArrivals_.clear();
    // The search's candidates are made again from the basket as it is now.
    basketCandidates_.reset();
    const std::optional<std::size_t> inFront = basket_.inFrontOf(before);
    if (!inFront) {
        // Changed otherwise (restored, emptied, wiped): renumbered whole, the oldest put out lowest.
        basketPlaces_.clear();
        basketPlaces_.reserve(basket_.size());
        basketPlacesNext_ = 0;
        basketArrivals_ = basket_.toVector();
        for (auto lantern = basketArrivals_.rbegin(); lantern != basketArrivals_.rend(); ++lantern)
            basketPlaces_.insert_or_assign(lantern->id, basketPlacesNext_++);
        return;
    }
    basketArrivals_.reserve(*inFront);
    for (std::size_t index = 0; index < *inFront; ++index) basketArrivals_.push_back(basket_[index]);
    for (auto lantern = basketArrivals_.rbegin(); lantern != basketArrivals_.rend(); ++lantern)
        basketPlaces_.insert_or_assign(lantern->id, basketPlacesNext_++);
}

const Lantern* AppController::basketLantern(const LanternID& id) const {
    const auto place = basketPlaces_.find(id);
    if (place == basketPlaces_.end()) return nullptr;
    // The newest put out is first and numbered highest, the numbers unbroken down to the oldest.
    const std::uint64_t fromFront = basketPlacesNext_ - 1 - place->second;
    if (fromFront >= basket_.size()) return nullptr;
    const Lantern& lantern = basket_[static_cast<std::size_t>(fromFront)];
    return lantern.id == id ? &lantern : nullptr;
}

void AppController::restoreFromBasket(const LanternID& id) { restoreLantern(id, "Restoring from the basket failed: "); }

bool AppController::restoreLantern(const LanternID& id, const std::string& failureLog) {
    try {
        services_.store->restore(id, stripCapacity());
        return true;
    } catch (const std::exception& error) {
        const auto* storeError = dynamic_cast<const LanternStoreError*>(&error);
        // The user hears one thing; the log keeps what really went wrong when it was not the file.
        if (!storeError || storeError->kind() != LanternStoreError::Kind::fileMissing)
            logError(failureLog + error.what());
        showAlert(tr("The file of this image is gone.").toStdString());
        return false;
    }
}

void AppController::driftToRiver(const LanternID& id) {
    bool drifted = false;
    try {
        services_.store->sendToRiver({id});
        // The store passes over a move that failed: only a lantern now on the river has drifted.
        const auto after = services_.store->lantern(id);
        drifted = after && after->state == LanternState::archived;
        if (!drifted) logError("A basket image did not drift down to the river: its file could not be moved");
    } catch (const std::exception& error) {
        logError(std::string("A basket image did not drift down to the river: ") + error.what());
    }
    if (!drifted) showAlert(tr("This image could not be moved to the river.").toStdString());
}

void AppController::emptyBasket(bool permanently) {
    if (!ownerLets(GuardedAction::emptyBasket, {}, [this, permanently] { emptyBasket(permanently); })) return;
    // A basket of thousands takes seconds to trash: the files go on a worker, the basket's update
    // follows the store's, and what was refused is named back here.
    QPointer<AppController> self(this);
    pools_->start(WorkPools::Kind::removals, [self, store = services_.store, permanently] {
        std::string failure;
        try {
            store->emptyBasket(permanently);
        } catch (const LanternStoreError& error) {
            std::string files;
            for (const auto& url : error.urls()) files += (files.empty() ? "" : ", ") + url.string();
            failure = "Emptying the basket left these files in the basket: " + files;
        } catch (const std::exception& error) {
            failure = std::string("Emptying the basket failed: ") + error.what();
        }
        if (failure.empty()) return;
        QMetaObject::invokeMethod(
            self.data(), [self, failure] { if (self) self->logError(failure); }, Qt::QueuedConnection);
    });
}

void AppController::searchBasket(const std::string& text) {
    BasketPanelController* basket = windows_->basket();
    if (!basket) return;
    const std::uint64_t asked = ++*newestBasketSearch_;
    if (text.empty()) {
        basket->model().setTextMatches(std::nullopt);
        return;
    }
    // The index is asked on a worker, as every key is typed; a key typed since makes this one's
    // answer, begun or not, of no use. It is asked about the basket's own captures: the rest of a
    // year is never shown here.
    std::vector<LanternID> among;
    among.reserve(basket_.size());
    basketSearchedAmong_.clear();
    for (const auto& lantern : basket_) {
        among.push_back(lantern.id);
        basketSearchedAmong_.insert(lantern.id);
    }
    QPointer<AppController> self(this);
    pools_->start(WorkPools::Kind::search, [self, search = services_.searchRecognizedText, newest = newestBasketSearch_,
                                             asked, text, among = std::move(among)] {
        if (newest->load() != asked) return;
        std::unordered_set<LanternID> found;
        if (search) {
            try {
                found = search(text, among);
            } catch (const std::exception&) {
                // Only the file names match then.
            }
        }
        QMetaObject::invokeMethod(
            self.data(), [self, asked, found = std::move(found)]() mutable {
                if (self) self->applyBasketSearch(asked, std::move(found));
            },
            Qt::QueuedConnection);
    });
}

void AppController::applyBasketSearch(std::uint64_t asked, std::unordered_set<LanternID> found) {
    BasketPanelController* basket = windows_->basket();
    if (!basket || asked != newestBasketSearch_->load()) return;
    // What a sealed capture holds is not told by whether a guessed word finds it.
    for (const auto& id : sealedPrivateIDs()) found.erase(id);
    basket->model().setTextMatches(std::move(found));
}

} // namespace orvane
