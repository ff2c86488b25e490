/*
 * Takes a typed question from the strip to an answer card with its source pictures, and keeps the
 * veils of shown cards up to date. A run goes back and forth between the main thread and workers:
 * retrieval on a worker, the card's sources on the main thread, the language model on a worker if
 * there is one, then pictures and veils, then delivery. The steps hand one shared run along by
 * queued calls, so they follow one another. A cancel flag, held by the run and by whoever asked,
 * ends a run silently at its next check.
 */
#include "Orvane/Hub/AppController.h"

#include "Orvane/Ask/AskFeature.h"
#include "Orvane/Hub/PrivacyState.h"
#include "Orvane/Hub/WorkPools.h"
#include "Orvane/Privacy/PrivacyLock.h"
#include "Orvane/River/RiverFeature.h"
#include "Orvane/River/RiverModel.h"
#include "Orvane/River/RiverWindowController.h"
#include "Orvane/Settings/AppSettings.h"
#include "Orvane/Strip/StripOverlayModel.h"
#include "OrvaneCore/Assistant/AskBestLine.h"
#include "OrvaneCore/Assistant/AskPrompt.h"
#include "OrvaneCore/Assistant/AskQuery.h"
#include "OrvaneCore/Assistant/AskRetrieval.h"
#include "OrvaneCore/Assistant/LanguageModel.h"
#include "OrvaneCore/Assistant/OnDeviceAnswerer.h"
#include "OrvaneCore/LanternStore.h"
#include "OrvaneCore/Support/SkeletonDateText.h"
#include "OrvaneSystem/Assistant/SentenceEmbedder.h"
#include "OrvaneSystem/Imaging/VeilRenderer.h"

#include <QLoggingCategory>
#include <QPointer>

