#pragma once
#include "Orvane/Roadmap/RoadmapClient.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>

namespace orvane {

// The state behind the roadmap pane and its suggestion form, and the only caller of the roadmap
// client. The hub keeps it for the life of the process, so the loaded content, the open tab and
// an unsent draft outlive the pane. Main thread only. Every setter notifies only of a change; the
// operations report their outcome through this state, never to the caller.
class RoadmapModel final : public QObject {
    Q_OBJECT
public:
    using Failure = RoadmapClient::Failure;

    enum class Tab { roadmap, devLog, suggest };

    struct Phase {
        enum class Kind { failed, loading, loaded };
        Kind kind = Kind::loading;
        Failure failure = Failure::offline; // meaningful for `failed` alone

        static Phase loading() { return {Kind::loading}; }
        static Phase loaded() { return {Kind::loaded}; }
        static Phase failed(Failure failure) { return {Kind::failed, failure}; }
        friend bool operator==(const Phase& a, const Phase& b) {
            return a.kind == b.kind && (a.kind != Kind::failed || a.failure == b.failure);
        }
    };

    // `noteContact` records each contact with the service's address in the network log, before
    // the request goes out.
    RoadmapModel(RoadmapClient client, std::function<void(const QUrl&)> noteContact, QObject* parent = nullptr);

    const RoadmapClient& client() const { return client_; }

    Tab tab() const { return tab_; }
    void setTab(Tab tab);
    const Phase& phase() const { return phase_; }
    const RoadmapPayload& payload() const { return payload_; }
    const std::set<std::int64_t>& expanded() const { return expanded_; }
    void setExpanded(std::set<std::int64_t> expanded);
    const std::set<std::int64_t>& pendingVotes() const { return pendingVotes_; }
    const std::optional<Failure>& notice() const { return notice_; }
    const std::string& draft() const { return draft_; }
    void setDraft(std::string draft);
    bool includeVersion() const { return includeVersion_; }
    void setIncludeVersion(bool include);
    bool sending() const { return sending_; }
    bool sent() const { return sent_; }
    void setSent(bool sent);

    // Fetches the roadmap. Content already shown stays while it loads; a failure over it becomes
    // the notice, except a refusal, which withdraws it. `done` runs when the load has ended.
    RoadmapClient::Request load(std::function<void()> done = {});
    // Casts or takes back this user's vote on the feature as its row shows it, showing the new vote
    // at once and undoing it if the service refuses. A vote is cast only on an open feature.
    void vote(const RoadmapFeature& feature, std::function<void()> done = {});
    bool canSend() const;
    // Sends the trimmed draft; an accepted one empties the draft and reloads.
    void suggest(std::function<void()> done = {});

    // "2.1 (340)" from the application's version and build; "?" for either that is unknown.
    static std::string appVersionLine();
    // The running system as the desktop names it.
    static std::string systemVersionLine();

signals:
    void tabChanged();
    void phaseChanged();
    void payloadChanged();
    void expandedChanged();
    void pendingVotesChanged();
    void noticeChanged();
    void draftChanged();
    void includeVersionChanged();
    void sendingChanged();
    void sentChanged();
    void canSendChanged();

private:
    void setPhase(Phase phase);
    void setPayload(RoadmapPayload payload);
    void setNotice(std::optional<Failure> notice);
    void setSending(bool sending);
    void setPendingVote(std::int64_t id, bool pending);
    void setSuggestionsLeft(std::int64_t left);
    void noteContact();

    RoadmapClient client_;
    std::function<void(const QUrl&)> noteContact_;
    Tab tab_ = Tab::roadmap;
    Phase phase_;
    RoadmapPayload payload_;
    std::set<std::int64_t> expanded_;
    std::set<std::int64_t> pendingVotes_;
    std::optional<Failure> notice_;
    std::string draft_;
    bool includeVersion_ = true;
    bool sending_ = false;
    bool sent_ = false;
};

} // namespace orvane
