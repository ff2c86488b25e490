#pragma once
#include "Orvane/Hub/Feature.h"

#include <memory>
#include <set>
#include <string>

namespace orvane {

class AppController;
class BrowserContextReader;
class SQLiteContextIndex;

// Where each capture was taken: the feature's state (the context index and the browser reader,
// both made on first use) and "Return to Where It Was Taken" in a lantern's menu. Main thread only.
class ContextFeature final : public Feature {
public:
    explicit ContextFeature(AppController& hub);
    ~ContextFeature() override;

    void addMenuItems(QMenu& menu, const Lantern& lantern, const std::vector<Lantern>& chosen) override;

    std::shared_ptr<SQLiteContextIndex> index;
    std::shared_ptr<BrowserContextReader> browsers;
    // Browsers whose question is on screen: captures meanwhile ask nothing more.
    std::set<std::string> asking;

private:
    AppController& hub_;
};

} // namespace orvane
