#pragma once
#include "LayerKit/Layers/Layer.h"
#include "Orvane/Layers/TextPicture.h"
#include "Orvane/Strip/StripMetrics.h"
#include "Orvane/Strip/StripTheme.h"
#include "OrvaneCore/Clipboard/ClipText.h"
#include "OrvaneCore/Layers/Season.h"
#include "OrvaneCore/Privacy/VeilLevel.h"
#include "OrvaneCore/Support/Calendar.h"
#include "OrvaneCore/Support/Date.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QFont;

namespace orvane {

class LanternGlass;

// One copied text on the strip's text line: a thread and a hook from the wire, a warm glow behind,
// a glass card like a lantern's, and on it a paper sheet showing the text as a picture drawn once
// (a link's site over its address; a colour's swatch, code and values; a note, highlighted code or
// plain text), with a footer telling how long ago and from which application it was copied. A pin
// badge marks a text pinned when the card was made, a veil hides the text on request and a lock
// marks a sealed one. The text and the light are set when the card is made and never change: the
// strip view makes a new card to show a change. Hangs by its top centre; y grows downward.
// Main thread only.
class ClipCardLayer : public layerkit::Layer {
public:
    // What the footer needs of the world.
    struct Context {
        Date now;
        Calendar calendar;
        // An application's name from its desktop-entry id; none for one the desktop does not know.
        std::function<std::optional<std::string>(const std::string&)> appName;

        // The system clock, the user's calendar and the installed applications.
        static Context current();
    };

    ClipCardLayer(const ClipText& item, const StripMetrics& metrics, const StripTheme& theme,
                  std::optional<Season> season, double brightness, double warmth, double scale,
                  const Context& context = Context::current());
    ~ClipCardLayer() override;
    static std::shared_ptr<ClipCardLayer> make(const ClipText& item, const StripMetrics& metrics,
                                               const StripTheme& theme, std::optional<Season> season,
                                               double brightness, double warmth, double scale,
                                               const Context& context = Context::current()) {
        return std::make_shared<ClipCardLayer>(item, metrics, theme, season, brightness, warmth, scale, context);
    }

    const ClipText& item() const { return item_; }
    // The card: 1.52 times the base card's width (rounded), the base card's height.
    QSizeF size() const { return size_; }
    // Where the card answers the pointer, in this layer's space: the card below the hang.
    QRectF pointingArea() const;

    bool isHovered() const { return isHovered_; }
    // Grows the card a little under the pointer (with a spring unless Reduce Motion is on).
    void setHovered(bool hovered);
    bool isSelected() const { return isSelected_; }
    void setSelected(bool selected);
    VeilLevel veil() const { return veil_; }
    void setVeil(VeilLevel veil);
    bool isRevealed() const { return isRevealed_; }
    // Shows or hides the text of a veiled card; nothing for a clear or sealed one.
    void setRevealed(bool revealed);

    // The text picture; none when it could not be drawn.
    const std::optional<QImage>& textImage() const { return textImage_; }

    // The footer: "just now" for less than a minute, else the relative time, after the
    // application's name when it is known.
    static std::string ageLabel(const ClipText& item, const Context& context);
    // Prepared code coloured for the theme: keywords, capitalised names and quoted strings, in
    // `font` with lines spaced to 1.45 times its size, wrapped at word boundaries.
    static std::shared_ptr<QTextDocument> highlightCode(std::string_view code, const QFont& font, bool isDark);

    // The parts, for tests and the strip view.
    const std::shared_ptr<layerkit::Layer>& hang() const { return hang_; }
    const std::shared_ptr<layerkit::Layer>& thread() const { return thread_; }
    const std::shared_ptr<layerkit::Layer>& hook() const { return hook_; }
    const std::shared_ptr<layerkit::Layer>& glow() const { return glow_; }
    const std::shared_ptr<layerkit::Layer>& card() const { return card_; }
    const LanternGlass& glass() const { return *frameGlass_; }
    const std::shared_ptr<layerkit::Layer>& sheet() const { return sheet_; }
    const std::shared_ptr<layerkit::Layer>& text() const { return text_; }
    const std::shared_ptr<layerkit::Layer>& dim() const { return dim_; }
    const std::shared_ptr<layerkit::Layer>& ring() const { return ring_; }
    const std::shared_ptr<layerkit::Layer>& veilLayer() const { return veilLayer_; }
    // None unless the text was pinned when the card was made.
    const std::shared_ptr<layerkit::Layer>& pinBadge() const { return pinBadge_; }
    // None unless the text is a colour that parses.
    const std::shared_ptr<layerkit::Layer>& swatch() const { return swatch_; }
    // None until the card is first sealed.
    const std::shared_ptr<layerkit::Layer>& lockBadge() const { return lockBadge_; }

private:
    void build(const StripMetrics& metrics, bool isDark, double scale);
    void light(std::optional<Season> season, double brightness, double warmth, bool isDark);
    void applyHover();
    void updateVeil();
    void showText(bool shows, double duration);

    // The text picture (ClipCardLayer+Text): drawn for the sheet's size and styled by kind.
    void renderText(const StripMetrics& metrics, bool isDark, QSizeF sheet, double scale, const Context& context);
    std::vector<TextRun> linkRuns(const std::string& text, const QRectF& content, double unit, bool isDark) const;
    std::vector<TextRun> colourRuns(const std::string& text, const QRectF& content, double unit, bool isDark,
                                    double padX, double scale);
    std::vector<TextRun> textRuns(const QRectF& content, double fontUnit, bool isDark) const;

    ClipText item_;
    QSizeF size_;
    std::shared_ptr<LanternGlass> frameGlass_;
    std::shared_ptr<layerkit::Layer> hang_;
    std::shared_ptr<layerkit::Layer> thread_;
    std::shared_ptr<layerkit::Layer> hook_;
    std::shared_ptr<layerkit::Layer> glow_;
    std::shared_ptr<layerkit::Layer> card_;
    std::shared_ptr<layerkit::Layer> sheet_;
    std::shared_ptr<layerkit::Layer> swatch_;
    std::shared_ptr<layerkit::Layer> text_;
    std::shared_ptr<layerkit::Layer> dim_;
    std::shared_ptr<layerkit::Layer> ring_;
    std::shared_ptr<layerkit::Layer> pinBadge_;
    std::shared_ptr<layerkit::Layer> veilLayer_;
    std::shared_ptr<layerkit::Layer> lockBadge_;
    std::optional<QImage> textImage_;
    bool isHovered_ = false;
    bool isSelected_ = false;
    bool isRevealed_ = false;
    VeilLevel veil_ = VeilLevel::clear;
};

} // namespace orvane
