/*
 * Owns the objects and drives their components through creation, start, per-frame hooks and
 * destruction. Enrol sorts each new component into lists by the hooks it has; Wake creates and
 * announces it, at once or when the running build ends. Each phase but pre-draw first runs the
 * outstanding starts and then walks its list. Destruction marks objects, and FreeDestroyed later
 * tells, unlinks and frees them, so the plain pointers in the lists stay valid in between.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <iterator>

#include "engine/core/run_state.h"

namespace korvel {

World& World::Get() { return RunState<World>(); }

Object& World::Adopt(std::unique_ptr<Object> object) { return *objects_.emplace_back(std::move(object)); }

void World::Enrol(Component& component, detail::FrameHooks hooks) {
    ++revision_;
    components_.push_back(&component);
    // A component without a start hook counts as started, since CallHook passes over those that
    // have not.
    component.hasStarted_ = !hooks.start;
    if (hooks.start) unstarted_.push_back(&component);
    if (hooks.fixedUpdate) fixedUpdates_.push_back(&component);
    if (hooks.update) updates_.push_back(&component);
    if (hooks.animate) animates_.push_back(&component);
    if (hooks.lateUpdate) lateUpdates_.push_back(&component);
    if (hooks.preDraw) preDraws_.push_back(&component);

    if (isBuilding_) return asleep_.push_back(&component);
    Wake({&component});
}

void World::Build(const std::function<void()>& builder) {
    // A nested build joins the outer one, so its components wake together with the rest.
    if (isBuilding_) return builder();

    const std::size_t firstObject = objects_.size();
    try {
        isBuilding_ = true;
        builder();
        // Cleared before waking, so a component that an OnCreate adds is woken at once and not
        // left in the sleeping list.
        isBuilding_ = false;
        Wake(std::exchange(asleep_, {}));
    } catch (...) {
        isBuilding_ = false;
        asleep_.clear();
        for (std::size_t i = firstObject; i < objects_.size(); ++i) objects_[i]->Destroy();
        throw;
    }
}

void World::Wake(const std::vector<Component*>& components) {
    for (Component* component : components) {
        if (component->IsAlive()) component->OnCreate();
    }
    // Three separate passes, so every OnCreate in the batch has run before the first component is
    // announced. The flag also decides later whether OnDestroy is due.
    for (Component* component : components) component->isCreated_ = true;
    for (Component* component : components) component->AnnounceState();
}

void World::RunStarts() {
    // By index, since a hook may add components; they start in the same pass.
    for (std::size_t i = 0; i < unstarted_.size(); ++i) {
        Component& component = *unstarted_[i];
        // Marked before the call, so Start runs once. A component that is not running keeps its
        // place in the list and starts in a later pass.
        if (component.isRunning_ && !std::exchange(component.hasStarted_, true)) component.Start();
    }
    std::erase_if(unstarted_, [](const Component* component) { return component->hasStarted_; });
}

void World::RunPhase(const std::vector<Component*>& components, void (Component::*hook)()) {
    RunStarts();
    CallHook(components, hook);
}

void World::CallHook(const std::vector<Component*>& components, void (Component::*hook)()) {
    // The count is taken beforehand, so components added by a hook wait for the next pass.
    // Indexing stays valid when the list grows.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        Component& component = *components[i];
        if (component.isRunning_ && component.hasStarted_) (component.*hook)();
    }
}

void World::DestroyScene() { DestroyRoots(true); }

void World::DestroyEverything() {
    // Repeated because a hook may create new objects while the old ones go.
    while (!objects_.empty()) {
        DestroyRoots(false);
        FreeDestroyed();
    }
}

void World::DestroyRoots(bool spareSurvivors) {
    for (std::size_t i = 0, count = objects_.size(); i < count; ++i) {
        Object& object = *objects_[i];
        if (object.parent_ == nullptr && !(spareSurvivors && object.survivesSceneLoads_)) object.Destroy();
    }
}

void World::FreeDestroyed() {
    // An `OnDestroy` may destroy more; all of it is told before any of it is freed.
    std::vector<std::unique_ptr<Object>> destroyed;
    while (std::exchange(hasDestroyed_, false)) {
        const std::size_t first = destroyed.size();
        const auto isAlive = [](const auto& object) { return object->IsAlive(); };
        // Stable, so both the living and the dead keep their order of creation.
        const auto dead = std::stable_partition(objects_.begin(), objects_.end(), isAlive);
        std::move(dead, objects_.end(), std::back_inserter(destroyed));
        objects_.erase(dead, objects_.end());

        for (std::size_t i = first; i < destroyed.size(); ++i) {
            for (const auto& component : destroyed[i]->components_) {
                // A component that was never created, as when its build failed, gets no OnDestroy.
                if (component->isCreated_) component->CallPartingHook(&Component::OnDestroy);
            }
        }
    }
    if (destroyed.empty()) return;

    for (auto* list : {&components_, &unstarted_, &fixedUpdates_, &updates_, &animates_, &lateUpdates_, &preDraws_}) {
        std::erase_if(*list, [](const Component* component) { return !component->IsAlive(); });
    }
    for (const auto& object : destroyed) {
        // Every link is cut before the first object is freed, so a parent that is itself in this
        // batch can still be reached.
        if (object->parent_ != nullptr) std::erase(object->parent_->children_, object.get());
    }
    // Children before their parents.
    while (!destroyed.empty()) destroyed.pop_back();
}

}  // namespace korvel
