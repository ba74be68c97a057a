// The sole owner of one operating-system handle, closed exactly once when the owner lets go of it. Movable,
// so that a function can return what it opened; never copied. The traits say what the handle is and how it
// closes:
//   using Type = ...;                  the handle's type
//   static Type Invalid();             the value that holds nothing
//   static void Close(Type);           lets go of a handle that is valid
//   static bool IsValid(Type);         optional: for kinds that have more than one empty value
#pragma once

#include <utility>

namespace tavrix {

template <typename Traits>
class UniqueHandle {
  public:
    using Type = typename Traits::Type;

    UniqueHandle() noexcept : value_(Traits::Invalid()) {}
    explicit UniqueHandle(Type value) noexcept : value_(value) {}
    ~UniqueHandle() { reset(); }
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;
    UniqueHandle(UniqueHandle&& other) noexcept : value_(other.release()) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        if (this != &other) reset(other.release());
        return *this;
    }

    Type get() const noexcept { return value_; }
    bool valid() const noexcept { return IsValid(value_); }
    explicit operator bool() const noexcept { return valid(); }

    // Gives the handle up without closing it.
    Type release() noexcept { return std::exchange(value_, Traits::Invalid()); }

    // Closes the handle held (unless it is the one given) and holds the one given.
    void reset(Type value = Traits::Invalid()) noexcept {
        Type old = std::exchange(value_, value);
        if (old != value && IsValid(old)) Traits::Close(old);
    }

    // For functions that hand back a new handle through a pointer: what was held is closed first.
    Type* out() noexcept {
        reset();
        return &value_;
    }

  private:
    static bool IsValid(Type value) noexcept {
        if constexpr (requires { Traits::IsValid(value); }) {
            return Traits::IsValid(value);
        } else {
            return value != Traits::Invalid();
        }
    }

    Type value_;
};

}  // namespace tavrix
