#pragma once
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <optional>
#include <string_view>
#include <vector>

namespace orvane {

// The symbols the interface names (system-symbol names such as "magnifyingglass") drawn from the
// user's icon theme by their freedesktop names, with Adwaita behind it; the few that have no
// counterpart there are small pictures of our own. One table holds the whole mapping.
class Symbols {
public:
    // The icon for a symbol name; a null icon for a name the table does not know.
    static QIcon icon(std::string_view symbol);
    // The same symbol in one colour (the theme's symbolic icon first), for drawing in a colour of
    // our own; a null icon for a name the table does not know.
    static QIcon glyph(std::string_view symbol);
    // The one-colour symbol drawn in a colour, `points` square at a device-pixel ratio; a null
    // picture for a name the table does not know.
    static QPixmap tinted(std::string_view symbol, int points, const QColor& colour, qreal scale);
    // An icon of the themes by its freedesktop name (the application's own icon), found as the
    // symbols are.
    static QIcon themeIcon(std::string_view name);
    // The freedesktop icon name standing in for a symbol, or none when our own picture draws it.
    static std::optional<std::string_view> themeName(std::string_view symbol);
    // The symbol filled with one colour, `pixels` large: the theme's symbolic icon first, since
    // those are drawn to be recoloured. A null image for a symbol the table does not know or the
    // themes lack.
    static QImage image(std::string_view symbol, QSize pixels, const QColor& colour);
    // Finds every theme symbol of the table, one an event-loop turn, from `delay` on: the first
    // window of many buttons (the editor's forty) otherwise searched the themes' folders for all of
    // them at once, half of the time it took to make. Main thread only.
    static void findInIdleTurns(int delayMilliseconds);
    // Whether the table knows the symbol at all.
    static bool knows(std::string_view symbol);
    // Every symbol the table knows, in its order.
    static std::vector<std::string_view> names();
};

} // namespace orvane
