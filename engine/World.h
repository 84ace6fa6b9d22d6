#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Asset.h"
#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/ObjectRegistry.h"
#include "engine/Random.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Scheduler.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/WorldModule.h"

namespace engine {

/// Owns every object of one running game (assets, scene objects, components, templates) with
/// the clock, the scheduler, the log and the engine's modules (input, physics, tweens, audio),
/// and runs frames. Tests make a World of their own and step it by hand.
///
/// The order of one frame (Step), which every timing rule of the game leans on:
///  1. Input: pointer input queued since the last frame is delivered (press, move, release,
///     click, drags; see engine/ui/PointerInput.h), so handlers run before any update of the
///     frame;
///  2. Physics: the fixed physics steps due by now (the vehicle layer, the physics step, then
///     contact calls);
///  3. Start calls, then every component's Update (see Component);
///  4. the scheduler's per-frame step, then the slow-update step when due (see Scheduler);
///  5. Animation: tweens advance on the scaled clock (engine/ui/Tweens.h);
///  6. deferred destroys;
///  7. Present: the front end draws, and audio hands the device a snapshot of its sources.
/// Phases 1, 2, 5 and 7 run the modules (WorldModule) in the order they were made; a World
/// without a module of a kind simply skips that work. A routine started during phases 1-3 runs
/// its first step at once; one that then waits a step resumes in phase 4 of the same frame.
///
/// The World made last among those still alive is the current one: static entry points of the game
/// (the logger, a singleton's scene search) reach the running game through Current(), since
/// the game's code has no main function that could pass the World along.
class World {
public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    /// Destroys the scene (OnDisable, OnDestroy), then unloads the assets.
    ~World();

    /// The current World, or nullptr when none exists.
    static World* Current();

    // ----- assets -----
    /// Makes an asset, not loaded yet: set its fields, then load it.
    template <class T>
    T& CreateAsset(std::string name);
    /// Loads (enables) the asset; loading a loaded asset does nothing.
    void LoadAsset(Asset& asset);
    /// Loads every asset not yet loaded, in creation order.
    void LoadAssets();
    /// Unloads (disables) the asset; it stays in the World.
    void UnloadAsset(Asset& asset);

    // ----- scene -----
    /// Makes an active scene object with only a transform, under `parent` or as a root. The
    /// transform is of type T: Transform, or a type derived from it (the UI's RectTransform).
    template <class T = Transform>
    SceneObject& CreateSceneObject(std::string name, Transform* parent = nullptr);
    /// Makes a template object, with a transform of type T: never run, only copied by
    /// Instantiate, which gives each copy a transform of the same type.
    template <class T = Transform>
    SceneObject& CreateTemplate(std::string name, Transform* parent = nullptr);
    /// Copies the hierarchy of `original` into the scene under `parent` (or as a root).
    /// Serialized fields are copied; references to objects inside the copied hierarchy point to
    /// their copies, references outside stay; run-time fields start fresh. The copy's lifecycle
    /// then runs as for new objects.
    SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr);
    /// As above, returning the copy of `component`.
    template <class T>
    T& Instantiate(const T& component, Transform* parent = nullptr);

    /// Destroys the object at the end of the current frame (deferred destroy).
    void Destroy(Object& object);
    /// Destroys the object now.
    void DestroyImmediate(Object& object);
    /// Marks a scene object so that UnloadScene keeps it.
    void KeepAcrossScenes(SceneObject& object);
    /// Destroys every root scene object not kept across scenes (templates stay).
    void UnloadScene();

    /// The first active and enabled component of type T in the scene, in creation order.
    template <class T>
    T* FindObjectOfType() const;
    /// Every active and enabled component of type T in the scene, in creation order.
    template <class T>
    std::vector<T*> FindObjectsOfType() const;
    /// The same into `out`, emptied first; its capacity stays, so a caller that keeps the list
    /// from frame to frame searches without allocating.
    template <class T>
    void FindObjectsOfType(std::vector<T*>& out) const;
    /// The root scene objects in order (templates excluded).
    std::vector<SceneObject*> RootObjects() const;

    // ----- frames -----
    /// Runs one frame lasting `seconds` of real time, in the order given above.
    void Step(double seconds);
    /// Runs `frames` frames of `seconds` each.
    void StepFrames(int frames, double seconds);
    /// Runs frames in real time at the clock's target frame rate until Quit.
    void Run();
    /// Tells every active component the application was paused (true) or resumed (false).
    void SetApplicationPaused(bool paused);
    /// Tells every active component the application quits and stops Run after this frame.
    void Quit();
    bool QuitRequested() const { return quitRequested_; }

    // ----- calls into components -----
    /// Runs `f`, the engine's call `call` into `component`'s code; an exception it throws
    /// becomes one error line, "Exception in <call> of '<object name>': <what>", and only that
    /// call ends. Every engine layer calls components' handlers through this.
    template <class F>
    void Guarded(Component& component, const char* call, F&& f) {
        try {
            f();
        } catch (...) {
            ReportFailure(component.GetSceneObject().Name(), call);
        }
    }

    // ----- modules -----
    /// The World's module of type T, made on first use (T is constructed from the World).
    template <class T>
    T& GetModule();
    /// The module of type T, or nullptr when none was made.
    template <class T>
    T* FindModule() const;

