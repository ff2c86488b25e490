/*
 * Turns pointer and accessibility actions on a card into calls on the model's hooks, which decide
 * what a click, a menu or a drag does. Nothing is reported until configure has given the control a
 * lantern. A press only records its place, modifiers and click count; the move or release after it
 * reads them, so one press ends as a click or as a drag, not both. A drag holds control inside
 * beginDrag until the drop, while a timer keeps reporting the pointer, and its picture is built by
 * the two static functions at the end.
 */
#include "Orvane/River/RiverCardControl.h"

#include "Orvane/Hub/LanternDragData.h"
#include "OrvaneSystem/Desktop/FileTransferPortal.h"
#include "Orvane/River/RiverModel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDateTime>
#include <QDrag>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleHints>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace orvane {

namespace {

constexpr double dragCornerRadius = 8;
// How often the pointer's place is handed on while a drag runs: X11 tells the source nothing.
constexpr int dragFollowMs = 50;

// The card as an accessible button: pressing it clicks, its menu action shows the card's menu.
class RiverCardAccessible final : public QAccessibleWidget {
public:
    explicit RiverCardAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Button) {}

    QStringList actionNames() const override { return {pressAction(), showMenuAction()}; }
    void doAction(const QString& name) override {
        auto* control = static_cast<RiverCardControl*>(widget());
        if (name == pressAction()) control->performPress();
        else if (name == showMenuAction()) control->performShowMenu();
    }
};

// Qt offers each object to the installed factories by class name; returning null for other classes
// leaves them to the remaining factories.
QAccessibleInterface* riverCardAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String("orvane::RiverCardControl") || !object || !object->isWidgetType()) return nullptr;
    return new RiverCardAccessible(static_cast<QWidget*>(object));
}

Qt::DropActions riverDropActions() { return Qt::CopyAction | Qt::MoveAction | Qt::LinkAction; }

} // namespace

RiverCardControl::RiverCardControl(RiverModel& model, QWidget* parent) : QWidget(parent), model_(&model) {
    // A function-local static runs once per process, so the factory is installed with the first
    // card and not again for each one.
    static const bool installed = [] {
        QAccessible::installFactory(riverCardAccessible);
        return true;
    }();
    static_cast<void>(installed);
    // The control never takes the keyboard focus, so a click on a card leaves the keys with the
    // window.
    setFocusPolicy(Qt::NoFocus);
}

void RiverCardControl::configure(const LanternID& id, std::optional<QImage> image) {
    id_ = id;
    image_ = std::move(image);
    // A lantern the model doesn't hold clears the accessible name, so the name of the one before
    // does not linger.
    const auto lantern = model_ ? model_->lantern(id) : std::nullopt;
    setAccessibleName(lantern ? QString::fromStdString(lantern->fileURL.filename().string()) : QString());
}

bool RiverCardControl::performPress() {
    if (!model_ || !id_) return false;
    // No modifiers: an accessible press selects as a plain click does, whatever keys are held.
    model_->onClick(*id_, Qt::NoModifier);
    return true;
}

bool RiverCardControl::performShowMenu() {
    if (!model_ || !id_) return false;
    // The local pointer keeps the menu alive while exec waits for a choice.
    const auto menu = model_->menu(*id_);
    if (!menu) return false;
    menu->exec(mapToGlobal(rect().center()));
    return true;
}

void RiverCardControl::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    pressedAt_ = event->position();
    pressModifiers_ = event->modifiers();
    dragging_ = false;
    // A press soon after a double click is a third click, which does nothing.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // With an interval of 400 ms, a press 300 ms after a double click counts 3 and its release
    // reports no click; one 500 ms after counts 1. The -1 at the start means no double click yet.
    clickCount_ = lastDoubleClick_ >= 0 && now - lastDoubleClick_ <= QGuiApplication::styleHints()->mouseDoubleClickInterval() ? 3 : 1;
    // A press on a card ends the typing in the search, so the keys reach the cards.
    if (QWidget* focused = window()->focusWidget(); qobject_cast<QLineEdit*>(focused)) window()->setFocus();
}

void RiverCardControl::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    pressedAt_ = event->position();
    pressModifiers_ = event->modifiers();
    dragging_ = false;
    // Qt sends this event in place of the second press, so the first click was already reported; a
    // count of 2 keeps the second release from reporting another.
    clickCount_ = 2;
    lastDoubleClick_ = QDateTime::currentMSecsSinceEpoch();
    if (model_ && id_) model_->onDoubleClick(*id_);
}

