#pragma once
#include <QWidget>

namespace orvane {

class AppController;

// The settings section that turns the secret shield on and off. Showing it runs the one-time
// addition of the secret kind.
class ShieldSettingsSection final : public QWidget {
    Q_OBJECT

public:
    explicit ShieldSettingsSection(AppController& controller, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    AppController& controller_;
};

} // namespace orvane
