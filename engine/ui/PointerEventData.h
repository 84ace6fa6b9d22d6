#pragma once

#include "engine/Camera.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"

namespace engine {

/// What a pointer handler is told about the pointer event it receives (see PointerInput).
/// Positions are screen pixels from the screen's lower-left corner.
struct PointerEventData {
    /// The pointer (a finger, or the mouse) the event belongs to.
    int pointerId = 0;
    /// Where the pointer is now.
    Vector2 position;
    /// The change of position since this pointer's previous event; zero for a new pointer.
    Vector2 delta;
    /// Where the pointer was pressed; its current position while it is not pressed.
    Vector2 pressPosition;
    /// The camera of the canvas that was pressed when it renders in camera mode; empty for an
    /// overlay canvas or a press on nothing.
    Ref<Camera> pressEventCamera;
};

}  // namespace engine
