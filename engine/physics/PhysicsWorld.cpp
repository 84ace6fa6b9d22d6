#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/FixedStepListener.h"
#include "engine/physics/PhysicsObject.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using detail::ColliderEntry;
using detail::FromBullet;
using detail::PhysicsObject;
using detail::ToBullet;

namespace {

bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool IsFinite(Quaternion q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

btTransform ToBulletTransform(Vector3 position, Quaternion rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

// World placement of a collider's shape: its object's, moved by the scaled centre offset.
btTransform ColliderPlacement(const Collider& collider) {
    const Transform& t = collider.GetTransform();
    const Quaternion rotation = t.Rotation();
    const Vector3 centre =
        t.Position() + rotation * Vector3::Scale(t.LossyScale(), collider.Center());
    return ToBulletTransform(centre, rotation);
}

// A size taken as positive, and kept inside what Bullet's shapes handle (a zero or non-finite
// size would give a degenerate shape).
float Extent(float value) {
    constexpr float kMin = 1e-4f;
    constexpr float kMax = 1e6f;
    const float v = std::fabs(value);
    return std::isfinite(v) ? std::clamp(v, kMin, kMax) : kMin;
}

std::unique_ptr<btCollisionShape> MakeShape(const Collider& collider) {
    const ColliderShape shape = collider.Shape();
    const Vector3 s = collider.GetTransform().LossyScale();
    const float sx = std::fabs(s.x), sy = std::fabs(s.y), sz = std::fabs(s.z);
    switch (shape.kind) {
        case ColliderShape::Kind::Sphere:
            return std::make_unique<btSphereShape>(Extent(shape.radius * std::max({sx, sy, sz})));
        case ColliderShape::Kind::Capsule: {
            const float radius = Extent(shape.radius * std::max(sx, sz));
            // Bullet's capsule height is the cylinder's, between the caps' centres.
            const float cylinder = std::max(0.0f, Extent(shape.height * sy) - 2.0f * radius);
            return std::make_unique<btCapsuleShape>(radius, cylinder);
        }
        case ColliderShape::Kind::Box:
            break;
    }
    return std::make_unique<btBoxShape>(btVector3(Extent(shape.size.x * sx) * 0.5f,
                                                  Extent(shape.size.y * sy) * 0.5f,
                                                  Extent(shape.size.z * sz) * 0.5f));
}

bool OnMask(const Collider& collider, uint32_t mask) {
    const int32_t layer = collider.GetSceneObject().Layer();
    return layer >= 0 && layer < 32 && (mask & (1u << static_cast<uint32_t>(layer))) != 0;
}

const PhysicsObject& ObjectOf(const btCollisionObject& object) {
    return *static_cast<const PhysicsObject*>(object.getUserPointer());
}

// The collider of a side that a contact point or a ray hit names by its compound child index
// (Bullet gives -1 where the shape is not a compound).
Collider* ColliderAt(const PhysicsObject& object, int childIndex) {
    if (object.colliders.empty()) return nullptr;
    if (childIndex >= 0 && static_cast<std::size_t>(childIndex) < object.colliders.size()) {
        return object.colliders[static_cast<std::size_t>(childIndex)];
    }
    return object.colliders.front();
}

// Keeps the nearest hit on a collider of the mask. The broadphase test only rules out objects
// with no collider on the mask: a body's colliders may be on different layers, so the layer of
// the very child that was hit is tested when the hit is reported.
struct LayerRayCallback final : btCollisionWorld::RayResultCallback {
    explicit LayerRayCallback(uint32_t layerMask) : mask(layerMask) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        for (const Collider* c : ObjectOf(*object).colliders) {
            if (OnMask(*c, mask)) return true;
        }
        return false;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                             bool normalInWorldSpace) override {
        const PhysicsObject& object = ObjectOf(*result.m_collisionObject);
        const int child =
            result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = ColliderAt(object, child);
        if (c == nullptr || !OnMask(*c, mask) || result.m_hitFraction >= m_closestHitFraction) {
            return m_closestHitFraction;
        }
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        collider = c;
        normal = normalInWorldSpace ? result.m_hitNormalLocal
                                    : result.m_collisionObject->getWorldTransform().getBasis() *
                                          result.m_hitNormalLocal;
        return m_closestHitFraction;
    }

    uint32_t mask;
    Collider* collider = nullptr;
    btVector3 normal{0, 0, 0};
};

// One side of a touching pair, remembered weakly: either side may be destroyed before the
// pair's end is reported.
struct ContactSide {
    uint64_t key = 0;
    Ref<SceneObject> owner;
    Ref<Rigidbody> body;
    Ref<Collider> collider;
};

struct ContactPair {
    ContactSide a;  // the side with the smaller key
    ContactSide b;
    int order = 0;  // the manifold's place in Bullet's list, to keep the first of duplicates
};

bool SameSides(const ContactPair& x, const ContactPair& y) {
    return x.a.key == y.a.key && x.b.key == y.b.key;
}
bool SidesBefore(const ContactPair& x, const ContactPair& y) {
    return x.a.key != y.a.key ? x.a.key < y.a.key : x.b.key < y.b.key;
}

ContactSide SideOf(const PhysicsObject& object, int childIndex) {
    ContactSide side;
    side.key = object.key;
    Collider* collider = ColliderAt(object, childIndex);
    side.collider = collider;
    side.body = object.body;
    if (object.body != nullptr) {
        side.owner = &object.body->GetSceneObject();
    } else if (collider != nullptr) {
        side.owner = &collider->GetSceneObject();
    }
    return side;
}

// Frees element `index` of a list whose elements know their place in it; the last element
// takes the freed place.
template <class T>
void RemoveAt(std::vector<std::unique_ptr<T>>& list, std::size_t index) {
    if (index + 1 != list.size()) {
        std::swap(list[index], list.back());
        list[index]->index = index;
    }
    list.pop_back();
}

}  // namespace

struct PhysicsWorld::Impl {
    explicit Impl(PhysicsWorld& module) : owner(module) {
        dynamics->setGravity(ToBullet(module.gravity_));
        // Static colliders are moved by hand and their boxes updated then; refreshing every
        // box each step would cost as much again for a scene of scenery.
        dynamics->setForceUpdateAllAabbs(false);
    }

