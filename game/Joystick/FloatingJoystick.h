#pragma once

#include "game/Joystick/Joystick.h"

/// A joystick whose background shows only while pressed, centred where the press began; the
/// background is anchored in the joystick's rectangle, which is the area that takes presses.
class FloatingJoystick : public Joystick {
public:
    /// Puts the background under the press and shows it, then the joystick's press.
    void OnPointerDown(const engine::PointerEventData& data) override;
    /// Hides the background, then the joystick's release.
    void OnPointerUp(const engine::PointerEventData& data) override;

protected:
    /// The joystick's start-up, then hides the background.
    void Start() override;
};
