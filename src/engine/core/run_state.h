#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/type_name.h"

namespace korvel {

namespace detail {
template <class T>
inline T* runState = nullptr;

void AtEndOfRun(void (*release)());
/// Destroys every run state, the youngest first.
void EndRun();
}  // namespace detail

/// The one `T` of this run of the engine: made on first use, destroyed with the engine.
///
/// Everything that would otherwise be a mutable static lives here, so a second engine in the same process (the next
/// test, the next simulated match) starts exactly as a new process would.
template <class T>
T& RunState() {
    if (detail::runState<T> == nullptr) [[unlikely]] {
        detail::runState<T> = new T();
        detail::AtEndOfRun([] {
            delete detail::runState<T>;
            detail::runState<T> = nullptr;
        });
    }
    return *detail::runState<T>;
}

/// The socket for an interface that one layer declares and a later one implements.
template <class Interface>
class Service {
public:
    static void Provide(std::unique_ptr<Interface> implementation) {
        RunState<Service>().implementation_ = std::move(implementation);
    }

    /// The implementation, or null when none was provided.
    static Interface* Find() { return RunState<Service>().implementation_.get(); }

    static Interface& Get() {
        if (Interface* implementation = Find()) return *implementation;
        throw std::logic_error("Nothing provides " + std::string(TypeName<Interface>()));
    }

private:
    std::unique_ptr<Interface> implementation_;
};

}  // namespace korvel
