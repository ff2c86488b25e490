/*
 * Gives push buttons, check boxes and line edits a look for dark backgrounds, by two routes.
 * Buttons and fields get a style sheet. Check boxes get a changed palette and a proxy style that
 * repaints the indicator alone, so the rest of their drawing stays with the style underneath. That
 * proxy style is one shared object, made on first use and parented to the application, because
 * QWidget::setStyle takes no ownership of it.
 */
#include "Orvane/Layers/DarkControls.h"

#include "Orvane/Settings/Window/SettingsStyle.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOption>

namespace orvane {

namespace {

// Draws the check box's indicator for a dark panel and leaves everything else to the desktop style.
class DarkIndicatorStyle final : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_IndicatorCheckBox) return QProxyStyle::drawPrimitive(element, option, painter, widget);
        // A partly checked box counts as checked for its fill and outline; only the mark drawn
        // further down tells the two states apart.
        const bool checked = option->state & (State_On | State_NoChange);
        const bool enabled = option->state & State_Enabled;
        // Half a pixel in on each side, the 1-pixel outline falls on whole pixels and stays inside
        // the option's rectangle.
        const QRectF box = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        QColor fill = checked ? SettingsStyle::accent() : QColor(255, 255, 255, 26);
        // Halves whatever alpha the fill has, so a disabled unchecked box goes from 26 to about 13
        // of 255.
        if (!enabled) fill.setAlphaF(fill.alphaF() * 0.5f);
        painter->setBrush(fill);
        // Alpha 0 makes the outline vanish once the accent fill marks the box.
        painter->setPen(QPen(QColor(255, 255, 255, checked ? 0 : (enabled ? 100 : 50)), 1));
        painter->drawRoundedRect(box, 3, 3);
        if (option->state & State_On) {
            QPainterPath tick;
            tick.moveTo(box.left() + box.width() * 0.24, box.top() + box.height() * 0.52);
            tick.lineTo(box.left() + box.width() * 0.43, box.top() + box.height() * 0.72);
            tick.lineTo(box.left() + box.width() * 0.77, box.top() + box.height() * 0.30);
            painter->setBrush(Qt::NoBrush);
            painter->setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter->drawPath(tick);
        } else if (option->state & State_NoChange) {
            painter->setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
            painter->drawLine(QPointF(box.left() + box.width() * 0.28, box.center().y()),
                              QPointF(box.right() - box.width() * 0.28, box.center().y()));
        }
        painter->restore();
    }
};

QStyle* darkIndicatorStyle() {
    // One for the whole application, gone with it.
    static QPointer<QStyle> style;
    // The QPointer clears itself when the application deletes the style, so a later call makes a
    // new one instead of returning a dangling pointer.
    if (!style) {
        style = new DarkIndicatorStyle;
        style->setParent(qApp);
    }
    return style;
}

} // namespace

QString darkButtonStyle() {
    return QStringLiteral(
        "QPushButton { background: rgba(255, 255, 255, 26); color: white; border: none; border-radius: 6px; "
        "padding: 4px 10px; } QPushButton:hover { background: rgba(255, 255, 255, 44); } "
        "QPushButton:pressed { background: rgba(255, 255, 255, 64); } "
        "QPushButton:disabled { color: rgba(255, 255, 255, 90); }");
}

void makeDarkButton(QPushButton& button) { button.setStyleSheet(darkButtonStyle()); }

void makeDarkCheckBox(QCheckBox& box) {
    QPalette palette = box.palette();
    // This overload sets the colour for every colour group, so the disabled colour has to be set
    // after it.
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(255, 255, 255, 110));
    box.setPalette(palette);
    box.setStyle(darkIndicatorStyle());
}

void makeDarkField(QLineEdit& field) {
    // The sheet below has no rule for the placeholder, so its colour goes through the palette.
    QPalette palette = field.palette();
    palette.setColor(QPalette::PlaceholderText, QColor(255, 255, 255, 115));
    field.setPalette(palette);
    field.setStyleSheet(QStringLiteral(
        "QLineEdit { background: rgba(255, 255, 255, 20); color: white; border: 1px solid rgba(255, 255, 255, 56); "
        "border-radius: 5px; padding: 0 4px; selection-background-color: rgba(10, 132, 255, 160); } "
        "QLineEdit:focus { border-color: rgba(255, 255, 255, 120); }"));
}

} // namespace orvane
