#pragma once
#include <QWidget>

#include <optional>

class QHBoxLayout;
class QIcon;
class QLabel;

namespace orvane {

// One row of a settings card: a title, an optional explanatory line under it that wraps to show
// all of itself, and a control on the right. Callers pass the divider flag: every row of a card
// but the last shows its line.
class SettingsRow : public QWidget {
    Q_OBJECT

public:
    SettingsRow(const QString& title, const std::optional<QString>& subtitle, bool showsDivider, QWidget* accessory,
                QWidget* parent = nullptr);

    QLabel* titleLabel() const { return title_; }
    QLabel* subtitleLabel() const { return subtitle_; }
    QWidget* accessory() const { return accessory_; }
    // A small picture before the title, such as an application's icon; a null icon shows none.
    void setIcon(const QIcon& icon);
    QLabel* iconLabel() const { return icon_; }
    bool showsDivider() const { return divider_ != nullptr; }

private:
    QHBoxLayout* line_ = nullptr;
    QLabel* icon_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* subtitle_ = nullptr;
    QWidget* accessory_ = nullptr;
    QWidget* divider_ = nullptr;
};

} // namespace orvane
