#pragma once
// Pictures and values the card tests draw from: a screenshot-like thumbnail, a lantern visual and
// a copied text, all made by the tests themselves.
#include "Orvane/Hub/LanternVisual.h"
#include "Orvane/Layers/ClipCardLayer.h"
#include "OrvaneCore/Clipboard/ClipText.h"

#include <QPainter>

#include <string>

namespace orvane::test {

// The strip\'s measures at their defaults, which the cards are drawn with.
inline const StripMetrics metrics{};

// A window with a title bar, lines of text and an orange block, `width` × `height` pixels.
inline QImage screenshotPicture(int width = 232, int height = 174, QColor accent = QColor(250, 160, 90)) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(236, 239, 244));
    QPainter painter(&image);
    painter.fillRect(0, 0, width, height / 7, QColor(60, 64, 80));
    for (int i = 0; i < 6; ++i)
        painter.fillRect(width / 14, height / 4 + i * height / 9, width / 2 + (i * 37) % (width / 3), height / 22,
                         QColor(120, 130, 150));
    painter.fillRect(width * 2 / 3, height / 4, width / 4, height / 3, accent);
    return image;
}

// A still from a recording: a dark scene with a bright shape.
inline QImage recordingPicture() {
    QImage image(256, 144, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(24, 40, 70));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(90, 200, 160));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(90, 30, 80, 80));
    painter.fillRect(0, 120, 256, 24, QColor(12, 20, 36));
    return image;
}

inline LanternVisual lanternVisual(LanternKind kind, const std::string& uuid, QImage thumbnail, Glow glow) {
    LanternVisual visual;
    visual.lantern.id = LanternID{*Uuid::parse(uuid)};
    visual.lantern.kind = kind;
    visual.lantern.fileURL = kind == LanternKind::file ? "/home/ada/Documents/Quarterly report.pdf"
                                                       : "/home/ada/Pictures/Screenshots/Screenshot.png";
    visual.glow = glow;
    if (kind != LanternKind::file && !thumbnail.isNull()) visual.aspect = double(thumbnail.width()) / thumbnail.height();
    visual.thumbnail = std::move(thumbnail);
    return visual;
}

inline ClipText copiedText(const std::string& text, ClipTextKind kind, double secondsAgo = 30,
                           std::optional<std::string> app = std::nullopt, bool pinned = false) {
    return ClipText::make(*Uuid::parse("5B0E3C1A-8D2F-4C71-9E45-6A7B8C9D0E1F"), text, kind,
                          Date(1'700'000'000 - secondsAgo), std::move(app), std::nullopt, pinned);
}

// A fixed moment, calendar and set of applications, so footers read the same in every run.
inline ClipCardLayer::Context cardContext() {
    return {Date(1'700'000'000), Calendar{"UTC", "en_US", std::nullopt},
            [](const std::string& id) -> std::optional<std::string> {
                if (id == "org.gnome.TextEditor") return "Text Editor";
                return std::nullopt;
            }};
}

} // namespace orvane::test
