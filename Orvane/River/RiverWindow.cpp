#include "Orvane/River/RiverWindow.h"
#include "Orvane/Settings/SettingsFileWriter.h"

#include "Orvane/Preview/QuickLookSource.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSettings>
#include <QTimer>

#include <utility>

namespace orvane {

namespace {

// Where the window's place and size are kept between runs.
constexpr auto geometryKey = "River";

} // namespace

RiverWindow::RiverWindow(QSettings& store, QWidget* parent) : QWidget(parent, Qt::Window), store_(store) {
    setObjectName("RiverWindow");
    // The window itself takes the keyboard at first, so no field holds it and the keys reach the
    // cards; a click in the search field moves it there.
    setFocusPolicy(Qt::StrongFocus);
    qApp->installEventFilter(this);
}

RiverWindow::~RiverWindow() { qApp->removeEventFilter(this); }

QuickLookSource* RiverWindow::quickLook() const { return quickLook_; }

void RiverWindow::setQuickLook(QuickLookSource* source) { quickLook_ = source; }

bool RiverWindow::restoreFrame() {
    const QByteArray kept = store_.value(geometryKey).toByteArray();
    return !kept.isEmpty() && restoreGeometry(kept);
}

bool RiverWindow::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type != QEvent::KeyPress && type != QEvent::ShortcutOverride) || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != this) return false;
    // A press climbs from the focused widget to its parents; it is offered once, where it starts.
    QWidget* focused = focusWidget();
    if (widget != (focused ? focused : this)) return false;
    if (qobject_cast<QLineEdit*>(focused)) return false;
    if (type == QEvent::ShortcutOverride) {
        // The window's shortcuts (the Edit menu's Ctrl+C among them) come before the press itself:
        // a key the handler takes is taken here, and its press that follows goes no further.
        if (!keyHandler(*static_cast<QKeyEvent*>(event))) return false;
        event->accept();
        swallowNextPress_ = true;
        return true;
    }
    if (std::exchange(swallowNextPress_, false)) return true;
    return keyHandler(*static_cast<QKeyEvent*>(event));
}

void RiverWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    store_.setValue(geometryKey, saveGeometry());
    SettingsFileWriter::changed(store_);
    emit closing();
}

void RiverWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    saveGeometryLater();
}

void RiverWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    saveGeometryLater();
}

void RiverWindow::saveGeometryLater() {
    if (!isVisible()) return;
    // A drag of the frame moves it many times a second; the place it comes to rest is written once.
    QTimer::singleShot(500, this, [this] {
        if (!isVisible()) return;
        store_.setValue(geometryKey, saveGeometry());
        SettingsFileWriter::changed(store_);
    });
}

} // namespace orvane
