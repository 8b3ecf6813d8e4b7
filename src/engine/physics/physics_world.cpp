#include "engine/physics/physics_world.h"

#include <algorithm>

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"

namespace korvel {
namespace {

// Bullet's swept spheres stop a fast ball dead, so a step is cut into pieces instead: enough of them that nothing
// moves more than a share of its own thickness at a time. Slow play then costs a single piece.
constexpr float kTravelPerSubstep = 0.7f;
constexpr int kMostSubsteps = 10;

class Dispatcher : public btCollisionDispatcher {
public:
    explicit Dispatcher(btCollisionConfiguration& configuration) : btCollisionDispatcher(&configuration) {
        // The general convex test gives normals too noisy for a ball to roll straight over a pitch-sized box.
        boxSphere_.m_swapped = true;
        registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereBox_);
        registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &boxSphere_);
    }

    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        const PhysicsBody& first = PhysicsBody::Of(a);
        const PhysicsBody& second = PhysicsBody::Of(b);
        return (first.IsDynamic() || second.IsDynamic()) && !first.Ignores(second);
    }

private:
    btSphereBoxCollisionAlgorithm::CreateFunc sphereBox_, boxSphere_;
};

class SubsteppedWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    using btDiscreteDynamicsWorld::internalSingleStepSimulation;
};

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = pools.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return pools;
}

bool Intersect(const btConvexShape& a, const btTransform& aPlacement, const btConvexShape& b,
               const btTransform& bPlacement) {
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = aPlacement;
    input.m_transformB = bPlacement;
    btPointCollector closest;
    btGjkPairDetector(&a, &b, &simplex, &depth).getClosestPoints(input, closest, nullptr);
    return !closest.m_hasResult || closest.m_distance <= 0.0f;  // no result: too deep inside to measure
}

void Tell(Collider& collider, const Collision& collision, bool isNew) {
    if (collider.isTrigger) return;
    if (collision.other.isTrigger) return collider.Owner().Notify(&Component::OnTriggerStay, collision.other);
    collider.Owner().Notify(isNew ? &Component::OnCollisionEnter : &Component::OnCollisionStay, collision);
}

}  // namespace

struct PhysicsWorld::Bullet {
    btDefaultCollisionConfiguration configuration{SmallPools()};
    Dispatcher dispatcher{configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    SubsteppedWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

PhysicsWorld::PhysicsWorld() : bullet_(std::make_unique<Bullet>()) {
    // With Bullet's defaults the height of a bounce depends on where in the step the ball lands.
    gContactBreakingThreshold = 0.0001f;
    btContactSolverInfo& solver = bullet_->world.getSolverInfo();
    solver.m_splitImpulsePenetrationThreshold = 0.0f;
    // Bodies that code walks into each other must be parted faster than they close in.
    solver.m_erp2 = 0.8f;
    // Slower than this (m/s) nothing bounces, which lets a ball come to rest.
    solver.m_restitutionVelocityThreshold = 1.0f;
    solver.m_numIterations = 4;
    bullet_->world.setForceUpdateAllAabbs(false);
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(Collider& collider) { bodies_.push_back(collider.body_.get()); }

void PhysicsWorld::Remove(Collider& collider) {
    collider.body_->Leave(bullet_->world);
    std::erase(bodies_, collider.body_.get());
}

void PhysicsWorld::Step() {
    if (bodies_.empty()) return;
    for (PhysicsBody* body : bodies_) body->CopyIn(bullet_->world);

    contacts_.clear();
    const int substeps = SubstepsNeeded();
    for (int i = 0; i < substeps; ++i) {
        bullet_->world.internalSingleStepSimulation(Time::kFixedDelta / static_cast<float>(substeps));
        GatherContacts();
    }

    for (PhysicsBody* body : bodies_) body->CopyOut();
    ReportContacts();
}

int PhysicsWorld::SubstepsNeeded() const {
    float travel = 0.0f;
    for (const PhysicsBody* body : bodies_) travel = std::max(travel, body->TravelPerStep());
    return 1 + static_cast<int>(std::min(travel / kTravelPerSubstep, kMostSubsteps - 1.0f));
}

void PhysicsWorld::GatherContacts() {
    for (int i = 0; i < bullet_->dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold& manifold = *bullet_->dispatcher.getManifoldByIndexInternal(i);
        if (manifold.getNumContacts() == 0) continue;
        Record(manifold);
        // Points kept from step to step steady a stack of crates, but they keep a slow ball creeping for ever.
        manifold.clearManifold();
    }
}

void PhysicsWorld::Record(const btPersistentManifold& manifold) {
    const PhysicsBody* first = &PhysicsBody::Of(manifold.getBody0());
    const PhysicsBody* second = &PhysicsBody::Of(manifold.getBody1());
    const bool isSwapped = second->Id() < first->Id();
    if (isSwapped) std::swap(first, second);

    const PairId id{first->Id(), second->Id()};
    const auto isBefore = [](const Contact& contact, PairId pair) { return contact.id < pair; };
    auto contact = std::lower_bound(contacts_.begin(), contacts_.end(), id, isBefore);
    if (contact == contacts_.end() || contact->id != id) {
        contact = contacts_.insert(contact, {id, &first->GetCollider(), &second->GetCollider()});
    }
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        contact->normal = FromBullet(isSwapped ? -point.m_normalWorldOnB : point.m_normalWorldOnB);
        contact->impulse += contact->normal * point.getAppliedImpulse();
    }
}

void PhysicsWorld::ReportContacts() {
    for (const auto& [id, first, second, impulse, normal] : contacts_) {
        // An earlier handler may have taken one of the two out of play, as a player does who picks the ball up.
        if (!first->IsActiveAndEnabled() || !second->IsActiveAndEnabled()) continue;
        const bool isNew = !std::binary_search(touchingBefore_.begin(), touchingBefore_.end(), id);
        Tell(*first, {*second, impulse, normal}, isNew);
        Tell(*second, {*first, -impulse, -normal}, isNew);
    }
    touchingBefore_.clear();
    for (const Contact& contact : contacts_) touchingBefore_.push_back(contact.id);
}

std::vector<Collider*> PhysicsWorld::OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask layers) const {
    const btBoxShape box(ToBullet(halfExtents));
    std::vector<Collider*> found;
    for (const PhysicsBody* body : bodies_) {
        Collider& collider = body->GetCollider();
        const Object& object = collider.Owner();
        if ((object.GetLayer() & layers) == 0) continue;

        // From the objects, not from Bullet's copy, which is as old as the last step.
        const Vec3 position = object.TransformPoint(collider.center);
        const Vec3 extents = collider.HalfExtents();
        const Vec3 outside = glm::abs(glm::conjugate(rotation) * (position - center)) - halfExtents;
        if (Length(glm::max(outside, 0.0f)) > Length(extents)) continue;

        const auto shape = MakeShape(collider.shape_, extents);
        if (Intersect(box, ToBullet(center, rotation), *shape, ToBullet(position, object.Rotation()))) {
            found.push_back(&collider);
        }
    }
    return found;
}

void physics::Step() { RunState<PhysicsWorld>().Step(); }

std::vector<Collider*> physics::OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask layers) {
    return RunState<PhysicsWorld>().OverlapBox(center, halfExtents, rotation, layers);
}

}  // namespace korvel
