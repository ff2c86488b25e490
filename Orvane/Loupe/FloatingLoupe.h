#pragma once
#include "OrvaneCore/Editor/AspectFillMapping.h"
#include "OrvaneCore/Editor/SRGBColor.h"

#include <QCoreApplication>
#include <Qt>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace orvane {

class FloatingLanternView;
class MagnifierWindow;
class PixelBitmap;
class RulerOverlayLayer;

// Which pixel tool a floating lantern runs while a modifier is held over it.
enum class LoupeMode { off, ruler, picker };

// A floating lantern's pixel tools. Ctrl held over it measures in the capture's own pixels: the run
// of similar pixels through the pointer, or the rectangle a Ctrl-drag spans. Super held shows the
// magnifier beside the pointer; a Super-click copies the colour there, and two in a row are
// compared for contrast. Both read one bitmap of the capture, decoded once off the main thread.
// Its view feeds it the pointer; main thread only.
class FloatingLoupe final {
    Q_DECLARE_TR_FUNCTIONS(FloatingLoupe)

public:
    using Pixel = std::pair<std::int64_t, std::int64_t>;
    // What the bitmap is read from: the capture's file, decoded whole when it is an image.
    struct Source {
        std::filesystem::path file;
        bool isImage = false;
    };
    struct Located {
        Pixel pixel;
        AspectFillMapping mapping;
        std::shared_ptr<const PixelBitmap> bitmap;
    };

    FloatingLoupe(FloatingLanternView& view, std::shared_ptr<RulerOverlayLayer> ruler);
    ~FloatingLoupe();
    FloatingLoupe(const FloatingLoupe&) = delete;
    FloatingLoupe& operator=(const FloatingLoupe&) = delete;

    // The capture behind the lantern; none when it is no longer known.
    std::function<std::optional<Source>()> source;
    // Puts a copied colour on the clipboard; false when there is nowhere to put it.
    std::function<bool(const std::string&)> copy;

    // The click-through keys (Ctrl+Alt) turn the tools off; otherwise, with the pointer over the
    // shown lantern, Ctrl gives the ruler (winning over Super) and Super the picker.
    static LoupeMode modeFor(bool pointerOver, Qt::KeyboardModifiers modifiers);

    LoupeMode mode() const { return mode_; }
    void setMode(LoupeMode mode);
    // A press of the left button with these keys; true when a tool took it.
    bool mouseDown(Qt::KeyboardModifiers modifiers);
    // True when the move belonged to a ruler drag (the window stays put).
    bool mouseMoved(bool leftButtonHeld);
    // True when the release ends a ruler drag, which leaves the rectangle on screen.
    bool mouseReleased() const { return mode_ == LoupeMode::ruler && measure_.has_value(); }
    void pointerLeft();
    // Redraws the ruler or the magnifier for the pointer.
    void update();
    std::optional<Located> pixelUnderPointer() const;
    void pickColor(bool asRGB);
    void tearDown();

    // The state, for the view and for tests.
    const std::shared_ptr<const PixelBitmap>& bitmap() const { return bitmap_; }
    bool bitmapLoading() const { return bitmapLoading_; }
    std::optional<std::pair<Pixel, Pixel>> measure() const { return measure_; }
    const std::optional<SRGBColor>& firstPick() const { return firstPick_; }
    const std::optional<std::pair<SRGBColor, SRGBColor>>& comparison() const { return comparison_; }
    MagnifierWindow* magnifier() const { return magnifier_.get(); }
    const std::shared_ptr<RulerOverlayLayer>& ruler() const { return ruler_; }

private:
    void loadBitmap();
    void bitmapLoaded(std::shared_ptr<const PixelBitmap> bitmap);
    void hideTools();
    void showPicker(const Located& at);

    FloatingLanternView& view_;
    std::shared_ptr<RulerOverlayLayer> ruler_;
    LoupeMode mode_ = LoupeMode::off;
    std::shared_ptr<const PixelBitmap> bitmap_;
    bool bitmapLoading_ = false;
    // Where a Ctrl-click began a rectangle and where its drag is now.
    std::optional<std::pair<Pixel, Pixel>> measure_;
    std::optional<SRGBColor> firstPick_;
    std::optional<std::pair<SRGBColor, SRGBColor>> comparison_;
    std::unique_ptr<MagnifierWindow> magnifier_;
    // Lets a decode that ends after the lantern closed find nothing to give its bitmap to.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace orvane
