#pragma once

namespace engine {

/// How a canvas is shown (stored as its integer value).
enum class RenderMode {
    /// Drawn over the whole scene in screen pixels; world x and y are pixels.
    ScreenSpaceOverlay = 0,
    /// Drawn on a plane in front of a camera, filling its view; with no camera set it is shown
    /// as an overlay.
    ScreenSpaceCamera = 1,
};

}  // namespace engine
