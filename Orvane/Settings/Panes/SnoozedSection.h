#pragma once
#include <QWidget>

#include <vector>

class QPushButton;

namespace orvane {

class StripControls;

// The snoozed lanterns with a button each to light one again now, as the status menu lists them.
// Shows nothing while nothing sleeps. Its owner calls refresh as the hub's state moves.
class SnoozedSection : public QWidget {
    Q_OBJECT

public:
    explicit SnoozedSection(StripControls& controller, QWidget* parent = nullptr);

    void refresh();

    QString title() const { return title_; }
    // The "Light Now" buttons, in the list's order.
    const std::vector<QPushButton*>& lightButtons() const { return lightButtons_; }

private:
    StripControls& controller_;
    QWidget* content_ = nullptr;
    QString title_;
    std::vector<QPushButton*> lightButtons_;
    QString drawn_;
};

} // namespace orvane
