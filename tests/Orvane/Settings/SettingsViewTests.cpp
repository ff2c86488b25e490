/*
 * Checks the settings window from its pane table up to the registry that owns the window. The raw
 * values, titles, tints and search terms come first, then the search as a static function, then a
 * view whose search field, rows and showPane calls are driven in sequence. In that long test each
 * step starts from the pane and search text the one before it left, so the order of its steps
 * matters. The last test builds no widget: it reads the settings sources from disk and looks for
 * mentions of the hub's controller.
 */
#include "Orvane/App/WindowRegistry.h"
#include "Orvane/Settings/Panes/AboutPane.h"
#include "Orvane/Settings/Rows/LanguageRow.h"
#include "Orvane/Settings/Panes/StripPane.h"
#include "Orvane/Settings/Panes/StripPreview.h"
#include "Orvane/Settings/Panes/UnavailablePane.h"
#include "Orvane/Settings/Window/SettingsPanes.h"
#include "Orvane/Settings/Window/SettingsView.h"
#include "Orvane/Settings/Window/SidebarRow.h"
#include "Orvane/Symbols/Symbols.h"
#include "Orvane/WidgetApplication.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace orvane;
using namespace orvane::testing;

namespace {

using enum SettingsPane;
using Panes = std::vector<SettingsPane>;

// Relies on each pane's detail holding a label with the object name PaneHeading.
QString heading(const SettingsView& view) { return view.detail()->findChild<QLabel*>("PaneHeading")->text(); }

// Collects every highlighted row, so comparing with a single pane also proves that no second row
// is lit. It asks isHidden and not isVisible because the view in these tests is never shown, and a
// child of an unshown window is never visible.
std::vector<SettingsPane> selectedRows(const SettingsView& view) {
    Panes selected;
    for (SettingsPane pane : allSettingsPanes)
        if (view.row(pane)->isSelected() && !view.row(pane)->isHidden()) selected.push_back(pane);
    return selected;
}

} // namespace

TEST(SettingsPane, RawValuesTitlesSymbolsAndTints) {
    ensureWidgetApplication();
    EXPECT_EQ(toRaw(capture), "capture");
    EXPECT_EQ(toRaw(folders), "folders");
    for (SettingsPane pane : allSettingsPanes) {
        // Going to the raw value and back must give the same pane.
        EXPECT_EQ(fromRaw<SettingsPane>(toRaw(pane)), pane);
        EXPECT_TRUE(Symbols::knows(SettingsPanes::symbolName(pane))) << toRaw(pane);
        EXPECT_FALSE(Symbols::glyph(SettingsPanes::symbolName(pane)).isNull()) << toRaw(pane);
    }
    // Exact raw values only: not a capital letter, not a title.
    EXPECT_FALSE(fromRaw<SettingsPane>("Capture"));
    // "Screenshots" is the title of the pane whose raw value is "capture", so a title must not be
    // taken for a raw value.
    EXPECT_FALSE(fromRaw<SettingsPane>("Screenshots"));
    EXPECT_EQ(SettingsPanes::title(capture), "Screenshots");
    EXPECT_EQ(SettingsPanes::title(folders), "Watched Folders");
    for (SettingsPane grey : {shortcuts, about}) EXPECT_EQ(SettingsPanes::tint(grey), SettingsPanes::tint(general));
    EXPECT_NE(SettingsPanes::tint(strip), SettingsPanes::tint(general));
    EXPECT_TRUE(SettingsPanes::searchTerms(folders).isEmpty());
    EXPECT_TRUE(SettingsPanes::searchTerms(rules).isEmpty());
    // The sizes are pinned, so adding or removing a search term of these two panes means changing
    // the number here.
    EXPECT_EQ(SettingsPanes::searchTerms(general).size(), 11);
    EXPECT_EQ(SettingsPanes::searchTerms(strip).size(), 17);
}

