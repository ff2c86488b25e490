/*
 * Works out how the root window's pixels are laid out, so that a QImage can read them without
 * conversion. ofRoot() takes the pixel size and padding from the connection's setup data, then
 * checks them, the byte order and the root visual, and finally looks up the channel masks in a
 * table. The first check that fails returns its reason as text. bytesPerLine() needs the fields
 * that a successful ofRoot() has filled in.
 */
#include "OrvaneSystem/Desktop/X11PixelFormat.h"

#include <bit>
#include <cstdint>

namespace orvane {

namespace {

// Searches only the depth the root uses. The result points into the connection's setup data, so it
// must not be freed or kept past the disconnect; null means the root visual is not listed.
const xcb_visualtype_t* rootVisual(const xcb_screen_t& screen) {
    for (auto depths = xcb_screen_allowed_depths_iterator(&screen); depths.rem; xcb_depth_next(&depths)) {
        if (depths.data->depth != screen.root_depth) continue;
        for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem; xcb_visualtype_next(&visuals))
            if (visuals.data->visual_id == screen.root_visual) return visuals.data;
    }
    return nullptr;
}

struct Layout {
    int bitsPerPixel;
    std::uint32_t red, green, blue;
    QImage::Format format;
};

// Each layout read in memory order on a little-endian machine, as Qt names it.
constexpr Layout layouts[] = {
    {32, 0xFF0000, 0x00FF00, 0x0000FF, QImage::Format_RGB32},
    {32, 0x3FF00000, 0x000FFC00, 0x000003FF, QImage::Format_RGB30},
    {24, 0xFF0000, 0x00FF00, 0x0000FF, QImage::Format_BGR888},
    {16, 0xF800, 0x07E0, 0x001F, QImage::Format_RGB16},
    {16, 0x7C00, 0x03E0, 0x001F, QImage::Format_RGB555},
};

} // namespace

// Rounds the row up to a whole number of pads. Width 5 at 24 bits with a pad of 32 is 120 bits,
// which takes 4 pads, or 16 bytes. The width must not be negative, as it would wrap to a huge
// unsigned value.
std::size_t X11PixelFormat::bytesPerLine(int width) const {
    const std::size_t bits = static_cast<std::size_t>(width) * static_cast<std::size_t>(bitsPerPixel);
    const auto pad = static_cast<std::size_t>(scanlinePad);
    return (bits + pad - 1) / pad * pad / 8;
}

std::variant<X11PixelFormat, std::string> X11PixelFormat::ofRoot(xcb_connection_t* connection,
                                                                 const xcb_screen_t& screen) {
    const xcb_setup_t* setup = xcb_get_setup(connection);
    X11PixelFormat found;
    found.depth = screen.root_depth;
    for (auto formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem; xcb_format_next(&formats))
        if (formats.data->depth == screen.root_depth) {
            found.bitsPerPixel = formats.data->bits_per_pixel;
            found.scanlinePad = formats.data->scanline_pad;
        }
    const std::string what = std::to_string(found.bitsPerPixel) + " bits per pixel at depth " + std::to_string(found.depth);
    // bitsPerPixel is still 0 when no format matched the depth. bytesPerLine() divides by the pad
    // and returns whole bytes, so the pad must be a positive multiple of 8.
    if (found.bitsPerPixel == 0 || found.scanlinePad <= 0 || found.scanlinePad % 8 != 0)
        return "the X server names no usable pixel format for depth " + std::to_string(found.depth);
    // True when both sides are little-endian or both are not.
    const bool ownByteOrder = (setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST) ==
                              (std::endian::native == std::endian::little);
    // A pixel of 8 bits or fewer has no byte order to get wrong. The table holds no layout that
    // small, so it is refused further down.
    if (!ownByteOrder && found.bitsPerPixel > 8) return "the X server sends " + what + " in the other byte order";
    const xcb_visualtype_t* visual = rootVisual(screen);
    if (!visual || (visual->_class != XCB_VISUAL_CLASS_TRUE_COLOR && visual->_class != XCB_VISUAL_CLASS_DIRECT_COLOR))
        return "the X screen maps its colours through a table (" + what + ")";
    // The size alone does not decide: both 16-bit layouts get this far, and only their masks tell
    // them apart.
    for (const Layout& layout : layouts)
        if (layout.bitsPerPixel == found.bitsPerPixel && layout.red == visual->red_mask &&
            layout.green == visual->green_mask && layout.blue == visual->blue_mask) {
            found.format = layout.format;
            return found;
        }
    return "no image format reads the X screen's " + what;
}

} // namespace orvane
