#pragma once
#include "Orvane/Tools/BackgroundWork.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

namespace orvane {

// Runs `work` on a pool thread and hands its result to `done` on the main thread, while the
// receiver still lives; a window closed meanwhile gets nothing.
template <class Result>
void runDetached(QObject* receiver, std::function<Result()> work, std::function<void(Result)> done) {
    QPointer<QObject> guard(receiver);
    runInBackground([guard, work = std::move(work), done = std::move(done)] {
        auto result = std::make_shared<Result>(work());
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [guard, done, result] { if (guard) done(std::move(*result)); }, Qt::QueuedConnection);
    });
}

} // namespace orvane
