#pragma once
#include "LayerKit/Layers/Layer.h"
#include "Orvane/Hub/LanternVisual.h"
#include "Orvane/Strip/StripMetrics.h"
#include "Orvane/Strip/StripTheme.h"
#include "OrvaneCore/Layers/LanternPill.h"
#include "OrvaneCore/Layers/Season.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace layerkit {
class Animation;
class ShapeLayer;
class TextLayer;
} // namespace layerkit

namespace orvane {

class LanternGlass;
class PillLayer;

// One lantern card on the strip: a thread and a hook from the wire, a warm glow behind, the glass
// card with the thumbnail, badges for pins, recording length, voice notes and stacked clusters, a
// veil and lock for private or veiled captures, and three hover pills under the card. It hangs by
// its top centre (anchor (0.5, 0)); y grows downward from the wire. Everything it draws follows
// from its visual, the strip's metrics, theme and season, and a few transient flags set by the
// strip view; its motions are explicit animations under fixed keys, so what stays when they end is
// the model's resting state. Reduce Motion is read when a motion would start. Main thread only.
class LanternLayer : public layerkit::Layer {
public:
    // A lantern's place in a stacked cluster: the front card with the member count, a member
    // stacked behind it (depth from 1), or none.
    struct ClusterRole {
        enum class Kind { none, top, behind };
        Kind kind = Kind::none;
        int number = 0;

        static ClusterRole none() { return {}; }
        static ClusterRole top(int count) { return {Kind::top, count}; }
        static ClusterRole behind(int depth) { return {Kind::behind, depth}; }
        friend bool operator==(const ClusterRole&, const ClusterRole&) = default;
    };

    // The sway spring at its last change: media time, offset from the target and angular velocity
    // then (degrees, degrees per second), and the resting angle.
    struct SwayState {
        double time = 0;
        double x = 0;
        double v = 0;
        double target = 0;
    };

    // The bars of the voice-note badge: height in points and weight in the recording meter.
    struct MeterBar {
        double height;
        double weight;
    };
    static constexpr std::array<MeterBar, 5> meterPattern{{{4, 0.55}, {7, 0.85}, {10, 1.0}, {7, 0.8}, {4.5, 0.6}}};

    LanternLayer(const LanternVisual& visual, const StripMetrics& metrics, bool isDark, std::optional<Season> season,
                 double scale);
    ~LanternLayer() override;
    static std::shared_ptr<LanternLayer> make(const LanternVisual& visual, const StripMetrics& metrics, bool isDark,
                                              std::optional<Season> season, double scale) {
        return std::make_shared<LanternLayer>(visual, metrics, isDark, season, scale);
    }

    const LanternID& id() const { return id_; }
    const LanternVisual& visual() const { return visual_; }
    // The strip view writes these when the strip's look changes, then sets the card size for the
    // visual's aspect and runs the layout and an update with the current visual.
    const StripMetrics& metrics() const { return metrics_; }
    void setMetrics(const StripMetrics& metrics) { metrics_ = metrics; }
    const StripTheme& theme() const { return theme_; }
    void setTheme(const StripTheme& theme) { theme_ = theme; }
    const std::optional<Season>& season() const { return season_; }
    void setSeason(std::optional<Season> season) { season_ = season; }
    QSizeF cardSize() const { return cardSize_; }
    void setCardSize(QSizeF size) { cardSize_ = size; }

    // Draws a new visual: the only way the card's look changes besides its transient states.
    void update(const LanternVisual& visual);
    // Places every part for the current card size; runs at creation and when the size changes.
    void layoutParts();
    // The hover pill under a point in this layer's space; only while hovered, with 2 points of
    // room left and right and 3 above and below.
    std::optional<LanternPill> pillAt(QPointF point) const;
    // What the lantern occupies in this layer's space: the hang area and the card, and the pills
    // while hovered.
    QRectF stackFrame() const;
    void setClusterRole(ClusterRole role);
    ClusterRole clusterRole() const { return clusterRole_; }
    // Recolours both sheets for the theme, as a role change does.
    void colourSheets();

    // Transient flags the strip view and the hub set.
    bool isHovered() const { return isHovered_; }
    void setHovered(bool hovered) { isHovered_ = hovered; }
    bool isPressed() const { return isPressed_; }
    void setPressed(bool pressed) { isPressed_ = pressed; }
    bool isExtinguishing() const { return isExtinguishing_; }
    // From now on updates leave the light alone, so the going-out fade is not overwritten.
    void setExtinguishing(bool extinguishing) { isExtinguishing_ = extinguishing; }
    bool isLanding() const { return isLanding_; }
    // The card, thread, hook and glow turn transparent while the fly-in carries the capture in;
    // `finishLanding` ends it.
    void beginLanding();
    bool isRevealed() const { return isRevealed_; }
    double lightLevel() const { return lightLevel_; }
    const SwayState& swayStart() const { return swayStart_; }
    QPointF pillCenter() const { return pillCenter_; }

    // Light (see LanternLayer+Animations): a level shown through the glow's, the wash's and the
    // dark overlay's opacities.
    void applyLight(double level);
    // Light curves sampled about 30 times a second into key frames of those three opacities under
    // `key`; the model opacities stay. A duration that is not a positive number plays nothing.
    void ignite(const std::string& key, bool fadeIn, double duration, double level);
    void pulse(const std::string& key, double duration, double level);
    void extinguish(const std::string& key, double duration, double level);
    void breathe(const std::string& key, double duration, double level, double phase, bool repeating);
    void stopBreathing();

