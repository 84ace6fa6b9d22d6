/*
 * Runs the life of scene objects, components and assets, from creation through frames to
 * destruction. Objects are adopted into the registry, and the lists here hold plain pointers to
 * them. Handlers such as Awake or OnDisable can create, disable or destroy almost anything, so
 * loops that call them work on weak references or indexes and check again after each call. State
 * flags are set before the handler they guard, which stops nested calls from repeating it. Destroy
 * queues an object until the destroy phase of Step, which fixes the order of everything within a
 * frame.
 */
#include "engine/World.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <string>
#include <thread>

namespace engine {

namespace {
// Live Worlds, oldest first; the last is the current one.
std::vector<World*>& LiveWorlds() {
    // Made on first use, so a World that is itself a static object finds the list ready.
    static std::vector<World*> worlds;
    return worlds;
}
}  // namespace

World::World() { LiveWorlds().push_back(this); }

World::~World() {
    // Scene first: components unsubscribe from assets in OnDisable, so assets must still live.
    std::vector<Transform*> roots = roots_;
    // Walks a copy, since destroying a root removes it from roots_.
    for (Transform* root : roots) {
        if (registry_.IsLive(root->Id())) DestroySceneObjectNow(root->GetSceneObject());
    }
    for (auto it = assets_.rbegin(); it != assets_.rend(); ++it) {
        if (*it != nullptr && registry_.IsLive((*it)->Id())) UnloadAsset(**it);
    }
    // Newest first: a module may use the ones made before it.
    while (!modules_.empty()) modules_.pop_back();
    // Erased by value, because Worlds need not end in the reverse order of their creation. If the
    // newest one goes, the one before it becomes current again.
    std::erase(LiveWorlds(), this);
}

World* World::Current() { return LiveWorlds().empty() ? nullptr : LiveWorlds().back(); }

// Rates below 1 are raised to 1, so the interval is at most one second. The count of finished
// steps is worked out anew for the new interval: at time 10 with 4 steps per second it becomes 40,
// and the next step is due at 41 × 0.25 = 10.25.
void World::SetSlowUpdateRate(double stepsPerSecond) {
    slowUpdateInterval_ = 1.0 / std::max(1.0, stepsPerSecond);
    slowStepsDone_ = static_cast<uint64_t>(std::floor(clock_.Time() / slowUpdateInterval_));
}

// ----- guarded calls -----

namespace {
// Call it only from inside a catch block. The bare throw below raises the current exception again
// to learn its type, and with none in flight it would end the program.
std::string DescribeFailure(const std::string& name, const char* call) {
    std::string text = "Exception in ";
    text += call;
    text += " of '";
    text += name;
    text += "': ";
    try {
        throw;
    } catch (const std::exception& e) {
        text += e.what();
    } catch (...) {
        text += "unknown exception";
    }
    return text;
}
}  // namespace

void World::ReportFailure(const std::string& name, const char* call) {
    log_.Error(DescribeFailure(name, call));
}

// Catches everything a handler throws and logs it under the asset's name, so the caller carries on
// with the remaining assets.
template <class F>
void World::GuardedAsset(Asset& asset, const char* call, F&& f) {
    try {
        f();
    } catch (...) {
        ReportFailure(asset.Name(), call);
    }
}

// ----- assets -----

void World::LoadAsset(Asset& asset) {
    if (asset.loaded_) return;
    // Set before OnEnable, so a nested load of the same asset does nothing. An asset whose
    // OnEnable throws still counts as loaded and will get its OnDisable.
    asset.loaded_ = true;
    GuardedAsset(asset, "OnEnable", [&] { asset.OnEnable(); });
}

void World::LoadAssets() {
    // Index loop: an asset's OnEnable may create further assets.
    for (std::size_t i = 0; i < assets_.size(); ++i) {
        // A slot is null once its asset has been destroyed.
        if (assets_[i] != nullptr) LoadAsset(*assets_[i]);
    }
}

void World::UnloadAsset(Asset& asset) {
    if (!asset.loaded_) return;
    asset.loaded_ = false;
    GuardedAsset(asset, "OnDisable", [&] { asset.OnDisable(); });
}

// ----- scene objects and components -----

SceneObject& World::NewSceneObject(std::string name, Transform* parent, bool isTemplate,
                                   Component::Factory makeTransform) {
    SceneObject& object = Adopt(std::unique_ptr<SceneObject>(new SceneObject()), std::move(name));
    // Being a template is inherited from the parent at creation, which keeps a hierarchy all
    // template or all scene, the same rule SetParent enforces.
    object.isTemplate_ = isTemplate || (parent != nullptr && parent->GetSceneObject().isTemplate_);
    // The cast is unchecked, so the factory must make a Transform or a type derived from it.
    auto& transform = static_cast<Transform&>(makeTransform(object));
    object.transform_ = &transform;
    if (parent != nullptr) {
        // Linked directly and not through SetParent, so no handlers run here. The caller activates
        // the object once it is complete.
        transform.parent_ = parent;
        parent->children_.push_back(&transform);
    } else {
        roots_.push_back(&transform);
    }
    return object;
}

SceneObject& World::CreateSceneObjectWith(std::string name, Transform* parent,
                                          Component::Factory makeTransform) {
    SceneObject& object = NewSceneObject(std::move(name), parent, false, makeTransform);
    if (object.ActiveInHierarchy()) Activate(object);
    return object;
}

Component& World::AdoptComponent(SceneObject& owner, std::unique_ptr<Component> component) {
    Component& c = Adopt(std::move(component), owner.Name());
    c.sceneObject_ = &owner;
    owner.components_.push_back(&c);
    // Remembers the slot in components_, so ForgetComponent can clear it without a search.
    c.orderIndex_ = components_.size();
    components_.push_back(&c);
    return c;
}

Component& SceneObject::AttachComponent(std::unique_ptr<Component> component,
                                        Component::Factory factory) {
    Component& c = GetWorld().AdoptComponent(*this, std::move(component));
    c.makeSameType_ = factory;
    return c;
}

void SceneObject::StartLifecycle(Component& component) {
    // Nothing is lost on an inactive object: Activate makes the same calls when it becomes active.
    if (!ActiveInHierarchy()) return;
    World& world = GetWorld();
    world.CallAwake(component);
    // Awake also runs for a disabled component. It may disable the component or deactivate the
    // object, so both are read after it.
    if (component.enabled_ && ActiveInHierarchy()) world.EnableComponent(component);
}

bool SceneObject::ActiveInHierarchy() const {
    // A template counts as inactive whatever its flag says, which keeps it and its children out of
    // Awake, Start and Update.
    if (isTemplate_ || !activeSelf_) return false;
    const Transform* parent = transform_->Parent();
    return parent == nullptr || parent->GetSceneObject().ActiveInHierarchy();
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    const bool before = ActiveInHierarchy();
    activeSelf_ = active;
    const bool after = ActiveInHierarchy();
    // Under an inactive parent only the flag changes. It takes effect when that parent is
    // activated.
    if (before == after) return;
    if (after) {
        GetWorld().Activate(*this);
    } else {
        GetWorld().Deactivate(*this);
    }
}

void SceneObject::SetLayer(int32_t layer) {
    if (layer < 0 || layer >= kLayerCount) {
        GetWorld().GetLog().Error("SetLayer: layer " + std::to_string(layer) +
                                  " is outside 0-31; '" + Name() + "' keeps layer " +
                                  std::to_string(layer_));
        return;
    }
    layer_ = layer;
}

Transform& Component::GetTransform() const { return sceneObject_->GetTransform(); }

bool Component::IsActiveAndEnabled() const {
    // Turns false as soon as destruction reaches the component, so it gets no further Update,
    // pause or quit calls.
    return enabled_ && !destroying_ && sceneObject_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    if (dynamic_cast<Transform*>(this) != nullptr) return;  // a transform is always enabled
    enabled_ = enabled;
    // On an inactive object the flag is just stored, and Activate reads it later.
    if (!sceneObject_->ActiveInHierarchy()) return;
    World& world = GetWorld();
    if (enabled) {
        world.CallAwake(*this);
        world.EnableComponent(*this);
    } else {
        world.DisableComponent(*this);
    }
}

void World::CallAwake(Component& component) {
    if (component.awoken_) return;
    // Set before the call, so Awake runs at most once, even if it throws or triggers another
    // activation.
    component.awoken_ = true;
    Guarded(component, "Awake", [&] { component.Awake(); });
}

void World::EnableComponent(Component& component) {
    if (component.enableCalled_ || component.destroying_) return;
    // This flag pairs the handlers: OnEnable cannot run twice without an OnDisable between, and
    // OnDisable is skipped where OnEnable was not called.
    component.enableCalled_ = true;
    // A component switched off and on again before its Start is queued once, and one that has
    // started is not queued again.
    if (!component.started_ && !component.startQueued_) {
        component.startQueued_ = true;
        startQueue_.emplace_back(&component);
    }
    Guarded(component, "OnEnable", [&] { component.OnEnable(); });
}

void World::DisableComponent(Component& component) {
    if (!component.enableCalled_) return;
    component.enableCalled_ = false;
    Guarded(component, "OnDisable", [&] { component.OnDisable(); });
}

void World::CollectHierarchy(SceneObject& root, std::vector<SceneObject*>& out) {
    // Parents come before their children, in child order. DestroySceneObjectNow relies on this
    // when it walks the list backwards to free children first.
    out.push_back(&root);
    const Transform& t = root.GetTransform();
    for (std::size_t i = 0; i < t.ChildCount(); ++i) {
        CollectHierarchy(t.GetChild(i).GetSceneObject(), out);
    }
}

void World::Activate(SceneObject& root) {
    std::vector<SceneObject*> objects;
    CollectHierarchy(root, objects);
    // Weak references replace the raw pointers, because a handler may free objects later in the
    // list. Those then resolve to null and are skipped.
    std::vector<RefBase> refs(objects.begin(), objects.end());
    for (RefBase& ref : refs) {
        auto* object = static_cast<SceneObject*>(ref.GetObject());
        // Earlier calls may have destroyed or deactivated later objects.
        if (object == nullptr || !object->ActiveInHierarchy()) continue;
        // Copied because a handler may attach or destroy components, which changes the object's
        // own list while it is being walked.
        std::vector<RefBase> components(object->components_.begin(), object->components_.end());
        for (RefBase& cref : components) {
            auto* c = static_cast<Component*>(cref.GetObject());
            if (c == nullptr || !object->ActiveInHierarchy()) continue;
            CallAwake(*c);
            // Checked again after Awake, which may have disabled the component or deactivated the
            // object.
            if (c->enabled_ && object->ActiveInHierarchy()) EnableComponent(*c);
        }
    }
}

void World::Deactivate(SceneObject& root) {
    std::vector<SceneObject*> objects;
    CollectHierarchy(root, objects);
    std::vector<RefBase> refs(objects.begin(), objects.end());
    for (RefBase& ref : refs) {
        auto* object = static_cast<SceneObject*>(ref.GetObject());
        if (object == nullptr) continue;
        std::vector<RefBase> components(object->components_.begin(), object->components_.end());
        for (RefBase& cref : components) {
            auto* c = static_cast<Component*>(cref.GetObject());
            if (c == nullptr) continue;
            // Does nothing for a component that was not enabled, yet its routines are stopped all
            // the same. SetEnabled(false), by contrast, only runs OnDisable.
            DisableComponent(*c);
            c->StopAllRoutines();  // owned routines end with the object's activity
        }
    }
}

// ----- destruction -----

void World::Destroy(Object& object) {
    // Marked at once, though the object lives until the destroy phase.
    if (auto* so = dynamic_cast<SceneObject*>(&object)) so->destroyRequested_ = true;
    // Queuing an object twice does no harm: by the second entry the reference resolves to null.
    destroyQueue_.emplace_back(&object);
}

void World::DestroyImmediate(Object& object) {
    if (auto* so = dynamic_cast<SceneObject*>(&object)) {
        DestroySceneObjectNow(*so);
    } else if (auto* c = dynamic_cast<Component*>(&object)) {
        DestroyComponentNow(*c);
    } else if (auto* a = dynamic_cast<Asset*>(&object)) {
        DestroyAssetNow(*a);
    } else {
        // Other kinds of object have no handlers or lists to clean up here, so they are simply
        // released.
        registry_.Release(object.Id());
    }
}

void World::DetachFromParent(Transform& transform) {
    // The list is chosen by parent_, so parent_ is cleared last.
    auto& siblings = transform.parent_ != nullptr ? transform.parent_->children_ : roots_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), &transform), siblings.end());
    transform.parent_ = nullptr;
}

