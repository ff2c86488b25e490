#pragma once
#include "Orvane/Hub/Feature.h"
#include "Orvane/Hub/RuleHooks.h"
#include "OrvaneCore/Analysis/LanternAnalysis.h"
#include "OrvaneCore/Capture/OrvaneDirectories.h"
#include "OrvaneCore/Database/SQLiteRuleRepository.h"
#include "OrvaneCore/Model/CaptureEvent.h"
#include "OrvaneCore/Model/Lantern.h"
#include "OrvaneCore/Model/Strip.h"
#include "OrvaneCore/Model/WakeCondition.h"
#include "OrvaneCore/Rules/CaptureRule.h"
#include "OrvaneCore/Rules/RuleOutcome.h"
#include "OrvaneCore/Support/Calendar.h"
#include "OrvaneCore/Support/Date.h"

#include <QObject>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace orvane {

class LanternStore;

// The user's capture rules in the running application: the list (read at start, saved whole after
// every change), and the rules run on each capture as it arrives and again once its image's text
// is read. Outcomes are carried out silently; the log is their only record. Main thread only; the
// list's reads and saves, the folder copies and the after-analysis tests run on worker threads.
class RulesFeature final : public QObject, public Feature {
    Q_OBJECT

public:
    struct Context {
        std::shared_ptr<LanternStore> store;
        std::shared_ptr<const Clock> clock;
        // The user's calendar, in which a snooze's moment is reckoned.
        std::function<Calendar()> calendar;
        // The own copies of copied images and shelved files live in its Clipboard and Shelf folders.
        OrvaneDirectories directories;
        std::filesystem::path home;
        // The main strip first, then the user's.
        std::function<std::vector<Strip>()> allStrips;
        // Snoozes as the user's own snooze does, telling the user when it cannot.
        std::function<void(const Lantern&, const WakeCondition&)> snooze;
        std::function<void()> scheduleExpiryTimer;
        // Uploads a pinned capture; none while sync is not started.
        std::function<void(const Lantern&, bool pinned)> pushToCloud;
        // A lantern's stored analysis; called off the main thread, may throw.
        std::function<std::optional<LanternAnalysis>(const LanternID&)> analysis;
        // Starts the user's shortcut with the file and does not wait for it.
        std::function<bool(const std::string&, const std::filesystem::path&)> runShortcut;
        std::function<bool(const std::filesystem::path&)> moveToTrash;
        std::function<void(const std::string&)> logNotice;
        std::function<void(const std::string&)> logError;
        // Off the main thread, one job at a time in the order given: the list's reads and saves and
        // the after-analysis tests. And the folder copies, likewise.
        std::function<void(std::function<void()>)> inOrder;
        std::function<void(std::function<void()>)> copies;
        // How long a rule's snooze waits, so a pin or put-out the user makes first wins.
        int snoozeDelayMilliseconds = 1500;
    };

    // A capture decided before it hung, waiting for its lantern.
    struct Pending {
        RuleOutcome outcome;
        Date at;
    };

    static constexpr double pendingLifetime = 60;

    RulesFeature(Context context, std::shared_ptr<SQLiteRuleRepository> repository, QObject* parent = nullptr);
    ~RulesFeature() override;

    // Reads the stored rules (Feature::start).
    void start() override;

    const std::vector<CaptureRule>& rules() const { return rules_; }
    // How many readable stored rules lay past the most a user keeps when the list was read: set
    // aside, they stay stored and never run.
    std::size_t setAsideCount() const { return setAside_.size(); }
    // The rules whose words were cut to RuleText::maximumBytes when the list was read.
    const std::vector<Uuid>& cutRules() const { return cut_; }
    // Keeps the repository and reads the list from it; until that succeeds nothing is saved, and
    // the next change tries the read again first.
    void load(std::shared_ptr<SQLiteRuleRepository> repository);
    bool isLoaded() const { return loaded_; }

    // The list's changes, each saved whole afterwards (in the order of the changes).
    // Replaces the rule with its id, or appends it while fewer than the limit are held.
    void upsert(const CaptureRule& rule);
    // Saves only when a rule changed.
    void setEnabled(const Uuid& id, bool enabled);
    // The rules at `offsets` go before the rule that was at `destination` (the end: the count).
    void move(const std::set<int>& offsets, int destination);
    void remove(const Uuid& id);

    // The hub's three doors (see RuleHooks).
    RuleHooks::Outcome runBeforeHanging(const CaptureEvent& event);
    void applyPending(const Lantern& lantern);
    void runAfterAnalysis(const LanternID& id);

    // A file the application wrote itself: directly in its Clipboard or Shelf folder.
    bool isOwnedCopy(const std::filesystem::path& file) const;
    const std::map<std::string, Pending>& pending() const { return pending_; }
    const std::unordered_map<LanternID, std::unordered_set<Uuid>>& awaitingAnalysis() const { return awaiting_; }

signals:
    // After `rules` changed.
    void rulesChanged();
    // After the after-analysis run of a lantern was carried out, matched or not.
    void afterAnalysisDone(const LanternID& id);

private:
    void setRules(std::vector<CaptureRule> rules);
    // What was read: the list, and what was set aside or cut, said once in the log.
    void takeStored(SQLiteRuleRepository::Stored stored);
    // The read at start failed: a change reads again before it may save.
    void readAgainIfNeeded();
    void change(const std::function<void(std::vector<CaptureRule>&)>& edit);
    void save();
    void runFileActions(const RuleOutcome& outcome, const std::filesystem::path& file, bool keptOff);
    void applyOutcome(const RuleOutcome& outcome, const Lantern& lantern);
    void finishAfterAnalysis(const Lantern& lantern, const RuleOutcome& outcome);
    // Runs on the main thread, unless this feature is gone by then.
    void onMain(std::function<void()> job);

    Context context_;
    std::shared_ptr<SQLiteRuleRepository> repository_;
    std::vector<CaptureRule> rules_;
    // The active rules tested before a capture hangs, found once a change of the list: telling
    // whether a rule is complete reads its words again, twenty rules for each capture of a burst
    // of thousands on the main thread.
    std::vector<CaptureRule> beforeHanging_;
    void findBeforeHanging();
    std::vector<Uuid> setAside_;
    std::vector<Uuid> cut_;
    bool loaded_ = false;
    std::map<std::string, Pending> pending_;
    std::unordered_map<LanternID, std::unordered_set<Uuid>> awaiting_;
};

} // namespace orvane
