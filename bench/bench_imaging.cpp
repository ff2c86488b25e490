// The image services a look runs before it draws, and the built-in looks themselves: margins and
// palette of a 5120 x 2880 screenshot (the bitmap conversion included), and each built-in look on a
// 3000 x 2000 image. Milliseconds per run: wall time and the CPU time of all the process's threads
// (Qt converts and fills large images on several), with the load average beside them.
#include "OrvaneSystem/Imaging/BeautifyRenderer.h"
#include "OrvaneSystem/Imaging/LookMeasures.h"
#include "bench/tools/LoadAverage.h"

#include <QGuiApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

using namespace orvane;

using orvane::bench::loadAverage;

// A desktop-like screenshot: a plain backdrop with a window of text-like stripes in it.
QImage screenshot(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(236, 238, 241));
    QPainter painter(&image);
    const QRect window(width / 8, height / 10, width * 3 / 4, height * 4 / 5);
    painter.fillRect(window, Qt::white);
    painter.fillRect(QRect(window.topLeft(), QSize(window.width(), height / 30)), QColor(210, 212, 216));
    for (int y = window.top() + height / 20; y < window.bottom() - 20; y += 28)
        painter.fillRect(QRect(window.left() + 40, y, (y * 37) % (window.width() - 80), 12), QColor(60, 70, 90));
    painter.fillRect(QRect(window.right() - 400, window.bottom() - 300, 300, 200), QColor(230, 90, 40));
    return image;
}

const QImage& bigScreenshot() {
    static const QImage image = screenshot(5120, 2880);
    return image;
}

const QImage& photoSized() {
    static const QImage image = screenshot(3000, 2000);
    return image;
}

void margins(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(LookMeasures::marginsOfImage(bigScreenshot()));
}
BENCHMARK(margins)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void palette(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(LookMeasures::paletteOfImage(bigScreenshot()));
}
BENCHMARK(palette)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void look(benchmark::State& state, BeautifyPreset preset) {
    for (auto _ : state) benchmark::DoNotOptimize(BeautifyRenderer::render(preset, photoSized()));
}
BENCHMARK_CAPTURE(look, gradient, BeautifyPreset::gradient)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(look, solid, BeautifyPreset::solid)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(look, window, BeautifyPreset::window)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(look, rounded, BeautifyPreset::rounded)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bigScreenshot();
    photoSized();
    const std::string load = orvane::bench::runBenchmarks(argc, argv);
    std::printf("\nmargins and palette of a 5120x2880 screenshot, the built-in looks on 3000x2000; "
                "%s\n",
                load.c_str());
    return 0;
}
