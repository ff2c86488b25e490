// GLib names a structure field "signals", which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>
#pragma pop_macro("signals")

#include "OrvaneSystem/Desktop/ShareApplications.h"


#include <algorithm>

namespace orvane {

namespace {

constexpr const char* ownEntry = "orvane.desktop";

std::vector<DesktopApplication> applicationsFor(const std::string& mimeType) {
    std::vector<DesktopApplication> found;
    // The list and a reference to each entry are ours to release, while the id and name belong to
    // the entry; they are copied into strings before the list is freed.
    GList* all = g_app_info_get_all_for_type(mimeType.c_str());
    for (GList* item = all; item; item = item->next) {
        auto* info = G_APP_INFO(item->data);
        const char* id = g_app_info_get_id(info);
        const char* name = g_app_info_get_name(info);
        if (!id || !name || std::string(id) == ownEntry || !g_app_info_should_show(info)) continue;
        found.push_back({id, name});
    }
    g_list_free_full(all, g_object_unref);
    return found;
}

} // namespace

// Starts from the first type's applications and strikes out those missing from each further type,
// matching by id. Erasing keeps the order: A, B, C for the first type and C, A for the second
// leave A, C.
std::vector<DesktopApplication> ShareApplications::forTypes(const std::vector<std::string>& mimeTypes) {
    if (mimeTypes.empty()) return {};
    auto shared = applicationsFor(mimeTypes.front());
    for (std::size_t i = 1; i < mimeTypes.size() && !shared.empty(); ++i) {
        // Skips the lookup for neighbouring repeats only; a repeat further on costs a lookup but
        // strikes out nothing new.
        if (mimeTypes[i] == mimeTypes[i - 1]) continue;
        const auto others = applicationsFor(mimeTypes[i]);
        std::erase_if(shared, [&](const DesktopApplication& app) {
            return std::none_of(others.begin(), others.end(), [&](const auto& other) { return other.id == app.id; });
        });
    }
    return shared;
}

} // namespace orvane
