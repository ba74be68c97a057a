// A stack that keeps its first N elements inside itself, so that the short stacks of evaluating an expression
// or passing arguments cost no heap allocation; deeper ones spill into a vector. Inline elements are made
// only when first pushed, and then reused.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

namespace tavrix {

template <typename T, std::size_t N>
class InlineStack {
  public:
    InlineStack() = default;
    InlineStack(const InlineStack&) = delete;
    InlineStack& operator=(const InlineStack&) = delete;
    ~InlineStack() {
        for (std::size_t i = 0; i < made_; ++i) std::destroy_at(Slot(i));
    }

    // The new top element, as an earlier use of the place left it: the caller assigns it.
    T& Push() {
        ++size_;
        if (size_ <= N) {
            if (size_ > made_) std::construct_at(Slot(made_++));
            return *Slot(size_ - 1);
        }
        if (spill_.size() < size_ - N) spill_.emplace_back();
        return spill_[size_ - N - 1];
    }
    void Push(T value) { Push() = std::move(value); }
    void Pop() { --size_; }
    T& Top() { return (*this)[size_ - 1]; }
    const T& Top() const { return (*this)[size_ - 1]; }
    std::size_t Size() const { return size_; }
    bool Empty() const { return size_ == 0; }
    T& operator[](std::size_t i) { return i < N ? *Slot(i) : spill_[i - N]; }
    const T& operator[](std::size_t i) const { return i < N ? *Slot(i) : spill_[i - N]; }

  private:
    T* Slot(std::size_t i) { return std::launder(reinterpret_cast<T*>(storage_) + i); }
    const T* Slot(std::size_t i) const { return std::launder(reinterpret_cast<const T*>(storage_) + i); }

    alignas(T) unsigned char storage_[N * sizeof(T)];
    std::size_t made_ = 0;
    std::size_t size_ = 0;
    std::vector<T> spill_;
};

}  // namespace tavrix
