/*
 * Wires a model, the view that draws it and the window around both, and passes the window's
 * closing on to `onClose`. The view is the window's child and refers to the model, so the model is
 * declared before the window and destroyed after it.
 */
#include "Orvane/River/RiverWindowController.h"

#include "Orvane/River/RiverModel.h"
#include "Orvane/River/RiverView.h"
#include "Orvane/River/RiverWindow.h"
#include "OrvaneSystem/Desktop/X11Windows.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

namespace orvane {

RiverWindowController::RiverWindowController(QuickLookSource& quickLook, QSettings& store, bool reduceMotion)
    : model_(std::make_unique<RiverModel>()), window_(std::make_unique<RiverWindow>(store)) {
    RiverWindow& window = *window_;
    window.setWindowTitle(tr("River"));
    window.setMinimumSize(minimumWidth, minimumHeight);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    view_ = new RiverView(*model_, reduceMotion, &window);
    layout->addWidget(view_);
    window.setQuickLook(&quickLook);
    // Also taken when a kept frame cannot be restored. On a free area of 1920 × 1080 at the
    // origin, the window's corner lands at (470, 200).
    if (!window.restoreFrame()) {
        window.resize(width, height);
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect frame(QPoint(), QSize(width, height));
            frame.moveCenter(screen->availableGeometry().center());
            window.move(frame.topLeft());
        }
    }
    // `onClose` is looked up at each closing, so it may be assigned after construction.
    connect(&window, &RiverWindow::closing, this, [this] { onClose(); });
}

RiverWindowController::~RiverWindowController() = default;

void RiverWindowController::showAndActivate() {
    RiverWindow& window = *window_;
    if (window.isMinimized()) window.showNormal();
    window.show();
    window.raise();
    window.activateWindow();
    // Brought forward over other applications' windows as well, as a pager would ask.
    X11Windows::activate(static_cast<X11Windows::WindowID>(window.winId()));
    // A field that already holds the focus keeps it when the window comes forward again.
    if (!window.focusWidget()) window.setFocus();
}

} // namespace orvane
