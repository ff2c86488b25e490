/*
 * Holds one flag per thread, true at first, which NoWait clears and then restores, so scopes nest.
 */
#include "OrvaneCore/Database/WriterPatience.h"

namespace orvane::WriterPatience {

namespace {

thread_local bool patient = true;

} // namespace

bool waits() { return patient; }

void neverWaitOnThisThread() { patient = false; }

NoWait::NoWait() : waited_(patient) { patient = false; }

NoWait::~NoWait() { patient = waited_; }

} // namespace orvane::WriterPatience
