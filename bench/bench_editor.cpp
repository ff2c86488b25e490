// The edited image of a 5120 x 2880 capture with ten marks, three of them blur or pixelate boxes:
// the first render (which computes the boxes' effects) and a render with the effects cached, in
// milliseconds, with the process's peak resident memory and the load average beside them.
#include "Orvane/Editor/EditorDocument.h"
#include "bench/tools/LoadAverage.h"

#include <QGuiApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>

namespace {

using namespace orvane;

// Draws 70 bars whose width and red value follow from y, the same on each run. At y = 200 the
// width is 600 + 10600 % 3600 = 4000 and the red is 40 + 20 = 60. The longest possible bar still
// ends before the right edge.
QImage capture() {
    QImage image(5120, 2880, QImage::Format_RGBA8888_Premultiplied);
    image.fill(QColor(236, 238, 241));
    QPainter painter(&image);
    for (int y = 200; y < 2700; y += 36)
        painter.fillRect(QRect(400, y, 600 + (y * 53) % 3600, 14), QColor(40 + y % 90, 60, 90));
    painter.fillRect(QRect(3600, 1800, 1200, 800), QColor(230, 90, 40));
    return image;
}

Annotation mark(Annotation::Shape shape) { return {Uuid::random(), std::move(shape), QColor(255, 69, 58), 12.8}; }

// The rectangle frames the capture's orange block with a margin of 100 pixels. The two blur boxes
// and the pixelate box cover about 2.2 of the capture's 14.7 million pixels, so changing their
// sizes changes what firstRender measures.
std::vector<Annotation> tenMarks() {
    return {
        mark(Annotation::Stroke{{{300, 300}, {900, 700}, {1500, 400}, {2400, 1200}}}),
        mark(Annotation::Highlight{{{400, 2000}, {3000, 2000}}}),
        mark(Annotation::Arrow{{4000, 600}, {3200, 1400}}),
        mark(Annotation::Rectangle{{3500, 1700, 1400, 1000}}),
        mark(Annotation::Ellipse{{600, 900, 800, 500}}),
        mark(Annotation::Text{"Wrong total here", {1000, 2400}}),
        mark(Annotation::Counter{1, {2600, 300}}),
        mark(Annotation::Blur{{400, 1000, 1800, 600}}),
        mark(Annotation::Pixelate{{2600, 1500, 900, 900}}),
        mark(Annotation::Blur{{4200, 200, 800, 400}}),
    };
}

// A new document in each iteration starts without cached effects; reusing one would measure the
// cached case from the second iteration on. Building it and adding the marks happen while the
// timer is paused.
void firstRender(benchmark::State& state) {
    const QImage image = capture();
    for (auto _ : state) {
        state.PauseTiming();
        EditorDocument document(image, "/tmp/Capture.png");
        document.addAnnotations(tenMarks());
        state.ResumeTiming();
        benchmark::DoNotOptimize(document.renderEdited());
    }
}
BENCHMARK(firstRender)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void cachedRender(benchmark::State& state) {
    EditorDocument document(capture(), "/tmp/Capture.png");
    document.addAnnotations(tenMarks());
    // This untimed render computes the boxes' effects, so the loop finds them cached. The document
    // must stay the same one throughout, with its marks unchanged.
    document.renderEdited();
    for (auto _ : state) benchmark::DoNotOptimize(document.renderEdited());
}
BENCHMARK(cachedRender)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const std::string load = orvane::bench::runBenchmarks(argc, argv);
    // Read after the benchmarks have run, so the peak covers the whole process and cannot be
    // assigned to one of the two. Linux reports ru_maxrss in KiB, hence the division by 1024
    // below. For scale, one capture alone takes 5120 x 2880 x 4 bytes, about 56 MiB.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("\nrenderEdited of a 5120x2880 capture with ten marks (two blur boxes, one pixelate); peak resident "
                "memory %ld MiB; %s\n",
                usage.ru_maxrss / 1024, load.c_str());
    return 0;
}
