#pragma once
#include "OrvaneCore/Model/Lantern.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

class QTimer;

namespace orvane {

// Analyses image lanterns off the main thread, each at most once per run of the application unless
// its file is written anew.
// A few worker threads do the work, with recognition engines that stay warm while work comes,
// since engines cost too much to make per image or to have many of. The workers run at a lower
// priority than the rest of the application, so hanging a capture never waits for reading. Once the queue has been idle
// for a while the workers end and the engines are released, on the main thread; the next image
// starts them again. The queue's end releases them too.
// Completions come back on the main thread in the order the lanterns were accepted, whichever
// worker finishes first. Main thread only.
class AnalysisQueue final {
public:
    // Runs on a worker: analyses one lantern and keeps the result. It reports its own failures; one
    // that still escapes counts as done all the same.
    using Job = std::function<void(const Lantern&)>;
    // Runs on the main thread once for every accepted lantern, whether its analysis was kept or not.
    using Completion = std::function<void(const Lantern&)>;

    // How long idle workers keep their engines. Captures come in bursts (a few shots within a
    // minute or two), and a warm engine reads each of them without loading its models again; but
    // a worker's engines hold some 50 MiB, which a machine at rest should get back. Two minutes
    // keeps a burst warm and gives the memory back soon after it.
    static constexpr std::chrono::milliseconds engineIdleTime = std::chrono::minutes(2);

    // Ends the engines the jobs kept; runs on the main thread once no job runs.
    using Release = std::function<void()>;

    explicit AnalysisQueue(int workers = defaultWorkers(), std::chrono::milliseconds idleTime = engineIdleTime,
                           Release releaseEngines = {});
    // Waits for the jobs on the workers; the lanterns not started are dropped and no completion runs.
    ~AnalysisQueue();
    AnalysisQueue(const AnalysisQueue&) = delete;
    AnalysisQueue& operator=(const AnalysisQueue&) = delete;

    // Accepts, in order, the image lanterns it never accepted before and starts as many as
    // there are free workers.
    void enqueue(const std::vector<Lantern>& lanterns, Job job, Completion completion);
    // The lantern's file was written anew: a later enqueue accepts it again, unless it is still
    // waiting for a worker (which reads the new bytes anyway).
    void acceptAgain(const LanternID& id);

    // Whether an accepted lantern's completion is still to run.
    bool isRunning() const;
    // Accepted lanterns not yet handed to a worker.
    std::size_t pendingCount() const;
    int workers() const;
    // Whether worker threads, and the engines they keep, are alive.
    bool hasWorkers() const;

    // What a text engine holds while it reads: its models and the work of its part of a page, with
    // its share of the decoded and grey copies, the codes' and faces' work.
    static constexpr int engineMiB = 64;
    // What reading may hold on top of the rest of the application, which a burst of captures
    // (their rows, thumbnails and cards) takes to some 250 MiB of the 400 MiB it may peak at.
    static constexpr int readingMiB = 160;

    // Text engines reading at once: one for every core but one, which stays with the main thread
    // for hanging new captures, as far as they fit in `memoryMiB`; at least one.
    static int enginesAtOnce(int cores, int memoryMiB);
    // For this machine's cores and the memory set aside for reading.
    static int defaultEngines();
    // Pages read at once: one, whose reader splits it over the engines. Each page in a reader of its
    // own held the engines' libraries, the face search and a heap once a page, and split its page
    // onto a second engine as well, so that pages at once were half the engines alive.
    static int defaultWorkers();

private:
    struct State;
    static void runNext(const std::shared_ptr<State>& state, const Job& job, const Completion& completion);
    static void jobFinished(const std::shared_ptr<State>& state, std::size_t ticket, const Job& job,
                            const Completion& completion);
    // Ends the workers and releases the engines when nothing is analysed or waiting.
    void releaseIdleWorkers();
    void endWorkers();

    std::shared_ptr<State> state_;
    std::unique_ptr<QTimer> idleTimer_;
    Release releaseEngines_;
};

} // namespace orvane
