#include "Orvane/Hub/WorkPools.h"

#include "OrvaneSystem/Vision/ReadingPriority.h"

#include <QThreadPool>

namespace orvane {

WorkPools::WorkPools() {
    for (std::size_t kind = 0; kind < kindCount; ++kind) {
        auto pool = std::make_unique<QThreadPool>();
        pool->setMaxThreadCount(1);
        // The strip's question and the river's run side by side.
        if (kind == static_cast<std::size_t>(Kind::ask)) pool->setMaxThreadCount(2);
        if (kind == static_cast<std::size_t>(Kind::embedding)) pool->setObjectName("mellix.embedding");
        pools_[kind] = std::move(pool);
    }
}

WorkPools::~WorkPools() { waitForDone(); }

void WorkPools::start(Kind kind, std::function<void()> job) {
    // QThread's low priority changes nothing on Linux; a nice value does. Every kind gives way to
    // the main thread; what the editor's tools look for (faces, a second of work on a 5K capture)
    // to the window being opened as well, and housekeeping to everything.
    const int steps = kind == Kind::housekeeping || kind == Kind::embedding ? readingSteps
                      : kind == Kind::editorStudio                          ? backgroundSteps
                                                                            : interfaceSteps;
    job = [job = std::move(job), steps] {
        lowerCallingThread(steps);
        job();
    };
    pools_[static_cast<std::size_t>(kind)]->start(std::move(job));
}

void WorkPools::waitForDone() {
    for (auto& pool : pools_) pool->waitForDone();
}

void WorkPools::waitForDone(Kind kind) { pools_[static_cast<std::size_t>(kind)]->waitForDone(); }

} // namespace orvane
