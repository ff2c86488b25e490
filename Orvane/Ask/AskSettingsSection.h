#pragma once
#include <QWidget>

#include <functional>
#include <optional>
#include <string>

class QLabel;

namespace orvane {

class AppSettings;
class SettingsRow;

// The Tools pane's short word on asking the captures: how to ask, and what answer to expect here
// (none without recognised text; a sentence when a language model is set up; else the likely
// images with their matching line). No switch of its own. The subtitle follows text recognition
// and the model's address and name at once; the model's availability is asked again whenever the
// section is shown.
class AskSettingsSection final : public QWidget {
    Q_OBJECT

public:
    struct Context {
        AppSettings* settings = nullptr;
        // Whether a language model would answer now.
        std::function<bool()> modelAvailable;
    };

    explicit AskSettingsSection(Context context, QWidget* parent = nullptr);

    SettingsRow& row() const { return *row_; }
    // The subtitle for these circumstances; `remoteHost` is where the model's server lies when it
    // is not on this computer.
    static QString subtitle(bool textRecognition, bool modelAvailable, const std::optional<std::string>& remoteHost);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();

    Context context_;
    SettingsRow* row_;
};

} // namespace orvane
