#pragma once
#include "Orvane/Hub/Feature.h"
#include "OrvaneCore/Analysis/TextTable.h"

#include <functional>
#include <unordered_map>

namespace orvane {

// Hands a table or code in an image over in a usable form: "Copy as Table", "Save as CSV…" and
// "Copy as Code" in the lantern's menu, from the lantern's insights. `documentTables` keeps the
// tables a document reader found, for the run. Main thread only.
class DataExtractionFeature final : public Feature {
public:
    struct Context {
        // The items the lantern's insights allow; none for a lantern without a table or code.
        std::function<void(QMenu&, const Lantern&)> menuItems;
    };

    explicit DataExtractionFeature(Context context) : context_(std::move(context)) {}

    void addMenuItems(QMenu& menu, const Lantern& lantern, const std::vector<Lantern>& chosen) override;

    std::unordered_map<LanternID, TextTable> documentTables;

private:
    Context context_;
};

} // namespace orvane
