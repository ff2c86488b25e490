// Renders a strip-sized layer tree (1920 × 385 points, 12 lantern cards, each with its glow, glass,
// shadows, wash, thumbnail, dim veil, hook and pill) into a window-sized image with LayerKit, at
// scale 1 and 2, as a window does: each frame brings the same image up to date.
// For each it prints the median and 95th percentile frame time of a strip in motion (every card
// sliding on its spring, one breathing) and of frames in which only one card's transform changes
// (a hover), one card's lights breathe, or one card sways as its lights breathe, plus the first,
// cold frame. A strip of 25 cards and one of 400, most out of sight, are timed with one card breathing and
// with a card coming and the oldest going every fourth frame. Then it counts the frames the frame clock asks for during
// 2 s of a still strip (there should be none). The machine's load is printed beside the figures.
#include "LayerKit/Animation/AnimationEngine.h"
#include "LayerKit/Animation/KeyframeAnimation.h"
#include "LayerKit/Animation/MediaClock.h"
#include "LayerKit/Layers/Layer.h"
#include "LayerKit/Render/FrameClock.h"
#include "LayerKit/Render/LayerRenderer.h"
#include "Orvane/Layers/GlowBitmaps.h"
#include "Orvane/Layers/LanternGlass.h"
#include "Orvane/Layers/PillLayer.h"
#include "Orvane/Strip/Springs.h"
#include "Orvane/Strip/StripMetrics.h"
#include "Orvane/Strip/StripTheme.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <cstdio>
#include <memory>
#include <vector>

using namespace orvane;

