#pragma once
// Qt first: moc reads the model's headers only after Qt's.
#include <QPointer>
#include <QWidget>

#include "OrvaneCore/Clipboard/ClipText.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QTextEdit;

namespace orvane {

// The "Edit Text" window of one copied text: the text (its rich flavour, styled, when it has one)
// to change, Cancel (Escape) and Save (Ctrl+Return). Save hands the text, and for a rich text its
// RTF, to `onSave`; the window closes only once that was kept, and otherwise stays with the reason
// shown, so nothing typed is lost. `onFinish` runs when the window closes, however it closes.
// Main thread only.
class NoteEditorWindow final : public QWidget {
    Q_OBJECT

public:
    using Bytes = std::vector<std::uint8_t>;
    // None when the text was kept; otherwise why not, as the window shows it.
    using SaveHandler = std::function<std::optional<QString>(const std::string& text, std::optional<Bytes> rich)>;

    NoteEditorWindow(const ClipText& item, SaveHandler onSave, std::function<void()> onFinish);

    // Centred on its screen, in front, with the keyboard in the text. The text's floating note, when
    // one is open, stays above ordinary windows: the editor becomes its dialog, so that it opens over it.
    void present(QWidget* note = nullptr);
    const ClipText& item() const { return item_; }
    QTextEdit* editorView() const;
    // What the last refused save said; empty otherwise.
    QString problem() const;

public slots:
    void save();
    void cancel();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    ClipText item_;
    SaveHandler onSave_;
    std::function<void()> onFinish_;
    QPointer<QTextEdit> editor_;
    QLabel* problem_;
};

} // namespace orvane
