#pragma once
#include <algorithm>
#include <condition_variable>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orvane {

// Engines that are slow to make and serve one caller at a time (a text engine, a face cascade),
// kept between uses for whichever thread needs one next. A caller leases an engine made for a
// kind (its languages, its model) and gives it back when the lease ends; the pool makes one when
// none of that kind is free. Engines stay until release(), which the analysis calls once it has
// gone idle. The pool of each engine type is made once and never destroyed: an engine still in it
// when the process ends goes with the process, so no engine is torn down on a thread that ends
// while the process exits and the libraries' own state is already gone.
template <class Engine> class EnginePool {
public:
    class Lease {
    public:
        Lease(EnginePool& pool, std::string kind, std::unique_ptr<Engine> engine)
            : pool_(&pool), kind_(std::move(kind)), engine_(std::move(engine)) {}
        Lease(Lease&& other) noexcept = default;
        Lease& operator=(Lease&&) = delete;
        Lease(const Lease&) = delete;
        ~Lease() {
            if (engine_) pool_->giveBack(std::move(kind_), std::move(engine_));
        }
        Engine& operator*() const { return *engine_; }
        Engine* operator->() const { return engine_.get(); }

    private:
        EnginePool* pool_;
        std::string kind_;
        std::unique_ptr<Engine> engine_;
    };

    static EnginePool& shared() {
        static auto* pool = new EnginePool;
        return *pool;
    }

    static constexpr int unlimited = std::numeric_limits<int>::max();

    // A free engine of the kind, or the one `make` returns (which may throw; nothing is leased then).
    // With `limit` engines alive, none of them free, it waits for one to come back; a free engine
    // of another kind makes room.
    template <class Make> Lease lease(const std::string& kind, Make make, int limit = unlimited) {
        std::unique_ptr<Engine> dropped;
        std::unique_lock lock(mutex_);
        for (;;) {
            if (auto free = takeFree(kind)) return std::move(*free);
            if (alive() < limit) break;
            if (!idle_.empty()) {
                dropped = std::move(idle_.front().second);
                idle_.erase(idle_.begin());
                break;
            }
            returned_.wait(lock);
        }
        // Counted before it is made, so that threads asking at once cannot pass the limit.
        ++leased_;
        most_ = std::max(most_, alive());
        lock.unlock();
        dropped.reset();
        return made(kind, make);
    }

    // As lease(), but none instead of a wait or of making room: for work that can as well be done
    // on an engine the caller holds.
    template <class Make> std::optional<Lease> tryLease(const std::string& kind, Make make, int limit) {
        {
            std::lock_guard lock(mutex_);
            if (auto free = takeFree(kind)) return free;
            if (alive() >= limit) return std::nullopt;
            ++leased_;
            most_ = std::max(most_, alive());
        }
        return made(kind, make);
    }

    // Destroys the free engines; whether none is leased now.
    bool release() {
        std::vector<std::pair<std::string, std::unique_ptr<Engine>>> freed;
        std::lock_guard lock(mutex_);
        freed.swap(idle_);
        most_ = leased_;
        return leased_ == 0;
    }

    // Engines made and not released, leased or free.
    int count() const {
        std::lock_guard lock(mutex_);
        return alive();
    }

    // The most engines alive at once since the last release(): what the engines' memory peaked at
    // is that many engines' worth.
    int most() const {
        std::lock_guard lock(mutex_);
        return most_;
    }

private:
    EnginePool() = default;

    int alive() const { return leased_ + int(idle_.size()); }

    // Called with the lock held.
    std::optional<Lease> takeFree(const std::string& kind) {
        for (auto it = idle_.begin(); it != idle_.end(); ++it)
            if (it->first == kind) {
                std::unique_ptr<Engine> engine = std::move(it->second);
                idle_.erase(it);
                ++leased_;
                return Lease(*this, kind, std::move(engine));
            }
        return std::nullopt;
    }

    // A new engine for a lease already counted; made outside the lock, since loading models takes
    // long and other threads may lease meanwhile.
    template <class Make> Lease made(const std::string& kind, Make& make) {
        try {
            return Lease(*this, kind, make());
        } catch (...) {
            std::lock_guard lock(mutex_);
            --leased_;
            returned_.notify_all();
            throw;
        }
    }

    void giveBack(std::string kind, std::unique_ptr<Engine> engine) {
        std::lock_guard lock(mutex_);
        --leased_;
        idle_.emplace_back(std::move(kind), std::move(engine));
        returned_.notify_all();
    }

    mutable std::mutex mutex_;
    std::condition_variable returned_;
    std::vector<std::pair<std::string, std::unique_ptr<Engine>>> idle_;
    int leased_ = 0;
    int most_ = 0;
};

} // namespace orvane
