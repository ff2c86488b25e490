#pragma once
#include <QWidget>

class QAbstractButton;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QVBoxLayout;

namespace orvane {

class RoadmapModel;

// The Suggest tab: a form whose draft and checkbox live in the roadmap model (so an unsent draft
// outlives the pane), its send row, and the suggestions this user has sent with their states and
// replies. Ctrl+Return sends while Send may.
class RoadmapSuggestView final : public QWidget {
    Q_OBJECT
public:
    explicit RoadmapSuggestView(RoadmapModel& model, QWidget* parent = nullptr);

    // "57/1000": the trimmed draft's Unicode scalars over the most a suggestion may hold.
    static QString counterText(const std::string& draft);

    // Sends the draft when Send may: the button, Ctrl+Return.
    void send();

private:
    void refreshDraft();
    void refreshSendRow();
    void rebuildSuggestions();

    RoadmapModel& model_;
    QPlainTextEdit* editor_ = nullptr;
    QCheckBox* includeVersion_ = nullptr;
    QLabel* counter_ = nullptr;
    QLabel* allowance_ = nullptr;
    QWidget* thanks_ = nullptr;
    QAbstractButton* send_ = nullptr;
    QWidget* suggestions_ = nullptr;
    bool showingDraft_ = false;
};

} // namespace orvane
