#pragma once
#include <QObject>

namespace orvane {

// Marks what this application's own text fields put on the clipboard (a copy in the strip's
// search field, in a settings field) with the application's own clipboard type, as its other
// copies are marked, so the clipboard watcher does not take the user's typing for a capture. A
// copy counts as the fields' when this process owns the clipboard, the copy is unmarked, and the
// keyboard is in one of its text fields at that moment. Main thread only.
class OwnFieldCopies final : public QObject {
    Q_OBJECT

public:
    explicit OwnFieldCopies(QObject* parent = nullptr);

    // Whether the object with the keyboard takes typed text.
    static bool isTextField(QObject* focus);

private:
    void clipboardChanged();
};

} // namespace orvane
