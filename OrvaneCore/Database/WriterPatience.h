#pragma once

namespace orvane {

// Whether a write made on the calling thread may wait out another process's hold on the database
// (the writer's busy time). The application's main thread never does: there a held database refuses
// the write after a moment, as busy, and the caller keeps what it meant to write for a later try,
// instead of the whole application waiting. Nor does a worker while it holds a lock the main thread
// takes.
namespace WriterPatience {

bool waits();
// What a thread that does not wait still rides out: the moment another process's reader takes to
// open or close the file (its look at the log's index, a checkpoint as it goes), never a hold.
constexpr int impatientMilliseconds = 20;
// For the rest of the calling thread's life.
void neverWaitOnThisThread();

// For a scope on the calling thread.
class NoWait {
public:
    NoWait();
    ~NoWait();
    NoWait(const NoWait&) = delete;
    NoWait& operator=(const NoWait&) = delete;

private:
    bool waited_;
};

} // namespace WriterPatience

} // namespace orvane
