/*
 * Turns pointer positions into a two-axis input and a knob position. Presses and drags both go
 * through OnDrag, which measures the offset from the background's centre, applies the axis lock
 * and lets ShapeInput limit the result before the knob is placed. The stored input stays
 * unsnapped; snapping is done when Horizontal or Vertical is read. Start has to run first, because
 * it finds the canvas without which OnDrag returns early.
 */
#include "game/Joystick/Joystick.h"

#include <algorithm>
#include <cmath>

#include "core/Logging/ActionExtensions.h"
#include "core/Logging/LogHelper.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace {

constexpr float kRadiansToDegrees = 57.29578f;

// One axis of the offset over the half size in pixels. A zero half size (or one that is not
// finite) has no extent to measure against: that axis reads 0 instead of a NaN or infinity.
float AxisInput(float offset, float pixelRadius) {
    if (pixelRadius == 0.0f || !std::isfinite(pixelRadius)) return 0.0f;
    return offset / pixelRadius;
}

engine::Vector2 Centre() { return {0.5f, 0.5f}; }

}  // namespace

float Joystick::Horizontal() const {
    return snapX ? SnapAxis(inputVector.x, ::AxisOptions::Horizontal) : inputVector.x;
}

float Joystick::Vertical() const {
    return snapY ? SnapAxis(inputVector.y, ::AxisOptions::Vertical) : inputVector.y;
}

float Joystick::JoystickPos() const {
    // Horizontal goes first, so the angle is measured from up and grows clockwise: input (1, 0)
    // gives atan2(1, 0), which is 90 degrees.
    return std::atan2(Horizontal(), Vertical()) * kRadiansToDegrees;
}

void Joystick::SetHandleRange(float range) { handleRange = std::abs(range); }

void Joystick::SetDeadZone(float zone) { deadZone = std::abs(zone); }

void Joystick::Start() {
    // Serialized values do not pass through the setters, so their sign is dropped here too.
    handleRange = std::abs(handleRange);
    deadZone = std::abs(deadZone);
    joystickRect = engine::RectTransform::Of(&GetTransform());
    parentCanvas = GetSceneObject().GetComponentInParent<engine::Canvas>();
    if (parentCanvas.Get() == nullptr) {
        // Straight to the engine's log, without the game logger's separator.
        GetWorld().GetLog().Error("The Joystick is not placed inside a canvas");
    }
    if (engine::RectTransform* base = background.Get()) {
        // OnDrag takes the background's position as the input's origin, which is the circle's
        // middle only with a centred pivot.
        base->SetPivot(Centre());
    } else {
        LogHelper::LogError("Joystick on " + GetSceneObject().Name() + " has no background set", "",
                            0);
    }
    if (engine::RectTransform* knob = handle.Get()) {
        knob->SetAnchorMin(Centre());
        knob->SetAnchorMax(Centre());
        knob->SetPivot(Centre());
        knob->SetAnchoredPosition({});
    } else {
        LogHelper::LogError("Joystick on " + GetSceneObject().Name() + " has no handle set", "", 0);
    }
}

void Joystick::OnDisable() {
    // The call is virtual, so a subclass's release, such as hiding a floating background, runs as
    // well.
    if (pressed_) OnPointerUp(engine::PointerEventData{});
}

void Joystick::OnPointerDown(const engine::PointerEventData& data) {
    OnDrag(data);
    // Two live routines would raise onMove twice a frame, and only the newer one could still be
    // stopped through the handle.
    StopRoutine(moveRoutineHandle);
    moveRoutineHandle = StartRoutine(MoveRoutine());
    pressed_ = true;
}

void Joystick::TakeEventCamera() {
    const engine::Canvas* canvas = parentCanvas.Get();
    // The camera that shows the canvas's tree: set in camera mode, none for an overlay.
    eventCamera = canvas != nullptr ? canvas->EventCamera() : nullptr;
}

