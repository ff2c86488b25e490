#include "Orvane/Cloud/CloudPinsJoin.h"

#include <algorithm>

namespace orvane {

CloudPinsJoin CloudPinsJoin::decide(const std::vector<FolderCloudDatabase::FolderUser>& users, const std::string& me,
                                    const std::string& device, const std::optional<std::string>& chosen) {
    const auto othersOf = [&](const FolderCloudDatabase::FolderUser& user) {
        return std::size_t(std::count_if(user.devices.begin(), user.devices.end(), [&](const std::string& d) { return d != device; }));
    };
    std::vector<FolderCloudDatabase::FolderUser> others;
    for (const auto& user : users)
        if (user.user != me && othersOf(user) > 0) others.push_back(user);
    const auto mine = std::find_if(users.begin(), users.end(), [&](const auto& user) { return user.user == me; });
    const std::size_t besideMe = mine == users.end() ? 0 : othersOf(*mine);
    CloudPinsJoin join;
    if (chosen) {
        const auto found = std::find_if(others.begin(), others.end(), [&](const auto& user) { return user.user == *chosen; });
        // A pick that is no longer in the folder (or is this computer's own) asks again.
        if (found != others.end()) return {Outcome::joined, found->user, othersOf(*found), {}};
        if (*chosen == me) return {Outcome::alreadyJoined, me, besideMe, {}};
    }
    if (others.empty()) {
        if (besideMe > 0) return {Outcome::alreadyJoined, me, besideMe, {}};
        return {Outcome::nobodyElse, {}, 0, {}};
    }
    // Exactly one other user and none beside this computer under its own: that user is the person.
    if (others.size() == 1 && besideMe == 0) return {Outcome::joined, others.front().user, othersOf(others.front()), {}};
    join.outcome = Outcome::choose;
    join.choices = others;
    return join;
}

} // namespace orvane
