#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/object.h"

namespace korvel {

/// Owns every object and calls their components' hooks. The engine's own: game code goes through `Object` and `Scene`.
class World {
public:
    static World& Get();

    Object& Adopt(std::unique_ptr<Object> object);
    void Enrol(Component& component, detail::FrameHooks hooks);
    void NoteDestruction() { hasDestroyed_ = true; }

    /// The object that the component now being constructed belongs to.
    Object& ReceivingObject() const { return *receivingObject_; }
    void SetReceivingObject(Object& object) { receivingObject_ = &object; }

    /// Runs `builder` and only then wakes the components it made. If it throws, its objects are destroyed.
    void Build(const std::function<void()>& builder);

    void RunFixedUpdate() { RunPhase(fixedUpdates_, &Component::FixedUpdate); }
    void RunUpdate() { RunPhase(updates_, &Component::Update); }
    void RunAnimate() { RunPhase(animates_, &Component::OnAnimate); }
    void RunLateUpdate() { RunPhase(lateUpdates_, &Component::LateUpdate); }
    /// Starts no component, so that a run with drawing plays out like one without.
    void RunPreDraw() { CallHook(preDraws_, &Component::OnPreDraw); }

    /// Destroys every tree that is not marked to survive a scene load.
    void DestroyScene();
    void DestroyEverything();
    /// Calls `OnDestroy` on what was destroyed, and frees it.
    void FreeDestroyed();

    const std::vector<std::unique_ptr<Object>>& Objects() const { return objects_; }
    const std::vector<Component*>& Components() const { return components_; }
    /// Changes whenever a component is added.
    long Revision() const { return revision_; }

private:
    void Wake(const std::vector<Component*>& components);
    void RunStarts();
    void RunPhase(const std::vector<Component*>& components, void (Component::*hook)());
    void CallHook(const std::vector<Component*>& components, void (Component::*hook)());
    void DestroyRoots(bool spareSurvivors);

    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<Component*> components_;
    std::vector<Component*> asleep_;
    std::vector<Component*> unstarted_;
    std::vector<Component*> fixedUpdates_;
    std::vector<Component*> updates_;
    std::vector<Component*> animates_;
    std::vector<Component*> lateUpdates_;
    std::vector<Component*> preDraws_;
    Object* receivingObject_ = nullptr;
    long revision_ = 0;
    bool isBuilding_ = false;
    bool hasDestroyed_ = false;
};

}  // namespace korvel
