// Copied texts floating as notes and edited in the "Edit Text" window: where notes open, how many,
// how they follow the history, their keys and links, and what Save does when the store refuses.
#include "Orvane/Clipboard/CopiedTextHistory.h"
#include "Orvane/Hub/HubFixture.h"

#include "Orvane/Notes/FloatingNotePanel.h"
#include "Orvane/Notes/FloatingNotes.h"
#include "Orvane/Notes/NoteEditorWindow.h"
#include "Orvane/Notes/NotesFeature.h"
#include "Orvane/Privacy/PrivacyLock.h"
#include "Orvane/Strip/StripView.h"
#include "OrvaneSystem/Clipboard/RichText.h"

#include <QFontInfo>
#include <QKeyEvent>
#include <QScreen>
#include <QMenu>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::testing;

namespace {

// The id is random on each call, so two calls with the same words make two different notes: panels
// are looked up by id. The kind is passed as nullopt, so where a test expects a text to be treated
// as code or Markdown, the words alone must lead to it.
ClipText floatedText(const std::string& text, std::optional<RichText::Bytes> rich = std::nullopt) {
    return ClipText::make(Uuid::random(), text, std::nullopt, Date{}, std::nullopt, std::move(rich), false);
}

// A bold word and a plain one, as RTF.
RichText::Bytes boldRTF() {
    // Two runs that differ in weight alone, so a save that drops styles shows up as a first run
    // without bold. Joined, they read "Bold and plain", the same words the editor test passes as
    // the plain flavour.
    StyledText text;
    TextStyle bold;
    bold.bold = true;
    text.append("Bold", bold);
    text.append(" and plain", TextStyle{});
    return *RichText::rtfData(text);
}

// sendEvent delivers before it returns and goes to the given widget whatever has the focus, so the
// effect can be checked on the next line. It takes no ownership, which is why the event may live
// on the stack.
void sendKeyTo(QWidget& widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(&widget, &event);
}

// The title has to match exactly. Throwing instead of returning null lets callers use the
// reference without a check, and GoogleTest turns the exception into a failed test.
QPushButton& editorButton(QWidget& window, const QString& title) {
    for (QPushButton* found : window.findChildren<QPushButton*>())
        if (found->text() == title) return *found;
    throw std::runtime_error("no button " + title.toStdString());
}

// primaryScreen needs a QGuiApplication to exist. Since the screen is an argument of show, it is
// evaluated first, so the application is there before show makes its panel.
QScreen& noteScreen() {
    ensureApplication();
    return *QGuiApplication::primaryScreen();
}

} // namespace

// On 1440 by 900, half is 720 by 450, which the limits cut to 460 by 360; centred, that starts at
// (1440 - 460) / 2 = 490 and (900 - 360) / 2 = 270. Each open note moves the next by 24 both ways,
// and the sixth step is back at the start. On 800 by 576 the half, 400 by 288, is under the
// limits: x is 200 + 48 = 248, and y is 24 + 144 + 48 = 216, so the top of the visible area counts
// too.
TEST(FloatingNotes, ANewNoteIsHalfTheScreenAtMost460By360CentredAndCascadesBySixSteps) {
    const struct {
        QRect visible;
        std::size_t open;
        QRect frame;
    } cases[] = {
        {{0, 0, 1440, 900}, 0, {490, 270, 460, 360}},
        {{0, 0, 1440, 900}, 1, {514, 294, 460, 360}},
        {{0, 0, 1440, 900}, 6, {490, 270, 460, 360}},
        {{0, 24, 800, 576}, 2, {248, 216, 400, 288}},
    };
    for (const auto& c : cases) EXPECT_EQ(FloatingNotes::newNoteFrame(c.visible, c.open), c.frame) << c.open;
}

