#pragma once
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <tuple>
#include <vector>

class QAction;
class QIcon;
class QMenu;
class QSystemTrayIcon;

namespace orvane {

class AppSettings;
class StatusMenuHub;

// The application's item in the desktop's status area (a StatusNotifierItem over D-Bus where the
// desktop has a watcher, the XEmbed tray otherwise): its glyph, dimmed while the strip is empty
// and carrying a dot while copied images hang; its tooltip; and its menu, built at once for the
// desktop's host to read and rebuilt from nothing each time it opens so every title, check mark,
// shortcut and enabled state is current. The hub
// is held weakly: once it is gone the item shows the empty strip and the menu keeps what it had.
// Where the desktop has no status area the item says so (`isAvailable`) and the application
// stays reachable through its other routes. Main thread only.
class StatusItemController final : public QObject {
    Q_OBJECT

public:
    explicit StatusItemController(std::weak_ptr<StatusMenuHub> hub, QObject* parent = nullptr);
    ~StatusItemController() override;

    // Whether the desktop shows status items at all.
    static bool isAvailable();

    // Redraws the glyph, its dimmed look and the tooltip.
    void refreshButton();
    // Whether the panel behind the item is dark (the desktop's palette).
    bool menuBarIsDark() const;
    // Called when the panel's appearance changes; the hub sets it.
    std::function<void()> onAppearanceChange = [] {};

    // Builds the whole menu (the hub gone: leaves it as it is).
    void rebuildMenu();

    QSystemTrayIcon& statusItem() const { return *statusItem_; }
    QMenu& menu() const { return *menu_; }

    // The glyph, drawn by us at 16 by 16 points, and the 18 by 16 glyph with its dot; at the
    // device's pixel ratio, dimmed for an empty strip.
    static QIcon glyph(bool withDot, bool dimmed, qreal pixelRatio = 2);

    // Menu titles take no mnemonics: an ampersand stands for itself.
    static QString menuText(const QString& text);
    // Item makers, for the sections.
    QAction* actionItem(QObject* parent, const QString& title, std::function<void()> handler);
    QAction* toggleItem(QObject* parent, const QString& title, bool state, std::function<void()> handler);
    QAction* submenuItem(QMenu& parent, const QString& title, const QString& value, const QList<QAction*>& items);
    static QAction* sectionHeader(QObject* parent, const QString& title);

    // The sections (StatusItemController+Sections.cpp); each item is owned by `parent`.
    QList<QAction*> stripItems(QMenu& parent);
    QList<QAction*> behaviourItems(QMenu& parent);
    QList<QAction*> screenshotItems(QMenu& parent);
    QList<QAction*> clipboardItems(QMenu& parent);
    QList<QAction*> privacyItems(QMenu& parent);
    QList<QAction*> appItems(QMenu& parent);
    QAction* watchedFolderItem(QObject* parent, const std::string& path);

    // Title and value of each submenu that shows its current value at the right edge.
    const std::vector<std::tuple<QAction*, QString, QString>>& valuedItems() const { return valuedItems_; }

protected:
    // The panel follows the desktop's palette.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void menuWillOpen();
    void alignValues();
    void toggleCopiedText(bool (AppSettings::*get)() const, void (AppSettings::*set)(bool));
    std::shared_ptr<StatusMenuHub> lockHub() const { return hub_.lock(); }

    std::weak_ptr<StatusMenuHub> hub_;
    std::unique_ptr<QMenu> menu_;
    QSystemTrayIcon* statusItem_;
    std::vector<std::tuple<QAction*, QString, QString>> valuedItems_;
};

} // namespace orvane