void World::DestroySceneObjectNow(SceneObject& root) {
    if (!registry_.IsLive(root.Id())) return;
    std::vector<SceneObject*> objects;
    CollectHierarchy(root, objects);
    // Both flags are set on the whole hierarchy before any handler runs, so SetParent refuses to
    // move even the objects whose turn has not come. The list collected above stays complete.
    for (SceneObject* o : objects) o->destroyRequested_ = true;
    for (SceneObject* o : objects) o->tearingDown_ = true;
    std::vector<RefBase> refs(objects.begin(), objects.end());
    // OnDisable for the whole hierarchy, then OnDestroy for the whole hierarchy.
    for (RefBase& ref : refs) {
        if (auto* o = static_cast<SceneObject*>(ref.GetObject())) {
            std::vector<RefBase> cs(o->components_.begin(), o->components_.end());
            for (RefBase& c : cs) {
                if (auto* comp = static_cast<Component*>(c.GetObject())) DisableComponent(*comp);
            }
        }
    }
    for (RefBase& ref : refs) {
        if (auto* o = static_cast<SceneObject*>(ref.GetObject())) {
            std::vector<RefBase> cs(o->components_.begin(), o->components_.end());
            for (RefBase& c : cs) {
                auto* comp = static_cast<Component*>(c.GetObject());
                // Set on the first visit, destroying_ keeps OnDestroy from running twice when a
                // handler destroys part of the same hierarchy again.
                if (comp == nullptr || comp->destroying_) continue;
                comp->destroying_ = true;
                // A component that was never awake, such as one on a template, gets no OnDestroy.
                if (comp->awoken_) Guarded(*comp, "OnDestroy", [&] { comp->OnDestroy(); });
                comp->StopAllRoutines();
            }
        }
    }
    // A handler may already have destroyed the root, and then there is nothing left to detach.
    if (registry_.IsLive(root.Id())) DetachFromParent(root.GetTransform());
    // Free children before parents so no freed transform is reachable from a live one.
    for (auto it = refs.rbegin(); it != refs.rend(); ++it) {
        auto* o = static_cast<SceneObject*>(it->GetObject());
        if (o == nullptr) continue;
        for (Component* c : o->components_) {
            // Must come before the release, because it reads the component's slot number.
            ForgetComponent(*c);
            registry_.Release(c->Id());
        }
        o->components_.clear();
        registry_.Release(o->Id());
    }
}

