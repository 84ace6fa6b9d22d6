#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/Geometry.h"
#include "engine/WorldModule.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class FixedStepListener;
class Rigidbody;

/// The physics of one World: bodies (Rigidbody), colliders (BoxCollider, SphereCollider,
/// CapsuleCollider), contacts and ray casts, simulated by Bullet behind this interface. Made on
/// first use (World::GetModule); bodies and colliders register themselves while enabled.
///
/// Fixed steps. In the Physics phase of every frame (World.h) the frame's scaled time is added
/// to an accumulator and one fixed step of FixedDeltaTime() runs for each whole step it holds,
/// at most MaxStepsPerFrame() of them; time beyond that bound is dropped, so after a long stall
/// the game slows down instead of falling further behind. Each fixed step:
///  1. brings the simulation up to date with the scene: bodies and colliders enabled or
///     disabled since the last step take their place, and every body or static collider whose
///     transform was moved by code is moved there (a kinematic body follows its transform this
///     way, with the velocity that move implies);
///  2. runs the fixed-step listeners (the vehicle layer);
///  3. steps the physics engine by FixedDeltaTime();
///  4. writes the new placement of every dynamic body into its transform;
///  5. makes the contact calls (below).
///
/// Ownership. A collider belongs to the nearest enabled body on its own object or above it, and
/// moves with that body; a collider with no body above it is static. A collider's shape and its
/// placement within its body are taken when it (or its body) is enabled; to reshape or move it
/// inside its body afterwards, disable and enable it (setting a size does that by itself).
///
/// Contacts. Two sides begin to touch when some contact point between them has no gap
/// (distance <= 0), and stop once the physics engine keeps no contact point between them (it
/// drops a point soon after a gap opens).
/// A side is a body with all its colliders, or a static collider. After each step, for every
/// pair of sides that began to touch, every active and enabled component of each side's owning
/// object (the body's object, or a static collider's own) gets OnCollisionEnter once, told about
/// the other side; for every pair that stopped touching, OnCollisionExit the same way. Ends come
/// before begins; within each, pairs go in the order their sides were registered. Colliders of
/// one body never make a contact with each other. A side that is disabled or destroyed ends its
/// contacts at the next step (its own components hear of it only if still active and enabled).
/// A contact call that throws is reported in the error log and the other calls go on.
///
/// Layers. Every collider is on its object's layer (0-31); ray casts take a mask of layers.
///
/// Determinism: the same scene, the same inputs and the same frame times give the same
/// placements bit for bit; nothing here depends on addresses or on the clock of the machine.
/// Main thread only.
class PhysicsWorld final : public WorldModule {
public:
    /// Length of a fixed step by default, in seconds.
    static constexpr double kDefaultFixedDeltaTime = 0.02;
    /// Upper bound on fixed steps in one frame by default.
    static constexpr int kDefaultMaxStepsPerFrame = 8;
    /// A mask holding every layer.
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
    /// Ray casts reach at most this far, in world units (an infinite length is cut to it).
    static constexpr float kMaxRayDistance = 1.0e6f;

    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;

    // ----- stepping -----
    /// Length of one fixed step in seconds; values that are not positive and finite are refused
    /// with an error line.
    double FixedDeltaTime() const { return fixedDeltaTime_; }
    void SetFixedDeltaTime(double seconds);
    /// Most fixed steps one frame may run (at least 1; smaller values count as 1).
    int MaxStepsPerFrame() const { return maxStepsPerFrame_; }
    void SetMaxStepsPerFrame(int steps) { maxStepsPerFrame_ = steps < 1 ? 1 : steps; }
    /// Number of fixed steps run since the module was made.
    uint64_t StepCount() const { return stepCount_; }
    /// Acceleration of gravity on bodies that use it, in units per second squared; (0, -9.81, 0)
    /// by default.
    Vector3 Gravity() const { return gravity_; }
    void SetGravity(Vector3 acceleration);

    /// Adds a listener that runs inside every fixed step, before the physics engine's step. The
    /// listener is not owned and must be removed before it is destroyed.
    void AddFixedStepListener(FixedStepListener& listener);
    void RemoveFixedStepListener(FixedStepListener& listener);

    // ----- queries -----
    /// The nearest collider on a layer of `layerMask` that the ray meets within `maxDistance`
    /// world units of its origin, or nothing. The direction need not be unit length. A ray or
    /// length with a NaN or infinite component (an infinite length excepted, which is cut to
    /// kMaxRayDistance), a zero direction or a length that is not positive gives nothing. The
    /// scene's current placements are used, including moves made since the last step. A ray
    /// that starts inside a collider does not hit that collider.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance,
                                      uint32_t layerMask = kAllLayers);

    void OnFramePhase(FramePhase phase) override;

private:
    friend class Rigidbody;
    friend class Collider;
    struct Impl;

    // Registration, called by the components while they are enabled.
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    // A body's kinematic flag changed: it leaves the simulation and comes back as the other kind.
    void ChangeBodyKind(Rigidbody& body);
    void RunFixedStep();
    // The nearest body taking part on the collider's object or above it, or nullptr.
    static Rigidbody* FindOwnerBody(const Collider& collider);

    std::unique_ptr<Impl> impl_;
    double fixedDeltaTime_ = kDefaultFixedDeltaTime;
    double accumulator_ = 0.0;
    int maxStepsPerFrame_ = kDefaultMaxStepsPerFrame;
    uint64_t stepCount_ = 0;
    Vector3 gravity_{0.0f, -9.81f, 0.0f};
};

}  // namespace engine
