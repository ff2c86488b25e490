#pragma once
#include <QWidget>

#include <optional>
#include <vector>

namespace orvane {

// A titled group of settings rows drawn on one rounded card. No title draws no heading and
// reserves no line for it.
class SettingsSection : public QWidget {
    Q_OBJECT

public:
    SettingsSection(const std::optional<QString>& title, const std::vector<QWidget*>& rows, QWidget* parent = nullptr);
};

} // namespace orvane
