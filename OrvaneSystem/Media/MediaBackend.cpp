/*
 * Selects Qt Multimedia's FFmpeg backend through the environment, unless one is set.
 */
#include "OrvaneSystem/Media/MediaBackend.h"

#include <QtGlobal>

namespace orvane {

void chooseMediaBackend() {
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "ffmpeg");
}

} // namespace orvane
