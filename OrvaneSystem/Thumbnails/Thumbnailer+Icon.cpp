#include "OrvaneSystem/Thumbnails/Thumbnailer.h"

#include <QGuiApplication>
#include <QIcon>
#include <QMimeDatabase>
#include <QPixmap>
#include <QStandardPaths>

#include <mutex>

namespace orvane {

namespace {

// Platforms without a desktop theme (no desktop session, off-screen drawing) name no theme
// and search no icon folders; the freedesktop folders, the base theme "hicolor" and Adwaita
// for the gaps still give every file type its icon. A desktop's own choices are kept.
void ensureIconTheme() {
    static std::once_flag once;
    std::call_once(once, [] {
        QStringList paths = QIcon::themeSearchPaths();
        for (const QString& dir : QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, "icons",
                                                            QStandardPaths::LocateDirectory))
            if (!paths.contains(dir)) paths << dir;
        QIcon::setThemeSearchPaths(paths);
        if (QIcon::themeName().isEmpty()) QIcon::setThemeName("hicolor");
        QString fallback = QIcon::fallbackThemeName();
        if (fallback.isEmpty() || fallback == QLatin1String("hicolor")) QIcon::setFallbackThemeName("Adwaita");
    });
}

QIcon themeIcon(const QMimeType& type) {
    for (const QString& name : {type.iconName(), type.genericIconName(), QStringLiteral("application-x-generic")}) {
        QIcon icon = QIcon::fromTheme(name);
        if (!icon.isNull()) return icon;
    }
    return {};
}

} // namespace

std::optional<Thumbnail> Thumbnailer::fileIcon(const std::filesystem::path& file, int maxPixelSize) {
    // Icons need the GUI application's platform theme; without one there is no icon to give.
    if (maxPixelSize <= 0 || !qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return std::nullopt;
    ensureIconTheme();
    QMimeType type = QMimeDatabase().mimeTypeForFile(QString::fromStdString(file.string()));
    QIcon icon = themeIcon(type);
    if (icon.isNull()) return std::nullopt;
    // The theme may only have smaller sizes: the drawn rectangle is what came back.
    QPixmap pixmap = icon.pixmap(QSize(maxPixelSize, maxPixelSize));
    if (pixmap.isNull()) return std::nullopt;
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    return Thumbnail{image, image.size(), std::nullopt};
}

} // namespace orvane
