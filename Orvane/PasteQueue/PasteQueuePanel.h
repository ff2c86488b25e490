#pragma once
#include "Orvane/Layers/LayerView.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QScreen;

namespace layerkit {
class Layer;
class TextLayer;
} // namespace layerkit

namespace orvane {

// The paste-queue pill: a dark capsule 14 points from the right edge and 8 points under the menu
// bar, with the item's picture (or a text symbol), "Paste queue n/m" and what Ctrl+V pastes. It
// never takes the keyboard or the pointer; only its × button, a small window of its own laid over
// the pill, takes clicks. Main thread only.
class PasteQueuePanel final : public LayerView {
    Q_OBJECT

public:
    static constexpr int width = 264;
    static constexpr int height = 46;
    static constexpr int buttonSide = 20;

    PasteQueuePanel(QScreen& screen, int position, int count, const std::optional<QImage>& picture,
                    const std::string& detail);
    ~PasteQueuePanel() override;

    std::function<void()> onStop = [] {};

    // Its frame on a screen of that geometry and menu-bar height.
    static QRect frame(const QRect& screen, int menuBarHeight);
    bool matches(const QScreen& screen) const;
    // The texts and the picture, changed in place.
    void update(int position, int count, const std::optional<QImage>& picture, const std::string& detail);
    // Fades in over 0.18 s, or out over 0.15 s and then goes (deleting itself).
    void present();
    void dismiss();
    QString heading() const;
    QString detail() const;
    QWidget* closeButton() const;

private:
    void buildLayers();

    QString screenName_;
    std::shared_ptr<layerkit::Layer> picture_;
    std::shared_ptr<layerkit::TextLayer> heading_;
    std::shared_ptr<layerkit::TextLayer> detail_;
    QPointer<QWidget> closeWindow_;
};

} // namespace orvane
