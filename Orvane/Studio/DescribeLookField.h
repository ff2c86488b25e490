#pragma once
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;

namespace orvane {

class EditorDocument;
class LanguageModel;

// A one-line field over the editor's canvas that makes a look from words: "dark square", "bóng
// mềm, 9:16". Return reads the words (the phrase rules, with the language model's reading under
// them where one is set up) away from the main thread and applies what they ask to the look as it
// was when Return was pressed, as one undo step; a look changed meanwhile is overwritten. Words
// that ask for nothing show example words and stay in the field. Ctrl+K puts the focus in it.
// Main thread only.
class DescribeLookField final : public QWidget {
    Q_OBJECT
public:
    static constexpr int fieldWidth = 320;

    // `model` is asked at each Return; none reads the words by the rules alone.
    DescribeLookField(EditorDocument& document, std::function<std::shared_ptr<LanguageModel>()> model,
                      QWidget* parent = nullptr);

    // What Return does.
    void submit();

    bool isWorking() const { return working_; }
    bool notUnderstood() const { return notUnderstood_; }
    QLineEdit* field() const { return field_; }
    QLabel* hintLabel() const { return hint_; }
    QLabel* shortcutLabel() const { return shortcut_; }
    QWidget* spinner() const { return spinner_; }
    // The field row's outline opacity: stronger while the field has the focus.
    double borderOpacity() const;

signals:
    // A reading of the words ended, understood or not.
    void readingEnded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();

    EditorDocument& document_;
    std::function<std::shared_ptr<LanguageModel>()> model_;
    bool working_ = false;
    bool notUnderstood_ = false;
    QWidget* row_ = nullptr;
    QLineEdit* field_ = nullptr;
    QLabel* hint_ = nullptr;
    QLabel* shortcut_ = nullptr;
    QWidget* spinner_ = nullptr;
};

} // namespace orvane
