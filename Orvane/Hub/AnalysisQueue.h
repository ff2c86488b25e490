#pragma once
#include "OrvaneCore/Model/Lantern.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

class QThreadPool;

namespace orvane {

// Analyses image lanterns off the main thread, each at most once per run of the application.
// A few long-lived worker threads do the work: each keeps its own recognition engine warm, and
// engines cost too much to make per image or to have many of. Completions come back on the main
// thread in the order the lanterns were accepted, whichever worker finishes first. Main thread only.
class AnalysisQueue final {
public:
    // Runs on a worker: analyses one lantern and keeps the result. Whatever fails stays inside it.
    using Job = std::function<void(const Lantern&)>;
    // Runs on the main thread once for every accepted lantern, whether its analysis was kept or not.
    using Completion = std::function<void(const Lantern&)>;

    explicit AnalysisQueue(int workers = defaultWorkers());
    // Waits for the jobs on the workers; the lanterns not started are dropped and no completion runs.
    ~AnalysisQueue();
    AnalysisQueue(const AnalysisQueue&) = delete;
    AnalysisQueue& operator=(const AnalysisQueue&) = delete;

    // Accepts, in order, the image lanterns it never accepted before and starts as many as
    // there are free workers.
    void enqueue(const std::vector<Lantern>& lanterns, Job job, Completion completion);

    // Whether an accepted lantern's completion is still to run.
    bool isRunning() const;
    // Accepted lanterns not yet handed to a worker.
    std::size_t pendingCount() const;
    int workers() const;

    // One engine on a small machine, two where there are cores to spare.
    static int defaultWorkers();

private:
    struct State;
    static void runNext(const std::shared_ptr<State>& state, const Job& job, const Completion& completion);
    static void jobFinished(const std::shared_ptr<State>& state, std::size_t ticket, const Job& job,
                            const Completion& completion);

    std::shared_ptr<State> state_;
    std::unique_ptr<QThreadPool> pool_;
};

} // namespace orvane
