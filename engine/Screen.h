#pragma once

namespace engine {

/// The size of the screen (or window) the game draws to, in pixels; the front end sets it and
/// keeps it current, headless runs and tests choose it. A phone's portrait screen by default.
struct Screen {
    int width = 1080;
    int height = 1920;
    /// Width over height; 1 for a degenerate size, so projections never divide by zero.
    float Aspect() const {
        return width > 0 && height > 0 ? static_cast<float>(width) / static_cast<float>(height)
                                       : 1.0f;
    }
};

}  // namespace engine
