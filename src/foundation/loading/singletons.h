#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/data.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/scene/object.h"

namespace korvel {

/// Base of a component `T` that a scene holds once.
template <class T>
class SceneObjectSingleton : public Component {
public:
    /// The oldest instance on an active object, or null. Once found it stays current until it is destroyed.
    static T* Current() {
        Instances& instances = RunState<Instances>();
        if (!instances.current) [[unlikely]]
            instances.current = instances.FirstActive();
        return static_cast<T*>(instances.current.Get());
    }

    void OnEnable() override {
        const Handle<SceneObjectSingleton>& current = RunState<Instances>().current;
        if (!current || current == this) return;
        log::Warning(log::kFoundation,
                     "{} has multiple instances. It won't break things, but it doesnt sound good tho.",
                     FullTypeName<T>());
    }

protected:
    SceneObjectSingleton() {
        auto& all = RunState<Instances>().all;
        std::erase(all, nullptr);
        all.emplace_back(this);
    }

private:
    /// Instances enrol themselves, so finding none costs no search of the scene.
    struct Instances {
        std::vector<Handle<SceneObjectSingleton>> all;
        Handle<SceneObjectSingleton> current;

        SceneObjectSingleton* FirstActive() const {
            for (const auto& instance : all) {
                if (instance && instance->Owner().IsActiveInHierarchy()) return instance.Get();
            }
            return nullptr;
        }
    };
};

/// Base of a settings asset `T`, read once by its `ReadData` overload from "Singletons/<T>.json".
template <class T>
struct SerializedSingletonScriptable {
    static constexpr std::string_view ObjectName() { return TypeName<T>(); }

    /// Throws an `AssetError` when the file is missing or malformed.
    static T& Current() {
        std::unique_ptr<T>& asset = RunState<Cache>().asset;
        if (!asset) [[unlikely]]
            asset = Load();
        return *asset;
    }

private:
    struct Cache {
        std::unique_ptr<T> asset;
    };

    [[gnu::noinline]] static std::unique_ptr<T> Load() {
        auto asset = std::make_unique<T>();
        ReadData(Data::Load("Singletons/" + std::string(ObjectName()) + ".json"), *asset);
        return asset;
    }
};

}  // namespace korvel