namespace orvane {

namespace {

// Each step of a question's way to its card, to follow one that never arrives.
Q_LOGGING_CATEGORY(askSteps, "orvane.ask", QtWarningMsg)

// Source pictures are asked at this size from the thumbnail caches.
constexpr int askPicturePixels = 240;

// Joins the words with one space between them: "red" and "bike" give "red bike", and an empty list
// gives an empty text.
std::string spaced(const std::vector<std::string>& words) {
    std::string out;
    for (const auto& word : words) out += (out.empty() ? "" : " ") + word;
    return out;
}

} // namespace

// One question on its way, shared by the steps that answer it.
struct AppController::AskRun {
    AskQuery query;
    // Taken once at the start, so the date range read from the question and the retrieval later on
    // a worker go by the same moment.
    Date now;
    AskDelivery deliver;
    // The same flag runAsk returns: the asker sets it, and the steps read it from either thread,
    // hence the atomic.
    std::shared_ptr<std::atomic<bool>> cancelled;
    // Their order numbers the card's sources: the hit at index i becomes source i + 1.
    std::vector<AskRetrieval::Hit> hits;
    std::vector<std::optional<std::string>> lines; // the best line of each hit
    // Filled in and read on the main thread only; the workers get copies of what they need from
    // it.
    AskCard card;
};

void AppController::askIfQuestion(const std::string& text) {
    if (!AskQuestion::isQuestion(text)) {
        copyTopSearchResult();
        return;
    }
    qCDebug(askSteps, "asked%s", askCancelled_ ? ", the question before it let go" : "");
    // Set before runAsk, which delivers its first card before it returns: applyStripAnswer would
    // drop that card if the text here were still the former question's.
    askedQuery_ = text;
    if (askCancelled_) askCancelled_->store(true);
    QPointer<AppController> self(this);
    // The flag may come back null, when the question held nothing to search by; hence the null
    // checks before it is set.
    askCancelled_ = runAsk(text, [self, text](const AskCard& card) {
        if (self) self->applyStripAnswer(card, text);
    });
}

// Setting the flag stops the steps still to come, and forgetting the text makes applyStripAnswer
// drop a card that arrives all the same. The overlay is laid out again only if a card was on it.
void AppController::clearAsk() {
    qCDebug(askSteps, "the question let go");
    if (askCancelled_) askCancelled_->store(true);
    askedQuery_.reset();
    if (!stripOverlay_->askCard()) return;
    stripOverlay_->setAskCard(std::nullopt);
    services_.surface->layoutOverlay();
}

// The text alone cannot tell two runs of the same question apart; there it is the flag set in
// askIfQuestion that holds back the earlier run.
void AppController::applyStripAnswer(const AskCard& card, const std::string& text) {
    // An answer to a question that was replaced, edited away or closed is dropped.
    if (!askedQuery_ || *askedQuery_ != text || !stripOverlay_->isSearching()) {
        qCDebug(askSteps, "answer of phase %d dropped: the question was replaced or closed", int(card.phase));
        return;
    }
    qCDebug(askSteps, "card of phase %d shown with %zu sources", int(card.phase), card.sources.size());
    stripOverlay_->setAskCard(card);
    services_.surface->layoutOverlay();
}

// Null when there is no way to make a model, none was made, or it is not available; askRetrieved
// treats the three alike. The settings are read anew at each call, so a changed address or name
// counts from the next question.
std::shared_ptr<LanguageModel> AppController::askModel() const {
    if (!services_.languageModel) return nullptr;
    auto model = services_.languageModel({settings_.languageModelAddress(), settings_.languageModelName()});
    if (!model || !model->isAvailable()) return nullptr;
    return model;
}

// Without a check to run, done is called with nothing before this returns; otherwise it is called
// later, from a queued call, and not at all if the controller has gone by then.
void AppController::checkLanguageModel(std::function<void(std::optional<LanguageModelServerCheck>)> done) {
    if (!services_.checkLanguageModel) return done(std::nullopt);
    QPointer<AppController> self(this);
    // Copied before the worker starts, so the check goes by the settings as they were when it was
    // asked for.
    const LanguageModelEndpoint endpoint{settings_.languageModelAddress(), settings_.languageModelName()};
    pools_->start(WorkPools::Kind::languageModel, [self, endpoint, check = services_.checkLanguageModel, done] {
        auto found = check(endpoint);
        QMetaObject::invokeMethod(
            self.data(), [self, found = std::move(found), done] { if (self) done(found); }, Qt::QueuedConnection);
    });
}

// Returns before the answer is known, with the flag that cancels the run. The deliver function is
// called once before the return, with the empty or the working card, and again at the end of a run
// that was not cancelled.
std::shared_ptr<std::atomic<bool>> AppController::runAsk(const std::string& text, AskDelivery deliver) {
    auto run = std::make_shared<AskRun>();
    run->now = services_.clock->now();
    run->query = AskQuery::fromText(text, run->now, Calendar::current());
    const AskQuery& query = run->query;
    // Retrieval needs a keyword or a date range. With a range alone the run goes on, and the text
    // search on the worker is skipped.
    if (query.keywords.empty() && !query.range) {
        deliver(AskCard{query.question, AskCard::Phase::empty, {}, {}});
        return nullptr;
    }
    deliver(AskCard{query.question, AskCard::Phase::working, {}, {}});
    // Moved only now, after its last direct call here; from here on the run owns it.
    run->deliver = std::move(deliver);
    run->cancelled = std::make_shared<std::atomic<bool>>(false);

    // Gathered before the worker starts, as the titles and the feature's readiness are the
    // controller's own state; the worker then gets the inputs whole.
    AskRetrieval::Inputs inputs;
    inputs.query = query;
    for (const auto& [id, summary] : summaries())
        if (!summary.title.empty()) inputs.titles.emplace(id, summary.title);
    inputs.readers = AskRetrieval::Readers::over(services_.analysis, services_.embeddings);
    if (auto embedder = services_.embedder) {
        inputs.readers.modelVersion = [embedder] { return embedder->modelVersion(); };
        inputs.readers.embed = [embedder](const std::string& words) { return embedder->vector(words); };
    }
    const AskFeature* feature = askFeature();
    inputs.useMeaning = feature && feature->embedderReady();

    QPointer<AppController> self(this);
    pools_->start(WorkPools::Kind::ask, [self, run, inputs = std::move(inputs), store = services_.store,
                                          search = services_.searchLanterns]() mutable {
        // Captures whose voice note or window context holds the words (the one text search of the
        // strip; its recognised-text hits are text hits of retrieval anyway). Asked here: over a
        // year of captures it costs more than the main thread may be held.
        if (!run->query.keywords.empty() && search) {
            // A search that throws costs only these extra captures; the run goes on with the other
            // inputs.
            try {
                inputs.extra = search(spaced(run->query.keywords), false, nullptr);
            } catch (const std::exception&) {
            }
        }
        // Every capture but the snoozed and the private ones may answer, wherever it lies.
        std::vector<Lantern> candidates;
        // If the store cannot be read, retrieval runs with no candidates instead of leaving the
        // question on its working card.
        try {
            if (store)
                for (auto& lantern : store->allLanterns())
                    if (lantern.state != LanternState::snoozed && !lantern.isPrivate()) candidates.push_back(std::move(lantern));
        } catch (const std::exception&) {
        }
        // The search and the store may have taken a while; a question let go meanwhile is spared
        // the retrieval.
        if (run->cancelled->load()) return;
        run->hits = AskRetrieval::hits(inputs, candidates, run->now);
        // The lines are other applications' text: the patterns that pick the best one run here.
        for (const auto& hit : run->hits) {
            // The best matching line comes first, then the capture's title, then its first line.
            auto line = AskBestLine::pick(hit.lines, run->query.keywords, run->query.wantsNumber);
            if (!line) line = hit.title;
            if (!line && !hit.lines.empty()) line = hit.lines.front();
            // Added even when nothing was found, so that the line at index i stays that of hit i;
            // askRetrieved pairs the two by index.
            run->lines.push_back(std::move(line));
        }
        qCDebug(askSteps, "%zu captures may answer", run->hits.size());
        QMetaObject::invokeMethod(
            self.data(), [self, run] { if (self && !run->cancelled->load()) self->askRetrieved(run); }, Qt::QueuedConnection);
    });
    return run->cancelled;
}

// Back on the main thread, turns the hits into sources and settles the phase: no hits means not
// found, hits without a model mean possible sources, and otherwise the model decides. Whichever it
// is, askDecided takes the card on.
void AppController::askRetrieved(std::shared_ptr<AskRun> run) {
    AskCard& card = run->card;
    card.question = run->query.question;
    for (std::size_t i = 0; i < run->hits.size(); ++i) {
        const Lantern& lantern = run->hits[i].lantern;
        AskCard::Source source;
        source.id = lantern.id;
        // Counted from 1, so the third hit, at index 2, is source 3. The model's answer refers to
        // sources by these numbers.
        source.number = int(i) + 1;
        source.isPrivate = lantern.isPrivate();
        source.line = run->lines[i];
        source.caption = askSourceCaption(lantern);
        card.sources.push_back(std::move(source));
    }
    if (run->hits.empty()) {
        card.phase = AskCard::Phase::notFound;
        return askDecided(run);
    }
    auto model = askModel();
    if (!model) {
        card.phase = AskCard::Phase::possible;
        return askDecided(run);
    }
    // What the model reads, in the order of the hits and so in step with the card's numbers.
    std::vector<AskSource> sources;
    for (const auto& hit : run->hits) {
        AskSource source;
        // A capture without a title goes by its file name without the extension: harbour.png gives
        // harbour.
        source.title = hit.title.value_or(hit.lantern.fileURL.stem().string());
        source.date = skeletonDateText(hit.lantern.createdAt, "yMMMdjmm", Calendar::current());
        if (hit.lantern.sourceApp && !hit.lantern.sourceApp->empty())
            source.app = services_.appDisplayName ? services_.appDisplayName(*hit.lantern.sourceApp) : *hit.lantern.sourceApp;
        source.lines = hit.lines;
        sources.push_back(std::move(source));
    }
    QPointer<AppController> self(this);
    pools_->start(WorkPools::Kind::ask, [self, run, model, sources = std::move(sources)] {
        if (run->cancelled->load()) return;
        const std::string text = AskPrompt::sources(sources, run->query.keywords);
        // Capped at the most sources a prompt takes, even when there were more hits.
        const int count = int(std::min(sources.size(), AskPrompt::maxSources));
        std::optional<OnDeviceAnswerer::Failure> failure;
        auto answer = OnDeviceAnswerer::answer(*model, run->query.question, text, count, &failure);
        qCDebug(askSteps, "the model %s", answer ? (answer->found ? "answered" : "found no answer") : "did not answer");
        QMetaObject::invokeMethod(
            self.data(),
            [self, run, answer = std::move(answer), failure] {
                // Checked again after the model's reply, during which the question may have been
                // replaced or closed.
                if (!self || run->cancelled->load()) return;
                AskCard& card = run->card;
                // The model failing does not lose the hits: they stay on the card as possible
                // sources, with the reason beside them.
                if (!answer) {
                    card.phase = AskCard::Phase::possible;
                    card.modelFailure = failure;
                } else if (!answer->found) {
                    // The sources stay here too, unlike the not-found card of a question without
                    // hits, which has none.
                    card.phase = AskCard::Phase::notFound;
                } else {
                    card.phase = AskCard::Phase::answered;
                    card.answer = answer->text;
                    // An answer that names its sources narrows the card to them, in the order
                    // named and with their numbers kept: of sources 1 to 5, an answer naming 4 and
                    // 2 leaves 4, then 2. A number that fits no source is passed over, and an
                    // answer naming none keeps them all.
                    if (!answer->sources.empty()) {
                        std::vector<AskCard::Source> named;
                        for (int number : answer->sources)
                            for (const auto& source : card.sources)
                                if (source.number == number) named.push_back(source);
                        card.sources = std::move(named);
                    }
                }
                self->askDecided(run);
            },
            Qt::QueuedConnection);
    });
}

// The last stretch for every phase that askRetrieved or the model settled: pictures on a worker,
// veils, then delivery. A card without sources takes the same way with an empty list.
void AppController::askDecided(std::shared_ptr<AskRun> run) {
    struct Wanted {
        std::filesystem::path file;
        LanternKind kind;
    };
    // Follows the card's sources as they are after any narrowing, not the hits: if 4 and 2 were
    // kept, the first entry is the file of source 4. The pictures are matched back by that index.
    std::vector<Wanted> wanted;
    for (const auto& source : run->card.sources)
        for (const auto& hit : run->hits)
            if (hit.lantern.id == source.id) wanted.push_back({hit.lantern.fileURL, hit.lantern.kind});
    QPointer<AppController> self(this);
    qCDebug(askSteps, "decided on phase %d with %zu pictures to make", int(run->card.phase), wanted.size());
    pools_->start(WorkPools::Kind::ask, [self, run, wanted = std::move(wanted), make = services_.thumbnail] {
        if (run->cancelled->load()) return;
        std::vector<std::optional<QImage>> pictures;
        for (const auto& one : wanted) {
            std::optional<QImage> picture;
            try {
                if (make)
                    if (auto thumbnail = make(one.file, one.kind, askPicturePixels)) picture = std::move(thumbnail->image);
            } catch (const std::exception&) {
                // The source shows its empty frame.
            }
            // An empty entry is kept for a picture that could not be made, or those after it would
            // land on the wrong sources.
            pictures.push_back(std::move(picture));
        }
        QMetaObject::invokeMethod(
            self.data(),
            [self, run, pictures = std::move(pictures)] {
                if (!self || run->cancelled->load()) return;
                for (std::size_t i = 0; i < pictures.size() && i < run->card.sources.size(); ++i)
                    run->card.sources[i].picture = pictures[i];
                // Veiling comes before delivery, so the card arrives with its veil levels set and
                // its veiled pictures beside the plain ones.
                self->veilAskSources(run->card.sources, [self, run](std::vector<AskCard::Source> sources) {
                    // Rendering may have sent this through a worker once more, so the flag is read
                    // a last time.
                    if (!self || run->cancelled->load()) return;
                    run->card.sources = std::move(sources);
                    run->deliver(run->card);
                });
            },
            Qt::QueuedConnection);
    });
}

// Sets each source's veil level for the present state of the lock and renders the veiled pictures
// it needs. When there is nothing to render, done runs before this returns; otherwise it runs
// later, from a queued call, so callers must be ready for both.
void AppController::veilAskSources(std::vector<AskCard::Source> sources,
                                   std::function<void(std::vector<AskCard::Source>)> done) {
    const Date now = services_.clock->now();
    // The index of each source beside its picture; it stays right on the worker because the
    // sources are moved there as a whole, in the same order.
    std::vector<std::pair<std::size_t, QImage>> toRender;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        auto& source = sources[i];
        source.veil = privacyLock_->screen().veilLevel(source.isPrivate, now);
        // A veiled picture already made is kept and not rendered again, and a source without a
        // picture has nothing to veil.
        if (source.veil != VeilLevel::clear && !source.veiled && source.picture) toRender.emplace_back(i, *source.picture);
    }
    if (toRender.empty()) return done(std::move(sources));
    QPointer<AppController> self(this);
    pools_->start(WorkPools::Kind::ask, [self, sources = std::move(sources), toRender = std::move(toRender), done = std::move(done)]() mutable {
        // A render that yields nothing leaves the veiled picture unset, while the veil level still
        // stands.
        for (const auto& [index, picture] : toRender)
            if (auto veiled = VeilRenderer::render(picture)) sources[index].veiled = std::move(*veiled);
        QMetaObject::invokeMethod(
            self.data(), [self, sources = std::move(sources), done = std::move(done)]() mutable {
                if (self) done(std::move(sources));
            }, Qt::QueuedConnection);
    });
}

