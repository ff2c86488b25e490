// What the strip's gestures do: a click copies a lantern (Ctrl or Shift select it), a double click
// opens it, a long press edits it, its pills pin it, put it out or run its extra action; dragging
// lanterns out hands their files over and holds the strip out until the drag ends; files dropped
// on the strip hang there pinned; a click on a copied text copies it and a double click on a link
// opens it.
#include "Orvane/Hub/AppController.h"

#include "Orvane/PasteQueue/PasteQueueFeature.h"
#include "Orvane/Settings/AppSettings.h"
#include "Orvane/Strip/StripView.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QMenu>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <algorithm>
#include <exception>

namespace orvane {

namespace {

QUrl fileUrl(const std::filesystem::path& file) { return QUrl::fromLocalFile(QString::fromStdString(file.string())); }

} // namespace

void AppController::clickLantern(StripView& view, const LanternID& id, Qt::KeyboardModifiers modifiers) {
    const auto found = lantern(id);
    if (!found) return;
    auto selection = view.selection();
    if (modifiers & (Qt::ControlModifier | Qt::ShiftModifier)) {
        if (!selection.erase(id)) selection.insert(id);
        view.setSelection(std::move(selection));
        return;
    }
    if (!selection.empty()) view.setSelection({});
    // Alt-click reaches the strip only where the window manager leaves it to applications; the
    // lantern menu's Copy Text is the road that always works.
    if (modifiers & Qt::AltModifier) copyText(*found);
    else copyLanterns({*found});
}

std::shared_ptr<QMenu> AppController::lanternMenu(StripView& view, const LanternID& id) {
    const auto found = lantern(id);
    if (!found) return nullptr;
    auto menu = std::make_shared<QMenu>();
    QPointer<AppController> self(this);
    const Lantern clicked = *found;
    // The selection counts when the clicked lantern is part of it, in the strip's order.
    std::vector<Lantern> chosen;
    if (const auto selection = view.selection(); selection.contains(id))
        for (const Lantern& lit : lanterns_)
            if (selection.contains(lit.id)) chosen.push_back(lit);
    addFeatureMenuItems(*menu, clicked, chosen);
    if (clicked.kind == LanternKind::image && recognizedText(id)) {
        QAction* copy = menu->addAction(tr("Copy Text"), [self, clicked] {
            if (self) self->copyText(clicked);
        });
        copy->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C));
    }
    if (menu->isEmpty()) return nullptr;
    return menu;
}

void AppController::openLanternInPreview(const LanternID& id) {
    // No Preview here: the file's default application opens it.
    if (const auto found = lantern(id); found && !QDesktopServices::openUrl(fileUrl(found->fileURL)))
        logError("No application opened " + found->fileURL.filename().string());
}

void AppController::editLantern(const LanternID& id) {
    const auto found = lantern(id);
    if (!found) return;
    switch (found->kind) {
    case LanternKind::file:
        if (!QDesktopServices::openUrl(fileUrl(found->fileURL)))
            logError("No application opened " + found->fileURL.filename().string());
        break;
    case LanternKind::video:
        if (services_.logNotice) services_.logNotice("The trim window is not available in this build");
        break;
    case LanternKind::image:
        if (services_.logNotice) services_.logNotice("The editor is not available in this build");
        break;
    }
}

void AppController::pressLanternButton(LanternPill pill, const LanternID& id) {
    const auto found = lantern(id);
    if (!found) return;
    switch (pill) {
    case LanternPill::pin:
        togglePin(*found);
        break;
    case LanternPill::putOut:
        putOut({id});
        break;
    case LanternPill::extra:
        if (const auto action = extraAction(*found)) action->action();
        break;
    }
}

void AppController::compareDropped(const std::vector<LanternID>& dropped, const LanternID& onto) {
    if (dropped.empty() || !lantern(dropped.front()) || !lantern(onto)) return;
    if (services_.logNotice) services_.logNotice("The compare window is not available in this build");
}

void AppController::editClipText(const ClipText&) {
    if (services_.logNotice) services_.logNotice("The note editor is not available in this build");
}

void AppController::contextMenuOpen(bool isOpen) {
    reveal_.handle(RevealInput::contextMenu(isOpen), uptime());
    if (!isOpen) updateStripPresence(false);
}

void AppController::shelveDroppedFiles(const std::vector<std::filesystem::path>& files) {
    for (const auto& file : files) {
        const QPoint pointer = QCursor::pos();
        const LanternKind kind = lanternKindOfFile(file).value_or(LanternKind::file);
        hangCapture(CaptureEvent{file, LanternSource::shelf, CaptureOrigin::cursor(pointer.x(), pointer.y()), kind,
                                 std::nullopt});
        try {
            const auto lit = services_.store->lanterns();
            const auto hung = std::find_if(lit.begin(), lit.end(),
                                           [&](const Lantern& l) { return l.fileURL == file.lexically_normal(); });
            if (hung != lit.end() && !hung->isPinned()) services_.store->pin(hung->id, LanternStore::pinLimit);
        } catch (const std::exception& error) {
            logError(std::string("A dropped file was not pinned: ") + error.what());
        }
    }
}

std::optional<std::filesystem::path> AppController::dragFileURL(const LanternID& id, bool /*beautified*/) {
    const auto found = lantern(id);
    if (!found) return std::nullopt;
    // The strip stays out for the drag, as it does for a menu.
    reveal_.handle(RevealInput::contextMenu(true), uptime());
    stripOverlay_->setDraggingLanterns(true);
    // Beautified copies need the studio, which this build lacks: the lantern's own file goes.
    return found->fileURL;
}

void AppController::clickClipText(const ClipText& text, Qt::KeyboardModifiers modifiers) {
    if (modifiers & (Qt::ControlModifier | Qt::ShiftModifier)) return;
    if (services_.copyClipTexts) services_.copyClipTexts({text});
}

bool AppController::handleStripKey(const QKeyEvent& event) { return handleFeatureKey(event, hoveredLantern_); }

void AppController::openClipLink(const ClipText& text) {
    if (text.kind != ClipTextKind::link) return;
    const QUrl url(QString::fromStdString(text.text).trimmed());
    // A copied text is anyone's words: only web and mail addresses open, never a file or a
    // handler that some application registered for its own scheme.
    static const QStringList openable = {QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("mailto")};
    if (!url.isValid() || !openable.contains(url.scheme().toLower())) {
        logError("A copied link was not opened: only web and mail addresses open");
        return;
    }
    if (!QDesktopServices::openUrl(url)) logError("No application opened the link");
}

std::shared_ptr<QMenu> AppController::clipTextMenu(const ClipText& text) {
    PasteQueueFeature* queue = pasteQueue();
    if (!queue) return nullptr;
    auto menu = std::make_shared<QMenu>();
    queue->addClipMenuItem(*menu, text.text);
    return menu;
}

} // namespace orvane
