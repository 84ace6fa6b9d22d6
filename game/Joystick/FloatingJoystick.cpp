/*
 * Shows the background under the pointer for the length of a press by wrapping the base joystick's
 * start, press and release.
 */
#include "game/Joystick/FloatingJoystick.h"

#include "engine/SceneObject.h"

void FloatingJoystick::Start() {
    Joystick::Start();
    if (engine::RectTransform* base = background.Get()) base->GetSceneObject().SetActive(false);
}

void FloatingJoystick::OnPointerDown(const engine::PointerEventData& data) {
    if (engine::RectTransform* base = background.Get()) {
        base->SetAnchoredPosition(ScreenToBackgroundPosition(data.position));
        base->GetSceneObject().SetActive(true);
    }
    // The base measures the offset from the background's centre, so the background must move
    // first.
    Joystick::OnPointerDown(data);
}

void FloatingJoystick::OnPointerUp(const engine::PointerEventData& data) {
    if (engine::RectTransform* base = background.Get()) base->GetSceneObject().SetActive(false);
    Joystick::OnPointerUp(data);
}
