/*
 * Builds and changes the tree of scene objects: lifetime, activity, layers and transforms.
 * Ownership lies with the World, while parent and child links are plain pointers. A change of
 * state runs in two passes over the tree: RefreshActivity settles the flags, then AnnounceActivity
 * lets components react. Destroy adds a third pass that expires handles, and leaves the freeing to
 * World::FreeDestroyed.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/scene/world.h"

namespace korvel {

LayerMask Layer(std::string_view name) {
    // Never reset, so a mask kept in a static stays valid from one run of the engine to the next.
    static std::vector<std::string> names{"Default"};

    // An unknown name yields the index one past the last, which is the bit it is about to get.
    // With 32 names known, a new one yields 32 and throws, while the known ones still resolve.
    const auto bit = std::find(names.begin(), names.end(), name) - names.begin();
    if (bit == std::numeric_limits<LayerMask>::digits) throw std::logic_error("Too many layers");
    if (bit == std::ssize(names)) names.emplace_back(name);
    return LayerMask{1} << bit;
}

Object::Object(std::string name, Object* parent)
    : parent_(parent),
      layer_(parent != nullptr ? parent->layer_ : Layer("Default")),
      isActiveInHierarchy_(parent == nullptr || parent->isActiveInHierarchy_),
      name_(std::move(name)) {
    if (parent != nullptr) parent->children_.push_back(this);
}

Object::~Object() {
    // Youngest first, so a component may rely on those that were there before it.
    while (!components_.empty()) components_.pop_back();
}

Object& Object::Create(std::string name, Object* parent) {
    Object& object = World::Get().Adopt(std::unique_ptr<Object>(new Object(std::move(name), parent)));
    // An object made under a destroyed parent is destroyed at once, so the caller gets a valid
    // reference to something already dead.
    if (parent != nullptr && !parent->IsAlive()) object.Destroy();
    return object;
}

void Object::Destroy() {
    if (isDoomed_) return;
    isDoomed_ = true;
    // Hooks run before ExpireTree, so handles to this tree still resolve while its components are
    // told that they stop.
    RefreshActivity();
    AnnounceActivity();
    ExpireTree();
    World::Get().NoteDestruction();
}

void Object::ExpireTree() {
    ExpireHandles();
    for (const auto& component : components_) {
        component->ExpireHandles();
        component->tasks_.CancelAll();
    }
    for (Object* child : children_) child->ExpireTree();
}

void Object::SurviveSceneLoads() {
    // The flag belongs on the root, since World::DestroyRoots looks at roots alone.
    if (parent_ != nullptr) return parent_->SurviveSceneLoads();
    survivesSceneLoads_ = true;
}

void Object::SetActive(bool isActive) {
    if (isActive == isActiveSelf_) return;
    isActiveSelf_ = isActive;
    // The whole tree knows its new state before the first hook can ask.
    RefreshActivity();
    AnnounceActivity();
}

void Object::RefreshActivity() {
    // Reads the parent's stored flag, so a parent must be refreshed before its children.
    isActiveInHierarchy_ = isActiveSelf_ && !isDoomed_ && (parent_ == nullptr || parent_->isActiveInHierarchy_);
    for (Object* child : children_) child->RefreshActivity();
}

void Object::AnnounceActivity() {
    // By index, since a hook may add components and children.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (!isActiveInHierarchy_) components_[i]->routines_.CancelAll();
        components_[i]->AnnounceState();
    }
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->AnnounceActivity();
}

Object* Object::Find(std::string_view name) const {
    for (Object* child : children_) {
        if (!child->IsAlive()) continue;
        if (child->name_ == name) return child;
        if (Object* descendant = child->Find(name)) return descendant;
    }
    return nullptr;
}

void Object::SetPosition(Vec3 position) {
    localPosition_ = parent_ != nullptr ? parent_->InverseTransformPoint(position) : position;
}

void Object::SetRotation(Quat rotation) {
    // The conjugate undoes a rotation as long as the quaternion has unit length.
    localRotation_ = parent_ != nullptr ? glm::conjugate(parent_->Rotation()) * rotation : rotation;
}

Vec3 Object::TransformPoint(Vec3 localPoint) const {
    // Scale, then turn, then move. With position 1, scale 2 and no turn, 3 becomes 7 along an
    // axis; InverseTransformPoint goes back by (7 - 1) / 2 = 3, which needs a scale other than
    // zero.
    const Vec3 inParent = localPosition_ + localRotation_ * (localScale_ * localPoint);
    return parent_ != nullptr ? parent_->TransformPoint(inParent) : inParent;
}

Vec3 Object::InverseTransformPoint(Vec3 worldPoint) const {
    const Vec3 inParent = parent_ != nullptr ? parent_->InverseTransformPoint(worldPoint) : worldPoint;
    return (glm::conjugate(localRotation_) * (inParent - localPosition_)) / localScale_;
}

Mat4 Object::WorldMatrix() const {
    const Mat4 local = ComposeMatrix(localPosition_, localRotation_, localScale_);
    return parent_ != nullptr ? parent_->WorldMatrix() * local : local;
}

void Object::PrepareToReceive() { World::Get().SetReceivingObject(*this); }

void Object::Attach(std::unique_ptr<Component> component, detail::FrameHooks hooks) {
    // A component added to a destroyed object is expired before it is enrolled, so World::Wake
    // skips its OnCreate.
    if (!IsAlive()) component->ExpireHandles();
    World::Get().Enrol(*components_.emplace_back(std::move(component)), hooks);
}

}  // namespace korvel
