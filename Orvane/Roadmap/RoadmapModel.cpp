/*
 * Holds the roadmap's state and turns the user's actions into requests to the service. load(),
 * vote() and suggest() each note the contact, send their request and apply the answer in a
 * callback, through setters that signal real changes. The callbacks watch the model through a
 * QPointer: once it is gone, an answer is dropped and `done` does not run. A vote shows before the
 * service answers and is undone on failure, while an accepted suggestion ends in a fresh load.
 */
#include "Orvane/Roadmap/RoadmapModel.h"

#include "OrvaneCore/Support/StoreIfChanged.h"
#include "OrvaneCore/Support/UnicodeText.h"
#include "OrvaneSystem/Desktop/MacInfo.h"

#include <QCoreApplication>
#include <QPointer>
#include <QVariant>

namespace orvane {
namespace {

// Notes whether the draft may be sent before a change and tells the form afterwards if that moved.
class CanSendWatch {
public:
    // Must be created before the setter stores anything, since it compares canSend() now with
    // canSend() at the end of the scope. That also places canSendChanged after the setter's own
    // signal.
    explicit CanSendWatch(RoadmapModel& model) : model_(model), before_(model.canSend()) {}
    ~CanSendWatch() {
        if (model_.canSend() != before_) emit model_.canSendChanged();
    }

private:
    RoadmapModel& model_;
    bool before_;
};

// Callers may leave `done` out, and calling an empty std::function would throw.
void finish(const std::function<void()>& done) {
    if (done) done();
}

} // namespace

RoadmapModel::RoadmapModel(RoadmapClient client, std::function<void(const QUrl&)> noteContact, QObject* parent)
    : QObject(parent), client_(std::move(client)), noteContact_(std::move(noteContact)) {}

void RoadmapModel::setTab(Tab tab) {
    if (storeIfChanged(tab_, tab)) emit tabChanged();
}

void RoadmapModel::setExpanded(std::set<std::int64_t> expanded) {
    if (storeIfChanged(expanded_, std::move(expanded))) emit expandedChanged();
}

void RoadmapModel::setDraft(std::string draft) {
    CanSendWatch watch(*this);
    if (storeIfChanged(draft_, std::move(draft))) emit draftChanged();
}

void RoadmapModel::setIncludeVersion(bool include) {
    if (storeIfChanged(includeVersion_, include)) emit includeVersionChanged();
}

void RoadmapModel::setSent(bool sent) {
    if (storeIfChanged(sent_, sent)) emit sentChanged();
}

void RoadmapModel::setPhase(Phase phase) {
    if (storeIfChanged(phase_, phase)) emit phaseChanged();
}

void RoadmapModel::setPayload(RoadmapPayload payload) {
    CanSendWatch watch(*this);
    if (storeIfChanged(payload_, std::move(payload))) emit payloadChanged();
}

void RoadmapModel::setNotice(std::optional<Failure> notice) {
    if (storeIfChanged(notice_, notice)) emit noticeChanged();
}

void RoadmapModel::setSending(bool sending) {
    CanSendWatch watch(*this);
    if (storeIfChanged(sending_, sending)) emit sendingChanged();
}

void RoadmapModel::setPendingVote(std::int64_t id, bool pending) {
    // The results of insert and erase tell whether the set really changed, so marking an id twice
    // signals once.
    const bool changed = pending ? pendingVotes_.insert(id).second : pendingVotes_.erase(id) > 0;
    if (changed) emit pendingVotesChanged();
}

void RoadmapModel::setSuggestionsLeft(std::int64_t left) {
    // Edits a copy because setPayload() compares against payload_; a change made in place would
    // look like no change and go unsignalled.
    RoadmapPayload changed = payload_;
    changed.suggestionsLeft = left;
    setPayload(std::move(changed));
}

void RoadmapModel::noteContact() {
    if (noteContact_) noteContact_(client_.server());
}

RoadmapClient::Request RoadmapModel::load(std::function<void()> done) {
    // A retry after a failure goes back to loading, while a reload over shown content leaves the
    // phase alone.
    if (phase_.kind == Phase::Kind::failed) setPhase(Phase::loading());
    noteContact();
    QPointer<RoadmapModel> self(this);
    return client_.fetchRoadmap([self, done = std::move(done)](RoadmapClient::Result<RoadmapPayload> result) {
        if (!self) return;
        if (auto* payload = std::get_if<RoadmapPayload>(&result)) {
            // The payload goes in before the phase, so a listener to phaseChanged already finds
            // the new content. The notice is left as it is, which lets the message of a failed
            // vote outlast the reload that vote starts.
            self->setPayload(std::move(*payload));
            self->setPhase(Phase::loaded());
        } else {
            const Failure failure = std::get<Failure>(result);
            // Content on screen stays under a notice; only a refusal takes it away.
            if (self->phase_.kind == Phase::Kind::loaded && failure != Failure::refused) self->setNotice(failure);
            else self->setPhase(Phase::failed(failure));
        }
        finish(done);
    });
}

void RoadmapModel::vote(const RoadmapFeature& feature, std::function<void()> done) {
    // Turned away without a request when this feature's vote is still unanswered, or when it is
    // closed and has no vote to take back; `done` runs all the same.
    if (pendingVotes_.contains(feature.id) || (!isOpenForVotes(feature.status) && !feature.voted)) return finish(done);
    // Copied out now because `feature` may refer into payload_, which is replaced below, and the
    // callback runs later still.
    const bool previous = feature.voted;
    const std::int64_t id = feature.id;
    setNotice(std::nullopt);
    // Marked before the new vote is shown, so a listener to payloadChanged already sees it as
    // pending.
    setPendingVote(id, true);
    RoadmapPayload shown = payload_;
    setVoted(shown.features, !previous, id);
    setPayload(std::move(shown));
    noteContact();
    QPointer<RoadmapModel> self(this);
    client_.vote(id, !previous, [self, id, previous, done = std::move(done)](std::optional<Failure> failure) {
        if (!self) return;
        if (!failure) {
            self->setPendingVote(id, false);
            return finish(done);
        }
        // Starts from the payload as it is now, not from one saved before the request, so a load
        // that ended in between is kept and only this vote is put back.
        RoadmapPayload restored = self->payload_;
        setVoted(restored.features, previous, id);
        self->setPayload(std::move(restored));
        self->setNotice(*failure);
        if (*failure == Failure::closed || *failure == Failure::missing) {
            // The feature moved on: show where it stands now before its button comes back.
            self->load([self, id, done] {
                if (self) self->setPendingVote(id, false);
                finish(done);
            });
            return;
        }
        self->setPendingVote(id, false);
        finish(done);
    });
}

bool RoadmapModel::canSend() const {
    return !sending_ && payload_.suggestionsLeft > 0 && RoadmapSuggestion::isAcceptable(draft_);
}

void RoadmapModel::suggest(std::function<void()> done) {
    if (!canSend()) return finish(done);
    setNotice(std::nullopt);
    setSending(true);
    setSent(false);
    noteContact();
    // The draft itself stays untouched until the service accepts it, so a failure loses no text.
    const std::string text = trimmingWhiteSpaceAndNewlines(draft_);
    std::optional<std::string> appVersion, system;
    if (includeVersion_) {
        appVersion = appVersionLine();
        system = systemVersionLine();
    }
    QPointer<RoadmapModel> self(this);
    client_.suggest(text, appVersion, system, [self, done = std::move(done)](RoadmapClient::Result<std::int64_t> result) {
        if (!self) return;
        if (auto* failure = std::get_if<Failure>(&result)) {
            self->setNotice(*failure);
            // Done while sending_ still holds canSend() at false. Ending the sending first would
            // briefly allow another send.
            if (*failure == Failure::limit) self->setSuggestionsLeft(0);
            self->setSending(false);
            return finish(done);
        }
        self->setSuggestionsLeft(std::get<std::int64_t>(result));
        self->setDraft({});
        self->setSent(true);
        // Cleared last, so the allowance and the draft are settled and canSendChanged is emitted
        // at most once for these steps.
        self->setSending(false);
        self->load(done);
    });
}

std::string RoadmapModel::appVersionLine() {
    // Anything but a non-empty string becomes "?", a build number stored as an integer included.
    // With no application object the line reads "? (?)".
    auto text = [](const QVariant& value) {
        return value.typeId() == QMetaType::QString && !value.toString().isEmpty() ? value.toString().toStdString()
                                                                                   : std::string("?");
    };
    QCoreApplication* application = QCoreApplication::instance();
    const QVariant version = application ? QVariant(QCoreApplication::applicationVersion()) : QVariant();
    const QVariant build = application ? application->property("buildNumber") : QVariant();
    return text(version) + " (" + text(build) + ")";
}

std::string RoadmapModel::systemVersionLine() { return MacInfo::osVersion(); }

} // namespace orvane
