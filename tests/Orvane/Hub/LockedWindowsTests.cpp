// The windows that show a capture (the editor, Compare, Combine, a bug report) and the lock: it
// takes every one off the screen and the owner's unlock brings them back, a window asked for while
// locked waits for the owner, and whatever one of them hands out (a copy, a save, a share, an
// export, the strip's made picture) asks the owner first, a save dialog left open at the lock too.
#include "Orvane/App/WindowRegistry.h"

#include "Orvane/BugReport/BugReportFeature.h"
#include "Orvane/BugReport/BugReportView.h"
#include "Orvane/Editor/EditorWindow.h"
#include "Orvane/Hub/HubFixture.h"
#include "Orvane/Hub/PremiumState.h"
#include "Orvane/Privacy/PrivacyLock.h"
#include "Orvane/Tools/CombineView.h"
#include "Orvane/Tools/CompareView.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::testing;

namespace {

struct LockedWindowsHub : Hub {
    LockedWindowsHub() : Hub("appLockEnabled=true\ntextRecognitionEnabled=false\nclustersEnabled=false\n") {}

    // Started locked, as the lock is at launch, then opened by the owner with two captures hung.
    AppController& start() {
        HubServices s = services();
        s.writePasteboard = [this](const PasteboardContent& content) { written.push_back(content); };
        hub = std::make_unique<AppController>(*settings, std::move(s));
        hub->start();
        serveUntil([&] { return hub->appliedUpdates() > 0; });
        hub->authenticate();
        answerOwner(true);
        first = hang("first.png");
        second = hang("second.png");
        return *hub;
    }
    template <class Window> Window* newest() const {
        const auto& tools = hub->windows().tools();
        return tools.empty() ? nullptr : qobject_cast<Window*>(tools.back().data());
    }
    // Each window opened as the strip's menus open it, the newest last.
    EditorWindow* editor() {
        const std::size_t before = hub->windows().tools().size();
        hub->openEditor(first, false);
        return serveUntil([&] { return hub->windows().tools().size() > before; }) ? newest<EditorWindow>() : nullptr;
    }
    CompareView* compare() {
        hub->openCompareWindow(first, second);
        return serveUntil([&] { return newest<CompareView>() != nullptr; }) ? newest<CompareView>() : nullptr;
    }
    CombineView* combine() {
        hub->openCombineWindow({first, second});
        return newest<CombineView>();
    }
    BugReportView* bugReport() {
        auto* feature = dynamic_cast<BugReportFeature*>(hub->premium().feature(PremiumState::Slot::bugReport));
        return feature ? qobject_cast<BugReportView*>(feature->openReport({first})) : nullptr;
    }
    bool clipboardHasImage() const {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        return data && data->hasFormat("image/png");
    }
    std::vector<std::string> madeImages() const {
        std::vector<std::string> made;
        for (const Lantern& lantern : hub->lanterns())
            if (lantern.source == LanternSource::derived) made.push_back(lantern.fileURL.filename().string());
        return made;
    }
    void lock() { hub->privacyLock().lock(LockTrigger::of(LockTrigger::Kind::manual)); }

    Lantern first, second;
    std::vector<PasteboardContent> written;
};

// Answers the save dialog the next action opens: the lock comes while it is open, then the file
// is chosen.
void lockWhileTheSaveDialogIsOpen(LockedWindowsHub& h, const fs::path& file) {
    QTimer::singleShot(0, [&h, file] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        h.lock();
        dialog->selectFile(QString::fromStdString(file.string()));
        static_cast<QDialog*>(dialog)->accept();
    });
}

} // namespace

