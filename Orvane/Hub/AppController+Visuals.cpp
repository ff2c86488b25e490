/*
 * Turns the hub's lanterns into what the strip draws, and works out how many fit. Capacity comes
 * from the settings or from measured card widths, the glows follow from the list and that
 * capacity, and each visual joins a lantern with its glow, cached thumbnail and current state.
 * Changes to the search or the appearance end in a reload.
 */
#include "Orvane/Hub/AppController.h"
#include "Orvane/VoiceNotes/VoiceNotesFeature.h"

#include "Orvane/Floating/FloatingLanterns.h"
#include "Orvane/Settings/AppSettings.h"
#include "OrvaneCore/CapacityPolicy.h"
#include "OrvaneCore/Layers/GlowPolicy.h"
#include "OrvaneCore/Layers/Season.h"
#include "OrvaneCore/Support/Calendar.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace orvane {

namespace {

// The width the strip is sized for when no screen can be asked.
constexpr double fallbackScreenWidth = 1512;

// Gives the primary screen's width. The cast guards against running without a GUI application,
// where there are no screens to ask.
double screenUnderPointerWidth() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return fallbackScreenWidth;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : fallbackScreenWidth;
}

// One card plus the gap beside it. A size of 1600 by 900 gives an aspect of about 1.78, where
// whole-number division would give 1. A missing size or a height of zero or less passes no aspect
// on.
double slotWidthFor(const StripMetrics& metrics, std::optional<std::pair<int, int>> size) {
    std::optional<double> aspect;
    if (size && size->second > 0) aspect = double(size->first) / size->second;
    return metrics.cardSizeFor(aspect).width() + metrics.slotSpacing();
}

} // namespace

// Pinned lanterns are left out, so they take no part in the capacity. The stable sort keeps
// lanterns of equal time in their strip order.
std::vector<Lantern> AppController::lanternsNewestFirst() const {
    std::vector<Lantern> counted;
    for (const auto& lantern : lanterns_)
        if (!lantern.isPinned()) counted.push_back(lantern);
    std::stable_sort(counted.begin(), counted.end(),
                     [](const Lantern& a, const Lantern& b) { return a.createdAt > b.createdAt; });
    return counted;
}

double AppController::slotWidth(std::optional<std::pair<int, int>> size) const { return slotWidthFor(metrics_, size); }

std::int64_t AppController::stripCapacity(std::optional<std::pair<int, int>> incoming) const {
    return capacityFit()(incoming);
}

// Returns a function that owns copies of all it needs and never touches the controller, so it can
// be called on another thread. A setting of 0 means fit to the screen; any other value is the
// answer itself, raised to at least 1, so 5 stays 5 and -3 becomes 1.
std::function<std::int64_t(std::optional<std::pair<int, int>>)> AppController::capacityFit() const {
    if (settings_.capacity() != 0) {
        const std::int64_t fixed = std::max<std::int64_t>(settings_.capacity(), 1);
        return [fixed](std::optional<std::pair<int, int>>) { return fixed; };
    }
    const double screenWidth = services_.surface->screenWidth().value_or(screenUnderPointerWidth());
    std::vector<double> widths;
    for (const auto& lantern : lanternsNewestFirst()) {
        const auto cached = thumbnails_.find(lantern.id);
        // Files, and lanterns whose thumbnail is not cached yet, count with the standard card
        // width.
        if (lantern.kind == LanternKind::file || cached == thumbnails_.end()) {
            widths.push_back(metrics_.cardSize.width() + metrics_.slotSpacing());
            continue;
        }
        const QSize original = cached->second.originalSize;
        widths.push_back(slotWidth(std::pair(original.width(), original.height())));
    }
    // Made for a batch whose sizes are read on a worker: the strip as it stood before the batch.
    return [metrics = metrics_, widths = std::move(widths), screenWidth](std::optional<std::pair<int, int>> incoming) {
        std::vector<double> all;
        all.reserve(widths.size() + 1);
        // The incoming picture goes in front because the widths run newest first. With four
        // lanterns counted, the policy sees five widths.
        if (incoming) all.push_back(slotWidthFor(metrics, incoming));
        all.insert(all.end(), widths.begin(), widths.end());
        return CapacityPolicy::capacity(CapacitySetting::fitScreen(), all, screenWidth,
                                        metrics.cardSize.width() + metrics.slotSpacing());
    };
}

LanternVisual AppController::makeVisual(const Lantern& lantern, Glow glow) const {
    LanternVisual visual;
    visual.lantern = lantern;
    visual.glow = glow;
    // Without a cached thumbnail the picture, duration and aspect keep their defaults.
    if (const auto cached = thumbnails_.find(lantern.id); cached != thumbnails_.end()) {
        visual.thumbnail = cached->second.image;
        visual.duration = cached->second.duration;
        const QSize original = cached->second.originalSize;
        visual.aspect = lanternAspect(lantern.kind, original.width(), original.height());
    }
    visual.highlight = lanternHighlight(lantern.id, searchMatches_);
    visual.isSelected = services_.surface->selection().contains(lantern.id);
    visual.isFloating = floating_->panel(lantern.id) != nullptr;
    if (VoiceNotesFeature* voice = voiceFeature()) voice->applyFlags(visual);
    applyVeilLevels(visual);
    return visual;
}

std::vector<LanternVisual> AppController::visuals(const std::vector<Lantern>& lanterns,
                                                  const std::vector<Glow>& glows) const {
    std::vector<LanternVisual> result;
    // Pairs by index and stops at the shorter list, so five lanterns with three glows give three
    // visuals.
    const std::size_t count = std::min(lanterns.size(), glows.size());
    result.reserve(count);
    for (std::size_t i = 0; i < count; ++i) result.push_back(makeVisual(lanterns[i], glows[i]));
    return result;
}

std::vector<LanternVisual> AppController::currentVisuals() const {
    return visuals(lanterns_, GlowPolicy::glows(lanterns_, stripCapacity()));
}

// Builds the visuals of the whole strip to redraw one card, because its glow is worked out from
// the full list and the capacity. An id that is not in the strip does nothing.
void AppController::refreshVisual(const LanternID& id) {
    for (const auto& visual : currentVisuals()) {
        if (visual.lantern.id != id) continue;
        services_.surface->refreshLantern(visual);
        return;
    }
}

void AppController::setSearchMatches(std::optional<std::unordered_set<LanternID>> matches) {
    searchMatches_ = std::move(matches);
    reloadLanterns();
}

void AppController::applyAppearance() {
    // The desktop's top panel counts as dark until the status item can tell its colour.
    constexpr bool menuBarIsDark = true;
    const std::optional<Season> season =
        settings_.seasonalLight() ? currentSeason(services_.clock->now(), Calendar::current().timeZoneID) : std::nullopt;
    // Set before the surface and the reload, since slot widths and capacity are measured from
    // these metrics.
    metrics_ = StripMetrics::forSize(settings_.lanternSize());
    services_.surface->applyAppearance(metrics_, menuBarIsDark, season);
    if (stripOverlay_->isDark() != menuBarIsDark) stripOverlay_->setDark(menuBarIsDark);
    reloadLanterns();
}

} // namespace orvane
