#pragma once
#include "Orvane/Layers/LayerView.h"
#include "OrvaneCore/Capture/WatchConditions.h"

#include <QImage>
#include <QPainterPath>
#include <QPoint>

#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace layerkit {
class GradientLayer;
class Layer;
} // namespace layerkit

namespace orvane {

class SwitchToggle;

// The floating lantern of a watched region: a card hanging on a thread from a hook with a glowing
// dot, showing the region's newest picture above a field for the text to wait for, a switch for
// change alerts, a box for capturing on notify and a status line. A warm halo around the card
// flares when the watch triggers. Lengths are in points, y downward; the card keeps 18-point
// margins left, right and below and 32 above, where the hook hangs. Main thread only.
class WatchView final : public LayerView {
    Q_OBJECT

public:
    // `picture` is the picture's size (W × H); the view is W + 36 by H + 164.
    explicit WatchView(QSize picture, QWidget* parent = nullptr);
    ~WatchView() override;

    std::function<void()> onClose = [] {};
    std::function<void(const WatchConditions&)> onConditions = [](const WatchConditions&) {};

    // The halo lights up and dies away over 1.6 s; under Reduce Motion it stands half lit for
    // 1.2 s instead.
    void flare(bool reduceMotion);
    // The dot breathes while the region is watched; under Reduce Motion it stays lit and still.
    void startWatching(bool reduceMotion);
    void setPicture(const QImage& image);
    void setStatus(const QString& text);
    WatchConditions conditions() const;

    QRectF cardRect() const;
    QRectF pictureRect() const;
    // What the window keeps where no compositing manager makes the rest clear: the card and its hook.
    QPainterPath opaqueShape() const;
    // The close mark, in the view's coordinates.
    QRectF closeRect() const;

    QLineEdit* textField() const { return textField_; }
    SwitchToggle* changeSwitch() const { return changeSwitch_; }
    QLabel* changeLabel() const { return changeLabel_; }
    QCheckBox* captureBox() const { return captureBox_; }
    QLabel* status() const { return status_; }
    const std::shared_ptr<layerkit::GradientLayer>& halo() const { return halo_; }
    const std::shared_ptr<layerkit::Layer>& dot() const { return dot_; }
    const std::shared_ptr<layerkit::Layer>& picture() const { return picture_; }
    const std::shared_ptr<layerkit::Layer>& closeButton() const { return closeButton_; }
    const QString& statusText() const { return statusText_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void backingScaleChanged(double scale) override;

private:
    struct Drag {
        QPoint mouse;
        QPoint origin;
    };

    void buildLayers();
    void buildControls();
    void reportConditions();
    void setHovering(bool hovering);

    QSize size_;
    std::shared_ptr<layerkit::GradientLayer> halo_;
    std::shared_ptr<layerkit::Layer> shadow_;
    std::shared_ptr<layerkit::Layer> glass_;
    std::shared_ptr<layerkit::Layer> picture_;
    std::shared_ptr<layerkit::Layer> thread_;
    std::shared_ptr<layerkit::Layer> hook_;
    std::shared_ptr<layerkit::Layer> dot_;
    std::shared_ptr<layerkit::Layer> closeButton_;
    std::shared_ptr<layerkit::Layer> closeMark_;
    QLineEdit* textField_ = nullptr;
    SwitchToggle* changeSwitch_ = nullptr;
    QLabel* changeLabel_ = nullptr;
    QCheckBox* captureBox_ = nullptr;
    QLabel* status_ = nullptr;
    QString statusText_;
    std::optional<Drag> dragStart_;
    bool hovering_ = false;
};

} // namespace orvane
