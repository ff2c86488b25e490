#pragma once
#include <sys/types.h>

#include <future>
#include <memory>
#include <optional>
#include <string>

namespace orvane {

class X11Display;
class AtspiDocuments;

// Where a capture was taken: the focused window's title and the document it shows.
struct WindowContext {
    std::string windowTitle;
    std::string document;
    friend bool operator==(const WindowContext&, const WindowContext&) = default;
};

// Reads the front window of an application: its title from the window manager (EWMH)
// and, where the application exposes it on the accessibility bus, its document.
class AccessibilityContextReader {
public:
    // Without `documents` (no accessibility bus) the document is always empty.
    AccessibilityContextReader(std::shared_ptr<X11Display> display, std::shared_ptr<const AtspiDocuments> documents);

    // Whether this process may read other applications' windows: on X11, whether the
    // display answers.
    bool isTrusted() const;
    // Off the caller's thread; none when the application shows no window with a title
    // or document.
    std::future<std::optional<WindowContext>> context(pid_t process) const;

    // The same read, on the caller's thread.
    std::optional<WindowContext> read(pid_t process) const;

private:
    std::shared_ptr<X11Display> display_;
    std::shared_ptr<const AtspiDocuments> documents_;
};

} // namespace orvane
