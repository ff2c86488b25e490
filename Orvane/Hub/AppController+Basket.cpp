#include "Orvane/Hub/AppController.h"

#include "Orvane/App/WindowRegistry.h"
#include "Orvane/Basket/BasketPanel.h"
#include "Orvane/Basket/BasketPanelController.h"
#include "Orvane/Hub/PrivacyState.h"
#include "Orvane/Settings/AppSettings.h"
#include "OrvaneSystem/Desktop/ScreenUtilities.h"

#include <QScreen>

#include <algorithm>
#include <exception>

namespace orvane {

namespace {

// The basket keeps a lantern at most this many days, whatever the setting says.
constexpr std::int64_t longestBasketDays = 30;

} // namespace

void AppController::showBasket(const std::string& searchText) {
    if (isLocked()) {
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
        windows_->setBasket(std::move(made));
        // While it is open, the strip under the pointer stays out.
        setBasketWindow(&basket->panel());
        windows_->addCaptureWindow(&basket->panel(), WindowRegistry::AfterUnlock::staysHidden);
    }
    BasketModel& model = basket->model();
    model.setOffersRiver(!riverLanterns().empty() || settings_.riverEnabled());
    model.setLeadsToRiver(settings_.riverEnabled());
    QPointer<AppController> self(this);
    model.setOnShowRiver([self] {
        if (!self) return;
        if (BasketPanelController* open = self->windows_->basket()) open->hide();
        self->showRiver(std::nullopt);
    });
    model.setQuery(searchText);
    model.onQuery()(searchText);
    const auto waiting = basket_.toVector();
    loadThumbnails(waiting, [self] {
        if (!self) return;
        self->updateBasketPanel();
        BasketPanelController* ready = self->windows_->basket();
        if (QScreen* screen = ScreenUtilities::underMouse(); ready && screen) ready->show(*screen);
    });
}

bool AppController::stripIsFull() const {
    const auto unpinned = std::count_if(lanterns_.begin(), lanterns_.end(), [](const Lantern& l) { return !l.isPinned(); });
    return unpinned >= stripCapacity();
}

void AppController::updateBasketPanel() {
    BasketPanelController* basket = windows_->basket();
    if (!basket) return;
    basket->update(basket_.toVector(), basketPictures(), basketReveals(),
                   static_cast<int>(std::min(settings_.basketDays(), longestBasketDays)), stripIsFull());
}

void AppController::loadThumbnails(const std::vector<Lantern>& lanterns, std::function<void()> done) {
    std::vector<Lantern> missing;
    for (const auto& lantern : lanterns)
        if (!thumbnails_.contains(lantern.id)) missing.push_back(lantern);
    if (missing.empty() || !services_.thumbnail) {
        done();
        return;
    }
    auto make = services_.thumbnail;
    const int size = metrics_.thumbnailPixelSize();
    QPointer<AppController> self(this);
    pools_->start(WorkPools::Kind::thumbnails, [self, make, size, missing, done = std::move(done)] {
        std::vector<std::pair<LanternID, Thumbnail>> made;
        for (const auto& lantern : missing) {
            try {
                if (auto thumbnail = make(lantern.fileURL, lantern.kind, size)) made.emplace_back(lantern.id, std::move(*thumbnail));
            } catch (const std::exception&) {
                // No picture: the card shows the file's icon.
            }
        }
        QMetaObject::invokeMethod(
            self.data(),
            [self, made = std::move(made), missing, done] {
                if (!self) return;
                for (const auto& [id, thumbnail] : made) self->thumbnails_.insert_or_assign(id, thumbnail);
                // A private one among them is drawn veiled once its veil is rendered.
                self->storeVeils(missing);
                done();
            },
            Qt::QueuedConnection);
    });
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
    try {
        services_.store->emptyBasket(permanently);
    } catch (const LanternStoreError& error) {
        std::string files;
        for (const auto& url : error.urls()) files += (files.empty() ? "" : ", ") + url.string();
        logError("Emptying the basket left these files in the basket: " + files);
    } catch (const std::exception& error) {
        logError(std::string("Emptying the basket failed: ") + error.what());
    }
}

void AppController::searchBasket(const std::string& text) {
    BasketPanelController* basket = windows_->basket();
    if (!basket) return;
    if (text.empty()) {
        basket->model().setTextMatches(std::nullopt);
        return;
    }
    std::unordered_set<LanternID> found;
    if (services_.searchRecognizedText) {
        try {
            for (const auto& id : services_.searchRecognizedText(text)) found.insert(id);
        } catch (const std::exception&) {
            // Only the file names match then.
        }
    }
    // What a sealed capture holds is not told by whether a guessed word finds it.
    for (const auto& id : sealedPrivateIDs()) found.erase(id);
    basket->model().setTextMatches(std::move(found));
}

} // namespace orvane
