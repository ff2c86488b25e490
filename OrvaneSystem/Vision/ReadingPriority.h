#pragma once
#include "OrvaneSystem/Support/ThreadNiceness.h"

namespace orvane {

// Reading screenshots is background work: the strip's thread, the interface's own workers and the
// database writes of a new capture go first when the cores are busy.
constexpr int readingSteps = 5;

inline int readingNiceness(int application) { return nicenessBelow(application, readingSteps); }

} // namespace orvane