TEST(FloatingNotes, ANinthNoteClosesTheOldestAndAnOpenNoteIsBroughtForward) {
    FloatingNotes notes;
    std::vector<ClipText> texts;
    // Nine texts are made but eight shown at first; the last is held back to push the count over
    // the limit.
    for (int i = 0; i < 9; ++i) texts.push_back(floatedText("note " + std::to_string(i)));
    for (int i = 0; i < 8; ++i) notes.show(texts[std::size_t(i)], std::nullopt, &noteScreen());
    FloatingNotePanel* first = notes.panel(texts[0].id);
    ASSERT_TRUE(first);
    // Without a card the note stands at once where it belongs.
    EXPECT_EQ(first->windowOpacity(), 1.0);
    EXPECT_EQ(first->geometry(), FloatingNotes::newNoteFrame(noteScreen().availableGeometry(), 0));
    // Showing an open text again must neither add a panel nor count towards the limit. It does not
    // make the note younger either: the ninth note below still closes this one as the oldest.
    notes.show(texts[0], std::nullopt, &noteScreen());
    EXPECT_EQ(notes.panel(texts[0].id), first);
    EXPECT_EQ(notes.count(), 8u);

    notes.show(texts[8], std::nullopt, &noteScreen());
    EXPECT_EQ(notes.count(), 8u);
    // The lookup forgets the note at once, although its widget is still alive and fading.
    EXPECT_EQ(notes.panel(texts[0].id), nullptr);
    // Taken before events are served, because the raw pointer dangles once the fade has ended and
    // the panel is deleted.
    QPointer<FloatingNotePanel> fading(first);
    EXPECT_TRUE(serveUntil([&] { return fading.isNull(); })) << "the oldest fades out and goes";
    // Counted after the oldest left: seven open, so the ninth sits one step along.
    EXPECT_EQ(notes.panel(texts[8].id)->geometry().topLeft(),
              FloatingNotes::newNoteFrame(noteScreen().availableGeometry(), 7).topLeft());
}

// Passing a card's rectangle to show starts the note from there, so its final geometry and full
// opacity are reached only while events are served. With reduced motion both must already hold
// when show returns.
TEST(FloatingNotes, ANoteGrowsOutOfItsCardUnlessMotionIsReduced) {
    FloatingNotes notes;
    const ClipText text = floatedText("grows");
    const QRectF card(100, 20, 120, 80);
    notes.show(text, card, &noteScreen());
    FloatingNotePanel* note = notes.panel(text.id);
    ASSERT_TRUE(note);
    // Read before events are served, so the animation has had no chance to finish.
    EXPECT_LT(note->windowOpacity(), 1.0);
    const QRect target = FloatingNotes::newNoteFrame(noteScreen().availableGeometry(), 0);
    // Geometry and opacity are awaited together, as one may reach its end before the other.
    EXPECT_TRUE(serveUntil([&] { return note->geometry() == target && note->windowOpacity() == 1.0; }));

    FloatingNotes still;
    // Has to be set before show, since the two checks after it serve no events and would meet a
    // note still on its way.
    still.reduceMotion = [] { return true; };
    still.show(text, card, &noteScreen());
    EXPECT_EQ(still.panel(text.id)->geometry(), target);
    EXPECT_EQ(still.panel(text.id)->windowOpacity(), 1.0);
}

