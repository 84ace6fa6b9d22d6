#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/Logging/LogHelper.h"
#include "engine/Asset.h"
#include "engine/FieldVisitor.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/World.h"

/// An asset that keeps copies of one template for reuse: copies are made in batches of
/// extendAmount, handed out active and taken back inactive, never destroyed by the pool. The
/// run-time state lives in the asset for the rest of the run; scene changes do not reset it.
/// Main thread only.
///
/// T is what the pool hands out: a scene object or a component type, copied with
/// World::Instantiate. Only subclasses are made; a subclass that does not say how to reach an
/// item's scene object (GetSceneObject) gets an error at every hook.
template <class T>
class ObjectPool : public engine::Asset {
    static_assert(std::is_base_of_v<engine::Component, T> || std::is_same_v<T, engine::SceneObject>,
                  "a pool copies scene objects or components");

public:
    /// The template the pool copies (serialized; set on the asset).
    engine::Ref<T> prefab;
    /// How many copies lazy initialisation and each growth step make (serialized; set on the
    /// asset). Below 1 the pool cannot grow, so an empty pool has nothing to hand out.
    int32_t extendAmount = 0;

    /// True once the idle queue exists: after Initialize or the first Get, Return or ReturnAll.
    bool Initialized() const { return _pool.has_value(); }
    /// The growth step set on the asset.
    int32_t ExtendAmount() const { return extendAmount; }
    /// Number of idle objects (0 before initialisation); destroyed ones still count until Get
    /// drops them.
    std::size_t IdleCount() const { return _pool.has_value() ? _pool->size() : 0; }
    /// Every object made since the last Initialize, in creation order, idle or handed out.
    const std::vector<engine::Ref<T>>& InstantiatedObjects() const { return _instantiatedObjs; }

    /// Starts over with an empty idle queue and an empty record under `parent`, then makes
    /// `amount` copies. Objects made before stay in the scene but are no longer known.
    void Initialize(int32_t amount, engine::Transform* parent) {
        _pool.emplace();
        _instantiatedObjs.clear();
        _parent = parent;
        Extend(amount);
    }

    /// Hands out the oldest idle object, activated and still under the pool's parent, growing
    /// by extendAmount when none is idle. Returns nullptr, with an error line, when the pool is
    /// empty and cannot grow (extendAmount below 1, or no prefab).
    virtual T* Get() {
        EnsureInitialized();
        DropDestroyedIdle();
        if (_pool->empty()) Extend(extendAmount);
        if (_pool->empty()) {
            // Handing out nothing beats looping on a pool that will never fill.
            LogHelper::LogError("ObjectPool '" + Name() + "' is empty and cannot grow: " +
                                    (prefab ? "extendAmount is " + std::to_string(extendAmount)
                                            : std::string("it has no prefab")),
                                "", 0);
            return nullptr;
        }
        T* item = _pool->front().Get();
        _pool->pop_front();
        OnGet(*item);
        return item;
    }

    /// Takes `item` back: deactivates it, queues it unless it is already idle and moves it under
    /// the pool's parent, keeping its world position. Any object is accepted, also one the pool
    /// did not make; nullptr and an object on its way out (destroy requested) are passed over.
    void Return(T* item) {
        EnsureInitialized();
        if (item == nullptr) return;
        engine::SceneObject* object = GetSceneObject(*item);
        // An object being destroyed would stand in the queue after it is gone, and its place in
        // the hierarchy is fixed while it is torn down.
        if (object != nullptr && object->IsBeingDestroyed()) return;
        OnReturn(*item);
        if (!IsIdle(*item)) _pool->push_back(item);
        if (object != nullptr) object->GetTransform().SetParent(_parent.Get(), true);
    }

    /// Returns every object made since the last Initialize, in creation order.
    void ReturnAll() {
        EnsureInitialized();
        // By index and bounded by the count at the start: a hook may grow or restart the record.
        const std::size_t count = _instantiatedObjs.size();
        for (std::size_t i = 0; i < count && i < _instantiatedObjs.size(); ++i) {
            Return(_instantiatedObjs[i].Get());
        }
    }

    /// Moves `t` under the pool's parent, keeping its world position. Does not initialise the
    /// pool: before initialisation `t` becomes a root object.
    void ParentToPool(engine::Transform* t) {
        if (t != nullptr) t->SetParent(_parent.Get(), true);
    }

    void VisitFields(engine::FieldVisitor& visitor) override {
        engine::Asset::VisitFields(visitor);
        visitor.Field("prefab", prefab);
        visitor.Field("extendAmount", extendAmount);
    }

protected:
    ObjectPool() = default;

    /// Runs on every object handed out: activates its scene object.
    virtual void OnGet(T& item) {
        if (engine::SceneObject* object = GetSceneObject(item)) object->SetActive(true);
    }
    /// The scene object of `item`, or nullptr when the pool type cannot tell; this base cannot.
    virtual engine::SceneObject* GetSceneObject(T& /*item*/) {
        // The engine's own log, without the logger's tag separator.
        GetWorld().GetLog().Error("You have to define the cast to SceneObject");
        return nullptr;
    }
    /// Runs on every object made or taken back: deactivates its scene object.
    virtual void OnReturn(T& item) {
        if (engine::SceneObject* object = GetSceneObject(item)) object->SetActive(false);
    }

private:
    void EnsureInitialized() {
        if (Initialized()) return;
        engine::SceneObject& root = GetWorld().CreateSceneObject(Name());
        Initialize(extendAmount, &root.GetTransform());
    }

    void Extend(int32_t amount) {
        for (int32_t i = 0; i < amount; ++i) CreateOne();
    }

    void CreateOne() {
        const T* original = prefab.Get();
        if (original == nullptr) return;  // Get reports the empty pool
        T& copy = GetWorld().Instantiate(*original, _parent.Get());
        _instantiatedObjs.emplace_back(&copy);
        OnReturn(copy);
        // A return component on the copy (a template may carry one bound to this pool) has
        // already queued it while OnReturn deactivated it; the same test as Return's keeps each
        // idle object in the queue once.
        if (!IsIdle(copy)) _pool->push_back(&copy);
    }

    // Linear, as the queue is short and Return must not queue an object twice.
    bool IsIdle(T& item) const {
        return std::find(_pool->begin(), _pool->end(), engine::Ref<T>(&item)) != _pool->end();
    }

    // Idle objects can be destroyed with a hierarchy they were moved into or with the pool's
    // parent; handing one out would give the caller an object that is gone.
    void DropDestroyedIdle() {
        std::erase_if(*_pool, [](const engine::Ref<T>& idle) { return !idle; });
    }

    std::optional<std::deque<engine::Ref<T>>> _pool;
    engine::Ref<engine::Transform> _parent;
    std::vector<engine::Ref<T>> _instantiatedObjs;
};
