#pragma once
#include "Orvane/App/AppLanguage.h"
#include "Support/ScratchFolder.h"

#include <QSettings>

namespace orvane::testing {

// The interface's English texts with their plural forms ("1 capture", "5 minutes"), installed as
// the application does at start; once per process.
inline void useEnglishTexts() {
    static const bool installed = [] {
        ScratchFolder folder;
        QSettings defaults(QString::fromStdString((folder / "Orvane.conf").string()), QSettings::IniFormat);
        AppLanguages::apply(defaults, AppLanguage::english);
        AppLanguages::installTranslation(defaults);
        return true;
    }();
    (void)installed;
}

} // namespace orvane::testing
