#pragma once

#include <SDL.h>

#include <array>

#include "engine/Vector2.h"
#include "frontend/PointerInput.h"

namespace engine {
class World;
}

namespace frontend {

/// Turns SDL's events into the engine's calls, between frames:
///  - quitting or closing the window: World::Quit;
///  - the window losing focus or being minimised: World::SetApplicationPaused(true), once, and
///    back with focus and restored: SetApplicationPaused(false), once;
///  - the window's size changing: the World's screen size;
///  - the left mouse button and touches: PointerInput calls. Mouse events that SDL makes up
///    from touches are dropped, so a tap arrives once. Each finger gets the smallest pointer id
///    (from 0) that no other finger down holds; fingers beyond kMaxFingers are ignored.
class EventPump {
public:
    /// Fingers followed at once.
    static constexpr int kMaxFingers = 10;

    /// `pointers` receives the pointer calls (nullptr drops them); not owned, it must outlive
    /// the pump.
    EventPump(engine::World& world, PointerInput* pointers);

    /// Handles every event waiting in SDL's queue.
    void Poll();
    /// Handles one event.
    void Handle(const SDL_Event& event);

    /// True while the application counts as paused (unfocused or minimised).
    bool Paused() const { return !focused_ || minimised_; }

private:
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void UpdatePause();
    // The screen point of a position in window pixels counted from the top left.
    engine::Vector2 FromWindow(int x, int y) const;
    // The screen point of a touch position given as fractions of the window from the top left.
    engine::Vector2 FromTouch(float x, float y) const;
    // The pointer id of a finger that is down, taking a free one when `press`; -1 for none.
    int FingerSlot(SDL_TouchID touch, SDL_FingerID finger, bool press);

    struct Finger {
        bool down = false;
        SDL_TouchID touch = 0;
        SDL_FingerID finger = 0;
    };

    engine::World& world_;
    PointerInput* pointers_;
    std::array<Finger, kMaxFingers> fingers_{};
    bool focused_ = true;
    bool minimised_ = false;
    bool pausedReported_ = false;
};

}  // namespace frontend
