#pragma once
#include "OrvaneCore/Analysis/ContentTag.h"

#include <QPixmap>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QStackedWidget;

namespace orvane {

class AskAnswerCard;

class RiverGrid;
class RiverModel;

// The river window's page: the title with a line that counts the river and tells how long it
// keeps captures, a field that searches or asks, the tag chips, the banner of a river that is
// off, the answer card, and the captures grouped by period, or the quiet river, or "Nothing
// matches.". It keeps nothing of its own: it draws the model and writes the query, the chip and
// the grid's width back to it. Main thread only.
class RiverView final : public QWidget {
    Q_OBJECT

public:
    RiverView(RiverModel& model, bool reduceMotion, QWidget* parent = nullptr);

    // The header's line for the whole river's count, its retention and whether it is on.
    static QString subtitle(std::size_t count, std::int64_t keepDays, bool drifting);
    // The chips' tags in their order; none is "All".
    static const std::vector<std::pair<const char*, std::optional<ContentTag>>>& chips();

    // The caption lookup of an application's name, by its desktop-entry id.
    void setAppName(std::function<std::string(const std::string&)> appName);

    QLineEdit& searchField() const { return *search_; }
    QLabel& subtitleLabel() const { return *subtitle_; }
    QWidget& chipRow() const { return *chipRow_; }
    QPushButton& chip(std::size_t index) const { return *chipButtons_.at(index); }
    QWidget& banner() const { return *banner_; }
    QPushButton& turnOnButton() const { return *turnOn_; }
    AskAnswerCard& answerCard() const { return *answer_; }
    // Which of the quiet river, "Nothing matches." and the groups shows.
    enum class Content { quiet, nothingMatches, groups };
    Content content() const;
    RiverGrid& grid() const { return *grid_; }
    QScrollArea& scrollArea() const { return *scroll_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refreshHeader();
    void refreshChips();
    void showContentPage();
    void refreshContent(bool animated);
    void refreshAnswer();
    void scrollToTarget();
    void revealCards();

    RiverModel& model_;
    bool reduceMotion_;
    QLabel* subtitle_;
    QLineEdit* search_;
    QWidget* chipRow_;
    std::vector<QPushButton*> chipButtons_;
    QWidget* banner_;
    QPushButton* turnOn_;
    AskAnswerCard* answer_;
    QStackedWidget* content_;
    QScrollArea* scroll_;
    RiverGrid* grid_;
    // The page's gradient at the window's size.
    QPixmap page_;
};

} // namespace orvane
