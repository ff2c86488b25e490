#include "Orvane/App/MainMenu.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QKeySequence>
#include <QMetaObject>
#include <QWidget>

#include <memory>

namespace orvane {

namespace {

using Keys = QKeySequence::StandardKey;

// The desktop's keys for a command, or the Mac's with Ctrl where the desktop has none.
QList<QKeySequence> keys(Keys standard, QKeyCombination mac) {
    QList<QKeySequence> bindings = QKeySequence::keyBindings(standard);
    if (bindings.isEmpty()) bindings.push_back(QKeySequence(mac));
    return bindings;
}

} // namespace

std::unique_ptr<MainMenu> MainMenu::build(std::function<void()> quit) {
    return std::unique_ptr<MainMenu>(new MainMenu(std::move(quit)));
}

MainMenu::MainMenu(std::function<void()> quit) {
    //: The menu item that quits the app.
    add(QCoreApplication::translate("MainMenu", "Quit Orvane"), keys(Keys::Quit, Qt::CTRL | Qt::Key_Q), std::move(quit));
    addEdit(QCoreApplication::translate("MainMenu", "Undo"), keys(Keys::Undo, Qt::CTRL | Qt::Key_Z), "undo");
    addEdit(QCoreApplication::translate("MainMenu", "Redo"), keys(Keys::Redo, Qt::CTRL | Qt::SHIFT | Qt::Key_Z), "redo");
    addEdit(QCoreApplication::translate("MainMenu", "Cut"), keys(Keys::Cut, Qt::CTRL | Qt::Key_X), "cut");
    addEdit(QCoreApplication::translate("MainMenu", "Copy"), keys(Keys::Copy, Qt::CTRL | Qt::Key_C), "copy");
    addEdit(QCoreApplication::translate("MainMenu", "Paste"), keys(Keys::Paste, Qt::CTRL | Qt::Key_V), "paste");
    addEdit(QCoreApplication::translate("MainMenu", "Select All"), keys(Keys::SelectAll, Qt::CTRL | Qt::Key_A),
            "selectAll");
    add(QCoreApplication::translate("MainMenu", "Close"), keys(Keys::Close, Qt::CTRL | Qt::Key_W), [] {
        if (QWidget* window = QApplication::activeWindow()) window->close();
    });
    // Qt knows no key for minimizing: the Mac's, with Ctrl.
    add(QCoreApplication::translate("MainMenu", "Minimize"), {QKeySequence(Qt::CTRL | Qt::Key_M)}, [] {
        if (QWidget* window = QApplication::activeWindow()) window->showMinimized();
    });
    for (QWidget* window : QApplication::topLevelWidgets()) adopt(*window);
    qApp->installEventFilter(this);
}

MainMenu::~MainMenu() {
    if (qApp) qApp->removeEventFilter(this);
    for (QAction* action : actions_) delete action;
}

void MainMenu::add(const QString& title, QList<QKeySequence> keys, std::function<void()> run) {
    auto* action = new QAction(title);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, [run = std::move(run)] { run(); });
    actions_.push_back(action);
}

void MainMenu::addEdit(const QString& title, QList<QKeySequence> keys, const char* slot) {
    add(title, std::move(keys), [slot] {
        // Whatever has the keyboard does it when it knows how, else the nearest widget around it
        // that does: a window with its own undo keeps it while a button of its toolbar has focus.
        QWidget* focus = QApplication::focusWidget();
        if (!focus) focus = QApplication::activeWindow();
        const QByteArray signature = QByteArray(slot) + "()";
        for (QWidget* widget = focus; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget())
            if (widget->metaObject()->indexOfMethod(signature.constData()) >= 0) {
                QMetaObject::invokeMethod(widget, slot);
                return;
            }
    });
}

QAction* MainMenu::action(const QString& title) const {
    for (QAction* action : actions_)
        if (action->text() == title) return action;
    return nullptr;
}

void MainMenu::adopt(QWidget& window) {
    for (QAction* action : actions_)
        if (!window.actions().contains(action)) window.addAction(action);
}

bool MainMenu::eventFilter(QObject* watched, QEvent* event) {
    // Every window of the application takes the keys as it first shows.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow() && !(widget->windowType() == Qt::Popup || widget->windowType() == Qt::ToolTip))
            adopt(*widget);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace orvane
