#pragma once
#include "Orvane/Hub/Feature.h"

#include <functional>
#include <memory>
#include <set>
#include <string>

namespace orvane {

class BrowserContextReader;
class SQLiteContextIndex;

// Where each capture was taken: the feature's state (the context index and the browser reader,
// both made on first use) and "Return to Where It Was Taken" in a lantern's menu. Main thread only.
class ContextFeature final : public Feature {
public:
    struct Context {
        // "Return to Where It Was Taken" for the lantern, when its context can be returned to.
        std::function<void(QMenu&, const Lantern&)> menuItems;
    };

    explicit ContextFeature(Context context);
    ~ContextFeature() override;

    void addMenuItems(QMenu& menu, const Lantern& lantern, const std::vector<Lantern>& chosen) override;

    std::shared_ptr<SQLiteContextIndex> index;
    std::shared_ptr<BrowserContextReader> browsers;
    // Browsers whose question is on screen: captures meanwhile ask nothing more.
    std::set<std::string> asking;

private:
    Context context_;
};

} // namespace orvane
