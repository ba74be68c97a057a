// A stack that keeps its first N elements inside itself, so that the short stacks of evaluating an expression
// or passing arguments cost no heap allocation; deeper ones spill into a vector.
#pragma once

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

namespace tavrix {

template <typename T, std::size_t N>
class InlineStack {
  public:
    // The new top element, as the last use left it: the caller assigns it.
    T& Push() {
        ++size_;
        if (size_ <= N) return inline_[size_ - 1];
        if (spill_.size() < size_ - N) spill_.emplace_back();
        return spill_[size_ - N - 1];
    }
    void Push(T value) { Push() = std::move(value); }
    void Pop() { --size_; }
    T& Top() { return (*this)[size_ - 1]; }
    const T& Top() const { return (*this)[size_ - 1]; }
    std::size_t Size() const { return size_; }
    bool Empty() const { return size_ == 0; }
    T& operator[](std::size_t i) { return i < N ? inline_[i] : spill_[i - N]; }
    const T& operator[](std::size_t i) const { return i < N ? inline_[i] : spill_[i - N]; }

  private:
    std::array<T, N> inline_{};
    std::vector<T> spill_;
    std::size_t size_ = 0;
};

}  // namespace tavrix
