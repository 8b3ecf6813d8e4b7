#pragma once

#include "foundation/loading/singletons.h"

namespace korvel::frontend {

/// Base of a service `T` that lives as long as the program: the first instance survives every scene load, and later
/// copies destroy their objects.
template <class T>
class LastingService : public SceneObjectSingleton<T> {
public:
    void OnCreate() override {
        if (T::Current() == this) {
            this->Owner().SurviveSceneLoads();
        } else {
            this->Owner().Destroy();
        }
    }
};

}  // namespace korvel::frontend