void World::DestroyComponentNow(Component& component) {
    if (!registry_.IsLive(component.Id())) return;
    if (&component == component.sceneObject_->transform_) {
        // A transform goes only with its object.
        log_.Error("Destroying a transform is not allowed; destroy its scene object instead");
        return;
    }
    // Kept in a local, because the handlers below may free the component and its own Id could then
    // no longer be read.
    const ObjectId id = component.Id();
    DisableComponent(component);
    // OnDisable may have destroyed the component, or begun to. Going on would run OnDestroy twice.
    if (!registry_.IsLive(id) || component.destroying_) return;
    component.destroying_ = true;
    if (component.awoken_) Guarded(component, "OnDestroy", [&] { component.OnDestroy(); });
    if (!registry_.IsLive(id)) return;
    component.StopAllRoutines();
    auto& list = component.sceneObject_->components_;
    list.erase(std::remove(list.begin(), list.end(), &component), list.end());
    ForgetComponent(component);
    registry_.Release(id);
}

void World::ForgetComponent(Component& component) {
    // The slot is emptied, not erased, so indexes stay valid until the end-of-frame compaction.
    components_[component.orderIndex_] = nullptr;
    // Tells RunDestroyPhase that a compaction is due, so frames without destroyed components skip
    // it.
    hasNullComponents_ = true;
}

