/*
 * Builds the editing window around a QTextEdit, loads the copied text into it and hands the edited
 * result to a callback. Rich text is rebuilt run by run through a cursor by fill, with formatOf
 * and blockOf translating the styles; other text is set as plain. save turns the document back
 * into plain text and, for a rich copy, RTF, and closes the window only when the callback returns
 * no reason. Cancelling and a successful save both end in closeEvent, which runs the finish
 * callback at most once.
 */
#include "Orvane/Notes/NoteEditorWindow.h"

#include "Orvane/Layers/SystemFonts.h"
#include "OrvaneCore/Layers/CodeText.h"
#include "OrvaneCore/Notes/Markdown.h"
#include "OrvaneSystem/Clipboard/RichText.h"
#include "OrvaneSystem/Desktop/X11Windows.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWindow>

namespace orvane {

namespace {

QColor colourOf(const InkCleaner::Color& c) {
    return QColor::fromRgbF(float(c.red), float(c.green), float(c.blue), float(c.alpha));
}

// A run as it was copied; without a colour of its own it is black, as on the white page.
QTextCharFormat formatOf(const TextStyle& style, double defaultSize) {
    QTextCharFormat format;
    QFont font = SystemFonts::regular(style.pointSize.value_or(defaultSize), style.bold ? QFont::Bold : QFont::Normal);
    // Only the family is replaced; the size and weight chosen above stay.
    if (style.fontFamily) font.setFamilies({QString::fromStdString(*style.fontFamily)});
    font.setItalic(style.italic);
    format.setFont(font);
    format.setFontUnderline(style.underline != 0);
    format.setFontStrikeOut(style.strikethrough != 0);
    format.setForeground(style.foreground ? colourOf(*style.foreground) : QColor(Qt::black));
    if (style.background) format.setBackground(colourOf(*style.background));
    if (style.link) {
        format.setAnchor(true);
        format.setAnchorHref(QString::fromStdString(*style.link));
    }
    return format;
}

QTextBlockFormat blockOf(const std::optional<ParagraphStyle>& paragraph) {
    QTextBlockFormat format;
    if (!paragraph) return format;
    switch (paragraph->alignment) {
    // AlignAbsolute keeps the paragraph at the physical left even in right-to-left text, where Qt
    // would mirror a plain AlignLeft.
    case ParagraphStyle::Alignment::left: format.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute); break;
    case ParagraphStyle::Alignment::center: format.setAlignment(Qt::AlignHCenter); break;
    case ParagraphStyle::Alignment::right: format.setAlignment(Qt::AlignRight); break;
    case ParagraphStyle::Alignment::justified: format.setAlignment(Qt::AlignJustify); break;
    case ParagraphStyle::Alignment::natural: break;
    }
    format.setLeftMargin(paragraph->leftIndent);
    // Qt adds this to the left margin: a margin of 36 with an indent of -18 starts the first line
    // at 18 and the others at 36.
    format.setTextIndent(paragraph->firstLineIndent);
    format.setRightMargin(paragraph->rightIndent);
    format.setTopMargin(paragraph->spaceBefore);
    format.setBottomMargin(paragraph->spaceAfter);
    return format;
}

// Writes the runs in order at one cursor. Each line feed starts a new paragraph, and a run without
// one continues the paragraph the previous run ended in.
void fill(QTextDocument& document, const StyledText& text) {
    QTextCursor cursor(&document);
    for (const StyledRun& run : text.runs) {
        const QTextCharFormat format = formatOf(run.style, 12);
        const QStringList pieces = QString::fromStdString(run.text).split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            // The explicit empty format stops the new paragraph from inheriting the margins and
            // alignment of the one before.
            if (i > 0) cursor.insertBlock(QTextBlockFormat(), format);
            // A run such as "Title\n" splits into "Title" and an empty piece. That empty piece
            // leaves the new paragraph plain, since its settings come from the run that fills it
            // next.
            if (run.style.paragraph && (i == 0 || !pieces[i].isEmpty())) cursor.setBlockFormat(blockOf(run.style.paragraph));
            cursor.insertText(pieces[i], format);
        }
    }
}

} // namespace

