// A long bug report as a PDF: 40 steps, each with a screenshot of 1800 x 1125 pixels (the size the
// export hands the PDF writer), one of them captioned with 3,000 lines. Milliseconds per written
// file, wall time and the CPU time of all the process's threads, with the load average beside them.
#include "OrvaneSystem/BugReport/BugReportPDF.h"
#include "bench/tools/LoadAverage.h"

#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

using namespace orvane;

QImage stepPicture(int index) {
    QImage image(1800, 1125, QImage::Format_RGB32);
    image.fill(QColor(236, 238, 241));
    QPainter painter(&image);
    for (int y = 80; y < 1100; y += 28) painter.fillRect(QRect(120, y, (y * 37 + index * 11) % 1500, 12), QColor(60, 70, 90));
    return image;
}

void longReport(benchmark::State& state) {
    BugReport report{.title = "Export loses the layers"};
    std::vector<std::optional<QImage>> images;
    for (int i = 0; i < 40; ++i) {
        report.steps.push_back({.caption = "Step caption " + std::to_string(i), .imageName = BugReport::imageName(i, "png"),
                                .time = "9:05:07 AM", .appName = "Krita"});
        images.push_back(stepPicture(i));
    }
    for (int line = 1; line <= 3000; ++line) report.steps[20].caption += "\nline " + std::to_string(line) + " of the caption";
    QTemporaryDir folder;
    const std::filesystem::path file = folder.filePath(QStringLiteral("report.pdf")).toStdString();
    for (auto _ : state) BugReportPDF::write(report, images, {}, file);
}
BENCHMARK(longReport)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const std::string load = orvane::bench::runBenchmarks(argc, argv);
    std::printf("\n40 steps with 1800x1125 screenshots and a 3000-line caption; %s\n",
                load.c_str());
    return 0;
}
