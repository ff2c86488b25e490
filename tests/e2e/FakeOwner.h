#pragma once
// The owner as PAM sees the end-to-end tests: "open sesame" is the password, asked through the
// application's password dialog; the real library and modules run, against a stack in the test's
// folder that ORVANE_PAM_CONFDIR names.
#include "e2e/DesktopWindows.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace orvane::e2e {

inline constexpr const char* password = "open sesame";

class FakeOwner {
public:
    explicit FakeOwner(const fs::path& folder) : folder_(folder) {
        fs::create_directories(folder_);
        const auto check = folder_ / "check-password";
        std::ofstream(check) << "#!/bin/sh\nIFS= read -r -d '' pw 2>/dev/null || IFS= read -r pw\n"
                             << "[ \"$pw\" = \"" << password << "\" ]\n";
        fs::permissions(check, fs::perms::owner_all);
        std::ofstream(folder_ / "orvane") << "auth [success=1 default=ignore] pam_exec.so expose_authtok quiet "
                                          << check.string() << "\nauth requisite pam_deny.so\nauth required pam_permit.so\n";
        ::setenv("ORVANE_PAM_CONFDIR", folder_.c_str(), 1);
    }
    ~FakeOwner() { ::unsetenv("ORVANE_PAM_CONFDIR"); }
    FakeOwner(const FakeOwner&) = delete;
    FakeOwner& operator=(const FakeOwner&) = delete;

    // The password dialog now on screen; empty when none shows in time.
    static std::string dialog() {
        std::vector<std::string> shown;
        waitUntil([&] { return !(shown = windowsTitled("Orvane")).empty(); });
        return shown.size() == 1 ? shown.front() : "";
    }
    // Answers the dialog with this text, or cancels it.
    static bool answer(const std::optional<std::string>& text) {
        const std::string window = dialog();
        if (window.empty()) return false;
        if (text) {
            typeInto(window, *text);
        } else {
            Process({"xdotool", "windowfocus", "--sync", window}).wait();
        }
        Process({"xdotool", "key", text ? "Return" : "Escape"}).wait();
        return waitUntil([] { return windowsTitled("Orvane").empty(); });
    }

private:
    fs::path folder_;
};

} // namespace orvane::e2e
