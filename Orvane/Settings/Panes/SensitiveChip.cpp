/*
 * Paints a checkable capsule by hand, its checked state being a copy of the bound value. That copy
 * is read at construction, on each show and after each click, and painting looks only at the copy.
 * A value changed elsewhere while the chip is visible thus appears at the next show or click.
 */
#include "Orvane/Settings/Panes/SensitiveChip.h"

#include "Orvane/Settings/Window/SettingsStyle.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace orvane {

SensitiveChip::SensitiveChip(const QString& title, Binding<bool> isOn, QWidget* parent)
    : QAbstractButton(parent), isOn_(std::move(isOn)) {
    setText(title);
    setFont(SettingsStyle::font(12));
    setCheckable(true);
    setChecked(isOn_.get());
    setCursor(Qt::PointingHandCursor);
}

// A click flips the bound value; the chip then shows what the binding holds.
void SensitiveChip::nextCheckState() {
    isOn_.set(!isOn_.get());
    setChecked(isOn_.get());
}

QSize SensitiveChip::sizeHint() const {
    const QFontMetrics metrics(font());
    // Twice the 10 and 3 pixel margins that paintEvent takes off, so both change together: text 60
    // by 16 asks for 80 by 22.
    return {metrics.horizontalAdvance(text()) + 20, metrics.height() + 6};
}

void SensitiveChip::showEvent(QShowEvent* event) {
    setChecked(isOn_.get());
    QAbstractButton::showEvent(event);
}

void SensitiveChip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool on = isChecked();
    // Inset by half the 0.5 pen width, which keeps the outline from being cut at the widget's
    // edge.
    const QRectF bounds = QRectF(rect()).adjusted(0.25, 0.25, -0.25, -0.25);
    QPainterPath capsule;
    capsule.addRoundedRect(bounds, bounds.height() / 2, bounds.height() / 2);
    QColor fill = SettingsStyle::accent(), border = SettingsStyle::accent();
    fill.setAlphaF(0.28f);
    border.setAlphaF(0.7f);
    if (!on) {
        fill = QColor::fromRgbF(0.23f, 0.23f, 0.23f);
        border = QColor(255, 255, 255, 31);
    }
    painter.fillPath(capsule, fill);
    painter.setPen(QPen(border, 0.5));
    painter.drawPath(capsule);
    painter.setPen(on ? QColor(Qt::white) : QColor::fromRgbF(0.78f, 0.78f, 0.78f));
    painter.drawText(rect().adjusted(10, 3, -10, -3), Qt::AlignCenter, text());
}

} // namespace orvane
