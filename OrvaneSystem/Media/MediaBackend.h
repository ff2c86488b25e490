#pragma once

namespace orvane {

// Qt Multimedia plays through the FFmpeg libraries this program already carries, unless the user
// named a backend; the GStreamer one would need decoders that are not among its dependencies.
// Effective only before the first player, sound or audio device of the process.
void chooseMediaBackend();

} // namespace orvane
