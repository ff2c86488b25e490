#include "Orvane/Symbols/Symbols.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPixmapCache>
#include <QStandardPaths>
#include <QTimer>

#include <array>
#include <unordered_map>
#include <utility>

namespace orvane {

namespace {

// Symbol name → freedesktop icon name; an empty name means our own picture, ":/symbols/<symbol>.svg".
constexpr std::array<std::pair<std::string_view, std::string_view>, 68> table{{
    {"1.circle", ""},
    {"arrow.clockwise", "view-refresh"},
    {"arrow.down.left", ""},
    {"arrow.down.right", ""},
    {"arrow.left.and.right.righttriangle.left.righttriangle.right", "object-flip-horizontal"},
    {"arrow.triangle.branch", ""},
    {"arrow.up.and.down.righttriangle.up.righttriangle.down", "object-flip-vertical"},
    {"arrow.up.left", ""},
    {"arrow.up.left.and.arrow.down.right", "view-fullscreen"},
    {"arrow.up.right", ""},
    {"arrow.uturn.backward", "edit-undo"},
    {"arrow.uturn.forward", "edit-redo"},
    {"arrowshape.turn.up.left.fill", "mail-reply-sender"},
    {"checkmark.circle.fill", "emblem-ok"},
    {"chevron.right", "go-next"},
    {"circle", ""},
    {"crop", ""},
    {"cursorarrow", ""},
    {"doc.on.clipboard.fill", "edit-paste"},
    {"doc.text", "text-x-generic"},
    {"drop", ""},
    {"exclamationmark.triangle", "dialog-warning"},
    {"exclamationmark.triangle.fill", "dialog-warning"},
    {"eye.trianglebadge.exclamationmark", "dialog-warning"},
    {"eyedropper", "color-select"},
    {"folder.fill", "folder"},
    {"gearshape.fill", "preferences-system"},
    {"hand.raised.fill", "security-high"},
    {"highlighter", ""},
    {"info.circle", "dialog-information"},
    {"info.circle.fill", ""},
    {"keyboard.fill", "input-keyboard"},
    {"lightbulb", ""},
    {"lightbulb.fill", ""},
    {"line.3.horizontal", "open-menu"},
    {"list.bullet", "view-list"},
    {"lock.fill", "changes-prevent"},
    {"magnifyingglass", "edit-find"},
    {"map.fill", ""},
    {"mic.fill", "audio-input-microphone"},
    {"minus.circle.fill", "list-remove"},
    {"paintbrush", "applications-graphics"},
    {"pencil.tip", ""},
    {"person.2.fill", "system-users"},
    {"photo", "image-x-generic"},
    {"pin.fill", "view-pin"},
    {"plus", "list-add"},
    {"rectangle", ""},
    {"rectangle.fill", ""},
    {"rotate.left", "object-rotate-left"},
    {"rotate.right", "object-rotate-right"},
    {"scissors", "edit-cut"},
    {"shuffle", "media-playlist-shuffle"},
    {"sidebar.left", "sidebar-show"},
    {"sparkles", ""},
    {"squareshape.split.3x3", ""},
    {"text.alignleft", "format-justify-left"},
    {"textformat", ""},
    {"timer", "alarm"},
    {"trash", "user-trash"},
    {"tray.full", ""},
    {"viewfinder", "applets-screenshooter"},
    {"wand.and.stars", ""},
    {"water.waves", ""},
    {"waveform", "audio-x-generic"},
    {"wifi.slash", "network-wireless-offline"},
    {"xmark", "window-close"},
    {"xmark.circle.fill", ""},
}};

const std::pair<std::string_view, std::string_view>* find(std::string_view symbol) {
    for (const auto& entry : table)
        if (entry.first == symbol) return &entry;
    return nullptr;
}

// The user's theme first, Adwaita (installed with the application) behind it. Without a desktop
// platform theme Qt knows neither a theme nor where themes live: the XDG data folders say. Without
// a desktop Qt names hicolor, the fallback every theme inherits, which holds next to no symbols:
// each lookup then probed every size folder of a hicolor without an index cache (as
// ~/.local/share/icons/hicolor, where our own icon goes) before reaching Adwaita, some 13,000 file
// probes for the strip's first controls.
void useThemes() {
    static const bool done = [] {
        QStringList paths = QIcon::themeSearchPaths();
        for (const QString& folder :
             QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, "icons", QStandardPaths::LocateDirectory))
            if (!paths.contains(folder)) paths << folder;
        QIcon::setThemeSearchPaths(paths);
        if (QIcon::themeName().isEmpty() || QIcon::themeName() == u"hicolor") QIcon::setThemeName(QStringLiteral("Adwaita"));
        QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));
        return true;
    }();
    (void)done;
}

