/*
 * Looks a desktop entry up by its id through GIO, then either tells where its file lies or starts
 * it with a list of URIs.
 */
#include "OrvaneSystem/Desktop/ApplicationLauncher.h"

#include <gio/gdesktopappinfo.h>

#include <memory>

namespace orvane::ApplicationLauncher {

namespace {

struct Unref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
using AppInfo = std::unique_ptr<GDesktopAppInfo, Unref>;

AppInfo appInfo(const std::string& desktopID) {
    // Ids come without their suffix: "firefox" is looked up as "firefox.desktop".
    if (desktopID.empty() || desktopID.find('/') != std::string::npos) return nullptr;
    return AppInfo(g_desktop_app_info_new((desktopID + ".desktop").c_str()));
}

} // namespace

std::optional<std::filesystem::path> location(const std::string& desktopID) {
    const AppInfo info = appInfo(desktopID);
    if (!info) return std::nullopt;
    const char* file = g_desktop_app_info_get_filename(info.get());
    if (!file) return std::nullopt;
    return std::filesystem::path(file);
}

bool launch(const std::string& desktopID, const std::vector<std::string>& uris) {
    const AppInfo info = appInfo(desktopID);
    if (!info) return false;
    GList* list = nullptr;
    // Prepending takes constant time where appending walks the list, so going backwards keeps the
    // URIs in order. The nodes only borrow the strings, so freeing the list leaves the text to the
    // vector.
    for (auto uri = uris.rbegin(); uri != uris.rend(); ++uri) list = g_list_prepend(list, const_cast<char*>(uri->c_str()));
    GError* error = nullptr;
    const bool started = g_app_info_launch_uris(G_APP_INFO(info.get()), list, nullptr, &error);
    g_list_free(list);
    if (error) g_error_free(error);
    return started;
}

} // namespace orvane::ApplicationLauncher
