#pragma once
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <memory>

namespace layerkit {
class FrameClock;
class Layer;
class LayerRenderer;
} // namespace layerkit

namespace orvane {

// A widget that shows a tree of layers. Its root layer covers the widget (y grows downward, like
// every widget). A frame is drawn only when something in the tree changed or moves: the tree is
// brought up to date in a picture of the widget, where only what changed is painted again, and
// only that part of the widget is repainted. A hidden widget draws nothing until it shows again,
// but makes ready the pictures its next frame will need; hidden for a while (`restDelay`), it lets
// go of the pictures only a shown frame reuses.
// Frame times go to the debug category "orvane.frames". Main thread only.
class LayerView : public QWidget {
    Q_OBJECT

public:
    explicit LayerView(QWidget* parent = nullptr);
    ~LayerView() override;

    const std::shared_ptr<layerkit::Layer>& rootLayer() const { return root_; }
    // Pixels per point of the window, else of the primary screen, else 2.
    double backingScale() const;
    // What draws the tree: for tests that count what it did.
    const layerkit::LayerRenderer& renderer() const { return *renderer_; }
    // Frames drawn since the view was made, whether anything in them changed or not.
    long framesDrawn() const { return framesDrawn_; }

    // What the view's pixels lie on: clear (by default) where its window is translucent, the
    // window's own fill where it is opaque. An opaque ground is painted into the view's picture,
    // which then covers the view and is copied onto the window rather than blended over what the
    // window painted beneath it; nothing beneath is painted.
    void setGround(QColor ground);

    // How long the view stays hidden before it gives back what only its shown frames use.
    static constexpr std::chrono::milliseconds restDelay = std::chrono::seconds(30);
    void setRestDelay(std::chrono::milliseconds delay) { rest_.setInterval(delay); }

protected:
    // The root layer takes the widget's size; a hidden widget hears of a resize only when it
    // shows, so layout code asks for this first. Answers whether the size changed.
    bool fitRootLayer();
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // The window moved to a screen of another pixel density.
    virtual void backingScaleChanged(double) {}

private:
    void frameWanted();
    void drawFrame();
    void rest();

    std::shared_ptr<layerkit::Layer> root_;
    std::unique_ptr<layerkit::LayerRenderer> renderer_;
    std::unique_ptr<layerkit::FrameClock> clock_;
    QImage picture_;
    QColor ground_ = Qt::transparent;
    bool frameQueued_ = false;
    long framesDrawn_ = 0;
    // A frame was asked for while the widget was hidden.
    bool frameDeferred_ = false;
    QTimer rest_;
};

} // namespace orvane