NoteEditorWindow::NoteEditorWindow(const ClipText& item, SaveHandler onSave, std::function<void()> onFinish)
    : QWidget(nullptr, Qt::Window), item_(item), onSave_(std::move(onSave)), onFinish_(std::move(onFinish)),
      editor_(new QTextEdit(this)), problem_(new QLabel(this)) {
    setObjectName("NoteEditor");
    setWindowTitle(tr("Edit Text"));
    // Closing this window must not count as closing the last one, which could end the whole
    // application.
    setAttribute(Qt::WA_QuitOnClose, false);
    setMinimumSize(320, 220);
    resize(520, 380);

    // save reads this setting back to decide whether to produce RTF.
    editor_->setAcceptRichText(item.rich.has_value());
    editor_->setUndoRedoEnabled(true);
    editor_->document()->setDocumentMargin(10);
    const auto rich = item.rich ? RichText::fromRTF(*item.rich) : std::nullopt;
    if (rich) {
        // The copy's own colours are meant for a light page.
        QPalette page = editor_->palette();
        page.setColor(QPalette::Base, Qt::white);
        page.setColor(QPalette::Text, Qt::black);
        editor_->setPalette(page);
        fill(*editor_->document(), *rich);
        // Filling through the cursor marks the document as changed, though the user has typed
        // nothing yet.
        editor_->document()->setModified(false);
    } else {
        // Also reached when the copy has RTF that could not be read; its plain text is shown
        // instead. Markdown and code get a fixed-width font so that their columns line up.
        const bool fixed = Markdown::looksLikeMarkdown(item.text) || CodeText::containsCallSyntax(item.text);
        editor_->setFont(fixed ? SystemFonts::monospaced(13) : SystemFonts::regular(14));
        editor_->setPlainText(QString::fromStdString(item.text));
    }
    editor_->moveCursor(QTextCursor::Start);

    auto* cancelButton = new QPushButton(tr("Cancel"), this);
    cancelButton->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(cancelButton, &QPushButton::clicked, this, &NoteEditorWindow::cancel);
    auto* saveButton = new QPushButton(tr("Save"), this);
    saveButton->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return));
    connect(saveButton, &QPushButton::clicked, this, &NoteEditorWindow::save);
    problem_->setObjectName("SaveProblem");
    problem_->setWordWrap(true);
    problem_->setStyleSheet("color: #c0392b;");
    problem_->hide();

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(16, 0, 16, 14);
    buttons->addWidget(problem_, 1);
    buttons->addStretch();
    buttons->addWidget(cancelButton);
    buttons->addWidget(saveButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(editor_, 1);
    layout->addLayout(buttons);
}

void NoteEditorWindow::present(QWidget* note) {
    // Subtracting the centre of the window's own rectangle gives its top left corner. A 520 by 380
    // window in a free area of 1920 by 1040 at the origin lands at (700, 330).
    if (const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    if (note) {
        // Only a dialog is made transient by the platform; a window manager stacks a transient above
        // its parent, in the parent's layer.
        setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
        // Forces the native window into being, because windowHandle() is null before that. This
        // and the flag change come before show(), as changing the flags hides a visible window.
        winId();
        windowHandle()->setTransientParent(note->windowHandle());
    }
    show();
    raise();
    activateWindow();
    X11Windows::activate(static_cast<X11Windows::WindowID>(winId()));
    if (editor_) editor_->setFocus();
}

QTextEdit* NoteEditorWindow::editorView() const { return editor_.data(); }

// isHidden() reads the label's own flag, so a reason is still returned while the window itself is
// not on screen.
QString NoteEditorWindow::problem() const { return problem_->isHidden() ? QString() : problem_->text(); }

void NoteEditorWindow::save() {
    if (!editor_) return;
    const std::string text = editor_->toPlainText().toStdString();
    // Stays empty for a copy that had no rich flavour, so a plain text does not gain one by being
    // edited.
    std::optional<Bytes> rich;
    if (item_.rich && editor_->acceptRichText())
        rich = RichText::rtfData(RichText::normalize(RichText::fromDocument(*editor_->document(), true)));
    // Without a handler the save counts as accepted and the window closes.
    if (const auto refused = onSave_ ? onSave_(text, std::move(rich)) : std::nullopt) {
        problem_->setText(*refused);
        problem_->show();
        return;
    }
    close();
}

// Drops the edits without asking, since closing does not call onSave_.
void NoteEditorWindow::cancel() { close(); }

void NoteEditorWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // The callback is moved out before it runs, so a second close event, even one caused by the
    // callback itself, finds nothing to call.
    if (auto finish = std::exchange(onFinish_, {})) finish();
}

} // namespace orvane