    ~Impl() {
        // The scene has ended before modules go, so normally nothing is left; free what is.
        for (auto& object : objects) RemoveFromSimulation(*object);
    }

    // ----- registration -----

    PhysicsObject& NewObject() {
        auto object = std::make_unique<PhysicsObject>();
        object->key = nextKey++;
        object->index = objects.size();
        objects.push_back(std::move(object));
        return *objects.back();
    }

    void RemoveFromSimulation(PhysicsObject& object) {
        if (object.body != nullptr) {
            dynamics->removeRigidBody(&object.Body());
        } else {
            dynamics->removeCollisionObject(object.object.get());
        }
    }

    void DeleteObject(PhysicsObject& object) {
        RemoveFromSimulation(object);
        RemoveAt(objects, object.index);
    }

    void AddBody(Rigidbody& rb) {
        PhysicsObject& object = NewObject();
        object.body = &rb;
        object.transform = &rb.GetTransform();
        object.compound = std::make_unique<btCompoundShape>();
        const Transform& t = *object.transform;
        object.syncedPosition = t.Position();
        object.syncedRotation = t.Rotation();
        btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, object.compound.get());
        info.m_startWorldTransform =
            ToBulletTransform(object.syncedPosition, object.syncedRotation);
        object.object = std::make_unique<btRigidBody>(info);
        btRigidBody& body = object.Body();
        body.setUserPointer(&object);
        // Bodies never fall asleep: a sleeping car would ignore the velocity its controller
        // sets, and waking rules would add state to keep deterministic.
        body.setActivationState(DISABLE_DEACTIVATION);
        ConfigureKind(object);
        dynamics->addRigidBody(&body);
        ApplyMotionSettings(object);
        if (!rb.isKinematic_) {
            body.setLinearVelocity(ToBullet(rb.velocity_));
            body.setAngularVelocity(ToBullet(rb.angularVelocity_));
        }
        rb.object_ = &object;
        // Colliders below that were static or belonged to a body above now belong here.
        for (Collider* c : rb.GetSceneObject().GetComponentsInChildren<Collider>(true)) {
            if (c->entry_ != nullptr) Queue(*c);
        }
    }

