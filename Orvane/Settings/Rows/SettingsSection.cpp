/*
 * Stacks an optional heading over a card and places the given rows in the card without gaps, in
 * the order given. The card paints only its background and border; the lines between rows belong
 * to the rows.
 */
#include "Orvane/Settings/Rows/SettingsSection.h"

#include "Orvane/Settings/Window/SettingsStyle.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace orvane {

namespace {

// The card behind a section's rows: the control background with a faint inner border.
class SectionCard final : public QWidget {
public:
    explicit SectionCard(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The 0.5 wide pen is centred on the path, reaching 0.25 to either side, so this inset
        // keeps the border's outer edge exactly on the widget's edge.
        const QRectF bounds = QRectF(rect()).adjusted(0.25, 0.25, -0.25, -0.25);
        QPainterPath card;
        card.addRoundedRect(bounds, 10, 10);
        painter.fillPath(card, palette().color(QPalette::Base));
        painter.setPen(QPen(QColor(255, 255, 255, 20), 0.5));
        painter.drawPath(card);
    }
};

} // namespace

SettingsSection::SettingsSection(const std::optional<QString>& title, const std::vector<QWidget*>& rows, QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    if (title) {
        auto* heading = new QLabel(*title, this);
        heading->setObjectName("SectionTitle");
        heading->setFont(SettingsStyle::font(13, QFont::DemiBold));
        heading->setContentsMargins(6, 0, 0, 0);
        layout->addWidget(heading);
    }
    auto* card = new SectionCard(this);
    auto* content = new QVBoxLayout(card);
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(0);
    // Adding a row to the layout makes the card its parent, so the section owns the rows from here
    // on.
    for (QWidget* row : rows) content->addWidget(row);
    layout->addWidget(card);
}

} // namespace orvane
