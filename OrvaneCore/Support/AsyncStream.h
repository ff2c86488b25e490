#pragma once
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace orvane {

namespace detail {

// One subscriber's queue. Unbounded on purpose: a producer must never wait for a slow consumer.
template <class T> struct AsyncChannel {
    std::mutex mutex;
    std::condition_variable ready;
    std::deque<T> queue;
    bool finished = false;  // the producer will send nothing more
    bool cancelled = false; // the consumer stopped listening

    // Guarded by its own (re-entrant) lock so that cancelling waits for a notice in flight and the
    // handler never runs after its consumer is gone; the handler may read or cancel the stream.
    std::recursive_mutex noticeMutex;
    std::function<void()> onAvailable;

    void notice() {
        std::lock_guard lock(noticeMutex);
        if (onAvailable) onAvailable();
    }
};

} // namespace detail

// The consumer's end of an asynchronous stream: values arrive in the order they were published.
// `next()` blocks until a value comes or the stream ends; once the producer finished and the queue
// is drained it returns none. Destroying or cancelling the stream ends the subscription, so the
// producer stops queueing for it. One consumer reads a stream; `cancel()` may come from any thread.
template <class T> class AsyncStream {
public:
    AsyncStream() : channel_(std::make_shared<detail::AsyncChannel<T>>()) { channel_->finished = true; }
    explicit AsyncStream(std::shared_ptr<detail::AsyncChannel<T>> channel) : channel_(std::move(channel)) {}
    AsyncStream(AsyncStream&&) noexcept = default;
    AsyncStream& operator=(AsyncStream&& other) noexcept {
        if (this != &other) {
            cancel();
            channel_ = std::move(other.channel_);
        }
        return *this;
    }
    AsyncStream(const AsyncStream&) = delete;
    AsyncStream& operator=(const AsyncStream&) = delete;
    ~AsyncStream() { cancel(); }

    std::optional<T> next() {
        if (!channel_) return std::nullopt;
        std::unique_lock lock(channel_->mutex);
        channel_->ready.wait(lock, [&] { return !channel_->queue.empty() || ended(); });
        return take();
    }

    // Waits at most `timeout`; none when nothing came in time or the stream ended.
    template <class Rep, class Period> std::optional<T> next(std::chrono::duration<Rep, Period> timeout) {
        if (!channel_) return std::nullopt;
        std::unique_lock lock(channel_->mutex);
        channel_->ready.wait_for(lock, timeout, [&] { return !channel_->queue.empty() || ended(); });
        return take();
    }

    // Never waits: the next queued value, or none.
    std::optional<T> tryNext() {
        if (!channel_) return std::nullopt;
        std::lock_guard lock(channel_->mutex);
        return take();
    }

    // True once the producer finished (or the stream was cancelled) and every value was read.
    bool isFinished() const {
        if (!channel_) return true;
        std::lock_guard lock(channel_->mutex);
        return channel_->queue.empty() && ended();
    }

    // Called on the producer's thread, outside the producer's locks, after a value was queued or the stream ended,
    // so an event loop can schedule a drain with `tryNext()` instead of parking a thread in `next()`.
    void setOnAvailable(std::function<void()> handler) {
        if (!channel_) return;
        {
            std::lock_guard lock(channel_->noticeMutex);
            channel_->onAvailable = std::move(handler);
        }
        bool pending;
        {
            std::lock_guard lock(channel_->mutex);
            pending = !channel_->queue.empty() || channel_->finished;
        }
        if (pending) channel_->notice();
    }

    void cancel() {
        if (!channel_) return;
        {
            std::lock_guard lock(channel_->mutex);
            channel_->cancelled = true;
            channel_->queue.clear();
        }
        channel_->ready.notify_all();
        std::lock_guard lock(channel_->noticeMutex);
        channel_->onAvailable = nullptr;
    }

private:
    bool ended() const { return channel_->finished || channel_->cancelled; }
    std::optional<T> take() {
        if (channel_->cancelled || channel_->queue.empty()) return std::nullopt;
        std::optional<T> value(std::move(channel_->queue.front()));
        channel_->queue.pop_front();
        return value;
    }

    std::shared_ptr<detail::AsyncChannel<T>> channel_;
};

// The producer's end: every subscriber gets every value published after it subscribed, in its own
// queue. Publishing never waits for a consumer. Finishing (or destroying the publisher) ends every
// subscription once its queue is drained; subscribing after that gives an already finished stream.
template <class T> class AsyncStreamPublisher {
public:
    AsyncStreamPublisher() = default;
    AsyncStreamPublisher(const AsyncStreamPublisher&) = delete;
    AsyncStreamPublisher& operator=(const AsyncStreamPublisher&) = delete;
    ~AsyncStreamPublisher() { finish(); }

    AsyncStream<T> subscribe() {
        auto channel = std::make_shared<detail::AsyncChannel<T>>();
        std::lock_guard lock(mutex_);
        if (finished_) channel->finished = true;
        else channels_.push_back(channel);
        return AsyncStream<T>(std::move(channel));
    }

    // Like subscribe(), with `first` queued ahead of every later publication: a new subscriber learns
    // the current state at once and misses no change after it.
    AsyncStream<T> subscribe(const T& first) {
        auto channel = std::make_shared<detail::AsyncChannel<T>>();
        channel->queue.push_back(first);
        std::lock_guard order(publishMutex_);
        std::lock_guard lock(mutex_);
        if (finished_) channel->finished = true;
        else channels_.push_back(channel);
        return AsyncStream<T>(std::move(channel));
    }

    void publish(const T& value) { publish(T(value)); }

    // The last subscriber takes the value itself; the others get copies.
    void publish(T&& value) {
        std::vector<std::shared_ptr<detail::AsyncChannel<T>>> notifiers;
        {
            // Serialised so that every subscriber sees concurrent publications in one same order.
            std::lock_guard order(publishMutex_);
            auto channels = liveChannels();
            for (std::size_t i = 0; i < channels.size(); ++i) {
                auto& channel = channels[i];
                {
                    std::lock_guard lock(channel->mutex);
                    if (channel->cancelled || channel->finished) continue;
                    if (i + 1 == channels.size()) channel->queue.push_back(std::move(value));
                    else channel->queue.push_back(value);
                }
                notifiers.push_back(channel);
                channel->ready.notify_one();
            }
        }
        for (auto& channel : notifiers) channel->notice();
    }

    void finish() {
        std::vector<std::shared_ptr<detail::AsyncChannel<T>>> notifiers;
        {
            std::lock_guard order(publishMutex_);
            std::vector<std::shared_ptr<detail::AsyncChannel<T>>> channels;
            {
                std::lock_guard lock(mutex_);
                finished_ = true;
                channels.swap(channels_);
            }
            for (auto& channel : channels) {
                {
                    std::lock_guard lock(channel->mutex);
                    channel->finished = true;
                }
                notifiers.push_back(channel);
                channel->ready.notify_all();
            }
        }
        for (auto& channel : notifiers) channel->notice();
    }

    // Subscriptions whose consumer has not stopped yet.
    std::size_t subscriberCount() { return liveChannels().size(); }

private:
    // Drops the channels whose consumer stopped and returns the rest, so publishing holds no
    // publisher lock while it touches the queues.
    std::vector<std::shared_ptr<detail::AsyncChannel<T>>> liveChannels() {
        std::lock_guard lock(mutex_);
        std::erase_if(channels_, [](const auto& channel) {
            std::lock_guard channelLock(channel->mutex);
            return channel->cancelled;
        });
        return channels_;
    }

    std::mutex mutex_;
    std::mutex publishMutex_;
    bool finished_ = false;
    std::vector<std::shared_ptr<detail::AsyncChannel<T>>> channels_;
};

} // namespace orvane