TEST(SettingsWindow, SearchFindsPanesByTitleAndRowLabelsIgnoringCaseAndDiacritics) {
    ensureWidgetApplication();
    const Panes every(allSettingsPanes.begin(), allSettingsPanes.end());
    // Blanks around the query are ignored, and a query of blanks alone finds every pane, as an
    // empty one does. "watch" finds folders by its title, Watched Folders, since that pane has no
    // search terms, but finds capture by its terms, as "Screenshots" does not contain the word.
    const std::vector<std::pair<QString, Panes>> cases{
        {"", every},
        {" \t ", every},
        {"ROADMAP", {roadmap}},
        {"  watch\t", {capture, folders, tools}},
        {"about", {about}},
        {"Sóund WHEN", {general, strip}},
        {"prívá", {privacy}},
        {"check for updates…", {general}},
        {"xyzzy", {}},
    };
    for (const auto& [query, expected] : cases) EXPECT_EQ(SettingsView::visiblePanes(query), expected) << query.toStdString();
}

TEST(SettingsWindow, TheSidebarListsWhatTheSearchFindsAndMovesTheSelectionOffHiddenPanes) {
    ensureWidgetApplication();
    SettingsView view(privacy);
    EXPECT_EQ(view.listedPanes().size(), allSettingsPanes.size());
    EXPECT_TRUE(view.showsGroupSeparator());
    EXPECT_FALSE(view.showsNoResults());
    EXPECT_EQ(selectedRows(view), Panes{privacy});
    EXPECT_EQ(heading(view), "Privacy");

    view.searchField()->setText("watch");
    EXPECT_EQ(view.listedPanes(), (Panes{capture, folders, tools}));
    EXPECT_EQ(view.pane(), capture) << "the first pane found replaces one the search hides";
    EXPECT_EQ(heading(view), "Screenshots");
    EXPECT_FALSE(view.showsGroupSeparator());

    // The longer word no longer finds capture, so the selection moves on to folders.
    view.searchField()->setText("watched");
    EXPECT_EQ(view.pane(), folders);
    // Capture is listed first again, but the selection moves only when the search hides the
    // selected pane.
    view.searchField()->setText("watch");
    EXPECT_EQ(view.pane(), folders) << "a pane still found stays selected";

    view.searchField()->setText("xyzzy");
    EXPECT_TRUE(view.listedPanes().empty());
    EXPECT_TRUE(view.showsNoResults());
    EXPECT_FALSE(view.showsGroupSeparator());
    // With nothing found there is no pane to move to, so the last one stays.
    EXPECT_EQ(heading(view), "Watched Folders") << "the detail keeps its pane";

    view.searchField()->setText("about");
    EXPECT_EQ(view.listedPanes(), Panes{about});
    EXPECT_FALSE(view.showsGroupSeparator());
    EXPECT_EQ(view.pane(), about);

    // Asking for a pane the search hides shows it, keeps the search and highlights no row.
    view.showPane(tools);
    EXPECT_EQ(heading(view), "Tools");
    EXPECT_EQ(view.searchField()->text(), "about");
    // The tools row is hidden by the search, so the helper leaves it out, though tools is the
    // current pane.
    EXPECT_TRUE(selectedRows(view).empty());

    // Clearing the search never changes the selection.
    view.searchField()->clear();
    EXPECT_EQ(view.pane(), tools);
    EXPECT_EQ(selectedRows(view), Panes{tools});
    EXPECT_TRUE(view.showsGroupSeparator());

    view.row(rules)->click();
    EXPECT_EQ(view.pane(), rules);
    EXPECT_EQ(selectedRows(view), Panes{rules});
}

