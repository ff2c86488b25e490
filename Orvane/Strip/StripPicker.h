#pragma once
#include "OrvaneCore/Model/StripID.h"

#include <QWidget>

#include <memory>
#include <optional>

class QMenu;

namespace orvane {

class StripOverlayModel;
class StripTab;

// The row of strip tabs over the strip: one tab per strip with its name and image count, the
// current one lit, shared ones marked, and a plus button for a new strip. A click switches
// strips; a right click offers Rename, Delete and Share for every strip but the Main Strip;
// lanterns dragged out of the strip and dropped on a tab move to that strip. It only reads the
// overlay model and calls its callbacks. Main thread only.
class StripPicker final : public QWidget {
    Q_OBJECT

public:
    explicit StripPicker(StripOverlayModel& model, QWidget* parent = nullptr);

    StripOverlayModel& model() const { return model_; }
    // The strip whose tab a lantern drag hovers over.
    const std::optional<StripID>& target() const { return target_; }
    // The tab binding of the drop highlight: only a lantern drag may target a tab, and a tab only
    // clears its own target.
    void setTargeted(const StripID& id, bool targeted);
    // The tabs in order, then the plus button.
    QList<StripTab*> tabs() const;
    QWidget* plusButton() const { return plus_; }
    // The context menu of a tab; none for the Main Strip.
    std::unique_ptr<QMenu> menuFor(const StripID& id);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void rebuild();
    void refreshTabs();

    StripOverlayModel& model_;
    std::optional<StripID> target_;
    QWidget* plus_ = nullptr;
};

} // namespace orvane
