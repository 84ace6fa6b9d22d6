#pragma once

#include "engine/Vector2.h"

namespace frontend {

/// Where the front end sends mouse and touch input, one call per event as it arrives (between
/// frames; the receiver queues them for the next frame's input phase). Positions are screen
/// points in pixels, origin at the bottom left, as the engine counts them.
class PointerInput {
public:
    /// The mouse's pointer id; touches count from 0 up.
    static constexpr int kMousePointerId = -1;

    virtual ~PointerInput() = default;
    /// A pointer went down: the left mouse button, or a finger touching.
    virtual void PointerDown(int pointerId, engine::Vector2 position) = 0;
    /// A pointer moved: the mouse with or without its button held, or a finger that is down.
    virtual void PointerMove(int pointerId, engine::Vector2 position) = 0;
    /// A pointer went up: the left mouse button released, or a finger lifted.
    virtual void PointerUp(int pointerId, engine::Vector2 position) = 0;
};

}  // namespace frontend