// sync takes the whole list of texts as it now stands. A note whose id is missing from the list is
// closed, one whose text changed is rendered again, and one whose text is the same keeps its
// document.
TEST(FloatingNotes, NotesFollowTheHistoryRenderedAgainWhenChangedAndClosedWhenGone) {
    FloatingNotes notes;
    // Not const, because the test changes this value later and passes it back under the same id,
    // as an edited entry of the history.
    ClipText kept = floatedText("# Plan\n\n- one\n- two");
    const ClipText gone = floatedText("soon gone");
    notes.show(kept, std::nullopt, &noteScreen());
    notes.show(gone, std::nullopt, &noteScreen());
    FloatingNotePanel* note = notes.panel(kept.id);
    EXPECT_EQ(note->textView().toPlainText().toStdString().find("#"), std::string::npos) << "rendered as Markdown";
    // The document's address stands for one rendering: if it is unchanged after a sync, the note
    // was not rendered again.
    const QTextDocument* before = note->textView().document();

    notes.sync({kept, gone});
    EXPECT_EQ(note->textView().document(), before) << "the same text is not rendered again";
    kept.isPinned = true;
    kept.text = "# Plan\n\n- one\n- two\n- three";
    // One call does both jobs here: it brings the new wording to one note and, by leaving the
    // other text out, closes that one.
    notes.sync({kept});
    // The whole item is compared, so the changed pin has to reach the note along with the words.
    EXPECT_EQ(note->item(), kept);
    EXPECT_NE(note->textView().toPlainText().indexOf("three"), -1);
    EXPECT_EQ(notes.panel(gone.id), nullptr);
    EXPECT_EQ(notes.count(), 1u);

    // Closed and shown again during the fade: a new note.
    notes.close(kept.id);
    // A closing note no longer answers for its id, so show builds another panel. No events are
    // served in between, so the old panel still exists and its address cannot have been reused,
    // which keeps the comparison below meaningful.
    notes.show(kept, std::nullopt, &noteScreen());
    EXPECT_NE(notes.panel(kept.id), note);
}

