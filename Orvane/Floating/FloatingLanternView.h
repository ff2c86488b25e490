#pragma once
#include "Orvane/Floating/FloatingExtras.h"
#include "Orvane/Layers/LayerView.h"

#include <QImage>
#include <QPoint>

#include <memory>
#include <optional>
#include <utility>

class QMenu;

namespace layerkit {
class Layer;
}

namespace orvane {

class FloatingLanternPanel;
struct FloatingLanternLinks;
class FloatingLoupe;
class PillLayer;
class RulerOverlayLayer;

// What a floating lantern shows: the capture as a rounded card, with a close button and a Copy
// pill that appear while the pointer is over it and a "Copied" flash. Its picture is set once;
// hovering, flashing and zooming only change layer values and the window's frame. A drag moves
// the window, the wheel changes its opacity and a pinch its size. Main thread only.
class FloatingLanternView final : public LayerView {
    Q_OBJECT

public:
    FloatingLanternView(const QImage& image, QSize size, FloatingLanternPanel* panel);
    ~FloatingLanternView() override;

    FloatingLanternPanel* panel() const { return panel_; }
    const QImage& image() const { return image_; }
    bool showsControls() const { return showsControls_; }
    // What the panel's manager reaches of the application; none when any link is gone.
    const FloatingLanternLinks* links() const;

    // Hides the hover controls (fading them when they were shown) until the pointer enters again.
    void hideControls();
    // Fades the hover controls in or out; nothing when they already are so.
    void setShowsControls(bool shows);
    void flashCopied();
    // A short message centred low on the card for `seconds` (0.4 or more), fading in and out.
    void flashNote(const QString& text, double seconds);
    FloatingLoupe& loupe() const { return *loupe_; }
    // Copy, the hub's translation items when it has any, and Close; none without a panel.
    std::unique_ptr<QMenu> makeMenu();

    // The translation, microphone and note pills and their state.
    FloatingExtras& extras() { return extras_; }
    const FloatingExtras& extras() const { return extras_; }
    // Places the translate pill and the microphone left of the Copy pill, hiding what would reach
    // the close button.
    void layoutExtraPills();
    // "Translating…", "Original" or "Translate" as the phase is, then the pills laid out again.
    void updateTranslatePill();
    // A finished translation: shown over the capture and kept as the last one.
    void setTranslationPhase(TranslatedImage translated);
    // Fades the overlay in while a translation is shown and Space is not held, out otherwise.
    void updateTranslatedLayer();
    // A click on the translate pill or the microphone; false when it hit neither or nothing
    // behind them (hub, panel) is left.
    bool handlePillClick(QPointF at);

    // The parts, for the panel's animations and for tests.
    const std::shared_ptr<layerkit::Layer>& card() const { return card_; }
    const std::shared_ptr<layerkit::Layer>& controls() const { return controls_; }
    const std::shared_ptr<layerkit::Layer>& closeButton() const { return closeButton_; }
    const std::shared_ptr<PillLayer>& copyPill() const { return copyPill_; }
    const std::shared_ptr<PillLayer>& copiedPill() const { return copiedPill_; }
    const std::shared_ptr<PillLayer>& notePill() const { return notePill_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool event(QEvent* event) override;

private:
    void build();
    void layoutParts();
    void layoutPills();
    void setUpExtras(double scale);
    void buildLoupe(double scale);

    FloatingLanternPanel* panel_;
    QImage image_;
    std::shared_ptr<layerkit::Layer> card_;
    std::shared_ptr<layerkit::Layer> imageLayer_;
    std::shared_ptr<layerkit::Layer> controls_;
    std::shared_ptr<layerkit::Layer> closeButton_;
    std::shared_ptr<PillLayer> copyPill_;
    std::shared_ptr<PillLayer> copiedPill_;
    std::shared_ptr<PillLayer> notePill_;
    std::shared_ptr<RulerOverlayLayer> ruler_;
    std::unique_ptr<FloatingLoupe> loupe_;
    // The pointer's and the window's places on the screen when a drag began.
    std::optional<std::pair<QPoint, QPoint>> dragStart_;
    bool showsControls_ = false;
    FloatingExtras extras_;
};

} // namespace orvane