TEST(LockedWindows, TheLockTakesEveryCaptureWindowOffTheScreenAndTheOwnersUnlockBringsThemBack) {
    LockedWindowsHub h;
    auto& hub = h.start();
    std::vector<QPointer<QWidget>> windows = {h.editor(), h.compare(), h.combine(), h.bugReport()};
    for (const auto& window : windows) {
        ASSERT_TRUE(window);
        EXPECT_TRUE(window->isVisible()) << window->windowTitle().toStdString();
    }

    h.lock();
    for (const auto& window : windows) EXPECT_FALSE(window->isVisible()) << window->windowTitle().toStdString();
    // An image read while the lock came opens off the screen.
    QPointer<QWidget> late = h.editor();
    ASSERT_TRUE(late);
    EXPECT_FALSE(late->isVisible());
    // The owner's refusal changes nothing; the owner's check brings every one back, open as it was.
    hub.authenticate();
    h.answerOwner(false);
    for (const auto& window : windows) EXPECT_FALSE(window->isVisible());
    windows.push_back(late);
    hub.authenticate();
    h.answerOwner(true);
    for (const auto& window : windows) EXPECT_TRUE(window && window->isVisible()) << window->windowTitle().toStdString();

    // A window closed while locked stays closed.
    h.lock();
    windows.back()->close();
    hub.authenticate();
    h.answerOwner(true);
    EXPECT_TRUE(serveUntil([&] { return windows.back().isNull(); }));
    EXPECT_EQ(hub.windows().tools().size(), 4u);
}

TEST(LockedWindows, WhileLockedWhatEachWindowHandsOutWaitsForTheOwnerAndARefusalHandsOutNothing) {
    LockedWindowsHub h;
    h.start();
    EditorWindow* editor = h.editor();
    CombineView* combine = h.combine();
    BugReportView* report = h.bugReport();
    ASSERT_TRUE(editor && combine && report);
    QGuiApplication::clipboard()->clear();
    const fs::path edited = h.first.fileURL.parent_path() / "first (edited).png";
    struct Case {
        const char* what;
        std::function<void()> act;
        std::function<bool()> handedOut;
    };
    const std::vector<Case> cases = {
        {"the editor's Copy", [&] { editor->view().copyEdited(); }, [&] { return h.clipboardHasImage(); }},
        {"the editor's Save", [&] { editor->view().save(ImageFileType::png()); }, [&] { return fs::exists(edited); }},
        {"the editor's Share", [&] { editor->view().shareButton()->share(); },
         [&] { return !editor->view().shareButton()->sharedFile().empty(); }},
        {"the report's Copy Markdown", [&] { report->button("Copy Markdown")->click(); }, [&] { return !h.written.empty(); }},
        {"Combine's Hang on Strip", [&] { combine->hangOnStrip(); }, [&] { return !h.madeImages().empty(); }},
    };
    h.lock();
    for (const Case& c : cases) {
        const std::size_t asked = h.ownerAsked.size();
        c.act();
        ASSERT_EQ(h.ownerAsked.size(), asked + 1) << c.what << " asks the owner";
        EXPECT_EQ(h.ownerAsked.back(), "unlock Orvane");
        h.answerOwner(false);
        serveUntil([] { return false; }, 100);
        EXPECT_FALSE(c.handedOut()) << c.what;
    }
    // Confirmed, the action asked for runs.
    editor->view().copyEdited();
    h.answerOwner(true);
    EXPECT_TRUE(serveUntil([&] { return h.clipboardHasImage(); }));
}

TEST(LockedWindows, ASaveDialogLeftOpenAtTheLockWritesOnlyOnceTheOwnerConfirms) {
    LockedWindowsHub h;
    h.start();
    BugReportView* report = h.bugReport();
    CombineView* combine = h.combine();
    ASSERT_TRUE(report && combine);
    const fs::path html = h.folder / "Exports" / "report.html", pdf = h.folder / "Exports" / "combined.pdf";
    fs::create_directories(html.parent_path());

    lockWhileTheSaveDialogIsOpen(h, html);
    report->button("Save HTML…")->click();
    ASSERT_EQ(h.ownerAsked.back(), "unlock Orvane");
    h.answerOwner(false);
    lockWhileTheSaveDialogIsOpen(h, pdf);
    combine->exportPDF();
    ASSERT_EQ(h.ownerAsked.back(), "unlock Orvane");
    h.answerOwner(false);
    serveUntil([] { return false; }, 200);
    EXPECT_FALSE(fs::exists(html));
    EXPECT_FALSE(fs::exists(pdf));

    // Confirmed by the owner, the export is written.
    lockWhileTheSaveDialogIsOpen(h, pdf);
    combine->exportPDF();
    h.answerOwner(true);
    EXPECT_TRUE(serveUntil([&] { return fs::exists(pdf); }));
}
