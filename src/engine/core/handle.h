#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace korvel {

/// Base of whatever a `Handle` can point at.
class Trackable {
public:
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;

    /// False from the moment destruction was asked for, which may be before the memory goes.
    bool IsAlive() const { return *alive_; }

protected:
    Trackable() = default;
    ~Trackable() { ExpireHandles(); }

    void ExpireHandles() { *alive_ = false; }

private:
    template <class T>
    friend class Handle;

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// A reference that may outlive its target, and then reads as empty.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    Handle(T* target) : target_(target), alive_(target ? static_cast<const Trackable*>(target)->alive_ : nullptr) {}

    /// For an interface or a part that is not trackable itself but lives and dies with `owner`.
    Handle(T* target, const Trackable& owner) : target_(target), alive_(owner.alive_) {}

    template <class Derived>
    requires std::convertible_to<Derived*, T*> Handle(const Handle<Derived>& other)
        : target_(other.Get()), alive_(other.alive_) {}

    T* Get() const { return alive_ && *alive_ ? target_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    template <class Other>
    friend class Handle;

    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

}  // namespace korvel
