/*
 * Forwards each pointer event, unchanged and in call order, to the engine's pointer module, which
 * the constructor looks up once and keeps by reference, so this object holds no pointer state.
 */
#include "frontend/PointerRouting.h"

#include "engine/World.h"
#include "engine/ui/PointerInput.h"

namespace frontend {

PointerRouting::PointerRouting(engine::World& world)
    : pointers_(world.GetModule<engine::PointerInput>()) {}

void PointerRouting::PointerDown(int pointerId, engine::Vector2 position) {
    pointers_.Press(pointerId, position);
}

void PointerRouting::PointerMove(int pointerId, engine::Vector2 position) {
    pointers_.Move(pointerId, position);
}

void PointerRouting::PointerUp(int pointerId, engine::Vector2 position) {
    pointers_.Release(pointerId, position);
}

}  // namespace frontend
