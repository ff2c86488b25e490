#pragma once
#include <QDialog>
#include <QPointer>
#include <QWidget>

class QCheckBox;

class QPushButton;

namespace orvane {

class AppController;
class SwitchToggle;

// "Where captures were taken" in the Tools pane: the switch of `captureContextEnabled` and the
// permissions it needs. "Privacy Settings…" shows the browsers that were asked whether Orvane may
// read their pages, and lets the user change each answer.
class ContextSettingsSection : public QWidget {
    Q_OBJECT

public:
    explicit ContextSettingsSection(AppController& controller, QWidget* parent = nullptr);

    SwitchToggle* contextToggle() const { return toggle_; }
    QPushButton* privacyButton() const { return privacy_; }
    // The browsers' answers, made afresh at each press; none before the first.
    QDialog* browserList() const { return list_; }

private:
    void showBrowserList();

    AppController& controller_;
    SwitchToggle* toggle_ = nullptr;
    QPushButton* privacy_ = nullptr;
    QPointer<QDialog> list_;
};

} // namespace orvane
