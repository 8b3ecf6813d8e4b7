#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/task.h"
#include "engine/scene/object.h"

/// Scenes and templates are builder functions, registered under their names at start-up.
namespace korvel::scene {

/// Makes a scene's objects.
using SceneBuilder = std::function<void()>;
/// Fills the root object of one new instance.
using TemplateBuilder = std::function<void(Object& root)>;

/// A later registration under the same name replaces the earlier one.
void Register(std::string name, SceneBuilder builder, std::optional<int> buildIndex = std::nullopt);
void RegisterTemplate(std::string name, TemplateBuilder builder);

/// At the end of this frame, replaces everything that is not marked to survive with the scene. The load goes ahead
/// even if the task is dropped or its owner is among what is replaced.
Task<> Load(std::string name);
Task<> Load(int buildIndex);

/// The name of the scene loaded last; empty before the first.
const std::string& ActiveName();

/// A new instance of a template, named after it, with its components created and enabled. Release it with `Destroy`.
Object& Instantiate(const std::string& templateName, Object* parent = nullptr);
/// The same for a builder that has no name in the registry.
Object& Instantiate(std::string name, const TemplateBuilder& builder, Object* parent = nullptr);
/// Instantiates in the next frame. The result is null if `parent` was given and has been destroyed by then.
Task<Object*> InstantiateAsync(std::string templateName, Object* parent = nullptr);

/// Every component, oldest first, those of inactive and just destroyed objects included.
const std::vector<Component*>& AllComponents();
/// Changes whenever a component is added.
long Revision();
int ObjectCount();

/// The oldest component that is a `T` on an active object, or null. It looks at every component: keep the result.
template <class T>
T* FindActive() {
    for (Component* component : AllComponents()) {
        if (!component->Owner().IsActiveInHierarchy()) continue;
        if (T* match = dynamic_cast<T*>(component)) return match;
    }
    return nullptr;
}

/// Carries out the loads that were asked for; true if there were any. For the frame loop.
bool RunPendingLoads();

}  // namespace korvel::scene
