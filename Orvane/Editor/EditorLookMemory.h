#pragma once
#include "OrvaneCore/Brand/BrandPreset.h"

#include <QObject>
#include <QTimer>

#include <optional>

namespace orvane {

class AppSettings;

// The editor's last look, kept in the settings for the next editor window and for the looks that
// follow it. One for the whole application: a burst of changes in any window (a slider dragged)
// writes only its last look, 0.4 s after the last change, and only when its text differs from what
// is stored. Main thread only.
class EditorLookMemory final : public QObject {
    Q_OBJECT
public:
    static constexpr int quietMilliseconds = 400;

    explicit EditorLookMemory(AppSettings& settings, QObject* parent = nullptr);

    // The look a new editor window starts with: the stored one (clamped into its ranges); without
    // one, the default look when beautifying, else none.
    std::optional<BrandPreset> initialLook(bool beautify) const;
    // Replaces the pending write with this look (none writes empty text).
    void schedule(const std::optional<BrandPreset>& look);
    bool isPending() const { return timer_.isActive(); }

private:
    void write();

    AppSettings& settings_;
    QTimer timer_;
    std::optional<BrandPreset> pending_;
};

} // namespace orvane
