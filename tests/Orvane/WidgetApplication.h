#pragma once
#include "OrvaneSystem/GuiApplication.h"

namespace orvane::testing {

// The application's tests share one widget application (ORVANE_TEST_WIDGETS makes it one).
inline void ensureWidgetApplication() { orvane::test::ensureGuiApplication(); }

} // namespace orvane::testing
