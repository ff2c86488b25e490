/*
 * Shows a line of text in a pill-shaped window near a given point, then fades it away. The
 * constructor sizes and places the window from the text, `present` runs the timed fades, and
 * `paintEvent` draws pill and text. The window only hides at the end; deleting it is left to its
 * owner.
 */
#include "Orvane/QuickPaste/QuickPasteHUD.h"
#include "Orvane/Layers/WindowShape.h"

#include "Orvane/Layers/SystemFonts.h"
#include "Orvane/Strip/StripTheme.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPropertyAnimation>
#include <QTimer>

#include <cmath>

namespace orvane {

namespace {
// Shared by the measuring in the constructor and the drawing, so the text fits the width computed
// for it.
QFont hudFont() { return SystemFonts::regular(12, QFont::DemiBold); }
} // namespace

QuickPasteHUD::QuickPasteHUD(const QString& text, QPointF point)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus),
      text_(text) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Named by what it says, for screen readers and window lists.
    setWindowTitle(text);
    // Rounded up, plus 12 on each side: a text 70.3 wide gives 71 + 24 = 95.
    const int width = int(std::ceil(QFontMetricsF(hudFont()).horizontalAdvance(text))) + 24;
    // Below and to the right of the pointer, clear of its arrow.
    setGeometry(int(std::round(point.x() + 14)), int(std::round(point.y() + 10)), width, 24);
    cutToRoundedRectWithoutCompositor(*this, 12);
}

void QuickPasteHUD::present() {
    setWindowOpacity(0);
    show();
    auto* fadeIn = new QPropertyAnimation(this, "windowOpacity", this);
    fadeIn->setDuration(120);
    fadeIn->setEndValue(1.0);
    fadeIn->start(QAbstractAnimation::DeleteWhenStopped);
    QPointer<QuickPasteHUD> self(this);
    // Counted from the start of the fade-in, so the label is fully gone after about 1200 + 250 =
    // 1450 ms.
    QTimer::singleShot(1200, this, [self] {
        if (!self) return;
        auto* fadeOut = new QPropertyAnimation(self, "windowOpacity", self);
        fadeOut->setDuration(250);
        fadeOut->setEndValue(0.0);
        QObject::connect(fadeOut, &QPropertyAnimation::finished, self, [self] {
            if (self) self->hide();
        });
        fadeOut->start(QAbstractAnimation::DeleteWhenStopped);
    });
}

void QuickPasteHUD::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath pill;
    pill.addRoundedRect(QRectF(rect()), 12, 12);
    painter.fillPath(pill, StripTheme::pillBackground());
    painter.setPen(StripTheme::pillText());
    painter.setFont(hudFont());
    // The box of 16 starts at 4, which centres it in the height of 24.
    painter.drawText(QRectF(0, 4, width(), 16), Qt::AlignCenter, text_);
}

} // namespace orvane
