/*
 * Builds one button per title in a horizontal layout and marks the one whose index is selected. A
 * click hands the button's index to the caller's action and leaves the mark alone until
 * setSelection is called. The layout makes the buttons children of the row, which therefore owns
 * them; choices_ only points at them, in title order.
 */
#include "Orvane/Studio/ChoiceRow.h"

#include "Orvane/Studio/StudioButton.h"
#include "Orvane/Studio/StudioStyle.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>

namespace orvane {

namespace {

constexpr double choiceTitlePoints = 11;
constexpr int choicePadding = 5;

// One choice: its title on a rounded plate, shrunk to four fifths before it is cut.
class ChoiceButton final : public StudioButton {
public:
    explicit ChoiceButton(const QString& title) {
        setText(title);
        setAccessibleName(title);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override {
        // The width ignores the title, so with equal stretch long and short titles get equal
        // buttons. The height is the font's plus 5 above and 5 below, the same padding paintEvent
        // takes off again.
        return {20, QFontMetrics(StudioStyle::font(choiceTitlePoints)).height() + 2 * choicePadding};
    }
    QSize minimumSizeHint() const override { return {10, sizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        StudioStyle::drawChoicePlate(painter, *this, isSelected(), 6);
        const QRectF room = QRectF(rect()).adjusted(3, choicePadding, -3, -choicePadding);
        painter.setPen(StudioStyle::primary(*this));
        StudioStyle::drawFittedLine(painter, room, text(), StudioStyle::font(choiceTitlePoints), 0.8);
    }
};

} // namespace

ChoiceRow::ChoiceRow(const QStringList& titles, int selection, std::function<void(int)> action, QWidget* parent)
    : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    for (int i = 0; i < titles.size(); ++i) {
        auto* choice = new ChoiceButton(titles[i]);
        connect(choice, &QAbstractButton::clicked, this, [i, action] {
            if (action) action(i);
        });
        row->addWidget(choice, 1);
        choices_.push_back(choice);
    }
    setSelection(selection);
}

void ChoiceRow::setSelection(int index) {
    // Kept as given, even out of range: with three choices, 5 marks none and selection() still
    // returns 5.
    selection_ = index;
    for (int i = 0; i < int(choices_.size()); ++i) choices_[std::size_t(i)]->setSelected(i == index);
}

} // namespace orvane
