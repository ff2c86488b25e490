/*
 * Lays a row out as a column: a body holding the texts and the control, then an optional divider
 * line. The body's horizontal layout is kept in line_ so that setIcon() can put a picture in front
 * of the texts after the row is built. Optional parts that were not asked for stay null, and the
 * accessors hand that null on.
 */
#include "Orvane/Settings/Rows/SettingsRow.h"

#include "Orvane/Settings/Window/SettingsStyle.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

namespace orvane {

namespace {

// Plain text keeps markup characters in a title or subtitle from being read as rich text.
QLabel* wrappingLabel(const QString& text, int points, const QColor& colour, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(SettingsStyle::font(points));
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

} // namespace

SettingsRow::SettingsRow(const QString& title, const std::optional<QString>& subtitle, bool showsDivider,
                         QWidget* accessory, QWidget* parent)
    : QWidget(parent), accessory_(accessory) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* body = new QWidget(this);
    body->setMinimumHeight(36);
    auto* line = line_ = new QHBoxLayout(body);
    // A title alone gets one more pixel above and below than a title with a subtitle.
    const int vertical = subtitle ? 8 : 9;
    line->setContentsMargins(12, vertical, 12, vertical);
    line->setSpacing(12);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    title_ = wrappingLabel(title, 13, SettingsStyle::primaryText(), body);
    texts->addWidget(title_);
    // A present but empty subtitle still makes a label; only nullopt leaves it out.
    if (subtitle) {
        subtitle_ = wrappingLabel(*subtitle, 11, SettingsStyle::secondaryText(), body);
        texts->addWidget(subtitle_);
    }
    line->addLayout(texts, 1);
    if (accessory) {
        // The body becomes the control's parent, so the control is deleted with the row.
        accessory->setParent(body);
        line->addWidget(accessory, 0, Qt::AlignVCenter | Qt::AlignRight);
    }
    column->addWidget(body);

    if (showsDivider) {
        // The left margin of 12 matches the body's, so the line starts under the content and runs
        // to the right edge.
        auto* inset = new QHBoxLayout;
        inset->setContentsMargins(12, 0, 0, 0);
        divider_ = new QWidget(this);
        divider_->setObjectName("RowDivider");
        divider_->setFixedHeight(1);
        divider_->setAutoFillBackground(true);
        QPalette palette = divider_->palette();
        palette.setColor(QPalette::Window, SettingsStyle::divider());
        divider_->setPalette(palette);
        inset->addWidget(divider_);
        column->addLayout(inset);
    }
}

void SettingsRow::setIcon(const QIcon& icon) {
    // Returning before the label is made means a row without a picture reserves no space for one.
    if (icon.isNull()) return;
    if (!icon_) {
        icon_ = new QLabel(line_->parentWidget());
        // Every icon takes the same box, so the titles of a list line up whatever their icons' shapes.
        icon_->setFixedSize(20, 20);
        icon_->setAlignment(Qt::AlignCenter);
        line_->insertWidget(0, icon_, 0, Qt::AlignVCenter);
    }
    icon_->setPixmap(icon.pixmap(20, 20));
}

} // namespace orvane