namespace {

constexpr int cardCount = 12;
const QSize stripSize(1920, 385);

// Frames at 60 per second, whatever the wall clock does.
class SteppedClock final : public layerkit::MediaClock {
public:
    double now() const override { return now_; }
    void wakeAt(double time, std::function<void()> due) override { alarm_ = {time, std::move(due)}; }
    void cancelWake() override { alarm_ = {}; }
    void step(double seconds) {
        now_ += seconds;
        if (alarm_.second && alarm_.first <= now_) std::exchange(alarm_.second, nullptr)();
    }

private:
    double now_ = 100;
    std::pair<double, std::function<void()>> alarm_;
};

QImage thumbnail(int seed) {
    QImage image(464, 348, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor::fromHsv((seed * 37) % 360, 40, 235));
    QPainter painter(&image);
    painter.fillRect(0, 0, 464, 40, QColor(50, 54, 70));
    for (int i = 0; i < 10; ++i)
        painter.fillRect(24, 64 + i * 26, 160 + (i * 53 + seed * 17) % 240, 12, QColor(110, 120, 140));
    return image;
}

struct Card {
    std::shared_ptr<layerkit::Layer> layer;
    std::shared_ptr<LanternGlass> glass;
    std::shared_ptr<layerkit::Layer> glow;
};

Card makeCard(int index, double scale, const StripMetrics& metrics) {
    const QSizeF size = metrics.cardSizeFor(4.0 / 3);
    const QColor light = StripTheme::glowColor(std::min(index / 11.0, 1.0), std::nullopt);
    const auto opacities = LanternGlass::lightOpacities(true, 1 - index * 0.05, index / 11.0);
    Card card;
    card.layer = layerkit::Layer::make();
    card.layer->setAnchorPoint({0.5, 0});
    card.layer->setBounds({0, 0, size.width(), size.height() + 11.5});
    card.layer->setPosition({90 + index * 150.0, 40});

    card.glow = layerkit::Layer::make();
    // The glow's square of 280 points (for a 128-point card), as wide again as the card is wider.
    const double g = 280 * metrics.cardSize.width() / 128;
    const double mw = metrics.cardSize.width(), mh = metrics.cardSize.height();
    card.glow->setFrame({(mw - g) / 2, mh / 2 + 5.5 - g / 2, size.width() + g - mw, g});
    card.glow->setContents(*GlowBitmaps::glowImage(light));
    card.glow->setContentsTurnFree(true);
    card.glow->setOpacity(opacities.glow);
    card.layer->addSublayer(card.glow);

    auto hook = layerkit::Layer::make();
    hook->setFrame({size.width() / 2 - 4, 0, 8, 12});
    LanternGlass::styleHook(*hook, true, index % 4 == 0);
    card.layer->addSublayer(hook);

    auto body = layerkit::Layer::make();
    body->setFrame({0, 11.5, size.width(), size.height()});
    card.glass = std::make_shared<LanternGlass>(scale);
    card.glass->layout(size.width(), size.height(), metrics.cornerRadius);
    card.glass->applyTheme(true);
    card.glass->wash->setContents(*GlowBitmaps::washImage(light));
    card.glass->wash->setOpacity(opacities.wash);
    for (const auto& part : {card.glass->shadowFar, card.glass->shadowNear, card.glass->glass}) body->addSublayer(part);

    auto picture = layerkit::Layer::make();
    picture->setFrame(QRectF(metrics.padding, metrics.padding, size.width() - 2 * metrics.padding,
                             size.height() - 2 * metrics.padding));
    picture->setContents(thumbnail(index));
    picture->setContentsGravity(layerkit::ContentsGravity::resizeAspectFill);
    picture->setCornerRadius(metrics.imageCornerRadius);
    picture->setMasksToBounds(true);
    body->addSublayer(picture);
    auto dim = layerkit::Layer::make();
    dim->setFrame(picture->frame());
    dim->setCornerRadius(metrics.imageCornerRadius);
    dim->setBackgroundColor(QColor(10, 8, 6));
    dim->setOpacity(opacities.dim);
    body->addSublayer(dim);

    auto pill = PillLayer::make();
    pill->configure("Pin", 11, scale);
    pill->setPosition({size.width() / 2, size.height() + 4});
    body->addSublayer(pill);
    card.layer->addSublayer(body);
    return card;
}

struct Figures {
    double median, p95, cpuMedian;
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double processCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Renders `frames` frames, each after `prepare(frame)`: the wall-clock times of the frames in
// milliseconds, and the processor time they took (which a busy machine does not stretch).
template <class Prepare>
Figures run(layerkit::LayerRenderer& renderer, const layerkit::Layer& root, QImage& image, SteppedClock& clock,
            int frames, Prepare prepare) {
    std::vector<double> times, cpu;
    QElapsedTimer timer;
    for (int frame = 0; frame < frames; ++frame) {
        clock.step(1.0 / 60);
        prepare(frame);
        const double cpuStart = processCpuMs();
        timer.start();
        renderer.renderInto(image, root, clock.now());
        times.push_back(timer.nsecsElapsed() / 1e6);
        cpu.push_back(processCpuMs() - cpuStart);
    }
    const double m = median(times);
    std::sort(times.begin(), times.end());
    return {m, times[std::min(times.size() - 1, times.size() * 95 / 100)], median(cpu)};
}

void measure(double scale, SteppedClock& clock) {
    const StripMetrics metrics = StripMetrics::forSize(LanternSize::medium);
    const auto root = layerkit::Layer::make();
    root->setFrame(QRectF(QPointF(), QSizeF(stripSize)));
    std::vector<Card> cards;
    for (int i = 0; i < cardCount; ++i) {
        cards.push_back(makeCard(i, scale, metrics));
        root->addSublayer(cards.back().layer);
    }
    QImage image(stripSize * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    layerkit::LayerRenderer renderer;

    QElapsedTimer cold;
    cold.start();
    renderer.renderInto(image, *root, clock.now());
    const double coldMs = cold.nsecsElapsed() / 1e6;

    // A strip in motion: every card slides 150 points along on its spring; the last one breathes.
    layerkit::KeyframeAnimation breath("opacity");
    breath.values = {1.0, 0.45, 1.0};
    breath.duration = 1.7;
    breath.repeatCount = layerkit::Animation::endless;
    cards.back().glow->addAnimation(breath, "breathe");
    cards.back().glass->wash->addAnimation(breath, "breathe");
    const auto slide = [&](int frame) {
        if (frame % 40 != 0) return;
        for (Card& card : cards) {
            const QPointF old = card.layer->position();
            const double step = (frame / 40) % 2 ? -150 : 150;
            card.layer->setPosition(old + QPointF(step, 0));
            card.layer->addAnimation(makeSpringAnimation("position", QPointF(-step, 0), QPointF(0, 0), 170, 22, 1),
                                     springKey("slide"));
        }
    };
    const Figures moving = run(renderer, *root, image, clock, 240, slide);
    for (Card& card : cards) removeAnimations("slide", *card.layer);
    cards.back().glow->removeAnimation("breathe");
    cards.back().glass->wash->removeAnimation("breathe");

    // One card's transform changes from frame to frame (a hover scale); the rest stand still.
    const auto hover = [&](int frame) {
        cards[5].layer->setTransform(layerkit::Transform::makeScale(1 + 0.04 * ((frame % 30) / 30.0)));
    };
    run(renderer, *root, image, clock, 5, hover);  // the still cards' pictures settle first
    const Figures oneCard = run(renderer, *root, image, clock, 240, hover);

    cards[5].layer->setTransform({});
    run(renderer, *root, image, clock, 5, [](int) {});

    // A resting strip with one card breathing: its glow, wash and dim veil change opacity.
    std::vector<std::shared_ptr<layerkit::Layer>> lights{cards[7].glow, cards[7].glass->wash};
    for (const auto& part : cards[7].layer->sublayers().back()->sublayers())
        if (part->backgroundColor() == QColor(10, 8, 6)) lights.push_back(part);
    for (const auto& light : lights) light->addAnimation(breath, "breathe");
    const Figures breathing = run(renderer, *root, image, clock, 240, [](int) {});
    // The same card swaying in a breeze as it breathes: turned, and changing inside, every frame.
    const Figures swaying = run(renderer, *root, image, clock, 240, [&](int frame) {
        cards[7].layer->setTransform(layerkit::Transform::makeRotation(0.02 * std::sin(frame * 0.1)));
    });
    cards[7].layer->setTransform({});
    for (const auto& light : lights) light->removeAnimation("breathe");

    std::printf("  scale %.0f: cold first frame %6.2f ms\n"
                "    strip in motion:               median %5.2f ms, p95 %5.2f ms (processor time median %5.2f ms)\n"
                "    one card's transform changed:  median %5.2f ms, p95 %5.2f ms (processor time median %5.2f ms)\n"
                "    one card breathing:            median %5.2f ms, p95 %5.2f ms (processor time median %5.2f ms)\n"
                "    one card swaying, breathing:   median %5.2f ms, p95 %5.2f ms (processor time median %5.2f ms)\n",
                scale, coldMs, moving.median, moving.p95, moving.cpuMedian, oneCard.median, oneCard.p95,
                oneCard.cpuMedian, breathing.median, breathing.p95, breathing.cpuMedian, swaying.median, swaying.p95,
                swaying.cpuMedian);
}

// A strip far longer than the window (a day of cards, most scrolled away) in which one card
// breathes, and then one in which a new card comes and the oldest goes every fourth frame: neither
// may cost more with the cards out of sight, nor grow as cards come and go.
void measureMany(int count, SteppedClock& clock) {
    const StripMetrics metrics = StripMetrics::forSize(LanternSize::medium);
    const auto root = layerkit::Layer::make();
    root->setFrame(QRectF(QPointF(), QSizeF(stripSize)));
    const auto content = layerkit::Layer::make();
    content->setFrame(root->frame());
    root->addSublayer(content);
    std::vector<Card> cards;
    for (int i = 0; i < count; ++i) {
        cards.push_back(makeCard(i % 40, 1, metrics));
        cards.back().layer->setPosition({90 + i * 150.0, 40});
        content->addSublayer(cards.back().layer);
    }
    QImage image(stripSize, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(1);
    layerkit::LayerRenderer renderer;
    renderer.renderInto(image, *root, clock.now());
    layerkit::KeyframeAnimation breath("opacity");
    breath.values = {1.0, 0.45, 1.0};
    breath.duration = 1.7;
    breath.repeatCount = layerkit::Animation::endless;
    cards[3].glow->addAnimation(breath, "breathe");
    run(renderer, *root, image, clock, 5, [](int) {});
    const Figures breathing = run(renderer, *root, image, clock, 240, [](int) {});
    const int examined = renderer.lastCounts().layersExamined;
    int next = count;
    const Figures churn = run(renderer, *root, image, clock, 240, [&](int frame) {
        if (frame % 4 != 0) return;
        cards.front().layer->removeFromSuperlayer();
        cards.erase(cards.begin());
        for (Card& card : cards) card.layer->setPosition(card.layer->position() - QPointF(150, 0));
        cards.push_back(makeCard(next % 40, 1, metrics));
        cards.back().layer->setPosition({90 + (count - 1) * 150.0, 40});
        content->addSublayer(cards.back().layer);
        ++next;
    });
    std::printf("  %d cards, scale 1, most out of sight:\n"
                "    one card breathing:            median %5.2f ms, p95 %5.2f ms (processor time median %5.2f ms), "
                "%d layers looked at a frame\n"
                "    one in and one out every 4th:  median %5.2f ms, p95 %5.2f ms (processor time median %5.2f ms), "
                "%.1f MB of pictures kept\n",
                count, breathing.median, breathing.p95, breathing.cpuMedian, examined, churn.median, churn.p95,
                churn.cpuMedian, renderer.pictureBytes() / 1e6);
}

long idleFrameRequests() {
    const auto root = layerkit::Layer::make();
    root->setFrame(QRectF(QPointF(), QSizeF(stripSize)));
    const StripMetrics metrics = StripMetrics::forSize(LanternSize::medium);
    for (int i = 0; i < cardCount; ++i) root->addSublayer(makeCard(i, 1, metrics).layer);
    layerkit::FrameClock clock([] {});
    clock.attach(root);
    clock.beginFrame();  // the first picture
    clock.endFrame();
    const long before = clock.framesRequested();
    QEventLoop loop;
    QTimer::singleShot(2000, &loop, &QEventLoop::quit);
    loop.exec();
    return clock.framesRequested() - before;
}

void printLoad() {
    if (FILE* uptime = popen("uptime", "r")) {
        char line[256];
        if (std::fgets(line, sizeof line, uptime)) std::printf("  load (uptime): %s", line);
        pclose(uptime);
    }
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    std::printf("bench_layerkit: a 1920 x 385 strip of %d cards (targets: p95 under 4 ms at scale 1, under 8 ms "
                "at scale 2)\n",
                cardCount);
    printLoad();
    {
        const auto clock = std::make_shared<SteppedClock>();
        const auto previous = layerkit::AnimationEngine::shared().setClock(clock);
        measure(1, *clock);
        measure(2, *clock);
        measureMany(25, *clock);
        measureMany(400, *clock);
        layerkit::AnimationEngine::shared().setClock(previous);
    }
    std::printf("  frames asked for during 2 s of a still strip: %ld\n", idleFrameRequests());
    printLoad();
    return 0;
}
