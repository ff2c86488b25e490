#pragma once
#include <QWidget>

namespace orvane {

class AppController;
class RulesList;

// The settings window's Rules pane: the list of the running application's rules, over its settings.
class RulesPane : public QWidget {
    Q_OBJECT

public:
    explicit RulesPane(AppController& controller, QWidget* parent = nullptr);
    RulesList* list() const { return list_; }

private:
    RulesList* list_ = nullptr;
};

} // namespace orvane
