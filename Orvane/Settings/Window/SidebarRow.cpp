#include "Orvane/Settings/Window/SidebarRow.h"

#include "Orvane/Settings/Window/SettingsPanes.h"
#include "Orvane/Settings/Window/SettingsStyle.h"
#include "Orvane/Symbols/Symbols.h"

#include <QPainter>
#include <QPainterPath>

namespace orvane {

namespace {

constexpr int padding = 8, iconSide = 20, glyphSide = 11, gap = 8, rowHeight = 28;

} // namespace

SidebarRow::SidebarRow(SettingsPane pane, QWidget* parent) : QAbstractButton(parent), pane_(pane) {
    setObjectName(QString::fromUtf8(toRaw(pane).data(), qsizetype(toRaw(pane).size())));
    setText(SettingsPanes::title(pane));
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize SidebarRow::sizeHint() const {
    const QFontMetrics metrics(SettingsStyle::font(13, QFont::Medium));
    return {padding + iconSide + gap + metrics.horizontalAdvance(text()) + padding,
            std::max(rowHeight, metrics.height() + 8)};
}

void SidebarRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool selected = isChecked();
    if (selected) {
        QPainterPath background;
        background.addRoundedRect(QRectF(rect()), 6, 6);
        painter.fillPath(background, SettingsStyle::accent());
    }
    const QRectF square(padding, (height() - iconSide) / 2.0, iconSide, iconSide);
    QPainterPath icon;
    icon.addRoundedRect(square, 5, 5);
    painter.fillPath(icon, SettingsPanes::tint(pane_));
    const QPixmap glyph =
        Symbols::tinted(SettingsPanes::symbolName(pane_), glyphSide, Qt::white, devicePixelRatioF());
    if (!glyph.isNull()) {
        const QSizeF size = glyph.deviceIndependentSize();
        painter.drawPixmap(QPointF(square.center().x() - size.width() / 2, square.center().y() - size.height() / 2),
                           glyph);
    }
    painter.setFont(SettingsStyle::font(13, selected ? QFont::Medium : QFont::Normal));
    painter.setPen(selected ? QColor(Qt::white) : QColor::fromRgbF(0.96f, 0.96f, 0.96f));
    const QRect title = rect().adjusted(padding + iconSide + gap, 0, -padding, 0);
    painter.drawText(title, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                     painter.fontMetrics().elidedText(text(), Qt::ElideRight, title.width()));
}

} // namespace orvane
