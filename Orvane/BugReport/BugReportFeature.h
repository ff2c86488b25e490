#pragma once
#include "Orvane/Hub/Feature.h"

#include <vector>

class QWidget;

namespace orvane {

class AppController;

// Turns captures on the strip into a bug report: "Create Bug Report…" in a lantern's menu
// gathers the images of the selection or of the clicked lantern's burst, oldest first, and opens
// a new "Bug Report" window for them. Keeps no state; every report belongs to its window. Main
// thread only.
class BugReportFeature final : public Feature {
public:
    explicit BugReportFeature(AppController& hub) : hub_(hub) {}

    void addMenuItems(QMenu& menu, const Lantern& clicked, const std::vector<Lantern>& chosen) override;
    // The selection when it holds two or more, else the clicked lantern's burst, else the lantern
    // alone; only images, oldest first. Possibly none.
    std::vector<Lantern> gatherSteps(const Lantern& clicked, const std::vector<Lantern>& selection) const;
    // A new window with a new model for these lanterns, on screen and preparing; none for none.
    QWidget* openReport(const std::vector<Lantern>& lanterns);

private:
    AppController& hub_;
};

} // namespace orvane
