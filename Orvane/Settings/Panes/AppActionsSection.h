#pragma once
#include <QWidget>

#include <functional>

class QPushButton;

namespace orvane {

// "Orvane", the application's own actions of the status menu: checking for updates and quitting,
// which gives the screenshot settings back on the way out.
class AppActionsSection : public QWidget {
    Q_OBJECT

public:
    struct Actions {
        std::function<void()> checkForUpdates;
        std::function<void()> quit;
    };
    // Without actions, the shared updater and the application's normal termination.
    explicit AppActionsSection(Actions actions = {}, QWidget* parent = nullptr);

    QPushButton* checkButton() const { return check_; }
    QPushButton* quitButton() const { return quit_; }

private:
    QPushButton* check_;
    QPushButton* quit_;
};

} // namespace orvane
