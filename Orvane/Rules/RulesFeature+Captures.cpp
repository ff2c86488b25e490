#include "Orvane/Rules/RulesFeature.h"

#include "Orvane/Rules/RuleFolderCopy.h"
#include "OrvaneCore/LanternStore.h"
#include "OrvaneCore/OwnedDirectories.h"
#include "OrvaneCore/Privacy/SecretShield.h"
#include "OrvaneCore/Rules/RuleEngine.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <exception>

namespace orvane {

namespace {

std::optional<LanternKind> ruleKindOfCapture(const CaptureEvent& event) {
    if (event.kind) return event.kind;
    return lanternKindOfFile(event.fileURL);
}

bool hasAfterAnalysisRule(const std::vector<CaptureRule>& rules) {
    return std::any_of(rules.begin(), rules.end(),
                       [](const CaptureRule& rule) { return rule.phase() == RulePhase::afterAnalysis; });
}

} // namespace

bool RulesFeature::isOwnedCopy(const std::filesystem::path& file) const {
    const std::string folder = OwnedDirectories::standardizedPath(file.parent_path());
    return folder == OwnedDirectories::standardizedPath(context_.directories.clipboard()) ||
           folder == OwnedDirectories::standardizedPath(context_.directories.shelf());
}

RuleHooks::Outcome RulesFeature::runBeforeHanging(const CaptureEvent& event) {
    // Before the list is read, and with no rules at all, nothing is tested or recorded.
    if (rules_.empty() || event.source == LanternSource::derived || event.source == LanternSource::sync) return {};
    const auto kind = ruleKindOfCapture(event);
    if (!kind) return {};

    RuleSubject subject;
    subject.sourceApp = event.sourceApp;
    subject.source = event.source;
    subject.kind = *kind;
    const std::string key = OwnedDirectories::standardizedPath(event.fileURL);
    const RuleOutcome outcome =
        RuleEngine::evaluate(beforeHanging_, RulePhase::beforeHanging, subject, CaptureRule::limit);

    // Outcomes whose lantern never came are forgotten here; there is no timer for them.
    const Date now = context_.clock->now();
    std::erase_if(pending_, [&](const auto& entry) { return now.secondsSince(entry.second.at) >= pendingLifetime; });

    if (!outcome.hang) {
        runFileActions(outcome, key, true);
        return {false, std::nullopt};
    }
    pending_[key] = Pending{outcome, now};
    runFileActions(outcome, key, false);
    RuleHooks::Outcome hook;
    if (outcome.strip && context_.allStrips) {
        const auto strips = context_.allStrips();
        // A rule that names a strip deleted since leaves the capture where the hub put it.
        if (std::any_of(strips.begin(), strips.end(), [&](const Strip& s) { return s.id == *outcome.strip; }))
            hook.strip = outcome.strip;
    }
    return hook;
}

void RulesFeature::runFileActions(const RuleOutcome& outcome, const std::filesystem::path& file, bool keptOff) {
    // A kept-off copy of the application's own goes to the Trash, unless a shortcut still needs it.
    const bool trashAfterwards = keptOff && isOwnedCopy(file) && outcome.shortcuts.empty();
    if (!outcome.folders.empty() || trashAfterwards) {
        QPointer<RulesFeature> self(this);
        RuleFolderCopy copy{context_.home, context_.moveToTrash};
        context_.copies([self, copy, file, folders = outcome.folders, trashAfterwards] {
            const auto failures = copy.copy(file, folders, trashAfterwards);
            if (failures.empty() || !self) return;
            self->onMain([self, failures] {
                if (!self || !self->context_.logError) return;
                for (const std::string& line : failures) self->context_.logError(line);
            });
        });
    }
    if (context_.runShortcut)
        for (const std::string& name : outcome.shortcuts) context_.runShortcut(name, file);
}

void RulesFeature::applyPending(const Lantern& lantern) {
    const auto found = pending_.find(OwnedDirectories::standardizedPath(lantern.fileURL));
    if (found == pending_.end()) return;
    const RuleOutcome outcome = found->second.outcome;
    pending_.erase(found);
    // Only images are read, so only they wait for an after-analysis run.
    if (lantern.kind == LanternKind::image)
        awaiting_[lantern.id] = std::unordered_set<Uuid>(outcome.ran.begin(), outcome.ran.end());
    if (!outcome.appliesToLantern()) return;
    // After the hub has hung it; the strip choice was made before.
    QPointer<RulesFeature> self(this);
    onMain([self, outcome, lantern] {
        if (self) self->applyOutcome(outcome, lantern);
    });
}

void RulesFeature::applyOutcome(const RuleOutcome& outcome, const Lantern& lantern) {
    LanternStore& store = *context_.store;
    if (outcome.pin && !lantern.isPinned()) {
        try {
            store.pin(lantern.id, LanternStore::pinLimit);
            if (context_.pushToCloud) context_.pushToCloud(lantern, true);
        } catch (const std::exception& error) {
            if (context_.logNotice) context_.logNotice(std::string("A rule could not pin a lantern: ") + error.what());
        }
    }
    if (outcome.expiry) {
        try {
            store.setExpiry({lantern.id}, lantern.createdAt.adding(duration(*outcome.expiry)));
        } catch (const std::exception&) {
            // The timer is armed again all the same; the lantern simply keeps no put-out time.
        }
        if (context_.scheduleExpiryTimer) context_.scheduleExpiryTimer();
    }
    if (!outcome.wake) return;
    const Calendar calendar = context_.calendar ? context_.calendar() : Calendar::current();
    const auto wake = outcome.wake->wakeCondition(lantern.createdAt, calendar);
    if (!wake) return;
    QPointer<RulesFeature> self(this);
    QTimer::singleShot(context_.snoozeDelayMilliseconds, this, [self, id = lantern.id, wake = *wake] {
        if (!self) return;
        std::optional<Lantern> current;
        try {
            current = self->context_.store->lantern(id);
        } catch (const std::exception&) {
        }
        // The user pinned it, put it out or it went meanwhile: the rule's snooze is not wanted.
        if (!current || current->state != LanternState::lit || current->isPinned()) return;
        if (self->context_.snooze) self->context_.snooze(*current, wake);
    });
}

void RulesFeature::runAfterAnalysis(const LanternID& id) {
    const auto entry = awaiting_.find(id);
    if (entry == awaiting_.end()) return;
    const std::unordered_set<Uuid> leaveOut = std::move(entry->second);
    awaiting_.erase(entry);
    if (!hasAfterAnalysisRule(rules_)) return;

    std::optional<Lantern> lantern;
    try {
        lantern = context_.store->lantern(id);
    } catch (const std::exception&) {
    }
    if (!lantern || lantern->state != LanternState::lit) return;

    // Reading the analysis, finding secrets and folding the text run over text from outside: off
    // the main thread, on the rules as they are now.
    QPointer<RulesFeature> self(this);
    context_.inOrder([self, rules = rules_, leaveOut, lantern = *lantern, read = context_.analysis] {
        std::optional<LanternAnalysis> analysis;
        try {
            if (read) analysis = read(lantern.id);
        } catch (const std::exception&) {
            // An analysis that cannot be read counts as none.
        }
        std::optional<RuleOutcome> outcome;
        if (analysis) {
            RuleSubject subject;
            subject.sourceApp = lantern.sourceApp;
            subject.source = lantern.source;
            subject.kind = lantern.kind;
            subject.text = analysis->spacedText();
            subject.tags = analysis->tags;
            subject.hasSecret = !SecretShield::secretRegions(analysis->lines).empty();
            outcome = RuleEngine::evaluate(rules, RulePhase::afterAnalysis, subject, CaptureRule::limit, leaveOut);
        }
        if (!self) return;
        self->onMain([self, lantern, outcome] {
            if (!self) return;
            if (outcome && !outcome->isEmpty()) self->finishAfterAnalysis(lantern, *outcome);
            emit self->afterAnalysisDone(lantern.id);
        });
    });
}

void RulesFeature::finishAfterAnalysis(const Lantern& lantern, const RuleOutcome& outcome) {
    runFileActions(outcome, lantern.fileURL, false);
    LanternStore& store = *context_.store;
    if (outcome.hang) {
        if (outcome.strip && *outcome.strip != lantern.stripID && context_.allStrips) {
            const auto strips = context_.allStrips();
            if (std::any_of(strips.begin(), strips.end(), [&](const Strip& s) { return s.id == *outcome.strip; })) {
                try {
                    store.move({lantern.id}, *outcome.strip);
                } catch (const std::exception&) {
                    // It stays on its strip; pin, put-out time and snooze still follow.
                }
            }
        }
        if (outcome.appliesToLantern()) applyOutcome(outcome, lantern);
        return;
    }
    // A rule said it should not hang after all. Its own copy goes to the Trash when nothing of the
    // rules needs the file any more; anything else is only forgotten, its file left where it is.
    const bool trash = isOwnedCopy(lantern.fileURL) && outcome.shortcuts.empty() && outcome.folders.empty();
    try {
        store.takeDown({lantern.id}, trash ? RemovalDisposition::trash : RemovalDisposition::forget, false);
    } catch (const std::exception&) {
        // The lantern stays lit.
    }
}

} // namespace orvane
