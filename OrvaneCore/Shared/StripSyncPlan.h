#pragma once
#include <cstddef>
#include <functional>
#include <set>
#include <string>

namespace orvane {

// One pass of a two-way sync between a local and a remote collection of ids, from what each side
// holds now and what was in step after the previous pass. The caller keeps `synced` for the next pass.
struct StripSyncPlan {
    std::set<std::string> upload;
    std::set<std::string> download;
    std::set<std::string> deleteRemote;
    std::set<std::string> putOutLocal;
    std::set<std::string> synced;

    StripSyncPlan() = default;
    StripSyncPlan(const std::set<std::string>& local, const std::set<std::string>& remote,
                  const std::set<std::string>& synced);

    // Only the four actions count: a pass that merely drops ids from `synced` is empty.
    bool isEmpty() const { return upload.empty() && download.empty() && deleteRemote.empty() && putOutLocal.empty(); }

    friend bool operator==(const StripSyncPlan&, const StripSyncPlan&) = default;
};

} // namespace orvane

template <> struct std::hash<orvane::StripSyncPlan> {
    std::size_t operator()(const orvane::StripSyncPlan& plan) const noexcept;
};
