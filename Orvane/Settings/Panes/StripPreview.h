#pragma once
#include <QWidget>

class QPainter;

namespace orvane {

// The small picture at the top of the Strip pane: three glowing lanterns on a cord against a dark
// gradient, and the word "Preview". Decoration only: it reads no setting and holds no state, so it
// looks the same whatever is chosen below it. 120 points high, as wide as the pane, nothing scaled
// when the width changes.
class StripPreview : public QWidget {
    Q_OBJECT

public:
    explicit StripPreview(QWidget* parent = nullptr);

    // The whole picture, unclipped, for a canvas `width` points wide and 120 high.
    static void paint(QPainter& painter, double width);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace orvane
