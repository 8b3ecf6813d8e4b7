#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace korvel {

/// A set of layers, one bit each.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

/// The single-bit mask of a named layer. A name gets its bit on first use; objects start on "Default".
LayerMask Layer(std::string_view name);

/// A named node of the scene: a placement, children and components. The scene owns it; keep a `Handle` to one that
/// may be destroyed before you are.
class Object : public Trackable {
public:
    /// A new, active object under `parent`, or at the root of the scene.
    static Object& Create(std::string name, Object* parent = nullptr);
    Object& AddChild(std::string name) { return Create(std::move(name), this); }

    /// Disables the object and all below it now, cancels their tasks and empties their handles. The memory stays valid
    /// until the end of the frame.
    void Destroy();
    /// Makes the tree that holds this object outlive every scene load.
    void SurviveSceneLoads();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    LayerMask GetLayer() const { return layer_; }
    /// Children made afterwards start on the same layer.
    void SetLayer(LayerMask layer) { layer_ = layer; }

    bool IsActiveSelf() const { return isActiveSelf_; }
    bool IsActiveInHierarchy() const { return isActiveInHierarchy_; }
    void SetActive(bool isActive);

    Object* Parent() const { return parent_; }
    /// In the order they were added; destroyed ones leave at the end of the frame.
    const std::vector<Object*>& Children() const { return children_; }
    /// The first living descendant of that name, depth first, or null.
    Object* Find(std::string_view name) const;

    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const { return localRotation_; }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalPosition(Vec3 position) { localPosition_ = position; }
    void SetLocalRotation(Quat rotation) { localRotation_ = rotation; }
    void SetLocalScale(Vec3 scale) { localScale_ = scale; }

    Vec3 Position() const { return parent_ != nullptr ? parent_->TransformPoint(localPosition_) : localPosition_; }
    Quat Rotation() const { return parent_ != nullptr ? parent_->Rotation() * localRotation_ : localRotation_; }
    /// The scale in the world, exact as long as no turned child stands under an unevenly scaled parent.
    Vec3 Scale() const { return parent_ != nullptr ? parent_->Scale() * localScale_ : localScale_; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);

    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 TransformPoint(Vec3 localPoint) const;
    Vec3 InverseTransformPoint(Vec3 worldPoint) const;
    Mat4 WorldMatrix() const;

    /// Makes a component on this object. While a scene or template is being built its hooks wait until the build is
    /// complete, so a builder can wire it first; at any other time it is created and enabled before this returns.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        PrepareToReceive();
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), detail::FrameHooksOf<T>());
        return added;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    /// The first component that is a `T` (a class or an interface), or null.
    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// The first `T` on this object or above it, or null.
    template <class T>
    T* GetInParents() const {
        if (T* match = Get<T>()) return match;
        return parent_ != nullptr ? parent_->GetInParents<T>() : nullptr;
    }

    /// Every `T` on this object and below it, depth first, those on inactive objects included.
    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> matches;
        Collect(matches);
        return matches;
    }

    /// Calls a hook on each component of this object that is enabled.
    template <class... Parameters, class... Args>
    void Notify(void (Component::*hook)(Parameters...), Args&&... args) {
        // By index, since a hook may add a component.
        for (std::size_t i = 0; i < components_.size(); ++i) {
            if (components_[i]->isRunning_) (*components_[i].*hook)(args...);
        }
    }

    ~Object();

private:
    friend class World;

    Object(std::string name, Object* parent);

    void PrepareToReceive();
    void Attach(std::unique_ptr<Component> component, detail::FrameHooks hooks);
    void RefreshActivity();
    void AnnounceActivity();
    void ExpireTree();

    template <class T>
    void Collect(std::vector<T*>& matches) const {
        if (!IsAlive()) return;
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
        }
        for (const Object* child : children_) child->Collect(matches);
    }

    Vec3 localPosition_{0.0f};
    Quat localRotation_ = kNoRotation;
    Vec3 localScale_{1.0f};
    Object* parent_;
    LayerMask layer_;
    bool isActiveSelf_ = true;
    bool isActiveInHierarchy_;
    bool isDoomed_ = false;
    bool survivesSceneLoads_ = false;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::string name_;
    std::string tag_;
};

}  // namespace korvel