    // ----- services -----
    /// The screen's size in pixels, kept current by the front end; tests set it.
    const Screen& GetScreen() const { return screen_; }
    void SetScreenSize(int width, int height) {
        screen_.width = width;
        screen_.height = height;
    }
    /// Sets the screen's sleep timeout (see Screen::sleepTimeout).
    void SetSleepTimeout(int seconds) { screen_.sleepTimeout = seconds; }
    Clock& GetClock() { return clock_; }
    const Clock& GetClock() const { return clock_; }
    Scheduler& GetScheduler() { return scheduler_; }
    Log& GetLog() { return log_; }
    /// The one random source of the game; tests seed it to fix every draw.
    Random& GetRandom() { return random_; }
    const ObjectRegistry& Registry() const { return registry_; }
    /// The app's private data folder, where the game keeps its files.
    const std::filesystem::path& PersistentDataPath() const { return persistentDataPath_; }
    void SetPersistentDataPath(std::filesystem::path path) {
        persistentDataPath_ = std::move(path);
    }
    /// Slow-update steps per second (7 by default); values below 1 count as 1.
    void SetSlowUpdateRate(double stepsPerSecond);

private:
    friend class SceneObject;
    friend class Component;
    friend class Transform;

    template <class T>
    T& Adopt(std::unique_ptr<T> object, std::string name);
    SceneObject& NewSceneObject(std::string name, Transform* parent, bool isTemplate,
                                Component::Factory makeTransform);
    SceneObject& CreateSceneObjectWith(std::string name, Transform* parent,
                                       Component::Factory makeTransform);
    Component& AdoptComponent(SceneObject& owner, std::unique_ptr<Component> component);

    void Activate(SceneObject& object);
    void Deactivate(SceneObject& object);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void CallAwake(Component& component);
    template <class F>
    void GuardedAsset(Asset& asset, const char* call, F&& f);
    // Writes the error line for the exception being handled; called from a catch block only.
    void ReportFailure(const std::string& name, const char* call);

    void DestroySceneObjectNow(SceneObject& object);
    void DestroyComponentNow(Component& component);
    void DestroyAssetNow(Asset& asset);
    void ForgetComponent(Component& component);
    void CollectHierarchy(SceneObject& root, std::vector<SceneObject*>& out);
    void DetachFromParent(Transform& transform);
    void RunStartPhase();
    void RunUpdatePhase();
    void RunDestroyPhase();
    void RunModules(FramePhase phase);
    template <class T>
    static const void* ModuleKey() {
        static const char key = 0;  // one address per module type
        return &key;
    }
    struct ModuleEntry {
        const void* key;
        std::unique_ptr<WorldModule> module;
    };

    ObjectRegistry registry_;
    Log log_;
    Random random_;
    Clock clock_;
    Scheduler scheduler_{clock_, log_};
    std::vector<Asset*> assets_;
    std::vector<Transform*> roots_;       // scene roots and template roots, in order
    std::vector<Component*> components_;  // creation order; nullptr once destroyed
    std::vector<RefBase> startQueue_;
    std::vector<RefBase> destroyQueue_;
    std::filesystem::path persistentDataPath_ = ".";
    double slowUpdateInterval_ = 1.0 / 7.0;
    uint64_t slowStepsDone_ = 0;
    bool quitRequested_ = false;
    bool hasNullComponents_ = false;
    Screen screen_;
    // Declared after the registry: destroyed before the objects it frees, but only after the
    // destructor's body has ended the scene and the assets, which may still call modules.
    std::vector<ModuleEntry> modules_;
};

template <class T>
T& World::Adopt(std::unique_ptr<T> object, std::string name) {
    T& ref = *object;
    ref.world_ = this;
    ref.registry_ = &registry_;
    ref.name_ = std::move(name);
    ref.id_ = registry_.Add(std::move(object));
    return ref;
}

template <class T>
T& World::CreateAsset(std::string name) {
    static_assert(std::is_base_of_v<Asset, T>, "CreateAsset needs an asset type");
    T& asset = Adopt(std::make_unique<T>(), std::move(name));
    assets_.push_back(&asset);
    return asset;
}

template <class T>
SceneObject& World::CreateSceneObject(std::string name, Transform* parent) {
    static_assert(std::is_base_of_v<Transform, T>, "a scene object's transform is a Transform");
    return CreateSceneObjectWith(std::move(name), parent, &SceneObject::MakeComponent<T>);
}

template <class T>
SceneObject& World::CreateTemplate(std::string name, Transform* parent) {
    static_assert(std::is_base_of_v<Transform, T>, "a scene object's transform is a Transform");
    return NewSceneObject(std::move(name), parent, true, &SceneObject::MakeComponent<T>);
}

template <class T>
T& World::Instantiate(const T& component, Transform* parent) {
    const SceneObject& original = component.GetSceneObject();
    std::size_t index = 0;
    while (original.Components()[index] != &component) ++index;
    SceneObject& copy = Instantiate(original, parent);
    return static_cast<T&>(*copy.Components()[index]);
}

template <class T>
T& World::GetModule() {
    if (T* existing = FindModule<T>()) return *existing;
    auto module = std::make_unique<T>(*this);
    T& ref = *module;
    modules_.push_back({ModuleKey<T>(), std::move(module)});
    return ref;
}

template <class T>
T* World::FindModule() const {
    const void* key = ModuleKey<T>();
    for (const ModuleEntry& entry : modules_) {
        if (entry.key == key) return static_cast<T*>(entry.module.get());
    }
    return nullptr;
}

template <class T>
std::vector<T*> World::FindObjectsOfType() const {
    std::vector<T*> out;
    FindObjectsOfType(out);
    return out;
}

template <class T>
void World::FindObjectsOfType(std::vector<T*>& out) const {
    out.clear();
    for (Component* c : components_) {
        if (c == nullptr || !c->IsActiveAndEnabled()) continue;
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    }
}

template <class T>
T* World::FindObjectOfType() const {
    for (Component* c : components_) {
        if (c == nullptr || !c->IsActiveAndEnabled()) continue;
        if (auto* t = dynamic_cast<T*>(c)) return t;
    }
    return nullptr;
}

}  // namespace engine
