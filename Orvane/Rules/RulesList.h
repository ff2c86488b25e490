#pragma once
#include "Orvane/Rules/RuleEditor.h"
#include "Orvane/Rules/RuleStrips.h"
#include "OrvaneCore/Model/Strip.h"
#include "OrvaneCore/Rules/CaptureRule.h"
#include "OrvaneCore/Rules/RuleTemplate.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <set>
#include <vector>

class QContextMenuEvent;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace orvane {

class AppSettings;
class RulesFeature;
class SwitchToggle;
class ToggleRow;

// A rule on its way into the editor: the rule, whether it is new, and a strip a template wants
// that does not exist yet.
struct RuleDraft {
    CaptureRule rule;
    bool isNew = false;
    std::optional<Strip> newStrip;
};

// One rule of the list: its name (or its summary), its summary, Edit… and its switch; a context
// menu edits, duplicates and deletes it.
class RuleRow : public QWidget {
    Q_OBJECT

public:
    RuleRow(RulesFeature& feature, const CaptureRule& rule, const QString& summary, bool showsDivider,
            std::function<void()> edit, QWidget* parent = nullptr);

    const CaptureRule& rule() const { return rule_; }
    QLabel* titleLabel() const { return title_; }
    QLabel* summaryLabel() const { return summary_; }
    // The whole summary, however much of it the row has room for.
    QString summary() const;
    QPushButton* editButton() const { return edit_; }
    SwitchToggle* toggle() const { return toggle_; }
    bool showsDivider() const { return divider_ != nullptr; }
    // The context menu as it would open now; owned by the caller.
    QMenu* makeMenu();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    RulesFeature& feature_;
    CaptureRule rule_;
    std::function<void()> editRule_;
    QLabel* title_;
    QLabel* summary_;
    QPushButton* edit_;
    SwitchToggle* toggle_;
    QWidget* divider_ = nullptr;
};

// The Rules pane of the settings: the rules in their order, with their switches, reordered by
// dragging; new rules empty or from a template; the counter; and, while text recognition is off and
// a rule needs the text, a switch to turn it on. Changes go through the rules feature only. Main
// thread.
class RulesList : public QWidget {
    Q_OBJECT

public:
    using Context = RuleStrips;

    RulesList(Context context, AppSettings& settings, RulesFeature& feature, RuleEditor::Services services,
              QWidget* parent = nullptr);
    // The desktop's dialogs and the user's shortcuts folder behind the editor.
    static RuleEditor::Services desktopServices(QWidget* dialogParent);

    RuleDraft draft(RuleTemplate which) const;
    // The editor's hand-back: a template's new strip is made only while the rule still moves
    // captures to it, before the rule is stored.
    void saveDraft(const CaptureRule& rule, const std::optional<Strip>& newStrip);
    bool needsRecognitionNote() const;
    // Opens the editor sheet on the draft.
    void edit(RuleDraft draft);
    void moveRules(const std::set<int>& offsets, int destination);

    // What a person reaches.
    QToolButton* addButton() const { return add_; }
    QLabel* counter() const { return counter_; }
    QListWidget* list() const { return list_; }
    QWidget* emptyState() const { return empty_; }
    ToggleRow* recognitionNote() const { return recognition_; }
    // What the read of the stored rules left out or cut; none when it kept them whole.
    QLabel* storedNote() const { return storedNote_; }
    std::vector<RuleRow*> rows() const;
    RuleEditor* editor() const { return editor_; }

private:
    void rebuild();
    void rebuildMenu();

    Context context_;
    AppSettings& settings_;
    RulesFeature& feature_;
    RuleEditor::Services services_;
    QListWidget* list_ = nullptr;
    QWidget* empty_ = nullptr;
    QToolButton* add_ = nullptr;
    QLabel* counter_ = nullptr;
    ToggleRow* recognition_ = nullptr;
    QLabel* storedNote_ = nullptr;
    QPointer<RuleEditor> editor_;
    bool rebuilding_ = false;
};

} // namespace orvane
