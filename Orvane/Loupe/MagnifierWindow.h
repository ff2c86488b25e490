#pragma once
#include "OrvaneCore/Editor/SRGBColor.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <optional>
#include <utility>
#include <vector>

class QLabel;

namespace orvane {

// The heads-up window of a floating lantern's colour picker: the 11 × 11 image pixels around the
// pointer enlarged eleven times on a grid with the centre outlined, the centre colour's swatch (and
// the first picked colour's beside it), its hex, RGB and OKLCH forms, and the WCAG contrast of the
// last picked pair. It never takes the keyboard or the mouse: clicks fall through to what is under it.
class MagnifierWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr int width = 141;
    static constexpr int cells = 11;
    static constexpr int cellSize = 11;
    // Without a contrast block.
    static constexpr int baseHeight = 205;

    explicit MagnifierWindow(QWidget* parent = nullptr);

    // 11 × 11 pixels from 121 colours row by row from the top; absent ones are transparent. A null
    // image for any other count.
    static QImage pixelImage(const std::vector<std::optional<SRGBColor>>& colours);
    // Empty with no pick; the hint to pick a second colour after the first; the ratio and the
    // WCAG levels of a pair.
    static QString contrastText(const std::optional<SRGBColor>& firstPick,
                                const std::optional<std::pair<SRGBColor, SRGBColor>>& pair);
    // Where the window goes for a pointer (top-left origin): right of and below it, or left of
    // it at the right edge of `available`, above it at the bottom.
    static QPoint placement(QPoint pointer, QSize size, const QRect& available);

    // Fills what the window shows, then lays it out: `pixels` from `pixelImage`.
    void showColours(const QImage& pixels, const SRGBColor& centre, const std::optional<SRGBColor>& firstPick,
                const std::optional<std::pair<SRGBColor, SRGBColor>>& pair);
    // Next to the pointer on the screen that holds it.
    void place(QPoint pointer);

    QLabel* hexLabel() const { return hex_; }
    QLabel* rgbLabel() const { return rgb_; }
    QLabel* oklchLabel() const { return oklch_; }
    QLabel* contrastLabel() const { return contrast_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void layOut();

    QImage pixels_;
    SRGBColor centre_;
    std::optional<SRGBColor> first_;
    QLabel* hex_ = nullptr;
    QLabel* rgb_ = nullptr;
    QLabel* oklch_ = nullptr;
    QLabel* contrast_ = nullptr;
};

} // namespace orvane
