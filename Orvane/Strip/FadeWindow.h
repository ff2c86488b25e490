#pragma once
#include <functional>

class QWidget;

namespace orvane {

// Fades a top-level window to the opacity `to` over the given time; `done` runs when it gets there.
void fadeWindow(QWidget& window, double to, int milliseconds, std::function<void()> done = {});

} // namespace orvane
