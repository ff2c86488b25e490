/*
 * Mouse events feed start_ and then current_, paintEvent draws from current_, and both the mouse
 * release and Escape end in finish, which latches finished_ so that the completion runs at most
 * once. The keyboard grab is asked for in showEvent and given back by whichever of finish,
 * hideEvent or the destructor comes first; grabbing_ tells the others there is nothing left to
 * release. Positions stay in window coordinates until the release shifts them to global ones.
 */
#include "Orvane/CaptureTools/SelectionWindow.h"

#include "OrvaneSystem/Desktop/CompositingManager.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

namespace orvane {

namespace {

const QColor selectionDimming(0, 0, 0, 51); // black at 0.2

} // namespace

std::unique_ptr<SelectionWindow> SelectionWindow::present(QScreen* screen, Completion completion) {
    if (!screen) return nullptr;
    QImage backdrop;
    // Taken before the window exists, so the picture cannot contain the window's own dimming.
    if (!compositingManagerRuns()) backdrop = screen->grabWindow(0).toImage();
    auto window = std::make_unique<SelectionWindow>(screen->geometry(), std::move(backdrop), std::move(completion));
    window->setScreen(screen);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

SelectionWindow::SelectionWindow(const QRect& frame, QImage backdrop, Completion completion)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint |
                           Qt::WindowStaysOnTopHint | Qt::NoDropShadowWindowHint),
      completion_(std::move(completion)), backdrop_(std::move(backdrop)) {
    setWindowTitle(QStringLiteral("Orvane region selection"));
    if (backdrop_.isNull()) setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    setCursor(Qt::CrossCursor);
    setFocusPolicy(Qt::StrongFocus);
    setGeometry(frame);
}

SelectionWindow::~SelectionWindow() {
    if (grabbing_) releaseKeyboard();
}

void SelectionWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    grabTheKeyboard();
}

void SelectionWindow::grabTheKeyboard() {
    // A retry that fires after the window was hidden or has finished ends here instead of taking
    // the keyboard again.
    if (!isVisible() || grabbing_ || finished_) return;
    // The server refuses a grab on a window it has not mapped yet; Qt maps it once the event loop
    // runs, so the grab is asked again until it holds.
    grabKeyboard();
    grabbing_ = QWidget::keyboardGrabber() == this;
    if (!grabbing_) QTimer::singleShot(20, this, [this] { grabTheKeyboard(); });
    setFocus(Qt::ActiveWindowFocusReason);
}

void SelectionWindow::hideEvent(QHideEvent* event) {
    if (grabbing_) releaseKeyboard();
    grabbing_ = false;
    QWidget::hideEvent(event);
}

void SelectionWindow::keyPressEvent(QKeyEvent* event) {
    // Every other key, Return too, does nothing while the window is up.
    event->accept();
    if (event->key() == Qt::Key_Escape) finish(std::nullopt);
}

void SelectionWindow::mousePressEvent(QMouseEvent* event) { start_ = event->position().toPoint(); }

void SelectionWindow::mouseMoveEvent(QMouseEvent* event) {
    if (!start_) return;
    const QPoint p = event->position().toPoint();
    // Taking the smaller coordinates as the corner lets the drag run in any direction: pressed at
    // (300, 200) and moved to (100, 250), it gives corner (100, 200) and size 200 × 50.
    current_ = QRect(QPoint(std::min(p.x(), start_->x()), std::min(p.y(), start_->y())),
                     QSize(std::abs(p.x() - start_->x()), std::abs(p.y() - start_->y())));
    update();
}

void SelectionWindow::mouseReleaseEvent(QMouseEvent*) {
    // A drag of 21 × 21 passes, one of 20 × 300 does not; a click without a move leaves current_
    // empty and reports nothing.
    if (current_ && current_->width() > smallestSide && current_->height() > smallestSide)
        finish(current_->translated(geometry().topLeft()));
    else
        finish(std::nullopt);
}

void SelectionWindow::finish(std::optional<QRect> chosen) {
    if (finished_) return;
    finished_ = true;
    if (grabbing_) releaseKeyboard();
    grabbing_ = false;
    // The owner may drop the window from its completion.
    auto completion = std::move(completion_);
    // The callable now lives in a local, so it outlasts the window if the call destroys it; no
    // member may be touched after this line.
    if (completion) completion(chosen);
}

void SelectionWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Source replaces pixels, alpha included; painted with SourceOver, the transparent fill below
    // would change nothing.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (!backdrop_.isNull()) painter.drawImage(rect(), backdrop_);
    else painter.fillRect(rect(), Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    QRegion dimmed(rect());
    // The dragged rectangle is cut out of the dimming, so it shows at full brightness.
    if (current_) dimmed -= QRegion(*current_);
    painter.setClipRegion(dimmed);
    painter.fillRect(rect(), selectionDimming);
    painter.setClipping(false);
    if (!current_) return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(*current_));
}

} // namespace orvane
