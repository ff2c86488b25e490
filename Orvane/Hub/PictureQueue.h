#pragma once
#include <QObject>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>

class QThreadPool;

namespace orvane {

// Pictures of cards made on workers in the order they are wanted most: the one asked last first,
// since what came into view last is where the user looks, and none that is no longer wanted. A
// list of thousands scrolled past in a second so costs the pictures of where it stopped, not of
// everything it passed. The queue and its answers are the main thread's; the jobs run on a pool of
// its own, which the queue waits for when it goes.
class PictureQueue final : public QObject {
    Q_OBJECT

public:
    // Runs on a worker; what it gives back runs on the main thread afterwards (nothing: nothing runs).
    using Job = std::function<std::function<void()>()>;

    explicit PictureQueue(int workers, QObject* parent = nullptr);
    ~PictureQueue() override;

    // Asks ahead of everything waiting, to begin on the next turn of the event loop. A key already
    // waiting moves to the front with this job in place of its own; a key whose job runs now is not
    // asked again.
    void ask(const std::string& key, Job job);
    // Drops the waiting job of that key; one that runs still answers.
    void drop(const std::string& key);
    // Drops every waiting job whose key is not among these.
    void keepOnly(const std::unordered_set<std::string>& keys);
    // Waiting and running jobs, as the main thread knows them.
    std::size_t waiting() const { return waiting_.size(); }
    std::size_t running() const { return running_.size(); }
    bool isRunning(const std::string& key) const { return running_.contains(key); }

private:
    struct Entry {
        std::string key;
        Job job;
    };
    void startNext();
    void finished(const std::string& key, const std::function<void()>& answer);

    std::unique_ptr<QThreadPool> pool_;
    int workers_;
    std::deque<Entry> waiting_;
    std::unordered_set<std::string> running_;
    bool startAsked_ = false;
};

} // namespace orvane
