#pragma once
#include <QWidget>

class QPushButton;
class QTimer;

namespace orvane {

class ClipboardControls;

// The clipboard's actions of the status menu, beside its settings: opening the copied-text history
// while the strip offers it, and stopping a running paste queue with where it stands. Drawn again
// every second while shown, so it follows a queue that advances or ends; with nothing to offer it
// shows nothing at all.
class ClipboardActionsSection : public QWidget {
    Q_OBJECT

public:
    explicit ClipboardActionsSection(ClipboardControls& controller, QWidget* parent = nullptr);

    // Draws the section from the hub's state now.
    void refresh();

    QPushButton* openButton() const { return open_; }
    QPushButton* stopButton() const { return stop_; }

private:
    ClipboardControls& controller_;
    QTimer* timeline_;
    QWidget* content_ = nullptr;
    QPushButton* open_ = nullptr;
    QPushButton* stop_ = nullptr;
    QString drawn_;
};

} // namespace orvane
