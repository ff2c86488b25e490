#pragma once
#include <QWidget>

#include <functional>

namespace orvane {

class AppSettings;
class ShieldFeature;

// The settings section that turns the secret shield on and off. Showing it runs the one-time
// addition of the secret kind.
class ShieldSettingsSection final : public QWidget {
    Q_OBJECT

public:
    struct Context {
        AppSettings* settings = nullptr;
        // The shield's feature; none where the hub holds no shield.
        std::function<ShieldFeature*()> shield;
    };

    explicit ShieldSettingsSection(Context context, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    Context context_;
};

} // namespace orvane
