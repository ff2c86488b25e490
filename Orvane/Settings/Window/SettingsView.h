#pragma once
#include "Orvane/Settings/SettingsPane.h"

#include <QWidget>

#include <functional>
#include <map>
#include <vector>

class QLabel;
class QLineEdit;
class QScrollArea;

namespace orvane {

class SidebarRow;

// The settings window: a sidebar with a search field and the list of panes, and a scrolling
// detail column with the selected pane's title and the pane itself. The selection and the search
// text live as long as the window, which the window registry keeps when it is closed.
class SettingsView : public QWidget {
    Q_OBJECT

public:
    // Makes a pane that shows and changes what the running application holds (the hub's
    // Orvane/Hub/SettingsHub.h). Without it, the panes whose controls act through the hub say they
    // are not available.
    using PaneMaker = std::function<QWidget*(SettingsPane)>;
    explicit SettingsView(SettingsPane pane, PaneMaker makePane = {}, QWidget* parent = nullptr);

    // The panes whose title or search terms contain the search text, ignoring case and
    // diacritics, in sidebar order; every pane for a text of blanks.
    static std::vector<SettingsPane> visiblePanes(const QString& search);

    SettingsPane pane() const { return pane_; }
    // Switches to the pane without touching the search, even to a pane the search hides.
    void showPane(SettingsPane pane);

    QLineEdit* searchField() const { return search_; }
    SidebarRow* row(SettingsPane pane) const { return rows_.at(pane); }
    // The rows the sidebar lists now, in order.
    std::vector<SettingsPane> listedPanes() const;
    bool showsNoResults() const;
    bool showsGroupSeparator() const;
    // The detail column's content: the heading, then the pane.
    QWidget* detail() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* makeSidebar();
    void searchChanged();
    // Scrolls the detail to the first section whose title holds what is searched for.
    void revealFoundSection();
    void refreshSidebar();
    void rebuildDetail();
    QWidget* makePane(SettingsPane pane);

    SettingsPane pane_;
    PaneMaker paneMaker_;
    QLineEdit* search_ = nullptr;
    std::map<SettingsPane, SidebarRow*> rows_;
    QWidget* groupSeparator_ = nullptr;
    QLabel* noResults_ = nullptr;
    QScrollArea* detail_ = nullptr;
    std::vector<SettingsPane> visible_;
};

} // namespace orvane
