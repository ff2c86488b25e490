#pragma once
#include <QWidget>

#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace orvane {

class SettingsHub;
struct LanguageModelServerCheck;

// The language model Orvane answers and describes with: the address of an OpenAI-compatible
// server and the model's name there, each stored when its editing ends, and a check that asks the
// server, off the main thread, whether it answers and serves that model. A check overtaken by an
// edit, a change of the settings or a later check is dropped.
class LanguageModelSection final : public QWidget {
    Q_OBJECT

public:
    explicit LanguageModelSection(SettingsHub& controller, QWidget* parent = nullptr);

    QLineEdit* addressField() const { return address_; }
    QLineEdit* modelField() const { return model_; }
    QPushButton* checkButton() const { return check_; }
    QLabel* verdictLabel() const { return verdict_; }

    // What a check found, for the model named.
    static QString verdict(const LanguageModelServerCheck& check, const std::string& model, bool hasAddress);

private:
    void storeFields();
    void showStored();
    void forgetCheck();
    void startCheck();

    SettingsHub& controller_;
    QLineEdit* address_;
    QLineEdit* model_;
    QPushButton* check_;
    QLabel* verdict_ = nullptr;
    int checks_ = 0;
};

} // namespace orvane