TEST(FloatingNotes, TheNotesKeysCloseAndZoomWithinTheirBounds) {
    ensureApplication();
    // Escape closes even with Shift and Alt held, while W wants Control alone. Zooming in accepts
    // Equal, and also Plus with Shift, but Alt turns it off. One step in multiplies the zoom by
    // 1.15 and one step out divides by it.
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        bool closes;
        double zoom;
    } cases[] = {
        {Qt::Key_Escape, Qt::NoModifier, true, 1},
        {Qt::Key_Escape, Qt::ShiftModifier | Qt::AltModifier, true, 1},
        {Qt::Key_W, Qt::ControlModifier, true, 1},
        {Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier, false, 1},
        {Qt::Key_Equal, Qt::ControlModifier, false, 1.15},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, false, 1.15},
        {Qt::Key_Equal, Qt::ControlModifier | Qt::AltModifier, false, 1},
        {Qt::Key_Minus, Qt::ControlModifier, false, 1 / 1.15},
    };
    // A fresh note for each case, so every zoom starts from 1 and no close carries over. onClose
    // merely counts here, so the note on the stack outlives the key that closes it.
    for (const auto& c : cases) {
        FloatingNotePanel note(floatedText("keys"), QRect(0, 0, 300, 200));
        int closed = 0;
        note.onClose = [&] { ++closed; };
        // The text view has the keyboard while the note is used.
        sendKeyTo(note.textView(), c.key, c.modifiers);
        EXPECT_EQ(closed, c.closes ? 1 : 0) << c.key;
        EXPECT_DOUBLE_EQ(note.zoom(), c.zoom) << c.key;
    }
    // From 1, the eighth step would give about 3.06 and is held at 3. From 3, the twelfth step
    // down would give about 0.56 and is held at 0.6. Twenty presses are therefore enough to pass
    // both ends.
    FloatingNotePanel note(floatedText("bounds"), QRect(0, 0, 300, 200));
    // These keys go to the note itself, those above to its text view; the same shortcuts have to
    // work by either way in.
    for (int i = 0; i < 20; ++i) sendKeyTo(note, Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(note.zoom(), 3);
    for (int i = 0; i < 20; ++i) sendKeyTo(note, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(note.zoom(), 0.6);
    // Sets the zoom to 1 directly. Steps of 1.15 from 0.6 would miss it, going from about 0.91 to
    // 1.05.
    sendKeyTo(note, Qt::Key_0, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(note.zoom(), 1);
}

// The schemes that open are a short list of http, https and mailto, compared without regard to
// case, and the other schemes tried here are refused. A web scheme alone is not enough:
// "https:relative" names no host and stays closed.
TEST(FloatingNotes, OnlyWebAndMailLinksOfANoteOpen) {
    const struct {
        const char* link;
        bool opens;
    } cases[] = {
        {"https://example.org/page", true}, {"http://example.org", true},  {"mailto:someone@example.org", true},
        {"HTTPS://EXAMPLE.ORG", true},      {"file:///etc/passwd", false}, {"orvane://wipe", false},
        {"javascript:alert(1)", false},     {"https:relative", false},     {"ftp://example.org/file", false},
    };
    for (const auto& c : cases) EXPECT_EQ(FloatingNotePanel::opensLink(QUrl(c.link)), c.opens) << c.link;
}

// The save callback answers with nullopt when the text was stored, or with the reason it was not.
// A reason is kept as the window's problem and leaves it open; an accepted save or a cancel closes
// it and reports that it finished, once.
TEST(NoteEditor, SaveIsCtrlReturnCancelIsEscapeAndARefusedSaveKeepsTheWindowOpenWithTheReason) {
    ensureApplication();
    std::vector<std::string> saved;
    // Captured by reference, so resetting it later makes the next save of the same window succeed.
    std::optional<QString> refusal = QString("This text is no longer in the clipboard history.");
    int finished = 0;
    auto* editor = new NoteEditorWindow(
        floatedText("print(value)"),
        [&](const std::string& text, std::optional<NoteEditorWindow::Bytes> rich) {
            EXPECT_FALSE(rich) << "a plain copy saves no rich flavour";
            saved.push_back(text);
            return refusal;
        },
        [&] { ++finished; });
    QPointer<NoteEditorWindow> window(editor);
    // Allowed here because this window is on the heap. The second one below lives on the stack and
    // must not delete itself on closing.
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->present();
    EXPECT_EQ(editor->windowTitle(), "Edit Text");
    EXPECT_EQ(editor->size(), QSize(520, 380));
    EXPECT_TRUE(QFontInfo(editor->editorView()->font()).fixedPitch()) << "a call reads as code";
    EXPECT_EQ(editorButton(*editor, "Save").shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Return));
    EXPECT_EQ(editorButton(*editor, "Cancel").shortcut(), QKeySequence(Qt::Key_Escape));
    // The cursor of a freshly opened editor stands at the start, so the words go in front of the
    // call.
    editor->editorView()->textCursor().insertText("x = ");
    editorButton(*editor, "Save").click();
    // The callback records the text before it refuses, so this refused attempt counts as the first
    // of the two saves checked below.
    ASSERT_EQ(saved, std::vector<std::string>{"x = print(value)"});
    EXPECT_TRUE(editor->isVisible()) << "nothing typed is lost";
    EXPECT_EQ(editor->problem(), *refusal);
    EXPECT_EQ(finished, 0);

    refusal.reset();
    editorButton(*editor, "Save").click();
    EXPECT_EQ(saved.size(), 2u);
    EXPECT_EQ(finished, 1);
    // The deletion asked for on closing happens later, in the event loop, so the guarded pointer
    // has to be waited for.
    EXPECT_TRUE(serveUntil([&] { return window.isNull(); }));

    // Should cancelling ever save, the callback would add a third entry, and the last check on the
    // count would fail.
    NoteEditorWindow cancelled(floatedText("plain words"), [&](auto&&...) {
        saved.push_back("cancelled?");
        return std::optional<QString>();
    }, [&] { ++finished; });
    cancelled.present();
    EXPECT_FALSE(QFontInfo(cancelled.editorView()->font()).fixedPitch());
    editorButton(cancelled, "Cancel").click();
    EXPECT_FALSE(cancelled.isVisible());
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(saved.size(), 2u);
}

TEST(NoteEditor, ARichTextIsEditedWithItsStylesAndSavedAsRTFWithoutTrailingLineFeeds) {
    ensureApplication();
    std::optional<NoteEditorWindow::Bytes> rich;
    // The finish callback is left empty, so saving has to manage without one.
    NoteEditorWindow editor(floatedText("Bold and plain", boldRTF()), [&](const std::string&, std::optional<NoteEditorWindow::Bytes> r) {
        rich = std::move(r);
        return std::optional<QString>();
    }, {});
    editor.present();
    // Without rich text accepted, the styles would be gone from the editor before the save.
    ASSERT_TRUE(editor.editorView()->acceptRichText());
    QTextCursor end(editor.editorView()->document());
    end.movePosition(QTextCursor::End);
    // Typed text takes the format of what stands before it, so " too" joins the plain run. The two
    // line feeds leave empty paragraphs at the end, which the save has to drop.
    end.insertText(" too\n\n");
    editor.save();
    ASSERT_TRUE(rich);
    const auto styled = RichText::fromRTF(*rich);
    ASSERT_TRUE(styled);
    EXPECT_EQ(styled->plainText(), "Bold and plain too");
    ASSERT_FALSE(styled->runs.empty());
    EXPECT_TRUE(styled->runs.front().style.bold);
    EXPECT_EQ(styled->runs.front().text, "Bold");
}

namespace {

// The hub with a real copied-text history.
struct NotesHub : Hub {
    using Hub::Hub;
    // The clock moves on before each text, so no two share a time. The hub learns of the store's
    // changes later, hence the wait until both lists are equally long. What comes back is the
    // hub's own list in its own order, not the order given. EXPECT is used because ASSERT cannot
    // stand in a function that returns a value.
    std::vector<ClipText> add(const std::vector<std::string>& texts) {
        for (const auto& t : texts) {
            clock->advance(1);
            clips->add(t, std::nullopt, std::nullopt, false);
        }
        EXPECT_TRUE(serveUntil([&] { return hub->clipHistory().texts().size() == clips->items().size(); }));
        return hub->clipHistory().texts();
    }
};

} // namespace

TEST(FloatingNotes, TheHubFloatsATextByItsMenuAndClosesItsNoteWhenTheTextLeavesTheHistory) {
    NotesHub h;
    auto& hub = h.started();
    const auto texts = h.add({"kept", "## Deleted soon"});
    StripView view;
    auto menu = hub.clipTextMenu(view, texts[0]);
    const auto actions = menu->actions();
    const auto floatItem = std::ranges::find(actions, QStringLiteral("Float on Screen"), &QAction::text);
    ASSERT_NE(floatItem, actions.end());
    (*floatItem)->trigger();
    ASSERT_TRUE(hub.notes().floatingNotes().panel(texts[0].id));
    // The menu is built from the state at the moment of asking, so a second one is needed to see
    // the other label.
    const auto menuAgain = hub.clipTextMenu(view, texts[0]);
    const auto again = menuAgain->actions();
    EXPECT_NE(std::ranges::find(again, QStringLiteral("Stop Floating"), &QAction::text), again.end());

    hub.notes().toggleFloatingNote(texts[1]);
    ASSERT_TRUE(hub.notes().floatingNotes().panel(texts[1].id));
    // Removed from the store, not through the hub, so the note can go only after the hub has
    // noticed the change.
    h.clips->remove(texts[1].id);
    EXPECT_TRUE(serveUntil([&] { return hub.notes().floatingNotes().panel(texts[1].id) == nullptr; }));
    EXPECT_TRUE(hub.notes().floatingNotes().panel(texts[0].id));
    hub.notes().toggleFloatingNote(texts[0]);
    EXPECT_EQ(hub.notes().floatingNotes().count(), 0u);
}

TEST(NoteEditor, TheHubSavesTheEditIntoTheHistoryAndSaysWhyAnEmptyOrVanishedTextIsNotSaved) {
    NotesHub h;
    auto& hub = h.started();
    const auto texts = h.add({"first draft"});
    // Floated before the edit, so the test can follow the saved words from the store through the
    // hub's history to the open note.
    hub.notes().toggleFloatingNote(texts[0]);
    hub.editClipText(texts[0]);
    NoteEditorWindow* editor = hub.notes().noteEditor();
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->editorView()->toPlainText(), "first draft");

    editor->editorView()->setPlainText("  \n ");
    // Spaces and line feeds alone count as empty. The same window must still be the current editor
    // afterwards, with the reason shown.
    editor->save();
    EXPECT_EQ(hub.notes().noteEditor(), editor);
    EXPECT_EQ(editor->problem(), "An empty text cannot be saved.");

    editor->editorView()->setPlainText("second draft");
    editor->save();
    EXPECT_EQ(hub.notes().noteEditor(), nullptr);
    // The editor is gone as soon as save returns, but the history and the note catch up while
    // events are served. The note is still found under the old id, so an edit replaces the words
    // and keeps the id.
    ASSERT_TRUE(serveUntil([&] { return hub.clipHistory().texts().front().text == "second draft"; }));
    EXPECT_TRUE(serveUntil([&] {
        return hub.notes().floatingNotes().panel(texts[0].id)->textView().toPlainText() == "second draft";
    })) << "the floating note shows the new text";

    // A second edit closes the first without saving; the text gone meanwhile is said so.
    hub.editClipText(hub.clipHistory().texts().front());
    QPointer<NoteEditorWindow> first = hub.notes().noteEditor();
    hub.editClipText(hub.clipHistory().texts().front());
    EXPECT_TRUE(serveUntil([&] { return first.isNull(); }));
    NoteEditorWindow* second = hub.notes().noteEditor();
    ASSERT_TRUE(second);
    // The id from before the edit still names the text. Waiting for the empty history makes sure
    // the save below meets a text that is really gone.
    h.clips->remove(texts[0].id);
    ASSERT_TRUE(serveUntil([&] { return hub.clipHistory().texts().empty(); }));
    second->editorView()->setPlainText("third draft");
    second->save();
    EXPECT_EQ(hub.notes().noteEditor(), second);
    EXPECT_EQ(second->problem(), "This text is no longer in the clipboard history.");
    second->close();
}

