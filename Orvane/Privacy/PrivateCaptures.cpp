#include "Orvane/Privacy/PrivateCaptures.h"

#include "Orvane/Settings/AppSettings.h"
#include "OrvaneCore/LanternStore.h"
#include "OrvaneCore/Privacy/PrivacyRules.h"

#include <QTimer>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

namespace orvane {

namespace {

int burnMilliseconds(double seconds) {
    return static_cast<int>(std::clamp(std::ceil(seconds * 1000), 0.0, double(std::numeric_limits<int>::max())));
}

} // namespace

PrivateCaptures::PrivateCaptures(Context context) : context_(std::move(context)) {}

PrivateCaptures::~PrivateCaptures() = default;

void PrivateCaptures::togglePrivate(const std::vector<Lantern>& lanterns) {
    if (lanterns.empty()) return;
    std::vector<LanternID> ids;
    ids.reserve(lanterns.size());
    for (const Lantern& lantern : lanterns) ids.push_back(lantern.id);
    if (!lanterns.front().isPrivate()) {
        setPrivate(ids, true);
        return;
    }
    QPointer<PrivateCaptures> self(this);
    context_.authenticate([self, ids] {
        if (self) self->setPrivate(ids, false);
    });
}

void PrivateCaptures::setPrivate(const std::vector<LanternID>& ids, bool isPrivate) {
    bool marked = false;
    try {
        context_.store->markPrivate(ids, isPrivate);
        marked = true;
    } catch (const std::exception& error) {
        if (context_.logError) context_.logError(std::string("Could not change the private mark: ") + error.what());
    }
    // Only a capture that really became private loses what was made from it, and the copy nobody
    // asked for, if the clipboard still holds it.
    if (marked && isPrivate && context_.madePrivate) context_.madePrivate(ids);
    rescheduleBurn();
}

void PrivateCaptures::rescheduleBurn() {
    if (burnTimer_) burnTimer_->stop();
    if (context_.riverIn && !context_.riverIn()) return;
    if (const auto lifetime = PrivacyRules::lifetime(context_.settings->privateLifetimeMinutes())) burn(*lifetime);
}

void PrivateCaptures::burn(double lifetime) {
    // A burn under way plans the next itself once it is done.
    if (burning_) return;
    LanternStore& store = *context_.store;
    const Date now = context_.now();
    std::optional<Date> deadline;
    try {
        deadline = store.nextPrivateDeadline(lifetime);
    } catch (const std::exception&) {
    }
    if (!deadline || *deadline > now) return plan(lifetime, deadline, false);
    // What is due may be thousands of files, after a day away: they go to the trash on a worker.
    burning_ = true;
    QPointer<PrivateCaptures> self(this);
    context_.onRemovalsWorker([self, store = context_.store, discard = context_.discardThumbnails,
                               cutoff = now.adding(-lifetime), lifetime] {
        std::vector<LanternID> burnt;
        std::optional<std::string> failure;
        try {
            const auto due = store->privateDue(cutoff);
            std::vector<std::filesystem::path> files;
            for (const auto& lantern : due) files.push_back(lantern.fileURL);
            if (discard && !files.empty()) discard(files);
            burnt = store->purgePrivate(cutoff);
        } catch (const std::exception& error) {
            failure = error.what();
        }
        std::optional<Date> next;
        try {
            next = store->nextPrivateDeadline(lifetime);
        } catch (const std::exception&) {
        }
        QMetaObject::invokeMethod(
            self.data(),
            [self, burnt, failure, next, lifetime] {
                if (!self) return;
                self->burning_ = false;
                if (self->context_.burnt) self->context_.burnt(burnt);
                // A file the Trash refuses would fail every second for ever: said once, tried after a pause.
                if (failure && !self->burnFailed_ && self->context_.logError)
                    self->context_.logError("Private captures not burnt: " + *failure);
                self->plan(lifetime, next, failure.has_value());
            },
            Qt::QueuedConnection);
    });
}

void PrivateCaptures::plan(double lifetime, std::optional<Date> deadline, bool failed) {
    burnFailed_ = failed;
    // The lifetime may have changed while the burn went on.
    if (PrivacyRules::lifetime(context_.settings->privateLifetimeMinutes()) != lifetime) return rescheduleBurn();
    if (!deadline) return;
    if (!burnTimer_) {
        burnTimer_ = new QTimer(this);
        burnTimer_->setSingleShot(true);
        connect(burnTimer_, &QTimer::timeout, this, &PrivateCaptures::rescheduleBurn);
    }
    const double least = failed ? burnRetrySeconds : 1.0;
    const double seconds = std::max(deadline->secondsSince(context_.now()), least);
    burnTimer_->start(burnMilliseconds(seconds));
}

} // namespace orvane
