/*
 * Draws one sidebar row by hand: a rounded highlight when checked, a coloured square with a white
 * glyph, and the pane's title. sizeHint and paintEvent rely on the same measures and fonts, so a
 * change to one has to be made in the other or the title may be cut short.
 */
#include "Orvane/Settings/Window/SidebarRow.h"

#include "Orvane/Settings/Window/SettingsPanes.h"
#include "Orvane/Settings/Window/SettingsStyle.h"
#include "Orvane/Symbols/Symbols.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace orvane {

namespace {

constexpr int padding = 8, iconSide = 20, glyphSide = 11, gap = 8, rowHeight = 28;

} // namespace

SidebarRow::SidebarRow(SettingsPane pane, QWidget* parent) : QAbstractButton(parent), pane_(pane) {
    // The raw value doesn't change with the language as the text does, so the row can be looked up
    // by it.
    setObjectName(QString::fromUtf8(toRaw(pane).data(), qsizetype(toRaw(pane).size())));
    setText(SettingsPanes::title(pane));
    setCheckable(true);
    // A click leaves the keyboard focus where it was, for instance in the search field.
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize SidebarRow::sizeHint() const {
    // The title is drawn in either weight, and the desktop's font can make either the wider.
    // Rounded up: the title is elided when its room falls short of it by a fraction of a pixel.
    const QFontMetricsF selected(SettingsStyle::font(13, QFont::Medium)), plain(SettingsStyle::font(13));
    const int title = int(std::ceil(std::max(selected.horizontalAdvance(text()), plain.horizontalAdvance(text())))) + 1;
    // A title of 100 gives a width of 8 + 20 + 8 + 100 + 8 = 144. A font height of 15 keeps the
    // row at 28; one of 24 makes it 32.
    return {padding + iconSide + gap + title + padding, std::max(rowHeight, int(std::ceil(std::max(selected.height(), plain.height()))) + 8)};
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
    // Without a glyph the coloured square still stands.
    if (!glyph.isNull()) {
        // In logical pixels, like the painter's coordinates: a pixmap 22 wide at a ratio of 2
        // counts as 11, so it is centred correctly.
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