    void RemoveBody(Rigidbody& rb) {
        PhysicsObject& object = *rb.object_;
        if (!rb.isKinematic_) {
            rb.velocity_ = FromBullet(object.Body().getLinearVelocity());
            rb.angularVelocity_ = FromBullet(object.Body().getAngularVelocity());
        }
        for (Collider* c : object.colliders) {
            c->entry_->owner = nullptr;
            Queue(*c);
        }
        rb.object_ = nullptr;
        DeleteObject(object);
    }

    void ConfigureKind(PhysicsObject& object) {
        btRigidBody& body = object.Body();
        const Rigidbody& rb = *object.body;
        object.kinematic = rb.isKinematic_;
        const int flags = body.getCollisionFlags();
        body.setCollisionFlags(rb.isKinematic_ ? flags | btCollisionObject::CF_KINEMATIC_OBJECT
                                               : flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        detail::ApplyMass(object, rb.mass_, rb.isKinematic_);
    }

    void ApplyMotionSettings(PhysicsObject& object) {
        const Rigidbody& rb = *object.body;
        detail::ApplyMotionSettings(object, rb.constraints_, rb.useGravity_, owner.gravity_);
    }

    void ChangeBodyKind(Rigidbody& rb) {
        PhysicsObject& object = *rb.object_;
        btRigidBody& body = object.Body();
        // Bullet sorts bodies into dynamic and static filter groups when they are added.
        dynamics->removeRigidBody(&body);
        ConfigureKind(object);
        dynamics->addRigidBody(&body);
        ApplyMotionSettings(object);
        body.setLinearVelocity(ToBullet(rb.isKinematic_ ? Vector3{} : rb.velocity_));
        body.setAngularVelocity(ToBullet(rb.isKinematic_ ? Vector3{} : rb.angularVelocity_));
    }

    void AddCollider(Collider& collider) {
        auto entry = std::make_unique<ColliderEntry>();
        entry->collider = &collider;
        entry->shape = MakeShape(collider);
        entry->index = entries.size();
        collider.entry_ = entry.get();
        entries.push_back(std::move(entry));
        Queue(collider);
    }

    void RemoveCollider(Collider& collider) {
        ColliderEntry& entry = *collider.entry_;
        Detach(entry);
        collider.entry_ = nullptr;
        RemoveAt(entries, entry.index);
    }

    void Queue(Collider& collider) {
        collider.entry_->needsOwner = true;
        pending.emplace_back(&collider);
    }

    // Finds the owner of every collider that needs one: the nearest body, or a static object
    // of its own.
    void Resolve() {
        if (pending.empty()) return;
        resolving.swap(pending);
        for (const Ref<Collider>& ref : resolving) {
            Collider* collider = ref.Get();
            if (collider == nullptr || collider->entry_ == nullptr) continue;
            ColliderEntry& entry = *collider->entry_;
            if (!entry.needsOwner) continue;
            entry.needsOwner = false;
            Rigidbody* body = FindOwnerBody(*collider);
            PhysicsObject* target = body != nullptr ? body->object_ : nullptr;
            if (entry.owner != nullptr && entry.owner == target) continue;
            if (entry.owner != nullptr && target == nullptr && entry.owner->body == nullptr) {
                continue;  // static, and stays so
            }
            Detach(entry);
            if (target != nullptr) {
                AttachToBody(entry, *target);
            } else {
                MakeStatic(entry);
            }
        }
        resolving.clear();
    }

    void AttachToBody(ColliderEntry& entry, PhysicsObject& object) {
        const Transform& bodyTransform = object.body->GetTransform();
        const Quaternion inverse = bodyTransform.Rotation().Inverse();
        const btTransform placement = ColliderPlacement(*entry.collider);
        const Vector3 offset = FromBullet(placement.getOrigin()) - bodyTransform.Position();
        const btTransform local = ToBulletTransform(
            inverse * offset, inverse * entry.collider->GetTransform().Rotation());
        object.compound->addChildShape(local, entry.shape.get());
        object.colliders.push_back(entry.collider);
        entry.owner = &object;
        ShapeChanged(object);
    }

    void MakeStatic(ColliderEntry& entry) {
        PhysicsObject& object = NewObject();
        object.colliders.push_back(entry.collider);
        object.transform = &entry.collider->GetTransform();
        const Transform& t = *object.transform;
        object.syncedPosition = t.Position();
        object.syncedRotation = t.Rotation();
        object.object = std::make_unique<btCollisionObject>();
        object.object->setCollisionShape(entry.shape.get());
        object.object->setWorldTransform(ColliderPlacement(*entry.collider));
        object.object->setUserPointer(&object);
        dynamics->addCollisionObject(
            object.object.get(), btBroadphaseProxy::StaticFilter,
            btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        entry.owner = &object;
    }

    void Detach(ColliderEntry& entry) {
        PhysicsObject* object = entry.owner;
        if (object == nullptr) return;
        entry.owner = nullptr;
        if (object->body == nullptr) {
            DeleteObject(*object);
            return;
        }
        auto& colliders = object->colliders;
        const auto it = std::find(colliders.begin(), colliders.end(), entry.collider);
        const auto index = static_cast<std::size_t>(it - colliders.begin());
        // Bullet moves the last child into the freed place; the list mirrors it.
        object->compound->removeChildShapeByIndex(static_cast<int>(index));
        object->compound->recalculateLocalAabb();
        colliders[index] = colliders.back();
        colliders.pop_back();
        ShapeChanged(*object);
    }

    void ShapeChanged(PhysicsObject& object) {
        // A body whose one collider sits on its own object with no offset (a car) uses that
        // collider's shape itself: a compound of one child costs a box of its own and a pass
        // over its children in every step. The compound is kept up to date either way.
        btCollisionShape* shape = object.compound.get();
        if (object.colliders.size() == 1) {
            const Collider& only = *object.colliders.front();
            if (&only.GetTransform() == object.transform && only.Center() == Vector3{}) {
                shape = only.entry_->shape.get();
            }
        }
        btRigidBody& body = object.Body();
        if (body.getCollisionShape() != shape) {
            body.setCollisionShape(shape);
            // Pairs keep collision algorithms made for the old shape.
            if (btBroadphaseProxy* proxy = body.getBroadphaseHandle()) {
                broadphase->getOverlappingPairCache()->cleanProxyFromPairs(proxy, dispatcher.get());
            }
        }
        detail::ApplyMass(object, object.body->mass_, object.body->isKinematic_);
        dynamics->updateSingleAabb(object.object.get());
    }

    // ----- the scene and the simulation -----

    // Moves into the simulation whatever code moved in the scene since the last look.
    void ReadScene() {
        Resolve();
        for (auto& owned : objects) {
            PhysicsObject& object = *owned;
            const Transform& t = *object.transform;
            const Vector3 position = t.Position();
            const Quaternion rotation = t.Rotation();
            if (position == object.syncedPosition && rotation == object.syncedRotation) continue;
            // A placement that is not finite would poison the broadphase; it is not taken.
            if (!IsFinite(position) || !IsFinite(rotation)) continue;
            object.syncedPosition = position;
            object.syncedRotation = rotation;
            if (object.body != nullptr) {
                const btTransform placement = ToBulletTransform(position, rotation);
                btRigidBody& body = object.Body();
                body.setWorldTransform(placement);
                // A kinematic body keeps its previous placement there, from which Bullet
                // works out the velocity of the move and pushes what is in the way.
                if (!object.kinematic) body.setInterpolationWorldTransform(placement);
            } else {
                object.object->setWorldTransform(ColliderPlacement(*object.colliders.front()));
            }
            dynamics->updateSingleAabb(object.object.get());
        }
    }

    // Writes each dynamic body's new placement into its transform.
    void WriteScene() {
        for (auto& owned : objects) {
            PhysicsObject& object = *owned;
            if (object.body == nullptr || object.kinematic) continue;
            const btTransform& placement = object.Body().getWorldTransform();
            Transform& t = *object.transform;
            t.SetPosition(FromBullet(placement.getOrigin()));
            t.SetRotation(FromBullet(placement.getRotation()));
            // What the transform holds now (normalised, and through any parent) is what the
            // next look at the scene compares with.
            object.syncedPosition = t.Position();
            object.syncedRotation = t.Rotation();
        }
    }

    // ----- contacts -----

    void FindTouchingPairs() {
        current.clear();
        btCollisionDispatcher& d = *dispatcher;
        const int manifolds = d.getNumManifolds();
        for (int i = 0; i < manifolds; ++i) {
            const btPersistentManifold& m = *d.getManifoldByIndexInternal(i);
            const int points = m.getNumContacts();
            if (points == 0) continue;
            int touchingPoint = -1;
            for (int j = 0; j < points && touchingPoint < 0; ++j) {
                if (m.getContactPoint(j).getDistance() <= 0.0f) touchingPoint = j;
            }
            const PhysicsObject& first = ObjectOf(*m.getBody0());
            const PhysicsObject& second = ObjectOf(*m.getBody1());
            // A pair begins to touch at a point with no gap, and stays touching until Bullet
            // drops its last point (a small gap later): two sides resting against each other
            // would otherwise begin and end again with every jitter of the solver.
            if (touchingPoint < 0 && !WasTouching(first.key, second.key)) continue;
            const btManifoldPoint& point = m.getContactPoint(std::max(touchingPoint, 0));
            ContactPair pair;
            pair.a = SideOf(first, point.m_index0);
            pair.b = SideOf(second, point.m_index1);
            pair.order = i;
            if (pair.b.key < pair.a.key) std::swap(pair.a, pair.b);
            current.push_back(std::move(pair));
        }
        // Several manifolds join the same two sides when a body has several colliders.
        std::sort(current.begin(), current.end(), [](const ContactPair& x, const ContactPair& y) {
            return SidesBefore(x, y) || (SameSides(x, y) && x.order < y.order);
        });
        current.erase(std::unique(current.begin(), current.end(), SameSides), current.end());
    }

    bool WasTouching(uint64_t key0, uint64_t key1) const {
        ContactPair probe;
        probe.a.key = std::min(key0, key1);
        probe.b.key = std::max(key0, key1);
        return std::binary_search(touching.begin(), touching.end(), probe, SidesBefore);
    }

    void ReportContacts(World& world) {
        FindTouchingPairs();
        // Both lists are sorted by their sides' keys: one merge finds what ended and began.
        ended.clear();
        began.clear();
        std::size_t i = 0, j = 0;
        while (i < touching.size() || j < current.size()) {
            if (j == current.size() ||
                (i < touching.size() && SidesBefore(touching[i], current[j]))) {
                ended.push_back(touching[i++]);
            } else if (i == touching.size() || SidesBefore(current[j], touching[i])) {
                began.push_back(current[j++]);
            } else {
                ++i;
                ++j;
            }
        }
        touching.swap(current);
        if (ended.empty() && began.empty()) return;
        // Handlers may change the scene, and with it these lists' next use: report from copies.
        const std::vector<ContactPair> ends = ended;
        const std::vector<ContactPair> begins = began;
        for (const ContactPair& pair : ends) Report(world, pair, false);
        for (const ContactPair& pair : begins) Report(world, pair, true);
    }

    static void Report(World& world, const ContactPair& pair, bool began) {
        Deliver(world, pair.a, pair.b, began);
        Deliver(world, pair.b, pair.a, began);
    }

    static void Deliver(World& world, const ContactSide& self, const ContactSide& other,
                        bool began) {
        SceneObject* owner = self.owner.Get();
        if (owner == nullptr) return;
        const std::vector<RefBase> components(owner->Components().begin(),
                                              owner->Components().end());
        for (const RefBase& ref : components) {
            auto* component = static_cast<Component*>(ref.GetObject());
            if (component == nullptr || !component->IsActiveAndEnabled()) continue;
            // Read afresh for every call: an earlier handler may have destroyed the other side.
            Collision collision;
            collision.gameObject = other.owner.Get();
            collision.transform =
                collision.gameObject != nullptr ? &collision.gameObject->GetTransform() : nullptr;
            collision.rigidbody = other.body.Get();
            collision.collider = other.collider.Get();
            const char* call = began ? "OnCollisionEnter" : "OnCollisionExit";
            world.Guarded(*component, call, [&] {
                if (began) {
                    component->OnCollisionEnter(collision);
                } else {
                    component->OnCollisionExit(collision);
                }
            });
        }
    }

    PhysicsWorld& owner;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration =
        std::make_unique<btDefaultCollisionConfiguration>();
    std::unique_ptr<btCollisionDispatcher> dispatcher =
        std::make_unique<btCollisionDispatcher>(configuration.get());
    std::unique_ptr<btBroadphaseInterface> broadphase = std::make_unique<btDbvtBroadphase>();
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver =
        std::make_unique<btSequentialImpulseConstraintSolver>();
    std::unique_ptr<btDiscreteDynamicsWorld> dynamics = std::make_unique<btDiscreteDynamicsWorld>(
        dispatcher.get(), broadphase.get(), solver.get(), configuration.get());

    std::vector<std::unique_ptr<PhysicsObject>> objects;  // every body and static collider
    std::vector<std::unique_ptr<ColliderEntry>> entries;  // every collider taking part
    std::vector<Ref<Collider>> pending;                   // colliders to find an owner for
    std::vector<Ref<Collider>> resolving;
    std::vector<FixedStepListener*> listeners;
    uint64_t nextKey = 1;
    // Pairs touching after the last step, and the scratch lists of each contact pass.
    std::vector<ContactPair> touching;
    std::vector<ContactPair> current;
    std::vector<ContactPair> ended;
    std::vector<ContactPair> began;
};

PhysicsWorld::PhysicsWorld(World& world)
    : WorldModule(world), impl_(std::make_unique<Impl>(*this)) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::SetFixedDeltaTime(double seconds) {
    if (!(seconds > 0.0) || !std::isfinite(seconds)) {
        GetWorld().GetLog().Error(
            "PhysicsWorld: the fixed step must be positive and finite; it "
            "stays " +
            std::to_string(fixedDeltaTime_) + " s");
        return;
    }
    fixedDeltaTime_ = seconds;
}

void PhysicsWorld::SetGravity(Vector3 acceleration) {
    gravity_ = acceleration;
    impl_->dynamics->setGravity(ToBullet(acceleration));
    // Bullet gives the world's gravity to every body, also those that were told to ignore it.
    for (auto& object : impl_->objects) {
        if (object->body != nullptr) impl_->ApplyMotionSettings(*object);
    }
}

void PhysicsWorld::AddFixedStepListener(FixedStepListener& listener) {
    impl_->listeners.push_back(&listener);
}

void PhysicsWorld::RemoveFixedStepListener(FixedStepListener& listener) {
    std::erase(impl_->listeners, &listener);
}

void PhysicsWorld::AddBody(Rigidbody& body) { impl_->AddBody(body); }
void PhysicsWorld::RemoveBody(Rigidbody& body) { impl_->RemoveBody(body); }
void PhysicsWorld::AddCollider(Collider& collider) { impl_->AddCollider(collider); }
void PhysicsWorld::RemoveCollider(Collider& collider) { impl_->RemoveCollider(collider); }
void PhysicsWorld::ChangeBodyKind(Rigidbody& body) { impl_->ChangeBodyKind(body); }

Rigidbody* PhysicsWorld::FindOwnerBody(const Collider& collider) {
    for (const Transform* t = &collider.GetTransform(); t != nullptr; t = t->Parent()) {
        for (Component* c : t->GetSceneObject().Components()) {
            auto* body = dynamic_cast<Rigidbody*>(c);
            if (body != nullptr && body->object_ != nullptr) return body;
        }
    }
    return nullptr;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance,
                                                uint32_t layerMask) {
    if (!IsFinite(ray.origin) || !IsFinite(ray.direction)) return std::nullopt;
    if (!(maxDistance > 0.0f)) return std::nullopt;  // also NaN
    maxDistance = std::min(maxDistance, kMaxRayDistance);
    const float length = ray.direction.Magnitude();
    if (!(length > 0.0f) || !std::isfinite(length)) return std::nullopt;
    const Vector3 direction = ray.direction / length;
    const Vector3 end = ray.origin + direction * maxDistance;
    if (!IsFinite(end)) return std::nullopt;

    impl_->ReadScene();
    const btVector3 from = ToBullet(ray.origin);
    const btVector3 to = ToBullet(end);
    LayerRayCallback callback(layerMask);
    impl_->dynamics->rayTest(from, to, callback);
    if (callback.collider == nullptr) return std::nullopt;

    const PhysicsObject& object = ObjectOf(*callback.m_collisionObject);
    RaycastHit hit;
    hit.collider = callback.collider;
    hit.rigidbody = object.body;
    hit.transform =
        object.body != nullptr ? &object.body->GetTransform() : &callback.collider->GetTransform();
    hit.distance = callback.m_closestHitFraction * maxDistance;
    hit.point = ray.origin + direction * hit.distance;
    hit.normal = FromBullet(callback.normal).Normalized();
    return hit;
}

void PhysicsWorld::OnFramePhase(FramePhase phase) {
    if (phase != FramePhase::Physics) return;
    accumulator_ += GetWorld().GetClock().DeltaTime();
    int steps = 0;
    while (accumulator_ + kTimeTolerance >= fixedDeltaTime_ && steps < maxStepsPerFrame_) {
        RunFixedStep();
        accumulator_ -= fixedDeltaTime_;
        ++steps;
    }
    // Past the bound the time left is dropped, so the next frame starts afresh.
    if (accumulator_ + kTimeTolerance >= fixedDeltaTime_) accumulator_ = 0.0;
}

void PhysicsWorld::RunFixedStep() {
    Impl& impl = *impl_;
    impl.ReadScene();
    const auto deltaTime = static_cast<float>(fixedDeltaTime_);
    // Index loop: a listener may add another, which runs from the next step on.
    const std::size_t listenerCount = impl.listeners.size();
    for (std::size_t i = 0; i < listenerCount && i < impl.listeners.size(); ++i) {
        impl.listeners[i]->OnFixedStep(deltaTime);
    }
    // Listeners' code may have added or removed colliders.
    impl.Resolve();
    // One Bullet step of exactly our length: its own defaults would step at 1/60 s.
    impl.dynamics->stepSimulation(deltaTime, 1, deltaTime);
    ++stepCount_;
    impl.WriteScene();
    impl.ReportContacts(GetWorld());
}

}  // namespace engine
