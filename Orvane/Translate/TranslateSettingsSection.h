#pragma once
#include "Orvane/Translate/TranslateFeature.h"

#include <QWidget>

class QComboBox;

namespace orvane {

class AppSettings;

// "Translation" in the Tools pane: the language images are translated into, Automatic (stored
// as the empty string) or one the installed pairs translate into. The list is fetched again each
// time the section comes on screen, apart from the feature's own; until it arrives, and when it
// lacks the stored choice, that choice still shows by name and stays selected.
class TranslateSettingsSection : public QWidget {
    Q_OBJECT

public:
    TranslateSettingsSection(AppSettings& settings, TranslateFeature::Fetch fetch = TranslateFeature::installedLanguages(),
                             QWidget* parent = nullptr);

    QComboBox* picker() const { return picker_; }
    const QStringList& languages() const { return languages_; }

signals:
    // The section's own list arrived.
    void languagesLoaded();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fillPicker();

    AppSettings& settings_;
    TranslateFeature::Fetch fetch_;
    QComboBox* picker_ = nullptr;
    QStringList languages_;
    // Which fetch is the latest: an earlier one that ends later is not shown.
    int fetching_ = 0;
};

} // namespace orvane
