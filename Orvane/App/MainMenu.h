#pragma once
#include <QObject>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QKeySequence;
class QWidget;

namespace orvane {

// The application's standard keys, on every one of its windows: quit, the editing commands and
// the window commands, with Ctrl where the Mac has ⌘ and the desktop's own key sequences where Qt
// knows them. No command has a target of its own: each goes to the widget with the keyboard focus
// (the editing commands), to the window in front (close, minimize) or to the application (quit).
// A text field that handles a key itself keeps it. Main thread only, with a widget application.
class MainMenu final : public QObject {
    Q_OBJECT

public:
    // Installs the keys on every window, now and to come, until the menu goes; `quit` is the
    // application's way out. One at a time: two would claim the same keys.
    static std::unique_ptr<MainMenu> build(std::function<void()> quit);
    ~MainMenu() override;

    const std::vector<QAction*>& actions() const { return actions_; }
    QAction* action(const QString& title) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit MainMenu(std::function<void()> quit);
    void add(const QString& title, QList<QKeySequence> keys, std::function<void()> run);
    void addEdit(const QString& title, QList<QKeySequence> keys, const char* slot);
    void adopt(QWidget& window);

    std::vector<QAction*> actions_;
};

} // namespace orvane
