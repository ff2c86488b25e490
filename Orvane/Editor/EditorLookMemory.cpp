/*
 * Carries the last look between editor windows through the settings: schedule() holds the newest
 * look in memory, and write() encodes and stores it once the timer has run out.
 */
#include "Orvane/Editor/EditorLookMemory.h"

#include "Orvane/Settings/AppSettings.h"
#include "OrvaneCore/Brand/StudioLooks.h"

namespace orvane {

EditorLookMemory::EditorLookMemory(AppSettings& settings, QObject* parent) : QObject(parent), settings_(settings) {
    timer_.setSingleShot(true);
    timer_.setInterval(quietMilliseconds);
    connect(&timer_, &QTimer::timeout, this, &EditorLookMemory::write);
}

std::optional<BrandPreset> EditorLookMemory::initialLook(bool beautify) const {
    if (auto stored = StudioLooks::decode(settings_.editorLookJSON())) return stored->sanitized();
    if (beautify) return BrandPreset::named("");
    return std::nullopt;
}

void EditorLookMemory::schedule(const std::optional<BrandPreset>& look) {
    pending_ = look;
    // Starting a running timer begins its interval again: changes at 0, 300 and 600 ms lead to one
    // write at about 1000 ms.
    timer_.start();
}

void EditorLookMemory::write() {
    const std::string text = StudioLooks::encode(pending_);
    if (text != settings_.editorLookJSON()) settings_.setEditorLookJSON(text);
}

} // namespace orvane
