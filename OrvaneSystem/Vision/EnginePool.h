#pragma once
#include <memory>
#include <mutex>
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

    // A free engine of the kind, or the one `make` returns (which may throw; nothing is leased then).
    template <class Make> Lease lease(const std::string& kind, Make make) {
        {
            std::lock_guard lock(mutex_);
            for (auto it = idle_.begin(); it != idle_.end(); ++it)
                if (it->first == kind) {
                    std::unique_ptr<Engine> engine = std::move(it->second);
                    idle_.erase(it);
                    ++leased_;
                    return Lease(*this, kind, std::move(engine));
                }
        }
        // Made outside the lock: loading models takes long, and other threads may lease meanwhile.
        std::unique_ptr<Engine> engine = make();
        std::lock_guard lock(mutex_);
        ++leased_;
        return Lease(*this, kind, std::move(engine));
    }

    // Destroys the free engines; whether none is leased now.
    bool release() {
        std::vector<std::pair<std::string, std::unique_ptr<Engine>>> freed;
        std::lock_guard lock(mutex_);
        freed.swap(idle_);
        return leased_ == 0;
    }

    // Engines made and not released, leased or free.
    int count() const {
        std::lock_guard lock(mutex_);
        return leased_ + int(idle_.size());
    }

private:
    EnginePool() = default;

    void giveBack(std::string kind, std::unique_ptr<Engine> engine) {
        std::lock_guard lock(mutex_);
        --leased_;
        idle_.emplace_back(std::move(kind), std::move(engine));
    }

    mutable std::mutex mutex_;
    std::vector<std::pair<std::string, std::unique_ptr<Engine>>> idle_;
    int leased_ = 0;
};

} // namespace orvane
