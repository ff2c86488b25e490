#pragma once
#include <QMessageBox>
#include <QObject>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace orvane {

// An alert that does not block: a message, optional details, an icon for its style, an optional
// extra view and its buttons, in a window kept above others and centred on the screen. The call
// returns at once; the alert stays until one of its buttons is pressed, which closes it, forgets
// it and then runs that button's action (which may show another alert). Several can be open at
// once, each closing on its own. Main thread only.
class NonModalAlert final : public QObject {
    Q_OBJECT

public:
    enum class Style { informational, warning, critical };
    struct Button {
        std::string title;
        std::function<void()> action;
    };

    // At least one button: an alert without one could never close (std::invalid_argument).
    static void show(const std::string& message, const std::optional<std::string>& informative, Style style,
                     QWidget* accessory, std::vector<Button> buttons);
    // The alert with one "OK" button that only closes it, as failures reach the user.
    static void showMessage(const std::string& message);

    // The alerts on screen, oldest first; the list is what keeps them alive.
    static const std::vector<NonModalAlert*>& open();
    QMessageBox& box() const { return *box_; }
    // Presses the button at that index, as a click would.
    void press(int index);

private:
    NonModalAlert(const std::string& message, const std::optional<std::string>& informative, Style style,
                  QWidget* accessory, std::vector<Button> buttons);
    ~NonModalAlert() override;
    void finished();

    QMessageBox* box_;
    std::vector<std::function<void()>> actions_;
    std::vector<QAbstractButton*> buttons_;
};

} // namespace orvane
