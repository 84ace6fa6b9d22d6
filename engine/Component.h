#pragma once

#include <cstddef>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Scheduler.h"

namespace engine {

class SceneObject;
class Transform;
struct Collision;

/// Something attached to a scene object that receives the engine's lifecycle calls.
///
/// Lifecycle order rules (the World enforces them):
///  - Awake runs once, when the component's scene object is first active in the hierarchy: at
///    AddComponent or Instantiate if it is active, otherwise when it becomes so. A disabled
///    component is awoken too; it only misses OnEnable until it is enabled.
///    Components of templates never run any lifecycle call.
///  - OnEnable runs right after Awake and every time the component becomes enabled and active
///    again; OnDisable when it stops being either (disabled, its object deactivated, or before
///    destruction). Calls alternate strictly: never two OnEnable without an OnDisable between.
///  - Within one activation or instantiation, objects go parent first, then children in order;
///    on each object, components in the order they were added, each receiving Awake then
///    OnEnable before the next component.
///  - Start runs once, at the beginning of the first frame in which the component is active
///    and enabled, before any Update of that frame.
///  - Update runs every frame for started, active and enabled components, in the order the
///    components were created. A component created during the update phase first updates in
///    the next frame.
///  - After the updates the scheduler steps (see Scheduler), then deferred destroys take place.
///  - Destroy: OnDisable (if enabled) for the whole hierarchy, then OnDestroy (if awoken) for
///    the whole hierarchy, parent first; then the objects are freed and every Ref to them reads
///    empty.
///  - OnApplicationPause and OnApplicationQuit reach every active and enabled component.
///  - Routines the component owns (StartRoutine) run while its object is active in the
///    hierarchy, enabled or not; deactivating the object or destroying the component stops them
///    for good (they do not resume on reactivation). Disabling only the component leaves them.
///  - OnCollisionEnter and OnCollisionExit reach the active and enabled components of an object
///    whose body (or static collider) began or stopped touching another, after the fixed
///    physics step in which it happened (see engine/physics/PhysicsWorld.h).
/// A lifecycle call that throws is reported in the engine's error log; the engine goes on.
class Component : public Object {
public:
    SceneObject& GetSceneObject() const { return *sceneObject_; }
    Transform& GetTransform() const;

    /// The component's own enabled flag.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled and on a scene object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    /// Starts a routine owned by this component in the World's scheduler (its first step runs
    /// at once; see Scheduler) and returns its handle. It stops as the lifecycle rules above say.
    /// On an object inactive in the hierarchy, or one being destroyed, nothing starts: an error
    /// is logged and the empty handle returned.
    TaskHandle StartRoutine(Routine routine, Segment segment = Segment::PerFrame);
    /// Stops one of this component's routines; any other handle is ignored.
    void StopRoutine(TaskHandle handle);
    /// Stops every routine this component owns.
    void StopAllRoutines();

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// `paused` is true when the application goes to the background.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    /// This object's body began to touch `other`'s; once per new pair.
    virtual void OnCollisionEnter(const Collision& /*other*/) {}
    /// This object's body stopped touching `other`'s.
    virtual void OnCollisionExit(const Collision& /*other*/) {}

private:
    friend class World;
    friend class SceneObject;
    friend class PhysicsWorld;  // makes the contact calls
    using Factory = Component& (*)(SceneObject&);

    SceneObject* sceneObject_ = nullptr;
    Factory makeSameType_ = nullptr;  // used to copy the component when instantiating
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool startQueued_ = false;
    bool destroying_ = false;
    // False when the type keeps the empty base Update, so the update phase passes it over
    // (most components, every transform among them, have nothing to do each frame).
    bool hasUpdate_ = true;
    std::size_t orderIndex_ = 0;        // place in the World's creation-order list
    std::vector<TaskHandle> routines_;  // owned routines; finished ones pruned at each start
};

}  // namespace engine
