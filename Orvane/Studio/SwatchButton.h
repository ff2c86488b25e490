#pragma once
#include "Orvane/Studio/StudioButton.h"

#include <functional>
#include <optional>

class QPainter;

namespace orvane {

// A swatch of a background choice: the swatch drawn by `content` into a rounded rectangle of the
// given height and the full width, a hairline around it, the accent ring 1 to 3 points outside it
// while chosen, and an optional caption under it, with room for a second line: a grid's cells are
// narrow, and a caption such as "D'après l'image" wraps. The whole button, caption included, takes the
// click. The ring lies in a 3-point margin the button keeps around its swatch, so choosing never
// moves anything.
class SwatchButton final : public StudioButton {
    Q_OBJECT
public:
    using Content = std::function<void(QPainter&, const QRectF&)>;
    static constexpr int ringRoom = 3;

    SwatchButton(bool selected, std::optional<QString> title, double height, Content content,
                 std::function<void()> action, QWidget* parent = nullptr);

    const std::optional<QString>& title() const { return title_; }
    // Where the swatch is drawn, in the button's coordinates.
    QRectF swatchRect() const;
    // Where the caption is drawn: up to two lines, wrapped at words, under the swatch.
    QRectF captionRect() const;
    int captionFlags() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QString> title_;
    double height_;
    Content content_;
};

} // namespace orvane
