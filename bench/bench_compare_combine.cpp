// The compare tool's difference of two 2400 x 1500 captures, and the combine tool's preview of ten
// captures (their 900-pixel thumbnails read from PNG files and joined vertically with half the
// default spacing), in milliseconds, with the load average beside them.
#include "Orvane/Tools/CombineImages.h"
#include "Orvane/Tools/ImageDifference.h"
#include "OrvaneSystem/Imaging/ImageFiles.h"
#include "bench/tools/LoadAverage.h"

#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

using namespace orvane;

// A screenshot-like picture: a light page with rows of dark text bars, shifted by `variant`.
QImage capture(int variant) {
    QImage image(2400, 1500, QImage::Format_RGBA8888_Premultiplied);
    image.fill(QColor(236, 238, 241));
    QPainter painter(&image);
    for (int y = 120; y < 1400; y += 30)
        painter.fillRect(QRect(200 + variant * 7, y, 500 + (y * 37 + variant * 101) % 1500, 12), QColor(40 + y % 90, 60, 90));
    painter.fillRect(QRect(1600, 900 + variant * 5, 600, 400), QColor(230, 90, 40));
    return image;
}

void difference(benchmark::State& state) {
    const QImage before = capture(0), after = capture(1);
    for (auto _ : state) benchmark::DoNotOptimize(computeDifference(before, after));
}
BENCHMARK(difference)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void combinePreview(benchmark::State& state) {
    QTemporaryDir folder;
    std::vector<std::filesystem::path> files;
    for (int i = 0; i < 10; ++i) {
        files.push_back(std::filesystem::path(folder.path().toStdString()) / ("Capture " + std::to_string(i) + ".png"));
        capture(i).save(QString::fromStdString(files.back().string()), "PNG");
    }
    for (auto _ : state) {
        std::vector<QImage> thumbnails;
        for (const auto& file : files)
            if (auto image = loadImage(file, 900, false)) thumbnails.push_back(std::move(*image));
        benchmark::DoNotOptimize(combineImages(thumbnails, CombineLayout::vertical, Qt::white, 8));
    }
}
BENCHMARK(combinePreview)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const std::string load = orvane::bench::runBenchmarks(argc, argv);
    std::printf("\ncomputeDifference of two 2400x1500 captures; the combine preview of ten 2400x1500 PNG captures; "
                "%s\n",
                load.c_str());
}
