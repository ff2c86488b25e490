// The editor's canvas during a pen drag over a 5120 x 2880 capture shown inside the default look,
// in a canvas of the window's size: the time of each frame (one mouse move and the repaint it
// asks for), with its median and 95th percentile, and the load average beside them.
#include "Orvane/Editor/EditorCanvasView.h"
#include "Orvane/Editor/EditorDocument.h"
#include "Orvane/Editor/EditorTextMeasuring.h"
#include "bench/tools/LoadAverage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using namespace orvane;

QImage capture() {
    QImage image(5120, 2880, QImage::Format_RGBA8888_Premultiplied);
    image.fill(QColor(236, 238, 241));
    QPainter painter(&image);
    for (int y = 200; y < 2700; y += 36)
        painter.fillRect(QRect(400, y, 600 + (y * 53) % 3600, 14), QColor(40 + y % 90, 60, 90));
    return image;
}

void send(EditorCanvasView& canvas, QEvent::Type type, QPointF at) {
    QMouseEvent event(type, at, canvas.mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&canvas, &event);
}

void dragFrames(benchmark::State& state) {
    EditorDocument document(capture(), "/tmp/Capture.png", std::make_shared<FontTextMeasuring>());
    document.applyLook(BrandPreset::named(""));
    document.setTool(EditorTool::pen);
    EditorCanvasView canvas(document);
    canvas.resize(1220, 690);
    QPixmap frame(canvas.size());
    // The backdrop is rendered once, before the drag.
    while (!canvas.hasBackdrop()) {
        canvas.render(&frame);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    std::vector<double> frames;
    for (auto _ : state) {
        send(canvas, QEvent::MouseButtonPress, {300, 300});
        for (int i = 1; i <= 120; ++i) {
            QElapsedTimer timer;
            timer.start();
            send(canvas, QEvent::MouseMove, QPointF(300 + i * 5, 300 + (i % 20) * 4));
            canvas.render(&frame);
            frames.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
        send(canvas, QEvent::MouseButtonRelease, {900, 380});
        document.undoManager().undo();
    }
    std::sort(frames.begin(), frames.end());
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["p95_ms"] = frames[frames.size() * 95 / 100];
    state.counters["renders"] = canvas.backdropRenders();
}
BENCHMARK(dragFrames)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::string load = orvane::bench::runBenchmarks(argc, argv);
    std::printf("\ncanvas frames of a 120-move pen drag over a 5120x2880 capture in the default look, 1220x690 points; "
                "%s\n",
                load.c_str());
    return 0;
}
