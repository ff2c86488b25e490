// The compare and combine windows as the hub opens them: from the lantern menu and from one
// lantern dropped on another.
#include "Orvane/App/WindowRegistry.h"
#include "Orvane/Strip/StripView.h"
#include "Orvane/Tools/CombineView.h"
#include "Orvane/Tools/CompareView.h"

#include "Orvane/Hub/HubFixture.h"

#include <QMenu>

#include <fstream>

using namespace orvane;
using namespace orvane::testing;

namespace {

struct ToolsHub : Hub {
    Lantern hangFile(const fs::path& file, LanternKind kind) {
        const std::size_t applied = hub->appliedUpdates();
        auto lantern = hub->hangCapture({file, LanternSource::screenshotFolder, CaptureOrigin::unknown(), kind, std::nullopt});
        EXPECT_TRUE(serveUntil([&] { return hub->appliedUpdates() > applied; })) << file;
        return *lantern;
    }
    Lantern hangRecording(const std::string& name) {
        fs::create_directories(folder / "Incoming");
        std::ofstream(folder / "Incoming" / name) << "movie";
        return hangFile(folder / "Incoming" / name, LanternKind::video);
    }
    std::vector<QWidget*> tools() const {
        std::vector<QWidget*> open;
        for (const auto& tool : hub->windows().tools())
            if (tool) open.push_back(tool.data());
        return open;
    }
    QAction* entry(const QMenu& menu, const QString& title) {
        for (QAction* a : menu.actions())
            if (a->text() == title) return a;
        return nullptr;
    }
};

} // namespace

TEST(ToolWindows, TheMenuCombinesTheImagesOfASelectionAndComparesExactlyTwo) {
    ToolsHub h;
    h.started();
    const Lantern first = h.hang("a.png");
    const Lantern recording = h.hangRecording("clip.mov");
    const Lantern second = h.hang("b.png");
    StripView view;
    view.setSelection({first.id, recording.id, second.id});

    // Right on a recording of the selection: no combine entry; three targets: no compare.
    auto menu = h.hub->lanternContextMenu(view, recording.id);
    EXPECT_FALSE(h.entry(*menu, "Combine 3 Images…"));
    EXPECT_FALSE(h.entry(*menu, "Compare"));
    menu = h.hub->lanternContextMenu(view, second.id);
    EXPECT_FALSE(h.entry(*menu, "Compare"));
    QAction* combine = h.entry(*menu, "Combine 3 Images…");
    ASSERT_TRUE(combine);
    combine->trigger();
    ASSERT_EQ(h.tools().size(), 1u);
    auto* combined = qobject_cast<CombineView*>(h.tools().front());
    ASSERT_TRUE(combined);
    EXPECT_EQ(combined->windowTitle(), "Combine 2 Images");
    EXPECT_EQ(combined->size(), QSize(760, 600));
    EXPECT_EQ(combined->files(), (std::vector<fs::path>{first.fileURL, second.fileURL}));

    // Hanging saves the picture as a made image named "Combined …" and closes the window.
    const std::size_t rows = h.repository->rows().size();
    combined->hangOnStrip();
    ASSERT_TRUE(serveUntil([&] { return h.repository->rows().size() == rows + 1; }));
    const Lantern made = h.repository->rows().back();
    EXPECT_EQ(made.source, LanternSource::derived);
    EXPECT_EQ(made.fileURL.parent_path(), h.directories.made());
    EXPECT_TRUE(made.fileURL.filename().string().starts_with("Combined ")) << made.fileURL;
    EXPECT_TRUE(serveUntil([&] { return h.tools().empty(); }));

    // A recording and an image are two to compare, but the recording's file is no image: nothing
    // opens. Two images: each choice opens a window of its own. The files are read one choice after
    // another, so when both image windows are open the recording's were read too.
    view.setSelection({recording.id, first.id});
    h.entry(*h.hub->lanternContextMenu(view, recording.id), "Compare")->trigger();
    view.setSelection({first.id, second.id});
    for (int i = 0; i < 2; ++i) h.entry(*h.hub->lanternContextMenu(view, second.id), "Compare")->trigger();
    ASSERT_TRUE(serveUntil([&] { return h.tools().size() == 2; }));
    QCoreApplication::processEvents();
    ASSERT_EQ(h.tools().size(), 2u);
    for (QWidget* window : h.tools()) {
        EXPECT_TRUE(qobject_cast<CompareView*>(window));
        EXPECT_EQ(window->windowTitle(), "Compare");
        EXPECT_EQ(window->size(), QSize(900, 640));
    }
}

TEST(ToolWindows, ALanternDroppedOnAnotherComparesThemUnlessAFileIsGone) {
    ToolsHub h;
    h.started();
    const Lantern gone = h.hang("gone.png");
    const Lantern before = h.hang("before.png");
    const Lantern after = h.hang("after.png");
    fs::remove(gone.fileURL);
    h.hub->compareDropped({gone.id}, after.id);
    h.hub->compareDropped({after.id}, gone.id);
    // The files are read one drop after another: once the good pair's window is open, the others
    // were read and opened nothing.
    h.hub->compareDropped({before.id, gone.id}, after.id);
    ASSERT_TRUE(serveUntil([&] { return h.tools().size() == 1; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(h.tools().size(), 1u);
    h.hub->compareDropped({}, after.id);
    h.hub->compareDropped({LanternID::make()}, after.id);
    QCoreApplication::processEvents();
    EXPECT_EQ(h.tools().size(), 1u);
}
