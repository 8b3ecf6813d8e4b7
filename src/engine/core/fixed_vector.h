#pragma once

#include <array>
#include <cassert>
#include <cstddef>

namespace korvel {

/// A short list that lives on the stack, for per-frame work that must not allocate. The caller keeps within `Capacity`.
template <class T, std::size_t Capacity>
class FixedVector {
public:
    using value_type = T;

    void push_back(const T& item) {
        assert(size_ < Capacity);
        items_[size_++] = item;
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T* data() { return items_.data(); }
    const T* data() const { return items_.data(); }
    T* begin() { return data(); }
    T* end() { return data() + size_; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + size_; }
    T& operator[](std::size_t index) { return items_[index]; }
    const T& operator[](std::size_t index) const { return items_[index]; }

private:
    std::array<T, Capacity> items_{};
    std::size_t size_ = 0;
};

}  // namespace korvel
