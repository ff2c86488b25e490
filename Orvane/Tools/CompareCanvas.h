#pragma once
#include "Orvane/Tools/CompareMode.h"

#include <QImage>
#include <QWidget>

#include <optional>

namespace orvane {

class BusySpinner;

// The compare window's image area: `before` fitted to the area (enlarged when small), `after` fitted
// into the same frame, shown as the mode says. In the slider mode the divider can be dragged.
class CompareCanvas final : public QWidget {
    Q_OBJECT

public:
    CompareCanvas(QImage before, QImage after, QWidget* parent = nullptr);

    void setMode(CompareMode mode);
    void setSplit(double split);
    void setOpacity(double opacity);
    // The difference image to show in the difference mode; none shows progress.
    void setDifference(std::optional<QImage> difference);

    // Where `before` is shown: fitted to the area and centred in it.
    QRectF frame() const;

signals:
    // The divider was dragged to this fraction of the shown width.
    void splitDragged(double split);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void placeSpinner();
    QRectF fitted(const QImage& image, const QRectF& frame) const;

    QImage before_, after_;
    std::optional<QImage> difference_;
    CompareMode mode_ = CompareMode::slider;
    double split_ = 0.5, opacity_ = 0.5;
    BusySpinner* spinner_;
    // A press on the divider: where it was and the split then; the drag starts past 10 points.
    std::optional<QPointF> pressedAt_;
    double splitAtPress_ = 0;
    bool dragging_ = false;
};

} // namespace orvane