void RiverCardControl::mouseMoveEvent(QMouseEvent* event) {
    if (!pressedAt_ || dragging_ || !id_ || !model_) return;
    const QPointF moved = event->position() - *pressedAt_;
    // The straight distance counts: 3 right and 3 down is about 4.24 and starts a drag, exactly 4
    // to one side does not.
    if (std::hypot(moved.x(), moved.y()) <= dragThreshold) return;
    dragging_ = true;
    beginDrag();
}

void RiverCardControl::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    if (!dragging_ && clickCount_ == 1 && pressedAt_ && model_ && id_) model_->onClick(*id_, event->modifiers());
    pressedAt_.reset();
}

void RiverCardControl::contextMenuEvent(QContextMenuEvent* event) {
    if (!model_ || !id_) return;
    if (const auto menu = model_->menu(*id_)) menu->exec(event->globalPos());
}

// Relies on mouseMoveEvent having checked the model and the lantern.
void RiverCardControl::beginDrag() {
    auto producers = model_->dragWriters(*id_, pressModifiers_.testFlag(Qt::ShiftModifier));
    // Nothing to hand out: this press makes no click either.
    if (producers.empty()) return;
    // Counted before the producers are moved into the drag's data.
    const std::size_t count = producers.size();
    auto* session = new QDrag(this);
    session->setMimeData(new LanternDragData(std::move(producers), {.portal = &FileTransferPortal::session()}));
    const qreal scale = devicePixelRatioF();
    QImage pile = pileImage(dragImage(size(), image_, scale), count);
    session->setPixmap(QPixmap::fromImage(pile));
    // The first picture of the pile lies at its origin and has the control's size, so the pressed
    // point is the same in both.
    session->setHotSpot(pressedAt_ ? pressedAt_->toPoint() : QPoint());
    // exec runs an event loop in which the model may go, so it is held weakly and checked again
    // afterwards.
    QPointer<RiverModel> model = model_;
    QTimer follow;
    follow.setInterval(dragFollowMs);
    connect(&follow, &QTimer::timeout, this, [model] {
        if (model) model->dragMoved(QCursor::pos());
    });
    follow.start();
    const Qt::DropAction action = session->exec(riverDropActions(), Qt::CopyAction);
    follow.stop();
    // The release went to the drag; the press is over.
    pressedAt_.reset();
    dragging_ = false;
    if (model) model->dragEnded(action, QCursor::pos());
}

QImage RiverCardControl::dragImage(QSize bounds, const std::optional<QImage>& image, qreal scale) {
    QImage drawn(bounds * scale, QImage::Format_ARGB32_Premultiplied);
    drawn.setDevicePixelRatio(scale);
    drawn.fill(Qt::transparent);
    if (!image || image->isNull()) return drawn;
    const double w = image->width(), h = image->height();
    // The larger ratio fills both sides: 300 × 200 in 150 × 150 takes 0.75, not 0.5, becomes 225 ×
    // 150 and loses 37.5 at the left and right.
    const double s = std::max(bounds.width() / std::max(1.0, w), bounds.height() / std::max(1.0, h));
    const QSizeF size(w * s, h * s);
    QPainter painter(&drawn);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(QPointF(), QSizeF(bounds)), dragCornerRadius, dragCornerRadius);
    painter.setClipPath(rounded);
    painter.drawImage(QRectF(QPointF((bounds.width() - size.width()) / 2, (bounds.height() - size.height()) / 2), size), *image);
    return drawn;
}

QImage RiverCardControl::pileImage(const QImage& single, std::size_t count) {
    const qreal scale = single.devicePixelRatio();
    // Three writers shift the last picture by 12, so singles of 140 × 100 need 152 × 112; a count
    // of 0 gives an empty picture of the single's size.
    const double offset = pileStep * double(count > 0 ? count - 1 : 0);
    const QSizeF extent = QSizeF(single.deviceIndependentSize()) + QSizeF(offset, offset);
    QImage pile((extent * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    pile.setDevicePixelRatio(scale);
    pile.fill(Qt::transparent);
    QPainter painter(&pile);
    // Painted from the last to the first, so that the first ends on top; testing before the
    // decrement stops the unsigned index at 0.
    for (std::size_t i = count; i-- > 0;) painter.drawImage(QPointF(pileStep * double(i), pileStep * double(i)), single);
    return pile;
}

} // namespace orvane
