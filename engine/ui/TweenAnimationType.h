#pragma once

namespace engine {

/// What a TweenAnimation animates on its own object (stored as its integer value).
enum class TweenAnimationType {
    /// The transform's local position, to the end position.
    LocalMove = 0,
    /// The transform's local scale, to the end value on every axis.
    Scale = 1,
    /// The alpha of the object's canvas group, or of its graphic when it has no canvas group,
    /// to the end value.
    Fade = 2,
};

}  // namespace engine
