#pragma once
// The windows of the test's X server as a person would see them: found by their title with
// xdotool, measured, typed into, and grabbed with ImageMagick's import.
#include "e2e/OrvaneProcess.h"

#include <QImage>
#include <QPoint>
#include <QRect>

namespace orvane::e2e {

// The window's place on the screen, frame included, from xdotool's "X=", "Y=", "WIDTH=" and "HEIGHT=".
inline QRect placeOf(const std::string& window) {
    QRect frame;
    for (const auto& line : lines(outputOf({"xdotool", "getwindowgeometry", "--shell", window}).value_or(""))) {
        const auto value = [&](std::size_t at) { return std::stoi(line.substr(at)); };
        if (line.starts_with("X=")) frame.moveLeft(value(2));
        else if (line.starts_with("Y=")) frame.moveTop(value(2));
        else if (line.starts_with("WIDTH=")) frame.setWidth(value(6));
        else if (line.starts_with("HEIGHT=")) frame.setHeight(value(7));
    }
    return frame;
}

// The ids of the mapped windows whose title is exactly this. A window that goes while xdotool
// walks the tree ends it with BadWindow, which it reports as it reports no match: an empty answer
// is asked again, so that a window found once is not lost to another one closing.
inline std::vector<std::string> windowsTitled(const std::string& title) {
    for (int attempt = 0; attempt < 3; ++attempt)
        if (const auto found = outputOf({"xdotool", "search", "--onlyvisible", "--name", "^" + title + "$"}))
            if (auto ids = lines(*found); !ids.empty()) return ids;
    return {};
}

// The window's size in pixels, from xdotool's "WIDTH=" and "HEIGHT=" lines.
inline std::pair<int, int> windowSize(const std::string& window) {
    int width = 0, height = 0;
    for (const auto& line : lines(outputOf({"xdotool", "getwindowgeometry", "--shell", window}).value_or("")))
        if (line.starts_with("WIDTH=")) width = std::stoi(line.substr(6));
        else if (line.starts_with("HEIGHT=")) height = std::stoi(line.substr(7));
    return {width, height};
}

// Keys typed into the window, after it got the keyboard focus.
inline void typeInto(const std::string& window, const std::string& text) {
    Process({"xdotool", "windowfocus", "--sync", window}).wait();
    Process({"xdotool", "key", "--clearmodifiers", "ctrl+a", "BackSpace"}).wait();
    if (!text.empty()) Process({"xdotool", "type", "--delay", "30", text}).wait();
}

// Pointer and key actions of xdotool, run to their end.
inline void pointerAndKeys(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "xdotool");
    Process(arguments).wait();
}

// A drag with the first button, as a hand makes it: pressed, moved in steps, released.
inline void dragWithButton(QPoint from, QPoint to) {
    pointerAndKeys({"mousemove", std::to_string(from.x()), std::to_string(from.y())});
    pointerAndKeys({"mousedown", "1"});
    for (int step = 1; step <= 4; ++step) {
        const QPoint at = from + (to - from) * step / 4;
        pointerAndKeys({"mousemove", std::to_string(at.x()), std::to_string(at.y())});
    }
    pointerAndKeys({"mouseup", "1"});
}

// What the window shows now; a null image when it cannot be grabbed.
inline QImage grab(const std::string& window, const fs::path& file) {
    fs::create_directories(file.parent_path());
    Process({"import", "-window", window, file.string()}).wait();
    return QImage(QString::fromStdString(file.string()));
}

} // namespace orvane::e2e
