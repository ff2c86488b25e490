#include "OrvaneSystem/Imaging/BeautifyRenderer.h"

#include "OrvaneCore/Brand/BrandLayout.h"
#include "OrvaneSystem/Imaging/SRGBBitmap.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace orvane::BeautifyRenderer {
namespace {

constexpr double shadowOpacity = 0.38;

QColor bytes(int red, int green, int blue) { return QColor(red, green, blue); }
QColor grey(double level) { return QColor::fromRgbF(float(level), float(level), float(level)); }

// Geometry is in the look's bottom-left coordinates; the painter draws top down.
QTransform flipped(const QSize& output) { return QTransform(1, 0, 0, -1, 0, output.height()); }

QPainterPath cardPath(const Geometry& g) {
    QPainterPath path;
    path.addRoundedRect(g.card, g.cornerRadius, g.cornerRadius);
    return path;
}

QPainterPath bandPath(const QRectF& band) {
    QPainterPath path;
    path.addRect(band);
    return path;
}

void paintBackground(QPainter& painter, BeautifyPreset look, const QSize& output) {
    switch (look) {
    case BeautifyPreset::gradient:
    case BeautifyPreset::window: {
        // From the top-left corner to the bottom-right one (the painter draws top down here).
        QLinearGradient gradient(0, 0, output.width(), output.height());
        gradient.setColorAt(0, bytes(39, 43, 92));
        gradient.setColorAt(0.6, bytes(122, 62, 110));
        gradient.setColorAt(1, bytes(255, 200, 130));
        painter.fillRect(QRectF(0, 0, output.width(), output.height()), gradient);
        return;
    }
    case BeautifyPreset::solid: painter.fillRect(QRectF(0, 0, output.width(), output.height()), bytes(242, 238, 232)); return;
    case BeautifyPreset::rounded: return; // the margin stays clear
    }
}

// The card's shadow: its shape moved down, as an alpha mask blurred with a Gaussian whose sigma is
// half the blur radius, laid down in black at the shadow's opacity. Nothing outside the picture
// feeds the blur. A wide blur is computed on a mask a few times smaller and drawn scaled back up:
// the shadow has no detail to lose, and a 3000-pixel picture's kernel would otherwise span 300
// pixels.
void paintShadow(QPainter& painter, const Geometry& g) {
    const double sigma = g.shadowBlur / 2;
    const int step = std::max(1, int(sigma / 8));
    QImage mask((g.output.width() + step - 1) / step, (g.output.height() + step - 1) / step, QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter shape(&mask);
        shape.setRenderHint(QPainter::Antialiasing);
        shape.scale(1.0 / step, 1.0 / step);
        shape.setTransform(flipped(g.output), true);
        shape.translate(0, -g.shadowOffset);
        shape.fillPath(cardPath(g), Qt::black);
    }
    cv::Mat alpha(mask.height(), mask.width(), CV_8UC1, mask.bits(), std::size_t(mask.bytesPerLine()));
    if (sigma > 0) cv::GaussianBlur(alpha, alpha, cv::Size(), sigma / step, sigma / step, cv::BORDER_CONSTANT);
    // An alpha-only image draws as black with that alpha.
    painter.save();
    painter.setOpacity(shadowOpacity);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(0, 0, mask.width() * step, mask.height() * step), mask);
    painter.restore();
}

} // namespace

Geometry geometry(BeautifyPreset look, QSize image) {
    const double w = image.width(), h = image.height(), longer = std::max(w, h);
    Geometry g;
    g.padding = look == BeautifyPreset::rounded ? 0.04 * longer : std::max(0.07 * longer, 48.0);
    g.titleBar = look == BeautifyPreset::window ? std::max(0.028 * longer, 28.0) : 0;
    g.output = QSize(std::max(1, int(w + 2 * g.padding)), std::max(1, int(h + 2 * g.padding + g.titleBar)));
    g.card = QRectF(g.padding, g.padding, w, h + g.titleBar);
    g.cornerRadius = std::max(0.012 * longer, 12.0);
    g.shadowOffset = 0.012 * longer;
    g.shadowBlur = 0.035 * longer;
    if (look == BeautifyPreset::window) {
        const double diameter = 0.42 * g.titleBar;
        const double centreY = g.padding + h + g.titleBar / 2;
        for (int i = 0; i < 3; ++i)
            g.dots[std::size_t(i)] =
                QRectF(g.padding + 0.5 * g.titleBar + i * 1.6 * diameter, centreY - diameter / 2, diameter, diameter);
    }
    return g;
}

QString title(BeautifyPreset look) {
    //: Beautify preset
    switch (look) {
    case BeautifyPreset::gradient: return QCoreApplication::translate("BeautifyPreset", "Gradient background");
    case BeautifyPreset::solid: return QCoreApplication::translate("BeautifyPreset", "Plain background");
    case BeautifyPreset::window: return QCoreApplication::translate("BeautifyPreset", "Window");
    case BeautifyPreset::rounded: return QCoreApplication::translate("BeautifyPreset", "Rounded with shadow");
    }
    return {};
}

std::optional<QImage> render(BeautifyPreset look, const QImage& original, bool* reduced) {
    if (original.isNull()) return std::nullopt;
    // Every length of the geometry grows with the image, so a smaller image makes the same picture
    // smaller as a whole.
    const QSize natural = geometry(look, original.size()).output;
    const double k = BrandLayout::boundingScale({double(natural.width()), double(natural.height())});
    const QImage image = k < 1 ? original.scaled(std::max(1, int(original.width() * k)), std::max(1, int(original.height() * k)),
                                                 Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                               : original;
    if (reduced) *reduced = k < 1;
    const Geometry g = geometry(look, image.size());
    QImage picture = SRGBBitmap::blank(g.output.width(), g.output.height());
    if (picture.isNull()) return std::nullopt;
    const QImage content = SRGBBitmap::of(image);

    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    paintBackground(painter, look, g.output);
    paintShadow(painter, g);
    painter.setTransform(flipped(g.output));
    const QPainterPath card = cardPath(g);
    painter.fillPath(card, look == BeautifyPreset::window ? grey(0.93) : grey(1));

    // Inside the card: the image and the title bar are filled as the card's own shape cut to their
    // bands (a clip path would make every later fill go through a mask of the whole picture). The
    // image keeps its rows top down: its top-left corner goes to the image band's.
    const QRectF imageBand(g.padding, g.padding, image.width(), image.height());
    QBrush pixels(content);
    pixels.setTransform(QTransform(1, 0, 0, -1, g.padding, g.padding + image.height()));
    painter.fillPath(look == BeautifyPreset::window ? card.intersected(bandPath(imageBand)) : card, pixels);
    if (look == BeautifyPreset::window) {
        const QRectF titleBand(g.padding, g.padding + image.height(), image.width(), g.titleBar);
        painter.fillPath(card.intersected(bandPath(titleBand)), grey(0.93));
        const QColor buttons[] = {bytes(255, 95, 87), bytes(254, 188, 46), bytes(40, 200, 64)};
        painter.setPen(Qt::NoPen);
        for (std::size_t i = 0; i < 3; ++i) {
            painter.setBrush(buttons[i]);
            painter.drawEllipse(g.dots[i]);
        }
    }
    painter.end();
    return picture;
}

} // namespace orvane::BeautifyRenderer
