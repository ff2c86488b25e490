#pragma once

struct xcb_connection_t;

namespace orvane {

// Whether a compositing manager runs on an X screen: by convention it owns the selection
// _NET_WM_CM_S<screen>. Without one, translucent windows show black where they are clear, so
// what would be see-through is drawn opaque instead.
bool compositingManagerRuns(xcb_connection_t* connection, int screen);
// The same for the application's own X connection and default screen; false off X11.
bool compositingManagerRuns();

} // namespace orvane
