#include "Orvane/Hub/WorkPools.h"

#include <QThread>
#include <QThreadPool>

namespace orvane {

WorkPools::WorkPools() {
    for (std::size_t kind = 0; kind < kindCount; ++kind) {
        auto pool = std::make_unique<QThreadPool>();
        pool->setMaxThreadCount(1);
        if (kind == static_cast<std::size_t>(Kind::housekeeping) || kind == static_cast<std::size_t>(Kind::embedding))
            pool->setThreadPriority(QThread::LowPriority);
        if (kind == static_cast<std::size_t>(Kind::embedding)) pool->setObjectName("mellix.embedding");
        pools_[kind] = std::move(pool);
    }
}

WorkPools::~WorkPools() { waitForDone(); }

void WorkPools::start(Kind kind, std::function<void()> job) {
    pools_[static_cast<std::size_t>(kind)]->start(std::move(job));
}

void WorkPools::waitForDone() {
    for (auto& pool : pools_) pool->waitForDone();
}

} // namespace orvane
