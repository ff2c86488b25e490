#pragma once
#include "Orvane/Rules/RuleStrips.h"

#include <QWidget>

namespace orvane {

class AppSettings;
class RulesFeature;
class RulesList;

// The settings window's Rules pane: the list of the running application's rules, over its settings.
class RulesPane : public QWidget {
    Q_OBJECT

public:
    struct Context {
        AppSettings* settings = nullptr;
        // The rules' slot holds the feature for the whole run; a test hub may hold something else there.
        RulesFeature* feature = nullptr;
        RuleStrips strips;
    };

    explicit RulesPane(Context context, QWidget* parent = nullptr);
    RulesList* list() const { return list_; }

private:
    RulesList* list_ = nullptr;
};

} // namespace orvane
