#pragma once
#include "Orvane/Hub/Feature.h"
#include "Orvane/Hub/WorkPools.h"
#include "OrvaneCore/Model/Lantern.h"
#include "OrvaneCore/Model/LanternSummary.h"

#include <QObject>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace orvane {

class LanguageModel;
class LanternStore;
class SQLiteAnalysisIndex;
class SQLiteSummaryIndex;

// The titles and descriptions of analysed lanterns: every one known, by lantern, read at start,
// and the queue that makes the missing ones one after another, each at most once a run, from the
// language model where it may be asked, else from the recognised text. Each summary made is saved,
// then handed on for the lantern's desktop-search item. The model's answer and the database's
// reads and writes run on workers. Main thread only.
class SummariesFeature final : public QObject, public Feature {
    Q_OBJECT

  public:
    struct Context {
        std::shared_ptr<LanternStore> store;
        // A lantern as the hub holds it (its strip, its basket), the store asked only past those:
        // a worker holds the store's lock for the whole of a burst's save or a wipe's.
        std::function<std::optional<Lantern>(const LanternID&)> lantern;
        // The recognised texts summaries are made from, and where they are kept; none: nothing
        // is made, or nothing kept across runs.
        std::shared_ptr<SQLiteAnalysisIndex> analysis;
        std::shared_ptr<SQLiteSummaryIndex> index;
        // The language model when titles may use it and it can be asked now; else none.
        std::function<std::shared_ptr<LanguageModel>()> model;
        // Whether titles or desktop-search items are made at all.
        std::function<bool()> wanted;
        std::function<std::string(const std::string&)> appDisplayName;
        std::function<void(WorkPools::Kind, std::function<void()>)> work;
        // Adds or replaces the lanterns' desktop-search items; `done` runs on the main thread once
        // the index has them.
        std::function<void(const std::vector<Lantern>&, std::function<void()> done)> indexItems;
    };

    explicit SummariesFeature(Context context);
    ~SummariesFeature() override;

    // Reads every kept summary.
    void start() override;

    // Every known title and description, by lantern.
    const std::unordered_map<LanternID, LanternSummary>& all() const { return summaries_; }
    bool summarizing() const { return summarizing_; }
    // Queues titles (then desktop-search items) of analysed lanterns, each at most once a run, and
    // makes them one after another.
    void queue(const std::vector<LanternID>& ids);
    // What is known of these lanterns goes: they are gone, or made from what must not be shown.
    void forget(const std::vector<LanternID>& ids);

  private:
    void next();
    // `now` is the lantern as the store held it once the summary was made; none once it left.
    void finish(const Lantern& lantern, const std::optional<Lantern>& now, std::optional<LanternSummary> summary);

    Context context_;
    std::unordered_map<LanternID, LanternSummary> summaries_;
    std::deque<LanternID> queue_;
    std::unordered_set<LanternID> tried_;
    bool summarizing_ = false;
};

} // namespace orvane
