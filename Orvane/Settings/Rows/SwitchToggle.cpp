/*
 * Paints a checkable button as a fixed 32 by 18 switch, reading the checked, enabled and focus
 * states afresh at each paint.
 */
#include "Orvane/Settings/Rows/SwitchToggle.h"

#include "Orvane/Settings/Window/SettingsStyle.h"

#include <QPainter>

namespace orvane {

SwitchToggle::SwitchToggle(QWidget* parent) : QAbstractButton(parent) {
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(sizeHint());
}

QSize SwitchToggle::sizeHint() const { return {32, 18}; }

void SwitchToggle::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = track.height() / 2;
    QColor fill = isChecked() ? SettingsStyle::accent() : QColor(255, 255, 255, 56);
    // Scales the alpha already there, so a disabled switch still tells on from off: the off track
    // goes from 56 to about 25.
    if (!isEnabled()) fill.setAlphaF(fill.alphaF() * 0.45f);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(track, radius, radius);
    const qreal knob = track.height() - 3;
    // The track runs from 0.5 to 31.5 across and is 17 high, so the knob is 14 wide and starts at
    // 2 when off, 16 when on.
    const qreal x = isChecked() ? track.right() - 1.5 - knob : track.left() + 1.5;
    painter.setBrush(isEnabled() ? QColor(255, 255, 255) : QColor(200, 200, 200));
    painter.drawEllipse(QRectF(x, track.top() + 1.5, knob, knob));
    if (hasFocus()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(SettingsStyle::accent().lighter(130), 1.5));
        painter.drawRoundedRect(track.adjusted(-0.5, -0.5, 0.5, 0.5), radius, radius);
    }
}

} // namespace orvane
