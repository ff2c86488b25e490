#pragma once
#include <QWidget>

class QPushButton;
class QTimer;

namespace orvane {

class StripControls;
class SettingsRow;
class SnoozedSection;

// The strip's actions of the status menu, under the strip's picture in its pane: how many lanterns
// hang now, show or hide, put back, remove all, search, and the snoozed lanterns. Drawn again
// every second while its window is on screen, so it follows a peek, a capture or a snooze.
class StripActionsSection : public QWidget {
    Q_OBJECT

public:
    explicit StripActionsSection(StripControls& controller, QWidget* parent = nullptr);

    // Draws the section from the hub's state now.
    void refresh();

    SettingsRow* countRow() const { return countRow_; }
    QPushButton* toggleButton() const { return toggle_; }
    QPushButton* putBackButton() const { return putBack_; }
    QPushButton* removeAllButton() const { return removeAll_; }
    QPushButton* searchButton() const { return search_; }
    SnoozedSection* snoozed() const { return snoozed_; }

private:
    StripControls& controller_;
    QTimer* timeline_;
    SettingsRow* countRow_ = nullptr;
    QPushButton* toggle_;
    QPushButton* putBack_;
    QPushButton* removeAll_;
    QPushButton* search_;
    SnoozedSection* snoozed_;
};

} // namespace orvane
