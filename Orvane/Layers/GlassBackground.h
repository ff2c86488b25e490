#pragma once
#include <QWidget>

class QPainter;

namespace orvane {

// The dark frosted surface behind every control hosted over the strip: a dark tinted fill with a
// white hairline border and rounded corners, the same whatever the desktop's light or dark style.
// Nothing here blurs what lies behind the window; with a compositing manager the fill is
// translucent (the window must be translucent too), without one it is drawn opaque.
class GlassBackground final : public QWidget {
    Q_OBJECT

public:
    explicit GlassBackground(double cornerRadius, QWidget* parent = nullptr);

    double cornerRadius() const { return cornerRadius_; }
    // Changes only the corners.
    void setCornerRadius(double radius);
    bool isTranslucent() const { return translucent_; }

    // The fill for a translucent or an opaque window.
    static QColor fill(bool translucent);
    static QColor border();
    // Draws the glass into `box`.
    static void paint(QPainter& painter, const QRectF& box, double cornerRadius, bool translucent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    double cornerRadius_;
    bool translucent_;
};

} // namespace orvane
