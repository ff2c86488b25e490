#pragma once
// The whole hub and its settings, for the programs that measure the hub's own operations as one
// piece (the benchmarks of its queues and of forgetting a capture). Windows, panes and views
// never include this: they are handed what they use.
#include "Orvane/Hub/AppController.h"
#include "Orvane/Settings/AppSettings.h"
