/*
 * Holds values in a circular array: head_ is the next slot written, tail_ the oldest value, both
 * wrapping at N.
 */
#include <array>
#include <cstddef>
#include <optional>

// A queue of fixed size that overwrites its oldest entry when full.
template <typename T, std::size_t N>
class RingBuffer {
  public:
    bool push(const T& value) {
        const bool dropped = size_ == N;
        data_[head_] = value;
        head_ = (head_ + 1) % N;
        // When full, head_ equals tail_, so the oldest was just overwritten: with N = 2, pushing
        // 1, 2, 3 leaves 2, 3.
        if (dropped) tail_ = (tail_ + 1) % N;
        else ++size_;
        return !dropped;
    }

    std::optional<T> pop() {
        if (size_ == 0) return std::nullopt;
        T value = data_[tail_];
        tail_ = (tail_ + 1) % N;
        --size_;
        return value;
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

  private:
    std::array<T, N> data_{};
    std::size_t head_ = 0, tail_ = 0, size_ = 0;
};
