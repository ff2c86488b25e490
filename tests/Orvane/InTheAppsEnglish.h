#pragma once
#include "Orvane/App/AppLanguage.h"

#include <QCoreApplication>
#include <QTranslator>

#include <memory>
#include <vector>

namespace orvane::testing {

// The English the app shows: its own plural forms ("1 image") installed as at start, for the life
// of the scope. Without them a test reads Qt's bare source text ("1 images"), which no person sees.
class InTheAppsEnglish {
public:
    InTheAppsEnglish() : translators_(AppLanguages::translators(AppLanguages::development).value_or(Translators{})) {
        for (const auto& translator : translators_) QCoreApplication::installTranslator(translator.get());
    }
    ~InTheAppsEnglish() {
        for (const auto& translator : translators_) QCoreApplication::removeTranslator(translator.get());
    }
    InTheAppsEnglish(const InTheAppsEnglish&) = delete;
    InTheAppsEnglish& operator=(const InTheAppsEnglish&) = delete;
    bool loaded() const { return !translators_.empty(); }

private:
    using Translators = std::vector<std::unique_ptr<QTranslator>>;
    Translators translators_;
};

} // namespace orvane::testing
