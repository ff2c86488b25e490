/*
 * Walks the lanterns once in the given order and gathers neighbours into a run for as long as each
 * follows on from the last. A lantern that breaks runs, one that does not follow on, or the end of
 * the list closes the run, which becomes a cluster if it has two members or more.
 */
#include "OrvaneCore/Strip/ClusterPolicy.h"

namespace orvane {

namespace {

bool breaksRuns(const Lantern& lantern, const std::unordered_set<LanternID>& apart) {
    if (lantern.isPinned() || lantern.kind == LanternKind::file) return true;
    if (lantern.source == LanternSource::shelf || lantern.source == LanternSource::sync) return true;
    return apart.contains(lantern.id);
}

// A capture whose app is not known may belong to any burst.
bool sameApp(const Lantern& previous, const Lantern& next) {
    // Only neighbours are compared, so a capture of unknown app can join captures of two different
    // apps in one run.
    return !previous.sourceApp || !next.sourceApp || *previous.sourceApp == *next.sourceApp;
}

// The run must not be empty. The gap counts from its last member: captures at 0, 80 and 160
// seconds stay together, while one older than its predecessor starts a new run.
bool continues(const std::vector<const Lantern*>& run, const Lantern& next) {
    const Lantern& previous = *run.back();
    const double gap = next.createdAt.secondsSince(previous.createdAt);
    return sameApp(previous, next) && gap >= 0 && gap <= ClusterPolicy::maxGap &&
           run.size() < static_cast<std::size_t>(ClusterPolicy::maxMembers);
}

void close(std::vector<const Lantern*>& run, std::vector<std::vector<LanternID>>& answer) {
    if (run.size() >= 2) {
        std::vector<LanternID> ids;
        for (const Lantern* member : run) ids.push_back(member->id);
        answer.push_back(std::move(ids));
    }
    run.clear();
}

} // namespace

std::vector<std::vector<LanternID>> ClusterPolicy::clusters(const std::vector<Lantern>& lanterns,
                                                            const std::unordered_set<LanternID>& apart) {
    std::vector<std::vector<LanternID>> answer;
    std::vector<const Lantern*> run;
    for (const Lantern& lantern : lanterns) {
        if (breaksRuns(lantern, apart)) {
            close(run, answer);
            continue;
        }
        if (!run.empty() && !continues(run, lantern)) close(run, answer);
        run.push_back(&lantern);
    }
    close(run, answer);
    return answer;
}

} // namespace orvane
