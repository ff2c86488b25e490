#pragma once
#include <functional>

namespace orvane {

// The thin layer between the application and an update framework. This build carries no
// framework and no feed: the build flag "OrvaneUpdateFeedReady" is false, automatic checks are
// never started and every requested check is answered with an alert. Nothing is downloaded or
// run. Main thread only.
class Updater {
public:
    static Updater& shared();

    // The build flag, read from the application each time (the property "OrvaneUpdateFeedReady";
    // missing or not a Bool counts as false).
    static bool isFeedReady();

    // Follows the `checkForUpdates` setting, only while a feed is ready.
    void setAutomaticChecks(bool on);
    // The user's check: the framework's own windows when a feed is ready, else the alert
    // "Updates are not set up in this build yet.".
    void checkForUpdates();

    // The framework's user-initiated check and automatic-check switch; none in this build.
    struct Framework {
        std::function<void()> checkForUpdates;
        std::function<void(bool)> setAutomaticChecks;
    };
    void setFramework(Framework framework) { framework_ = std::move(framework); }

private:
    Framework framework_;
};

} // namespace orvane
