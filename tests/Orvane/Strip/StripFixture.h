#pragma once
// A strip view (or its whole window) drawn off screen on an animation clock the test moves, with
// motion preferences the test sets.
#include "../Layers/CardPictures.h"
#include "Orvane/Strip/StripView.h"
#include "OrvaneCore/Layers/GlowPolicy.h"
#include "OrvaneSystem/GuiApplication.h"
#include "Support/FakeMotionPreferences.h"
#include "Support/ManualMediaClock.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvane::test {

// A lantern with a 4:3 screenshot (a 128-point card) or without a picture (the base card).
inline LanternVisual stripLantern(int number, bool withPicture = true) {
    char uuid[37];
    std::snprintf(uuid, sizeof uuid, "00000000-0000-4000-8000-%012d", number);
    return lanternVisual(LanternKind::image, uuid, withPicture ? screenshotPicture() : QImage(),
                         GlowPolicy::glow(0, false));
}

inline std::vector<LanternVisual> stripLanterns(int count) {
    std::vector<LanternVisual> visuals;
    for (int i = 1; i <= count; ++i) visuals.push_back(stripLantern(i));
    return visuals;
}

inline ClipText numberedText(int number) {
    char uuid[37];
    std::snprintf(uuid, sizeof uuid, "5B0E3C1A-8D2F-4C71-9E45-%012d", number);
    return ClipText::make(*Uuid::parse(uuid), "Copied text " + std::to_string(number), ClipTextKind::text,
                          Date(1'700'000'000 - number), std::nullopt, std::nullopt, false);
}

// Newest first, as the hub gives them.
inline std::vector<ClipText> numberedTexts(int count) {
    std::vector<ClipText> texts;
    for (int i = 1; i <= count; ++i) texts.push_back(numberedText(i));
    return texts;
}

// Serves the event loop (timers, queued frames) until the condition holds; false after 5 s.
inline bool serveEventsUntil(const std::function<bool()>& condition) {
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return condition();
}

class StripFixture : public ::testing::Test {
protected:
    void SetUp() override { ensureGuiApplication(); }

    double now() { return time_.clock().now(); }
    void advance(double seconds) { time_.clock().advance(seconds); }
    static bool hasKeyStartingWith(const layerkit::Layer& layer, const std::string& prefix) {
        for (const auto& key : layer.animationKeys())
            if (key.starts_with(prefix)) return true;
        return false;
    }

    ManualAnimationTime time_;
    SharedMotionPreferences motion_;
};

} // namespace orvane::test
