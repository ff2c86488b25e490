// The brand renderer on a 2880 x 1800 capture, once per background kind (assets given, as the
// studio passes them), and each painted landscape at the 220 x 124 of its swatch. Milliseconds per
// run: wall time and the CPU time of all the process's threads, with the load average beside them.
#include "Orvane/Brand/BrandRenderer.h"
#include "Orvane/Studio/WallpaperPainter.h"
#include "bench/tools/LoadAverage.h"

#include <QGuiApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

using namespace orvane;

using orvane::bench::loadAverage;

// A desktop-like capture: a plain backdrop with a window of text-like stripes in it.
const QImage& capture() {
    // Painted once and kept, so the calls inside the timed loop only return a reference.
    static const QImage image = [] {
        QImage image(2880, 1800, QImage::Format_RGBA8888_Premultiplied);
        image.fill(QColor(236, 238, 241));
        QPainter painter(&image);
        const QRect window(360, 180, 2160, 1440);
        painter.fillRect(window, Qt::white);
        // Bar widths come from y, so they look irregular yet repeat exactly. The first bar, at y =
        // 270, is 9990 % 2080 = 1670 pixels wide. Taking the remainder by the window's width less
        // 80 keeps each bar inside the window, which starts 40 pixels to its left.
        for (int y = window.top() + 90; y < window.bottom() - 20; y += 28)
            painter.fillRect(QRect(window.left() + 40, y, (y * 37) % (window.width() - 80), 12), QColor(60, 70, 90));
        painter.fillRect(QRect(1900, 1200, 300, 200), QColor(230, 90, 40));
        return image;
    }();
    return image;
}

// Look and assets are prepared before the loop, so scaling the picture and parsing the colours are
// not timed. Each iteration renders the whole look again from the same inputs.
void render(benchmark::State& state, BrandBackground::Kind kind) {
    BrandPreset look;
    look.background.kind = kind;
    look.background.wallpaper = BrandWallpaper::mountains;
    StudioAssets assets;
    // 1600 x 1000 has the capture's own proportions (8:5), so the scaled picture is not distorted.
    if (kind == BrandBackground::Kind::image) assets.picture = capture().scaled(1600, 1000);
    // These two colours are the capture's own: the dark bars (60, 70, 90) and the orange block
    // (230, 90, 40). fromHex gives an optional that is dereferenced unchecked, so the strings must
    // stay valid colours.
    if (kind == BrandBackground::Kind::matching)
        assets.palette = {*BrandColor::fromHex("#3C465A"), *BrandColor::fromHex("#E65A28")};
    for (auto _ : state) benchmark::DoNotOptimize(renderBrandLook(capture(), look, ContentMargins::none, assets));
}
// The second argument is the label that results and filters use, as in render/solid. It need not
// match the enum: picture stands for the image kind and softBlobs for mesh. Without UseRealTime,
// the number of iterations is chosen from the process's CPU time.
BENCHMARK_CAPTURE(render, solid, BrandBackground::Kind::solid)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(render, gradient, BrandBackground::Kind::gradient)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(render, picture, BrandBackground::Kind::image)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(render, softBlobs, BrandBackground::Kind::mesh)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(render, landscape, BrandBackground::Kind::wallpaper)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(render, matching, BrandBackground::Kind::matching)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// Creating the bitmap and its painter belongs to the measured work, as both are made anew in each
// iteration.
void swatch(benchmark::State& state, BrandWallpaper scene) {
    for (auto _ : state) {
        QImage bitmap(220, 124, QImage::Format_RGBA8888_Premultiplied);
        QPainter painter(&bitmap);
        // Turns the y axis upwards with the origin at the bottom left: y = 0 lands on the bottom
        // edge at 124, and y = 124 on the top edge at 0. The offset must follow the bitmap's
        // height if that changes.
        painter.setTransform(QTransform(1, 0, 0, -1, 0, 124));
        paintWallpaper(scene, 1, painter, 220, 124);
        // Drawing is finished before the bitmap is handed on, while the painter would otherwise
        // still be active on it.
        painter.end();
        benchmark::DoNotOptimize(bitmap);
    }
}
BENCHMARK_CAPTURE(swatch, dunes, BrandWallpaper::dunes)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(swatch, hills, BrandWallpaper::hills)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(swatch, mountains, BrandWallpaper::mountains)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(swatch, sea, BrandWallpaper::sea)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(swatch, aurora, BrandWallpaper::aurora)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(swatch, sunset, BrandWallpaper::sunset)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(swatch, meadow, BrandWallpaper::meadow)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(swatch, mist, BrandWallpaper::mist)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace

int main(int argc, char** argv) {
    // Must come before the application object, which picks its platform plugin when constructed.
    // Offscreen lets the benchmark run without a display, and a platform already set in the
    // environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Paints the shared capture now, so that its cost does not fall into the first benchmark.
    capture();
    const std::string load = orvane::bench::runBenchmarks(argc, argv);
    std::printf("\nthe default look over each background kind on a 2880x1800 capture, the landscapes at "
                "220x124; %s\n",
                load.c_str());
    return 0;
}