// Works in two passes over the strip's card and the river's: first the veil levels, at once, then
// the veiled pictures, which may need a worker. The levels so never wait for a render.
void AppController::refreshAskSources() {
    const Date now = services_.clock->now();
    const auto reveil = [&](AskCard& card) {
        for (auto& source : card.sources) source.veil = privacyLock_->screen().veilLevel(source.isPrivate, now);
    };
    // The river may not be there, or have no window yet; then only the strip's card is looked
    // after.
    RiverWindowController* riverWindowNow = river() ? river()->window() : nullptr;
    QPointer<RiverModel> riverModel = riverWindowNow ? &riverWindowNow->model() : nullptr;
    if (stripOverlay_->askCard()) stripOverlay_->modifyAskCard(reveil);
    if (riverModel && riverModel->askCard()) {
        // Changed as a copy and set again, where the strip's card is changed through
        // modifyAskCard.
        AskCard card = *riverModel->askCard();
        reveil(card);
        riverModel->setAskCard(std::move(card));
    }
    // The veiled pictures follow; a card replaced meanwhile keeps its own.
    const auto ids = [](const AskCard& card) {
        std::vector<LanternID> out;
        for (const auto& source : card.sources) out.push_back(source.id);
        return out;
    };
    QPointer<AppController> self(this);
    if (const auto& card = stripOverlay_->askCard()) {
        // The question and the order of the sources are kept with the request, to tell on its
        // return whether the same card is still shown.
        veilAskSources(card->sources, [self, question = card->question, order = ids(*card), ids](std::vector<AskCard::Source> sources) {
            if (!self) return;
            const auto& now = self->stripOverlay_->askCard();
            // Both must agree: the same question may since have got other sources, and sources 4
            // and 2 are not the same order as 2 and 4.
            if (!now || now->question != question || ids(*now) != order) return;
            self->stripOverlay_->modifyAskCard([&](AskCard& shown) { shown.sources = std::move(sources); });
        });
    }
    if (riverModel && riverModel->askCard()) {
        const AskCard& card = *riverModel->askCard();
        // Guarded by the river's model rather than the controller, as that is what the result is
        // written to.
        veilAskSources(card.sources, [riverModel, question = card.question, order = ids(card), ids](std::vector<AskCard::Source> sources) {
            if (!riverModel) return;
            const auto& now = riverModel->askCard();
            if (!now || now->question != question || ids(*now) != order) return;
            AskCard shown = *now;
            shown.sources = std::move(sources);
            riverModel->setAskCard(std::move(shown));
        });
    }
}

// The date and time, followed by where the capture lies: a date text of 12 Mar, 14:30 becomes 12
// Mar, 14:30 · Basket for one in the basket. The pattern leaves out the year, which the date given
// to the model has.
std::string AppController::askSourceCaption(const Lantern& lantern) const {
    const QString date = QString::fromStdString(skeletonDateText(lantern.createdAt, "dMMMjmm", Calendar::current()));
    switch (lantern.state) {
    case LanternState::basket:
        return tr("%1 · Basket", "Answer card: when a source image was taken, in the basket").arg(date).toStdString();
    case LanternState::archived:
        return tr("%1 · River", "Answer card: when a source image was taken, on the river").arg(date).toStdString();
    // In the other states the date stands alone.
    default: return date.toStdString();
    }
}

} // namespace orvane
