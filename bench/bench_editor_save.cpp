// Saving at the looks' bound: a picture of 10,000 × 10,000 (the 100 megapixels a look makes at
// most) encoded as PNG by Qt's writer at its default level and by the banded writer the savers
// use, and the editor's whole Save of an 8000 × 8000 photo in the default look (the render and the
// file written), each once, in milliseconds, with the process's peak resident memory and the load
// average. The photo is smooth light with a sensor's noise, which deflates as a camera's does.
//   build/bin/bench_editor_save [--benchmark_filter=…]
#include "Orvane/Editor/EditorDocument.h"
#include "Orvane/Editor/EditorOutput.h"
#include "OrvaneSystem/Imaging/BandedPng.h"
#include "bench/tools/LoadAverage.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>

namespace {

using namespace orvane;

QImage photo(int side) {
    QImage image(side, side, QImage::Format_RGBA8888_Premultiplied);
    QRandomGenerator random(11);
    for (int y = 0; y < side; ++y) {
        uchar* row = image.scanLine(y);
        for (int x = 0; x < side; ++x) {
            const int noise = int(random.bounded(17)) - 8;
            row[4 * x] = uchar(std::clamp(60 + x * 150 / side + noise, 0, 255));
            row[4 * x + 1] = uchar(std::clamp(90 + y * 120 / side + noise, 0, 255));
            row[4 * x + 2] = uchar(std::clamp(170 - (x + y) * 80 / side + noise, 0, 255));
            row[4 * x + 3] = 255;
        }
    }
    return image;
}

const QImage& atBound() {
    static const QImage image = photo(10000);
    return image;
}

void qtPngAtTheBound(benchmark::State& state) {
    for (auto _ : state) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter(&buffer, "png").write(atBound());
        state.counters["MB"] = double(bytes.size()) / (1 << 20);
    }
}
BENCHMARK(qtPngAtTheBound)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void bandedPngAtTheBound(benchmark::State& state) {
    for (auto _ : state) {
        const auto bytes = BandedPng::encode(atBound());
        state.counters["MB"] = bytes ? double(bytes->size()) / (1 << 20) : 0;
    }
}
BENCHMARK(bandedPngAtTheBound)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void editorSavesAnEightKPhotoInItsLook(benchmark::State& state) {
    QTemporaryDir folder;
    const std::filesystem::path source = QDir(folder.path()).filePath("Photo.jpg").toStdString();
    EditorDocument document(photo(8000), source);
    document.applyLook(BrandPreset::named(""));
    for (auto _ : state) {
        const auto image = document.renderJob()();
        const auto file = EditorOutput::save(*image, source, ImageFileType::png(), folder.path().toStdString());
        state.counters["MB"] = double(std::filesystem::file_size(file)) / (1 << 20);
        state.counters["megapixels"] = double(image->width()) * image->height() / 1e6;
    }
}
BENCHMARK(editorSavesAnEightKPhotoInItsLook)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const std::string load = orvane::bench::runBenchmarks(argc, argv);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("\nPNG at the looks' bound (10000 x 10000) and the editor's Save of an 8000 x 8000 photo in its look; "
                "peak resident memory %ld MiB; %s\n",
                usage.ru_maxrss / 1024, load.c_str());
    return 0;
}
