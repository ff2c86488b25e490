/*
 * Lists the lit monitors by querying RandR and tells whether two of them show the same picture.
 * x11Monitors() fetches the root window's outputs, then asks for each output and its CRTC in turn,
 * with a blocking round trip for each question. monitorsMirror() works on the finished list alone
 * and does not contact the server.
 */
#include "OrvaneSystem/Desktop/X11Monitors.h"

#include "OrvaneSystem/Desktop/X11Display.h"

#include <xcb/randr.h>

#include <cstdlib>
#include <memory>

namespace orvane {

namespace {

// xcb allocates replies with malloc, so unique_ptr needs free() in place of delete.
struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <class T> using Reply = std::unique_ptr<T, FreeDeleter>;

} // namespace

std::vector<X11Monitor> x11Monitors(X11Display& display) {
    xcb_connection_t* c = display.connection();
    std::vector<X11Monitor> monitors;
    // The "current" request returns the configuration the server already knows, without the slow
    // probing of the hardware.
    Reply<xcb_randr_get_screen_resources_current_reply_t> resources(xcb_randr_get_screen_resources_current_reply(
        c, xcb_randr_get_screen_resources_current(c, display.root()), nullptr));
    if (!resources) return monitors;
    // A failed reply here is tolerated: the monitors are still listed, with none marked primary.
    Reply<xcb_randr_get_output_primary_reply_t> primary(
        xcb_randr_get_output_primary_reply(c, xcb_randr_get_output_primary(c, display.root()), nullptr));
    const auto* outputs = xcb_randr_get_screen_resources_current_outputs(resources.get());
    const int count = xcb_randr_get_screen_resources_current_outputs_length(resources.get());
    for (int i = 0; i < count; ++i) {
        Reply<xcb_randr_get_output_info_reply_t> output(xcb_randr_get_output_info_reply(
            c, xcb_randr_get_output_info(c, outputs[i], resources->config_timestamp), nullptr));
        // A connected output without a CRTC is switched off and has no area to report.
        if (!output || output->connection != XCB_RANDR_CONNECTION_CONNECTED || output->crtc == XCB_NONE) continue;
        Reply<xcb_randr_get_crtc_info_reply_t> crtc(xcb_randr_get_crtc_info_reply(
            c, xcb_randr_get_crtc_info(c, output->crtc, resources->config_timestamp), nullptr));
        if (!crtc || crtc->width == 0 || crtc->height == 0) continue;
        const auto* name = reinterpret_cast<const char*>(xcb_randr_get_output_info_name(output.get()));
        X11Monitor monitor;
        monitor.output = outputs[i];
        // The name in the reply has no terminating null, so its length must be given.
        monitor.name.assign(name, xcb_randr_get_output_info_name_length(output.get()));
        monitor.crtc = output->crtc;
        monitor.x = crtc->x;
        monitor.y = crtc->y;
        monitor.width = crtc->width;
        monitor.height = crtc->height;
        monitor.primary = primary && primary->output == outputs[i];
        monitors.push_back(monitor);
    }
    return monitors;
}

bool monitorsMirror(const std::vector<X11Monitor>& monitors) {
    if (monitors.size() < 2) return false;
    for (std::size_t i = 0; i < monitors.size(); ++i)
        for (std::size_t j = i + 1; j < monitors.size(); ++j) {
            const auto& a = monitors[i];
            const auto& b = monitors[j];
            if (a.crtc == b.crtc) return true;
            // Two outputs on separate CRTCs count when both cover 1920x1080 at 0,0. One that
            // covers 1280x720 at the same corner does not, although the areas overlap.
            if (a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height) return true;
        }
    return false;
}

} // namespace orvane
