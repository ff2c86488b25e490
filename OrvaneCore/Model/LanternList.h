#pragma once
#include "OrvaneCore/Model/Lantern.h"

#include <cstddef>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

namespace orvane {

// An immutable list of lanterns whose copies share one storage: the store hands the same snapshot
// to every subscriber and every publish until the listed lanterns change. A list made by putting
// lanterns in front of another keeps the other's storage, so a long basket that gains a lantern is
// not copied whole. The storage is a few runs, each at most half as long as the run after it, so
// the runs stay few (about log2 of the count) and each lantern is copied a few times over its life.
class LanternList {
    struct Storage;

public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Lantern;
        using difference_type = std::ptrdiff_t;
        using pointer = const Lantern*;
        using reference = const Lantern&;

        const_iterator() = default;
        reference operator*() const;
        pointer operator->() const { return &**this; }
        const_iterator& operator++();
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) {
            return a.run_ == b.run_ && a.offset_ == b.offset_;
        }

    private:
        friend class LanternList;
        const_iterator(const Storage* storage, std::size_t run) : storage_(storage), run_(run) {}

        const Storage* storage_ = nullptr;
        std::size_t run_ = 0;
        std::size_t offset_ = 0;
    };
    using value_type = Lantern;
    using iterator = const_iterator;

    LanternList() = default;
    // The lanterns in this order.
    LanternList(std::vector<Lantern> lanterns);
    LanternList(std::initializer_list<Lantern> lanterns) : LanternList(std::vector<Lantern>(lanterns)) {}

    std::size_t size() const;
    bool empty() const { return size() == 0; }
    const Lantern& operator[](std::size_t index) const;
    const Lantern& front() const { return *begin(); }
    const_iterator begin() const;
    const_iterator end() const;
    std::vector<Lantern> toVector() const { return {begin(), end()}; }

    // A new list: `front` in its order, then the lanterns of this one; this one is unchanged.
    LanternList prepending(std::vector<Lantern> front) const;
    // How many lanterns this list has in front of `before` when it is `before` with lanterns put in
    // front (zero when it is the same list); none when it differs otherwise. Reads only what the
    // two lists do not share, so a basket that gained a few is told apart without a walk.
    std::optional<std::size_t> inFrontOf(const LanternList& before) const;

    // How many lanterns this thread has read out of any list: lets a check tell that work meant to
    // follow a change did not walk a long list whole.
    static std::size_t lanternsRead();

    friend bool operator==(const LanternList& a, const LanternList& b);

private:
    explicit LanternList(std::shared_ptr<const Storage> storage) : storage_(std::move(storage)) {}

    std::shared_ptr<const Storage> storage_;
};

} // namespace orvane
