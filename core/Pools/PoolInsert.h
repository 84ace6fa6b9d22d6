#pragma once

#include <type_traits>

#include "core/Logging/LogHelper.h"
#include "core/Pools/ObjectPool.h"
#include "engine/Component.h"
#include "engine/FieldVisitor.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace Trelk::Systems::Utility {

/// Gives its scene object back to its pool whenever the component is disabled (its object
/// deactivated or destroyed, or the component switched off). Enabling does nothing.
template <class T>
class PoolInsert : public engine::Component {
public:
    /// The pool this object belongs to (serialized; set on the component).
    engine::Ref<ObjectPool<T>> _pool;

    void VisitFields(engine::FieldVisitor& visitor) override {
        engine::Component::VisitFields(visitor);
        visitor.Field("_pool", _pool);
    }

protected:
    /// Returns the object's own T (for a transform pool, the object's transform).
    void OnDisable() override {
        ObjectPool<T>* pool = _pool.Get();
        if (pool == nullptr) {
            LogHelper::LogError("PoolInsert on '" + GetSceneObject().Name() + "' has no pool", "",
                                0);
            return;
        }
        if constexpr (std::is_same_v<T, engine::SceneObject>) {
            pool->Return(&GetSceneObject());
        } else {
            pool->Return(GetSceneObject().template GetComponent<T>());
        }
    }
};

}  // namespace Trelk::Systems::Utility
