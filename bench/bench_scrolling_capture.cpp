// A scrolling capture of 20 steps over a 1200 x 900 region: the time from grabbing a frame to
// having it stitched (it must stay well under the 0.3 s frame pace), split into the X grab and
// the stitching, and the process's peak memory once the joined picture is made. The grabs read
// the real screen of $DISPLAY (skipped without one); the stitched frames are cut from a long page
// that moves 45 % of the region a step, as an automatic step moves it.
#include "OrvaneSystem/Capture/RegionStream.h"
#include "OrvaneSystem/Capture/ScreenGrabber.h"
#include "OrvaneSystem/Capture/ScrollStitcher.h"
#include "OrvaneSystem/Desktop/ScreenUtilities.h"
#include "OrvaneSystem/Desktop/X11Display.h"
#include "bench/tools/LoadAverage.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using namespace orvane;
using Clock = std::chrono::steady_clock;

constexpr int width = 1200, height = 900, steps = 20, stepLength = 405;

// A page of text-like bars and a few pictures, long enough for every step.
QImage page() {
    QImage image(width, height + steps * stepLength, QImage::Format_RGB32);
    image.fill(QColor(250, 250, 248));
    QPainter painter(&image);
    for (int y = 20; y < image.height(); y += 22)
        painter.fillRect(QRect(40 + (y * 13) % 60, y, 300 + (y * 37) % 800, 11), QColor(30 + y % 70, 40, 60));
    for (int y = 300; y < image.height(); y += 1700) painter.fillRect(QRect(700, y, 420, 260), QColor(200, 90 + y % 120, 40));
    return image;
}

// The first screen's region at its top-left corner; none without a display.
std::unique_ptr<ScreenGrabber> grabber() {
    if (!std::getenv("DISPLAY")) return nullptr;
    QScreen* screen = QGuiApplication::primaryScreen();
    const auto display = X11Display::open();
    if (!screen || !display) return nullptr;
    const auto id = ScreenUtilities::displayID(*screen, *display);
    if (!id) return nullptr;
    const QRect frame = screen->geometry();
    try {
        return RegionStream::grabber({{double(frame.x()), double(frame.y()), width, height},
                                      *id,
                                      {double(frame.x()), double(frame.y()), double(frame.width()), double(frame.height())},
                                      screen->devicePixelRatio()});
    } catch (const std::exception&) {
        return nullptr;
    }
}

double milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void scrollingCapture(benchmark::State& state) {
    const QImage content = page();
    const auto grab = grabber();
    double grabTime = 0, stitchTime = 0;
    long frames = 0;
    for (auto _ : state) {
        ScrollStitcher stitcher(30000);
        for (int step = 0; step < steps; ++step) {
            const auto start = Clock::now();
            if (grab) benchmark::DoNotOptimize(grab->grab());
            const auto grabbed = Clock::now();
            const QImage frame = content.copy(0, step * stepLength, width, height);
            benchmark::DoNotOptimize(stitcher.add(frame));
            grabTime += milliseconds(grabbed - start);
            stitchTime += milliseconds(Clock::now() - grabbed);
            ++frames;
        }
        benchmark::DoNotOptimize(stitcher.image());
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["grab_ms"] = grab ? grabTime / frames : 0;
    state.counters["stitch_ms"] = stitchTime / frames;
    state.counters["frame_ms"] = (grabTime + stitchTime) / frames;
    state.counters["peak_MB"] = usage.ru_maxrss / 1024.0;
    if (!grab) state.SetLabel("no display: stitching only");
}
BENCHMARK(scrollingCapture)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const std::string load = orvane::bench::runBenchmarks(argc, argv);
    std::printf("scrolling capture: %s\n", load.c_str());
    return 0;
}
