#pragma once
#include <functional>

namespace orvane {

// The interface's slow work: pictures decoded and scaled, looks drawn, files written, lists read.
//
// It runs on Qt's global pool, but never on more of its threads than the machine has processors,
// and the pool is made that much larger. Qt's raster engine and its image conversions split every
// large image across the global pool, and the thread that asked waits for every piece: the main
// thread, when it paints. Jobs on the global pool's own threads are not split, so a look render
// no longer floods the pool with pieces that a paint's pieces queue behind, and the threads kept
// free take a paint's pieces at once. (Run on a pool of their own, renders split into pieces that
// held the editor's first paint 40 to 80 ms on two cores.)
//
// Jobs wait their turn by priority (higher first; below zero behind what someone waits for), then
// in the order started.
void runInBackground(std::function<void()> job, int priority = 0);

// Returns once no background job runs or waits.
void waitForBackgroundWork();

// How many background jobs run at once; tests narrow it to hold the work back.
int backgroundThreads();
void setBackgroundThreads(int threads);

} // namespace orvane
