#pragma once
#include "LayerKit/Geometry/Transform.h"
#include "Orvane/Layers/LayerView.h"

#include <QColor>
#include <QImage>
#include <QRectF>

#include <functional>
#include <memory>

class QScreen;

namespace layerkit {
class Layer;
class TextLayer;
} // namespace layerkit

namespace orvane {

// The short-lived black pill that grows out of a screen's camera housing to announce a new
// capture: its picture on a warm glow, a title and a detail line, on a frameless window flush
// with the top of the screen that never activates. Resting the pointer on it calls `onHover`.
// Geometry in points, y downward. Main thread only.
class NotchPanel final : public LayerView {
    Q_OBJECT

public:
    // The panel's frame on the screen for notch N: max(340, N width + 240) wide, N's height + 62
    // tall, centred on the notch and flush with the top of the screen.
    static QRectF frameFor(const QRectF& notch, const QRect& screenFrame);
    // The pill folded into the notch: it then covers exactly the notch.
    static layerkit::Transform collapsedFor(const QRectF& notch, QSizeF panel);
    // Where a capture flies before it is announced: 60 × 44, centred on the notch, its bottom
    // 18 points below the notch's.
    static QRectF targetFor(const QRectF& notch);

    NotchPanel(QScreen& screen, const QImage& picture, const QString& title, const QString& detail,
               const QRectF& notch, const QColor& glowColour);
    ~NotchPanel() override;

    std::function<void()> onHover = [] {};

    const std::shared_ptr<layerkit::Layer>& pill() const { return pill_; }
    const std::shared_ptr<layerkit::Layer>& content() const { return content_; }
    const std::shared_ptr<layerkit::Layer>& thumbnail() const { return thumbnail_; }
    const std::shared_ptr<layerkit::TextLayer>& title() const { return title_; }
    const std::shared_ptr<layerkit::TextLayer>& detail() const { return detail_; }
    const layerkit::Transform& collapsed() const { return collapsed_; }

    // Brings the pill in: a spring out of the notch with the content fading in a little later, or
    // a fade of the whole panel under Reduce Motion.
    void present(bool reduceMotion);
    // Takes the pill back into the notch (a fade under Reduce Motion) and then calls `completion`.
    void shrink(bool reduceMotion, std::function<void()> completion);

protected:
    void enterEvent(QEnterEvent* event) override;

private:
    void build(const QImage& picture, const QString& title, const QString& detail, const QColor& glowColour,
               double notchHeight, double scale);
    void fadeWindow(double to, std::function<void()> completion);

    std::shared_ptr<layerkit::Layer> pill_;
    std::shared_ptr<layerkit::Layer> content_;
    std::shared_ptr<layerkit::Layer> thumbnail_;
    std::shared_ptr<layerkit::TextLayer> title_;
    std::shared_ptr<layerkit::TextLayer> detail_;
    layerkit::Transform collapsed_;
};

} // namespace orvane
