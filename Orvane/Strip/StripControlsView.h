#pragma once
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace orvane {

class AskAnswerCard;
class GlassBackground;
class StripOverlayModel;
class StripPicker;

// The row of controls under the hanging lanterns: while the search is open, its field, the
// Images/Text tabs with their counts and the filter chips; while it is closed, a small row with
// the search button, the strip tabs and the Images/Text tabs (and, on the text line, the pause
// button and the history's message). It follows the overlay model, writes only the query and the three filters into it
// and reports everything else through the model's callbacks. It has no motion of its own:
// fading it belongs to the strip controller. Main thread only.
class StripControlsView final : public QWidget {
    Q_OBJECT

public:
    explicit StripControlsView(StripOverlayModel& model, QWidget* parent = nullptr);

    // Nothing shows (closed search on the images side without the mode switch).
    bool showsNothing() const;
    QLineEdit& searchField() const { return *field_; }
    StripPicker& picker() const { return *picker_; }
    AskAnswerCard& answerCard() const { return *answerCard_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* makeSearchBar();
    QWidget* makeTabsRow();
    QWidget* makeImageChips();
    QWidget* makeClipChips();
    QWidget* makeClipMessage();
    QPushButton* addChip(QWidget* row, const QString& title, std::function<bool()> selected, std::function<void()> act);
    void refresh();
    void settleSize();
    void queryEdited(const QString& text);
    void queryChanged();
    void submit();
    void escape();
    void focusField();
    bool countsVisible() const;

    StripOverlayModel& model_;
    QWidget* searchBar_ = nullptr;
    QLineEdit* field_ = nullptr;
    QLabel* matchCount_ = nullptr;
    QWidget* tabsRow_ = nullptr;
    GlassBackground* searchButton_ = nullptr;
    StripPicker* picker_ = nullptr;
    GlassBackground* tabGroup_ = nullptr;
    QPushButton* imagesTab_ = nullptr;
    QPushButton* textTab_ = nullptr;
    GlassBackground* pauseButton_ = nullptr;
    QPushButton* pause_ = nullptr;
    QWidget* imageChips_ = nullptr;
    QWidget* clipChips_ = nullptr;
    QWidget* clipMessage_ = nullptr;
    GlassBackground* messageGlass_ = nullptr;
    QLabel* message_ = nullptr;
    QLabel* footer_ = nullptr;
    AskAnswerCard* answerCard_ = nullptr;
    std::vector<std::pair<QPushButton*, std::function<bool()>>> chips_;
};

} // namespace orvane
