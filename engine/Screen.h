#pragma once

namespace engine {

/// The size of the screen (or window) the game draws to, in pixels; the front end sets it and
/// keeps it current, headless runs and tests choose it. A phone's portrait screen by default.
/// Beside it, the device's screen-sleep setting that the game asks for.
struct Screen {
    /// sleepTimeout: the screen never dims or sleeps while the game runs.
    static constexpr int kNeverSleep = -1;
    /// sleepTimeout: the device's own setting decides.
    static constexpr int kSystemSetting = -2;

    int width = 1080;
    int height = 1920;
    /// Seconds without input after which the device may dim the screen and sleep, or one of
    /// the two values above. A request to the device layer; the desktop front end keeps its
    /// window awake whatever it says.
    int sleepTimeout = kSystemSetting;
    /// Width over height; 1 for a degenerate size, so projections never divide by zero.
    float Aspect() const {
        return width > 0 && height > 0 ? static_cast<float>(width) / static_cast<float>(height)
                                       : 1.0f;
    }
};

}  // namespace engine
