// The summaries of analysed lanterns: read at start, made one after another on the language
// model's worker (or from the recognised text), saved, then handed on for the desktop search.
#include "Orvane/Summaries/SummariesFeature.h"

#include "OrvaneCore/Analysis/SensitiveDataDetector.h"
#include "OrvaneCore/Analysis/SmartName.h"
#include "OrvaneCore/Assistant/OnDeviceSummarizer.h"
#include "OrvaneCore/Database/SQLiteAnalysisIndex.h"
#include "OrvaneCore/Database/SQLiteSummaryIndex.h"
#include "OrvaneCore/LanternStore.h"
#include "OrvaneCore/Privacy/PrivacyRules.h"

#include <QMetaObject>
#include <QPointer>

#include <algorithm>
#include <exception>

namespace orvane {

namespace {

constexpr std::size_t textTitleWords = 8;

// What one summary is made from: the application's name from the main thread, the rest read on the worker.
struct SummaryInput {
    LanternID id;
    std::string text;
    std::vector<std::string> lines;
    std::vector<std::string> tags;
    std::optional<std::string> appName;
    // None: the title comes from the recognised text alone.
    std::shared_ptr<LanguageModel> model;
};

// Blocks while the model answers, so it runs off the main thread.
std::optional<LanternSummary> makeSummary(const SummaryInput& input) {
    if (input.model)
        if (auto answer = OnDeviceSummarizer::summarize(*input.model, input.text, input.tags, input.appName))
            return LanternSummary{input.id, answer->title, answer->description,
                                  LanternSummary::Origin::model};
    if (auto title = SmartName::title(input.lines, textTitleWords))
        return LanternSummary{input.id, *title, "", LanternSummary::Origin::text};
    return std::nullopt;
}

} // namespace

SummariesFeature::SummariesFeature(Context context) : context_(std::move(context)) {}

SummariesFeature::~SummariesFeature() = default;

void SummariesFeature::forget(const std::vector<LanternID>& ids) {
    for (const LanternID& id : ids)
        summaries_.erase(id);
}

void SummariesFeature::start() {
    if (!context_.index) return;
    try {
        summaries_ = context_.index->all();
    } catch (const std::exception&) {
        summaries_.clear();
    }
}

void SummariesFeature::queue(const std::vector<LanternID>& ids) {
    if (!context_.wanted()) return;
    const bool modelAvailable = context_.model() != nullptr;
    for (const LanternID& id : ids) {
        if (tried_.contains(id)) continue;
        const auto known = summaries_.find(id);
        // A title taken from the text gives way to the model's once the model can be asked.
        const bool wanted = known == summaries_.end() ||
                            (modelAvailable && known->second.origin == LanternSummary::Origin::text);
        if (!wanted) continue;
        tried_.insert(id);
        queue_.push_back(id);
    }
    next();
}

void SummariesFeature::next() {
    while (!summarizing_ && !queue_.empty()) {
        const LanternID id = queue_.front();
        queue_.pop_front();
        const std::optional<Lantern> lantern = context_.lantern(id);
        if (!lantern || lantern->isPrivate() || !context_.analysis) continue;

        summarizing_ = true;
        SummaryInput input{id, {}, {}, {}, std::nullopt, context_.model()};
        if (lantern->sourceApp && context_.appDisplayName)
            input.appName = context_.appDisplayName(*lantern->sourceApp);
        // The analysis is read on the worker: a catch-up through a year of captures waited on the
        // database once a summary on the main thread.
        QPointer<SummariesFeature> self(this);
        context_.work(WorkPools::Kind::languageModel, [self, input = std::move(input), lantern = *lantern,
                                                       index = context_.analysis, store = context_.store]() mutable {
            std::optional<LanternAnalysis> analysis;
            try {
                analysis = index->analysis(input.id);
            } catch (const std::exception&) {
            }
            std::optional<LanternSummary> summary;
            if (analysis) {
                // Text holding a private kind of secret is titled on this machine, never sent to the
                // model, also when the setting leaves such a capture unmarked.
                if (PrivacyRules::hasPrivateContent(
                        SensitiveDataDetector::detect(analysis->lines, PrivacyRules::privateKinds())))
                    input.model = nullptr;
                input.text = analysis->text();
                for (const auto& line : analysis->lines)
                    input.lines.push_back(line.text);
                for (ContentTag tag : analysis->tags)
                    input.tags.emplace_back(toRaw(tag));
                std::sort(input.tags.begin(), input.tags.end());
                summary = makeSummary(input);
            }
            // The model may take long: a lantern made private or removed meanwhile keeps neither a
            // summary nor an item. Asked here, not on the main thread, which waited out a worker's
            // hold of the store (a wipe's saves, a burst's) at each summary.
            std::optional<Lantern> now = lantern;
            if (analysis && store) {
                try {
                    now = store->lantern(lantern.id);
                } catch (const std::exception&) {
                }
            }
            QMetaObject::invokeMethod(
                self.data(),
                [self, lantern, now = std::move(now), summary = std::move(summary), analysed = analysis.has_value()] {
                    if (!self) return;
                    if (analysed) {
                        self->finish(lantern, now, summary);
                    } else {
                        self->summarizing_ = false;
                        self->next();
                    }
                },
                Qt::QueuedConnection);
        });
    }
}

void SummariesFeature::finish(const Lantern& lantern, const std::optional<Lantern>& now,
                              std::optional<LanternSummary> summary) {
    std::vector<Lantern> toIndex;
    std::optional<LanternSummary> toSave;
    if (now && !now->isPrivate()) {
        if (summary) {
            if (context_.index) toSave = summary;
            summaries_.insert_or_assign(lantern.id, *summary);
        }
        toIndex.push_back(*now);
    }
    QPointer<SummariesFeature> self(this);
    const auto next = [self] {
        if (!self) return;
        self->summarizing_ = false;
        self->next();
    };
    if (!toSave) {
        context_.indexItems(toIndex, next);
        return;
    }
    // Written on a worker, then indexed: the item's title is the saved summary's. The worker is the
    // one a capture made private removes its summary on, after any save already asked.
    context_.work(WorkPools::Kind::desktopSearch,
                  [self, index = context_.index, toSave = *toSave, toIndex, next] {
                      try {
                          index->save(toSave);
                      } catch (const std::exception&) {
                      }
                      QMetaObject::invokeMethod(
                          self.data(),
                          [self, toIndex, next] {
                              if (self) self->context_.indexItems(toIndex, next);
                          },
                          Qt::QueuedConnection);
                  });
}

} // namespace orvane
