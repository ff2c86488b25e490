#pragma once
#include <QWidget>

#include <memory>

class QSettings;

namespace orvane {

class LanguageRow;

// The General page as this build has it: the interface language, over the application's own
// settings file; the rest of its settings are not available yet.
class GeneralPane : public QWidget {
    Q_OBJECT

public:
    explicit GeneralPane(QWidget* parent = nullptr);
    ~GeneralPane() override;

    LanguageRow* languageRow() const { return language_; }

private:
    std::unique_ptr<QSettings> defaults_;
    LanguageRow* language_;
};

} // namespace orvane
