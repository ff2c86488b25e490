#!/bin/bash
# Every entry point of the application walked at a year of captures: 100,000 real screenshots (a
# tenth of them put out), the copied-text history full, twenty rules and three strips, with the
# end-to-end sweep (tests/e2e/SweepTests.cpp) at its full size. It prints each entry point with
# the longest it held the main thread (the GetLatestCapture intent asked every 20 ms) and its time
# to done, and the machine's load; it fails any hold over 100 ms.
#   bench/bench_sweep.sh [build folder] [captures] [limit in ms]
#   ORVANE_SWEEP_STEPS, ORVANE_SWEEP_PERF and ORVANE_SWEEP_PROFILE pass through to the case (see its head).
#   (needs xvfb-run, dbus-run-session, gdbus, xdotool, openbox, xclip)
set -euo pipefail
build=${1:-build}
build=$(cd "$build" && pwd)
export ORVANE_SWEEP_CAPTURES=${2:-100000} ORVANE_SWEEP_LIMIT_MS=${3:-100}
echo "bench_sweep: $ORVANE_SWEEP_CAPTURES captures, limit $ORVANE_SWEEP_LIMIT_MS ms; load $(cut -d' ' -f1-3 /proc/loadavg)"
exec xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" dbus-run-session -- "$build/bin/OrvaneE2ETests" \
    --gtest_filter=Sweep.EveryEntryPointAtAYearOfCapturesAnswersWithoutHoldingTheMainThread
