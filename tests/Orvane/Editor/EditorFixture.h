#pragma once
#include "Orvane/Editor/Annotation.h"

#include <QCoreApplication>
#include <QImage>
#include <QObject>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>

namespace orvane::testing {

// A mark of the editor with a fresh id, in the editor's default red unless told.
inline Annotation editorMark(Annotation::Shape shape, double lineWidth = 3, QColor color = QColor(255, 69, 58)) {
    return Annotation{Uuid::random(), std::move(shape), color, lineWidth};
}

// An opened image of one colour.
inline QImage plainPicture(QSize size, QColor color = Qt::white) {
    QImage image(size, QImage::Format_RGBA8888_Premultiplied);
    image.fill(color);
    return image;
}

// The same pixels (premultiplied RGBA) at the same size, whatever colour space either names; the
// first differing pixel is told.
inline ::testing::AssertionResult samePixels(const QImage& actual, const QImage& expected) {
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << "size " << actual.width() << "x" << actual.height() << ", expected "
                                             << expected.width() << "x" << expected.height();
    const QImage a = actual.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    const QImage e = expected.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != e.pixel(x, y))
                return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << std::hex << a.pixel(x, y)
                                                     << ", expected " << e.pixel(x, y);
    return ::testing::AssertionSuccess();
}

// How many times a signal has been emitted since the count was made.
template <class Sender, class Signal> std::shared_ptr<int> emissions(Sender* sender, Signal signal) {
    auto count = std::make_shared<int>(0);
    QObject::connect(sender, signal, [count] { ++*count; });
    return count;
}

// A document's background runner that keeps the jobs until the test runs them, in the order it
// chooses, on the test's thread.
struct HeldJobs {
    std::shared_ptr<std::deque<std::function<void()>>> jobs = std::make_shared<std::deque<std::function<void()>>>();
    std::function<void(std::function<void()>)> runner() const {
        return [jobs = jobs](std::function<void()> job) { jobs->push_back(std::move(job)); };
    }
    std::size_t count() const { return jobs->size(); }
    // Runs the job at that place of the queue and delivers what it posted to the main thread.
    void run(std::size_t index = 0) {
        auto job = std::move(jobs->at(index));
        jobs->erase(jobs->begin() + std::ptrdiff_t(index));
        job();
        QCoreApplication::processEvents();
    }
    void runAll() {
        while (!jobs->empty()) run();
    }
};

} // namespace orvane::testing