void World::DestroyAssetNow(Asset& asset) {
    UnloadAsset(asset);
    // The slot is set to null and not erased, so the index loop in LoadAssets does not skip an
    // asset if one is destroyed meanwhile.
    std::replace(assets_.begin(), assets_.end(), &asset, static_cast<Asset*>(nullptr));
    registry_.Release(asset.Id());
}

void World::KeepAcrossScenes(SceneObject& object) {
    // Only a root survives a scene change; a child goes with its root, as it would anyway.
    object.keepAcrossScenes_ = true;
}

void World::UnloadScene() {
    std::vector<Transform*> roots = roots_;
    for (Transform* root : roots) {
        if (!registry_.IsLive(root->Id())) continue;
        SceneObject& object = root->GetSceneObject();
        // Templates and kept objects stay. Only roots are tested, so a child marked to be kept
        // still goes with its root.
        if (!object.isTemplate_ && !object.keepAcrossScenes_) DestroySceneObjectNow(object);
    }
}

std::vector<SceneObject*> World::RootObjects() const {
    std::vector<SceneObject*> out;
    for (Transform* root : roots_) {
        if (!root->GetSceneObject().isTemplate_) out.push_back(&root->GetSceneObject());
    }
    return out;
}

// ----- frames -----

void World::RunStartPhase() {
    std::vector<RefBase> queue;
    // The queue is taken whole, so a component enabled by a Start handler lands in the new, empty
    // queue and starts in the next frame.
    queue.swap(startQueue_);
    for (RefBase& ref : queue) {
        auto* c = static_cast<Component*>(ref.GetObject());
        if (c == nullptr) continue;
        // Cleared before the checks, so a component passed over below can be queued again by
        // EnableComponent.
        c->startQueued_ = false;
        if (c->started_) continue;
        if (!c->IsActiveAndEnabled()) continue;  // starts when it is enabled again
        // An object already condemned (a singleton's duplicate) never starts.
        if (c->GetSceneObject().IsBeingDestroyed()) continue;
        // Set before the call, so a Start that throws is not repeated. Update can follow in the
        // same frame.
        c->started_ = true;
        Guarded(*c, "Start", [&] { c->Start(); });
    }
}

