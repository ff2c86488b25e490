#include "Orvane/Strip/EmptyStripView.h"

#include "LayerKit/Geometry/RoundedRect.h"
#include "Orvane/Layers/Colours.h"
#include "Orvane/Layers/GlassBackground.h"
#include "Orvane/Layers/SystemFonts.h"
#include "OrvaneSystem/Desktop/CompositingManager.h"
#include "OrvaneSystem/Inbox/FileScreenshotPreferences.h"
#include "OrvaneSystem/Inbox/ScreenshotLocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QFontMetricsF>
#include <QKeySequence>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <utility>

namespace orvane {

namespace {

constexpr double stringHeight = 9;
constexpr double cardTop = 11.5;  // the clip overlaps the card's top edge by 2.5 points
constexpr double outlineWidth = 44, outlineHeight = 33;
constexpr double stackSpacing = 12, padX = 24, padY = 20, leastWidth = 400;
constexpr double hintSpacing = 14, capSpacing = 5, capPadX = 5, capPadY = 2;

QColor warmLight(double alpha) { return QColor::fromRgbF(1, 0.769f, 0.502f, float(alpha)); }

QFont invitationFont() { return SystemFonts::regular(15, QFont::DemiBold); }
QFont labelFont() { return SystemFonts::regular(12); }
QFont keyCapFont() { return SystemFonts::regular(11, QFont::DemiBold); }

double textWidth(const QString& text, const QFont& font) { return std::ceil(QFontMetricsF(font).horizontalAdvance(text)); }

} // namespace

struct EmptyStripView::Layout {
    double width = 0;
    double cardHeight = 0;
    double invitationHeight = 0;
    double rowWidth = 0;
    double rowHeight = 0;
    double capHeight = 0;
};

EmptyStripView::EmptyStripView(bool isDark, QWidget* parent) : EmptyStripView(isDark, hints(), parent) {}

EmptyStripView::EmptyStripView(bool isDark, std::vector<Hint> hints, QWidget* parent)
    : QWidget(parent), hints_(std::move(hints)), isDark_(isDark) {
    setAttribute(Qt::WA_TranslucentBackground);
    // A message, not a control: the panel decides where the pointer goes.
    setFocusPolicy(Qt::NoFocus);
    resize(sizeHint());
}

QString EmptyStripView::invitation() {
    //: The empty strip's message.
    return QCoreApplication::translate("EmptyStripView", "Take a screenshot, a lantern lights up here");
}

std::vector<EmptyStripView::Hint> EmptyStripView::hints() {
    static const QString desktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
    return hints(desktop);
}

std::vector<EmptyStripView::Hint> EmptyStripView::hints(const QString& currentDesktop) {
    FileScreenshotPreferences preferences;
    return hints(currentDesktop, [](const QString& program) { return !QStandardPaths::findExecutable(program).isEmpty(); },
                 ScreenshotLocation::screenshotFolder(preferences));
}

std::vector<EmptyStripView::Hint> EmptyStripView::hints(const QString& currentDesktop,
                                                        const std::function<bool(const QString&)>& installed,
                                                        const std::filesystem::path& watchedFolder) {
    // The keys the desktop's own screenshot tool is bound to out of the box, written as the desktop
    // writes keys. Orvane hangs what that tool saves, so these are the keys that light a lantern.
    // A window manager alone (openbox, i3) binds no key to a screenshot: no key is shown there.
    const auto keys = [](QKeyCombination combination) { return QKeySequence(combination).toString(QKeySequence::NativeText); };
    //: The empty strip's hint for the area screenshot shortcut.
    const QString area = QCoreApplication::translate("EmptyStripView", "Capture an area");
    //: The empty strip's hint for the full-screen screenshot shortcut.
    const QString whole = QCoreApplication::translate("EmptyStripView", "Whole screen");
    //: The empty strip's hint for the screen recording shortcut.
    const QString record = QCoreApplication::translate("EmptyStripView", "Record the screen");
    const QStringList desktops = currentDesktop.split(u':', Qt::SkipEmptyParts);
    if (desktops.contains("GNOME", Qt::CaseInsensitive))
        return {{keys(Qt::Key_Print), area}, {keys(Qt::SHIFT | Qt::Key_Print), whole},
                {keys(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_R), record}};
    if (desktops.contains("KDE", Qt::CaseInsensitive))
        return {{keys(Qt::META | Qt::SHIFT | Qt::Key_Print), area}, {keys(Qt::SHIFT | Qt::Key_Print), whole}};
    const auto on = [&](const char* name) { return desktops.contains(QString::fromLatin1(name), Qt::CaseInsensitive); };
    // Cinnamon's and MATE's settings daemons bind these keys themselves; Xfce binds them to its
    // screenshooter when that is installed, LXQt Print to ScreenGrab.
    if (on("X-Cinnamon") || on("MATE") || (on("XFCE") && installed(QStringLiteral("xfce4-screenshooter"))))
        return {{keys(Qt::SHIFT | Qt::Key_Print), area}, {keys(Qt::Key_Print), whole}};
    if (on("LXQt") && installed(QStringLiteral("screengrab"))) return {{keys(Qt::Key_Print), whole}};
    QString folder = QString::fromStdString(watchedFolder.string());
    const QString home = QDir::homePath();
    if (folder.startsWith(home + u'/')) folder = u'~' + folder.mid(home.size());
    //: The empty strip's line where no screenshot tool of the desktop answers a key; %1 is the folder Orvane watches, as in “~/Pictures/Screenshots”.
    return {{QString(), QCoreApplication::translate("EmptyStripView", "No screenshot tool is set up here · Orvane hangs what is saved in %1").arg(folder)}};
}

EmptyStripView::Layout EmptyStripView::layout() const {
    Layout l;
    l.invitationHeight = SystemFonts::lineHeight(invitationFont());
    l.capHeight = SystemFonts::lineHeight(keyCapFont()) + 2 * capPadY;
    l.rowHeight = std::max(l.capHeight, SystemFonts::lineHeight(labelFont()));
    const auto& all = hints_;
    for (const Hint& hint : all)
        l.rowWidth += (hint.keyCap.isEmpty() ? 0 : textWidth(hint.keyCap, keyCapFont()) + 2 * capPadX + capSpacing) +
                      textWidth(hint.label, labelFont());
    if (!all.empty()) l.rowWidth += hintSpacing * double(all.size() - 1);
    const double content = std::max({outlineWidth, textWidth(invitation(), invitationFont()), l.rowWidth});
    l.width = std::max(leastWidth, content + 2 * padX);
    l.cardHeight = padY + outlineHeight + stackSpacing + l.invitationHeight + stackSpacing + l.rowHeight + padY;
    return l;
}

QSize EmptyStripView::sizeHint() const {
    const Layout l = layout();
    return QSizeF(l.width, cardTop + l.cardHeight).toSize() + QSize(1, 1);
}

void EmptyStripView::paintHanger(QPainter& painter, double centerX) const {
    painter.fillRect(QRectF(centerX - 0.5, 0, 1, stringHeight), white(isDark_ ? 0.4 : 0.6));
    const QRectF clip(centerX - 8, stringHeight, 16, 5);
    // Its small shadow, one point down.
    painter.fillPath(layerkit::roundedRectPath(clip.translated(0, 1).adjusted(-0.5, -0.5, 0.5, 0.5), 3),
                     QColor::fromRgbF(0, 0, 0, 0.25f));
    painter.fillPath(layerkit::roundedRectPath(clip, 2.5), white(isDark_ ? 0.78 : 0.95));
}

void EmptyStripView::paintOutline(QPainter& painter, QPointF center) const {
    const QRectF box(center.x() - outlineWidth / 2, center.y() - outlineHeight / 2, outlineWidth, outlineHeight);
    QPen pen(white(0.45), 1.5, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    // Dashes count in line widths: 4 points on, 3 off.
    pen.setDashPattern({4 / 1.5, 3 / 1.5});
    pen.setMiterLimit(10);
    painter.strokePath(layerkit::roundedRectPath(box.adjusted(0.75, 0.75, -0.75, -0.75), 7.25), pen);
    // The light: a warm dot with a still glow around it.
    QRadialGradient glow(center, 9);
    glow.setColorAt(0, warmLight(0.8));
    glow.setColorAt(1, warmLight(0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(center, 9, 9);
    painter.setBrush(warmLight(0.9));
    painter.drawEllipse(center, 4, 4);
}

void EmptyStripView::paintEvent(QPaintEvent*) {
    const Layout l = layout();
    const double cx = width() / 2.0;
    const QColor text = isDark_ ? QColor::fromRgbF(0.96f, 0.96f, 0.96f) : QColor::fromRgbF(0.11f, 0.11f, 0.11f);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    GlassBackground::paint(painter, QRectF(cx - l.width / 2, cardTop, l.width, l.cardHeight), 16,
                           compositingManagerRuns());
    paintHanger(painter, cx);

    double y = cardTop + padY;
    paintOutline(painter, QPointF(cx, y + outlineHeight / 2));
    y += outlineHeight + stackSpacing;
    painter.setPen(text);
    painter.setFont(invitationFont());
    painter.drawText(QRectF(cx - l.width / 2, y, l.width, l.invitationHeight), Qt::AlignCenter, invitation());
    y += l.invitationHeight + stackSpacing;

    double x = cx - l.rowWidth / 2;
    QColor quiet = text;
    quiet.setAlphaF(0.7f);
    painter.setPen(quiet);
    for (const Hint& hint : hints_) {
        // A hint without a key is a line of its own: no key cap before it.
        if (!hint.keyCap.isEmpty()) {
            const double capWidth = textWidth(hint.keyCap, keyCapFont()) + 2 * capPadX;
            const QRectF cap(x, y + (l.rowHeight - l.capHeight) / 2, capWidth, l.capHeight);
            painter.fillPath(layerkit::roundedRectPath(cap, 4), white(0.14));
            painter.setFont(keyCapFont());
            painter.drawText(cap, Qt::AlignCenter, hint.keyCap);
            x += capWidth + capSpacing;
        }
        const double labelWidth = textWidth(hint.label, labelFont());
        painter.setFont(labelFont());
        painter.drawText(QRectF(x, y, labelWidth, l.rowHeight), Qt::AlignVCenter | Qt::AlignLeft, hint.label);
        x += labelWidth + hintSpacing;
    }
}

} // namespace orvane
