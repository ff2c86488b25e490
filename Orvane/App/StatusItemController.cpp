#include "Orvane/App/StatusItemController.h"

#include "Orvane/App/StatusMenuHub.h"
#include "Orvane/Settings/AppSettings.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QSystemTrayIcon>

namespace orvane {

namespace {

// The lantern glyph on a 16 by 16 point grid: a ring to hang from, a cap, the glass and a base.
QPainterPath lantern() {
    QPainterPath ring;
    ring.addEllipse(QRectF(5.6, 0.0, 4.8, 4.4));
    QPainterPath hole;
    hole.addEllipse(QRectF(7.0, 1.4, 2.0, 1.6));
    QPainterPath shape = ring.subtracted(hole);
    QPainterPath parts;
    parts.addRoundedRect(QRectF(4.5, 3.6, 7.0, 1.8), 0.8, 0.8);
    parts.addRoundedRect(QRectF(5.0, 13.7, 6.0, 1.6), 0.7, 0.7);
    QPainterPath glass;
    glass.addRoundedRect(QRectF(4.0, 5.4, 8.0, 8.0), 3.2, 3.2);
    QPainterPath flame;
    flame.addEllipse(QRectF(6.8, 8.0, 2.4, 3.4));
    return shape.united(parts).united(glass.subtracted(flame));
}

// A panel cannot be asked for its colour, and a template image has no tint here: a light ink
// edged in a dark one reads on dark and light panels alike.
void fill(QPainter& painter, const QPainterPath& shape) {
    painter.setPen(QPen(QColor(0, 0, 0, 150), 1.0));
    painter.setBrush(QColor(245, 245, 245));
    painter.drawPath(shape);
}

} // namespace

StatusItemController::StatusItemController(std::weak_ptr<StatusMenuHub> hub, QObject* parent)
    : QObject(parent), hub_(std::move(hub)), menu_(std::make_unique<QMenu>()),
      statusItem_(new QSystemTrayIcon(this)) {
    menu_->setToolTipsVisible(true);
    menu_->setAccessibleName(QStringLiteral("Orvane"));
    // Built now, and again as it opens. A desktop's host reads the menu when the item appears and
    // shows what it read at once, before it hears of the rebuild its opening asks for: an item
    // that built its menu only on opening showed an empty one the first time.
    rebuildMenu();
    connect(menu_.get(), &QMenu::aboutToShow, this, [this] {
        rebuildMenu();
        menuWillOpen();
    });
    statusItem_->setContextMenu(menu_.get());
    // A left click opens the same menu: the item has no other action.
    connect(statusItem_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger) menu_->popup(QCursor::pos());
    });
    if (QCoreApplication* application = QCoreApplication::instance()) application->installEventFilter(this);
    refreshButton();
    statusItem_->show();
}

StatusItemController::~StatusItemController() {
    // The tray's platform item goes before the menu it exports.
    delete statusItem_;
}

bool StatusItemController::isAvailable() { return QSystemTrayIcon::isSystemTrayAvailable(); }

bool StatusItemController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationPaletteChange) {
        refreshButton();
        if (onAppearanceChange) onAppearanceChange();
    }
    return QObject::eventFilter(watched, event);
}

bool StatusItemController::menuBarIsDark() const {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

QIcon StatusItemController::glyph(bool withDot, bool dimmed, qreal pixelRatio) {
    const QSizeF points(withDot ? 18 : 16, 16);
    QPixmap picture((points * pixelRatio).toSize());
    picture.setDevicePixelRatio(pixelRatio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    if (dimmed) painter.setOpacity(0.45);
    QPainterPath shape = lantern();
    if (withDot) {
        // The dot in the top-right corner of the 18 by 16 image, in the glyph's own ink.
        QPainterPath dot;
        dot.addEllipse(QRectF(points.width() - 5, 0, 5, 5));
        shape = shape.united(dot);
    }
    fill(painter, shape);
    painter.end();
    return QIcon(picture);
}

void StatusItemController::refreshButton() {
    const auto hub = lockHub();
    const bool withDot = hub && hub->settings().hangCopiedImages();
    const int count = hub ? hub->lanternCount() : 0;
    statusItem_->setIcon(glyph(withDot, count == 0));
    const QString tooltip = count > 0 ? tr("%Ln images on the strip", nullptr, count) : tr("The strip is empty");
    if (statusItem_->toolTip() != tooltip) statusItem_->setToolTip(tooltip);
}

void StatusItemController::menuWillOpen() {
    if (const auto hub = lockHub()) hub->revealFromMenuBar(QCursor::pos());
}

QString StatusItemController::menuText(const QString& text) { return QString(text).replace('&', QStringLiteral("&&")); }

QAction* StatusItemController::actionItem(QObject* parent, const QString& title, std::function<void()> handler) {
    auto* item = new QAction(menuText(title), parent);
    connect(item, &QAction::triggered, item, [handler = std::move(handler)] {
        if (handler) handler();
    });
    return item;
}

QAction* StatusItemController::toggleItem(QObject* parent, const QString& title, bool state,
                                          std::function<void()> handler) {
    QAction* item = actionItem(parent, title, std::move(handler));
    item->setCheckable(true);
    item->setChecked(state);
    return item;
}

QAction* StatusItemController::submenuItem(QMenu& parent, const QString& title, const QString& value,
                                           const QList<QAction*>& items) {
    auto* submenu = new QMenu(menuText(title), &parent);
    submenu->setToolTipsVisible(true);
    for (QAction* item : items) {
        item->setParent(submenu);
        submenu->addAction(item);
    }
    QAction* item = submenu->menuAction();
    if (!value.isEmpty()) valuedItems_.emplace_back(item, title, value);
    return item;
}

QAction* StatusItemController::sectionHeader(QObject* parent, const QString& title) {
    // A label, not a command: shown by every host, the desktop's D-Bus menus included.
    auto* header = new QAction(menuText(title), parent);
    header->setEnabled(false);
    header->setProperty("sectionHeader", true);
    return header;
}

void StatusItemController::rebuildMenu() {
    const auto hub = lockHub();
    if (!hub) return;
    QMenu& menu = *menu_;
    // The items it owns go with the clearing, the submenus after it.
    menu.clear();
    for (QMenu* submenu : menu.findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) submenu->deleteLater();
    valuedItems_.clear();

    const auto add = [&](const QList<QAction*>& items) { menu.addActions(items); };
    add(stripItems(menu));
    menu.addSeparator();
    add(screenshotItems(menu));
    menu.addSeparator();
    add(clipboardItems(menu));
    menu.addSeparator();
    menu.addAction(sectionHeader(&menu, tr("Privacy")));
    add(privacyItems(menu));
    menu.addSeparator();
    add(behaviourItems(menu));
    menu.addSeparator();
    add(appItems(menu));
    menu.addSeparator();
    QAction* quit = actionItem(&menu, tr("Quit Orvane"), [this] {
        if (const auto hub = lockHub()) hub->quit();
    });
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    menu.addAction(quit);
    alignValues();
}

void StatusItemController::alignValues() {
    // A tab puts the value in the menu's right-hand column, where it lines up with the others.
    for (const auto& [item, title, value] : valuedItems_) item->setText(menuText(title) + '\t' + menuText(value));
}

} // namespace orvane
