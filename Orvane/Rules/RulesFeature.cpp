/*
 * Holds the list of rules in memory and keeps it in step with the stored one. Reads and saves go
 * to a worker through inOrder, and their results come back through onMain, so the members change
 * on the main thread. Edits pass through change, which works on a copy, puts it in place with
 * setRules and hands the whole list to save. The loaded_ flag ties these together: until a read
 * has succeeded, save does nothing and a change first tries to read.
 */
#include "Orvane/Rules/RulesFeature.h"

#include "OrvaneCore/Database/SQLiteRuleRepository.h"
#include "OrvaneCore/Rules/RuleEngine.h"

#include "OrvaneCore/Rules/RuleText.h"

#include <QMetaObject>
#include <QSignalBlocker>
#include <QPointer>

#include <algorithm>
#include <exception>

namespace orvane {

RulesFeature::RulesFeature(Context context, std::shared_ptr<SQLiteRuleRepository> repository, QObject* parent)
    : QObject(parent), context_(std::move(context)), repository_(std::move(repository)) {}

RulesFeature::~RulesFeature() = default;

// The constructor reads nothing, so the list is empty until this is called and the read has come
// back. Without a repository loaded_ stays false and changes live in memory only.
void RulesFeature::start() {
    if (repository_) load(repository_);
}

// Queued even when called on the main thread: the job runs from the event loop, after the current
// call has returned. Qt drops it if this object is destroyed first.
void RulesFeature::onMain(std::function<void()> job) {
    QMetaObject::invokeMethod(this, std::move(job), Qt::QueuedConnection);
}

void RulesFeature::load(std::shared_ptr<SQLiteRuleRepository> repository) {
    repository_ = std::move(repository);
    if (!repository_) return;
    QPointer<RulesFeature> self(this);
    // The job holds its own share of the repository, so the read can finish even if this feature
    // is gone. Exceptions are caught inside and carried over as text.
    context_.inOrder([self, repository = repository_] {
        std::optional<SQLiteRuleRepository::Stored> read;
        std::string failure;
        try {
            read = repository->load();
        } catch (const std::exception& error) {
            failure = error.what();
        }
        if (!self) return;
        self->onMain([self, read = std::move(read), failure] {
            // A change that read the list again meanwhile already holds what is stored.
            if (!self || self->loaded_) return;
            if (!read) {
                if (self->context_.logError) self->context_.logError("Could not read rules: " + failure);
                return;
            }
            self->loaded_ = true;
            self->takeStored(std::move(*read));
        });
    });
}

// setRules comes last because it emits rulesChanged, and listeners may then ask for setAsideCount
// and cutRules, which must already be those of this read.
void RulesFeature::takeStored(SQLiteRuleRepository::Stored stored) {
    setAside_.clear();
    for (const CaptureRule& rule : stored.setAside) setAside_.push_back(rule.id);
    cut_ = std::move(stored.cut);
    if (context_.logNotice) {
        if (!setAside_.empty())
            context_.logNotice(std::to_string(setAside_.size()) + " stored rules after the first " +
                               std::to_string(CaptureRule::limit) + " were set aside: they stay stored and do not run");
        for (const CaptureRule& rule : stored.rules)
            if (std::find(cut_.begin(), cut_.end(), rule.id) != cut_.end())
                context_.logNotice("The words of the rule " + rule.id.text() + " were cut to their first " +
                                   std::to_string(RuleText::maximumBytes) + " bytes");
    }
    setRules(std::move(stored.rules));
}

// An equal list ends here without a signal. Otherwise beforeHanging_ is rebuilt before the signal,
// so listeners find both lists in agreement.
void RulesFeature::setRules(std::vector<CaptureRule> rules) {
    if (rules == rules_) return;
    rules_ = std::move(rules);
    findBeforeHanging();
    emit rulesChanged();
}

void RulesFeature::findBeforeHanging() {
    beforeHanging_.clear();
    for (CaptureRule& rule : RuleEngine::activeRules(rules_, CaptureRule::limit))
        if (rule.phase() == RulePhase::beforeHanging) beforeHanging_.push_back(std::move(rule));
}

void RulesFeature::readAgainIfNeeded() {
    if (loaded_ || !repository_) return;
    // A small read, and only after the read at start failed: what is stored must be under the
    // change, or its save would replace every stored rule with the few in memory.
    try {
        SQLiteRuleRepository::Stored stored = repository_->load();
        loaded_ = true;
        // Quietly: the change under way tells of the list.
        const QSignalBlocker quiet(this);
        takeStored(std::move(stored));
    } catch (const std::exception& error) {
        if (context_.logError) context_.logError(std::string("Could not read rules: ") + error.what());
    }
}

// Listeners still know the list in `before`, even if the read underneath has replaced it silently.
// With none in memory, three stored and one appended, they hear once, of four.
void RulesFeature::change(const std::function<void(std::vector<CaptureRule>&)>& edit) {
    const std::vector<CaptureRule> before = rules_;
    readAgainIfNeeded();
    std::vector<CaptureRule> next = rules_;
    edit(next);
    // Putting the old list back makes setRules compare with what listeners last saw; otherwise an
    // edit that altered nothing would hide the rules just read. beforeHanging_ is rebuilt too, as
    // setRules may return early.
    rules_ = before;
    findBeforeHanging();
    setRules(std::move(next));
    save();
}

// The job takes copies, so later edits do not reach into a save still waiting. After a failed save
// the change stays in memory, and the next change hands over the whole list again.
void RulesFeature::save() {
    if (!repository_ || !loaded_) return;
    QPointer<RulesFeature> self(this);
    // One worker in the order of the changes, so the list after the last change is the one stored.
    context_.inOrder([self, repository = repository_, rules = rules_, setAside = setAside_] {
        try {
            repository->save(rules, setAside);
        } catch (const std::exception& error) {
            if (!self) return;
            self->onMain([self, message = std::string("Could not save rules: ") + error.what()] {
                if (self && self->context_.logError) self->context_.logError(message);
            });
        }
    });
}

// A rule already in the list keeps its place, and can be replaced even when the list is full.
void RulesFeature::upsert(const CaptureRule& rule) {
    change([&](std::vector<CaptureRule>& rules) {
        const auto same = std::find_if(rules.begin(), rules.end(), [&](const CaptureRule& r) { return r.id == rule.id; });
        if (same != rules.end())
            *same = rule;
        else if (rules.size() < static_cast<std::size_t>(CaptureRule::limit))
            rules.push_back(rule);
    });
}

void RulesFeature::setEnabled(const Uuid& id, bool enabled) {
    const auto found = std::find_if(rules_.begin(), rules_.end(), [&](const CaptureRule& r) { return r.id == id; });
    if (found == rules_.end() || found->enabled == enabled) return;
    change([&](std::vector<CaptureRule>& rules) {
        // The list may have been read again underneath: find the rule anew.
        const auto it = std::find_if(rules.begin(), rules.end(), [&](const CaptureRule& r) { return r.id == id; });
        if (it != rules.end()) it->enabled = enabled;
    });
}

// `destination` counts in the list before the move. Moving offset 0 of A, B, C, D to 3 puts B and
// C before, D after, and gives B, C, A, D. Moved rules keep their order among themselves, and
// offsets outside the list are ignored.
void RulesFeature::move(const std::set<int>& offsets, int destination) {
    change([&](std::vector<CaptureRule>& rules) {
        const int count = static_cast<int>(rules.size());
        std::vector<CaptureRule> moved, before, after;
        for (int i = 0; i < count; ++i) {
            if (offsets.contains(i))
                moved.push_back(rules[std::size_t(i)]);
            else
                (i < destination ? before : after).push_back(rules[std::size_t(i)]);
        }
        before.insert(before.end(), moved.begin(), moved.end());
        before.insert(before.end(), after.begin(), after.end());
        rules = std::move(before);
    });
}

// An unknown id leaves the list as it was.
void RulesFeature::remove(const Uuid& id) {
    change([&](std::vector<CaptureRule>& rules) { std::erase_if(rules, [&](const CaptureRule& r) { return r.id == id; }); });
}

} // namespace orvane
