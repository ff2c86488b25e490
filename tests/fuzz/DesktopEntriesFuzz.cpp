// A desktop entry as any installed package writes it, read as the application reads the folders
// of applications: its [Desktop Entry] group, its names for a locale, its window classes.
#include "OrvaneSystem/Desktop/DesktopEntries.h"
#include "tests/fuzz/FuzzFile.h"

#include <cstdint>

using namespace orvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fuzzing::inputFile("org.example.Fuzzed.desktop", data, size);
    DesktopEntries::readGroup(file);
    const DesktopEntries entries({file.parent_path()});
    if (const auto entry = entries.entryAt(file)) {
        DesktopEntries::displayName(*entry);
        DesktopEntries::displayName(*entry, "sr_RS.UTF-8@latin");
    }
    entries.idForWindowClass({"fuzzed", "Fuzzed"});
    entries.isWebBrowser("org.example.Fuzzed");
    return 0;
}