// Notes and the text editor show copied texts clear, which the lock seals: they leave the screen
// with it, and the owner's check brings them back as they were, an edit not yet saved included.
TEST(FloatingNotes, TheLockTakesTheNotesAndTheTextEditorOffTheScreenAndTheOwnersCheckBringsThemBack) {
    NotesHub h("appLockEnabled=true\n");
    auto& hub = h.started();
    // authenticate asks for the owner and answerOwner gives the answer, so the two belong together
    // in this order, here and after the lock.
    hub.authenticate();
    h.answerOwner(true);
    const auto texts = h.add({"IBAN DE89 3704 0044 0532 0130 00"});
    hub.notes().toggleFloatingNote(texts[0]);
    hub.editClipText(texts[0]);
    // Guarded pointers show that the same widgets come back. If the lock closed and later rebuilt
    // them, these would turn null and the assertion after the second check would stop the test.
    QPointer<QWidget> note = hub.notes().floatingNotes().panel(texts[0].id);
    QPointer<NoteEditorWindow> editor = hub.notes().noteEditor();
    ASSERT_TRUE(note && editor);
    // These words exist in the widget alone, so they survive only if the window is hidden and not
    // closed.
    editor->editorView()->setPlainText("IBAN DE89 (unsaved)");
    ASSERT_TRUE(note->isVisible() && editor->isVisible());

    hub.privacyLock().lock(LockTrigger::of(LockTrigger::Kind::manual));
    // No events are served after the lock, so both windows must be hidden by the time lock
    // returns.
    EXPECT_FALSE(note->isVisible());
    EXPECT_FALSE(editor->isVisible());
    hub.authenticate();
    h.answerOwner(true);
    ASSERT_TRUE(note && editor);
    EXPECT_TRUE(note->isVisible());
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->editorView()->toPlainText(), "IBAN DE89 (unsaved)");
}
