#pragma once

namespace orvane {

// Whether a write made on the calling thread may wait out another process's hold on the database
// (the writer's busy time). The application's main thread never does: there a held database refuses
// the write at once, as busy, and the caller keeps what it meant to write for a later try, instead
// of the whole application waiting. Nor does a worker while it holds a lock the main thread takes.
namespace WriterPatience {

bool waits();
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
