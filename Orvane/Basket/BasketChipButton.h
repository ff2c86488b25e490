#pragma once
#include <QAbstractButton>
#include <QPixmap>

namespace orvane {

// A basket card's Restore or drift button: its text or symbol on a dark capsule, painted by hand.
// A basket scrolled through repaints every card at every step of the wheel; a style sheet's
// button costs that many times more to draw.
class BasketChipButton final : public QAbstractButton {
    Q_OBJECT

public:
    // 23 points high; a capsule as wide as its text and 10 either side, or a circle for a symbol.
    static constexpr int side = 23, textPadding = 10;

    explicit BasketChipButton(QWidget* parent = nullptr);

    // A symbol in place of the text, drawn in the middle.
    void setSymbol(const QPixmap& symbol);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap symbol_;
};

} // namespace orvane
