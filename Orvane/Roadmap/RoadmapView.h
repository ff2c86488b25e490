#pragma once
#include "Orvane/Roadmap/RoadmapClient.h"

#include <QPointer>
#include <QWidget>

class QAbstractButton;
class QButtonGroup;
class QVBoxLayout;

namespace orvane {

class RoadmapModel;
class RoadmapSuggestView;

// The settings window's roadmap pane: the roadmap by section, the dev log and the suggestion
// form, in three tabs over the hub's one roadmap model. It keeps no state of its own; each time
// it is made it loads the roadmap, and going away cancels that load.
class RoadmapView final : public QWidget {
    Q_OBJECT
public:
    explicit RoadmapView(RoadmapModel& model, QWidget* parent = nullptr);
    ~RoadmapView() override;

private:
    void refreshHeader();
    void refreshNotice();
    void scheduleRebuild();
    void rebuildBody();
    QWidget* roadmapTab();
    QWidget* devLogTab();
    QWidget* failureView(RoadmapClient::Failure failure);
    QWidget* progress();

    RoadmapModel& model_;
    QButtonGroup* tabs_ = nullptr;
    QAbstractButton* reload_ = nullptr;
    QPointer<QWidget> notice_;
    QVBoxLayout* content_ = nullptr;
    QPointer<QWidget> body_;
    QPointer<RoadmapSuggestView> suggest_;
    RoadmapClient::Request appearance_;
    bool rebuildScheduled_ = false;
};

} // namespace orvane