QString qStringOf(std::string_view name) { return QString::fromUtf8(name.data(), qsizetype(name.size())); }

QIcon ownPicture(std::string_view symbol) { return QIcon(QStringLiteral(":/symbols/") + qStringOf(symbol) + ".svg"); }

} // namespace

bool Symbols::knows(std::string_view symbol) { return find(symbol) != nullptr; }

std::vector<std::string_view> Symbols::names() {
    std::vector<std::string_view> names;
    for (const auto& entry : table) names.push_back(entry.first);
    return names;
}

std::optional<std::string_view> Symbols::themeName(std::string_view symbol) {
    const auto* entry = find(symbol);
    if (!entry || entry->second.empty()) return std::nullopt;
    return entry->second;
}

QIcon Symbols::icon(std::string_view symbol) {
    const auto* entry = find(symbol);
    if (!entry) return {};
    return entry->second.empty() ? ownPicture(symbol) : themeIcon(entry->second);
}

QIcon Symbols::glyph(std::string_view symbol) {
    const auto* entry = find(symbol);
    if (!entry) return {};
    if (entry->second.empty()) return ownPicture(symbol);
    // A theme lookup searches the theme's folders, a millisecond or two each: a window of twenty
    // buttons took tens of milliseconds of the main thread. The themes stay as they were found.
    static std::unordered_map<std::string_view, QIcon> found;
    if (const auto known = found.find(entry->first); known != found.end()) return known->second;
    useThemes();
    const QString name = qStringOf(entry->second);
    return found[entry->first] = QIcon::fromTheme(name + "-symbolic", QIcon::fromTheme(name));
}

void Symbols::findInIdleTurns(int delayMilliseconds) {
    struct Next {
        std::size_t entry = 0;
        void operator()() {
            while (entry < table.size() && table[entry].second.empty()) ++entry;
            if (entry == table.size()) return;
            // The sixteen-point picture too: the size of the toolbars' buttons.
            (void)glyph(table[entry++].first).pixmap(QSize(16, 16));
            QTimer::singleShot(0, QCoreApplication::instance(), *this);
        }
    };
    QTimer::singleShot(delayMilliseconds, QCoreApplication::instance(), Next{});
}

QPixmap Symbols::tinted(std::string_view symbol, int points, const QColor& colour, qreal scale) {
    // Drawn anew on every paint of a button that shows one, the picture is kept once made.
    const QString key = QStringLiteral("orvane-tinted %1 %2 %3 %4")
                            .arg(qStringOf(symbol))
                            .arg(points)
                            .arg(colour.rgba(), 0, 16)
                            .arg(scale);
    QPixmap kept;
    if (QPixmapCache::find(key, &kept)) return kept;
    QImage picture = image(symbol, QSize(points, points) * scale, colour);
    if (picture.isNull()) return {};
    picture.setDevicePixelRatio(scale);
    kept = QPixmap::fromImage(picture);
    QPixmapCache::insert(key, kept);
    return kept;
}

QIcon Symbols::themeIcon(std::string_view name) {
    useThemes();
    const QString themed = qStringOf(name);
    return QIcon::fromTheme(themed, QIcon::fromTheme(themed + "-symbolic"));
}

QImage Symbols::image(std::string_view symbol, QSize pixels, const QColor& colour) {
    const QIcon shape = glyph(symbol);
    if (shape.isNull()) return {};
    // Exactly these pixels: the icon's own pixmap would be made for the screens' ratio on top of the
    // ratio the caller has already counted in.
    QImage image = shape.pixmap(pixels, 1.0).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return {};
    image.setDevicePixelRatio(1);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), colour);
    return image;
}

} // namespace orvane
