#pragma once

#include "engine/CallbackList.h"
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/FieldVisitor.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Scheduler.h"
#include "engine/Vector2.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "game/Joystick/AxisOptions.h"

/// An on-screen joystick inside a UI canvas: a background circle and a knob (the handle). A
/// press on the joystick's rectangle and the drags that follow turn the pointer's offset from
/// the background's centre into an input in the unit circle (the offset over the background's
/// half size in screen pixels), move the knob to match and offer the input through the
/// properties; a release returns both to zero.
///
/// onMove: raised once in every frame while pressed, and once more on release after the input
/// has returned to zero, so a listener can poll the properties without an update of its own.
/// How the frame order gives exactly one raise per frame (engine/World.h):
///  - Pointer events reach the handlers in phase 1 (Input) of the frame after they were queued,
///    before any Start call or update of that frame; so a frame's press and drags have set the
///    input before anything reads it.
///  - The press starts MoveRoutine, whose first step runs at once, inside the press, and only
///    waits a step; it resumes in phase 4 (the scheduler's per-frame step) of that same frame
///    and raises onMove there, then waits again: one raise in phase 4 of every frame from the
///    press frame on. Raising before the first wait would raise twice in the press frame.
///  - The release raises once in phase 1 and kills the routine, so its frame's phase 4 raises
///    nothing. A press delivered from inside a scheduler step first raises in the next frame.
///
/// Losing the pointer without a release (the component disabled, its object deactivated or
/// destroyed while pressed) runs the release handler: input zero, knob centred, routine
/// killed, one last onMove. No routine outlives the component or its object's activity.
///
/// Set-up: without a canvas on its object or above it, start-up writes "The Joystick is not
/// placed inside a canvas" to the engine's error log, and the drag step then does nothing (a
/// press still raises onMove, with zero input). A missing background or handle is logged at
/// start-up; the steps that need it are skipped.
class Joystick : public engine::Component,
                 public engine::PointerDownHandler,
                 public engine::DragHandler,
                 public engine::PointerUpHandler {
public:
    /// Raised every frame while pressed and once on release; no arguments.
    engine::CallbackList<> onMove;

    /// The horizontal input in [-1, 1]; snapped to -1, 0 or 1 when SnapX.
    float Horizontal() const;
    /// The vertical input in [-1, 1]; snapped to -1, 0 or 1 when SnapY.
    float Vertical() const;
    /// (Horizontal, Vertical).
    engine::Vector2 Direction() const { return {Horizontal(), Vertical()}; }
    /// The input's direction in degrees: 0 up, 90 right, -90 left, ±180 down; 0 at rest.
    float JoystickPos() const;

    /// How far the knob travels, as a fraction of the background's half size; 0 or more.
    float HandleRange() const { return handleRange; }
    /// Stores the absolute value.
    void SetHandleRange(float range);
    /// Input magnitudes up to and including this count as no input; 0 or more.
    float DeadZone() const { return deadZone; }
    /// Stores the absolute value.
    void SetDeadZone(float zone);
    /// The axis lock.
    ::AxisOptions AxisOptions() const { return axisOptions; }
    void SetAxisOptions(::AxisOptions options) { axisOptions = options; }
    /// Horizontal snaps to -1, 0 or 1 by the input's direction.
    bool SnapX() const { return snapX; }
    void SetSnapX(bool snap) { snapX = snap; }
    /// Vertical snaps to -1, 0 or 1 by the input's direction.
    bool SnapY() const { return snapY; }
    void SetSnapY(bool snap) { snapY = snap; }

    /// Scene wiring, as set on the component: the base graphic, whose centre is the input's
    /// origin, and the knob (anchored at its parent's centre from start-up on).
    void SetBackground(engine::RectTransform* rect) { background = rect; }
    void SetHandle(engine::RectTransform* rect) { handle = rect; }

    /// Runs the drag step, then (re)starts the single MoveRoutine: a second press kills the
    /// running one first.
    void OnPointerDown(const engine::PointerEventData& data) override;
    /// The drag step: recomputes the input from the pointer's screen position and moves the
    /// knob. Does nothing without a canvas or a background.
    void OnDrag(const engine::PointerEventData& data) final;
    /// Input zero, knob centred, routine killed, then onMove once.
    void OnPointerUp(const engine::PointerEventData& data) override;

    void VisitFields(engine::FieldVisitor& visitor) override;

protected:
    /// Applies the dead zone and the unit-circle limit to the input: at or below the dead zone
    /// it becomes zero, above 1 it becomes `normalised`. `radius` (half the background's size)
    /// and `camera` (the event camera, or nullptr) are for subclasses.
    virtual void ShapeInput(float magnitude, engine::Vector2 normalised, engine::Vector2 radius,
                            engine::Camera* camera);
    /// Start-up: absolute range and dead zone, finds its rectangle and canvas, centres the
    /// background's pivot and anchors the knob at its parent's centre.
    void Start() override;
    /// Releases a pointer that is still down (see the class comment).
    void OnDisable() override;

    /// The anchored position that puts the background's pivot under a screen point, for a
    /// background anchored in the joystick's rectangle; (0, 0) when the point cannot be
    /// converted. Takes the canvas's camera as the drag step does, so the first press converts
    /// through the right camera too.
    engine::Vector2 ScreenToBackgroundPosition(engine::Vector2 screenPoint);

    // Serialized.
    engine::Ref<engine::RectTransform> background;

private:
    // Raises onMove once per scheduler step until killed; waits before each raise (see the
    // class comment).
    engine::Routine MoveRoutine();
    float SnapAxis(float value, ::AxisOptions snapAxis) const;
    // The drag step's camera rule: the camera of a canvas shown through one, else none.
    void TakeEventCamera();

    // Serialized, in this order (background between snapY and handle).
    float handleRange = 1.0f;
    float deadZone = 0.0f;
    ::AxisOptions axisOptions = ::AxisOptions::Both;
    bool snapX = false;
    bool snapY = false;
    engine::Ref<engine::RectTransform> handle;

    // Run time only.
    engine::Ref<engine::RectTransform> joystickRect;
    engine::Ref<engine::Canvas> parentCanvas;
    engine::Ref<engine::Camera> eventCamera;
    engine::Vector2 inputVector;
    engine::TaskHandle moveRoutineHandle;
    // A press not yet released; what a disable releases.
    bool pressed_ = false;
};
