#pragma once
#include <xcb/xcb.h>

#include <QImage>

#include <cstddef>
#include <string>
#include <variant>

namespace orvane {

// How an X server hands back the root window's pixels in Z format: the bits per pixel and the
// scan-line padding of the screen's depth, and the QImage format that reads those bytes as they
// are. Servers of 15, 16, 24 and 30 bits deep are read; the byte order must be this machine's.
struct X11PixelFormat {
    int depth = 0;
    int bitsPerPixel = 0;
    int scanlinePad = 0;
    QImage::Format format = QImage::Format_Invalid;

    // The bytes of one row of an image `width` pixels wide, padding included.
    std::size_t bytesPerLine(int width) const;

    // The root window's format, or why it cannot be read (a colour-mapped screen, an unknown
    // channel layout, another byte order).
    static std::variant<X11PixelFormat, std::string> ofRoot(xcb_connection_t* connection, const xcb_screen_t& screen);
};

} // namespace orvane
