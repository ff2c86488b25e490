#pragma once
#include "OrvaneCore/Model/Lantern.h"

class QSettings;

namespace orvane {

class ShortcutRunner;

// Runs the user's capture shortcut (the setting "captureShortcut", spaces and tabs trimmed) with a
// new lantern's file. Lanterns the application made itself run nothing. Whatever the shortcut does,
// or a shortcut that cannot start, leaves no trace here. Answers whether one was started.
bool runCaptureShortcut(QSettings& defaults, const Lantern& lantern, const ShortcutRunner& runner);

} // namespace orvane
