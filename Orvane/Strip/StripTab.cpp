/*
 * Draws one strip's choice as a tab and turns pointer and drag events into calls on the picker and
 * the model. Data comes in through setChoice; the size hint and the painting measure with the same
 * fonts and the same cut name, so the text gets the room it asked for. The tab keeps no hover
 * state: drag events set the picker's target, and painting asks the picker for it. Clicks and
 * drops pass on the strip's id and leave choice_ as it is until the picker sets a new one.
 */
#include "Orvane/Strip/StripTab.h"

#include "Orvane/Layers/Colours.h"
#include "Orvane/Strip/StripOverlayModel.h"
#include "Orvane/Strip/StripPicker.h"
#include "Orvane/Symbols/Symbols.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QFontMetricsF>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace orvane {

namespace {

constexpr double longestName = 140;
constexpr double horizontalPadding = 12, verticalPadding = 5, spacing = 6;
constexpr double plateCorner = 7;
constexpr int sharedMarkPoints = 10;

QColor accent(double alpha) {
    QColor colour = QColor(10, 132, 255);
    colour.setAlphaF(float(alpha));
    return colour;
}

} // namespace

StripTab::StripTab(StripPicker& picker, StripChoice choice) : QWidget(&picker), picker_(picker) {
    setObjectName(QStringLiteral("stripTab"));
    setAcceptDrops(true);
    setCursor(Qt::ArrowCursor);
    // Goes through the setter so that the accessible name is set from the start.
    setChoice(choice);
}

void StripTab::setChoice(const StripChoice& choice) {
    choice_ = choice;
    //: Accessibility label of a strip tab: its name and image count
    setAccessibleName(tr("%1, %Ln images", nullptr, choice.count).arg(QString::fromStdString(choice.name)));
    // Name, count, shared mark and font weight all enter the size hint, so the layout must ask for
    // it again.
    updateGeometry();
    update();
}

QFont StripTab::nameFont() const {
    QFont font = this->font();
    font.setPointSizeF(13);
    // The heavier weight can make the same name wider, so a tab's width may change when its strip
    // becomes current.
    font.setWeight(choice_.isCurrent ? QFont::DemiBold : QFont::Normal);
    return font;
}

QFont StripTab::countFont() const {
    QFont font = this->font();
    font.setPointSizeF(11);
    font.setWeight(QFont::Medium);
    return font;
}

QString StripTab::elidedName() const {
    return QFontMetricsF(nameFont()).elidedText(QString::fromStdString(choice_.name), Qt::ElideRight, longestName);
}

QSize StripTab::sizeHint() const {
    const QFontMetricsF name(nameFont()), count(countFont());
    // A name 60 wide and a count 14 wide give 60 + 6 + 14 = 80; the shared mark adds 10 + 4 + 6 =
    // 20, and the padding 24, for 124 in all.
    double width = name.horizontalAdvance(elidedName()) + spacing + count.horizontalAdvance(QLocale().toString(choice_.count));
    if (choice_.isShared) width += sharedMarkPoints + 4 + spacing;
    const double height = std::max(name.height(), count.height());
    // Rounded up, so that a fraction of a point never cuts the text.
    return QSizeF(std::ceil(width + 2 * horizontalPadding), std::ceil(height + 2 * verticalPadding)).toSize();
}

// With no target the comparison is false for every tab.
bool StripTab::showsDropTarget() const { return picker_.target() == choice_.id && !choice_.isCurrent; }

void StripTab::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool target = showsDropTarget();
    const QRectF plate = QRectF(rect());
    QPainterPath rounded;
    rounded.addRoundedRect(plate, plateCorner, plateCorner);
    painter.fillPath(rounded, target ? accent(0.28) : choice_.isCurrent ? white(0.18) : white(0));
    if (target) {
        // The pen is centred on its path: half a point inwards keeps the whole line inside the
        // widget, and the corner shrinks by the same half to stay parallel to the plate's edge.
        painter.setPen(QPen(accent(0.9), 1));
        painter.drawRoundedRect(plate.adjusted(0.5, 0.5, -0.5, -0.5), plateCorner - 0.5, plateCorner - 0.5);
    }
    // Set after the plate is drawn, so it dims the mark, the name and the count but not the plate.
    painter.setOpacity(choice_.isCurrent || picker_.target() == choice_.id ? 1 : 0.75);
    double x = horizontalPadding;
    const double middle = plate.height() / 2;
    if (choice_.isShared) {
        const QPixmap mark = Symbols::tinted("person.2.fill", sharedMarkPoints, white(0.75), devicePixelRatioF());
        const QSizeF size = mark.deviceIndependentSize();
        painter.drawPixmap(QPointF(x, middle - size.height() / 2), mark);
        x += size.width() + spacing;
    }
    painter.setPen(Qt::white);
    painter.setFont(nameFont());
    const QString name = elidedName();
    const QFontMetricsF nameMetrics(nameFont());
    // Centres the text's ascent and descent on the middle: with middle 13, ascent 12 and descent 4
    // the baseline is 17, and the text spans 5 to 21.
    painter.drawText(QPointF(x, middle + (nameMetrics.ascent() - nameMetrics.descent()) / 2), name);
    x += nameMetrics.horizontalAdvance(name) + spacing;
    painter.setFont(countFont());
    painter.setPen(white(0.55));
    const QFontMetricsF countMetrics(countFont());
    painter.drawText(QPointF(x, middle + (countMetrics.ascent() - countMetrics.descent()) / 2),
                     QLocale().toString(choice_.count));
}

void StripTab::mouseReleaseEvent(QMouseEvent* event) {
    // A press that is dragged off the tab and let go outside switches nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        picker_.model().onSwitchStrip(choice_.id);
}

void StripTab::contextMenuEvent(QContextMenuEvent* event) {
    if (auto menu = picker_.menuFor(choice_.id)) {
        // Its lower items lie below the strip, where a resting pointer would let the strip go.
        StripOverlayModel& model = picker_.model();
        // exec returns only when the menu has closed, and a chosen action's callback runs inside
        // it, so false is reported after that. The local reference spares reading the tab's
        // members afterwards, when a rebuild may have deleted it.
        model.onTabMenu(true);
        menu->exec(event->globalPos());
        model.onTabMenu(false);
    }
    // Accepted even without a menu, so the right click does not go on to the parent.
    event->accept();
}

void StripTab::dragEnterEvent(QDragEnterEvent* event) {
    if (!event->mimeData() || !event->mimeData()->hasUrls()) return event->ignore();
    // Acceptance does not hang on the highlight: a drag of files that is no lantern drag is
    // accepted too, but the picker sets no target for it.
    picker_.setTargeted(choice_.id, true);
    event->acceptProposedAction();
}

void StripTab::dragLeaveEvent(QDragLeaveEvent*) { picker_.setTargeted(choice_.id, false); }

void StripTab::dropEvent(QDropEvent* event) {
    // A drop arrives instead of a leave event, so the highlight has to be cleared here.
    picker_.setTargeted(choice_.id, false);
    if (picker_.model().onDropOnStrip(choice_.id)) {
        // The strip's own drag reads this as the generic operation: nothing is moved or removed.
        event->setDropAction(Qt::LinkAction);
        // Not acceptProposedAction, which would put the proposed action back over the link action.
        event->accept();
    } else {
        event->ignore();
    }
}

} // namespace orvane
