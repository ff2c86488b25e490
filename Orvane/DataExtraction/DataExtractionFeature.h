#pragma once
#include "Orvane/Hub/Feature.h"
#include "OrvaneCore/Analysis/TextTable.h"

#include <unordered_map>

namespace orvane {

class AppController;

// Hands a table or code in an image over in a usable form: "Copy as Table", "Save as CSV…" and
// "Copy as Code" in the lantern's menu, from the lantern's insights. `documentTables` keeps the
// tables a document reader found, for the run. Main thread only.
class DataExtractionFeature final : public Feature {
public:
    explicit DataExtractionFeature(AppController& hub) : hub_(hub) {}

    void addMenuItems(QMenu& menu, const Lantern& lantern, const std::vector<Lantern>& chosen) override;

    std::unordered_map<LanternID, TextTable> documentTables;

private:
    AppController& hub_;
};

} // namespace orvane
