/*
 * Drains SDL's event queue and turns each event into a call on the World or on the pointer
 * receiver. Poll feeds Handle, which passes window events to HandleWindowEvent and converts mouse
 * and touch positions to bottom-left screen points before sending them on. The focus and minimise
 * flags outlive single events, and UpdatePause reduces them to one pause state. The finger table
 * also lasts between events, so a finger keeps one pointer id from press to release.
 */
#include "frontend/EventPump.h"

#include "engine/World.h"

namespace frontend {

EventPump::EventPump(engine::World& world, PointerInput* pointers)
    : world_(world), pointers_(pointers) {}

void EventPump::Poll() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) Handle(event);
}

void EventPump::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            world_.Quit();
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event.window);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const SDL_MouseButtonEvent& button = event.button;
            if (pointers_ == nullptr || button.which == SDL_TOUCH_MOUSEID ||
                button.button != SDL_BUTTON_LEFT) {
                break;
            }
            const engine::Vector2 at = FromWindow(button.x, button.y);
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                pointers_->PointerDown(PointerInput::kMousePointerId, at);
            } else {
                pointers_->PointerUp(PointerInput::kMousePointerId, at);
            }
            break;
        }
        case SDL_MOUSEMOTION:
            if (pointers_ == nullptr || event.motion.which == SDL_TOUCH_MOUSEID) break;
            pointers_->PointerMove(PointerInput::kMousePointerId,
                                   FromWindow(event.motion.x, event.motion.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const SDL_TouchFingerEvent& touch = event.tfinger;
            // Touches SDL makes up from the mouse: the mouse events themselves arrive too.
            if (pointers_ == nullptr || touch.touchId == SDL_MOUSE_TOUCHID) break;
            // Only a press may claim a slot; a move or release has to match a finger already
            // recorded.
            const int id = FingerSlot(touch.touchId, touch.fingerId, event.type == SDL_FINGERDOWN);
            if (id < 0) break;
            const engine::Vector2 at = FromTouch(touch.x, touch.y);
            if (event.type == SDL_FINGERDOWN) {
                pointers_->PointerDown(id, at);
            } else if (event.type == SDL_FINGERMOTION) {
                pointers_->PointerMove(id, at);
            } else {
                // Left marked as down, the slot would stay taken and its id could not go to
                // another finger. The id itself is still valid for the call below.
                fingers_[static_cast<std::size_t>(id)].down = false;
                pointers_->PointerUp(id, at);
            }
            break;
        }
        default:
            break;
    }
}

void EventPump::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_CLOSE:
            world_.Quit();
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            world_.SetScreenSize(event.data1, event.data2);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focused_ = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            focused_ = true;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            minimised_ = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            minimised_ = false;
            break;
        default:
            // Neither flag changed, so there is no pause state to work out again.
            return;
    }
    UpdatePause();
}

// Compares the current state with the last one reported. If focus goes first and minimising
// follows, the second event finds true already reported and returns; coming back, the pause ends
// only when both flags are clear.
void EventPump::UpdatePause() {
    // Minimising usually takes the focus too: the game hears of one pause, not two.
    if (Paused() == pausedReported_) return;
    pausedReported_ = Paused();
    world_.SetApplicationPaused(pausedReported_);
}

engine::Vector2 EventPump::FromWindow(int x, int y) const {
    // The centre of the pixel, with rows counted from the bottom.
    const int height = world_.GetScreen().height;
    // With a height of 600, row 0 gives 599.5 and row 599 gives 0.5.
    return {static_cast<float>(x) + 0.5f, static_cast<float>(height - y) - 0.5f};
}

engine::Vector2 EventPump::FromTouch(float x, float y) const {
    const engine::Screen& screen = world_.GetScreen();
    // Fractions already name a point rather than a pixel, so no half is added: y = 0.25 on a
    // height of 600 gives 450.
    return {x * static_cast<float>(screen.width), (1.0f - y) * static_cast<float>(screen.height)};
}

// Looks for a match in the whole table before taking a free slot. With fingers in slots 0 and 1,
// lifting the first frees 0, yet the second still finds 1; the next new finger gets 0.
int EventPump::FingerSlot(SDL_TouchID touch, SDL_FingerID finger, bool press) {
    for (std::size_t i = 0; i < fingers_.size(); ++i) {
        if (fingers_[i].down && fingers_[i].touch == touch && fingers_[i].finger == finger) {
            // Also a press of a finger already down (its release was lost): it keeps its id.
            return static_cast<int>(i);
        }
    }
    if (!press) return -1;  // moves and releases of fingers that never went down here
    for (std::size_t i = 0; i < fingers_.size(); ++i) {
        if (!fingers_[i].down) {
            fingers_[i] = {true, touch, finger};
            return static_cast<int>(i);
        }
    }
    // The table is full. Nothing is recorded, so this finger's later moves and release are dropped
    // as well.
    return -1;
}

}  // namespace frontend
