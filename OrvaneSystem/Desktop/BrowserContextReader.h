#pragma once
#include <sys/types.h>

#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace orvane {

// The front tab of a web browser: its address and title.
struct BrowserTab {
    std::string url;
    std::string title;
    friend bool operator==(const BrowserTab&, const BrowserTab&) = default;
};

// Reads the page a browser shows, once the user allowed it for that browser. The browsers are
// those of the browser table; the user's answers are kept in two sets, the browsers refused and
// those allowed, and every change of either is handed to the change handler whole. Any thread.
class BrowserContextReader {
public:
    enum class Permission { undetermined, granted, denied };
    // The address and title of the document in the process's active window, read within the
    // reader's time limit; none when there is none. May block: never on the main thread.
    using PageSource = std::function<std::optional<std::pair<std::string, std::string>>(pid_t)>;
    using ChangeHandler = std::function<void(const std::set<std::string>& denied, const std::set<std::string>& allowed)>;

    BrowserContextReader(PageSource source, std::set<std::string> denied, std::set<std::string> allowed,
                         ChangeHandler onChange);

    Permission permission(const std::string& browser) const;
    // The user's answer for the browser; none forgets it, so the next capture asks again.
    void setPermission(const std::string& browser, std::optional<bool> allowed);
    std::set<std::string> denied() const;
    std::set<std::string> allowed() const;

    // The browser's front tab, read only from an allowed browser of the table; blank pages and
    // empty answers give none. Blocks for as long as the page source takes.
    std::optional<BrowserTab> frontTab(const std::string& browser, pid_t process) const;

private:
    PageSource source_;
    ChangeHandler onChange_;
    mutable std::mutex lock_;
    std::set<std::string> denied_;
    std::set<std::string> allowed_;
};

} // namespace orvane
