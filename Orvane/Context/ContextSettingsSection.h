#pragma once
#include <QDialog>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>

class QCheckBox;

class QPushButton;

namespace orvane {

class AppSettings;
class BrowserContextReader;
class SwitchToggle;

// "Where captures were taken" in the Tools pane: the switch of `captureContextEnabled` and the
// permissions it needs. "Privacy Settings…" shows the browsers that were asked whether Orvane may
// read their pages, and lets the user change each answer.
class ContextSettingsSection : public QWidget {
    Q_OBJECT

public:
    struct Context {
        AppSettings* settings = nullptr;
        // The browsers' answers, as the context feature keeps them; none without the feature.
        std::function<std::shared_ptr<BrowserContextReader>()> browsers;
        // An application's name as the desktop shows it, from its id.
        std::function<std::string(const std::string&)> applicationName;
    };

    explicit ContextSettingsSection(Context context, QWidget* parent = nullptr);

    SwitchToggle* contextToggle() const { return toggle_; }
    QPushButton* privacyButton() const { return privacy_; }
    // The browsers' answers, made afresh at each press; none before the first.
    QDialog* browserList() const { return list_; }

private:
    void showBrowserList();

    Context context_;
    SwitchToggle* toggle_ = nullptr;
    QPushButton* privacy_ = nullptr;
    QPointer<QDialog> list_;
};

} // namespace orvane
