#pragma once
// A capture no veil, blur or scaling keeps exactly: wide vertical stripes of two pure colours, and
// the count of a grab's pixels that show it as it is.
#include "e2e/OrvaneProcess.h"

#include <QGuiApplication>
#include <QImage>

#include <cstdlib>

namespace orvane::e2e {

inline const QRgb stripeMagenta = qRgb(255, 0, 255), stripeGreen = qRgb(0, 200, 0);

// Written aside and moved into place, so no folder source sees it half written.
inline void writeStripes(const fs::path& file, QSize size = {480, 320}) {
    static int argc = 3;
    static char name[] = "e2e", platform[] = "-platform", offscreen[] = "offscreen";
    static char* argv[] = {name, platform, offscreen, nullptr};
    if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);
    QImage image(size, QImage::Format_RGB32);
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y) image.setPixel(x, y, (x / 48) % 2 ? stripeGreen : stripeMagenta);
    const auto partial = file.parent_path() / ("." + file.filename().string());
    image.save(QString::fromStdString(partial.string()), "PNG");
    fs::rename(partial, file);
}

// A pixel of the capture as it is: one of its two colours, give or take what a card's glass or a
// window's scaling does to it; a veil's blur and tone are far from both.
inline bool isClear(QRgb pixel) {
    const auto near = [&](QRgb colour) {
        return std::abs(qRed(pixel) - qRed(colour)) + std::abs(qGreen(pixel) - qGreen(colour)) +
                   std::abs(qBlue(pixel) - qBlue(colour)) <= 12;
    };
    return near(stripeMagenta) || near(stripeGreen);
}

// How many pixels of the screen show the capture as it is.
inline long clearPixels(const QImage& shot) {
    long count = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) count += isClear(shot.pixel(x, y));
    return count;
}

} // namespace orvane::e2e
