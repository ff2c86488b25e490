#pragma once
#include "Orvane/Rules/RuleRows.h"
#include "OrvaneCore/Rules/CaptureRule.h"

#include <QDialog>
#include <QPointer>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QScrollArea;
class QVBoxLayout;

namespace orvane {

class RulesFeature;

// The sheet in which a rule is made or changed: its name, its conditions (all must match) and its
// actions, each kind at most once, a note on when it runs, and Delete Rule, Cancel and the button
// that hands the finished rule back. Nothing is stored while it is open; only a complete rule can
// be handed back. Window-modal over the settings; main thread.
class RuleEditor : public QDialog {
    Q_OBJECT

public:
    struct Services {
        RuleRowServices rows;
        // The user's shortcuts, read off the main thread (it may run a program); sorted here.
        std::function<std::vector<std::string>()> listShortcuts;
        // Runs a job off the main thread.
        std::function<void(std::function<void()>)> background;
    };
    using OnSave = std::function<void(const CaptureRule&, const std::optional<Strip>&)>;

    // `strips`: the main strip first, then the user's; `newStrip`, a strip a template wants that is
    // not made yet, is offered after them.
    RuleEditor(RulesFeature& feature, std::vector<Strip> strips, bool isNew, std::optional<Strip> newStrip,
               CaptureRule rule, OnSave onSave, Services services, QWidget* parent = nullptr);

    const CaptureRule& rule() const { return rule_; }
    const std::vector<std::string>& shortcuts() const { return shortcuts_; }

    // The kinds the add menus offer for a rule.
    static std::vector<RuleCondition::Field> addableConditions(const CaptureRule& rule);
    static std::vector<RuleAction::Field> addableActions(const CaptureRule& rule);
    // When the rule runs; empty without conditions.
    static QString phaseNote(const CaptureRule& rule);

    // Parts a person reaches.
    QLineEdit* nameField() const { return name_; }
    QPushButton* confirmButton() const { return confirm_; }
    QPushButton* cancelButton() const { return cancel_; }
    QPushButton* deleteButton() const { return delete_; }
    QToolButton* addConditionButton() const { return addCondition_; }
    QToolButton* addActionButton() const { return addAction_; }
    QLabel* phaseLabel() const { return phase_; }
    std::vector<RuleLine*> conditionRows() const { return conditionRows_; }
    std::vector<RuleLine*> actionRows() const { return actionRows_; }

    // Trims the name and hands the rule back; nothing unless the rule is complete.
    void confirm();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* section(const QString& header, QVBoxLayout*& rows, QToolButton*& add, const QString& addTitle);
    void rebuildRows();
    // The name's placeholder, the note, the confirm button and the add menus, after any change.
    void changed();
    void loadShortcuts();
    // As high as what it holds once laid out, up to the screen; past that its content scrolls.
    void fitHeight();
    void scheduleFit();

    RulesFeature& feature_;
    std::vector<Strip> strips_;
    bool isNew_;
    std::optional<Strip> newStrip_;
    CaptureRule rule_;
    OnSave onSave_;
    Services services_;
    std::vector<std::string> shortcuts_;
    bool listing_ = false;
    bool fitScheduled_ = false;

    QScrollArea* scroller_ = nullptr;
    QWidget* content_ = nullptr;
    QLineEdit* name_ = nullptr;
    QVBoxLayout* conditionList_ = nullptr;
    QVBoxLayout* actionList_ = nullptr;
    QToolButton* addCondition_ = nullptr;
    QToolButton* addAction_ = nullptr;
    QLabel* phase_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* confirm_ = nullptr;
    std::vector<RuleLine*> conditionRows_;
    std::vector<RuleLine*> actionRows_;
};

} // namespace orvane
