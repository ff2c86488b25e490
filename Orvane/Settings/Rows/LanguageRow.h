#pragma once
#include "Orvane/App/AppLanguage.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QSettings;

namespace orvane {

// The general pane's language row: the title "Language", a picker of the languages by their own
// names, and while the choice waits for the next start the note "Orvane switches when it opens
// again." and a "Restart Now" button; a language this build has no texts for says so. Choosing writes the override at once and, when the choice
// waits for a restart, asks whether to restart now. Main thread only.
class LanguageRow final : public QWidget {
    Q_OBJECT

public:
    // `isPending` tells whether a choice waits for a restart; `ships` whether this build has the
    // language's texts; `relaunch` quits and opens again.
    LanguageRow(QSettings& defaults, std::function<bool(AppLanguage)> isPending, std::function<bool(AppLanguage)> ships,
                std::function<void()> relaunch, QWidget* parent = nullptr);

    AppLanguage language() const { return language_; }
    bool isPending() const { return isPending_(language_); }
    // The picker's selection: store, write the override, ask to restart when it waits for one.
    void choose(AppLanguage language);

    QComboBox* picker() const { return picker_; }
    QLabel* note() const { return note_; }
    QPushButton* restartButton() const { return restart_; }

private:
    void refresh();

    QSettings& defaults_;
    std::function<bool(AppLanguage)> isPending_;
    std::function<bool(AppLanguage)> ships_;
    std::function<void()> relaunch_;
    AppLanguage language_;
    QComboBox* picker_;
    QLabel* note_;
    QPushButton* restart_;
};

} // namespace orvane