    void animateHang();
    void finishLanding(const layerkit::Animation* landing);
    void applyHover();
    void setRevealed(bool revealed);
    // Swings toward `target` degrees with `velocity` degrees per second added to the current swing.
    void sway(double target, double velocity);
    // Shows the confirmation pill for `duration` seconds, fading out over its last 0.2 s (over all
    // of it when shorter); a duration that is not a positive number shows nothing.
    void showCopiedPill(const QString& text, double duration);
    // Pumps the voice-note meter: a level of 0 … 1, or none to rest; `phase` rises at every tick.
    void updateNoteMeter(std::optional<float> level, int phase);

    // The breathing phase of a lantern, so that breathing lanterns are out of step.
    static double breathPhase(const LanternID& id);
    // The lock of sealed cards, shared with the copied-text cards: white, 11 points, drawn at twice
    // its size (so its layer's contents scale is 2).
    static const QImage& lockImage();

    // The parts, for the strip view's geometry and for tests.
    const std::shared_ptr<layerkit::Layer>& hang() const { return hang_; }
    const std::shared_ptr<layerkit::Layer>& thread() const { return thread_; }
    const std::shared_ptr<layerkit::Layer>& hook() const { return hook_; }
    const std::shared_ptr<layerkit::Layer>& glow() const { return glow_; }
    const std::shared_ptr<layerkit::Layer>& card() const { return card_; }
    const LanternGlass& glass() const { return *frameGlass_; }
    const std::shared_ptr<layerkit::Layer>& image() const { return image_; }
    const std::shared_ptr<layerkit::Layer>& dim() const { return dim_; }
    const std::shared_ptr<layerkit::Layer>& ring() const { return ring_; }
    const std::shared_ptr<layerkit::Layer>& badge() const { return badge_; }
    const std::shared_ptr<layerkit::TextLayer>& badgeText() const { return badgeText_; }
    const std::shared_ptr<layerkit::Layer>& pinBadge() const { return pinBadge_; }
    const std::shared_ptr<layerkit::TextLayer>& countBadge() const { return countBadge_; }
    const std::shared_ptr<layerkit::Layer>& sheet(int index) const { return sheets_[std::size_t(index)]; }
    const std::shared_ptr<layerkit::TextLayer>& fileName() const { return fileName_; }
    const std::shared_ptr<PillLayer>& copiedPill() const { return copiedPill_; }
    const std::shared_ptr<PillLayer>& pinPill() const { return pinPill_; }
    const std::shared_ptr<PillLayer>& putOutPill() const { return putOutPill_; }
    const std::shared_ptr<PillLayer>& extraPill() const { return extraPill_; }
    const std::shared_ptr<layerkit::Layer>& veilLayer() const { return veilLayer_; }
    const std::shared_ptr<layerkit::Layer>& lockBadge() const { return lockBadge_; }
    // Made the first time the lantern has a voice note; none before.
    const std::shared_ptr<layerkit::Layer>& noteBadge() const { return noteBadge_; }

private:
    void build();
    void applyKind();
    void applyVeil();
    void layoutNoteBadge();
    void makeNoteBadge();
    void layoutPills();
    void applyPillTexts();
    void applyLightColour();
    void applyBreathing();
    void setPillsVisible(bool visible);
    bool showsExtraPill() const;
    // `mostFrames`: the most frames a second the curve asks the strip to draw.
    void playLight(const std::string& key, double duration, bool repeating, const std::function<double(double)>& level,
                   double mostFrames);

    LanternID id_;
    LanternVisual visual_;
    StripMetrics metrics_;
    StripTheme theme_;
    std::optional<Season> season_;
    QSizeF cardSize_;
    double scale_;
    std::shared_ptr<layerkit::Layer> hang_;
    std::shared_ptr<layerkit::Layer> thread_;
    std::shared_ptr<layerkit::Layer> hook_;
    std::shared_ptr<layerkit::Layer> glow_;
    std::shared_ptr<layerkit::Layer> card_;
    std::shared_ptr<LanternGlass> frameGlass_;
    std::shared_ptr<layerkit::Layer> image_;
    std::shared_ptr<layerkit::Layer> dim_;
    std::shared_ptr<layerkit::Layer> ring_;
    std::shared_ptr<layerkit::Layer> badge_;
    std::shared_ptr<layerkit::TextLayer> badgeText_;
    std::shared_ptr<layerkit::Layer> pinBadge_;
    std::shared_ptr<layerkit::ShapeLayer> pinGlyph_;
    std::shared_ptr<layerkit::TextLayer> countBadge_;
    std::array<std::shared_ptr<layerkit::Layer>, 2> sheets_;
    std::shared_ptr<layerkit::TextLayer> fileName_;
    std::shared_ptr<PillLayer> copiedPill_;
    QPointF pillCenter_;
    std::shared_ptr<PillLayer> pinPill_;
    std::shared_ptr<PillLayer> putOutPill_;
    std::shared_ptr<PillLayer> extraPill_;
    std::shared_ptr<layerkit::Layer> veilLayer_;
    std::shared_ptr<layerkit::Layer> lockBadge_;
    std::shared_ptr<layerkit::Layer> noteBadge_;
    std::vector<std::shared_ptr<layerkit::Layer>> noteBars_;
    bool isRevealed_ = false;
    double lightLevel_ = 0;
    bool isHovered_ = false;
    bool isPressed_ = false;
    bool isExtinguishing_ = false;
    bool isLanding_ = false;
    ClusterRole clusterRole_;
    SwayState swayStart_;
};

} // namespace orvane
