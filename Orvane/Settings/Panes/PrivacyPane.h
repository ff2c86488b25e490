#pragma once
#include <QWidget>

#include <functional>
#include <optional>
#include <string>

namespace orvane {

class PrivacyControls;
class LockSection;
class PrivacyReportSection;
class PrivateCapturesSection;
class SwitchToggle;
class VeilSection;
class WipeSection;

// Every privacy setting in one column: the veil, private captures, the lock, the wipe with the
// private captures' lifetime and the backup exclusion, the metadata taken off what leaves, and the
// privacy report. It keeps no state: each control reads the settings and changes them through the
// hub, which asks for the owner first when the application is locked and a change protects less.
class PrivacyPane : public QWidget {
    Q_OBJECT

  public:
    // `chooseApp` asks the user for an application to make private; none: the desktop's dialog.
    explicit PrivacyPane(PrivacyControls& controller,
                         std::function<std::optional<std::string>()> chooseApp = {},
                         QWidget* parent = nullptr);

    VeilSection* veil() const { return veil_; }
    PrivateCapturesSection* privateCaptures() const { return privateCaptures_; }
    LockSection* lock() const { return lock_; }
    WipeSection* wipe() const { return wipe_; }
    SwitchToggle* scrubToggle() const { return scrubToggle_; }
    PrivacyReportSection* report() const { return report_; }

  private:
    QWidget* sharingSection(PrivacyControls& controller);

    VeilSection* veil_;
    PrivateCapturesSection* privateCaptures_;
    LockSection* lock_;
    WipeSection* wipe_;
    SwitchToggle* scrubToggle_ = nullptr;
    PrivacyReportSection* report_;
};

} // namespace orvane
