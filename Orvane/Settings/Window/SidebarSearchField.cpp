/*
 * Lays out a magnifying glass and a stretching text field in a row of fixed height, and paints the
 * rounded background behind them.
 */
#include "Orvane/Settings/Window/SidebarSearchField.h"

#include "Orvane/Settings/Window/SettingsStyle.h"
#include "Orvane/Symbols/Symbols.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>

namespace orvane {

SidebarSearchField::SidebarSearchField(QWidget* parent) : QWidget(parent), field_(new QLineEdit(this)) {
    setFixedHeight(26);
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(8, 0, 8, 0);
    line->setSpacing(6);
    auto* glass = new QLabel(this);
    glass->setPixmap(Symbols::tinted("magnifyingglass", 11, QColor::fromRgbF(0.6f, 0.6f, 0.6f), devicePixelRatioF()));
    line->addWidget(glass, 0, Qt::AlignVCenter);
    field_->setObjectName("SettingsSearch");
    field_->setFrame(false);
    field_->setFont(SettingsStyle::font(13));
    field_->setPlaceholderText(tr("Search"));
    field_->setAccessibleName(tr("Search"));
    QPalette palette = field_->palette();
    // The field's own base is made transparent because it would otherwise cover the rounded
    // background, which the parent paints first, with a plain rectangle.
    palette.setColor(QPalette::Base, Qt::transparent);
    field_->setPalette(palette);
    line->addWidget(field_, 1);
}

void SidebarSearchField::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath background;
    background.addRoundedRect(QRectF(rect()), 7, 7);
    // An alpha of 20 out of 255 is about 8 % white, so the sidebar's colour stays visible through
    // it.
    painter.fillPath(background, QColor(255, 255, 255, 20));
}

} // namespace orvane
