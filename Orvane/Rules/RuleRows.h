#pragma once
#include "Orvane/Rules/RuleTitles.h"
#include "OrvaneCore/Rules/CaptureRule.h"

#include <QWidget>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QHBoxLayout;
class QPushButton;

namespace orvane {

// What the rows ask of the desktop: an application chosen by the user (its id), and a folder
// chosen in a dialog that starts in the given folder (none when cancelled). Main thread; both block.
struct RuleRowServices {
    std::function<std::optional<std::string>()> chooseApplication;
    std::function<std::optional<std::filesystem::path>(const std::filesystem::path& start)> chooseFolder;
    std::filesystem::path home;
};

// A chip's choices after a tap: a selected one goes (every copy of it, the rest in their order); an
// unselected one joins, the selection then following the order of `all`.
template <class T> std::vector<T> choicesAfterTap(const std::vector<T>& all, const std::vector<T>& selected, const T& tapped) {
    const auto has = [](const std::vector<T>& list, const T& value) { return std::find(list.begin(), list.end(), value) != list.end(); };
    std::vector<T> next;
    if (has(selected, tapped)) {
        for (const T& value : selected)
            if (!(value == tapped)) next.push_back(value);
        return next;
    }
    for (const T& value : all)
        if (has(selected, value) || value == tapped) next.push_back(value);
    return next;
}

// A path as the rows show it: the home folder as "~".
QString abbreviatedPath(const std::string& path, const std::filesystem::path& home);

// One line of the rule editor: the kind's title in a column of its own, the controls, and a button
// that removes the line.
class RuleLine : public QWidget {
    Q_OBJECT

public:
    RuleLine(const QString& title, std::function<void()> remove, QWidget* parent = nullptr);
    // Replaces the controls.
    void setContent(QWidget* content);
    QWidget* content() const { return content_; }
    QPushButton* removeButton() const { return remove_; }

private:
    QHBoxLayout* row_;
    QWidget* content_ = nullptr;
    QPushButton* remove_;
};

// Capsule chips that toggle, one per choice in the order given; a tap hands its index on.
class RuleChips : public QWidget {
    Q_OBJECT

public:
    RuleChips(const QStringList& names, const std::vector<bool>& selected, std::function<void(int)> tapped,
              QWidget* parent = nullptr);
    QPushButton* chip(int index) const { return chips_[std::size_t(index)]; }

private:
    std::vector<QPushButton*> chips_;
};

// A condition of the rule being edited, read and written whole through `get` and `set`.
class RuleConditionRow : public RuleLine {
    Q_OBJECT

public:
    RuleConditionRow(std::function<RuleCondition()> get, std::function<void(RuleCondition)> set,
                     std::function<void()> remove, RuleRowServices services, QWidget* parent = nullptr);

private:
    // Builds the controls anew from the condition.
    void refresh();
    void write(RuleCondition condition, bool rebuild);
    QWidget* appContent(const RuleCondition::App& app);

    std::function<RuleCondition()> get_;
    std::function<void(RuleCondition)> set_;
    RuleRowServices services_;
};

// An action of the rule being edited. `strips` are the strips a strip action offers, named by
// `stripName`; `shortcuts` the names the shortcut action offers (may be empty).
class RuleActionRow : public RuleLine {
    Q_OBJECT

public:
    RuleActionRow(std::function<RuleAction()> get, std::function<void(RuleAction)> set, std::vector<Strip> strips,
                  std::vector<std::string> shortcuts, RuleTitles::StripName stripName, std::function<void()> remove,
                  RuleRowServices services, QWidget* parent = nullptr);
    // The list arrives after the row was made.
    void setShortcuts(std::vector<std::string> shortcuts);

private:
    void refresh();
    void write(RuleAction action, bool rebuild);
    QWidget* stripContent(const StripID& strip);
    QWidget* folderContent(const std::string& path);
    QWidget* snoozeContent(const RuleWake& wake);
    QWidget* shortcutContent(const std::string& name);

    std::function<RuleAction()> get_;
    std::function<void(RuleAction)> set_;
    std::vector<Strip> strips_;
    std::vector<std::string> shortcuts_;
    RuleTitles::StripName stripName_;
    RuleRowServices services_;
};

} // namespace orvane