void Joystick::OnDrag(const engine::PointerEventData& data) {
    const engine::Canvas* canvas = parentCanvas.Get();
    const engine::RectTransform* base = background.Get();
    if (canvas == nullptr || base == nullptr) return;
    TakeEventCamera();
    const engine::Vector2 centre =
        engine::RectTransform::WorldToScreenPoint(eventCamera.Get(), base->Position());
    const engine::Vector2 radius = base->GetRect().Size() * 0.5f;
    // The scale the canvas is shown at: a factor that is not above 0 counts as 1 there.
    const float scale = canvas->EffectiveScaleFactor();
    const engine::Vector2 offset = data.position - centre;
    // A half size of 100 shown at scale 2 is 200 screen pixels, so an offset of (100, 50) reads as
    // (0.5, 0.25).
    inputVector = {AxisInput(offset.x, radius.x * scale), AxisInput(offset.y, radius.y * scale)};
    // The lock is applied before the magnitude is taken, so the locked axis can neither pass the
    // dead zone nor shrink the free one: under Horizontal, (0.6, 3) becomes (0.6, 0).
    if (axisOptions == ::AxisOptions::Horizontal) inputVector.y = 0.0f;
    if (axisOptions == ::AxisOptions::Vertical) inputVector.x = 0.0f;
    const float magnitude = inputVector.Magnitude();
    const engine::Vector2 normalised =
        magnitude > 0.00001f ? inputVector / magnitude : engine::Vector2{};
    ShapeInput(magnitude, normalised, radius, eventCamera.Get());
    if (engine::RectTransform* knob = handle.Get()) {
        // Uses the unscaled half size: input (0.5, 0), half size 100 and range 0.8 put the knob at
        // (40, 0).
        knob->SetAnchoredPosition(engine::Vector2::Scale(inputVector, radius) * handleRange);
    }
}

void Joystick::ShapeInput(float magnitude, engine::Vector2 normalised, engine::Vector2 /*radius*/,
                          engine::Camera* /*camera*/) {
    // The input is not rescaled past the dead zone: with a zone of 0.2, magnitude 0.2 gives zero
    // and 0.3 stays 0.3.
    if (magnitude > deadZone) {
        if (magnitude > 1.0f) inputVector = normalised;
    } else {
        inputVector = {};
    }
}

void Joystick::OnPointerUp(const engine::PointerEventData& /*data*/) {
    // Cleared before onMove is raised, so a listener that disables the joystick does not run the
    // release a second time.
    pressed_ = false;
    inputVector = {};
    if (engine::RectTransform* knob = handle.Get()) knob->SetAnchoredPosition({});
    StopRoutine(moveRoutineHandle);
    moveRoutineHandle = {};
    ActionExtensions::SafeInvoke(onMove);
}

engine::Routine Joystick::MoveRoutine() {
    for (;;) {
        co_await engine::NextStep{};
        ActionExtensions::SafeInvoke(onMove);
    }
}

float Joystick::SnapAxis(float value, ::AxisOptions snapAxis) const {
    if (value == 0.0f) return value;
    if (axisOptions != ::AxisOptions::Both) return value > 0.0f ? 1.0f : -1.0f;
    // The angle between the whole input and up (0, 1), whose squared length is 1.
    const float d = std::sqrt(inputVector.SqrMagnitude());
    // Rounding can push the cosine slightly past 1, where acos would return NaN, hence the clamp.
    const float angle =
        d < 1e-15f ? 0.0f
                   : std::acos(std::clamp(inputVector.y / d, -1.0f, 1.0f)) * kRadiansToDegrees;
    // The angle runs from 0 (up) to 180 (down) on either side. Input (0.3, 0.9) lies about 18
    // degrees from up, so horizontal reads 0 and vertical reads 1.
    if (snapAxis == ::AxisOptions::Horizontal) {
        if (angle < 22.5f || angle > 157.5f) return 0.0f;
        return value > 0.0f ? 1.0f : -1.0f;
    }
    // Between the two zero bands both axes snap, so 45 degrees reads as (1, 1).
    if (snapAxis == ::AxisOptions::Vertical) {
        if (angle > 67.5f && angle < 112.5f) return 0.0f;
        return value > 0.0f ? 1.0f : -1.0f;
    }
    return value;
}

engine::Vector2 Joystick::ScreenToBackgroundPosition(engine::Vector2 screenPoint) {
    TakeEventCamera();
    const engine::RectTransform* rect = joystickRect.Get();
    const engine::RectTransform* base = background.Get();
    if (rect == nullptr || base == nullptr) return {};
    const std::optional<engine::Vector2> local =
        rect->ScreenPointToLocalPoint(screenPoint, eventCamera.Get());
    if (!local) return {};
    const engine::Vector2 size = rect->GetRect().Size();
    // Shifts the point from pivot-relative to anchor-relative: with size (400, 200), pivot (0.5,
    // 0.5) and anchor (0, 0), local (-100, 0) becomes (100, 100).
    return *local - engine::Vector2::Scale(base->AnchorMax(), size) +
           engine::Vector2::Scale(rect->Pivot(), size);
}

void Joystick::VisitFields(engine::FieldVisitor& visitor) {
    engine::Component::VisitFields(visitor);
    visitor.Field("handleRange", handleRange);
    visitor.Field("deadZone", deadZone);
    visitor.Field("axisOptions", axisOptions);
    visitor.Field("snapX", snapX);
    visitor.Field("snapY", snapY);
    visitor.Field("background", background);
    visitor.Field("handle", handle);
}
