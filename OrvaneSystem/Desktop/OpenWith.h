#pragma once
#include <filesystem>

namespace orvane {

// "Open With…" on this desktop: the desktop portal asks the person which application opens the file
// (org.freedesktop.portal.OpenURI, handed the open file itself); where no portal answers, the
// default application for its type opens it.
struct OpenWith {
    static void show(const std::filesystem::path& file);
};

} // namespace orvane