TEST(SettingsWindow, PanesThisBuildLacksOnlySayTheyAreNotAvailable) {
    ensureWidgetApplication();
    SettingsView view(general);
    // About, roadmap and general are checked on their own and skip the rest. The checks at the end
    // of the loop hold for the remaining panes.
    for (SettingsPane pane : allSettingsPanes) {
        view.showPane(pane);
        QWidget* detail = view.detail();
        EXPECT_EQ(heading(view), SettingsPanes::title(pane));
        if (pane == about) {
            EXPECT_TRUE(detail->findChild<AboutPane*>());
            continue;
        }
        if (pane == roadmap) {
            // Without a roadmap service there is nothing below the title.
            EXPECT_FALSE(detail->findChild<UnavailablePane*>());
            // The one label is the heading itself.
            EXPECT_TRUE(detail->findChildren<QLabel*>().size() == 1) << "only the title";
            continue;
        }
        if (pane == general) {
            // The language row is there; the rest says it is not available.
            EXPECT_TRUE(detail->findChild<LanguageRow*>());
            EXPECT_TRUE(detail->findChild<UnavailablePane*>());
            continue;
        }
        EXPECT_TRUE(detail->findChild<UnavailablePane*>()) << toRaw(pane);
        EXPECT_TRUE(detail->findChildren<QAbstractButton*>().isEmpty()) << toRaw(pane) << " offers a control";
        if (pane == strip) {
            // The preview at the top, 120 points high.
            const auto* place = detail->findChild<StripPane*>();
            ASSERT_TRUE(place);
            // Equal minimum and maximum heights fix the preview's height, whatever the window's
            // size.
            EXPECT_EQ(place->preview()->minimumHeight(), 120);
            EXPECT_EQ(place->preview()->maximumHeight(), 120);
        }
    }
}

TEST(WindowRegistry, KeepsOneSettingsWindowAndSwitchesItsPane) {
    ensureWidgetApplication();
    WindowRegistry windows;
    EXPECT_FALSE(windows.settings());
    windows.showSettings(strip);
    SettingsView* window = windows.settings();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Orvane Settings");
    EXPECT_EQ(window->size(), QSize(860, 620));
    EXPECT_EQ(window->minimumSize(), QSize(760, 520));
    EXPECT_EQ(window->pane(), strip);

    window->searchField()->setText("about");
    // Closing must only hide the window: the registry hands out the same pointer afterwards, and
    // the search text lives in its field.
    window->close();
    windows.showSettings(tools);
    EXPECT_EQ(windows.settings(), window);
    EXPECT_TRUE(window->isVisible());
    // Tools is shown although the search for "about" hides its row, because asking for a pane
    // overrides the search.
    EXPECT_EQ(window->pane(), tools);
    EXPECT_EQ(window->searchField()->text(), "about") << "the search survives a close and a switch";
}

// A pane is handed the face of what it shows and changes; one that reached for the hub itself could
// reach everything, and every change to the hub's header would rebuild the whole settings window.
TEST(SettingsWindow, NoPaneSectionOrWindowOfTheSettingsReachesTheHubItself) {
    namespace fs = std::filesystem;
    // Four steps up from this source file: Settings, Orvane, tests, then the root. Moving the file
    // to another depth means changing the count, and the sources must still be on disk where they
    // were compiled.
    const fs::path root = fs::path(__FILE__).parent_path().parent_path().parent_path().parent_path();
    // Stops here if the root is wrong, before the walk over the folder would throw.
    ASSERT_TRUE(fs::is_directory(root / "Orvane" / "Settings" / "Panes")) << root;
    std::vector<std::string> reaching;
    for (const auto& file : fs::recursive_directory_iterator(root / "Orvane" / "Settings")) {
        if (file.path().extension() != ".cpp" && file.path().extension() != ".h") continue;
        std::ifstream in(file.path());
        std::stringstream text;
        text << in.rdbuf();
        // A plain text search, so a mention in a comment counts as well. It looks for the include
        // and for the type taken by reference or pointer.
        if (text.str().find("Hub/AppController.h") != std::string::npos ||
            text.str().find("AppController&") != std::string::npos ||
            text.str().find("AppController*") != std::string::npos)
            reaching.push_back(fs::relative(file.path(), root).string());
    }
    // Compared with an empty list, not just counted, so a failure prints the paths of the files
    // concerned.
    EXPECT_EQ(reaching, std::vector<std::string>{});
}
