#pragma once

namespace engine {

/// The shape of a tween's progress over its duration (stored as its integer value).
enum class Ease {
    Linear = 0,
    InQuad = 1,
    OutQuad = 2,
    InOutQuad = 3,
    InCubic = 4,
    OutCubic = 5,
    InOutCubic = 6,
};

/// The ease a tween has unless told otherwise: quick at first, slowing into the target.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// The eased fraction for a progress t in [0, 1]; every ease maps 0 to 0 and 1 to 1 and stays
/// within [0, 1].
inline float Evaluate(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = t - 1.0f;
            return u * u * u + 1.0f;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4.0f * t * t * t;
            const float u = 2.0f * t - 2.0f;
            return 0.5f * u * u * u + 1.0f;
        }
    }
    return t;  // a stored number that names no ease: linear
}

}  // namespace engine
