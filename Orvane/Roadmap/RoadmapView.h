#pragma once
#include "Orvane/Roadmap/RoadmapClient.h"

#include "OrvaneCore/Roadmap/RoadmapSection.h"

#include <QPointer>
#include <QWidget>

#include <cstddef>
#include <unordered_map>
#include <vector>

class QAbstractButton;
class QAbstractScrollArea;
class QLabel;
class QPushButton;
class QButtonGroup;
class QVBoxLayout;

namespace orvane {

class RoadmapModel;
class RoadmapRowStack;
class RoadmapSuggestView;

// The settings window's roadmap pane: the roadmap by section, the dev log and the suggestion
// form, in three tabs over the hub's one roadmap model. It keeps no state of its own; each time
// it is made it loads the roadmap, and going away cancels that load. A roadmap or dev log of
// thousands of items makes its rows as they come into view of the scrolling area around it (a
// slice at a time, a screen ahead), and a vote or an opened row changes that row alone.
class RoadmapView final : public QWidget {
    Q_OBJECT
public:
    explicit RoadmapView(RoadmapModel& model, QWidget* parent = nullptr);
    ~RoadmapView() override;

    // What stands where content cannot be shown: a symbol over a message, centred and at most
    // 380 points wide, and "Try Again" under them when `retry` is given (else no button).
    struct Message {
        QWidget* view = nullptr;
        QLabel* symbol = nullptr;
        QLabel* text = nullptr;
        QPushButton* retry = nullptr;
    };
    static Message message(const char* symbol, const QString& text, std::function<void()> retry, QWidget* parent);
    // The small progress bar centred in the width, while something is on its way.
    static QWidget* progress(QWidget* parent);

private:
    void refreshHeader();
    void refreshNotice();
    void scheduleRebuild();
    void rebuildBody();
    QWidget* roadmapTab();
    QWidget* devLogTab();
    QWidget* failureView(RoadmapClient::Failure failure);
    QAbstractScrollArea* scroller() const;
    // Makes the next rows of the tab shown; then, while the rows made end within a screen of
    // what is in view, more follow on later turns of the event loop.
    void appendRows(std::size_t count);
    void fillView();
    void scheduleFill();
    // The row of the feature at that position of the payload's features.
    QWidget* makeFeatureRow(const RoadmapFeature& feature, std::size_t position);
    // The roadmap's rows follow a vote or an opened row in place; any other change rebuilds.
    void refreshRows();

    // What the list of the tab shown holds, one entry a row: a section title (no feature) or a
    // feature of the section; or, in the dev log, a post.
    struct Entry {
        std::size_t section = 0;
        std::optional<std::size_t> feature;
    };
    struct ShownRow {
        RoadmapFeature feature;
        std::size_t position = 0;
        bool expanded = false;
        bool pending = false;
        QPointer<QWidget> row;
    };

    RoadmapModel& model_;
    QButtonGroup* tabs_ = nullptr;
    QAbstractButton* reload_ = nullptr;
    QPointer<QWidget> notice_;
    QVBoxLayout* content_ = nullptr;
    QPointer<QWidget> body_;
    QPointer<RoadmapSuggestView> suggest_;
    RoadmapClient::Request appearance_;
    bool rebuildScheduled_ = false;
    bool fillScheduled_ = false;

    std::vector<RoadmapSection::Positions> sections_;
    // The features' ids in the order shown, to tell a change in place from a new list.
    std::vector<std::int64_t> order_;
    std::vector<Entry> entries_;
    std::size_t built_ = 0;
    QPointer<QWidget> list_;
    RoadmapRowStack* rows_ = nullptr;
    std::unordered_map<std::int64_t, ShownRow> shownRows_;
    QPointer<QAbstractScrollArea> watchedScroller_;
};

} // namespace orvane