void World::RunUpdatePhase() {
    // The count is fixed here, so components added by an Update handler wait for the next frame.
    // Access by index stays valid if the vector grows.
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c == nullptr || !c->hasUpdate_ || !c->started_ || !c->IsActiveAndEnabled()) continue;
        Guarded(*c, "Update", [&] { c->Update(); });
    }
}

void World::RunDestroyPhase() {
    // Destroys requested by destroy handlers run in this same phase.
    for (std::size_t i = 0; i < destroyQueue_.size(); ++i) {
        // Null when the object was already destroyed, for instance together with its parent.
        if (Object* object = destroyQueue_[i].GetObject()) DestroyImmediate(*object);
    }
    destroyQueue_.clear();
    if (hasNullComponents_) {
        std::erase(components_, nullptr);
        // Closes the gaps and renumbers: in A, null, C, the index of C goes from 2 to 1. It waits
        // until here because RunUpdatePhase walks the list by index.
        for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->orderIndex_ = i;
        hasNullComponents_ = false;
    }
}

void World::RunModules(FramePhase phase) {
    // Index loop: a module may make another while it runs; the new one runs from the next
    // phase on.
    const std::size_t count = modules_.size();
    for (std::size_t i = 0; i < count; ++i) {
        try {
            modules_[i].module->OnFramePhase(phase);
        } catch (const std::exception& e) {
            log_.Error(std::string("Exception in a frame module: ") + e.what());
        }
    }
}

