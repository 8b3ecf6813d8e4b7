#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/physics/physics_body.h"

namespace korvel {

/// Steps the enabled colliders through Bullet and tells their objects what they touched.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    long NextId() { return ++lastId_; }
    void Add(Collider& collider);
    void Remove(Collider& collider);

    void Step();
    std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask layers) const;

private:
    struct Bullet;
    using PairId = std::pair<long, long>;

    /// Two colliders that touched during this step, the older one first. The vectors are those that `first` feels.
    struct Contact {
        PairId id;
        Collider* first;
        Collider* second;
        Vec3 impulse;
        Vec3 normal;
    };

    int SubstepsNeeded() const;
    void GatherContacts();
    void Record(const btPersistentManifold& manifold);
    void ReportContacts();

    std::unique_ptr<Bullet> bullet_;
    std::vector<PhysicsBody*> bodies_;
    std::vector<Contact> contacts_;
    std::vector<PairId> touchingBefore_;
    long lastId_ = 0;
};

}  // namespace korvel
