// Copied rich text as the clipboard brings it from another application: RTF read for its styled
// text and kept as RTF, and HTML made into RTF. The first byte says which; the rest is the copy.
#include "OrvaneSystem/Clipboard/RichText.h"

#include <QGuiApplication>

#include <cstdint>
#include <cstdlib>
#include <span>

using namespace orvane;

namespace {

// Text documents need an application for their fonts; no screen is shown.
void application() {
    static int argc = 1;
    static char name[] = "fuzz_rich_text";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
        return new QGuiApplication(argc, argv);
    }();
    (void)app;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    application();
    const std::span<const std::uint8_t> copy(data + 1, size - 1);
    if (data[0] & 1) {
        RichText::richRTFFromHTML(copy);
    } else {
        RichText::fromRTF(copy);
        RichText::richRTFFromRTF(copy);
    }
    return 0;
}
