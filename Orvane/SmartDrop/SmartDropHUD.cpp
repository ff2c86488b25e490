/*
 * Shows a short text in a pill-shaped window beside the pointer. The window is created at the
 * first show and then reused: show lays it out when the text differs from text_ and moves it each
 * time, while hide only conceals it.
 */
#include "Orvane/SmartDrop/SmartDropHUD.h"
#include "Orvane/Layers/WindowShape.h"

#include "Orvane/Layers/SystemFonts.h"
#include "Orvane/Strip/StripTheme.h"

#include <QLabel>
#include <QPainter>
#include <QWidget>

namespace orvane {

namespace {

constexpr int pillHeight = 24;
constexpr int sidePadding = 11;

class Pill final : public QWidget {
public:
    // Taking neither focus nor input keeps the label from getting in the way of the drag it
    // accompanies.
    Pill()
        : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                               Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput |
                               Qt::BypassWindowManagerHint) {
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_TranslucentBackground);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setWindowTitle(QStringLiteral("Orvane smart drop"));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(StripTheme::pillBackground());
        painter.drawRoundedRect(QRectF(rect()), pillHeight / 2.0, pillHeight / 2.0);
    }
};

} // namespace

SmartDropHUD::SmartDropHUD() = default;

SmartDropHUD::~SmartDropHUD() {
    // The window has no parent to delete it; the label goes with it as its child.
    if (panel_) delete panel_.data();
}

void SmartDropHUD::show(const std::string& text, QPoint point) {
    if (!panel_) {
        panel_ = new Pill;
        label_ = new QLabel(panel_);
        label_->setFont(SystemFonts::regular(11.5, QFont::DemiBold));
        QPalette palette = label_->palette();
        palette.setColor(QPalette::WindowText, StripTheme::pillText());
        label_->setPalette(palette);
        // A new window has an empty label, so the old text must not count as already laid out.
        text_.clear();
    }
    if (text != text_) {
        text_ = text;
        label_->setText(QString::fromStdString(text));
        label_->adjustSize();
        label_->move(sidePadding, (pillHeight - label_->height()) / 2);
        // A label 80 wide gives a window of 80 + 2 × 11 = 102 by 24.
        panel_->resize(label_->width() + 2 * sidePadding, pillHeight);
        cutToRoundedRectWithoutCompositor(*panel_, pillHeight / 2.0);
        panel_->setAccessibleName(label_->text());
    }
    panel_->move(point + QPoint(16, 20));
    if (!panel_->isVisible()) panel_->show();
}

void SmartDropHUD::hide() {
    if (panel_) panel_->hide();
    // text() is empty while hidden, and the next text is laid out anew.
    text_.clear();
}

} // namespace orvane