void World::Step(double seconds) {
    // The clock moves first, so everything below sees this frame's time.
    clock_.BeginFrame(seconds);
    RunModules(FramePhase::Input);
    RunModules(FramePhase::Physics);
    RunStartPhase();
    RunUpdatePhase();
    scheduler_.Step(Segment::PerFrame);
    // With an interval of 0.25 and 40 steps done, the next is due at 10.25. If a long frame ends
    // at 10.8, one step runs, the count becomes floor(43.2) = 43 and the next is due at 11.
    const double nextSlow = static_cast<double>(slowStepsDone_ + 1) * slowUpdateInterval_;
    // The tolerance accepts a time that rounding left just short of the due moment, which would
    // otherwise delay the step by a frame.
    if (clock_.Time() + kTimeTolerance >= nextSlow) {
        // One slow step per frame at most; after a long frame the schedule skips ahead rather
        // than running a burst of steps.
        slowStepsDone_ = static_cast<uint64_t>(
            std::floor((clock_.Time() + kTimeTolerance) / slowUpdateInterval_));
        scheduler_.Step(Segment::SlowUpdate);
    }
    RunModules(FramePhase::Animation);
    // Runs after updates, routines and animation, so they can still use objects condemned in this
    // frame, while the Present modules run once the queue is cleared.
    RunDestroyPhase();
    RunModules(FramePhase::Present);
    clock_.EndFrame();
}

void World::StepFrames(int frames, double seconds) {
    for (int i = 0; i < frames; ++i) Step(seconds);
}

void World::Run() {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    // Checked between frames, so a Quit during a step lets that step finish.
    while (!quitRequested_) {
        const int fps = clock_.TargetFrameRate();
        if (fps > 0) {
            // Waits from the start of the last frame, not from its end: at 50 frames per second, 5
            // ms of work leaves 15 ms of sleep. A late frame does not wait, and a rate of 0 or
            // less turns the wait off.
            std::this_thread::sleep_until(last + std::chrono::duration<double>(1.0 / fps));
        }
        const auto now = Clock::now();
        // The step gets the measured time, so game time follows the real clock even when frames
        // run late.
        Step(std::chrono::duration<double>(now - last).count());
        last = now;
    }
}

void World::SetApplicationPaused(bool paused) {
    // Handlers may create or destroy components, so the calls go to a list of weak references
    // taken beforehand. Nothing remembers the paused state, so repeated calls notify again.
    std::vector<RefBase> targets(components_.begin(), components_.end());
    for (RefBase& ref : targets) {
        auto* c = static_cast<Component*>(ref.GetObject());
        if (c == nullptr || !c->IsActiveAndEnabled()) continue;
        Guarded(*c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
    }
}

void World::Quit() {
    if (quitRequested_) return;
    // Set before the handlers, so a handler that calls Quit again returns at once. The objects
    // stay alive afterwards and are torn down by the destructor.
    quitRequested_ = true;
    std::vector<RefBase> targets(components_.begin(), components_.end());
    for (RefBase& ref : targets) {
        auto* c = static_cast<Component*>(ref.GetObject());
        if (c == nullptr || !c->IsActiveAndEnabled()) continue;
        Guarded(*c, "OnApplicationQuit", [&] { c->OnApplicationQuit(); });
    }
}

}  // namespace engine
